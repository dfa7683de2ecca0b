// The main window's discovery: the UDP probe and its replies, the status and
// identity replies of the command link, the address-range search and the
// choice of the local interface.
#include "mainwindow.h"

#include "catalogue/commandcatalogue.h"
#include "common/ProgramDefaults.h"
#include "discovery/IPfinder.h"
#include "discovery/MyUdpRX.h"
#include "discovery/UdpReply.h"
#include "log/QsLog.h"
#include "widgets/CMsgBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QUdpSocket>

#include <memory>


// Finds projectors on the network and keeps their addresses in slConnectedIP. A search restarts
// the UDP receiver, chooses the local address, runs the finder over a range or the tree's own
// addresses, and then queues the broadcast probe. Probe replies enter at slotUdpRX, which files
// them in mapUdpPJ by MAC and hands them to UdpFoundIP. Command replies enter at slotCmdResult,
// which drives one state per address for status checks and one state for the click in the tree.
// The rest of the window is reached through discoveryHooks, each tested before its call because it
// may be unset.
void MainWindow::newUdpReceiver()
{
    // The old receiver goes first, so that two of them never compete for the reply port. Deleting
    // null does nothing, so this also works after slotSearchProjector has cleared the pointer.
    delete mUdpRx;
    mUdpRx = new MyUdpRX(Defaults::DiscoveryReplyPort, this);
    connect(mUdpRx, &MyUdpRX::sigSendUDPdata, this, &MainWindow::slotUdpRX);
}

// Refreshes the interface table first, because the choice is made from it. The result is stored in
// the settings, where slotStartUdpBroadcast reads it to work out the broadcast address, so this
// has to run before a probe whenever the network may have changed.
void MainWindow::chooseLocalIP()
{
    mLocalInfo.refresh();
    // After the network settings were accepted, the configured address is
    // the one in use, whatever the interfaces offer.
    if (mUseIniLocalIP && !mSettings.configuredLocalIP().isEmpty())
        mSettings.setLocalIP(mSettings.configuredLocalIP());
    else
        mSettings.setLocalIP(netLocalInfo::chooseLocalIP(mLocalInfo.interfaceTable, mSettings.localIP(),
                                                         mSettings.configuredLocalIP()));
}

// ------------------------------------------------------------------ probe

void MainWindow::slotStartUdpBroadcast()
{
    const QString broadcast = netLocalInfo::broadcastAddressFor(mSettings.localIP(), mLocalInfo.interfaceTable);
    lastProbeTarget = broadcast;
    qDebug() << "sBroadcastIP: " << broadcast;
    qDebug() << "_sLocalIP: " << mSettings.localIP();
    const QByteArray payload = Discovery::probePayload();
    bool sent = false;
    if (mUdpRx && mUdpRx->isBound()) {
        // The probe leaves from the receiver's own socket: a second socket
        // bound to the discovery port would take the unicast replies away.
        sent = mUdpRx->sendDatagram(payload, QHostAddress(broadcast), Defaults::DiscoveryProbePort);
        LOG_INFO() << "UDPtx Bind " << QStringLiteral("0.0.0.0:%1").arg(Defaults::DiscoveryReplyPort) << "true";
    } else {
        // No receiver: a socket of its own, closed once the datagram is out.
        QUdpSocket probe;
        const bool bound =
            probe.bind(QHostAddress(mSettings.localIP()), Defaults::DiscoveryReplyPort, QUdpSocket::ReuseAddressHint);
        LOG_INFO() << "UDPtx Bind " << mSettings.localIP() << (bound ? "true" : "false");
        // The probe counts as sent only if the whole payload was taken; writeDatagram returns -1
        // on failure, which fails this comparison too.
        sent = probe.writeDatagram(payload, QHostAddress(broadcast), Defaults::DiscoveryProbePort) == payload.size();
        probe.close();
    }
    if (!sent) {
        LOG_ERROR() << "UDP Broadcast not sent to" << broadcast;
    }
    LOG_INFO() << "UDP Broadcast start@" << broadcast << Defaults::DiscoveryProbePort
               << QString::fromLatin1(payload.toHex());
}

