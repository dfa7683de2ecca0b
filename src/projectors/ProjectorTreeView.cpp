/*
 * Handles the mouse side of the projector tree: presses on items that cannot be selected are
 * swallowed, and a drop is carried out here instead of by Qt. dragEnterEvent notes the dragged
 * item, dropEvent turns Qt's drop indicator into a place, and moveProjector puts a copy there,
 * deletes the old line and emits sigDropped.
 */
#include "projectors/ProjectorTreeView.h"

#include <QDropEvent>
#include <QMouseEvent>

ProjectorTreeView::ProjectorTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
}

void ProjectorTreeView::mousePressEvent(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->pos());
    if (item && (item->flags() & Qt::ItemIsSelectable))
        QTreeWidget::mousePressEvent(event);
}

void ProjectorTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    mDragged = currentItem();
    QTreeWidget::dragEnterEvent(event);
}

void ProjectorTreeView::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *target = itemAt(event->pos());
    QTreeWidgetItem *dragged = mDragged ? mDragged : currentItem();
    // Cleared before the early returns, because moveProjector deletes the item and the pointer
    // must not outlive it.
    mDragged = nullptr;
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    if (!target || !dragged) {
        event->ignore();
        return;
    }
    // The last drag move has set the indicator for this position.
    const DropPlace place = dropIndicatorPosition() == AboveItem ? Before
                          : dropIndicatorPosition() == BelowItem ? After : Onto;
    // The move is done here; the drag source must not remove anything.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    moveProjector(dragged, target, place);
}

bool ProjectorTreeView::moveProjector(QTreeWidgetItem *dragged, QTreeWidgetItem *target, DropPlace place)
{
    if (!dragged || !target || dragged == target || !dragged->parent())
        return false; // only projectors move; groups stay top-level
    QTreeWidgetItem *oldGroup = dragged->parent();
    QTreeWidgetItem *newGroup = target->parent() ? target->parent() : target;

    QTreeWidgetItem *copy = dragged->clone();
    if (newGroup != oldGroup) {
        copy->setText(6, QString());
        copy->setText(7, QString());
    }
    // Removed before the target's index is counted. Moving A after C in A, B, C leaves B, C, so C
    // is at 1, the copy goes in at 2 and the order becomes B, C, A.
    delete dragged;

    if (!target->parent()) {
        newGroup->addChild(copy);
    } else {
        int index = newGroup->indexOfChild(target);
        if (place != Before)
            ++index;
        newGroup->insertChild(index, copy);
    }
    newGroup->setExpanded(true);
    setCurrentItem(copy);
    emit sigDropped();
    return true;
}
