/*
 * Serves and receives files over TFTP and can misbehave on purpose at a chosen block. A request
 * arrives on the main socket and gets a Session with a socket and timer of its own; from then on
 * readSession moves it forward by the client's packets and retransmit by time-outs. New DATA and
 * ACK packets go through sendPacket, where most faults strike, while repeats are written straight
 * to the socket and so escape them. Sessions are raw pointers owned by m_sessions and freed only
 * by finish, so code that may run later has to ask alive() before it touches one.
 */
#include "SimTftpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

namespace {

constexpr quint16 OpRrq = 1;
constexpr quint16 OpWrq = 2;
constexpr quint16 OpData = 3;
constexpr quint16 OpAck = 4;
constexpr quint16 OpError = 5;
constexpr int BlockSize = 512;
constexpr int StrayCount = 9;
constexpr int StrayDelayMs = 300;
// A hostile stream goes on until the client has been quiet this long.
constexpr int HostileQuietMs = 3000;

// TFTP numbers are big-endian: the bytes 01 02 read as 258. There is no length test, so callers
// make sure the packet holds at least offset + 2 bytes.
quint16 word(const QByteArray &d, int offset)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(d.constData()) + offset);
}

void appendWord(QByteArray &d, quint16 value)
{
    d.append(char(value >> 8));
    d.append(char(value & 0xff));
}

// DATA, ACK and ERROR share one layout, two 16-bit words and then the payload. For an ERROR the
// second word carries the error code instead of a block number.
QByteArray packet(quint16 opcode, quint16 block, const QByteArray &payload = QByteArray())
{
    QByteArray d;
    d.reserve(4 + payload.size());
    appendWord(d, opcode);
    appendWord(d, block);
    d.append(payload);
    return d;
}

// A client is told apart by address and port together, so one host can run several transfers at
// once from different ports.
QString keyOf(const QHostAddress &peer, quint16 port)
{
    return peer.toString() + QLatin1Char(':') + QString::number(port);
}

} // namespace

// State of one transfer. Exactly one of source and target is set, depending on the direction.
struct SimTftpServer::Session
{
    QString key;
    QUdpSocket *socket = nullptr;
    QTimer *timer = nullptr;
    QHostAddress peer;
    quint16 peerPort = 0;
    bool upload = false;
    QString name;
    QFile *source = nullptr;    // download
    QSaveFile *target = nullptr; // upload
    quint16 block = 0;          // last DATA sent (download) or last block acknowledged (upload)
    // Fault blocks are compared with this number, not with block, which returns to 0 after 65535;
    // a fault therefore strikes once in a long transfer and not again after each wrap.
    qint64 index = 0;           // the same, not wrapped
    bool lastSent = false;      // download: the short block is out
    bool done = false;          // upload: complete, lingering to acknowledge repeats
    bool silent = false;
    bool lostOne = false;       // LoseIncoming has struck
    bool strayDone = false;     // StrayBurst has struck
    bool repeating = false;     // ResendPrevious has struck: lastPacket goes out for ever
    QElapsedTimer heard;        // since the client's last packet
    QByteArray lastPacket;
    int retriesLeft = 0;
};

SimTftpServer::SimTftpServer(QObject *parent)
    : QObject(parent)
{
}

SimTftpServer::~SimTftpServer()
{
    close();
}

bool SimTftpServer::listen(const QHostAddress &address, quint16 port)
{
    // Makes a repeated listen a restart: running transfers are ended and the old socket is gone
    // before the new one binds, even on the same address and port.
    close();
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(address, port)) {
        // The text has to be copied before the socket that holds it is deleted.
        m_errorString = m_socket->errorString();
        delete m_socket;
        m_socket = nullptr;
        return false;
    }
    // Kept because the socket of each transfer is bound to the same address later.
    m_address = address;
    connect(m_socket, &QUdpSocket::readyRead, this, &SimTftpServer::readRequests);
    return true;
}

void SimTftpServer::close()
{
    dropTransfers();
    delete m_socket;
    m_socket = nullptr;
}

void SimTftpServer::dropTransfers()
{
    // Works on a copy of the list, since finish removes each session from m_sessions while the
    // loop runs.
    const auto sessions = m_sessions.values();
    for (Session *s : sessions)
        finish(s, false);
}

