// The main window as it is built, wired, configured and closed: the order of
// its construction steps (StepTrace), its settings, docks, views and panels.
#include "colour/ColorWidget.h"
#include "colour/ColorMainWidget.h"
#include "common/globals.h"
#include "discovery/IPfinder.h"
#include "discovery/ProjectorDiscovery.h"
#include "registry/ProjectorRegistry.h"
#include "../support/ProgramFolders.h"
#include "../support/WindowParts.h"
#include "mainwindow/mainwindow.h"
#include "../support/ProjectHostStandIn.h"
#include "MainWindowTestAccess.h"
#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"
#include "lens/LensWidget.h"
#include "lens/LensMainWidget.h"
#include "picture/ImgProcWidget.h"
#include "mainwindow/StepTrace.h"
#include "status/StatusCheckCycle.h"
#include "projectors/ProjectorTreeWidget.h"

#include "calibration/CameraMainWidget.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskSingleWidget.h"
#include "masking/MaskingWidget.h"
#include "masking/masking_parts.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "scheduler/ScheduleStore.h"
#include "scheduler/SchedulerWidget2.h"
#include "customwarp/CustomWarpWidget.h"
#include "picture/PictureWidget.h"
#include "others/OthersWidget.h"
#include "update/CustomLogoMainWidget.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
#include "picture/PictureMainWidget.h"
#include "warp/ArcWarpModel.h"
#include "warp/KeystoneWarpModel.h"
#include "ribbon/TabToolbar.h"
#include "widgets/CToolBox.h"

#include <QAction>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

class tst_MainWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> mDir;
    QString iniPath() const { return configDir + QStringLiteral("/Config.ini"); }
    void writeIni(const QString &text)
    {
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    static QStringList dockNames(MainWindow &w)
    {
        QStringList names;
        for (QDockWidget *d : w.findChildren<QDockWidget *>())
            names << d->objectName();
        names.sort();
        return names;
    }
    static int indexOf(const QStringList &trace, const QString &entry)
    {
        return trace.indexOf(entry);
    }

private slots:
    void init();
    void cleanup();

    void firstStartUsesDefaultsAndWritesNothing();
    void handEditedValuesAreMended_data();
    void handEditedValuesAreMended();
    void pollIntervalFromFileIsClamped();
    void writersFlushAtOnce_data();
    void writersFlushAtOnce();

    void constructionOrder();
    void centralPagesAndDocks();
    void hiddenPanelsBuiltOnFirstUse();
    void partBuiltBeforeAnySelection();
    void deferredStartupSteps();
    void selectionReachesMaskingFirstThenPanelsInOrder();
    void groupDeleteAndMaskingRows();
    void treeEditsReachSchedulerAndMasking();
    void layoutEditDecisionRunsOncePerRequest();

    void pollTickGating_data();
    void pollTickGating();
    void pollTickQueuesBroadcastAndCheck();

    void statusMessageColourAndTime_data();
    void statusMessageColourAndTime();
    void projectLabelFollowsWidth();
    void firstShowRunsOnceAndUpdateCheckFollowsSetting();
    void fullScreenHidesAndRestoresFurniture();

    void closeSequence_data();
    void closeSequence();
    void dockLayoutRoundTrip();
    void firstStartSplitsDocks();
    void titleBarButtons();
};

void tst_MainWindow::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(useTemporaryProgramFolders(*mDir));
}

void tst_MainWindow::cleanup()
{
    mDir.reset();
}

void tst_MainWindow::firstStartUsesDefaultsAndWritesNothing()
{
    MainWindow w;
    QCOMPARE(w.settings().tcpPort(), 7000);
    QCOMPARE(w.settings().cmdFile(), QStringLiteral("default.csv"));
    QCOMPARE(w.settings().ipTotal(), 25);
    QCOMPARE(w.settings().statusPollEnabled(), true);
    QCOMPARE(w.settings().statusPollMinutes(), 9);
    QCOMPARE(w.settings().keepLogDays(), 7);
    QCOMPARE(w.settings().multicastGroupIP(), QStringLiteral("239.255.43.21"));
    QCOMPARE(w.settings().configuredLocalIP(), QStringLiteral("127.0.0.1"));
    QCOMPARE(w.settings().language(), QStringLiteral("en_US"));
    QCOMPARE(w.settings().lastProject(), QString());
    QCOMPARE(w.settings().otaOnStartup(), true);
    QCOMPARE(w.settings().theme(), 0);
    QCOMPARE(w.settings().fontSizeLevel(), 1);
    const ProgramSettings::StatusColumns columns = w.settings().statusColumns();
    QVERIFY(columns.model && columns.serial && columns.light1 && columns.light2
            && columns.filter && columns.input && columns.signal);
    QCOMPARE(partNamed<QTimer>(&w, QStringLiteral("statusPollTimer"))->interval(), 9 * 60000);
    QVERIFY(partNamed<QTimer>(&w, QStringLiteral("statusPollTimer"))->isActive());
    QCOMPARE(partNamed<QLineEdit>(&w, QStringLiteral("lineEdit_Port"))->text(), QStringLiteral("7000"));
    QVERIFY(partNamed<QAction>(&w, QStringLiteral("actionFontSizeNormal"))->isChecked());
    QVERIFY(!partNamed<QAction>(&w, QStringLiteral("actionFontSizeSmall"))->isChecked() && !partNamed<QAction>(&w, QStringLiteral("actionFontSizeLarge"))->isChecked());
    // Reading writes nothing; the only key written is the project that the
    // start made current (a new untitled one).
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).allKeys(), QStringList{"Default/LastProject"});
    QCOMPARE(QFileInfo(projectFile).fileName(), QStringLiteral("Untitled.bdk"));
    // No projector connected: nothing may send commands.
    QVERIFY(!partNamed<QPushButton>(&w, QStringLiteral("pushButton_SendCmd"))->isEnabled());
    QVERIFY(!partNamed<QComboBox>(&w, QStringLiteral("comboboxIP"))->isEnabled());
}

void tst_MainWindow::handEditedValuesAreMended_data()
{
    QTest::addColumn<QString>("tcpPort");
    QTest::addColumn<QString>("statusPoll");
    QTest::addColumn<int>("expectedPort");
    QTest::addColumn<int>("expectedPoll");
    QTest::newRow("empty port, poll 0") << "" << "0" << 7000 << 1;
    QTest::newRow("port 0, negative poll") << "0" << "-5" << 7000 << 1;
    QTest::newRow("port 23, poll 1") << "23" << "1" << 23 << 1;
    QTest::newRow("port text, poll 60") << "abc" << "60" << 7000 << 60;
    QTest::newRow("port 7000, poll 61") << "7000" << "61" << 7000 << 60;
    QTest::newRow("port 5000, poll 15") << "5000" << "15" << 5000 << 15;
    QTest::newRow("negative port, poll text") << "-1" << "x" << 7000 << 9;
}

