#pragma once

// The masking views as a user works them: mouse presses, moves and releases
// on a view's picture (by panel or scene point), a memory chosen in the
// panel's list with the keyboard, and what a view shows and the project keeps
// as the compact masking-project text. Also the Masking task of two
// projectors opened as a user opens it, a projector deleted from the list,
// and the simulator's mask lines of a projector.

#include "UserPath.h"

#include "masking/MaskDocument.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskView.h"
#include "masking/MaskingWidget.h"
#include "maskscene/MaskScene.h"
#include "project/Project.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QtTest>

namespace MaskPath {

// One left-button mouse event at a scene point of a graphics view.
inline void send(QGraphicsView *g, QEvent::Type type, const QPointF &scenePos, Qt::MouseButtons buttons)
{
    const QPoint at = g->mapFromScene(scenePos);
    QMouseEvent e(type, QPointF(at), g->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
}

// A press, four moves and a release of the left button, scene points.
inline void dragScene(QGraphicsView *g, const QPointF &from, const QPointF &to)
{
    send(g, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        send(g, QEvent::MouseMove, from + (to - from) * (i / 4.0), Qt::LeftButton);
    send(g, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// The same on a mask view, from one panel point to another.
inline void drag(MaskView *view, const QPoint &from, const QPoint &to)
{
    const QTransform t = view->scene()->panelToScene();
    dragScene(view->view(), t.map(QPointF(from)), t.map(QPointF(to)));
}

inline void click(MaskView *view, const QPoint &panelPoint)
{
    QGraphicsView *g = view->view();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->mapFromScene(view->scene()->panelToScene().map(QPointF(panelPoint))));
}

// Chooses a memory slot in the panel's list with the keyboard.
inline void chooseSlot(QComboBox *memory, int slot)
{
    memory->setFocus();
    while (memory->currentIndex() < slot)
        QTest::keyClick(memory, Qt::Key_Down);
    while (memory->currentIndex() > slot)
        QTest::keyClick(memory, Qt::Key_Up);
}

inline QString maskText(MaskView *view) { return MaskingJson::storeText(MaskingJson::toObject(view->document())); }

inline QString stored(const QString &ip, int slot)
{
    return Project::loadMaskingSlotJson(ip, QString::number(slot), QStringLiteral("StrJson"));
}

const QString kFirst = QStringLiteral("127.0.0.2");
const QString kSecond = QStringLiteral("127.0.0.3");

// Two imaging projectors of one catalogued model.
inline QStringList twoImaging()
{
    return {kFirst + QStringLiteral(",model=QT-4K750,state=2"), kSecond + QStringLiteral(",model=QT-4K750,state=2")};
}

// Starts the program with simulated projectors (the session's by default)
// that keep the files they receive (in "sim/ADDRESS" of the test's folder),
// and waits until it has found two.
inline bool startKeepingFiles(UserPath::Session &s, const QStringList &projectors = {})
{
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--tftp-dir"), s.dir.filePath(QStringLiteral("sim"))};
    return (projectors.isEmpty() ? s.start() : s.start(projectors)) && s.waitConnected(2);
}

// What the simulator printed of a projector's masks, without the "mask ADDRESS:PORT" head.
inline QStringList maskLines(UserPath::Session &s, const QString &ip)
{
    QStringList r;
    for (const QString &l : s.sim.lines())
        if (l.startsWith(QStringLiteral("mask %1:").arg(ip)))
            r << l.section(QLatin1Char(' '), 2);
    return r;
}

// The Masking task of the two projectors' group.
struct Masking2
{
    MaskLayoutWidget *grid = nullptr;
    MaskingWidget *panel = nullptr;
    MaskView *left = nullptr;
    MaskView *right = nullptr;
    QComboBox *memory = nullptr;
};

// The first projector chosen in the tree, then "Masking": the grid with both
// views ready, the first one current.
inline bool openMasking(UserPath::Session &s, Masking2 &m)
{
    if (!s.clickTree(kFirst) || !s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Masking")))
        return false;
    m.grid = s.w->maskLayoutWidget();
    m.panel = s.w->maskingWidget();
    if (!QTest::qWaitFor([&] { return m.grid->isVisible() && m.panel->isVisible(); }, 10000))
        return false;
    m.left = m.grid->findMaskViewByIP(kFirst);
    m.right = m.grid->findMaskViewByIP(kSecond);
    m.memory = m.panel->findChild<QComboBox *>(QStringLiteral("comboboxMaskingMemory"));
    return m.left && m.right && m.memory && QTest::qWaitFor([&] {
               return m.left->scene()->isReady() && m.right->scene()->isReady() && m.grid->currentView() == m.left;
           }, 10000);
}

// The Masking task shows projector `ip`: the grid and the panel shown, its
// view current, every view of the grid (`views` of them, when not -1) ready
// and idle. Its view, or null when it did not come so far.
inline MaskView *shownViewOf(UserPath::Session &s, const QString &ip, int views = -1)
{
    MaskLayoutWidget *grid = s.w->maskLayoutWidget();
    MaskingWidget *panel = s.w->maskingWidget();
    const bool ready = QTest::qWaitFor(
        [&] {
            if (!grid->isVisible() || !panel->isVisible() || !grid->currentView()
                || grid->currentView()->projectorIP() != ip || panel->projectorIP() != ip
                || (views >= 0 && grid->maskViews().size() != views))
                return false;
            for (MaskView *v : grid->maskViews())
                if (!v->scene()->isReady() || v->isBusy())
                    return false;
            return true;
        },
        30000);
    return ready ? grid->currentView() : nullptr;
}

// The projector deleted from the list as a user does it: the management
// page, its line's menu, "Delete Projector", the question confirmed.
inline bool deleteProjector(UserPath::Session &s, const QString &ip)
{
    if (!s.openPage(QStringLiteral("Management")))
        return false;
    UserPath::whenDialogOpens([](QWidget *d) {
        QAbstractButton *ok = UserPath::buttonByText(d, QStringLiteral("Ok"));
        if (!ok)
            ok = UserPath::buttonByText(d, QStringLiteral("Yes"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    return s.treeMenu(ip, QStringLiteral("Delete Projector")) && QTest::qWaitFor([&] { return !s.treeItem(ip); }, 10000);
}

} // namespace MaskPath
