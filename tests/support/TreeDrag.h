#pragma once
// Drag and drop of a tree line, delivered to the tree's viewport as Qt's drag
// and drop delivers it: enter, move and drop at one point.
#include <QApplication>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTreeWidget>

#include <memory>

// A point of the target line: its middle ("on"), its upper or its lower edge.
inline QPoint treeLinePoint(QTreeWidget *tree, QTreeWidgetItem *target, const QString &where = QStringLiteral("on"))
{
    tree->scrollToItem(target);
    const QRect r = tree->visualItemRect(target);
    if (where == QLatin1String("upper"))
        return QPoint(r.center().x(), r.top() + 1);
    if (where == QLatin1String("lower"))
        return QPoint(r.center().x(), r.bottom() - 1);
    return r.center();
}

// Drags the given lines (as the view's drag carries them) to `pos` and
// drops them there.
inline void dropTreeLinesAt(QTreeWidget *tree, const QModelIndexList &lines, const QPoint &pos)
{
    std::unique_ptr<QMimeData> mime(tree->model()->mimeData(lines));
    // A drag made up by a test has no source widget, which internal moves
    // require; for this drag the tree takes drags from anywhere.
    const QAbstractItemView::DragDropMode mode = tree->dragDropMode();
    tree->setDragDropMode(QAbstractItemView::DragDrop);
    QDragEnterEvent enter(pos, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &move);
    QDropEvent drop(pos, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &drop);
    tree->setDragDropMode(mode);
}

// Drags the tree's current line to `pos` and drops it there.
inline void dropCurrentTreeLineAt(QTreeWidget *tree, const QPoint &pos)
{
    dropTreeLinesAt(tree, {tree->currentIndex()}, pos);
}

// Drags every selected line (a drag started on one of them carries them
// all) to `pos` and drops them there.
inline void dropSelectedTreeLinesAt(QTreeWidget *tree, const QPoint &pos)
{
    dropTreeLinesAt(tree, tree->selectionModel()->selectedIndexes(), pos);
}
