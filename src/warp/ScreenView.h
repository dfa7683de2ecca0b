#pragma once

#include <QMatrix4x4>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QVector>
#include <QVector3D>

// View math of the 3-D screen preview, free of widgets: where the panel is
// fitted in the widget, the camera, projection of view coordinates to widget
// pixels, picking and selection of control nodes, turning and zooming.
//
// The camera looks down -z from the origin at a frustum of half-height 2
// (near 4, far 15); the surface is moved 10 units away, scaled by viewScale
// and turned about x, then y, then z.
class ScreenView
{
public:
    static constexpr int margin = 25;     // picture margin on each side, pixels
    static constexpr int pickReach = 10;  // pixels around a node that pick it
    static constexpr float resetScale = 4.1f;

    struct Fit
    {
        double scaleX = 0.0;  // panel pixels to widget pixels
        double scaleY = 0.0;
        int offsetX = 0;
        int offsetY = 0;
        QRect viewport;       // (x1, y1, x2, y2); empty when nothing fits
    };

    enum Buttons { NoButton = 0, LeftButton = 1, RightButton = 2 };

    // Start scale of the view by the panel's aspect: 16:9, 16:10 or any other.
    static float defaultViewScale(int panelWidth, int panelHeight);
    // The panel W x H fitted into the widget inside the margins, centred.
    static Fit fitViewport(int widgetWidth, int widgetHeight, int panelWidth, int panelHeight);
    static QMatrix4x4 projectionMatrix(const QRect &viewport);
    static QMatrix4x4 modelViewMatrix(float viewScale, float xRot, float yRot, float zRot);
    // A point in view coordinates to widget pixels (y downwards).
    static QPointF projectPoint(const QVector3D &p, const QMatrix4x4 &projection, const QMatrix4x4 &modelView,
                                const QRect &viewport, int widgetHeight);
    // Index of the first node whose truncated position lies within pickReach
    // of pos in both directions; -1 when none does.
    static int pickNode(const QVector<QPointF> &projectedNodes, const QPoint &pos);
    // The selection after a click on node `hit`: Ctrl toggles it; a plain
    // click selects it alone, unless it belongs to a selection of two or more.
    static QVector<int> selectAfterClick(const QVector<int> &selected, int hit, bool ctrl);
    // Scale after a wheel turn of `angleDelta` (120 per notch, positive away
    // from the user): one notch forward divides by 1.005.
    static float zoomed(float viewScale, int angleDelta);
    static float angleFromSixteenths(int angle) { return float(angle) * 0.0625f; }
    // Depth of a control vertex as the percentage the editor shows, and back.
    static int depthPercent(float z) { return int((z - 1.0f) * 100.0f); }
    static float depthFromPercent(int percent) { return float(percent) / 100.0f + 1.0f; }
    // Per node: (surface - flat) in widget pixels as fractions of the
    // viewport's width and height. Rows of different length are cut to the
    // shorter one; an empty viewport gives zero offsets.
    static QVector<QVector<QPointF>> meshOffsets(const QVector<QVector<QPointF>> &flatRows,
                                                 const QVector<QVector<QPointF>> &surfaceRows,
                                                 const QRect &viewport);

    // The view state: turning, zoom and the camera matrices of the last fit.
    float xRot = 0.0f;
    float yRot = 0.0f;
    float zRot = 0.0f;
    float viewScale = resetScale;

    // A mouse move of (dx, dy) pixels in browse mode: the left button turns
    // about x and y, the right button (alone) about x and z, 180 degrees per
    // widget height or width. Returns whether the view changed.
    bool turn(int dx, int dy, int widgetWidth, int widgetHeight, int buttons);
    void reset();
};