bool SimTftpServer::isListening() const
{
    return m_socket != nullptr;
}

quint16 SimTftpServer::port() const
{
    return m_socket ? m_socket->localPort() : 0;
}

void SimTftpServer::setRootDir(const QString &dir)
{
    m_rootDir = dir;
    QDir().mkpath(dir);
}

void SimTftpServer::setFault(Fault fault, int block)
{
    m_fault = fault;
    m_faultBlock = block;
}

void SimTftpServer::setErrorPacket(int code, const QString &message)
{
    m_errorCode = code;
    m_errorMessage = message;
}

void SimTftpServer::setStrayAddress(const QHostAddress &address)
{
    m_strayAddress = address;
}

void SimTftpServer::setRetransmit(int timeoutMs, int retries)
{
    // Zero or negative settings are raised to 1 ms and to no retries, so the timer always gets a
    // usable interval.
    m_retransmitMs = qMax(1, timeoutMs);
    m_retries = qMax(0, retries);
}

bool SimTftpServer::faultFromName(const QString &name, Fault *fault)
{
    static const QHash<QString, Fault> names = {
        {QStringLiteral("none"), NoFault},       {QStringLiteral("drop"), DropBlock},
        {QStringLiteral("duplicate"), DuplicateBlock}, {QStringLiteral("error"), SendError},
        {QStringLiteral("other-port"), OtherPort}, {QStringLiteral("silent"), StaySilent},
        {QStringLiteral("lose"), LoseIncoming}, {QStringLiteral("resend-previous"), ResendPrevious},
        {QStringLiteral("endless"), Endless}, {QStringLiteral("strays"), StrayBurst}};
    // Case and surrounding blanks do not matter. An unknown name leaves *fault as it was.
    const auto it = names.constFind(name.trimmed().toLower());
    if (it == names.constEnd())
        return false;
    *fault = it.value();
    return true;
}

QString SimTftpServer::safePath(const QString &name) const
{
    // Only plain names inside the root folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return QString();
    // An empty result means the name is refused. The client chooses the name, so without the test
    // above "../x" would reach a file outside the root folder.
    return m_rootDir + QLatin1Char('/') + name;
}

bool SimTftpServer::faultAt(Fault fault, const Session *s) const
{
    // For DATA the index is raised before sending, so the first block is 1. For an upload it is
    // the block being acknowledged, and 0 is the answer to the request itself.
    return m_fault == fault && s->index == m_faultBlock;
}

bool SimTftpServer::alive(const Session *s) const
{
    // Compares pointers without following them, so it may be asked about a session that has
    // already been deleted.
    for (const Session *x : m_sessions) {
        if (x == s)
            return true;
    }
    return false;
}

void SimTftpServer::sendError(QUdpSocket *socket, const QHostAddress &peer, quint16 peerPort, int code,
                              const QString &message)
{
    // The message ends in a zero byte as the protocol demands: code 2 gives 00 05 00 02, the text,
    // 00.
    QByteArray d = packet(OpError, quint16(code), message.toUtf8());
    d.append('\0');
    socket->writeDatagram(d, peer, peerPort);
}

void SimTftpServer::readRequests()
{
    // The socket is tested anew in each round because handling a request emits a signal, and a
    // slot that closes the server sets it to null.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        QHostAddress peer;
        quint16 peerPort = 0;
        QByteArray d(int(qMax<qint64>(m_socket->pendingDatagramSize(), 0)), Qt::Uninitialized);
        const qint64 got = m_socket->readDatagram(d.data(), d.size(), &peer, &peerPort);
        if (got < 0)
            continue;
        d.truncate(int(got));
        handleRequest(d, peer, peerPort);
    }
}

