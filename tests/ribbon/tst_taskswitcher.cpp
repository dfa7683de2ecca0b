/*
 * Checks that ribbon page, task actions, central view, settings dock and status poll stay in step
 * while the user moves between tasks, the monitor view and calibration. Each case that needs a
 * window builds a fresh Fixture, which owns the widgets, actions and settings and is also the
 * switcher's host. A triggered action or a changed tab goes into the switcher and comes back as
 * host calls, which alter the fixture's views, flags and counters. Questions take their replies
 * from a queue, so answers must be queued before the step that asks.
 */
#include "ribbon/TabToolbar.h"
#include "ribbon/TaskSwitcher.h"
#include "ribbon/TaskSwitcherHost.h"
#include "settings/ProgramSettings.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The expected texts are joined as title|text, the form in which ask() records a question.
const QString Attention = QStringLiteral("Attention");
const QString LeaveCalibration = QStringLiteral("Please make sure leaving Roruz Uviruv.");
const QString SaveChanges = QStringLiteral("Save changes to projector before leaving ?");

// A main window in miniature: the five-page ribbon, a central stack with a
// placeholder view per task, the monitor view and the calibration page, the
// "Settings" dock, and flags for what the tree, the layout view and the
// uploads were told; it answers the switcher as the window does.
struct Fixture : TaskSwitcherHost
{
    tt::TabToolbar bar{nullptr, 97, 3};
    QStackedWidget central;
    QDockWidget settingsDock{QStringLiteral("Settings")};
    // Created without a parent; central takes ownership when the constructor adds it, and the same
    // goes for the calibration and task views.
    QLabel *monitorView = new QLabel(QStringLiteral("monitor"));
    QLabel *calibrationView = new QLabel(QStringLiteral("calibration"));
    QMap<int, QLabel *> taskViews;
    QAction monitor{QStringLiteral("Monitor")};
    QAction camera{QStringLiteral("Roruz Uviruv")};
    // Not the action that act(TaskSwitcher::Geometry) returns: that one lives in taskActions. This
    // one is handed over separately.
    QAction geometry{QStringLiteral("Geometry")};
    QAction customWarp{QStringLiteral("Warp")};
    QMap<int, QAction *> taskActions;
    ProgramSettings settings;
    // Declared after everything it is given pointers to, since members are destroyed in reverse:
    // the switcher goes before the settings, the actions and the ribbon.
    TaskSwitcher sw{this, &settings};

    // These two flags are set by the tests and read by needsWrite(); nothing in the fixture clears
    // them, not even an upload.
    bool unsentWarps = false;
    bool unsentMasks = false;
    // The starting values are those expected on the management page: tree selectable and
    // draggable, layout not editable.
    bool treeSelectable = true;
    bool treeDrag = true;
    bool layoutEdit = false;
    // Counters rather than flags, so that a step carried out twice shows up.
    int warpUploads = 0;
    int maskUploads = 0;
    int calibrationEntries = 0;
    int calibrationExits = 0;
    QList<int> answers;     // answers given in turn; none left = closed
    QStringList questions;  // texts asked
    QList<QPair<int, QString>> refreshed;

