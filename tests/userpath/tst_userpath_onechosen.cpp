// A change goes to the projector shown as chosen, and only there, and the
// views show each projector as it is now: the geometry panel on the task's
// first visit and right after a click, a projector replaced by another model,
// a deleted projector's records, the multi view after the single view changed
// a warp, the blend preview after the projector's place changed. Every
// simulator's printout is read: the other projectors receive no write.
#include "CustomWarpPath.h"
#include "ProjectPath.h"

#include "MainWindowTestAccess.h"

#include "catalogue/cataloguelabels.h"
#include "edgeblend/EdgeMainItem.h"
#include "edgeblend/EdgeWidget.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "layout/LayoutPreviewIconWidget.h"
#include "link/MyTcpSocket.h"
#include "mainwindow/StepTrace.h"
#include "picture/PictureWidget.h"
#include "project/Project.h"
#include "projectors/ProjectorTreeWidget.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusColumns.h"
#include "warpeditor/DMeshWidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTableView>

using namespace UserPath;

namespace {

// Six projectors of three models (two command leadings), a 3 x 2 wall.
QStringList sixProjectors()
{
    return {QStringLiteral("127.0.0.2,model=QT-4K750,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2"),
            QStringLiteral("127.0.0.4,model=QW-5300,state=2"),  QStringLiteral("127.0.0.5,model=QT-4K750,state=2"),
            QStringLiteral("127.0.0.6,model=QL-1080,state=2"),  QStringLiteral("127.0.0.7,model=QW-5300,state=2")};
}

QByteArray sixList()
{
    return "Group, Select, IP, Name, Col, Row, Port, Model\n"
           "Wall,1,,,3,2\n"
           " ,1,127.0.0.2,A,0,0,7000,\n"
           " ,1,127.0.0.3,B,1,0,7000,\n"
           " ,1,127.0.0.4,C,2,0,7000,\n"
           " ,1,127.0.0.5,D,0,1,7000,\n"
           " ,1,127.0.0.6,E,1,1,7000,\n"
           " ,1,127.0.0.7,F,2,1,7000,\n";
}

QStringList sixAddresses()
{
    QStringList ips;
    for (int i = 2; i <= 7; ++i)
        ips << QStringLiteral("127.0.0.%1").arg(i);
    return ips;
}

// The writes each address received after `before` (its count then), one
// line per address that received any.
QStringList writesSince(Session &s, const QMap<QString, int> &before)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QStringList now = s.writes(it.key()).mid(it.value());
        if (!now.isEmpty())
            out << it.key() + QStringLiteral(": ") + now.join(QLatin1Char('|'));
    }
    return out;
}

QMap<QString, int> writeCounts(Session &s, const QStringList &ips)
{
    QMap<QString, int> counts;
    for (const QString &ip : ips)
        counts.insert(ip, s.writes(ip).size());
    return counts;
}

// A click on a spin box's up arrow, where the user clicks it.
void clickUpArrow(QSpinBox *spin)
{
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.rect = spin->rect();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
    QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
}

// The preview of a projector in the multi geometry view.
DMeshWidget *previewOf(GeoMultiMain *view, const QString &ip)
{
    for (DMeshWidget *p : view->previews())
        if (p && p->mIp == ip)
            return p;
    return nullptr;
}

// A cell of a projector's status row.
QString statusCell(Session &s, const QString &ip, int column)
{
    auto *table = s.w->findChild<QTableView *>(QStringLiteral("tableViewStatus"));
    for (int row = 0; row < table->model()->rowCount(); ++row)
        if (table->model()->index(row, StatusColumns::IpAddress).data().toString() == ip)
            return table->model()->index(row, column).data().toString();
    return QString();
}

} // namespace

class tst_UserPathOneChosen : public QObject
{
    Q_OBJECT
private slots:
    void geometryFirstVisitActsOnTheChosenOnly();
    void geometryPanelReadsTheProjectorChosenAway();
    void replacedModelIsFollowedWhenItAnswersAgain();
    void deletedProjectorLeavesNothingInTheProject();
    void multiViewFollowsTheWarpChosenInTheSingleView();
    void blendPreviewFollowsTheProjectorPlace();
};

