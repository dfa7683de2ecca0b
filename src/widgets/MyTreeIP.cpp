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
    const QList<QTreeWidgetItem *> moved = movedLines(dragged);
    // A line dropped onto itself, or onto a line moving with it, stays.
    if (moved.contains(target)) {
        event->ignore();
        return;
    }

    QTreeWidgetItem *targetParent = target->parent();
    int row = targetParent ? targetParent->indexOfChild(target) : indexOfTopLevelItem(target);
    if (dropIndicatorPosition() == QAbstractItemView::BelowItem)
        ++row;
    QTreeWidgetItem *destination = !target->text(0).isEmpty() ? target : targetParent;
    if (!destination) {
        event->ignore();
        return;
    }

    // The lines keep their order; each goes where the drop put the first.
    for (QTreeWidgetItem *line : moved) {
        QTreeWidgetItem *copy = line->clone();
        if (destination == target)
            target->addChild(copy);
        else
            targetParent->insertChild(row++, copy);
        if (destination->text(0) != line->parent()->text(0)) {
            copy->setText(6, QString());
            copy->setText(7, QString());
        }
    }
    for (QTreeWidgetItem *line : moved) {
        line->parent()->removeChild(line);
        delete line;
    }
    // The move is complete here; an accepted drop would let the dragging view
    // remove the moved rows a second time.
    event->ignore();
    emit sigDropped();
}

QList<QTreeWidgetItem *> MyTreeIP::movedLines(QTreeWidgetItem *dragged) const
{
    QList<QTreeWidgetItem *> lines;
    for (int g = 0; g < topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem *line = group->child(c);
            if (line->text(0).isEmpty() && (line == dragged || line->isSelected()))
                lines << line;
        }
    }
    return lines;
}