    Fixture()
    {
        // The tests pass the switcher's page constants as tab indexes, so the pages must be added
        // in this order.
        for (const char *p : {"Management", "Adjust", "Config", "View", "Help"})
            bar.AddPage(QString::fromLatin1(p));
        // A QStackedWidget makes its first widget current, so the fixture starts on the monitor
        // view.
        central.addWidget(monitorView);
        central.addWidget(calibrationView);
        // The codes come from the switcher itself, so each task it knows gets a view and an
        // action, including Geometry, whose view is never brought up.
        for (int code : TaskSwitcher::taskCodes()) {
            auto *view = new QLabel(QStringLiteral("view %1").arg(code));
            taskViews.insert(code, view);
            central.addWidget(view);
            // Owned by central, which outlives the switcher.
            auto *a = new QAction(TaskSwitcher::dockTitleSource(code), &central);
            a->setCheckable(true);
            taskActions.insert(code, a);
        }
        for (QAction *a : {&monitor, &camera, &geometry, &customWarp})
            a->setCheckable(true);

        TaskSwitcher::Actions acts;
        acts.monitor = &monitor;
        acts.camera = &camera;
        acts.tasks = taskActions;
        acts.geometry = &geometry;
        acts.customWarp = &customWarp;
        sw.setActions(acts);
        sw.setTabToolbar(&bar);
        // Connected once all five pages are in, so building the ribbon sends the switcher nothing;
        // from here on a changed tab reaches pageChanged.
        QObject::connect(&bar, &tt::TabToolbar::sigCurrentTabChanged, &sw, &TaskSwitcher::pageChanged);
        sw.connectActions();
    }

    int ask(const QString &title, const QString &text) override
    {
        // Recorded before the reply is chosen, so a question counts even when no answer is left.
        // The 0 returned then is neither Yes nor No.
        questions << title + QLatin1Char('|') + text;
        return answers.isEmpty() ? 0 : answers.takeFirst();
    }
    void showTask(int task) override
    {
        // Geometry leaves the stack as it was, so cases that go there do not check the central
        // widget.
        if (task != TaskSwitcher::Geometry)
            central.setCurrentWidget(taskViews.value(task));
    }
    void showMonitor() override { central.setCurrentWidget(monitorView); }
    void enterCalibration() override
    {
        ++calibrationEntries;
        central.setCurrentWidget(calibrationView);
    }
    void leaveCalibration() override { ++calibrationExits; }
    bool needsWrite(int task) const override
    {
        // Each flag belongs to one task: Geometry reads unsentWarps, Masking reads unsentMasks,
        // and any other task gives false. With both flags set, needsWrite(Lens) is still false.
        return task == TaskSwitcher::Geometry ? unsentWarps : task == TaskSwitcher::Masking && unsentMasks;
    }
    // The conditional yields the counter itself, so the increment lands on the chosen one; any
    // task but Geometry counts as a mask upload.
    void upload(int task) override { ++(task == TaskSwitcher::Geometry ? warpUploads : maskUploads); }
    void setTreeSelectable(bool on) override { treeSelectable = on; }
    void setTreeDragEnabled(bool on) override { treeDrag = on; }
    void setLayoutEditEnabled(bool on) override { layoutEdit = on; }
    void decideLayoutEditEnable() override {}
    void showSettingsDock(const QString &title) override
    {
        settingsDock.setWindowTitle(title);
        settingsDock.setVisible(true);
    }
    void hideSettingsDock() override { settingsDock.setVisible(false); }
    void refreshTask(int task, const QString &ip) override { refreshed.append({task, ip}); }

    // The task must be one of taskCodes(); for another code this is null, and the callers use the
    // result unchecked.
    QAction *act(int task) { return taskActions.value(task); }
    QList<QAction *> checkedTaskActions() const
    {
        // Lists the checked task actions in code order, because QMap iterates by key, and then the
        // three fixed ones. The monitor action is left out and checked separately.
        QList<QAction *> list;
        for (QAction *a : taskActions)
            if (a->isChecked())
                list << a;
        // The members are const inside this const method, hence the const pointer here and the
        // cast when adding to the list.
        for (const QAction *a : {&camera, &geometry, &customWarp})
            if (a->isChecked())
                list << const_cast<QAction *>(a);
        return list;
    }
    // Shows a task from the "Adjust" page.
    void goToTask(int task)
    {
        // On a fresh fixture the page change already brings up Picture, and the trigger then moves
        // on to the wanted task. Both steps are silent as long as no unsent flag is set.
        bar.SetCurrentTab(TaskSwitcher::PageAdjust);
        act(task)->trigger();
    }
    void openCalibration()
    {
        // A fresh fixture is already on this page, so this changes nothing there and the trigger
        // does the work.
        bar.SetCurrentTab(TaskSwitcher::PageManagement);
        camera.trigger();
    }
};

} // namespace

