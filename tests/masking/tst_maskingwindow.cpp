// The main window's masking slots: which masking surface is in front after
// each switch (single view, grid, warp alignment) and the flags the window's
// input routing reads, the warp parameters routed to the right view, and the
// masking parts built on first use.
#include "../support/ProgramFolders.h"

#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskSingleWidget.h"
#include "masking/MaskView.h"
#include "masking/MaskingState.h"
#include "masking/MaskingWidget.h"
#include "masking/masking_parts.h"
#include "masking/MaskDocument.h"
#include "maskscene/MaskCrossPoint.h"
#include "maskscene/MaskScene.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
#include "maskwarp/WarpMesh.h"
#include "maskwarp/WarpScene.h"
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include "project/Project.h"
#include "projectors/ProjectorTreeWidget.h"
#include "../support/WindowParts.h"

#include <QAction>
#include <QGraphicsView>
#include <QStackedWidget>
#include <QtTest>

class tst_MaskingWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void surfaces_data();
    void surfaces();
    void warpParametersReachTheirView();
    void alignmentLetsGoOfARemovedView();
    void alignmentHistoryBelongsToTheAlignedView();

private:
    std::unique_ptr<QTemporaryDir> mDir;
};

void tst_MaskingWindow::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(useTemporaryProgramFolders(*mDir));
}

