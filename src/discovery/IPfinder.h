#pragma once

#include "common/ProgramDefaults.h"
#include "link/StatusExchange.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

// Probes addresses one after another with "op status ?" and reports each
// result and the end of the run. The run goes on in the event loop, so the
// window stays responsive, and cancel() stops it after the current address.
class IPfinder : public QObject
{
    Q_OBJECT
public:
    explicit IPfinder(QObject *parent = nullptr);

    int port = Defaults::CommandPort;
    int foundLimit = Defaults::MaxProjectors;
    int connectMs = 1000;
    int writeMs = 1000;
    int readMs = 1000;

    // Asynchronous runs: list form on `port`, map form on each address's own
    // port (ascending address text). False when a run is going on already.
    bool start(const QStringList &ips);
    bool start(const QMap<QString, int> &ipPorts);
    void cancel();
    bool isRunning() const { return mRunning; }
    bool wasCancelled() const { return mCancelled; }
    QStringList found() const { return mFound; }

    // A run whose answer goes to `done` (the addresses that answered), called
    // from the event loop, never from inside this call; nothing is called
    // once `context` is gone. While another run goes on, none starts and
    // `done` gets an empty list.
    void find(const QStringList &ips, QObject *context, std::function<void(const QStringList &)> done);
    void find(const QMap<QString, int> &ipPorts, QObject *context, std::function<void(const QStringList &)> done);

signals:
    void sigFoundIP(QString ip, int status, int percent);
    void sigFindCompleted();
    // After sigFindCompleted: the addresses that answered, and whether the
    // user stopped the run.
    void sigRunFinished(QStringList found, bool cancelled);

private:
    bool startRun(const QList<QPair<QString, int>> &targets);
    void answerRun(bool started, QObject *context, std::function<void(const QStringList &)> done);
    void probeNext();

    QList<QPair<QString, int>> mTargets;
    int mIndex = 0;
    QStringList mFound;
    bool mRunning = false;
    bool mCancelled = false;
    QPointer<StatusExchange> mCurrent;
};
