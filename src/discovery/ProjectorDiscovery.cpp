// Discovery: the UDP probe and its replies, the discovery records, the
// address-range search and the choice of the local interface.
#include "discovery/ProjectorDiscovery.h"

#include "common/EventWait.h"
#include "common/ProgramDefaults.h"
#include "discovery/DiscoveryHost.h"
#include "discovery/IPfinder.h"
#include "discovery/MyUdpRX.h"
#include "discovery/UdpReply.h"
#include "log/QsLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QUdpSocket>

#include <memory>

namespace {
DiscoveryHost *defaultHost()
{
    static DiscoveryHost host;
    return &host;
}
} // namespace

ProjectorDiscovery::ProjectorDiscovery(DiscoveryHost *host, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("projectorDiscovery"));
    setHost(host);
    mIpFinder = new IPfinder(this);
}

void ProjectorDiscovery::setHost(DiscoveryHost *host)
{
    mHost = host ? host : defaultHost();
}

void ProjectorDiscovery::newUdpReceiver()
{
    delete mUdpRx;
    mUdpRx = new MyUdpRX(Defaults::DiscoveryReplyPort, this);
    connect(mUdpRx, &MyUdpRX::sigSendUDPdata, this, &ProjectorDiscovery::slotUdpRX);
}

void ProjectorDiscovery::deleteUdpReceiver()
{
    delete mUdpRx;
    mUdpRx = nullptr;
}

void ProjectorDiscovery::chooseLocalIP()
{
    mLocalInfo.refresh();
    // After the network settings were accepted, the configured address is
    // the one in use, whatever the interfaces offer.
    const QString configured = mHost->configuredLocalIP();
    if (mUseIniLocalIP && !configured.isEmpty())
        mHost->setLocalIP(configured);
    else
        mHost->setLocalIP(netLocalInfo::chooseLocalIP(mLocalInfo.interfaceTable, mHost->localIP(), configured));
}

// ------------------------------------------------------------------ probe

void ProjectorDiscovery::slotStartUdpBroadcast()
{
    const QString localIP = mHost->localIP();
    const int replyPort = Defaults::DiscoveryReplyPort;
    const int probePort = Defaults::DiscoveryProbePort;
    const QString broadcast = netLocalInfo::broadcastAddressFor(localIP, mLocalInfo.interfaceTable);
    lastProbeTarget = broadcast;
    qDebug() << "sBroadcastIP: " << broadcast;
    qDebug() << "_sLocalIP: " << localIP;
    const QByteArray payload = Discovery::probePayload();
    bool sent = false;
    if (mUdpRx && mUdpRx->isBound()) {
        // The probe leaves from the receiver's own socket: a second socket
        // bound to the discovery port would take the unicast replies away.
        sent = mUdpRx->sendDatagram(payload, QHostAddress(broadcast), quint16(probePort));
        LOG_INFO() << "UDPtx Bind " << QStringLiteral("0.0.0.0:%1").arg(replyPort) << "true";
    } else {
        // No receiver: a socket of its own, closed once the datagram is out.
        QUdpSocket probe;
        const bool bound = probe.bind(QHostAddress(localIP), quint16(replyPort), QUdpSocket::ReuseAddressHint);
        LOG_INFO() << "UDPtx Bind " << localIP << (bound ? "true" : "false");
        sent = probe.writeDatagram(payload, QHostAddress(broadcast), quint16(probePort)) == payload.size();
        probe.close();
    }
    if (!sent) {
        LOG_ERROR() << "UDP Broadcast not sent to" << broadcast;
    }
    LOG_INFO() << "UDP Broadcast start@" << broadcast << probePort << QString::fromLatin1(payload.toHex());
}

// ---------------------------------------------------------------- replies

