#include "FeatureMaps.h"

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

cv::Point2f nodeAt(const PointMap &map, int r, int c)
{
    if (r < 0 || r >= map.size() || c < 0 || c >= map.at(r).size())
        return cv::Point2f(0.f, 0.f);
    return map.at(r).at(c);
}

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

// How one grid's circles are turned into rows and nodes; the verification
// grid and the collection grids differ in a few thresholds.
struct Reconstruction
{
    bool verification = false;
    int judgeIndex = -1;     // verification: circle of the judged centre dot
    QPolygonF judgeQuad;     // collection: where the yellow dot may lie
    double d = 0.0;          // radius threshold, also the position tolerance
    double m = 0.0;          // vertical spacing tolerance
    PointMap rows;
    int judgeRow = 0;
    QList<QPair<cv::Point2f, int>> candidates; // collection: points in the judge quad with their row
    QStringList debug;

    // Keeps the points of a sorted row that are spaced like dots and lie level
    // with their neighbours.
    PointRow filterRow(const PointRow &m_, int rowCount)
    {
        PointRow f;
        const int k = m_.size();
        if (!verification) {
            for (const cv::Point2f &p : m_) {
                if (judgeQuad.containsPoint(QPointF(p.x, p.y), Qt::OddEvenFill))
                    candidates.append(qMakePair(p, rowCount));
            }
        }
        const double ad = std::abs(d);
        const double level = std::abs(m - d);
        if (k > 1 && std::abs(m_[0].x - m_[1].x) < 6 * ad)
            f << m_[0];
        for (int i = 1; i <= k - 2; ++i) {
            if (std::abs(m_[i].x - m_[i - 1].x) > 2 * ad && std::abs(m_[i].y - m_[i + 1].y) < level
                && std::abs(m_[i].y - m_[i - 1].y) < level) {
                f << m_[i];
                if (i == k - 2 && std::abs(m_[k - 2].x - m_[k - 1].x) > 2 * ad)
                    f << m_[k - 1];
            }
        }
        return f;
    }

    // Rows: consecutive circles of about the same height; a large step in
    // height ends a row once it holds at least 13 points.
    void collectRows(const std::vector<cv::Point2f> &p)
    {
        const int n = int(p.size());
        const int minKept = verification ? 14 : 11;
        PointRow acc;
        int rowCount = 0;
        for (int o = 0; o <= n - 2; ++o) {
            const double v = std::abs(p[size_t(o)].y - p[size_t(o) + 1].y);
            if (v < 6 * d && o != n - 2) {
                acc << p[size_t(o)];
                if (verification && o == judgeIndex)
                    judgeRow = rowCount;
            }
            if (v > 1.5 * d || o == n - 2) {
                if (acc.size() < 13)
                    continue;
                acc << p[size_t(o)];
                if (o == n - 2)
                    acc << p[size_t(n) - 1];
                std::stable_sort(acc.begin(), acc.end(),
                                 [](const cv::Point2f &a, const cv::Point2f &b) { return a.x < b.x; });
                const PointRow f = filterRow(acc, rowCount);
                if (f.size() >= minKept) {
                    rows << f;
                    ++rowCount;
                } else if (verification) {
                    ++rowCount;
                }
                acc.clear();
            }
        }
    }

    // Per row the index of the point in the judge dot's column: the judge
    // column runs through the rows with the slant of the judged grid.
    QList<int> judgeColumns(double judgeX, double slopeUp, double slopeDown) const
    {
        QList<int> cols;
        int previous = 0;
        for (int i = 0; i < rows.size(); ++i) {
            const double s = i <= judgeRow ? slopeUp : slopeDown;
            const double x = judgeX + std::abs(judgeRow - i) * s;
            int found = -1;
            for (int k = 0; k < rows[i].size(); ++k) {
                if (rows[i][k].x - d < x && x < rows[i][k].x + d) {
                    found = k;
                    break;
                }
            }
            previous = found >= 0 ? found : previous;
            cols << previous;
        }
        return cols;
    }

