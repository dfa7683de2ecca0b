// The main window's geometry slots: model rebuilds and the page they bring
// up, the panel geometry and its pitch, the multi view's layout build, the
// view modes, the active-warp answer and the routing of warp transfers to
// the view that is shown (and, on leaving the task, to the view in use).
#include "../support/ProgramFolders.h"
#include "common/globals.h"
#include "consolelog/ConsoleLog.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "../support/TaskHostStandIn.h"
#include "../support/WindowParts.h"
#include "MainWindowTestAccess.h"
#include "ribbon/TaskSwitcher.h"

#include "customwarp/CustomWarpItem.h"
#include "geometry/BasicWarpPreviews.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "customwarp/CustomWarpWidget.h"
#include "picture/PictureWidget.h"
#include "ribbon/TaskSwitcher.h"
#include "warpeditor/DMeshWidget.h"
#include "warp/ArcWarpModel.h"
#include "warp/FourCornersWarpModel.h"
#include "warp/KeystoneWarpModel.h"

#include "geometry/WarpSlotSequence.h"
#include "geometry/WarpViewRules.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QMessageBox>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

namespace {
// Counts how often a widget was shown.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// A multi view grid of one discovered projector.
void gridOf(GeoMultiMain *view, const QString &ip)
{
    QTreeWidgetItem item;
    item.setText(1, ip);
    item.setText(2, QStringLiteral("Left"));
    view->createProjectorItems({&item});
}

// The basic warp previews the window made with its basic warp panel (built
// on first use, with the geometry panel).
BasicWarpPreviews *previewsOf(MainWindow &w)
{
    w.geoWidget();
    return w.findChild<BasicWarpPreviews *>();
}
} // namespace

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
    void leavingWritesTheWarpsOfTheViewInUse_data();
    void leavingWritesTheWarpsOfTheViewInUse();
    void transfersGoToTheShownView();
    void restoreWithoutCommandOrItemDoesNothing();

private:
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
    QCOMPARE(WarpViewRules::previewPitch(width, height), pitch);
}

void tst_GeometrySlots::rebuildPagesFollowViewMode()
{
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    QCOMPARE(w.geoMultiView(), 1);
    gridOf(onlyPart<GeoMultiMain>(&w), QStringLiteral("10.0.0.5"));
    QWidget *before = centralPages(&w)->currentWidget();
    // Multi view: the rebuilt model reaches both views' previews of the
    // projector, the page stays.
    previewsOf(w)->buildCorner(QStringLiteral("10.0.0.5"));
    QCOMPARE(centralPages(&w)->currentWidget(), before);
    QCOMPARE(onlyPart<GeoMultiMain>(&w)->previews().first()->warpModel(), MainWindowTestAccess::warpModels(w).fourCorners);
    QCOMPARE(onlyPart<BasicWarpSingleMain>(&w)->preview()->warpModel(), MainWindowTestAccess::warpModels(w).fourCorners);
    // Another projector's model leaves the preview alone.
    previewsOf(w)->buildArc(QStringLiteral("10.0.0.6"));
    QCOMPARE(onlyPart<GeoMultiMain>(&w)->previews().first()->warpModel(), MainWindowTestAccess::warpModels(w).fourCorners);

    // Single view: every rebuild brings the basic single view up, also from
    // the custom single view.
    MainWindowTestAccess::setGeometryViewMode(w, 0);
    centralPages(&w)->setCurrentWidget(onlyPart<CustomWarpSingleMain>(&w));
    previewsOf(w)->buildKeystone(QStringLiteral("10.0.0.5"), 1.0f, 50.0f);
    QCOMPARE(centralPages(&w)->currentWidget(), onlyPart<BasicWarpSingleMain>(&w));
    QCOMPARE(onlyPart<BasicWarpSingleMain>(&w)->preview()->warpModel(), MainWindowTestAccess::warpModels(w).keystone);
    previewsOf(w)->buildArc(QStringLiteral("10.0.0.5"));
    QCOMPARE(onlyPart<BasicWarpSingleMain>(&w)->preview()->warpModel(), MainWindowTestAccess::warpModels(w).arc);

    // The projector's active warp is the custom warp: a rebuild (a late read
    // of the hidden basic page) updates the previews and leaves the custom
    // warp's editor up.
    auto *selector = w.geoWidget()->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    QVERIFY(selector);
    {
        const QSignalBlocker quiet(selector);
        selector->clear();
        selector->addItems({QStringLiteral("Keystone"), QStringLiteral("Custom Warp")});
        selector->setCurrentIndex(1);
        selector->setEnabled(true);
    }
    QCOMPARE(w.geoWidget()->activeWarp(), QStringLiteral("Custom Warp"));
    centralPages(&w)->setCurrentWidget(onlyPart<CustomWarpSingleMain>(&w));
    previewsOf(w)->buildKeystone(QStringLiteral("10.0.0.5"), 1.0f, 50.0f);
    QCOMPARE(centralPages(&w)->currentWidget(), onlyPart<CustomWarpSingleMain>(&w));
    QCOMPARE(onlyPart<BasicWarpSingleMain>(&w)->preview()->warpModel(), MainWindowTestAccess::warpModels(w).keystone);
    // Back on a basic warp, a rebuild brings the basic single view up again.
    {
        const QSignalBlocker quiet(selector);
        selector->setCurrentIndex(0);
    }
    previewsOf(w)->buildCorner(QStringLiteral("10.0.0.5"));
    QCOMPARE(centralPages(&w)->currentWidget(), onlyPart<BasicWarpSingleMain>(&w));
}