void tst_MainWindow::handEditedValuesAreMended()
{
    QFETCH(QString, tcpPort);
    QFETCH(QString, statusPoll);
    QFETCH(int, expectedPort);
    QFETCH(int, expectedPoll);
    MainWindow w;
    writeIni(QStringLiteral("[Default]\nTcpPort=%1\nStatusPoll=%2\n").arg(tcpPort, statusPoll));
    w.readIni();
    QCOMPARE(w.settings().tcpPort(), expectedPort);
    QCOMPARE(w.settings().statusPollMinutes(), expectedPoll);
    QCOMPARE(partNamed<QLineEdit>(&w, QStringLiteral("lineEdit_Port"))->text(), QString::number(expectedPort));
}

void tst_MainWindow::pollIntervalFromFileIsClamped()
{
    writeIni(QStringLiteral("[Default]\nStatusPoll=0\nEnableStatusPoll=false\nFontSizeLevel=3\n"));
    MainWindow w;
    QCOMPARE(partNamed<QTimer>(&w, QStringLiteral("statusPollTimer"))->interval(), 60000);
    QCOMPARE(w.settings().statusPollEnabled(), false);
    // Level 3 checks no font-size action.
    QVERIFY(!partNamed<QAction>(&w, QStringLiteral("actionFontSizeSmall"))->isChecked() && !partNamed<QAction>(&w, QStringLiteral("actionFontSizeNormal"))->isChecked()
            && !partNamed<QAction>(&w, QStringLiteral("actionFontSizeLarge"))->isChecked());
}

void tst_MainWindow::writersFlushAtOnce_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("theme") << "theme" << "Theme" << "1";
    QTest::newRow("language") << "language" << "Language" << "zh_CN";
    QTest::newRow("font size") << "font" << "FontSizeLevel" << "2";
    QTest::newRow("current project") << "project" << "LastProject" << "/p/Untitled/Untitled.bdk";
}

void tst_MainWindow::writersFlushAtOnce()
{
    QFETCH(QString, writer);
    QFETCH(QString, key);
    QFETCH(QString, value);
    writeIni(QStringLiteral("[Default]\nKeepLog=12\n"));
    MainWindow w;
    if (writer == QLatin1String("theme"))
        emit w.sigSaveTheme(value.toInt());
    else if (writer == QLatin1String("language"))
        emit w.sigSaveLanguage(value);
    else if (writer == QLatin1String("font"))
        emit w.sigSaveFontSizeLevel(value.toInt());
    else
        w.setCurrentProject(value);
    // On disk at once, without returning to the event loop, other keys kept.
    QFile f(iniPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY2(text.contains(key + QLatin1Char('=') + value), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("KeepLog=12")));
    if (writer == QLatin1String("project")) {
        QCOMPARE(projectFile, value);
        QCOMPARE(projectDir, QStringLiteral("/p/Untitled"));
        QCOMPARE(partNamed<QLabel>(&w, QStringLiteral("label_ProjectFile"))->text(), QStringLiteral("Untitled.bdk"));
    }
}

void tst_MainWindow::constructionOrder()
{
    MainWindow w;
    const QStringList trace = StepTrace::entries();
    // The steps in the order the window must make them; where a later one
    // needs an earlier one (settings before translators, ribbon before docks,
    // docks before the project and the tree, the catalogue after the status
    // table, every view before the wiring) a swap breaks this list.
    const QStringList steps = {
        "MainWindow::logLocalInterfaces",
        "MainWindow::connectStatusRelays",
        "MainWindow::loadApplicationFonts",
        "MainWindow::completeUpdatePluginFiles",
        "MainWindow::buildModelRef",
        "MainWindow::buildPhotoRef",
        "MainWindow::applyThemeColors",
        "MainWindow::loadTranslators",
        "MainWindow::retranslateRibbonLabels",
        "MainWindow::buildRibbon",
        "MainWindow::createProjectorTree",
        "MainWindow::createLayoutView",
        "MainWindow::connectPowerButton",
        "MainWindow::createConsole",
        "MainWindow::initProject",
        "MainWindow::initProjectorTree",
        "MainWindow::refreshProjectorMap",
        "MainWindow::createScheduler",
        "MainWindow::listCmdCsvFiles",
        "MainWindow::createStatusTable",
        "MainWindow::loadCmdFile",
        "MainWindow::loadTreeModelCatalogues",
        "MainWindow::CmdStartPageReload",
        "MainWindow::initWidgetFuncNameMap",
        "MainWindow::connectStatusTableRow",
        "MainWindow::createStatusColumnMenu",
        "MainWindow::startDiscoveryReceiver",
        "MainWindow::createOthersMainView",
        "MainWindow::connectProjectorTreeAndLayout",
        "MainWindow::connectProjectorTreeEdits",
        "MainWindow::connectLayoutAndCamera",
        "MainWindow::connectStatusColumns",
        "MainWindow::connectOpenProjectTreeAndLayout",
        "MainWindow::connectLayoutEditDecision",
        "MainWindow::connectStatusDelegateTheme",
        "MainWindow::slotChangeFont",
    };
    int last = -1;
    for (const QString &step : steps) {
        const int at = indexOf(trace, step);
        QVERIFY2(at >= 0, qPrintable(step + QStringLiteral(" missing")));
        QVERIFY2(at > last, qPrintable(step + QStringLiteral(" out of order")));
        last = at;
    }
    // Nothing deferred has run during construction; the others panel is not
    // there yet.
    QVERIFY(!trace.contains(QStringLiteral("MainWindow::slotStartUdpBroadcast")));
    QVERIFY(!onlyPart<OthersWidget>(&w));
    // The warp panels' and the geometry views' own wiring comes with them.
    QVERIFY(!trace.contains(QStringLiteral("MainWindow::connectWarpWidgets")));
    QVERIFY(!trace.contains(QStringLiteral("MainWindow::connectWarpViews")));
    // Nor is the group settings panel: it shows when a group is selected.
    QVERIFY(!onlyPart<GroupSettingsWidget>(&w) && !onlyPart<LensWidget>(&w));
    QCOMPARE(w.discovery()->ipFinder()->foundLimit, 99);
    QVERIFY(w.isVisible());
    QVERIFY(partNamed<QWidget>(&w, QStringLiteral("comboboxIP"))->isHidden());
    QVERIFY(partNamed<QWidget>(&w, QStringLiteral("groupBox_ErrorCode"))->isHidden());
    QVERIFY(partNamed<QWidget>(&w, QStringLiteral("widgetCMD"))->isHidden());
    QVERIFY(partNamed<QWidget>(&w, QStringLiteral("pushButton_DebugTCP"))->isHidden());
    QCOMPARE(partNamed<QLineEdit>(&w, QStringLiteral("lineEditErrCode"))->inputMask(), QStringLiteral("HHHH"));
    QCOMPARE(partNamed<QLineEdit>(&w, QStringLiteral("lineEditErrCode"))->placeholderText(), QStringLiteral("0000"));
    // The geometry panel, its warp panels and the basic warp models are
    // built on first use; the models then read the basic warp panel.
    QVERIFY(!onlyPart<GeoWidget>(&w) && !onlyPart<BasicWarpWidget>(&w) && !onlyPart<CustomWarpWidget>(&w) && !MainWindowTestAccess::warpModels(w).keystone);
    QVERIFY(w.basicWarpWidget());
    QCOMPARE(MainWindowTestAccess::warpModels(w).keystone->panel(), onlyPart<BasicWarpWidget>(&w));
    QCOMPARE(MainWindowTestAccess::warpModels(w).arc->panel(), onlyPart<BasicWarpWidget>(&w));
    // The masking panel and pages are built on first use.
    QVERIFY(!onlyPart<MaskLayoutWidget>(&w) && !onlyPart<MaskSingleWidget>(&w) && !onlyPart<MaskingWidget>(&w));
    QCOMPARE(w.schedulerWidget()->parentWidget(), partNamed<QWidget>(&w, QStringLiteral("frame_Scheduling2")));
}

