#pragma once

#include "PanelContext.h"
#include "common/ProgramDefaults.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <functional>

class CMsgBox;
class MyTcpSocket;
class SendGuard;

// What a panel's batch is for; the panel acts on it when all replies are in.
enum CmdProcType {
    CmdProcNone = 0,
    CmdProcReadAll = 1,
    CmdProcStatus = 2,
    CmdProcControl = 3,
    CmdProcReadPage = 5,
    CmdProcReadColorMax = 6
};

// One batch of commands of a panel: one connection, its kind, the controls it
// carries, and its own reply count. Replies are counted per batch, so two
// batches of one panel never mix.
struct PanelBatch
{
    quint64 id = 0;
    int kind = CmdProcNone;
    QString ip;
    int port = Defaults::CommandPort;
    QStringList commands;
    int replies = 0;
    quint64 sequence = 0;          // read sequence the batch belongs to (reads only)
    QPointer<QWidget> lastControl; // the control whose command was built last
    QStringList controls;          // object names of the controls sent or read
    int watchdogMs = 0;            // the connection's time-out; 0: the cycle's setting
    QString slot;                  // the setting it carries, as given to send()
    // A stop: the commands of its slot's earlier batch that are not written
    // yet are dropped instead of going out before it.
    bool stopsEarlier = false;
};

// The command cycle every task panel owns: it sends batches over one
// connection each (MyTcpSocket), counts each batch's replies, writes reply
// values into the catalogue and reports a batch as completed or failed.
//
// Same-projector guard: all panels of one class share one guard. A batch for
// the projector that the class's previous batch went to less than the guard
// time before is held back; of the held batches the newest per slot (the
// caller's name for "the same setting") is kept and goes out when the guard
// time since the last sent batch is up. A held attempt does not move that
// time. Commands of one slot that must never be lost to a newer one (a stop
// after a move) belong in the same slot as the command they follow, so that
// the newest of them is what goes out.
//
// Order within a setting: every batch has a connection of its own, and a
// batch of several lines writes each line only after the answer to the one
// before; a later batch must therefore not start while an earlier batch of
// the same slot to the same projector is still on its way, or its lines
// could reach the projector first (a stop before the move it stops). Such a
// batch waits until the earlier one has ended (answered or failed); of the
// batches that wait for one slot only the newest is kept. A stop
// (stopsEarlier) also cuts the earlier batch short: it ends with the answer
// to its command in progress, and what it has not written yet is dropped.
// Reads (the read kinds) do not wait: a newer read sequence makes the older
// one stale.
//
// Read sequences: a panel's reads (status check, value reads and their
// follow-ups) belong to the sequence in which they were started; starting a
// new sequence makes every earlier read batch stale, and a stale batch's
// replies are dropped.
//
// The wait box: modal, with a Cancel button and a time-out, so it never
// stays open when no batch ends it.
class PanelCommandCycle : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        QString panelClass;                          // guard sharing and debug lines, "ColorWidget"
        std::function<int(const QString &)> watchdogMs; // per projector; 8000 when unset
        bool taskLog = true;                         // the sockets' task-log tags reach the task log
        int guardMs = 300;
    };

    enum SendResult { Sent, Held, Nothing };

    PanelCommandCycle(const PanelContext &context, QWidget *panel, const Settings &settings);
    ~PanelCommandCycle() override;

    // Sends one batch (its id is filled in). Nothing: no address or no
    // command. Held: the guard keeps it and sends it later.
    SendResult send(PanelBatch batch, const QString &slot);

    // Replaces the connections' time-out per projector (tests shorten it).
    void setWatchdog(std::function<int(const QString &)> watchdogMs) { mSettings.watchdogMs = std::move(watchdogMs); }

    // Starts a new read sequence: read batches of earlier sequences are stale.
    quint64 newSequence() { return ++mSequence; }
    quint64 sequence() const { return mSequence; }
    bool isStale(const PanelBatch &batch) const;
    // Kinds that belong to a read sequence (default: every kind but control).
    void setReadKinds(const QList<int> &kinds) { mReadKinds = kinds; }

    // Batches sent and not yet ended.
    int openBatchCount() const { return mOpen.size(); }
    // Batches for ip held back: by the guard (of this panel class), or
    // behind an earlier batch of the same slot still on its way.
    int heldCount(const QString &ip) const;
    // Whether a batch of this kind of the current read sequence is on its way.
    bool hasFreshOpenBatch(int kind) const;
    // Whether a control batch for ip (a change the user made) is held back
    // or sent and not answered yet.
    bool hasPendingControl(const QString &ip) const;

    // The wait box: shown modal and run (returns when it is hidden, cancelled
    // or timed out); while it is open a second call only changes its texts.
    void showWaitBox(const QString &title, const QString &text);
    void hideWaitBox();
    bool waitBoxVisible() const;
    CMsgBox *waitBox();
    // Longest wait without any batch activity before the box closes itself.
    int waitBoxTimeoutMs() const;
    // The time-out of the connections to ip (what the link waits for each
    // answer), and the longest a batch on such a connection can go without
    // an answer before the link ends it: one wait, its one resend, a margin
    // for the close.
    int watchdogFor(const QString &ip) const;
    static int longestSilenceMs(int watchdogMs);

    // Sets a box up as a wait box: modal, title and text centred, the given
    // buttons (centred), no minimise or maximise button, 400 x 200.
    static void prepareWaitBox(CMsgBox *box, const QString &title, const QString &text,
                               QDialogButtonBox::StandardButtons buttons);

    // The guard shared by the panels of one class.
    static SendGuard *guardFor(const QString &panelClass, int guardMs);

    // The projector at an address is gone (deleted from the list, or
    // replaced by one of another model): the batches of every panel for the
    // address, held, waiting or on their way, are dropped (their answers, if
    // any come, are no one's), so that nothing a panel did for it reaches
    // the projector found there or the project.
    static void forgetProjector(const QString &ip);

