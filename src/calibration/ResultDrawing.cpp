/*
 * Paints the pictures of a calibration result as 8-bit BGR images, from a 9 x 9 grid of nodes and
 * four blend widths. The pattern pictures share one path: the nodes are checked, the widths are
 * scaled from panel pixels into node space, and each blended side becomes an edge cell plus an
 * offset that is interpolated between nodes. Nothing is kept between calls. Unusable input yields
 * an empty image, so callers must test for that before showing one. Layout corners are painted
 * onto a canvas the caller already has, so that call comes after the picture has been made.
 */
#include "calibration/ResultDrawing.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ResultDrawing {

namespace {

// Channels are in OpenCV's blue, green, red order, so (0, 0, 255) is red.
const cv::Scalar White(255, 255, 255);
const cv::Scalar Yellow(0, 255, 255);
const cv::Scalar Red(0, 0, 255);
const cv::Scalar Green(0, 255, 0);
const cv::Scalar Blue(255, 0, 0);

// A blended side is one wider than this many panel pixels.
constexpr float BlendThreshold = 100.f;

// Only finite points may come here, since rounding NaN to an integer gives no usable pixel; the
// public drawing functions check that with isNodeGrid() first.
cv::Point px(const cv::Point2f &p)
{
    return cv::Point(cvRound(p.x), cvRound(p.y));
}

void line(cv::Mat &canvas, const cv::Point2f &a, const cv::Point2f &b, const cv::Scalar &colour, int thickness = 1)
{
    cv::line(canvas, px(a), px(b), colour, thickness, cv::LINE_8);
}

// A quadrilateral filled in `fill`, then outlined in `outline` (none when
// outline is negative in its first channel).
void quad(cv::Mat &canvas, const std::vector<cv::Point2f> &points, const cv::Scalar &fill, const cv::Scalar *outline)
{
    std::vector<std::vector<cv::Point>> contour(1);
    for (const cv::Point2f &p : points)
        contour[0].push_back(px(p));
    cv::drawContours(canvas, contour, 0, fill, -1, cv::LINE_8);
    // A null pointer is what leaves the outline out; the colour's channels are not looked at.
    if (outline)
        cv::drawContours(canvas, contour, 0, *outline, 1, cv::LINE_8);
}

cv::Point2f lerp(const cv::Point2f &a, const cv::Point2f &b, float t)
{
    return a + (b - a) * t;
}

// The upper limit is 7, not 8, because callers also read node k + 1, and 8 is the last node. The
// clamp comes before the cast since converting an out-of-range double to int is undefined.
int clampCell(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(std::trunc(v), 0.0, 7.0));
}

// Cell index of a start bound (left or top) and of an end bound, 0..8.
int clampBound(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(std::trunc(v), 0.0, 8.0));
}

// Keeps the interpolation between the two nodes of its cell: a width beyond the grid gives cell 7
// with a full-cell offset, which lands on node 8 instead of outside the picture.
float clampFraction(float f, float cell)
{
    return std::clamp(f, 0.f, cell);
}

// The blend widths of a projector carried into node space; false when they
// or the panel size are missing.
struct Widths
{
    float raw[4] = {0, 0, 0, 0};    // panel pixels: left, right, top, bottom
    float scaled[4] = {0, 0, 0, 0}; // node space
    // Tested on the panel pixels, not on the scaled width, so the threshold doesn't depend on the
    // panel size. The comparison is strict: exactly 100 counts as not blended.
    bool blended(int side) const { return raw[side] > BlendThreshold; }
};

bool readWidths(const QStringList &blend, int w, int h, Widths *out)
{
    if (blend.size() < 4 || w <= 0 || h <= 0)
        return false;
    for (int i = 0; i < 4; ++i) {
        // The text "nan" or "inf" does parse as a number, hence the finite check after it.
        const float v = blend.at(i).toFloat(); // text that is no number reads as 0
        out->raw[i] = std::isfinite(v) ? v : 0.f;
        // The first two entries are horizontal and scale with the width, the other two with the
        // height. A left width of 384 on a 1920 pixel panel becomes a fifth of GridWidth.
        const float scale = i < 2 ? float(GridWidth) / float(w) : float(GridHeight) / float(h);
        out->scaled[i] = out->raw[i] * scale;
    }
    return true;
}

