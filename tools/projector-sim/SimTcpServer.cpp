/*
 * Turns the bytes of each connection into command lines, passes them to the projector and writes
 * back what it answers. Received data is cut at LF in onReadyRead, where the misbehaviour settings
 * and the refused sets can swallow or answer a line before the projector sees it. What remains
 * goes to handleCommand, and its reply reaches sendReply at once, after a timer, or later through
 * the deferredReply signal. Buffers and counters live per connection in mConns and vanish on
 * disconnect, so code that may have closed a socket must look its entry up again.
 */
#include "SimTcpServer.h"

#include "SimProjector.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {
void printLine(const QString &s)
{
    QTextStream out(stdout);
    out << s << '\n';
    // Flushed per line, since output to a pipe would otherwise sit in a buffer while a reader
    // waits for it.
    out.flush();
}
} // namespace

SimTcpServer::SimTcpServer(SimProjector *projector, const SimMisbehaviour &mis, QObject *parent)
    : QObject(parent), mProjector(projector), mMis(mis)
{
    connect(&mServer, &QTcpServer::newConnection, this, &SimTcpServer::onNewConnection);
    connect(projector, &SimProjector::deferredReply, this, [this](const QString &tag, const QString &reply) {
        // take() removes the tag, so a deferred reply goes out at most once. The pointer is null
        // if the socket was deleted meanwhile. No delay is added on this path, but merge, split
        // and closeAfter still apply.
        const QPointer<QTcpSocket> s = mDeferred.take(tag);
        if (s && s->state() == QAbstractSocket::ConnectedState)
            sendReply(s, reply.toUtf8() + "\r\n");
    });
}

bool SimTcpServer::listen(QString *error)
{
    const auto &cfg = mProjector->config();
    if (!mServer.listen(QHostAddress(mProjector->address()), cfg.tcpPort)) {
        if (error)
            *error = mServer.errorString();
        return false;
    }
    return true;
}

QString SimTcpServer::endpoint() const
{
    // The port is the bound one, which differs from the configured one when that is 0 and the
    // system picks it.
    return mProjector->address() + QLatin1Char(':') + QString::number(port());
}

QString SimTcpServer::escapeBytes(const QByteArray &bytes)
{
    QString s;
    for (char ch : bytes) {
        // Plain char may be signed; without the cast, byte 0xe9 could be negative and miss the
        // \xe9 form.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\r')
            s += QLatin1String("\\r");
        else if (c == '\n')
            s += QLatin1String("\\n");
        else if (c == '\\')
            s += QLatin1String("\\\\");
        else if (c == '"')
            s += QLatin1String("\\\"");
        else if (c < 0x20 || c >= 0x7f)
            s += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else
            s += QLatin1Char(ch);
    }
    return s;
}

bool SimTcpServer::relisten(QString *error)
{
    // Open connections stay; new ones come to the new address.
    const quint16 port = mServer.serverPort();
    // The port had to be read before this, as serverPort() gives 0 once closed. If listening then
    // fails, new connections are no longer accepted.
    mServer.close();
    if (!mServer.listen(QHostAddress(mProjector->address()), port)) {
        if (error)
            *error = mServer.errorString();
        return false;
    }
    return true;
}

void SimTcpServer::onNewConnection()
{
    while (QTcpSocket *s = mServer.nextPendingConnection()) {
        mConns.insert(s, Conn());
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadyRead(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            mConns.remove(s);
            // Deleted later because this runs inside a signal of the socket itself.
            s->deleteLater();
        });
    }
}

void SimTcpServer::onReadyRead(QTcpSocket *s)
{
    auto it = mConns.find(s);
    if (it == mConns.end())
        return;
    it->rx += s->readAll();
    for (;;) {
        // Looked up anew each round: handling the previous line may have dropped the connection
        // and its entry, leaving the old iterator invalid.
        it = mConns.find(s);
        if (it == mConns.end())
            return;
        const int lf = it->rx.indexOf('\n');
        if (lf < 0)
            return;
        const QByteArray raw = it->rx.left(lf + 1);
        it->rx.remove(0, lf + 1);
        printLine(QStringLiteral("rx %1 \"%2\"").arg(endpoint(), escapeBytes(raw)));
        const int lineNo = ++it->lines;

        QByteArray line = raw;
        line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;

        if (mMis.closeAfter == 0) {
            s->disconnectFromHost();
            return;
        }
        if (mMis.silent || lineNo <= mMis.dropFirst)
            continue;
        if (mMis.silentKeys.contains(commandKey(QString::fromLatin1(line)), Qt::CaseInsensitive))
            continue;
        // Lines swallowed above do not count as answered. With a limit of 2, the third command is
        // neither answered nor carried out.
        if (mMis.answerLimit >= 0 && it->answered >= mMis.answerLimit)
            continue;
        QByteArray refusal;
        if (refusedSet(QString::fromLatin1(line), &refusal)) {
            if (!refusal.isEmpty()) {
                ++it->answered;
                sendReply(s, refusal + "\r\n");
            }
            continue;
        }
        ++it->answered;

        // The command acts at once; only its answer is late.
        const QByteArray reply = mProjector->handleCommand(QString::fromLatin1(line)).toUtf8() + "\r\n";
        // Taken right after handleCommand, so that the tag cannot be mistaken for that of the next
        // command.
        const QString tag = mProjector->takeDeferredTag();
        if (!tag.isEmpty()) {
            mDeferred.insert(tag, QPointer<QTcpSocket>(s));
            continue;
        }
        // The delays add up: 100 general, 50 from the projector and 200 for the key give 350 ms.
        // Each reply has its own timer, so a quicker later one can overtake it.
        const int delay = mMis.delayMs + mProjector->takeReplyDelay()
                          + mMis.slowKeys.value(commandKey(QString::fromLatin1(line)).toLower());
        if (delay > 0) {
            QPointer<QTcpSocket> guard(s);
            QTimer::singleShot(delay, this, [this, guard, reply] {
                if (guard)
                    sendReply(guard, reply);
            });
        } else {
            sendReply(s, reply);
        }
    }
}

