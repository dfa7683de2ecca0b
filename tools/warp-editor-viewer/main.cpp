// beamdesk-warp-editor-viewer [--panel N] [--grid N] [--theme N] [--edit]
//
// Shows one custom warp editor as the warp views will hold it: the mesh scene
// of a projector with the chosen panel (0 1920x1080, 1 1920x1200, 2 2712x1528,
// 3 3840x2160, 4 3840x2400), and its 3-D preview beside it. --edit moves a few
// nodes and selects some, so that every layer has something to show.
#include <QApplication>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QFile>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QWidget>

#include "catalogue/CatalogueLookup.h"
#include "catalogue/commandcatalogue.h"
#include "common/ProgramDefaults.h"
#include "consolelog/ConsoleSink.h"
#include "customwarp/CustomWarpHost.h"
#include "customwarp/CustomWarpItem.h"
#include "link/CommandSender.h"
#include "settings/ProgramSettings.h"
#include "theme/Theme.h"
#include "warpeditor/MeshScene.h"
#include "warpeditor/MeshWidget.h"
#include "warpeditor/ScreenWidget.h"
#include "widgets/StatusLine.h"

namespace {
const QSize kPanels[5] = {{1920, 1080}, {1920, 1200}, {2712, 1528}, {3840, 2160}, {3840, 2400}};
const QString kProjector = QStringLiteral("127.0.0.2");

// The viewer sends nothing: the command port for every projector, no
// command goes out, no state comes back.
class QuietSender : public CommandSender
{
public:
    int configuredPort() const override { return Defaults::CommandPort; }
    int getTcpPortByIP(const QString &) const override { return Defaults::CommandPort; }
    bool sendMyTcpCmd(const QString &, const QString &, int) override { return false; }
    void sendMyTcpCmds(const QTime &, const QString &, const QStringList &, int, bool) override {}
    void queryStatus(const QString &, int, std::function<void(int)> done) override
    {
        if (done)
            done(-1);
    }
    void powerOnProjectors(const QStringList &) override {}
    void powerOffProjectors(const QStringList &) override {}
};

// Nothing logged, nothing on a status line.
class QuietLines : public ConsoleSink, public StatusLine
{
public:
    bool displayLogMessage(const QString &) override { return false; }
    void writeTaskLog(const QString &) override {}
    void clearTaskLogLines() override {}
    QTime addTask(const QTime &start) override { return start; }
    bool taskOpen(const QTime &) const override { return false; }
    void displayStatusMessage(const QString &) override {}
    void showStatusBarMessage(const QString &, int) override {}
    void showStatusBar(const QString &, const QStringList &) override {}
    void statusProgressStep() override {}
    void hideBatchProgress() override {}
    void beginSearchProgress() override {}
    void setSearchProgress(int) override {}
    void endSearchProgress(const QString &) override {}
};

// A projector of its own: a catalogue of nothing but its panel (as the
// catalogue files give it, so that the lookup answers the raw tables of a
// UHD panel), nothing sent or logged, no theme changes, no window above.
class ViewerHost : public CustomWarpHost
{
public:
    explicit ViewerHost(const QSize &size) : panel(size)
    {
        catalogue.readConsoleFile(QString(), &catalogue);
        QFile file(folder.filePath(QStringLiteral("Viewer.csv")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral("Category,Function Name,OP Command,Value,Access,Minimum,Maximum,Labels\n"
                                      "Property,Native Resolution Width,,%1,,,\n"
                                      "Property,Native Resolution Height,,%2,,,\n")
                           .arg(panel.width())
                           .arg(panel.height())
                           .toLatin1());
            file.close();
            catalogue.loadBlock(kProjector, QStringLiteral("Viewer"), folder.path(), {});
        }
    }
    QSize panel;
    ProgramSettings settings;
    QObject *themeNotifier() override { return nullptr; }
    QWidget *dialogParent() override { return nullptr; }

    CustomWarpParts parts()
    {
        CustomWarpParts parts;
        parts.catalogue = &catalogueLookup;
        parts.sender = &sender;
        parts.console = &lines;
        parts.statusLine = &lines;
        parts.settings = &settings;
        return parts;
    }

private:
    QTemporaryDir folder;
    CommandCatalogue catalogue;
    CatalogueLookup catalogueLookup{&catalogue, nullptr, QString()};
    QuietSender sender;
    QuietLines lines;
};
} // namespace

int main(int argc, char *argv[])
{
    QSurfaceFormat::setDefaultFormat(ScreenWidget::surfaceFormat());
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("panel"), QStringLiteral("Panel 0 ... 4."), QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("grid"), QStringLiteral("Grid size (2, 3, 5, 7, 9, 17, 33)."), QStringLiteral("n"),
                      QStringLiteral("5")});
    parser.addOption({QStringLiteral("theme"), QStringLiteral("Theme 0, 1 or 2."), QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("edit"), QStringLiteral("Move and select a few nodes.")});
    parser.process(app);

    ViewerHost host(kPanels[qBound(0, parser.value(QStringLiteral("panel")).toInt(), 4)]);
    const int theme = qBound(0, parser.value(QStringLiteral("theme")).toInt(), 2);
    host.settings.setTheme(theme);
    app.setStyleSheet(Theme::readStyleSheet(theme));
    const int n = parser.value(QStringLiteral("grid")).toInt();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Warp editor %1 x %2").arg(host.panel.width()).arg(host.panel.height()));
    auto *layout = new QHBoxLayout(&window);
    auto *item = new CustomWarpItem(&host, host.parts(), &window);
    layout->addWidget(item, 3);
    ScreenWidget *preview = item->screenWidget();
    layout->addWidget(preview, 2);
    item->setProjectorIP(kProjector);
    item->setProjectorName(QStringLiteral("Viewer"));
    item->meshScene()->slotChangeTheme(theme);
    item->meshWidget()->slotChangeTheme(theme);
    item->setGridSize(n, n);
    item->slotGenIdentityWarp();
    if (parser.isSet(QStringLiteral("edit"))) {
        auto &points = item->controlPoints();
        const double w = host.panel.width(), h = host.panel.height();
        if (points.size() > 2) {
            points[1][1] += QPointF(w * 0.04, h * 0.05);
            points[0][points.size() / 2] += QPointF(0, h * 0.06);
        }
        item->buildDCTNodes();
        item->meshScene()->selectNode(points.size() + 1);
        item->meshWidget()->slotMoveSelectedGridNode({n + 1}, int(w * 0.02), int(h * 0.03));
        preview->syncGridNodeSelected({n + 1});
    }
    window.resize(1280, 720);
    window.show();
    return app.exec();
}
