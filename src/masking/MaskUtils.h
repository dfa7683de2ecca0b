#pragma once

// Small helpers every masking class shares: the natural cubic spline the mask
// edges sample their curves with, the twelve edge colours, colour darkening,
// the panel size a mask starts with and the clamp to a panel, the names of
// sides and line types in masking-project files, and the temporary files masks
// travel through.

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

#include "common/ProgramDefaults.h"
#include "masking/MaskingTypes.h"

// The panel a mask is drawn for until its projector's is known. Each mask
// scene keeps its own panel size; nothing else holds one.
inline QSize defaultMaskPanelSize() { return Defaults::PanelSize; }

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

// "Linear", "Nature", "Bezier" by LineType; "Left", "Top", "Right", "Bottom" by EdgeType.
const QMap<int, QString> &lineTypeNames();
const QMap<int, QString> &edgeTypeNames();

// Files in the data folder: the 1-bit mask of a memory slot, its masking
// project, and the node long command.
QString tempMaskBitmapPath(int slot);
QString tempMaskJsonPath(int slot);
QString longCmdFilePath();