void tst_GeometrySlots::blankingNeverChangesThePage()
{
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    MainWindowTestAccess::setGeometryViewMode(w, 0);
    gridOf(onlyPart<GeoMultiMain>(&w), QStringLiteral("10.0.0.5"));
    QWidget *before = centralPages(&w)->currentWidget();
    previewsOf(w)->blankingChanged(QStringLiteral("10.0.0.5"), 32, 64, 16, 48);
    QCOMPARE(centralPages(&w)->currentWidget(), before);
    // The amounts reach both previews in their order: top, bottom, left, right.
    for (DMeshWidget *preview : {onlyPart<BasicWarpSingleMain>(&w)->preview(), onlyPart<GeoMultiMain>(&w)->previews().first().data()}) {
        const DMeshWidget::Bands b = preview->bands();
        QCOMPARE(b.topRow, 2);
        QCOMPARE(preview->nodeRows() - b.bottomRow, 4);
        QCOMPARE(b.leftCol, 1);
        QCOMPARE(preview->nodeCols() - b.rightCol, 3);
    }
}

void tst_GeometrySlots::layoutBuildOnlyInMultiView()
{
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    // The group's layout in the project's projector list.
    projectDir = mDir->path();
    QFile list(projectDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Group, Select, IP, Name, Col, Row, Port, Model\nfound,1,,,2,1\n ,1,10.0.0.8,Left,1,0,7000,\n");
    list.close();
    MainWindowTestAccess::setGeometryViewMode(w, 0);
    w.registry()->select(QString(), QStringLiteral("found"));
    w.slotBuildGeometryLayout(false);
    // (Nothing queued to come later either.)
    QVERIFY(!MainWindowTestAccess::geometryJobsRunning(w));
    QVERIFY(onlyPart<GeoMultiMain>(&w)->editors().isEmpty());

    // No connected projector in the group: nothing to wait for. The build
    // starts from the event loop and counts as under way from the call on;
    // once it is over, every step of it is (the projector selected, the
    // panel on it): whoever waits for the page to settle sees it whole.
    MainWindowTestAccess::setGeometryViewMode(w, 1);
    w.registry()->select(QStringLiteral("10.0.0.8"), w.registry()->currentGroup());
    w.slotBuildGeometryLayout(false);
    QVERIFY(MainWindowTestAccess::geometryJobsRunning(w));
    QTRY_VERIFY(!MainWindowTestAccess::geometryJobsRunning(w));
    QCOMPARE(onlyPart<GeoMultiMain>(&w)->editors().size(), 1);
    CustomWarpItem *editor = onlyPart<GeoMultiMain>(&w)->editors().first();
    QCOMPARE(editor->data().mProjIP, QStringLiteral("10.0.0.8"));
    QCOMPARE(editor->data().mGridColumn, 1);
    // The quiet load is over.
    QVERIFY(!onlyPart<GeoMultiMain>(&w)->loadingFromProject);
    QVERIFY(!editor->data().mSuppressGridCmd);
    QCOMPARE(onlyPart<GeoMultiMain>(&w)->currentEditor(), editor);
    QCOMPARE(onlyPart<GeoMultiMain>(&w)->currentPreview()->mIp, QStringLiteral("10.0.0.8"));
    // The basic panel took the selected projector as a whole.
    QCOMPARE(w.basicWarpWidget()->selectedIP(), QStringLiteral("10.0.0.8"));
    QCOMPARE(w.basicWarpWidget()->cmdLeading(), QStringLiteral("op "));
    QCOMPARE(w.basicWarpWidget()->activeWarp(), QStringLiteral("NA"));
}

void tst_GeometrySlots::viewModeButtons()
{
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    centralPages(&w)->setCurrentWidget(onlyPart<GeoMultiMain>(&w));
    auto *single = onlyPart<GeoMultiMain>(&w)->findChild<QPushButton *>(QStringLiteral("pushButton_Single"));
    QVERIFY(single);
    QCOMPARE(single->text(), QStringLiteral("Single View"));
    QTest::mouseClick(single, Qt::LeftButton);
    QCOMPARE(w.geoMultiView(), 0);
    centralPages(&w)->setCurrentWidget(onlyPart<BasicWarpSingleMain>(&w));
    MainWindowTestAccess::setGeometryLayoutStale(w, false);
    auto *multi = onlyPart<BasicWarpSingleMain>(&w)->findChild<QPushButton *>(QStringLiteral("pushButton_Multi"));
    QTest::mouseClick(multi, Qt::LeftButton);
    QCOMPARE(w.geoMultiView(), 1);
    QCOMPARE(centralPages(&w)->currentWidget(), onlyPart<GeoMultiMain>(&w));
    // The multi view's own button shows its mode.
    auto *own = onlyPart<GeoMultiMain>(&w)->findChild<QPushButton *>(QStringLiteral("pushButton_Multi"));
    QVERIFY(w.settings().theme() == 2 || own->isChecked());
}

void tst_GeometrySlots::activeWarpAnswerInSingleView_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown"); // the ribbon action whose view the window shows
    QTest::addColumn<QString>("page");  // "custom", "basic", "unchanged"
    QTest::addColumn<QString>("selected"); // the projector chosen in the tree ("" none)
    QTest::newRow("custom") << 0 << "Custom Warp" << "actionGeometry2" << "custom" << "";
    QTest::newRow("offline") << 0 << "Offline" << "actionGeometry2" << "basic" << "";
    // The controller's own slot runs first: the basic panel shows keystone,
    // whose rebuild brings the basic single view up.
    QTest::newRow("keystone") << 0 << "Keystone" << "actionGeometry2" << "basic" << "";
    QTest::newRow("multi view") << 1 << "Custom Warp" << "actionGeometry2" << "unchanged" << "";
    // A late answer after the task was left leaves what is shown alone.
    QTest::newRow("custom, projector list shown") << 0 << "Custom Warp" << "actionMonitor" << "unchanged" << "";
    QTest::newRow("custom, picture task shown") << 0 << "Custom Warp" << "actionPicture" << "unchanged" << "";
    // The answer of another projector than the one chosen (a multi view's
    // reading of its group, still under way after a switch to the single
    // view) leaves the single view alone.
    QTest::newRow("custom, another projector chosen")
        << 0 << "Custom Warp" << "actionGeometry2" << "unchanged" << "10.0.0.5";
    QTest::newRow("offline, projector list shown") << 0 << "Offline" << "actionMonitor" << "unchanged" << "";
}

