#pragma once

#include "common/ProgramDefaults.h"
#include "link/QTftp.h"
#include "link/WriteWait.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class MyTcpSocket;

// What a blend-file transfer needs to know about its projector and to show.
struct BlendTransferHost
{
    // The command key of a catalogue function ("DBF Receive") for ip; "" when none.
    std::function<QString(const QString &function, const QString &ip)> key;
    // A reply's value reaches the command table.
    std::function<void(const QString &ip, const QString &key, const QString &value)> recordValue;
    // The command table's value of a function for ip.
    std::function<QString(const QString &ip, const QString &function)> value;
    // The projector's panel width (which class of gain file it takes).
    std::function<int(const QString &ip)> panelWidth;
    std::function<void(const QString &line)> log;      // the main window's console
    std::function<void(const QString &text)> notice;   // modal, returns when closed
    std::function<bool(const QString &text)> question; // modal Yes / No; true for Yes
};

// The blend gain and bias files of one projector moved to and from it: each
// transfer is a short dialogue of commands (the catalogue's DBF and BLB
// functions) around one TFTP transfer of the file, driven by state machines
// (gain download, bias download, and one upload-and-delete machine run for
// the gain file and for the bias file) that act only on the replies of their
// own state. The
// local files live in the user data folder. A failure (a refusal, a TFTP
// error, no reply in time) takes the projector out of its send or receive
// mode, ends the transfer as failed and leaves the machine idle.
class BlendFileTransfer : public QObject
{
    Q_OBJECT
public:
    enum ProgressType { None = 0, UploadDbf = 1, DownloadDbf = 2, UploadBlb = 3, DownloadBlb = 4 };
    enum DownloadDbfState { DbfIdle = 0, DBF_RCV = 1, DBF_GetFile = 2, DBF_RcvExit = 3 };
    enum DownloadBlbState { BLB_VALID_Download = 1, BLB_RCV = 2, BLB_GetFile = 3, BLB_RcvExit = 4 };
    // The states of an upload or delete, of the gain file (DBF_) and of the
    // bias file (BLB_); only the bias upload asks whether the projector holds
    // the file before it writes it (Valid).
    enum UploadState { UploadSend = 1, UploadPutFile = 2, UploadWrite = 3, UploadSendExit = 4, UploadValid = 5,
                       UploadDelete = 6 };
    enum UploadDbfState { DBF_Send = UploadSend, DBF_PutFile = UploadPutFile, DBF_Write = UploadWrite,
                          DBF_SendExit = UploadSendExit, DBF_Delete = UploadDelete };
    enum UploadBlbState { BLB_Send = UploadSend, BLB_PutFile = UploadPutFile, BLB_Write = UploadWrite,
                          BLB_SendExit = UploadSendExit, BLB_VALID = UploadValid, BLB_Delete = UploadDelete };

    // Local files, in the user data folder.
    static QString localGainFile();  // "$DbD_EB.dbf"
    static QString localBiasFile();  // "$DbD_BIAS.png"
    static QString downloadedGain(); // "DBF.txt"
    static QString downloadedBias(); // "DbD_Bias.png"

    explicit BlendFileTransfer(BlendTransferHost host, QObject *parent = nullptr);
    ~BlendFileTransfer() override;

    void setProjector(const QString &ip, const QString &leading, int port);
    QString projectorIP() const { return mIP; }
    QTftp &tftp() { return mTftp; }
    WriteWait &writeWait() { return mWait; }
    // Delay between the send command and the file (1000 ms).
    void setPutDelay(int ms) { mPutDelay = ms; }
    // Reply time-outs of the mode commands (40000 ms) and of the others (8000 ms).
    void setWatchdogs(int longMs, int shortMs)
    {
        mLongWatchdog = longMs;
        mShortWatchdog = shortMs;
    }

    // Start a transfer; false (nothing sent) while another one runs.
    bool downloadGain(const QString &downloadToFile);
    bool downloadBias(const QString &downloadToFile);
    bool uploadGain(const QString &path);
    bool uploadBias(const QString &path);
    bool deleteGain();
    bool deleteBias();
    void cancel();

    bool busy() const;
    ProgressType running() const { return mType; }
    int downloadDbfState() const { return mDownloadDbf; }
    int uploadDbfState() const { return mUploadDbf; }
    int downloadBlbState() const { return mDownloadBlb; }
    int uploadBlbState() const { return mUploadBlb; }

signals:
    // A download or upload began (the progress dialog shows), its progress,
    // and the moment the dialog closes (at once, or after `afterMs`).
    void started(int type);
    void progress(int percent, QString text);
    void closeProgress(int afterMs);
    void gainReceived(QString ip, QString path);
    void gainEmpty(QString ip);
    void biasReceived(QString ip, QString path);
    void biasEmpty(QString ip);
    // A transfer or delete ended; ok when the projector took or gave the file.
    void finished(int type, bool ok, QString message);

private:
    enum Machine { GainDownload, GainUpload, BiasDownload, BiasUpload };
    // What the gain and the bias upload differ in.
    struct Upload;
    static const Upload kGainUpload;
    static const Upload kBiasUpload;

    bool send(Machine machine, const char *function, const QString &argument, int watchdogMs);
    void onReply(Machine machine, const QString &ip, const QString &reply);
    void onCommandEnded(Machine machine, int error, const QString &message);
    int stateOf(Machine machine) const;
    void recordReply(const QString &ip, const QString &sOP, const QString &value, bool hasValue);
    void handleGainDownload(const QString &sOP);
    void handleBiasDownload(const QString &sOP);
    void handleUpload(const Upload &upload, const QString &sOP, const QString &value);
    int &uploadState(const Upload &upload);
    QString replyKey(const char *fixed, const char *function) const;
    void startUpload(const Upload &upload, const QString &path);
    bool deleteFile(const Upload &upload, const QString &argument);
    void onSent(const QString &file);
    void onReceived(const QString &file);
    void onTftpError(int err);
    void startWriteWait(const Upload &upload);
    void begin(ProgressType type);
    void succeed(Machine machine, const QString &text);
    void fail(Machine machine, const QString &message, bool sendExit, int closeAfterMs = 0);
    void reset(Machine machine);
    void reportError(const QString &text);
    void later(int ms, std::function<void()> action);
    bool names(const QString &sOP, const QString &function) const;
    int storedValue(const QString &function) const;
    int gainClassArgument() const;
    QString keyOf(const char *function) const;
    void notice(const QString &text);

    BlendTransferHost mHost;
    QTftp mTftp;
    WriteWait mWait;
    QString mIP;
    QString mLeading = QStringLiteral("op ");
    int mPort = Defaults::CommandPort;
    int mPutDelay = 1000;
    // The connection of the last line sent, and the write command's, which
    // is dropped when the write wait runs out.
    QPointer<MyTcpSocket> mLastLine;
    QPointer<MyTcpSocket> mWriteLine;
    void dropWriteLine();
    int mLongWatchdog = 40000;
    int mShortWatchdog = 8000;
    ProgressType mType = None;
    int mDownloadDbf = 0;
    int mUploadDbf = 0;
    int mDownloadBlb = 0;
    int mUploadBlb = 0;
    bool mCancelled = false;
    bool mWriteConfirmed = false;
    bool mReceivedBad = false;
    QString mFailure;         // why a download that still ends its dialogue failed
    QString mPendingSendReply; // a send reply that came before the end of the upload
    QString mDownloadToFile;
    quint64 mRun = 0;          // a new start or a reset makes pending timers stale
};