// ---------------------------------------------------------------- replies

void MainWindow::slotUdpRX(QString text, QString sender)
{
    UdpReply r = Discovery::parseUdpReply(text);
    // Counts each reply that arrives, including those turned away below.
    ++mUdpReplyCount;
    LOG_INFO() << "UDP RX:" << mUdpReplyCount;
    LOG_INFO() << "Got UDP" << r.parts;

    QString why;
    // A refused reply ends here, before the map, the address list or the tree has been touched.
    if (!Discovery::acceptUdpReply(r, QHostAddress(sender), &why)) {
        LOG_INFO() << "UDP reply ignored:" << why;
        return;
    }
    // Everything below may reach the projector list and the status export.
    r.model = Discovery::fileSafeText(r.model);
    // The MAC is cleaned before it serves as the key of mapUdpPJ, so lookups and comparisons below
    // all work on the cleaned form.
    r.serial = Discovery::fileSafeText(r.serial);
    r.mac = Discovery::fileSafeText(r.mac);
    r.version = Discovery::fileSafeText(r.version);
    // An empty model passes this test; only a model that is given and is not a plain name rejects
    // the reply.
    if (!r.model.isEmpty() && !Discovery::isPlainModelName(r.model)) {
        LOG_INFO() << "UDP reply ignored: model is no plain name:" << r.model;
        return;
    }
    mCurrentModel = r.model;
    const QString &ip = r.ip;

    // The newest reply of an address makes its record: a projector put in
    // the place of another (another MAC) or one that now reports another
    // model is taken as it answers now.
    bool addressKnown = false;
    // Drops records that hold this address under another MAC. If the address was stored under MAC
    // A and MAC B now answers, A is erased but addressKnown stays true, so the existing status row
    // is kept. erase returns the next iterator, hence the continue past the increment.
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
    // The subscript creates the record if this MAC is new. A known MAC answering from a new
    // address overwrites its old record, so a projector that moved is not listed twice.
    ProjectorNetInfo &info = mapUdpPJ[r.mac];
    info.ip = ip;
    info.model = r.model;
    info.serial = r.serial;
    if (!addressKnown) {
        if (discoveryHooks.ensureStatusRow)
            discoveryHooks.ensureStatusRow(ip);
        if (discoveryHooks.setStatusCell)
            discoveryHooks.setStatusCell(ip, 1, r.model);
    }
    // Must be read before UdpFoundIP, which writes the new model into the tree. Read afterwards,
    // it could already equal the reply's model, and neither the change of model nor a first
    // sighting would be noticed below.
    const QString treeModel = discoveryHooks.treeModelByIP ? discoveryHooks.treeModelByIP(ip) : QString();
    UdpFoundIP(ip, r.model, r.serial, r.mac);
    // A projector whose catalogue block is already that of its model keeps
    // it (and the values replies stored in it).
    const QString blockModel = mCatalogue ? mCatalogue->blockModel(ip) : QString();
    // If tree and block both say "B" and the reply says "A", the block is removed and built anew.
    // If the tree has no model yet but the block is already "A", the block stays and only the tile
    // resolution is refreshed. An empty block model never counts as a match.
    if (treeModel == r.model || (!blockModel.isEmpty() && blockModel == r.model)) {
        updateCMDTableIPcategory(ip, r.model);
        if (treeModel != r.model && discoveryHooks.updateTileResolution)
            discoveryHooks.updateTileResolution(ip);
    } else {
        removeCMDTableIP(ip);
        updateCMDTableIPcategory(ip, r.model);
        if (discoveryHooks.updateTileResolution)
            discoveryHooks.updateTileResolution(ip);
    }
    if (!r.version.isEmpty()) {
        QString v = r.version;
        convertCmdResultValue(ip, QStringLiteral("SW.VERSION"), v);
    }
    // The reply's power digit is translated into the status values used elsewhere: "1" becomes "2"
    // and "0" stays "0". Any other content sends no status.
    if (r.power == QLatin1String("1"))
        emit sigGotReturnStatusValue(ip, QStringLiteral("2"));
    else if (r.power == QLatin1String("0"))
        emit sigGotReturnStatusValue(ip, QStringLiteral("0"));
    displayStatusMessage(text);
    if (discoveryHooks.updateStatusTableItemData) {
        discoveryHooks.updateStatusTableItemData(ip, QStringLiteral("OP MODEL"), r.model);
        discoveryHooks.updateStatusTableItemData(ip, QStringLiteral("OP SER.NO"), r.serial);
    }
    // The tree had no model for this address before the reply, so its status is asked for. State 2
    // is set before the request goes out, so that statusCheckMachine is already waiting when the
    // answer comes.
    if (treeModel.isEmpty()) {
        mCheckStatusState[ip] = 2;
        emit sigGetStatusCmd(ip);
    }
}

