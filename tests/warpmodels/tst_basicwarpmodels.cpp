// The five basic warp models: keystone, four corners, rotation,
// pincushion/barrel and arc, built from the panel's values.

#include "WarpProbe.h"

#include "warp/ArcWarpModel.h"
#include "warp/BasicWarpValues.h"
#include "warp/FourCornersWarpModel.h"
#include "warp/KeystoneWarpModel.h"
#include "warp/PinBarelWarpModel.h"
#include "warp/RotationWarpModel.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Builds each basic model from a panel of values and compares its two outputs with numbers worked
// out by hand. The result tables run from panel to picture: entry [c][r] holds the picture point
// shown at that panel grid point. The node grid runs the other way and holds where each picture
// grid point lands on the panel. Models keep a pointer to the panel and read it when buildPreWarp
// runs, so a test sets the geometry, fills in the values, builds and then reads. The layer tests
// skip the build and call single steps on an initialised layer.
enum Kind { Keystone, Corners, Rotation, PinBarel, Arc };
// Indexed by Kind, so both lists must stay in the same order. The data functions loop from
// Keystone to Arc; a new kind has to go between them or the loops will miss it.
const char *const KindNames[] = {"keystone", "corners", "rotation", "pincushion", "arc"};

// The model keeps the pointer, so the panel must outlive it. Later changes to the panel count from
// the next build on. The null at the end is reached only by a value outside the enum.
std::unique_ptr<WarpModel> makeModel(Kind kind, const BasicWarpValues *panel)
{
    switch (kind) {
    case Keystone: return std::make_unique<KeystoneWarpModel>(panel);
    case Corners: return std::make_unique<FourCornersWarpModel>(panel);
    case Rotation: return std::make_unique<RotationWarpModel>(panel);
    case PinBarel: return std::make_unique<PinBarelWarpModel>(panel);
    case Arc: return std::make_unique<ArcWarpModel>(panel);
    }
    return nullptr;
}

// Tables are indexed by column first, then row.
QPointF result(const WarpModel &m, int c, int r)
{
    return QPointF(m.dpx()[c][r], m.dpy()[c][r]);
}

// Largest difference between the result tables and node grids of two models.
double largestDifference(const WarpModel &a, const WarpModel &b)
{
    double d = 0;
    // Both ends are included, because n cells have n + 1 grid points. The ranges come from the
    // first model alone, so both models need the same panel geometry.
    for (int c = 0; c <= a.copyCols(); ++c) {
        for (int r = 0; r <= a.copyRows(); ++r) {
            d = std::max(d, double(std::abs(a.dpx()[c][r] - b.dpx()[c][r])));
            d = std::max(d, double(std::abs(a.dpy()[c][r] - b.dpy()[c][r])));
        }
    }
    for (int c = 0; c <= a.nodeCols(); ++c) {
        for (int r = 0; r <= a.nodeRows(); ++r) {
            const QPointF e = a.warpNodes()[c][r] - b.warpNodes()[c][r];
            d = std::max(d, std::max(std::abs(e.x()), std::abs(e.y())));
        }
    }
    return d;
}

// Angle (degrees, y down) of the warped picture's horizontal through row r.
double turnOfRow(const WarpModel &m, int r)
{
    // Starts and ends 20 columns inside the picture, so the grid must be wider than 40 columns.
    // With y pointing down a positive angle is a clockwise turn on the screen.
    const QPointF a = m.warpNodes()[20][r];
    const QPointF b = m.warpNodes()[m.nodeCols() - 20][r];
    return std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / M_PI;
}

} // namespace

class TestBasicWarpModels : public QObject
{
    Q_OBJECT

private slots:
    void allZeroIsIdentity_data();
    void allZeroIsIdentity();
    void randomValuesGiveFiniteNodes_data();
    void randomValuesGiveFiniteNodes();
    void refusedPanelKeepsModelUsable();

    void keystoneHorizontalTilt();
    void keystoneRotationMatchesRotationModel();
    void keystoneScaleMultipliesAngles();
    void keystoneOpticalAxisIsTruncated();

