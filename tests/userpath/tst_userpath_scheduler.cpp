// Scheduled power tasks as a user makes them: a group chosen in the tree,
// "Add Job" beside the status table, a Daily power-on and a Weekly power-off
// task through the dialog; at the due minute of a fake clock the simulated
// projectors get their power command once, however many ticks fall in the
// minute, "Last Run" shows the run, and the tasks are still there after a
// restart. The group's switch shows what the clock does, and the manual
// power command warns by the same rule; a start the clocks skip is refused;
// the dialog fits its texts in German, Russian and Japanese at every font
// size and writes times as the program's language does. Runs in Central
// European time (see CMakeLists.txt).
#include "UserPath.h"

#include "scheduler/DialogAddSchedule.h"
#include "scheduler/ScheduleStore.h"
#include "scheduler/SchedulerClock.h"
#include "scheduler/SchedulerTimer2.h"

#include "../support/TestHelpers.h"
#include "settings/CommonSettingsWidget.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTableView>
#include <QTimeEdit>

using namespace UserPath;

namespace {

const QStringList kWall{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};

// "Add Job", by its tool tip in the language in force.
QPushButton *addJobButton(MainWindow *w)
{
    const QString tip = QCoreApplication::translate("SchedulerWidget2", "Add Job");
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->isVisible() && b->toolTip() == tip)
            return b;
    return nullptr;
}

// The group's on/off switch, found by its tool tip.
QPushButton *groupSwitch(MainWindow *w)
{
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->isVisible() && b->toolTip().startsWith(QLatin1String("Click to toggle On/Off")))
            return b;
    return nullptr;
}

// What the switch says it is: "On" or "Off", the end of its tool tip.
QString switchShows(MainWindow *w)
{
    QPushButton *b = groupSwitch(w);
    return b ? b->toolTip().section(QLatin1String(" : "), -1) : QStringLiteral("<no switch>");
}

// Clicks "Add Job" once it shows; `act` runs on the dialog that opens.
void openAddJob(MainWindow *w, std::function<void(QWidget *)> act)
{
    whenDialogOpens(std::move(act));
    QTRY_VERIFY_WITH_TIMEOUT(addJobButton(w), 10000);
    QTest::mouseClick(addJobButton(w), Qt::LeftButton);
}

QTableView *scheduleTable(MainWindow *w)
{
    return w->findChild<QTableView *>(QStringLiteral("tableViewScheduler"));
}

// The rows of the schedule table as shown: "task|freq|content|last run".
QStringList shownTasks(MainWindow *w)
{
    QStringList rows;
    const QAbstractItemModel *m = scheduleTable(w)->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        if (!m->index(r, 0).isValid())
            continue;
        rows << QStringList{m->index(r, 2).data().toString(), m->index(r, 4).data().toString(),
                            m->index(r, 6).data().toString(), m->index(r, 7).data().toString()}
                    .join(QLatin1Char('|'));
    }
    return rows;
}

int count(const QStringList &lines, const QString &line)
{
    return int(lines.count(line));
}

// The language chosen as a user does: the ribbon's language button, then
// the language's entry in its menu.
bool chooseLanguage(MainWindow *w, const QString &code)
{
    QToolButton *b = cornerButton(w, QStringLiteral("btnLanguage"));
    if (!b)
        return false;
    const auto pick = whenMenuOpens([code](QAction *a) { return a->data().toString() == code; });
    QTest::mouseClick(b, Qt::LeftButton);
    return pick->wait();
}

// What keeps the schedule table from showing whole in its view: a sideways
// scroll bar, columns wider than the view, a caption cut. Empty when all
// shows.
QString tableCut(QTableView *table)
{
    QHeaderView *header = table->horizontalHeader();
    if (table->horizontalScrollBar()->isVisible())
        return QStringLiteral("a sideways scroll bar");
    if (header->length() > table->viewport()->width())
        return QStringLiteral("columns of %1 px in a view of %2 px").arg(header->length()).arg(table->viewport()->width());
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) >= header->sectionSizeHint(c))
            continue;
        return QStringLiteral("\"%1\" in %2 of %3 px")
            .arg(table->model()->headerData(c, Qt::Horizontal).toString())
            .arg(header->sectionSize(c))
            .arg(header->sectionSizeHint(c));
    }
    return QString();
}

