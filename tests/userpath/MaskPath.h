#pragma once

// The masking views as a user works them: mouse presses, moves and releases
// on a view's picture (by panel or scene point), a memory chosen in the
// panel's list with the keyboard, and what a view shows and the project keeps
// as the compact masking-project text.

#include "masking/MaskDocument.h"
#include "masking/MaskView.h"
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

} // namespace MaskPath
