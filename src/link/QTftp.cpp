#include "link/QTftp.h"

#include "common/globals.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUdpSocket>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr quint16 OpRrq = 1;
constexpr quint16 OpWrq = 2;
constexpr quint16 OpData = 3;
constexpr quint16 OpAck = 4;
constexpr quint16 OpError = 5;
constexpr int BlockSize = 512;
constexpr int PacketSize = BlockSize + 4;
constexpr int AckPasses = 3;
constexpr int PollsPerPass = 10;
constexpr int SendTries = 3;
// How often a download acknowledges one block again for a server that sends
// it again; later copies are ignored and the wait runs on.
constexpr int MaxResends = 3;
// Longest stretch a wait runs without looking at the stop flags.
constexpr int StopCheckMs = 50;

// What follows the last path separator; both "/" and "\" separate.
QString lastComponent(const QString &path)
{
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

quint16 word(const QByteArray &datagram, int offset)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(datagram.constData()) + offset);
}

quint16 word(const char *datagram, int offset)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(datagram) + offset);
}

// Makes the complete temporary file the target: on disk first, then renamed
// over an older copy in one step. The new file takes the older copy's mode,
// made writable for its owner, or the usual mode of a new file.
bool replaceWith(QTemporaryFile &done, const QString &target, QString *error)
{
    if (!done.flush() || ::fsync(done.handle()) != 0) {
        *error = done.errorString();
        return false;
    }
    const QFileDevice::Permissions mode = QFileInfo::exists(target)
        ? QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::WriteUser
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
              | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    done.setPermissions(mode);
    if (::rename(QFile::encodeName(done.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    done.setAutoRemove(false);
    return true;
}

} // namespace

QTftp::QTftp()
    : QObject(nullptr)
{
    memset(m_buffer, 0, sizeof m_buffer);
    connect(this, &QTftp::doGet, this, &QTftp::client_get, Qt::AutoConnection);
    connect(this, &QTftp::doPut, this, &QTftp::client_put, Qt::AutoConnection);
}

QTftp::~QTftp()
{
    // Owners stop the thread themselves; this only guards against a
    // forgotten call, since the thread must never outlive the client.
    if (m_thread.isRunning())
        stopThread();
}

void QTftp::setServerPort(quint16 port)
{
    m_requestPort = port;
}

void QTftp::setTimeouts(int receiveMs, int ackPollMs)
{
    m_receiveTimeoutMs = qMax(1, receiveMs);
    m_ackPollMs = qMax(1, ackPollMs);
}

void QTftp::startWorker()
{
    // moveToThread() may only be called from the thread the client lives in;
    // once it lives on its worker the move is already done.
    if (thread() != &m_thread)
        moveToThread(&m_thread);
    if (!m_thread.isRunning())
        m_thread.start(QThread::InheritPriority);
}

void QTftp::startGet(const QString &file, const QString &host, int blocks)
{
    startWorker();
    emit doGet(file, host, blocks);
}

void QTftp::startPut(const QString &path, const QString &host)
{
    startWorker();
    emit doPut(path, host);
}

void QTftp::setDownloadBounds(qint64 maxBytes, int overallMs)
{
    m_maxDownloadBytes = qMax<qint64>(0, maxBytes);
    m_downloadDeadlineMs = qMax(1, overallMs);
}

void QTftp::abort()
{
    m_stop = true;
}

void QTftp::stopThread()
{
    if (!m_thread.isRunning())
        return;
    // The transfer in progress and those still queued end at once.
    m_closing = true;
    QThread *caller = QThread::currentThread();
    if (caller != &m_thread && thread() == &m_thread) {
        // Runs after every transfer already queued; hands the client back to
        // the owner's thread so that it can be destroyed there.
        QMetaObject::invokeMethod(
            this, [this, caller] { moveToThread(caller); }, Qt::BlockingQueuedConnection);
    }
    m_thread.quit();
    m_thread.wait();
    m_closing = false;
}

void QTftp::closeSocket()
{
    if (!m_sock)
        return;
    m_sock->close();
    delete m_sock;
    m_sock = nullptr;
}

int QTftp::buildRequest(char *buffer, quint16 opcode, const QByteArray &name)
{
    qToBigEndian<quint16>(opcode, reinterpret_cast<uchar *>(buffer));
    int len = 2;
    memcpy(buffer + len, name.constData(), size_t(name.size()));
    len += name.size();
    buffer[len++] = '\0';
    memcpy(buffer + len, "octet", 5);
    len += 5;
    buffer[len++] = '\0';
    return len;
}

QString QTftp::errorPacketText(const QByteArray &datagram)
{
    if (datagram.size() < 4)
        return QStringLiteral("(malformed error packet)");
    QByteArray text = datagram.mid(4);
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    return QStringLiteral("%1 \"%2\"").arg(word(datagram, 2)).arg(QString::fromUtf8(text));
}

QTftp::ReceiveResult QTftp::receive(const QDeadlineTimer &deadline, int sliceMs, int *length, quint32 *fromIp,
                                    quint16 *fromPort)
{
    // Straight from the descriptor: a poll, then one read per datagram. An
    // answer is rarely there the moment the packet it answers went out, so
    // the poll comes first.
    const int fd = int(m_sock->socketDescriptor());
    for (;;) {
        if (stopRequested())
            return ReceiveResult::Stopped;
        const qint64 left = deadline.remainingTime();
        pollfd p{fd, POLLIN, 0};
        const int waitMs = left < 0 ? sliceMs : int(qMin<qint64>(left, sliceMs));
        const int ready = ::poll(&p, 1, waitMs);
        if (ready < 0 && errno != EINTR) {
            qDebug("sock->readDatagram fail.");
            return ReceiveResult::ReadError;
        }
        if (ready <= 0) {
            if (deadline.hasExpired())
                return ReceiveResult::TimedOut;
            continue;
        }
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        const ssize_t got = ::recvfrom(fd, m_rxBuffer, sizeof m_rxBuffer, MSG_DONTWAIT | MSG_TRUNC,
                                       reinterpret_cast<sockaddr *>(&from), &fromLen);
        if (got >= 0) {
            *length = int(got);
            *fromIp = ntohl(from.sin_addr.s_addr);
            *fromPort = ntohs(from.sin_port);
            return ReceiveResult::Datagram;
        }
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK && errno != ECONNREFUSED) {
            qDebug("sock->readDatagram fail.");
            return ReceiveResult::ReadError;
        }
    }
}

bool QTftp::sendToServer(const char *packet, int length)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(m_serverAddress.toIPv4Address());
    to.sin_port = htons(m_serverPort);
    return ::sendto(int(m_sock->socketDescriptor()), packet, size_t(length), 0, reinterpret_cast<sockaddr *>(&to),
                    sizeof to)
           == length;
}

