#pragma once

#include <QStyledItemDelegate>

// Cell delegate of the table of further settings: draws, sizes and edits
// cells exactly as the standard styled delegate does.
class OthersDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit OthersDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