class TstTaskSwitcher : public QObject
{
    Q_OBJECT
private slots:
    void adjustAfterStartShowsPicture();
    void eachTaskShowsItsViewAndTitle_data();
    void eachTaskShowsItsViewAndTitle();
    void unsentGeometryChanges_data();
    void unsentGeometryChanges();
    void maskingToManagementAndBack();
    void onlyLeavingATaskAsks_data();
    void onlyLeavingATaskAsks();
    void calibrationPollingOnEveryExit_data();
    void calibrationPollingOnEveryExit();
    void refusedCalibrationExitAsksOnce();
    void calibrationTwiceChangesNothing();
    void monitorRefusedKeepsCalibration();
    void pollPausesOnGeometryAndMasking();
    void othersPage_data();
    void othersPage();
    void refreshOnlyForConnected();
    void unknownSenderKeepsTask();
    void detachedLeavesPollingAlone();
};

void TstTaskSwitcher::adjustAfterStartShowsPicture()
{
    Fixture f;
    f.bar.SetCurrentTab(TaskSwitcher::PageAdjust);
    // QCOMPARE wants both sides of the same type, so the enum value is cast to the int that
    // currentTask() is compared as.
    QCOMPARE(f.sw.currentTask(), int(TaskSwitcher::Picture));
    QCOMPARE(f.sw.currentRibbonPage(), int(TaskSwitcher::PageAdjust));
    QCOMPARE(f.central.currentWidget(), f.taskViews.value(TaskSwitcher::Picture));
    // isHidden() tells whether the dock itself was hidden or shown, whatever the state of the
    // windows around it.
    QVERIFY(!f.settingsDock.isHidden());
    QCOMPARE(f.settingsDock.windowTitle(), QStringLiteral("Picture"));
    QCOMPARE(f.checkedTaskActions(), QList<QAction *>{f.act(TaskSwitcher::Picture)});
    QVERIFY(!f.monitor.isChecked());
    QVERIFY(!f.treeSelectable);
    QVERIFY(!f.treeDrag);
    QVERIFY(f.questions.isEmpty());
}

void TstTaskSwitcher::eachTaskShowsItsViewAndTitle_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("title");
    // Picture is covered by the case above, and Geometry is absent because showTask() does not
    // change the stack for it.
    QTest::newRow("lens") << int(TaskSwitcher::Lens) << QStringLiteral("Lens");
    QTest::newRow("blend") << int(TaskSwitcher::EdgeBlend) << QStringLiteral("Edge Blend");
    QTest::newRow("colour") << int(TaskSwitcher::Color) << QStringLiteral("Color Matching");
    QTest::newRow("masking") << int(TaskSwitcher::Masking) << QStringLiteral("Masking");
    QTest::newRow("others") << int(TaskSwitcher::Others) << QStringLiteral("Others");
}

void TstTaskSwitcher::eachTaskShowsItsViewAndTitle()
{
    QFETCH(int, task);
    QFETCH(QString, title);
    Fixture f;
    f.goToTask(task);
    QCOMPARE(f.sw.currentTask(), task);
    QCOMPARE(f.central.currentWidget(), f.taskViews.value(task));
    QCOMPARE(f.settingsDock.windowTitle(), title);
    // Exactly one action may be checked: Picture, which the page change selected on the way, has
    // to be unchecked again.
    QCOMPARE(f.checkedTaskActions(), QList<QAction *>{f.act(task)});
}

void TstTaskSwitcher::unsentGeometryChanges_data()
{
    QTest::addColumn<bool>("needsWrite");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("uploads");
    QTest::newRow("yes uploads") << true << int(QMessageBox::Yes) << true << 1;
    QTest::newRow("no does not") << true << int(QMessageBox::No) << true << 0;
    QTest::newRow("closed does not") << true << 0 << true << 0;
    // The Yes is queued but must never be taken, so this row would show an upload if the switcher
    // asked without need.
    QTest::newRow("nothing to write") << false << int(QMessageBox::Yes) << false << 0;
}

