// Warp texts sent by TFTP to the projector simulator, which judges each
// received file on its own, from the file layout alone: the files the
// program writes for each variant pass, and each way a file can contradict
// itself or hold what no projector takes is refused with its reason.

#include <QtTest>

#include "customwarp/CustomWarpData.h"
#include "link/QTftp.h"
#include "warp/WarpText.h"

#include "../support/SimProcess.h"

#include <cmath>
#include <functional>

using Table = std::vector<std::vector<int>>;
using Nodes = QVector<QVector<QPointF>>;
using State = QVector<QVector<bool>>;

namespace {

// A warp as the editor computes it: an n x n grid on a panel with its middle
// node moved, the node table and the projector table that follow from it.
struct Warp
{
    // Projector tables for the two axes; later steps index them as [row][column], in units of 1/8
    // pixel going by the cases below, where 200 pixels are written as 8 * 200.
    Table x, y;
    Nodes nodes;
    State state;
};

// The order matters: panel size, pitch and grid are set before the identity warp is generated from
// them, the node is moved after that so the identity does not overwrite it, and the table is built
// last, from the rebuilt nodes. grid / 2 is the middle index of an odd grid: 1 of 3, 2 of 5, 3 of
// 7. A failed table build leaves a warning in the log and does not stop the test.
Warp computed(QSize panel, int pitch, int grid, QPointF move)
{
    CustomWarpData d;
    d.mResolution = panel;
    d.mPixelPitch = pitch;
    d.mMeshColumns = d.mMeshRows = grid;
    d.slotGenIdentityWarp();
    d.mControlPoints[grid / 2][grid / 2] += move;
    d.buildDCTNodes();
    if (d.buildWarpTable() != 0)
        qWarning("the test warp does not compute");
    return {d.gridRecord().xTable, d.gridRecord().yTable, d.mDctNodes, d.mNodeState};
}

// Marks each crossing of the given lines in a 33 x 33 map, using the same list for rows and
// columns: {0, 16, 32} marks 9 cells, {0, 10, 20, 30} marks 16. Line numbers must stay within 0 to
// 32, because they index the map directly.
State gridState(QVector<int> lines)
{
    State s(33, QVector<bool>(33, false));
    for (int r : lines)
        for (int c : lines)
            s[r][c] = true;
    return s;
}

// The header with character k replaced and its check value made right again.
QByteArray withHeaderChar(QByteArray b, int k, char c)
{
    // k must be below 30: characters 30 and 31 hold the check value and are overwritten below.
    b[k] = c;
    int sum = 0;
    // The cast to quint8 keeps bytes above 127 from being added as negative numbers where char is
    // signed.
    for (int i = 0; i < 30; ++i)
        sum += quint8(b[i]);
    // The low byte of the sum as two lowercase hex digits: a sum of 1450 is 0x5aa and gives "aa",
    // while a low byte of 10 gives "a" and needs the padding to become "0a".
    const QByteArray check = QByteArray::number(sum & 0xff, 16).rightJustified(2, '0');
    b[30] = check[0];
    b[31] = check[1];
    return b;
}

} // namespace

class TestWarpTextSim : public QObject
{
    Q_OBJECT

private slots:
    void simulatorJudgesSentFiles();
};

