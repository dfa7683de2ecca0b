// The custom warp as the user reaches it: the geometry task in single view,
// "Custom Warp" picked as the projector's active warp, memory "User 1"
// picked in the custom warp panel, a node moved in the editor (which plays
// the warp), "Preview", "Write to projector" and "Read from projector",
// against a simulated projector that checks every file it is sent.
#include "CustomWarpPath.h"

#include "customwarp/CustomWarpItem.h"
#include "customwarp/CustomWarpLink.h"
#include "customwarp/CustomWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "project/Project.h"
#include "warpeditor/MeshScene.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QStatusBar>

using namespace UserPath;

class tst_UserPathCustomWarp : public QObject
{
    Q_OBJECT
private slots:
    void memoryPlayWriteReadAndClear();
    void anEditPlayingWhenTheViewReloadsIsKept();
    void anEditPlayingWhenTheMultiViewOpensIsKept();
};

void tst_UserPathCustomWarp::memoryPlayWriteReadAndClear()
{
    Session s;
    s.simTftp = true;
    QVERIFY(s.start(kProjectors));
    CustomWarpItem *editor = openCustomWarp(s);
    QVERIFY(editor);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kProjector).contains(QStringLiteral("op active_warp = 5")), 5000);
    QCOMPARE(editor->data().mProjIP, kProjector);

    // The custom warp panel is the geometry page's page now.
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    QVERIFY(pickComboItem(memory, QStringLiteral("User 1")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kProjector).contains(QStringLiteral("op custom_warp = 1")), 5000);
    QCOMPARE(Project::loadCustomWarpSlot(kProjector), 1);
    QTRY_COMPARE_WITH_TIMEOUT(editor->data().mWarpSlot, 1, 5000);

    // A node dragged in the editor: the warp is played on the projector.
    editor->slotGenIdentityWarp();
    auto *graphics = editor->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
    QTRY_VERIFY(editor->meshScene()->isActive());
    const QPointF node = editor->meshScene()->mapPanel(editor->data().mControlPoints[1][1]);
    const QPoint at = graphics->mapFromScene(node);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(editor->meshScene()->selectedGrids(), QVector<int>{4});
    graphics->setFocus();
    // A press counts when no warp is playing (and none came just before).
    QTRY_COMPARE_WITH_TIMEOUT(editor->playWarpState(), 0, 15000);
    QTest::keyClick(graphics, Qt::Key_Right, Qt::AltModifier);
    const QPointF edited = editor->data().mControlPoints[1][1];
    QVERIFY2(edited.x() > 960 + 5, qPrintable(QString::number(edited.x())));
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" play file=")).size() >= 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(editor->link()->playState(), 0, 15000);
    // Played, not written: the geometry page knows.
    QVERIFY(s.w->findChild<GeoWidget *>()->needWrite());

    // "Preview" plays it again.
    const int plays = memLines(s).filter(QStringLiteral(" play file=")).size();
    QAbstractButton *preview = buttonByText(panel, QStringLiteral("Preview"));
    QVERIFY(preview);
    // The grab point of the selection has run to its end: the controls are back.
    QTRY_VERIFY_WITH_TIMEOUT(preview->isEnabled() && editor->link()->longCmdState() == 0, 15000);
    QTest::mouseClick(preview, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" play file=")).size() > plays,
                              qPrintable(memLines(s).join('\n') + s.received(kProjector).join('\n')), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(editor->link()->playState(), 0, 15000);

    // Every message the status bar shows from here on.
    QStringList shownMessages;
    QVERIFY(collectStatusMessages(s, &shownMessages));

    // "Write to projector": the simulator takes a well-formed warp text into memory 1.
    QToolButton *write = toolButtonByTip(panel, QStringLiteral("Write to projector"));
    QVERIFY(write);
    // The grab point that follows a play has run to its end: the controls are back.
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled() && editor->link()->longCmdState() == 0, 15000);
    // Where the node is as the write begins (for a failure's message).
    const QPointF atWrite = editor->data().mControlPoints[1][1];
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" written slot=1 ")).size() == 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(editor->link()->uploadState(), 0, 20000);
    QVERIFY2(memLines(s).filter(QRegularExpression(QStringLiteral(" received file=\\S+\\.txt ok"))).size() >= 1,
             qPrintable(memLines(s).join('\n')));
    QVERIFY2(memLines(s).filter(QStringLiteral("refused")).isEmpty(), qPrintable(memLines(s).join('\n')));
    QVERIFY(!s.w->findChild<GeoWidget *>()->needWrite());
    QTRY_VERIFY2_WITH_TIMEOUT(shownMessages.contains(QStringLiteral("Custom warp written to the projector.")),
                              qPrintable(shownMessages.join(QLatin1Char('\n'))), 5000);

    // The editor is reset, then "Read from projector" brings the written warp
    // back into the editor and the project.
    editor->slotGenIdentityWarp();
    QVERIFY(editor->data().mControlPoints[1][1] != edited);
    QToolButton *read = toolButtonByTip(panel, QStringLiteral("Read from projector"));
    QVERIFY(read);
    QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled() && editor->link()->longCmdState() == 0
                                 && editor->link()->playState() == 0,
                             15000);
    QTest::mouseClick(read, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral("serving file=")).size() >= 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(editor->link()->downloadState(), 0, 20000);
    QTRY_VERIFY2_WITH_TIMEOUT(shownMessages.contains(QStringLiteral("Custom warp read from the projector.")),
                              qPrintable(shownMessages.join(QLatin1Char('\n'))), 5000);
    const QPointF back = editor->data().mControlPoints[1][1];
    // The memory read stays the panel's and the project's.
    QCOMPARE(Project::loadCustomWarpSlot(kProjector), 1);
    QCOMPARE(memory->currentText(), QStringLiteral("User 1"));
    // The node comes back where it was written (the projector's panel is
    // 1920 x 1080, its warp engine's 1920 x 1200).
    QVERIFY2(std::abs(back.x() - edited.x()) < 2.0 && std::abs(back.y() - edited.y()) < 2.0,
             qPrintable(QStringLiteral("(%1, %2) read, (%3, %4) edited, (%5, %6) as the write began\n%7")
                            .arg(back.x()).arg(back.y()).arg(edited.x()).arg(edited.y())
                            .arg(atWrite.x()).arg(atWrite.y())
                            .arg(memLines(s).join(QLatin1Char('\n')))));
    QFile project(projectFile);
    QVERIFY(project.open(QIODevice::ReadOnly));
    const QByteArray stored = project.readAll();
    QVERIFY2(stored.contains("SurfaceMesh") && stored.contains(kProjector.toLatin1()), stored.left(2000).constData());

    // Pictures of the panel inside the window in the three themes, for a look by eye.
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("customwarp")));

    // The memory is cleared; the panel and the project say "Off". The panel's
    // form keeps its delete button hidden, so no user reaches it by sight;
    // its click runs the clear through the window's wiring all the same.
    QToolButton *clear = panel->findChild<QToolButton *>(QStringLiteral("toolButton_DeleteWarp"));
    QVERIFY(clear);
    QTRY_VERIFY_WITH_TIMEOUT(clear->isEnabled(), 15000);
    clear->click();
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" cleared slot=1")).size() == 1, 10000);
    QCOMPARE(memory->currentText(), QStringLiteral("Off"));
    QCOMPARE(Project::loadCustomWarpSlot(kProjector), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(shownMessages.contains(QStringLiteral("Custom warp memory cleared.")),
                              qPrintable(shownMessages.join(QLatin1Char('\n'))), 5000);
}

