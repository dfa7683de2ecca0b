/*
 * Builds the world one geometry panel test runs in, then lets the test read back what happened.
 * start() makes a temporary project, creates the two hosts, optionally launches a simulator at a
 * random address, and loads the model's catalogue block. A panel built on those hosts leaves its
 * traces in three places: the simulator's received lines, the recorded host calls and the project
 * file. Until start() has run, host and geometry are null, so it comes first and its result has to
 * be checked.
 */
#pragma once
// The geometry panels against the projector simulator playing one of the
// test models, with a catalogue host and a geometry host that records what
// the panels ask of the main window and what the basic warp panel asks of its
// previews.
#include "CataloguePanelHost.h"
#include "PanelSim.h"

#include "common/globals.h"
#include "geometry/GeometryHost.h"
#include "project/Project.h"

#include <QTemporaryDir>

// Test models and the program's own models.
inline QString geoPluginDir()
{
    // The literal is joined at compile time, so the build has to define the macro as a quoted
    // string.
    return QStringLiteral(BEAMDESK_TEST_DATA_DIR "/pluginPJ");
}
inline QString shippedPluginDir()
{
    return QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ");
}

// The catalogue host, model families included (the lookup answers them).
using GeoCatalogueHost = CataloguePanelHost;

// One object serves both interfaces, so their calls end up in a single list in the order they were
// made.
class RecordingGeometryHost : public GeometryHost, public BasicWarpPreviewSink
{
public:
    explicit RecordingGeometryHost(CataloguePanelHost *catalogue) : host(catalogue) {}

    bool geoMultiView() override { return multiView; }
    bool lastDiscoveredModelFamilyOne() override { return familyOne; }
    // The follow-up runs before this returns, as if the upload had already finished. An empty
    // std::function is skipped, since calling one throws.
    void uploadWarp(const QString &ip, const std::function<void()> &then) override
    {
        calls << QStringLiteral("uploadWarp ") + ip;
        if (then)
            then();
    }
    // Whole numbers print without decimals: scale 1.0f and axis 50.0f give "buildKeystone <ip> 1
    // 50", the text the tests compare with.
    void buildKeystone(const QString &ip, float scale, float axis) override
    {
        calls << QStringLiteral("buildKeystone %1 %2 %3").arg(ip).arg(double(scale)).arg(double(axis));
    }
    void buildCorner(const QString &ip) override { calls << QStringLiteral("buildCorner ") + ip; }
    void buildRotation(const QString &ip) override { calls << QStringLiteral("buildRotation ") + ip; }
    void buildPinBarel(const QString &ip) override { calls << QStringLiteral("buildPinBarel ") + ip; }
    void buildArc(const QString &ip) override { calls << QStringLiteral("buildArc ") + ip; }
    void blankingChanged(const QString &ip, int top, int bottom, int left, int right) override
    {
        calls << QStringLiteral("blanking %1 %2 %3 %4 %5").arg(ip).arg(top).arg(bottom).arg(left).arg(right);
    }
    void setWarpPanel(const QString &ip) override { calls << QStringLiteral("setWarpPanel ") + ip; }

    // A short prefix widens the count: "build" takes in all five build calls, "buildArc" just one
    // kind.
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &c : calls)
            n += c.startsWith(prefix) ? 1 : 0;
        return n;
    }

    CataloguePanelHost *host;
    QStringList calls;
    bool multiView = false;
    bool familyOne = true;
};

// One simulated projector of a model, its catalogue block, a project file.
struct GeoFixture
{
    // Declared first and so destroyed last: the directory outlives the simulator and the hosts.
    std::unique_ptr<QTemporaryDir> dir;
    SimProcess sim;
    QString ip;
    std::unique_ptr<GeoCatalogueHost> host;
    std::unique_ptr<RecordingGeometryHost> geometry;

    // With withSim false only the catalogue is there (address 127.0.0.2).
    bool start(const QString &model, const QStringList &simArgs = {}, bool withSim = true,
               const QString &pluginDir = geoPluginDir())
    {
        dir.reset(new QTemporaryDir);
        if (!dir->isValid())
            return false;
        // Both names are program-wide variables, not members; set here, they turn the program's
        // files to the temporary directory.
        dataDir = dir->path();
        projectFile = dir->filePath(QStringLiteral("geometry.bdk"));
        if (!Project::createProjectFile(projectFile))
            return false;
        host.reset(new GeoCatalogueHost);
        geometry.reset(new RecordingGeometryHost(host.get()));
        ip = QStringLiteral("127.0.0.2");
        quint16 port = 7000;
        if (withSim) {
            bool ok = false;
            // Up to five tries, each with a new random address and port; a failure that mayRetry()
            // rules out ends the loop early.
            for (int attempt = 0; attempt < 5 && !ok; ++attempt) {
                ip = SimProcess::randomBase() + QStringLiteral("2");
                port = SimProcess::randomPort();
                const QStringList args = QStringList{QStringLiteral("--no-discovery"), QStringLiteral("--no-tftp"),
                                                     QStringLiteral("--plugin-dir"), pluginDir,
                                                     QStringLiteral("--projector"),
                                                     QStringLiteral("%1:%2,model=%3,state=2").arg(ip).arg(port).arg(model)}
                                         + simArgs;
                ok = sim.startArgs(args);
                if (!ok && !sim.mayRetry())
                    break;
            }
            if (!ok)
                return false;
        }
        host->ports[ip] = port;
        host->registry.addConnected(ip);
        // The block comes from the same directory the simulator was given, so both sides know the
        // same commands.
        if (!host->catalogue.loadBlock(ip, model, pluginDir, {}))
            return false;
        // The simulated projector images, as the status check has read.
        if (withSim) {
            QString imaging = QStringLiteral("2");
            host->lookup().convertCmdResultValue(ip, QStringLiteral("STATUS"), imaging);
        }
        return true;
    }

    QStringList received() { return commandsReceived(sim, ip); }
    bool waitReceived(const QString &line, int ms = 5000)
    {
        // The whole line has to match: "op x = 12" does not satisfy a wait for "op x = 1".
        return waitUntil([&] { return received().contains(line); }, ms);
    }
    // Reads the file anew on each call, so a test can poll it. Of two entries with the same item
    // name the later one stays.
    QMap<QString, QString> stored()
    {
        QMap<QString, QString> map;
        for (const AdjustItem &item : Project::loadAllAdjustSettings(projectFile, ip))
            map.insert(item.item, item.value);
        return map;
    }
};