void tst_GeometrySlots::activeWarpAnswerInSingleView()
{
    QFETCH(int, mode);
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QString, page);
    QFETCH(QString, selected);
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    MainWindowTestAccess::setGeometryViewMode(w, mode);
    // The geometry task is entered first (its own read finds no connected
    // projector), then the window goes where the row says.
    w.ribbonAction(QStringLiteral("actionGeometry2"))->trigger();
    if (shown != QLatin1String("actionGeometry2"))
        w.ribbonAction(shown)->trigger();
    else
        centralPages(&w)->setCurrentIndex(0);
    QWidget *before = centralPages(&w)->currentWidget();
    w.consoleLog()->clearRecentLines();
    if (!selected.isEmpty())
        w.registry()->select(selected, QString());
    // The page reports the answer of the projector it shows.
    w.geoWidget()->slotIP_Selected(QStringLiteral("10.0.0.4"));
    emit w.geoWidget()->sigGetSetActiveWarpCompleted(QStringLiteral("10.0.0.4"), answer);
    QWidget *expected = page == QLatin1String("custom") ? static_cast<QWidget *>(onlyPart<CustomWarpSingleMain>(&w))
                        : page == QLatin1String("basic") ? static_cast<QWidget *>(onlyPart<BasicWarpSingleMain>(&w))
                                                         : before;
    QCOMPARE(centralPages(&w)->currentWidget(), expected);
    if (page == QLatin1String("custom")) {
        // The custom single view's editor is bound to the answering
        // projector and holds its stored memory (none in a new project); the
        // quiet load is over. A projector whose catalogue has no address
        // query gives no transfer address: that is reported, and the wait
        // for the query does not run its course.
        CustomWarpItem *editor = onlyPart<CustomWarpSingleMain>(&w)->currentEditor();
        QVERIFY(editor);
        QCOMPARE(onlyPart<CustomWarpSingleMain>(&w)->projectorIP(), QStringLiteral("10.0.0.4"));
        QTRY_COMPARE(onlyPart<CustomWarpSingleMain>(&w)->queryStep(), 0);
        QCOMPARE(editor->data().mWarpSlot, int(CustomWarp::SlotOff));
        QVERIFY(!onlyPart<CustomWarpSingleMain>(&w)->loadingFromProject);
        QVERIFY(!editor->data().mSuppressGridCmd);
        QTRY_VERIFY(w.consoleLog()->recentLines().contains(QStringLiteral("IP Empty <WarpMain>")));
    } else if (page == QLatin1String("unchanged") && mode == 0) {
        // Nor is the custom view bound to the projector behind the user's back.
        QVERIFY(onlyPart<CustomWarpSingleMain>(&w)->projectorIP() != QStringLiteral("10.0.0.4"));
    }
}

