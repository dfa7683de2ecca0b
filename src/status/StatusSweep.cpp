/*
 * Queries projectors in turn over TCP, driven by the event loop. askNext opens a socket for one
 * address; a reply, an error or a timeout leads to finish, which reports and queues the next
 * askNext. mNext is the next index, or -1 when idle, and mGeneration lets queued calls notice that
 * their sweep has ended.
 */
#include "status/StatusSweep.h"

#include <QTcpSocket>
#include <QTimer>

StatusSweep::StatusSweep(QObject *parent) : QObject(parent), mTimer(new QTimer(this))
{
    mTimer->setSingleShot(true);
    connect(mTimer, &QTimer::timeout, this, [this] { finish({}, true); });
}

void StatusSweep::start(const QStringList &ips, Ask ask, Port port, Done done)
{
    // Comes before the generation is read below, because stop() raises it.
    stop();
    mIps = ips;
    mAsk = std::move(ask);
    mPort = std::move(port);
    mDone = std::move(done);
    mNext = 0;
    const int generation = mGeneration;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == mGeneration)
            askNext();
    });
}

void StatusSweep::stop()
{
    mTimer->stop();
    if (mSocket) {
        // Disconnected before abort(), so that signals from closing the socket cannot reach
        // finish(). Deletion is deferred because this may run inside one of the socket's own
        // signals.
        mSocket->disconnect(this);
        mSocket->abort();
        mSocket->deleteLater();
    }
    mNext = -1;
    ++mGeneration;
    mCurrent.clear();
}

void StatusSweep::askNext()
{
    if (mNext < 0)
        return;
    // Reached one pass after the last result, so isRunning() is still true during the last
    // callback.
    if (mNext >= mIps.size()) {
        mNext = -1;
        return;
    }
    mCurrent = mIps.at(mNext++);
    if (mAsk && !mAsk(mCurrent)) {
        finish({}, false);
        return;
    }
    auto *socket = new QTcpSocket(this);
    mSocket = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        socket->write("op status ?\r\n");
        // Restarts the same timer for the reply, so with the defaults one address may take 300 +
        // 300 = 600 ms.
        mTimer->start(mReplyMs);
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        QByteArray data = socket->readAll();
        const int nul = data.indexOf('\0');
        if (nul >= 0)
            data.truncate(nul);
        finish(QString::fromUtf8(data).split(QLatin1Char('='), Qt::KeepEmptyParts, Qt::CaseSensitive), true);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this] { finish({}, true); });
    // Started before connecting, so that a failure during the call finds the timer running and
    // stops it.
    mTimer->start(mConnectMs);
    socket->connectToHost(mCurrent, quint16(mPort ? mPort(mCurrent) : 0));
}

void StatusSweep::finish(const QStringList &parts, bool asked)
{
    mTimer->stop();
    if (mSocket) {
        mSocket->disconnect(this);
        mSocket->abort();
        mSocket->deleteLater();
    }
    const QString ip = mCurrent;
    // Copied before the callback, which may call start() or stop() and so change the member.
    const int generation = mGeneration;
    if (mDone)
        mDone(ip, parts, asked);
    // The next one from the event loop, unless a sweep started by the
    // callback (or a stop) has taken over.
    if (generation == mGeneration && mNext >= 0) {
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == mGeneration)
                askNext();
        });
    }
}
