#pragma once

#include "catalogue/cataloguecsv.h"
#include "common/ProjectorNetInfo.h"

#include <QMainWindow>
#include <QMap>
#include <QPair>
#include <QSize>
#include <QStringList>

#include <functional>

class CommandCatalogue;
class ConsoleLog;
class QComboBox;
class QLineEdit;
class QSlider;
class QSpinBox;
class QStandardItemModel;

// The application's main window: the hub that owns the projector tree, the
// panels and the command link. It shows itself at the end of construction.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // --- command catalogue ---
public:
    // Model name -> catalogue file name; panel or model name -> picture file.
    void buildModelRef();
    void buildPhotoRef();
    QStringList listCmdCsvFiles();
    void loadCmdFile();
    void readCommandListFromCSV(const QString &path);
    void checkString(QString &field, QChar separator);
    void updateCMDTableIPcategory(const QString &ip, const QString &model);
    void removeCMDTableIP(const QString &ip);
    bool isIPInCMDTable(const QString &ip);
    QString pluginFolder() const;
    CommandCatalogue *commandCatalogue() const { return mCatalogue; }

    QString getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn);
    QString getCMDitemByColumnKey(int column, const QString &key, int keyColumn);
    QString getCmdValueByIP(const QString &ip, const QString &name);
    QString cmdName2opByIP(const QString &name, const QString &ip);
    QString cmdName2opCurrentIP(const QString &name);
    QString cmdName2queryByIP(const QString &name, const QString &ip);
    QStringList getCmdItemListByIP(const QString &key, int keyColumn, const QString &ip);
    QStringList getCmdItemList(const QString &key, int keyColumn);
    QStringList cmdOp2NameList(const QString &op);
    QString getCmdValueByObjectName(const QString &ip, const QString &objectName);
    bool cmdNameNotFoundByIP(const QString &objectName, const QString &ip);
    void convertCmdResultValue(const QString &ip, const QString &op, QString &value);

    QString getModelNameByIP(const QString &ip);
    bool isModelFamilyMKII(const QString &ip);
    bool isModelFamilyK1(const QString &ip);
    bool isTiAsic7451(const QString &ip);
    QString getIChip(const QString &ip);
    int getDctVersion(const QString &ip);
    int getDctType(const QString &ip, int width, int height);
    QString getCmdLeadingByIP(const QString &ip);
    QSize getNativeResolution(const QString &ip);
    int getSmoothPictureValue(const QString &ip);
    QString getCustomPowerLevelOp(const QString &ip);
    QString getColorTemperatureOp(const QString &ip);
    QStringList getColorTemperatureList(const QString &ip);
    bool hasCustomWarpCmd(const QString &ip);
    bool hasLensUp3Cmd(const QString &ip);
    bool hasLensZoomIn3Cmd(const QString &ip);
    bool hasLensFocusNear3Cmd(const QString &ip);
    QString getHsgHueOp(const QString &ip, char colour);
    QString getHsgSaturationOp(const QString &ip, char colour);
    QString getHsgGainOp(const QString &ip, char colour);
    QString getHsgWhiteGainOp(const QString &ip, char colour);

    void initWidgetFuncNameMap();

    void tabWidgetControlPanel_updateSliderFromCMDCSV2(const QString &ip, QSlider *slider, const QString &function);
    void tabWidgetControlPanel_updateSliderFromCMDCSVByIP(const QString &ip, QSlider *slider, const QString &op);
    void tabWidgetControlPanel_updateSliderFromCMDCSV(QSlider *slider, const QString &op);
    void tabWidgetControlPanel_updateSliderFromProject(const QString &ip, QSlider *slider,
                                                       const QString &function, const QString &value);
    void tabWidgetControlPanel_updateSpinBoxFromCMDCSV2(const QString &ip, QSpinBox *spin, const QString &function);
    void tabWidgetControlPanel_updateSpinBoxFromCMDCSVByIP(const QString &ip, QSpinBox *spin, const QString &op);
    void tabWidgetControlPanel_updateSpinBoxFromCMDCSV(QSpinBox *spin, const QString &op);
    void tabWidgetControlPanel_updateSpinBoxFromProject(const QString &ip, QSpinBox *spin,
                                                        const QString &function, const QString &value);
    void tabWidgetControlPanel_updateLineEditsFromCMDCSVByIP(const QString &ip, QLineEdit *edit, const QString &op);
    void tabWidgetControlPanel_updateLineEditsFromCMDCSV(QLineEdit *edit, const QString &op);
    void tabWidgetControlPanel_updateComboBoxFromCMDCSV1(const char *context, QComboBox *box, const QString &op,
                                                         const QString &ip, const QStringList &disabledLabels);
    void tabWidgetControlPanel_updateComboBoxFromProject(const QString &ip, const char *context, QComboBox *box,
                                                         const QString &function, const QString &value);
    void tabWidgetControlPanel_updateComboBoxFromCMDCSV(const char *context, QComboBox *box, const QString &op);

    QMap<QString, QString> mapModel;
    QMap<QString, QString> mapPhoto;
    QString mCurrentModel;
    QString mCmdFile = QStringLiteral("default.csv");
    QStringList mCmdCsvList;
    QStandardItemModel *CmdTable = nullptr;
    QMap<QString, QString> objectName2FuncName;
    QList<QPair<QString, QString>> readableSettings;

