/*
 * Checks the mesh editing rules: picking steps on a lattice, adding and deleting lines, moving
 * nodes with mirrors and spread, and aligning, mirroring, spacing, pasting and resetting
 * corrections. A correction is a fraction of the panel, and node k lies in row k / columns, column
 * k % columns. The move and spacing tests state inputs and results in pixels, convert them with
 * the panel size, call the rule and convert back to compare. Qt Test runs a slot named with _data
 * first, then repeats its partner for each row.
 */
#include "warp/mesh/MeshEditRules.h"

#include <QtTest>

#include <cmath>

using namespace MeshEdit;

namespace {

constexpr int W = 1920;
constexpr int H = 1200;

using Moves = QMap<int, QPointF>; // node -> expected move in panel pixels
using Positions = QMap<int, double>; // node -> position along its line, pixels

// Corrections in panel pixels of every node; compares against `expected`,
// all other nodes unmoved.
bool movedAsExpected(const Corrections &c, const Moves &expected, QString *why)
{
    // A node missing from expected yields a default QPointF, which is (0, 0), so a node that
    // should stay put is checked as strictly as one that should move.
    for (int k = 0; k < c.size(); ++k) {
        const QPointF want = expected.value(k);
        const QPointF got(c[k].x() * W, c[k].y() * H);
        if (std::fabs(got.x() - want.x()) > 1e-3 || std::fabs(got.y() - want.y()) > 1e-3) {
            *why = QString("node %1 moved (%2, %3), expected (%4, %5)")
                       .arg(k).arg(got.x()).arg(got.y()).arg(want.x()).arg(want.y());
            return false;
        }
    }
    return true;
}

} // namespace

class TestMeshEdit : public QObject
{
    Q_OBJECT

private slots:
    void snapToStep_data()
    {
        QTest::addColumn<float>("v");
        QTest::addColumn<float>("snapped");
        // Lattice of 120 nodes: 0, 3.75, 7.5, ... 120.
        QTest::newRow("tie goes up") << 5.625f << 7.0f;
        // 1.875 is the exact midpoint of 0 and 3.75, as 5.625 is of 3.75 and 7.5, yet this one
        // goes down and that one up. Cut to whole units, 5 is two away from both 3 and 7, while 1
        // is nearer to 0 than to 3.
        QTest::newRow("nearer below by whole units") << 1.875f << 0.0f;
        QTest::newRow("on an entry") << 30.0f << 30.0f;
        QTest::newRow("just inside the end") << 119.375f << 120.0f;
        QTest::newRow("just inside the start") << 0.625f << 0.0f;
        QTest::newRow("before the start") << -3.0f << 0.0f;
        QTest::newRow("past the end") << 500.0f << 120.0f;
    }

    void snapToStep()
    {
        QFETCH(float, v);
        QFETCH(float, snapped);
        // The qualifier is needed because the slot of the same name hides the namespace function
        // inside this class.
        QCOMPARE(MeshEdit::snapToStep(stepLattice(120), v), snapped);
    }

    void neighbouringSteps()
    {
        const QVector<float> steps{120, 0, 60}; // unsorted on purpose; left as it is
        QCOMPARE(nextStepAbove(steps, 30), 60.0f);
        QCOMPARE(nextStepBelow(steps, 30), 0.0f);
        QCOMPARE(nextStepAbove(steps, 60), 120.0f);
        QCOMPARE(nextStepBelow(steps, 60), 0.0f);
        QCOMPARE(nextStepAbove(steps, 130), 120.0f);
        QCOMPARE(nextStepBelow(steps, -5), 0.0f);
        QCOMPARE(steps, (QVector<float>{120, 0, 60}));
        QVERIFY(std::isnan(nextStepAbove({}, 1)));
        QVERIFY(std::isnan(nextStepBelow({}, 1)));
    }