// Does nothing once slConnectedIP holds Defaults::MaxProjectors addresses, even for an address
// already in it. Otherwise it marks the matching tree items as connected and adds the address if
// it is new. An address without a tree item is passed on to the group hook, and its model is
// filled in later.
void MainWindow::UdpFoundIP(QString ip, QString model, QString serial, QString mac)
{
    qDebug() << "UdpFoundIP: sIP = " << ip << ", sModel = " << model << ", Serial = " << serial;
    if (slConnectedIP.size() >= Defaults::MaxProjectors)
        return;
    const QList<QTreeWidgetItem *> items =
        discoveryHooks.treeItemsByIP ? discoveryHooks.treeItemsByIP(ip) : QList<QTreeWidgetItem *>();
    for (QTreeWidgetItem *item : items) {
        qDebug() << "Found GroupIP Items:" << items.size() << item->text(1);
        item->setData(0, Qt::StatusTipRole, QStringLiteral("connected"));
        item->setText(4, serial);
        item->setText(5, mac);
    }
    // The model, and the name of a projector named after it, come from the
    // tree's one rule.
    if (!items.isEmpty() && discoveryHooks.updateTreeItemFromReply)
        discoveryHooks.updateTreeItemFromReply(ip, QStringLiteral("OP MODEL"), model);
    if (!slConnectedIP.contains(ip)) {
        slConnectedIP.append(ip);
        if (discoveryHooks.setAddressList)
            discoveryHooks.setAddressList(slConnectedIP);
        if (discoveryHooks.setAddressControlsEnabled)
            discoveryHooks.setAddressControlsEnabled(true);
        emit sigUpdateConnectedIP(QStringList(slConnectedIP));
        qDebug() << "Add New IP" << ip;
    }
    if (items.isEmpty()) {
        const QStringList copy = slConnectedIP;
        if (discoveryHooks.checkFoundGroup)
            discoveryHooks.checkFoundGroup(copy);
        QPointer<MainWindow> self(this);
        // The address list is a snapshot taken now, while the models are read from mapUdpPJ when
        // the timer fires, so replies arriving in between still count.
        QTimer::singleShot(statusTimings.modelFillMs, this, [self, copy] {
            if (!self)
                return;
            // The model of each address: its record in the map.
            QHash<QString, QString> modelOf;
            for (auto it = self->mapUdpPJ.cbegin(); it != self->mapUdpPJ.cend(); ++it) {
                if (!modelOf.contains(it.value().ip))
                    modelOf.insert(it.value().ip, it.value().model);
            }
            for (const QString &a : copy) {
                // The list can hold addresses the finder reported but that never answered a probe.
                // They have no record here and their tree items are left as they are.
                const auto model = modelOf.constFind(a);
                if (model == modelOf.constEnd())
                    continue;
                if (self->discoveryHooks.updateTreeItemFromReply)
                    self->discoveryHooks.updateTreeItemFromReply(a, QStringLiteral("OP MODEL"), model.value());
            }
        });
    }
}

// Records are keyed by MAC, so the address has to be searched for. Stopping at the first match is
// enough because slotUdpRX leaves a single record per address. An unknown address changes nothing.
void MainWindow::removeUdpPJ(QString ip)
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

