// Fill rules of the warp file's node point table.

#include <QtTest>

#include "warp/BasicWarpValues.h"
#include "warp/KeystoneWarpModel.h"
#include "warp/WarpDCTData.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"

// The fill tests read all 128 x 78 cells back through at(column, row), so the zeros outside the
// used area are checked as strictly as the nodes inside it. withoutModel leans on this: it
// compares only against identity tables that identityRules has already checked cell by cell.
class TestWarpDCTData : public QObject
{
    Q_OBJECT

private slots:
    void identityRules_data();
    void identityRules();
    void fromWarpModelAndMesh();
    void withoutModel();
    void refillKeepsSize();
};

void TestWarpDCTData::identityRules_data()
{
    QTest::addColumn<int>("rule"); // 0 identity16, 1 identity, 2 PS24 identity
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("stepX");
    QTest::addColumn<double>("stepY");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<int>("lastRow");

    // The step divides by fixed counts, 120 across and 68 down, while the used area ends after one
    // node per 32 pixels. The height is first rounded up to a multiple of 32: 2160 becomes 2176,
    // and 1200 becomes 1216, with step 1216 / 68 and last row 1216 / 32 = 38.
    QTest::newRow("identity 3840x2160") << 1 << 3840 << 2160 << 32.0 << 2176.0 / 68 << 120 << 68;
    QTest::newRow("identity 1920x1200") << 1 << 1920 << 1200 << 16.0 << 1216.0 / 68 << 60 << 38;
    // This rule takes no size, hence the two zeros. The last node follows from 24 pixels per node:
    // 2712 / 24 = 113 and 1536 / 24 = 64.
    QTest::newRow("identity PS24") << 2 << 0 << 0 << 2712.0 / 120 << 1536.0 / 68 << 113 << 64;
    QTest::newRow("identity16 1920x1200") << 0 << 1920 << 1200 << 16.0 << 16.0 << 120 << 75;
}

void TestWarpDCTData::identityRules()
{
    QFETCH(int, rule);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, stepX);
    QFETCH(double, stepY);
    QFETCH(int, lastColumn);
    QFETCH(int, lastRow);

    WarpDCTData d;
    if (rule == 0)
        d.makeIdentity16(width, height);
    else if (rule == 1)
        d.makeIdentity(width, height);
    else
        d.makeIdentity_PS24();
    QCOMPARE(d.points().size(), 128 * 78);
    for (int i = 0; i < 78; ++i) {
        for (int j = 0; j < 128; ++j) {
            QPointF want(j * stepX, i * stepY);
            if (rule == 0) {
                // each coordinate decided on its own
                if (j > lastColumn)
                    want.setX(0);
                if (i > lastRow)
                    want.setY(0);
            } else if (j > lastColumn || i > lastRow) {
                want = QPointF(0, 0);
            }
            const QPointF got = d.at(j, i);
            // Steps such as 1216 / 68 have no exact binary form, so the last bits may differ with
            // the order of the arithmetic.
            if (qAbs(got.x() - want.x()) > 1e-9 || qAbs(got.y() - want.y()) > 1e-9)
                QFAIL(qPrintable(QStringLiteral("column %1 row %2: (%3, %4) instead of (%5, %6)")
                                     .arg(j).arg(i).arg(got.x()).arg(got.y()).arg(want.x()).arg(want.y())));
        }
    }
    // Column 121 is past the last column while row 10 is in range: x drops to 0 but y stays 10 *
    // 16. The other two rules zero both.
    if (rule == 0)
        QCOMPARE(d.at(121, 10), QPointF(0, 160));
    if (rule == 1 && width == 1920)
        QVERIFY(qAbs(d.at(1, 1).y() - 17.882) < 0.001);
    if (rule == 2)
        QVERIFY(qAbs(d.at(1, 1).x() - 22.6) < 1e-9 && qAbs(d.at(1, 1).y() - 22.588) < 0.001);
}