QString xpath(const QString &file, const QString &expression)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_UserPathScheduler : public QObject
{
    Q_OBJECT
private slots:
    void init() { mNow = QDateTime(QDate(2024, 5, 6), QTime(7, 29, 30)).toUTC(); } // Monday, local
    void cleanup() { SchedulerClock::setSource({}); }
    void tasksRunAtTheirMinuteAndSurviveARestart();
    void nothingConnectedRunsNothing();
    void thePanelFollowsTheTreesGroupEdits();
    void theSwitchShowsWhatTheClockDoes();
    void thePowerWarningFollowsTheSwitch();
    void aStartTheClocksSkipIsRefused();
    void theDialogFitsItsTextsInEveryLanguage();
    void theTableFitsTheMonitorPage();
    void theWindowWaitsWhileTheDialogIsOpen();

private:
    void addJob(MainWindow *w, const std::function<void(QWidget *)> &fill);
    bool startAtTheWall(Session &s, bool projectors);
    QDateTime mNow;
};

void tst_UserPathScheduler::addJob(MainWindow *w, const std::function<void(QWidget *)> &fill)
{
    bool done = false;
    QStringList empty;
    openAddJob(w, [&](QWidget *d) {
        fill(d);
        // The frequency's day list shows a frame only when it has days.
        settleLayout();
        empty = LookChecks::emptyFrames(d);
        // Pictures of the dialog in the three themes, for a look by eye.
        const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
        if (auto *dialog = qobject_cast<DialogAddSchedule *>(d); dialog && !shots.isEmpty()) {
            const int was = w->settings().theme();
            for (int theme = 0; theme < 3; ++theme) {
                w->settings().setTheme(theme);
                emit w->sigChangeTheme(theme);
                dialog->setTheme(theme);
                settleLayout();
                dialog->grab().save(QStringLiteral("%1/scheduler-dialog-theme%2.png").arg(shots).arg(theme));
            }
            w->settings().setTheme(was);
            emit w->sigChangeTheme(was);
            dialog->setTheme(was);
        }
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
    QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QLatin1Char('\n'))));
}

// The window on the fake clock, with the wall's two simulated projectors
// connected (or none), the group "Wall" chosen in the tree and shown in the
// scheduler panel.
bool tst_UserPathScheduler::startAtTheWall(Session &s, bool projectors)
{
    SchedulerClock::setSource([this] { return mNow; });
    if (projectors ? !s.start() || !s.waitConnected(2) : !s.start({}))
        return false;
    auto *label = s.w->findChild<QLabel *>(QStringLiteral("label_GroupName"));
    return s.clickTree(QStringLiteral("Wall"))
           && QTest::qWaitFor([label] { return label->text() == QLatin1String("Wall"); }, 10000);
}

