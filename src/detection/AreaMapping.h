#pragma once

// Target areas and their way into the projector panels: the 9 x 9 target
// grid of a quadrilateral, the intersection of two lines, the nominal warp
// nodes of a panel, the mapping of a target grid through a projector's
// camera and projector maps, and the common rectangle of stacked projectors.

#include "DetectionTypes.h"
#include "common/ProgramDefaults.h"

#include <QList>
#include <QPair>
#include <QPointF>

#include <vector>

namespace Detection {

// Where the line through p1 and p2 meets the line through p3 and p4, both
// coordinates taken as absolute values (camera coordinates are never
// negative). Parallel lines give non-finite coordinates.
cv::Point2f lineIntersection(cv::Point2f p1, cv::Point2f p2, cv::Point2f p3, cv::Point2f p4);

// The 9 x 9 target grid of a quadrilateral: row 0 along the top edge, node 0
// of a row on the left edge; inner nodes are the crossings of the lines
// joining corresponding points of opposite edges.
PointMap subdivideQuad(cv::Point2f tl, cv::Point2f tr, cv::Point2f bl, cv::Point2f br);

// True when p lies in the closed axis-aligned box of one of the edges a-b,
// b-c, c-d, d-a (compared exactly).
bool pointOnQuadEdge(QPointF a, QPointF b, QPointF c, QPointF d, QPointF p);

// Nominal warp nodes of an n x n grid on a w x h panel (integer steps).
PointMap referenceNodes(int n, int w, int h);

// Where camera point `camera` lies on the panel, through the homography of
// the camera-map cell that holds it (the first in row order, a point on a
// cell's edge counting as inside); false when no cell holds it or the cell
// is degenerate. `cellRow` and `cellColumn`, when given, receive the row
// below and the column left of the cell's corners.
bool cameraToPanel(const PointMap &cameraMap, const PointMap &projectorMap, cv::Point2f camera, cv::Point2f *panel,
                   int *cellRow = nullptr, int *cellColumn = nullptr);

struct AreaMapping
{
    bool ok = false;                          // every node was mapped
    int mapped = 0;                           // nodes mapped
    std::vector<QPair<float, float>> offsets; // per node (panel - reference) / panel size, when ok
    PointMap panelNodes;                      // per target row the nodes' panel positions
    QList<QList<int>> cells;                  // per target row four ints per node: rows above/below, columns left/right
};

// Carries a target grid (camera pixels) into the panel through the
// homography of the camera-map cell that holds each node.
AreaMapping mapAreaToProjector(const PointMap &cameraMap, const PointMap &projectorMap, const PointMap &target,
                               const PointMap &reference, double panelWidth = Defaults::PanelWidth,
                               double panelHeight = Defaults::PanelHeight);

struct Quad
{
    cv::Point2f tl, tr, bl, br;
};

// The rectangle every stacked projector covers: bounded by the innermost of
// all projectors' outermost detected dot rows and columns.
Quad stackingRectangle(const QList<PointMap> &cameraMaps);

} // namespace Detection