void tst_GeometrySlots::leavingWritesTheWarpsOfTheViewInUse_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("single view") << 0;
    QTest::newRow("multi view") << 1;
}

void tst_GeometrySlots::leavingWritesTheWarpsOfTheViewInUse()
{
    QFETCH(int, mode);
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    ShowCounter multiDialog(onlyPart<GeoMultiMain>(&w)->sequence()->progressDialog());
    ShowCounter singleDialog(onlyPart<CustomWarpSingleMain>(&w)->sequence()->progressDialog());
    MainWindowTestAccess::setGeometryViewMode(w, mode);
    onlyPart<CustomWarpSingleMain>(&w)->setProjectorIP(QStringLiteral("10.0.0.2"));
    gridOf(onlyPart<GeoMultiMain>(&w), QStringLiteral("10.0.0.3"));
    // A warp was changed and not written; the task was entered again from
    // the projector list, whose view is still shown: the single view comes
    // up only when the projector's active warp has been read back.
    w.geoWidget()->slotSetNeedWrite(true);
    centralPages(&w)->setCurrentWidget(partNamed<QWidget>(&w, QStringLiteral("pageProjListView")));
    TaskHostStandIn host(&w);
    host.answer = [](const QString &, const QString &) { return int(QMessageBox::Yes); };
    QCOMPARE(w.taskSwitcher()->askSaveBeforeLeaving(), int(QMessageBox::Yes));
    // The group write of the view in use ran (its progress came up).
    QCOMPARE(singleDialog.shows, mode == 0 ? 1 : 0);
    QCOMPARE(multiDialog.shows, mode == 0 ? 0 : 1);
}

