#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class CalibrationHost;
class CatalogueLookup;

// The shutters of a calibration's projectors. The camera must see exactly
// the projectors a step needs, so every shutter command goes out on a
// connection of its own and its answer is awaited (with the command link's
// time limit). A capture or a measurement starts only once every projector
// confirmed the state it was last told; a projector that refuses it or does
// not answer stops the step that waits for it, and failed() names it.
class ProjectorShutters : public QObject
{
    Q_OBJECT
public:
    // The shutter's key comes from `catalogue` (it outlives the shutters).
    ProjectorShutters(CalibrationHost *host, const CatalogueLookup &catalogue, QObject *parent = nullptr);

    // Sets a projector's shutter (0 open, 1 closed). A model without a
    // shutter is not waited for.
    void send(const QString &ip, int value);
    // Every projector of `ips` to `value`.
    void sendAll(const QStringList &ips, int value);
    // Shutter commands that `send` sends `ms` from now: steps wait for them
    // as for those on their way.
    void later(int ms, std::function<void()> send);
    // True while a projector has not yet confirmed the state it was last
    // told, or shutter commands are still to come.
    bool pending() const;
    // Runs `step` once every projector confirmed its shutter (at once when
    // none is on its way); a shutter that failed before is sent again
    // first. `failed` puts the step back when one is not set.
    void whenSet(std::function<void()> step, std::function<void()> failed);
    // A new run: nothing known of the shutters, no step waiting.
    void clear();
    // No step waits any more (the run they belong to ended).
    void dropWaiting();
    // The run was left: no step waits and no command that later() holds
    // goes out any more; every projector last told to close its shutter (or
    // that did not take an opening) is told to open it again: the run's
    // reset opened them all. Returns how many were told.
    int reopenAfterLeaving();

signals:
    // Every projector confirmed its shutter: what the camera sees changed
    // (emitted before the steps that waited run).
    void allSet();
    // A projector did not take its shutter state (refused, or no answer);
    // the steps that waited are put back right after.
    void failed(const QString &ip, int value);

private:
    enum Status { Pending, Set, Failed };
    struct State
    {
        int wanted = 0;      // 0 open, 1 closed
        quint64 command = 0; // the latest command: only its answer counts
        Status status = Pending;
        bool onItsWay = false; // a command is sent and not yet answered
    };
    struct Waiter
    {
        std::function<void()> step;
        std::function<void()> failed;
    };
    void transmit(const QString &ip, const QString &key);
    void answered(const QString &ip, quint64 command, bool taken);
    void runWaiters();

    CalibrationHost *mHost;
    const CatalogueLookup &mCatalogue;
    QHash<QString, State> mStates;
    quint64 mCommands = 0;
    int mScheduled = 0;
    quint64 mGeneration = 0; // commands held by later() belong to it
    QList<Waiter> mWaiters;
};
