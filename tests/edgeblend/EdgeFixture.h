#pragma once
// The edge-blend panel and views without the main window: a catalogue host
// that also answers what the edge-blend parts ask (model, panel size, group,
// theme) and records what a panel passes on to the page; projectors played
// by the simulator with the program's or the test models' catalogues.
#include "CataloguePanelHost.h"
#include "PanelSim.h"

#include "catalogue/CatalogueLookup.h"
#include "common/globals.h"
#include "edgeblend/EdgeBlendHost.h"
#include "edgeblend/EdgeWidget.h"
#include "lookups/ProjectorLookups.h"
#include "project/Project.h"

#include <QTemporaryDir>

#include <memory>

inline QString shippedPlugins() { return QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"); }
inline QString testPlugins() { return QStringLiteral(BEAMDESK_SOURCE_DIR "/tests/geometry/data/pluginPJ"); }

class EdgeTestHost : public CataloguePanelHost, public EdgeBlendHost
{
public:
    const PanelContext &panelContext() const override { return context(); }
    QStringList currentGroupIPs() const override { return groupIPs; }
    QString currentGroup() const override { return group; }
    int themeIndex() const override { return theme; }
    QWidget *dialogParent() override { return nullptr; }
    // Levels and gains the panel passes on to its page, as "level SIDE V",
    // "gain COLOUR V" and "corner CORNER X,Y".
    void record(EdgeWidget *panel)
    {
        const struct {
            void (EdgeWidget::*signal)(int);
            QString text;
        } values[] = {{&EdgeWidget::sigLevelTop, QStringLiteral("level %1 %2").arg(int(EdgeBlend::Top))},
                      {&EdgeWidget::sigLevelRight, QStringLiteral("level %1 %2").arg(int(EdgeBlend::Right))},
                      {&EdgeWidget::sigLevelBottom, QStringLiteral("level %1 %2").arg(int(EdgeBlend::Bottom))},
                      {&EdgeWidget::sigLevelLeft, QStringLiteral("level %1 %2").arg(int(EdgeBlend::Left))},
                      {&EdgeWidget::sigGainRed, QStringLiteral("gain 0 %2")},
                      {&EdgeWidget::sigGainGreen, QStringLiteral("gain 1 %2")},
                      {&EdgeWidget::sigGainBlue, QStringLiteral("gain 2 %2")}};
        for (const auto &v : values) {
            const QString text = v.text;
            QObject::connect(panel, v.signal, panel, [this, text](int level) { forwarded << text.arg(level); });
        }
        const struct {
            void (EdgeWidget::*signal)(QPointF);
            int corner;
        } corners[] = {{&EdgeWidget::sigLevelTopLeft, 0},
                       {&EdgeWidget::sigLevelTopRight, 1},
                       {&EdgeWidget::sigLevelBottomLeft, 2},
                       {&EdgeWidget::sigLevelBottomRight, 3}};
        for (const auto &c : corners) {
            const int corner = c.corner;
            QObject::connect(panel, c.signal, panel, [this, corner](QPointF level) {
                forwarded << QStringLiteral("corner %1 %2,%3").arg(corner).arg(level.x()).arg(level.y());
            });
        }
    }

    QStringList groupIPs;
    QString group;
    int theme = 0;
    QStringList forwarded;
};

// A data folder and a project file of their own.
struct EdgeProject
{
    std::unique_ptr<QTemporaryDir> dir{new QTemporaryDir};

    bool create()
    {
        if (!dir->isValid())
            return false;
        dataDir = dir->path();
        projectDir = dir->path();
        projectFile = dir->filePath(QStringLiteral("edge.bdk"));
        return Project::createProjectFile(projectFile);
    }

    QMap<QString, QString> stored(const QString &ip) const
    {
        QMap<QString, QString> map;
        for (const AdjustItem &item : Project::loadAllAdjustSettings(projectFile, ip))
            map.insert(item.item, item.value);
        return map;
    }
};

// Simulated projectors of one model on an address block of their own.
struct EdgeSim
{
    SimProcess sim;
    QStringList ips;
    quint16 port = 7000;

    bool start(const QString &model, const QString &pluginDir, int count = 1, const QStringList &extra = {},
               int state = 2)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const QString base = SimProcess::randomBase();
            port = SimProcess::randomPort();
            QStringList args{QStringLiteral("--no-discovery"), QStringLiteral("--no-tftp"), QStringLiteral("--plugin-dir"),
                             pluginDir};
            ips.clear();
            for (int i = 0; i < count; ++i) {
                ips << base + QString::number(2 + i);
                args << QStringLiteral("--projector")
                     << QStringLiteral("%1:%2,model=%3,state=%4").arg(ips.last()).arg(port).arg(model).arg(state);
            }
            if (sim.startArgs(args + extra))
                return true;
            if (!sim.mayRetry())
                return false;
        }
        return false;
    }

    QStringList received(int i = 0) { return commandsReceived(sim, ips.at(i)); }
    bool waitReceived(const QString &line, int i = 0, int ms = 8000)
    {
        return waitUntil([&] { return received(i).contains(line); }, ms);
    }
};
