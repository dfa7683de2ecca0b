// The edge-blend page as the projectors and groups around it change: a
// projector in standby keeps the panel unusable however the page is
// reached, a theme chosen from the ribbon restyles the view buttons, and the
// multi view follows group changes made while it was not shown or while it
// was (a projector dragged out of the group), its previews each read and
// named, each drawn at the panel size its layout tile says.
#include "UserPath.h"
#include "registry/ProjectorRegistry.h"
#include "../support/TreeDrag.h"

#include "edgeblend/EdgeMainItem.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeMultiMain.h"
#include "edgeblend/EdgeWidget.h"
#include "layout/LayoutPreviewIconWidget.h"
#include "layout/LayoutWidget.h"

#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QStyle>
#include <QStyleOptionButton>

using namespace UserPath;

namespace {
// A click on a switch where the user clicks it: its indicator.
void clickSwitch(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
}

// The addresses of the multi view's previews, in grid order.
QStringList previewIPs(EdgeMultiMain *multi)
{
    QStringList ips;
    for (EdgeMainItem *item : multi->items())
        ips << item->ip();
    return ips;
}

// Two groups: a 2 x 2 wall and a pair side by side, all imaging.
QStringList sixProjectors()
{
    QStringList list;
    for (int i = 2; i <= 7; ++i)
        list << QStringLiteral("127.0.0.%1,model=QL-1080,state=2").arg(i);
    return list;
}
QByteArray wallAndPair()
{
    return "Group, Select, IP, Name, Col, Row, Port, Model\n"
           "Wall,1,,,2,2\n"
           " ,1,127.0.0.2,Left,0,0,7000,\n"
           " ,1,127.0.0.3,Right,1,0,7000,\n"
           " ,1,127.0.0.4,Lower Left,0,1,7000,\n"
           " ,1,127.0.0.5,Lower Right,1,1,7000,\n"
           "Pair,1,,,2,1\n"
           " ,1,127.0.0.6,One,0,0,7000,\n"
           " ,1,127.0.0.7,Two,1,0,7000,\n";
}
} // namespace

class tst_UserPathBlendViews : public QObject
{
    Q_OBJECT
private slots:
    void standbyProjectorKeepsThePanelDisabled();
    void themeSwitchRestylesTheViewButtons();
    void groupChangesReachTheMultiView();
    void tileAndPreviewShowTheModelsPanel();
};

void tst_UserPathBlendViews::standbyProjectorKeepsThePanelDisabled()
{
    Session s;
    const QByteArray list = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                            "Wall,1,,,2,1\n"
                            " ,1,127.0.0.2,Left,0,0,7000,\n"
                            " ,1,127.0.0.3,Right,1,0,7000,\n"
                            "Stage,1,,,1,1\n"
                            " ,1,127.0.0.4,Center,0,0,7000,\n";
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750,state=2"), QStringLiteral("127.0.0.3,model=QT-4K750,state=2"),
                     QStringLiteral("127.0.0.4,model=QT-4K750")},
                    list));
    QVERIFY(s.waitConnected(3));
    EdgeWidget *panel = openBlendTask(s, QStringLiteral("127.0.0.2"));
    QVERIFY(panel);
    const auto settled = [panel] { return blendSettled(panel); };
    QTRY_VERIFY_WITH_TIMEOUT(panel->isEnabled(), 15000);

    // On another task, the projector in standby of another group is chosen
    // (its panel there is refreshed and disabled); then back to "Blend",
    // whose multi view is rebuilt for that group.
    QVERIFY(openAdjustTask(s, QStringLiteral("Picture"), QStringLiteral("127.0.0.2")));
    const QString standby = QStringLiteral("127.0.0.4");
    PanelReads pictureReads(adjustTaskPanel(s.w.get(), QStringLiteral("Picture")));
    QVERIFY(s.clickTree(standby));
    QVERIFY(pictureReads.wait(standby));
    QCOMPARE(s.w->registry()->statusCode(standby), 0);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Blend")));
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
    QVERIFY2(!panel->isEnabled(), "the panel of a projector in standby is usable");

    // A click on "Edge Blend" reaches nothing.
    const int before = s.received(standby).size();
    clickSwitch(panel->findChild<QCheckBox *>(QStringLiteral("checkBox_EdgeBlend")));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);
    QVERIFY2(!s.received(standby).mid(before).contains(QStringLiteral("op edgeblend = 1")),
             qPrintable(s.received(standby).join(QLatin1Char('|'))));
}

