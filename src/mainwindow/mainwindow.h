#pragma once

#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguecsv.h"
#include "common/ProjectorNetInfo.h"
#include "console/CommandConsole.h"
#include "console/ConsoleHost.h"
#include "mainwindow/mainwindow_base.h"
#include "masking/MaskingState.h"
#include "masking/ProjectorLayout.h"
#include "panelcycle/PanelContext.h"
#include "maskscene/MaskOutline.h"
#include "projectors/ProjectorTreeHost.h"
#include "settings/ProgramSettings.h"
#include "update/UpdateConnection.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QPointer>
#include <QSettings>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTranslator>
#include <QVector4D>

#include <functional>
#include <memory>
#include <optional>

class CMsgBox;
class CommandCatalogue;
class CommandTable;
class ConsoleLog;
class QAbstractButton;
class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QSlider;
class QSpinBox;
class QSplashScreen;
class QStackedWidget;
class QStandardItemModel;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class TaskSwitcher;
class JobQueue;
class CustomWarpView;
namespace tt {
class TabToolbar;
}

class PictureWidget;
class PictureMainWidget;
class LensWidget;
class LensMainWidget;
class EdgeWidget;
class EdgeMainWidget;
class EditHistory;
class MaskingWidget;
class MaskLayoutWidget;
class MaskSingleWidget;
class MaskingAlignWarpWidget;
class MaskPage;
class MaskView;
class QImage;
class ColorWidget;
class ColorMainWidget;
class OthersWidget;
class CommonSettingsWidget;
class GroupSettingsWidget;
class CustomWarpWidget;
class BasicWarpWidget;
class GeoWidget;
class GeoMultiMain;
class CustomWarpSingleMain;
class BasicWarpSingleMain;
class GeometryMain2;
class CustomLogoMainWidget;
class CalibrationPanel;
class CalibrationPlugin;
class SchedulerWidget2;
class SchedulerTimer2;
enum class ScreenType;

namespace Ui {
class MainWindow;
}

// The application's main window: the hub that owns the projector tree, the
// panels and the command link. It shows itself at the end of construction.
// Its members are grouped by the source file that defines them.
class MainWindow : public MainWindowBase, public ConsoleHost
{
    Q_OBJECT
    friend class MainWindowTreeHost;
    // What tests may reach of the inside (and nothing more).
    friend class MainWindowTestAccess;

    // ---- mainwindow.cpp: construction, splash screen, main views, status poll ----
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void showSplashScreen();

    // What one status-poll tick does: whether it broadcasts and whether it
    // queues the unforced status check.
    struct PollTickAction
    {
        bool broadcast = false;
        bool check = false;
    };
    static PollTickAction pollTickAction(int ribbonTab, int currentTask, bool enableStatusPoll);

    // The picture panel and its view, the colour panel and its view, the
    // others panel and the lens view are not on screen when the window
    // opens: they are built on first use, in their places in the stacks
    // (mainwindow_deferred.cpp). Null until then.
    PictureWidget *pictureWidget();
    PictureMainWidget *pictureMainWidget();
    ColorWidget *colorWidget();
    ColorMainWidget *colorMainWidget();
    OthersWidget *othersWidget();
    LensMainWidget *lensMainWidget();
    // The calibration panel, built on first use (mainwindow_calibration.cpp).
    // (its library is loaded then; null, with the reason logged, when it
    // cannot be).
    CalibrationPanel *calibrationPanel();
    static CalibrationPlugin *calibrationPlugin(QString *problem = nullptr);
    // The lens panel, the group settings panel and the geometry panel with
    // its two warp panels (and the basic warp models, which read the basic
    // warp panel's values) are built on first use too.
    LensWidget *lensWidget();
    GroupSettingsWidget *groupSettingsWidget();
    GeoWidget *geoWidget();
    BasicWarpWidget *basicWarpWidget();
    CustomWarpWidget *customWarpWidget();
    // The geometry task's views (multi view, basic and custom single views),
    // built together on first use; the geometry panel builds them first.
    GeoMultiMain *geoMultiMain();
    BasicWarpSingleMain *basicWarpSingleMain();
    CustomWarpSingleMain *customWarpSingleMain();

private:
    void createMainViews();
    void buildWarpViews();
    // Puts a task panel built on first use into its place in the settings stack.
    void insertSettingsPanel(QWidget *panel);
    // Puts a view built on first use into its place in the central stack.
    void insertCentralPage(QWidget *page);
    void slotStatusPollTick();
    void connectColourPair();
    void connectPicturePair();

    Ui::MainWindow *ui = nullptr;
    QTimer *mStatusPollTimer = nullptr;

