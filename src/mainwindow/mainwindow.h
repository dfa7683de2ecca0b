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

// --- discovery ---
#include "discovery/DiscoveryHooks.h"
#include "discovery/netLocalInfo.h"

class IPfinder;
class MyUdpRX;
class QToolButton;
// --- end discovery ---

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
    // --- discovery ---
public:
    // UDP discovery: probe, replies, records.
    void UdpFoundIP(QString ip, QString model, QString serial, QString mac);
    void removeUdpPJ(QString ip);
    // Address-range search: the probe runs in the event loop; the rest of the
    // search follows when it ends (sigSearchFinished). cancelSearch() stops it.
    void searchAddressRange(QString ip1, QString ip2);
    static QStringList addressRange(const QString &ip1, const QString &ip2);
    void cancelSearch();
    bool isSearching() const;
    void chooseLocalIP();
    void statusProgressStep();

public slots:
    void slotStartUdpBroadcast();
    void slotUdpRX(QString text, QString sender);
    void slotCmdResult(QString sIP, QString sResult);
    void slotSearchProjector(QString ip1, QString ip2);
    // The projector tree was saved: search its projectors behind a notice.
    void slotTreeSavedSearch();

signals:
    void sigUpdateConnectedIP(QStringList slConnectedIP);
    void sigEndStatusBar();
    void sigSearchFinished(QStringList found, bool cancelled);

public:
    quint16 _iPortUdpRx = 35069;
    quint16 _iPortUdpTx = 35070;
    QString _sLocalIP = QStringLiteral("127.0.0.1");
    QString configuredLocalIP = QStringLiteral("127.0.0.1"); // Config.ini [Default] "LocalIP"
    MyUdpRX *udpReceiver = nullptr;
    int udpRxCount = 0;
    QMap<QString, ProjectorNetInfo> mapUdpPJ; // by MAC address text
    int connectedIPLimit = 99;
    netLocalInfo mNetLocalInfo;
    IPfinder *ipFinder = nullptr;
    DiscoveryHooks discoveryHooks;
    StatusReplyTimings statusTimings;
    QString lastProbeTarget; // broadcast address of the last probe

private:
    void initDiscovery();
    void newUdpReceiver();
    void finishAddressRange(const QStringList &found, bool cancelled);
    void finishSearch(const QStringList &found, bool cancelled);
    void statusCheckMachine(const QString &ip, bool isStatus, const QString &status);
    void clickTreeMachine(const QString &ip, bool isStatus, const QString &status);
    void setStatusProgressVisible(bool on);
    QToolButton *searchCancelButton = nullptr;
    bool mSearchRunning = false;
    // --- end discovery ---
};
