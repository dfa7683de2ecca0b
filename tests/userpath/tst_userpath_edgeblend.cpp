// The edge-blend task as a user reaches it: a click on a projector, then
// "Adjust" and "Blend" on the ribbon. The wall's multi view comes up with
// both projectors, whose settings are read back into the project; the user
// turns edge blending on, sets the projector's position and widths, a
// start, a corner black level and a gain, and sees both previews follow.
#include "UserPath.h"

#include "edgeblend/EdgeMainItem.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeMultiMain.h"
#include "edgeblend/EdgeWidget.h"
#include "project/Project.h"
#include "widgets/CToolBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsPolygonItem>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>

using namespace UserPath;

namespace {
// Types a value into a spin box as a user does: select all, type, Enter.
void typeInto(QSpinBox *spin, int value)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
}

bool simSaid(Session &s, const QString &line)
{
    return s.sim.lines().contains(line);
}

} // namespace

class tst_UserPathEdgeBlend : public QObject
{
    Q_OBJECT
private slots:
    void blendAProjectorOfTheWall();
};

void tst_UserPathEdgeBlend::blendAProjectorOfTheWall()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY(s.clickTree(ip));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Blend")));

    auto *panel = s.w->findChild<EdgeWidget *>();
    auto *page = s.w->findChild<EdgeMainWidget *>();
    QVERIFY(panel && page);
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && page->isVisible(), 10000);

    // The multi view of the wall, the clicked projector marked; the group
    // read brings both projectors' settings into the project.
    EdgeMultiMain *multi = page->multiView();
    QCOMPARE(multi->items().size(), 2);
    QVERIFY(multi->selectedItem());
    QCOMPARE(multi->selectedItem()->ip(), ip);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->groupReadRunning(), 30000);
    for (const QString &address : {ip, QStringLiteral("127.0.0.3")}) {
        bool stored = false;
        for (const AdjustItem &a : Project::loadAllAdjustSettings(projectFile, address))
            stored = stored || a.item == QLatin1String("EdgeBlend_BlackLevelRed");
        QVERIFY2(stored, qPrintable(address));
    }

    // The panel reads the imaging projector and becomes usable.
    auto *blend = panel->findChild<QCheckBox *>(QStringLiteral("checkBox_EdgeBlend"));
    QTRY_VERIFY_WITH_TIMEOUT(panel->isEnabled() && blend->isEnabled(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);

    // Edge blending on: the switch, as a user clicks it.
    // The switch is drawn by its indicator, where the user clicks.
    QStyleOptionButton option;
    option.initFrom(blend);
    const QPoint knob = blend->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, blend).center();
    QTest::mouseClick(blend, Qt::LeftButton, {}, knob);
    QVERIFY(blend->isChecked());
    QTRY_VERIFY2_WITH_TIMEOUT(simSaid(s, QStringLiteral("set 127.0.0.2:7000 edgeblend = 1")),
                              qPrintable(s.received(ip).join(QLatin1Char('|'))), 10000);
    // The read that follows ends the wait box.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->cycle()->waitBoxVisible() && !panel->busy(), 15000);

    // This model sets its widths by its place in the array: centre, 400.
    QVERIFY(panel->positionLayout());
    auto *position = panel->findChild<QComboBox *>(QStringLiteral("comboboxEdgeBlendSelect"));
    QTRY_VERIFY(position->isEnabled());
    position->setFocus();
    for (int i = position->currentIndex(); i < 4; ++i)
        QTest::keyClick(position, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(simSaid(s, QStringLiteral("set 127.0.0.2:7000 edgeblend.select = 4")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);
    typeInto(panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_WhiteHori")), 400);
    QTRY_VERIFY_WITH_TIMEOUT(simSaid(s, QStringLiteral("set 127.0.0.2:7000 edgeblend.whitelevelhori = 400")),
                             10000);

    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("edgeblend-general")));

    // A start, on its page of the panel.
    QTest::mouseClick(buttonByText(panel->toolBox(), QStringLiteral("Blend Start Position")), Qt::LeftButton);
    auto *start = panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_LeftStart"));
    QTRY_VERIFY(start->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);
    typeInto(start, 60);
    QTRY_VERIFY_WITH_TIMEOUT(simSaid(s, QStringLiteral("set 127.0.0.2:7000 edgeblend.left.start = 60")), 10000);

    // A corner black level and a gain (this model levels by its corners).
    QTest::mouseClick(buttonByText(panel->toolBox(), QStringLiteral("Black Level Uplift")), Qt::LeftButton);
    auto *corner = panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_BlackTopLeftX"));
    QTRY_VERIFY(corner->isVisible());
    QVERIFY(panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_BlackTop"))->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);
    typeInto(corner, 20);
    QTRY_VERIFY_WITH_TIMEOUT(simSaid(s, QStringLiteral("set 127.0.0.2:7000 edgeblend.blackleveltopleftx = 20")),
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);
    typeInto(panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_GainRed")), 30);
    QTRY_VERIFY_WITH_TIMEOUT(simSaid(s, QStringLiteral("set 127.0.0.2:7000 edgeblend.blacklevelred = 30")), 10000);

    // Both previews follow.
    for (EdgeMainItem *view : {multi->selectedItem(), page->singleItem()}) {
        const EdgePreviewGeometry &g = view->geometry();
        QCOMPARE(g.blend[EdgeBlend::Left], 400);
        QCOMPARE(g.blend[EdgeBlend::Right], 400);
        QCOMPARE(g.start[EdgeBlend::Left], 60);
        QCOMPARE(g.cornerTopLeft.x(), 20.0);
        QCOMPARE(g.gainRed, 30);
        // The panel size comes with the projector's resolution, read on its own.
        QTRY_COMPARE_WITH_TIMEOUT(view->panelSize(), QSize(3840, 2160), 10000);
    }
    QVERIFY(multi->selectedItem()->levelPolygonItem()->isVisible());
    // The other projector's preview is untouched.
    QCOMPARE(multi->getItemByIP(QStringLiteral("127.0.0.3"))->geometry().blend[EdgeBlend::Left], 0);

    // The single view.
    QTest::mouseClick(buttonByText(page, QStringLiteral("Single View")), Qt::LeftButton);
    QTRY_VERIFY(page->singleItem()->isVisible());
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("edgeblend-single")));
    QTest::mouseClick(buttonByText(page, QStringLiteral("Multi View")), Qt::LeftButton);
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("edgeblend-multi")));
    // The wall's two 640 px cells side by side in a 1920 px window, at every
    // font size (the docks beside them take no more than they need).
    QList<QWidget *> cells;
    for (EdgeMainItem *item : multi->items())
        cells << item;
    const QStringList cut = cutOffAtEveryFontSize(s.w.get(), cells);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    // The panel's dock dragged wider (or a language's longer captions):
    // the cells shrink to the room left instead of running out of the view.
    QDockWidget *dock = nullptr;
    for (QWidget *p = panel; p && !dock; p = p->parentWidget())
        dock = qobject_cast<QDockWidget *>(p);
    QVERIFY(dock);
    const int narrower = dock->width() + 200;
    s.w->resizeDocks({dock}, {narrower}, Qt::Horizontal);
    QTRY_VERIFY2_WITH_TIMEOUT(dock->width() >= narrower - 10, qPrintable(QString::number(dock->width())), 5000);
    const auto allWhole = [&cells] {
        return std::all_of(cells.begin(), cells.end(), [](QWidget *c) { return shownWhole(c); });
    };
    QTRY_VERIFY2_WITH_TIMEOUT(allWhole(), qPrintable(QStringLiteral("cells of %1 px in a dock of %2 px")
                                                       .arg(multi->itemSize().width())
                                                       .arg(dock->width())),
                              5000);
    QVERIFY(multi->itemSize().width() < 640);
    // Each cell names its projector.
    for (EdgeMainItem *item : multi->items())
        QVERIFY(item->findChild<QLabel *>(QStringLiteral("label_IP"))->isVisible());

    // A projector in standby: the panel is not usable.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isEnabled(), 15000);
    QCOMPARE(multi->selectedItem()->ip(), QStringLiteral("127.0.0.3"));
}

QTEST_MAIN(tst_UserPathEdgeBlend)
#include "tst_userpath_edgeblend.moc"
