/*
 * Works through a target list one address at a time: both start() forms build address and port
 * pairs, startRun() resets the shared run state, and probeNext() asks one target, then calls
 * itself from the reply until the list ends or the run is cancelled. The find() calls wrap such a
 * run and turn its closing signal into a single callback.
 */
#include "discovery/IPfinder.h"

#include <QTimer>

#include <memory>

IPfinder::IPfinder(QObject *parent) : QObject(parent) {}

bool IPfinder::start(const QStringList &ips)
{
    QList<QPair<QString, int>> t;
    for (const QString &ip : ips)
        t.append({ip, port});
    return startRun(t);
}

bool IPfinder::start(const QMap<QString, int> &ipPorts)
{
    QList<QPair<QString, int>> t;
    for (auto it = ipPorts.cbegin(); it != ipPorts.cend(); ++it)
        t.append({it.key(), it.value()});
    return startRun(t);
}

bool IPfinder::startRun(const QList<QPair<QString, int>> &targets)
{
    // A refused start leaves the current run's targets, index and results untouched.
    if (mRunning)
        return false;
    mTargets = targets;
    mIndex = 0;
    mFound.clear();
    mCancelled = false;
    mRunning = true;
    // Deferred, so even an empty list reports its end only after the caller has had time to
    // connect.
    QTimer::singleShot(0, this, &IPfinder::probeNext);
    return true;
}

void IPfinder::cancel()
{
    if (!mRunning)
        return;
    mCancelled = true;
    if (mCurrent)
        mCurrent->abort();
}

void IPfinder::probeNext()
{
    if (mCancelled || mIndex >= mTargets.size()) {
        // Cleared before the signals, so a sigRunFinished handler can start the next run.
        mRunning = false;
        emit sigFindCompleted();
        emit sigRunFinished(mFound, mCancelled);
        return;
    }
    const auto target = mTargets.at(mIndex);
    auto *ex = new StatusExchange(target.first, target.second, QStringLiteral("op status ?\r\n"), this);
    ex->connectMs = connectMs;
    ex->writeMs = writeMs;
    ex->readMs = readMs;
    mCurrent = ex;
    connect(ex, &StatusExchange::finished, this, [this, ex, target](const QStringList &parts) {
        ex->deleteLater();
        // The cancelled target's answer is dropped; probeNext() then takes its ending branch.
        if (mCancelled) {
            probeNext();
            return;
        }
        const int status = StatusExchange::statusFromParts(parts);
        // Counts the targets before this one: four targets give 0, 25, 50 and 75, not 100.
        const int percent = mIndex * 100 / mTargets.size();
        // The limit caps only the result list; probing and sigFoundIP go on beyond it.
        if (status >= 0 && mFound.size() < foundLimit)
            mFound << target.first;
        emit sigFoundIP(target.first, status, percent);
        ++mIndex;
        probeNext();
    }, Qt::QueuedConnection);
    ex->start();
}

void IPfinder::find(const QStringList &ips, QObject *context, std::function<void(const QStringList &)> done)
{
    answerRun(start(ips), context, std::move(done));
}

void IPfinder::find(const QMap<QString, int> &ipPorts, QObject *context,
                    std::function<void(const QStringList &)> done)
{
    answerRun(start(ipPorts), context, std::move(done));
}

void IPfinder::answerRun(bool started, QObject *context, std::function<void(const QStringList &)> done)
{
    QPointer<QObject> guard(context);
    if (!started) {
        QTimer::singleShot(0, this, [guard, done] {
            if (guard && done)
                done({});
        });
        return;
    }
    // The run just started is the next to finish: no other starts meanwhile.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &IPfinder::sigRunFinished, this,
                          [connection, guard, done](const QStringList &found) {
                              // Disconnected first, so `done` may call find() again without this
                              // callback answering that run too.
                              QObject::disconnect(*connection);
                              if (guard && done)
                                  done(found);
                          });
}
