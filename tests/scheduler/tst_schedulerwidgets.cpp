// The schedule dialog, table model, row delegate and panel, offscreen, on a
// fake clock, at a UTC offset of +8 hours (TZ, see CMakeLists.txt): what the
// user sees, what a click does, and what reaches the project file.
#include "ScheduleFixtures.h"
#include "../support/Pictures.h"

#include "project/Project.h"
#include "scheduler/DialogAddSchedule.h"
#include "scheduler/ScheduleStore.h"
#include "scheduler/SchedulerClock.h"
#include "scheduler/SchedulerItemDelegate2.h"
#include "scheduler/SchedulerWidget2.h"
#include "scheduler/TableModelScheduler2.h"
#include "widgets/WrappingHeader.h"
#include "widgets/CMsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ScheduleFixtures;

namespace {

// Takes the text as UTC; local time in these tests is eight hours later.
QDateTime utc(const QString &text)
{
    return parseScheduleDateTime(text);
}

// A null `enable` leaves the attribute out, which is not the same as writing "0" or "1": the panel
// test relies on a group that has no flag.
QString group(const QString &name, const QString &tasks, const QString &enable = QString())
{
    const QString attr = enable.isNull() ? QString() : QStringLiteral(" Enable=\"%1\"").arg(enable);
    return QStringLiteral("<Group GroupName=\"%1\"%2>%3</Group>").arg(name, attr, tasks);
}

// Runs `act` on the next modal window other than `notThis`, polled from the
// event loop so that it runs while a click waits in exec(). A window that
// never comes leaves a flag unset; a modal window left open on time-out is
// closed, so that the test fails instead of hanging.
void whenModalOpens(std::function<void(QWidget *)> act, QWidget *notThis = nullptr)
{
    // Owned by the application, since the caller returns before the timer fires; the lambda ends
    // it on both of its ways out.
    auto *timer = new QTimer(qApp);
    // Shared, because the lambda is copied into the connection and cannot change a plain captured
    // int.
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget *m = QApplication::activeModalWidget();
        if (m && m != notThis && m->isVisible()) {
            // Stopped before `act` runs: `act` may close the window or start events of its own,
            // and another expiry would run it a second time. The timer is in the middle of its own
            // signal, so it is deleted later.
            timer->stop();
            timer->deleteLater();
            act(m);
        } else if (++*ticks > 500) {
            // More than 500 waits of 20 ms, about ten seconds.
            timer->stop();
            timer->deleteLater();
            if (m)
                m->close();
        }
    });
    // Returns at once. Call it before the click that opens the window, because that click does not
    // come back until the window has closed.
    timer->start(20);
}

// Looks through the window's button boxes and gives the first match, or null if none has such a
// button; the callers use the result without a check, so ask for a button the window really has.
QAbstractButton *buttonOf(QWidget *box, QDialogButtonBox::StandardButton which)
{
    for (QDialogButtonBox *bb : box->findChildren<QDialogButtonBox *>()) {
        if (QAbstractButton *b = bb->button(which))
            return b;
    }
    return nullptr;
}

// Ends the whole test program if the child is missing, so callers may use the pointer without a
// check. The search covers nested children and needs the exact type or a base of it as well as the
// name.
template <typename T>
T *named(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("missing %s", qPrintable(name));
    return c;
}

// The schedule table of group "A" of a project holding these tasks.
std::unique_ptr<TableModelScheduler2> modelOf(const QString &tasks)
{
    if (!useProject(projectFile, projectBytes(group("A", tasks))))
        qFatal("cannot write the project");
    // The titles give the table its nine columns, 0 to 8; column 1 is the switch and column 8
    // holds the two buttons.
    auto model = std::make_unique<TableModelScheduler2>(
        QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}, QString());
    // The group has to be set before loading, as it tells loadRows() whose tasks to read.
    model->setGroupName("A");
    model->loadRows();
    return model;
}

// Clicks 8 pixels from the left edge, not in the middle: a check box or radio button reacts only
// on its mark and caption, and in a wide layout the middle of the widget may lie beyond them. The
// widget has to be on a page that is shown.
void click(QWidget *w, const QString &name)
{
    QAbstractButton *b = named<QAbstractButton>(w, name);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

} // namespace

class tst_SchedulerWidgets : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newDialogShowsANewTask();
    void newDialogAtMidnightKeepsTheDate();
    void dayLists_data();
    void dayLists();
    void weeklyWithoutADayAsksForOne();
    void startIsStoredInUtcAndShownLocal();
    void editingLoadsTheStoredDays_data();
    void editingLoadsTheStoredDays();
    void storeFailureKeepsTheDialogOpen();
    void contentTexts_data();
    void contentTexts();
    void modelRowsAndRoles();
    void timesInTheProgramsLanguage_data();
    void timesInTheProgramsLanguage();
    void delegateButtonRectangles();
    void delegateClicks();
    void delegateEnableCell();
    void panelShowsTheGroupsOwnSwitch();
    void panelDeleteAsksFirst();
    void panelAddAndEditThroughTheDialog();
    void panelThemePictures();
    void columnsShareThePanelWidth();

private:
    QTemporaryDir mDir;
    // Read by the clock source at each call, so a test changes the time by assigning it.
    QDateTime mNow;
};

// Runs before each test and each data row. Each one starts from an empty project and the same
// Monday morning; the check of the offset stops the tests early if TZ is not set as they need it.
void tst_SchedulerWidgets::init()
{
    QVERIFY(mDir.isValid());
    QCOMPARE(utc("2024/05/01 00:30:00").toLocalTime().time(), QTime(8, 30)); // UTC+8 here
    // The 20 seconds are there on purpose: they make the proposed start time differ from the
    // current minute.
    mNow = utc("2024/05/06 01:15:20"); // Monday 09:15:20 local
    SchedulerClock::setSource([this] { return mNow; });
    projectFile = mDir.filePath(QStringLiteral("p.bdk"));
    QVERIFY(useProject(projectFile, projectBytes(QString())));
}