void tst_GeometrySlots::transfersGoToTheShownView()
{
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    ShowCounter multiDialog(onlyPart<GeoMultiMain>(&w)->sequence()->progressDialog());
    ShowCounter singleDialog(onlyPart<CustomWarpSingleMain>(&w)->sequence()->progressDialog());
    auto notes = [&w](const QString &ip) {
        return w.consoleLog()->recentLines().filter(ip + QStringLiteral(": the projector has no custom warp memory"));
    };
    // The multi view is shown: its group read and its single write run (the
    // projector has no warp memory here, which each reports once).
    centralPages(&w)->setCurrentWidget(onlyPart<GeoMultiMain>(&w));
    w.slotDownloadWarps();
    w.slotUploadWarp(QStringLiteral("10.0.0.3"));
    QCOMPARE(multiDialog.shows, 2);
    QCOMPARE(singleDialog.shows, 0);
    QCOMPARE(notes(QStringLiteral("10.0.0.3")).size(), 1);
    QVERIFY(!onlyPart<GeoMultiMain>(&w)->sequence()->progressDialog()->isVisible());

    // The custom single view is shown.
    onlyPart<CustomWarpSingleMain>(&w)->setProjectorIP(QStringLiteral("10.0.0.2"));
    centralPages(&w)->setCurrentWidget(onlyPart<CustomWarpSingleMain>(&w));
    w.consoleLog()->clearRecentLines();
    w.slotDownloadWarps();
    w.slotUploadWarps();
    w.slotDownloadWarp(QStringLiteral("10.0.0.3"));
    QCOMPARE(singleDialog.shows, 2);
    QCOMPARE(multiDialog.shows, 2);
    QCOMPARE(notes(QStringLiteral("10.0.0.3")), QStringList{"10.0.0.3: the projector has no custom warp memory, nothing was read."});

    // A page that is not a geometry view: nothing.
    centralPages(&w)->setCurrentWidget(onlyPart<BasicWarpSingleMain>(&w));
    w.consoleLog()->clearRecentLines();
    w.slotUploadWarps();
    w.slotDownloadWarp(QStringLiteral("10.0.0.3"));
    QCOMPARE(singleDialog.shows + multiDialog.shows, 4);
    QVERIFY(w.consoleLog()->recentLines().isEmpty());
}

void tst_GeometrySlots::restoreWithoutCommandOrItemDoesNothing()
{
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    centralPages(&w)->setCurrentWidget(onlyPart<GeoMultiMain>(&w));
    ShowCounter dialog(onlyPart<GeoMultiMain>(&w)->sequence()->progressDialog());
    QWidget *before = centralPages(&w)->currentWidget();
    w.consoleLog()->clearRecentLines();
    w.slotRestoreWarp(QStringLiteral("10.9.9.9"));
    QCOMPARE(dialog.shows, 0);
    QVERIFY(w.consoleLog()->recentLines().filter(QStringLiteral("10.9.9.9")).isEmpty());
    QCOMPARE(centralPages(&w)->currentWidget(), before);
}

QTEST_MAIN(tst_GeometrySlots)
#include "tst_geometryslots.moc"