void TestWarpTextSim::simulatorJudgesSentFiles()
{
    // Declared before the simulator, so both directories are removed after it has been destroyed.
    // One receives the uploads, the other holds the files as written here.
    QTemporaryDir tftpDir, src;
    const quint16 tftpPort = SimProcess::randomPort();
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--tftp-port"), QString::number(tftpPort), QStringLiteral("--tftp-dir"),
                          tftpDir.path()},
                      SimProcess::randomPort()));
    const QString ip = sim.addresses.first();

    // These two share panel, pitch and grid and differ in where the middle node goes, so the
    // tables of one beside the nodes of the other are each sound alone and contradict each other
    // when compared.
    const Warp hd = computed(QSize(1920, 1200), 16, 3, QPointF(35, -20));
    const Warp other = computed(QSize(1920, 1200), 16, 3, QPointF(-60, 45));
    const Warp seven = computed(QSize(1920, 1200), 16, 7, QPointF(12, 30));
    const Warp uhd = computed(QSize(3840, 2160), 32, 5, QPointF(70, -40));
    const Warp w24 = computed(QSize(2712, 1528), 24, 5, QPointF(-40, 25));
    const State state3 = gridState({0, 16, 32});

    struct Case {
        const char *name;
        char slot;
        int type, version, grid;
        const Warp *warp;
        // Changes to the program's texts before they are written, and to the
        // bytes of the file afterwards.
        std::function<void(WarpText::Source &, Table &, Table &, Nodes &)> change;
        // Either function may be empty, which skips that step. A change goes through the program's
        // generator, so check values are computed over the wrong content; damage alters finished
        // bytes and leaves them as they were unless it repairs them itself.
        std::function<QByteArray(QByteArray)> damage;
        QString verdict; // exact, or the start of a "bad ..." verdict
    };
    // The indexes and the value are captured by copy because the returned function runs long after
    // nodeAt has ended.
    auto nodeAt = [](int r, int c, float v) {
        return [r, c, v](WarpText::Source &, Table &, Table &, Nodes &n) { n[r][c].setX(double(v)); };
    };
    // The first six rows must pass. Type 1 is expected back as type 0, and a file without nodes as
    // grid 0 whatever its gridSize: "type 2 without nodes" sets 5 and still expects grid=0.
    const Case cases[] = {
        {"default with nodes", '1', 1, 1, 3, &hd, nullptr, nullptr, "ok type=0 grid=3"},
        {"default without nodes", '2', 1, 0, 3, &hd, nullptr, nullptr, "ok type=0 grid=0"},
        {"type 2 without nodes", '1', 2, 0, 5, &w24, nullptr, nullptr, "ok type=2 grid=0"},
        {"type 2 with nodes, node pitch 24", '2', 2, 1, 5, &w24, nullptr, nullptr, "ok type=2 grid=5"},
        {"type 3 with nodes", '2', 3, 1, 5, &uhd, nullptr, nullptr, "ok type=3 grid=5"},
        {"type 4 with nodes, 7 x 7", '1', 4, 1, 7, &seven, nullptr, nullptr, "ok type=4 grid=7"},
        {"bare LF", '1', 3, 1, 5, &uhd, nullptr, [](QByteArray b) { return b.replace("\r\n", "\n"); }, "bad line-ends"},
        {"damaged cell", '1', 4, 0, 3, &hd, nullptr,
         [](QByteArray b) {
             // Changes byte 34 + 5130 + 7 = 5171. Choosing '1' when the byte is '0' and '0'
             // otherwise makes sure that it really differs from what was written.
             b[34 + 1026 * 5 + 7] = b[34 + 1026 * 5 + 7] == '0' ? '1' : '0';
             return b;
         },
         "bad table-check"},
        {"cut node block", '2', 3, 1, 5, &uhd, nullptr, [](QByteArray b) { return b.left(b.size() - 600); },
         "bad node-lines"},
        {"header position 20 not 0", '1', 1, 1, 3, &hd, nullptr,
         [](QByteArray b) { return withHeaderChar(b, 20, '7'); }, "bad header-zeros"},
        {"node flag 0 over a node block", '1', 4, 1, 3, &hd, nullptr,
         [](QByteArray b) { return withHeaderChar(b, 11, '0'); }, "bad node-flag"},
        {"node flag 1 without a node block", '1', 4, 0, 3, &hd, nullptr,
         [](QByteArray b) { return withHeaderChar(b, 11, '1'); }, "bad nodes-missing"},
        {"node not a number", '1', 4, 1, 3, &hd, nodeAt(16, 16, std::nanf("")), nullptr, "bad node-value row=16 col=16"},
        {"node infinite", '1', 4, 1, 3, &hd, nodeAt(3, 5, INFINITY), nullptr, "bad node-value row=3 col=5"},
        {"node at 1e30", '1', 1, 1, 3, &hd, nodeAt(32, 32, 1e30f), nullptr, "bad node-value row=32 col=32"},
        {"grid code 05 over a 3 x 3 bitmap", '1', 4, 1, 9, &hd,
         [&state3](WarpText::Source &s, Table &, Table &, Nodes &) { s.nodeState = state3; }, nullptr,
         "bad node-bitmap"},
        {"grid code 07 over a 3 x 3 bitmap", '1', 4, 1, 33, &hd,
         [&state3](WarpText::Source &s, Table &, Table &, Nodes &) { s.nodeState = state3; }, nullptr,
         "bad node-bitmap"},
        {"grid code 00 (a 4 x 4 grid)", '1', 4, 1, 4, &hd,
         [](WarpText::Source &s, Table &, Table &, Nodes &) { s.nodeState = gridState({0, 10, 20, 30}); }, nullptr,
         "bad grid-code"},
        {"nine nodes, one out of place", '1', 4, 1, 3, &hd,
         [](WarpText::Source &s, Table &, Table &, Nodes &) {
             // One mark moves up a row, so there are still nine and a check that merely counts
             // them would not notice.
             s.nodeState[16][16] = false;
             s.nodeState[15][16] = true;
         },
         nullptr, "bad node-bitmap"},
        {"table cell 200 px left of the panel", '1', 4, 1, 3, &hd,
         [](WarpText::Source &, Table &x, Table &, Nodes &) { x[3][10] = -8 * 200; }, nullptr, "bad table-value"},
        {"table cell beyond the panel, no nodes", '2', 1, 0, 3, &hd,
         [](WarpText::Source &, Table &, Table &y, Nodes &) { y[40][60] = 8 * (1200 + 200); }, nullptr,
         "bad table-value"},
        {"table of another warp beside the nodes", '1', 4, 1, 3, &hd,
         [&other](WarpText::Source &, Table &x, Table &y, Nodes &) {
             x = other.x;
             y = other.y;
         },
         nullptr, "bad table-nodes"},
        {"nodes of another warp, default variant", '2', 1, 1, 3, &hd,
         [&other](WarpText::Source &, Table &, Table &, Nodes &n) { n = other.nodes; }, nullptr, "bad table-nodes"},
    };
    // Numbers a directory for each case, since the file name depends on the slot alone and
    // repeats.
    int n = 0;
    // A failed check returns from the whole slot, so the cases after it do not run.
    for (const Case &c : cases) {
        // Working copies: several cases share one warp, and a change made for one must not reach
        // the next.
        Table x = c.warp->x, y = c.warp->y;
        Nodes nodes = c.warp->nodes;
        WarpText::Source s;
        s.slot = c.slot;
        s.dctType = c.type;
        s.dctVersion = c.version;
        s.gridSize = c.grid;
        s.nodeState = c.warp->state;
        if (c.change)
            c.change(s, x, y, nodes);
        // Filled in after the change has run, so that the edited tables and nodes are the ones
        // generated. The tables go in by pointer and must live until generate returns.
        s.x = &x;
        s.y = &y;
        s.nodes = nodes;
        const QString name = QStringLiteral("tmpwarp%1.txt").arg(c.slot);
        const QString dir = src.filePath(QString::number(n++));
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QLatin1Char('/') + name;
        QVERIFY(WarpText::writeWarpFile(path, WarpText::generate(s)));
        if (c.damage) {
            // Opened without text mode, so line ends stay as they are. Leaving this block closes
            // the file, which puts the damaged bytes on disk before the upload reads them.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray b = c.damage(f.readAll());
            f.close();
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(b);
        }

        // Counted before the upload, so the wait below ends on this case's verdict and not on one
        // left from an earlier case.
        const int before = sim.lines().filter(QStringLiteral("warp ")).size();
        QTftp client;
        client.setServerPort(tftpPort);
        QSignalSpy sent(&client, &QTftp::fileSent);
        QSignalSpy failed(&client, &QTftp::error);
        client.startPut(path, ip);
        // Either signal ends the wait, so a failed transfer is reported at once instead of after
        // 15 seconds. Refused files must transfer without error too: the refusal is in the verdict
        // line.
        QTRY_VERIFY_WITH_TIMEOUT(sent.size() + failed.size() > 0, 15000);
        QVERIFY2(failed.isEmpty(), c.name);
        QTRY_VERIFY_WITH_TIMEOUT(sim.lines().filter(QStringLiteral("warp ")).size() > before, 10000);
        const QString line = sim.lines().filter(QStringLiteral("warp ")).last();
        const QString expected = QStringLiteral("warp %1 %2 %3").arg(ip, name, c.verdict);
        // A pass has to match to the last character. A refusal may carry more detail, but only
        // after a space, so "row=3 col=5" accepts "row=3 col=5 ..." and not "row=3 col=50".
        if (c.verdict.startsWith(QLatin1String("ok")))
            QVERIFY2(line == expected, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), line)));
        else
            QVERIFY2(line == expected || line.startsWith(expected + QLatin1Char(' ')),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), line)));
        client.stopThread();
    }
}

QTEST_MAIN(TestWarpTextSim)
#include "tst_warptext_sim.moc"