void tst_UserPathBlendViews::themeSwitchRestylesTheViewButtons()
{
    Session s;
    s.configLines << QStringLiteral("Theme=2");
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QCOMPARE(s.w->settings().theme(), 2);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Blend")));
    auto *page = s.w->findChild<EdgeMainWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(page && page->isVisible(), 10000);
    QAbstractButton *single = buttonByText(page, QStringLiteral("Single View"));
    QAbstractButton *multi = buttonByText(page, QStringLiteral("Multi View"));
    QVERIFY(single && multi);
    // The base style marks the view shown by colour.
    QCOMPARE(multi->styleSheet(), QStringLiteral("background: #0CC9E2;"));

    // The theme button of the ribbon's corner: the dark theme.
    QToolButton *theme = nullptr;
    for (QWidget *c : s.w->tabToolbar()->CornerWidgets())
        if (auto *b = qobject_cast<QToolButton *>(c))
            if (b->defaultAction() && b->defaultAction()->objectName() == QLatin1String("actionTheme"))
                theme = b;
    QVERIFY(theme);
    QTest::mouseClick(theme, Qt::LeftButton);
    QTRY_COMPARE(s.w->settings().theme(), 0);
    QCOMPARE(page->theme(), 0);
    // No colour of the base style is left; the view shown is the checked one.
    for (QAbstractButton *b : {single, multi}) {
        QVERIFY2(b->styleSheet().isEmpty(), qPrintable(b->text() + QLatin1String(": ") + b->styleSheet()));
        QVERIFY(b->isCheckable());
    }
    QVERIFY(multi->isChecked());
    QVERIFY(!single->isChecked());
    QTest::mouseClick(single, Qt::LeftButton);
    QVERIFY(single->isChecked() && !multi->isChecked());
    QVERIFY(single->styleSheet().isEmpty());
}

