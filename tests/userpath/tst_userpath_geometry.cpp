// The geometry task as the user reaches it: the ribbon's "Geometry" button
// shows the active warp's page, a typed value reaches the projector and the
// project, "Single View" brings the preview that follows the change, and a
// group's "Reset" goes to the projector.
#include "UserPath.h"

#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "project/Project.h"
#include "warpeditor/DMeshWidget.h"

#include <QComboBox>
#include <QDockWidget>
#include <QToolButton>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>

using namespace UserPath;

class tst_UserPathGeometry : public QObject
{
    Q_OBJECT
private slots:
    void geometryTaskSendsPreviewsAndResets();
    void customWarpOnAChip472Projector();
    void aProjectorNotReadShowsNoWarp_data();
    void aProjectorNotReadShowsNoWarp();
    void anotherProjectorShowsNoWarpUntilRead();
    void aHiddenPanelIsNotLeftBusy_data();
    void aHiddenPanelIsNotLeftBusy();
};

void tst_UserPathGeometry::geometryTaskSendsPreviewsAndResets()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));

    // The panel shows the basic warp page of the projector's active warp
    // (this model family: keystone) and reads its values.
    auto *geo = s.w->findChild<GeoWidget *>();
    auto *basic = s.w->findChild<BasicWarpWidget *>();
    QVERIFY(geo && basic);
    QTRY_VERIFY_WITH_TIMEOUT(basic->isVisible(), 15000);
    auto *keystone = basic->findChild<QGroupBox *>(QStringLiteral("groupBox_Keystone"));
    QTRY_VERIFY(keystone->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("*warp.keystoneh ?")),
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(basic->cmdMode(), int(BasicWarpWidget::CmdModeNone), 10000);

    // "Single View": the basic single view comes up with the preview.
    QAbstractButton *single = buttonByText(s.w.get(), QStringLiteral("Single View"));
    QVERIFY(single);
    QTest::mouseClick(single, Qt::LeftButton);
    auto *singleView = s.w->findChild<BasicWarpSingleMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(singleView->isVisible(), 10000);
    DMeshWidget *preview = singleView->preview();
    QTRY_VERIFY(preview->warpModel() != nullptr);
    QCOMPARE(preview->panelWidth(), 3840);
    QCOMPARE(preview->pitch(), 32);
    QTRY_COMPARE_WITH_TIMEOUT(basic->cmdMode(), int(BasicWarpWidget::CmdModeNone), 10000);

    auto nodes = [preview] {
        QVector<QPointF> list;
        for (int c = 0; c <= preview->nodeCols(); c += 10)
            for (int r = 0; r <= preview->nodeRows(); r += 5)
                list << preview->warpedNode(c, r);
        return list;
    };
    const QVector<QPointF> unwarped = nodes();

    // A typed keystone value goes to the projector with its leading, lands
    // in the project and warps the preview.
    // The panel takes input once the multi view's build no longer points it
    // at other projectors.
    auto *spin = basic->findChild<QSpinBox *>(QStringLiteral("spinboxKeystoneH"));
    QTRY_VERIFY_WITH_TIMEOUT(spin->isEnabled(), 20000);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("12"));
    QTest::keyClick(spin, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("*warp.keystoneh = 12")),
                             5000);
    QTRY_VERIFY_WITH_TIMEOUT(nodes() != unwarped, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const AdjustItem &item : Project::loadAllAdjustSettings(projectFile, QStringLiteral("127.0.0.2")))
                if (item.item == QLatin1String("Warp_KeystoneH"))
                    return item.value == QLatin1String("12");
            return false;
        }(),
        5000);

    // Pictures of the window in the three themes, for a look by eye.
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("geometry")));

    // The group's "Reset" resets the projector and the preview.
    QAbstractButton *reset = buttonByText(keystone, QStringLiteral("Reset"));
    QVERIFY(reset);
    QTest::mouseClick(reset, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op warp.keystone.reset")),
                             5000);
    QCOMPARE(spin->value(), 0);
    QTRY_VERIFY(nodes() == unwarped);
    // The projector holds the reset value too: a read answered later shows 0.
    QTRY_VERIFY_WITH_TIMEOUT(!s.sim.lines().filter(QRegularExpression(QStringLiteral("^set 127\\.0\\.0\\.2:\\d+ warp\\.keystoneh = 0$"))).isEmpty(), 5000);

    // "Multi View" goes back to the multi-projector view.
    QAbstractButton *multi = buttonByText(singleView, QStringLiteral("Multi View"));
    QVERIFY(multi);
    QTest::mouseClick(multi, Qt::LeftButton);
    QTRY_VERIFY(!singleView->isVisible());
    QCOMPARE(s.w->geoMultiView(), 1);
}

