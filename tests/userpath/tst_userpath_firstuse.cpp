// Task panels the window does not show when it opens are built when the user
// first opens their task, and then show what was chosen before they existed:
// the projector clicked in the tree and the theme picked on the ribbon.
#include "CustomWarpPath.h"

#include "customwarp/CustomWarpWidget.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "geometry/WarpSlotSequence.h"
#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"
#include "lens/LensWidget.h"
#include "widgets/CToolBox.h"

using namespace UserPath;

class tst_UserPathFirstUse : public QObject
{
    Q_OBJECT

private slots:
    void panelsBuiltWhenTheirTaskOpens();
    void firstSingleViewShowsTheWrittenWarp();
};

namespace {

int themeOf(QWidget *panel)
{
    auto *box = panel ? panel->findChild<CToolBox *>() : nullptr;
    return box ? box->theme() : -1;
}

} // namespace

void tst_UserPathFirstUse::panelsBuiltWhenTheirTaskOpens()
{
    Session s;
    QVERIFY(s.start());
    MainWindow *w = s.w.get();
    // Shown: nothing of the lens and geometry tasks is there.
    QVERIFY(!w->findChild<LensWidget *>());
    QVERIFY(!w->findChild<GeoWidget *>());
    QVERIFY(!w->findChild<BasicWarpWidget *>());
    QVERIFY(!w->findChild<CustomWarpWidget *>());
    QVERIFY(!w->findChild<GeoMultiMain *>() && !w->findChild<CustomWarpSingleMain *>());
    QVERIFY(s.waitConnected(2));

    // Another theme, and a projector, chosen before the panels exist.
    auto *common = w->findChild<CommonSettingsWidget *>();
    QVERIFY(common);
    const int before = common->toolBox()->theme();
    QAbstractButton *theme = buttonByToolTip(w->tabToolbar(), QStringLiteral("Theme"));
    QVERIFY(theme);
    QTest::mouseClick(theme, Qt::LeftButton);
    QTRY_VERIFY(common->toolBox()->theme() != before);
    const int chosen = common->toolBox()->theme();
    // Two clicks in the tree: the panels take the latest.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(!w->findChild<LensWidget *>() && !w->findChild<GeoWidget *>() && !w->findChild<GeoMultiMain *>());

    // "Lens": its panel is built now, on the chosen projector, in the chosen theme.
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Lens")));
    auto *lens = w->findChild<LensWidget *>();
    QVERIFY(lens);
    QTRY_VERIFY_WITH_TIMEOUT(lens->isVisible(), 10000);
    QCOMPARE(lens->currentIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(themeOf(lens), chosen);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op lens.mem.1 ?")),
                             15000);
    QVERIFY(!w->findChild<GeoWidget *>());

    // "Geometry": the geometry panel with both warp panels.
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *geo = w->findChild<GeoWidget *>();
    auto *basic = w->findChild<BasicWarpWidget *>();
    auto *custom = w->findChild<CustomWarpWidget *>();
    QVERIFY(geo && basic && custom);
    QTRY_VERIFY_WITH_TIMEOUT(geo->isVisible(), 10000);
    QCOMPARE(geo->selectedIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(basic->selectedIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(themeOf(basic), chosen);
    QCOMPARE(themeOf(custom), chosen);
    // Its views too, the multi view shown.
    auto *multi = w->findChild<GeoMultiMain *>();
    auto *single = w->findChild<CustomWarpSingleMain *>();
    QVERIFY(multi && single);
    QTRY_VERIFY_WITH_TIMEOUT(multi->isVisible(), 10000);
    QCOMPARE(multi->selectedIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(single->selectedIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(multi->theme(), chosen);
    QCOMPARE(single->theme(), chosen);
    // It reads the projector's active warp and the basic warp values.
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("*warp.keystoneh ?")),
                             15000);

    // A later theme reaches them directly; a second visit builds nothing new.
    QTest::mouseClick(theme, Qt::LeftButton);
    QTRY_VERIFY(common->toolBox()->theme() != chosen);
    QCOMPARE(themeOf(basic), common->toolBox()->theme());
    QCOMPARE(themeOf(lens), common->toolBox()->theme());
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Lens")));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    QCOMPARE(w->findChildren<LensWidget *>().size(), 1);
    QCOMPARE(w->findChildren<GeoWidget *>().size(), 1);
    QCOMPARE(w->findChildren<BasicWarpWidget *>().size(), 1);
    QCOMPARE(w->findChildren<GeoMultiMain *>().size(), 1);
    QCOMPARE(multi->theme(), common->toolBox()->theme());

    // Back on the monitor view, the group's settings: shown on a click on
    // the group, in the theme in force.
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Monitor")));
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    GroupSettingsWidget *group = nullptr;
    QTRY_VERIFY((group = w->findChild<GroupSettingsWidget *>()) && group->isVisible());
    QCOMPARE(themeOf(group), common->toolBox()->theme());
}

// Two projectors on the custom warp: a node dragged in the multi view and
// written; the first "Single View" since the start shows that warp, and
// neither opening it nor "On" and "Preview" in the panel afterwards sends
// any other warp to the projector. Back in the multi view the warp is there.
void tst_UserPathFirstUse::firstSingleViewShowsTheWrittenWarp()
{
    const QString left = QStringLiteral("127.0.0.2");
    const QString right = QStringLiteral("127.0.0.3");
    Session s;
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--preset"), QStringLiteral("active_warp=5")};
    QVERIFY(s.start({left + QStringLiteral(",model=QL-1080,state=2"), right + QStringLiteral(",model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(left));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *multi = s.w->findChild<GeoMultiMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(multi->isVisible() && multi->editors().size() == 2, 15000);
    CustomWarpItem *leftEditor = multi->findEditor(left);
    QTRY_VERIFY_WITH_TIMEOUT(leftEditor->isVisible() && multi->findEditor(right)->isVisible(), 15000);
    QVERIFY(pickMemoryOf(s, right, QStringLiteral("User 2"), 2));
    QVERIFY(pickMemoryOf(s, left, QStringLiteral("User 1"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(multi->currentEditor(), leftEditor, 10000);

    // The centre node dragged: the warp is played, then written.
    QTRY_VERIFY_WITH_TIMEOUT(leftEditor->link()->playState() == 0 && leftEditor->link()->longCmdState() == 0, 15000);
    // A twelfth of the cell's view: a bend the warp can take at any cell size.
    const QSize cell = leftEditor->findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->viewport()->size();
    QVERIFY(dragNode(leftEditor, 1, 1, QPoint(cell.width() / 12, cell.height() / 12)));
    const QPointF dragged = leftEditor->data().mControlPoints[1][1];
    QTRY_VERIFY_WITH_TIMEOUT(!warpLines(s, left).filter(QStringLiteral(" play file=")).isEmpty(), 15000);
    QToolButton *write = toolButtonByTip(multi, QStringLiteral("Write to projectors"));
    QVERIFY(write);
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled() && leftEditor->link()->playState() == 0
                                 && leftEditor->link()->longCmdState() == 0,
                             15000);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(!warpLines(s, left).filter(QStringLiteral(" written slot=1 ")).isEmpty()
                                  && !warpLines(s, right).filter(QStringLiteral(" written slot=2 ")).isEmpty(),
                              qPrintable((warpLines(s, left) + warpLines(s, right)).join('\n')), 40000);
    QTRY_VERIFY_WITH_TIMEOUT(!multi->sequence()->progressDialog()->isVisible(), 30000);
    QCOMPARE(leftEditor->data().mControlPoints[1][1], dragged);
    const QList<int> bendsWritten = bendsTaken(s, left);
    QVERIFY2(!bendsWritten.isEmpty() && bendsWritten.last() > 0, qPrintable(warpLines(s, left).join('\n')));
    const int heardBefore = s.received(left).size();
    const int linesBefore = warpLines(s, left).size();

    // The first "Single View": its editor shows the projector's warp, memory
    // and grid, and nothing but questions went to the projector.
    auto *geo = s.w->findChild<GeoWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(geo->cmdMode() == GeoWidget::CmdModeNone, 15000);
    QTest::mouseClick(buttonByText(multi, QStringLiteral("Single View")), Qt::LeftButton);
    auto *single = s.w->findChild<CustomWarpSingleMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(single->isVisible() && single->currentEditor()
                                 && single->currentEditor()->data().mProjIP == left,
                             15000);
    CustomWarpItem *shown = single->currentEditor();
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(geo->cmdMode() == GeoWidget::CmdModeNone && single->queryStep() == 0
                                 && panel->pendingReply() == 0,
                             20000);
    QTRY_COMPARE_WITH_TIMEOUT(shown->data().mWarpSlot, 1, 10000);
    QCOMPARE(shown->data().mMeshColumns, leftEditor->data().mMeshColumns);
    QCOMPARE(shown->data().mMeshRows, leftEditor->data().mMeshRows);
    const QPointF inSingle = shown->data().mControlPoints.value(1).value(1);
    QVERIFY2(std::abs(inSingle.x() - dragged.x()) < 1.0 && std::abs(inSingle.y() - dragged.y()) < 1.0,
             qPrintable(QStringLiteral("(%1, %2) shown, (%3, %4) dragged")
                            .arg(inSingle.x()).arg(inSingle.y()).arg(dragged.x()).arg(dragged.y())));
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    QCOMPARE(memory->currentText(), QStringLiteral("User 1"));
    QCOMPARE(panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpGrid"))->currentText(), QStringLiteral("3 x 3"));
    for (const QString &line : s.received(left).mid(heardBefore))
        QVERIFY2(!line.startsWith(QLatin1String("op custom_warp_")), qPrintable(line));
    QVERIFY2(!s.consoleText().contains(QStringLiteral("Invalid file for custom warp")), qPrintable(s.consoleText()));
    // Pictures of the first single view in the three themes, for a look by eye.
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("customwarp-first-single")));

    // Grid "On" and "Preview": whatever they send is the warp shown.
    QTRY_VERIFY_WITH_TIMEOUT(shown->link()->playState() == 0 && shown->link()->longCmdState() == 0, 15000);
    QAbstractButton *on = buttonByText(panel, QStringLiteral("On"));
    QVERIFY(on);
    const auto played = [&s, left] { return warpLines(s, left).filter(QStringLiteral(" play file=")).size(); };
    int plays = played();
    QTest::mouseClick(on, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(played() > plays, qPrintable(warpLines(s, left).join('\n')), 15000);
    QAbstractButton *preview = buttonByText(panel, QStringLiteral("Preview"));
    QVERIFY(preview);
    QTRY_VERIFY_WITH_TIMEOUT(preview->isEnabled() && shown->link()->playState() == 0
                                 && shown->link()->longCmdState() == 0,
                             15000);
    plays = played();
    QTest::mouseClick(preview, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(played() > plays, qPrintable(warpLines(s, left).join('\n')), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(shown->link()->playState(), 0, 15000);
    const QStringList since = warpLines(s, left).mid(linesBefore);
    QVERIFY2(since.filter(QStringLiteral(" written slot=")).isEmpty() && since.filter(QStringLiteral(" bad file=")).isEmpty(),
             qPrintable(since.join('\n')));
    const QList<int> bends = bendsTaken(s, left).mid(bendsWritten.size());
    QVERIFY2(!bends.isEmpty() && !bends.contains(0), qPrintable(since.join('\n')));
    QCOMPARE(shown->data().mControlPoints[1][1], inSingle);

    // Back in the multi view the warp is the dragged one still.
    QTest::mouseClick(buttonByText(single, QStringLiteral("Multi View")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(multi->isVisible(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(multi->findEditor(left) && multi->findEditor(left)->isVisible(), 15000);
    const QPointF back = multi->findEditor(left)->data().mControlPoints.value(1).value(1);
    QVERIFY2(std::abs(back.x() - dragged.x()) < 1.0 && std::abs(back.y() - dragged.y()) < 1.0,
             qPrintable(QStringLiteral("(%1, %2) in the multi view, (%3, %4) dragged")
                            .arg(back.x()).arg(back.y()).arg(dragged.x()).arg(dragged.y())));
}

QTEST_MAIN(tst_UserPathFirstUse)
#include "tst_userpath_firstuse.moc"