    void cornersLandWhereAsked_data();
    void cornersLandWhereAsked();
    void cornerPushedInShowsSourceOrigin();

    void rotationTurnsAndShrinks();

    void pinBarelLayer_data();
    void pinBarelLayer();
    void pinBarelOutsideValues();
    void pinBarelIgnoresBuildArguments();

    void arcLayer_data();
    void arcLayer();
    void arcLeavesNodesBeyondCells();
};

void TestBasicWarpModels::allZeroIsIdentity_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("pitch");
    // The pitch grows with the panel to keep the grid size: 1920 / 16 and 3840 / 32 are both 120
    // columns.
    for (int k = Keystone; k <= Arc; ++k) {
        QTest::addRow("%s 1920x1080", KindNames[k]) << k << 1920 << 1080 << 16;
        QTest::addRow("%s 1280x800", KindNames[k]) << k << 1280 << 800 << 16;
        QTest::addRow("%s 3840x2160", KindNames[k]) << k << 3840 << 2160 << 32;
    }
}

void TestBasicWarpModels::allZeroIsIdentity()
{
    QFETCH(int, kind);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, pitch);
    BasicWarpValues panel;
    auto m = makeModel(Kind(kind), &panel);
    QVERIFY(m->setPanelGeometry(w, h, pitch));
    // The neutral arguments: a scale of 1 and the optical axis in the middle. With a panel of
    // zeros every model must then show each grid point at its own place, for example [3][2] at
    // (48, 32) with pitch 16.
    m->buildPreWarp(1.0f, 50.0f);
    for (int c = 0; c <= m->copyCols(); ++c)
        for (int r = 0; r <= m->copyRows(); ++r)
            QVERIFY2(near(result(*m, c, r), QPointF(c, r) * pitch, 1e-3),
                     qPrintable(QStringLiteral("[%1][%2] %3").arg(c).arg(r).arg(str(result(*m, c, r)))));
    // The division drops a partial cell: 1080 / 16 is 67, so 68 horizontal lines, while 1920 / 16
    // + 1 gives 121 vertical ones.
    QCOMPARE(m->vLines().size(), w / pitch + 1);
    QCOMPARE(m->hLines().size(), h / pitch + 1);
    for (int v = 0; v <= m->nodeCols(); ++v)
        for (int hh = 0; hh <= m->nodeRows(); ++hh)
            QVERIFY2(near(m->warpNodes()[v][hh], QPointF(v, hh) * pitch, 1e-3),
                     qPrintable(QStringLiteral("node [%1][%2] %3").arg(v).arg(hh).arg(str(m->warpNodes()[v][hh]))));
}

void TestBasicWarpModels::randomValuesGiveFiniteNodes_data()
{
    QTest::addColumn<int>("kind");
    for (int k = Keystone; k <= Arc; ++k)
        QTest::addRow("%s", KindNames[k]) << k;
}