void TestWarpDCTData::fromWarpModelAndMesh()
{
    BasicWarpValues panel;
    panel.mKeystoneH = 120;
    panel.mKeystoneV = -80;
    KeystoneWarpModel model(&panel);
    QVERIFY(model.setPanelGeometry(1920, 1200, 16));
    model.buildPreWarp(1.0f, 50.0f);

    MeshGrid grid(3, 3);
    MeshModel mesh(ScreenType::Curved, 1920, 1200, &grid);
    mesh.setScreenDimension(1920, 1200, 16, 0, 0);
    mesh.updateWarpTable();

    struct Case {
        const char *name;
        int lastColumn, lastRow;
        std::function<void(WarpDCTData &)> fill;
        std::function<QPointF(int, int)> source;
    };
    // The expected point has the same column and row index in the model's table, also for the PS32
    // and PS24 fills: cell (60, 38) comes from entry [60][38], not from a rescaled index.
    auto fromModel = [&](int j, int i) { return QPointF(model.dpx()[j][i], model.dpy()[j][i]); };
    auto fromMesh = [&](int j, int i) { return QPointF(mesh.tableX(j, i), mesh.tableY(j, i)); };
    const Case cases[] = {
        {"warp model", 120, 75, [&](WarpDCTData &d) { d.makeFromWarpModel(&model); }, fromModel},
        {"mesh model", 120, 75, [&](WarpDCTData &d) { d.makeFromMeshModel(&mesh); }, fromMesh},
        {"warp model PS32", 60, 38, [&](WarpDCTData &d) { d.makeData_PS32(&model, 0, 0); }, fromModel},
        {"mesh PS32", 60, 38, [&](WarpDCTData &d) { d.makeData_PS32(&mesh, 0, 0); }, fromMesh},
        {"mesh PS24", 80, 50, [&](WarpDCTData &d) { d.makeData_PS24(&mesh); }, fromMesh},
    };
    for (const Case &c : cases) {
        WarpDCTData d;
        c.fill(d);
        QCOMPARE(d.points().size(), 128 * 78);
        bool sawNonIdentity = false;
        for (int i = 0; i < 78; ++i) {
            for (int j = 0; j < 128; ++j) {
                const QPointF want = (j > c.lastColumn || i > c.lastRow) ? QPointF(0, 0) : c.source(j, i);
                if (d.at(j, i) != want)
                    QFAIL(qPrintable(QStringLiteral("%1: column %2 row %3").arg(c.name).arg(j).arg(i)));
                // This looks at the expected point, not the filled one. If the source itself were
                // the identity, a fill that ignored its model could still match.
                if (j <= c.lastColumn && i <= c.lastRow && (want.x() != 16.0 * j || want.y() != 16.0 * i))
                    sawNonIdentity = true;
            }
        }
        // A keystone model must not be mistaken for the identity.
        if (QByteArray(c.name).startsWith("warp"))
            QVERIFY2(sawNonIdentity, c.name);
    }
}

void TestWarpDCTData::withoutModel()
{
    WarpDCTData a, b, c, d, e;
    a.makeFromWarpModel(nullptr);
    b.makeFromMeshModel(nullptr);
    e.makeIdentity16(1920, 1200);
    QCOMPARE(a.points(), e.points());
    QCOMPARE(b.points(), e.points());

    // A bare nullptr would fit both overloads and not compile, so the cast picks one. Without a
    // model the width and height arguments decide the result.
    c.makeData_PS32(static_cast<const WarpModel *>(nullptr), 3840, 2160);
    d.makeIdentity(3840, 2160);
    QCOMPARE(c.points(), d.points());
    c.makeData_PS32(static_cast<const MeshModel *>(nullptr), 3840, 2160);
    QCOMPARE(c.points(), d.points());

    WarpDCTData f, g;
    f.makeData_PS24(nullptr);
    g.makeIdentity_PS24();
    QCOMPARE(f.points(), g.points());
}

void TestWarpDCTData::refillKeepsSize()
{
    // Columns and rows are reported before the first fill, although no point is stored yet. Later
    // fills must replace the points: appending would leave 3 * 9984 of them.
    WarpDCTData d;
    QVERIFY(d.points().isEmpty());
    QCOMPARE(d.columns(), 128);
    QCOMPARE(d.rows(), 78);
    d.makeIdentity(1920, 1200);
    d.makeIdentity(1920, 1200);
    d.makeFromWarpModel(nullptr);
    QCOMPARE(d.points().size(), 128 * 78);
}

QTEST_GUILESS_MAIN(TestWarpDCTData)
#include "tst_warpdctdata.moc"
