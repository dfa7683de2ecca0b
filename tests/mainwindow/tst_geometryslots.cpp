// The main window's geometry slots: model rebuilds and the page they bring
// up, the panel geometry and its pitch, the multi view's layout build, the
// view modes, the active-warp answer and the routing of warp transfers to
// the view that is shown (the multi view stands in and records its calls).
#include "../support/ProgramFolders.h"
#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/placeholders/stubtrace.h"
#include "ui_mainwindow.h"

#include "customwarp/CustomWarpItem.h"
#include "geometry/geometry_placeholders.h"
#include "task/task_placeholders.h"
#include "warpeditor/DMeshWidget.h"
#include "warp/ArcWarpModel.h"
#include "warp/FourCornersWarpModel.h"
#include "warp/KeystoneWarpModel.h"

#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

class tst_GeometrySlots : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pitchRule_data();
    void pitchRule();
    void rebuildPagesFollowViewMode();
    void blankingNeverChangesThePage();
    void layoutBuildOnlyInMultiView();
    void viewModeButtons();
    void activeWarpAnswerInSingleView_data();
    void activeWarpAnswerInSingleView();
    void transfersGoToTheShownView();
    void restoreWithoutCommandOrItemDoesNothing();

private:
    QStringList geometryTrace() const;
    std::unique_ptr<QTemporaryDir> mDir;
};

void tst_GeometrySlots::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(useTemporaryProgramFolders(*mDir));
}

void tst_GeometrySlots::cleanup()
{
    mDir.reset();
}

QStringList tst_GeometrySlots::geometryTrace() const
{
    QStringList out;
    for (const QString &e : StubTrace::entries())
        if (e.startsWith(QLatin1String("GeoMultiMain::")) || e.startsWith(QLatin1String("CustomWarpSingleMain::")))
            out << e;
    return out;
}

void tst_GeometrySlots::pitchRule_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pitch");
    QTest::newRow("3840 x 2160") << 3840 << 2160 << 32;
    QTest::newRow("3840 x 2400") << 3840 << 2400 << 32;
    QTest::newRow("3840 x 1200") << 3840 << 1200 << 16;
    QTest::newRow("1920 x 2160") << 1920 << 2160 << 16;
    QTest::newRow("1920 x 1200") << 1920 << 1200 << 16;
}

void tst_GeometrySlots::pitchRule()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pitch);
    QCOMPARE(MainWindow::warpPitchFor(width, height), pitch);
}

void tst_GeometrySlots::rebuildPagesFollowViewMode()
{
    MainWindow w;
    QCOMPARE(w.geoMultiView(), 1);
    QWidget *before = w.ui->stackedWidget->currentWidget();
    StubTrace::clear();
    // Multi view: the rebuilt model reaches both views, the page stays.
    w.slotBuildCorner(QStringLiteral("10.0.0.5"));
    QCOMPARE(w.ui->stackedWidget->currentWidget(), before);
    QCOMPARE(geometryTrace(), QStringList{QStringLiteral("GeoMultiMain::slotBuildCorner(10.0.0.5)")});
    QCOMPARE(w.mBasicWarpSingleMain->preview()->warpModel(), w.mFourCornersWarpModel.get());

    // Single view: every rebuild brings the basic single view up, also from
    // the custom single view.
    w.mCustomWarpViewMode = 0;
    w.ui->stackedWidget->setCurrentWidget(w.mCustomWarpSingleMain);
    w.slotBuildKeystone(QStringLiteral("10.0.0.5"), 1.0f);
    QCOMPARE(w.ui->stackedWidget->currentWidget(), w.mBasicWarpSingleMain);
    QCOMPARE(w.mBasicWarpSingleMain->preview()->warpModel(), w.mKeystoneWarpModel.get());
    w.slotBuildArc(QStringLiteral("10.0.0.5"));
    QCOMPARE(w.mBasicWarpSingleMain->preview()->warpModel(), w.mArcWarpModel.get());
}