// The values index Widths::raw and Widths::scaled, so they must keep the order of the blend list.
enum Side { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// The points where the line at `cell` crosses every grid line of a side.
struct SideLine
{
    std::vector<cv::Point2f> points; // 9: one per grid row (left, right) or column (top, bottom)
    int k = 0;
};

// Each point starts at the edge cell's node nearer the blended border and moves inwards by e.f.
// That is why right and bottom interpolate from k + 1 back to k. Following the nodes row by row
// lets the line bend with a warped grid.
SideLine sideLine(const NodeGrid &n, Side side, EdgeCell e)
{
    SideLine s;
    s.k = e.k;
    for (int j = 0; j <= 8; ++j) {
        switch (side) {
        case Left:
            s.points.push_back(lerp(n[j][e.k], n[j][e.k + 1], e.f / CellWidth));
            break;
        case Right:
            s.points.push_back(lerp(n[j][e.k + 1], n[j][e.k], e.f / CellWidth));
            break;
        case Top:
            s.points.push_back(lerp(n[e.k][j], n[e.k + 1][j], e.f / CellHeight));
            break;
        case Bottom:
            s.points.push_back(lerp(n[e.k + 1][j], n[e.k][j], e.f / CellHeight));
            break;
        }
    }
    return s;
}

EdgeCell edgeOf(Side side, float width)
{
    switch (side) {
    case Left:
        return leftEdge(width);
    case Right:
        return rightEdge(width);
    case Top:
        return topEdge(width);
    default:
        return bottomEdge(width);
    }
}

// The border node of strip j on a side at grid line j (or j + 1).
cv::Point2f borderNode(const NodeGrid &n, Side side, int j)
{
    switch (side) {
    case Left:
        return n[j][0];
    case Right:
        return n[j][8];
    case Top:
        return n[0][j];
    default:
        return n[8][j];
    }
}

// The node of the edge cell's grid line on the unblended side.
cv::Point2f innerNode(const NodeGrid &n, Side side, int k, int j)
{
    switch (side) {
    case Left:
        return n[j][k + 1];
    case Right:
        return n[j][k];
    case Top:
        return n[k + 1][j];
    default:
        return n[k][j];
    }
}

// Each node draws only to its right and lower neighbour, so no segment is drawn twice; a full 9 x
// 9 grid gives 144 segments.
void gridLines(cv::Mat &canvas, const NodeGrid &n, int thickness)
{
    for (int i = 0; i < n.size(); ++i) {
        for (int j = 0; j < n[i].size(); ++j) {
            if (j + 1 < n[i].size())
                line(canvas, n[i][j], n[i][j + 1], White, thickness);
            if (i + 1 < n.size() && j < n[i + 1].size())
                line(canvas, n[i][j], n[i + 1][j], White, thickness);
        }
    }
}

void defaultPattern(cv::Mat &canvas, const NodeGrid &n, const Widths &w, bool showBlending)
{
    gridLines(canvas, n, 1);
    if (!showBlending)
        return;
    // Drawn after the white grid so that the red border and the green inner edge stay visible on
    // top of it.
    for (Side side : {Left, Right, Top, Bottom}) {
        if (!w.blended(side))
            continue;
        const SideLine edge = sideLine(n, side, edgeOf(side, w.scaled[side]));
        for (int k = 0; k < 8; ++k) {
            line(canvas, borderNode(n, side, k), borderNode(n, side, k + 1), Red);
            line(canvas, edge.points[k], edge.points[k + 1], Green);
        }
    }
}

cv::Scalar projectorColour(int index)
{
    return index % 2 == 0 ? Red : Green;
}

void geometryPattern(cv::Mat &canvas, const NodeGrid &n, const Widths &w, int projectorIndex)
{
    const cv::Scalar interior = projectorColour(projectorIndex);
    // Whole interior cells begin after the cell the blend edge cuts, which the strips below fill
    // in two parts. A blended left width of 1.6 cells gives 1 + 1 = 2, so columns 0 and 1 are left
    // to the strips.
    const int c0 = clampBound(std::trunc(w.scaled[Left] / CellWidth) + (w.blended(Left) ? 1 : 0));
    const int c1 = clampBound((GridWidth - w.scaled[Right]) / CellWidth);
    const int r0 = clampBound(std::trunc(w.scaled[Top] / CellHeight) + (w.blended(Top) ? 1 : 0));
    const int r1 = clampBound((GridHeight - w.scaled[Bottom]) / CellHeight);
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            quad(canvas, {n[r][c], n[r + 1][c], n[r + 1][c + 1], n[r][c + 1]}, interior, &White);

    for (Side side : {Left, Right, Top, Bottom}) {
        if (!w.blended(side))
            continue;
        const SideLine edge = sideLine(n, side, edgeOf(side, w.scaled[side]));
        // The middle line is found anew from half the width, so it may lie in another cell than
        // the edge. With an edge at 2.5 cells it lies at about 1.25, in cell 1.
        const SideLine mid = sideLine(n, side, edgeOf(side, std::trunc(w.scaled[side] * 0.5f)));
        for (int k = 0; k < 8; ++k) {
            quad(canvas, {edge.points[k], edge.points[k + 1], innerNode(n, side, edge.k, k + 1),
                          innerNode(n, side, edge.k, k)},
                 interior, &White);
            quad(canvas, {edge.points[k], edge.points[k + 1], mid.points[k + 1], mid.points[k]}, Blue, &White);
            quad(canvas, {mid.points[k], mid.points[k + 1], borderNode(n, side, k + 1), borderNode(n, side, k)}, Blue,
                 &White);
            // The lines come last because the white outlines of the quads would otherwise cover
            // them.
            line(canvas, borderNode(n, side, k), borderNode(n, side, k + 1), Red);
            line(canvas, edge.points[k], edge.points[k + 1], Green);
            line(canvas, mid.points[k], mid.points[k + 1], White);
        }
    }
}

void pureColourPattern(cv::Mat &canvas, const NodeGrid &n, const cv::Scalar *outline)
{
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            quad(canvas, {n[r][c], n[r + 1][c], n[r + 1][c + 1], n[r][c + 1]}, White, outline);
}

// The pattern of a Screen Alignment picture on a fresh panel-size canvas;
// empty when the data are incomplete.
cv::Mat patternCanvas(const Preview &p, const cv::Scalar *pureOutline)
{
    Widths w;
    // Blend widths are required even for patterns that don't use them: without four entries there
    // is no picture.
    if (!isNodeGrid(p.nodes) || !readWidths(p.blend, p.panelWidth, p.panelHeight, &w))
        return cv::Mat();
    cv::Mat canvas(p.panelHeight, p.panelWidth, CV_8UC3, cv::Scalar(0, 0, 0));
    switch (p.pattern) {
    case DefaultPattern:
        defaultPattern(canvas, p.nodes, w, p.showBlending);
        break;
    case GeometryPattern:
        geometryPattern(canvas, p.nodes, w, p.projectorIndex);
        break;
    case PureColourPattern:
        pureColourPattern(canvas, p.nodes, pureOutline);
        break;
    // An unknown pattern leaves the canvas black but not empty, so callers still get a picture of
    // panel size.
    default:
        break;
    }
    return canvas;
}

} // namespace

