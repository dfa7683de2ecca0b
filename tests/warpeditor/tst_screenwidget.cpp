// The 3-D preview without a GL context: pictures, picking, selection,
// depth, drags, zoom and the lock. The layout is the one a paint uses
// (updateProjection): an 850 x 650 widget shows a 1920 x 1200 panel in the
// viewport (25, 75, 824, 574).

#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "warp/ScreenSurface.h"
#include "warp/mesh/MeshGrid.h"
#include "warpeditor/ScreenWidget.h"

namespace {
// Drives the preview widget without showing it. Each test slot that needs a widget builds its own
// mesh, surface and widget, joined by pointers to one shared grid, and has the nodes projected
// once. The tests then call the widget's slots directly or send mouse and wheel events at
// projected node positions, and read the outcome from signal spies, the surface's control vertices
// or the mesh. Node positions come from the last projection, so a test that changes the depth
// projects again before it aims at a node.
struct Preview
{
    // The order of these three members matters: the surface takes the grid's address and the
    // widget takes both, so each is built after what it points to and destroyed before it.
    MeshGrid grid{3, 3};
    ScreenSurface surface{1, 1920, 1200, &grid};
    ScreenWidget widget{&surface, &grid};

    Preview()
    {
        // The widget is never shown, so no paint comes along to work out the layout;
        // updateProjection has to be called by hand before projectedNodes() is read.
        widget.resize(850, 650);
        widget.updateProjection();
    }
    // Cuts the projected position down to whole pixels, so the point lies less than one pixel left
    // of and above the true centre. The 10 and 11 pixel offsets in picking() count from this
    // point.
    QPoint node(int k) const
    {
        const QPointF p = widget.projectedNodes().at(k);
        return QPoint(int(p.x()), int(p.y()));
    }
    // Sends a press without a release, so dragsAndTurns() can go on with move events. The event
    // itself carries no modifier; Ctrl is simulated through mMods.
    void press(const QPoint &p) { QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, p); }
};
} // namespace