void tst_GeometrySlots::blankingNeverChangesThePage()
{
    MainWindow w;
    w.mCustomWarpViewMode = 0;
    QWidget *before = w.ui->stackedWidget->currentWidget();
    StubTrace::clear();
    w.slotBlankingChanged(QStringLiteral("10.0.0.5"), 32, 64, 16, 48);
    QCOMPARE(w.ui->stackedWidget->currentWidget(), before);
    QCOMPARE(geometryTrace(), QStringList{QStringLiteral("GeoMultiMain::slotBlankingChanged(10.0.0.5 32 64 16 48)")});
    // The amounts reach the preview in their order: top, bottom, left, right.
    DMeshWidget *preview = w.mBasicWarpSingleMain->preview();
    const DMeshWidget::Bands b = preview->bands();
    QCOMPARE(b.topRow, 2);
    QCOMPARE(preview->nodeRows() - b.bottomRow, 4);
    QCOMPARE(b.leftCol, 1);
    QCOMPARE(preview->nodeCols() - b.rightCol, 3);
}

void tst_GeometrySlots::layoutBuildOnlyInMultiView()
{
    MainWindow w;
    w.mCustomWarpViewMode = 0;
    StubTrace::clear();
    w.slotBuildGeometryLayout(false);
    QTest::qWait(50);
    QCOMPARE(geometryTrace(), QStringList());

    // No connected projector in the group: no wait, the deferred step on
    // the next pass of the event loop.
    w.mCustomWarpViewMode = 1;
    w._currGroup = QStringLiteral("found");
    w.mSelectedIP = QStringLiteral("10.0.0.8");
    w.slotBuildGeometryLayout(false);
    QCOMPARE(geometryTrace(), (QStringList{"GeoMultiMain::clearProjectors", "GeoMultiMain::loadLayout",
                                           "GeoMultiMain::downloadWarps(false)",
                                           "GeoMultiMain::loadSlotsFromProject(loading)"}));
    QTRY_VERIFY(geometryTrace().contains(QStringLiteral("GeoMultiMain::selectProjector(10.0.0.8)")));
    QVERIFY(geometryTrace().contains(QStringLiteral("GeoMultiMain::initBasicWarps")));
    // The basic panel took the selected projector as a whole.
    QCOMPARE(w.mBasicWarpWidget->selectedIP(), QStringLiteral("10.0.0.8"));
    QCOMPARE(w.mBasicWarpWidget->cmdLeading(), QStringLiteral("op "));
    QCOMPARE(w.mBasicWarpWidget->activeWarp(), QStringLiteral("NA"));
}

void tst_GeometrySlots::viewModeButtons()
{
    MainWindow w;
    w.show();
    w.ui->stackedWidget->setCurrentWidget(w.mGeoMultiMain);
    auto *single = w.mGeoMultiMain->findChild<QPushButton *>(QStringLiteral("pushButton_ViewMode"));
    QVERIFY(single);
    QCOMPARE(single->text(), QStringLiteral("Single View"));
    QTest::mouseClick(single, Qt::LeftButton);
    QCOMPARE(w.geoMultiView(), 0);
    w.ui->stackedWidget->setCurrentWidget(w.mBasicWarpSingleMain);
    w.mGeometryLayoutStale = false;
    StubTrace::clear();
    auto *multi = w.mBasicWarpSingleMain->findChild<QPushButton *>(QStringLiteral("pushButton_Multi"));
    QTest::mouseClick(multi, Qt::LeftButton);
    QCOMPARE(w.geoMultiView(), 1);
    QCOMPARE(w.ui->stackedWidget->currentWidget(), w.mGeoMultiMain);
    // A layout that is not stale is reloaded from the project, sending.
    QCOMPARE(geometryTrace(), (QStringList{"GeoMultiMain::slotViewModeChanged",
                                           "GeoMultiMain::loadSlotsFromProject(sending)"}));
}

void tst_GeometrySlots::activeWarpAnswerInSingleView_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("page"); // "custom", "basic", "unchanged"
    QTest::newRow("custom") << 0 << "Custom Warp" << "custom";
    QTest::newRow("offline") << 0 << "Offline" << "basic";
    // The controller's own slot runs first: the basic panel shows keystone,
    // whose rebuild brings the basic single view up.
    QTest::newRow("keystone") << 0 << "Keystone" << "basic";
    QTest::newRow("multi view") << 1 << "Custom Warp" << "unchanged";
}

