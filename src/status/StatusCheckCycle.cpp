// The status check cycle: the staggered and single checks, the start-up
// sweep, the full check, and the replies of the command link with the
// status and tree-click state machines they drive.
#include "status/StatusCheckCycle.h"

#include "catalogue/CatalogueLookup.h"
#include "common/SteppedLoop.h"
#include "consolelog/ConsoleSink.h"
#include "link/ReplyPacer.h"
#include "log/QsLog.h"
#include "registry/ProjectorRegistry.h"
#include "settings/ProgramSettings.h"
#include "status/StatusCheckHost.h"
#include "status/StatusColumns.h"
#include "status/StatusSweep.h"
#include "widgets/StatusLine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTime>
#include <QTimer>

#include <memory>

namespace {
int stateNumber(StatusCheckCycle::CheckState state)
{
    return int(state);
}
} // namespace

StatusCheckCycle::StatusCheckCycle(ProjectorRegistry *registry, StatusCheckHost *host, StatusCheckLink *link,
                                   const ProgramSettings *settings, ConsoleSink *console, StatusLine *statusLine,
                                   QObject *parent)
    : QObject(parent), mRegistry(registry), mHost(host), mSettings(settings), mConsole(console),
      mStatusLine(statusLine)
{
    Q_ASSERT(host && settings && console && statusLine);
    setObjectName(QStringLiteral("statusCheckCycle"));
    setLink(link);
    mClickWait = new QTimer(this);
    mClickWait->setSingleShot(true);
    connect(mClickWait, &QTimer::timeout, this, [this] {
        // The click's longest wait: its query may still end later, but the
        // click goes on without it.
        auto ended = std::move(mClickEnded);
        mClickEnded = nullptr;
        if (ended)
            ended();
    });
    // The refreshes that follow the replies: a wall's worth comes due
    // together; they go out a few per turn of the event loop, in order.
    mRefreshes = new ReplyPacer(this);
    mRefreshes->setObjectName(QStringLiteral("statusRefreshes"));
    connect(this, &StatusCheckCycle::sigNewCheckStatus, this, &StatusCheckCycle::slotNewCheckStatus);
    connect(this, &StatusCheckCycle::sigNewCheckStatusByIP, this, &StatusCheckCycle::slotNewCheckStatusByIP);
    connect(registry, &ProjectorRegistry::projectorForgotten, this, &StatusCheckCycle::forget);
    connect(registry, &ProjectorRegistry::answeringAgain, this, &StatusCheckCycle::askModelAgain);
    connect(registry, &ProjectorRegistry::modelChanged, this, [this](const QString &ip) {
        if (mModelAsked.remove(ip))
            refreshSoon(ip, true, pollingAllQueries(ip));
    });
}

StatusCheckCycle::~StatusCheckCycle() = default;

void StatusCheckCycle::setLink(StatusCheckLink *link)
{
    Q_ASSERT(link);
    mLink = link;
}

void StatusCheckCycle::askStatus(const QString &ip, CheckState state)
{
    mCheckState.insert(ip, state);
    emit sigGetStatusCmd(ip);
}

void StatusCheckCycle::reportState(const QString &ip, const QString &status)
{
    mRegistry->reportState(ip, status);
}

void StatusCheckCycle::forget(const QString &ip)
{
    // A projector found at the address later starts with no check of its own.
    mCheckState.remove(ip);
    mModelAsked.remove(ip);
    // Its click's query and follow-ups (the common settings read) are no
    // one's now.
    if (mClickedIP == ip) {
        mClickedIP.clear();
        setClickState(ClickState::Idle);
    }
}

void StatusCheckCycle::askModelAgain(const QString &ip)
{
    if (!mRegistry->isConnected(ip))
        return;
    mModelAsked.insert(ip);
    const QString query = mRegistry->catalogue().cmdName2queryByIP(QStringLiteral("Model Name"), ip);
    refreshSoon(ip, true, {query.isEmpty() ? QStringLiteral("op model ?") : query});
}