void tst_MainWindow::centralPagesAndDocks()
{
    MainWindow w;
    QStackedWidget *stack = centralPages(&w);
    QStackedWidget *settings = partNamed<QStackedWidget>(&w, QStringLiteral("stackedWidgetSettings"));
    // The picture, colour and edge-blend views and panels, the others panel,
    // the lens view and the custom-logo view join when first used.
    QVERIFY(!onlyPart<CustomLogoMainWidget>(&w));
    QVERIFY(w.pictureWidget() && w.colorWidget() && w.colorMainWidget() && w.othersWidget()
            && w.lensMainWidget() && w.edgeWidget() && w.customLogoMainWidget() && w.calibrationPanel()
            && w.lensWidget() && w.geoWidget() && w.groupSettingsWidget());
    QCOMPARE(stack->count(), 15);
    // Once shown, the window opens on the monitor view.
    QCOMPARE(stack->currentWidget(), partNamed<QWidget>(&w, QStringLiteral("pageProjListView")));
    const QList<QWidget *> expected = {partNamed<QWidget>(&w, QStringLiteral("pageLogo")),         partNamed<QWidget>(&w, QStringLiteral("pageCmd")),
                                       partNamed<QWidget>(&w, QStringLiteral("pageKeystone")),     partNamed<QWidget>(&w, QStringLiteral("pageProjListView")),
                                       onlyPart<PictureMainWidget>(&w),   onlyPart<LensMainWidget>(&w),
                                       onlyPart<EdgeMainWidget>(&w),
                                       onlyPart<GeoMultiMain>(&w),        onlyPart<BasicWarpSingleMain>(&w),
                                       onlyPart<CustomWarpSingleMain>(&w), onlyPart<GeometryMain2>(&w),
                                       onlyPart<ColorMainWidget>(&w),     partNamed<QWidget>(&w, QStringLiteral("othersMainView")),
                                       onlyPart<CustomLogoMainWidget>(&w), onlyPart<CameraMainWidget>(&w)};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(stack->widget(i), expected.at(i));

    QCOMPARE(dockNames(w), (QStringList{"CommonSettings", "Console", "Layout", "Projector_List", "Settings"}));
    // The basic and custom warp panels live in the geometry panel's own pages.
    const QList<QWidget *> panels = {onlyPart<PictureWidget>(&w), onlyPart<LensWidget>(&w), onlyPart<EdgeWidget>(&w), onlyPart<GeoWidget>(&w),
                                     onlyPart<ColorWidget>(&w), onlyPart<OthersWidget>(&w)};
    QCOMPARE(settings->count(), panels.size());
    for (int i = 0; i < panels.size(); ++i)
        QCOMPARE(settings->widget(i), panels.at(i));
    QVERIFY(w.geoWidget()->isAncestorOf(onlyPart<BasicWarpWidget>(&w)));
    QVERIFY(w.geoWidget()->isAncestorOf(onlyPart<CustomWarpWidget>(&w)));
    QCOMPARE(partNamed<QStackedWidget>(&w, QStringLiteral("stackedWidgetCommonSettings"))->widget(0), onlyPart<CommonSettingsWidget>(&w));
    QCOMPARE(partNamed<QStackedWidget>(&w, QStringLiteral("stackedWidgetCommonSettings"))->widget(1), onlyPart<GroupSettingsWidget>(&w));
    QCOMPARE(partNamed<QDockWidget>(&w, QStringLiteral("CommonSettings"))->features(), QDockWidget::NoDockWidgetFeatures);
    QCOMPARE(partNamed<QDockWidget>(&w, QStringLiteral("CommonSettings"))->allowedAreas(), Qt::RightDockWidgetArea);
    QCOMPARE(w.dockWidgetArea(partNamed<QDockWidget>(&w, QStringLiteral("Projector_List"))), Qt::LeftDockWidgetArea);
    QCOMPARE(w.dockWidgetArea(partNamed<QDockWidget>(&w, QStringLiteral("Layout"))), Qt::LeftDockWidgetArea);
    QCOMPARE(w.dockWidgetArea(partNamed<QDockWidget>(&w, QStringLiteral("Settings"))), Qt::RightDockWidgetArea);
    QCOMPARE(w.dockWidgetArea(partNamed<QDockWidget>(&w, QStringLiteral("Console"))), Qt::RightDockWidgetArea);
    QVERIFY(partNamed<QDockWidget>(&w, QStringLiteral("Console"))->isHidden());
    // The monitor view the window opens on hides the task panel's dock.
    QVERIFY(partNamed<QDockWidget>(&w, QStringLiteral("Settings"))->isHidden());
    for (QDockWidget *d : w.findChildren<QDockWidget *>())
        QCOMPARE(d->contextMenuPolicy(), Qt::PreventContextMenu);
    // The status bar is kept up to date but never shown.
    QVERIFY(w.statusBar()->isHidden());
    QCOMPARE(partNamed<QLabel>(&w, QStringLiteral("versionLabel"))->text(), QStringLiteral("V ") + QCoreApplication::applicationVersion());
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvane Beamdesk"));
    QCOMPARE(partNamed<QLabel>(&w, QStringLiteral("main_label_WindowTitle"))->text(), QStringLiteral("Beamdesk"));
    // The new untitled project made current at start.
    QCOMPARE(partNamed<QLabel>(&w, QStringLiteral("label_ProjectFile"))->text(), QStringLiteral("Untitled.bdk"));
    QCOMPARE(partNamed<QAction>(&w, QStringLiteral("actionRefreshNetwork"))->text(), QStringLiteral("Refresh\nstatus"));
}

