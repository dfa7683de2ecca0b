// The custom warp as the user reaches it: the geometry task in single view,
// "Custom Warp" picked as the projector's active warp, memory "User 1"
// picked in the custom warp panel, a node dragged in the editor (which plays
// the warp), "Preview", "Write to projector", "Read from projector" and the
// memory cleared, against a simulated projector that checks every file it is
// sent. A refused write is shown to the user as a failure.
#include "UserPath.h"

#include "customwarp/CustomWarpItem.h"
#include "customwarp/CustomWarpLink.h"
#include "customwarp/CustomWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoWidget.h"
#include "project/Project.h"
#include "theme/ThemeManager.h"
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
    void refusedWriteIsShownAsFailure();

private:
    // Opens the geometry task in single view and picks "Custom Warp" as the
    // projector's active warp; returns the custom single view's editor.
    CustomWarpItem *openCustomWarp(Session &s);
};

namespace {
const QString kProjector = QStringLiteral("127.0.0.2");

// Picks the entry `text` of a combo box from its pop-up list, as a user does.
bool pickComboItem(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    if (index < 0 || !box->isEnabled())
        return false;
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 3000))
        return false;
    const QRect r = list->visualRect(box->model()->index(index, box->modelColumn()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    return QTest::qWaitFor([box, index] { return box->currentIndex() == index; }, 3000);
}

QToolButton *toolButtonByTip(QWidget *root, const QString &tip)
{
    for (QToolButton *b : root->findChildren<QToolButton *>())
        if (b->isVisible() && b->toolTip() == tip)
            return b;
    return nullptr;
}

QStringList memLines(Session &s)
{
    return s.sim.lines().filter(QRegularExpression(QStringLiteral("^warpmem ") + QRegularExpression::escape(kProjector)));
}
} // namespace

CustomWarpItem *tst_UserPathCustomWarp::openCustomWarp(Session &s)
{
    if (!s.waitConnected(2) || !s.clickTree(kProjector))
        return nullptr;
    if (!QTest::qWaitFor([&] { return s.w->tabToolbar()->IsPageEnabled(1); }, 10000))
        return nullptr;
    if (!s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")))
        return nullptr;
    auto *geo = s.w->findChild<GeoWidget *>();
    if (!QTest::qWaitFor([geo] { return geo->isVisible() && geo->cmdMode() == GeoWidget::CmdModeNone; }, 15000))
        return nullptr;
    QAbstractButton *single = buttonByText(s.w.get(), QStringLiteral("Single View"));
    if (!single)
        return nullptr;
    QTest::mouseClick(single, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return s.w->geoMultiView() == 0 && geo->cmdMode() == GeoWidget::CmdModeNone; }, 15000))
        return nullptr;
    auto *selector = geo->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    if (!selector || !pickComboItem(selector, QStringLiteral("Custom Warp")))
        return nullptr;
    auto *view = s.w->findChild<CustomWarpSingleMain *>();
    if (!QTest::qWaitFor([view] { return view->isVisible() && view->currentEditor(); }, 15000))
        return nullptr;
    return view->currentEditor();
}