void ProjectorDiscovery::slotUdpRX(QString text, QString sender)
{
    UdpReply r = Discovery::parseUdpReply(text);
    ++mUdpReplyCount;
    LOG_INFO() << "UDP RX:" << mUdpReplyCount;
    LOG_INFO() << "Got UDP" << r.parts;

    QString why;
    if (!Discovery::acceptUdpReply(r, QHostAddress(sender), &why)) {
        LOG_INFO() << "UDP reply ignored:" << why;
        return;
    }
    // Everything below may reach the projector list and the status export.
    r.model = Discovery::fileSafeText(r.model);
    r.serial = Discovery::fileSafeText(r.serial);
    r.mac = Discovery::fileSafeText(r.mac);
    r.version = Discovery::fileSafeText(r.version);
    if (!r.model.isEmpty() && !Discovery::isPlainModelName(r.model)) {
        LOG_INFO() << "UDP reply ignored: model is no plain name:" << r.model;
        return;
    }
    mHost->setCurrentModel(r.model);
    const QString &ip = r.ip;

    // The newest reply of an address makes its record: a projector put in
    // the place of another (another MAC) or one that now reports another
    // model is taken as it answers now.
    bool addressKnown = false;
    for (auto it = mapUdpPJ.begin(); it != mapUdpPJ.end();) {
        if (it.value().ip == ip) {
            addressKnown = true;
            if (it.key() != r.mac) {
                it = mapUdpPJ.erase(it);
                continue;
            }
        }
        ++it;
    }
    ProjectorNetInfo &info = mapUdpPJ[r.mac];
    info.ip = ip;
    info.model = r.model;
    info.serial = r.serial;
    if (!addressKnown) {
        mHost->ensureStatusRow(ip);
        mHost->setStatusCell(ip, 1, r.model);
    }
    const QString treeModel = mHost->treeModelByIP(ip);
    UdpFoundIP(ip, r.model, r.serial, r.mac);
    // A projector whose catalogue block is already that of its model keeps
    // it (and the values replies stored in it).
    const QString blockModel = mHost->blockModel(ip);
    if (treeModel == r.model || (!blockModel.isEmpty() && blockModel == r.model)) {
        mHost->updateCMDTableIPcategory(ip, r.model);
        if (treeModel != r.model)
            mHost->updateTileResolution(ip);
    } else {
        mHost->removeCMDTableIP(ip);
        mHost->updateCMDTableIPcategory(ip, r.model);
        mHost->updateTileResolution(ip);
    }
    if (!r.version.isEmpty()) {
        QString v = r.version;
        mHost->convertCmdResultValue(ip, QStringLiteral("SW.VERSION"), v);
    }
    if (r.power == QLatin1String("1"))
        emit sigGotReturnStatusValue(ip, QStringLiteral("2"));
    else if (r.power == QLatin1String("0"))
        emit sigGotReturnStatusValue(ip, QStringLiteral("0"));
    mHost->displayStatusMessage(text);
    mHost->updateStatusTableItemData(ip, QStringLiteral("OP MODEL"), r.model);
    mHost->updateStatusTableItemData(ip, QStringLiteral("OP SER.NO"), r.serial);
    if (treeModel.isEmpty())
        mHost->requestStatus(ip);
}

void ProjectorDiscovery::UdpFoundIP(QString ip, QString model, QString serial, QString mac)
{
    qDebug() << "UdpFoundIP: sIP = " << ip << ", sModel = " << model << ", Serial = " << serial;
    if (mHost->connectedIPs().size() >= Defaults::MaxProjectors)
        return;
    const QList<QTreeWidgetItem *> items = mHost->treeItemsByIP(ip);
    for (QTreeWidgetItem *item : items) {
        qDebug() << "Found GroupIP Items:" << items.size() << item->text(1);
        item->setData(0, Qt::StatusTipRole, QStringLiteral("connected"));
        item->setText(4, serial);
        item->setText(5, mac);
    }
    // The model, and the name of a projector named after it, come from the
    // tree's one rule.
    if (!items.isEmpty())
        mHost->updateTreeItemFromReply(ip, QStringLiteral("OP MODEL"), model);
    if (!mHost->connectedIPs().contains(ip)) {
        mHost->addConnectedIP(ip);
        const QStringList connected = mHost->connectedIPs();
        mHost->setAddressList(connected);
        mHost->setAddressControlsEnabled(true);
        emit sigUpdateConnectedIP(connected);
        qDebug() << "Add New IP" << ip;
    }
    if (items.isEmpty()) {
        const QStringList copy = mHost->connectedIPs();
        mHost->checkFoundGroup(copy);
        scheduleModelFill(copy);
    }
}