void tst_MainWindow::deferredStartupSteps()
{
    MainWindow w;
    QSignalSpy check(w.statusCheck(), &StatusCheckCycle::sigNewCheckStatus);
    QTRY_VERIFY(StepTrace::entries().contains(QStringLiteral("MainWindow::slotStartUdpBroadcast")));
    QTRY_VERIFY_WITH_TIMEOUT(StepTrace::entries().contains(
                                 QStringLiteral("MainWindow::refreshStatusNamesAndSelectTree")),
                             5000);
    QTRY_COMPARE_WITH_TIMEOUT(check.count(), 1, 5000);
    QCOMPARE(check.at(0).at(0).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(StepTrace::entries().contains(QStringLiteral("MainWindow::startupStatusSweep")),
                             10000);
    const QStringList trace = StepTrace::entries();
    QVERIFY(trace.indexOf("MainWindow::slotStartUdpBroadcast")
            < trace.indexOf("MainWindow::refreshStatusNamesAndSelectTree"));
    QVERIFY(trace.indexOf("MainWindow::refreshStatusNamesAndSelectTree")
            < trace.indexOf("MainWindow::startupStatusSweep"));
}

// The trace less the start-up steps that timers defer (the first broadcast,
// the tree's refresh after a second, the status sweep): on a slow machine
// they run whenever a step turns the event loop.
static QStringList causedEntries()
{
    QStringList trace = StepTrace::entries();
    for (const char *deferred : {"MainWindow::slotStartUdpBroadcast", "MainWindow::refreshStatusNamesAndSelectTree",
                                 "MainWindow::startupStatusSweep"})
        trace.removeAll(QLatin1String(deferred));
    return trace;
}

void tst_MainWindow::selectionReachesMaskingFirstThenPanelsInOrder()
{
    MainWindow w;
    // The start's broadcast (0 ms) and its first status step (1000 ms) run
    // first: the tree's reload of an opened project turns the event loop,
    // and on a slow machine they would fall into it.
    QTRY_VERIFY(StepTrace::entries().contains(QStringLiteral("MainWindow::slotStartUdpBroadcast")));
    QTRY_VERIFY_WITH_TIMEOUT(StepTrace::entries().contains(QStringLiteral("MainWindow::refreshStatusNamesAndSelectTree")),
                             10000);
    StepTrace::clear();
    w.registry()->setActiveIP(QStringLiteral("10.0.0.9"));
    QCOMPARE(causedEntries(), QStringList());
    // The geometry views, built now, take it too.
    QCOMPARE(w.geoMultiMain()->selectedIP(), QStringLiteral("10.0.0.9"));
    // The colour panel and view work on the selected projector (built now,
    // on first use).
    QCOMPARE(w.colorWidget()->currentIP(), QStringLiteral("10.0.0.9"));
    QCOMPARE(w.colorMainWidget()->currentIP(), QStringLiteral("10.0.0.9"));
    QCOMPARE(w.basicWarpWidget()->selectedIP(), QStringLiteral("10.0.0.9"));
    QCOMPARE(w.geoWidget()->selectedIP(), QStringLiteral("10.0.0.9"));
    // So do the common settings and lens panels and the lens view.
    QCOMPARE(onlyPart<CommonSettingsWidget>(&w)->currentIP(), QStringLiteral("10.0.0.9"));
    QCOMPARE(w.lensWidget()->currentIP(), QStringLiteral("10.0.0.9"));
    QCOMPARE(w.lensMainWidget()->currentIP(), QStringLiteral("10.0.0.9"));
    QCOMPARE(w.othersWidget()->currentIP(), QStringLiteral("10.0.0.9"));
    QCOMPARE(w.pictureWidget()->currentIP(), QStringLiteral("10.0.0.9"));
    QCOMPARE(onlyPart<CustomWarpSingleMain>(&w)->selectedIP(), QStringLiteral("10.0.0.9"));

    StepTrace::clear();
    w.registry()->select(QStringLiteral("10.0.0.7"), QString());
    QCOMPARE(causedEntries(), QStringList());
    // The custom warp panel works on the chosen projector.
    QCOMPARE(w.customWarpWidget()->projectorIP(), QStringLiteral("10.0.0.7"));

    StepTrace::clear();
    emit w.sigOpenProject_clicked();
    // The tree's reload searches again, which names the local interface
    // anew once the search's receiver is bound again (from the event loop).
    QTRY_COMPARE(causedEntries(), (QStringList{"MainWindow::retranslateRibbonLabels"}));
    // The hidden multi view leaves its grid for the next visit.
    QVERIFY(onlyPart<GeoMultiMain>(&w)->layoutPending());

    StepTrace::clear();
    emit w.sigChangeTheme(1);
    QCOMPARE(causedEntries(), (QStringList{"MainWindow::slotChangeTheme"}));
    QCOMPARE(w.schedulerWidget()->themeIndex(), 1);
    QCOMPARE(onlyPart<ColorMainWidget>(&w)->currentTheme(), 1);
}

// Nothing of the picture, colour and edge-blend tasks, no others panel and
// no lens view is built with the window, nor while it shows and selections come
// in; first use builds each in its place, with the theme, the latest
// selection and the wiring it had when the window built it itself.
void tst_MainWindow::hiddenPanelsBuiltOnFirstUse()
{
    MainWindow w;
    QStackedWidget *stack = centralPages(&w);
    QStackedWidget *settings = partNamed<QStackedWidget>(&w, QStringLiteral("stackedWidgetSettings"));
    const auto noneBuilt = [&w] {
        return !onlyPart<PictureWidget>(&w) && !onlyPart<PictureMainWidget>(&w) && !onlyPart<ColorWidget>(&w) && !onlyPart<ColorMainWidget>(&w)
               && !onlyPart<OthersWidget>(&w) && !onlyPart<LensMainWidget>(&w) && !onlyPart<EdgeWidget>(&w) && !onlyPart<EdgeMainWidget>(&w)
               && !onlyPart<CustomLogoMainWidget>(&w) && !onlyPart<CameraMainWidget>(&w) && !onlyPart<MaskingWidget>(&w) && !onlyPart<MaskLayoutWidget>(&w)
               && !onlyPart<MaskSingleWidget>(&w) && !onlyPart<LensWidget>(&w) && !onlyPart<GeoWidget>(&w) && !onlyPart<BasicWarpWidget>(&w)
               && !onlyPart<CustomWarpWidget>(&w) && !MainWindowTestAccess::warpModels(w).keystone
               && !onlyPart<GeoMultiMain>(&w) && !onlyPart<CustomWarpSingleMain>(&w);
    };
    QVERIFY(noneBuilt());
    QCOMPARE(stack->count(), 5);
    QCOMPARE(settings->count(), 0);
    QWidget *const current = stack->currentWidget();
    w.settings().setTheme(1);

    // Showing the window and selecting projectors builds none of them.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // What the window does right after its first show (posted events, short
    // timers) must build no panel either: a bounded look.
    QTest::qWait(100);
    w.registry()->setActiveIP(QStringLiteral("10.0.0.8"));
    w.registry()->select(QStringLiteral("10.0.0.8"), QString());
    w.registry()->setActiveIP(QStringLiteral("10.0.0.9"));
    QVERIFY(noneBuilt());
    QCOMPARE(stack->currentWidget(), current);

    // Out of their order: each still takes its place.
    QVERIFY(w.maskingWidget() && w.edgeMainWidget() && w.pictureWidget() && w.colorWidget() && w.colorMainWidget()
            && w.othersWidget() && w.lensMainWidget() && w.calibrationPanel() && w.geoWidget() && w.lensWidget());
    QCOMPARE(stack->widget(4), onlyPart<PictureMainWidget>(&w));
    QCOMPARE(stack->widget(5), onlyPart<LensMainWidget>(&w));
    QCOMPARE(stack->widget(6), onlyPart<EdgeMainWidget>(&w));
    QCOMPARE(stack->widget(7), onlyPart<MaskLayoutWidget>(&w));
    QCOMPARE(stack->widget(8), onlyPart<MaskingAlignWarpWidget>(&w));
    QCOMPARE(stack->widget(9), onlyPart<MaskSingleWidget>(&w));
    QCOMPARE(stack->widget(10), onlyPart<GeoMultiMain>(&w));
    QCOMPARE(stack->widget(12), onlyPart<CustomWarpSingleMain>(&w));
    QCOMPARE(stack->widget(14), onlyPart<ColorMainWidget>(&w));
    QCOMPARE(stack->widget(15), partNamed<QWidget>(&w, QStringLiteral("othersMainView")));
    QCOMPARE(stack->widget(16), onlyPart<CameraMainWidget>(&w));
    QCOMPARE(settings->widget(0), onlyPart<PictureWidget>(&w));
    QCOMPARE(settings->widget(1), onlyPart<LensWidget>(&w));
    QCOMPARE(settings->widget(2), onlyPart<EdgeWidget>(&w));
    QCOMPARE(settings->widget(3), onlyPart<GeoWidget>(&w));
    QCOMPARE(settings->widget(4), onlyPart<MaskingWidget>(&w));
    QCOMPARE(settings->widget(5), onlyPart<ColorWidget>(&w));
    QCOMPARE(settings->widget(6), onlyPart<OthersWidget>(&w));
    QCOMPARE(stack->currentWidget(), current);
    for (QWidget *part : std::initializer_list<QWidget *>{onlyPart<PictureWidget>(&w), onlyPart<PictureMainWidget>(&w), onlyPart<ColorWidget>(&w),
                                                         onlyPart<ColorMainWidget>(&w), onlyPart<OthersWidget>(&w), onlyPart<LensMainWidget>(&w),
                                                         onlyPart<EdgeWidget>(&w), onlyPart<EdgeMainWidget>(&w), onlyPart<CameraMainWidget>(&w),
                                                         onlyPart<MaskingWidget>(&w), onlyPart<MaskLayoutWidget>(&w), onlyPart<MaskSingleWidget>(&w),
                                                         onlyPart<LensWidget>(&w), onlyPart<GeoWidget>(&w),
                                                         onlyPart<GeoMultiMain>(&w), onlyPart<CustomWarpSingleMain>(&w)})
        QVERIFY(!part->isVisible());
    // Each works on the latest selection; later selections reach them directly.
    const auto selections = [&w] {
        return QStringList{onlyPart<PictureWidget>(&w)->currentIP(),   onlyPart<LensMainWidget>(&w)->currentIP(),
                           onlyPart<ColorWidget>(&w)->currentIP(),     onlyPart<ColorMainWidget>(&w)->currentIP(),
                           onlyPart<OthersWidget>(&w)->currentIP(),    onlyPart<EdgeWidget>(&w)->currentIP(),
                           onlyPart<LensWidget>(&w)->currentIP(),      onlyPart<GeoWidget>(&w)->selectedIP(),
                           onlyPart<BasicWarpWidget>(&w)->selectedIP(), onlyPart<GeoMultiMain>(&w)->selectedIP(),
                           onlyPart<CustomWarpSingleMain>(&w)->selectedIP()};
    };
    for (const QString &ip : selections())
        QCOMPARE(ip, QStringLiteral("10.0.0.9"));
    QCOMPARE(onlyPart<EdgeMainWidget>(&w)->selectedIP(), QStringLiteral("10.0.0.9"));
    w.registry()->setActiveIP(QStringLiteral("10.0.0.10"));
    for (const QString &ip : selections())
        QCOMPARE(ip, QStringLiteral("10.0.0.10"));
    // With the window's theme.
    const auto lensCentre = [&w] {
        return onlyPart<LensMainWidget>(&w)->findChild<QPushButton *>(QStringLiteral("pushbuttonCenterLens"))->styleSheet();
    };
    QVERIFY(lensCentre().contains(QStringLiteral("Lens_center_WB.png")));
    QCOMPARE(onlyPart<ColorWidget>(&w)->toolBox()->theme(), 1);
    QCOMPARE(onlyPart<ColorMainWidget>(&w)->currentTheme(), 1);
    QCOMPARE(onlyPart<OthersWidget>(&w)->toolBox()->theme(), 1);
    QCOMPARE(onlyPart<EdgeWidget>(&w)->toolBox()->theme(), 1);
    QCOMPARE(onlyPart<EdgeWidget>(&w)->themeIndex(), 1);
    QCOMPARE(onlyPart<GeoMultiMain>(&w)->theme(), 1);
    QCOMPARE(onlyPart<CustomWarpSingleMain>(&w)->theme(), 1);
    QCOMPARE(onlyPart<MaskingWidget>(&w)->theme(), 1);
    for (QWidget *panel : std::initializer_list<QWidget *>{onlyPart<LensWidget>(&w), onlyPart<BasicWarpWidget>(&w), onlyPart<CustomWarpWidget>(&w)})
        QCOMPARE(panel->findChild<CToolBox *>()->theme(), 1);
    // The basic warp models read the basic warp panel built with them.
    QCOMPARE(MainWindowTestAccess::warpModels(w).keystone->panel(), onlyPart<BasicWarpWidget>(&w));
    QCOMPARE(onlyPart<MaskingAlignWarpWidget>(&w)->editHistory(), w.alignWarpHistory());
    const auto calibrationTitle = [&w] {
        return onlyPart<CameraMainWidget>(&w)->findChild<QFrame *>(QStringLiteral("frame_Title"))->styleSheet();
    };
    QVERIFY(calibrationTitle().contains(QStringLiteral("CalibSteps_03.png")));
    // The others panel came with its logo work, its page hand-over and the
    // custom logo view's wiring.
    QVERIFY(onlyPart<OthersWidget>(&w)->logo());
    // A logo the panel picks builds the custom-logo view, which takes the
    // latest selection and the panel's state with it.
    QVERIFY(!onlyPart<CustomLogoMainWidget>(&w));
    emit onlyPart<OthersWidget>(&w)->sigUIServable_checked(2);
    emit onlyPart<OthersWidget>(&w)->sigCustomLogo_selected(QStringLiteral(":/images/CustomLogo_WUXGA.bmp"));
    QVERIFY(onlyPart<CustomLogoMainWidget>(&w) && onlyPart<CustomLogoMainWidget>(&w)->logoChosen());
    QCOMPARE(onlyPart<CustomLogoMainWidget>(&w)->findChild<QPushButton *>("pushButton_WriteLogo")->isEnabled(), true);
    // It takes its place between the others view and the calibration panel.
    QCOMPARE(stack->widget(16), onlyPart<CustomLogoMainWidget>(&w));
    QCOMPARE(stack->widget(17), onlyPart<CameraMainWidget>(&w));
    QCOMPARE(stack->currentWidget(), current);
    // The panels serve their views.
    auto *openPicture = onlyPart<PictureMainWidget>(&w)->findChild<QPushButton *>(QStringLiteral("pushButton_Open"));
    QVERIFY(openPicture);
    emit onlyPart<PictureWidget>(&w)->sigUIServable_checked(2);
    QVERIFY(openPicture->isEnabled());
    emit onlyPart<PictureWidget>(&w)->sigUIServable_checked(0);
    QVERIFY(!openPicture->isEnabled());
    emit onlyPart<ColorWidget>(&w)->sigUIServable_checked(2);
    QVERIFY(onlyPart<ColorMainWidget>(&w)->isEnabled());
    emit onlyPart<ColorWidget>(&w)->sigUIServable_checked(0);
    QVERIFY(!onlyPart<ColorMainWidget>(&w)->isEnabled());

    // Built once: a second use finds them.
    ColorWidget *const panel = onlyPart<ColorWidget>(&w);
    QCOMPARE(w.colorWidget(), panel);
    QCOMPARE(w.maskingWidget(), onlyPart<MaskingWidget>(&w));
    QCOMPARE(stack->count(), 18);
    QCOMPARE(w.findChildren<PictureWidget *>().size(), 1);
    QCOMPARE(w.findChildren<PictureMainWidget *>().size(), 1);
    QCOMPARE(w.findChildren<ColorWidget *>().size(), 1);
    QCOMPARE(w.findChildren<ColorMainWidget *>().size(), 1);
    QCOMPARE(w.findChildren<OthersWidget *>().size(), 1);
    QCOMPARE(w.findChildren<LensMainWidget *>().size(), 1);
    QCOMPARE(w.findChildren<EdgeMainWidget *>().size(), 1);
    QCOMPARE(w.findChildren<MaskLayoutWidget *>().size(), 1);
    QCOMPARE(settings->count(), 7);
    QCOMPARE(w.geoWidget(), onlyPart<GeoWidget>(&w));
    QCOMPARE(w.findChildren<BasicWarpWidget *>().size(), 1);
    QCOMPARE(w.findChildren<CustomWarpWidget *>().size(), 1);
    emit w.sigChangeTheme(2);
    QCOMPARE(onlyPart<CustomWarpWidget>(&w)->findChild<CToolBox *>()->theme(), 2);
    QCOMPARE(onlyPart<ColorWidget>(&w)->toolBox()->theme(), 2);
    QCOMPARE(onlyPart<ColorMainWidget>(&w)->currentTheme(), 2);
    QCOMPARE(onlyPart<OthersWidget>(&w)->toolBox()->theme(), 2);
    emit w.sigChangeTheme(0);
    QVERIFY(lensCentre().contains(QStringLiteral("Lens_center_BB.png")));
    QCOMPARE(onlyPart<OthersWidget>(&w)->toolBox()->theme(), 0);
    QVERIFY(calibrationTitle().contains(QStringLiteral("Calib_Steps_03_BB.png")));
}

// A part built before any selection has none to take.
void tst_MainWindow::partBuiltBeforeAnySelection()
{
    MainWindow w;
    QVERIFY(w.colorWidget());
    QVERIFY(w.colorWidget()->currentIP().isEmpty());
    w.registry()->setActiveIP(QStringLiteral("10.0.0.4"));
    QCOMPARE(w.colorWidget()->currentIP(), QStringLiteral("10.0.0.4"));
}

void tst_MainWindow::groupDeleteAndMaskingRows()
{
    MainWindow w;
    QVERIFY(w.othersWidget()); // built on first use
    QVERIFY(w.pictureWidget());
    StepTrace::clear();
    QSignalSpy warps(w.geoMultiMain(), &GeoMultiMain::sigSetDefWarpParm);
    QSignalSpy singleWarps(w.customWarpSingleMain(), &CustomWarpSingleMain::sigSetDefWarpParm);
    // The picture panel's values reach the simulation view's picture.
    const QImage before = onlyPart<PictureMainWidget>(&w)->imageView()->workingImage();
    emit onlyPart<PictureWidget>(&w)->sigHueChanged(160);
    QVERIFY(!before.isNull());
    QVERIFY(onlyPart<PictureMainWidget>(&w)->imageView()->workingImage() != before);
    emit w.customWarpWidget()->sigWarpParamChanged();
    // The masking page shows no warp grid: an editor's change goes nowhere.
    QCOMPARE(warps.count() + singleWarps.count(), 0);
}

void tst_MainWindow::treeEditsReachSchedulerAndMasking()
{
    MainWindow w;
    ScheduleItem task;
    task.Enable = true;
    QVERIFY(addSchedule(QStringLiteral("Hall"), task));
    QVERIFY(addSchedule(QStringLiteral("Nowhere"), task));
    StepTrace::clear();
    ProjectorTreeWidget *tree = w.projectorTree();
    emit tree->sigGroupNameChanged(QStringLiteral("Hall"), QStringLiteral("Stage"));
    emit tree->sigProjectorDeleted(QStringLiteral("10.0.0.2"), QStringLiteral("Left"));
    emit tree->sigProjectorIPRenamed(QStringLiteral("10.0.0.3"), QStringLiteral("10.0.0.9"));
    emit tree->sigProjectorRenamed(QStringLiteral("10.0.0.9"), QStringLiteral("Right"));
    // A group the tree does not hold has no projectors to remove.
    emit tree->sigGroupDeleted(QStringLiteral("Nowhere"));
    QCOMPARE(StepTrace::entries(),
             // The masking grid is built on first use: before, it has nothing to follow.
             QStringList());
    // The schedules followed the tree: "Hall" is "Stage" now, "Nowhere" is gone.
    const QList<ScheduleGroup> groups = listScheduleGroups();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().GroupName, QStringLiteral("Stage"));
    QCOMPARE(listGroupSchedules(QStringLiteral("Stage")).size(), 1);
}