void SimTcpServer::sendReply(QTcpSocket *s, const QByteArray &reply)
{
    auto it = mConns.find(s);
    if (it == mConns.end() || s->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray out = reply;
    if (mMis.merge) {
        // The first reply waits here until a second one comes, then both leave in one write.
        if (it->held.isEmpty()) {
            it->held = reply;
            return;
        }
        out = it->held + reply;
        it->held.clear();
    }
    if (mMis.split && out.size() > 2) {
        // The last two bytes are left out of the halving, so CR LF stays in the second part: "ack
        // A = 1" plus CR LF is 11 bytes, split into 4 and 7.
        const int half = (out.size() - 2) / 2;
        s->write(out.left(half));
        s->flush();
        QPointer<QTcpSocket> guard(s);
        const QByteArray rest = out.mid(half);
        QTimer::singleShot(mMis.splitDelayMs, this, [guard, rest] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState) {
                guard->write(rest);
                guard->flush();
            }
        });
    } else {
        s->write(out);
        s->flush();
    }
    it = mConns.find(s);
    if (it == mConns.end())
        return;
    // Counts writes, so a merged pair is one reply for closeAfter.
    ++it->replies;
    if (mMis.closeAfter > 0 && it->replies >= mMis.closeAfter) {
        // Let a split reply finish before closing.
        QPointer<QTcpSocket> guard(s);
        QTimer::singleShot(mMis.split ? mMis.splitDelayMs + 50 : 0, this, [guard] {
            if (guard)
                guard->disconnectFromHost();
        });
    }
}

bool SimTcpServer::refusedSet(const QString &line, QByteArray *reply) const
{
    const auto &refused = mProjector->config().refusedSets;
    const QString rest = line.trimmed();
    const int eq = rest.indexOf(QLatin1Char('='));
    if (refused.isEmpty() || eq < 0 || !rest.startsWith(QLatin1String("op "), Qt::CaseInsensitive))
        return false;
    const QString key = commandKey(rest);
    const QString value = rest.mid(eq + 1).trimmed();
    // The entry for key and value wins over the one for the key alone: "op Lens.Lock = ON" tries
    // "lens.lock=on", then "lens.lock".
    QString mode = refused.value(key.toLower() + QLatin1Char('=') + value.toLower());
    if (mode.isEmpty())
        mode = refused.value(key.toLower());
    if (mode.isEmpty())
        return false;
    printLine(QStringLiteral("refused %1 %2 = %3 %4").arg(endpoint(), key.toLower(), value, mode));
    // Stays empty for "silent", which the caller takes as no answer.
    reply->clear();
    if (mode == QLatin1String("unknown"))
        *reply = "Unknown Command";
    else if (mode == QLatin1String("na"))
        *reply = QStringLiteral("OP %1 = NA").arg(key.toUpper()).toLatin1();
    else if (mode == QLatin1String("nack"))
        *reply = QStringLiteral("nack %1 = %2").arg(key.toUpper(), value).toLatin1();
    return true;
}

// Keeps the letter case, so callers lower it or compare without case. "op Gamma ?" gives "Gamma";
// a line without the leading "op " gives an empty key.
QString SimTcpServer::commandKey(const QString &line)
{
    QString rest = line.trimmed();
    if (!rest.startsWith(QLatin1String("op "), Qt::CaseInsensitive))
        return QString();
    rest = rest.mid(3);
    const int eq = rest.indexOf(QLatin1Char('='));
    if (eq >= 0)
        return rest.left(eq).trimmed();
    if (rest.endsWith(QLatin1Char('?')))
        rest.chop(1);
    return rest.trimmed();
}
