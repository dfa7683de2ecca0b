#include "FeatureMaps.h"
#include "GridLattice.h"
#include "MapAgreement.h"

#include <QDir>
#include <QPolygonF>
#include <QSaveFile>
#include <QTextStream>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace Detection {

namespace {

PointMap emptyMap(int rows, int columns)
{
    PointRow row;
    for (int c = 0; c < columns; ++c)
        row << cv::Point2f(0.f, 0.f);
    PointMap map;
    for (int r = 0; r < rows; ++r)
        map << row;
    return map;
}

// The partial map of one grid from the lattice grown around its judge dot:
// every dot the lattice reached fills its node (the judge dot the judge
// node). A node is kept when three dots beyond it predict it (3 q1 - 3 q2 +
// q3) within `tolerance`: first the three towards the judge column, then,
// where those are missing, the three on the other side of the row or in its
// column. Returns the number of nodes kept.
int latticeMap(const std::vector<cv::Point2f> &circles, int seed, const PointMap &judgeGrid,
               const PartialMapShape &shape, double tolerance, PointMap &map)
{
    const QPair<cv::Point2f, cv::Point2f> steps = judgedGridSteps(judgeGrid);
    const Lattice lattice = growLattice(circles, seed, steps.first, steps.second);
    // 1 when the three dots beyond (r, c) in direction (dr, dc) predict p,
    // 0 when they do not, -1 when one of them is missing.
    auto predicts = [&](int r, int c, int dr, int dc, const cv::Point2f &p) {
        for (int k = 1; k <= 3; ++k)
            if (!lattice.nodes.contains(LatticeIndex(r + k * dr, c + k * dc)))
                return -1;
        const cv::Point2f predicted = 3 * lattice.at(circles, r + dr, c + dc)
                                      - 3 * lattice.at(circles, r + 2 * dr, c + 2 * dc)
                                      + lattice.at(circles, r + 3 * dr, c + 3 * dc);
        return std::abs(predicted.x - p.x) < tolerance && std::abs(predicted.y - p.y) < tolerance ? 1 : 0;
    };
    int accepted = 0;
    for (auto it = lattice.nodes.constBegin(); it != lattice.nodes.constEnd(); ++it) {
        const int r = it.key().first;
        const int c = it.key().second;
        const int row = shape.judgeRow + r;
        const int column = shape.judgeColumn + c;
        if (row < 0 || row >= shape.rows || column < 0 || column >= shape.columns)
            continue;
        const cv::Point2f p = circles[size_t(it.value())];
        const int towardsJudge = c <= 0 ? 1 : -1;
        const int towardsJudgeRow = r <= 0 ? 1 : -1;
        bool kept = false;
        for (const auto &d : {qMakePair(0, towardsJudge), qMakePair(0, -towardsJudge),
                              qMakePair(towardsJudgeRow, 0), qMakePair(-towardsJudgeRow, 0)}) {
            const int verdict = predicts(r, c, d.first, d.second, p);
            if (verdict >= 0) {
                kept = verdict == 1;
                break;
            }
        }
        if (!kept)
            continue;
        map[row][column] = p;
        ++accepted;
    }
    return accepted;
}

bool isJudgeGrid(const PointMap &g)
{
    return g.size() == 3 && g[0].size() == 3 && g[1].size() == 3 && g[2].size() == 3;
}

} // namespace

PartialMapShape partialMapShape(int kind)
{
    switch (kind) {
    case 2:
        return {13, 20, 6, 9};
    case 3:
        return {12, 21, 5, 10};
    case 4:
        return {12, 20, 5, 9};
    default:
        return {13, 21, 6, 10};
    }
}

PatternMap filterFeaturesSecond(const std::vector<cv::Point2f> &circles, const QList<double> &params,
                                const cv::Point2f &judgePoint, int n, const PointMap &g)
{
    PatternMap out;
    const PartialMapShape shape = partialMapShape(n);
    out.map = emptyMap(shape.rows, shape.columns);
    if (circles.size() < 90) {
        out.status = PatternMap::TooFewCircles;
        return out;
    }
    if (!isJudgeGrid(g)) {
        out.status = PatternMap::NoJudgeDot;
        return out;
    }
    // The yellow dot must lie inside the judged grid's outline pulled inward
    // by a ninth.
    const double w2 = (g[2][2].x - g[2][0].x) / 9.0;
    const double w0 = (g[0][2].x - g[0][0].x) / 9.0;
    const double h0 = (g[0][0].y - g[2][0].y) / 9.0;
    const double h2 = (g[0][2].y - g[2][2].y) / 9.0;
    QPolygonF judgeQuad;
    judgeQuad << QPointF(g[2][0].x + w2, g[2][0].y + h0) << QPointF(g[2][2].x - w2, g[2][2].y + h2)
              << QPointF(g[0][2].x - w2, g[0][2].y - h2) << QPointF(g[0][0].x + w0, g[0][0].y - h0);
    int seed = -1;
    for (size_t i = 0; i < circles.size(); ++i) {
        if (circles[i].x == judgePoint.x && circles[i].y == judgePoint.y
            && judgeQuad.containsPoint(QPointF(judgePoint.x, judgePoint.y), Qt::OddEvenFill))
            seed = int(i);
    }
    if (seed < 0) {
        out.status = PatternMap::NoJudgeDot;
        return out;
    }
    out.accepted = latticeMap(circles, seed, g, shape, params.value(4), out.map);
    out.status = out.accepted < 150 ? PatternMap::TooFewNodes : PatternMap::Ok;
    return out;
}

