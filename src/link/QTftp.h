#pragma once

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
        CommandError = 6 // the server refused the transfer with an ERROR packet
    };

    static constexpr quint16 DefaultServerPort = 69;
    static constexpr int MaxFileNameBytes = 507;

    QTftp();
    ~QTftp() override;

    void startGet(const QString &file, const QString &host, int blocks);
    void startPut(const QString &path, const QString &host);
    void abort();
    void stopThread();

    // Port the requests go to (69 unless changed). Call before a transfer.
    void setServerPort(quint16 port);
    quint16 serverRequestPort() const { return m_requestPort; }
    // How long a download waits for its next block, and the length of one
    // poll of an upload's acknowledgement wait (ten polls make a pass).
    void setTimeouts(int receiveMs, int ackPollMs);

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

    AckResult waitForAck(quint16 block);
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
    char m_buffer[516];
    std::atomic<bool> m_stop{false};

    // Set on the owner's thread before a transfer starts; read by the worker.
    std::atomic<int> m_requestPort{DefaultServerPort};
    std::atomic<int> m_receiveTimeoutMs{1000};
    std::atomic<int> m_ackPollMs{100};
};
