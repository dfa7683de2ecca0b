#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QUdpSocket;
class QTimer;
class QFile;

// The projector simulator's TFTP server: RFC 1350, octet mode, one transfer
// per client port, each on a fresh port of its own (its transfer ID).
// Uploaded files are kept in the root folder (written to a temporary name and
// renamed when complete), downloads are served from it. On request the
// server misbehaves at one block, so that clients can be tested against it.
class SimTftpServer : public QObject
{
    Q_OBJECT

public:
    enum Fault {
        NoFault,
        DropBlock,       // the first DATA (download) or ACK (upload) of the block is not sent
        DuplicateBlock,  // the DATA or ACK of the block is sent twice
        SendError,       // an ERROR packet instead of the block's DATA or ACK (block 0: the request)
        OtherPort,       // the block's DATA or ACK comes first, with wrong content, from another port
        StaySilent,      // no answer from the block on (block 0: requests are ignored)
        LoseIncoming,    // the client's first ACK (download) or DATA (upload) of the block is ignored
        // Hostile servers:
        ResendPrevious,  // download: from the block on, the previous DATA is sent again and again
        Endless,         // download: every block is full, so the file never ends
        StrayBurst       // nine junk datagrams from the stray address, the real DATA or ACK 300 ms later
    };
    Q_ENUM(Fault)

    explicit SimTftpServer(QObject *parent = nullptr);
    ~SimTftpServer() override;

    // Binds the request socket; false (with errorString()) when that fails.
    bool listen(const QHostAddress &address, quint16 port = 69);
    void close();
    // Ends every transfer in progress (a file being received is not kept).
    void dropTransfers();
    bool isListening() const;
    QHostAddress address() const { return m_address; }
    quint16 port() const;
    QString errorString() const { return m_errorString; }

    // Folder that holds served and received files; created when missing.
    void setRootDir(const QString &dir);
    QString rootDir() const { return m_rootDir; }

    void setFault(Fault fault, int block = 1);
    Fault fault() const { return m_fault; }
    int faultBlock() const { return m_faultBlock; }
    // The ERROR packet sent by the SendError fault.
    void setErrorPacket(int code, const QString &message);
    // Address the OtherPort fault sends from (default: the server's own address).
    void setStrayAddress(const QHostAddress &address);
    // Time before a packet is sent again, and how often, before a transfer is dropped.
    void setRetransmit(int timeoutMs, int retries);

    int requestCount() const { return m_requestCount; }
    // Packets the clients sent again (a DATA or ACK already received).
    int repeatsReceived() const { return m_repeatsReceived; }
    int activeTransfers() const { return m_sessions.size(); }

    // Parses a fault name as used on the simulator's command line:
    // "none", "drop", "duplicate", "error", "other-port", "silent", "lose",
    // "resend-previous", "endless", "strays".
    static bool faultFromName(const QString &name, Fault *fault);

signals:
    void requestReceived(const QString &fileName, bool upload);
    // A transfer ended: ok when the file was completely sent or received.
    void transferFinished(const QString &fileName, bool upload, bool ok);

private:
    struct Session;

    void readRequests();
    void handleRequest(const QByteArray &datagram, const QHostAddress &peer, quint16 peerPort);
    void readSession(Session *s);
    void sendNextData(Session *s);
    void sendPacket(Session *s, const QByteArray &packet, bool remember = true);
    void retransmit(Session *s);
    void finish(Session *s, bool ok);
    void sendError(QUdpSocket *socket, const QHostAddress &peer, quint16 peerPort, int code,
                   const QString &message);
    bool faultAt(Fault fault, const Session *s) const;
    bool alive(const Session *s) const;
    QString safePath(const QString &name) const;

    QUdpSocket *m_socket = nullptr;
    QHostAddress m_address;
    QString m_rootDir;
    QString m_errorString;
    Fault m_fault = NoFault;
    int m_faultBlock = 1;
    int m_errorCode = 0;
    QString m_errorMessage = QStringLiteral("simulated failure");
    QHostAddress m_strayAddress;
    int m_retransmitMs = 500;
    int m_retries = 5;
    int m_requestCount = 0;
    int m_repeatsReceived = 0;
    QHash<QString, Session *> m_sessions; // key: "address:port" of the client
};
