#pragma once
// The custom warp as a user reaches it: helpers shared by the custom warp
// user-path programs.
#include "UserPath.h"

#include "customwarp/CustomWarpItem.h"
#include "customwarp/CustomWarpLink.h"
#include "customwarp/CustomWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoWidget.h"
#include "warpeditor/MeshScene.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStatusBar>

namespace UserPath {

inline const QString kProjector = QStringLiteral("127.0.0.2");
// A model whose active warps include "Custom Warp".
inline const QStringList kProjectors{QStringLiteral("127.0.0.2,model=QL-1080,state=2"),
                              QStringLiteral("127.0.0.3,model=QL-1080")};

// Picks the entry `text` of a combo box as a user does with the keyboard:
// focus on the box, the entry's text typed.
inline bool pickComboItem(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    if (index < 0 || !box->isEnabled() || !box->isVisible())
        return false;
    box->setFocus();
    QTest::keyClicks(box, text);
    return QTest::qWaitFor([box, index] { return box->currentIndex() == index; }, 3000);
}

inline QToolButton *toolButtonByTip(QWidget *root, const QString &tip)
{
    for (QToolButton *b : root->findChildren<QToolButton *>())
        if (b->isVisible() && b->toolTip() == tip)
            return b;
    return nullptr;
}

inline QStringList memLines(Session &s, const QString &ip = kProjector)
{
    return s.sim.lines().filter(QRegularExpression(QStringLiteral("^warpmem ") + QRegularExpression::escape(ip)));
}
// Opens the geometry task in single view and picks "Custom Warp" as the
// projector's active warp; returns the custom single view's editor once the
// view has loaded the projector's stored warp and the panel has asked the
// projector for its memory.
inline CustomWarpItem *openCustomWarp(Session &s, const QString &ip = kProjector)
{
    // A failure names its step even when the program's own messages have
    // used up the test's message budget.
    auto fail = [](int step) -> CustomWarpItem * {
        QTest::qFail(qPrintable(QStringLiteral("the custom warp was not reached (step %1)").arg(step)), __FILE__,
                     __LINE__);
        return nullptr;
    };
    // Each step waits as long as a busy machine takes to build the page.
    constexpr int kStepMs = 60000;
    if (!s.waitConnected(2) || !s.clickTree(ip))
        return fail(1);
    if (!QTest::qWaitFor([&] { return s.w->tabToolbar()->IsPageEnabled(1); }, kStepMs))
        return fail(2);
    if (!s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")))
        return fail(3);
    auto *geo = s.w->findChild<GeoWidget *>();
    if (!QTest::qWaitFor([geo] { return geo->isVisible() && geo->cmdMode() == GeoWidget::CmdModeNone; }, kStepMs))
        return fail(4);
    QAbstractButton *single = buttonByText(s.w.get(), QStringLiteral("Single View"));
    if (!single)
        return fail(5);
    QTest::mouseClick(single, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return s.w->geoMultiView() == 0 && geo->cmdMode() == GeoWidget::CmdModeNone; }, kStepMs))
        return fail(6);
    // The selector takes input once the projector's warps are read.
    auto *selector = geo->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    if (!selector
        || !QTest::qWaitFor([selector] {
               return selector->isEnabled() && selector->findText(QStringLiteral("Custom Warp")) >= 0;
           }, kStepMs)
        || !pickComboItem(selector, QStringLiteral("Custom Warp")))
        return fail(7);
    auto *view = s.w->findChild<CustomWarpSingleMain *>();
    if (!QTest::qWaitFor([view] { return view->isVisible() && view->currentEditor(); }, kStepMs))
        return fail(8);
    // The view has loaded the projector's stored warp and the panel has asked
    // the projector for its memory.
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    if (!QTest::qWaitFor([&] { return s.received(ip).contains(QStringLiteral("op custom_warp ?")); }, kStepMs))
        return fail(9);
    // Then its answer has come in.
    if (!QTest::qWaitFor([&] { return panel->pendingReply() == 0; }, kStepMs))
        return fail(10);
    return view->currentEditor();
}

// The custom warp panel, once it shows on the geometry page.
inline CustomWarpWidget *shownPanel(Session &s)
{
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); }, 10000))
        return nullptr;
    return panel;
}