void TestBasicWarpModels::randomValuesGiveFiniteNodes()
{
    QFETCH(int, kind);
    // Panels the catalogues report, at the pitch the main window gives them,
    // and the largest panels the tables hold.
    const int panels[][3] = {{1920, 1200, 16}, {1920, 1080, 16}, {3840, 2160, 32}, {3840, 2400, 32},
                             {1280, 800, 16},  {1400, 1050, 16}, {1024, 768, 16},  {2159, 1263, 16},
                             {4319, 2527, 32}};
    // A fixed seed for each kind, so a failing round can be repeated. Adding or removing a draw
    // below shifts all later values.
    QRandomGenerator rng(2700 + kind);
    // bounded(n) stops at n - 1; the + 1 makes the upper end reachable. For -10 to 10 it draws 0
    // to 20 and adds -10.
    auto any = [&](int lo, int hi) { return int(rng.bounded(hi - lo + 1)) + lo; };
    BasicWarpValues panel;
    auto m = makeModel(Kind(kind), &panel);
    // One model goes through all panels, so what an earlier geometry left in the tables is covered
    // too. The last two panels both give 134 whole columns and 78 whole rows: 2159 / 16 and 4319 /
    // 32, 1263 / 16 and 2527 / 32.
    for (const auto &p : panels) {
        QVERIFY(m->setPanelGeometry(p[0], p[1], p[2]));
        for (int i = 0; i < 14; ++i) {
            // The controls' ranges; the first rounds take the extremes.
            const bool edge = i < 6;
            // Rounds 0 to 5 take one of the two ends, rounds 6 to 13 any value between. The fields
            // drawn with any() use their whole range in every round.
            auto pick = [&](int lo, int hi) { return edge ? (rng.bounded(2) ? hi : lo) : any(lo, hi); };
            // Assigns into the object the model points to; a new panel object would never reach
            // the model.
            panel = BasicWarpValues();
            panel.mKeystoneH = pick(-600, 600);
            panel.mKeystoneV = pick(-600, 600);
            panel.mKeystoneRotation = pick(-10, 10);
            panel.mCornerTopLeftH = pick(-100, 100);
            panel.mCornerTopLeftV = pick(-100, 100);
            panel.mCornerTopRightH = any(-100, 100);
            panel.mCornerTopRightV = pick(-100, 100);
            panel.mCornerBottomLeftH = any(-100, 100);
            panel.mCornerBottomLeftV = pick(-100, 100);
            panel.mCornerBottomRightH = pick(-100, 100);
            panel.mCornerBottomRightV = any(-100, 100);
            panel.mRotation = pick(-100, 100);
            // Rounds 0, 3, 6, 9 and 12 use the coarse scale, where a value of 100 means 100
            // degrees instead of 10.
            panel.mRotationScale = i % 3 ? 1.0f : 10.0f;
            panel.mPinBarrelH = pick(-100, 100);
            panel.mPinBarrelV = any(-100, 100);
            panel.mPinBarrelKeystoneH = pick(-30, 30);
            panel.mPinBarrelKeystoneV = any(-30, 30);
            panel.mPinBarrelRotation = pick(-10, 10);
            panel.mArcTop = pick(-100, 100);
            panel.mArcBottom = any(-100, 100);
            panel.mArcLeft = pick(-100, 100);
            panel.mArcRight = any(-100, 100);
            // The keystone slot passes 10 and 105 for some model families.
            const bool family = i % 2;
            // Odd rounds take the second pair of arguments, so rounds 3 and 9 join it with the
            // coarse rotation scale. allFinite then reads the whole tables, also the part beyond
            // the panel.
            m->buildPreWarp(family ? 10.0f : 1.0f, family ? 105.0f : 50.0f);
            QString where;
            QVERIFY2(allFinite(*m, &where),
                     qPrintable(QStringLiteral("%1x%2 round %3: %4").arg(p[0]).arg(p[1]).arg(i).arg(where)));
        }
    }
}

void TestBasicWarpModels::refusedPanelKeepsModelUsable()
{
    BasicWarpValues panel;
    panel.mKeystoneH = 80;
    KeystoneWarpModel m(&panel);
    QVERIFY(m.setPanelGeometry(1920, 1080, 16));
    // 4096 / 16 would need 256 columns, more than the tables hold. The call must return false and
    // leave the earlier geometry in force, so the build below still works on 1920 x 1080.
    QVERIFY(!m.setPanelGeometry(4096, 2160, 16));
    m.buildPreWarp(1.0f, 50.0f);
    QCOMPARE(m.panelWidth(), 1920);
    QVERIFY(allFinite(m));
    QCOMPARE(m.vLines().size() <= WarpModel::TableCols, true);
}

