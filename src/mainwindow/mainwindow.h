#pragma once

#include <QMainWindow>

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

// The application's main window: the hub that owns the projector tree, the
// panels and the command link. It shows itself at the end of construction.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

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
