#pragma once

// Which task the main window shows, and the rules for leaving one: the
// calibration page is left only after the user confirms it (status polling
// is off while it is shown and comes back on every way out), the geometry and
// masking tasks offer to write unsent changes, and the "Management" page
// falls back to the monitor view.
//
// The switcher holds the state and the order of the steps; what a step does
// to the window's views and panels it asks of its TaskSwitcherHost, so that
// the rules run the same with the real panels and with a stand-in host.

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class TaskSwitcherHost;
class ProgramSettings;

namespace tt {
class TabToolbar;
}

class TaskSwitcher : public QObject
{
    Q_OBJECT
public:
    enum Task { Picture = 0, Lens = 1, EdgeBlend = 2, Geometry = 5, Color = 6, Masking = 7, Others = 8 };
    enum RibbonPage { PageManagement = 0, PageAdjust = 1, PageConfig = 2, PageView = 3, PageHelp = 4 };
    enum OthersPage { OthersMainPage, CommandTablePage, CustomLogoPage };

    // The seven task codes in ribbon order.
    static QList<int> taskCodes();
    // Untranslated title of the "Settings" dock for a task; empty for an unknown code.
    static QString dockTitleSource(int task);
    // The same, through the translator (context "MainWindow").
    static QString dockTitle(int task);
    // Dynamic property of the "Settings" dock holding the untranslated title
    // a task gave it, so that a language switch translates that title.
    static constexpr const char *DockTitleSourceProperty = "dockTitleSource";
    // The central page of the "Others" task for the header of the others panel.
    static OthersPage othersPageFor(const QStringList &header);

    struct Actions
    {
        QAction *monitor = nullptr;
        QAction *camera = nullptr;
        QMap<int, QAction *> tasks; // task code -> action
        QAction *geometry = nullptr;   // task action that is never placed
        QAction *customWarp = nullptr; // task action that is never placed
    };

    // `host` answers what the steps do to the window; none: nothing is done
    // and every question counts as closed without an answer.
    // The status poll switch of `settings` is off while the calibration page
    // shows.
    TaskSwitcher(TaskSwitcherHost *host, ProgramSettings *settings, QObject *parent = nullptr);

    void setActions(const Actions &actions);
    const Actions &actions() const { return m_actions; }
    TaskSwitcherHost *host() const { return m_host; }
    void setHost(TaskSwitcherHost *host);
    void setTabToolbar(tt::TabToolbar *bar);

    int currentTask() const { return m_currentTask; }
    void setCurrentTask(int task) { m_currentTask = task; }
    int currentRibbonPage() const { return m_currentRibbonPage; }
    void setCurrentRibbonPage(int page) { m_currentRibbonPage = page; }
    bool calibrationActive() const { return m_calibrationActive; }
    // The task whose views are on screen: -1 while the monitor view or the
    // calibration page is shown. The current task stays the one the
    // "Adjust" page comes back to.
    int shownTask() const { return m_shownTask; }
    bool savedStatusPoll() const { return m_savedStatusPoll; }
    QAction *actionOfTask(int task) const;
    // The periodic status poll pauses on the "Adjust" page with the geometry
    // or masking task.
    bool statusPollPaused() const;

    // Connects the task actions, the calibration action and the monitor
    // action to the handlers below.
    void connectActions();

public slots:
    // A task action or the calibration action fired.
    void ribbonTask(QAction *sender);
    // The ribbon reports a new current page.
    void pageChanged(int idx);
    // The monitor view; `sender` is the object that asked for it.
    void monitor(QObject *sender);

public:
    int askSaveBeforeLeaving();
    int askSaveMasksBeforeLeaving();
    void setTaskActionsChecked(bool checked);
    void checkCurrentTaskAction();
    // The panels of the current task read their values again for `ip`, when
    // it is one of the connected projectors.
    bool refreshTaskPanel(const QString &ip, const QStringList &connectedIPs);

private:
    int askLeaveCalibration();
    int askSaveChanges();
    void leaveCalibration();
    void askBeforeLeavingTask();
    QList<QAction *> allTaskActions() const;
    void setActionChecked(QAction *a, bool checked);
    void setStatusPoll(bool on);

    Actions m_actions;
    TaskSwitcherHost *m_host = nullptr;
    ProgramSettings *m_settings = nullptr;
    QPointer<tt::TabToolbar> m_tabToolbar;
    int m_currentTask = Picture;
    int m_currentRibbonPage = PageManagement;
    int m_shownTask = -1;
    bool m_calibrationActive = false;
    bool m_savedStatusPoll = true;
};