void TestBasicWarpModels::keystoneHorizontalTilt()
{
    BasicWarpValues panel;
    panel.mKeystoneH = 100; // 10 degrees at scale 1
    KeystoneWarpModel m(&panel);
    m.buildPreWarp(1.0f, 50.0f);
    // The corners come as top left, top right, bottom left, bottom right, not in order around the
    // quad. The model starts out with 1920 x 1200. The right edge moves in to 1682 and shrinks to
    // 1065 - 135 = 930, evenly about the middle height of 600.
    QCOMPARE(m.panelQuad(), (QList<QPointF>{{0, 0}, {1682, 135}, {0, 1200}, {1682, 1065}}));
    // The picture's corners land on the quad.
    const QPointF tl = m.warpNodes()[0][0];
    const QPointF tr = m.warpNodes()[m.nodeCols()][0];
    const QPointF br = m.warpNodes()[m.nodeCols()][m.nodeRows()];
    QVERIFY2(near(tl, QPointF(0, 0), 0.5), qPrintable(str(tl)));
    QVERIFY2(near(tr, QPointF(1682, 135), 1.0), qPrintable(str(tr)));
    QVERIFY2(near(br, QPointF(1682, 1065), 1.0), qPrintable(str(br)));
    // The model keeps the panel's values to itself.
    QCOMPARE(panel.mKeystoneH, 100);
}

void TestBasicWarpModels::keystoneRotationMatchesRotationModel()
{
    BasicWarpValues panel;
    panel.mKeystoneRotation = 10; // -1 degree
    panel.mRotation = 10;         // -1 degree at scale 1
    KeystoneWarpModel k(&panel);
    RotationWarpModel r(&panel);
    k.buildPreWarp(1.0f, 50.0f);
    r.buildPreWarp(1.0f, 50.0f);
    // Compares the result tables as well as the node grids, so the two models must agree on the
    // shrinking that goes with a turn and not just on the angle.
    QVERIFY2(largestDifference(k, r) < 1e-3, qPrintable(QString::number(largestDifference(k, r))));
    // The panel's -1 degree appears as +1 here, because turnOfRow measures with y pointing down.
    QVERIFY(std::abs(turnOfRow(k, 37) - 1.0) < 0.01);
}

void TestBasicWarpModels::keystoneScaleMultipliesAngles()
{
    BasicWarpValues tilted;
    tilted.mKeystoneH = 300;
    tilted.mKeystoneV = -200;
    tilted.mKeystoneRotation = 5;
    BasicWarpValues flat;
    flat.mKeystoneRotation = 5;
    KeystoneWarpModel a(&tilted), b(&flat);
    // A scale of 0 wipes out both tilts but not the rotation: the result equals that of the
    // untilted panel at scale 1, and both keep their rotation of 5.
    a.buildPreWarp(0.0f, 50.0f);
    b.buildPreWarp(1.0f, 50.0f);
    QVERIFY(largestDifference(a, b) < 1e-3);

    // Scale 10 with values a tenth as large gives the same angles.
    BasicWarpValues small;
    small.mKeystoneH = 30;
    small.mKeystoneV = -20;
    KeystoneWarpModel c(&small), d(&tilted);
    // Changed after d was made and still in time, since d reads the panel in its build. Without it
    // d would be turned and c would not.
    tilted.mKeystoneRotation = 0;
    // 30 x 10 = 300 and -20 x 10 = -200, the tilts that d uses at scale 1.
    c.buildPreWarp(10.0f, 50.0f);
    d.buildPreWarp(1.0f, 50.0f);
    QVERIFY(largestDifference(c, d) < 1e-3);
    QCOMPARE(c.panelQuad(), d.panelQuad());
}

void TestBasicWarpModels::keystoneOpticalAxisIsTruncated()
{
    BasicWarpValues panel;
    panel.mKeystoneV = 150;
    KeystoneWarpModel a(&panel), b(&panel), c(&panel);
    // The axis is cut to a whole number: 49.9 must act like 49, where rounding would make it 50.
    // The model built with 50 shows that one step does make a difference with this tilt.
    a.buildPreWarp(1.0f, 49.9f);
    b.buildPreWarp(1.0f, 49.0f);
    c.buildPreWarp(1.0f, 50.0f);
    QCOMPARE(a.screenCorners3D(), b.screenCorners3D());
    QCOMPARE(largestDifference(a, b), 0.0);
    QVERIFY(a.screenCorners3D() != c.screenCorners3D());
}