// -------------------------------------------------- status and identity

void MainWindow::statusProgressStep()
{
    // Shows the current value, then counts on. With a total of 3 and a count starting at 1, the
    // bar shows 1, 2 and 3, and the third call raises the count to 4 and hides the bar.
    mStatusProgressBar->setValue(mBatchValue);
    ++mBatchValue;
    if (mBatchValue > mBatchTotal) {
        mBatchLabel->hide();
        mStatusProgressBar->hide();
        // The total is zeroed after the signal, so replies that come in after the end of the batch
        // do not announce the end again.
        if (mBatchTotal > 0)
            emit sigEndStatusBar();
        mBatchTotal = 0;
    }
}

// Reads only the first line of a reply and splits it at "=": "OP MODEL = X1" gives the key "OP
// MODEL" and the value "X1". Both state machines are then run for each reply, since the same
// answer may serve a status check and a click.
void MainWindow::slotCmdResult(QString sIP, QString sResult)
{
    if (linkHooks.cmdResult)
        linkHooks.cmdResult(sIP, sResult);
    const int check = mCheckStatusState[sIP];
    qDebug() << "[MainWindow] slotCmdResult: sIP = " << sIP << ", sResult = " << sResult
             << ", mCheckStatusState = " << check << ", mClickTreeState = " << mClickTreeState;
    const QString line = sResult.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts, Qt::CaseSensitive).value(0);
    const QStringList parts = line.split(QLatin1Char('='), Qt::KeepEmptyParts);
    const QString key = parts.value(0).simplified();
    QString value = parts.value(1).simplified();
    const bool hasEq = parts.size() >= 2;
    bool isStatus = false;
    // A reply without "=" still counts as a step of the batch. It reaches the machines as no
    // status, which lets a waiting check or click run out instead of hanging.
    if (!hasEq) {
        statusProgressStep();
    } else {
        // Taken before the tree is updated with this reply, so that the comparison further down
        // sees the earlier model.
        const QString treeModel = discoveryHooks.treeModelByIP ? discoveryHooks.treeModelByIP(sIP) : QString();
        if (discoveryHooks.updateTreeItemFromReply)
            discoveryHooks.updateTreeItemFromReply(sIP, key, value);
        if (key.startsWith(QLatin1String("OP "), Qt::CaseInsensitive)) {
            const QString cmdKey = key.mid(3);
            if (cmdKey.contains(QLatin1String("MODEL"))) {
                updateCMDTableIPcategory(sIP, value);
                if (treeModel != value && discoveryHooks.updateTileResolution)
                    discoveryHooks.updateTileResolution(sIP);
            }
            // The conversion works on a copy, so the status table gets the value as it was
            // received.
            QString stored = value;
            convertCmdResultValue(sIP, cmdKey, stored);
            if (discoveryHooks.updateStatusTableItemData)
                discoveryHooks.updateStatusTableItemData(sIP, key, value);
            statusProgressStep();
        }
        // A status reply: its key names the status or the power state, in any case.
        isStatus = key.contains(QLatin1String("STATUS"), Qt::CaseInsensitive)
                   || key.contains(QLatin1String("system.power"), Qt::CaseInsensitive);
    }
    statusCheckMachine(sIP, isStatus, value);
    clickTreeMachine(sIP, isStatus, value);
}