bool isNodeGrid(const NodeGrid &nodes)
{
    if (nodes.size() != 9)
        return false;
    for (const auto &row : nodes) {
        if (row.size() != 9)
            return false;
        for (const cv::Point2f &p : row)
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return false;
    }
    return true;
}

EdgeCell leftEdge(float width)
{
    EdgeCell e;
    e.k = clampCell(width / CellWidth);
    e.f = clampFraction(width - float(CellWidth) * e.k, CellWidth);
    return e;
}

// On the right and bottom the edge lies at (grid size - width); its distance
// back from node k + 1 is what is left of the cell beyond it.
EdgeCell rightEdge(float width)
{
    // A zero width puts the edge at the far border: the cell is clamped to 7 and the offset is 0,
    // which is node 8. On a grid eight cells wide, a width of 2.25 cells lies at 5.75, giving cell
    // 5 and an offset of 0.25 cells back from node 6.
    EdgeCell e;
    const float at = GridWidth - width;
    e.k = clampCell(at / CellWidth);
    e.f = clampFraction(float(CellWidth) * (e.k + 1) - at, CellWidth);
    return e;
}

EdgeCell topEdge(float width)
{
    EdgeCell e;
    e.k = clampCell(width / CellHeight);
    e.f = clampFraction(width - float(CellHeight) * e.k, CellHeight);
    return e;
}

EdgeCell bottomEdge(float width)
{
    EdgeCell e;
    const float at = GridHeight - width;
    e.k = clampCell(at / CellHeight);
    e.f = clampFraction(float(CellHeight) * (e.k + 1) - at, CellHeight);
    return e;
}

cv::Mat projectionPreview(const Preview &preview)
{
    return patternCanvas(preview, nullptr);
}