signals:
    void sigPassCmdModel(QStandardItemModel *model);

private:
    CommandCatalogue *mCatalogue = nullptr;
    Catalogue::QuotedCsvReader mQuotedReader; // holds the pending row between checkString calls
    // --- end command catalogue ---

    // --- project actions and logs ---
public:
    // Hooks to parts of the window that other areas own (the frame's settings
    // members, the projector tree, the status cycle, the layout view). An
    // unset hook does nothing and answers with a neutral value.
    struct ProjectActionHooks
    {
        std::function<bool()> statusPollEnabled;              // _bEnableStatusPoll
        std::function<void(bool)> setStatusPollEnabled;
        std::function<int()> statusPollMinutes;               // _iStatusPoll
        std::function<void(int)> setStatusPollMinutes;        // mStatusPollTimer interval = minutes x 60000
        std::function<void()> readIni;                        // MainWindow::readIni
        std::function<QString()> configuredLocalIp;           // _INI_LocalIP
        std::function<int()> configuredTcpPort;               // _iTcpPort
        std::function<void(bool)> setTakeConfiguredLocalIp;   // the flag read by the next interface choice
        std::function<void(const QString &, const QString &)> searchProjector; // slotSearchProjector
        std::function<void()> retranslateRibbonLabels;
        std::function<void()> updateWindowTitle;
        std::function<QStringList()> connectedIPs;            // slConnectedIP
        std::function<int()> theme;                           // _iTheme
        std::function<void()> readAllProjectors;              // ProjectorTreeWidget::slotReadAllProjectors
        std::function<void()> writeAllProjectors;             // ProjectorTreeWidget::slotWriteAllProjectors
        std::function<void()> saveWarpsToProject;             // GeoMultiMain::saveWarpsToProject
        std::function<void(const QString &)> refreshAddressStatus; // check state 3, status query + polling batch
        std::function<void()> startUpdater;                   // the online update (OTA)
        std::function<void()> checkPluginFilesUpdate;
        std::function<QList<QPair<QString, int>>()> treeEntries; // (address, port) in tree order
        std::function<void(const ProjectorNetMap &)> storeProjectorMap; // mapPJNet = map
        std::function<QStringList(const QList<QPair<QString, int>> &)> probeAddresses; // IPfinder::findIPs
        std::function<int(const QString &)> projectorStatusCode;
        std::function<bool()> statusTableVisible;             // tableViewStatus visible
        std::function<bool()> calibrationActive;              // mRoruzUviruvActive
        std::function<QString()> currentGroup;                // _currGroup
        std::function<bool()> layoutEditEnabled;              // LayoutWidget Edit button
        std::function<void(bool)> setLayoutEditEnabled;       // LayoutWidget::setEditEnabled
    };
    ProjectActionHooks mProjectHooks;

    // Project actions.
    void setCurrentProject(const QString &path);
    bool createProject(const QString &path);
    bool openProjectFile(const QString &path);
    bool saveProjectAs(const QString &path);
    QString mProjectFilePath;

    // Console log and log files. The console dock's ConsoleWidget is to be
    // connected to ConsoleLog::lineShown(text, colour): take its
    // currentCharFormat, set the foreground to colour, setCurrentCharFormat,
    // appendText(text). listTasks and mTaskLogLines live in ConsoleLog.
    ConsoleLog *consoleLog() const { return mConsoleLog; }

    // Model, resolution and projector-map lookups.
    int getCmdIntValueByIP(const QString &ip, const QString &name, int defaultValue);
    QString getCmdValueTextByIP(const QString &ip, const QString &name);
    QSize getModelNativeResolution(const QString &ip);
    QSize getEffectiveResolution(const QString &ip);
    QSize getActiveResolution(const QString &ip);
    void buildProjectorMap(ProjectorNetMap &map);
    QStringList refreshProjectorMap();
    bool isGroupLayoutFull(const QString &group);

public slots:
    void slotNewProject();
    void slotOpenProject();
    bool slotSaveProject();
    bool slotSaveAsProject();
    void on_actionRefreshNetwork_triggered();
    void on_actionOTA_2_triggered();
    void on_actionOTA_triggered();
    void on_actionHelp_triggered();
    void on_actionContact_triggered();
    void on_actionAbout_triggered();
    void on_actionUsers_triggered();
    void on_actionNetwork_triggered();

    void displayLogMessage(QString s);
    void slotLogFile(QString tag);
    void saveTaskLogFile(QString tag);
    void saveLogFile(QString name, QStringList lines);
    void on_actionOpen_Log_Location_triggered();

    void slotDecideLayoutEditEnable();
    void slotNetworkOnlineStateChanged(bool isOnline);

signals:
    void sigProjectLoaded();
    void sigOpenProject_clicked();
    void sigDecideLayoutEditEnable();

private:
    void initProjectActionsAndLogs();
    bool pollingBeforeProjectAction() const;
    void setPollingForProjectAction(bool on);
    ConsoleLog *mConsoleLog = nullptr;
    // --- end project actions and logs ---
};
