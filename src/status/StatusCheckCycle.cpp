// The status check cycle: the staggered and single checks, the start-up
// sweep, the full check, and the replies of the command link with the
// status and tree-click state machines they drive.
#include "status/StatusCheckCycle.h"

#include "common/EventWait.h"
#include "common/SteppedLoop.h"
#include "log/QsLog.h"
#include "status/StatusCheckHost.h"
#include "status/StatusColumns.h"
#include "status/StatusSweep.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTime>
#include <QTimer>

namespace {
StatusCheckHost *defaultHost()
{
    static StatusCheckHost host;
    return &host;
}
} // namespace

StatusCheckCycle::StatusCheckCycle(StatusCheckHost *host, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("statusCheckCycle"));
    setHost(host);
    connect(this, &StatusCheckCycle::sigNewCheckStatus, this, &StatusCheckCycle::slotNewCheckStatus);
    connect(this, &StatusCheckCycle::sigNewCheckStatusByIP, this, &StatusCheckCycle::slotNewCheckStatusByIP);
}

void StatusCheckCycle::setHost(StatusCheckHost *host)
{
    mHost = host ? host : defaultHost();
}

void StatusCheckCycle::askStatus(const QString &ip, int state)
{
    mCheckStatusState[ip] = state;
    emit sigGetStatusCmd(ip);
}

// ------------------------------------------------------------- check cycle

void StatusCheckCycle::slotNewCheckStatus(bool force)
{
    if (!force && !mHost->statusPollEnabled())
        return;
    const QStringList ips = mHost->treeIPs();
    for (int i = 0; i < ips.size(); ++i) {
        const QString ip = ips.at(i);
        QTimer::singleShot(i * mStaggerMs, this, [this, ip] { askStatus(ip, 2); });
    }
}

void StatusCheckCycle::slotNewCheckStatusByIP(bool force, QString ip)
{
    if (!force && !mHost->statusPollEnabled())
        return;
    qDebug() << "emit sigGetStatusCmd.1, ip = " << ip;
    askStatus(ip, 1);
    QPointer<StatusCheckCycle> self(this);
    for (int i = 0; i < 25 && self; ++i) {
        if (mCheckStatusState.value(ip) == 5)
            break;
        waitWithEvents(500);
    }
}

void StatusCheckCycle::startupStatusSweep()
{
    // One projector per pass of the event loop, in the order of the list.
    runStepped(this, mHost->connectedIPs(), [this](const QString &ip) {
        if (!mHost->isIPInCMDTable(ip) && mCheckStatusState.value(ip) == 0)
            mCheckStatusState[ip] = 4;
        mHost->refreshClicked(ip, true, mHost->pollingCmdsExt(ip));
    });
}

// The state in a reply to "op status ?" (split at "="): stored as the
// address's last state, in its catalogue block and in the status table.
// -1 when there was no reply or it carries no number.
int StatusCheckCycle::applyStatusReply(const QString &ip, const QStringList &parts)
{
    QString text = QStringLiteral("-1");
    int status = -1;
    if (parts.size() >= 2) {
        // A reply that carries no number is no state: it reads as no reply,
        // not as standby.
        bool ok = false;
        const int value = parts.at(1).trimmed().toInt(&ok);
        if (ok) {
            text = parts.at(1);
            status = value;
        }
    }
    lastStatusValue.insert(ip, text);
    QString stored = text;
    mHost->convertCmdResultValue(ip, QStringLiteral("STATUS"), stored);
    mHost->updateStatusTableItemData(ip, QStringLiteral("OP STATUS"), text);
    return status;
}

