/*
 * Runs each command line as a small event-driven exchange over its own socket. send() creates a
 * Pending entry, connects its timers and socket signals, and returns at once; the handlers then
 * write the line, collect the bytes and decide how the exchange ended. They all end in finish(),
 * which takes the entry out of mPending and reports the outcome.
 */
#include "camera/CameraCommandLink.h"

#include "camera/NetworkCameraProtocol.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

struct CameraCommandLink::Pending
{
    QPointer<QTcpSocket> socket;
    QPointer<QTimer> connectTimer;
    QPointer<QTimer> answerTimer;
    QByteArray buffer;
    QString text;
    int replyType = 0;
    quint64 request = 0;
    bool connected = false;
};

CameraCommandLink::CameraCommandLink(QObject *parent) : QObject(parent) {}

CameraCommandLink::~CameraCommandLink()
{
    // Disconnected before the abort: abort() can emit disconnected, whose handler would call
    // finish() and erase from mPending during this loop.
    for (auto &p : mPending) {
        if (p->socket) {
            p->socket->disconnect(this);
            p->socket->abort();
        }
    }
}

int CameraCommandLink::openConnections() const
{
    return int(mPending.size());
}

namespace {

QTimer *singleShotTimer(QObject *parent, int ms)
{
    auto *t = new QTimer(parent);
    t->setSingleShot(true);
    t->setInterval(ms);
    return t;
}

// The answer up to its first line end; leading line ends are skipped.
bool takeLine(const QByteArray &buffer, QByteArray *line)
{
    // "\r\nOK\r\n" yields "OK"; "OK" without a line end yields false, so the caller keeps
    // collecting.
    int start = 0;
    while (start < buffer.size() && (buffer.at(start) == '\r' || buffer.at(start) == '\n'))
        ++start;
    for (int i = start; i < buffer.size(); ++i) {
        if (buffer.at(i) == '\r' || buffer.at(i) == '\n') {
            *line = buffer.mid(start, i - start);
            return true;
        }
    }
    return false;
}

} // namespace

quint64 CameraCommandLink::send(const QString &host, const QString &text, quint16 port, int replyType)
{
    auto owned = std::make_unique<Pending>();
    // The raw pointer stays valid when the vector grows, since the entry itself lives on the heap.
    Pending *p = owned.get();
    mPending.push_back(std::move(owned));
    p->text = text;
    p->replyType = replyType;
    p->request = ++mLastRequest;
    p->socket = new QTcpSocket(this);
    p->connectTimer = singleShotTimer(this, NetworkCamera::connectWaitMs(replyType) * mTiming.connectWaitScale);
    p->answerTimer = singleShotTimer(this, mTiming.answerWaitMs);

    connect(p->connectTimer, &QTimer::timeout, this, [this, p] {
        emit notConnected(p->replyType, p->text, p->request);
        finish(p, false);
    });
    // An answer still without its line end when the wait is over was cut
    // short (a camera late in writing it): the piece is not an answer.
    connect(p->answerTimer, &QTimer::timeout, this, [this, p] { finish(p, false); });
    connect(p->socket, &QTcpSocket::connected, this, [this, p] {
        p->connectTimer->stop();
        p->connected = true;
        p->socket->write(NetworkCamera::commandLine(p->text));
        // Started on connection, so the time spent connecting does not shorten the wait for the
        // answer.
        p->answerTimer->start();
        emit written(p->replyType, p->text, p->request);
    });
    connect(p->socket, &QTcpSocket::readyRead, this, [this, p] {
        p->buffer.append(p->socket->readAll());
        QByteArray line;
        if (takeLine(p->buffer, &line))
            finish(p, true);
    });
    connect(p->socket, &QTcpSocket::disconnected, this, [this, p] {
        // A peer that closes ends its answer that way, so any bytes received count as whole even
        // without a line end.
        p->buffer.append(p->socket->readAll());
        finish(p, !p->buffer.isEmpty());
    });
    connect(p->socket, &QTcpSocket::errorOccurred, this, [this, p](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // disconnected() follows
        if (!p->connected)
            emit notConnected(p->replyType, p->text, p->request);
        finish(p, false); // broken off before a whole answer came
    });

    // Copied before connecting, because finish() frees p if a failure is reported during the call.
    const quint64 request = p->request;
    p->connectTimer->start();
    p->socket->connectToHost(host, port);
    return request;
}

void CameraCommandLink::finish(Pending *p, bool deliver)
{
    // Several signals can end the same request. The first removes the entry; a later one finds
    // nothing and returns, having compared p without reading through it.
    const auto it = std::find_if(mPending.begin(), mPending.end(),
                                 [p](const std::unique_ptr<Pending> &q) { return q.get() == p; });
    if (it == mPending.end())
        return;
    std::unique_ptr<Pending> done = std::move(*it);
    mPending.erase(it);

    for (QTimer *t : {done->connectTimer.data(), done->answerTimer.data()}) {
        if (t) {
            t->stop();
            t->disconnect(this);
            t->deleteLater();
        }
    }
    if (done->socket) {
        // Silenced first so abort() does not come back here, and deleted later because this often
        // runs inside one of the socket's own signals.
        done->socket->disconnect(this);
        done->socket->abort();
        done->socket->deleteLater();
    }
    if (deliver) {
        QByteArray line;
        if (!takeLine(done->buffer, &line))
            line = done->buffer;
        emit answered(done->replyType, NetworkCamera::answerText(line), done->request);
    } else {
        emit unanswered(done->replyType, done->text, done->request);
    }
}
