#include "MyTreeIP.h"

#include <QDropEvent>
#include <QMouseEvent>

MyTreeIP::MyTreeIP(QWidget *parent) : QTreeWidget(parent)
{
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
}

void MyTreeIP::mousePressEvent(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->pos());
    if (!item || !(item->flags() & Qt::ItemIsSelectable))
        return;
    QTreeWidget::mousePressEvent(event);
}

void MyTreeIP::dragEnterEvent(QDragEnterEvent *event)
{
    m_draggedItem = currentItem();
    QTreeWidget::dragEnterEvent(event);
}

void MyTreeIP::dropEvent(QDropEvent *event)
{
    // The drag ends here whatever happens to it: no more auto-scrolling and
    // no drop indicator left behind.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    QTreeWidgetItem *dragged = m_draggedItem;
    m_draggedItem = nullptr;

    QTreeWidgetItem *target = itemAt(event->pos());
    if (!target) {
        event->ignore();
        return;
    }
    // Only projector lines of this tree are moved; anything else changes nothing.
    if (!dragged || !dragged->parent() || !dragged->text(0).isEmpty()) {
        event->ignore();
        return;
    }

    QTreeWidgetItem *targetParent = target->parent();
    int row = targetParent ? targetParent->indexOfChild(target) : indexOfTopLevelItem(target);
    if (dropIndicatorPosition() == QAbstractItemView::BelowItem)
        ++row;

    QTreeWidgetItem *copy = dragged->clone();
    QTreeWidgetItem *destination = nullptr;
    if (!target->text(0).isEmpty()) {
        target->addChild(copy);
        destination = target;
    } else {
        if (!targetParent) {
            delete copy;
            event->ignore();
            return;
        }
        targetParent->insertChild(row, copy);
        destination = targetParent;
    }

    if (destination->text(0) != dragged->parent()->text(0)) {
        copy->setText(6, QString());
        copy->setText(7, QString());
    }

    dragged->parent()->removeChild(dragged);
    delete dragged;
    // The move is complete here; an accepted drop would let the dragging view
    // remove the moved rows a second time.
    event->ignore();
    emit sigDropped();
}