void TstTaskSwitcher::unsentGeometryChanges()
{
    QFETCH(bool, needsWrite);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(int, uploads);
    Fixture f;
    f.goToTask(TaskSwitcher::Geometry);
    QCOMPARE(f.sw.currentTask(), int(TaskSwitcher::Geometry));
    // Set only after arriving, so the question can come from nothing but leaving Geometry.
    f.unsentWarps = needsWrite;
    f.answers = {answer};
    f.act(TaskSwitcher::Lens)->trigger();
    QCOMPARE(f.questions, asked ? QStringList{Attention + QLatin1Char('|') + SaveChanges} : QStringList());
    QCOMPARE(f.warpUploads, uploads);
    // Whatever the answer, the new task is shown.
    QCOMPARE(f.sw.currentTask(), int(TaskSwitcher::Lens));
    QCOMPARE(f.central.currentWidget(), f.taskViews.value(TaskSwitcher::Lens));
    // Called directly, this returns the reply, or -1 when there was nothing to ask. The flag is
    // still set because upload() only counts, so the true rows ask again although Lens is now
    // current, and the empty queue replies 0.
    QCOMPARE(f.sw.askSaveBeforeLeaving(), needsWrite ? 0 : -1); // no answers left: closed
}

void TstTaskSwitcher::maskingToManagementAndBack()
{
    Fixture f;
    f.goToTask(TaskSwitcher::Masking);
    f.unsentMasks = true;
    f.answers = {QMessageBox::Yes};
    // Here the task is left by a page change instead of another task's action; the question and
    // the upload must happen all the same.
    f.bar.SetCurrentTab(TaskSwitcher::PageManagement);
    QCOMPARE(f.questions, QStringList{Attention + QLatin1Char('|') + SaveChanges});
    QCOMPARE(f.maskUploads, 1);
    QCOMPARE(f.central.currentWidget(), f.monitorView);
    QVERIFY(f.monitor.isChecked());
    QVERIFY(!f.act(TaskSwitcher::Masking)->isChecked());
    QVERIFY(f.checkedTaskActions().isEmpty());
    QVERIFY(f.treeSelectable);
    QVERIFY(f.treeDrag);
    QVERIFY(f.settingsDock.isHidden());
    QCOMPARE(f.sw.currentRibbonPage(), int(TaskSwitcher::PageManagement));

    // Cleared by hand, as a real write would do, because the fixture's upload() leaves the flag
    // alone.
    f.unsentMasks = false;
    f.bar.SetCurrentTab(TaskSwitcher::PageAdjust);
    // The adjust page returns to the task last shown there; Picture is only the choice when there
    // was none.
    QCOMPARE(f.sw.currentTask(), int(TaskSwitcher::Masking));
    QCOMPARE(f.central.currentWidget(), f.taskViews.value(TaskSwitcher::Masking));
    QCOMPARE(f.questions.size(), 1);
}

// A task with unwritten changes asks when it is left, not when it is
// entered again: from the management page back to it, or its own button
// clicked once more.
void TstTaskSwitcher::onlyLeavingATaskAsks_data()
{
    QTest::addColumn<int>("task");
    QTest::newRow("masking") << int(TaskSwitcher::Masking);
    QTest::newRow("geometry") << int(TaskSwitcher::Geometry);
}

