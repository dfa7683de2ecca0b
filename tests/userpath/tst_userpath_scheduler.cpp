// Scheduled power tasks as a user makes them: a group chosen in the tree,
// "Add Job" beside the status table, a Daily power-on and a Weekly power-off
// task through the dialog; at the due minute of a fake clock the simulated
// projectors get their power command once, however many ticks fall in the
// minute, "Last Run" shows the run, and the tasks are still there after a
// restart. Runs in Central European time (see CMakeLists.txt).
#include "UserPath.h"

#include "scheduler/DialogAddSchedule.h"
#include "scheduler/ScheduleStore.h"
#include "scheduler/SchedulerClock.h"
#include "scheduler/SchedulerTimer2.h"

#include "../support/TestHelpers.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTableView>
#include <QTimeEdit>

using namespace UserPath;

namespace {

const QStringList kWall{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};

QPushButton *addJobButton(MainWindow *w)
{
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->isVisible() && b->toolTip() == QLatin1String("Add Job"))
            return b;
    return nullptr;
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

private:
    void addJob(MainWindow *w, const std::function<void(QWidget *)> &fill);
    QDateTime mNow;
};

void tst_UserPathScheduler::addJob(MainWindow *w, const std::function<void(QWidget *)> &fill)
{
    bool done = false;
    QStringList empty;
    whenDialogOpens([&](QWidget *d) {
        fill(d);
        // The frequency's day list shows a frame only when it has days.
        settleLayout();
        empty = LookChecks::emptyFrames(d);
        // Pictures of the dialog in the three themes, for a look by eye.
        const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
        if (auto *dialog = qobject_cast<DialogAddSchedule *>(d); dialog && !shots.isEmpty()) {
            const int was = w->_iTheme;
            for (int theme = 0; theme < 3; ++theme) {
                w->_iTheme = theme;
                emit w->sigChangeTheme(theme);
                dialog->setTheme(theme);
                settleLayout();
                dialog->grab().save(QStringLiteral("%1/scheduler-dialog-theme%2.png").arg(shots).arg(theme));
            }
            w->_iTheme = was;
            emit w->sigChangeTheme(was);
            dialog->setTheme(was);
        }
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
        done = true;
    });
    QPushButton *add = addJobButton(w);
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
    QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QLatin1Char('\n'))));
}

void tst_UserPathScheduler::tasksRunAtTheirMinuteAndSurviveARestart()
{
    SchedulerClock::setSource([this] { return mNow; });
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChild<QLabel *>(QStringLiteral("label_GroupName"))->text() == "Wall", 10000);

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
    SchedulerClock::setSource([this] { return mNow; });
    Session s;
    QVERIFY(s.start({}));
    QVERIFY(s.w->slConnectedIP.isEmpty());
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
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

QTEST_MAIN(tst_UserPathScheduler)
#include "tst_userpath_scheduler.moc"