void TestBasicWarpModels::cornersLandWhereAsked_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    // Offsets: TL h, v, TR h, v, BL h, v, BR h, v (inward).
    QTest::addColumn<QVector<int>>("offsets");
    QTest::newRow("1280x800 top-left") << 1280 << 800 << QVector<int>{96, 48, 0, 0, 0, 0, 0, 0};
    // The signs follow the panel's axes, right and down, at every corner. The corners asked for
    // here are (60, 30), (1200, 45), (25, 730) and (1240, 780).
    QTest::newRow("1280x800 all") << 1280 << 800 << QVector<int>{60, 30, -80, 45, 25, -70, -40, -20};
    QTest::newRow("1920x1200 all") << 1920 << 1200 << QVector<int>{100, 100, -100, 100, 100, -100, -100, -100};
    // Each corner slides along one panel edge: (100, 0), (1920, 100), (0, 1100) and (1820, 1200),
    // so the picture is turned and squeezed together.
    QTest::newRow("1920x1200 sheared") << 1920 << 1200 << QVector<int>{100, 0, 0, 100, 0, -100, -100, 0};
}

void TestBasicWarpModels::cornersLandWhereAsked()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QVector<int>, offsets);
    BasicWarpValues panel;
    panel.mCornerTopLeftH = offsets[0];
    panel.mCornerTopLeftV = offsets[1];
    panel.mCornerTopRightH = offsets[2];
    panel.mCornerTopRightV = offsets[3];
    panel.mCornerBottomLeftH = offsets[4];
    panel.mCornerBottomLeftV = offsets[5];
    panel.mCornerBottomRightH = offsets[6];
    panel.mCornerBottomRightV = offsets[7];
    FourCornersWarpModel m(&panel);
    QVERIFY(m.setPanelGeometry(w, h, 16));
    m.buildPreWarp(1.0f, 50.0f);
    const int C = m.nodeCols(), R = m.nodeRows();
    // Both arrays use the order of the offsets: top left, top right, bottom left, bottom right.
    const QPointF got[] = {m.warpNodes()[0][0], m.warpNodes()[C][0], m.warpNodes()[0][R], m.warpNodes()[C][R]};
    const QPointF asked[] = {QPointF(offsets[0], offsets[1]), QPointF(w + offsets[2], offsets[3]),
                             QPointF(offsets[4], h + offsets[5]), QPointF(w + offsets[6], h + offsets[7])};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(near(got[i], asked[i], 0.5), qPrintable(QStringLiteral("corner %1: %2").arg(i).arg(str(got[i]))));
    // The middle of the picture lands where the quad's diagonals cross.
    const QPointF mid = m.warpNodes()[C / 2][R / 2];
    // The check is a bound: the node has to lie strictly inside the panel.
    QVERIFY(mid.x() > 0 && mid.x() < w && mid.y() > 0 && mid.y() < h);
}

void TestBasicWarpModels::cornerPushedInShowsSourceOrigin()
{
    BasicWarpValues panel;
    panel.mCornerTopLeftH = 96;
    panel.mCornerTopLeftV = 48;
    WarpProbe<FourCornersWarpModel> m(&panel);
    QVERIFY(m.setPanelGeometry(1920, 1080, 16));
    m.buildPreWarp(1.0f, 50.0f);
    // Panel grid point [6][3] is (6 x 16, 3 x 16) = (96, 48), exactly the pushed-in corner, so it
    // must show the picture's origin.
    QVERIFY(near(result(m, 6, 3), QPointF(0, 0), 1e-3));
    // More than the margin left of the pushed-in left edge: the left value,
    // flagged because the node to its right is outside too.
    QCOMPARE(m.dpx()[0][5], -1024.0f);
    // In row 5, at y 80, the left edge runs at about x 93: 96 - 96 x 32 / 1032. Columns 0 and 1
    // lie at x 0 and 16, both well to the left of it.
    QCOMPARE(m.dpx()[1][5], -1024.0f);
    QCOMPARE(int(m.invalid()[0][5]), 1);
}

