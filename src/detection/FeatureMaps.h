#pragma once

// From circles to maps: the circles of one dot grid are followed along the
// grid's own rows and columns from the yellow judge dot, which fixes which
// row and column is which, and each dot that continues its row or column
// smoothly fills its node of a fixed-size partial map. The four partial maps
// of a projector are then checked against each other and merged into its
// camera map and projector map (27 x 43 nodes with an extrapolated outer
// ring).

#include "DetectionTypes.h"
#include "MapAgreement.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Detection {

// Size and judge node of the partial map of pattern kind 1 to 4.
struct PartialMapShape
{
    int rows;
    int columns;
    int judgeRow;
    int judgeColumn;
};
PartialMapShape partialMapShape(int kind);

struct PatternMap
{
    enum Status { Ok, TooFewCircles, NoJudgeDot, TooFewNodes };
    Status status = TooFewCircles;
    PointMap map;      // the pattern's fixed size, (0, 0) where no dot was placed
    int accepted = 0;  // nodes filled
};

// The partial map of collection pattern n (2, 3 or 4) from its circles, the
// judgement parameters, the yellow judge point and the projector's judged
// 3 x 3 grid. Ok with at least 150 nodes filled.
PatternMap filterFeaturesSecond(const std::vector<cv::Point2f> &circles, const QList<double> &params,
                                const cv::Point2f &judgePoint, int n, const PointMap &judgeGrid);

// The temporary 13 x 21 map of the verification pattern; judgeIndex is the
// circle matched to the judged centre dot.
PointMap analyseMaps(const std::vector<cv::Point2f> &circles, const QList<double> &params, int judgeIndex,
                     const PointMap &judgeGrid);

// Panel positions (whole pixels) of the 25 x 41 merged dot nodes: the dot
// centres the four large patterns draw on a 1920 x 1200 panel.
PointMap projectorNodeGrid();

struct ProjectorMaps
{
    enum Status { Ok, MissingCorners, OpenCvError, PatternsDisagree };
    Status status = MissingCorners;
    QString error;      // the OpenCV message
    PatternAgreement agreement; // how the four patterns agreed (corrected or refused)
    int strayNodes = 0;  // dots dropped as off the surface the others describe
    PointMap cameraMap; // 27 x 43 camera points
    PointMap projectorMap; // 27 x 43 panel points of the same nodes
};

// Checks the temporary map and the maps of patterns 2, 3 and 4 against each
// other (a pattern numbered a whole row or column off is moved back, any
// other disagreement refused), merges them, drops stray dots and completes
// the nodes without a dot through the homography of four corner cells,
// moved by how far it misses the found dots nearby.
ProjectorMaps buildMaps(const PointMap &temp, const PointMap &pattern2, const PointMap &pattern3,
                        const PointMap &pattern4, const PointMap &nodeGrid);

// One map as CSV text: a line per row, "x,y," per point, LF line ends.
QByteArray mapCsv(const PointMap &map);
// Writes folder/name_ADDRESS.csv (the address without dots) for every
// address, maps[k] for addresses[k]. Returns the files that could not be
// written.
QStringList writeMapsCsv(const QString &folder, const QString &name, const QStringList &addresses,
                         const QList<PointMap> &maps);

} // namespace Detection
