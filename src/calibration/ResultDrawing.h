#pragma once

// The pictures the calibration shows on the projectors' pattern windows once
// a result exists: each projector's warped 9 x 9 grid with its target cells
// and blending zones (the result preview and the adjust view of one
// projector), every projector's grid with the corners of the target area,
// and the plain 8 x 8 grid. Each picture is an 8-bit BGR cv::Mat drawn from
// node grids and blend widths; nothing here touches a widget.
//
// The nodes are panel points of the 1920 x 1200 node space (cells of
// 240 x 150 between them); blend widths are in the projector's panel pixels
// and are carried into the node space with the panel size.

#include "common/ProgramDefaults.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <opencv2/core.hpp>

namespace ResultDrawing {

using NodeGrid = QList<QList<cv::Point2f>>; // [row][column]

constexpr int GridWidth = Defaults::PanelWidth;
constexpr int GridHeight = Defaults::PanelHeight;
constexpr int CellWidth = 240;
constexpr int CellHeight = 150;

enum Pattern { DefaultPattern = 0, GeometryPattern = 1, PureColourPattern = 2 };

// True for a grid of 9 rows of 9 nodes.
bool isNodeGrid(const NodeGrid &nodes);

// Where a blend's inner edge (or its half-width line) crosses the node grid:
// the cell column or row k (0..7) and the distance f inside it, measured from
// node k on the left and top and back from node k + 1 on the right and
// bottom.
struct EdgeCell
{
    int k = 0;
    float f = 0.f;
};
// `width` is the blend width already in node-space pixels.
EdgeCell leftEdge(float width);
EdgeCell rightEdge(float width);
EdgeCell topEdge(float width);
EdgeCell bottomEdge(float width);

// What a projector's check picture is drawn from.
struct Preview
{
    NodeGrid nodes;
    QStringList blend;  // left, right, top, bottom in panel pixels
    int panelWidth = -1;
    int panelHeight = -1;
    int pattern = DefaultPattern;
    int projectorIndex = 0; // even: red target cells, odd: green
    bool showBlending = false;
};

// The check picture (panelWidth x panelHeight) of one projector; empty when
// its data are incomplete (no 9 x 9 grid, fewer than four blend widths, no
// panel size).
cv::Mat projectionPreview(const Preview &preview);

// The outer corners of the whole layout held by a projector at layout cell
// (column, row), marked with filled circles: the chosen corner (row 0 top,
// column 0 left; 99 none) in yellow, the others blue.
void drawLayoutCorners(cv::Mat &canvas, const NodeGrid &nodes, QPoint cell, int layoutRows, int layoutCols,
                       int chosenRow, int chosenColumn);

// The white 8 x 8 grid in 5-pixel lines on black.
cv::Mat gridOverlay(int width, int height);

// One projector's adjust picture. `method` is the method entry (1 Screen
// Alignment: the preview pattern on a panel-size canvas; 3 Stacking: the
// grid in 2-pixel lines; else nothing but the nodes, on 1920 x 1200), then
// every node as a circle, the chosen node (row, column; 999 none) yellow.
struct Adjust
{
    int method = 0;
    Preview preview;
    int chosenRow = 999;
    int chosenColumn = 999;
};
cv::Mat adjustView(const Adjust &adjust);

// A projector's grid in 5-pixel lines on 1920 x 1200 with its corner nodes for
// each of the corners the target area has (cornerRows x cornerColumns, at
// most 2 x 2), the chosen one yellow, the others white.
cv::Mat nodeOverlay(const NodeGrid &nodes, int cornerRows, int cornerColumns, int chosenRow, int chosenColumn);

} // namespace ResultDrawing
