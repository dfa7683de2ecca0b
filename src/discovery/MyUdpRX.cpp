#include "discovery/MyUdpRX.h"

#include "discovery/UdpReply.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

MyUdpRX::MyUdpRX(quint16 port, QObject *parent) : QObject(parent), udpSocket(new QUdpSocket(this))
{
    mBound = udpSocket->bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    qDebug() << "UDPrx Bind" << port << (mBound ? "true" : "false");
    connect(udpSocket, &QUdpSocket::readyRead, this, &MyUdpRX::processPendingDatagrams);
}

bool MyUdpRX::sendDatagram(const QByteArray &data, const QHostAddress &to, quint16 port)
{
    return mBound && udpSocket->writeDatagram(data, to, port) == data.size();
}

void MyUdpRX::processPendingDatagrams()
{
    // Only this slot reads the socket, and it takes what is waiting there
    // before anything else runs: QUdpSocket stops signalling new datagrams
    // for good once readyRead was answered without a read, which a later,
    // separate read (between the socket's wake-up and its signal) causes.
    int reads = 0;
    while (udpSocket->hasPendingDatagrams() && reads++ < kReadsPerCall) {
        const QNetworkDatagram d = udpSocket->receiveDatagram();
        QByteArray bytes = d.data();
        // Malformed or foreign datagrams end here, before any text or log
        // line is made of them; so do replies beyond what may wait.
        if (!Discovery::isPlausibleReply(bytes) || mQueued.size() >= kMaxQueued) {
            ++mRefused;
            continue;
        }
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        QHostAddress sender = d.senderAddress();
        bool v4 = false;
        const quint32 a = sender.toIPv4Address(&v4);
        const QString from = v4 ? QHostAddress(a).toString() : sender.toString();
        mQueued.enqueue(qMakePair(QStringLiteral("UDP:%1").arg(QString::fromUtf8(bytes)), from));
    }
    if (!mDrainPosted)
        handOnQueued();
}

void MyUdpRX::handOnQueued()
{
    mDrainPosted = false;
    // A burst of replies (a wall answers a probe at once) is handed on in
    // slices, so that the window keeps painting and answering between them.
    QElapsedTimer slice;
    slice.start();
    while (!mQueued.isEmpty()) {
        if (slice.elapsed() >= kSliceMs) {
            mDrainPosted = true;
            QTimer::singleShot(0, this, &MyUdpRX::handOnQueued);
            return;
        }
        const QPair<QString, QString> reply = mQueued.dequeue();
        emit sigSendUDPdata(reply.first, reply.second);
    }
}
