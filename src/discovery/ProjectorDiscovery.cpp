// Discovery: the UDP probe and its replies, the discovery records, the
// address-range search and the choice of the local interface.
#include "discovery/ProjectorDiscovery.h"

#include "common/ProgramDefaults.h"
#include "discovery/DiscoveryHost.h"
#include "discovery/IPfinder.h"
#include "discovery/MyUdpRX.h"
#include "discovery/UdpReply.h"
#include "link/TcpPortRule.h"
#include "log/QsLog.h"
#include "registry/ProjectorRegistry.h"
#include "settings/ProgramSettings.h"
#include "widgets/StatusLine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QSet>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

ProjectorDiscovery::ProjectorDiscovery(ProjectorRegistry *registry, DiscoveryHost *host, ProgramSettings *settings,
                                       StatusLine *statusLine, QObject *parent)
    : QObject(parent), mRegistry(registry), mHost(host), mSettings(settings), mStatusLine(statusLine)
{
    Q_ASSERT(host && settings && statusLine);
    setObjectName(QStringLiteral("projectorDiscovery"));
    mIpFinder = new IPfinder(this);
    // A probe's answer is the projector's own state reply, whichever run
    // asked it: the registry takes it (an Error too, and its end), and every
    // view shows it from there. No answer says nothing of a state.
    connect(mIpFinder, &IPfinder::sigFoundIP, this, [this](const QString &ip, int status) {
        if (status >= 0)
            mRegistry->reportState(ip, QString::number(status));
    });
    // A projector found again whose model was not in when its follow-up was
    // asked is asked once more when it is: with its own model's queries.
    connect(mRegistry, &ProjectorRegistry::modelChanged, this, [this](const QString &ip) {
        if (mAwaitingModel.remove(ip) && mRegistry->isConnected(ip))
            emit sigProjectorReached(ip);
    });
    connect(mRegistry, &ProjectorRegistry::projectorForgotten, this,
            [this](const QString &ip) { mAwaitingModel.remove(ip); });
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

bool ProjectorDiscovery::isListening() const
{
    return mUdpRx && mUdpRx->isBound();
}

void ProjectorDiscovery::chooseLocalIP()
{
    mLocalInfo.refresh();
    // After the network settings were accepted, the configured address is
    // the one in use, whatever the interfaces offer.
    const QString configured = mSettings->configuredLocalIP();
    const bool useConfigured = mUseIniLocalIP;
    mUseIniLocalIP = false;
    if (useConfigured && !configured.isEmpty())
        mSettings->setLocalIP(configured);
    else
        mSettings->setLocalIP(netLocalInfo::chooseLocalIP(mLocalInfo.interfaceTable, mSettings->localIP(), configured));
}

// ------------------------------------------------------------------ probe

void ProjectorDiscovery::slotStartUdpBroadcast()
{
    const QString localIP = mSettings->localIP();
    const int replyPort = Defaults::DiscoveryReplyPort;
    const int probePort = Defaults::DiscoveryProbePort;
    const QString broadcast = netLocalInfo::broadcastAddressFor(localIP, mLocalInfo.interfaceTable);
    mLastProbeTarget = broadcast;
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
    mRegistry->countDiscoveryReply();
    LOG_INFO() << "UDP RX:" << mRegistry->discoveryReplies();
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
    mRegistry->setLastModel(r.model);
    const QString &ip = r.ip;

    // The newest reply of an address makes its record: a projector put in
    // the place of another (another MAC) or one that now reports another
    // model is taken as it answers now.
    ProjectorNetInfo info;
    info.ip = ip;
    info.model = r.model;
    info.serial = r.serial;
    if (mRegistry->recordDiscovery(r.mac, info))
        emit sigNewAddress(ip, r.model);
    const QString listModel = mHost->listedModel(ip);
    projectorFound(ip, r.model, r.serial);
    // Its catalogue is the one of the model it reports.
    mRegistry->reportModel(ip, r.model);
    if (!r.version.isEmpty())
        mRegistry->reportValue(ip, QStringLiteral("OP SW.VERSION"), r.version);
    const QString state = r.power == QLatin1String("1")   ? QStringLiteral("2")
                          : r.power == QLatin1String("0") ? QStringLiteral("0")
                                                          : QString();
    // A projector in Error says it is off: its Error stays until it
    // answers a state query with another state.
    if (!state.isEmpty())
        mRegistry->reportPowerFlag(ip, state);
    mStatusLine->displayStatusMessage(text);
    mRegistry->reportValue(ip, QStringLiteral("OP MODEL"), r.model);
    mRegistry->reportValue(ip, QStringLiteral("OP SER.NO"), r.serial);
    if (listModel.isEmpty())
        emit sigAskStatus(ip);
}

void ProjectorDiscovery::projectorFound(const QString &ip, const QString &model, const QString &serial)
{
    qDebug() << "UdpFoundIP: sIP = " << ip << ", sModel = " << model << ", Serial = " << serial;
    if (mRegistry->connectedIPs().size() >= Defaults::MaxProjectors)
        return;
    const bool listed = mHost->listShowsAddress(ip);
    if (!mRegistry->isConnected(ip)) {
        mRegistry->addConnected(ip);
        qDebug() << "Add New IP" << ip;
    }
    if (!listed) {
        const QStringList copy = mRegistry->connectedIPs();
        emit sigFoundGroup(copy);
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
    // The model of each address: its discovery record.
    for (const QString &a : addresses) {
        const ProjectorNetInfo record = mRegistry->discovered(a);
        if (record.ip.isEmpty())
            continue;
        emit sigFoundModel(a, record.model);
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
    mStatusLine->beginSearchProgress();
    auto progress = connect(mIpFinder, &IPfinder::sigFoundIP, this,
                            [this](QString, int, int percent) { mStatusLine->setSearchProgress(percent); });
    auto conn = std::make_shared<QMetaObject::Connection>();
    *conn = connect(mIpFinder, &IPfinder::sigRunFinished, this,
                    [this, conn, progress](const QStringList &found, bool cancelled) {
                        disconnect(*conn);
                        disconnect(progress);
                        finishAddressRange(found, cancelled);
                    });
    bool started;
    const int tcpPort = mSettings->tcpPort();
    if (!ip1.isEmpty() || !ip2.isEmpty()) {
        mIpFinder->port = tcpPort;
        started = mIpFinder->start(addressRange(ip1, ip2));
    } else {
        const QMap<QString, int> ports = mHost->listedPorts();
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
    mStatusLine->endSearchProgress(
        (cancelled ? QCoreApplication::translate("MainWindow", "Search cancelled. ") : QString())
        + QCoreApplication::translate("MainWindow", "Found target: ") + QString::number(found.size()));
    finishSearch(found, cancelled);
}

void ProjectorDiscovery::slotSearchProjector(QString ip1, QString ip2)
{
    qDebug() << "[ProjectorDiscovery] slotSearchProjector";
    if (mSearchRunning) {
        LOG_INFO() << "A search is running already";
        return;
    }
    mSearchRunning = true;
    emit sigSearchStarting(mRegistry->connectedIPs());
    mRegistry->setConnected({});
    // The receiver is bound anew once the old socket has gone.
    deleteUdpReceiver();
    QTimer::singleShot(timings.receiverRestartMs, this, [this, ip1, ip2] {
        newUdpReceiver();
        chooseLocalIP();
        emit sigLocalAddressChosen(mSettings->localIP(), mLocalInfo.interfaceTable.size());
        LOG_INFO() << "New _sLocalIP:" << mSettings->localIP()
                   << ", InterfaceData.size() = " << mLocalInfo.interfaceTable.size();
        searchAddressRange(ip1, ip2);
    });
}

void ProjectorDiscovery::finishSearch(const QStringList &found, bool cancelled)
{
    // The projectors found that the program knows nothing of yet (new ones,
    // ones found again after a delete) are asked their polled values once
    // their discovery replies (their models) are in, as the start asks them.
    QStringList fresh;
    for (const QString &ip : found) {
        if (mRegistry->reportedValues(ip).isEmpty())
            fresh << ip;
        mRegistry->addConnected(ip);
    }
    emit sigConnectedListComplete();
    if (!found.isEmpty())
        emit sigFoundGroup(found);
    QTimer::singleShot(0, this, &ProjectorDiscovery::slotStartUdpBroadcast);
    QTimer::singleShot(timings.followUpChecksMs, this, [this, fresh] {
        for (const QString &ip : fresh) {
            if (!mRegistry->isConnected(ip))
                continue;
            // Its discovery reply (its model) may come later on a slow
            // machine: without a catalogue only its model can be asked now.
            if (!mRegistry->hasCatalogue(ip))
                mAwaitingModel.insert(ip);
            emit sigProjectorReached(ip);
        }
        probeListedProjectors([this] {
            emit sigConnectedListComplete();
            emit sigNewCheckStatus(true);
        });
    });
    QTimer::singleShot(timings.clickAgainMs, this, [this] { emit sigSearchSettled(); });
    mSearchRunning = false;
    emit sigSearchFinished(found, cancelled);
}

void ProjectorDiscovery::probeListedProjectors(std::function<void()> then)
{
    qDebug() << "[ProjectorDiscovery] probeListedProjectors";
    const QMap<QString, int> listed = mHost->listedPorts();
    QMap<QString, int> probes;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        const QString &ip = it.key();
        if (mRegistry->isConnected(ip))
            continue;
        QHostAddress address;
        if (!address.setAddress(ip) || address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        probes.insert(ip, tcpPortByRule(it.value(), mSettings->tcpPort()));
    }
    if (probes.isEmpty()) {
        if (then)
            then();
        return;
    }
    mIpFinder->find(probes, this, [this, then](const QStringList &found) {
        for (const QString &ip : found) {
            if (mRegistry->isConnected(ip))
                continue;
            mRegistry->addConnected(ip);
            emit sigProjectorReached(ip);
        }
        if (then)
            then();
    });
}

void ProjectorDiscovery::slotTreeSavedSearch()
{
    mHost->showSearchNotice();
    slotSearchProjector(QString(), QString());
}