// A session against a projector that answers a play 4 s late (leaving
// Geometry declines writing): start() opens geometry in single view with
// "Custom Warp", picks memory "User 1" and moves a node with the keyboard;
// it returns once the projector has the play and its answer is still on
// its way.
struct SlowPlay
{
    Session s;
    DeclineLeavingWrites declined;
    CustomWarpItem *editor = nullptr;
    CustomWarpWidget *panel = nullptr;
    QPointF edited;

    void start();
};

void SlowPlay::start()
{
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--slow-key"), QStringLiteral("custom_warp_play=4000")};
    QVERIFY(s.start(kProjectors));
    CustomWarpItem *editor = openCustomWarp(s);
    QVERIFY(editor);
    CustomWarpWidget *panel = shownPanel(s);
    QVERIFY(panel && pickMemory(s, panel, QStringLiteral("User 1"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(editor->data().mWarpSlot, 1, 5000);
    QVERIFY(editorIdle(editor));

    auto *graphics = editor->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
    QTRY_VERIFY(editor->meshScene()->isActive());
    const QPoint at = graphics->mapFromScene(editor->meshScene()->mapPanel(editor->data().mControlPoints[1][1]));
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    graphics->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(editor->playWarpState() == 0 && editor->link()->longCmdState() == 0, 15000);
    const int plays = memLines(s).filter(QStringLiteral(" play file=")).size();
    QTest::keyClick(graphics, Qt::Key_Right, Qt::AltModifier);
    const QPointF edited = editor->data().mControlPoints[1][1];
    QVERIFY2(edited.x() > 960 + 5, qPrintable(QString::number(edited.x())));
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" play file=")).size() > plays, 15000);
    QVERIFY(editor->link()->playState() != 0);
    this->editor = editor;
    this->panel = panel;
    this->edited = edited;
}

