/*
 * Decides what the window shows when a ribbon button, a ribbon page or the monitor view is chosen,
 * and asks the questions that come before leaving the old view. A page change is turned into a
 * trigger of the monitor action or of the current task's action, so both ways in end in the same
 * handlers, monitor() and ribbonTask(). These update the remembered task, page and calibration
 * flag and pass the visible work to the host. The order is fixed: offer to save, confirm leaving
 * calibration, then switch. Actions must be set before connectActions() is called, because that
 * method wires what it finds at that moment.
 */
#include "TaskSwitcher.h"

#include "ribbon/TabToolbar.h"
#include "ribbon/TaskSwitcherHost.h"
#include "settings/ProgramSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSignalBlocker>

namespace {

// Must stay equal to the context in the QT_TRANSLATE_NOOP marks below; with another context the
// translator finds no entry and titles come out untranslated.
const char *const Context = "MainWindow";

// Answers for a switcher without a host (the window's last moments, its
// own host already gone): nothing is done, nothing waits to be written, and
// every question counts as closed without an answer.
class DetachedHost : public TaskSwitcherHost
{
public:
    // 0 is neither Yes nor No, so nothing is uploaded and leaving calibration counts as refused.
    int ask(const QString &, const QString &) override { return 0; }
    void showTask(int) override {}
    void showMonitor() override {}
    void enterCalibration() override {}
    void leaveCalibration() override {}
    bool needsWrite(int) const override { return false; }
    void upload(int) override {}
    void setTreeSelectable(bool) override {}
    void setTreeDragEnabled(bool) override {}
    void setLayoutEditEnabled(bool) override {}
    void decideLayoutEditEnable() override {}
    void showSettingsDock(const QString &) override {}
    void hideSettingsDock() override {}
    void refreshTask(int, const QString &) override {}
};

// One static object without state serves all switchers that have no host, which keeps m_host
// non-null so that the handlers can call it without a check.
TaskSwitcherHost &neutralHost()
{
    static DetachedHost host;
    return host;
}

} // namespace

// Ribbon order is not numeric order: Masking (7) comes before Color (6).
QList<int> TaskSwitcher::taskCodes()
{
    return {Picture, Lens, EdgeBlend, Geometry, Masking, Color, Others};
}

// QT_TRANSLATE_NOOP only marks the literal for the translation tools and yields it unchanged, so
// the result stays the source text and can be translated again after a language switch.
QString TaskSwitcher::dockTitleSource(int task)
{
    switch (task) {
    case Picture:
        return QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "Picture"));
    case Lens:
        return QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "Lens"));
    case EdgeBlend:
        return QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "Edge Blend"));
    case Geometry:
        return QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "Geometry"));
    case Color:
        return QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "Color Matching"));
    case Masking:
        return QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "Masking"));
    case Others:
        return QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "Others"));
    default:
        return QString();
    }
}

QString TaskSwitcher::dockTitle(int task)
{
    const QString source = dockTitleSource(task);
    return source.isEmpty() ? source : QCoreApplication::translate(Context, source.toUtf8().constData());
}

// Only a header of exactly two entries can select a special page, and the second entry must match
// in case. A one-entry header, or three entries ending in "CustomLogo", gives the main page.
TaskSwitcher::OthersPage TaskSwitcher::othersPageFor(const QStringList &header)
{
    if (header.size() == 2 && header.at(1) == QLatin1String("CommandTable"))
        return CommandTablePage;
    if (header.size() == 2 && header.at(1) == QLatin1String("CustomLogo"))
        return CustomLogoPage;
    return OthersMainPage;
}

TaskSwitcher::TaskSwitcher(TaskSwitcherHost *host, ProgramSettings *settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    setHost(host);
}

// The settings pointer is assigned only in the constructor, so once a null host has cleared it,
// attaching a host later does not bring back control of the status poll.
void TaskSwitcher::setHost(TaskSwitcherHost *host)
{
    m_host = host ? host : &neutralHost();
    // Detached, the switcher leaves the status poll alone too (the settings
    // may be gone with the window).
    if (!host)
        m_settings = nullptr;
}

void TaskSwitcher::setStatusPoll(bool on)
{
    if (m_settings)
        m_settings->setStatusPollEnabled(on);
}

void TaskSwitcher::setActions(const Actions &actions)
{
    m_actions = actions;
}

