#pragma once

#include "common/ProgramDefaults.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTcpSocket;
class QTimer;

// One "op status ?" exchange with a projector, without blocking: connect
// (connectMs), write, wait for the first data (writeMs + readMs in all), read
// what arrived, close. finished() carries the reply split at "=" (empty when
// nothing came).
class StatusExchange : public QObject
{
    Q_OBJECT
public:
    StatusExchange(const QString &ip, int port, const QString &text, QObject *parent = nullptr);
    void start();
    void abort();

    int connectMs = 1000;
    int writeMs = 1000;
    int readMs = 1000;

    // The status number of a reply split at "=", or -1 when it holds none:
    // a second part that is not a whole number is no projector.
    static int statusFromParts(const QStringList &parts);

signals:
    void finished(QStringList parts);

private:
    void finish(const QStringList &parts);

    QString mIp;
    int mPort;
    QString mText;
    QTcpSocket *mSocket = nullptr;
    QTimer *mTimer = nullptr;
    bool mDone = false;
};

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

    // Blocking forms for callers that need the answer at once; they turn the
    // event loop while they wait.
    QStringList findIPs(const QStringList &ips);
    QStringList findIPs(const QMap<QString, int> &ipPorts);
    int queryStatus(const QString &ip);
    int queryStatus(const QString &ip, int port);
    QStringList sendQuery(QObject *parent, const QString &ip, int port, const QString &text);

signals:
    void sigFoundIP(QString ip, int status, int percent);
    void sigFindCompleted();
    // After sigFindCompleted: the addresses that answered, and whether the
    // user stopped the run.
    void sigRunFinished(QStringList found, bool cancelled);

private:
    bool startRun(const QList<QPair<QString, int>> &targets);
    void probeNext();

    QList<QPair<QString, int>> mTargets;
    int mIndex = 0;
    QStringList mFound;
    bool mRunning = false;
    bool mCancelled = false;
    QPointer<StatusExchange> mCurrent;
};