// Picks warp memory `text` ("User 1", "User 2") in the panel as a user
// does; true once the projector has been told memory `slot`.
inline bool pickMemory(Session &s, CustomWarpWidget *panel, const QString &text, int slot,
                       const QString &ip = kProjector)
{
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    const QString told = QStringLiteral("op custom_warp = %1").arg(slot);
    const int before = s.received(ip).size();
    return memory && pickComboItem(memory, text)
           && QTest::qWaitFor([&] { return s.received(ip).mid(before).contains(told); }, 5000);
}

// What the simulator printed about one projector's warp memory.
inline QStringList warpLines(Session &s, const QString &ip)
{
    return s.sim.lines().filter(QStringLiteral("warpmem ") + ip + QLatin1Char(':'));
}

// Selects a projector in the tree and picks its memory `text` in the custom
// warp panel; true once the projector was told memory `slot` and the panel
// has its answer.
inline bool pickMemoryOf(Session &s, const QString &ip, const QString &text, int slot)
{
    auto fail = [&](int step) {
        qWarning("memory %s of %s not picked (step %d)", qPrintable(text), qPrintable(ip), step);
        return false;
    };
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    if (!s.clickTree(ip))
        return fail(1);
    if (!QTest::qWaitFor([&] { return panel && panel->isVisible() && panel->projectorIP() == ip; }, 15000))
        return fail(2);
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    const QString told = QStringLiteral("op custom_warp = %1").arg(slot);
    const int before = s.received(ip).size();
    if (!QTest::qWaitFor([&] { return panel->pendingReply() == 0 && memory->isEnabled(); }, 15000))
        return fail(3);
    if (!pickFromList(memory, text))
        return fail(4);
    if (!QTest::qWaitFor([&] { return s.received(ip).mid(before).contains(told); }, 5000))
        return fail(5);
    return QTest::qWaitFor([&] { return panel->pendingReply() == 0; }, 10000) || fail(6);
}

// The editor's play, grab point and upload are over.
inline bool editorIdle(CustomWarpItem *editor)
{
    return QTest::qWaitFor(
        [editor] {
            CustomWarpLink *l = editor->link();
            return l->playState() == 0 && l->longCmdState() == 0 && l->uploadState() == 0;
        },
        60000);
}

// Drags the node (row, column) of an editor by `by` view pixels with the
// mouse, as a user does: press on the node, a few moves with the button
// held, release. True when the node moved.
inline bool dragNode(CustomWarpItem *editor, int row, int column, QPoint by)
{
    auto *graphics = editor ? editor->findChild<QGraphicsView *>(QStringLiteral("graphicsView")) : nullptr;
    if (!graphics || !QTest::qWaitFor([editor] { return editor->meshScene()->isActive(); }, 10000))
        return false;
    const QPointF before = editor->data().mControlPoints.value(row).value(column);
    QWidget *viewport = graphics->viewport();
    const QPoint from = graphics->mapFromScene(editor->meshScene()->mapPanel(before));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + by * step / 4;
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, from + by);
    return editor->data().mControlPoints.value(row).value(column) != before;
}

// How far each warp text a projector took bends the picture ("bend=" of the
// simulator's lines; 0 for a flat warp), in the order they came.
inline QList<int> bendsTaken(Session &s, const QString &ip)
{
    QList<int> bends;
    const QRegularExpression bend(QStringLiteral(" received file=\\S+\\.txt ok .* bend=(\\d+)"));
    for (const QString &line : warpLines(s, ip)) {
        const QRegularExpressionMatch m = bend.match(line);
        if (m.hasMatch())
            bends << m.captured(1).toInt();
    }
    return bends;
}

// Collects every message the window's status bar shows from now on (a
// message can be replaced by the next one before a test looks).
inline bool collectStatusMessages(Session &s, QStringList *messages)
{
    auto *status = s.w->findChild<QStatusBar *>(QStringLiteral("statusbar"));
    if (!status)
        return false;
    QObject::connect(status, &QStatusBar::messageChanged, status, [messages](const QString &m) {
        if (!m.isEmpty())
            *messages << m;
    });
    return true;
}

} // namespace UserPath