void tst_SchedulerWidgets::cleanup()
{
    // The source holds `this`, so it is taken out after each test.
    SchedulerClock::setSource({});
}

void tst_SchedulerWidgets::newDialogShowsANewTask()
{
    DialogAddSchedule d;
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("New Scheduled Task"));
    QVERIFY(named<QCheckBox>(&d, "checkBox_Enable")->isChecked());
    QCOMPARE(named<QCheckBox>(&d, "checkBox_Enable")->accessibleName(), QStringLiteral("checkbox_switch"));
    QVERIFY(named<QRadioButton>(&d, "radioButton_PowerOn")->isChecked());
    QVERIFY(named<QRadioButton>(&d, "radioButton_Once")->isChecked());
    QCOMPARE(named<QStackedWidget>(&d, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_Empty"));
    QCOMPARE(named<QDateEdit>(&d, "dateEdit")->date(), QDate(2024, 5, 6));
    // The next full minute after 09:15:20. A start at 09:15 could only be met in the seconds left
    // of that minute.
    QCOMPARE(named<QTimeEdit>(&d, "timeEdit")->time(), QTime(9, 16));
    // The time is shown once, as the language writes it.
    QCOMPARE(named<QTimeEdit>(&d, "timeEdit")->text(), QStringLiteral("AM 09:16"));
    QVERIFY(!d.findChild<QLabel *>(QStringLiteral("label_StartTime")));
    // The weekday boxes start ticked and the month days unticked, even though neither page is
    // shown for a task that runs once.
    for (int day = 1; day <= 7; ++day)
        QVERIFY(named<QCheckBox>(&d, QStringLiteral("checkBox_Week%1").arg(day))->isChecked());
    for (int day = 1; day <= 31; ++day)
        QVERIFY(!named<QCheckBox>(&d, QStringLiteral("checkBox_Month%1").arg(day))->isChecked());
}

void tst_SchedulerWidgets::newDialogAtMidnightKeepsTheDate()
{
    mNow = utc("2024/05/06 15:59:30"); // 23:59:30 local
    DialogAddSchedule d;
    // The next full minute after 23:59:30 is 00:00, which belongs to 7 May, but the date edit
    // keeps 6 May: the time is moved on and the date is not carried with it.
    QCOMPARE(named<QTimeEdit>(&d, "timeEdit")->time(), QTime(0, 0));
    QCOMPARE(named<QDateEdit>(&d, "dateEdit")->date(), QDate(2024, 5, 6));
}

void tst_SchedulerWidgets::dayLists_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("freq");
    QTest::addColumn<QString>("content");
    // The boxes to click. The weekday boxes start ticked, so a click here takes a day out.
    const auto weekBoxes = [](const QList<int> &days) {
        QStringList names;
        for (int d : days)
            names << QStringLiteral("checkBox_Week%1").arg(d);
        return names;
    };
    QTest::newRow("weekly as the boxes come") << "radioButton_Weekly" << QStringList() << 2 << "7;1;2;3;4;5;6";
    // Unticking five days leaves Sunday and Wednesday. Sunday is day 7 but is stored first, in the
    // order of the full list in the row above.
    QTest::newRow("Sunday and Wednesday") << "radioButton_Weekly" << weekBoxes({1, 2, 4, 5, 6}) << 2 << "7;3";
    QTest::newRow("Monday alone") << "radioButton_Weekly" << weekBoxes({7, 2, 3, 4, 5, 6}) << 2 << "1";
    // Clicked as 31, 1, 16 and stored as 1;16;31: the order of the boxes counts, not that of the
    // clicks.
    QTest::newRow("monthly 1, 16 and 31") << "radioButton_Monthly"
                                          << QStringList{"checkBox_Month31", "checkBox_Month1", "checkBox_Month16"}
                                          << 3 << "1;16;31";
    // Boxes of a hidden page do not count.
    QTest::newRow("daily after ticking month days")
        << "radioButton_Monthly" << QStringList{"checkBox_Month5", "radioButton_Daily"} << 1 << "";
    QTest::newRow("once") << "radioButton_Once" << QStringList() << 0 << "";
}

void tst_SchedulerWidgets::dayLists()
{
    QFETCH(QString, frequency);
    QFETCH(QStringList, clicks);
    QFETCH(int, freq);
    QFETCH(QString, content);
    DialogAddSchedule d;
    d.setGroupName("Hall A");
    d.show();
    // Mouse clicks reach the boxes only once the window is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Comes before the day boxes, because it brings up the page they are on.
    click(&d, frequency);
    for (const QString &name : clicks)
        click(&d, name);
    click(&d, "pushButton_OK");
    // The dialog was shown with show() and not exec(), so its outcome is read from result().
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const QList<ScheduleItem> tasks = listGroupSchedules("Hall A");
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(tasks[0].Freq, freq);
    QCOMPARE(tasks[0].Content, content);
    // Untouched fields are stored with their start values: enabled, and task 0, Power On.
    QVERIFY(tasks[0].Enable);
    QCOMPARE(tasks[0].Task, 0);
}

