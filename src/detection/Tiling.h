#pragma once

// Tiled walls: which projector neighbours which, the common rectangle every
// projector reaches, each projector's tile cell, and the division of the
// common rectangle into overlapping blending cells with their target grids.

#include "AreaMapping.h"

#include <QPoint>
#include <QStringList>

namespace Detection {

constexpr double NoNeighbour = 999999.0;

// Per side (left, top, right, bottom) the neighbour's index and the edge
// coordinate (x for left and right, y for top and bottom).
struct TileEdges
{
    double neighbour[4] = {NoNeighbour, NoNeighbour, NoNeighbour, NoNeighbour};
    double edge[4] = {NoNeighbour, NoNeighbour, NoNeighbour, NoNeighbour};
    bool hasNeighbour(int side) const { return neighbour[side] != NoNeighbour; }
};
enum TileSide { SideLeft = 0, SideTop = 1, SideRight = 2, SideBottom = 3 };

struct TilingLayout
{
    bool ok = false;            // at least two camera maps
    QList<TileEdges> edges;
    QList<Quad> tileCells;      // per projector TL, TR, BL, BR
    Quad wallCorners;           // whole pixels
};

// Neighbours, edges and tile cells of the projectors' camera maps; frame is
// the camera picture's size.
TilingLayout tileWall(const QList<PointMap> &cameraMaps, cv::Size frame);

struct BlendingArea
{
    QList<QStringList> labels;  // per matched projector: left, right, top, bottom width, address
    QList<PointMap> targetGrids;
    QList<QPoint> cellPositions; // (column, row)
    QList<int> cellIndices;      // row-major, when recorded
};

// Divides the common rectangle into rows x cols cells overlapping by the
// blend widths (panel pixels of 1920 x 1200) and gives each projector the
// first cell whose marker lies inside its tile cell.
BlendingArea computeBlendingArea(int rows, int cols, cv::Point2f tl, cv::Point2f bl, cv::Point2f tr, cv::Point2f br,
                                 int blendH, int blendV, const QList<Quad> &tileCells, const QStringList &addresses,
                                 bool recordCellIndices);

} // namespace Detection