    // State (the current task and ribbon page are the task switcher's).
    int mCustomWarpViewMode = 1;
    bool mEdgeLayoutStale = true;  // the multi edge-blend view needs a rebuild
    bool mGeometryLayoutStale = true;
    // The masking page shows the warp grid over its mask: the geometry
    // views pass their editors' warp changes on (set by slotMaskViewWarp).
    bool mMaskWarpOverlay = false;
    bool mSilentUpdateCheck = false;
    bool mShownOnce = false;
    // A first start splits the docks 3:1; the split is made again on the
    // window's maximised size, which lands after the window is built.
    bool mFirstStartSplitPending = false;
    // The right pair is split only while the task dock shows (hidden docks
    // keep their size): pending until it shows on the maximised window.
    bool mFirstStartRightSplitPending = false;

    // Task panels (children of the docks).
    CommonSettingsWidget *mCommonSettingsWidget = nullptr;
    GroupSettingsWidget *mGroupSettingsWidget = nullptr;
    PictureWidget *mPictureWidget = nullptr;
    LensWidget *mLensWidget = nullptr;
    EdgeWidget *mEdgeWidget = nullptr;
    BasicWarpWidget *mBasicWarpWidget = nullptr;
    CustomWarpWidget *mCustomWarpWidget = nullptr;
    GeoWidget *mGeoWidget = nullptr;
    MaskingWidget *mMaskingWidget = nullptr;
    ColorWidget *mColorWidget = nullptr;
    OthersWidget *mOthersWidget = nullptr;

    // Main views (pages of the central stack).
    BasicWarpSingleMain *mBasicWarpSingleMain = nullptr;
    GeoMultiMain *mGeoMultiMain = nullptr;
    CustomWarpSingleMain *mCustomWarpSingleMain = nullptr;
    GeometryMain2 *mGeometryMain2 = nullptr;
    PictureMainWidget *mPictureMainWidget = nullptr;
    LensMainWidget *mLensMainWidget = nullptr;
    EdgeMainWidget *mEdgeMainWidget = nullptr;
    MaskLayoutWidget *mMaskLayoutWidget = nullptr;
    MaskingAlignWarpWidget *mMaskingAlignWarpWidget = nullptr;
    MaskSingleWidget *mMaskSingleWidget = nullptr;
    ColorMainWidget *mColorMainWidget = nullptr;
    QWidget *mOthersMainView = nullptr;
    CustomLogoMainWidget *mCustomLogoMainWidget = nullptr;
    CalibrationPanel *mCalibrationPanel = nullptr;

    // Scheduler (its clock has no Qt parent; held for the window's life).
    SchedulerWidget2 *mSchedulerWidget = nullptr;
    std::unique_ptr<SchedulerTimer2> mSchedulerTimer;

    // ---- mainwindow_calibration.cpp: the calibration task ----
private:
    // Entering the task builds the panel, prepares it and shows it; leaving
    // it (or closing the window) closes its pattern windows and stops its
    // camera.
    void enterCalibration();
    void leaveCalibration();
    // Closing the window while a calibration run is under way asks first
    // (as leaving the task does); on Yes the window closes once the run is
    // left and its projectors answered. True while the window stays open
    // for it.
    bool calibrationHoldsClose();
    QPointer<CMsgBox> mLeaveCalibrationQuestion;
    bool mClosingAfterCalibration = false;
    // Builds the panel's parts from the window's own (the status line).
    friend class MainWindowCalibrationHost;

    // ---- mainwindow_frame.cpp: title bar, docks, status bar, window events ----
public:
    void setupTitleBar();
    void setupDocks();
    void setDockButtonTips();
    void restoreDockState();
    void settleLayoutsBeforeFirstFrame();
    void applyFirstStartSplit(bool leftToo = true);
    void giveConsoleRoom();
    void saveDockState();
    void updateWindowTitle();

public slots:
    // A report on the status line (see StatusLine).
    void displayStatusMessage(QString s);
    void slotLoaded();
    void on_actionOpen_Config_Location_triggered();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QDockWidget *makeDock(const QString &title, const QString &objectName);

    QToolButton *btnLanguage = nullptr;
    QToolButton *btnFontSize = nullptr;
    QToolButton *btnMinWin = nullptr;
    QToolButton *btnMaxWin = nullptr;
    QToolButton *btnCloseWin = nullptr;
    QLabel *mLabelLogo = nullptr;
    QLabel *mLabelWindowTitle = nullptr;
    QLabel *mLabelProjectFile = nullptr;
    QSplashScreen *mSplash = nullptr;
    QToolBar *mRibbonArea = nullptr;
    QDockWidget *mDockProjectorList = nullptr;
    QDockWidget *mDockLayout = nullptr;
    QDockWidget *mDockCommonSettings = nullptr;
    QDockWidget *mDockSettings = nullptr;
    QDockWidget *mDockConsole = nullptr;
    QStackedWidget *mCommonSettingsStack = nullptr;
    QStackedWidget *mSettingsStack = nullptr;
    class ConsoleWidget *mConsole = nullptr;