void QTftp::client_get(QString file, QString host, int blocks)
{
    qDebug("receiving %s", qPrintable(file));
    m_stop = false;

    const QByteArray name = lastComponent(file).toUtf8();
    const QString localPath = dataDir + QLatin1Char('/') + file;
    if (m_closing) {
        emit error(StoppedError);
        return;
    }
    if (name.isEmpty() || name.size() > MaxFileNameBytes) {
        qWarning("tftp: a file name of %d bytes does not fit a request", int(name.size()));
        emit error(FileError);
        return;
    }

    // The data goes to a temporary file beside the target, which replaces an
    // older copy only once the last block has arrived; until then the older
    // copy, its mode included, stays as it is.
    const QFileInfo target(localPath);
    QTemporaryFile out(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                       + QStringLiteral(".XXXXXX"));
    if (!out.open()) {
        qWarning("tftp: cannot create %s: %s", qPrintable(localPath), qPrintable(out.errorString()));
        emit error(FileError);
        return;
    }

    const QHostAddress hostAddress(host);
    bool isV4 = false;
    const quint32 hostIp = hostAddress.toIPv4Address(&isV4);
    m_serverAddress = hostAddress;
    m_serverPort = 0;

    m_sock = new QUdpSocket(this);
    m_sock->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    const int requestLen = buildRequest(m_buffer, OpRrq, name);
    if (!isV4
        || m_sock->writeDatagram(m_buffer, requestLen, hostAddress, quint16(int(m_requestPort)))
               != requestLen) {
        closeSocket();
        emit error(NetworkError);
        return;
    }

    if (blocks > 0)
        emit progress(0);

    const auto fail = [this](int code) {
        closeSocket();
        emit error(code);
    };

    const int receiveMs = m_receiveTimeoutMs;
    const qint64 maxBytes = m_maxDownloadBytes;
    const QDeadlineTimer overall(m_downloadDeadlineMs);
    quint16 expected = 1;
    qint64 blockCount = 0; // blocks written, not wrapped
    quint64 bytes = 0;
    int lastPercent = -1;
    int resends = 0; // acknowledgements sent again for the current block
    QDeadlineTimer deadline(receiveMs);

    for (;;) {
        int length = 0;
        quint32 fromIp = 0;
        quint16 fromPort = 0;
        switch (receive(qMin(deadline, overall), StopCheckMs, &length, &fromIp, &fromPort)) {
        case ReceiveResult::Datagram:
            break;
        case ReceiveResult::TimedOut:
            if (overall.hasExpired())
                qWarning("tftp: %s took longer than %d ms", name.constData(), int(m_downloadDeadlineMs));
            fail(TimeoutError);
            return;
        case ReceiveResult::Stopped:
            fail(StoppedError);
            return;
        case ReceiveResult::ReadError:
            fail(NetworkError);
            return;
        }

        // Only the host the request went to may answer; its first reply
        // fixes its transfer port, from which every later packet must come.
        if (fromIp != hostIp || (m_serverPort != 0 && fromPort != m_serverPort)) {
            qDebug("tftp: ignoring a datagram from %s:%u", qPrintable(QHostAddress(fromIp).toString()), fromPort);
            continue;
        }
        if (length < 4) {
            qDebug("tftp: ignoring a datagram of %d bytes", length);
            continue;
        }

        const quint16 opcode = word(m_rxBuffer, 0);
        const quint16 block = word(m_rxBuffer, 2);
        if (opcode == OpError) {
            qWarning("tftp: %s refused %s: error %s", qPrintable(host), name.constData(),
                     qPrintable(errorPacketText(QByteArray(m_rxBuffer, qMin<int>(length, sizeof m_rxBuffer)))));
            m_serverPort = fromPort;
            fail(CommandError);
            return;
        }
        if (opcode != OpData) {
            qDebug("tftp: ignoring opcode %u", opcode);
            continue;
        }

        if (block != expected) {
            // A block sent again because our acknowledgement was late or
            // lost is acknowledged once more but not written again. Only a
            // few times does that buy the server more time.
            if (m_serverPort != 0 && block == quint16(expected - 1) && resends < MaxResends) {
                ++resends;
                char ack[4];
                qToBigEndian<quint16>(OpAck, reinterpret_cast<uchar *>(ack));
                qToBigEndian<quint16>(block, reinterpret_cast<uchar *>(ack + 2));
                sendToServer(ack, 4);
                deadline.setRemainingTime(receiveMs);
            } else {
                qDebug("tftp: ignoring block %u while waiting for %u", block, expected);
            }
            continue;
        }

        m_serverPort = fromPort;

        const int dataLen = qMin(length, PacketSize) - 4;
        if (maxBytes > 0 && qint64(bytes) + dataLen > maxBytes) {
            qWarning("tftp: %s grows beyond %lld bytes", name.constData(), maxBytes);
            fail(SizeError);
            return;
        }
        if (dataLen > 0 && out.write(m_rxBuffer + 4, dataLen) != dataLen) {
            qWarning("tftp: cannot write %s: %s", qPrintable(localPath), qPrintable(out.errorString()));
            fail(FileError);
            return;
        }
        ++blockCount;
        bytes += quint64(dataLen);
        const bool last = dataLen < BlockSize;

        // The file is complete before the last block is acknowledged.
        QString saveError;
        if (last && !replaceWith(out, localPath, &saveError)) {
            qWarning("tftp: cannot save %s: %s", qPrintable(localPath), qPrintable(saveError));
            fail(FileError);
            return;
        }

        // The DATA's header becomes the ACK of its block.
        qToBigEndian<quint16>(OpAck, reinterpret_cast<uchar *>(m_rxBuffer));
        if (!sendToServer(m_rxBuffer, 4)) {
            fail(NetworkError);
            return;
        }

        if (blocks > 0) {
            lastPercent = int(qMin(100.0, std::ceil(double(blockCount + 1) * 100.0 / blocks)));
            emit progress(lastPercent);
        }

        if (!last) {
            ++expected;
            resends = 0;
            deadline.setRemainingTime(receiveMs);
            continue;
        }

        qDebug("received %lld blocks, %llu bytes", blockCount, bytes);
        closeSocket();
        if (blocks > 0 && lastPercent < 100)
            emit progress(100);
        emit fileReceived(localPath);
        return;
    }
}

