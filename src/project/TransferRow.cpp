/*
 * Sends one projector's commands over one or more connections, one at a time. startBatch() sends
 * what is left from mPos on, onReply() moves mPos forward, and onBatchOver() gives up the waiting
 * command and may arm mRetry for a new connection. Each connection's handlers hold its mBatch
 * number, so raising mBatch makes signals of older connections count for nothing. finish() is the
 * only place that emits finished().
 */
#include "project/TransferRow.h"

#include "common/ProgramDefaults.h"
#include "link/MyTcpSocket.h"
#include "project/SettingsCommands.h"

#include <QAbstractSocket>
#include <QDebug>
#include <QTime>

TransferRow::TransferRow(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<TransferRowResult>();
    mRetry.setSingleShot(true);
    connect(&mRetry, &QTimer::timeout, this, &TransferRow::startBatch);
}

TransferRow::~TransferRow()
{
    if (mSocket)
        mSocket->bQuit = true;
}

// finished() can come before start() returns: an empty list ends as a success with total 0, an
// empty address as unreachable with every command failed.
void TransferRow::start(const QString &ip, const QStringList &commands)
{
    mRetry.stop();
    ++mBatch;
    mIp = ip;
    mCommands = commands;
    mPos = 0;
    mSilentBatches = 0;
    mResult = TransferRowResult();
    mResult.ip = ip;
    mResult.total = commands.size();
    mRunning = true;
    if (commands.isEmpty()) {
        finish();
        return;
    }
    if (ip.isEmpty()) {
        mResult.unreachable = true;
        failRest();
        finish();
        return;
    }
    startBatch();
}

void TransferRow::cancel()
{
    if (!mRunning)
        return;
    mRetry.stop();
    ++mBatch;
    if (mSocket)
        mSocket->bQuit = true;
    // Values already answered stay in the result; only the commands from mPos on are added to the
    // failed ones.
    mResult.cancelled = true;
    failRest();
    finish();
}

void TransferRow::startBatch()
{
    if (!mRunning)
        return;
    const int batch = ++mBatch;
    mBatchReplies = 0;
    mBatchConnected = false;

    const QTime now = QTime::currentTime();
    emit logLine(startText + QLatin1Char('@') + now.toString(QStringLiteral("hh:mm:ss.zzz")));

    auto *socket = new MyTcpSocket(this);
    mSocket = socket;
    connect(socket, &MyTcpSocket::sendLog, this, &TransferRow::logLine);
    connect(socket, &MyTcpSocket::sendStatus, this, &TransferRow::statusLine);
    connect(socket, &MyTcpSocket::sigCmdResult, this, [this, socket, batch](const QString &, const QString &text) {
        socket->stopWatchDog();
        onReply(batch, text);
    });
    // A connection may report both an error and a disconnect. The first one handled raises mBatch,
    // so the other is ignored.
    connect(socket, &MyTcpSocket::sigMySocketEnding, this, [this, batch](int, int, int error, const QString &) {
        if (error != 0)
            onBatchOver(batch);
    });
    connect(socket, &MyTcpSocket::sigDisconnected, this, [this, batch] { onBatchOver(batch); });
    // Whether the projector took the connection tells a dead projector from
    // a silent command.
    if (auto *tcp = socket->findChild<QAbstractSocket *>()) {
        connect(tcp, &QAbstractSocket::connected, this, [this, batch] {
            if (batch == mBatch)
                mBatchConnected = true;
        });
    }
    socket->startTime = now;
    // If the third of five commands was given up, mPos is 3 and the new connection gets the last
    // two.
    socket->cmdList = mCommands.mid(mPos);
    socket->start(mIp, portOf ? portOf(mIp) : Defaults::CommandPort, commandTimeoutMs);
}

// A reply is checked only against the command at mPos. One with another key, or without a value,
// fails that command and still moves on to the next.
void TransferRow::onReply(int batch, const QString &text)
{
    if (batch != mBatch || !mRunning || mPos >= mCommands.size())
        return;
    ++mBatchReplies;
    mSilentBatches = 0;
    const SettingsTransfer::Reply reply = SettingsTransfer::parseReply(text);
    const QString command = mCommands.at(mPos);
    const QString expected = MyTcpSocket::commandKey(command);
    if (reply.isValue && (expected.isEmpty() || reply.key.compare(expected, Qt::CaseInsensitive) == 0)) {
        const QString shown = convert ? convert(mIp, reply.key, reply.value) : reply.value;
        // If two commands return the same key, the later value replaces the earlier one, while
        // answered counts both.
        mResult.values.insert(reply.key.toLower(), shown);
        ++mResult.answered;
    } else {
        qDebug() << "[TransferRow]" << mIp << "no value for" << command << ":" << text.simplified();
        mResult.failed.append(command);
    }
    ++mPos;
    emit progress(mIp, mPos);
    if (mPos >= mCommands.size()) {
        ++mBatch; // the end of this connection changes nothing now
        finish();
    }
}

void TransferRow::onBatchOver(int batch)
{
    if (batch != mBatch || !mRunning)
        return;
    ++mBatch;
    mSocket = nullptr;
    if (mPos < mCommands.size()) {
        // The command that was waiting when the connection ended is given up.
        mResult.failed.append(mCommands.at(mPos));
        ++mPos;
        emit progress(mIp, mPos);
    }
    if (mPos >= mCommands.size()) {
        finish();
        return;
    }
    // Judged for each connection: a row with earlier answers still ends as unreachable if a later
    // connection is not taken.
    if (!mBatchConnected) {
        mResult.unreachable = true;
        failRest();
        finish();
        return;
    }
    // Any reply resets the count. With ten commands and no replies, two connections give up one
    // command each and failRest() adds the other eight.
    if (mBatchReplies == 0)
        ++mSilentBatches;
    if (!retryFromNext || mSilentBatches >= 2) {
        failRest();
        finish();
        return;
    }
    mRetry.start(retryDelayMs);
}

// Emits no progress, and must run before finish(), which copies the result.
void TransferRow::failRest()
{
    while (mPos < mCommands.size())
        mResult.failed.append(mCommands.at(mPos++));
}

void TransferRow::finish()
{
    mRetry.stop();
    // Cleared before the signal, so a receiver may call start() from it. The callers therefore
    // touch no state after finish().
    mRunning = false;
    const TransferRowResult result = mResult; // a receiver may start the next row
    emit finished(result);
}