// The geometry task opened for the first time on a six-projector wall, the
// user clicking the keystone arrow from the first moment: while the multi
// view's build reads the other projectors through the panel, the panel takes
// no input; then every click goes to the chosen projector. A value typed
// right after a click on another projector goes to that one.
void tst_UserPathOneChosen::geometryFirstVisitActsOnTheChosenOnly()
{
    Session s;
    QVERIFY(s.start(sixProjectors(), sixList()));
    QVERIFY(s.waitConnected(6));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    const QString chosen = QStringLiteral("127.0.0.2");
    QVERIFY(s.clickTree(chosen));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Lens")));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Blend")));
    const QMap<QString, int> before = writeCounts(s, sixAddresses());
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));

    auto *basic = s.w->findChild<BasicWarpWidget *>();
    QVERIFY(basic);
    auto *spin = basic->findChild<QSpinBox *>(QStringLiteral("spinboxKeystoneH"));
    QVERIFY(spin);
    // While the build runs, the user clicks the arrow each time the panel
    // has moved on to another projector.
    QStringList passedOver;
    while (MainWindowTestAccess::geometryJobsRunning(*s.w)) {
        const QString at = basic->selectedIP();
        if (at != chosen && !passedOver.contains(at)) {
            passedOver << at;
            if (spin->isVisible())
                clickUpArrow(spin);
        }
        QTRY_VERIFY_WITH_TIMEOUT(basic->selectedIP() != at || !MainWindowTestAccess::geometryJobsRunning(*s.w), 30000);
    }
    QVERIFY2(!passedOver.isEmpty(), "the build did not read the other projectors");
    // The build is over: the panel is the chosen projector's and takes input.
    QTRY_VERIFY_WITH_TIMEOUT(basic->selectedIP() == chosen && spin->isVisible() && spin->isEnabled()
                                 && basic->cmdMode() == BasicWarpWidget::CmdModeNone,
                             20000);
    const int start = spin->value();
    for (int i = 0; i < 8; ++i)
        clickUpArrow(spin);
    QCOMPARE(spin->value(), start + 8);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(chosen).contains(QStringLiteral("*warp.keystoneh = %1").arg(start + 8)), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChildren<MyTcpSocket *>().isEmpty(), 20000);
    QMap<QString, int> others = before;
    others.remove(chosen);
    QVERIFY2(writesSince(s, others).isEmpty(), qPrintable(writesSince(s, others).join(QLatin1Char('\n'))));
    for (const QString &w : s.writes(chosen).mid(before.value(chosen)))
        QVERIFY2(w.startsWith(QLatin1String("*warp.keystoneh = ")), qPrintable(w));

    // Another projector of the wall chosen, a value typed at once: the panel
    // takes it once it shows that projector, and it goes there.
    const QString next = QStringLiteral("127.0.0.3");
    const QMap<QString, int> beforeNext = writeCounts(s, sixAddresses());
    QVERIFY(s.clickTree(next, false));
    QTRY_VERIFY_WITH_TIMEOUT(basic->selectedIP() == next && spin->isEnabled(), 20000);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("7"));
    QTest::keyClick(spin, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(next).contains(QStringLiteral("op warp_keystoneh = 7")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChildren<MyTcpSocket *>().isEmpty(), 20000);
    QMap<QString, int> notNext = beforeNext;
    notNext.remove(next);
    QVERIFY2(writesSince(s, notNext).isEmpty(), qPrintable(writesSince(s, notNext).join(QLatin1Char('\n'))));
}

