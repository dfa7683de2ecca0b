#include "link/QTftp.h"

#include "common/globals.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUdpSocket>
#include <QtEndian>

#include <cmath>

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

// Reads the next pending datagram whole, with where it came from; false
// when the socket failed.
bool readPending(QUdpSocket *sock, QByteArray &datagram, QHostAddress &sender, quint16 &senderPort)
{
    const qint64 pending = sock->pendingDatagramSize();
    datagram = QByteArray(int(qMax<qint64>(pending, 0)), Qt::Uninitialized);
    const qint64 got = sock->readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
    if (got < 0) {
        qDebug("sock->readDatagram fail.");
        return false;
    }
    datagram.truncate(int(got));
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

void QTftp::abort()
{
    m_stop = true;
}

void QTftp::stopThread()
{
    if (!m_thread.isRunning())
        return;
    QThread *caller = QThread::currentThread();
    if (caller != &m_thread && thread() == &m_thread) {
        // Runs after every transfer already queued; hands the client back to
        // the owner's thread so that it can be destroyed there.
        QMetaObject::invokeMethod(
            this, [this, caller] { moveToThread(caller); }, Qt::BlockingQueuedConnection);
    }
    m_thread.quit();
    m_thread.wait();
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

void QTftp::client_get(QString file, QString host, int blocks)
{
    qDebug("receiving %s", qPrintable(file));

    const QByteArray name = lastComponent(file).toUtf8();
    const QString localPath = dataDir + QLatin1Char('/') + file;
    if (name.isEmpty() || name.size() > MaxFileNameBytes) {
        qWarning("tftp: a file name of %d bytes does not fit a request", int(name.size()));
        emit error(FileError);
        return;
    }

    // The data goes to a temporary file beside the target, which replaces an
    // older copy only once the last block has arrived.
    QFileInfo existing(localPath);
    if (existing.exists()) {
        QFile::setPermissions(localPath, QFile::permissions(localPath) | QFileDevice::WriteOwner
                                             | QFileDevice::WriteUser);
    }
    QSaveFile out(localPath);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning("tftp: cannot create %s: %s", qPrintable(localPath), qPrintable(out.errorString()));
        emit error(FileError);
        return;
    }

    const QHostAddress hostAddress(host);
    m_serverAddress = hostAddress;
    m_serverPort = 0;

    m_sock = new QUdpSocket(this);
    m_sock->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    const int requestLen = buildRequest(m_buffer, OpRrq, name);
    if (hostAddress.isNull()
        || m_sock->writeDatagram(m_buffer, requestLen, hostAddress, quint16(int(m_requestPort)))
               != requestLen) {
        closeSocket();
        out.cancelWriting();
        emit error(NetworkError);
        return;
    }

    if (blocks > 0)
        emit progress(0);

    const int receiveMs = m_receiveTimeoutMs;
    quint16 expected = 1;
    qint64 blockCount = 0; // blocks written, not wrapped
    quint64 bytes = 0;
    int lastPercent = -1;
    QDeadlineTimer deadline(receiveMs);

    for (;;) {
        if (!m_sock->hasPendingDatagrams() && !m_sock->waitForReadyRead(int(deadline.remainingTime()))) {
            if (deadline.hasExpired() || m_sock->state() != QAbstractSocket::BoundState) {
                closeSocket();
                out.cancelWriting();
                emit error(TimeoutError);
                return;
            }
            continue;
        }

        QHostAddress sender;
        quint16 senderPort = 0;
        QByteArray datagram;
        if (!readPending(m_sock, datagram, sender, senderPort)) {
            closeSocket();
            out.cancelWriting();
            emit error(NetworkError);
            return;
        }

        // Only the host the request went to may answer; its first reply
        // fixes its transfer port, from which every later packet must come.
        if (sender.toIPv4Address() != hostAddress.toIPv4Address()
            || (m_serverPort != 0 && senderPort != m_serverPort)) {
            qDebug("tftp: ignoring a datagram from %s:%u", qPrintable(sender.toString()), senderPort);
            continue;
        }
        if (datagram.size() < 4) {
            qDebug("tftp: ignoring a datagram of %d bytes", datagram.size());
            continue;
        }

        const quint16 opcode = word(datagram, 0);
        const quint16 block = word(datagram, 2);
        if (opcode == OpError) {
            qWarning("tftp: %s refused %s: error %s", qPrintable(host), name.constData(),
                     qPrintable(errorPacketText(datagram)));
            m_serverPort = senderPort;
            closeSocket();
            out.cancelWriting();
            emit error(CommandError);
            return;
        }
        if (opcode != OpData) {
            qDebug("tftp: ignoring opcode %u", opcode);
            continue;
        }

        if (block != expected) {
            // A block sent again because our acknowledgement was late or
            // lost is acknowledged once more but not written again.
            if (m_serverPort != 0 && block == quint16(expected - 1)) {
                char ack[4];
                qToBigEndian<quint16>(OpAck, reinterpret_cast<uchar *>(ack));
                qToBigEndian<quint16>(block, reinterpret_cast<uchar *>(ack + 2));
                m_sock->writeDatagram(ack, 4, m_serverAddress, m_serverPort);
                deadline.setRemainingTime(receiveMs);
            } else {
                qDebug("tftp: ignoring block %u while waiting for %u", block, expected);
            }
            continue;
        }

        m_serverAddress = sender;
        m_serverPort = senderPort;

        const int dataLen = qMin(datagram.size(), PacketSize) - 4;
        memcpy(m_buffer, datagram.constData(), size_t(dataLen + 4));
        if (dataLen > 0 && out.write(m_buffer + 4, dataLen) != dataLen) {
            qWarning("tftp: cannot write %s: %s", qPrintable(localPath), qPrintable(out.errorString()));
            closeSocket();
            out.cancelWriting();
            emit error(FileError);
            return;
        }
        ++blockCount;
        bytes += quint64(dataLen);
        const bool last = dataLen < BlockSize;

        // The file is complete before the last block is acknowledged.
        if (last && !out.commit()) {
            qWarning("tftp: cannot save %s: %s", qPrintable(localPath), qPrintable(out.errorString()));
            closeSocket();
            emit error(FileError);
            return;
        }

        qToBigEndian<quint16>(OpAck, reinterpret_cast<uchar *>(m_buffer));
        if (m_sock->writeDatagram(m_buffer, 4, m_serverAddress, m_serverPort) != 4) {
            closeSocket();
            out.cancelWriting();
            emit error(NetworkError);
            return;
        }

        if (blocks > 0) {
            lastPercent = int(qMin(100.0, std::ceil(double(blockCount + 1) * 100.0 / blocks)));
            emit progress(lastPercent);
        }

        if (!last) {
            ++expected;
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
    const int pollMs = m_ackPollMs;
    for (int pass = 0; pass < AckPasses; ++pass) {
        for (int poll = 0; poll < PollsPerPass; ++poll) {
            if (!m_sock->hasPendingDatagrams() && !m_sock->waitForReadyRead(pollMs)) {
                if (m_stop)
                    return AckResult::Stopped;
                continue;
            }
            if (m_stop)
                return AckResult::Stopped;

            QHostAddress sender;
            quint16 senderPort = 0;
            QByteArray datagram;
            if (!readPending(m_sock, datagram, sender, senderPort))
                return AckResult::ReadError;

            if (m_serverAddress.isNull() && m_serverPort == 0) {
                // The first reply must come from the host the request went to.
                if (sender.toIPv4Address() != m_requestHost.toIPv4Address()) {
                    qDebug("tftp: ignoring a reply from %s", qPrintable(sender.toString()));
                    break;
                }
                m_serverAddress = sender;
                m_serverPort = senderPort;
            } else if (sender.toIPv4Address() != m_serverAddress.toIPv4Address()
                       || senderPort != m_serverPort) {
                break;
            }
            if (datagram.size() >= 4 && word(datagram, 0) == OpError) {
                m_lastServerError = errorPacketText(datagram);
                return AckResult::ServerError;
            }
            if (datagram.size() < 4 || word(datagram, 0) != OpAck || word(datagram, 2) != block)
                break;
            return AckResult::Acked;
        }
    }
    return AckResult::Failed;
}

void QTftp::client_put(QString path, QString host)
{
    qDebug("sending %s", qPrintable(path));
    m_stop = false;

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
        if (result == AckResult::Stopped || m_stop) {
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
        if (result != AckResult::Failed || m_stop) {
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
        if (m_stop) {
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
            if (m_sock->writeDatagram(m_buffer, packetLen, m_serverAddress, m_serverPort) != packetLen) {
                fail(NetworkError);
                return;
            }
            result = waitForAck(block);
            if (result != AckResult::Failed || m_stop)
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