void TstTaskSwitcher::onlyLeavingATaskAsks()
{
    QFETCH(int, task);
    Fixture f;
    f.goToTask(task);
    // Both flags are set so the same steps serve either row; needsWrite() looks only at the one
    // for the task being left.
    f.unsentMasks = f.unsentWarps = true;
    f.answers = {QMessageBox::No, QMessageBox::No};
    f.bar.SetCurrentTab(TaskSwitcher::PageManagement);
    QCOMPARE(f.questions.size(), 1);
    f.bar.SetCurrentTab(TaskSwitcher::PageAdjust);
    QCOMPARE(f.sw.currentTask(), task);
    // A checkable action flips its check mark on every trigger, so two clicks cover both states;
    // neither may be taken for leaving the task.
    f.act(task)->trigger();
    f.act(task)->trigger();
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(f.sw.currentTask(), task);
    // This is a real exit, so it brings the second question, and the second No again uploads
    // nothing.
    f.act(TaskSwitcher::Lens)->trigger();
    QCOMPARE(f.questions.size(), 2);
    QCOMPARE(f.maskUploads + f.warpUploads, 0);
}

// How the calibration page is left, and whether the user agrees.
enum Exit { ByTaskAction, ByMonitorAction, ByAdjustPage, ByManagementPageAgain };

void TstTaskSwitcher::calibrationPollingOnEveryExit_data()
{
    QTest::addColumn<int>("exit");
    QTest::addColumn<bool>("pollBefore");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("left");
    // Only Yes leaves the page; No and a closed question both count as a refusal.
    QTest::newRow("task action, yes") << int(ByTaskAction) << true << int(QMessageBox::Yes) << true;
    QTest::newRow("task action, no") << int(ByTaskAction) << true << int(QMessageBox::No) << false;
    QTest::newRow("task action, closed") << int(ByTaskAction) << true << 0 << false;
    QTest::newRow("monitor, yes") << int(ByMonitorAction) << true << int(QMessageBox::Yes) << true;
    QTest::newRow("monitor, no") << int(ByMonitorAction) << true << int(QMessageBox::No) << false;
    QTest::newRow("monitor, closed") << int(ByMonitorAction) << true << 0 << false;
    QTest::newRow("adjust page, yes") << int(ByAdjustPage) << true << int(QMessageBox::Yes) << true;
    QTest::newRow("adjust page, no") << int(ByAdjustPage) << true << int(QMessageBox::No) << false;
    // With the poll off beforehand, an exit that simply switched it on would fail this row.
    QTest::newRow("poll was off, yes") << int(ByAdjustPage) << false << int(QMessageBox::Yes) << true;
    QTest::newRow("management again, yes") << int(ByManagementPageAgain) << true << int(QMessageBox::Yes)
                                           << true;
}

void TstTaskSwitcher::calibrationPollingOnEveryExit()
{
    QFETCH(int, exit);
    QFETCH(bool, pollBefore);
    QFETCH(int, answer);
    QFETCH(bool, left);
    Fixture f;
    // Must come before the calibration page is opened, since entering remembers this value and
    // then turns the poll off.
    f.settings.setStatusPollEnabled(pollBefore);
    f.openCalibration();
    QVERIFY(f.sw.calibrationActive());
    QVERIFY(!f.settings.statusPollEnabled());
    QCOMPARE(f.central.currentWidget(), f.calibrationView);
    QVERIFY(f.camera.isChecked());
    QVERIFY(f.layoutEdit);
    QVERIFY(!f.treeDrag);
    QVERIFY(f.settingsDock.isHidden());

    f.answers = {answer};
    switch (exit) {
    case ByTaskAction:
        f.act(TaskSwitcher::Color)->trigger();
        break;
    case ByMonitorAction:
        f.monitor.trigger();
        break;
    case ByAdjustPage:
        f.bar.SetCurrentTab(TaskSwitcher::PageAdjust);
        break;
    case ByManagementPageAgain:
        // Calibration was opened from the management page, so selecting that tab at once would be
        // no change. The detour through Config makes it one, and both steps together may ask only
        // once.
        f.bar.SetCurrentTab(TaskSwitcher::PageConfig);
        f.bar.SetCurrentTab(TaskSwitcher::PageManagement);
        break;
    }
    QCOMPARE(f.questions, QStringList{Attention + QLatin1Char('|') + LeaveCalibration});
    QCOMPARE(f.sw.calibrationActive(), !left);
    QCOMPARE(f.calibrationExits, left ? 1 : 0);
    // Leaving restores the remembered value, refusing keeps the poll off. For "adjust page, yes"
    // that is true, for "poll was off, yes" false, and for "adjust page, no" false because
    // calibration is still running.
    QCOMPARE(f.settings.statusPollEnabled(), left ? pollBefore : false);
    if (left) {
        // The exits lead to different views, so this only requires that the calibration view is
        // gone.
        QVERIFY(f.central.currentWidget() != f.calibrationView);
        QVERIFY(!f.camera.isChecked());
    } else {
        QCOMPARE(f.central.currentWidget(), f.calibrationView);
        QVERIFY(!f.monitor.isChecked());
        if (exit != ByMonitorAction) {
            // A refused exit is undone completely: ribbon and switcher agree on the management
            // page, and camera is the only checked action even though clicking Color flipped that
            // action's own mark.
            QCOMPARE(f.bar.CurrentTab(), int(TaskSwitcher::PageManagement));
            QCOMPARE(f.sw.currentRibbonPage(), int(TaskSwitcher::PageManagement));
            QCOMPARE(f.checkedTaskActions(), QList<QAction *>{&f.camera});
        }
    }
}

