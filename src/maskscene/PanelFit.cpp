/*
 * Fits a panel into a view at its own aspect ratio, centred inside the margins, and converts
 * positions between panel and scene coordinates.
 */
#include "maskscene/PanelFit.h"

#include <QtGlobal>

QTransform PanelFit::panelToScene() const
{
    QTransform t;
    t.translate(offsetX, offsetY);
    t.scale(scaleX, scaleY);
    return t;
}

QTransform PanelFit::sceneToPanel() const
{
    // QTransform applies the last added operation first, so a point is shifted by the offset and
    // then divided by the scale.
    QTransform t;
    t.scale(1.0 / scaleX, 1.0 / scaleY);
    t.translate(-offsetX, -offsetY);
    return t;
}

QTransform PanelFit::scaleOnly() const { return QTransform::fromScale(scaleX, scaleY); }

QPoint PanelFit::toPanel(const QPointF &s) const
{
    return QPoint(qRound((s.x() - offsetX) / scaleX), qRound((s.y() - offsetY) / scaleY));
}

std::optional<PanelFit> fitPanel(const QSizeF &view, const QSize &panel, int marginX, int marginY)
{
    if (panel.width() <= 0 || panel.height() <= 0)
        return std::nullopt;
    const long double panelW = panel.width();
    const long double panelH = panel.height();
    long double w = (long double)view.width() - 2.0L * marginX;
    long double h = (long double)view.height() - 2.0L * marginY;
    // Written as a negated test so that NaN is refused too, along with margins that use up the
    // view.
    if (!(w > 0.0L) || !(h > 0.0L))
        return std::nullopt;
    // The tighter dimension decides: a 2000 x 1000 panel in a 1000 x 1000 view without margins
    // keeps w = 1000, gets h = 500 and offsetY = 250.
    if (panelW / panelH > w / h)
        h = panelH * w / panelW;
    else
        w = panelW * h / panelH;
    PanelFit fit;
    fit.scaleX = double(w / panelW);
    fit.scaleY = double(h / panelH);
    fit.offsetX = int(((long double)view.width() - w) * 0.5L);
    fit.offsetY = int(((long double)view.height() - h) * 0.5L);
    return fit;
}
