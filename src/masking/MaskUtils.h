#pragma once

// Small helpers every masking class shares: the natural cubic spline the mask
// edges sample their curves with, the twelve edge colours, colour darkening,
// the panel size of the mask being edited and the clamp to it, the names of
// sides and line types in masking-project files, and the temporary files masks
// travel through.

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

#include "masking/MaskingTypes.h"

// Panel size of the projector whose mask was bound or loaded last (1920 x 1200
// at start). New mask scenes start with it; each scene then keeps its own size.
extern int maskPanelWidth;
extern int maskPanelHeight;
void setMaskPanelSize(int width, int height);
inline QSize maskPanelSize() { return QSize(maskPanelWidth, maskPanelHeight); }

// Largest number of nodes (start, control points, end) the spline takes.
constexpr int maxSplineNodes = 33;

// Samples the natural cubic spline through (xs[i], ys[i]), i < count, every 16
// units of x from xs[0]: out[s / 16] holds the curve at s, and samples past the
// last node (up to 15 units beyond it) hold its value. Needs 2 <= count <= 33
// and strictly increasing xs; returns false and writes nothing otherwise.
// Entries at or beyond outSize are never written.
bool naturalCubicSpline(int count, const int *xs, const float *ys, float *out, int outSize);

// The twelve edge colours in ColorEnum order.
const QVector<QColor> &maskEdgeColors();
// A colour of the table; an index outside 0..11 gives entry 0.
QColor maskEdgeColor(int index);

// The colour with its HSV value multiplied by factor (truncated), alpha 255.
QColor scaleColorValue(const QColor &source, float factor);

// Clamps the point into the panel (0..width-1, 0..height-1) in place.
QPoint &clampToPanel(QPoint &point, const QSize &panel);
// The same against the current mask panel size.
QPoint &clampToPanel(QPoint &point);

// "Linear", "Nature", "Bezier" by LineType; "Left", "Top", "Right", "Bottom" by EdgeType.
const QMap<int, QString> &lineTypeNames();
const QMap<int, QString> &edgeTypeNames();

// Files in the data folder: the 1-bit mask of a memory slot, its masking
// project, and the node long command.
QString tempMaskBitmapPath(int slot);
QString tempMaskJsonPath(int slot);
QString longCmdFilePath();