void tst_UserPathGeometry::customWarpOnAChip472Projector()
{
    // The QW-5300 takes 6 for its custom warp; choosing "Custom Warp" sets
    // it, and the selector shows "Custom Warp" when the projector is read
    // again.
    Session s;
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY(s.start({ip + QStringLiteral(",model=QW-5300,state=2"), QStringLiteral("127.0.0.3,model=QW-5300,state=2")}));
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(ip));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *geo = s.w->findChild<GeoWidget *>();
    auto *selector = geo->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    QTRY_VERIFY_WITH_TIMEOUT(geo->isVisible() && geo->cmdMode() == GeoWidget::CmdModeNone && selector->isEnabled()
                                 && selector->currentText() == QLatin1String("Keystone"),
                             15000);

    QSignalSpy outcome(geo, &GeoWidget::sigGetSetActiveWarpCompleted);
    QVERIFY(pickFromList(selector, QStringLiteral("Custom Warp")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(ip).contains(QStringLiteral("op active.warp = 6")), 10000);
    QVERIFY(!s.received(ip).contains(QStringLiteral("op active.warp = 5")));
    QTRY_VERIFY_WITH_TIMEOUT(!outcome.isEmpty(), 10000);
    QCOMPARE(outcome.first().at(1).toString(), QStringLiteral("Custom Warp"));
    QTRY_COMPARE_WITH_TIMEOUT(geo->cmdMode(), int(GeoWidget::CmdModeNone), 10000);

    // Another projector and back: the page reads the active warp again.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QTRY_COMPARE_WITH_TIMEOUT(geo->selectedIP(), QStringLiteral("127.0.0.3"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(geo->cmdMode(), int(GeoWidget::CmdModeNone), 10000);
    const int queries = s.received(ip).count(QStringLiteral("op active.warp ?"));
    QVERIFY(s.clickTree(ip));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(ip).count(QStringLiteral("op active.warp ?")) > queries, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(geo->selectedIP() == ip && geo->cmdMode() == GeoWidget::CmdModeNone, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(selector->currentText(), QStringLiteral("Custom Warp"), 10000);

    // Pictures of the page with the custom warp in the three themes, for a look by eye.
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("geometry-chip472-custom")));
}

namespace {
// Chooses `ip` in the tree, opens Adjust > Geometry and switches to the
// single view; the Geometry panel once it is shown and idle, or null.
GeoWidget *openSingleGeometry(Session &s, const QString &ip)
{
    if (!s.clickTree(ip) || !QTest::qWaitFor([&] { return s.w->tabToolbar()->IsPageEnabled(1); }, 10000)
        || !s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")))
        return nullptr;
    auto *geo = s.w->findChild<GeoWidget *>();
    if (!geo || !QTest::qWaitFor([geo] { return geo->isVisible() && !geo->busy(); }, 30000))
        return nullptr;
    QAbstractButton *single = buttonByText(s.w.get(), QStringLiteral("Single View"));
    if (!single)
        return nullptr;
    QTest::mouseClick(single, Qt::LeftButton);
    return geo;
}
} // namespace

void tst_UserPathGeometry::aProjectorNotReadShowsNoWarp_data()
{
    QTest::addColumn<QString>("projector");
    QTest::newRow("fixed-list family, standby") << QStringLiteral("127.0.0.4");
    QTest::newRow("another model, imaging") << QStringLiteral("127.0.0.3");
}

// Whatever the geometry panel shows of a projector's warp it has read from
// that projector: from the click on the projector until the panel has
// settled, it never shows a warp (its selector, its groups) before the
// projector answered a question of the geometry's; while it waits it says
// so.
void tst_UserPathGeometry::aProjectorNotReadShowsNoWarp()
{
    QFETCH(QString, projector);
    Session s;
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    GeoWidget *geo = openSingleGeometry(s, QStringLiteral("127.0.0.2"));
    QVERIFY(geo);
    QTRY_VERIFY_WITH_TIMEOUT(!geo->busy(), 30000);

    const int before = s.received(projector).size();
    const auto geometryAnswered = [&] {
        for (const QString &line : s.received(projector).mid(before))
            if (line.contains(QLatin1String("warp"), Qt::CaseInsensitive))
                return true;
        return false;
    };
    auto *selector = geo->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    QStringList seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!geo->isVisible() || geometryAnswered())
            return;
        QString shown;
        if (selector->isVisible() && !selector->currentText().isEmpty())
            shown += QStringLiteral("selector \"%1\" ").arg(selector->currentText());
        for (QGroupBox *g : geo->findChildren<QGroupBox *>())
            if (g->isVisible() && g->isEnabled())
                shown += QStringLiteral("group \"%1\" ").arg(g->title());
        if (!shown.isEmpty() && !seen.contains(shown))
            seen << shown;
    });
    look.start(5);
    QVERIFY(s.clickTree(projector));
    QTRY_VERIFY_WITH_TIMEOUT(!geo->busy(), 30000);
    settleLayout();
    look.stop();
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        s.w->grab().save(QStringLiteral("%1/geometry-not-read-%2.png").arg(shots, projector));
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1String("; "))));
}