void TaskSwitcher::setTabToolbar(tt::TabToolbar *bar)
{
    m_tabToolbar = bar;
}

QAction *TaskSwitcher::actionOfTask(int task) const
{
    return m_actions.tasks.value(task, nullptr);
}

// The toolbar is asked first because m_currentRibbonPage is updated only at the end of
// pageChanged() and still names the old page while that handler runs.
bool TaskSwitcher::statusPollPaused() const
{
    const int page = m_tabToolbar ? m_tabToolbar->CurrentTab() : m_currentRibbonPage;
    return page == PageAdjust && (m_currentTask == Geometry || m_currentTask == Masking);
}

// Each call adds further connections, so a second call would run the handlers twice per click. The
// lambdas keep the action itself, since ribbonTask() tells the actions apart by pointer.
void TaskSwitcher::connectActions()
{
    QList<QAction *> taskActions = m_actions.tasks.values();
    taskActions << m_actions.camera;
    for (QAction *a : taskActions) {
        if (a)
            connect(a, &QAction::triggered, this, [this, a] { ribbonTask(a); });
    }
    if (m_actions.monitor) {
        QAction *m = m_actions.monitor;
        connect(m, &QAction::triggered, this, [this, m] { monitor(m); });
    }
}

// Null entries are dropped here so that setTaskActionsChecked() can use the pointers directly.
QList<QAction *> TaskSwitcher::allTaskActions() const
{
    QList<QAction *> list = m_actions.tasks.values();
    list << m_actions.geometry << m_actions.customWarp << m_actions.camera;
    list.removeAll(nullptr);
    return list;
}

void TaskSwitcher::setActionChecked(QAction *a, bool checked)
{
    if (a)
        a->setChecked(checked);
}

// setChecked() emits toggled() but not triggered(), so changing the marks does not call
// ribbonTask() again.
void TaskSwitcher::setTaskActionsChecked(bool checked)
{
    for (QAction *a : allTaskActions())
        a->setChecked(checked);
}

void TaskSwitcher::checkCurrentTaskAction()
{
    setTaskActionsChecked(false);
    setActionChecked(actionOfTask(m_currentTask), true);
}

int TaskSwitcher::askLeaveCalibration()
{
    return m_host->ask(QCoreApplication::translate("MainWindow", "Attention"),
                       QCoreApplication::translate("MainWindow", "Please make sure leaving Roruz Uviruv."));
}

// The flag falls before the host closes the page, so a call back into the switcher from there
// already sees calibration as ended. The poll returns to the state saved on entry, which may have
// been off.
void TaskSwitcher::leaveCalibration()
{
    m_calibrationActive = false;
    setStatusPoll(m_savedStatusPoll);
    m_host->leaveCalibration();
}

// Returns -1 when there was nothing to ask, otherwise the answer. Only Yes uploads; No or a closed
// question drops through without writing, and askBeforeLeavingTask() ignores the result, so this
// question cannot hold the user in the task.
int TaskSwitcher::askSaveBeforeLeaving()
{
    if (!m_host->needsWrite(Geometry))
        return -1;
    const int answer = askSaveChanges();
    if (answer == QMessageBox::Yes)
        m_host->upload(Geometry);
    return answer;
}

int TaskSwitcher::askSaveMasksBeforeLeaving()
{
    if (!m_host->needsWrite(Masking))
        return -1;
    const int answer = askSaveChanges();
    if (answer == QMessageBox::Yes)
        m_host->upload(Masking);
    return answer;
}

int TaskSwitcher::askSaveChanges()
{
    return m_host->ask(QCoreApplication::translate("MainWindow", "Attention"),
                       QCoreApplication::translate("MainWindow", "Save changes to projector before leaving ?"));
}

void TaskSwitcher::askBeforeLeavingTask()
{
    if (m_currentTask == Geometry)
        askSaveBeforeLeaving();
    else if (m_currentTask == Masking)
        askSaveMasksBeforeLeaving();
}