void SimTftpServer::handleRequest(const QByteArray &d, const QHostAddress &peer, quint16 peerPort)
{
    if (d.size() < 4)
        return;
    const quint16 opcode = word(d, 0);
    if (opcode != OpRrq && opcode != OpWrq)
        return;
    ++m_requestCount;

    // After the opcode come name and mode, each ended by a zero byte: "a.txt\0octet\0" gives
    // "a.txt" and "octet". Fields after the mode are not looked at, so blocks stay at 512 bytes
    // whatever options a client asks for.
    const QList<QByteArray> fields = d.mid(2).split('\0');
    const QString name = fields.value(0).isEmpty() ? QString() : QString::fromUtf8(fields.value(0));
    const QString mode = QString::fromLatin1(fields.value(1)).toLower();
    const bool upload = opcode == OpWrq;
    emit requestReceived(name, upload);

    // The request has been counted and announced by now, but no session is made and nothing is
    // sent.
    if (m_fault == StaySilent && m_faultBlock <= 0)
        return;

    const QString key = keyOf(peer, peerPort);
    if (Session *s = m_sessions.value(key)) {
        // The same request again: our first answer went missing.
        if (s->upload == upload && s->name == name && s->index == 0 && !s->silent && !s->lastPacket.isEmpty())
            s->socket->writeDatagram(s->lastPacket, s->peer, s->peerPort);
        return;
    }

    auto *socket = new QUdpSocket(this);
    // Port 0 lets the system pick a free port. The client learns it from the first answer and
    // sends the rest of the transfer there, which keeps the main socket free for new requests.
    if (!socket->bind(m_address, 0)) {
        delete socket;
        return;
    }
    const QString path = safePath(name);
    if (mode != QLatin1String("octet")) {
        sendError(socket, peer, peerPort, 0, QStringLiteral("Only octet mode is supported"));
        socket->deleteLater();
        return;
    }
    if (path.isEmpty()) {
        sendError(socket, peer, peerPort, 2, QStringLiteral("Access violation"));
        socket->deleteLater();
        return;
    }
    if (m_fault == SendError && m_faultBlock <= 0) {
        sendError(socket, peer, peerPort, m_errorCode, m_errorMessage);
        socket->deleteLater();
        return;
    }

    auto *s = new Session;
    s->key = key;
    s->socket = socket;
    s->peer = peer;
    s->peerPort = peerPort;
    s->upload = upload;
    s->name = name;
    if (upload) {
        // Writes to a temporary file and replaces the target only on commit, so an upload that
        // breaks off leaves an older file of that name intact.
        s->target = new QSaveFile(path);
        if (!s->target->open(QIODevice::WriteOnly)) {
            sendError(socket, peer, peerPort, 2, QStringLiteral("Access violation"));
            delete s->target;
            delete s;
            socket->deleteLater();
            return;
        }
    } else {
        s->source = new QFile(path);
        if (!s->source->open(QIODevice::ReadOnly)) {
            sendError(socket, peer, peerPort, 1, QStringLiteral("File not found"));
            delete s->source;
            delete s;
            socket->deleteLater();
            return;
        }
    }
    s->heard.start();
    s->timer = new QTimer(this);
    s->timer->setSingleShot(true);
    connect(s->timer, &QTimer::timeout, this, [this, s] { retransmit(s); });
    connect(socket, &QUdpSocket::readyRead, this, [this, s] { readSession(s); });
    // Has to come before the first packet: a fault in sendPacket may call finish, which does
    // nothing for a session that is not in the table.
    m_sessions.insert(key, s);

    if (upload)
        sendPacket(s, packet(OpAck, 0));
    else
        sendNextData(s);
}