// Two imaging projectors with different active warps, in the single view:
// once the second is chosen, the panel shows nothing of the first one's warp
// (its selector text, its groups) as the second's and takes no input until it has read
// the second; then it shows the second's warp. The single view's preview
// never shows the first one's warped grid meanwhile. Neither projector is
// written.
void tst_UserPathGeometry::anotherProjectorShowsNoWarpUntilRead()
{
    const QString first = QStringLiteral("127.0.0.2");
    const QString second = QStringLiteral("127.0.0.3");
    Session s;
    // Late answers keep the time between the click and the second
    // projector's answer long enough to be seen.
    s.simExtra << QStringLiteral("--delay") << QStringLiteral("150");
    QVERIFY(s.start({first + QStringLiteral(",model=QW-5300,state=2,preset=active.warp=0,preset=warp.keystoneh=12"),
                     second + QStringLiteral(",model=QW-5300,state=2,preset=active.warp=2")}));
    QVERIFY(s.waitConnected(2));
    GeoWidget *geo = openSingleGeometry(s, first);
    QVERIFY(geo);
    auto *basic = s.w->findChild<BasicWarpWidget *>();
    auto *selector = geo->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    QVERIFY(basic && selector);
    const auto settled = [&](const QString &ip, const QString &warp) {
        return geo->selectedIP() == ip && !geo->busy() && geo->cmdMode() == GeoWidget::CmdModeNone
               && basic->cmdMode() == BasicWarpWidget::CmdModeNone && selector->isEnabled()
               && selector->currentText() == warp;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(first, QStringLiteral("Keystone")), 30000);
    QVERIFY(basic->findChild<QGroupBox *>(QStringLiteral("groupBox_Keystone"))->isVisible());
    // The first projector's keystone as the single view draws it.
    auto *singleView = s.w->findChild<BasicWarpSingleMain *>();
    QVERIFY(singleView);
    DMeshWidget *preview = singleView->preview();
    const auto nodes = [preview] {
        QVector<QPointF> list;
        for (int c = 0; c <= preview->nodeCols(); c += 10)
            for (int r = 0; r <= preview->nodeRows(); r += 5)
                list << preview->warpedNode(c, r);
        return list;
    };
    QTRY_VERIFY_WITH_TIMEOUT(singleView->isVisible() && preview->isVisible() && preview->warpModel(), 10000);
    const QVector<QPointF> plain = [preview] {
        QVector<QPointF> list;
        for (int c = 0; c <= preview->nodeCols(); c += 10)
            for (int r = 0; r <= preview->nodeRows(); r += 5)
                list << preview->baseNode(c, r);
        return list;
    }();
    QTRY_VERIFY_WITH_TIMEOUT(nodes() != plain, 10000);
    const QVector<QPointF> firstWarp = nodes();
    // What the panel shows, every few milliseconds from the click until it
    // has settled on the second projector.
    auto *wait = geo->findChild<QLabel *>(QStringLiteral("labelBusy"));
    QVERIFY(wait);
    QStringList faults;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!geo->isVisible())
            return;
        QStringList groups;
        bool input = selector->isEnabled();
        for (QGroupBox *g : geo->findChildren<QGroupBox *>()) {
            if (!g->isVisible())
                continue;
            groups << g->objectName();
            input = input || g->isEnabled();
        }
        const QString shown = QStringLiteral("%1, selector \"%2\", groups %3")
                                  .arg(input ? QStringLiteral("input")
                                             : wait->isVisible() ? QStringLiteral("no input, busy")
                                                                 : QStringLiteral("no input, not said"),
                                       selector->currentText(), groups.join(QLatin1Char(' ')));
        const bool oldWarp = selector->currentText() == QLatin1String("Keystone")
                             || groups.contains(QStringLiteral("groupBox_Keystone"));
        const bool notRead = input && selector->currentText() != QLatin1String("Pincushion");
        // Held without a word: the user cannot tell why.
        const bool silent = !input && !wait->isVisible();
        if ((oldWarp || notRead || silent) && !faults.contains(shown))
            faults << shown;
        const QString drawn = QStringLiteral("the preview draws the first projector's warp");
        if (preview->isVisible() && nodes() == firstWarp && !faults.contains(drawn))
            faults << drawn;
    });
    look.start(5);
    QVERIFY(s.clickTree(second));
    QTRY_VERIFY_WITH_TIMEOUT(settled(second, QStringLiteral("Pincushion")), 30000);
    look.stop();
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
    QVERIFY(basic->findChild<QGroupBox *>(QStringLiteral("groupBox_Pincushion"))->isVisible());
    for (const QString &ip : {first, second})
        QVERIFY2(s.writes(ip).isEmpty(), qPrintable(ip + QStringLiteral(": ") + s.writes(ip).join(QLatin1Char('|'))));
}