void tst_SchedulerWidgets::weeklyWithoutADayAsksForOne()
{
    const QByteArray before = readAll(projectFile);
    DialogAddSchedule d;
    d.setGroupName("Hall A");
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    click(&d, "radioButton_Weekly");
    // One click each takes out the seven days that start ticked, so the weekly task has none left.
    for (int day = 1; day <= 7; ++day)
        click(&d, QStringLiteral("checkBox_Week%1").arg(day));
    QString title, text;
    // Armed before OK is clicked, because the message box holds that click until it is closed. The
    // dialog itself is passed as the window to ignore, so it cannot be taken for the box.
    whenModalOpens(
        [&](QWidget *box) {
            title = box->windowTitle();
            // Keeps the text only when a label matches exactly; otherwise `text` stays empty and
            // the comparison below shows it.
            for (QLabel *l : box->findChildren<QLabel *>())
                if (l->text() == QLatin1String("Please select a day."))
                    text = l->text();
            buttonOf(box, QDialogButtonBox::Ok)->click();
        },
        &d);
    click(&d, "pushButton_OK");
    QCOMPARE(title, QStringLiteral("Attention"));
    QCOMPARE(text, QStringLiteral("Please select a day."));
    QVERIFY(d.isVisible());
    // Zero is also the value of Rejected, so it tells that OK was not accepted; that the dialog is
    // still open comes from isVisible().
    QCOMPARE(d.result(), 0);
    QCOMPARE(readAll(projectFile), before);
}