void tst_UserPathCustomWarp::memoryPlayWriteReadAndClear()
{
    Session s;
    s.simTftp = true;
    QVERIFY(s.start());
    CustomWarpItem *editor = openCustomWarp(s);
    QVERIFY(editor);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kProjector).contains(QStringLiteral("*active.warp = 5")), 5000);
    QCOMPARE(editor->data().mProjIP, kProjector);

    // The custom warp panel is the geometry page's page now.
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    QVERIFY(pickComboItem(memory, QStringLiteral("User 1")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kProjector).contains(QStringLiteral("*custom.warp = 1")), 5000);
    QCOMPARE(Project::loadCustomWarpSlot(kProjector), 1);
    QCOMPARE(editor->data().mWarpSlot, 1);

    // A node dragged in the editor: the warp is played on the projector.
    editor->slotGenIdentityWarp();
    auto *graphics = editor->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
    QTRY_VERIFY(editor->meshScene()->isActive());
    const QPointF node = editor->meshScene()->mapPanel(editor->data().mControlPoints[1][1]);
    const QPoint at = graphics->mapFromScene(node);
    QTest::mousePress(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent move(QEvent::MouseMove, at + QPoint(20, 10), graphics->viewport()->mapToGlobal(at + QPoint(20, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(graphics->viewport(), &move);
    QTest::mouseRelease(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(20, 10));
    const QPointF edited = editor->data().mControlPoints[1][1];
    QVERIFY(editor->meshScene()->mapPanel(edited) != node);
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" play file=")).size() >= 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(editor->link()->playState(), 0, 15000);
    // Played, not written: the geometry page knows.
    QVERIFY(s.w->findChild<GeoWidget *>()->needWrite());

    // "Preview" plays it again.
    const int plays = memLines(s).filter(QStringLiteral(" play file=")).size();
    QAbstractButton *preview = buttonByText(panel, QStringLiteral("Preview"));
    QVERIFY(preview);
    QTest::mouseClick(preview, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" play file=")).size() > plays, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(editor->link()->playState(), 0, 15000);

    // "Write to projector": the simulator takes a well-formed warp text into memory 1.
    QToolButton *write = toolButtonByTip(panel, QStringLiteral("Write to projector"));
    QVERIFY(write && write->isEnabled());
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" written slot=1 ")).size() == 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(editor->link()->uploadState(), 0, 20000);
    QVERIFY2(memLines(s).filter(QRegularExpression(QStringLiteral(" received file=\\S+\\.txt ok"))).size() >= 1,
             qPrintable(memLines(s).join('\n')));
    QVERIFY2(memLines(s).filter(QStringLiteral("refused")).isEmpty(), qPrintable(memLines(s).join('\n')));
    QVERIFY(!s.w->findChild<GeoWidget *>()->needWrite());
    QTRY_COMPARE_WITH_TIMEOUT(s.w->statusBar()->currentMessage(),
                              QStringLiteral("Custom warp written to the projector."), 5000);

    // The editor is reset, then "Read from projector" brings the written warp
    // back into the editor and the project.
    editor->slotGenIdentityWarp();
    QVERIFY(editor->data().mControlPoints[1][1] != edited);
    QToolButton *read = toolButtonByTip(panel, QStringLiteral("Read from projector"));
    QVERIFY(read && read->isEnabled());
    QTest::mouseClick(read, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral("serving file=")).size() >= 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(editor->link()->downloadState(), 0, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(s.w->statusBar()->currentMessage(),
                              QStringLiteral("Custom warp read from the projector."), 5000);
    const QPointF back = editor->data().mControlPoints[1][1];
    QVERIFY2(std::abs(back.x() - edited.x()) < 1.0 && std::abs(back.y() - edited.y()) < 1.0,
             qPrintable(QStringLiteral("(%1, %2) read, (%3, %4) written")
                            .arg(back.x()).arg(back.y()).arg(edited.x()).arg(edited.y())));
    QFile project(projectFile);
    QVERIFY(project.open(QIODevice::ReadOnly));
    const QByteArray stored = project.readAll();
    QVERIFY2(stored.contains("SurfaceMesh") && stored.contains(kProjector.toLatin1()), stored.left(2000).constData());

    // Pictures of the panel inside the window in the three themes, for a look by eye.
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        s.w->showNormal();
        s.w->resize(1500, 1000);
        for (int theme = 0; theme < 3; ++theme) {
            ThemeManager::applyApplicationStyleSheet(theme);
            emit s.w->sigChangeTheme(theme);
            QTest::qWait(300);
            QVERIFY(s.w->grab().save(QStringLiteral("%1/customwarp-window-theme%2.png").arg(shots).arg(theme)));
        }
    }

    // The memory is cleared; the panel and the project say "Off".
    QToolButton *clear = panel->findChild<QToolButton *>(QStringLiteral("toolButton_DeleteWarp"));
    QVERIFY(clear && clear->isVisible() && clear->isEnabled());
    QTest::mouseClick(clear, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" cleared slot=1")).size() == 1, 10000);
    QCOMPARE(memory->currentText(), QStringLiteral("Off"));
    QCOMPARE(Project::loadCustomWarpSlot(kProjector), 0);
    QTRY_COMPARE_WITH_TIMEOUT(s.w->statusBar()->currentMessage(), QStringLiteral("Custom warp memory cleared."), 5000);
}

void tst_UserPathCustomWarp::refusedWriteIsShownAsFailure()
{
    Session s;
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--warp-fault"), QStringLiteral("Custom Warp Write=nack")};
    QVERIFY(s.start());
    CustomWarpItem *editor = openCustomWarp(s);
    QVERIFY(editor);
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    QVERIFY(pickComboItem(memory, QStringLiteral("User 2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kProjector).contains(QStringLiteral("*custom.warp = 2")), 5000);

    QToolButton *write = toolButtonByTip(panel, QStringLiteral("Write to projector"));
    QVERIFY(write && write->isEnabled());
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kProjector).contains(QStringLiteral("*custom.warp.write = 2")), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(s.w->statusBar()->currentMessage(),
                              QStringLiteral("Error: Writing the custom warp failed."), 20000);
    QCOMPARE(editor->link()->uploadState(), 0);
    QVERIFY(memLines(s).filter(QStringLiteral(" written slot=2 ")).isEmpty());
    // The send mode is closed and the controls come back.
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kProjector).contains(QStringLiteral("*custom.warp.send = 0")), 5000);
    QVERIFY(write->isEnabled());
    QVERIFY(s.consoleText().contains(QStringLiteral("<WarpItem>")));
}

QTEST_MAIN(tst_UserPathCustomWarp)
#include "tst_userpath_customwarp.moc"
