#pragma once

// Common base of the widgets that show one projector's mask in a graphics view
// (the mask view and the warp-aligned mask view): the form with one
// QGraphicsView filling the widget, and the operations through which the
// masking pages and the main window reach any such view.

#include <QList>
#include <QSize>
#include <QVector4D>
#include <QWidget>

#include "warp/mesh/MeshTypes.h"

class QGraphicsView;
class QMouseEvent;

namespace Ui {
class MaskingViewWidget;
}

class MaskingViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaskingViewWidget(QWidget *parent = nullptr);
    ~MaskingViewWidget() override;

    QGraphicsView *view() const { return graphicsView; }

    // A mouse event of the page for this view; the base handles a press as
    // its own press and ignores the rest.
    virtual void triggerMouseEvent(QMouseEvent *event);
    // Called when the view is set up for a projector (calls onPrepareView).
    virtual void prepareView();
    virtual void onPrepareView() {}
    virtual void refreshView() {}
    // The projector's warp for the overlay, or the default warp.
    virtual void setWarpParm(ScreenType screenType, QSize dimension, QSize grid, QList<QVector4D> &corrections);
    virtual void setDefWarpParm() {}

protected:
    QGraphicsView *graphicsView = nullptr;

private:
    Ui::MaskingViewWidget *ui = nullptr;
};