void StatusCheckCycle::slotCheckStatus(bool force)
{
    if (!force && !mHost->statusPollEnabled())
        return;
    if (mHost->udpReplyCount() == 0) {
        if (mReportingNoUdp)
            return;
        mReportingNoUdp = true;
        mHost->displayLogMessage(QCoreApplication::translate("MainWindow", "UDP No Response!"));
        LOG_ERROR() << "UDP No Response!" << mHost->localIP();
        mReportingNoUdp = false;
        return;
    }
    mHost->clearTaskLogLines();
    mHost->displayLogMessage(QCoreApplication::translate("MainWindow", "--- Check Status ---") + QStringLiteral("@")
                             + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    // The status queries follow once every projector's check batch is on
    // its way: one projector after the other, in tree order, each from the
    // event loop.
    QPointer<StatusCheckCycle> self(this);
    mHost->checkAll(QTime::currentTime(), StatusColumns::fullCheckFunctions(), [self] {
        if (self)
            self->startStatusCheckSweep();
    });
}

void StatusCheckCycle::startStatusCheckSweep()
{
    const QStringList ips = mHost->treeIPs();
    auto *sweep = findChild<StatusSweep *>(QStringLiteral("statusCheckSweep"), Qt::FindDirectChildrenOnly);
    if (!sweep) {
        sweep = new StatusSweep(this);
        sweep->setObjectName(QStringLiteral("statusCheckSweep"));
    }
    sweep->setWaits(timings.sweepConnectMs, timings.sweepReplyMs);
    sweep->start(
        ips, [this](const QString &) { return mHost->hasConnectedProjector(); },
        [this](const QString &ip) { return mHost->tcpPortByIP(ip); },
        [this](const QString &ip, const QStringList &parts, bool asked) {
            const int n = asked ? applyStatusReply(ip, parts) : -2;
            QString t = QString::number(n);
            if (n != -2)
                lastStatusValue.insert(ip, t);
            mHost->setStatusCell(ip, StatusColumns::StatusRaw, t);
            mHost->convertCmdResultValue(ip, QStringLiteral("STATUS"), t);
            mHost->refreshViewStatus(ip, QString::number(n));
        });
}

int StatusCheckCycle::queryStatusBlocking(const QString &ip, int port)
{
    if (!mHost->hasConnectedProjector())
        return -2;
    return applyStatusReply(ip, mHost->sendTcpCmdSync(ip, port, QStringLiteral("op status ?\r\n")));
}

void StatusCheckCycle::refreshAddressStatus(const QString &ip)
{
    // A check that has ended (state 5) stays ended; the batch asks for the
    // power state first, then the polled values.
    if (!mCheckStatusState.contains(ip))
        mCheckStatusState.insert(ip, 0);
    if (mCheckStatusState.value(ip) != 5)
        mCheckStatusState[ip] = 3;
    const QStringList cmds =
        QStringList{mHost->cmdName2queryByIP(QStringLiteral("Projector Status"), ip)} + mHost->pollingAllCmds(ip);
    mHost->refreshClicked(ip, true, cmds);
}

bool StatusCheckCycle::clickStatusQuery(const QString &ip)
{
    mClickTreeState = 1;
    // The link drops the question when the same one went to the projector a
    // moment ago (a status poll): that answer, already kept, serves the
    // click as well, else the click would wait for a reply that never comes
    // and the common settings would stay unfilled.
    if (!mHost->sendMyTcpCmd(ip, QStringLiteral("op status ?")))
        clickTreeMachine(ip, true, QString::number(mHost->projectorStatusCode(ip)));
    QPointer<StatusCheckCycle> self(this);
    for (int i = 0; i < 25 && self && mClickTreeState != 0; ++i)
        waitWithEvents(300);
    return self;
}

// ------------------------------------------------------------------ replies

void StatusCheckCycle::slotCmdResult(QString sIP, QString sResult)
{
    const int check = mCheckStatusState[sIP];
    qDebug() << "[MainWindow] slotCmdResult: sIP = " << sIP << ", sResult = " << sResult
             << ", mCheckStatusState = " << check << ", mClickTreeState = " << mClickTreeState;
    const QString line = sResult.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts, Qt::CaseSensitive).value(0);
    const QStringList parts = line.split(QLatin1Char('='), Qt::KeepEmptyParts);
    const QString key = parts.value(0).simplified();
    QString value = parts.value(1).simplified();
    const bool hasEq = parts.size() >= 2;
    bool isStatus = false;
    if (!hasEq) {
        mHost->statusProgressStep();
    } else {
        const QString treeModel = mHost->treeModelByIP(sIP);
        mHost->updateTreeItemFromReply(sIP, key, value);
        if (key.startsWith(QLatin1String("OP "), Qt::CaseInsensitive)) {
            const QString cmdKey = key.mid(3);
            if (cmdKey.contains(QLatin1String("MODEL"))) {
                mHost->updateCMDTableIPcategory(sIP, value);
                if (treeModel != value)
                    mHost->updateTileResolution(sIP);
            }
            QString stored = value;
            mHost->convertCmdResultValue(sIP, cmdKey, stored);
            mHost->updateStatusTableItemData(sIP, key, value);
            mHost->statusProgressStep();
        }
        // A status reply: its key names the status or the power state, in any case.
        isStatus = key.contains(QLatin1String("STATUS"), Qt::CaseInsensitive)
                   || key.contains(QLatin1String("system.power"), Qt::CaseInsensitive);
    }
    statusCheckMachine(sIP, isStatus, value);
    clickTreeMachine(sIP, isStatus, value);
}

