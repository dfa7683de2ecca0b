#pragma once

#include "SimScene.h"

#include <QObject>
#include <QTimer>

#include <vector>

// Reads what the simulated projectors do from their beamdesk-projector-sim:
// every `intervalMs` it asks each projector for its shutter ("op KEY ?",
// the key of the model's catalogue function "Shutter", or the configured
// key) on a connection of its own, as Beamdesk does. A projector that does
// not answer keeps its last state. Further settings (edge blend, white
// levels, colour) are read the same way: a key per catalogue function and
// a field of ProjectorState.
class ProjectorPoller : public QObject
{
    Q_OBJECT
public:
    ProjectorPoller(const QList<CameraSim::ProjectorSetup> &projectors, const QString &pluginDir, int intervalMs,
                    QObject *parent = nullptr);

    void start();
    // The folder of the projector simulators' files (their --tftp-dir): the
    // warp each projector shows is read from "<dir>/<address>/active-warp.txt".
    void setWarpDir(const QString &dir) { mWarpDir = dir; }
    const std::vector<CameraSim::ProjectorState> &states() const { return mStates; }
    // The shutter key asked of projector i.
    QString shutterKey(int i) const { return mShutterKeys.value(i); }

signals:
    void line(QString text);

private:
    void poll();
    void ask(int projector);
    void readWarp(int projector);

    QList<CameraSim::ProjectorSetup> mProjectors;
    QStringList mShutterKeys;
    std::vector<CameraSim::ProjectorState> mStates;
    std::vector<bool> mKnown;
    QTimer mTimer;
    QString mWarpDir;
    QString mPluginDir;
    std::vector<QByteArray> mWarpTexts; // the warp text each projector's maps were built from
};