    // ---- mainwindow_settings.cpp: "Config.ini" (read by ProgramSettings), single-key writers ----
public:
    // The settings of "Config.ini": the window, the panels' hosts, the link
    // and the tests read them here.
    ProgramSettings &settings() { return mSettings; }
    const ProgramSettings &settings() const { return mSettings; }
    // Reads the settings again (construction, and after a settings dialog)
    // and shows what they set on screen.
    void readIni();

public slots:
    // Single-key writers of "Config.ini" for theme, language and font size.
    void slotSaveTheme(int theme);
    void slotSaveLanguage(QString lang);
    void slotSaveFontSizeLevel(int level);

private:
    ProgramSettings mSettings;

public:
    // What the program knows of the projectors (connected, models and their
    // catalogue, states) and the selection: handed to every part that needs it.
    class ProjectorRegistry *registry() const { return mRegistry; }

private:
    class ProjectorRegistry *mRegistry = nullptr;

    // ---- mainwindow_scheduler.cpp: scheduler panel and clock, scheduled tasks, tree group edits ----
public:
    SchedulerWidget2 *schedulerWidget() const { return mSchedulerWidget; }
    SchedulerTimer2 *schedulerTimer() const { return mSchedulerTimer.get(); }

public slots:
    // Runs the due task `id` for the projectors of its group and stamps its last run.
    void slotFireTask(int id);
    // The tree renamed or deleted a group: its schedules follow.
    void slotEditGroupName(QString oldName, QString newName);
    void slotDeleteGroup(QString groupName);

private:
    // The panel in its frame beside the status table, and the clock.
    void createScheduler();

    // ---- mainwindow_wiring.cpp: connections between views, panels and the window ----
signals:
    void checkUpdateError(QString errMsg);
    void sigSchedulerFired();
    void sigTableViewCmd_doubleClicked(QString sOpCmd);
    void sigActionMonitor();

public slots:
    void slotDoFullScreen(bool enabled);
    void slotLayout();
    void slotLensMainChanged(QWidget *wgt);
    void slotColorMainChanged(QWidget *wgt);

private:
    void connectScheduler();
    void connectViewsAndPanels();
    void showWaitBox(const QString &title, const QString &text);

    // ---- mainwindow_steps.cpp: construction steps in place ----
private:
    void traceStep(const char *name); // records a step that is in place
    void logLocalInterfaces();                 // "Found Local Network: ..." per interface
    void connectStatusRelays();                // createProjectorServices
    void completeUpdatePluginFilesStep();      // MainWindow::completeUpdatePluginFiles
    void buildModelRefStep();                  // MainWindow::buildModelRef (mModelCsvMap)
    void buildPhotoRefStep();                  // MainWindow::buildPhotoRef (mModelPhotoMap)
    void applyThemeColorsStep(int theme);      // ThemeColors::apply(theme)
    void listCmdCsvFilesStep();                // _slAvailablePJ = listCmdCsvFiles()
    void loadCmdFileStep();                    // MainWindow::loadCmdFile
    void initWidgetFuncNameMapStep();          // MainWindow::initWidgetFuncNameMap
    QWidget *createConsole(QDockWidget *dock);        // ConsoleWidget in its dock
    void cmdStartPageReloadStep();             // CmdStartPageReload(base name of mSettings.cmdFile())
    QWidget *createOthersMainView();                  // OthersMainWidget
    void wireConsoleSources();
    void startDiscoveryReceiver();             // ProjectorDiscovery::newUdpReceiver
    void startUdpBroadcast();                  // ProjectorDiscovery::slotStartUdpBroadcast
    void deleteDiscoveryReceiver();            // ProjectorDiscovery::deleteUdpReceiver
    void clearDiscoveryRecords();              // ProjectorDiscovery::mapUdpPJ cleared

    // ---- wiring of the settings panels, the console view and the warp views
    // (mainwindow_settingspanels.cpp, mainwindow_others.cpp, mainwindow_warpwiring.cpp) ----
private:
    void connectPowerButton();                 // CommonSettingsWidget::sigPowerButtonClicked -> slotSetPower
    void connectOthersMainView();              // OthersWidget::sigPageChanged -> slotOthersPageChanged, slotSetTable
    void connectWarpViews();                   // geometry views -> main window and the custom-warp panel once built
    void connectWarpWidgets();                 // custom-warp and geometry panels -> geometry views, main window

public slots:
    void slotUploadWarps();

    // ---- mainwindow_theme.cpp: fonts, languages, font sizes, themes ----
public:
    // Fonts, translator and font family of the language (run by construction).
    void loadApplicationFonts();
    void loadTranslators();
    QString fontFamilyForLanguage() const;
    void updateTaskButtons(QString ip);
    QString fontStyleSheet() const { return _sFontStyleSheet; }
    // Handler of every action of the language menu (connected by the ribbon;
    // not a slot, so that the form does not look for an "actionLanguage").
    void on_actionLanguage_triggered();

signals:
    void sigSaveLanguage(QString lang);
    void sigChangeLanguage(QString lang);
    void sigLanguageChanged();
    void sigSaveTheme(int theme);
    void sigChangeTheme(int theme);
    void sigChangeFontSizeLevel(int level);
    void sigSaveFontSizeLevel(int level);
    void sigChangeFont();
    void sigSetFontSizeIcon();

public slots:
    void on_actionFontSizeSmall_triggered();
    void on_actionFontSizeNormal_triggered();
    void on_actionFontSizeLarge_triggered();
    void slotChangeFontSizeLevel(int level);
    void slotChangeFont();
    void slotSetFontSizeIcon();
    void slotChangeLanguage(QString lang);
    void slotLanguageChanged();
    void slotChangeTheme(int theme);
    void on_actionTheme_triggered();

private:
    void retranslateForm();
    void retranslateWindowTexts();
    QList<QObject *> themedTargets() const;