void tst_UserPathScheduler::tasksRunAtTheirMinuteAndSurviveARestart()
{
    Session s;
    QVERIFY(startAtTheWall(s, true));

    // A Daily power-on at the dialog's own start, the next whole minute (07:30).
    addJob(s.w.get(), [](QWidget *d) {
        QTest::mouseClick(buttonByText(d, QStringLiteral("Daily")), Qt::LeftButton);
    });
    // A Weekly power-off a minute later, on every day.
    addJob(s.w.get(), [](QWidget *d) {
        QTest::mouseClick(buttonByText(d, QStringLiteral("Power Off")), Qt::LeftButton);
        QTest::mouseClick(buttonByText(d, QStringLiteral("Weekly")), Qt::LeftButton);
        auto *time = d->findChild<QTimeEdit *>();
        time->setFocus();
        time->setCurrentSection(QDateTimeEdit::MinuteSection);
        QTest::keyClick(time, Qt::Key_Up);
    });
    QCOMPARE(shownTasks(s.w.get()),
             (QStringList{"Power On|Daily||", "Power Off|Weekly|Sun.;Mon.;Tue.;Wed.;Thu.;Fri.;Sat.|"}));
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("scheduler")));
    if (qEnvironmentVariableIsSet("BEAMDESK_SCREENSHOT_DIR")) {
        // The far end of the table: last run, edit and delete.
        scheduleTable(s.w.get())->horizontalScrollBar()->setValue(scheduleTable(s.w.get())->horizontalScrollBar()->maximum());
        QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("scheduler-right")));
        scheduleTable(s.w.get())->horizontalScrollBar()->setValue(0);
    }

    // What the projectors get from now on counts.
    QMap<QString, int> onBefore, offBefore;
    for (const QString &ip : kWall) {
        onBefore[ip] = count(s.received(ip), QStringLiteral("op power.on"));
        offBefore[ip] = count(s.received(ip), QStringLiteral("op power.off"));
    }
    SchedulerTimer2 *clock = s.w->schedulerTimer();
    const QDateTime onRun = QDateTime(QDate(2024, 5, 6), QTime(7, 30, 5)).toUTC();
    for (int second : {5, 25, 45}) {
        mNow = QDateTime(QDate(2024, 5, 6), QTime(7, 30, second)).toUTC();
        clock->slotTimerTick();
    }
    for (const QString &ip : kWall)
        QTRY_COMPARE_WITH_TIMEOUT(count(s.received(ip), QStringLiteral("op power.on")), onBefore[ip] + 1, 15000);
    QCOMPARE(s.consoleText().count(QStringLiteral("--- Scheduling Wall Power On ---07:30:05")), 1);
    const QString shownRun = QLocale::system().toString(onRun.toLocalTime(), QStringLiteral("yyyy/MM/dd AP hh:mm:ss"));
    QTRY_COMPARE_WITH_TIMEOUT(shownTasks(s.w.get()).value(0), QStringLiteral("Power On|Daily||") + shownRun, 5000);

    if (qEnvironmentVariableIsSet("BEAMDESK_SCREENSHOT_DIR")) {
        scheduleTable(s.w.get())->horizontalScrollBar()->setValue(scheduleTable(s.w.get())->horizontalScrollBar()->maximum());
        QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("scheduler-run")));
    }
    mNow = QDateTime(QDate(2024, 5, 6), QTime(7, 31, 2)).toUTC();
    clock->slotTimerTick();
    for (const QString &ip : kWall)
        QTRY_COMPARE_WITH_TIMEOUT(count(s.received(ip), QStringLiteral("op power.off")), offBefore[ip] + 1, 15000);
    // By now a second power-on of the earlier ticks would have arrived too.
    for (const QString &ip : kWall)
        QCOMPARE(count(s.received(ip), QStringLiteral("op power.on")), onBefore[ip] + 1);

    // The project file as another program reads it: the run stamped after the
    // start, in UTC, at the fake clock's minute.
    const QString file = projectFile;
    QCOMPARE(xpath(file, "name(//Schedule[Task='0']/StartDateTime/following-sibling::*[1])"),
             QStringLiteral("LastRunTime"));
    const QString stamp = xpath(file, "string(//Schedule[Task='0']/LastRunTime)");
    QVERIFY2(QRegularExpression("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}$").match(stamp).hasMatch(), qPrintable(stamp));
    QCOMPARE(stamp, onRun.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    QCOMPARE(xpath(file, "string(//Schedule[Task='1']/LastRunTime)"),
             mNow.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    QCOMPARE(xpath(file, "string(//Group/@GroupName)"), QStringLiteral("Wall"));

    // A restart opens the same project; the group shows its tasks again.
    const QStringList before = shownTasks(s.w.get());
    s.w.reset();
    s.w = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
    QCOMPARE(projectFile, file);
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QTRY_COMPARE_WITH_TIMEOUT(shownTasks(s.w.get()), before, 10000);
}

// With no projector connected a due task sends nothing and is not stamped.
void tst_UserPathScheduler::nothingConnectedRunsNothing()
{
    Session s;
    QVERIFY(startAtTheWall(s, false));
    QVERIFY(s.w->slConnectedIP.isEmpty());
    addJob(s.w.get(), [](QWidget *) {});
    const QByteArray before = readAll(projectFile);
    mNow = QDateTime(QDate(2024, 5, 6), QTime(7, 30, 5)).toUTC();
    s.w->schedulerTimer()->slotTimerTick();
    QVERIFY(!s.consoleText().contains(QStringLiteral("--- Scheduling")));
    QCOMPARE(readAll(projectFile), before);
    QCOMPARE(shownTasks(s.w.get()), QStringList{"Power On|Once||"});
}

// Renaming the group shown in the tree renames its schedules and the panel
// shows them under the new name, so that the next "Add Job" goes there too;
// deleting it takes its schedules and their rows away.
void tst_UserPathScheduler::thePanelFollowsTheTreesGroupEdits()
{
    SchedulerClock::setSource([this] { return mNow; });
    Session s;
    const QByteArray twoGroups = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                                 "Wall,1,,,2,1\n"
                                 " ,1,127.0.0.2,Left,0,0,7000,\n"
                                 " ,1,127.0.0.3,Right,1,0,7000,\n"
                                 "Stage,1,,,1,1\n"
                                 " ,1,127.0.0.4,Center,0,0,7000,\n";
    QVERIFY(s.start({}, twoGroups));
    auto *label = s.w->findChild<QLabel *>(QStringLiteral("label_GroupName"));
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("Wall"), 10000);
    addJob(s.w.get(), [](QWidget *) {});

    bool renamed = false;
    whenDialogOpens([&renamed](QWidget *d) {
        QLineEdit *name = firstLineEdit(d);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Hall A"));
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
        renamed = true;
    });
    QVERIFY(s.treeMenu(QStringLiteral("Wall"), QStringLiteral("Rename Group")));
    QTRY_VERIFY_WITH_TIMEOUT(renamed, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(s.treeItem(QStringLiteral("Hall A")), 10000);
    QCOMPARE(label->text(), QStringLiteral("Hall A"));
    QCOMPARE(shownTasks(s.w.get()), QStringList{"Power On|Once||"});
    addJob(s.w.get(), [](QWidget *d) {
        QTest::mouseClick(buttonByText(d, QStringLiteral("Daily")), Qt::LeftButton);
    });
    QCOMPARE(listGroupSchedules(QStringLiteral("Hall A")).size(), 2);
    QCOMPARE(listScheduleGroups().size(), 1);

    whenDialogOpens([](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("Ok")), Qt::LeftButton); });
    QVERIFY(s.treeMenu(QStringLiteral("Hall A"), QStringLiteral("Delete Group")));
    QTRY_VERIFY_WITH_TIMEOUT(!s.treeItem(QStringLiteral("Hall A")), 10000);
    QVERIFY(listScheduleGroups().isEmpty());
    QCOMPARE(shownTasks(s.w.get()), QStringList());
}

