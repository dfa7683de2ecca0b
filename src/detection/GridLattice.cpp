#include "GridLattice.h"

#include <QQueue>

#include <cmath>
#include <unordered_map>

namespace Detection {

namespace {

// The grids the patterns draw have at most 25 rows and 41 columns; a lattice
// never reaches further from its seed than that.
constexpr int kReach = 48;

bool finite(const cv::Point2f &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Points in square buckets, for the search of the point nearest a place.
class PointIndex
{
public:
    PointIndex(const std::vector<cv::Point2f> &points, double bucket) : mPoints(points), mBucket(bucket)
    {
        for (size_t i = 0; i < points.size(); ++i) {
            if (finite(points[i]) && std::abs(points[i].x) < 1e7f && std::abs(points[i].y) < 1e7f)
                mBuckets[key(cell(points[i].x), cell(points[i].y))].push_back(int(i));
        }
    }

    // The point nearest p within `radius` that `taken` does not mark; -1 when none.
    int nearest(const cv::Point2f &p, double radius, const std::vector<int> &taken) const
    {
        if (!finite(p) || std::abs(p.x) > 1e7f || std::abs(p.y) > 1e7f)
            return -1;
        const long long x0 = cell(p.x - radius), x1 = cell(p.x + radius);
        const long long y0 = cell(p.y - radius), y1 = cell(p.y + radius);
        int best = -1;
        double bestD = radius * radius;
        for (long long x = x0; x <= x1; ++x) {
            for (long long y = y0; y <= y1; ++y) {
                const auto it = mBuckets.find(key(x, y));
                if (it == mBuckets.end())
                    continue;
                for (int i : it->second) {
                    if (taken[size_t(i)] >= 0)
                        continue;
                    const double dx = mPoints[size_t(i)].x - p.x;
                    const double dy = mPoints[size_t(i)].y - p.y;
                    const double d = dx * dx + dy * dy;
                    if (d < bestD) {
                        bestD = d;
                        best = i;
                    }
                }
            }
        }
        return best;
    }

private:
    long long cell(double v) const { return (long long)std::floor(v / mBucket); }
    // Both cells in one number: x in the high half, y's low 32 bits in the low
    // half. Shifted as unsigned: a cell left of or above the origin is negative.
    static long long key(long long x, long long y)
    {
        return static_cast<long long>((static_cast<unsigned long long>(x) << 32)
                                      ^ (static_cast<unsigned long long>(y) & 0xffffffffULL));
    }

    const std::vector<cv::Point2f> &mPoints;
    double mBucket;
    std::unordered_map<long long, std::vector<int>> mBuckets;
};

} // namespace

QPair<cv::Point2f, cv::Point2f> judgedGridSteps(const PointMap &g)
{
    if (g.size() != 3 || g[0].size() != 3 || g[1].size() != 3 || g[2].size() != 3)
        return qMakePair(cv::Point2f(0.f, 0.f), cv::Point2f(0.f, 0.f));
    cv::Point2f column(0.f, 0.f);
    cv::Point2f row(0.f, 0.f);
    for (int i = 0; i < 3; ++i) {
        column += (g[i][2] - g[i][0]) * (1.f / 6.f);
        row += (g[2][i] - g[0][i]) * (1.f / 6.f);
    }
    // The maps run left to right and top to bottom in the camera picture,
    // whichever way the judged rows were listed.
    if (column.x < 0.f)
        column = -column;
    if (row.y < 0.f)
        row = -row;
    return qMakePair(column, row);
}

Lattice growLattice(const std::vector<cv::Point2f> &points, int seed, cv::Point2f columnStep, cv::Point2f rowStep,
                    double tolerance)
{
    Lattice lattice;
    if (seed < 0 || size_t(seed) >= points.size() || !finite(points[size_t(seed)]) || !finite(columnStep)
        || !finite(rowStep))
        return lattice;
    const double shorter = std::min(cv::norm(columnStep), cv::norm(rowStep));
    // Degenerate steps (the judged grid lies on a line) find no neighbour.
    const double cross = std::abs(columnStep.x * rowStep.y - columnStep.y * rowStep.x);
    lattice.nodes.insert(LatticeIndex(0, 0), seed);
    if (!(shorter > 1.0) || cross < 0.25 * cv::norm(columnStep) * cv::norm(rowStep))
        return lattice;
    const double radius = tolerance * shorter;
    const PointIndex index(points, std::max(1.0, shorter / 2.0));
    std::vector<int> taken(points.size(), -1);
    taken[size_t(seed)] = 0;

    auto has = [&](int r, int c) { return lattice.nodes.contains(LatticeIndex(r, c)); };
    auto pos = [&](int r, int c) { return points[size_t(lattice.nodes.value(LatticeIndex(r, c)))]; };
    // The step in direction (dr, dc) measured between placed neighbours
    // close to (r, c); the seed's step when none is near.
    auto localStep = [&](int r, int c, int dr, int dc) {
        for (int reach = 1; reach <= 2; ++reach) {
            for (int i = -reach; i <= reach; ++i) {
                for (int j = -reach; j <= reach; ++j) {
                    if (std::max(std::abs(i), std::abs(j)) != reach)
                        continue;
                    if (has(r + i, c + j) && has(r + i + dr, c + j + dc))
                        return pos(r + i + dr, c + j + dc) - pos(r + i, c + j);
                }
            }
        }
        const cv::Point2f step = dr != 0 ? rowStep : columnStep;
        return (dr + dc) > 0 ? step : -step;
    };

    QQueue<LatticeIndex> queue;
    queue.enqueue(LatticeIndex(0, 0));
    static const int dirs[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    while (!queue.isEmpty()) {
        const LatticeIndex n = queue.dequeue();
        const int r = n.first;
        const int c = n.second;
        for (const auto &d : dirs) {
            const int tr = r + d[0];
            const int tc = c + d[1];
            if (has(tr, tc) || std::abs(tr) > kReach || std::abs(tc) > kReach)
                continue;
            // Along the direction: the placed dots behind predict the next
            // one (quadratic with three, linear with two); otherwise the
            // step of a neighbouring row or column.
            const cv::Point2f p1 = pos(r, c);
            cv::Point2f predicted;
            if (has(r - d[0], c - d[1]) && has(r - 2 * d[0], c - 2 * d[1]))
                predicted = 3 * p1 - 3 * pos(r - d[0], c - d[1]) + pos(r - 2 * d[0], c - 2 * d[1]);
            else if (has(r - d[0], c - d[1]))
                predicted = 2 * p1 - pos(r - d[0], c - d[1]);
            else
                predicted = p1 + localStep(r, c, d[0], d[1]);
            const int found = index.nearest(predicted, radius, taken);
            if (found < 0)
                continue;
            taken[size_t(found)] = 1;
            lattice.nodes.insert(LatticeIndex(tr, tc), found);
            queue.enqueue(LatticeIndex(tr, tc));
        }
    }
    return lattice;
}

} // namespace Detection
