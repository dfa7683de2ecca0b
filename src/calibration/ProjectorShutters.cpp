#include "calibration/ProjectorShutters.h"

#include "catalogue/CatalogueLookup.h"

#include "calibration/CalibrationHost.h"
#include "log/QsLog.h"

#include <QPointer>
#include <QTimer>

#include <utility>

ProjectorShutters::ProjectorShutters(CalibrationHost *host, const CatalogueLookup &catalogue, QObject *parent)
    : QObject(parent), mHost(host), mCatalogue(catalogue)
{
}

void ProjectorShutters::send(const QString &ip, int value)
{
    const QString key = mCatalogue.cmdName2opByIP(QStringLiteral("Shutter"), ip);
    if (key.isEmpty()) {
        // The model has no shutter: nothing to wait for.
        QLOG_DEBUG() << "sFuncName = Shutter, cmd is empty";
        mStates.remove(ip);
        return;
    }
    State &state = mStates[ip];
    state.wanted = value;
    state.command = ++mCommands;
    state.status = Pending;
    // One command at a time per projector: two on connections of their own
    // may reach it in either order, and the older would have the last word.
    // The state wanted last goes once the one on its way is answered.
    if (!state.onItsWay)
        transmit(ip, key);
}

void ProjectorShutters::transmit(const QString &ip, const QString &key)
{
    State &state = mStates[ip];
    state.onItsWay = true;
    const quint64 command = state.command;
    QPointer<ProjectorShutters> self(this);
    mHost->sendCommandAcknowledged(ip, QStringLiteral("op %1 = %2").arg(key).arg(state.wanted),
                                   [self, ip, key, command](bool taken) {
                                       if (!self)
                                           return;
                                       const auto it = self->mStates.find(ip);
                                       if (it == self->mStates.end())
                                           return;
                                       it->onItsWay = false;
                                       // A later state was asked for meanwhile: it goes now.
                                       if (it->command != command) {
                                           self->transmit(ip, key);
                                           return;
                                       }
                                       self->answered(ip, command, taken);
                                   });
}

void ProjectorShutters::sendAll(const QStringList &ips, int value)
{
    for (const QString &ip : ips)
        send(ip, value);
}

void ProjectorShutters::later(int ms, std::function<void()> send)
{
    ++mScheduled;
    QTimer::singleShot(qMax(0, ms), Qt::PreciseTimer, this, [this, generation = mGeneration, send = std::move(send)] {
        if (generation != mGeneration)
            return;
        --mScheduled;
        send();
        runWaiters();
    });
}

bool ProjectorShutters::pending() const
{
    if (mScheduled > 0)
        return true;
    for (const State &s : mStates) {
        if (s.status == Pending)
            return true;
    }
    return false;
}

void ProjectorShutters::whenSet(std::function<void()> step, std::function<void()> failed)
{
    // A projector that did not confirm its state before is asked again.
    QList<QPair<QString, int>> again;
    for (auto it = mStates.cbegin(); it != mStates.cend(); ++it) {
        if (it->status == Failed)
            again << qMakePair(it.key(), it->wanted);
    }
    for (const auto &shutter : qAsConst(again))
        send(shutter.first, shutter.second);
    for (const State &s : qAsConst(mStates)) {
        if (s.status == Failed) {
            // Refused again at once (and said so).
            if (failed)
                failed();
            return;
        }
    }
    if (pending())
        mWaiters << Waiter{std::move(step), std::move(failed)};
    else
        step();
}

void ProjectorShutters::clear()
{
    mStates.clear();
    mWaiters.clear();
}

void ProjectorShutters::dropWaiting()
{
    mWaiters.clear();
}

int ProjectorShutters::reopenAfterLeaving()
{
    ++mGeneration;
    mScheduled = 0;
    mWaiters.clear();
    QStringList closed;
    for (auto it = mStates.cbegin(); it != mStates.cend(); ++it) {
        // Closed, or not known to have opened.
        if (it->wanted != 0 || it->status == Failed)
            closed << it.key();
    }
    closed.sort();
    for (const QString &ip : qAsConst(closed))
        send(ip, 0);
    return closed.size();
}

void ProjectorShutters::answered(const QString &ip, quint64 command, bool taken)
{
    const auto it = mStates.find(ip);
    if (it == mStates.end() || it->command != command)
        return; // a later command of this projector decides its state
    if (!taken) {
        it->status = Failed;
        const int value = it->wanted;
        emit failed(ip, value);
        const QList<Waiter> waiters = std::exchange(mWaiters, {});
        for (const Waiter &w : waiters) {
            if (w.failed)
                w.failed();
        }
        return;
    }
    it->status = Set;
    if (pending())
        return;
    emit allSet();
    runWaiters();
}

void ProjectorShutters::runWaiters()
{
    for (const State &s : qAsConst(mStates)) {
        if (s.status == Failed)
            return;
    }
    QList<Waiter> waiters = std::exchange(mWaiters, {});
    while (!waiters.isEmpty()) {
        // A step that moved a shutter again holds back the ones after it.
        if (pending()) {
            mWaiters = waiters + mWaiters;
            return;
        }
        const Waiter w = waiters.takeFirst();
        if (w.step)
            w.step();
    }
}