// States 1 and 2 wait for a status reply, 4 refreshes the serial number, 5 is the end; other
// values do nothing. The state changes only when the timer set by finishAt fires, so further
// replies arriving before that are handled as answers too.
void MainWindow::statusCheckMachine(const QString &ip, bool isStatus, const QString &status)
{
    const int state = mCheckStatusState.value(ip);
    const int step = statusTimings.stepMs;
    auto finishAt = [this, ip](int ms) {
        // The address is captured by value because the timer fires long after the caller's
        // reference has gone.
        QTimer::singleShot(ms, this, [this, ip] { mCheckStatusState[ip] = 5; });
    };
    if (state == 1 || state == 2) {
        qDebug() << "slotCmdResult  mCheckStatusState  <GetStatus>";
        if (!isStatus) {
            finishAt(step);
            return;
        }
        emit sigGotReturnStatusValue(ip, status);
        // With a step of 100 ms and clickedMs of 500, an address that is not the clicked one is
        // refreshed at 100 and finished at 200. The clicked one gets its common panel at 100, its
        // refresh at 500 and its end at 600.
        if (status == QLatin1String("2")) {
            int d = step;
            if (ip == clickedIP) {
                QTimer::singleShot(step, this, [this, ip] {
                    if (discoveryHooks.refreshCommonPanel)
                        discoveryHooks.refreshCommonPanel(ip);
                });
                d = statusTimings.clickedMs;
            }
            QTimer::singleShot(d, this, [this, ip] {
                if (discoveryHooks.refreshClicked)
                    discoveryHooks.refreshClicked(ip, true, {});
            });
            finishAt(d + step);
        } else {
            QTimer::singleShot(step, this, [this, ip] {
                if (discoveryHooks.refreshClicked)
                    discoveryHooks.refreshClicked(ip, true, {});
            });
            finishAt(2 * step);
        }
    } else if (state == 4) {
        // An empty query means there is nothing to ask for this address; the state still moves to
        // 5, so the step is not tried again.
        const QString q = cmdName2queryByIP(QStringLiteral("Serial Number"), ip);
        if (!q.isEmpty() && discoveryHooks.refreshClicked)
            discoveryHooks.refreshClicked(ip, true, {q});
        mCheckStatusState[ip] = 5;
    }
}

// Unlike the status check, this state is one for the whole window. It returns to 0 one step after
// the last refresh, or one step after a reply that is no status. While clickedIP is empty, a reply
// from any address is accepted.
void MainWindow::clickTreeMachine(const QString &ip, bool isStatus, const QString &status)
{
    if (mClickTreeState != 1 && mClickTreeState != 2)
        return;
    // Only the clicked projector's replies answer the click.
    if (!clickedIP.isEmpty() && ip != clickedIP)
        return;
    qDebug() << "slotCmdResult  mClickTreeState  <GetStatus>";
    const int step = statusTimings.stepMs;
    auto idleAt = [this](int ms) { QTimer::singleShot(ms, this, [this] { mClickTreeState = 0; }); };
    if (!isStatus) {
        idleAt(step);
        return;
    }
    emit sigGotReturnStatusValue(ip, status);
    if (status == QLatin1String("2")) {
        if (discoveryHooks.treeHasProjector && discoveryHooks.treeHasProjector(ip) && !slConnectedIP.contains(ip))
            slConnectedIP.append(ip);
        QTimer::singleShot(step, this, [this, ip] {
            if (discoveryHooks.refreshCommonPanel)
                discoveryHooks.refreshCommonPanel(ip);
        });
        int d = statusTimings.clickedMs;
        // Without a known model the tree's projectors are looked up first, and the refresh is
        // timed by unknownModelMs instead of clickedMs.
        if (getModelNameByIP(ip).isEmpty()) {
            QTimer::singleShot(statusTimings.mapRefreshMs, this, [this] {
                const QMap<QString, int> ports =
                    discoveryHooks.treeProjectorPorts ? discoveryHooks.treeProjectorPorts() : QMap<QString, int>();
                // The finder is shared with the range search, so this lookup is left out while a
                // run is under way.
                if (ports.isEmpty() || mIpFinder->isRunning())
                    return;
                for (const QString &a : mIpFinder->findIPs(ports)) {
                    if (!slConnectedIP.contains(a))
                        slConnectedIP.append(a);
                }
            });
            d = statusTimings.unknownModelMs;
        }
        QTimer::singleShot(d, this, [this, ip] {
            if (discoveryHooks.refreshClicked)
                discoveryHooks.refreshClicked(ip, false, {});
        });
        idleAt(d + step);
    } else {
        QTimer::singleShot(step, this, [this, ip] {
            if (discoveryHooks.refreshClicked)
                discoveryHooks.refreshClicked(ip, true, {});
        });
        idleAt(2 * step);
    }
}