// A node moved while the projector is slow to answer the play: before the
// play has ended (and put the edit in the project) the user leaves the
// geometry task without writing and comes back, and the view loads what the
// project keeps for its projector. The edit stays in the editor and reaches
// the project; "Write to projector" then writes the moved warp.
void tst_UserPathCustomWarp::anEditPlayingWhenTheViewReloadsIsKept()
{
    SlowPlay moved;
    moved.start();
    if (QTest::currentTestFailed())
        return;
    Session &s = moved.s;
    CustomWarpItem *const editor = moved.editor;
    const QPointF edited = moved.edited;
    CustomWarpWidget *const panel = moved.panel;

    // Away and back: the view reads the active warp again and loads the
    // project's warp for its projector.
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Picture")));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *view = s.w->findChild<CustomWarpSingleMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && view->currentEditor() == editor, 30000);
    QVERIFY(editorIdle(editor));

    QToolButton *write = toolButtonByTip(panel, QStringLiteral("Write to projector"));
    QVERIFY(write);
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled() && editor->link()->longCmdState() == 0
                                 && editor->link()->playState() == 0,
                             30000);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" written slot=1 ")).size() == 1, 30000);
    QVERIFY(editorIdle(editor));
    // How far the warp written into the memory bends the picture: that of
    // the last warp text the projector took before the write.
    int writtenBend = -1;
    int lastBend = -1;
    const QRegularExpression bend(QStringLiteral(" received file=\\S+\\.txt ok .* bend=(\\d+)"));
    for (const QString &line : memLines(s)) {
        const QRegularExpressionMatch m = bend.match(line);
        if (m.hasMatch())
            lastBend = m.captured(1).toInt();
        else if (line.contains(QLatin1String(" written slot=1 ")))
            writtenBend = lastBend;
    }
    QVERIFY2(writtenBend > 0, qPrintable(QStringLiteral("the warp written bends %1; the projector's warp lines:\n%2")
                                             .arg(writtenBend)
                                             .arg(memLines(s).join(QLatin1Char('\n')))));
    const QPointF shown = editor->data().mControlPoints[1][1];
    QVERIFY2(std::abs(shown.x() - edited.x()) < 0.5 && std::abs(shown.y() - edited.y()) < 0.5,
             qPrintable(QStringLiteral("the editor shows the node at (%1, %2), moved to (%3, %4)")
                            .arg(shown.x()).arg(shown.y()).arg(edited.x()).arg(edited.y())));
    QVERIFY(Project::hasSurfaceMesh(kProjector, 1));
}

// The same while the user goes to the multi view: its editors take the
// project's warps, and the one of the moved projector holds the move once
// the play has stored it (loaded before, it held the older warp, which a
// later edit in the multi view would then have stored and written).
void tst_UserPathCustomWarp::anEditPlayingWhenTheMultiViewOpensIsKept()
{
    SlowPlay moved;
    moved.start();
    if (QTest::currentTestFailed())
        return;
    Session &s = moved.s;

    auto *single = s.w->findChild<CustomWarpSingleMain *>();
    QAbstractButton *toMulti = buttonByText(single, QStringLiteral("Multi View"));
    QVERIFY(toMulti);
    QTest::mouseClick(toMulti, Qt::LeftButton);
    auto *multi = s.w->findChild<GeoMultiMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(multi && multi->isVisible(), 30000);
    // The play is answered and stored; then the multi view's editor of the
    // projector shows the moved node.
    QTRY_COMPARE_WITH_TIMEOUT(moved.editor->link()->playState(), 0, 30000);
    QVERIFY(Project::hasSurfaceMesh(kProjector, 1));
    const auto shownInMulti = [&] {
        CustomWarpItem *e = multi->findEditor(kProjector);
        return e && e != moved.editor && std::abs(e->data().mControlPoints[1][1].x() - moved.edited.x()) < 0.5
               && std::abs(e->data().mControlPoints[1][1].y() - moved.edited.y()) < 0.5;
    };
    const auto shownText = [&] {
        CustomWarpItem *e = multi->findEditor(kProjector);
        if (!e || e == moved.editor)
            return QStringLiteral("the multi view has no editor of its own for the projector");
        return QStringLiteral("the multi view shows the node at (%1, %2), moved to (%3, %4)")
            .arg(e->data().mControlPoints[1][1].x())
            .arg(e->data().mControlPoints[1][1].y())
            .arg(moved.edited.x())
            .arg(moved.edited.y());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(shownInMulti(), qPrintable(shownText()), 30000);
    // It stays so once every load the switch began has run.
    QVERIFY(editorIdle(moved.editor));
    QTRY_VERIFY_WITH_TIMEOUT(!multi->editsOnTheirWay() && !single->editsOnTheirWay(), 30000);
    QVERIFY2(shownInMulti(), qPrintable(shownText()));
}

QTEST_MAIN(tst_UserPathCustomWarp)
#include "tst_userpath_customwarp.moc"