void ProjectorDiscovery::scheduleModelFill(const QStringList &addresses)
{
    if (!mFillTimer) {
        mFillTimer = new QTimer(this);
        mFillTimer->setSingleShot(true);
        connect(mFillTimer, &QTimer::timeout, this, &ProjectorDiscovery::runDueModelFills);
        mFillClock.start();
    }
    mPendingFills.append({mFillClock.elapsed() + timings.modelFillMs, addresses});
    if (!mFillTimer->isActive())
        mFillTimer->start(timings.modelFillMs);
}

void ProjectorDiscovery::runDueModelFills()
{
    // The fill the timer was set for, and every other one due by now: each
    // address once, in the order the fills listed them.
    const qint64 now = mFillClock.elapsed();
    QStringList addresses;
    QSet<QString> seen;
    bool first = true;
    while (!mPendingFills.isEmpty() && (first || mPendingFills.first().dueMs <= now)) {
        first = false;
        for (const QString &a : mPendingFills.first().addresses) {
            if (!seen.contains(a)) {
                seen.insert(a);
                addresses.append(a);
            }
        }
        mPendingFills.removeFirst();
    }
    if (!mPendingFills.isEmpty())
        mFillTimer->start(int(qMax<qint64>(0, mPendingFills.first().dueMs - now)));
    // The model of each address: its record in the map.
    QHash<QString, QString> modelOf;
    for (auto it = mapUdpPJ.cbegin(); it != mapUdpPJ.cend(); ++it) {
        if (!modelOf.contains(it.value().ip))
            modelOf.insert(it.value().ip, it.value().model);
    }
    for (const QString &a : addresses) {
        const auto model = modelOf.constFind(a);
        if (model == modelOf.constEnd())
            continue;
        mHost->updateTreeItemFromReply(a, QStringLiteral("OP MODEL"), model.value());
    }
}

void ProjectorDiscovery::removeUdpPJ(QString ip)
{
    const QStringList keys = mapUdpPJ.keys();
    for (const QString &k : keys) {
        if (mapUdpPJ.value(k).ip == ip) {
            qDebug() << "Remove mapUdpPJ by key: " << k;
            mapUdpPJ.remove(k);
            return;
        }
    }
}

// ------------------------------------------------------- range search

QStringList ProjectorDiscovery::addressRange(const QString &ip1, const QString &ip2)
{
    const QStringList a = ip1.split(QLatin1Char('.'));
    const QStringList b = ip2.split(QLatin1Char('.'));
    QStringList list;
    if (a.size() != 4 || b.size() != 4)
        return list;
    bool ok[4] = {};
    const int startThird = a[2].toInt(&ok[0]);
    const int startFourth = a[3].toInt(&ok[1]);
    const int endThird = b[2].toInt(&ok[2]);
    const int endFourth = b[3].toInt(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]) || startThird < 0 || endThird > 255)
        return list;
    for (int c = startThird; c <= endThird; ++c) {
        for (int j = 1; j <= 255; ++j) {
            if (c == startThird && j < startFourth)
                continue;
            if (c == endThird && j > endFourth)
                continue;
            list << QStringLiteral("%1.%2.").arg(a[0], a[1]) + QStringLiteral("%1.%2").arg(c).arg(j);
        }
    }
    return list;
}

void ProjectorDiscovery::cancelSearch()
{
    mIpFinder->cancel();
}