    QTranslator mTranslator;
    QString _sFontStyleSheet;

    // ---- mainwindow_ribbon.cpp: the ribbon, its actions and task switching ----
public:
    // The ribbon with its five pages and its corner (run once by construction).
    void buildRibbon();
    void retranslateRibbonLabels();
    void wrapRefreshNetworkText();
    // Questions about unsent geometry or masking changes: the button pressed,
    // or -1 when there is nothing to ask.
    int askSaveBeforeLeaving();
    int askSaveMasksBeforeLeaving();
    void setTaskActionsChecked(bool checked);
    void checkCurrentTaskAction();
    tt::TabToolbar *tabToolbar() const { return mTabToolbar; }
    TaskSwitcher *taskSwitcher() const { return mTaskSwitcher; }
    // The current task and ribbon page, as the task switcher holds them.
    int currentTask() const;
    int currentRibbonPage() const;
    // The ribbon's actions, found by object name (made by the ribbon when the form lacks them).
    QAction *ribbonAction(const QString &objectName) const;

public slots:
    void slotRibbonTask();
    void slotTabToolbar1_CurrentTabPageChanged(int idx);
    void slotMonitor();
    void slotOthersPageChanged(QStringList header, QStringList data);

private:
    QAction *makeRibbonAction(const QString &objectName, const QString &text, bool checkable);
    // What the task switcher asks of the window (MainWindowTaskHost.cpp).
    friend class MainWindowTaskHost;
    void retranslateRibbonPages();
    QList<QAction *> taskActions() const;

    tt::TabToolbar *mTabToolbar = nullptr;
    std::unique_ptr<class MainWindowTaskHost> mTaskHost;
    // What showing each task does (mainwindow_taskpages.cpp).
    QHash<int, std::function<void()>> taskPages();
    void presentTask(QWidget *central, QWidget *panel);
    TaskSwitcher *mTaskSwitcher = nullptr;
    QMenu *mLanguageMenu = nullptr;
    QMenu *mFontSizeMenu = nullptr;

    // ---- mainwindow_tree.cpp: projector tree, layout view, selection ----
public:
    class ProjectorTreeWidget *projectorTree() const { return mProjectorTree; }
    class LayoutWidget *layoutView() const { return mLayoutWidget; }

    // The addresses of the current tree group, in tree order.
    QStringList getCurrentGroupIPs() const;

    // Projector selection.
    void clickTreeItemByIP(const QString &ip);
    // The current task's panel reads the projector the panels act on again,
    // once every panel has taken it (from the event loop).
    void refreshActiveTaskSoon();
    void addLayoutProjectors(const QString &name, int rows, int cols, const QList<LayoutCellInfo> &cells);

signals:
    void sigRefreshStatusColByIPs(QStringList slIP);
    void sigDecideLayoutEditEnable();

public slots:
    void slotTreeItemClicked(QTreeWidgetItem *item, int column);
    void slotClickTreeItem();
    void slotClickTreeItemBySelectedIP();
    bool slotClickGroupTreeItem(QString name);
    void slotLayPrevIconClicked(QString sIP);
    void slotSelectProjectorTreeItem(QString sIP);
    void slotUpdateKem1Status();

private:
    QWidget *createProjectorTree(QDockWidget *dock);  // ProjectorTreeWidget in its dock
    QWidget *createLayoutView(QDockWidget *dock);     // LayoutWidget in its dock
    void initProject();                        // open mSettings.lastProject(), or create "Untitled"
    void initProjectorTree();                  // loadProjectorFile; prober -> tree; prober port and limit
    void refreshProjectorMapStep();            // MainWindow::refreshProjectorMap, then the connected list
    void startAfterFirstProbe();               // broadcast, names and selection, forced check, sweep
    bool mFirstProbeDone = false;
    bool mConstructed = false;
    void loadTreeModelCataloguesStep();        // updateCMDTableIPcategory per tree address with a model
    void refreshStatusNamesAndSelectTree();    // the status rows' names, then slotClickTreeItem
    void triggerEditLayout();                  // ProjectorTreeWidget::triggerEditLayout
    void rebuildLayoutTiles();
    void connectProjectorTreeAndLayout();      // tree and layout rows: item click, saved, renew, edit
    void connectLayoutAndCamera();             // LayoutWidget <-> calibration panel, camera group -> tree
    void connectOpenProjectTreeAndLayout();    // sigOpenProject_clicked -> tree, layout
    void connectProjectorTreeEdits();          // group rename/delete and projector edits -> scheduler, masking
    void selectComboEntry(const QString &ip);
    // The steps of a click on a list line (mainwindow_tree.cpp).
    void showProjectorChosen(const QString &ip);
    void showGroupChosen(const QString &group);
    void showSelectionInViews(const QString &ip, bool isProjector);
    void takeUpClickQuery(const QString &ip, bool wasConnected);
    // What the window itself shows of the registry's projectors follows it:
    // the address box, the console's model, the current task's panel.
    void followRegistry();
    // The state code of the active projector its panel was last read in.
    int mActiveState = -1;
    // The connected list made anew from a probe of the list's projectors;
    // `then` runs once it is (from the event loop).
    void updateConnectedByProbe(std::function<void()> then);

