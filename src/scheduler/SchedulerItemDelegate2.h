#pragma once

#include <QHash>
#include <QMap>
#include <QPair>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

// Draws the schedule table's "Enable" column as the on/off switch of the
// task's dialog and its last column as an edit and a delete button, and turns clicks
// on those buttons into sigEditClicked / sigDeleteClicked with the row's task
// Id (column 0). A click is judged against the buttons as last painted; a
// cell never painted has no buttons.
class SchedulerItemDelegate2 : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int EnableColumn = 1;
    static constexpr int ButtonColumn = 8;
    // The switch's picture in the "Enable" column.
    static constexpr QSize SwitchSize{36, 20};

    explicit SchedulerItemDelegate2(QObject *parent = nullptr);

    void setTheme(int theme);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    struct RowButtons
    {
        QStyleOptionButton editButton;
        QStyleOptionButton deleteButton;
    };
    // The buttons of a painted cell, or null.
    const RowButtons *buttonsOf(const QModelIndex &index) const;

signals:
    void sigEditClicked(int id);
    void sigDeleteClicked(int id);

private:
    RowButtons *findButtons(const QModelIndex &index) const;
    void paintEnable(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintButtons(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // Per model, per (row, column): entries go with their model.
    mutable QHash<const QAbstractItemModel *, QMap<QPair<int, int>, RowButtons>> buttons;
    int theme = 0;
};