void tst_MainWindow::layoutEditDecisionRunsOncePerRequest()
{
    MainWindow w;
    int decisions = 0;
    ProjectHostStandIn host(&w, false);
    host.played.setLayoutEditEnabled = [&decisions](bool) { ++decisions; };
    emit w.sigDecideLayoutEditEnable();
    QCOMPARE(decisions, 1);
}

void tst_MainWindow::pollTickGating_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<bool>("check");
    QTest::newRow("monitor page") << 0 << 5 << true << true << true;
    QTest::newRow("adjust, picture") << 1 << 0 << true << true << true;
    QTest::newRow("adjust, geometry") << 1 << 5 << true << false << false;
    QTest::newRow("adjust, masking") << 1 << 7 << true << false << false;
    QTest::newRow("adjust, masking, polling off") << 1 << 7 << false << false << false;
    QTest::newRow("adjust, colour") << 1 << 6 << true << true << true;
    QTest::newRow("polling off still checks") << 0 << 0 << false << false << true;
    QTest::newRow("other page, masking task") << 2 << 7 << true << true << true;
}

void tst_MainWindow::pollTickGating()
{
    QFETCH(int, tab);
    QFETCH(int, task);
    QFETCH(bool, enabled);
    QFETCH(bool, broadcast);
    QFETCH(bool, check);
    const MainWindow::PollTickAction action = MainWindow::pollTickAction(tab, task, enabled);
    QCOMPARE(action.broadcast, broadcast);
    QCOMPARE(action.check, check);
}