QTftp::AckResult QTftp::waitForAck(quint16 block)
{
    // A wait runs in passes; a packet of the server that is not the awaited
    // acknowledgement (its last one again: our DATA went missing) ends a
    // pass early, so that the block goes out again sooner. Datagrams from
    // anyone else are passed over without shortening the pass.
    const int pollMs = m_ackPollMs;
    for (int pass = 0; pass < AckPasses; ++pass) {
        const QDeadlineTimer deadline(qint64(pollMs) * PollsPerPass);
        for (bool passOver = false; !passOver;) {
            int length = 0;
            quint32 fromIp = 0;
            quint16 fromPort = 0;
            switch (receive(deadline, qMin(pollMs, int(StopCheckMs)), &length, &fromIp, &fromPort)) {
            case ReceiveResult::Datagram:
                break;
            case ReceiveResult::TimedOut:
                passOver = true;
                continue;
            case ReceiveResult::Stopped:
                return AckResult::Stopped;
            case ReceiveResult::ReadError:
                return AckResult::ReadError;
            }
            if (stopRequested())
                return AckResult::Stopped;

            const bool first = m_serverAddress.isNull() && m_serverPort == 0;
            if (first ? fromIp != m_requestHost.toIPv4Address()
                      : fromIp != m_serverAddress.toIPv4Address() || fromPort != m_serverPort) {
                // The first reply must come from the host the request went
                // to, every later one from the transfer port it chose.
                qDebug("tftp: ignoring a datagram from %s:%u", qPrintable(QHostAddress(fromIp).toString()), fromPort);
                continue;
            }
            if (length >= 4 && word(m_rxBuffer, 0) == OpError) {
                m_lastServerError = errorPacketText(QByteArray(m_rxBuffer, qMin<int>(length, sizeof m_rxBuffer)));
                return AckResult::ServerError;
            }
            if (length < 4 || word(m_rxBuffer, 0) != OpAck || word(m_rxBuffer, 2) != block) {
                passOver = !first;
                continue;
            }
            if (first) {
                m_serverAddress = QHostAddress(fromIp);
                m_serverPort = fromPort;
            }
            return AckResult::Acked;
        }
    }
    return AckResult::Failed;
}

