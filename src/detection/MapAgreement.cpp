/*
 * Interleaves four partial maps into one grid, so that each pattern's nodes lie between those of
 * the others and can be checked against positions interpolated from them. agreePatternMaps merges
 * the maps, takes the median offset between each two patterns, and may renumber one pattern by
 * whole rows and columns if a second comparison confirms the move. The caller then merges the
 * resulting maps again, and dropStrayNodes removes single dots from that grid. No state is kept
 * between calls; the maps are changed in place.
 */
#include "MapAgreement.h"

#include <QPair>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Detection {

namespace {

bool found(const PointMap &m, int r, int c)
{
    return !isEmptyNode(nodeAt(m, r, c));
}

// Takes a copy because nth_element reorders it. An even count gives the upper middle value: 1, 2,
// 3, 4 gives 3.
float median(std::vector<float> v)
{
    if (v.empty())
        return 0.f;
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// The median is taken for x and y separately, so a few wild points hardly move it; the result need
// not be one of the points.
cv::Point2f medianOf(const std::vector<cv::Point2f> &points)
{
    std::vector<float> xs, ys;
    for (const cv::Point2f &p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    return cv::Point2f(median(xs), median(ys));
}

// The camera vectors of one step along a row and along a column of the
// merged grid.
QPair<cv::Point2f, cv::Point2f> mergedSteps(const PointMap &m)
{
    std::vector<cv::Point2f> along, down;
    for (int r = 0; r < m.size(); ++r) {
        for (int c = 0; c < m[r].size(); ++c) {
            if (!found(m, r, c))
                continue;
            // No bounds check is needed at the last column or row: nodeAt gives (0, 0) outside the
            // map, which counts as not found.
            if (found(m, r, c + 1))
                along.push_back(nodeAt(m, r, c + 1) - nodeAt(m, r, c));
            if (found(m, r + 1, c))
                down.push_back(nodeAt(m, r + 1, c) - nodeAt(m, r, c));
        }
    }
    return qMakePair(medianOf(along), medianOf(down));
}

// The node (r, c) as its neighbours of pattern q predict it, when they are
// all there: the two beside it in its row or its column, or the four on its
// diagonals.
bool predictedBy(const PointMap &m, int r, int c, int q, cv::Point2f *out)
{
    // Pattern q owns the merged rows of parity q / 2 and the columns of parity q % 2. For node (4,
    // 6), q = 1 shares the row parity only, giving (4, 5) and (4, 7); q = 3 shares neither, giving
    // the four diagonals.
    const bool sameRow = (r % 2) == q / 2;
    const bool sameColumn = (c % 2) == q % 2;
    QList<QPair<int, int>> around;
    if (sameRow && !sameColumn)
        around = {{r, c - 1}, {r, c + 1}};
    else if (sameColumn && !sameRow)
        around = {{r - 1, c}, {r + 1, c}};
    else if (!sameRow && !sameColumn)
        around = {{r - 1, c - 1}, {r - 1, c + 1}, {r + 1, c - 1}, {r + 1, c + 1}};
    else
        return false;
    cv::Point2f sum(0.f, 0.f);
    for (const auto &n : around) {
        // One missing neighbour rules the prediction out, since the mean of the rest would no
        // longer be centred on the node.
        if (!found(m, n.first, n.second))
            return false;
        sum += nodeAt(m, n.first, n.second);
    }
    *out = sum * (1.f / float(around.size()));
    return true;
}

// The median of how far pattern p's nodes lie from where pattern q's nodes
// put them; false with too few nodes to tell.
bool offsetBetween(const PointMap &m, int p, int q, cv::Point2f *offset)
{
    std::vector<cv::Point2f> residuals;
    // Visits pattern p's own nodes only: p = 2 starts at row 1, column 0 and goes on in steps of
    // two.
    for (int r = p / 2; r < m.size(); r += 2) {
        for (int c = p % 2; c < m[r].size(); c += 2) {
            cv::Point2f predicted;
            if (found(m, r, c) && predictedBy(m, r, c, q, &predicted))
                residuals.push_back(nodeAt(m, r, c) - predicted);
        }
    }
    if (residuals.size() < 12)
        return false;
    *offset = medianOf(residuals);
    return true;
}

enum Pair { Unknown, Agrees, Differs };

struct PairTable
{
    // Zero initialisation makes every verdict Unknown, which remains for the diagonal and for
    // pairs with too few nodes.
    Pair verdict[4][4] = {};
    cv::Point2f offset[4][4];
};

// Both directions of a pair are measured, as each uses different nodes. offset[p][q] points from
// where q predicts p's nodes to where they lie.
PairTable comparePatterns(const PointMap &merged, double tolerance)
{
    PairTable t;
    for (int p = 0; p < 4; ++p) {
        for (int q = 0; q < 4; ++q) {
            if (p == q)
                continue;
            cv::Point2f o;
            if (!offsetBetween(merged, p, q, &o))
                continue;
            t.offset[p][q] = o;
            t.verdict[p][q] = cv::norm(o) < tolerance ? Agrees : Differs;
        }
    }
    return t;
}

// Moves the nodes of a partial map by whole rows and columns.
PointMap shifted(const PointMap &map, int rows, int columns)
{
    // The copy keeps the map's size; clearing it leaves vacated nodes empty. Points moved past an
    // edge are dropped.
    PointMap out = map;
    for (PointRow &row : out)
        for (cv::Point2f &p : row)
            p = cv::Point2f(0.f, 0.f);
    for (int i = 0; i < map.size(); ++i) {
        for (int j = 0; j < map[i].size(); ++j) {
            const int r = i + rows;
            const int c = j + columns;
            if (r >= 0 && r < out.size() && c >= 0 && c < out[r].size())
                out[r][c] = map[i][j];
        }
    }
    return out;
}

} // namespace

// The parities of row and column choose the map, their halves the node in it: merged (5, 8) is
// node (2, 4) of maps[2]. Sizes of 13 x 21, 13 x 20, 12 x 21 and 12 x 20 give 25 x 41.
PointMap mergePartialMaps(const QList<PointMap> &maps)
{
    PointMap merged;
    const int rows = maps.value(0).size() + maps.value(2).size();
    const int columns = maps.value(0).value(0).size() + maps.value(1).value(0).size();
    for (int r = 0; r < rows; ++r) {
        PointRow row;
        for (int c = 0; c < columns; ++c)
            row << nodeAt(maps.value((r % 2) * 2 + (c % 2)), r / 2, c / 2);
        merged << row;
    }
    return merged;
}

QPair<double, double> mergedStepLengths(const PointMap &merged)
{
    const QPair<cv::Point2f, cv::Point2f> s = mergedSteps(merged);
    return qMakePair(cv::norm(s.first), cv::norm(s.second));
}

// Changes `maps` only when a correction is confirmed; on every other return they stay as passed
// in.
PatternAgreement agreePatternMaps(QList<PointMap> &maps)
{
    PatternAgreement out;
    if (maps.size() != 4)
        return out;
    const PointMap merged = mergePartialMaps(maps);
    const QPair<cv::Point2f, cv::Point2f> steps = mergedSteps(merged);
    const double shorter = std::min(cv::norm(steps.first), cv::norm(steps.second));
    if (!(shorter > 0.0))
        return out;
    // A third of a merged step: far above what the detection misses by,
    // far below the whole step (two merged steps) of a misnumbered pattern.
    const double tolerance = shorter / 3.0;
    const PairTable t = comparePatterns(merged, tolerance);
    bool allAgree = true;
    // Unknown does not count as disagreement here, so a sparse pattern passes.
    for (int p = 0; p < 4; ++p)
        for (int q = 0; q < 4; ++q)
            allAgree = allAgree && t.verdict[p][q] != Differs;
    if (allAgree)
        return out;

    // The one pattern that differs from every other while they agree.
    QList<int> apart;
    for (int p = 0; p < 4; ++p) {
        bool othersAgree = true;
        bool differs = false;
        bool agreesWithOne = false;
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < 4; ++b) {
                if (a == b)
                    continue;
                if (a != p && b != p)
                    othersAgree = othersAgree && t.verdict[a][b] != Differs;
                else if (a == p) {
                    differs = differs || t.verdict[a][b] == Differs;
                    agreesWithOne = agreesWithOne || t.verdict[a][b] == Agrees;
                }
            }
        }
        if (othersAgree && differs && !agreesWithOne)
            apart << p;
    }
    out.status = PatternAgreement::Disagree;
    // Two patterns that can be compared only with each other both qualify when they differ;
    // nothing tells which one is misnumbered, so neither is moved.
    if (apart.size() != 1)
        return out;
    const int p = apart.first();
    out.pattern = p + 1;
    cv::Point2f offset(0.f, 0.f);
    int known = 0;
    for (int q = 0; q < 4; ++q) {
        if (q != p && t.verdict[p][q] == Differs) {
            offset += t.offset[p][q];
            ++known;
        }
    }
    // `known` is at least 1, because a pattern is listed in `apart` only when one of its own
    // verdicts is Differs.
    offset *= 1.f / float(known);
    out.distance = cv::norm(offset);
    // The offset in the pattern's own steps (two merged steps each).
    const cv::Point2f along = 2 * steps.first;
    const cv::Point2f down = 2 * steps.second;
    // Solves offset = columns * along + rows * down by Cramer's rule; a determinant near zero
    // means the two directions are parallel. With along (40, 0), down (0, 40) and offset (41, 2),
    // columns is 1.025 and rows 0.05, so the shift is one column. It keeps the offset's sign: dots
    // lying one step further right belong one column higher.
    const double det = double(along.x) * down.y - double(along.y) * down.x;
    if (std::abs(det) < 1e-6)
        return out;
    const double columns = (double(offset.x) * down.y - double(offset.y) * down.x) / det;
    const double rows = (double(along.x) * offset.y - double(along.y) * offset.x) / det;
    const int wholeRows = int(std::lround(rows));
    const int wholeColumns = int(std::lround(columns));
    if (std::abs(rows - wholeRows) > 0.25 || std::abs(columns - wholeColumns) > 0.25 || std::abs(wholeRows) > 2
        || std::abs(wholeColumns) > 2 || (wholeRows == 0 && wholeColumns == 0))
        return out;
    QList<PointMap> moved = maps;
    moved[p] = shifted(maps[p], wholeRows, wholeColumns);
    // The move is tried on a copy with the same tolerance. Here Unknown is not enough: the moved
    // pattern must agree with the other three in both directions.
    const PairTable again = comparePatterns(mergePartialMaps(moved), tolerance);
    for (int q = 0; q < 4; ++q) {
        if (q != p && (again.verdict[p][q] != Agrees || again.verdict[q][p] != Agrees))
            return out;
    }
    maps = moved;
    out.status = PatternAgreement::Corrected;
    out.rowShift = wholeRows;
    out.columnShift = wholeColumns;
    return out;
}

