// The built pages of the main window, as the user reaches them, looked at
// in the three themes at the normal, the largest and the smallest font
// size: nothing reaches past what its dock or view shows, no text is cut, every text
// stands out (see lookInEveryTheme). With BEAMDESK_SCREENSHOT_DIR set, each
// look is also saved as a picture. The docks' own pages: tst_userpath_panels.
#include "CustomWarpPath.h"

#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"
#include "warpeditor/EditorColours.h"

#include <QToolBox>
#include <QToolButton>

using namespace UserPath;

namespace {

const QStringList kFour = fourProjectors();

QString joined(const QStringList &faults)
{
    return listFaults(faults);
}

} // namespace

class tst_UserPathPages : public QObject
{
    Q_OBJECT
private slots:
    void monitorViewAndGroupSettings();
    void adjustTasks();
    void geometryViews();
    void customWarp();
};

void tst_UserPathPages::monitorViewAndGroupSettings()
{
    Session s;
    QVERIFY(s.start(kFour, fourList()));
    QVERIFY(s.waitConnected(4));
    // The common settings show the clicked projector's values once read.
    auto *common = s.w->findChild<CommonSettingsWidget *>();
    QVERIFY(common);
    const PanelReads commonReads(common);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QVERIFY(commonReads.wait(QStringLiteral("127.0.0.2")));
    QStringList faults = lookInEveryTheme(s.w.get(), QStringLiteral("monitor"));
    // A group line brings the group's settings into the common dock.
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    auto *group = s.w->findChild<GroupSettingsWidget *>();
    QTRY_VERIFY(group && group->isVisible() && !common->isVisible());
    faults += lookInEveryTheme(s.w.get(), QStringLiteral("group-settings"));
    QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
}

void tst_UserPathPages::adjustTasks()
{
    Session s;
    QVERIFY(s.start(kFour, fourList()));
    QVERIFY(s.waitConnected(4));
    QStringList faults;
    // The catalogued model with the most controls, then the one without a
    // catalogue.
    for (const QString &ip : {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.5")}) {
        QVERIFY(s.openPage(QStringLiteral("Management")));
        QVERIFY(s.clickTree(ip));
        QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
        for (const QString &task : {QStringLiteral("Picture"), QStringLiteral("Lens"), QStringLiteral("Color")}) {
            if (!s.openPage(QStringLiteral("Adjust")) || !s.ribbonButton(task) || !s.ribbonButton(task)->isEnabled())
                continue; // a task the model does not offer
            QVERIFY2(openAdjustTask(s, task, ip), qPrintable(task + QLatin1Char(' ') + ip));
            faults += lookInEveryTheme(s.w.get(), task.toLower() + QLatin1Char('-') + ip.section(QLatin1Char('.'), 3));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
}


void tst_UserPathPages::geometryViews()
{
    Session s;
    QVERIFY(s.start(kFour, fourList()));
    QVERIFY(s.waitConnected(4));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *basic = s.w->findChild<BasicWarpWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(basic && basic->isVisible(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(basic->cmdMode(), int(BasicWarpWidget::CmdModeNone), 10000);
    QAbstractButton *single = buttonByText(s.w.get(), QStringLiteral("Single View"));
    QVERIFY(single);
    QTest::mouseClick(single, Qt::LeftButton);
    auto *singleView = s.w->findChild<BasicWarpSingleMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(singleView->isVisible(), 10000);
    // Whatever the panel asks the projector on the way is answered.
    QTRY_VERIFY_WITH_TIMEOUT(basic->cmdMode() == BasicWarpWidget::CmdModeNone
                                 && basic->cycle()->openBatchCount() == 0
                                 && basic->cycle()->heldCount(QStringLiteral("127.0.0.2")) == 0
                                 && !basic->cycle()->waitBoxVisible(),
                             10000);
    const QStringList faults = lookInEveryTheme(s.w.get(), QStringLiteral("geometry-single"));
    QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
}

void tst_UserPathPages::customWarp()
{
    Session s;
    s.simTftp = true;
    QVERIFY(s.start(kProjectors));
    CustomWarpItem *editor = openCustomWarp(s);
    QVERIFY(editor);
    QStringList faults = lookInEveryTheme(s.w.get(), QStringLiteral("customwarp-single"));
    // The full-screen button beside "Multi View" shows its picture.
    auto *view = s.w->findChild<CustomWarpSingleMain *>();
    QVERIFY(view);
    auto *fullscreen = view->findChild<QToolButton *>(QStringLiteral("toolButton_Fullscreen"));
    QVERIFY(fullscreen && fullscreen->isVisible());
    QVERIFY(!fullscreen->icon().pixmap(fullscreen->iconSize()).isNull());
    // A warp memory chosen: the editor and the panel's sections come alive.
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    QVERIFY(panel);
    // The projector is told the memory, then the grid for it.
    const int before = s.received(kProjector).size();
    QVERIFY(pickMemory(s, panel, QStringLiteral("User 1"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(editor->data().mWarpSlot, 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!s.received(kProjector)
                                  .mid(before)
                                  .filter(QRegularExpression(QStringLiteral("^op custom_warp_grid = ")))
                                  .isEmpty(),
                             10000);
    faults += lookInEveryTheme(s.w.get(), QStringLiteral("customwarp-memory"));
    auto *sections = panel->findChild<QToolBox *>();
    QVERIFY(sections);
    for (const QString &section : {QStringLiteral("Color"), QStringLiteral("Warp File"), QStringLiteral("Keyboard")}) {
        QAbstractButton *title = buttonByText(panel, section);
        QVERIFY2(title, qPrintable(section));
        QTest::mouseClick(title, Qt::LeftButton);
        QTRY_COMPARE(shown(sections->itemText(sections->currentIndex())), section);
        QTRY_VERIFY(sections->currentWidget()->isVisible());
        faults += lookInEveryTheme(s.w.get(), QStringLiteral("customwarp-") + section.toLower().remove(QLatin1Char(' ')));
        if (section != QLatin1String("Color"))
            continue;
        // Its swatches show the editor's colours before any preset is used.
        const QList<QPair<const char *, QColor>> swatches{
            {"label_NodeColor", EditorColours::node()},
            {"label_NodeBorder", EditorColours::nodeBorder()},
            {"label_SelectedNode", EditorColours::selectedNode()},
            {"label_SelectedBorder", EditorColours::selectedBorder()},
            {"label_LineColor", EditorColours::line()}};
        for (const auto &swatch : swatches) {
            auto *label = panel->findChild<QLabel *>(QLatin1String(swatch.first));
            QVERIFY2(label && label->isVisible(), swatch.first);
            QCOMPARE(LookChecks::ownBackground(label), swatch.second);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
}



QTEST_MAIN(tst_UserPathPages)
#include "tst_userpath_pages.moc"