void TestBasicWarpModels::rotationTurnsAndShrinks()
{
    struct Case
    {
        int value;
        float scale;
        double turn; // degrees, y down
    };
    // The angle is value x scale / 10: 15 at scale 1 is 1.5 degrees, at scale 10 it is 15. The
    // negative cases check the direction.
    const Case cases[] = {{15, 1.0f, 1.5}, {15, 10.0f, 15.0}, {-15, 1.0f, -1.5}, {-60, 10.0f, -60.0}};
    for (const Case &cs : cases) {
        BasicWarpValues panel;
        panel.mRotation = cs.value;
        panel.mRotationScale = cs.scale;
        RotationWarpModel m(&panel);
        QVERIFY(m.setPanelGeometry(1280, 800, 16));
        m.buildPreWarp(1.0f, 50.0f);
        // Row 25 is the middle one of 800 / 16 = 50 rows.
        QVERIFY2(std::abs(turnOfRow(m, 25) - cs.turn) < 0.01, qPrintable(QString::number(turnOfRow(m, 25))));
        // Shrunk so that the turned panel fits its height.
        const double t = cs.turn * M_PI / 180.0;
        // A turned panel is w |sin t| + h cos t high, and k scales that back to h. At 15 degrees
        // this is 331.3 + 772.7 = 1104, so k is about 0.725. The sine needs its absolute value for
        // turns to the left.
        const double k = 800.0 / (1280.0 * std::abs(std::sin(t)) + 800.0 * std::cos(t));
        const QPointF a = m.warpNodes()[20][25], b = m.warpNodes()[60][25];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Columns 20 to 60 are 40 cells of 16 pixels, 640 before the shrinking.
        QVERIFY2(std::abs(len / (40 * 16) - k) < 1e-3, qPrintable(QString::number(len / 640)));
    }
}

void TestBasicWarpModels::pinBarelLayer_data()
{
    QTest::addColumn<int>("hValue");
    QTest::addColumn<int>("vValue");
    // column, row, expected x, expected y
    QTest::addColumn<QVector<QVector<double>>>("nodes");
    // Each x is stretched from the centre 960 by 1 + 0.25 q², where q runs from -1 in the top row
    // to 1 in the bottom row. In the corners that is 1.25: 960 - 1200 = -240. With 75 rows the
    // middle falls between 37 and 38, so q is 0.5 / 37.5 there and the factor 1.0000444, not 1.
    QTest::newRow("h 100") << 100 << 0
                           << QVector<QVector<double>>{{0, 0, -240, 0},
                                                       {120, 75, 2160, 1200},
                                                       {0, 37, 960 - 960 * 1.0000444, 592},
                                                       {120, 38, 960 + 960 * 1.0000444, 608},
                                                       {60, 0, 960, 0}};
    // A negative value swaps the roles: the factor is 1 + 0.25 (1 - q²), so the corners stay and
    // the middle rows are stretched by 1.2499556.
    QTest::newRow("h -100") << -100 << 0
                            << QVector<QVector<double>>{{0, 0, 0, 0},
                                                        {120, 75, 1920, 1200},
                                                        {0, 37, 960 - 960 * 1.2499556, 592},
                                                        {120, 38, 960 + 960 * 1.2499556, 608}};
    // The same rule for y about the centre 600: 600 - 600 x 1.25 = -150 in the corner. Column 60
    // is the exact middle of 120, so its factor is 1 and y stays 0.
    QTest::newRow("v 100") << 0 << 100
                           << QVector<QVector<double>>{{0, 0, 0, -150}, {120, 75, 1920, 1350}, {60, 0, 960, 0}};
    // Values this far outside the controls' range count as no distortion at all, they are not cut
    // to the nearest limit: node [37][11] stays at (592, 176).
    QTest::newRow("500 is none") << 500 << -500 << QVector<QVector<double>>{{0, 0, 0, 0}, {120, 75, 1920, 1200}, {37, 11, 592, 176}};
}