// Returns the number of nodes cleared, or -1 when more than `limit` would have to go; by then
// `limit` nodes are already cleared in `merged`.
int dropStrayNodes(PointMap &merged, double tolerance, int limit)
{
    // How far a node lies from the nearest of its predictions (the midpoint
    // of its row neighbours, of its column neighbours); -1 with none.
    auto stray = [&merged](int r, int c) {
        if (!found(merged, r, c))
            return -1.0;
        const cv::Point2f p = nodeAt(merged, r, c);
        double best = -1.0;
        if (found(merged, r, c - 1) && found(merged, r, c + 1))
            best = cv::norm(p - (nodeAt(merged, r, c - 1) + nodeAt(merged, r, c + 1)) * 0.5f);
        if (found(merged, r - 1, c) && found(merged, r + 1, c)) {
            const double d = cv::norm(p - (nodeAt(merged, r - 1, c) + nodeAt(merged, r + 1, c)) * 0.5f);
            // The smaller miss counts, so a good dot beside a stray in its row is still cleared by
            // its column. A node without a complete pair keeps -1 and is not dropped.
            best = best < 0 ? d : std::min(best, d);
        }
        return best;
    };
    int dropped = 0;
    // Only the worst node goes in each pass, then all are measured again. A dot 10 pixels off
    // shifts its neighbours' midpoints by 5, so dropping everything above the tolerance at once
    // could take good dots too.
    for (;;) {
        double worst = tolerance;
        int wr = -1, wc = -1;
        for (int r = 0; r < merged.size(); ++r) {
            for (int c = 0; c < merged[r].size(); ++c) {
                const double s = stray(r, c);
                if (s > worst) {
                    worst = s;
                    wr = r;
                    wc = c;
                }
            }
        }
        if (wr < 0)
            return dropped;
        if (++dropped > limit)
            return -1;
        merged[wr][wc] = cv::Point2f(0.f, 0.f);
    }
}

} // namespace Detection