// Switched off before its first task, a group keeps its tasks off: the
// switch says Off, the project file holds it, and at the due minute the
// projectors get nothing. Another project shows its own state, and coming
// back shows this one's again.
void tst_UserPathScheduler::theSwitchShowsWhatTheClockDoes()
{
    Session s;
    QVERIFY(startAtTheWall(s, true));
    QCOMPARE(switchShows(s.w.get()), QStringLiteral("On"));
    QTest::mouseClick(groupSwitch(s.w.get()), Qt::LeftButton);
    QCOMPARE(switchShows(s.w.get()), QStringLiteral("Off"));
    addJob(s.w.get(), [](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("Daily")), Qt::LeftButton); });
    QCOMPARE(shownTasks(s.w.get()), QStringList{"Power On|Daily||"});
    QCOMPARE(switchShows(s.w.get()), QStringLiteral("Off"));
    const QString first = projectFile;
    QCOMPARE(xpath(first, "string(//Group[@GroupName='Wall']/@Enable)"), QStringLiteral("0"));

    const int onBefore = count(s.received(QStringLiteral("127.0.0.2")), QStringLiteral("op power.on"));
    mNow = QDateTime(QDate(2024, 5, 6), QTime(7, 30, 5)).toUTC();
    s.w->schedulerTimer()->slotTimerTick();
    QVERIFY(!s.consoleText().contains(QStringLiteral("--- Scheduling")));
    QCOMPARE(count(s.received(QStringLiteral("127.0.0.2")), QStringLiteral("op power.on")), onBefore);
    QCOMPARE(shownTasks(s.w.get()), QStringList{"Power On|Daily||"});

    // A new project: no schedules, the switch on.
    const auto asksName = [](QWidget *d) { return firstLineEdit(d) != nullptr; };
    whenDialogOpensMatching(asksName, [](QWidget *d) {
        QTest::keyClicks(firstLineEdit(d), QStringLiteral("Hall"));
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("New")));
    QTRY_VERIFY_WITH_TIMEOUT(projectFile != first, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(shownTasks(s.w.get()), QStringList(), 10000);
    QCOMPARE(switchShows(s.w.get()), QStringLiteral("On"));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);

    // Back to the first project: its task and its switch off.
    whenDialogOpensMatching([](QWidget *d) { return d->findChild<QListWidget *>() != nullptr; }, [first](QWidget *d) {
        auto *list = d->findChild<QListWidget *>();
        const QList<QListWidgetItem *> items =
            list->findItems(QFileInfo(first).completeBaseName(), Qt::MatchContains);
        QVERIFY(!items.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Open")));
    QTRY_COMPARE_WITH_TIMEOUT(projectFile, first, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(shownTasks(s.w.get()), QStringList{"Power On|Daily||"}, 10000);
    QCOMPARE(switchShows(s.w.get()), QStringLiteral("Off"));
}

// The manual power command of one projector asks first only while the
// clock may undo it: its group's switch on and a task enabled.
void tst_UserPathScheduler::thePowerWarningFollowsTheSwitch()
{
    Session s;
    QVERIFY(startAtTheWall(s, true));
    addJob(s.w.get(), [](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("Daily")), Qt::LeftButton); });
    QCOMPARE(switchShows(s.w.get()), QStringLiteral("On"));

    const QString ip = QStringLiteral("127.0.0.3");
    // Every question the power command asks is noted and declined (a watch
    // that ends with this test).
    QString asked;
    QTimer questions;
    connect(&questions, &QTimer::timeout, this, [&asked] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || !box->inherits("CMsgBox"))
            return;
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("label_Text")))
            asked = label->text();
        if (QAbstractButton *cancel = buttonByText(box, QStringLiteral("Cancel")))
            QTest::mouseClick(cancel, Qt::LeftButton);
    });
    questions.start(pickPollMs());
    // Power On of one projector.
    const auto powerOn = [&] {
        QVERIFY(s.clickTree(ip));
        auto *panel = s.w->findChild<CommonSettingsWidget *>();
        QTRY_VERIFY_WITH_TIMEOUT(panel && panel->isVisible(), 10000);
        QAbstractButton *button = buttonByText(panel, QStringLiteral("Power On"));
        QTRY_VERIFY_WITH_TIMEOUT(button && button->isEnabled(), 10000);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    powerOn();
    QTRY_VERIFY_WITH_TIMEOUT(asked.startsWith(QLatin1String("Scheduling is on.")), 10000);
    QVERIFY(!s.received(ip).contains(QStringLiteral("op power.on")));

    // The switch off: the clock runs nothing of the group, nothing to warn of.
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QTRY_COMPARE_WITH_TIMEOUT(switchShows(s.w.get()), QStringLiteral("On"), 10000);
    QTest::mouseClick(groupSwitch(s.w.get()), Qt::LeftButton);
    QCOMPARE(switchShows(s.w.get()), QStringLiteral("Off"));
    asked.clear();
    powerOn();
    QTRY_VERIFY_WITH_TIMEOUT(s.received(ip).contains(QStringLiteral("op power.on")), 15000);
    QVERIFY2(asked.isEmpty(), qPrintable(asked));
}

