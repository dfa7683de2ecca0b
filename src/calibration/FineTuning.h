#pragma once

// The rules of the result page's hand corrections: moving a corner of the
// target area (camera pixels, 1920 x 1080) or a node of one projector's warp
// grid (panel pixels, 1920 x 1200) by a step, the node entries of the node
// list, where a click on the camera view lands in the camera picture, which
// corner a click hits, and mapping the target grids into every projector
// again after a corner moved. Pure logic, no widget.

#include "common/ProgramDefaults.h"
#include "detection/AreaMapping.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace FineTuning {

enum Direction { Up, Down, Left, Right };

constexpr int PictureWidth = 1920;  // camera picture
constexpr int PictureHeight = 1080;
constexpr int PanelWidth = Defaults::PanelWidth;    // projector node space
constexpr int PanelHeight = Defaults::PanelHeight;

// A corner moved by `step` and kept inside the camera picture.
cv::Point2f moveCorner(cv::Point2f corner, Direction direction, float step);
// A node moved by `step` and kept inside the panel.
cv::Point2f moveNode(cv::Point2f node, Direction direction, float step);
// A node's normalised offset from its reference node.
cv::Point2f nodeOffset(cv::Point2f node, cv::Point2f reference);

// The node list of one projector: "None", then "( r,c) " for the 81 nodes,
// row by row; entry 1 + r * 9 + c.
QStringList nodeEntries();
// The row and column of a node entry's text; false for any other text.
bool parseNodeEntry(const QString &text, int *row, int *column);
// The corner list's entry of a corner (row 0 top, column 0 left): 1 "Left
// Top", 2 "Right Top", 3 "Left Bottom", 4 "Right Bottom".
inline int cornerEntry(int row, int column) { return 1 + row * 2 + column; }

// Where a point of a label showing the camera picture lands in the picture:
// the picture is scaled by one factor to fit the label and centred in it.
// The axis the picture fills is kept within the picture.
cv::Point2f labelToPicture(QSize label, QSize picture, QPoint position);

// The corner a picture point hits (within 15 pixels on both axes; the last
// of top-left, top-right, bottom-left, bottom-right that does); false for
// none.
bool hitCorner(const QList<QList<cv::Point2f>> &corners, cv::Point2f point, int *row, int *column);

// Every projector's mapping of its target grid, as the panel keeps it.
struct Mapping
{
    QList<Detection::PointMap> projectorNodes;
    QList<std::vector<QPair<float, float>>> offsets;
    QList<QList<QList<int>>> cells;
};
struct Remap
{
    bool ok = false;
    int failed = -1;   // the first projector that cannot reach its target
    Mapping mapping;   // complete only when ok
};
// Maps target grid i of each of the first `count` projectors through its
// camera and panel grids.
Remap remapProjectors(const QList<Detection::PointMap> &cameraGrids, const QList<Detection::PointMap> &panelGrids,
                      const QList<Detection::PointMap> &targets, int count, const Detection::PointMap &reference);

} // namespace FineTuning