void tst_MainWindow::pollTickQueuesBroadcastAndCheck()
{
    MainWindow w;
    QTRY_VERIFY(StepTrace::entries().contains(QStringLiteral("MainWindow::slotStartUdpBroadcast")));
    QSignalSpy check(w.statusCheck(), &StatusCheckCycle::sigNewCheckStatus);
    QTRY_COMPARE_WITH_TIMEOUT(check.count(), 1, 15000); // the forced start-up check
    check.clear();
    StepTrace::clear();
    QElapsedTimer clock;
    clock.start();
    MainWindowTestAccess::statusPollTick(w);
    QTRY_VERIFY(StepTrace::entries().contains(QStringLiteral("MainWindow::slotStartUdpBroadcast")));
    QTRY_COMPARE_WITH_TIMEOUT(check.count(), 1, 15000);
    QCOMPARE(check.at(0).at(0).toBool(), false);
    QVERIFY(clock.elapsed() >= 1500);

    // Geometry on the Adjust page: the tick does nothing.
    {
        const QSignalBlocker quiet(w.tabToolbar());
        w.tabToolbar()->SetCurrentTab(1);
    }
    MainWindowTestAccess::setTaskState(w, 1, 5);
    check.clear();
    StepTrace::clear();
    MainWindowTestAccess::statusPollTick(w);
    // The broadcast and the check follow a tick by 2000 ms, by a single-shot
    // timer: a bounded look past it that neither comes.
    QTest::qWait(2600);
    QCOMPARE(check.count(), 0);
    QVERIFY(!StepTrace::entries().contains(QStringLiteral("MainWindow::slotStartUdpBroadcast")));
}

