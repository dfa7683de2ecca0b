/*
 * Carries points from camera pixels to projector panel pixels. A quadrilateral is divided into a 9
 * x 9 grid, a target node is looked up in the cells of the camera map, and the same four nodes of
 * the projector map give the homography that moves it. The moved nodes are compared with nominal
 * ones to yield offsets as fractions of the panel size. Both maps must therefore share their row
 * and column indexing.
 */
#include "AreaMapping.h"

#include <QPolygonF>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Detection {

cv::Point2f lineIntersection(cv::Point2f p1, cv::Point2f p2, cv::Point2f p3, cv::Point2f p4)
{
    const double a1 = double(p2.y) - p1.y;
    const double b1 = double(p2.x) - p1.x;
    const double c1 = double(p1.y) * p2.x - double(p2.y) * p1.x;
    const double a2 = double(p4.y) - p3.y;
    const double b2 = double(p4.x) - p3.x;
    const double c2 = double(p3.y) * p4.x - double(p4.y) * p3.x;
    // Each line is held as a * x - b * y + c = 0, and the y quotient below comes out with its sign
    // reversed, which the absolute value removes. For the lines (0,4)-(8,4) and (2,0)-(2,8), d is
    // -64, x is -128 / -64 = 2 and y is 256 / -64 = -4, returned as 4.
    const double d = a1 * b2 - b1 * a2;
    return cv::Point2f(float(std::abs((b1 * c2 - b2 * c1) / d)), float(std::abs((c1 * a2 - a1 * c2) / d)));
}

PointMap subdivideQuad(cv::Point2f tl, cv::Point2f tr, cv::Point2f bl, cv::Point2f br)
{
    const cv::Point2d TL(tl), TR(tr), BL(bl), BR(br);
    const cv::Point2d dL = (BL - TL) * 0.125;
    const cv::Point2d dT = (TR - TL) * 0.125;
    const cv::Point2d dR = (BR - TR) * 0.125;
    const cv::Point2d dB = (BR - BL) * 0.125;
    PointMap grid;
    for (int i = 0; i <= 8; ++i) {
        PointRow row;
        const cv::Point2f l(TL + i * dL);
        const cv::Point2f r(TR + i * dR);
        for (int j = 0; j <= 8; ++j) {
            const cv::Point2f t(TL + j * dT);
            const cv::Point2f b(BL + j * dB);
            // Border nodes come straight from the edges, without an intersection. The row tests go
            // first, so the corners are taken from the top and bottom edges.
            if (i == 0)
                row << t;
            else if (i == 8)
                row << b;
            else if (j == 0)
                row << l;
            else if (j == 8)
                row << r;
            else
                row << lineIntersection(l, r, t, b);
        }
        grid << row;
    }
    return grid;
}

bool pointOnQuadEdge(QPointF a, QPointF b, QPointF c, QPointF d, QPointF p)
{
    const QPointF corners[4] = {a, b, c, d};
    for (int k = 0; k < 4; ++k) {
        const QPointF e1 = corners[k];
        const QPointF e2 = corners[(k + 1) % 4];
        // The two distances add up to the edge's extent only when p lies between its ends: for
        // ends 2 and 10, p = 5 gives 3 + 5 = 8, while p = 12 gives 10 + 2 = 12.
        if (std::abs(e1.x() - p.x()) + std::abs(e2.x() - p.x()) == std::abs(e1.x() - e2.x())
            && std::abs(e1.y() - p.y()) + std::abs(e2.y() - p.y()) == std::abs(e1.y() - e2.y()))
            return true;
    }
    return false;
}

PointMap referenceNodes(int n, int w, int h)
{
    PointMap nodes;
    if (n < 2)
        return nodes;
    // Integer division drops the remainder, so the last node can fall short of the panel's edge: w
    // = 100 with n = 9 steps by 12 and ends at 96.
    const int stepX = w / (n - 1);
    const int stepY = h / (n - 1);
    for (int i = 0; i < n; ++i) {
        PointRow row;
        for (int j = 0; j < n; ++j)
            row << cv::Point2f(float(j * stepX), float(i * stepY));
        nodes << row;
    }
    return nodes;
}