// ------------------------------------------------------- range search

QStringList MainWindow::addressRange(const QString &ip1, const QString &ip2)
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
    // Checking the lower bound of the start and the upper bound of the end is enough: the loop
    // only runs upwards between them, so the third part stays within 0 to 255.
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

// The Cancel button is built on the first call and reused afterwards. The label and the bar are
// the same ones that statusProgressStep drives for a status batch.
void MainWindow::setStatusProgressVisible(bool on)
{
    if (!searchCancelButton) {
        searchCancelButton = new QToolButton(this);
        searchCancelButton->setObjectName(QStringLiteral("searchCancelButton"));
        searchCancelButton->setText(tr("Cancel"));
        statusBar()->addPermanentWidget(searchCancelButton);
        connect(searchCancelButton, &QToolButton::clicked, this, &MainWindow::cancelSearch);
    }
    mBatchLabel->setVisible(on);
    mStatusProgressBar->setVisible(on);
    searchCancelButton->setVisible(on);
}

bool MainWindow::isSearching() const
{
    return mSearchRunning;
}

// Only asks the finder to stop. The window is put back in order by finishAddressRange, once the
// finder reports the end of its run.
void MainWindow::cancelSearch()
{
    if (mIpFinder)
        mIpFinder->cancel();
}

// Both addresses empty means the tree's own projectors; otherwise the range is searched on the
// port from the settings. If only one is given, addressRange yields an empty list.
void MainWindow::searchAddressRange(QString ip1, QString ip2)
{
    if (discoveryHooks.setTreeEnabled)
        discoveryHooks.setTreeEnabled(false);
    setStatusProgressVisible(true);
    mBatchLabel->setText(tr("Searching targets       "));
    mStatusProgressBar->setRange(0, 100);
    mStatusProgressBar->setValue(0);
    auto progress = connect(mIpFinder, &IPfinder::sigFoundIP, mStatusProgressBar,
                            [this](QString, int, int percent) { mStatusProgressBar->setValue(percent); });
    // The handler has to cut its own connection, whose handle exists only after connect returns,
    // hence the shared holder. Both connections are made before the start, so no early signal is
    // missed, and last for one run; left in place, they would make the next search finish twice.
    auto conn = std::make_shared<QMetaObject::Connection>();
    *conn = connect(mIpFinder, &IPfinder::sigRunFinished, this,
                    [this, conn, progress](const QStringList &found, bool cancelled) {
                        disconnect(*conn);
                        disconnect(progress);
                        finishAddressRange(found, cancelled);
                    });
    bool started;
    if (!ip1.isEmpty() || !ip2.isEmpty()) {
        mIpFinder->port = mSettings.tcpPort();
        started = mIpFinder->start(addressRange(ip1, ip2));
    } else {
        const QMap<QString, int> ports =
            discoveryHooks.treeProjectorPorts ? discoveryHooks.treeProjectorPorts() : QMap<QString, int>();
        // A projector without a port of its own gets the one from the settings: a port of 0 is
        // replaced, a port of 4000 is kept.
        QMap<QString, int> withRule;
        for (auto it = ports.cbegin(); it != ports.cend(); ++it)
            withRule.insert(it.key(), it.value() > 0 ? it.value() : mSettings.tcpPort());
        started = mIpFinder->start(withRule);
    }
    // A run that did not start is finished here as cancelled with nothing found. Otherwise the
    // tree would stay disabled and mSearchRunning would block later searches.
    if (!started) {
        disconnect(*conn);
        disconnect(progress);
        finishAddressRange({}, true);
    }
}

void MainWindow::finishAddressRange(const QStringList &found, bool cancelled)
{
    emit sigUpdateConnectedIP(found);
    setStatusProgressVisible(false);
    statusBar()->showMessage((cancelled ? tr("Search cancelled. ") : QString()) + tr("Found target: ")
                             + QString::number(found.size()));
    if (discoveryHooks.setAddressControlsEnabled)
        discoveryHooks.setAddressControlsEnabled(!found.isEmpty());
    if (discoveryHooks.setTreeEnabled)
        discoveryHooks.setTreeEnabled(true);
    finishSearch(found, cancelled);
}

