#pragma once

#include "SimScene.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

// Reads what the simulated projectors do from their beamdesk-projector-sim:
// every `intervalMs` it asks each projector for its shutter ("op KEY ?",
// the key of the model's catalogue function "Shutter", or the configured
// key) on a connection of its own, as Beamdesk does. With the colour model
// on, the same connection also asks for the white gains and the gains of
// the six colours (the model's "HSG White RedGain" ... "HSG Yellow Gain"),
// which become the light factors of ProjectorState: 1 at the middle of the
// catalogue's range, a quarter more or less at its ends. A projector that
// does not answer keeps its last state; a round of questions that is still
// on its way at the next tick lets that tick pass. The warp each projector shows is
// read from the projector simulators' files (setWarpDir).
class ProjectorPoller : public QObject
{
    Q_OBJECT
public:
    ProjectorPoller(const QList<CameraSim::ProjectorSetup> &projectors, const QString &pluginDir, int intervalMs,
                    bool colourModel = false, QObject *parent = nullptr);

    void start();
    // Runs `done` once every projector has been read by a round of questions
    // that began after this call (at once when none is on its way), so that
    // what `done` renders is what the projectors hold now.
    void afterFreshRead(std::function<void()> done);
    // The folder of the projector simulators' files (their --tftp-dir): the
    // warp each projector shows is read from "<dir>/<address>/active-warp.txt".
    void setWarpDir(const QString &dir) { mWarpDir = dir; }
    const std::vector<CameraSim::ProjectorState> &states() const { return mStates; }
    // The shutter key asked of projector i.
    QString shutterKey(int i) const { return mQueries.value(i).value(0).key; }

    // The light factor of a colour setting: 1 at the range's mid.
    static double lightFactor(int value, int min, int max);

signals:
    void line(QString text);

private:
    struct Query
    {
        QString key;
        int kind = 0;  // 0 shutter, 1 white gain, 2 colour gain
        int index = 0; // channel (R, G, B) or colour (r, g, b, c, m, y)
        int min = 0;
        int max = 0;
    };
    void poll();
    void ask(int projector);
    void askFinished();
    void take(int projector, const QString &reply);
    void readWarp(int projector);

    QList<CameraSim::ProjectorSetup> mProjectors;
    QList<QList<Query>> mQueries; // per projector; the shutter first
    std::vector<CameraSim::ProjectorState> mStates;
    std::vector<bool> mKnown;
    QList<QHash<QString, QString>> mValues; // per projector: key (lower case) -> last value
    QTimer mTimer;
    QString mWarpDir;
    QString mPluginDir;
    std::vector<QByteArray> mWarpTexts; // the warp text each projector's maps were built from
    // One round of questions at a time: a tick while one is on its way is
    // skipped, so that a slow projector is read late, never starved.
    int mAsking = 0;     // projectors of the current round not yet done
    quint64 mRound = 0;  // rounds begun
    struct Waiter
    {
        quint64 round;   // the round that must have ended
        std::function<void()> done;
    };
    QList<Waiter> mWaiters;
};