void ProjectorDiscovery::searchAddressRange(QString ip1, QString ip2)
{
    mHost->setTreeEnabled(false);
    mHost->beginSearchProgress();
    auto progress = connect(mIpFinder, &IPfinder::sigFoundIP, this,
                            [this](QString, int, int percent) { mHost->setSearchProgress(percent); });
    auto conn = std::make_shared<QMetaObject::Connection>();
    *conn = connect(mIpFinder, &IPfinder::sigRunFinished, this,
                    [this, conn, progress](const QStringList &found, bool cancelled) {
                        disconnect(*conn);
                        disconnect(progress);
                        finishAddressRange(found, cancelled);
                    });
    bool started;
    const int tcpPort = mHost->tcpPort();
    if (!ip1.isEmpty() || !ip2.isEmpty()) {
        mIpFinder->port = tcpPort;
        started = mIpFinder->start(addressRange(ip1, ip2));
    } else {
        const QMap<QString, int> ports = mHost->treeProjectorPorts();
        QMap<QString, int> withRule;
        for (auto it = ports.cbegin(); it != ports.cend(); ++it)
            withRule.insert(it.key(), it.value() > 0 ? it.value() : tcpPort);
        started = mIpFinder->start(withRule);
    }
    if (!started) {
        disconnect(*conn);
        disconnect(progress);
        finishAddressRange({}, true);
    }
}

void ProjectorDiscovery::finishAddressRange(const QStringList &found, bool cancelled)
{
    emit sigUpdateConnectedIP(found);
    mHost->endSearchProgress(
        (cancelled ? QCoreApplication::translate("MainWindow", "Search cancelled. ") : QString())
        + QCoreApplication::translate("MainWindow", "Found target: ") + QString::number(found.size()));
    mHost->setAddressControlsEnabled(!found.isEmpty());
    mHost->setTreeEnabled(true);
    finishSearch(found, cancelled);
}

void ProjectorDiscovery::slotSearchProjector(QString ip1, QString ip2)
{
    qDebug() << "[MainWindow] slotSearchProjector";
    if (mSearchRunning) {
        LOG_INFO() << "A search is running already";
        return;
    }
    mSearchRunning = true;
    mHost->forgetPreviousGroup();
    mHost->cleanUpFoundGroup(mHost->connectedIPs());
    mHost->clearConnectedIPs();
    mHost->setAddressList({});
    deleteUdpReceiver();
    waitWithEvents(timings.receiverRestartMs);
    newUdpReceiver();
    chooseLocalIP();
    mHost->retranslateRibbonLabels();
    mHost->setNetworkCount(mLocalInfo.interfaceTable.size());
    LOG_INFO() << "New _sLocalIP:" << mHost->localIP()
               << ", InterfaceData.size() = " << mLocalInfo.interfaceTable.size();
    mHost->clearIPtreeConnection();
    mHost->resetViewConnectionMarks();
    searchAddressRange(ip1, ip2);
}

void ProjectorDiscovery::finishSearch(const QStringList &found, bool cancelled)
{
    for (const QString &ip : found) {
        if (!mHost->connectedIPs().contains(ip))
            mHost->addConnectedIP(ip);
    }
    const QStringList connected = mHost->connectedIPs();
    mHost->setAddressList(connected);
    if (!connected.isEmpty())
        mHost->setAddressControlsEnabled(true);
    mHost->ensureStatusRows();
    if (!found.isEmpty())
        mHost->checkFoundGroup(found);
    QTimer::singleShot(0, this, &ProjectorDiscovery::slotStartUdpBroadcast);
    QTimer::singleShot(timings.followUpChecksMs, this, [this] {
        mHost->checkManualProjectors();
        mHost->ensureStatusRows();
        emit sigNewCheckStatus(true);
    });
    QTimer::singleShot(timings.clickAgainMs, this, [this] { mHost->clickTreeItem(); });
    mHost->repaintViews();
    mSearchRunning = false;
    emit sigSearchFinished(found, cancelled);
}

void ProjectorDiscovery::slotTreeSavedSearch()
{
    mHost->showSearchNotice();
    slotSearchProjector(QString(), QString());
}