void TstTaskSwitcher::refusedCalibrationExitAsksOnce()
{
    // Going to "Adjust" and refusing puts the ribbon back on "Management";
    // that must not count as a second page change with a second question.
    Fixture f;
    f.openCalibration();
    // More replies than questions expected, so a surplus question would get a plain No and show up
    // in the count.
    f.answers = {QMessageBox::No, QMessageBox::No, QMessageBox::No};
    f.bar.SetCurrentTab(TaskSwitcher::PageAdjust);
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(f.bar.CurrentTab(), int(TaskSwitcher::PageManagement));
    QVERIFY(f.sw.calibrationActive());
    QVERIFY(!f.settings.statusPollEnabled());

    // The next visit to "Adjust" asks again, once.
    f.bar.SetCurrentTab(TaskSwitcher::PageAdjust);
    QCOMPARE(f.questions.size(), 2);
}

void TstTaskSwitcher::calibrationTwiceChangesNothing()
{
    Fixture f;
    f.openCalibration();
    // This click flips the already checked action off, so the switcher has to check it again while
    // treating the entry as nothing new.
    f.camera.trigger();
    QCOMPARE(f.calibrationEntries, 1);
    QVERIFY(f.camera.isChecked());
    QVERIFY(f.sw.calibrationActive());
    // The first entry saved true and turned the poll off. Saving again now would store false, and
    // the poll would stay off after the exit below.
    QVERIFY(f.sw.savedStatusPoll()); // not overwritten by the second entry
    QVERIFY(f.questions.isEmpty());
    f.answers = {QMessageBox::Yes};
    f.act(TaskSwitcher::Picture)->trigger();
    QVERIFY(f.settings.statusPollEnabled());
}

void TstTaskSwitcher::monitorRefusedKeepsCalibration()
{
    Fixture f;
    f.openCalibration();
    f.answers = {QMessageBox::No};
    f.monitor.trigger();
    // The click itself checked the action, so the refusal has to take the mark away again.
    QVERIFY(!f.monitor.isChecked());
    QCOMPARE(f.central.currentWidget(), f.calibrationView);
    // Another part asking for the monitor view (not the monitor action) is not asked.
    f.sw.monitor(nullptr);
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(f.central.currentWidget(), f.monitorView);
}