void tst_SchedulerWidgets::startIsStoredInUtcAndShownLocal()
{
    {
        // The first dialog lives in a scope of its own, so the second one can take its values from
        // nowhere but the project file.
        DialogAddSchedule d;
        d.setGroupName("Hall A");
        named<QDateEdit>(&d, "dateEdit")->setDate(QDate(2024, 5, 1));
        // 08:30 local less eight hours is 00:30 UTC on the same date.
        named<QTimeEdit>(&d, "timeEdit")->setTime(QTime(8, 30));
        QCOMPARE(named<QTimeEdit>(&d, "timeEdit")->text(), QStringLiteral("AM 08:30"));
        d.show();
        click(&d, "pushButton_OK");
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    // Looks at the raw bytes, so it also pins the pattern the file uses, with two digits for month
    // and day.
    QVERIFY(readAll(projectFile).contains("<StartDateTime>2024/05/01 00:30:00</StartDateTime>"));
    DialogAddSchedule edit;
    // value(0) gives a default item when the list is empty, so a task that was not stored shows as
    // a failed comparison and not as a crash.
    edit.setScheduleId(listGroupSchedules("Hall A").value(0).Id);
    // Needs the id set just before; loading is also what turns the window into the edit form with
    // its other title.
    edit.loadSchedule();
    QCOMPARE(edit.windowTitle(), QStringLiteral("Edit Scheduled Task"));
    QCOMPARE(named<QDateEdit>(&edit, "dateEdit")->text(), QStringLiteral("2024/5/1"));
    QCOMPARE(named<QTimeEdit>(&edit, "timeEdit")->text(), QStringLiteral("AM 08:30"));
}

void tst_SchedulerWidgets::editingLoadsTheStoredDays_data()
{
    QTest::addColumn<int>("freq");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("checked");
    QTest::newRow("weekly 3;5") << 2 << "3;5" << "page_Weekly" << "checkBox_Week3 checkBox_Week5";
    // There is no box for day 9; it is passed over and the days after it are still read.
    QTest::newRow("a weekday without a box") << 2 << "9;3" << "page_Weekly" << "checkBox_Week3";
    // (The weekday boxes keep their start state.)
    QTest::newRow("monthly with 32") << 3 << "32;1;31" << "page_Monthly"
                                     << "checkBox_Month1 checkBox_Month31 checkBox_Week1 checkBox_Week2 checkBox_Week3 "
                                        "checkBox_Week4 checkBox_Week5 checkBox_Week6 checkBox_Week7";
    // Switching a daily task to weekly offers all seven days.
    QTest::newRow("daily") << 1 << "" << "page_Empty"
                           << "checkBox_Week1 checkBox_Week2 checkBox_Week3 checkBox_Week4 checkBox_Week5 "
                              "checkBox_Week6 checkBox_Week7";
}

void tst_SchedulerWidgets::editingLoadsTheStoredDays()
{
    QFETCH(int, freq);
    QFETCH(QString, content);
    QFETCH(QString, page);
    QFETCH(QString, checked);
    // Stored as disabled and with power action 1, the opposite of what a new dialog shows, so the
    // checks below prove that both were loaded.
    QVERIFY(useProject(projectFile, projectBytes(group("A", task(4, "0", 1, freq, content)))));
    DialogAddSchedule d;
    d.setScheduleId(4);
    d.loadSchedule();
    QCOMPARE(named<QStackedWidget>(&d, "stackedWidget")->currentWidget()->objectName(), page);
    QVERIFY(!named<QCheckBox>(&d, "checkBox_Enable")->isChecked());
    QVERIFY(named<QRadioButton>(&d, "radioButton_PowerOff")->isChecked());
    QStringList on;
    // Collects ticked boxes from the hidden pages too, which is why the rows list the weekday
    // boxes for a monthly or daily task. The enable box is left out because it is checked on its
    // own above.
    for (QCheckBox *box : d.findChildren<QCheckBox *>()) {
        if (box->isChecked() && box->objectName() != QLatin1String("checkBox_Enable"))
            on << box->objectName();
    }
    // Both lists are sorted, since findChildren() gives the boxes in the order of the widget tree.
    on.sort();
    QStringList want = checked.split(' ');
    want.sort();
    QCOMPARE(on, want);
}

void tst_SchedulerWidgets::storeFailureKeepsTheDialogOpen()
{
    // Names a file that does not exist, so storing has to fail. init() sets the path back for the
    // next test.
    projectFile = mDir.filePath("missing.bdk");
    DialogAddSchedule d;
    d.setGroupName("A");
    d.show();
    click(&d, "pushButton_OK");
    QVERIFY(d.isVisible());
    QCOMPARE(d.result(), 0);
    // The failed attempt must not create a project file on its way.
    QVERIFY(!QFile::exists(projectFile));
    click(&d, "pushButton_Cancel");
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

void tst_SchedulerWidgets::contentTexts_data()
{
    QTest::addColumn<int>("freq");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("shown");
    QTest::newRow("weekly days") << 2 << "1;3;5" << "Mon.;Wed.;Fri.";
    QTest::newRow("Sunday") << 2 << "7" << "Sun.";
    // Day 9 has no name and gives an empty text, but its separator stays, hence "Mon.;".
    QTest::newRow("a number without a day") << 2 << "1;9" << "Mon.;";
    // With no day at all the separators go as well.
    QTest::newRow("no days") << 2 << ";;" << "";
    // Month days are shown just as they are stored, with no check or change.
    QTest::newRow("monthly as stored") << 3 << "1;15;31" << "1;15;31";
    // Days left in the file are not shown for a frequency that makes no use of them.
    QTest::newRow("daily shows none") << 1 << "1;2" << "";
    QTest::newRow("once shows none") << 0 << "3" << "";
}

void tst_SchedulerWidgets::contentTexts()
{
    QFETCH(int, freq);
    QFETCH(QString, content);
    QFETCH(QString, shown);
    QCOMPARE(scheduleContentText(freq, content), shown);
}

void tst_SchedulerWidgets::modelRowsAndRoles()
{
    // Task 1 has a value in each field; task 2 has a power action and a frequency that are not
    // known and has never run; task 3 is there for its month days.
    QVERIFY(useProject(projectFile,
                       projectBytes(group("A", task(1, "1", 0, 2, "1;3", "2024/03/05 12:05:00", "2024/03/05 12:05:00")
                                                   + task(2, "0", 2, 4, "") + task(3, "1", 1, 3, "1;15;31")))));
    const QStringList titles{"Id", "Enable", "Scheduled Task", "Time", "Freq. / Every",
                             "Start Date", "Content", "Last Run", "Edit / Del"};
    TableModelScheduler2 model(titles, QString());
    QCOMPARE(model.rowCount(), 1); // the empty last row
    model.setGroupName("A");
    model.loadRows();
    // Three tasks and the empty last row.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 9);
    // The empty row is counted but has no valid index, so views and delegates get no data for it.
    QVERIFY(!model.index(3, 0).isValid());
    QCOMPARE(model.index(0, 0).data().toInt(), 1);
    QCOMPARE(model.index(0, 2).data(), QVariant("Power On"));
    // The edit role gives the stored code, the display role its text.
    QCOMPARE(model.index(0, 2).data(Qt::EditRole), QVariant(0));
    // 12:05 UTC is 20:05 local, and the English form puts PM before the time.
    QCOMPARE(model.index(0, 3).data(), QVariant("PM 08:05"));
    QCOMPARE(model.index(0, 4).data(), QVariant("Weekly"));
    QCOMPARE(model.index(0, 5).data(), QVariant("2024/03/05"));
    QCOMPARE(model.index(0, 6).data(), QVariant("Mon.;Wed."));
    QCOMPARE(model.index(0, 7).data(), QVariant("2024/03/05 PM 08:05:00"));
    // Unknown codes give an empty text instead of a guess or a number.
    QCOMPARE(model.index(1, 2).data(), QVariant(""));
    QCOMPARE(model.index(1, 4).data(), QVariant(""));
    QCOMPARE(model.index(1, 7).data(), QVariant(""));
    QCOMPARE(model.index(2, 6).data(), QVariant("1;15;31"));
    QCOMPARE(model.headerData(8, Qt::Horizontal), QVariant("Edit / Del"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 9; ++column) {
            const QModelIndex i = model.index(row, column);
            QCOMPARE(i.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
            QVERIFY(!(model.flags(i) & Qt::ItemIsEditable));
            QVERIFY(!i.data(Qt::ToolTipRole).isValid());
        }
    }
    QVERIFY(model.setHeaderData(2, Qt::Horizontal, "Tâche", Qt::EditRole));
    QCOMPARE(model.headerData(2, Qt::Horizontal), QVariant("Tâche"));
    // The columns end at 8; a title past them is refused with false.
    QVERIFY(!model.setHeaderData(9, Qt::Horizontal, "x", Qt::EditRole));
}

void tst_SchedulerWidgets::timesInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("lastRun");
    // A start at 20:05 local; the machine's own locale is C (English words).
    QTest::newRow("English") << "en_US" << "PM 08:05" << "2024/03/05 PM 08:05:00";
    QTest::newRow("German") << "de_DE" << "20:05" << "2024/03/05 20:05:00";
    QTest::newRow("Russian") << "ru_RU" << "20:05" << "2024/03/05 20:05:00";
    QTest::newRow("Japanese") << "ja_JP" << "20:05" << "2024/03/05 20:05:00";
    QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("下午 08:05") << QString::fromUtf8("2024/03/05 下午 08:05:00");
}

// The panel's language (set by the main window) writes the times of the
// table and of the dialog it opens, whatever the machine's locale.
void tst_SchedulerWidgets::timesInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, time);
    QFETCH(QString, lastRun);
    QVERIFY(useProject(projectFile,
                       projectBytes(group("A", task(1, "1", 0, 1, "", "2024/03/05 12:05:00", "2024/03/05 12:05:00")))));
    SchedulerWidget2 panel;
    panel.initTable();
    panel.setCurrentGroup("A");
    // Set after the rows were loaded, so it has to change the texts of a table already filled.
    panel.setLocale(QLocale(language));
    QCOMPARE(panel.tableModel()->index(0, 3).data().toString(), time);
    QCOMPARE(panel.tableModel()->index(0, 7).data().toString(), lastRun);
    panel.resize(1400, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *view = named<QTableView>(&panel, "tableViewScheduler");
    // Draws the table at once. The delegate learns where its buttons are while painting, and a
    // click before that would hit nothing.
    view->viewport()->grab();
    const QRect cell = view->visualRect(view->model()->index(0, 8));
    // The dialog the row's edit button opens writes the start as the table
    // does, once (its time edit alone shows it).
    QString shown;
    // Stays -1 if the dialog never opens, so that case is not mistaken for a dialog without time
    // texts.
    int timeTexts = -1;
    whenModalOpens([&](QWidget *dialog) {
        shown = named<QTimeEdit>(dialog, "timeEdit")->text();
        timeTexts = 0;
        // Counts visible labels holding two digits, a colon and two digits; a hidden label does
        // not count.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            timeTexts += label->isVisible() && label->text().contains(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d")));
        click(dialog, "pushButton_Cancel");
    });
    // Twenty pixels in from the left edge lies on the edit button; the delete button takes the
    // right part of the cell.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 20, cell.center().y()));
    QCOMPARE(shown, time);
    QCOMPARE(timeTexts, 0);
}

void tst_SchedulerWidgets::delegateButtonRectangles()
{
    const auto owned = modelOf(task(5, "1", 0, 1, ""));
    TableModelScheduler2 &model = *owned;
    SchedulerItemDelegate2 delegate;
    QImage canvas(300, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.rect = QRect(10, 5, 150, 35);
    const QModelIndex cell = model.index(0, 8);
    // Null until the cell has been painted once: paint() is what records the buttons.
    QVERIFY(!delegate.buttonsOf(cell));
    delegate.paint(&painter, option, cell);
    const SchedulerItemDelegate2::RowButtons *buttons = delegate.buttonsOf(cell);
    QVERIFY(buttons);
    // The cell covers x 10 to 159 and y 5 to 39. A border of 4 leaves x 14 to 155 and y 9 to 35;
    // the edit button ends at 80 and the delete button starts at 81, so there is no gap between
    // them. Built from two points, a QRect includes both corners.
    QCOMPARE(buttons->editButton.rect, QRect(QPoint(14, 9), QPoint(80, 35)));
    QCOMPARE(buttons->deleteButton.rect, QRect(QPoint(81, 9), QPoint(155, 35)));
    QCOMPARE(buttons->editButton.iconSize, QSize(26, 26));
}

void tst_SchedulerWidgets::delegateClicks()
{
    const auto owned = modelOf(task(5, "1", 0, 1, ""));
    TableModelScheduler2 &model = *owned;
    SchedulerItemDelegate2 delegate;
    QSignalSpy edits(&delegate, &SchedulerItemDelegate2::sigEditClicked);
    QSignalSpy deletes(&delegate, &SchedulerItemDelegate2::sigDeleteClicked);
    QStyleOptionViewItem option;
    // With this cell at the origin the edit button covers x 4 to 70 and the delete button x 71 to
    // 145, both from y 4 to 30. The points below are chosen around these edges.
    option.rect = QRect(0, 0, 150, 35);
    const QModelIndex cell = model.index(0, 8);
    // Hands the event straight to the delegate, with no view between, so the result is
    // editorEvent()'s own.
    auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent e(type, at, button, button, {});
        return delegate.editorEvent(&e, &model, option, cell);
    };
    // Not painted yet: no buttons to hit.
    mouse(QEvent::MouseButtonPress, {20, 15});
    mouse(QEvent::MouseButtonRelease, {20, 15});
    QCOMPARE(edits.count() + deletes.count(), 0);

    QImage canvas(200, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    delegate.paint(&painter, option, cell);
    // The delegate answers false even when it acts on the click, so the event is not reported as
    // consumed.
    QVERIFY(!mouse(QEvent::MouseButtonPress, {20, 15}));
    QVERIFY(!mouse(QEvent::MouseButtonRelease, {20, 15}));
    QCOMPARE(edits.count(), 1);
    // takeFirst() also empties the spy, so the sums of both counters further down start without
    // this edit.
    QCOMPARE(edits.takeFirst().value(0).toInt(), 5);
    // Pressed on edit, released on delete: delete counts, edit stays pressed.
    mouse(QEvent::MouseButtonPress, {70, 15});
    mouse(QEvent::MouseButtonRelease, {71, 15});
    QCOMPARE(deletes.count(), 1);
    QVERIFY(delegate.buttonsOf(cell)->editButton.state & QStyle::State_Sunken);
    // The border around the buttons, and half a pixel that rounds onto it.
    mouse(QEvent::MouseButtonPress, {2, 15});
    mouse(QEvent::MouseButtonRelease, {3.4, 15});
    mouse(QEvent::MouseButtonRelease, {146, 15});
    // The sum is still the one delete from before: 2 and 3.4, which rounds to 3, lie left of x 4,
    // and 146 lies right of x 145.
    QCOMPARE(edits.count() + deletes.count(), 1);
    // Any mouse button; a half pixel rounds up into the button, or out of it.
    mouse(QEvent::MouseButtonRelease, {145.4, 30.5}, Qt::RightButton);
    QCOMPARE(deletes.count(), 1);
    // 29.5 rounds to 30, the last row of the delete button, and the right mouse button counts like
    // the left one.
    mouse(QEvent::MouseButtonRelease, {145.4, 29.5}, Qt::RightButton);
    QCOMPARE(deletes.count(), 2);
    // Clicks elsewhere never emit.
    for (int column = 0; column < 8; ++column) {
        // Uses the point that hit the edit button before, so it is the column alone that keeps the
        // signal back.
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(20, 15), Qt::LeftButton, Qt::LeftButton, {});
        delegate.editorEvent(&e, &model, option, model.index(0, column));
    }
    QCOMPARE(edits.count() + deletes.count(), 2);
    // An Id that is no number reads as 0.
    model.setData(model.index(0, 0), "x");
    mouse(QEvent::MouseButtonRelease, {20, 15});
    QCOMPARE(edits.takeFirst().value(0).toInt(), 0);
}

void tst_SchedulerWidgets::delegateEnableCell()
{
    const auto owned = modelOf(task(1, "1", 0, 1, "") + task(2, "0", 0, 1, ""));
    TableModelScheduler2 &model = *owned;
    SchedulerItemDelegate2 delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(10, 0, 100, 35);
    auto paint = [&](int row) {
        // The canvas is wider than the cell, x 10 to 109, so that paint outside it would show. It
        // starts transparent, which lets any pixel that was drawn be told by its alpha.
        QImage canvas(200, 35, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        delegate.paint(&painter, option, model.index(row, 1));
        return canvas;
    };
    // Where something is painted, as the rectangle around it.
    auto drawn = [](const QImage &image) {
        // Starts as a null rectangle, which adds nothing when joined with another. It stays empty
        // if no pixel was painted.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    delegate.setTheme(1);
    const QImage light = paint(0);
    // The dialog's on/off switch, centred in the cell.
    const QRect place = drawn(light);
    // A few pixels are left open for the size of the switch; a plain check box mark would be
    // narrower than 30.
    QVERIFY2(place.width() >= 30 && place.width() <= 36 && place.height() <= 20, qPrintable(QString::number(place.width())));
    QVERIFY(qAbs(place.center().x() - option.rect.center().x()) <= 1);
    QVERIFY(qAbs(place.center().y() - option.rect.center().y()) <= 1);
    delegate.setTheme(0);
    const QImage dark = paint(0);
    // The place is the same in both themes, so the difference checked next is in the picture and
    // not in its position.
    QCOMPARE(drawn(dark), place);
    QVERIFY(dark != light); // another theme, another picture
    // A disabled task shows the switch off, in the same place; the empty
    // row after the tasks shows none.
    const QImage off = paint(1);
    QCOMPARE(drawn(off), place);
    QVERIFY(off != dark);
    QCOMPARE(model.rowCount(), 3);
    // Row 2 is the empty row and has no valid index, and paint() has to cope with that.
    QVERIFY(drawn(paint(2)).isEmpty());
    // Nothing is drawn past the cell, however narrow.
    option.rect = QRect(10, 0, 20, 35);
    QVERIFY(drawn(paint(0)).right() <= 10 + 20 - 1);
    QVERIFY(drawn(paint(0)).left() >= 10);
}

void tst_SchedulerWidgets::panelShowsTheGroupsOwnSwitch()
{
    // The two cases cross over: "Off" has its flag off and an enabled task, "Plain" has no flag
    // and a disabled task. The switch must therefore follow the group's flag and not its tasks.
    QVERIFY(useProject(projectFile, projectBytes(group("Off", task(1, "1", 0, 1, ""), "0")
                                                 + group("Plain", task(2, "0", 0, 1, "")))));
    SchedulerWidget2 panel;
    panel.initTable();
    panel.slotChangeTheme(1);
    auto *onOff = named<QPushButton>(&panel, "pushButton_ScheduleOnOff");
    auto *label = named<QLabel>(&panel, "label_GroupName");

    panel.setCurrentGroup("Off");
    QCOMPARE(label->text(), QStringLiteral("Off"));
    // One task and the empty last row.
    QCOMPARE(panel.tableModel()->rowCount(), 2);
    // The group's own flag is off though its task is on: the clock skips it.
    QVERIFY(!onOff->isChecked());
    QCOMPARE(onOff->toolTip(), QStringLiteral("Click to toggle On/Off  Current State : Off"));
    // The group with no flag and no enabled task, and one without any element.
    panel.setCurrentGroup("Plain");
    // A missing flag counts as on.
    QVERIFY(onOff->isChecked());
    panel.setCurrentGroup("Nothing");
    QVERIFY(onOff->isChecked());
    // A group the project does not hold gives just the empty row.
    QCOMPARE(panel.tableModel()->rowCount(), 1);

    // The switch writes the flag.
    panel.setCurrentGroup("Plain");
    panel.show();
    QTest::mouseClick(onOff, Qt::LeftButton);
    QVERIFY(!onOff->isChecked());
    // Read back from the file, to show that the click was stored and not merely drawn.
    QVERIFY(!readScheduleGroupEnabled("Plain"));
    QCOMPARE(onOff->toolTip(), QStringLiteral("Click to toggle On/Off  Current State : Off"));
    // Selecting the group shown again reloads nothing.
    TableModelScheduler2 *shown = panel.tableModel();
    panel.setCurrentGroup("Plain");
    QCOMPARE(panel.tableModel(), shown);
    // A language change keeps the group and the switch's state in view.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&panel, &change);
    QCOMPARE(label->text(), QStringLiteral("Plain"));
    QCOMPARE(onOff->toolTip(), QStringLiteral("Click to toggle On/Off  Current State : Off"));
    // A reload (a task added or run, a project opened) shows the flag the
    // file holds now.
    QVERIFY(setScheduleGroupEnabled({false, "Plain", true}));
    panel.slotScheduleTableDataChanged();
    QVERIFY(onOff->isChecked());
    QCOMPARE(onOff->toolTip(), QStringLiteral("Click to toggle On/Off  Current State : On"));
}

void tst_SchedulerWidgets::panelDeleteAsksFirst()
{
    QVERIFY(useProject(projectFile, projectBytes(group("A", task(1, "1", 0, 1, "") + task(2, "1", 1, 1, "")))));
    SchedulerWidget2 panel;
    panel.initTable();
    panel.setCurrentGroup("A");
    panel.resize(1400, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *view = named<QTableView>(&panel, "tableViewScheduler");
    // Counts 20 pixels in from the right edge, which lies on the delete button. The place is
    // worked out at each click, since the table may have been laid out anew.
    auto deleteButtonOf = [&](int row) {
        const QRect cell = view->visualRect(view->model()->index(row, 8));
        return QPoint(cell.right() - 20, cell.center().y());
    };
    view->viewport()->grab(); // paints the buttons

    // The two refusals come first, because Ok takes away the row that is clicked.
    const QStringList answers{"Cancel", "Close", "Ok"};
    for (const QString &answer : answers) {
        QString title;
        // Waits for the question before the click that raises it; that click returns only after
        // the answer.
        whenModalOpens([&](QWidget *box) {
            title = box->windowTitle();
            if (answer == QLatin1String("Ok"))
                buttonOf(box, QDialogButtonBox::Ok)->click();
            else if (answer == QLatin1String("Cancel"))
                buttonOf(box, QDialogButtonBox::Cancel)->click();
            else
                box->close();
        });
        // Row 1 is task 2, so task 1 has to remain after each of the answers.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, deleteButtonOf(1));
        QCOMPARE(title, QStringLiteral("Delete Scheduled Task"));
        const QList<ScheduleItem> left = listGroupSchedules("A");
        QCOMPARE(left.size(), answer == QLatin1String("Ok") ? 1 : 2);
        QCOMPARE(left.value(0).Id, 1);
        // Paints again, so that the buttons are in place for the next answer's click.
        view->viewport()->grab();
    }
    // The table may catch up from the event loop, so the count is waited for: the one task left
    // and the empty row.
    QTRY_COMPARE(view->model()->rowCount(), 2);
}

void tst_SchedulerWidgets::panelAddAndEditThroughTheDialog()
{
    SchedulerWidget2 panel;
    panel.initTable();
    panel.slotChangeTheme(0);
    panel.setCurrentGroup("Hall A");
    panel.resize(1400, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *view = named<QTableView>(&panel, "tableViewScheduler");

    // Set up before the Add button is clicked, as the dialog keeps that click waiting until OK
    // closes it.
    whenModalOpens([](QWidget *dialog) {
        click(dialog, "radioButton_PowerOff");
        click(dialog, "radioButton_Daily");
        click(dialog, "pushButton_OK");
    });
    QTest::mouseClick(named<QPushButton>(&panel, "pushButton_SchedulerAdd"), Qt::LeftButton);
    // Back from the click, the new task is in the table already, followed by the empty row.
    QCOMPARE(view->model()->rowCount(), 2);
    QCOMPARE(view->model()->index(0, 2).data(), QVariant("Power Off"));
    QCOMPARE(view->model()->index(0, 4).data(), QVariant("Daily"));

    // The row is new, so its buttons must be painted once before the edit button can be hit.
    view->viewport()->grab();
    const QRect cell = view->visualRect(view->model()->index(0, 8));
    QString title;
    whenModalOpens([&](QWidget *dialog) {
        title = dialog->windowTitle();
        QVERIFY(named<QRadioButton>(dialog, "radioButton_Daily")->isChecked());
        // A daily task offers all seven days when switched to weekly. The next click takes out
        // Sunday, which leaves the six days expected in the Content column.
        click(dialog, "radioButton_Weekly");
        click(dialog, "checkBox_Week7");
        click(dialog, "pushButton_OK");
    });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 20, cell.center().y()));
    QCOMPARE(title, QStringLiteral("Edit Scheduled Task"));
    QCOMPARE(view->model()->index(0, 4).data(), QVariant("Weekly"));
    QCOMPARE(view->model()->index(0, 6).data(), QVariant("Mon.;Tue.;Wed.;Thu.;Fri.;Sat."));
    // Still one task: the edit changed the stored one and did not add another.
    QCOMPARE(listGroupSchedules("Hall A").size(), 1);
}

void tst_SchedulerWidgets::panelThemePictures()
{
    SchedulerWidget2 panel;
    panel.initTable();
    auto *onOff = named<QPushButton>(&panel, "pushButton_ScheduleOnOff");
    auto *add = named<QPushButton>(&panel, "pushButton_SchedulerAdd");
    panel.show();
    struct Case
    {
        int theme;
        const char *on;
        const char *add;
        QSize addSize;
    };
    // Theme 0 has its own pictures, while themes 1 and 2 share theirs. The steps run on one panel,
    // so each theme also has to replace the icons of the theme before it.
    for (const Case &c : {Case{0, "scheduler_on1", "scheduler_add1_bb", {18, 18}},
                          Case{1, "scheduler_on", "scheduler_add1_wb", {18, 18}},
                          Case{2, "scheduler_on", "scheduler_add1_wb", {18, 18}}}) {
        panel.slotChangeTheme(c.theme);
        // pictureDifference() gives an empty text for equal pictures, and its text is printed when
        // they differ. The icon is drawn at 32 pixels here, whatever size the button shows it at.
        const QString diffOn = pictureDifference(iconPicture(onOff->icon(), QSize(32, 32)),
                                                 filePicture(QStringLiteral(":/images/%1.png").arg(c.on)));
        QVERIFY2(diffOn.isEmpty(), qPrintable(diffOn));
        const QString diffAdd = pictureDifference(iconPicture(add->icon(), QSize(26, 26)),
                                                  filePicture(QStringLiteral(":/images/%1.png").arg(c.add)));
        QVERIFY2(diffAdd.isEmpty(), qPrintable(diffAdd));
        QCOMPARE(add->iconSize(), c.addSize);
    }
    // A group shown (with no group the switch has nothing to store).
    panel.setCurrentGroup("A");
    // The project has no group "A", so the switch starts as on, and one click turns it off.
    QTest::mouseClick(onOff, Qt::LeftButton);
    const QString diffOff = pictureDifference(iconPicture(onOff->icon(), QSize(32, 32)),
                                              filePicture(QStringLiteral(":/images/scheduler_off.png")));
    QVERIFY2(diffOff.isEmpty(), qPrintable(diffOff));
}

// The columns share the panel's width: in a wide panel each has its own
// width and "Content" fills the rest; in a narrower one they give up what
// they have beyond their captions and cells, and the last column with its
// buttons stays in view without a sideways scroll bar; only a panel too
// narrow for every caption and cell scrolls, and then nothing is cut.
void tst_SchedulerWidgets::columnsShareThePanelWidth()
{
    // A full week gives the Content column a long text, which makes the narrow cases below hard to
    // fit.
    QVERIFY(useProject(projectFile, projectBytes(group("A", task(1, "1", 2, 1, "7;1;2;3;4;5;6")))));
    SchedulerWidget2 panel;
    panel.initTable();
    panel.setCurrentGroup("A");
    auto *view = named<QTableView>(&panel, "tableViewScheduler");
    QHeaderView *header = view->horizontalHeader();
    // True when each column has room for both its caption and its cells. It starts at column 1 and
    // leaves out the Id column.
    const auto shownWhole = [view, header] {
        for (int c = 1; c < header->count(); ++c) {
            // The call goes through the base class because QTableView declares sizeHintForColumn()
            // as protected, while it is public in QAbstractItemView.
            const int need = qMax(header->sectionSizeHint(c), static_cast<QAbstractItemView *>(view)->sizeHintForColumn(c));
            if (header->sectionSize(c) < need)
                return false;
        }
        return true;
    };
    panel.resize(1600, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The widths settle in the event loop after a resize, so the result is waited for. The columns
    // together must fill the view exactly.
    QTRY_COMPARE(header->length(), view->viewport()->width());
    QVERIFY(header->sectionSize(6) > 200);
    // Column 2 keeps its own 200 pixels; the width left over goes to column 6, Content.
    QCOMPARE(header->sectionSize(2), 200);
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    // Kept to compare with at the end, when the captions are back on one line.
    const int oneLineHigh = header->height();

    // Narrower than the columns' own widths (1190 px) but wide enough for
    // their captions and cells.
    panel.resize(1000, 300);
    QTRY_VERIFY(header->length() <= view->viewport()->width());
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(shownWhole());
    const QRect last = view->visualRect(view->model()->index(0, 8));
    QVERIFY(view->viewport()->rect().contains(last));

    // What the shown columns need, their captions on one line or on two.
    auto *wrapping = qobject_cast<WrappingHeader *>(header);
    QVERIFY(wrapping);
    // Two totals over the columns in view: the width at which the captions fit on one line, and
    // the smaller one at which they fit when wrapped. A column never counts for less than its
    // cells need, as cells do not wrap.
    int oneLine = 0;
    int twoLines = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
            continue;
        const int cells = static_cast<QAbstractItemView *>(view)->sizeHintForColumn(c);
        oneLine += qMax(wrapping->oneLineSectionSize(c), cells);
        twoLines += qMax(header->sectionSizeHint(c), cells);
    }
    // Weaker than shownWhole: it asks for room for the cells and lets a caption be cut.
    const auto cellsWhole = [view, header] {
        for (int c = 1; c < header->count(); ++c)
            if (header->sectionSize(c) < static_cast<QAbstractItemView *>(view)->sizeHintForColumn(c))
                return false;
        return true;
    };

    // Too narrow for the captions even on two lines: the table keeps to
    // its view, the longest captions shortened, no cell cut.
    panel.resize(panel.width() - view->viewport()->width() + twoLines - 40, 300);
    QTRY_COMPARE(header->length(), view->viewport()->width());
    QTRY_VERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(cellsWhole());
    // Some caption has to be short of room here, otherwise the resize did not reach the case it is
    // meant for.
    QVERIFY(!shownWhole());

    // Far too narrow: it scrolls, every cell still whole.
    panel.resize(400, 300);
    QTRY_VERIFY(view->horizontalScrollBar()->isVisible());
    QVERIFY(cellsWhole());

    // Between the two: too narrow for every caption on one line, wide
    // enough with the long ones on two. They take two lines, the header
    // grows to show both, and the table fits without scrolling.
    QVERIFY2(oneLine - twoLines > 40, qPrintable(QStringLiteral("%1 / %2").arg(oneLine).arg(twoLines)));
    panel.resize(panel.width() - view->viewport()->width() + (oneLine + twoLines) / 2, 300);
    QTRY_VERIFY(!view->horizontalScrollBar()->isVisible());
    // Two lines of text and 4 pixels more; with less height the second line would be cut.
    QTRY_VERIFY(header->height() >= 2 * header->fontMetrics().lineSpacing() + 4);
    QVERIFY(shownWhole());
    QVERIFY(header->length() <= view->viewport()->width());

    // Back to the first size, to show that narrowing leaves nothing behind: column 2 has its 200
    // pixels and the header its single line again.
    panel.resize(1600, 300);
    QTRY_COMPARE(header->length(), view->viewport()->width());
    QCOMPARE(header->sectionSize(2), 200);
    QTRY_COMPARE(header->height(), oneLineHigh);
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_SchedulerWidgets)
#include "tst_schedulerwidgets.moc"
