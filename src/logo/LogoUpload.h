#pragma once

#include "common/ProgramDefaults.h"
#include "link/QTftp.h"
#include "link/WriteWait.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// What the network upload needs to know about the selected projector.
struct LogoUploadHost
{
    // Command key of the function an object name stands for; "" when the
    // projector's catalogue has none.
    std::function<QString(const QString &objectName, const QString &ip)> commandKey;
    // "op KEY ?" for the function of an object name; "" when there is none.
    std::function<QString(const QString &objectName, const QString &ip)> queryLine;
    std::function<QString(const QString &ip)> iChip;
    std::function<QString(const QString &ip)> modelName;
    std::function<int(const QString &ip, const QString &name, int defaultValue)> intValue;
    std::function<void(const QString &line)> logLine;      // console log
    std::function<void(const QString &text)> attention;   // modal notice, returns when closed
    std::function<QString()> logoFile;                    // the chosen logo, sent when not compressed
};

// Writes a custom start-up logo into a projector over the network. It
// switches the projector into its service network mode, asks for the address
// it then listens on, and moves the logo file there by TFTP between the
// projector's commands: the logo sequence (send mode on, file, play, write,
// send mode off), or for projectors whose logos go through the blend-data
// channel (active warp 6, DBF send mode on, file, custom warp write, a timed
// wait while the projector writes, DBF send mode off, active warp 0).
//
// Each step is one command batch of its own; only the reply of the batch
// sent last, from the projector being written, moves the upload on. An
// abort (transfer error, no reply, a refused step, cancel) switches the
// projector's send modes off again and stops every pending timer.
class LogoUpload : public QObject
{
    Q_OBJECT
public:
    enum State {
        Idle = 0,
        NetModeRequested = 1,
        AddressRequested = 2,
        SendModeRequested = 3,
        FileInTransfer = 4,
        PlayRequested = 5,
        WriteRequested = 6,
        SendOffRequested = 7,
        ActiveWarpRequested = 8,
        DbfSendRequested = 9,
        DbfFileInTransfer = 10,
        WarpWriteRequested = 11,
        ProjectorWriting = 12,
        DbfOffRequested = 13,
        ActiveWarpOffRequested = 14
    };

    static constexpr int LongTimeoutMs = 40000;

    LogoUpload(LogoUploadHost host, QObject *parent = nullptr);
    ~LogoUpload() override;

    // The projector to write, its command port and its ordinary reply time-out.
    void setTarget(const QString &ip, int port, int ordinaryTimeoutMs = 8000);
    QString projectorIP() const { return mProjIP; }
    QString serviceIP() const { return mServiceIP; }
    int state() const { return mState; }
    bool isActive() const { return mState != Idle; }
    int logoSlot() const { return mLogoSlot; }
    QTftp &tftp() { return mTftp; }
    // Length of one tick of the wait while the projector writes (5000 ms).
    void setWriteWaitTick(int ms) { mWait.setTick(ms); }

    // Starts an upload of the prepared logo; false (and nothing sent) while
    // one is under way.
    bool start();
    // Stops the upload: pending timers and the transfer end, the projector
    // leaves its send modes; it ends as failed with "User Abort".
    void cancel();

    // Number of 5-second waits for a file of this size, and the bar value
    // after `elapsed` ticks' worth of milliseconds.
    static int writeWaitLoops(qint64 fileSize);
    static int writeWaitProgress(qint64 elapsedMs, int tickMs, int loops);
    static int transferProgress(int percent) { return int(percent * 0.5 + 10); }
    // The short text of a transfer error (the console log's) and what the
    // user can do about it.
    static QString tftpErrorText(int err);
    static QString tftpAdvice(int err);
    // The catalogue function a step's object name stands for.
    static QString stepFunction(const char *objectName);

signals:
    void progress(int percent, QString text);
    // The upload is over: ok when the projector took the logo; otherwise
    // the message says what failed and what to do.
    void finished(bool ok, QString message);

private:
    void setState(int s);
    void send(const QString &objectName, const QString &line, bool longTimeout);
    bool sendStep(const char *objectName, int value, bool longTimeout = true);
    void onReply(quint64 batch, const QString &ip, const QString &result);
    void onBatchEnded(quint64 batch, int error, const QString &message);
    void onFileSent(const QString &file);
    void onTftpError(int err);
    void fileToPut();
    void startFilePhase();
    void startWriteWait();
    void finishOk(int delayMs);
    // Ends the upload as failed: `message` (what failed) goes to the console
    // log, the finished message adds the projector and `todo`.
    void abort(const QString &message, const QString &todo, bool sendExit = true);
    void later(int ms, std::function<void()> action);
    void log(const QString &line);
    QString stepKeyUpper(const char *objectName) const;

    LogoUploadHost mHost;
    QTftp mTftp;
    QString mProjIP; // empty until a projector is selected: nothing is sent
    int mPort = Defaults::CommandPort;
    int mOrdinaryTimeout = 8000;
    QString mServiceIP; // set only from the projector's answer to the address query
    int mLogoSlot = 1;
    int mState = Idle;
    bool mCancelled = true;
    quint64 mBatch = 0;     // id of the batch whose reply is awaited
    QByteArray mStep;       // object name of the step sent last
    quint64 mRun = 0;       // changes at every start and end: stale timers do nothing
    bool mSendModeOn = false;
    bool mDbfOn = false;
    bool mWarpChanged = false;
    bool mNotSupported = false;
    WriteWait mWait;
};
