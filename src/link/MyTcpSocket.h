#pragma once

#include "link/ReplyFramer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QTimer>

#include <functional>

class QTcpSocket;
class ReplyPacer;

// One TCP connection to one projector carrying one batch of text commands.
// The creator fills cmdList, connects the signals and calls start(). Each
// command goes out as one Latin-1 line ended by CR LF; the next one is written
// once the previous reply is in. Every wait is guarded by a watchdog that
// allows one resend per command. The object deletes itself when the batch is
// over (after the disconnection, or after a time-out).
//
// Replies are framed per line: a reply is the text up to and including a CR
// (and the LF after it). Text that follows in the same read is kept for the
// next command. A reply that names a key ("OP KEY = VALUE") other than the
// key of the command in progress is not that command's answer (a late answer
// to an earlier try) and is passed over. A NUL byte in a read is dropped.
//
// A reply is a short line: a peer that sends more than MaxLineBytes without
// a CR ends the batch with a "999Reply too long!" error; only the bytes that
// arrived since the last read are searched for the CR. Console lines carry at
// most MaxConsoleChars of a reply (see consoleText()).
//
// With a pacer (setPacer), the replies read are handled (reported, the next
// command written) in the pacer's turn rather than in the read itself; a
// time-out or a close first takes the replies that came before it.
class MyTcpSocket : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 8000;
    static constexpr int MaxLineBytes = 64 * 1024;
    static constexpr int MaxConsoleChars = 1024;

    explicit MyTcpSocket(QObject *parent = nullptr);
    ~MyTcpSocket() override;

    QStringList cmdList;
    QTime startTime;
    bool bQuit = false;

    void start(const QString &address, int port, int timeoutMs);
    void stopWatchDog();
    // Replies are handled in the turns of `pacer` (set before start()).
    void setPacer(ReplyPacer *pacer);
    // The projector's address (set by start()).
    QString address() const { return targetIP; }
    // Ends the batch at once, its replies not yet handled dropped: nothing
    // more is sent or reported, only the end of its console task.
    void abandon();
    // Drops the commands not written yet: the batch ends with the answer to
    // the command in progress (also when called while that answer is being
    // reported).
    void dropUnsent();

    // Four lower-case hex digits identifying this connection in console lines.
    QString connectionTag() const;

    // The command key of a request ("op brightness = 5" -> "brightness",
    // "op status ?" -> "status"); empty for a line that is neither a read nor
    // a write (actions such as "op power.on" have no reply form to check).
    static QString commandKey(const QString &command);
    // The key a reply names ("OP STATUS = 2" -> "STATUS"; also after "ack " and
    // "nack "); empty when the reply names none.
    static QString replyKey(const QString &reply);
    // A reply as the console shows it: simplified, and cut to MaxConsoleChars
    // with a marker that says how much was left out.
    static QString consoleText(const QString &reply);

    // One line to a projector over a connection of its own, owned by owner:
    // each reply goes to onReply (the watchdog stopped first), the end of the
    // batch to onEnd with its error (0, or above 900 when it failed).
    static MyTcpSocket *sendLine(QObject *owner, const QString &ip, int port, const QString &line, int timeoutMs,
                                 std::function<void(const QString &ip, const QString &reply)> onReply,
                                 std::function<void(int error, const QString &message)> onEnd);

public slots:
    void connected();
    void disconnected();
    void bytesWritten(qint64 bytes);
    void readyRead();
    void slotTimeoutWatchDog();

signals:
    void sendLog(QString s);
    void sigLogFile(QString);
    void sendStatus(QString s);
    void sigMySocketEnding(int, int, int, QString);
    void sendTcpCmdResult4Script(QString);
    void sigCmdResult(QString sIP, QString sResult);
    void sigDisconnected();

private:
    void takeReplies(int elapsed);
    // The pacer's turn: the replies read since the post.
    void takePosted();
    // Takes the replies read but not yet handled, before a time-out or a
    // close is judged.
    void takeWaitingReplies();
    void handleReply(const QByteArray &reply, int elapsed);
    void endWithError(const QString &reason = QString());
    void finish();
    // Starts the wait of the command in progress (or of the connection).
    void armWatchDog();
    void watchDogTick();

    QTimer watchDog; // ticks while a wait runs
    QElapsedTimer mWaitClock;  // since the wait started
    QElapsedTimer mSinceTick;  // since the last tick
    qint64 mWaited = 0;        // the part of the wait this thread was running
    int iCurrentCmdIndex = 0;
    int iTotalTime = 0;
    int iTimeout = DefaultTimeoutMs;
    QString targetIP;
    QString allReplies;
    QTcpSocket *mysocket = nullptr;
    ReplyFramer replies;
    int mLastTimeoutCmdIndex = -1;
    // Keys of commands that were resent and answered: their second answer may
    // still come and must not be taken for a later command.
    QStringList mStaleKeys;
    bool mEnded = false;    // answered in full, or given up
    bool mFinished = false; // end lines reported, deletion scheduled
    quint16 mTag = 0;
    QPointer<ReplyPacer> mPacer;
    bool mTakePosted = false; // replies read, their taking posted to the pacer
    int mPostedElapsed = 0;   // the wait of the command in progress when they came
};
