#pragma once

// Fit of a projector panel into a view: the panel keeps its aspect, fills the
// view less the margins in its limiting direction and is centred. Shared by
// the mask editors (mask scene, warp mesh overlay, warp alignment scene) and
// the warp editors (mesh scene, mesh editor, basic warp preview, 3-D preview).

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include <optional>

struct PanelFit
{
    double scaleX = 1.0;
    double scaleY = 1.0;
    int offsetX = 0;
    int offsetY = 0;

    // scene = panel * scale + offset
    QTransform panelToScene() const;
    // panel = (scene - offset) / scale
    QTransform sceneToPanel() const;
    QTransform scaleOnly() const;
    // A scene point to the nearest panel pixel: qRound((s - offset) / scale) per axis.
    QPoint toPanel(const QPointF &scenePoint) const;
};

// The precision the fit is worked out in. The mask editors work in extended
// precision, the warp editors in double; for some view sizes the two give
// scales one unit apart in their last bit, and each editor keeps the mapping
// it has always had.
enum class FitArithmetic { Extended, Double };

// The fit of a panel into a view of the given size with the given margins
// (only the size of the view counts: the panel is placed within (0, 0, w, h)).
// None when the view leaves no room inside the margins or the panel is empty.
std::optional<PanelFit> fitPanel(const QSizeF &view, const QSize &panel, int marginX, int marginY,
                                 FitArithmetic arithmetic = FitArithmetic::Extended);
