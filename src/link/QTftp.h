#pragma once

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

class QUdpSocket;

// TFTP client (RFC 1350, octet mode, 512-byte blocks, one block in flight).
//
// The client moves itself to its own worker thread on the first transfer;
// every transfer then runs there, one after the other, and reports back
// through queued signals. Owners call stopThread() before destroying it.
//
// A server cannot keep a transfer alive at will: a download ends after an
// overall deadline and when it grows beyond a size bound (both set with
// setDownloadBounds()); a block sent again resets the wait for the next one
// only a few times; datagrams from anyone but the server are passed over
// without shortening a wait; abort() stops a transfer in either direction.
// A download goes to a temporary file beside the target, which replaces an
// older copy (and takes its mode, made writable) only once it is complete.
class QTftp : public QObject
{
    Q_OBJECT

public:
    enum ErrorCode {
        NoError = 0,
        TimeoutError = 1,
        BindError = 2,
        FileError = 3,
        NetworkError = 4,
        StoppedError = 5,
        CommandError = 6, // the server refused the transfer with an ERROR packet
        SizeError = 7     // a download grew beyond its size bound
    };

    static constexpr quint16 DefaultServerPort = 69;
    static constexpr int MaxFileNameBytes = 507;
    static constexpr qint64 DefaultMaxDownloadBytes = qint64(256) * 1024 * 1024;
    static constexpr int DefaultDownloadDeadlineMs = 10 * 60 * 1000;

    QTftp();
    ~QTftp() override;

    void startGet(const QString &file, const QString &host, int blocks);
    void startPut(const QString &path, const QString &host);
    // Stops the transfer in progress (it reports StoppedError).
    void abort();
    // Stops the transfer in progress and every one still queued (each reports
    // StoppedError), ends the worker thread and hands the client back to the
    // caller's thread. The client can start new transfers afterwards.
    void stopThread();

    // Port the requests go to (69 unless changed). Call before a transfer.
    void setServerPort(quint16 port);
    quint16 serverRequestPort() const { return m_requestPort; }
    // How long a download waits for its next block, and the length of one
    // poll of an upload's acknowledgement wait (ten polls make a pass).
    void setTimeouts(int receiveMs, int ackPollMs);
    // Bounds of the next downloads: at most maxBytes of data (0: no bound) and
    // at most overallMs from the request to the last block.
    void setDownloadBounds(qint64 maxBytes, int overallMs);

signals:
    void fileSent(QString fileName);
    void fileReceived(QString localPath);
    void doGet(QString file, QString host, int blocks);
    void doPut(QString path, QString host);
    void doServer();
    void error(int code);
    void progress(int percent);
    void send(bool enabled);
    void fileSentCalibration(QString fileName, QString host);
    void fileReceivedCalibration(QString fileName);
    void progressCalibration(int percent, QString host);
    void errortomsg(int code, QString text);

public slots:
    void client_get(QString file, QString host, int blocks);
    void client_put(QString path, QString host);

private:
    enum class AckResult { Acked, Failed, Stopped, ServerError, ReadError };
    enum class ReceiveResult { Datagram, TimedOut, Stopped, ReadError };

    AckResult waitForAck(quint16 block);
    // Waits for the next datagram until the deadline, watching the stop flags.
    // On Datagram, m_rxBuffer holds its first bytes (*length is its full size)
    // and *fromIp / *fromPort its sender.
    ReceiveResult receive(const QDeadlineTimer &deadline, int sliceMs, int *length, quint32 *fromIp,
                          quint16 *fromPort);
    // Sends a packet to the server's transfer port; false when it did not go out.
    bool sendToServer(const char *packet, int length);
    bool stopRequested() const { return m_stop || m_closing; }
    void startWorker();
    void closeSocket();
    static int buildRequest(char *buffer, quint16 opcode, const QByteArray &name);
    static QString errorPacketText(const QByteArray &datagram);

    QThread m_thread;
    QUdpSocket *m_sock = nullptr;
    QHostAddress m_serverAddress;
    QHostAddress m_requestHost;    // where an upload's request went
    QString m_lastServerError;     // text of the last ERROR packet seen
    quint16 m_serverPort = 0;
    char m_buffer[516];   // requests and DATA packets going out
    char m_rxBuffer[520]; // the datagram last received (its head, when longer)
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_closing{false}; // stopThread() in progress

    // Set on the owner's thread before a transfer starts; read by the worker.
    std::atomic<int> m_requestPort{DefaultServerPort};
    std::atomic<int> m_receiveTimeoutMs{1000};
    std::atomic<int> m_ackPollMs{100};
    std::atomic<qint64> m_maxDownloadBytes{DefaultMaxDownloadBytes};
    std::atomic<int> m_downloadDeadlineMs{DefaultDownloadDeadlineMs};
};