void TestBasicWarpModels::pinBarelLayer()
{
    QFETCH(int, hValue);
    QFETCH(int, vValue);
    QFETCH(QVector<QVector<double>>, nodes);
    BasicWarpValues panel;
    WarpProbe<PinBarelWarpModel> m(&panel);
    // The layer has to hold the identity before the curve is merged over it.
    m.initWpLayerTable();
    m.doPinBarel(float(hValue), float(vValue));
    for (const auto &n : nodes) {
        const int c = int(n[0]), r = int(n[1]);
        QVERIFY2(near(result(m, c, r), QPointF(n[2], n[3]), 2e-3),
                 qPrintable(QStringLiteral("[%1][%2] %3").arg(c).arg(r).arg(str(result(m, c, r)))));
        // Over the identity layer the merge keeps the layer.
        QCOMPARE(m.wpLayerX()[c][r], m.dpx()[c][r]);
    }
}

void TestBasicWarpModels::pinBarelOutsideValues()
{
    BasicWarpValues panel;
    {
        WarpProbe<PinBarelWarpModel> m(&panel);
        m.initWpLayerTable();
        m.calcCurveVariance(0.0, 0.0);
        // With no curve the panel's own nodes, up to column 120 and row 75, keep their places; the
        // nodes beyond get one fixed fill value.
        QCOMPARE(m.dpx()[120][75], 1920.0f);
        for (int c = 121; c < 128; ++c)
            QCOMPARE(m.dpx()[c][10], 3071.9375f);
        for (int r : {76, 77})
            QCOMPARE(m.dpy()[10][r], 3071.9375f);
    }
    {
        WarpProbe<PinBarelWarpModel> m(&panel);
        QVERIFY(m.setPanelGeometry(3840, 2160, 32));
        // Marks rows 71 to 77 with a number the model does not write, to show how far down the
        // fill reaches.
        for (int c = 0; c < 128; ++c)
            for (int r = 71; r < 78; ++r)
                m._DPx[c][r] = 555.0f;
        m.calcCurveVariance(0.0, 0.0);
        // 2160 / 32 is 67.5, and the partial row counts as a full one here. Row 68 is therefore a
        // real node at 68 x 32 = 2176, below the panel's edge.
        QCOMPARE(m.dpx()[120][68], 3840.0f);
        QCOMPARE(m.dpy()[120][68], 2176.0f);
        // The fill value grows with the pitch: at 32 it is twice the 3071.9375 of pitch 16. It
        // covers rows 69 and 70 only; the marks below must survive.
        for (int r : {69, 70})
            QCOMPARE(m.dpx()[10][r], 6143.875f);
        for (int c = 121; c < 128; ++c)
            QCOMPARE(m.dpy()[c][0], 6143.875f);
        for (int r = 71; r < 78; ++r)
            QCOMPARE(m.dpx()[10][r], 555.0f);
    }
}

void TestBasicWarpModels::pinBarelIgnoresBuildArguments()
{
    BasicWarpValues panel;
    panel.mPinBarrelH = 40;
    panel.mPinBarrelV = -70;
    panel.mPinBarrelKeystoneH = 12;
    panel.mPinBarrelRotation = -5;
    PinBarelWarpModel a(&panel), b(&panel);
    a.buildPreWarp(1.0f, 50.0f);
    // Arguments that would change a keystone model must leave this one exactly as it was; it takes
    // all its values from the panel.
    b.buildPreWarp(7.0f, 3.0f);
    QCOMPARE(largestDifference(a, b), 0.0);
    // The page's own keystone reaches the tilt layer (1.2 degrees).
    QVERIFY(a.panelQuad() != (QList<QPointF>{{0, 0}, {1920, 0}, {0, 1200}, {1920, 1200}}));
}

