#include "discovery/MyUdpRX.h"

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
    mDrainPosted = false;
    // A burst of replies (a wall answers a probe at once) is handed on in
    // slices, so that the window keeps painting and answering between them.
    QElapsedTimer slice;
    slice.start();
    while (udpSocket->hasPendingDatagrams()) {
        if (slice.elapsed() >= kSliceMs) {
            if (!mDrainPosted) {
                mDrainPosted = true;
                QTimer::singleShot(0, this, &MyUdpRX::processPendingDatagrams);
            }
            return;
        }
        const QNetworkDatagram d = udpSocket->receiveDatagram();
        QByteArray bytes = d.data();
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        QHostAddress sender = d.senderAddress();
        bool v4 = false;
        const quint32 a = sender.toIPv4Address(&v4);
        const QString from = v4 ? QHostAddress(a).toString() : sender.toString();
        emit sigSendUDPdata(tr("UDP:%1").arg(QString::fromUtf8(bytes)), from);
    }
}