void tst_GeometrySlots::activeWarpAnswerInSingleView()
{
    QFETCH(int, mode);
    QFETCH(QString, answer);
    QFETCH(QString, page);
    MainWindow w;
    w.show();
    w.mCustomWarpViewMode = mode;
    w.ui->stackedWidget->setCurrentIndex(0);
    QWidget *before = w.ui->stackedWidget->currentWidget();
    StubTrace::clear();
    emit w.mGeoWidget->sigGetSetActiveWarpCompleted(QStringLiteral("10.0.0.4"), answer);
    QWidget *expected = page == QLatin1String("custom") ? static_cast<QWidget *>(w.mCustomWarpSingleMain)
                        : page == QLatin1String("basic") ? static_cast<QWidget *>(w.mBasicWarpSingleMain)
                                                         : before;
    QCOMPARE(w.ui->stackedWidget->currentWidget(), expected);
    const QStringList trace = geometryTrace();
    if (page == QLatin1String("custom")) {
        // The custom single view's editor is bound to the answering
        // projector, takes files on its address and holds its stored memory
        // (none in a new project); the quiet load is over.
        CustomWarpItem *editor = w.mCustomWarpSingleMain->currentEditor();
        QVERIFY(editor);
        QCOMPARE(w.mCustomWarpSingleMain->projectorIP(), QStringLiteral("10.0.0.4"));
        QCOMPARE(editor->data().mTransferIP, QStringLiteral("10.0.0.4"));
        QCOMPARE(editor->data().mWarpSlot, int(CustomWarp::SlotOff));
        QVERIFY(!w.mCustomWarpSingleMain->loadingFromProject);
        QVERIFY(!editor->data().mSuppressGridCmd);
    }
    // The handler runs before the multi view's own slot.
    QCOMPARE(trace.last(), QStringLiteral("GeoMultiMain::slotGetSetActiveWarpCompleted(10.0.0.4 %1)").arg(answer));
}

void tst_GeometrySlots::transfersGoToTheShownView()
{
    MainWindow w;
    w.show();
    w.ui->stackedWidget->setCurrentWidget(w.mGeoMultiMain);
    StubTrace::clear();
    w.slotDownloadWarps();
    w.slotUploadWarp(QStringLiteral("10.0.0.3"));
    QCOMPARE(geometryTrace(), (QStringList{"GeoMultiMain::downloadWarps(true)", "GeoMultiMain::initBasicWarps",
                                           "GeoMultiMain::uploadWarp(10.0.0.3)"}));
    // The custom single view works on its editor's projector and logs each transfer.
    w.mCustomWarpSingleMain->setProjectorIP(QStringLiteral("10.0.0.2"));
    w.ui->stackedWidget->setCurrentWidget(w.mCustomWarpSingleMain);
    StubTrace::clear();
    w.consoleLines.clear();
    w.slotDownloadWarps();
    w.slotUploadWarps();
    w.slotDownloadWarp(QStringLiteral("10.0.0.3"));
    QCOMPARE(geometryTrace(), QStringList());
    QCOMPARE(w.consoleLines.filter(QStringLiteral("[CustomWarpSingleMain]")),
             (QStringList{"[CustomWarpSingleMain] downloadWarp - ip = 10.0.0.2",
                          "[CustomWarpSingleMain] uploadWarp - ip = 10.0.0.2",
                          "[CustomWarpSingleMain] downloadWarp - ip = 10.0.0.3"}));
    // The write that could not start says why; the reads say nothing.
    QCOMPARE(w.consoleLines.filter(QStringLiteral("was not")).size(), 1);
    QVERIFY(w.consoleLines.filter(QStringLiteral("was not")).first().contains(
        QStringLiteral("The custom warp of 10.0.0.2 was not written: the projector has no custom warp memory.")));
    // A page that is not a geometry view: nothing.
    w.ui->stackedWidget->setCurrentWidget(w.mBasicWarpSingleMain);
    StubTrace::clear();
    w.consoleLines.clear();
    w.slotUploadWarps();
    w.slotDownloadWarp(QStringLiteral("10.0.0.3"));
    QCOMPARE(geometryTrace(), QStringList());
    QCOMPARE(w.consoleLines.filter(QStringLiteral("[CustomWarpSingleMain]")), QStringList());
}

void tst_GeometrySlots::restoreWithoutCommandOrItemDoesNothing()
{
    MainWindow w;
    w.show();
    w.ui->stackedWidget->setCurrentWidget(w.mGeoMultiMain);
    QWidget *before = w.ui->stackedWidget->currentWidget();
    StubTrace::clear();
    w.slotRestoreWarp(QStringLiteral("10.9.9.9"));
    QCOMPARE(geometryTrace(), QStringList());
    QCOMPARE(w.ui->stackedWidget->currentWidget(), before);
}

QTEST_MAIN(tst_GeometrySlots)
#include "tst_geometryslots.moc"
