/*
 * Hands each cell's painting, sizing and editing to QStyledItemDelegate unchanged and keeps no
 * state of its own.
 */
#include "others/OthersDelegate.h"

OthersDelegate::OthersDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void OthersDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QSize OthersDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

// An edit runs through three calls of the view: this one makes the widget, setEditorData fills it
// from the index, and setModelData writes the user's value back.
QWidget *OthersDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void OthersDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
}

void OthersDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QStyledItemDelegate::setModelData(editor, model, index);
}