// Sends a DATA or ACK packet of the session, applying the fault set for its block.
void SimTftpServer::sendPacket(Session *s, const QByteArray &p, bool remember)
{
    // Each newly sent packet restores the full number of retries, so the limit applies to one
    // block and not to the whole transfer.
    if (remember) {
        s->lastPacket = p;
        s->retriesLeft = m_retries;
    }
    if (faultAt(StaySilent, s))
        s->silent = true;
    // The time-out finds the flag set and ends the session. With 500 ms and 5 retries it lingers
    // for 3000 ms.
    if (s->silent) {
        // Linger without a word until the client has surely given up.
        s->timer->start(m_retransmitMs * (m_retries + 1));
        return;
    }
    if (faultAt(SendError, s)) {
        sendError(s->socket, s->peer, s->peerPort, m_errorCode, m_errorMessage);
        finish(s, false);
        return;
    }
    if (faultAt(StrayBurst, s) && !s->strayDone) {
        // Junk from another host first: a copy of the packet, a short one and
        // noise; the real packet follows late.
        s->strayDone = true;
        for (int i = 0; i < StrayCount; ++i) {
            // By turns the packet itself, two bytes that are too short for a header, and noise of
            // 102, 105 or 108 bytes. They go out 10 ms apart, the last after 80 ms, well ahead of
            // the real packet at 300 ms.
            QByteArray junk = i % 3 == 0 ? p : i % 3 == 1 ? QByteArray("\0\4", 2) : QByteArray(100 + i, char(0xA5));
            QTimer::singleShot(i * 10, this, [this, s, junk] {
                if (!alive(s))
                    return;
                QUdpSocket stray;
                stray.bind(m_strayAddress.isNull() ? m_address : m_strayAddress, 0);
                stray.writeDatagram(junk, s->peer, s->peerPort);
            });
        }
        QTimer::singleShot(StrayDelayMs, this, [this, s, p] {
            if (alive(s))
                s->socket->writeDatagram(p, s->peer, s->peerPort);
        });
        if (!s->done)
            s->timer->start(StrayDelayMs + m_retransmitMs);
        return;
    }
    // Only this first sending is left out. The timer still starts, and retransmit then writes the
    // stored packet directly, so the block arrives one time-out late.
    const bool drop = faultAt(DropBlock, s);
    if (faultAt(OtherPort, s)) {
        auto *stray = new QUdpSocket(this);
        stray->bind(m_strayAddress.isNull() ? m_address : m_strayAddress, 0);
        QByteArray wrong = p;
        // Inverts the payload but keeps the four header bytes, so the copy carries the right block
        // number with wrong content. The genuine packet still follows from the session's own port.
        for (int i = 4; i < wrong.size(); ++i)
            wrong[i] = char(~wrong[i]);
        stray->writeDatagram(wrong, s->peer, s->peerPort);
        stray->deleteLater();
    }
    if (!drop)
        s->socket->writeDatagram(p, s->peer, s->peerPort);
    if (faultAt(DuplicateBlock, s))
        s->socket->writeDatagram(p, s->peer, s->peerPort);
    if (!s->done)
        s->timer->start(m_retransmitMs);
}

void SimTftpServer::sendNextData(Session *s)
{
    // With the fault at block 3, block 2 is repeated once it has been acknowledged. Block 1 is
    // always sent properly, since there must be a block to repeat.
    if (m_fault == ResendPrevious && s->index > 0 && s->index + 1 >= m_faultBlock) {
        // The block acknowledged last comes again instead of the next one.
        s->repeating = true;
        s->socket->writeDatagram(s->lastPacket, s->peer, s->peerPort);
        s->timer->start(m_retransmitMs);
        return;
    }
    QByteArray data = s->source->read(BlockSize);
    // Padding every short read to a full block means the end is never signalled; the stream stops
    // when the client sends an error or no longer acknowledges.
    if (m_fault == Endless && data.size() < BlockSize)
        data.append(QByteArray(BlockSize - data.size(), 'E'));
    ++s->block;
    ++s->index;
    // A short block marks the end. A file of exactly 1024 bytes therefore needs a third, empty
    // block after its two full ones.
    s->lastSent = data.size() < BlockSize;
    sendPacket(s, packet(OpData, s->block, data));
}

