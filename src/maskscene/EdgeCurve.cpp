/*
 * Holds an edge's markers, control points and tangent pairs, and derives from them the polygon
 * that is drawn, hit and filled. Edits touch only the source data. rebuild turns it into samples
 * for the line type, and hitTest, strokePath and fillPath read those, so it has to run after an
 * edit or a new line type before they are used. mPoints and mTangents are parallel lists: each
 * insertion or removal changes both. The version counter follows changes to the list of points,
 * not plain moves.
 */
#include "maskscene/EdgeCurve.h"

#include <QVarLengthArray>
#include <QVector2D>
#include <QtMath>

#include <algorithm>
#include <cmath>

#include "masking/MaskUtils.h"
#include "maskscene/StrokeGeometry.h"

namespace {
// The lower limit wins when the range is empty: clampTo(5, 0, -1) gives 0.
int clampTo(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// The default markers of a side: its two panel corners, the start on the top
// or left border.
void defaultMarkers(Masking::EdgeType side, const QSize &panel, QPoint &start, QPoint &end)
{
    const int r = panel.width() - 1;
    const int b = panel.height() - 1;
    switch (side) {
    case Masking::Left: start = QPoint(0, 0); end = QPoint(0, b); break;
    case Masking::Right: start = QPoint(r, 0); end = QPoint(r, b); break;
    case Masking::Bottom: start = QPoint(0, b); end = QPoint(r, b); break;
    case Masking::Top:
    default: start = QPoint(0, 0); end = QPoint(r, 0); break;
    }
}
} // namespace

EdgeCurve::EdgeCurve(Masking::EdgeType side, const QSize &panel) : mSide(side), mPanel(panel)
{
    defaultMarkers(side, panel, mDefaultStart, mDefaultEnd);
    mStart = mDefaultStart;
    mEnd = mDefaultEnd;
}

void EdgeCurve::setPanelSize(const QSize &panel)
{
    // An empty size is refused because its last pixel, width - 1 or height - 1, would be negative.
    if (panel == mPanel || panel.width() <= 0 || panel.height() <= 0)
        return;
    // Markers on their border stay on it; others are kept and clamped.
    const bool startOnBorder = mStart == mDefaultStart;
    const bool endOnBorder = mEnd == mDefaultEnd;
    mPanel = panel;
    // Overwrites the defaults, including any given through setDefaultMarkers, which is why both
    // comparisons had to be made first.
    defaultMarkers(mSide, panel, mDefaultStart, mDefaultEnd);
    if (startOnBorder)
        mStart = mDefaultStart;
    if (endOnBorder)
        mEnd = mDefaultEnd;
    // Takes care of the markers that were moved. When a top edge goes from 1920x1200 to 1280x800,
    // an end at (1919, 900) becomes (1279, 799).
    clampIntoPanel();
}

void EdgeCurve::clampIntoPanel()
{
    setStart(mStart.x(), mStart.y());
    setEnd(mEnd.x(), mEnd.y());
    // A shorter axis may hold fewer points, so the surplus is cut from the end of the edge, each
    // point with its tangent pair.
    while (mPoints.size() > maxControlPoints()) {
        mPoints.removeLast();
        mTangents.removeLast();
        bumpVersion();
    }
    // Only the points are clamped. Tangent handles keep their place and may lie beyond the panel.
    for (QPoint &p : mPoints)
        clampToPanel(p, mPanel);
}

// Changes only what reset returns to. The current markers stay where they are.
void EdgeCurve::setDefaultMarkers(const QPoint &start, const QPoint &end)
{
    mDefaultStart = start;
    mDefaultEnd = end;
}

// The coordinate across the pinned border is ignored: x for a horizontal edge, y for a vertical
// one.
void EdgeCurve::setStart(int x, int y)
{
    if (horizontal())
        mStart = QPoint(0, clampTo(y, 0, mPanel.height() - 1));
    else
        mStart = QPoint(clampTo(x, 0, mPanel.width() - 1), 0);
}

void EdgeCurve::setEnd(int x, int y)
{
    if (horizontal())
        mEnd = QPoint(mPanel.width() - 1, clampTo(y, 0, mPanel.height() - 1));
    else
        mEnd = QPoint(clampTo(x, 0, mPanel.width() - 1), mPanel.height() - 1);
}

// Uses only the shift along the border, dy for a horizontal edge. The other coordinate stays as
// stored and is not pinned again.
bool EdgeCurve::moveStartBy(int dx, int dy)
{
    if (horizontal()) {
        const int y = mStart.y() + dy;
        if (y < 0 || y >= mPanel.height())
            return false;
        mStart.setY(y);
    } else {
        const int x = mStart.x() + dx;
        if (x < 0 || x >= mPanel.width())
            return false;
        mStart.setX(x);
    }
    return true;
}

bool EdgeCurve::moveEndBy(int dx, int dy)
{
    if (horizontal()) {
        const int y = mEnd.y() + dy;
        if (y < 0 || y >= mPanel.height())
            return false;
        mEnd.setY(y);
    } else {
        const int x = mEnd.x() + dx;
        if (x < 0 || x >= mPanel.width())
            return false;
        mEnd.setX(x);
    }
    return true;
}

bool EdgeCurve::moveBy(int dx, int dy, bool clamp)
{
    const bool h = horizontal();
    int d = h ? dy : dx;
    const int limit = (h ? mPanel.height() : mPanel.width()) - 1;
    auto coord = [h](const QPoint &p) { return h ? p.y() : p.x(); };
    // Finds the span taken up by the markers and control points. Tangent handles move along below
    // but do not count towards the limits.
    int lo = std::min(coord(mStart), coord(mEnd));
    int hi = std::max(coord(mStart), coord(mEnd));
    for (const QPoint &p : mPoints) {
        lo = std::min(lo, coord(p));
        hi = std::max(hi, coord(p));
    }
    // With a span of 100 to 1100 and a limit of 1199, a shift of 200 is cut to 99 and one of -150
    // to -100. Without clamp both are refused.
    if (clamp)
        d = clampTo(d, -lo, limit - hi);
    else if (lo + d < 0 || hi + d > limit)
        return false;
    if (h) {
        mStart.ry() += d;
        mEnd.ry() += d;
    } else {
        mStart.rx() += d;
        mEnd.rx() += d;
    }
    for (int i = 0; i < mPoints.size(); ++i) {
        if (h) {
            mPoints[i].ry() += d;
            mTangents[i].y1 += d;
            mTangents[i].y2 += d;
        } else {
            mPoints[i].rx() += d;
            mTangents[i].x1 += d;
            mTangents[i].x2 += d;
        }
    }
    return true;
}

Masking::MarkerMoveRange EdgeCurve::startMoveRange() const
{
    const int r = mPanel.width() - 1, b = mPanel.height() - 1;
    // The pinned coordinate gets equal limits, so only the one along the border is free.
    return horizontal() ? Masking::MarkerMoveRange{0, 0, 0, b} : Masking::MarkerMoveRange{0, r, 0, 0};
}

Masking::MarkerMoveRange EdgeCurve::endMoveRange() const
{
    const int r = mPanel.width() - 1, b = mPanel.height() - 1;
    return horizontal() ? Masking::MarkerMoveRange{r, r, 0, b} : Masking::MarkerMoveRange{0, r, b, b};
}

Masking::MarkerMoveRange EdgeCurve::pointMoveRange() const
{
    return Masking::MarkerMoveRange{0, mPanel.width() - 1, 0, mPanel.height() - 1};
}

int EdgeCurve::maxControlPoints() const
{
    // With m points there are m + 1 intervals of at least 16 pixels, hence axis / 16 - 1. An axis
    // of 320 takes 19 points, while one of 1920 would allow 119 and is held by the spline's node
    // limit. The outer max turns the -1 of an axis below 16 into 0.
    return std::max(0, std::min(maxSplineNodes - 2, axisLength() / 16 - 1));
}

bool EdgeCurve::insertControlPoint(const QPoint &p, int index)
{
    if (!canAddControlPoint() || index < 0 || index > mPoints.size())
        return false;
    mPoints.insert(index, p);
    // The empty pair keeps the lists in step until the default is known. The point has to be in
    // mPoints by then, since defaultTangent reads it and its neighbours from there. The
    // neighbours' own tangents are not recomputed.
    mTangents.insert(index, TangentPair());
    mTangents[index] = defaultTangent(index);
    bumpVersion();
    return true;
}

bool EdgeCurve::moveControlPoint(int index, const QPoint &p)
{
    if (index < 0 || index >= mPoints.size() || !allowedRect().contains(p))
        return false;
    // Shifting the handles by the same amount keeps the curve's direction at the point. The
    // version stays, because indexes held elsewhere still fit.
    const QPoint shift = p - mPoints[index];
    mPoints[index] = p;
    moveTangentPairBy(index, shift.x(), shift.y());
    return true;
}

void EdgeCurve::removeControlPoint(int index)
{
    if (index < 0 || index >= mPoints.size())
        return;
    mPoints.removeAt(index);
    mTangents.removeAt(index);
    bumpVersion();
}

QList<int> EdgeCurve::removeControlPoints(const QList<QPoint> &points)
{
    QList<int> removed;
    for (const QPoint &p : points) {
        for (int i = mPoints.size() - 1; i >= 0; --i) {
            if (mPoints[i] == p) {
                removeControlPoint(i);
                // The index is the one valid at this moment, after earlier removals. Removing A
                // and then C from A, B, C returns 0 and 1, since C had moved down from 2.
                removed << i;
                break;
            }
        }
    }
    return removed;
}

void EdgeCurve::clearControlPoints()
{
    mPoints.clear();
    mTangents.clear();
    bumpVersion();
}

void EdgeCurve::setControlPoints(const QList<QPoint> &points, const QList<TangentPair> *tangents)
{
    // The lists are emptied before points is read, so a caller must pass a copy, not the reference
    // that controlPoints() returns.
    mPoints.clear();
    mTangents.clear();
    const int n = std::min<int>(points.size(), maxControlPoints());
    for (int i = 0; i < n; ++i) {
        mPoints.append(points[i]);
        mTangents.append(TangentPair());
        // A tangent list shorter than the points is allowed, and the rest get default pairs. Those
        // aim at the markers as they are now, so the markers should be set first.
        if (tangents && i < tangents->size())
            mTangents[i] = tangents->at(i);
        else
            mTangents[i] = defaultTangent(i);
    }
    bumpVersion();
}

void EdgeCurve::reset()
{
    // The line type is kept, and the samples still show the old shape until rebuild.
    mStart = mDefaultStart;
    mEnd = mDefaultEnd;
    mPoints.clear();
    mTangents.clear();
    bumpVersion();
}

TangentPair EdgeCurve::defaultTangent(int index) const
{
    if (index < 0 || index >= mPoints.size())
        return TangentPair();
    const QPoint p = mPoints[index];
    const QPoint prev = index == 0 ? mStart : mPoints[index - 1];
    const QPoint next = index == mPoints.size() - 1 ? mEnd : mPoints[index + 1];
    // The handles lie 75 pixels from the point, towards its two neighbours. With the point at
    // (400, 300) between (0, 0) and (800, 0) the directions are (-0.8, -0.6) and (0.8, -0.6),
    // giving (340, 255) and (460, 255). A neighbour on the same spot leaves a zero vector, and
    // that handle falls on the point itself.
    QVector2D u(prev - p);
    QVector2D v(next - p);
    u.normalize();
    v.normalize();
    const double l = defaultTangentLength;
    return TangentPair{qRound(p.x() + l * double(u.x())), qRound(p.y() + l * double(u.y())),
                       qRound(p.x() + l * double(v.x())), qRound(p.y() + l * double(v.y()))};
}

void EdgeCurve::setTangent(int index, const TangentPair &pair)
{
    if (index >= 0 && index < mTangents.size())
        mTangents[index] = pair;
}

void EdgeCurve::moveTangentHandleBy(int index, int which, int dx, int dy)
{
    if (index < 0 || index >= mTangents.size())
        return;
    TangentPair &t = mTangents[index];
    // Any other value of which changes nothing.
    if (which == 0) {
        t.x1 += dx;
        t.y1 += dy;
    } else if (which == 1) {
        t.x2 += dx;
        t.y2 += dy;
    }
}

void EdgeCurve::moveTangentPairBy(int index, int dx, int dy)
{
    moveTangentHandleBy(index, 0, dx, dy);
    moveTangentHandleBy(index, 1, dx, dy);
}

QPolygonF EdgeCurve::nodePolygon() const
{
    QPolygonF nodes;
    nodes.reserve(mPoints.size() + 2);
    nodes << QPointF(mStart);
    for (const QPoint &p : mPoints)
        nodes << QPointF(p);
    nodes << QPointF(mEnd);
    return nodes;
}

QPolygonF EdgeCurve::sampleSpline() const
{
    const QPolygonF nodes = nodePolygon();
    const int n = nodes.size();
    const int length = axisLength();
    // Nodes are spaced evenly in the parameter, wherever they lie on the panel. An axis of 1920
    // with 5 nodes gives a step of 480 and 121 samples. With 8 nodes the step is cut to 274, so
    // the last node sits at 1918 and the final sample at 1920 lies just past it.
    const int step = n > 1 ? length / (n - 1) : 0;
    // Falls back to straight lines between the nodes. The check also keeps n within the fixed
    // arrays below.
    if (n < 2 || n > maxSplineNodes || step <= 0)
        return nodes;
    int t[maxSplineNodes];
    float xs[maxSplineNodes];
    float ys[maxSplineNodes];
    for (int i = 0; i < n; ++i) {
        t[i] = i * step;
        xs[i] = float(nodes[i].x());
        ys[i] = float(nodes[i].y());
    }
    // One sample every 16 units up to the first multiple of 16 at or past the
    // last node, which the spline fills with the end marker.
    const int count = (t[n - 1] + 15) / 16 + 1;
    QVarLengthArray<float, 256> outX(count);
    QVarLengthArray<float, 256> outY(count);
    if (!naturalCubicSpline(n, t, xs, outX.data(), count) || !naturalCubicSpline(n, t, ys, outY.data(), count))
        return nodes;
    QPolygonF samples;
    samples.reserve(count);
    for (int i = 0; i < count; ++i)
        samples << QPointF(double(outX[i]), double(outY[i]));
    return samples;
}

int EdgeCurve::natureInterval(int sampleSegment) const
{
    const int m = mPoints.size();
    const int step = axisLength() / (m + 1);
    if (step <= 0 || sampleSegment <= 0)
        return 0;
    // Sample segment s starts at parameter 16 * s. With 3 points on an axis of 1920 the step is
    // 480, so segment 29 (464) is in interval 0 and segment 30 (480) in interval 1. The cap is
    // needed because the step is rounded down: with 30 points it is 61, and segment 119 (1904)
    // would give 31, one past the last interval.
    return std::min(m, sampleSegment * 16 / step);
}

QPainterPath EdgeCurve::bezierSegment(int k, const QPolygonF &nodes) const
{
    const int n = nodes.size();
    // Node 0 is the start marker, so node k is control point k - 1. Interval 1 thus leaves by the
    // outgoing handle of point 0 and arrives by the incoming handle of point 1. The markers have
    // no handles and serve as their own controls.
    const QPointF c1 = k == 0 ? QPointF(mStart) : QPointF(mTangents[k - 1].x2, mTangents[k - 1].y2);
    const QPointF c2 = k < n - 2 ? QPointF(mTangents[k].x1, mTangents[k].y1) : QPointF(mEnd);
    QPainterPath path(nodes[k]);
    path.cubicTo(c1, c2, nodes[k + 1]);
    return path;
}

void EdgeCurve::rebuild()
{
    mSamples.clear();
    mPieces.clear();
    switch (mLineType) {
    case Masking::Linear: mSamples = nodePolygon(); break;
    case Masking::Nature: mSamples = sampleSpline(); break;
    case Masking::Bezier: {
        const QPolygonF nodes = nodePolygon();
        // Without control points both controls would coincide with the markers, so the straight
        // line is taken directly.
        if (nodes.size() == 2) {
            mPieces << nodes;
        } else {
            for (int k = 0; k + 1 < nodes.size(); ++k) {
                // Flattened under the identity transform, so the pieces stay in panel coordinates.
                // Each interval is flattened separately because hitTest reports the piece that was
                // hit as the index.
                const QList<QPolygonF> polys = bezierSegment(k, nodes).toSubpathPolygons(QTransform());
                for (const QPolygonF &poly : polys)
                    mPieces << poly;
            }
        }
        // Joined in order, so a control point appears twice, as the end of one piece and the start
        // of the next.
        for (const QPolygonF &piece : qAsConst(mPieces))
            mSamples << piece;
        break;
    }
    default: break;
    }
    // The curve through points on the panel may swing past its borders (a
    // spline through points out of order, far tangents): what is drawn and
    // masked stays on the panel.
    const double right = mPanel.width() - 1, bottom = mPanel.height() - 1;
    auto onPanel = [right, bottom](QPointF &p) {
        p.setX(qBound(0.0, p.x(), right));
        p.setY(qBound(0.0, p.y(), bottom));
    };
    // The samples are copies of the pieces, so both must be clamped: a Bezier edge is hit through
    // its pieces but filled from its samples.
    for (QPointF &p : mSamples)
        onPanel(p);
    for (QPolygonF &piece : mPieces)
        for (QPointF &p : piece)
            onPanel(p);
}

bool EdgeCurve::hitTest(const QPointF &scenePoint, const QTransform &panelToScene, int &index, QPointF &foot) const
{
    int segment = 0;
    switch (mLineType) {
    case Masking::Linear:
        if (!StrokeGeometry::hitPolyline(panelToScene.map(mSamples), scenePoint, segment, foot))
            return false;
        // The samples of a Linear edge are its nodes, so the segment number already is the node
        // interval. On a miss index is left untouched.
        index = segment;
        return true;
    case Masking::Nature:
        if (!StrokeGeometry::hitPolyline(panelToScene.map(mSamples), scenePoint, segment, foot))
            return false;
        index = natureInterval(segment);
        return true;
    case Masking::Bezier: return StrokeGeometry::hitPolylines(mPieces, panelToScene, scenePoint, index, foot);
    default: return false;
    }
}

QPainterPath EdgeCurve::strokePath(const QTransform &panelToScene) const
{
    QPainterPath path;
    // Also the case before the first rebuild, when there are no samples yet.
    if (mSamples.size() < 2)
        return path;
    const QPolygonF mapped = panelToScene.map(mSamples);
    path.moveTo(mapped[0]);
    for (int i = 1; i < mapped.size(); ++i)
        path.lineTo(mapped[i]);
    return path;
}

QPainterPath EdgeCurve::fillPath(const QPoint &cornerA, const QPoint &cornerB, const QTransform &t) const
{
    QPainterPath path;
    if (mLineType != Masking::Linear && mLineType != Masking::Nature && mLineType != Masking::Bezier)
        return path;
    // The curve as drawn (a Bezier edge flattened), kept on the panel.
    const QPolygonF &curve = mSamples;
    if (curve.size() < 2)
        return path;
    // Runs from the start corner along the whole curve to the end corner, and closing it adds the
    // side along the border. The corners use the integer form of map and land on whole scene
    // units, while the curve points keep their fractions.
    path.moveTo(QPointF(t.map(cornerA)));
    for (const QPointF &p : curve)
        path.lineTo(t.map(p));
    path.lineTo(QPointF(t.map(cornerB)));
    path.closeSubpath();
    return path;
}
