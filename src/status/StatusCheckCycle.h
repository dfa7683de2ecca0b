#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class StatusCheckHost;

// The status check cycle: the staggered check of every tree projector, the
// single check of one projector, the start-up sweep, the full check of all
// connected projectors, and the replies of the program's own command link
// with the two state machines they drive.
//
// mCheckStatusState per address: 1 a single check asked, 2 a check asked
// (staggered or for a discovered projector), 3 a "Refresh status" under way,
// 4 the start-up sweep asks for a projector without catalogue, 5 ended.
// mClickTreeState: 1 a tree click asked, 2 asked again after a time-out,
// 0 idle.
class StatusCheckCycle : public QObject
{
    Q_OBJECT
public:
    explicit StatusCheckCycle(StatusCheckHost *host, QObject *parent = nullptr);

    // The window's side; null restores the default one.
    void setHost(StatusCheckHost *host);
    StatusCheckHost *host() const { return mHost; }

    // Asks for the check of all (reached through sigNewCheckStatus).
    void requestCheck(bool force) { emit sigNewCheckStatus(force); }
    // A projector's state asked with the state machine at `state`.
    void askStatus(const QString &ip, int state);
    // One projector per pass of the event loop, in the order of the connected
    // list: its extended polling batch (and, without a catalogue, its serial
    // number once the state is in).
    void startupStatusSweep();
    // The state queries of the full check: one tree projector after the
    // other, each over a short connection of its own.
    void startStatusCheckSweep();
    // The state of one projector, asked and waited for; -2 while no
    // projector is connected, -1 without an answer.
    int queryStatusBlocking(const QString &ip, int port);
    // "Refresh status" of one projector: its state first, then the polled values.
    void refreshAddressStatus(const QString &ip);
    // The status query of a click on the tree's projector `ip` and the wait
    // for its end; false when the cycle went away during the wait.
    bool clickStatusQuery(const QString &ip);

    QMap<QString, int> mCheckStatusState;
    int mClickTreeState = 0;
    // The projector last clicked in the tree: its replies answer the click,
    // and it gets the longer wait before its refresh.
    QString clickedIP;
    // "STATUS" of the last reply, per address.
    QMap<QString, QString> lastStatusValue;
    // Spacing of the staggered status check (one projector per step).
    int mStaggerMs = 3000;

    // The delays of the follow-ups, in ms (tests shorten them).
    struct Timings
    {
        int stepMs = 300;          // state end, refresh after other statuses
        int clickedMs = 1200;      // refresh of an imaging projector
        int unknownModelMs = 2200; // refresh when the model is still unknown
        int mapRefreshMs = 1200;   // re-probe of the tree's projectors
        int followUpMs = 300;      // status re-query and state reset after a time-out
        int sweepConnectMs = 300;  // the full status check's connection to each projector
        int sweepReplyMs = 300;    // and its answer
    };
    Timings timings;

signals:
    void sigNewCheckStatus(bool force);
    void sigNewCheckStatusByIP(bool force, QString ip);
    void sigGetStatusCmd(QString ip);
    void sigGotReturnStatusValue(QString ip, QString status);

public slots:
    void slotNewCheckStatus(bool force);
    void slotNewCheckStatusByIP(bool force, QString ip);
    void slotCheckStatus(bool force);
    // Every reply of the program's own command link.
    void slotCmdResult(QString sIP, QString sResult);
    // A command to `ip` timed out.
    void slotStatusTimedOut(QString ip);

private:
    void statusCheckMachine(const QString &ip, bool isStatus, const QString &status);
    void clickTreeMachine(const QString &ip, bool isStatus, const QString &status);
    int applyStatusReply(const QString &ip, const QStringList &parts);

    StatusCheckHost *mHost = nullptr;
    bool mReportingNoUdp = false;
};