// 31 March 2024, 02:30 does not exist in Central Europe (the clocks go from
// 02:00 to 03:00): the dialog says so and stores nothing; 03:30 is stored
// as 01:30 UTC and shown as it was chosen.
void tst_UserPathScheduler::aStartTheClocksSkipIsRefused()
{
    Session s;
    QVERIFY(startAtTheWall(s, false));
    const QByteArray before = readAll(projectFile);
    QString said;
    bool done = false;
    openAddJob(s.w.get(), [&](QWidget *d) {
        // With the keyboard, from 2024/5/6 07:30: two months back, the day
        // up to the 31st, five hours back.
        auto *date = d->findChild<QDateEdit *>(QStringLiteral("dateEdit"));
        date->setFocus();
        date->setCurrentSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(date, Qt::Key_Down);
        QTest::keyClick(date, Qt::Key_Down);
        date->setCurrentSection(QDateTimeEdit::DaySection);
        for (int i = 6; i < 31; ++i)
            QTest::keyClick(date, Qt::Key_Up);
        auto *time = d->findChild<QTimeEdit *>(QStringLiteral("timeEdit"));
        time->setFocus();
        time->setCurrentSection(QDateTimeEdit::HourSection);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(time, Qt::Key_Down);
        // English writes times on the 12-hour clock, in the edit as in the table.
        QCOMPARE(date->text() + QLatin1Char(' ') + time->text(), QStringLiteral("2024/3/31 AM 02:30"));
        whenDialogOpens([&, d, time](QWidget *box) {
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("label_Text")))
                said = label->text();
            QTest::mouseClick(buttonByText(box, QStringLiteral("Ok")), Qt::LeftButton);
            // Once the box is gone: still open, nothing stored; an hour later
            // is taken.
            QTimer::singleShot(0, d, [&, d, time] {
                done = true;
                QVERIFY(d->isVisible());
                QCOMPARE(readAll(projectFile), before);
                time->setFocus();
                time->setCurrentSection(QDateTimeEdit::HourSection);
                QTest::keyClick(time, Qt::Key_Up);
                QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
            });
        }, d);
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
    QVERIFY2(said.startsWith(QLatin1String("2024/3/31 AM 02:30 does not exist here")), qPrintable(said));
    QCOMPARE(xpath(projectFile, "string(//Group[@GroupName='Wall']/Schedule/StartDateTime)"),
             QStringLiteral("2024/03/31 01:30:00"));
    QTRY_COMPARE_WITH_TIMEOUT(scheduleTable(s.w.get())->model()->index(0, 3).data().toString(),
                              QStringLiteral("AM 03:30"), 5000);
    QCOMPARE(scheduleTable(s.w.get())->model()->index(0, 5).data().toString(), QStringLiteral("2024/03/31"));
}

