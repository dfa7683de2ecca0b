// The edge-blend rules without widgets: which function a control sends,
// how widths snap, the position relay, the preview's geometry, the ten-bit
// split and the single item's size.
#include "edgeblend/EdgeBlendRules.h"
#include "edgeblend/EdgePreviewGeometry.h"

#include <QtTest>

using namespace EdgeBlend;

// Checks the edge-blend rules as plain functions and one geometry object, without a window or a
// projector. Table-driven tests get their rows from the _data slot of the same name, which Qt Test
// runs first; the geometry tests keep changing one object, so later checks still carry the sides
// set earlier. Expected values are written out as literals. The declaration below lets a list of
// SideWidth pass through QVariant, which the position table needs.
Q_DECLARE_METATYPE(QList<EdgeBlend::SideWidth>)

class TstEdgeBlendRules : public QObject
{
    Q_OBJECT
private slots:
    void functionOfControl_data();
    void functionOfControl();
    void widthSnapping_data();
    void widthSnapping();
    void positionRelay_data();
    void positionRelay();
    void allColourLines();
    void bandsAndGuides();
    void levelAreaAndPolygon();
    void tenBitSplit();
    void singleItemSize_data();
    void singleItemSize();
    void pageNumbersAndLeadingValues();
};

void TstEdgeBlendRules::functionOfControl_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("function");
    QTest::newRow("side width, 4K") << "sliderEB_WhiteTop" << "(EdgeBlend WhiteLevelTop)" << 3840
                                    << "EdgeBlend WhiteLevelTop 4K";
    QTest::newRow("spin box, 4K") << "spinboxEB_WhiteLeft" << "(EdgeBlend WhiteLevelLeft)" << 3840
                                  << "EdgeBlend WhiteLevelLeft 4K";
    QTest::newRow("side width, 1920") << "sliderEB_WhiteRight" << "(EdgeBlend WhiteLevelRight)" << 1920
                                      << "EdgeBlend WhiteLevelRight";
    // The width must be exactly 3840; one pixel more gets the plain function.
    QTest::newRow("3841 is no 4K panel") << "sliderEB_WhiteBottom" << "(EdgeBlend WhiteLevelBottom)" << 3841
                                         << "EdgeBlend WhiteLevelBottom";
    QTest::newRow("horizontal width") << "sliderEB_WhiteHori" << "(EdgeBlend WhiteLevelHori)" << 3840
                                      << "EdgeBlend WhiteLevelHori";
    // The object name is matched with its case, so the capital S loses the 4K form although
    // caption and width would allow it.
    QTest::newRow("capital S") << "SliderEB_WhiteTop" << "(EdgeBlend WhiteLevelTop)" << 3840
                               << "EdgeBlend WhiteLevelTop";
    QTest::newRow("black level") << "sliderEB_BlackTop" << "(EdgeBlend BlackLevelTop)" << 3840
                                 << "EdgeBlend BlackLevelTop";
    QTest::newRow("no function") << "comboBox_ViewMode" << "" << 3840 << "";
}

void TstEdgeBlendRules::functionOfControl()
{
    QFETCH(QString, object);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(QString, function);
    QCOMPARE(functionFor(object, caption, width), function);
    // One column checks both functions: no caption in the table ends in 4K by itself, so the
    // suffix shows that the 4K form was chosen.
    QCOMPARE(isBlendWidth4K(object, width), function.endsWith(QLatin1String(" 4K")));
}

void TstEdgeBlendRules::widthSnapping_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("snapped");
    QTest::newRow("0") << 0 << 0;
    // A single step up from 0 lands on 1 and has to reach the smallest width, 100; a single step
    // down from 100 lands on 99 and has to reach 0. That is why 1 and 99 go opposite ways.
    QTest::newRow("1 jumps") << 1 << 100;
    QTest::newRow("2 drops") << 2 << 0;
    QTest::newRow("99 drops") << 99 << 0;
    QTest::newRow("100 stays") << 100 << 100;
    QTest::newRow("300 stays") << 300 << 300;
}

void TstEdgeBlendRules::widthSnapping()
{
    QFETCH(int, width);
    QFETCH(int, snapped);
    QCOMPARE(snapBlendWidth(width), snapped);
}