    class ProjectorTreeWidget *mProjectorTree = nullptr;
    class LayoutWidget *mLayoutWidget = nullptr;
    std::unique_ptr<class MainWindowTreeHost> mTreeHost;
    // The current group's layout record, filled by the layout editor.
    ProjectorLayout mCurrentLayout;
    // The group the layout view and the group views show (emptied when a
    // search starts, so that the next click builds them again).
    QString mShownGroup;
    quint64 mTreeClicks = 0; // clicks on tree lines so far (the user's and the program's)

    // ---- mainwindow_status.cpp: status table, its columns, status refresh, export ----
public:
    void createStatusTable();
    void retranslateStatusHeader();
    // Address of the status table's current row ("" when none).
    QString statusRowIP() const;
    void createStatusColumnMenu();
    QStringList getRefreshQueryCmds(const QString &ip);
    // The lines "status.csv" receives (header, then one line per row).
    QStringList statusExportLines() const;
    // Handlers of objects made in code, not in the form: connected where the
    // objects are made, so they are no slots that the form connects by name.
    void on_pushButtonExportStatus_clicked();
    void on_actionRefreshStatus_triggered();

public slots:
    void slotRefreshStatus();
    void slotRefreshClicked(QString sIP, bool force, QStringList slCmd);
    void slotRefreshStatusColByIPs(QStringList slIP);
    void on_tableViewStatus_clicked(const QModelIndex &index);
    void onCurrentStatusRowChanged(const QModelIndex &curIndex, const QModelIndex &prevIndex);
    void on_lineEditErrCode_textChanged(const QString &text);
    void on_tableViewStatus_customContextMenuRequested(const QPoint &pos);
    void slotStatusColumnVisible_toggled(bool visible);

private:
    void createStatusTableStep();              // MainWindow::createStatusTable
    void createStatusColumnMenuStep();         // MainWindow::createStatusColumnMenu
    void connectStatusTableRow();              // tableViewStatus selection -> onCurrentStatusRowChanged
    void connectStatusColumns();               // sigRefreshStatusColByIPs -> slotRefreshStatusColByIPs
    void connectLayoutEditDecision();          // sigDecideLayoutEditEnable -> slotDecideLayoutEditEnable
    void connectStatusDelegateTheme();         // sigChangeTheme -> StatusBarDelegate::slotChangeTheme
    void startupStatusSweep();                 // StatusCheckCycle::startupStatusSweep

    // The table's rows and cells (made with the window: the projector list
    // edits them from its start; they go with the table).
    QPointer<class StatusRows> mStatusRows;
    class QMenu *mStatusColumnMenu = nullptr;
    class QAction *mActionRefreshStatus = nullptr;
    class QPushButton *mExportStatusButton = nullptr;
    // The table marks the chosen projector's row; the console follows the
    // active one's model.
    void showActiveInConsole(const QString &ip);

    // ---- MainWindowNetHost.cpp: the command link, the status check cycle and
    // discovery (their classes in link/, status/ and discovery/), built with
    // the console log and the status line they write to, and what they ask
    // of the window ----
public:
    // The window hands out the subsystems' own objects (built with the window).
    class ProjectorLink *commandLink() const { return mCommandLink; }
    class StatusCheckCycle *statusCheck() const { return mStatusCheck; }
    class ProjectorDiscovery *discovery() const { return mDiscovery; }

private:
    // Builds the three with their host and wires them to the registry, to
    // each other and to the window (run first in construction).
    void createProjectorServices();
    void connectDiscoveryToViews();
    void showConnectedList(const QStringList &ips);
    void refreshCommonPanel(const QString &ip);

    std::unique_ptr<class MainWindowNetHost> mNetHost;
    std::unique_ptr<class ProjectorStatusLink> mStatusLink;
    class ProjectorLink *mCommandLink = nullptr;
    class StatusCheckCycle *mStatusCheck = nullptr;
    class ProjectorDiscovery *mDiscovery = nullptr;
    // The status bar's messages and progress (a batch's, a search's).
    class StatusBarLine *mStatusLine = nullptr;
    // What the task panels and views are built with: the registry, the link
    // as their command sender, the console log, the status line and the
    // settings (filled with the services above).
    PanelContext mPanelContext;