void tst_UserPathGeometry::aHiddenPanelIsNotLeftBusy_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("task dock closed") << false;
    QTest::newRow("multi view full screen") << true;
}

// The geometry panel is hidden while the user picks another projector: its
// dock closed (the pick in the tree shows it again), or the multi view full
// screen (the pick is a click on the projector's cell, the docks come back
// when the full screen is left). Once the panel shows again it has read the
// new projector (or reads it then) and takes input; it is not left busy
// until the task is entered again.
void tst_UserPathGeometry::aHiddenPanelIsNotLeftBusy()
{
    QFETCH(bool, fullScreen);
    const QString first = QStringLiteral("127.0.0.2");
    const QString second = QStringLiteral("127.0.0.3");
    Session s;
    QVERIFY(s.start({first + QStringLiteral(",model=QW-5300,state=2,preset=active.warp=0"),
                     second + QStringLiteral(",model=QW-5300,state=2,preset=active.warp=2")}));
    QVERIFY(s.waitConnected(2));
    GeoWidget *geo = openSingleGeometry(s, first);
    QVERIFY(geo);
    auto *selector = geo->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    auto *wait = geo->findChild<QLabel *>(QStringLiteral("labelBusy"));
    QVERIFY(selector && wait);
    const auto settledOn = [&](const QString &warp) {
        return geo->isVisible() && !wait->isVisible() && selector->isEnabled() && selector->currentText() == warp;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settledOn(QStringLiteral("Keystone")), 30000);
    auto *dock = s.w->findChild<QDockWidget *>(QStringLiteral("Settings"));
    QVERIFY(dock && dock->isVisible());
    if (fullScreen) {
        QAbstractButton *toMulti = buttonByText(s.w.get(), QStringLiteral("Multi View"));
        QVERIFY(toMulti);
        QTest::mouseClick(toMulti, Qt::LeftButton);
        auto *view = s.w->findChild<GeoMultiMain *>();
        QTRY_VERIFY_WITH_TIMEOUT(view && view->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(settledOn(QStringLiteral("Keystone")), 60000);
        auto *full = view->findChild<QToolButton *>(QStringLiteral("toolButton_Fullscreen"));
        QVERIFY(full && full->isVisible());
        QTest::mouseClick(full, Qt::LeftButton);
        QTRY_VERIFY(!dock->isVisible());
        DMeshWidget *cell = nullptr;
        for (DMeshWidget *p : view->findChildren<DMeshWidget *>())
            if (p->isVisible() && p->mIp == second)
                cell = p;
        QVERIFY(cell);
        QTest::mouseClick(cell, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(geo->selectedIP(), second, 10000);
        QVERIFY(!dock->isVisible());
        QTest::mouseClick(full, Qt::LeftButton);
    } else {
        auto *close = dock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
        QVERIFY(close && close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(!dock->isVisible());
        QVERIFY(s.clickTree(second));
        QTRY_COMPARE_WITH_TIMEOUT(geo->selectedIP(), second, 10000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(dock->isVisible(), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(settledOn(QStringLiteral("Pincushion")),
                              qPrintable(QStringLiteral("busy note %1, input %2, selector \"%3\"")
                                             .arg(wait->isVisible())
                                             .arg(selector->isEnabled())
                                             .arg(selector->currentText())),
                              30000);
}

QTEST_MAIN(tst_UserPathGeometry)
#include "tst_userpath_geometry.moc"