// The panel of a projector on a custom warp; then another task, another
// projector chosen there, and the geometry task again: the panel shows the
// newly chosen projector's warp (its keystone page), as its tile does.
void tst_UserPathOneChosen::geometryPanelReadsTheProjectorChosenAway()
{
    Session s;
    s.simExtra = QStringList{QStringLiteral("--preset"), QStringLiteral("active_warp=0")};
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(2));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *geo = s.w->findChild<GeoWidget *>();
    auto *selector = geo->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowTestAccess::geometryJobsRunning(*s.w) && geo->cmdMode() == GeoWidget::CmdModeNone
                                 && selector->isEnabled() && geo->isEnabled(),
                             30000);
    QVERIFY(pickComboItem(selector, QStringLiteral("Custom Warp")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op active_warp = 5")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(geo->cmdMode() == GeoWidget::CmdModeNone, 10000);

    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Picture")));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *basic = s.w->findChild<BasicWarpWidget *>();
    QTRY_VERIFY2_WITH_TIMEOUT(geo->selectedIP() == QLatin1String("127.0.0.3") && geo->cmdMode() == GeoWidget::CmdModeNone
                                  && CatalogueLabels::currentLabel(selector) == QLatin1String("Keystone")
                                  && basic->isVisible(),
                              qPrintable(geo->selectedIP() + QLatin1Char(' ') + CatalogueLabels::currentLabel(selector)),
                              15000);
}

// The projector at an address is replaced by one of another model while it
// is away (it stops answering, then another one answers there): once it
// answers again its model is asked, and the list, its tile, its status row
// and the open task panel follow it at once; the panel reads it with the
// new model's keys.
void tst_UserPathOneChosen::replacedModelIsFollowedWhenItAnswersAgain()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(2));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY(s.clickTree(ip));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(openAdjustTask(s, QStringLiteral("Picture"), ip));
    const auto tile = [&s, &ip] {
        for (LayoutPreviewIconWidget *t : s.w->layoutView()->tiles())
            if (t->ip() == ip)
                return t->resolution();
        return QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(tile(), QStringLiteral("1920 x 1080"), 15000);
    // The start's reads of every projector (their models among them) are
    // over and answered.
    QTRY_VERIFY_WITH_TIMEOUT(StepTrace::entries().contains(QStringLiteral("MainWindow::startupStatusSweep")), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChildren<MyTcpSocket *>().isEmpty(), 20000);

    // Away: its click's question goes unanswered (a click that comes right
    // after another question to it is answered by the state known; the
    // user clicks again).
    s.sim.stop();
    for (int click = 0; click < 5 && s.w->registry()->lastStatus(ip) != QLatin1String("-1"); ++click)
        QVERIFY(s.clickTree(ip, true));
    QCOMPARE(s.w->registry()->lastStatus(ip), QStringLiteral("-1"));

    // Another model answers at the address.
    SimProcess other;
    QVERIFY2(other.startNoTftp({QStringLiteral("--projector"), QStringLiteral("127.0.0.2,model=QW-5300,state=2"),
                                QStringLiteral("--projector"), QStringLiteral("127.0.0.3,model=QL-1080,state=2")}),
             qPrintable(other.failure()));
    QVERIFY(s.clickTree(ip));
    QTRY_COMPARE_WITH_TIMEOUT(s.w->registry()->catalogueModel(ip), QStringLiteral("QW-5300"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(tile(), QStringLiteral("1920 x 1200"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(s.w->projectorTree()->findProjectorItem(ip)->text(3), QStringLiteral("QW-5300"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(statusCell(s, ip, StatusColumns::ModelName), QStringLiteral("QW-5300"), 10000);
    const auto received = [&other, &ip] {
        QStringList out;
        for (const QByteArray &b : other.received(ip))
            out << QString::fromLatin1(b).trimmed();
        return out;
    };
    // The panel reads with the new model's keys ("." where the old had "_").
    QTRY_VERIFY2_WITH_TIMEOUT(received().contains(QStringLiteral("op dynamic.black ?")),
                              qPrintable(received().join(QLatin1Char('|'))), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChildren<MyTcpSocket *>().isEmpty(), 20000);
    const QStringList oldKeys = received().filter(QRegularExpression(QStringLiteral("^op dynamic_black")));
    QVERIFY2(oldKeys.isEmpty(), qPrintable(oldKeys.join(QLatin1Char('|'))));
    // Nothing was written to either.
    QStringList written;
    for (const QString &a : {ip, QStringLiteral("127.0.0.3")})
        for (const QByteArray &b : other.received(a))
            if (!QString::fromLatin1(b).trimmed().endsWith(QLatin1Char('?')))
                written << a + QStringLiteral(": ") + QString::fromLatin1(b).trimmed();
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char('|'))));
}

// A projector with a custom warp memory, a mesh, a mask and settings kept in
// the project is deleted from the list: the project keeps nothing of it (the
// other projector's records stay), so that a projector found later at the
// address gets nothing of the deleted one's; it is found again and receives
// no write.
void tst_UserPathOneChosen::deletedProjectorLeavesNothingInTheProject()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(2));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    const QString gone = QStringLiteral("127.0.0.2");
    const QString kept = QStringLiteral("127.0.0.3");
    // What the project keeps of both (as the geometry and masking tasks and
    // a read of the projectors store it).
    for (const QString &ip : {gone, kept}) {
        QVERIFY(Project::saveCustomWarpSlot({ip, 1}));
        SurfaceMeshInfo mesh;
        mesh.ip = ip;
        mesh.slot = 1;
        mesh.rows = mesh.columns = 9;
        mesh.width = 1920;
        mesh.height = 1080;
        mesh.type = QStringLiteral("flat");
        mesh.dctData = QStringLiteral("1 2 3");
        QVERIFY(Project::saveSurfaceMesh(mesh));
        QVERIFY(Project::saveMaskingSlotJson(ip, 1, {qMakePair(QStringLiteral("MaskOn"), QStringLiteral("1"))}));
        QVERIFY(Project::saveAdjustSettings(ip, {{QStringLiteral("Picture"), QStringLiteral("Brightness"), QStringLiteral("60")}}));
    }
    QVERIFY(!ProjectPath::keptFor(projectFile, gone).isEmpty());
    const QStringList keptBefore = ProjectPath::keptFor(projectFile, kept);

    QVERIFY(s.openPage(QStringLiteral("Management")));
    whenDialogOpensMatching([](QWidget *d) { return buttonByText(d, QStringLiteral("Ok")) != nullptr; },
                            [](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("Ok")), Qt::LeftButton); });
    QVERIFY(s.treeMenu(gone, QStringLiteral("Delete Projector")));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->registry()->isConnected(gone), 10000);
    QVERIFY2(ProjectPath::keptFor(projectFile, gone).isEmpty(),
             qPrintable(ProjectPath::keptFor(projectFile, gone).join(QLatin1Char('\n'))));
    QCOMPARE(ProjectPath::keptFor(projectFile, kept), keptBefore);
    QCOMPARE(Project::loadCustomWarpSlot(gone), 0);
    QVERIFY(!Project::hasSurfaceMesh(gone, 1));
    QVERIFY(Project::loadAdjustSettings(gone, {QStringLiteral("Brightness")}).value(QStringLiteral("Brightness")).value.isEmpty());
    QCOMPARE(Project::loadAdjustSettings(kept, {QStringLiteral("Brightness")}).value(QStringLiteral("Brightness")).value,
             QStringLiteral("60"));

    // A fresh projector at the address is found by a search; it is told
    // nothing.
    QVERIFY(s.replaceSimulator());
    const QMap<QString, int> before = writeCounts(s, {gone, kept});
    whenDialogOpens([](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton); });
    QVERIFY(s.treeMenu(QStringLiteral("Wall"), QStringLiteral("Discover")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->registry()->isConnected(gone), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching(), 30000);
    // Its row shows what it reports, its light hours too, without a
    // "Refresh status".
    QTRY_VERIFY_WITH_TIMEOUT(statusCell(s, gone, StatusColumns::SerialNumber).startsWith(QLatin1String("QL1080S")), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(statusCell(s, gone, StatusColumns::LightHours1), QStringLiteral("300"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChildren<MyTcpSocket *>().isEmpty(), 20000);
    QVERIFY2(writesSince(s, before).isEmpty(), qPrintable(writesSince(s, before).join(QLatin1Char('\n'))));
}

// The single view sets a projector's warp to the corner adjustment, another
// one's to the custom warp: the multi view, back on screen (and after the
// task was left and entered again), captions the first "Corner Adjustment"
// and shows the second one's editor.
void tst_UserPathOneChosen::multiViewFollowsTheWarpChosenInTheSingleView()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(2));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *view = s.w->findChild<GeoMultiMain *>();
    auto *geo = s.w->findChild<GeoWidget *>();
    auto *selector = geo->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    const auto settled = [&s, geo, selector] {
        return !MainWindowTestAccess::geometryJobsRunning(*s.w) && geo->cmdMode() == GeoWidget::CmdModeNone
               && selector->isEnabled() && geo->isEnabled();
    };
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && settled(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(previewOf(view, QStringLiteral("127.0.0.2"))->mText, QStringLiteral("Keystone"), 10000);

    // The single view: the first projector to the corner adjustment.
    QTest::mouseClick(buttonByText(view, QStringLiteral("Single View")), Qt::LeftButton);
    auto *single = s.w->findChild<BasicWarpSingleMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(single->isVisible() && settled(), 15000);
    QVERIFY(pickComboItem(selector, QStringLiteral("Corner Adjustment")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op active_warp = 1")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
    // The second projector to the custom warp.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QTRY_VERIFY_WITH_TIMEOUT(geo->selectedIP() == QLatin1String("127.0.0.3") && settled(), 15000);
    QVERIFY(pickComboItem(selector, QStringLiteral("Custom Warp")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.3")).contains(QStringLiteral("op active_warp = 5")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);

    // Back to the multi view, and once more after another task.
    const auto shownAsChosen = [view] {
        DMeshWidget *first = previewOf(view, QStringLiteral("127.0.0.2"));
        CustomWarpItem *second = view->findEditor(QStringLiteral("127.0.0.3"));
        return first && first->isVisible() && first->mText == QLatin1String("Corner Adjustment") && second
               && second->isVisible() && !previewOf(view, QStringLiteral("127.0.0.3"))->isVisible();
    };
    for (int visit = 0; visit < 2; ++visit) {
        if (visit == 1) {
            QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Picture")));
            QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
        } else {
            QAbstractButton *multi = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((multi = buttonByText(s.w.get(), QStringLiteral("Multi View"))) && multi->isVisible(),
                                     10000);
            QTest::mouseClick(multi, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && settled(), 30000);
        DMeshWidget *first = previewOf(view, QStringLiteral("127.0.0.2"));
        QVERIFY2(shownAsChosen(), qPrintable(QStringLiteral("visit %1: %2").arg(visit).arg(first ? first->mText : QString())));
    }
}

// The blend panel of a projector placed by its position in the array: the
// centre, widths of 400; the user moves it to the left of the array: the
// preview shows the blend on its right side only, at once.
void tst_UserPathOneChosen::blendPreviewFollowsTheProjectorPlace()
{
    Session s;
    // Edge blending on.
    s.simExtra = QStringList{QStringLiteral("--preset"), QStringLiteral("edgeblend=1")};
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750,state=2"), QStringLiteral("127.0.0.3,model=QT-4K750,state=2")}));
    QVERIFY(s.waitConnected(2));
    EdgeWidget *panel = openBlendTask(s, QStringLiteral("127.0.0.2"));
    QVERIFY(panel);
    QVERIFY(panel->positionLayout());
    auto *position = panel->findChild<QComboBox *>(QStringLiteral("comboboxEdgeBlendSelect"));
    QTRY_VERIFY_WITH_TIMEOUT(position->isEnabled() && position->isVisible(), 10000);
    QVERIFY(pickComboItem(position, QStringLiteral("Center")));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);
    auto *hori = panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_WhiteHori"));
    hori->setFocus();
    hori->selectAll();
    QTest::keyClicks(hori, QStringLiteral("400"));
    QTest::keyClick(hori, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);

    EdgeMainItem *preview = nullptr;
    for (EdgeMainItem *item : s.w->findChildren<EdgeMainItem *>())
        if (item->isVisible() && item->ip() == QLatin1String("127.0.0.2"))
            preview = item;
    QVERIFY(preview);
    const auto bands = [preview] {
        using namespace EdgeBlend;
        return QStringLiteral("left %1 right %2")
            .arg(preview->blendBandItem(Left)->rect().width() > 0 ? "on" : "off")
            .arg(preview->blendBandItem(Right)->rect().width() > 0 ? "on" : "off");
    };
    QTRY_COMPARE_WITH_TIMEOUT(bands(), QStringLiteral("left on right on"), 10000);

    // One up from the centre: the left.
    QTRY_VERIFY_WITH_TIMEOUT(position->isEnabled(), 10000);
    position->setFocus();
    QTest::keyClick(position, Qt::Key_Up);
    QCOMPARE(position->currentText(), QStringLiteral("Left"));
    // At once, before the projector has answered.
    QCOMPARE(bands(), QStringLiteral("left off right on"));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op edgeblend.select = 3")),
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);
    QCOMPARE(bands(), QStringLiteral("left off right on"));
    QVERIFY2(s.writes(QStringLiteral("127.0.0.3")).isEmpty(), qPrintable(s.writes(QStringLiteral("127.0.0.3")).join(QLatin1Char('|'))));
}

QTEST_MAIN(tst_UserPathOneChosen)
#include "tst_userpath_onechosen.moc"