void TstEdgeBlendRules::positionRelay_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<SideWidth>>("widths");
    const int w = 600;
    // Positions count 0 to 8 row by row through a 3 x 3 grid. Position 0 is in the left column, so
    // it blends on its right side and its left width is cleared; position 8 is in the right
    // column, 8 % 3 = 2, and does the reverse.
    QTest::newRow("top-left, horizontal") << true << 0 << QList<SideWidth>{{Right, w}, {Left, 0}};
    QTest::newRow("centre, horizontal") << true << 4 << QList<SideWidth>{{Right, w}, {Left, w}};
    QTest::newRow("top-right, horizontal") << true << 2 << QList<SideWidth>{{Left, w}, {Right, 0}};
    QTest::newRow("bottom-right, horizontal") << true << 8 << QList<SideWidth>{{Left, w}, {Right, 0}};
    // For the vertical relay the row decides: 1 / 3 = 0 is the top row, which blends at the
    // bottom.
    QTest::newRow("up, vertical") << false << 1 << QList<SideWidth>{{Top, 0}, {Bottom, w}};
    QTest::newRow("centre, vertical") << false << 4 << QList<SideWidth>{{Top, w}, {Bottom, w}};
    QTest::newRow("down, vertical") << false << 7 << QList<SideWidth>{{Top, w}, {Bottom, 0}};
    // A position outside the grid gives an empty list, which is not the same as two widths of 0:
    // no side is to be touched.
    QTest::newRow("no position") << true << -1 << QList<SideWidth>{};
    QTest::newRow("past the array") << false << 9 << QList<SideWidth>{};
}

void TstEdgeBlendRules::positionRelay()
{
    QFETCH(bool, horizontal);
    QFETCH(int, position);
    QFETCH(QList<SideWidth>, widths);
    // The lists are compared in order as well. The 600 has to equal w in the data slot.
    QCOMPARE(horizontal ? relayHorizontal(position, 600) : relayVertical(position, 600), widths);
}

void TstEdgeBlendRules::allColourLines()
{
    QCOMPARE(allColourCommands(37),
             (QStringList{"op eb.red = 37", "op eb.green = 37", "op eb.blue = 37"}));
    QVERIFY(splitsAllColourBlue(QStringLiteral("Astrion Kestrel 7300 UX")));
    // The model name is matched with its case.
    QVERIFY(!splitsAllColourBlue(QStringLiteral("astrion kestrel 7300 ux")));
    QVERIFY(!splitsAllColourBlue(QStringLiteral("QT-4K750")));
}

void TstEdgeBlendRules::bandsAndGuides()
{
    EdgePreviewGeometry g; // 1920 x 1200
    g.start[Right] = 30;
    g.blend[Right] = 100;
    // Sides are measured inwards from their own edge, the start first and the blend after it: 1920
    // - 30 - 100 = 1790. The guide lies on the inner edge of the band.
    QCOMPARE(g.blendBand(Right), QRectF(1790, 0, 100, 1200));
    QCOMPARE(g.blendGuide(Right), QLineF(1790, 0, 1790, 1200));
    QCOMPARE(g.startBand(Right), QRectF(1890, 0, 30, 1200));
    QCOMPARE(g.startGuide(Right), QLineF(1890, 0, 1890, 1200));

    g.start[Top] = 20;
    g.blend[Top] = 100;
    // The band keeps the full width of 1920 although the right side is set too: bands do not
    // shorten one another.
    QCOMPARE(g.blendBand(Top), QRectF(0, 20, 1920, 100));
    QCOMPARE(g.blendGuide(Top).y1(), 120.0);

    g.start[Bottom] = 10;
    g.blend[Bottom] = 50;
    // 1200 - 10 - 50 = 1140 is the upper edge of the band.
    QCOMPARE(g.blendBand(Bottom), QRectF(0, 1140, 1920, 50));
    g.start[Left] = 5;
    g.blend[Left] = 200;
    QCOMPARE(g.blendBand(Left), QRectF(5, 0, 200, 1200));
    QCOMPARE(g.blendGuide(Left).x1(), 205.0);
}