void QTftp::client_put(QString path, QString host)
{
    qDebug("sending %s", qPrintable(path));
    m_stop = false;
    if (m_closing) {
        emit error(StoppedError);
        return;
    }

    const QString fileName = lastComponent(path);
    const QByteArray name = fileName.toUtf8();
    QFile in(path);
    if (name.isEmpty() || name.size() > MaxFileNameBytes) {
        qWarning("tftp: a file name of %d bytes does not fit a request", int(name.size()));
        emit error(FileError);
        return;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning("tftp: cannot read %s: %s", qPrintable(path), qPrintable(in.errorString()));
        emit error(FileError);
        return;
    }

    m_requestHost = QHostAddress(host);
    m_sock = new QUdpSocket(this);
    m_sock->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    const int requestLen = buildRequest(m_buffer, OpWrq, name);

    emit progressCalibration(0, host);
    emit progress(0);

    const auto fail = [this](int code) {
        closeSocket();
        emit error(code);
    };
    const auto reportWaitFailure = [&](AckResult result) {
        if (result == AckResult::Stopped || stopRequested()) {
            fail(StoppedError);
        } else if (result == AckResult::ServerError) {
            qWarning("tftp: %s refused %s: error %s", qPrintable(host), name.constData(),
                     qPrintable(m_lastServerError));
            fail(CommandError);
        } else if (result == AckResult::ReadError) {
            fail(NetworkError);
        } else {
            fail(TimeoutError);
        }
    };

    AckResult result = AckResult::Failed;
    for (int attempt = 0; attempt < SendTries; ++attempt) {
        if (m_requestHost.isNull()
            || m_sock->writeDatagram(m_buffer, requestLen, m_requestHost, quint16(int(m_requestPort)))
                   != requestLen) {
            fail(NetworkError);
            return;
        }
        m_serverAddress = QHostAddress();
        m_serverPort = 0;
        result = waitForAck(0);
        if (result == AckResult::Acked)
            break;
        if (result != AckResult::Failed || stopRequested()) {
            reportWaitFailure(result);
            return;
        }
    }
    if (result != AckResult::Acked) {
        reportWaitFailure(result);
        return;
    }

    // Every file ends with a short block, an empty one when its size is a
    // multiple of 512, so there is always at least one block.
    const qint64 total = in.size() / BlockSize + 1;
    quint16 block = 1;
    qint64 blockCount = 0;
    quint64 bytes = 0;
    int lastPercent = -1;
    for (;;) {
        if (stopRequested()) {
            fail(StoppedError);
            return;
        }
        qToBigEndian<quint16>(OpData, reinterpret_cast<uchar *>(m_buffer));
        qToBigEndian<quint16>(block, reinterpret_cast<uchar *>(m_buffer + 2));
        const qint64 dataLen = in.read(m_buffer + 4, BlockSize);
        if (dataLen < 0) {
            qWarning("tftp: cannot read %s: %s", qPrintable(path), qPrintable(in.errorString()));
            fail(FileError);
            return;
        }
        const int packetLen = int(dataLen) + 4;

        result = AckResult::Failed;
        for (int attempt = 0; attempt < SendTries; ++attempt) {
            if (!sendToServer(m_buffer, packetLen)) {
                fail(NetworkError);
                return;
            }
            result = waitForAck(block);
            if (result != AckResult::Failed || stopRequested())
                break;
        }
        if (result != AckResult::Acked) {
            reportWaitFailure(result);
            return;
        }
        ++blockCount;
        bytes += quint64(dataLen);

        const int percent = int(qMin<qint64>(100, (blockCount + 1) * 100 / total));
        if (percent > lastPercent) {
            emit progress(percent);
            emit progressCalibration(percent, host);
            lastPercent = percent;
        }

        if (dataLen == BlockSize) {
            ++block;
            continue;
        }

        qDebug("sent %lld blocks, %llu bytes", blockCount, bytes);
        closeSocket();
        emit fileSent(fileName);
        emit fileSentCalibration(fileName, host);
        return;
    }
}