class TestScreenWidget : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every test function and data row. A failed check returns early from
    // picking(), and without this reset its Ctrl would leak into the next test.
    void init() { mMods = Qt::NoModifier; }

    void layoutAndStartScale()
    {
        Preview p;
        // The panel's ratio is 1.6. With 25 pixels left free on both sides the width is 850 - 50 =
        // 800, the height 800 / 1.6 = 500, and (650 - 500) / 2 = 75 stays free above and below.
        // QRect corners are inclusive, hence 824 and 574.
        QCOMPARE(p.widget.viewportRect(), QRect(QPoint(25, 75), QPoint(824, 574)));
        QCOMPARE(p.widget.viewScale(), 4.44059f);
        QCOMPARE(p.widget.projectedNodes().size(), 9);
        // The fitted scale and the scale after a reset are two different values; a reset does not
        // return to the 4.44059 of the layout.
        p.widget.handleScreenReset();
        QCOMPARE(p.widget.viewScale(), 4.1f);
        // The rotation is passed in sixteenths of a degree: 1440 / 16 = 90.
        p.widget.setXRotation(1440);
        QCOMPARE(p.widget.view().xRot, 90.0f);
    }

    void picturesByNumber_data()
    {
        QTest::addColumn<int>("imageNo");
        QTest::addColumn<QRect>("viewport");
        QTest::addColumn<QString>("path");
        // Both corner points belong to the rectangle, so the widths are 799 and 800 at the same
        // height of 600. The two rows for picture 4 pin the switch between its files to that one
        // pixel.
        const QRect small(QPoint(0, 0), QPoint(798, 599)); // 799 wide
        const QRect large(QPoint(0, 0), QPoint(799, 599));
        QTest::newRow("1") << 1 << large << ":Images/zurich.jpg";
        QTest::newRow("4 small") << 4 << small << ":Images/Texture3_m2.png";
        QTest::newRow("4 large") << 4 << large << ":Images/CrossHatch_1920x1200x1.png";
        QTest::newRow("9") << 9 << large << ":Images/Texture-circleline.png";
        QTest::newRow("10 none") << 10 << large << "";
        QTest::newRow("0 user file") << 0 << large << "";
    }

    void picturesByNumber()
    {
        QFETCH(int, imageNo);
        QFETCH(QRect, viewport);
        QFETCH(QString, path);
        // The path is worked out from number and viewport alone, without a widget. Rows that
        // expect a path go on to load the picture, which also proves that the resource is built
        // into the test.
        QCOMPARE(ScreenWidget::texturePath(imageNo, viewport), path);
        if (!path.isEmpty()) {
            Preview p;
            p.widget.setScreenImage(imageNo);
            QVERIFY2(!p.widget.textureImage().isNull(), qPrintable(path));
        }
    }

    void everyPictureReachesGlAsRgbaBytes_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("1 bit") << int(QImage::Format_Mono);
        QTest::newRow("8 bit indexed") << int(QImage::Format_Indexed8);
        QTest::newRow("8 bit grey") << int(QImage::Format_Grayscale8);
        QTest::newRow("16 bit") << int(QImage::Format_RGB16);
        QTest::newRow("24 bit") << int(QImage::Format_RGB888);
        QTest::newRow("32 bit") << int(QImage::Format_ARGB32);
    }

    void everyPictureReachesGlAsRgbaBytes()
    {
        QFETCH(int, format);
        // 37 x 5: rows whose byte length is no multiple of 4 in the source.
        QImage source(37, 5, QImage::Format_ARGB32);
        source.fill(QColor(250, 250, 250));
        source.setPixel(0, 0, qRgb(255, 0, 0));
        source.setPixel(36, 4, qRgb(0, 0, 0));
        // The conversion gives the widget a source of the depth under test; the checks below do
        // not depend on which depth that was, except for the colour of the first pixel.
        QImage picture = source.convertToFormat(QImage::Format(format));
        Preview p;
        p.widget.updateVideoTexture(picture);
        const QImage bytes = p.widget.uploadedTexture();
        QCOMPARE(bytes.format(), QImage::Format_RGBA8888);
        QCOMPARE(bytes.size(), QSize(37, 5));
        // 37 x 5 pixels of four bytes make 740 bytes. The comparison allows for more, since a
        // QImage may pad its rows.
        QVERIFY(bytes.sizeInBytes() >= qsizetype(37 * 5 * 4));
        // The last pixel's four bytes: R, G, B, A in that order.
        const uchar *last = bytes.constScanLine(4) + 36 * 4;
        QCOMPARE(int(last[3]), 255);
        QVERIFY(last[0] < 30 && last[1] < 30 && last[2] < 30);
        const uchar *first = bytes.constScanLine(0);
        // Pictures without colour turn the red pixel into some shade of grey, or into black or
        // white with one bit. Which one is left open; only equal red and blue bytes are required.
        if (picture.isGrayscale() || format == QImage::Format_Mono) {
            QCOMPARE(int(first[0]), int(first[2]));
        } else {
            QVERIFY2(first[0] > 200 && first[2] < 60, "red stays red, not swapped with blue");
        }
    }

    void userPictureFile()
    {
        // Declared before the widget, so the directory and its file exist until the widget is
        // gone.
        QTemporaryDir dir;
        const QString file = dir.filePath("user.png");
        QImage img(64, 32, QImage::Format_Indexed8);
        img.setColorTable({qRgb(0, 0, 255), qRgb(255, 255, 0)});
        // Fills with palette index 0, which is blue, not with a colour value.
        img.fill(0);
        QVERIFY(img.save(file));
        Preview p;
        // Loads the file given by name. The widget has to remember it, because setScreenImage(0)
        // below brings it back after a built-in picture of 640 x 400 was shown.
        p.widget.changeTextureImage(-1, file);
        QCOMPARE(p.widget.textureImage().size(), QSize(64, 32));
        QCOMPARE(p.widget.uploadedTexture().format(), QImage::Format_RGBA8888);
        p.widget.setScreenImage(1);
        QCOMPARE(p.widget.textureImage().size(), QSize(640, 400));
        p.widget.setScreenImage(0); // back to the user's file
        QCOMPARE(p.widget.textureImage().size(), QSize(64, 32));
    }

    void picking()
    {
        ModifierScope scope(&mMods);
        Preview p;
        QSignalSpy depth(&p.widget, &ScreenWidget::updateScreenDepthValue);
        QSignalSpy reset(&p.widget, &ScreenWidget::resetScreenDepthValue);
        // Ten pixels off in both directions is about 14 from the centre and still hits, so the
        // catch area is a square and not a circle. Eleven pixels along one axis, as pressed next,
        // misses and clears the selection.
        p.press(p.node(4) + QPoint(10, -10));
        QCOMPARE(p.widget.selectedNodes(), QVector<int>{4});
        QCOMPARE(depth.count(), 1);
        p.press(p.node(4) + QPoint(11, 0));
        QVERIFY(p.widget.selectedNodes().isEmpty());
        QCOMPARE(reset.count(), 1);
        p.press(QPoint(2, 2)); // nothing selected, nothing hit: no signal
        QCOMPARE(reset.count(), 1);

        mMods = Qt::ControlModifier;
        // With Ctrl each press toggles one node. The list keeps the order of the clicks, so node
        // 4, taken out and added again below, ends up last: {0, 8, 4}.
        for (int k : {0, 4, 8})
            p.press(p.node(k));
        QCOMPARE(p.widget.selectedNodes(), (QVector<int>{0, 4, 8}));
        p.press(p.node(4));
        QCOMPARE(p.widget.selectedNodes(), (QVector<int>{0, 8}));
        p.press(p.node(4));
        mMods = Qt::NoModifier;
        // Drops the signals of the Ctrl presses, so that the count below belongs to the plain
        // press alone.
        depth.clear();
        p.press(p.node(8)); // one of three: all stay, its depth is reported
        QCOMPARE(p.widget.selectedNodes(), (QVector<int>{0, 8, 4}));
        QCOMPARE(depth.count(), 1);
    }

    void depthOfSelectedNodes_data()
    {
        QTest::addColumn<int>("screenType");
        QTest::newRow("curved") << 1;
        QTest::newRow("flat") << 0;
    }

    void depthOfSelectedNodes()
    {
        QFETCH(int, screenType);
        Preview p;
        p.widget.setScreenType(screenType);
        p.widget.syncGridNodeSelected({4, 7});
        // A depth of 25 is in hundredths in front of the base depth 1: 1 + 25 / 100 = 1.25. It
        // goes to all selected nodes, here 4 and 7.
        p.widget.setScreenDepth(25);
        QCOMPARE(p.surface.controlVertices().at(4).z, 1.25f);
        QCOMPARE(p.surface.controlVertices().at(7).z, 1.25f);
        QSignalSpy depth(&p.widget, &ScreenWidget::updateScreenDepthValue);
        // The depth has moved node 4 in the projection, so its position is refreshed before the
        // press. The press must report 25 again, the way back from 1.25.
        p.widget.updateProjection();
        p.press(p.node(4));
        QCOMPARE(depth.last().at(0).toInt(), 25);
        // Middle of the surface, under node 4.
        const QVector3D middle = p.surface.surfaceNode(p.surface.nodeCols() / 2, p.surface.nodeRows() / 2);
        // The control vertices take the depth with both screen types, but only the curved surface
        // follows them; the flat one stays at 1.
        if (screenType == 1)
            QVERIFY(middle.z() > 1.1f);
        else
            QCOMPARE(middle.z(), 1.0f);
        p.widget.resetScreenDepth();
        QCOMPARE(p.surface.controlVertices().at(4).z, 1.0f);
    }

    void dragsAndTurns()
    {
        Preview p;
        p.widget.syncGridNodeSelected({2});
        QSignalSpy move(&p.widget, &ScreenWidget::sigMoveSelectedGridNode);
        const QPoint start = p.node(2);
        p.press(start);
        QMouseEvent m1(QEvent::MouseMove, start + QPoint(3, -2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&p.widget, &m1);
        // A second move to the same place is a step of (0, 0) and sends nothing. Steps are
        // measured from the previous move, not from the press.
        QMouseEvent m2(QEvent::MouseMove, start + QPoint(3, -2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&p.widget, &m2);
        QCOMPARE(move.count(), 1);
        QCOMPARE(move.first().at(0).value<QVector<int>>(), QVector<int>{2});
        QCOMPARE(move.first().at(1).toInt(), 3);
        QCOMPARE(move.first().at(2).toInt(), -2);

        // In browse mode the same drag turns the view and leaves the nodes alone. The step runs
        // from y -2 to y 63, so 65 pixels; the full height of 650 stands for 180 degrees, which
        // gives 18.
        p.widget.checkBrowseScreen(true);
        QMouseEvent m3(QEvent::MouseMove, start + QPoint(3, 63), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&p.widget, &m3);
        QCOMPARE(move.count(), 1);
        QVERIFY(std::abs(p.widget.view().xRot - 180.0f * 65 / 650) < 1e-4f);

        const float before = p.widget.viewScale();
        // One wheel notch is an angle delta of 120 and divides the scale by 1.005, for example
        // 4.44059 to about 4.4185.
        QWheelEvent wheel(QPointF(400, 300), p.widget.mapToGlobal(QPoint(400, 300)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&p.widget, &wheel);
        QVERIFY(std::abs(p.widget.viewScale() - before / 1.005f) < 1e-5f);
    }

    void lockIgnoresTheMesh()
    {
        Preview p;
        // A copy, not a reference, so it keeps the old position when the surface is rebuilt.
        const SurfaceVertex before = p.surface.controlVertices().at(4);
        // Writes straight into the mesh, which tells nobody; the widget learns of it only through
        // the calls below. While locked it ignores them, and unlocking alone must catch up with
        // the mesh.
        p.grid.corrections()[4] = QVector2D(0.05f, 0.0f);
        p.widget.checkLockScreen(true);
        p.widget.handleCorrectionChanged(3, 3);
        p.widget.syncGridNodeMoved();
        QCOMPARE(p.surface.controlVertices().at(4).x, before.x);
        p.widget.checkLockScreen(false);
        QVERIFY(p.surface.controlVertices().at(4).x > before.x);
    }

    void gridLinesGoToTheMesh()
    {
        Preview p;
        p.grid.corrections()[4] = QVector2D(0.05f, 0.0f);
        // The surface takes over the mesh first, then the projection, and the lines are built from
        // both last.
        p.widget.syncGridNodeMoved();
        p.widget.updateProjection();
        p.widget.buildGridLines();
        const auto &lines = p.grid.lineVertices();
        // The surface counts steps, not points, hence the + 1. The outer index is the row, the
        // inner one the column.
        QCOMPARE(lines.size(), p.surface.nodeRows() + 1);
        QCOMPARE(lines.first().size(), p.surface.nodeCols() + 1);
        // Under the moved node the surface lies right of the flat screen.
        const auto &middle = lines.at(p.surface.nodeRows() / 2);
        QVERIFY(middle.at(p.surface.nodeCols() / 2).x() > 0.0f);
        QCOMPARE(lines.first().first().x(), 0.0f); // the corner stays
    }

private:
    // The modifier keys the widget is to see. ModifierScope gets its address, so a change takes
    // effect in the middle of a test.
    Qt::KeyboardModifiers mMods = Qt::NoModifier;
};

// The widget needs a full QApplication, which this macro creates.
QTEST_MAIN(TestScreenWidget)
#include "tst_screenwidget.moc"