// Runs for task buttons and for the calibration button, also when pageChanged() triggers them.
// During such a trigger m_currentRibbonPage is still the page being left: going from Management to
// Adjust it is 0, so the save question is not asked here.
void TaskSwitcher::ribbonTask(QAction *a)
{
    // Only a task that is left asks about its changes: its own button again
    // (coming back from another page, or a second click) stays in it.
    if (m_currentRibbonPage == PageAdjust && a != actionOfTask(m_currentTask))
        askBeforeLeavingTask();

    if (m_calibrationActive && a != m_actions.camera) {
        if (askLeaveCalibration() != QMessageBox::Yes) {
            // The calibration page stays: its action is the checked one, and
            // the ribbon goes back to the page that holds it. The ribbon's
            // signal is held back so that this is not taken for a new page
            // change, which would ask the question a second time.
            setTaskActionsChecked(false);
            setActionChecked(m_actions.camera, true);
            if (m_tabToolbar) {
                const QSignalBlocker block(m_tabToolbar);
                m_tabToolbar->SetCurrentTab(PageManagement);
            }
            m_currentRibbonPage = PageManagement;
            return;
        }
        leaveCalibration();
    }

    if (a && a == m_actions.camera) {
        setActionChecked(m_actions.camera, true);
        // Calibration belongs to no task, so no task counts as shown, while m_currentTask is kept
        // for the return to the Adjust page.
        m_shownTask = -1;
        // A second click must stop here: running on would save the poll state again, now off, and
        // leaving would then never switch it back on.
        if (m_calibrationActive)
            return;
        m_host->enterCalibration();
        // Read before the poll is switched off, since leaveCalibration() restores this value.
        // Without settings it is taken as on.
        m_savedStatusPoll = m_settings ? m_settings->statusPollEnabled() : true;
        setStatusPoll(false);
        setActionChecked(m_actions.monitor, false);
        m_host->setTreeDragEnabled(false);
        m_host->setLayoutEditEnabled(true);
        m_host->hideSettingsDock();
        m_calibrationActive = true;
        return;
    }

    // Looks the task code up from the action. Picture has code 0, so "not found" has to be -1 and
    // the test has to be >= 0; the test of a keeps a null sender from matching a null entry in the
    // map.
    const int task = m_actions.tasks.key(a, -1);
    if (a && task >= 0) {
        m_currentTask = task;
        m_shownTask = task;
        m_host->showTask(task);
    }

    setActionChecked(m_actions.monitor, false);
    m_host->setTreeSelectable(false);
    m_host->setTreeDragEnabled(false);
    m_host->showSettingsDock(dockTitle(m_currentTask));
    // Needs the new m_currentTask from above, since it clears all marks and then checks that
    // task's action.
    checkCurrentTaskAction();
    m_host->decideLayoutEditEnable();
}

// trigger() runs the connected handler before it returns, so questions and view changes are
// finished when the page is stored at the end. Moving to Adjust with Masking current triggers the
// Masking action, which shows that task again. Config, View and Help only have their page number
// stored.
void TaskSwitcher::pageChanged(int idx)
{
    if (idx == PageManagement) {
        askBeforeLeavingTask();
        if (m_actions.monitor)
            m_actions.monitor->trigger();
    } else if (idx == PageAdjust) {
        QAction *a = actionOfTask(m_currentTask);
        if (!a)
            a = actionOfTask(Picture);
        if (a)
            a->trigger();
    }
    // A refused calibration question puts the ribbon back on another page
    // meanwhile; keep the page the ribbon really shows.
    m_currentRibbonPage = m_tabToolbar ? m_tabToolbar->CurrentTab() : idx;
}

void TaskSwitcher::monitor(QObject *sender)
{
    // Triggering a checkable action that is already checked unchecks it, so the mark is put back
    // before isChecked() is used below.
    QAction *m = m_actions.monitor;
    if (m && !m->isChecked())
        m->setChecked(true);

    if (m && sender == m && m->isChecked() && m_calibrationActive) {
        if (askLeaveCalibration() == QMessageBox::Yes) {
            leaveCalibration();
        } else {
            // No, or the question closed without an answer: the calibration
            // page stays.
            m->setChecked(false);
            return;
        }
    }

    m_shownTask = -1;
    m_host->setTreeSelectable(true);
    m_host->setTreeDragEnabled(true);
    m_host->hideSettingsDock();
    setTaskActionsChecked(false);
    m_host->showMonitor();
    m_host->decideLayoutEditEnable();
}

// Returns false and leaves the panels alone when the address is not in the list. The refresh goes
// to the current task, which may differ from the shown one while the monitor view is up.
bool TaskSwitcher::refreshTaskPanel(const QString &ip, const QStringList &connectedIPs)
{
    if (!connectedIPs.contains(ip, Qt::CaseSensitive))
        return false;
    m_host->refreshTask(m_currentTask, ip);
    return true;
}