void tst_UserPathBlendViews::groupChangesReachTheMultiView()
{
    Session s;
    QVERIFY(s.start(sixProjectors(), wallAndPair()));
    QVERIFY(s.waitConnected(6));
    EdgeWidget *panel = openBlendTask(s, QStringLiteral("127.0.0.2"));
    auto *page = s.w->findChild<EdgeMainWidget *>();
    QVERIFY(panel && page);
    EdgeMultiMain *multi = page->multiView();
    const auto settled = [panel] { return blendSettled(panel); };
    QCOMPARE(previewIPs(multi),
             (QStringList{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}));
    // Every preview read: none is left covered, each names its projector.
    const auto covered = [multi] {
        QStringList ips;
        for (EdgeMainItem *i : multi->items())
            if (i->unknownCover()->isVisible())
                ips << i->ip() + QLatin1Char(' ') + i->stateText();
        return ips;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(covered().isEmpty(), qPrintable(covered().join(QLatin1String(", "))), 10000);
    // Each preview fills its cell's view (the panel meets two opposite
    // edges of it), whatever size the cells took.
    const auto unfitted = [multi] {
        QStringList out;
        for (EdgeMainItem *i : multi->items()) {
            auto *view = i->findChild<QGraphicsView *>();
            const QRect panel = view->mapFromScene(i->scene()->sceneRect()).boundingRect();
            const QSize room = view->viewport()->size();
            if (qAbs(panel.width() - room.width()) > 3 && qAbs(panel.height() - room.height()) > 3)
                out << QStringLiteral("%1: %2x%3 in %4x%5")
                           .arg(i->ip())
                           .arg(panel.width())
                           .arg(panel.height())
                           .arg(room.width())
                           .arg(room.height());
        }
        return out;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(unfitted().isEmpty(), qPrintable(unfitted().join(QLatin1String(", "))), 5000);
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("edgeblend-wall")));

    // The other group chosen while the single view is shown: "Multi View"
    // shows that group, side by side.
    QTest::mouseClick(buttonByText(page, QStringLiteral("Single View")), Qt::LeftButton);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.6")));
    QTRY_COMPARE_WITH_TIMEOUT(s.w->registry()->currentGroup(), QStringLiteral("Pair"), 10000);
    QTest::mouseClick(buttonByText(page, QStringLiteral("Multi View")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(previewIPs(multi), (QStringList{"127.0.0.6", "127.0.0.7"}), 10000);
    QCOMPARE(multi->columnCount(), 2);
    QCOMPARE(multi->rowCount(), 1);
    QCOMPARE(multi->cellWidget(0, 1), multi->getItemByIP(QStringLiteral("127.0.0.7")));
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);

    // In the multi view, a projector dragged out of the wall (picked with
    // a click, which shows the wall) leaves its preview.
    QTreeWidget *tree = s.tree();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(s.treeItem(QStringLiteral("127.0.0.5"))).center());
    QTRY_COMPARE_WITH_TIMEOUT(s.w->registry()->currentGroup(), QStringLiteral("Wall"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(previewIPs(multi).size(), 4, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
    dropCurrentTreeLineAt(tree, treeLinePoint(tree, s.treeItem(QStringLiteral("127.0.0.7")), QStringLiteral("lower")));
    QTRY_COMPARE_WITH_TIMEOUT(previewIPs(multi), (QStringList{"127.0.0.2", "127.0.0.3", "127.0.0.4"}), 10000);
    QWidget *emptied = multi->cellWidget(1, 1);
    QVERIFY(emptied && !qobject_cast<EdgeMainItem *>(emptied));
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
}

// Each projector's panel as its catalogue gives it (a QL-1080 is a 1920 x
// 1080 projector): its layout tile says that size and its preview in the
// blend multi view is drawn at it.
void tst_UserPathBlendViews::tileAndPreviewShowTheModelsPanel()
{
    // Model and the panel its catalogue gives, one projector each, side by side.
    const QList<QPair<QString, QString>> wall = {{QStringLiteral("QL-1080"), QStringLiteral("1920 x 1080")},
                                                 {QStringLiteral("QW-5300"), QStringLiteral("1920 x 1200")},
                                                 {QStringLiteral("QT-4K750"), QStringLiteral("3840 x 2160")}};
    QStringList projectors, ips, expected;
    QByteArray list = "Group, Select, IP, Name, Col, Row, Port, Model\nWall,1,,,3,1\n";
    for (int i = 0; i < wall.size(); ++i) {
        const QString ip = QStringLiteral("127.0.0.%1").arg(i + 2);
        projectors << QStringLiteral("%1,model=%2,state=2").arg(ip, wall.at(i).first);
        list += QStringLiteral(" ,1,%1,%2,%3,0,7000,\n").arg(ip, wall.at(i).first).arg(i).toLatin1();
        ips << ip;
        expected << QStringLiteral("%1: %2 / %2").arg(ip, wall.at(i).second);
    }
    Session s;
    QVERIFY(s.start(projectors, list));
    QVERIFY(s.waitConnected(wall.size()));
    QVERIFY(openBlendTask(s, ips.first()));
    EdgeMultiMain *multi = s.w->findChild<EdgeMainWidget *>()->multiView();
    // "address: tile text / preview panel" of every projector of the wall.
    const auto shown = [&s, &ips, multi] {
        QStringList out;
        for (const QString &ip : ips) {
            QString tile;
            for (LayoutPreviewIconWidget *t : s.w->layoutView()->tiles())
                if (t->ip() == ip)
                    tile = t->resolution();
            EdgeMainItem *item = multi->getItemByIP(ip);
            const QSize panel = item ? item->panelSize() : QSize();
            out << QStringLiteral("%1: %2 / %3 x %4").arg(ip, tile).arg(panel.width()).arg(panel.height());
        }
        return out;
    };
    QTRY_COMPARE_WITH_TIMEOUT(shown(), expected, 15000);
}

QTEST_MAIN(tst_UserPathBlendViews)
#include "tst_userpath_blendviews.moc"
