/*
 * Fits a panel into a view at its own aspect and converts points between the two, with fitPanel
 * choosing the arithmetic and PanelFit carrying the result.
 */
#include "warp/PanelFit.h"

#include <QtGlobal>

QTransform PanelFit::panelToScene() const
{
    QTransform t;
    // QTransform applies the call made last to a point first, so the point is scaled and then
    // shifted.
    t.translate(offsetX, offsetY);
    t.scale(scaleX, scaleY);
    return t;
}

QTransform PanelFit::sceneToPanel() const
{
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

namespace {

template <typename Real>
std::optional<PanelFit> fitIn(const QSizeF &view, const QSize &panel, int marginX, int marginY)
{
    if (panel.width() <= 0 || panel.height() <= 0)
        return std::nullopt;
    const Real panelW = panel.width();
    const Real panelH = panel.height();
    const Real viewW = view.width();
    const Real viewH = view.height();
    Real w = viewW - Real(2) * marginX;
    Real h = viewH - Real(2) * marginY;
    // Written as negated comparisons so that a NaN size is turned away as well.
    if (!(w > Real(0)) || !(h > Real(0)))
        return std::nullopt;
    // A 1920 x 1080 panel in a 1000 x 1000 view without margins is limited by its width: h becomes
    // 562.5.
    if (panelW / panelH > w / h)
        h = panelH * w / panelW;
    else
        w = panelW * h / panelH;
    PanelFit fit;
    fit.scaleX = double(w / panelW);
    fit.scaleY = double(h / panelH);
    // The cast drops the fraction: a leftover height of 437.5 gives an offset of 218, not 218.75.
    fit.offsetX = int((viewW - w) * Real(0.5));
    fit.offsetY = int((viewH - h) * Real(0.5));
    return fit;
}

} // namespace

std::optional<PanelFit> fitPanel(const QSizeF &view, const QSize &panel, int marginX, int marginY,
                                 FitArithmetic arithmetic)
{
    if (arithmetic == FitArithmetic::Double)
        return fitIn<double>(view, panel, marginX, marginY);
    return fitIn<long double>(view, panel, marginX, marginY);
}
