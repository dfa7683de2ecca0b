// The main window's masking slots: which masking surface is in front after
// each switch (single view, grid, warp alignment) and the flags the window's
// input routing reads, the warp parameters routed to the right view, and the
// masking parts built on first use.
#include "../support/ProgramFolders.h"

#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskSingleWidget.h"
#include "masking/MaskView.h"
#include "masking/MaskingState.h"
#include "masking/MaskingWidget.h"
#include "masking/masking_parts.h"
#include "maskscene/MaskScene.h"
#include "maskwarp/WarpMesh.h"
#include "maskwarp/WarpScene.h"
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include "project/Project.h"
#include "ui_mainwindow.h"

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
    w._currGroup = QStringLiteral("Wall");
    w.mSelectedIP = QStringLiteral("10.0.0.2");
    MaskLayoutWidget *grid = w.maskLayoutWidget();
    w.slotBuildMaskLayout(QStringLiteral("10.0.0.2"));
    grid->init(QStringLiteral("10.0.0.2"));
    QVERIFY(grid->currentView());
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
    QStackedWidget *stack = w.ui->stackedWidget;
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
    QCOMPARE(maskSingleViewActive, single);
    QCOMPARE(maskAlignWarpOn, align);
    const QMap<QString, QWidget *> surfaces = {{QStringLiteral("single"), w.mMaskSingleWidget},
                                               {QStringLiteral("grid"), w.mMaskLayoutWidget},
                                               {QStringLiteral("align"), w.mMaskingAlignWarpWidget},
                                               {QStringLiteral("none"), before}};
    QCOMPARE(stack->currentWidget(), surfaces.value(front));
    if (front != QLatin1String("none"))
        QCOMPARE(w.currentMaskingView(), surfaces.value(front));
    if (align && withViews) {
        // The alignment view got the current mask: its edges, cross points,
        // panel and outline (no bitmaps: the outline is drawn, not the image).
        MaskView *view = w.mMaskLayoutWidget->currentView();
        WarpScene *scene = w.mMaskingAlignWarpWidget->scene();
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
    QCOMPARE(maskWarpGrid, QSize(5, 5));
    // While the alignment view is in front it takes them instead.
    w.slotMaskAlignWarp(true);
    WarpMesh *mesh = w.mMaskingAlignWarpWidget->scene()->warpMesh();
    WarpMesh *viewMesh = w.mMaskLayoutWidget->findMaskViewByIP(QStringLiteral("10.0.0.3"))->scene()->warpMesh();
    w.slotSetWarpParm(QStringLiteral("10.0.0.3"), ScreenType(0), QSize(1920, 1200), QSize(9, 9), corrections);
    QCOMPARE(mesh->gridColumns(), 9);
    QCOMPARE(viewMesh->gridColumns(), 5);
    w.slotSetDefWarpParm();
    QCOMPARE(maskWarpGrid, QSize(3, 3));
    QCOMPARE(mesh->warpedNode(3, 4), mesh->identityNode(3, 4));
}

QTEST_MAIN(tst_MaskingWindow)
#include "tst_maskingwindow.moc"