// Clears the results of the last search, restarts the receiver and starts the finder. It returns
// while the run may still be going; the outcome arrives through sigSearchFinished.
void MainWindow::slotSearchProjector(QString ip1, QString ip2)
{
    qDebug() << "[MainWindow] slotSearchProjector";
    if (mSearchRunning) {
        LOG_INFO() << "A search is running already";
        return;
    }
    // Set before any other work, so that a second request is turned away from here until
    // finishSearch clears it.
    mSearchRunning = true;
    _prevGroup.clear();
    // The hook needs the old addresses, so it is called before the list is cleared.
    if (discoveryHooks.cleanUpFoundGroup)
        discoveryHooks.cleanUpFoundGroup(QStringList(slConnectedIP));
    slConnectedIP.clear();
    if (discoveryHooks.setAddressList)
        discoveryHooks.setAddressList({});
    delete mUdpRx;
    // Null during the pause, so a probe falling into it sees that there is no receiver and uses
    // its own socket.
    mUdpRx = nullptr;
    delayMs(statusTimings.receiverRestartMs);
    newUdpReceiver();
    chooseLocalIP();
    if (discoveryHooks.retranslateRibbonLabels)
        discoveryHooks.retranslateRibbonLabels();
    if (discoveryHooks.setNetworkCount)
        discoveryHooks.setNetworkCount(mLocalInfo.interfaceTable.size());
    LOG_INFO() << "New _sLocalIP:" << mSettings.localIP() << ", InterfaceData.size() = " << mLocalInfo.interfaceTable.size();
    if (discoveryHooks.clearIPtreeConnection)
        discoveryHooks.clearIPtreeConnection();
    if (discoveryHooks.resetViewConnectionMarks)
        discoveryHooks.resetViewConnectionMarks();
    searchAddressRange(ip1, ip2);
}

void MainWindow::finishSearch(const QStringList &found, bool cancelled)
{
    // Merged rather than assigned, because the new receiver is already running during the search
    // and its replies may have added addresses. For the same reason the controls below depend on
    // the whole list and not on found.
    for (const QString &ip : found) {
        if (!slConnectedIP.contains(ip))
            slConnectedIP.append(ip);
    }
    if (discoveryHooks.setAddressList)
        discoveryHooks.setAddressList(slConnectedIP);
    if (!slConnectedIP.isEmpty() && discoveryHooks.setAddressControlsEnabled)
        discoveryHooks.setAddressControlsEnabled(true);
    if (discoveryHooks.ensureStatusRows)
        discoveryHooks.ensureStatusRows();
    if (!found.isEmpty() && discoveryHooks.checkFoundGroup)
        discoveryHooks.checkFoundGroup(found);
    // A zero delay lets this function finish first; the probe leaves when control is back in the
    // event loop.
    QTimer::singleShot(0, this, &MainWindow::slotStartUdpBroadcast);
    QTimer::singleShot(statusTimings.followUpChecksMs, this, [this] {
        if (discoveryHooks.checkManualProjectors)
            discoveryHooks.checkManualProjectors();
        if (discoveryHooks.ensureStatusRows)
            discoveryHooks.ensureStatusRows();
        emit sigNewCheckStatus(true);
    });
    QTimer::singleShot(statusTimings.clickAgainMs, this, [this] {
        if (discoveryHooks.clickTreeItem)
            discoveryHooks.clickTreeItem();
    });
    if (discoveryHooks.repaintViews)
        discoveryHooks.repaintViews();
    // Cleared before the signal, so that a slot connected to it can start the next search straight
    // away.
    mSearchRunning = false;
    emit sigSearchFinished(found, cancelled);
}

// Two empty addresses make the search take the projectors saved in the tree, each with its own
// port.
void MainWindow::slotTreeSavedSearch()
{
    CMsgBox::showNotice(this, tr("Save"), tr("Please wait") + QStringLiteral("\n"), 3500, true);
    slotSearchProjector(QString(), QString());
}