PointMap analyseMaps(const std::vector<cv::Point2f> &circles, const QList<double> &params, int judgeIndex,
                     const PointMap &g)
{
    const PartialMapShape shape = partialMapShape(1);
    PointMap map = emptyMap(shape.rows, shape.columns);
    if (!isJudgeGrid(g))
        return map;
    // The verification grid's judge dot is the judged grid's centre dot: the
    // circle matched to it, or else the circle nearest to it, within a third
    // of a grid step. Without one the map stays empty.
    const QPair<cv::Point2f, cv::Point2f> steps = judgedGridSteps(g);
    const double near = std::min(cv::norm(steps.first), cv::norm(steps.second)) / 3.0;
    int seed = -1;
    if (judgeIndex >= 0 && size_t(judgeIndex) < circles.size() && cv::norm(circles[size_t(judgeIndex)] - g[1][1]) < near)
        seed = judgeIndex;
    for (size_t i = 0; seed < 0 && i < circles.size(); ++i) {
        if (cv::norm(circles[i] - g[1][1]) < near)
            seed = int(i);
    }
    if (seed >= 0)
        latticeMap(circles, seed, g, shape, 1.5 * params.value(4), map);
    return map;
}

PointMap projectorNodeGrid()
{
    // Merged node (r, c) is a dot of one of the four patterns: an even
    // distance from the centre node (12, 20) is whole grid steps, an odd
    // one adds the half-step offset, always towards the outside.
    auto along = [](int offset, int centre, int step, int half) {
        const int a = std::abs(offset);
        const int dist = step * (a / 2) + half * (a % 2);
        return offset < 0 ? centre - dist : centre + dist;
    };
    PointMap grid;
    for (int r = 0; r < 25; ++r) {
        PointRow row;
        for (int c = 0; c < 41; ++c)
            row << cv::Point2f(float(along(c - 20, 960, 93, 46)), float(along(r - 12, 600, 95, 47)));
        grid << row;
    }
    return grid;
}

