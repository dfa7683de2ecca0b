#pragma once

#include <QTreeWidget>

// The tree of the projector list: presses reach only selectable items, and
// a projector dragged onto a group or next to another projector moves there.
class ProjectorTreeView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ProjectorTreeView(QWidget *parent = nullptr);

    // Where a dragged projector goes relative to the item it is dropped on.
    enum DropPlace { Onto, Before, After };

    // Moves a projector item into a group (appended) or before or after a
    // projector (Onto a projector counts as After). A projector that changes its group
    // loses its grid column and row (columns 6 and 7). Returns false for
    // anything that is not a projector or not a valid place.
    bool moveProjector(QTreeWidgetItem *dragged, QTreeWidgetItem *target, DropPlace place);

signals:
    void sigDropped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QTreeWidgetItem *mDragged = nullptr;
};
