#pragma once

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>

class MyTcpSocket;

// How one row of a settings transfer ended.
struct TransferRowResult
{
    QString ip;
    int total = 0;                   // commands of the row
    int answered = 0;                // commands answered with "OP KEY = VALUE"
    QStringList failed;              // commands without such an answer
    QMap<QString, QString> values;   // command key (lower case) -> display value of its answer
    bool unreachable = false;        // the projector never took a connection
    bool cancelled = false;
    bool ok() const { return !cancelled && failed.isEmpty(); }
};
Q_DECLARE_METATYPE(TransferRowResult)

// Sends the command list of one row to one projector over the projector link
// and follows it to its end. Replies are matched to the commands by the key
// they carry; a row is complete when every command is answered or given up.
//
// A command left unanswered (after the connection's own resend) ends its
// connection. With retries on, the rest of the row goes out on a new
// connection after retryDelayMs; a projector that never takes a connection,
// or that answers nothing on two connections in a row, fails the rest of the
// row at once. With retries off the rest of the row fails at the first
// unanswered command. Cancel ends the row at once.
class TransferRow : public QObject
{
    Q_OBJECT
public:
    explicit TransferRow(QObject *parent = nullptr);
    ~TransferRow() override;

    // Per-command wait of the connection (its resend comes after the same time).
    int commandTimeoutMs = 8000;
    int retryDelayMs = 500;
    bool retryFromNext = true;
    // Start line of each connection on the console ("--- Backup Settings. ---").
    QString startText;

    // Turns an answered value into the display text kept in the results
    // (the catalogue's conversion); unset keeps the value as received.
    std::function<QString(const QString &ip, const QString &key, const QString &value)> convert;
    // The TCP port of a projector.
    std::function<int(const QString &ip)> portOf;

    void start(const QString &ip, const QStringList &commands);
    void cancel();
    bool isRunning() const { return mRunning; }

signals:
    // Number of commands done (answered or given up) so far.
    void progress(const QString &ip, int done);
    void finished(const TransferRowResult &result);
    void logLine(const QString &line);
    void statusLine(const QString &text);

private:
    void startBatch();
    void onReply(int batch, const QString &text);
    void onBatchOver(int batch);
    void failRest();
    void finish();

    QString mIp;
    QStringList mCommands;
    int mPos = 0;            // next command to be answered
    int mBatch = 0;          // number of the current connection; older ones are ignored
    int mBatchReplies = 0;   // replies on the current connection
    bool mBatchConnected = false;
    int mSilentBatches = 0;  // connections in a row without any reply
    bool mRunning = false;
    TransferRowResult mResult;
    QPointer<MyTcpSocket> mSocket;
    QTimer mRetry;
};
