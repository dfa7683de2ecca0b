#pragma once

#include <QHostAddress>
#include <QObject>

class QUdpSocket;

// The discovery receiver: one UDP socket bound to the PC's discovery port on
// every local IPv4 address (shared, so that other programs may listen too).
// Each datagram is handed on as text prefixed "UDP:" together with its
// sender's address. The probe leaves from the same socket, so that no second
// socket on the port can take the unicast replies away.
class MyUdpRX : public QObject
{
    Q_OBJECT
public:
    MyUdpRX(quint16 port, QObject *parent = nullptr);

    bool isBound() const { return mBound; }
    // Sends one datagram from the receiver's socket; false when it was not sent.
    bool sendDatagram(const QByteArray &data, const QHostAddress &to, quint16 port);

signals:
    void sigSendUDPdata(QString text, QString sender);

public slots:
    void processPendingDatagrams();

private:
    // Longest time one call hands on replies before it lets the event loop run.
    static constexpr int kSliceMs = 8;

    QUdpSocket *udpSocket = nullptr;
    bool mBound = false;
    bool mDrainPosted = false;
};