    // Fills the map outward from the judge node; a dot is taken when the
    // three dots on its judge side predict it within the tolerance.
    int arrange(PointMap &w, int jv, int jc, const QList<int> &cols, double tolerance)
    {
        int accepted = 0;
        const int mapRows = w.size();
        const int mapCols = w.isEmpty() ? 0 : w[0].size();
        auto take = [&](int r, int k, const PointRow &row, int p, int q1, int q2, int q3) {
            const cv::Point2f predicted = 3 * row[q1] - 3 * row[q2] + row[q3];
            if (std::abs(predicted.x - row[p].x) < tolerance && std::abs(predicted.y - row[p].y) < tolerance) {
                w[r][k] = row[p];
                ++accepted;
            }
        };
        auto sweep = [&](int r, bool upper) {
            const int i = r - jv + judgeRow;
            if (i < 0 || i >= rows.size())
                return;
            if (upper && verification && !(i < cols.size() - 1))
                return;
            const PointRow &row = rows[i];
            const int k0 = row.size();
            for (int k = jc; k >= 0; --k) {
                const int p = k - jc + cols[i];
                if (p < 0 || p >= k0)
                    continue;
                if (p + 3 >= k0) {
                    if (upper && !verification) {
                        for (int step = 1; step <= 3; ++step) {
                            if (p + step >= k0)
                                debug << QStringLiteral("TEST-ERRORS-%1").arg(3 * step - 1);
                        }
                    }
                    continue;
                }
                take(r, k, row, p, p + 1, p + 2, p + 3);
            }
            for (int k = jc + 1; k < mapCols; ++k) {
                const int p = k - jc + cols[i];
                if (p < 4 || p >= k0)
                    continue;
                take(r, k, row, p, p - 1, p - 2, p - 3);
            }
        };
        for (int r = jv; r >= 0; --r)
            sweep(r, true);
        for (int r = jv + 1; r < mapRows; ++r)
            sweep(r, false);
        return accepted;
    }
};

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
    Reconstruction rec;
    rec.d = params.value(4);
    rec.m = params.value(3);
    // The judged grid's outline pulled inward by a ninth.
    const double w2 = (g[2][2].x - g[2][0].x) / 9.0;
    const double w0 = (g[0][2].x - g[0][0].x) / 9.0;
    const double h0 = (g[0][0].y - g[2][0].y) / 9.0;
    const double h2 = (g[0][2].y - g[2][2].y) / 9.0;
    rec.judgeQuad << QPointF(g[2][0].x + w2, g[2][0].y + h0) << QPointF(g[2][2].x - w2, g[2][2].y + h2)
                  << QPointF(g[0][2].x - w2, g[0][2].y - h2) << QPointF(g[0][0].x + w0, g[0][0].y - h0);
    rec.collectRows(circles);

    bool found = false;
    double jx = 0.0;
    for (const auto &c : rec.candidates) {
        if (c.first.x == judgePoint.x && c.first.y == judgePoint.y) {
            found = true;
            rec.judgeRow = c.second;
            jx = c.first.x;
        }
    }
    if (!found) {
        out.status = PatternMap::NoJudgeDot;
        return out;
    }
    const double x0 = g[0][1].x;
    const double xc = g[1][1].x;
    const double x2 = g[2][1].x;
    const QList<int> cols = rec.judgeColumns(jx, xc - x0, xc - x2);
    out.accepted = rec.arrange(out.map, shape.judgeRow, shape.judgeColumn, cols, rec.d);
    out.debug = rec.debug;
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
    Reconstruction rec;
    rec.verification = true;
    rec.judgeIndex = judgeIndex;
    rec.d = params.value(4);
    rec.m = params.value(3);
    rec.collectRows(circles);
    const double x0 = g[0][1].x;
    const double xc = g[1][1].x;
    const double x2 = g[2][1].x;
    const QList<int> cols = rec.judgeColumns(params.value(0), x2 - xc, x0 - xc);
    rec.arrange(map, shape.judgeRow, shape.judgeColumn, cols, 1.5 * rec.d);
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
        auto interleave = [](const PointMap &a, const PointMap &b) {
            PointMap rows;
            const int aCols = a.isEmpty() ? 0 : a[0].size();
            const int bCols = b.isEmpty() ? 0 : b[0].size();
            for (int i = 0; i < a.size(); ++i) {
                PointRow row;
                for (int j = 0; j < aCols; ++j) {
                    row << nodeAt(a, i, j);
                    if (j < bCols)
                        row << nodeAt(b, i, j);
                }
                rows << row;
            }
            return rows;
        };
        const PointMap even = interleave(temp, pattern2);
        const PointMap odd = interleave(pattern3, pattern4);
        PointMap merged;
        for (int i = 0; i < even.size(); ++i) {
            merged << even[i];
            if (i < odd.size())
                merged << odd[i];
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
        for (int i = -1; i <= rows; ++i) {
            PointRow panelRow;
            PointRow cameraRow;
            for (int j = -1; j <= cols; ++j) {
                const bool inGrid = i >= 0 && i < gridRows && j >= 0 && j < gridCols;
                const cv::Point2f p = inGrid ? nodeGrid[i][j] : cv::Point2f(30 + 46.5f * j, 30 + 47.5f * i);
                std::vector<cv::Point2f> q;
                cv::perspectiveTransform(std::vector<cv::Point2f>{p}, q, h);
                panelRow << p;
                const bool found = i >= 0 && i < rows && j >= 0 && j < cols && !isEmptyNode(nodeAt(merged, i, j));
                cameraRow << (found ? merged[i][j] : q.at(0));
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
