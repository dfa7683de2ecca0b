/*
 * Maps the 3-D preview to widget pixels and mouse input to view changes. The rectangle from
 * fitViewport shapes projectionMatrix, modelViewMatrix adds zoom and angles, and projectPoint
 * applies both; its pixel results suit pickNode and meshOffsets. Of the functions here only turn
 * and reset write the stored view state: zoomed and selectAfterClick return the new value, which
 * the caller has to store.
 */
#include "warp/ScreenView.h"

#include "warp/PanelFit.h"

#include <QVector4D>

#include <cmath>

// Cross products keep the ratio test in exact integers: 1920 x 1080 gives 17280 on both sides. At
// 4.69102 the flat screen (z = 1) is 5.309 from the camera, where the frustum's half-height is
// 2.654 and a 16:9 panel's 2.639, so it nearly fills the view.
float ScreenView::defaultViewScale(int panelWidth, int panelHeight)
{
    if (panelWidth * 9 == panelHeight * 16)
        return 4.69102f;
    if (panelWidth * 10 == panelHeight * 16)
        return 4.44059f;
    return resetScale;
}

ScreenView::Fit ScreenView::fitViewport(int widgetWidth, int widgetHeight, int panelWidth, int panelHeight)
{
    Fit fit;
    // QRect corners are inclusive, so a bottom right of (-1, -1) means width and height 0.
    fit.viewport = QRect(QPoint(0, 0), QPoint(-1, -1));
    // A widget no larger than its margins, or an empty panel, shows nothing.
    const std::optional<PanelFit> panel = fitPanel(QSizeF(widgetWidth, widgetHeight), QSize(panelWidth, panelHeight),
                                                   margin, margin, FitArithmetic::Double);
    if (!panel)
        return fit;
    fit.scaleX = panel->scaleX;
    fit.scaleY = panel->scaleY;
    fit.offsetX = panel->offsetX;
    fit.offsetY = panel->offsetY;
    // The 1e-9 stops a product such as 1199.9999999999 from being truncated to 1199; the -1 turns
    // a size into an inclusive corner.
    fit.viewport = QRect(QPoint(fit.offsetX, fit.offsetY),
                         QPoint(fit.offsetX + int(panelWidth * fit.scaleX + 1e-9) - 1,
                                fit.offsetY + int(panelHeight * fit.scaleY + 1e-9) - 1));
    return fit;
}

QMatrix4x4 ScreenView::projectionMatrix(const QRect &viewport)
{
    QMatrix4x4 m;
    if (viewport.width() <= 0 || viewport.height() <= 0)
        return m;
    const float f = 2.0f * float(viewport.width()) / float(viewport.height());
    m.frustum(-f, f, -2.0f, 2.0f, 4.0f, 15.0f);
    return m;
}

// Each call multiplies on the right, so a point meets them in reverse: turned about z, y, x, then
// scaled, then moved. Reordering the calls changes the picture.
QMatrix4x4 ScreenView::modelViewMatrix(float viewScale, float xRot, float yRot, float zRot)
{
    QMatrix4x4 m;
    m.translate(0.0f, 0.0f, -10.0f);
    m.scale(viewScale, viewScale, viewScale);
    m.rotate(xRot, 1.0f, 0.0f, 0.0f);
    m.rotate(yRot, 0.0f, 1.0f, 0.0f);
    m.rotate(zRot, 0.0f, 0.0f, 1.0f);
    return m;
}

QPointF ScreenView::projectPoint(const QVector3D &p, const QMatrix4x4 &projection, const QMatrix4x4 &modelView,
                                 const QRect &viewport, int widgetHeight)
{
    const QVector4D q = projection * modelView * QVector4D(p, 1.0f);
    const QVector4D n = q.w() == 0.0f ? q : q / q.w();
    const double x1 = viewport.left(), y1 = viewport.top(), x2 = viewport.right(), y2 = viewport.bottom();
    // The rectangle's y counts from the widget's bottom, hence the flip; x -1 ... 1 spans left to
    // right, the inclusive corners.
    return QPointF(x1 + (double(n.x()) + 1.0) * (x2 - x1) / 2.0,
                   widgetHeight - y1 - (double(n.y()) + 1.0) * (y2 - y1) / 2.0);
}

int ScreenView::pickNode(const QVector<QPointF> &projectedNodes, const QPoint &pos)
{
    for (int k = 0; k < projectedNodes.size(); ++k) {
        const QPointF &p = projectedNodes[k];
        // Converting a NaN or infinite coordinate to int is undefined, so such nodes are passed
        // over.
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            continue;
        const int nx = int(p.x()), ny = int(p.y());
        if (std::abs(pos.x() - nx) <= pickReach && std::abs(pos.y() - ny) <= pickReach)
            return k;
    }
    return -1;
}

QVector<int> ScreenView::selectAfterClick(const QVector<int> &selected, int hit, bool ctrl)
{
    QVector<int> out = selected;
    if (ctrl) {
        if (out.contains(hit))
            out.removeAll(hit);
        else
            out.append(hit);
    } else if (out.size() < 2 || !out.contains(hit)) {
        out = {hit};
    }
    return out;
}

float ScreenView::zoomed(float viewScale, int angleDelta)
{
    // One notch is 120 * 0.125 / 15 = 1, so 4.1 becomes about 4.0796; the factor is positive and
    // no limit is applied.
    return float(viewScale * std::pow(1.005, -angleDelta * 0.125 / 15.0));
}

QVector<QVector<QPointF>> ScreenView::meshOffsets(const QVector<QVector<QPointF>> &flatRows,
                                                  const QVector<QVector<QPointF>> &surfaceRows,
                                                  const QRect &viewport)
{
    QVector<QVector<QPointF>> out;
    const double w = viewport.width(), h = viewport.height();
    const int rows = qMin(flatRows.size(), surfaceRows.size());
    for (int k = 0; k < rows; ++k) {
        QVector<QPointF> row;
        const int n = qMin(flatRows[k].size(), surfaceRows[k].size());
        for (int j = 0; j < n; ++j) {
            const QPointF d = surfaceRows[k][j] - flatRows[k][j];
            row.append(w > 0 && h > 0 ? QPointF(d.x() / w, d.y() / h) : QPointF());
        }
        out.append(row);
    }
    return out;
}

bool ScreenView::turn(int dx, int dy, int widgetWidth, int widgetHeight, int buttons)
{
    if (widgetWidth <= 0 || widgetHeight <= 0)
        return false;
    // Tested first, so left wins when both buttons are down.
    if (buttons & LeftButton) {
        xRot += 180.0f * float(dy) / float(widgetHeight);
        yRot += 180.0f * float(dx) / float(widgetWidth);
        return true;
    }
    if (buttons & RightButton) {
        xRot += 180.0f * float(dy) / float(widgetHeight);
        zRot += 180.0f * float(dx) / float(widgetWidth);
        return true;
    }
    return false;
}

void ScreenView::reset()
{
    xRot = yRot = zRot = 0.0f;
    viewScale = resetScale;
}