    // ---- mainwindow_cmd.cpp: command catalogue and its lookups ----
public:
    // Model name -> catalogue file name; panel or model name -> picture file.
    void buildModelRef();
    void buildPhotoRef();
    QStringList listCmdCsvFiles();
    void loadCmdFile();
    void readCommandListFromCSV(const QString &path);
    void checkString(QString &field, QChar separator);
    QString pluginFolder() const;
    CommandCatalogue *commandCatalogue() const;

    // The catalogue's answers about a projector (the registry's one lookup).
    const CatalogueLookup &catalogueLookup() const;

    void initWidgetFuncNameMap();

    QMap<QString, QString> mModelPhotoMap;
    QString mCmdFile = QStringLiteral("default.csv");
    QStringList _slAvailablePJ;
    CommandTable *mCmdModel = nullptr;

private:
    void wireCatalogueSources();
    Catalogue::QuotedCsvReader mQuotedReader; // holds the pending row between checkString calls

    // ---- mainwindow_console.cpp: command console page and dialog ----
public:
    // The console page: filter buttons from the console's command file or
    // from one projector's catalogue, the start page of a model, and the
    // commands a click, a double click or Send produce (CommandConsole).
    void initCmdConsoleFilter(const QString &path);
    void updateCmdCategoryButtons(const QString &csvName);
    void CmdStartPageReload(const QString &panel);
    CommandConsole *cmdConsole();
    // What the console page and the command console dialog ask of the window.
    Console::Context cmdConsoleContext() override;
    // Sources of the selected address, the status table's current row and the
    // discovery reply count, set by the owners of those widgets.
    Console::ConsoleSources cmdConsoleSources;

public slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_tableViewCmd_clicked(const QModelIndex &index);
    void on_tableViewCmd_doubleClicked(const QModelIndex &index);
    void on_pushButton_SendCmd_clicked();
    // Opens the command console dialog for the current model.
    void openCmdWidget();

private:
    void ensureCmdConsole();
    CommandConsole *mCmdConsole = nullptr;

    // ---- mainwindow_project.cpp: project actions, settings dialogs, help ----
public:
    // What the project actions ask of the parts around them (the window's
    // own answers unless a test stands in for them; null restores those).
    friend class MainWindowProjectHost;
    void setProjectHost(class ProjectActionHost *host);
    class ProjectActionHost *projectHost() const { return mProjectHost; }

    void setCurrentProject(const QString &path);
    bool createProject(const QString &path);
    bool openProjectFile(const QString &path);
    bool saveProjectAs(const QString &path);
    // Changes the current project's file could not take: the user is asked
    // to save them under another name, to give them up, or to stay (false).
    // True at once when there are none.
    bool confirmUnsavedProject();
    // The current project's file is projectFile (common/globals.h), its folder projectDir.

    // Console log and log files. The console dock's ConsoleWidget is to be
    // connected to ConsoleLog::lineShown(text, colour): take its
    // currentCharFormat, set the foreground to colour, setCurrentCharFormat,
    // appendText(text). listTasks and mTaskLogLines live in ConsoleLog.
    ConsoleLog *consoleLog() const { return mConsoleLog; }

signals:
    void sigOpenProject_clicked();
    void sigProjectLoaded();

public slots:
    void slotNewProject();
    void slotOpenProject();
    bool slotSaveProject();
    bool slotSaveAsProject();
    void on_actionRefreshNetwork_triggered();
    void on_actionOTA_2_triggered();
    void on_actionHelp_triggered();
    void on_actionContact_triggered();
    void on_actionAbout_triggered();
    void on_actionUsers_triggered();
    void on_actionNetwork_triggered();

private:
    void initProjectActionsAndLogs();
    // "Save as" with its dialog; the projectors are read into the new
    // project afterwards when asked.
    bool saveAsAsked(bool readProjectors);
    // A project whose file cannot be written is said at once (from the event
    // loop), with Save as offered.
    void checkProjectWritable(const QString &path);
    static bool sameProjectFile(const QString &a, const QString &b);
    // A question with the given standard buttons (QDialogButtonBox values)
    // under texts of their own; asked, the button pressed.
    CMsgBox *makeProjectQuestion(const QString &title, const QString &text, const QList<QPair<int, QString>> &buttons);
    int askProjectQuestion(const QString &title, const QString &text, const QList<QPair<int, QString>> &buttons);
    // The box that says the project's file cannot be written (text), with
    // "Save as..." offered; not waited for.
    void tellProjectNotWritable(const QString &path, const QString &text);
    bool mUnsavedNoticeShown = false; // the user was told this project cannot be saved
    QString mUnsavedReason;           // why the file took no change
    // Stops the status poll; the function returned puts it back as it was.
    std::function<void()> pausePolling();
    // Every projector's settings read into the project, the status poll
    // paused meanwhile.
    void readProjectorsIntoProject();
    ConsoleLog *mConsoleLog = nullptr;
    std::unique_ptr<class MainWindowProjectHost> mOwnProjectHost;
    class ProjectActionHost *mProjectHost = nullptr;