void TstEdgeBlendRules::levelAreaAndPolygon()
{
    EdgePreviewGeometry g;
    QCOMPARE(g.levelRect(), QRectF(0, 0, 1920, 1200));
    g.blend[Left] = 100;
    g.blend[Top] = 50;
    g.blend[Right] = 200;
    g.blend[Bottom] = 10;
    g.level[Left] = 5;
    g.level[Top] = 6;
    g.level[Right] = 7;
    g.level[Bottom] = 8;
    g.start[Left] = 999; // the starts do not move the level area
    // Blend and level add up on each side: 100 + 5 = 105 on the left and 50 + 6 = 56 at the top,
    // which leaves 1608 x 1126.
    QCOMPARE(g.levelRect(), QRectF(105, 56, 1920 - 105 - 200 - 7, 1200 - 56 - 10 - 8));

    // With the corners at zero the polygon is the whole picture; the blends and levels set above
    // have no part in it.
    QCOMPARE(g.levelPolygon(), QPolygonF({{0, 0}, {1920, 0}, {1920, 1200}, {0, 1200}}));
    g.cornerTopLeft = QPointF(10, 20);
    g.cornerTopRight = QPointF(30, 40);
    g.cornerBottomRight = QPointF(50, 60);
    g.cornerBottomLeft = QPointF(70, 80);
    // Each corner moves inwards from its own place, so the bottom right one goes to 1920 - 50 =
    // 1870 and 1200 - 60 = 1140. The points run clockwise from the top left.
    QCOMPARE(g.levelPolygon(), QPolygonF({{10, 20}, {1890, 40}, {1870, 1140}, {70, 1120}}));
    QVERIFY(!g.hasGain());
    g.gainBlue = 3;
    QCOMPARE(g.gainColour(), QColor(0, 0, 3));
}

void TstEdgeBlendRules::tenBitSplit()
{
    // The format says eight bits a colour, but the words are filled as three ten-bit fields, and
    // the split has to read them raw.
    QImage source(2, 1, QImage::Format_RGB32);
    const auto pixel = [](quint32 r, quint32 g, quint32 b) { return (r << 20) | (g << 10) | b; };
    reinterpret_cast<quint32 *>(source.scanLine(0))[0] = pixel(1023, 1023, 1023) | 0xC0000000u;
    reinterpret_cast<quint32 *>(source.scanLine(0))[1] = pixel(4, 513, 2);
    const QImage out = splitTenBitImage(source);
    QCOMPARE(out.size(), QSize(2, 2));
    QCOMPARE(out.pixel(0, 0), qRgba(255, 255, 255, 255));
    QCOMPARE(out.pixel(0, 1), qRgba(3, 3, 3, 255));
    // Red 4 is 1 and 0, green 513 is 128 and 1, blue 2 is 0 and 2: the quotient by 4 goes to the
    // upper row, the remainder to the lower. Three different values also catch swapped colours.
    QCOMPARE(out.pixel(1, 0), qRgba(1, 128, 0, 255));
    QCOMPARE(out.pixel(1, 1), qRgba(0, 1, 2, 255));
    QVERIFY(splitTenBitImage(QImage()).isNull());
}

void TstEdgeBlendRules::singleItemSize_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("item");
    // Exactly nine tenths would be 1728 x 900, so an exact or rounded calculation fails this row.
    // The next one shows the cut: 507.6 becomes 507.
    QTest::newRow("1920") << QSize(1920, 1000) << QSize(1727, 899);
    QTest::newRow("form size") << QSize(564, 378) << QSize(507, 340);
    QTest::newRow("empty") << QSize(0, 0) << QSize(0, 0);
}

void TstEdgeBlendRules::singleItemSize()
{
    QFETCH(QSize, page);
    QFETCH(QSize, item);
    // The qualifier is needed: inside this class the bare name means the test slot, which takes no
    // size.
    QCOMPARE(EdgeBlend::singleItemSize(page), item);
}

void TstEdgeBlendRules::pageNumbersAndLeadingValues()
{
    QCOMPARE(taskPageNumber(QStringLiteral("pageHide")), 1);
    QCOMPARE(taskPageNumber(QStringLiteral("pageUserMapping")), 5);
    QCOMPARE(taskPageNumber(QStringLiteral("pageOthers")), 6);
    // Unknown page names give 0, and a near miss such as this one counts as unknown.
    QCOMPARE(taskPageNumber(QStringLiteral("page_Other")), 0);
    int n = -1;
    QVERIFY(leadingInteger(QStringLiteral("2 [User Mapping]"), &n));
    QCOMPARE(n, 2);
    QVERIFY(!leadingInteger(QStringLiteral("NA"), &n));
    QVERIFY(!leadingInteger(QString(), &n));
    QVERIFY(!leadingInteger(QStringLiteral(" 1"), &n)); // an empty first part
}

QTEST_GUILESS_MAIN(TstEdgeBlendRules)
#include "tst_edgeblendrules.moc"