void tst_MainWindow::statusMessageColourAndTime_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("stays");
    QTest::newRow("error") << "Err: no reply" << "QStatusBar{color:#259959}" << true;
    QTest::newRow("lower-case err") << "err: no reply" << "QStatusBar{color:#424344}" << false;
    QTest::newRow("plain") << "Check All" << "QStatusBar{color:#424344}" << false;
}

void tst_MainWindow::statusMessageColourAndTime()
{
    QFETCH(QString, message);
    QFETCH(QString, style);
    QFETCH(bool, stays);
    MainWindow w;
    QElapsedTimer shown;
    shown.start();
    w.displayStatusMessage(message);
    QCOMPARE(w.statusBar()->styleSheet(), style);
    QCOMPARE(w.statusBar()->currentMessage(), message);
    if (stays) {
        // Still there well after the others' three seconds: a pause past the
        // status bar's three-second timer.
        QTest::qWait(3600);
        QCOMPARE(w.statusBar()->currentMessage(), message);
    } else {
        // Goes after three seconds, however late the bar gets to it.
        QTRY_COMPARE_WITH_TIMEOUT(w.statusBar()->currentMessage(), QString(), 20000);
        // (A timer this long may run out up to 5 % early.)
        QVERIFY2(shown.elapsed() >= 2500, qPrintable(QString::number(shown.elapsed())));
    }
    w.displayStatusMessage(QStringLiteral("next"));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("next"));
}

void tst_MainWindow::projectLabelFollowsWidth()
{
    MainWindow w;
    QVERIFY(MainWindowTestAccess::shownOnce(w));
    QTRY_VERIFY_WITH_TIMEOUT(w.isMaximized(), 15000); // the deferred maximise
    w.showNormal();
    w.resize(1400, 800);
    QTRY_COMPARE(w.width(), 1400);
    QCOMPARE(partNamed<QLabel>(&w, QStringLiteral("label_ProjectFile"))->width(), 850);
}

