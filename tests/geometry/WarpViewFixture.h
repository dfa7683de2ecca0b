#pragma once
// The geometry views without the main window: a view host over a real
// command catalogue (the program's catalogue files and two variants made
// from them), projector simulators with TFTP, and a project file for the
// stored warp memories.
#include "CataloguePanelHost.h"
#include "../support/WarpHostStandIns.h"
#include "../support/PlayedModels.h"
#include "../support/ShippedCatalogues.h"
#include "../support/SimProcess.h"

#include "common/globals.h"
#include "customwarp/CustomWarp.h"
#include "customwarp/CustomWarpItem.h"
#include "customwarp/CustomWarpLink.h"
#include "geometry/CustomWarpViewHost.h"
#include "link/QTftp.h"
#include "project/Project.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

// Emits the theme changes the views and editors follow.
class ThemeNotifier : public QObject
{
    Q_OBJECT
signals:
    void sigChangeTheme(int theme);
};

class WarpViewHost : public CustomWarpViewHostStandIn
{
public:
    // CustomWarpHost
    QObject *themeNotifier() override { return &notifier; }
    const CatalogueLookup &lookup() const override { return cat.lookup(); }

    // CustomWarpViewHost
    bool maskWarpOverlay() override { return overlay; }
    BasicWarpWidget *basicWarpPanel() override { return panel; }

    // The projector answers: it is connected (the views and the panels see
    // it so).
    void connectProjector(const QString &ip) { cat.registry.addConnected(ip); }
    // The group whose layout the views show.
    void showGroup(const QString &group) { cat.registry.select(QString(), group); }
    // The views and editors work over the catalogue host's registry, the one
    // the panels see.
    CustomWarpParts parts()
    {
        CustomWarpParts p = CustomWarpViewHostStandIn::parts();
        p.registry = &cat.registry;
        return p;
    }

    // The projector's active warp as a reply stores it ("5" is "Custom Warp").
    void setActiveWarp(const QString &ip, const QString &value)
    {
        QString shown = value;
        cat.catalogue.convertCmdResultValue(ip, cat.lookup().cmdName2opByIP(QStringLiteral("Active Warp"), ip), shown, QString());
    }

    // A projector without a shipped catalogue plays a model of its panel
    // and its stored "Active Warp" value alone (with no command for it).
    void playPanel(const QString &ip, const QSize &size)
    {
        panels[ip] = size;
        replay(ip);
    }
    void playActiveWarp(const QString &ip, const QString &value)
    {
        activeWarps[ip] = value;
        replay(ip);
    }

    CataloguePanelHost cat;
    ThemeNotifier notifier;
    bool overlay = false;
    BasicWarpWidget *panel = nullptr;

private:
    void replay(const QString &ip)
    {
        QStringList rows;
        if (panels.contains(ip))
            rows << PlayedModels::panel(panels[ip].width(), panels[ip].height());
        if (activeWarps.contains(ip))
            rows << QStringLiteral("Geometry,Active Warp,,%1,,,").arg(activeWarps[ip]);
        QVERIFY(played.play(cat.catalogue, ip, rows));
    }

    PlayedModels played;
    QMap<QString, QSize> panels;
    QMap<QString, QString> activeWarps;
};

// The program's catalogues and three variants: "QL-1080 NoNet" without the
// network mode, "QL-1080 NoMem" without the warp memory and "QL-1080
// SetMode" whose network mode can be set but not read.
inline bool writeTestCatalogues(const QString &dir)
{
    if (!copyShippedCatalogues(dir))
        return false;
    QFile source(dir + QStringLiteral("/QL-1080.csv"));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = source.readAll().split('\n');
    struct Variant
    {
        QByteArray row;    // the lines of this function
        QByteArray access; // take this access column ("" drops the lines)
        QString name;
    };
    for (const Variant &variant : {Variant{",Network Mode,", "", QStringLiteral("QL-1080 NoNet")},
                                   Variant{",Custom Warp,", "", QStringLiteral("QL-1080 NoMem")},
                                   Variant{",Network Mode,", "=", QStringLiteral("QL-1080 SetMode")}}) {
        QFile out(dir + QLatin1Char('/') + variant.name + QStringLiteral(".csv"));
        if (!out.open(QIODevice::WriteOnly))
            return false;
        for (const QByteArray &line : lines) {
            if (!line.contains(variant.row)) {
                out.write(line + '\n');
            } else if (!variant.access.isEmpty()) {
                QList<QByteArray> cells = line.split(',');
                cells[4] = variant.access;
                out.write(cells.join(',') + '\n');
            }
        }
    }
    return true;
}

