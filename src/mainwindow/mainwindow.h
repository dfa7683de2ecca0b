#pragma once

#include "catalogue/cataloguecsv.h"

#include <QMainWindow>
#include <QMap>
#include <QPair>
#include <QSize>
#include <QStringList>

class CommandCatalogue;
class QComboBox;
class QLineEdit;
class QSlider;
class QSpinBox;
class QStandardItemModel;

// --- command link ---
#include "link/CommandLinkSupport.h"
#include "link/ProjectorNetInfo.h"

#include <QMap>
#include <QStringList>
#include <QTime>

class QLabel;
class QProgressBar;
class SendGuard;
// --- end command link ---
// --- command console ---
#include "console/CommandConsole.h"

class QAbstractButton;
class QModelIndex;
// --- end command console ---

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
    // --- command console ---
public:
    // The console page: filter buttons from the console's command file or
    // from one projector's catalogue, the start page of a model, and the
    // commands a click, a double click or Send produce (CommandConsole).
    void initCmdConsoleFilter(const QString &path);
    void updateCmdCategoryButtons(const QString &csvName);
    void CmdStartPageReload(const QString &panel);
    CommandConsole *cmdConsole();
    // What the console page and the command console dialog ask of the window.
    Console::Context cmdConsoleContext();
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

signals:
    void sigTableViewCmd_doubleClicked(QString sOpCmd);

private:
    void ensureCmdConsole();
    CommandConsole *mCmdConsole = nullptr;
    // --- end command console ---
    // --- command link ---
public:
    // Senders: one connection (MyTcpSocket) per call, with a same-projector guard.
    void sendMyTcpCmd(const QString &ip, const QString &cmd, int port);
    void sendMyTcpCmds(const QTime &startTime, const QString &ip, const QStringList &cmds, int port,
                       bool flag = true);
    void sendMyTcpCmdsByNameAllIP(QTime startTime, const QStringList &funcNames);
    QStringList sendTcpCmdSync(const QString &ip, int port, const QString &request);
    int getTcpPortByIP(const QString &ip) const;
    void delayMs(int ms);

    // Power, shutter and input.
    void sendPowerOn(const QString &ip);
    void sendPowerOff(const QString &ip);
    void powerOnProjectors(const QStringList &ips);
    void powerOffProjectors(const QStringList &ips);
    void powerOnCurrentGroup();
    void powerOffCurrentGroup();
    void powerOnGroup(const QString &group);
    void powerOffGroup(const QString &group);
    void sendShutter(const QString &ip, int value);
    void sendShutterToIPs(const QStringList &ips, int value);
    void setShutterOfSelectedIPs(int value);
    void sendInputSelect(const QString &ip, const QString &inputName);
    void sendInputSelectToIPs(const QStringList &ips, const QString &inputName);
    void setInputOfSelectedIPs(const QString &inputName);

public slots:
    void slotGetStatusCmd(QString ip);
    void slotSetPower(QString sIP, bool flag);
    void slotMySocketEnding(int index, int count, int error, QString text);

signals:
    void sigGetStatusCmd(QString ip);
    void sigNewCheckStatus(bool force);
    void sigNewCheckStatusByIP(bool force, QString ip);
    void sigGotReturnStatusValue(QString ip, QString status);

public:
    // Main-window state the link reads and writes.
    int tcpPort = 7000;                            // Config.ini [Default] "TcpPort"
    QMap<QString, ProjectorNetInfo> projectorMap;  // per projector address
    QStringList connectedIPs;
    QList<QTime> pendingTaskTimes;
    bool checkAllPending = false;
    QMap<QString, int> CheckStatusState;
    int ClickTreeState = 0;
    QString clickedIP;
    QString currentGroupName;
    CommandLinkHooks linkHooks;
    PowerCheckSchedule powerSchedule;

    // Minimal stand-ins for main-window services built by their own parts
    // later: console view, status bar, log export, status query and state.
    QStringList consoleLines;
    QMap<QString, QString> lastStatusValue; // "STATUS" per address
    void displayLogMessage(QString s);
    void displayStatusMessage(QString s);
    void showStatusBar(const QString &text, const QStringList &items);
    void slotLogFile(QString startTime);
    bool saveLogFile(const QString &name, const QStringList &lines);
    void refreshTaskPanel(const QString &ip);
    void slotCmdResult(QString sIP, QString sResult);
    int queryStatusBlocking(const QString &ip, int port);
    int getProjectorStatusCode(const QString &ip) const;

private:
    void initCommandLink();
    void startLinkBatch(const QTime &startTime, const QString &ip, const QStringList &cmds, int port,
                        int timeoutMs, bool taskLog);
    void powerProjectors(const QStringList &ips, bool on);
    void powerGroup(const QString &group, bool on);
    void setupLinkStatusBar();

    SendGuard *mCmdGuard = nullptr;
    SendGuard *mCmdsGuard = nullptr;
    int endingCount = 0;
    QStringList endingLines;
    QLabel *statusProgressLabel = nullptr;
    QProgressBar *statusProgressBar = nullptr;
    int statusProgressCounter = 0;
    int statusProgressTotal = 0;
    // --- end command link ---
};
