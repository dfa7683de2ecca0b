// The editor item's projector commands, through its link, against the
// projector simulator: the grab point of the scene's selection, the grid
// command with the projector's prefix, and clearing a memory.
#include "WarpLinkTestSupport.h"

#include "../support/WarpHostStandIns.h"
#include "catalogue/commandcatalogue.h"
#include "customwarp/CustomWarpHost.h"
#include "customwarp/CustomWarpItem.h"
#include "link/QTftp.h"
#include "warpeditor/MeshScene.h"

#include <QtTest>

using namespace warplinktest;

// The projector plays the QL-1080, its catalogue answered through the
// program's lookup.
class ItemHost : public CustomWarpHostStandIn
{
public:
    // The lookup is given pointers to the catalogue and the captions, both members of this object,
    // so they last as long as the host does.
    ItemHost()
    {
        catalogue.readConsoleFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/default.csv"), &catalogue);
        catalogueLookup = CatalogueLookup(&catalogue, &captions, QString());
    }
    // The projector at ip, whose grid (as it last answered) is "2".
    bool addProjector(const QString &ip)
    {
        // Without the model's block there is nothing to convert the grid value with, so the caller
        // has to check the result.
        if (!catalogue.loadBlock(ip, QStringLiteral("QL-1080"), QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), {}))
            return false;
        QString grid = QStringLiteral("2");
        catalogue.convertCmdResultValue(ip, QStringLiteral("custom_warp_grid"), grid, QString());
        return true;
    }

    CommandCatalogue catalogue;
    QMap<QString, QString> captions = captionTable();
};

class TestCustomWarpItemLink : public QObject
{
    Q_OBJECT
private slots:
    void grabPointAndClear();

private:
    // Returns everything the simulator's first projector has received since it started, not just
    // what is new, so callers compare against an earlier count. Trimming drops the line ends.
    QStringList commands(SimProcess &sim)
    {
        QStringList r;
        for (const QByteArray &b : sim.received(sim.addresses.first()))
            r << QString::fromLatin1(b).trimmed();
        return r;
    }
};

// Three exchanges run one after another on the same item and simulator. Each is waited for before
// the next begins, because the command counts build on one another.
void TestCustomWarpItemLink::grabPointAndClear()
{
    QTemporaryDir dir;
    dataDir = dir.path();
    SimProcess sim;
    // A random port and address base make a clash with another simulator on the same machine
    // unlikely.
    const quint16 tftpPort = SimProcess::randomPort();
    const QString address = SimProcess::randomBase() + QStringLiteral("2");
    QVERIFY(sim.startArgs({QStringLiteral("--model"), QStringLiteral("QL-1080"), QStringLiteral("--plugin-dir"),
                           QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-discovery"),
                           QStringLiteral("--projector"), address + QStringLiteral(":7000"), QStringLiteral("--tftp-port"),
                           QString::number(tftpPort), QStringLiteral("--tftp-dir"), dir.filePath(QStringLiteral("sim"))}));
    ItemHost host;
    QVERIFY(host.addProjector(address));
    // Declared after the host it points to, so it is destroyed first.
    CustomWarpItem item(&host, host.parts());
    item.setProjectorIP(address);
    item.setTransferIP(address);
    // Must be the port given to the simulator above, or the grab point's file never reaches it.
    item.link()->tftp()->setServerPort(tftpPort);
    QSignalSpy enabled(&item, &CustomWarpItem::sigEnableWarpControls);

    // The grid command goes out with the projector's prefix.
    item.setWarpGridCmd(2);
    QVERIFY(waitUntil([&] { return commands(sim).size() == 1; }, 5000));
    QCOMPARE(commands(sim).first(), QStringLiteral("op custom_warp_grid = 2"));

    item.slotWarpSlotChanged(CustomWarp::SlotUser1, QStringLiteral("comboboxWarpMemory"), false, false);
    // Node 4 is the middle of the 3 x 3 grid: column 1, row 1.
    item.meshScene()->selectNode(4);
    item.slotGrapPoint();
    // Matches a grab line whatever its result, so a refused grab ends the wait too and the next
    // check shows the simulator's output.
    QVERIFY(waitUntil([&] { return sim.lines().filter(QStringLiteral("warpmem")).filter(QStringLiteral(" grab ")).size() == 1; },
                      15000));
    QVERIFY2(sim.lines().filter(QStringLiteral("grab ok grid=3x3 nodes=9 selected=4")).size() == 1,
             qPrintable(sim.lines().join('\n')));
    // Controls that are enabled again mean the grab sequence is over, so the clear does not cut
    // into it. The isEmpty test comes first because last() needs an entry.
    QVERIFY(waitUntil([&] { return !enabled.isEmpty() && enabled.last().first().toBool(); }, 5000));

    // The grab has added commands of its own, so the clear is judged only by what follows this
    // count.
    const int before = commands(sim).size();
    item.slotDeleteWarpFile(CustomWarp::SlotUser1);
    QVERIFY(waitUntil([&] { return commands(sim).size() == before + 2; }, 5000));
    // Clearing memory 1 is followed by selecting memory 0, that is, none.
    QCOMPARE(commands(sim).mid(before), (QStringList{"op custom_warp_clear = 1", "op custom_warp = 0"}));
    // The link tags its error lines with <WarpItem>, so finding none means no step was reported as
    // failed.
    QVERIFY(host.console.lines.filter(QStringLiteral("<WarpItem>")).isEmpty());
}

QTEST_MAIN(TestCustomWarpItemLink)
#include "tst_customwarp_item_link.moc"