// Simulated projectors for a view: one simulator process per behaviour.
struct WarpViewFixture
{
    QTemporaryDir dir;
    QString pluginDir;
    quint16 tftpPort = 0;
    std::vector<std::unique_ptr<SimProcess>> sims;
    WarpViewHost host;
    QString base = SimProcess::randomBase();

    bool setUp()
    {
        if (!dir.isValid())
            return false;
        dataDir = dir.path();
        projectDir = dir.path();
        projectFile = dir.filePath(QStringLiteral("warps.bdk"));
        pluginDir = dir.filePath(QStringLiteral("pluginPJ"));
        tftpPort = SimProcess::randomPort();
        return Project::createProjectFile(projectFile) && writeTestCatalogues(pluginDir);
    }

    // The projector at base + n plays a model, which may be followed by
    // options of that projector alone ("QL-1080,refuse=..."); extra
    // simulator options give it a misbehaviour (projectors with the same
    // options share a process).
    QString address(int n) const { return base + QString::number(n); }

    bool startSim(const QList<QPair<int, QString>> &projectors, const QStringList &extra = {})
    {
        auto sim = std::make_unique<SimProcess>();
        QStringList args{QStringLiteral("--no-discovery"), QStringLiteral("--plugin-dir"), pluginDir,
                         QStringLiteral("--tftp-port"), QString::number(tftpPort), QStringLiteral("--tftp-dir"),
                         dir.filePath(QStringLiteral("sim%1").arg(sims.size()))};
        for (const auto &p : projectors)
            args << QStringLiteral("--projector") << QStringLiteral("%1:7000,model=%2,state=2").arg(address(p.first), p.second);
        if (!sim->startArgs(args + extra))
            return false;
        for (const auto &p : projectors) {
            if (!host.cat.addProjector(address(p.first), p.second.section(QLatin1Char(','), 0, 0), 7000, pluginDir))
                return false;
        }
        sims.push_back(std::move(sim));
        return true;
    }

    // Command lines one projector received, in order, without line ends.
    QStringList received(int n)
    {
        QStringList r;
        for (auto &sim : sims) {
            for (const QByteArray &b : sim->received(address(n)))
                r << QString::fromLatin1(b).trimmed();
        }
        return r;
    }
    // Lines the simulators printed about one projector's warp memory.
    QStringList memoryLines(int n)
    {
        QStringList r;
        for (auto &sim : sims)
            r += sim->lines().filter(QStringLiteral("warpmem ") + address(n) + QLatin1Char(':'));
        return r;
    }

    static bool storeSlot(const QString &ip, int slot)
    {
        CustomWarpSlotInfo info;
        info.ip = ip;
        info.slot = slot;
        return Project::saveCustomWarpSlot(info);
    }

    // Every editor of a view sends its files to the simulators' TFTP port.
    void routeTransfers(const QList<QPointer<CustomWarpItem>> &editors) const
    {
        for (CustomWarpItem *e : editors) {
            if (e && e->link())
                e->link()->tftp()->setServerPort(tftpPort);
        }
    }
};

// Projector-tree rows (column 1 the address, column 2 the name).
struct TreeRows
{
    QList<QTreeWidgetItem *> items;
    TreeRows(const QStringList &ips)
    {
        for (const QString &ip : ips) {
            auto *item = new QTreeWidgetItem;
            item->setText(1, ip);
            item->setText(2, QStringLiteral("PJ ") + ip.section(QLatin1Char('.'), 3));
            items << item;
        }
    }
    ~TreeRows() { qDeleteAll(items); }
};