void TstTaskSwitcher::pollPausesOnGeometryAndMasking()
{
    Fixture f;
    f.goToTask(TaskSwitcher::Geometry);
    QVERIFY(f.sw.statusPollPaused());
    // Going straight from one pausing task to the other must keep the pause.
    f.act(TaskSwitcher::Masking)->trigger();
    QVERIFY(f.sw.statusPollPaused());
    f.act(TaskSwitcher::Lens)->trigger();
    QVERIFY(!f.sw.statusPollPaused());
    f.act(TaskSwitcher::Masking)->trigger();
    // Leaving by a page change has to lift the pause just as leaving by a task action does.
    f.bar.SetCurrentTab(TaskSwitcher::PageView);
    QVERIFY(!f.sw.statusPollPaused());
}

void TstTaskSwitcher::othersPage_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<int>("page");
    // A page is chosen only for exactly two entries with the second matching in exact case: {"x",
    // "CommandTable"} gives CommandTablePage, while {"CommandTable"} alone falls back to
    // OthersMainPage.
    QTest::newRow("command table") << QStringList{QStringLiteral("x"), QStringLiteral("CommandTable")}
                                   << int(TaskSwitcher::CommandTablePage);
    QTest::newRow("custom logo") << QStringList{QStringLiteral("x"), QStringLiteral("CustomLogo")}
                                 << int(TaskSwitcher::CustomLogoPage);
    QTest::newRow("one entry") << QStringList{QStringLiteral("CommandTable")} << int(TaskSwitcher::OthersMainPage);
    QTest::newRow("three entries") << QStringList{QStringLiteral("x"), QStringLiteral("CommandTable"),
                                                  QStringLiteral("y")}
                                   << int(TaskSwitcher::OthersMainPage);
    QTest::newRow("case differs") << QStringList{QStringLiteral("x"), QStringLiteral("commandtable")}
                                  << int(TaskSwitcher::OthersMainPage);
    QTest::newRow("empty") << QStringList() << int(TaskSwitcher::OthersMainPage);
}

void TstTaskSwitcher::othersPage()
{
    QFETCH(QStringList, header);
    QFETCH(int, page);
    QCOMPARE(int(TaskSwitcher::othersPageFor(header)), page);
}

void TstTaskSwitcher::refreshOnlyForConnected()
{
    Fixture f;
    f.goToTask(TaskSwitcher::Color);
    const QStringList connected{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    // An address outside the connected list and an empty one are both refused with false, before
    // the host hears of them.
    QVERIFY(!f.sw.refreshTaskPanel(QStringLiteral("127.0.0.4"), connected));
    QVERIFY(!f.sw.refreshTaskPanel(QString(), connected));
    QVERIFY(f.refreshed.isEmpty());
    QVERIFY(f.sw.refreshTaskPanel(QStringLiteral("127.0.0.3"), connected));
    // One entry in all: the refused calls left none, and the accepted one carries the current task
    // with the address unchanged.
    QCOMPARE(f.refreshed, (QList<QPair<int, QString>>{{int(TaskSwitcher::Color), QStringLiteral("127.0.0.3")}}));
}

void TstTaskSwitcher::unknownSenderKeepsTask()
{
    Fixture f;
    f.goToTask(TaskSwitcher::Lens);
    f.sw.ribbonTask(&f.geometry); // a task action that is never placed
    QCOMPARE(f.sw.currentTask(), int(TaskSwitcher::Lens));
    QCOMPARE(f.checkedTaskActions(), QList<QAction *>{f.act(TaskSwitcher::Lens)});
    QCOMPARE(f.settingsDock.windowTitle(), QStringLiteral("Lens"));
}

// A switcher whose window is going (its host detached) touches neither the
// window nor its settings, which may be gone already.
void TstTaskSwitcher::detachedLeavesPollingAlone()
{
    Fixture f;
    // Detached before calibration is opened. The actions stay connected, so the click may still
    // arrive, but it must neither enter the page nor turn the poll off.
    f.sw.setHost(nullptr);
    f.openCalibration();
    QCOMPARE(f.calibrationEntries, 0);
    QVERIFY(f.settings.statusPollEnabled());
}

QTEST_MAIN(TstTaskSwitcher)
#include "tst_taskswitcher.moc"