signals:
    // One reply of a batch that is not stale, after its value reached the catalogue.
    void replyReceived(const PanelBatch &batch, const QString &reply);
    void batchCompleted(const PanelBatch &batch);
    void batchFailed(const PanelBatch &batch, int error, const QString &message);
    // A reply's value was stored in the catalogue under key (as the reply names it).
    void valueStored(const QString &ip, const QString &key);
    // The user cancelled the wait box, or it timed out.
    void waitAbandoned();

private:
    void forget(const QString &ip);
    // Starts the batch, or lets it wait behind the batch of its slot that is
    // on its way.
    void launch(const PanelBatch &batch);
    void startBatch(PanelBatch batch);
    // Lets the open batch end with the answer to its command in progress.
    void cutShort(quint64 id);
    // A batch ended: the batch waiting behind it (if any) starts.
    void release(const PanelBatch &ended);
    bool keepsOrder(const PanelBatch &batch) const { return !mReadKinds.contains(batch.kind); }
    static QString orderKey(const PanelBatch &batch) { return batch.ip + QLatin1Char('\n') + batch.slot; }
    void onReply(quint64 id, const QString &ip, const QString &reply);
    void onEnding(quint64 id, int index, int total, int error, const QString &message);
    void onClosed(quint64 id);
    void fail(quint64 id, int error, const QString &message);
    void touchWaitBox();

    PanelContext mContext;
    QWidget *mPanel;
    Settings mSettings;
    SendGuard *mGuard;
    QPointer<CMsgBox> mWaitBox;
    QTimer mWaitTimeout;
    bool mWaitClosedByCycle = false;
    quint64 mNextId = 1;
    quint64 mSequence = 0;
    QList<int> mReadKinds{CmdProcReadAll, CmdProcStatus, CmdProcReadPage, CmdProcReadColorMax};
    QHash<quint64, PanelBatch> mOpen;
    QHash<quint64, QPointer<MyTcpSocket>> mSockets; // connections of the open batches
    QHash<QString, quint64> mOnItsWay;  // ip + slot -> id of the open batch that keeps the slot's order
    QHash<QString, PanelBatch> mWaiting; // ip + slot -> the newest batch waiting for it
    QHash<QString, QStringList> mHeldControlSlots; // ip -> guard slots a control batch was held under
};