bool cameraToPanel(const PointMap &cameraMap, const PointMap &projectorMap, cv::Point2f camera, cv::Point2f *panel,
                   int *cellRow, int *cellColumn)
{
    const int rows = cameraMap.size();
    const int cols = rows > 0 ? cameraMap[0].size() : 0;
    const QPointF q(camera.x, camera.y);
    int hi = -1;
    int hj = -1;
    if (rows > 1 && cols >= 2) {
        for (int i = 1; i < rows && hi < 0; ++i) {
            for (int j = 0; j + 1 < cols && j + 1 < cameraMap[i].size() && j + 1 < cameraMap[i - 1].size(); ++j) {
                const cv::Point2f &a = cameraMap[i - 1][j];
                const cv::Point2f &b = cameraMap[i][j];
                const cv::Point2f &cc = cameraMap[i][j + 1];
                const cv::Point2f &d = cameraMap[i - 1][j + 1];
                const QPointF qa(a.x, a.y), qb(b.x, b.y), qc(cc.x, cc.y), qd(d.x, d.y);
                // The edge test takes in border points that the polygon's fill rule may leave out.
                if (pointOnQuadEdge(qa, qb, qc, qd, q) || QPolygonF({qa, qb, qc, qd}).containsPoint(q, Qt::OddEvenFill)) {
                    hi = i;
                    hj = j;
                    break;
                }
            }
        }
    }
    if (hi < 0)
        return false;
    const std::vector<cv::Point2f> src = {cameraMap[hi - 1][hj], cameraMap[hi][hj], cameraMap[hi - 1][hj + 1],
                                          cameraMap[hi][hj + 1]};
    // The corner order must match src, or the homography would twist the cell. value() yields (0,
    // 0) for nodes the projector map lacks.
    const std::vector<cv::Point2f> dst = {projectorMap.value(hi - 1).value(hj), projectorMap.value(hi).value(hj),
                                          projectorMap.value(hi - 1).value(hj + 1), projectorMap.value(hi).value(hj + 1)};
    // A degenerate cell has no homography: its point counts as unmapped.
    const cv::Mat h = cv::findHomography(src, dst, 0, 3.0, cv::noArray(), 2000, 0.995);
    if (h.empty())
        return false;
    std::vector<cv::Point2f> moved;
    cv::perspectiveTransform(std::vector<cv::Point2f>{camera}, moved, h);
    *panel = moved.at(0);
    if (cellRow)
        *cellRow = hi;
    if (cellColumn)
        *cellColumn = hj;
    return true;
}

AreaMapping mapAreaToProjector(const PointMap &cameraMap, const PointMap &projectorMap, const PointMap &target,
                               const PointMap &reference, double panelWidth, double panelHeight)
{
    AreaMapping out;
    std::vector<QPair<float, float>> offsets;
    int count = 0;
    for (int r = 0; r < target.size(); ++r) {
        QList<int> cellRow;
        PointRow panelRow;
        for (int c = 0; c < target[r].size(); ++c) {
            cv::Point2f p;
            int hi = -1;
            int hj = -1;
            if (!cameraToPanel(cameraMap, projectorMap, target[r][c], &p, &hi, &hj))
                continue;
            // A hit with hi = 3 and hj = 5 stores 2, 3, 5, 6. A node that maps nowhere adds
            // nothing, so after a miss the positions in these lists no longer match the target's
            // columns.
            cellRow << hi - 1 << hi << hj << hj + 1;
            panelRow << p;
            const cv::Point2f ref = reference.value(r).value(c);
            offsets.push_back(qMakePair(float((p.x - ref.x) / panelWidth), float((p.y - ref.y) / panelHeight)));
            ++count;
        }
        out.cells << cellRow;
        out.panelNodes << panelRow;
    }
    out.mapped = count;
    // The target is taken as square: a 9 x 9 grid needs 81 mapped nodes. After a miss the offsets
    // stay empty, while the partial panelNodes and cells are still returned.
    out.ok = count == target.size() * target.size() && count > 0;
    if (out.ok)
        out.offsets = offsets;
    return out;
}

Quad stackingRectangle(const QList<PointMap> &cameraMaps)
{
    float left = -std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::max();
    float top = -std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    for (const PointMap &m : cameraMaps) {
        const int rows = m.size();
        if (rows < 3)
            continue;
        for (const PointRow &row : m) {
            if (row.size() < 3)
                continue;
            // The second and second-last nodes are used, not the end ones. The largest left and
            // smallest right bound the range common to all rows: lefts of 40 and 55 give 55.
            left = std::max(left, row[1].x);
            right = std::min(right, row[row.size() - 2].x);
        }
        for (int c = 0; c < m[0].size(); ++c) {
            top = std::max(top, m[1].value(c).y);
            bottom = std::min(bottom, m[rows - 2].value(c).y);
        }
    }
    return Quad{{left, top}, {right, top}, {left, bottom}, {right, bottom}};
}

} // namespace Detection