ProjectorMaps buildMaps(const PointMap &temp, const PointMap &pattern2, const PointMap &pattern3,
                        const PointMap &pattern4, const PointMap &nodeGrid)
{
    ProjectorMaps out;
    try {
        // The patterns must tell the same story before they are merged.
        QList<PointMap> partial{temp, pattern2, pattern3, pattern4};
        out.agreement = agreePatternMaps(partial);
        if (out.agreement.status == PatternAgreement::Disagree) {
            out.status = ProjectorMaps::PatternsDisagree;
            return out;
        }
        PointMap merged = mergePartialMaps(partial);
        const QPair<double, double> steps = mergedStepLengths(merged);
        int dots = 0;
        for (const PointRow &row : merged)
            dots += int(std::count_if(row.begin(), row.end(), [](const cv::Point2f &p) { return !isEmptyNode(p); }));
        // A dot off the surface its neighbours describe by more than a
        // few pixels is a stray; a tenth of the dots astray is no map.
        out.strayNodes = dropStrayNodes(merged, std::max(1.5, 0.08 * std::min(steps.first, steps.second)),
                                        std::max(10, dots / 10));
        if (out.strayNodes < 0) {
            out.agreement = PatternAgreement();
            out.agreement.status = PatternAgreement::Disagree;
            out.status = ProjectorMaps::PatternsDisagree;
            return out;
        }

        struct CornerCell { cv::Point2f target; int r0, c0; cv::Point2f panel[4]; };
        const CornerCell cells[4] = {
            {{480, 300}, 5, 9, {{448.5f, 267.5f}, {495, 267.5f}, {448.5f, 315}, {495, 315}}},
            {{1440, 300}, 5, 30, {{1425, 267.5f}, {1471.5f, 267.5f}, {1425, 315}, {1471.5f, 315}}},
            {{480, 900}, 18, 9, {{448.5f, 885}, {495, 885}, {448.5f, 932.5f}, {495, 932.5f}}},
            {{1440, 900}, 18, 30, {{1425, 885}, {1471.5f, 885}, {1425, 932.5f}, {1471.5f, 932.5f}}}};
        std::vector<cv::Point2f> panelPoints;
        std::vector<cv::Point2f> cameraPoints;
        for (const CornerCell &cell : cells) {
            const std::vector<cv::Point2f> cam = {nodeAt(merged, cell.r0, cell.c0), nodeAt(merged, cell.r0, cell.c0 + 1),
                                                  nodeAt(merged, cell.r0 + 1, cell.c0),
                                                  nodeAt(merged, cell.r0 + 1, cell.c0 + 1)};
            if (std::any_of(cam.begin(), cam.end(), [](const cv::Point2f &p) { return p.x == 0.f || p.y == 0.f; }))
                continue;
            const std::vector<cv::Point2f> src(cell.panel, cell.panel + 4);
            const cv::Mat h = cv::findHomography(src, cam, 0, 3.0, cv::noArray(), 2000, 0.995);
            std::vector<cv::Point2f> moved;
            cv::perspectiveTransform(std::vector<cv::Point2f>{cell.target}, moved, h);
            panelPoints.push_back(cell.target);
            cameraPoints.push_back(moved.at(0));
        }
        if (cameraPoints.size() < 4) {
            out.status = ProjectorMaps::MissingCorners;
            return out;
        }
        const cv::Mat h = cv::findHomography(panelPoints, cameraPoints, 0, 3.0, cv::noArray(), 2000, 0.995);
        const int rows = merged.size();
        const int cols = merged.isEmpty() ? 0 : merged[0].size();
        const int gridRows = nodeGrid.size();
        const int gridCols = nodeGrid.isEmpty() ? 0 : nodeGrid[0].size();
        auto panelPoint = [&](int i, int j) {
            const bool inGrid = i >= 0 && i < gridRows && j >= 0 && j < gridCols;
            return inGrid ? nodeGrid[i][j] : cv::Point2f(30 + 46.5f * j, 30 + 47.5f * i);
        };
        auto through = [&h](const cv::Point2f &p) {
            std::vector<cv::Point2f> q;
            cv::perspectiveTransform(std::vector<cv::Point2f>{p}, q, h);
            return q.at(0);
        };
        // Where the homography misses the found dots (a curved screen, a
        // lens): a node without a dot takes the homography's point moved by
        // the miss of the found dots around it, carried to the node along
        // the plane they fit (at a map's edge the miss keeps growing).
        PointMap miss = merged;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                if (!isEmptyNode(merged[i][j]))
                    miss[i][j] = merged[i][j] - through(panelPoint(i, j));
        auto nearbyMiss = [&](int i, int j) {
            cv::Matx33d normal = cv::Matx33d::zeros();
            cv::Vec3d sumX(0, 0, 0), sumY(0, 0, 0);
            int n = 0;
            for (int a = i - 2; a <= i + 2; ++a) {
                for (int b = j - 2; b <= j + 2; ++b) {
                    if (isEmptyNode(nodeAt(merged, a, b)))
                        continue;
                    const cv::Vec3d v(1.0, a - i, b - j);
                    normal += v * v.t();
                    sumX += v * double(miss[a][b].x);
                    sumY += v * double(miss[a][b].y);
                    ++n;
                }
            }
            if (n == 0)
                return cv::Point2f(0.f, 0.f);
            cv::Vec3d fitX, fitY;
            if (n >= 4 && cv::solve(normal, sumX, fitX, cv::DECOMP_LU) && cv::solve(normal, sumY, fitY, cv::DECOMP_LU))
                return cv::Point2f(float(fitX[0]), float(fitY[0]));
            return cv::Point2f(float(sumX[0] / n), float(sumY[0] / n));
        };
        for (int i = -1; i <= rows; ++i) {
            PointRow panelRow;
            PointRow cameraRow;
            for (int j = -1; j <= cols; ++j) {
                const cv::Point2f p = panelPoint(i, j);
                panelRow << p;
                const bool found = i >= 0 && i < rows && j >= 0 && j < cols && !isEmptyNode(nodeAt(merged, i, j));
                cameraRow << (found ? merged[i][j] : through(p) + nearbyMiss(i, j));
            }
            out.projectorMap << panelRow;
            out.cameraMap << cameraRow;
        }
        out.status = ProjectorMaps::Ok;
    } catch (const cv::Exception &e) {
        out = ProjectorMaps();
        out.status = ProjectorMaps::OpenCvError;
        out.error = QString::fromStdString(e.msg);
    }
    return out;
}

QByteArray mapCsv(const PointMap &map)
{
    QByteArray bytes;
    QTextStream ts(&bytes, QIODevice::WriteOnly);
    for (const PointRow &row : map) {
        for (const cv::Point2f &p : row)
            ts << p.x << ',' << p.y << ',';
        ts << '\n';
    }
    ts.flush();
    return bytes;
}

QStringList writeMapsCsv(const QString &folder, const QString &name, const QStringList &addresses,
                         const QList<PointMap> &maps)
{
    QStringList failed;
    for (int k = 0; k < addresses.size(); ++k) {
        QString address = addresses.at(k);
        address.remove(QLatin1Char('.'));
        const QString path = QDir(folder).filePath(name + QLatin1Char('_') + address + QStringLiteral(".csv"));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(mapCsv(maps.value(k))) < 0 || !file.commit())
            failed << path;
    }
    return failed;
}

} // namespace Detection