void drawLayoutCorners(cv::Mat &canvas, const NodeGrid &nodes, QPoint cell, int layoutRows, int layoutCols,
                       int chosenRow, int chosenColumn)
{
    if (canvas.empty() || !isNodeGrid(nodes) || layoutRows < 1 || layoutCols < 1 || cell.x() < 0 || cell.y() < 0)
        return;
    const bool oneLine = layoutRows == 1 || layoutCols == 1;
    // Choices outside 0 and 1, such as the 99 that stands for none, match no corner.
    const bool chosen = chosenRow >= 0 && chosenRow <= 1 && chosenColumn >= 0 && chosenColumn <= 1;
    // In a single row or column the corners are the user's handles only while
    // one of them is chosen; a larger mark makes them easy to find there.
    if (oneLine && !chosen)
        return;
    const int radius = oneLine ? 15 : 5;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            // A projector may hold several corners. In a layout of 1 row and 3 columns, cell (0,
            // 0) holds both left corners; in a 2 x 3 layout, cell (2, 0) holds only the top right
            // one.
            const bool holds = cell.y() == (row == 0 ? 0 : layoutRows - 1)
                               && cell.x() == (column == 0 ? 0 : layoutCols - 1);
            if (!holds)
                continue;
            const cv::Scalar colour = row == chosenRow && column == chosenColumn ? Yellow : Blue;
            // Multiplying by 8 turns corner index 0 or 1 into the first or last node.
            cv::circle(canvas, px(nodes[row * 8][column * 8]), radius, colour, -1, cv::LINE_8);
        }
    }
}

cv::Mat gridOverlay(int width, int height)
{
    if (width <= 0 || height <= 0)
        return cv::Mat();
    cv::Mat canvas(height, width, CV_8UC3, cv::Scalar(0, 0, 0));
    const int w8 = width / 8;
    const int h8 = height / 8;
    for (int c = 0; c <= 8; ++c) {
        // Lines after the first sit one pixel back so that the last stays inside the image: at
        // width 1920 they fall on 0, 239, 479 and so on up to 1919. The segments step back
        // likewise to meet end to end.
        const int x = c == 0 ? 0 : c * w8 - 1;
        for (int i = 0; i < 8; ++i) {
            const int back = i > 0 ? 1 : 0;
            cv::line(canvas, cv::Point(x, i * h8 - back), cv::Point(x, (i + 1) * h8 - back), White, 5, cv::LINE_8);
        }
    }
    for (int r = 0; r <= 8; ++r) {
        const int y = r == 0 ? 0 : r * h8 - 1;
        for (int i = 0; i < 8; ++i) {
            const int back = i > 0 ? 1 : 0;
            cv::line(canvas, cv::Point(i * w8 - back, y), cv::Point((i + 1) * w8 - back, y), White, 5, cv::LINE_8);
        }
    }
    return canvas;
}

cv::Mat adjustView(const Adjust &a)
{
    if (!isNodeGrid(a.preview.nodes))
        return cv::Mat();
    const NodeGrid &n = a.preview.nodes;
    cv::Mat canvas;
    cv::Scalar nodeColour = White;
    if (a.method == 1 && a.preview.pattern >= DefaultPattern && a.preview.pattern <= PureColourPattern) {
        canvas = patternCanvas(a.preview, &Blue);
        if (canvas.empty())
            return canvas;
        // White dots would vanish on the white cells.
        if (a.preview.pattern == PureColourPattern)
            nodeColour = Blue;
    } else {
        // Other cases get a canvas of node-space size instead of panel size, so the size of the
        // returned image depends on method and pattern.
        canvas = cv::Mat(GridHeight, GridWidth, CV_8UC3, cv::Scalar(0, 0, 0));
        if (a.method == 3)
            gridLines(canvas, n, 2);
    }
    // The dots go on last so that no pattern hides them; a chosen position outside the grid
    // highlights none.
    for (int i = 0; i < n.size(); ++i) {
        for (int j = 0; j < n[i].size(); ++j) {
            if (i == a.chosenRow && j == a.chosenColumn)
                cv::circle(canvas, px(n[i][j]), 15, Yellow, -1, cv::LINE_8);
            else
                cv::circle(canvas, px(n[i][j]), 10, nodeColour, -1, cv::LINE_8);
        }
    }
    return canvas;
}

cv::Mat nodeOverlay(const NodeGrid &nodes, int cornerRows, int cornerColumns, int chosenRow, int chosenColumn)
{
    if (!isNodeGrid(nodes))
        return cv::Mat();
    cv::Mat canvas(GridHeight, GridWidth, CV_8UC3, cv::Scalar(0, 0, 0));
    gridLines(canvas, nodes, 5);
    // A layout of one row marks only the top nodes, one of a single column only the left ones;
    // larger layouts stop at the four outer corners.
    const int rows = std::min(cornerRows, 2);
    const int columns = std::min(cornerColumns, 2);
    for (int l = 0; l < rows; ++l) {
        for (int m = 0; m < columns; ++m) {
            const cv::Point2f &corner = nodes[8 * l][8 * m];
            cv::circle(canvas, px(corner), 10, l == chosenRow && m == chosenColumn ? Yellow : White, -1, cv::LINE_8);
        }
    }
    return canvas;
}

} // namespace ResultDrawing