void StatusCheckCycle::statusCheckMachine(const QString &ip, bool isStatus, const QString &status)
{
    const int state = mCheckStatusState.value(ip);
    const int step = timings.stepMs;
    auto finishAt = [this, ip](int ms) {
        QTimer::singleShot(ms, this, [this, ip] { mCheckStatusState[ip] = 5; });
    };
    if (state == 1 || state == 2) {
        qDebug() << "slotCmdResult  mCheckStatusState  <GetStatus>";
        if (!isStatus) {
            finishAt(step);
            return;
        }
        emit sigGotReturnStatusValue(ip, status);
        if (status == QLatin1String("2")) {
            int d = step;
            if (ip == clickedIP) {
                QTimer::singleShot(step, this, [this, ip] { mHost->refreshCommonPanel(ip); });
                d = timings.clickedMs;
            }
            QTimer::singleShot(d, this, [this, ip] { mHost->refreshClicked(ip, true, {}); });
            finishAt(d + step);
        } else {
            QTimer::singleShot(step, this, [this, ip] { mHost->refreshClicked(ip, true, {}); });
            finishAt(2 * step);
        }
    } else if (state == 4) {
        const QString q = mHost->cmdName2queryByIP(QStringLiteral("Serial Number"), ip);
        if (!q.isEmpty())
            mHost->refreshClicked(ip, true, {q});
        mCheckStatusState[ip] = 5;
    }
}

void StatusCheckCycle::clickTreeMachine(const QString &ip, bool isStatus, const QString &status)
{
    if (mClickTreeState != 1 && mClickTreeState != 2)
        return;
    // Only the clicked projector's replies answer the click.
    if (!clickedIP.isEmpty() && ip != clickedIP)
        return;
    qDebug() << "slotCmdResult  mClickTreeState  <GetStatus>";
    const int step = timings.stepMs;
    auto idleAt = [this](int ms) { QTimer::singleShot(ms, this, [this] { mClickTreeState = 0; }); };
    if (!isStatus) {
        idleAt(step);
        return;
    }
    emit sigGotReturnStatusValue(ip, status);
    if (status == QLatin1String("2")) {
        if (mHost->treeHasProjector(ip) && !mHost->connectedIPs().contains(ip))
            mHost->addConnectedIP(ip);
        QTimer::singleShot(step, this, [this, ip] { mHost->refreshCommonPanel(ip); });
        int d = timings.clickedMs;
        if (mHost->modelNameByIP(ip).isEmpty()) {
            QTimer::singleShot(timings.mapRefreshMs, this, [this] {
                const QMap<QString, int> ports = mHost->treeProjectorPorts();
                if (ports.isEmpty() || mHost->proberBusy())
                    return;
                for (const QString &a : mHost->probeAddresses(ports)) {
                    if (!mHost->connectedIPs().contains(a))
                        mHost->addConnectedIP(a);
                }
            });
            d = timings.unknownModelMs;
        }
        QTimer::singleShot(d, this, [this, ip] { mHost->refreshClicked(ip, false, {}); });
        idleAt(d + step);
    } else {
        QTimer::singleShot(step, this, [this, ip] { mHost->refreshClicked(ip, true, {}); });
        idleAt(2 * step);
    }
}

// A time-out of a status query moves both machines on: the first asks again,
// the second gives the state up as unknown ("-1").
void StatusCheckCycle::slotStatusTimedOut(QString ip)
{
    const int follow = timings.followUpMs;
    int &state = mCheckStatusState[ip];
    if (state == 1) {
        qDebug() << "slotMySocketEnding  mCheckStatusState  <GetStatus>";
        if (ip == clickedIP)
            mHost->setSignalControlsEnabled(false);
        state = 2;
        QTimer::singleShot(follow, this, [this, ip] { mHost->sendMyTcpCmd(ip, QStringLiteral("op status?")); });
    } else if (state == 2) {
        qDebug() << "slotMySocketEnding  mCheckStatusState  <GetStatus1>";
        emit sigGotReturnStatusValue(ip, QStringLiteral("-1"));
        QTimer::singleShot(follow, this, [this, ip] { mCheckStatusState[ip] = 5; });
    }
    if (mClickTreeState == 1) {
        qDebug() << "slotMySocketEnding  mClickTreeState  <GetStatus>";
        mHost->setSignalControlsEnabled(false);
        mClickTreeState = 2;
        QTimer::singleShot(follow, this, [this, ip] { mHost->sendMyTcpCmd(ip, QStringLiteral("op status?")); });
    } else if (mClickTreeState == 2) {
        qDebug() << "slotMySocketEnding  mClickTreeState  <GetStatus1>";
        emit sigGotReturnStatusValue(ip, QStringLiteral("-1"));
        QTimer::singleShot(follow, this, [this] { mClickTreeState = 0; });
    }
}