    // ---- mainwindow_logs.cpp: console lines and log files ----
public:
    void on_actionOpen_Log_Location_triggered();

public slots:
    void displayLogMessage(QString s);
    void saveLogFile(QString name, QStringList lines);

    // ---- mainwindow_lookups.cpp: model, resolution and projector-map lookups ----
public:
    QSize getActiveResolution(const QString &ip);
    void buildProjectorMap(ProjectorNetMap &map);
    // The registry's projector map from the list, and a probe of its
    // projectors (those that answer go to `done`, from the event loop).
    void refreshProjectorMap(std::function<void(const QStringList &)> done);
    bool isGroupLayoutFull(const QString &group);

public slots:
    void slotDecideLayoutEditEnable();

    // ---- mainwindow_logo.cpp: the others panel's custom-logo work ----
private:
    void createLogoWork();

    // ---- mainwindow_transfer.cpp: settings transfer (read, write, backup, restore) ----
public:
    friend class MainWindowTransferHost;
    // What the read, write, backup and restore dialogs work with.
    struct TransferParts transferParts();

public slots:
    // Backup and restore of projector settings (no ribbon action opens them).
    void slotBackup();
    void slotRestore();

private:
    std::unique_ptr<class MainWindowTransferHost> mTransferHost;

    // ---- mainwindow_edgeblend.cpp: edge-blend panel and page (built on first use), multi-view rebuild ----
public:
    friend class MainWindowEdgeBlendHost;
    EdgeWidget *edgeWidget();
    EdgeMainWidget *edgeMainWidget();

public slots:
    // Rebuilds the page's multi view for the current group, reads the
    // group's edge-blend settings back and restores the items from the project.
    void slotBuildEdgeLayout();

private:
    void buildEdgeBlendPair();
    // The group shown may have changed: the multi view is stale, and is
    // rebuilt at once while it is on screen; otherwise when it next shows
    // (the task switch, or the page's "Multi View").
    void rebuildEdgeLayoutIfShown();
    // Rebuilds the multi view when it is stale and on screen; true if it did.
    bool rebuildStaleEdgeLayout();
    // The switch to the edge-blend task: rebuild a stale multi view, then
    // check the selected projector's state (the panel is usable only while
    // it is imaging) and read its values.
    void showEdgeBlendTask();

    // ---- mainwindow_masking.cpp: masking panel and pages (built on first use), their wiring and slots ----
public:
    friend class MainWindowMaskingHost;
    MaskingWidget *maskingWidget();
    MaskLayoutWidget *maskLayoutWidget();
    MaskSingleWidget *maskSingleWidget();
    MaskingAlignWarpWidget *maskingAlignWarpWidget();
    // The page the panel's view operations reach: the single-view page while
    // it is active, else the grid page. Builds the masking parts.
    MaskPage *activeMaskPage();
    // The masking surface in front: the warp alignment view, the single-view
    // page or the grid page. Builds the masking parts.
    QWidget *currentMaskingView();
    // The masked image of the current mask, handed to the warp alignment view.
    QSharedPointer<QImage> maskImage() const { return mMaskImage; }
    EditHistory *alignWarpHistory() const { return mMaskEditHistory; }
    // Which masking surface is in front, and the grid of the last warp parameters.
    const MaskingState &maskingState() const { return mMaskingState; }

public slots:
    void slotMaskViewWarp(QString projIP, bool enabled);
    void slotMaskViewWarp2(bool enabled);
    void slotMaskAlignWarp(bool enabled);
    void slotRenewAlignWarp();
    void slotSetWarpParm(QString prjIP, ScreenType screenType, QSize dimension, QSize grid,
                         QList<QVector4D> &correctionList);
    void slotSetDefWarpParm();
    void slotViewNodeEnabled(bool enabled);
    void slotUpdateNodeToProjector();
    void slotUpdateMaskLayout();
    void slotBitmapFullSize();
    void slotBitmapCenter();
    void slotUploadMasks();
    void slotMaskSingle();
    void slotMaskLayout();
    void slotBuildMaskLayout(QString selectedIP);

private:
    // A projector chosen in the tree: the single view shows it, and an
    // alignment under way moves to the view the panel now edits.
    void followMaskSelection(const QString &ip);
    // The alignment lets go of its mask when its view has left the grid
    // (removed with its projector) or is deleted.
    void endAlignmentIfViewGone();
    void endAlignment();
    // An edit in the alignment view is an edit of the aligned view's mask:
    // the project keeps it at once.
    void storeAlignedMask();
    void buildMaskingParts();
    void connectMaskingBlock(MaskPage *page, bool firstBlock);
    // The Masking task comes forward: its page, the panel's values, the view of the selection.
    void showMaskingTask();
    // Undo and Redo of the current view and the warp alignment view follow the latter's history.
    void alignUndoRedo(MaskPage *page);
    void renewAlignBackdrop(bool renew);

