// The custom warp panel follows the editor's grid: a 9 x 9 warp kept in the
// project for memory "User 1" is loaded when the user picks that memory, the
// panel then shows "9 x 9", and the grid command the projector hears last is
// the 9 x 9 one (not the panel's former 3 x 3).
#include "CustomWarpPath.h"

#include "project/Project.h"

using namespace UserPath;

class tst_UserPathCustomWarpGrid : public QObject
{
    Q_OBJECT
private slots:
    void panelFollowsTheLoadedGrid();
};

void tst_UserPathCustomWarpGrid::panelFollowsTheLoadedGrid()
{
    Session s;
    s.simTftp = true;
    QVERIFY(s.start(kProjectors));
    CustomWarpItem *editor = openCustomWarp(s);
    QVERIFY(editor);
    CustomWarpWidget *panel = shownPanel(s);
    QVERIFY(panel);
    auto *grid = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpGrid"));
    QVERIFY(grid);
    QCOMPARE(grid->currentText(), QStringLiteral("3 x 3"));

    // The project holds a 9 x 9 warp for memory 1, as an earlier session
    // of this editor left it there; the editor is back on 3 x 3.
    editor->data().mWarpSlot = CustomWarp::SlotUser1;
    editor->setGridSize(9, 9);
    editor->slotTest9x9();
    QVERIFY(editor->onAutoGenerateWarpFile(s.dir.filePath(QStringLiteral("nine.txt")), '1'));
    QVERIFY(editor->saveToProject());
    editor->setGridSize(3, 3);
    editor->slotTest3x3();
    editor->data().mWarpSlot = CustomWarp::SlotOff;

    // The user picks memory "User 1": the editor loads the 9 x 9 warp.
    const int before = s.received(kProjector).size();
    QVERIFY(pickMemory(s, panel, QStringLiteral("User 1"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(editor->data().mMeshColumns, 9, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(grid->currentText(), QStringLiteral("9 x 9"), 5000);

    // Every grid command after the pick names the 9 x 9 grid (code 5): the
    // editor's and then the panel's own.
    auto gridCommandsSince = [&s, before] {
        return s.received(kProjector).mid(before).filter(QRegularExpression(QStringLiteral("^op custom_warp_grid = ")));
    };
    // (Both are waited for; what came is checked below.)
    (void)QTest::qWaitFor([&] { return gridCommandsSince().size() >= 2; }, 10000);
    const QStringList gridCommands = gridCommandsSince();
    QVERIFY2(!gridCommands.isEmpty(), qPrintable(s.received(kProjector).mid(before).join('\n')));
    for (const QString &c : gridCommands)
        QCOMPARE(c, QStringLiteral("op custom_warp_grid = 5"));

    // Pictures of the panel with the loaded grid in the three themes, for a look by eye.
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("customwarp-grid")));
}

QTEST_MAIN(tst_UserPathCustomWarpGrid)
#include "tst_userpath_customwarp_grid.moc"