void StatusCheckCycle::refreshSoon(const QString &ip, bool forced, const QStringList &queries)
{
    mRefreshes->post(this, ip, [this, ip, forced, queries] { mHost->refreshClicked(ip, forced, queries); });
}

QStringList StatusCheckCycle::pollingAllQueries(const QString &ip) const
{
    QStringList out;
    for (const QString &name : StatusColumns::pollingAllFunctions())
        out << mRegistry->catalogue().cmdName2queryByIP(name, ip);
    return out;
}

QStringList StatusCheckCycle::pollingExtQueries(const QString &ip) const
{
    QStringList out;
    for (const QString &name : StatusColumns::pollingExtFunctions())
        out << mRegistry->catalogue().cmdName2queryByIP(name, ip);
    return out;
}

// ------------------------------------------------------------- check cycle

void StatusCheckCycle::slotNewCheckStatus(bool force)
{
    if (!force && !mSettings->statusPollEnabled())
        return;
    const QStringList ips = mHost->listedIPs();
    for (int i = 0; i < ips.size(); ++i) {
        const QString ip = ips.at(i);
        QTimer::singleShot(i * mStaggerMs, this, [this, ip] { askStatus(ip, CheckState::Asked); });
    }
}

void StatusCheckCycle::slotNewCheckStatusByIP(bool force, QString ip)
{
    checkStatusByIP(force, ip);
}

void StatusCheckCycle::checkStatusByIP(bool force, const QString &ip, std::function<void()> ended)
{
    if (!force && !mSettings->statusPollEnabled()) {
        if (ended)
            QTimer::singleShot(0, this, ended);
        return;
    }
    qDebug() << "emit sigGetStatusCmd.1, ip = " << ip;
    if (ended) {
        // Run once: at the end of the check or after the longest wait.
        auto once = std::make_shared<std::function<void()>>(std::move(ended));
        auto run = [once] {
            if (*once) {
                auto f = std::move(*once);
                *once = nullptr;
                f();
            }
        };
        mSingleEnded[ip].append(run);
        QTimer::singleShot(timings.singleWaitMs, this, run);
    }
    askStatus(ip, CheckState::Single);
}

void StatusCheckCycle::endCheckAt(const QString &ip, int ms)
{
    auto end = [this, ip] {
        mCheckState.insert(ip, CheckState::Ended);
        const QList<std::function<void()>> waiting = mSingleEnded.take(ip);
        for (const auto &f : waiting)
            f();
    };
    if (ms <= 0)
        end();
    else
        QTimer::singleShot(ms, this, end);
}

void StatusCheckCycle::startupStatusSweep()
{
    // One projector per pass of the event loop, in the order of the list.
    runStepped(this, mRegistry->connectedIPs(), [this](const QString &ip) {
        if (!mRegistry->hasCatalogue(ip) && checkState(ip) == CheckState::Idle)
            mCheckState.insert(ip, CheckState::AwaitSerial);
        mHost->refreshClicked(ip, true, pollingExtQueries(ip));
    });
}

