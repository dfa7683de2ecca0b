/*
 * Builds the form, publishes its graphics view to subclasses and supplies the defaults: a
 * forwarded mouse press is handled as the widget's own, and warp parameters are ignored.
 */
#include "maskscene/MaskingViewWidget.h"

#include <QMouseEvent>

#include "ui_MaskingViewWidget.h"

MaskingViewWidget::MaskingViewWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MaskingViewWidget)
{
    ui->setupUi(this);
    graphicsView = ui->graphicsView;
}

MaskingViewWidget::~MaskingViewWidget() { delete ui; }

void MaskingViewWidget::triggerMouseEvent(QMouseEvent *event)
{
    if (event && event->type() == QEvent::MouseButtonPress)
        mousePressEvent(event);
}

void MaskingViewWidget::prepareView() { onPrepareView(); }

void MaskingViewWidget::setWarpParm(ScreenType, QSize, QSize, QList<QVector4D> &) {}
