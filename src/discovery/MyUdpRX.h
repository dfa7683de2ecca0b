#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>

class QUdpSocket;

// The discovery receiver: one UDP socket bound to the PC's discovery port on
// every local IPv4 address (shared, so that other programs may listen too).
// Each datagram that may be a reply (Discovery::isPlausibleReply) is handed
// on as text prefixed "UDP:" together with its sender's address; the others
// are only counted. The probe leaves from the same socket, so that no second
// socket on the port can take the unicast replies away.
class MyUdpRX : public QObject
{
    Q_OBJECT
public:
    MyUdpRX(quint16 port, QObject *parent = nullptr);

    bool isBound() const { return mBound; }
    // Datagrams refused as no reply so far.
    quint64 refusedCount() const { return mRefused; }
    // Sends one datagram from the receiver's socket; false when it was not sent.
    bool sendDatagram(const QByteArray &data, const QHostAddress &to, quint16 port);

signals:
    void sigSendUDPdata(QString text, QString sender);

public slots:
    void processPendingDatagrams();

private:
    // Hands queued replies on, a slice at a time.
    void handOnQueued();

    // Longest time one call hands on replies before it lets the event loop run.
    static constexpr int kSliceMs = 8;
    // Most datagrams taken from the socket per call, and most replies waiting.
    static constexpr int kReadsPerCall = 256;
    static constexpr int kMaxQueued = 4096;

    QUdpSocket *udpSocket = nullptr;
    bool mBound = false;
    quint64 mRefused = 0;
    bool mDrainPosted = false;
    // Replies read from the socket and not yet handed on: text and sender.
    QQueue<QPair<QString, QString>> mQueued;
};
