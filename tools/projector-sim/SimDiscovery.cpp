/*
 * Answers UDP discovery probes on behalf of the simulated projectors of one process. A single
 * shared socket receives the probes, while each projector has a sending socket bound to its own
 * address, so that a reply carries that address as its source. What arrives is printed in hex; a
 * datagram that matches the probe text is then answered by each projector, unless it was sent to
 * another projector's address. Projectors may be added before or after listen.
 */
#include "SimDiscovery.h"

#include "SimProjector.h"

#include <QNetworkDatagram>
#include <QTextStream>
#include <QUdpSocket>

SimDiscovery::SimDiscovery(QObject *parent) : QObject(parent) {}

void SimDiscovery::addProjector(SimProjector *projector)
{
    auto *out = new QUdpSocket(this);
    out->bind(QHostAddress(projector->address()), 0);
    mProjectors.append({projector, out});
    // Replies come from wherever the projector answers now.
    connect(projector, &SimProjector::addressChanged, out, [out, projector] {
        // A bound socket can't be bound a second time, so it is closed first.
        out->close();
        out->bind(QHostAddress(projector->address()), 0);
    });
}

bool SimDiscovery::listen(quint16 probePort, quint16 replyPort, QString *error)
{
    mReplyPort = replyPort;
    mListen = new QUdpSocket(this);
    if (!mListen->bind(QHostAddress::AnyIPv4, probePort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        if (error)
            *error = mListen->errorString();
        return false;
    }
    connect(mListen, &QUdpSocket::readyRead, this, &SimDiscovery::readProbes);
    return true;
}

QString SimDiscovery::macFor(const QString &address)
{
    // The lower three address bytes end the MAC: bytes 10, 1 and 20 give 02:53:49:0A:01:14.
    // Addresses that differ only in their first byte share a MAC.
    const quint32 a = QHostAddress(address).toIPv4Address();
    return QStringLiteral("02:53:49:%1:%2:%3")
        .arg((a >> 16) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((a >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg(a & 0xff, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString SimDiscovery::replyText(SimProjector *p)
{
    SimCatalogue &c = p->catalogue();
    QString serial;
    // The first key the catalogue knows wins, even when its value is empty.
    for (const char *k : {"serial", "ser.no"}) {
        if (SimKey *key = c.find(QLatin1String(k))) {
            serial = key->value;
            break;
        }
    }
    SimKey *version = c.find(QStringLiteral("sw.version"));
    return QStringLiteral("ip=%1;model=%2;serial=%3;mac=%4;version=%5;power=%6")
        .arg(p->address(), p->config().model, serial, macFor(p->address()),
             version ? version->value : QString())
        .arg(p->powerState() == SimProjector::Imaging ? 1 : 0);
}

void SimDiscovery::readProbes()
{
    // Drains the socket, because readyRead isn't emitted again while datagrams are left unread.
    while (mListen->hasPendingDatagrams()) {
        const QNetworkDatagram d = mListen->receiveDatagram();
        QTextStream o(stdout);
        o << "udp-rx " << d.senderAddress().toString() << ':' << d.senderPort() << " \""
          << QString::fromLatin1(d.data().toHex()) << "\"\n";
        o.flush();
        if (d.data() != QByteArray("?ZZ?"))
            continue;
        bool v4 = false;
        const quint32 dest = d.destinationAddress().toIPv4Address(&v4);
        const quint16 port = mReplyPort ? mReplyPort : quint16(d.senderPort());
        for (const auto &entry : qAsConst(mProjectors)) {
            const quint32 own = QHostAddress(entry.first->address()).toIPv4Address();
            bool toOther = false;
            for (const auto &e : qAsConst(mProjectors)) {
                const quint32 a = QHostAddress(e.first->address()).toIPv4Address();
                // A broadcast matches no projector's address, so all of them answer it.
                toOther = toOther || (v4 && dest == a && a != own);
            }
            if (toOther)
                continue;
            entry.second->writeDatagram(replyText(entry.first).toUtf8(), d.senderAddress(), port);
        }
    }
}