    EditHistory *mMaskEditHistory = nullptr;
    // The view and projector the alignment (and its history) belongs to.
    QPointer<MaskView> mAlignedView;
    QString mAlignedIP;
    MaskOutline mMaskOutline;
    QSharedPointer<QImage> mMaskImage;
    MaskingState mMaskingState;

    // ---- mainwindow_geometry.cpp: geometry task slots (model rebuilds, view mode, warp transfers) ----
public:
    friend class MainWindowGeometryHost;
    friend class MainWindowCustomWarpHost;
    // 1 while the geometry task shows the multi-projector view.
    int geoMultiView() const { return mCustomWarpViewMode; }

public slots:
    void slotBuildGeometryLayout(bool doDownload);
    void slotRefreshSp();
    void slotRefreshSpWithCmd();
    void slotCustomWarpSingle();
    void slotCustomWarpMulti();
    void slotDownloadWarps();
    void slotDownloadWarp(QString ip);
    void slotUploadWarp(QString ip);
    void slotRestoreWarp(QString ip);

private:
    void connectGeometryPanels();
    void onActiveWarpCompleted(const QString &ip, const QString &activeWarp);
    // "Yes" to writing the geometry task's changes before leaving it: the
    // warps with changes not written are written by the view mode in use,
    // on screen or not yet, each to its own projector; no other projector
    // is sent anything.
    void uploadWarpsBeforeLeaving();
    // The same for the masking task's masks with changes not written.
    void uploadMasksBeforeLeaving();
    // The write of one projector's warp by the shown view; `then` runs once it is over.
    void writeWarp(const QString &ip, const std::function<void()> &then);
    // A read or write of the geometry view shown when its turn comes, as a
    // job of geometryJobs(); `transfer` calls its second argument once over.
    void runWarpTransfer(const std::function<void(CustomWarpView *, const std::function<void()> &)> &transfer,
                         const std::function<void()> &then = {});
    // Layout builds and warp transfers of the geometry task, one after the
    // other (each goes on from the projectors' answers).
    JobQueue *geometryJobs();
    // A job of geometryJobs(). From when it is asked for until it is over
    // the geometry panel shows busy and takes no input: a build or a transfer
    // points it at the group's other projectors in turn, and a change made
    // meanwhile would reach one of them.
    void runGeometryJob(const QString &name, const std::function<void(const std::function<void()> &done)> &job);
    int mGeometryJobsOpen = 0;
    // The multi view's layout build, one job of geometryJobs(): the active
    // warp of each projector of the group from `index` on, then the grid,
    // its custom warps, then the basic warps' previews.
    void readGeometryActiveWarps(const QStringList &ips, int index, bool doDownload,
                                 const std::function<void()> &done);
    // The grid of the current group's cells, each captioned with the warp
    // last known of its projector.
    void fillGeometryGrid();
    void fillGeometryLayout(bool doDownload, const std::function<void()> &done);
    void finishGeometryLayout(const std::function<void()> &done);
    // Whether the layout build goes on (the multi view is still the one
    // chosen); else it is left to be made again and `done` called.
    bool geometryLayoutGoesOn(const std::function<void()> &done);
    // Runs `then` once no edit in either custom-warp view is on its way to
    // the project (CustomWarpView::whenEditsStored): before a view loads
    // its editors from the project.
    void afterWarpEditsStored(const std::function<void()> &then);
    JobQueue *mGeometryJobs = nullptr;

    // ---- mainwindow_update.cpp: online update of the program and the plug-in files ----
public:
    // The update server of "Config.ini" (host and extra trusted certificate).
    Update::ServerSettings updateServer() const;
    // The quiet mode of both checks: set from 6 s to 15 s after the first show.
    bool silentUpdateCheck() const { return mSilentUpdateCheck; }
    // Checks the plug-in files (the state lives in PluginFileUpdate, built on first use).
    void checkPluginFilesUpdate();
    class PluginFileUpdate *pluginFileUpdate();
    // Checks the program itself, then the plug-in files when it is current.
    void startApplicationUpdate();
    // Applies the downloaded plug-in files at start-up.
    void completeUpdatePluginFiles();
    // Offers to undo the last update of the plug-in files.
    void undoCheckUpdate();

public slots:
    void slotUndoUpdate();

private:
    bool updateServerReady();
    class PluginFileUpdate *mPluginFileUpdate = nullptr;

    // ---- mainwindow_deferred.cpp: the custom-logo view (built on first use) ----
public:
    CustomLogoMainWidget *customLogoMainWidget();

private:
    // The others panel's last state report, for a view built after it.
    std::optional<int> mLogoServable;
};