void SimTftpServer::readSession(Session *s)
{
    while (alive(s) && s->socket->hasPendingDatagrams()) {
        QHostAddress peer;
        quint16 peerPort = 0;
        QByteArray d(int(qMax<qint64>(s->socket->pendingDatagramSize(), 0)), Qt::Uninitialized);
        const qint64 got = s->socket->readDatagram(d.data(), d.size(), &peer, &peerPort);
        if (got < 0)
            continue;
        d.truncate(int(got));
        // A packet from any other address or port is answered with an error to its sender, and the
        // transfer itself goes on undisturbed.
        if (peer.toIPv4Address() != s->peer.toIPv4Address() || peerPort != s->peerPort) {
            sendError(s->socket, peer, peerPort, 5, QStringLiteral("Unknown transfer ID"));
            continue;
        }
        s->heard.restart();
        if (s->silent || d.size() < 4)
            continue;
        const quint16 opcode = word(d, 0);
        const quint16 block = word(d, 2);
        if (opcode == OpError) {
            finish(s, false);
            return;
        }
        if (!s->upload) {
            // Only the acknowledgement of the block in flight moves on; a late
            // repeat of an older one is ignored (no apprentice's resends).
            if (opcode == OpAck && block != s->block)
                ++m_repeatsReceived;
            if (opcode != OpAck || block != s->block || s->repeating)
                continue;
            if (faultAt(LoseIncoming, s) && !s->lostOne) {
                // The timer is left running, so the time-out sends the block again; the flag lets
                // the second acknowledgement through.
                s->lostOne = true; // as if lost: DATA goes out again on time-out
                continue;
            }
            s->timer->stop();
            if (s->lastSent) {
                finish(s, true);
                return;
            }
            sendNextData(s);
            continue;
        }
        if (opcode != OpData)
            continue;
        if (block == s->block) {
            // A repeat of the block acknowledged last: acknowledge it again.
            ++m_repeatsReceived;
            s->socket->writeDatagram(packet(OpAck, block), s->peer, s->peerPort);
            continue;
        }
        // The cast is needed because the sum is computed as int: after block 65535 it would be
        // 65536, while the client sends 0.
        if (s->done || block != quint16(s->block + 1))
            continue;
        // Tests one more than the index, because the block that has just come in is not counted
        // yet.
        if (m_fault == LoseIncoming && s->index + 1 == m_faultBlock && !s->lostOne) {
            s->lostOne = true; // as if lost: the client has to send it again
            continue;
        }
        const QByteArray payload = d.mid(4, BlockSize);
        if (!payload.isEmpty() && s->target->write(payload) != payload.size()) {
            sendError(s->socket, s->peer, s->peerPort, 3, QStringLiteral("Disk full or allocation exceeded"));
            finish(s, false);
            return;
        }
        s->block = block;
        ++s->index;
        // Fewer than 512 bytes end the file, and a bare header counts too: it closes a file whose
        // size is a multiple of 512.
        const bool last = d.size() - 4 < BlockSize;
        if (last) {
            // The file is in place before the client hears it has arrived.
            if (faultAt(StaySilent, s) || faultAt(SendError, s)) {
                // The file is not committed here, so a client that hears nothing or an error also
                // leaves no file behind. The return is needed because the error case has already
                // deleted the session.
                sendPacket(s, packet(OpAck, block));
                return;
            }
            const bool saved = s->target->commit();
            s->done = true;
            // Reported when the file is in place, not when the session ends; finish sees done and
            // does not report it a second time.
            emit transferFinished(s->name, true, saved);
            if (!saved) {
                sendError(s->socket, s->peer, s->peerPort, 3, QStringLiteral("Disk full or allocation exceeded"));
                finish(s, false);
                return;
            }
            sendPacket(s, packet(OpAck, block));
            // Stay a while to acknowledge a repeat of the last block.
            s->timer->start(m_retransmitMs * 2);
            continue;
        }
        sendPacket(s, packet(OpAck, block));
    }
}

void SimTftpServer::retransmit(Session *s)
{
    if (!alive(s))
        return;
    if (s->repeating) {
        if (s->heard.elapsed() > HostileQuietMs) {
            finish(s, false);
            return;
        }
        s->socket->writeDatagram(s->lastPacket, s->peer, s->peerPort);
        s->timer->start(m_retransmitMs);
        return;
    }
    // A completed upload ends here as a success after lingering; a silent session or one out of
    // retries ends as a failure.
    if (s->silent || s->done || s->retriesLeft <= 0) {
        finish(s, s->done);
        return;
    }
    --s->retriesLeft;
    s->socket->writeDatagram(s->lastPacket, s->peer, s->peerPort);
    s->timer->start(m_retransmitMs);
}

void SimTftpServer::finish(Session *s, bool ok)
{
    if (!alive(s))
        return;
    // Taken out of the table before the signal below, so a slot that closes the server does not
    // finish this session twice.
    m_sessions.remove(s->key);
    s->timer->stop();
    // deleteLater keeps timer and socket alive until control returns to the event loop. Cutting
    // their signals first makes sure none of them reaches a handler with the deleted session.
    s->timer->disconnect(this);
    s->socket->disconnect(this);
    s->timer->deleteLater();
    s->socket->deleteLater();
    if (!s->done)
        emit transferFinished(s->name, s->upload, ok);
    // Discards the partial file; one that was already committed is left alone.
    if (s->target && !s->done)
        s->target->cancelWriting();
    delete s->target;
    delete s->source;
    delete s;
}