void StatusCheckCycle::slotCheckStatus(bool force)
{
    if (!force && !mSettings->statusPollEnabled())
        return;
    if (mRegistry->discoveryReplies() == 0) {
        if (mReportingNoUdp)
            return;
        mReportingNoUdp = true;
        mConsole->displayLogMessage(QCoreApplication::translate("MainWindow", "UDP No Response!"));
        LOG_ERROR() << "UDP No Response!" << mSettings->localIP();
        mReportingNoUdp = false;
        return;
    }
    mConsole->clearTaskLogLines();
    mConsole->displayLogMessage(QCoreApplication::translate("MainWindow", "--- Check Status ---") + QStringLiteral("@")
                             + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    // The status queries follow once every projector's check batch is on
    // its way: one projector after the other, in list order, each from the
    // event loop.
    QPointer<StatusCheckCycle> self(this);
    mLink->checkAll(QTime::currentTime(), StatusColumns::fullCheckFunctions(), [self] {
        if (self)
            self->startStatusCheckSweep();
    });
}

void StatusCheckCycle::startStatusCheckSweep()
{
    const QStringList ips = mHost->listedIPs();
    auto *sweep = findChild<StatusSweep *>(QStringLiteral("statusCheckSweep"), Qt::FindDirectChildrenOnly);
    if (!sweep) {
        sweep = new StatusSweep(this);
        sweep->setObjectName(QStringLiteral("statusCheckSweep"));
    }
    sweep->setWaits(timings.sweepConnectMs, timings.sweepReplyMs);
    sweep->start(
        ips, [this](const QString &) { return !mRegistry->connectedIPs().isEmpty(); },
        [this](const QString &ip) { return mLink->tcpPortByIP(ip); },
        [this](const QString &ip, const QStringList &parts, bool asked) {
            // Not asked (no projector is connected): nothing learnt.
            if (asked)
                mRegistry->reportStatusReply(ip, parts);
        });
}

void StatusCheckCycle::refreshAddressStatus(const QString &ip)
{
    // A check that has ended stays ended; the batch asks for the power state
    // first, then the polled values.
    if (checkState(ip) != CheckState::Ended)
        mCheckState.insert(ip, CheckState::Refreshing);
    const QStringList cmds =
        QStringList{mRegistry->catalogue().cmdName2queryByIP(QStringLiteral("Projector Status"), ip)}
        + pollingAllQueries(ip);
    mHost->refreshClicked(ip, true, cmds);
}

void StatusCheckCycle::clickStatusQuery(const QString &ip, std::function<void()> ended)
{
    // A newer click answers for itself: the older one's end is dropped.
    mClickEnded = std::move(ended);
    mClickWait->start(timings.clickWaitMs);
    mClickState = ClickState::Asked;
    // The link drops the question when the same one went to the projector a
    // moment ago (a status poll): that answer, already kept, serves the
    // click as well, else the click would wait for a reply that never comes
    // and the common settings would stay unfilled.
    if (!mLink->sendStatusQuery(ip, QStringLiteral("op status ?")))
        clickTreeMachine(ip, true, QString::number(mRegistry->statusCode(ip)));
}

void StatusCheckCycle::setClickState(ClickState state)
{
    mClickState = state;
    if (state != ClickState::Idle || !mClickEnded)
        return;
    mClickWait->stop();
    auto ended = std::move(mClickEnded);
    mClickEnded = nullptr;
    ended();
}

void StatusCheckCycle::idleClickAt(int ms)
{
    QTimer::singleShot(ms, this, [this] { setClickState(ClickState::Idle); });
}

// ------------------------------------------------------------------ replies

void StatusCheckCycle::slotCmdResult(QString sIP, QString sResult)
{
    qDebug() << "[StatusCheckCycle] slotCmdResult: sIP = " << sIP << ", sResult = " << sResult
             << ", check state = " << stateNumber(checkState(sIP)) << ", click state = " << int(mClickState);
    const QString line = sResult.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts, Qt::CaseSensitive).value(0);
    const QStringList parts = line.split(QLatin1Char('='), Qt::KeepEmptyParts);
    const QString key = parts.value(0).simplified();
    const QString value = parts.value(1).simplified();
    const bool hasEq = parts.size() >= 2;
    bool isStatus = false;
    if (!hasEq) {
        mStatusLine->statusProgressStep();
    } else {
        if (key.startsWith(QLatin1String("OP "), Qt::CaseInsensitive)) {
            // What the reply says of the projector goes to the registry: a
            // model first (its catalogue follows), then the value.
            if (key.mid(3).contains(QLatin1String("MODEL"))) {
                mRegistry->reportModel(sIP, value);
                // The same model: nothing more to ask.
                mModelAsked.remove(sIP);
            }
            mRegistry->reportValue(sIP, key, value);
            mStatusLine->statusProgressStep();
        } else {
            mRegistry->reportValue(sIP, key, value);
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
    const CheckState state = checkState(ip);
    const int step = timings.stepMs;
    if (state == CheckState::Single || state == CheckState::Asked) {
        if (!isStatus) {
            endCheckAt(ip, step);
            return;
        }
        reportState(ip, status);
        if (status == QLatin1String("2")) {
            int d = step;
            if (ip == mClickedIP) {
                QTimer::singleShot(step, this, [this, ip] { emit sigClickedImaging(ip); });
                d = timings.clickedMs;
            }
            QTimer::singleShot(d, this, [this, ip] { refreshSoon(ip, true, {}); });
            endCheckAt(ip, d + step);
        } else {
            QTimer::singleShot(step, this, [this, ip] { refreshSoon(ip, true, {}); });
            endCheckAt(ip, 2 * step);
        }
    } else if (state == CheckState::AwaitSerial) {
        const QString q = mRegistry->catalogue().cmdName2queryByIP(QStringLiteral("Serial Number"), ip);
        if (!q.isEmpty())
            refreshSoon(ip, true, {q});
        endCheckAt(ip, 0);
    }
}

void StatusCheckCycle::clickTreeMachine(const QString &ip, bool isStatus, const QString &status)
{
    if (mClickState == ClickState::Idle)
        return;
    // Only the clicked projector's replies answer the click.
    if (!mClickedIP.isEmpty() && ip != mClickedIP)
        return;
    const int step = timings.stepMs;
    if (!isStatus) {
        idleClickAt(step);
        return;
    }
    reportState(ip, status);
    if (status == QLatin1String("2")) {
        if (mHost->listedIPs().contains(ip))
            mRegistry->addConnected(ip);
        QTimer::singleShot(step, this, [this, ip] { emit sigClickedImaging(ip); });
        int d = timings.clickedMs;
        if (mRegistry->catalogue().getModelNameByIP(ip).isEmpty()) {
            QTimer::singleShot(timings.mapRefreshMs, this, [this] {
                const QMap<QString, int> ports = mHost->listedPorts();
                if (ports.isEmpty() || mLink->proberBusy())
                    return;
                mLink->probe(ports, this, [this](const QStringList &found) {
                    for (const QString &a : found)
                        mRegistry->addConnected(a);
                });
            });
            d = timings.unknownModelMs;
        }
        QTimer::singleShot(d, this, [this, ip] { refreshSoon(ip, false, {}); });
        idleClickAt(d + step);
    } else {
        QTimer::singleShot(step, this, [this, ip] { refreshSoon(ip, true, {}); });
        idleClickAt(2 * step);
    }
}

// A time-out of a status query moves both machines on: the first asks again,
// the second gives the state up as unknown ("-1").
void StatusCheckCycle::slotStatusTimedOut(QString ip)
{
    const int follow = timings.followUpMs;
    const CheckState state = checkState(ip);
    if (state == CheckState::Single) {
        if (ip == mClickedIP)
            emit sigClickedSilent();
        mCheckState.insert(ip, CheckState::Asked);
        QTimer::singleShot(follow, this, [this, ip] { mLink->sendStatusQuery(ip, QStringLiteral("op status?")); });
    } else if (state == CheckState::Asked) {
        reportState(ip, QStringLiteral("-1"));
        endCheckAt(ip, follow);
    }
    if (mClickState == ClickState::Asked) {
        emit sigClickedSilent();
        mClickState = ClickState::AskedAgain;
        QTimer::singleShot(follow, this, [this, ip] { mLink->sendStatusQuery(ip, QStringLiteral("op status?")); });
    } else if (mClickState == ClickState::AskedAgain) {
        reportState(ip, QStringLiteral("-1"));
        idleClickAt(follow);
    }
}