// The dialog in German, Russian and Japanese at the three font sizes in the
// three themes, on its day pages: no text cut, nothing past its place, every
// text readable (pictures with BEAMDESK_SCREENSHOT_DIR). Times are written as the language writes them:
// on the 24-hour clock in these three, with the AM/PM words in English.
void tst_UserPathScheduler::theDialogFitsItsTextsInEveryLanguage()
{
    Session s;
    QVERIFY(startAtTheWall(s, false));
    addJob(s.w.get(), [](QWidget *) {});
    QCOMPARE(scheduleTable(s.w.get())->model()->index(0, 3).data().toString(), QStringLiteral("AM 07:30"));

    QStringList faults;
    for (const QString &code : {QStringLiteral("de_DE"), QStringLiteral("ru_RU"), QStringLiteral("ja_JP")}) {
        QVERIFY2(chooseLanguage(s.w.get(), code), qPrintable(code));
        settleLayout();
        QTRY_COMPARE_WITH_TIMEOUT(scheduleTable(s.w.get())->model()->index(0, 3).data().toString(),
                                  QStringLiteral("07:30"), 5000);
        for (const auto &look : lookOrder(s.w.get())) {
            putFontSizeInForce(s.w.get(), look.first);
            putThemeInForce(s.w.get(), look.second);
            settleLayout();
            bool looked = false;
            openAddJob(s.w.get(), [&](QWidget *d) {
                // Times on the 24-hour clock: the time edit shows "07:30"
                // or whatever the next minute is, without AM/PM words.
                auto *time = d->findChild<QTimeEdit *>(QStringLiteral("timeEdit"));
                if (!QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(time->text()).hasMatch())
                    faults << code + QStringLiteral(": the time shown as ") + time->text();
                for (const char *page : {"radioButton_Weekly", "radioButton_Monthly"}) {
                    auto *choice = d->findChild<QAbstractButton *>(QLatin1String(page));
                    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
                    settleLayout();
                    faults += lookNow(s.w.get(),
                                      QStringLiteral("scheduler-dialog-%1-%2").arg(code, QString::fromLatin1(page).mid(12).toLower()),
                                      d);
                }
                QTest::mouseClick(d->findChild<QAbstractButton *>(QStringLiteral("pushButton_Cancel")), Qt::LeftButton);
                looked = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(looked, 30000);
        }
        putFontSizeInForce(s.w.get(), 1);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
}

// The monitor page of a 1920 x 1080 window at the largest font: the
// schedule table shows all its columns, "Edit / Del" with its buttons the
// last, without a sideways scroll bar, in the longest languages and in
// every theme.
void tst_UserPathScheduler::theTableFitsTheMonitorPage()
{
    Session s;
    QVERIFY(startAtTheWall(s, false));
    addJob(s.w.get(), [](QWidget *d) {
        QTest::mouseClick(buttonByText(d, QStringLiteral("Power Off")), Qt::LeftButton);
        QTest::mouseClick(buttonByText(d, QStringLiteral("Weekly")), Qt::LeftButton);
    });
    keepLookSize(s.w.get());
    putFontSizeInForce(s.w.get(), 2);
    QStringList faults;
    for (const QString &code : {QStringLiteral("ru_RU"), QStringLiteral("de_DE"), QStringLiteral("ja_JP")}) {
        QVERIFY2(chooseLanguage(s.w.get(), code), qPrintable(code));
        for (int theme : {0, 1, 2}) {
            putThemeInForce(s.w.get(), theme);
            settleLayout();
            QString cut;
            QTest::qWaitFor([&] {
                keepLookSize(s.w.get());
                cut = tableCut(scheduleTable(s.w.get()));
                return cut.isEmpty();
            }, 5000);
            if (!cut.isEmpty())
                faults << QStringLiteral("%1 theme %2: %3").arg(code).arg(theme).arg(cut);
            const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
            if (!shots.isEmpty())
                s.w->grab().save(QStringLiteral("%1/scheduler-monitor-%2-theme%3.png").arg(shots, code).arg(theme));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// While the dialog is open the window behind it takes no click: the
// ribbon's pages stay as they are (clicks go through the window system, as
// a user's do).
void tst_UserPathScheduler::theWindowWaitsWhileTheDialogIsOpen()
{
    Session s;
    QVERIFY(startAtTheWall(s, false));
    QTabBar *bar = s.w->tabToolbar()->TabBar();
    const int page = bar->currentIndex();
    int other = -1;
    for (int i = 0; i < bar->count() && other < 0; ++i)
        if (i != page && bar->isTabEnabled(i))
            other = i;
    QVERIFY(other >= 0);
    bool tried = false;
    int pageDuring = -1;
    openAddJob(s.w.get(), [&](QWidget *d) {
        const QPoint at = bar->mapTo(s.w.get(), bar->tabRect(other).center());
        QTest::mouseClick(s.w->windowHandle(), Qt::LeftButton, {}, at);
        settleLayout();
        pageDuring = bar->currentIndex();
        QTest::mouseClick(d->findChild<QAbstractButton *>(QStringLiteral("pushButton_Cancel")), Qt::LeftButton);
        tried = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(tried, 15000);
    QCOMPARE(pageDuring, page);
    // Closed, the window takes the same click.
    QTest::mouseClick(s.w->windowHandle(), Qt::LeftButton, {}, bar->mapTo(s.w.get(), bar->tabRect(other).center()));
    QTRY_COMPARE_WITH_TIMEOUT(bar->currentIndex(), other, 5000);
}

QTEST_MAIN(tst_UserPathScheduler)
#include "tst_userpath_scheduler.moc"