    void lineDecisions_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QVector<float>>("steps");
        QTest::addColumn<int>("pressX"); // panel pixels
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QVector<float>>("after");
        const QVector<float> three{0, 60, 120};
        QTest::newRow("delete the middle") << false << three << 960 << true << QVector<float>{0, 120};
        QTest::newRow("delete near left border") << false << three << 10 << false << QVector<float>{};
        QTest::newRow("delete near right border") << false << three << 1910 << false << QVector<float>{};
        QTest::newRow("delete with two lines") << false << QVector<float>{0, 120} << 960 << false
                                               << QVector<float>{};
        QTest::newRow("add between 0 and 60") << true << three << 480 << true << QVector<float>{0, 30, 60, 120};
        QTest::newRow("add on a line") << true << three << 960 << false << QVector<float>{};
    }

    // The press makes a round trip through view coordinates: 480 becomes widget position 40 + 240
    // = 280, which latticePosition must turn back into 480 / 1920 * 120 = 30. Halving is an
    // integer division, so pressX has to be even to come back exactly.
    void lineDecisions()
    {
        QFETCH(bool, add);
        QFETCH(QVector<float>, steps);
        QFETCH(int, pressX);
        QFETCH(bool, answer);
        QFETCH(QVector<float>, after);
        // A view painted at offset 40 and half scale.
        const float q = latticePosition(40 + pressX / 2, 40, 0.5, 120, W);
        QVector<float> result;
        const bool ok = add ? canAddLine(steps, q, 120, &result) : canDeleteLine(steps, q, 120, &result);
        QCOMPARE(ok, answer);
        if (ok)
            QCOMPARE(result, after);
    }

    void noLineBeyondThirtyThree()
    {
        // 33 columns on a 120-node lattice sit on 0, 3.75, 7.5, ...: the
        // midpoint between 3.75 and 7.5 snaps to 7, which is not a step yet.
        QVector<float> full = stepLattice(120);
        QCOMPARE(full.size(), 33);
        QVERIFY(!canAddLine(full, 5.0f, 120));
        QVector<float> thirtyTwo = full;
        // Entry 5 is 18.75, so removing it leaves a gap from 15 to 22.5 around the press at 17.
        // Filling it brings the count back to 33, so the limit itself is still allowed.
        thirtyTwo.removeAt(5);
        QVector<float> added;
        QVERIFY(canAddLine(thirtyTwo, 17.0f, 120, &added));
        QCOMPARE(added.size(), 33);
    }

    void moves_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("symmetric");
        QTest::addColumn<int>("spread");
        QTest::addColumn<QVector<int>>("selected");
        QTest::addColumn<QPointF>("move");
        QTest::addColumn<Moves>("expected");
        // Node 3 is row 1, column 0 and mirrors to column 2, node 5: x changes sign and y is kept.
        QTest::newRow("horizontal mirror") << 3 << 3 << int(SymmetricHorizontal) << int(SpreadNone)
                                           << QVector<int>{3} << QPointF(8, -4)
                                           << Moves{{3, {8, -4}}, {5, {-8, -4}}};
        QTest::newRow("middle column has no mirror") << 3 << 3 << int(SymmetricHorizontal) << int(SpreadNone)
                                                     << QVector<int>{4} << QPointF(8, -4) << Moves{{4, {8, -4}}};
        QTest::newRow("vertical mirror") << 3 << 3 << int(SymmetricVertical) << int(SpreadNone) << QVector<int>{1}
                                         << QPointF(5, 6) << Moves{{1, {5, 6}}, {7, {5, -6}}};
        // Both ends are selected, and the later node 5 decides: it takes the move as given and 3
        // takes the mirrored one. The moves replace each other instead of adding up.
        QTest::newRow("mirror pair: the earlier ends mirrored")
            << 3 << 3 << int(SymmetricHorizontal) << int(SpreadNone) << QVector<int>{3, 5} << QPointF(8, -4)
            << Moves{{3, {-8, -4}}, {5, {8, -4}}};
        // Node 13 is row 2, column 3, so the move falls by thirds towards column 0: 12 at node 13,
        // 8 at 12, 4 at 11 and 0 at 10.
        QTest::newRow("spread left fades to the border")
            << 5 << 5 << int(SymmetricNone) << int(SpreadLeft) << QVector<int>{13} << QPointF(12, 0)
            << Moves{{13, {12, 0}}, {11, {4, 0}}, {12, {8, 0}}};
        QTest::newRow("spread right with nothing between")
            << 5 << 5 << int(SymmetricNone) << int(SpreadRight) << QVector<int>{13} << QPointF(12, 0)
            << Moves{{13, {12, 0}}};
        // Node 13 alone would leave 4 at node 11; node 12, handled later, spreads half of its 12
        // there, so 6 remains. A later value replaces an earlier one, as a sum would give 10.
        QTest::newRow("spread left, 12 later") << 5 << 5 << int(SymmetricNone) << int(SpreadLeft)
                                               << QVector<int>{13, 12} << QPointF(12, 0)
                                               << Moves{{13, {12, 0}}, {12, {12, 0}}, {11, {6, 0}}};
        // In this order node 13 overwrites 11 with 4 but leaves 12 at its full move, because a
        // selected node is not faded.
        QTest::newRow("spread left, 13 later") << 5 << 5 << int(SymmetricNone) << int(SpreadLeft)
                                               << QVector<int>{12, 13} << QPointF(12, 0)
                                               << Moves{{13, {12, 0}}, {12, {12, 0}}, {11, {4, 0}}};
        // Node 13 (row 2, column 3): the left part moves 11 and 12 without
        // mirrors; the up and down parts move 8 and 18, mirrored to 6 and 16.
        QTest::newRow("spread all, horizontal mirror")
            << 5 << 5 << int(SymmetricHorizontal) << int(SpreadAll) << QVector<int>{13} << QPointF(12, 12)
            << Moves{{13, {12, 12}}, {11, {4, 0}}, {12, {8, 0}}, {8, {0, 6}}, {6, {0, 6}}, {18, {0, 6}}, {16, {0, 6}}};
        // Node 9 is row 3, column 0, and both it and the faded moves above it, 6 in row 2 and 3 in
        // row 1, are mirrored to column 2. In the spread-all row, by contrast, node 13's mirror 11
        // gets just the left fade.
        QTest::newRow("spread top mirrors the node itself")
            << 3 << 5 << int(SymmetricHorizontal) << int(SpreadTop) << QVector<int>{9} << QPointF(0, 9)
            << Moves{{9, {0, 9}}, {11, {0, 9}}, {3, {0, 3}}, {5, {0, 3}}, {6, {0, 6}}, {8, {0, 6}}};
    }

    void moves()
    {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, symmetric);
        QFETCH(int, spread);
        QFETCH(QVector<int>, selected);
        QFETCH(QPointF, move);
        QFETCH(Moves, expected);
        Corrections c(cols * rows);
        MoveModes modes;
        modes.columns = cols;
        modes.rows = rows;
        modes.symmetricBy = symmetric;
        modes.spreadMode = spread;
        // Half-scale view: widget pixels are twice the panel move.
        const QVector2D d = moveDelta(move.x() / 2, move.y() / 2, 0.5, 0.5, W, H);
        moveSelectedNodes(c, selected, d.x(), d.y(), modes);
        QString why;
        QVERIFY2(movedAsExpected(c, expected, &why), qPrintable(why));
    }

    void moveStartsFromTheCorrectionsBefore()
    {
        Corrections c(9);
        c[3] = QVector2D(0.01f, 0.02f);
        c[5] = QVector2D(-0.03f, 0.0f);
        MoveModes modes{3, 3, SymmetricHorizontal, SpreadNone, 0};
        // The mirror adds the negated move to its own earlier correction, -0.03 - 0.1 = -0.13; it
        // does not become a copy of node 3.
        moveSelectedNodes(c, {3}, 0.1f, 0.0f, modes);
        QCOMPARE(c[3], QVector2D(0.11f, 0.02f));
        QCOMPARE(c[5], QVector2D(-0.13f, 0.0f));
        // Whole rows selected: no horizontal mirror.
        modes.selectionBy = 2;
        moveSelectedNodes(c, {3}, 0.1f, 0.0f, modes);
        QCOMPARE(c[5], QVector2D(-0.13f, 0.0f));
        moveSelectedNodes(c, {}, 0.1f, 0.0f, modes);
        QCOMPARE(c[3].x(), 0.21f);
    }

    void align()
    {
        // 4 columns x 3 rows; every node its own correction.
        Corrections base(12);
        for (int k = 0; k < 12; ++k)
            base[k] = QVector2D(0.01f * k, -0.02f * k);

        Corrections c = base;
        // All three nodes lie in column 1, so the others take x from the first one selected, node
        // 5, and keep their own y.
        alignNodes(c, {5, 1, 9}, 4);
        QCOMPARE(c[1], QVector2D(base[5].x(), base[1].y()));
        QCOMPARE(c[9], QVector2D(base[5].x(), base[9].y()));
        QCOMPARE(c[5], base[5]);

        c = base;
        // Node 10 shares neither row nor column with 5 and stays. Node 9 shares the column, yet
        // takes y here where it took x above, so the axis depends on the rest of the selection and
        // not on each node alone.
        alignNodes(c, {5, 10, 6, 9}, 4);
        QCOMPARE(c[10], base[10]);
        QCOMPARE(c[6], QVector2D(base[6].x(), base[5].y()));
        QCOMPARE(c[9], QVector2D(base[9].x(), base[5].y()));

        c = base;
        alignNodes(c, {5}, 4);
        QCOMPARE(c, base);
    }

    void symmetry()
    {
        Corrections base(9);
        for (int k = 0; k < 9; ++k)
            base[k] = QVector2D(0.01f * (k + 1), 0.02f * (k + 1));

        Corrections c = base;
        // Node 4 is in the middle row and mirrors onto itself, so it must stay as it is instead of
        // having its y negated.
        makeColumnSymmetry(c, {4}, 3, 3);
        QCOMPARE(c, base);
        makeColumnSymmetry(c, {1}, 3, 3);
        QCOMPARE(c[7], QVector2D(base[1].x(), -base[1].y()));
        // Both of a pair selected: the first one wins.
        c = base;
        makeColumnSymmetry(c, {7, 1}, 3, 3);
        QCOMPARE(c[7], base[7]);
        QCOMPARE(c[1], QVector2D(base[7].x(), -base[7].y()));

        Corrections four(8); // 4 columns x 2 rows
        four[1] = QVector2D(0.05f, 0.07f);
        makeRowSymmetry(four, {1}, 4, 2);
        QCOMPARE(four[2], QVector2D(-0.05f, 0.07f));
        c = base;
        makeRowSymmetry(c, {4}, 3, 3);
        QCOMPARE(c, base);
    }

    // The moved column lists just the nodes that start off their regular place. In the first row,
    // nodes 4 and 10 are not selected but lie between the ends at 0 and 1125, so they are placed
    // too: 1125 / 4 = 281.25 is cut to 281, and so on.
    void evenSpacing_data()
    {
        QTest::addColumn<bool>("columns");
        QTest::addColumn<QVector<int>>("selected");
        QTest::addColumn<Positions>("moved"); // node -> current position along the line (pixels)
        QTest::addColumn<Positions>("placed"); // node -> expected position afterwards
        // 3 columns x 5 rows on 1920 x 1200: regular rows at 0, 300, ... 1200,
        // regular columns at 0, 960, 1920.
        QTest::newRow("column with a gap") << true << QVector<int>{1, 7, 13} << Positions{{13, 1125}}
                                           << Positions{{4, 281}, {7, 562}, {10, 843}, {13, 1125}};
        // The step is 910 / 3, and the positions 303.33 and 606.67 lose their fraction, so 606 is
        // expected and not 607.
        QTest::newRow("column, four in a row") << true << QVector<int>{2, 5, 8, 11}
                                               << Positions{{11, 910}, {5, 100}}
                                               << Positions{{5, 303}, {8, 606}, {11, 910}};
        // Two selected nodes are not enough to space anything; even the node between them stays at
        // 200.
        QTest::newRow("two selected: no change") << true << QVector<int>{1, 13}
                                                 << Positions{{4, 200}}
                                                 << Positions{{4, 200}};
        QTest::newRow("row") << false << QVector<int>{6, 7, 8} << Positions{{6, 101}, {7, 1500}}
                             << Positions{{7, 1010}};
    }

    void evenSpacing()
    {
        QFETCH(bool, columns);
        QFETCH(QVector<int>, selected);
        QFETCH(Positions, moved);
        QFETCH(Positions, placed);
        const int C = 3, R = 5;
        Corrections c(C * R);
        // Turns a pixel position into a correction: 1125 for node 13 in row 4 becomes (1125 -
        // 1200) / 1200 = -0.0625.
        for (auto it = moved.begin(); it != moved.end(); ++it) {
            const int r = it.key() / C, col = it.key() % C;
            if (columns)
                c[it.key()].setY(float((it.value() - r * 300.0) / H));
            else
                c[it.key()].setX(float((it.value() - col * 960.0) / W));
        }
        const NodePosition regular = [](int r, int col) { return QPointF(col * 960.0, r * 300.0); };
        // Captures c by reference, so it reads the corrections as they stand: the spacing call
        // starts from the moved nodes and the check below sees its results.
        const NodePosition current = [&](int r, int col) {
            const QVector2D k = c[r * C + col];
            return regular(r, col) + QPointF(double(k.x()) * W, double(k.y()) * H);
        };
        if (columns)
            spaceColumnsEvenly(c, selected, C, R, current, regular, H);
        else
            spaceRowsEvenly(c, selected, C, R, current, regular, W);
        for (auto it = placed.begin(); it != placed.end(); ++it) {
            const QPointF p = current(it.key() / C, it.key() % C);
            QVERIFY2(std::fabs((columns ? p.y() : p.x()) - it.value()) < 1e-3,
                     qPrintable(QString("node %1 at %2").arg(it.key()).arg(columns ? p.y() : p.x())));
        }
    }

    void pasteLine()
    {
        Corrections base(9);
        for (int k = 0; k < 9; ++k)
            base[k] = QVector2D(0.01f * k, 0.03f * k);
        Corrections c = base;
        QVERIFY(!MeshEdit::pasteLine(c, {6, 7}, {0, 1, 2}));
        QVERIFY(!MeshEdit::pasteLine(c, {}, {}));
        QCOMPARE(c, base);
        QVERIFY(MeshEdit::pasteLine(c, {6, 7, 8}, {0, 1, 2}));
        QCOMPARE(c[6], base[0]);
        QCOMPARE(c[8], base[2]);
        // Overlapping lists read each source as it stands at that moment.
        c = base;
        // Copying goes in order: 1 takes base[0], 2 takes it from 1, and 3 from 2, so a single
        // value runs through all the targets.
        QVERIFY(MeshEdit::pasteLine(c, {1, 2, 3}, {0, 1, 2}));
        QCOMPARE(c[3], base[0]);
        resetNodes(c, {1, 3});
        QCOMPARE(c[1], QVector2D());
        QCOMPARE(c[3], QVector2D());
        QCOMPARE(c[2], base[0]);
    }
};

// The moc file has to be included after this because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestMeshEdit)
#include "tst_meshedit.moc"
