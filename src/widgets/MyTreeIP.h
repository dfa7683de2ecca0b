#pragma once

#include <QTreeWidget>

// Tree view of the projector tree. Groups are top-level lines with their name
// in column 0; projectors are child lines with an empty column 0, and columns
// 6 and 7 hold a projector's place in its group's layout grid. A projector
// line moves into another group, or to another place in its own group, by
// drag and drop; with several projector lines selected, all of them move
// together, in their order, to where the drop puts them.
class MyTreeIP : public QTreeWidget
{
    Q_OBJECT
public:
    explicit MyTreeIP(QWidget *parent = nullptr);

signals:
    void sigDropped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The projector lines a drag moves, in tree order: the selected ones and
    // the dragged one.
    QList<QTreeWidgetItem *> movedLines(QTreeWidgetItem *dragged) const;

    QTreeWidgetItem *m_draggedItem = nullptr;
};