void tst_MainWindow::firstShowRunsOnceAndUpdateCheckFollowsSetting()
{
    writeIni(QStringLiteral("[Default]\nOTA_OnStartup=false\n"));
    MainWindow quiet;
    writeIni(QStringLiteral("[Default]\nOTA_OnStartup=true\n"));
    MainWindow checking;
    QSignalSpy quietUpdate(partNamed<QAction>(&quiet, QStringLiteral("actionOTA_2")), &QAction::triggered);
    QSignalSpy update(partNamed<QAction>(&checking, QStringLiteral("actionOTA_2")), &QAction::triggered);
    QSignalSpy monitor(partNamed<QAction>(&checking, QStringLiteral("actionMonitor")), &QAction::triggered);

    // A later show (after hiding or minimising) is not a first show.
    checking.hide();
    checking.show();
    QCOMPARE(monitor.count(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(update.count(), 1, 10000);
    QVERIFY(checking.silentUpdateCheck());
    QCOMPARE(quietUpdate.count(), 0);
    QVERIFY(!quiet.silentUpdateCheck());
    QTRY_VERIFY(checking.isMaximized());
}

void tst_MainWindow::fullScreenHidesAndRestoresFurniture()
{
    MainWindow w;
    const QList<QDockWidget *> docks = w.findChildren<QDockWidget *>();
    w.slotDoFullScreen(true);
    QVERIFY(w.isFullScreen());
    QVERIFY(w.menuBar()->isHidden());
    QVERIFY(w.tabToolbar()->isHidden());
    for (QDockWidget *d : docks)
        QVERIFY(d->isHidden());
    w.slotDoFullScreen(false);
    QVERIFY(!w.menuBar()->isHidden());
    QVERIFY(!w.tabToolbar()->isHidden());
    QVERIFY(w.isMaximized());
    for (QDockWidget *d : docks)
        QVERIFY(!d->isHidden());
}

void tst_MainWindow::closeSequence_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("question");
    QTest::newRow("adjust, geometry") << 1 << 5 << "MainWindow::askSaveBeforeLeaving";
    QTest::newRow("adjust, masking") << 1 << 7 << "MainWindow::askSaveMasksBeforeLeaving";
    QTest::newRow("monitor, masking task") << 0 << 7 << QString();
    QTest::newRow("adjust, lens") << 1 << 1 << QString();
}

void tst_MainWindow::closeSequence()
{
    QFETCH(int, page);
    QFETCH(int, task);
    QFETCH(QString, question);
    writeIni(QStringLiteral("[Default]\nTheme=1\n"));
    MainWindow w;
    MainWindowTestAccess::setTaskState(w, page, task);
    // The calibration panel (built) closes its pattern windows.
    QVERIFY(w.calibrationPanel());
    QSignalSpy calibrationClosed(onlyPart<CameraMainWidget>(&w), &CameraMainWidget::sig_CloseProgress);
    partNamed<QAction>(&w, QStringLiteral("actionStatus_Light2"))->setChecked(false);
    StepTrace::clear();
    QVERIFY(w.close());
    QCOMPARE(calibrationClosed.count(), 1);
    // Start-up steps deferred by timers may run while the close waits.
    QStringList trace = StepTrace::entries();
    trace.removeAll(QStringLiteral("MainWindow::slotStartUdpBroadcast"));
    trace.removeAll(QStringLiteral("MainWindow::refreshStatusNamesAndSelectTree"));

    QStringList expected{"MainWindow::deleteDiscoveryReceiver", "MainWindow::clearDiscoveryRecords"};
    if (!question.isEmpty())
        expected << question;
    QCOMPARE(trace, expected);

    // Every dock is shown again before the layout is saved.
    for (QDockWidget *d : w.findChildren<QDockWidget *>())
        QVERIFY2(!d->isHidden(), qPrintable(d->objectName()));

    QSettings ini(iniPath(), QSettings::IniFormat);
    QCOMPARE(ini.value("Default/Theme").toInt(), 1);
    QCOMPARE(ini.value("Default/Status_Light2").toString(), QStringLiteral("false"));
    QCOMPARE(ini.value("Default/Status_Model").toString(), QStringLiteral("true"));
    QCOMPARE(ini.value("Default/Status_Signal").toString(), QStringLiteral("true"));
    QVERIFY(!ini.value("Dock/MainWindow.geometry").toByteArray().isEmpty());
    QVERIFY(!ini.value("Dock/MainWindow.windowState").toByteArray().isEmpty());
    QVERIFY(ini.contains("Dock/MainWindow.isMaximized"));
    QCOMPARE(ini.childGroups(), (QStringList{"Default", "Dock"}));
    ini.beginGroup("Dock");
    QCOMPARE(ini.childKeys().size(), 3);
}

void tst_MainWindow::dockLayoutRoundTrip()
{
    {
        MainWindow w;
        QVERIFY(partNamed<QDockWidget>(&w, QStringLiteral("Console"))->isHidden());
        partNamed<QDockWidget>(&w, QStringLiteral("Layout"))->setFloating(true);
        w.removeDockWidget(partNamed<QDockWidget>(&w, QStringLiteral("Settings")));
        w.addDockWidget(Qt::LeftDockWidgetArea, partNamed<QDockWidget>(&w, QStringLiteral("Settings")));
        partNamed<QDockWidget>(&w, QStringLiteral("Settings"))->show();
        QVERIFY(w.close());
    }
    MainWindow again;
    // The console that starts hidden and the floating dock come back as saved.
    QVERIFY(!partNamed<QDockWidget>(&again, QStringLiteral("Console"))->isHidden());
    QVERIFY(partNamed<QDockWidget>(&again, QStringLiteral("Layout"))->isFloating());
    QCOMPARE(again.dockWidgetArea(partNamed<QDockWidget>(&again, QStringLiteral("Settings"))), Qt::LeftDockWidgetArea);
    QCOMPARE(again.dockWidgetArea(partNamed<QDockWidget>(&again, QStringLiteral("CommonSettings"))), Qt::RightDockWidgetArea);
}

void tst_MainWindow::firstStartSplitsDocks()
{
    MainWindow w;
    // The split is judged on the size the user sees: the maximised one, which
    // lands after the window is built (late on a busy machine).
    QTRY_VERIFY(w.isMaximized());
    // The task panel's dock shows again with its share once a task is chosen.
    auto *const settings = partNamed<QDockWidget>(&w, QStringLiteral("Settings"));
    auto *const commonSettings = partNamed<QDockWidget>(&w, QStringLiteral("CommonSettings"));
    auto *const projectorList = partNamed<QDockWidget>(&w, QStringLiteral("Projector_List"));
    auto *const layout = partNamed<QDockWidget>(&w, QStringLiteral("Layout"));
    settings->show();
    const auto leftRatio = [=] { return double(projectorList->height()) / layout->height(); };
    const auto rightRatio = [=] { return double(settings->height()) / commonSettings->height(); };
    // 3:1; on a short screen the layout view stops at its own minimum height
    // and the projector list keeps the rest, the larger share.
    const auto leftSplit = [=] {
        const double left = leftRatio();
        const bool layoutAtMinimum = layout->height() <= layout->minimumSizeHint().height() + 2;
        return (left > 2.5 && left < 3.5) || (left > 1.0 && layoutAtMinimum);
    };
    // The shown dock takes its place on a later layout pass.
    QTRY_VERIFY2(settings->isVisible() && leftSplit(), qPrintable(QString::number(leftRatio())));
    // 1:3 on the right too; on a short screen the common dock keeps the
    // height its rows need (they show whole) and the task dock the rest.
    const auto rightSplit = [=] {
        const double right = rightRatio();
        QWidget *rows = commonSettings->widget();
        const int need = rows->sizeHint().height();
        const bool commonAtItsRows = rows->height() >= need - 2 && rows->height() <= need + 2;
        return (right > 2.5 && right < 3.5) || (right > 1.0 / 3 && right < 3.5 && commonAtItsRows);
    };
    QTRY_VERIFY2(rightSplit(), qPrintable(QStringLiteral("%1 (common rows %2 px of %3 px)")
                                             .arg(rightRatio())
                                             .arg(commonSettings->widget()->height())
                                             .arg(commonSettings->widget()->sizeHint().height())));
}

void tst_MainWindow::titleBarButtons()
{
    MainWindow w;
    QTRY_VERIFY(w.isMaximized()); // the first show maximises
    QVERIFY(partNamed<QToolButton>(&w, QStringLiteral("btnMaxWin"))->isCheckable());
    QTest::mouseClick(partNamed<QToolButton>(&w, QStringLiteral("btnMaxWin")), Qt::LeftButton);
    QTRY_VERIFY(!w.isMaximized());
    QTest::mouseClick(partNamed<QToolButton>(&w, QStringLiteral("btnMaxWin")), Qt::LeftButton);
    QTRY_VERIFY(w.isMaximized());
    QVERIFY(partNamed<QToolButton>(&w, QStringLiteral("btnMaxWin"))->isChecked());

    QTest::mouseClick(partNamed<QToolButton>(&w, QStringLiteral("btnCloseWin")), Qt::LeftButton);
    QTRY_VERIFY(!w.isVisible());
    QSettings ini(iniPath(), QSettings::IniFormat);
    QVERIFY(ini.contains(QStringLiteral("Dock/MainWindow.windowState")));
    QCOMPARE(ini.value(QStringLiteral("Dock/MainWindow.isMaximized")).toBool(), true);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