void TestBasicWarpModels::arcLayer_data()
{
    QTest::addColumn<QVector<int>>("lrtb");
    QTest::addColumn<QVector<QVector<double>>>("nodes"); // column, row, x, y
    // 100 pixels grow by 1920 / (1920 - 100) to 105.4945. The shift follows q² down the left edge,
    // so it is full in the corners and 0.0188 in row 37, and it fades evenly to 0 at the right
    // edge, which leaves half of it in column 60.
    QTest::newRow("left 100") << QVector<int>{100, 0, 0, 0}
                              << QVector<QVector<double>>{{0, 0, -105.4945, 0}, {0, 37, -0.0188, 592}, {120, 0, 1920, 0}, {60, 75, 960 - 105.4945 / 2, 1200}};
    // Two sides take 200 pixels from the width, so the factor is 1920 / 1720 and the shift
    // 111.6279.
    QTest::newRow("left and right 100") << QVector<int>{100, 100, 0, 0}
                                        << QVector<QVector<double>>{{0, 0, -111.6279, 0}, {120, 75, 2031.6279, 1200}};
    // With opposite signs the shift stays at the 105.4945 of a single side. The negative side
    // moves out in its middle rows and keeps its corners.
    QTest::newRow("left 100 right -100") << QVector<int>{100, -100, 0, 0}
                                         << QVector<QVector<double>>{{0, 0, -105.4945, 0},
                                                                     {120, 37, 2025.4758, 592},
                                                                     {120, 38, 2025.4758, 608},
                                                                     {120, 0, 1920, 0},
                                                                     {120, 75, 1920, 1200}};
    // The same for the height: 100 x 1200 / 1100 = 109.0909. Column 60 is the exact middle, so the
    // full shift appears there.
    QTest::newRow("top -100") << QVector<int>{0, 0, -100, 0}
                              << QVector<QVector<double>>{{60, 0, 960, -109.0909}, {0, 0, 0, 0}, {120, 75, 1920, 1200}};
}

void TestBasicWarpModels::arcLayer()
{
    QFETCH(QVector<int>, lrtb);
    QFETCH(QVector<QVector<double>>, nodes);
    BasicWarpValues panel;
    WarpProbe<ArcWarpModel> m(&panel);
    m.initWpLayerTable();
    // The values go in directly as left, right, top, bottom; the panel of zeros plays no part.
    m.calcArcLayer(lrtb[0], lrtb[1], lrtb[2], lrtb[3]);
    for (const auto &n : nodes) {
        const int c = int(n[0]), r = int(n[1]);
        QVERIFY2(near(result(m, c, r), QPointF(n[2], n[3]), 1e-3),
                 qPrintable(QStringLiteral("[%1][%2] %3").arg(c).arg(r).arg(str(result(m, c, r)))));
    }
}

void TestBasicWarpModels::arcLeavesNodesBeyondCells()
{
    BasicWarpValues panel;
    panel.mArcLeft = 70;
    panel.mArcBottom = -40;
    WarpProbe<ArcWarpModel> m(&panel);
    // The marks go in before the layer is set up, so neither initWpLayerTable nor calcArcLayer may
    // write beyond column 120 or row 75.
    for (int c = 121; c < 128; ++c)
        m._DPx[c][3] = 555.0f;
    for (int r : {76, 77})
        m._DPy[3][r] = 555.0f;
    m.initWpLayerTable();
    m.calcArcLayer(70, 0, 0, -40);
    // Unlike the pincushion step, which fills columns past the panel, the arc step leaves them as
    // they were.
    for (int c = 121; c < 128; ++c)
        QCOMPARE(m.dpx()[c][3], 555.0f);
    QCOMPARE(m.dpy()[3][76], 555.0f);
    QCOMPARE(m.dpy()[3][77], 555.0f);
    // The two build arguments change nothing.
    ArcWarpModel a(&panel), b(&panel);
    a.buildPreWarp(1.0f, 50.0f);
    b.buildPreWarp(-4.0f, 99.0f);
    QCOMPARE(largestDifference(a, b), 0.0);
}

// Runs with a plain QCoreApplication, so no display is needed; a test that creates widgets could
// not live here.
QTEST_GUILESS_MAIN(TestBasicWarpModels)
#include "tst_basicwarpmodels.moc"