namespace {

// A window whose masking grid shows "Wall" (10.0.0.2 and 10.0.0.3) with
// 10.0.0.2 current.
void gridOfWall(MainWindow &w, const QTemporaryDir &dir)
{
    projectDir = dir.filePath(QStringLiteral("proj"));
    QDir().mkpath(projectDir);
    projectFile = projectDir + QStringLiteral("/proj.bdk");
    QVERIFY(Project::createProjectFile(projectFile));
    QFile list(projectDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Group, Select, IP, Name, Col, Row, Port, Model\n"
               "Wall,1,,,2,1\n"
               " ,1,10.0.0.2,Left,0,0,7000,\n"
               " ,1,10.0.0.3,Right,1,0,7000,\n");
    list.close();
    w.registry()->select(QStringLiteral("10.0.0.2"), QStringLiteral("Wall"));
    MaskLayoutWidget *grid = w.maskLayoutWidget();
    w.slotBuildMaskLayout(QStringLiteral("10.0.0.2"));
    grid->init(QStringLiteral("10.0.0.2"));
    QVERIFY(grid->currentView());
}

QString maskText(MaskView *view) { return MaskingJson::storeText(MaskingJson::toObject(view->document())); }

void sendMouse(QGraphicsView *g, QEvent::Type type, const QPointF &scenePos, Qt::MouseButtons buttons)
{
    const QPoint at = g->mapFromScene(scenePos);
    QMouseEvent e(type, QPointF(at), g->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
}

// The cross point of the bottom and right edges, dragged in the alignment
// view by (-dx, -dy) scene pixels.
void dragBottomRightCross(MaskingAlignWarpWidget *align, MaskView *view, qreal d)
{
    MaskCrossPoint *corner = nullptr;
    for (MaskCrossPoint *c : view->crossPoints())
        if (!corner || c->crossing().x() + c->crossing().y() > corner->crossing().x() + corner->crossing().y())
            corner = c;
    QVERIFY(corner);
    const QPointF from = align->scene()->sceneOf(corner->crossing());
    const QPointF to = from - QPointF(d, d);
    sendMouse(align->view(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        sendMouse(align->view(), QEvent::MouseMove, from + (to - from) * (i / 4.0), Qt::LeftButton);
    sendMouse(align->view(), QEvent::MouseButtonRelease, to, Qt::NoButton);
}

} // namespace

void tst_MaskingWindow::surfaces_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("withViews");
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("align");
    QTest::addColumn<QString>("front");
    QTest::newRow("single view") << "single" << true << true << false << "single";
    QTest::newRow("back to the grid") << "single,layout" << true << false << false << "grid";
    QTest::newRow("warp alignment") << "align" << true << false << true << "align";
    QTest::newRow("alignment left") << "align,unalign" << true << false << false << "grid";
    QTest::newRow("single ends the alignment") << "align,single" << true << true << false << "single";
    QTest::newRow("alignment without a view") << "align" << false << false << true << "none";
}

void tst_MaskingWindow::surfaces()
{
    QFETCH(QString, steps);
    QFETCH(bool, withViews);
    QFETCH(bool, single);
    QFETCH(bool, align);
    QFETCH(QString, front);
    MainWindow w;
    if (withViews)
        gridOfWall(w, *mDir);
    else
        w.maskLayoutWidget();
    QStackedWidget *stack = centralPages(&w);
    QWidget *const before = stack->currentWidget();
    for (const QString &step : steps.split(QLatin1Char(','))) {
        if (step == QLatin1String("single"))
            w.slotMaskSingle();
        else if (step == QLatin1String("layout"))
            w.slotMaskLayout();
        else if (step == QLatin1String("align"))
            w.slotMaskAlignWarp(true);
        else if (step == QLatin1String("unalign"))
            w.slotMaskAlignWarp(false);
    }
    QCOMPARE(w.maskingState().singleViewActive, single);
    QCOMPARE(w.maskingState().alignWarpOn, align);
    const QMap<QString, QWidget *> surfaces = {{QStringLiteral("single"), w.maskSingleWidget()},
                                               {QStringLiteral("grid"), w.maskLayoutWidget()},
                                               {QStringLiteral("align"), w.maskingAlignWarpWidget()},
                                               {QStringLiteral("none"), before}};
    QCOMPARE(stack->currentWidget(), surfaces.value(front));
    if (front != QLatin1String("none"))
        QCOMPARE(w.currentMaskingView(), surfaces.value(front));
    if (align && withViews) {
        // The alignment view got the current mask: its edges, cross points,
        // panel and outline (no bitmaps: the outline is drawn, not the image).
        MaskView *view = w.maskLayoutWidget()->currentView();
        WarpScene *scene = w.maskingAlignWarpWidget()->scene();
        QCOMPARE(scene->edges(), view->edges());
        QCOMPARE(scene->crossPoints(), view->crossPoints());
        QCOMPARE(scene->panelSize(), view->panelSize());
        QCOMPARE(w.maskImage()->size(), view->panelSize());
        QVERIFY(scene->outlineItem()->isVisible());
        QVERIFY(!scene->maskImageItem()->isVisible());
    }
}

void tst_MaskingWindow::warpParametersReachTheirView()
{
    MainWindow w;
    gridOfWall(w, *mDir);
    QList<QVector4D> corrections;
    w.slotSetWarpParm(QStringLiteral("10.0.0.3"), ScreenType(0), QSize(1920, 1200), QSize(5, 5), corrections);
    QCOMPARE(w.maskingState().warpGrid, QSize(5, 5));
    // While the alignment view is in front it takes them instead.
    w.slotMaskAlignWarp(true);
    WarpMesh *mesh = w.maskingAlignWarpWidget()->scene()->warpMesh();
    WarpMesh *viewMesh = w.maskLayoutWidget()->findMaskViewByIP(QStringLiteral("10.0.0.3"))->scene()->warpMesh();
    w.slotSetWarpParm(QStringLiteral("10.0.0.3"), ScreenType(0), QSize(1920, 1200), QSize(9, 9), corrections);
    QCOMPARE(mesh->gridColumns(), 9);
    QCOMPARE(viewMesh->gridColumns(), 5);
    w.slotSetDefWarpParm();
    QCOMPARE(w.maskingState().warpGrid, QSize(3, 3));
    QCOMPARE(mesh->warpedNode(3, 4), mesh->identityNode(3, 4));
}

// Aligning the left projector's mask, then deleting that projector: the
// alignment lets go of the view's edges before the view is gone, the grid
// comes back, and the mouse and Ctrl+Z over the alignment view change nothing.
void tst_MaskingWindow::alignmentLetsGoOfARemovedView()
{
    MainWindow w;
    gridOfWall(w, *mDir);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MaskLayoutWidget *grid = w.maskLayoutWidget();
    QPointer<MaskView> left = grid->currentView();
    MaskView *right = grid->findMaskViewByIP(QStringLiteral("10.0.0.3"));
    QVERIFY(left && right && left != right);
    w.slotMaskAlignWarp(true);
    MaskingAlignWarpWidget *align = w.maskingAlignWarpWidget();
    WarpScene *warp = align->scene();
    QCOMPARE(centralPages(&w)->currentWidget(), align);
    QTRY_VERIFY(warp->isReady());
    QCOMPARE(warp->edges(), left->edges());
    dragBottomRightCross(align, left, 30);
    QVERIFY(align->undoAct()->isEnabled());
    const QString rightBefore = maskText(right);

    emit w.projectorTree()->sigProjectorDeleted(QStringLiteral("10.0.0.2"), QStringLiteral("Left"));
    QVERIFY(warp->edges().isEmpty());
    QVERIFY(warp->crossPoints().isEmpty());
    QVERIFY(!w.maskingState().alignWarpOn);
    QCOMPARE(centralPages(&w)->currentWidget(), grid);
    QVERIFY(!align->undoAct()->isEnabled());
    QTRY_VERIFY(!left);
    const QRectF area = warp->sceneRect();
    for (int i = 0; i <= 10; ++i)
        sendMouse(align->view(), QEvent::MouseMove, area.topLeft() + QPointF(area.width() * i / 10, area.height() * i / 10),
                  Qt::NoButton);
    QTest::keyClick(align, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(align, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(maskText(right), rightBefore);
}

// The alignment's undo reaches only the mask it is aligning: after the
// alignment moved from the left projector to the right one (left and aligned
// anew, or following the selection), Ctrl+Z changes neither mask.
void tst_MaskingWindow::alignmentHistoryBelongsToTheAlignedView()
{
    MainWindow w;
    gridOfWall(w, *mDir);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MaskLayoutWidget *grid = w.maskLayoutWidget();
    MaskView *left = grid->currentView();
    MaskView *right = grid->findMaskViewByIP(QStringLiteral("10.0.0.3"));
    MaskingAlignWarpWidget *align = w.maskingAlignWarpWidget();
    WarpScene *warp = align->scene();
    const QString rightBefore = maskText(right);

    // Aligned on the left, left, aligned again on the right.
    w.slotMaskAlignWarp(true);
    QTRY_VERIFY(warp->isReady());
    const QString leftBefore = maskText(left);
    dragBottomRightCross(align, left, 30);
    const QString leftMoved = maskText(left);
    QVERIFY(leftMoved != leftBefore);
    w.slotMaskAlignWarp(false);
    QTRY_VERIFY(grid->isVisible());
    grid->slotMaskViewClicked(0, 1);
    QCOMPARE(grid->currentView(), right);
    w.slotMaskAlignWarp(true);
    QCOMPARE(warp->edges(), right->edges());
    QVERIFY(!align->undoAct()->isEnabled());
    QTest::keyClick(align, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(maskText(left), leftMoved);
    QCOMPARE(maskText(right), rightBefore);

    // An edit on the right, then the selection back on the left while the
    // alignment view is in front: the alignment follows, its history empty.
    dragBottomRightCross(align, right, 20);
    const QString rightMoved = maskText(right);
    QVERIFY(rightMoved != rightBefore);
    w.slotBuildMaskLayout(QStringLiteral("10.0.0.2"));
    QVERIFY(w.maskingState().alignWarpOn);
    QCOMPARE(grid->currentView(), left);
    QCOMPARE(warp->edges(), left->edges());
    QVERIFY(!align->undoAct()->isEnabled());
    QTest::keyClick(align, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(maskText(left), leftMoved);
    QCOMPARE(maskText(right), rightMoved);
}

QTEST_MAIN(tst_MaskingWindow)
#include "tst_maskingwindow.moc"
