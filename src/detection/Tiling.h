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

// How far two neighbouring projectors overlap: the narrowest, over the
// rows (or columns) of their shared edge, of where each one's panel edge
// lies on the other's panel, in panel pixels of a 1920 x 1200 panel.
struct Overlap
{
    int first = -1;      // the left (upper) projector, an index of the maps
    int second = -1;     // its right (lower) neighbour
    double pixels = 0.0;
    bool valid() const { return first >= 0; }
};

// The narrowest overlap between neighbours side by side (across) and one
// above the other (down); invalid where the wall has no such neighbours.
struct WallOverlaps
{
    Overlap across;
    Overlap down;
};

// The overlaps of the neighbours `layout` found, measured through the
// projectors' camera and projector maps.
WallOverlaps measureOverlaps(const TilingLayout &layout, const QList<PointMap> &cameraMaps,
                             const QList<PointMap> &projectorMaps);

// The smallest blend widths the blending area is set up with (panel pixels
// of a 1920 x 1200 panel, a tenth of each side).
constexpr int SmallestBlendWidth = 192;
constexpr int SmallestBlendHeight = 120;

// The blend widths a wall takes: a blend may not be wider than the
// projectors overlap, so a width wider than the narrowest overlap follows
// it down (whole pixels), as far as the smallest blend width; an overlap
// narrower than that cannot be blended.
struct BlendFit
{
    enum Status { Kept, Narrowed, TooNarrow };
    Status status = Kept;
    int blendH = 0;
    int blendV = 0;
    bool acrossNarrowed = false;
    bool downNarrowed = false;
    Overlap tooNarrow;    // TooNarrow: the overlap that is narrower than `needed`
    bool tooNarrowAcross = true;
    int needed = 0;       // TooNarrow: the smallest blend width in its direction
};
BlendFit fitBlendWidths(const WallOverlaps &overlaps, int rows, int cols, int blendH, int blendV);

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
