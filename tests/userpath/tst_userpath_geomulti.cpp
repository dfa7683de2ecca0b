// The multi-projector geometry view as a user meets it: the geometry task
// opens in "Multi View" with one cell per projector of the layout (a
// custom-warp projector's editor, a keystone projector's basic-warp preview),
// Ctrl+Shift+arrows move the selection, and the view's group buttons write
// and read the custom warps of the group.
#include "CustomWarpPath.h"

#include "geometry/GeoMultiMain.h"
#include "geometry/WarpSlotSequence.h"
#include "warpeditor/DMeshWidget.h"

#include <QGridLayout>

using namespace UserPath;


class tst_UserPathGeoMulti : public QObject
{
    Q_OBJECT
private slots:
    void multiViewReadsAndWritesTheGroup();
};

void tst_UserPathGeoMulti::multiViewReadsAndWritesTheGroup()
{
    Session s;
    s.simTftp = true;
    // Both projectors show a custom warp when the program starts.
    s.simExtra = QStringList{QStringLiteral("--preset"), QStringLiteral("active_warp=5")};
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));

    // The program starts in the multi view: the layout's two cells, each
    // with its projector's editor.
    auto *view = s.w->findChild<GeoMultiMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(view->editors().size() == 2, 15000);
    CustomWarpItem *left = view->findEditor(QStringLiteral("127.0.0.2"));
    CustomWarpItem *right = view->findEditor(QStringLiteral("127.0.0.3"));
    QTRY_VERIFY_WITH_TIMEOUT(left->isVisible() && right->isVisible(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentEditor(), right, 10000);

    // The right projector's active warp becomes the keystone: its cell
    // shows the basic-warp preview.
    auto *geo = s.w->findChild<GeoWidget *>();
    auto *selector = geo->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    QTRY_VERIFY_WITH_TIMEOUT(geo->cmdMode() == GeoWidget::CmdModeNone && selector->isEnabled(), 15000);
    QVERIFY(pickComboItem(selector, QStringLiteral("Keystone")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.3")).contains(QStringLiteral("op active_warp = 0")), 5000);
    DMeshWidget *rightPreview = nullptr;
    for (DMeshWidget *p : view->previews())
        if (p->mIp == QLatin1String("127.0.0.3"))
            rightPreview = p;
    QVERIFY(rightPreview);
    QTRY_VERIFY_WITH_TIMEOUT(rightPreview->isVisible() && !right->isVisible(), 10000);
    QVERIFY(left->isVisible());

    // Ctrl+Shift+Left selects the left projector through the tree; Right
    // goes back.
    QTest::keyRelease(view, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentEditor(), left, 10000);
    QTRY_COMPARE(s.w->getSelectedIP(), QStringLiteral("127.0.0.2"));
    QTest::keyRelease(view, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentPreview(), rightPreview, 10000);
    QTest::keyRelease(view, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentEditor(), left, 10000);

    // The left projector's warp goes to memory 1 (the panel's choice is kept
    // in the project).
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->projectorIP() == QLatin1String("127.0.0.2"), 10000);
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    const int beforePick = s.received(QStringLiteral("127.0.0.2")).size();
    QVERIFY(pickComboItem(memory, QStringLiteral("User 1")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op custom_warp = 1")), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(panel->pendingReply(), 0, 10000);
    // The grid command follows the memory command's answer.
    QTRY_VERIFY_WITH_TIMEOUT(!s.received(QStringLiteral("127.0.0.2"))
                                  .mid(beforePick)
                                  .filter(QRegularExpression(QStringLiteral("^op custom_warp_grid = ")))
                                  .isEmpty(),
                             10000);

    // "Write to projectors": the left projector's memory 1 is written; the
    // right one has no memory in the project, which the console says.
    const int before = s.received(QStringLiteral("127.0.0.2")).size();
    QToolButton *write = toolButtonByTip(view, QStringLiteral("Write to projectors"));
    QVERIFY(write);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!memLines(s).filter(QStringLiteral(" written slot=1 ")).isEmpty(), 20000);
    // The status poll's active-warp question may fall between the write's lines.
    QStringList written = s.received(QStringLiteral("127.0.0.2")).mid(before);
    written.removeAll(QStringLiteral("op active_warp ?"));
    QVERIFY2(written.mid(0, 3) == (QStringList{"op network_mode = 1", "op network_ip_address ?", "op custom_warp = 1"}),
             qPrintable(written.join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(s.consoleText().contains(QStringLiteral("127.0.0.3: no custom warp memory is stored")), 15000);

    // "Read from projectors": only the custom-warp projector is read back.
    const int rightBefore = s.received(QStringLiteral("127.0.0.3")).size();
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled() && !view->sequence()->progressDialog()->isVisible(), 15000);
    QToolButton *read = toolButtonByTip(view, QStringLiteral("Read from projectors"));
    QTest::mouseClick(read, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op custom_warp_receive = 1")),
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(!view->sequence()->progressDialog()->isVisible(), 20000);
    QVERIFY(!s.received(QStringLiteral("127.0.0.3")).mid(rightBefore).contains(QStringLiteral("op network_mode = 1")));
    QVERIFY(!s.consoleText().contains(QStringLiteral("<WarpMain>")));

    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("geometry-multi")));

    // Both cells side by side in a 1920 px window at every font size, with
    // the keystone panel and with the custom warp panel beside them.
    QStringList cut = cutOffAtEveryFontSize(s.w.get(), {left, rightPreview});
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChild<CustomWarpWidget *>()->isVisible(), 10000);
    cut += cutOffAtEveryFontSize(s.w.get(), {left, rightPreview});
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_UserPathGeoMulti)
#include "tst_userpath_geomulti.moc"
