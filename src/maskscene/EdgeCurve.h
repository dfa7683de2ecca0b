#pragma once

// The geometry of one mask edge in panel pixels, free of graphics items: the
// start and end markers pinned to two opposite panel borders, the control
// points with their Bezier tangent pairs, the curve sampled for its line type,
// the hit test of the drawn stroke, and every move the editors make.
//
// A top or bottom edge (horizontal) runs from x = 0 to x = W - 1 and moves
// along y; a left or right edge runs from y = 0 to y = H - 1 and moves along x.
// Control points always lie inside the panel (0..W-1, 0..H-1).

#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <QVector>

#include "common/ProgramDefaults.h"
#include "masking/MaskingTypes.h"

class EdgeCurve
{
public:
    // Distance of the default Bezier controls from their point, panel pixels.
    static constexpr double defaultTangentLength = 75.0;

    explicit EdgeCurve(Masking::EdgeType side = Masking::Top, const QSize &panel = Defaults::PanelSize);

    Masking::EdgeType side() const { return mSide; }
    // Top and bottom edges.
    bool horizontal() const { return mSide == Masking::Top || mSide == Masking::Bottom; }

    QSize panelSize() const { return mPanel; }
    // New panel: the default markers move to the new border, and so do
    // markers that were on their default; the others are re-pinned and
    // clamped, control points clamped into the panel.
    void setPanelSize(const QSize &panel);
    // (0, 0) to (W - 1, H - 1).
    QRect allowedRect() const { return QRect(QPoint(0, 0), mPanel); }
    // Length of the panel along the edge: W for top and bottom, H for left and right.
    int axisLength() const { return horizontal() ? mPanel.width() : mPanel.height(); }

    // ---- markers ----
    QPoint startPoint() const { return mStart; }
    QPoint endPoint() const { return mEnd; }
    // Store a marker as given (no pinning, no clamping).
    void setStartPoint(const QPoint &p) { mStart = p; }
    void setEndPoint(const QPoint &p) { mEnd = p; }
    void setDefaultMarkers(const QPoint &start, const QPoint &end);
    QPoint defaultStart() const { return mDefaultStart; }
    QPoint defaultEnd() const { return mDefaultEnd; }
    // Pin the marker to its border and clamp the other coordinate into the panel.
    void setStart(int x, int y);
    void setEnd(int x, int y);
    // Move a marker along its border; false (and no change) when it would leave the panel.
    bool moveStartBy(int dx, int dy);
    bool moveEndBy(int dx, int dy);
    // Move markers, control points and tangents across the panel (dy for a
    // horizontal edge, dx for a vertical one). Without clamp the move is
    // refused when anything would leave the panel; with clamp the shift is
    // cut so that everything stays inside, the shape kept.
    bool moveBy(int dx, int dy, bool clamp);
    Masking::MarkerMoveRange startMoveRange() const;
    Masking::MarkerMoveRange endMoveRange() const;
    Masking::MarkerMoveRange pointMoveRange() const;

    // ---- control points ----
    const QList<QPoint> &controlPoints() const { return mPoints; }
    const QList<TangentPair> &tangents() const { return mTangents; }
    int controlPointCount() const { return mPoints.size(); }
    // Most control points the edge takes: 31 (the spline's 33 nodes), fewer on
    // a panel too short to keep the nodes 16 pixels apart.
    int maxControlPoints() const;
    bool canAddControlPoint() const { return mPoints.size() < maxControlPoints(); }
    // Inserts at index (0..count) with the default tangent pair; false when
    // the edge is full or the index is out of range.
    bool insertControlPoint(const QPoint &p, int index);
    // Moves the point and its tangent pair; false when p lies outside the panel
    // or the index is out of range.
    bool moveControlPoint(int index, const QPoint &p);
    void removeControlPoint(int index);
    // For each given point, removes the last equal control point; returns the
    // removed indexes in removal order.
    QList<int> removeControlPoints(const QList<QPoint> &points);
    void clearControlPoints();
    // Replaces every point (at most maxControlPoints); without tangents each
    // point gets the default pair it has when it is the last one so far.
    void setControlPoints(const QList<QPoint> &points, const QList<TangentPair> *tangents = nullptr);
    // Markers back to their defaults, points and tangents dropped.
    void reset();
    // Changes whenever points are inserted, removed or replaced, so that holders
    // of point indexes can tell that theirs may be stale.
    quint32 pointsVersion() const { return mPointsVersion; }

    // ---- tangents ----
    TangentPair defaultTangent(int index) const;
    void setTangent(int index, const TangentPair &pair);
    // Shift the incoming (which 0) or outgoing (1) control.
    void moveTangentHandleBy(int index, int which, int dx, int dy);
    void moveTangentPairBy(int index, int dx, int dy);

    // ---- shape ----
    int lineType() const { return mLineType; }
    void setLineType(int type) { mLineType = type; }
    // Start, control points, end.
    QPolygonF nodePolygon() const;
    // The natural spline through the nodes over a uniform parameter along the
    // axis, one sample every 16 parameter units, the last sample the end marker.
    QPolygonF sampleSpline() const;
    // Recompute the sample polygon (and the Bezier pieces) for the line type.
    void rebuild();
    // The curve as last rebuilt: the nodes (Linear), the spline samples
    // (Nature) or the flattened Bezier pieces joined (Bezier), every point
    // kept on the panel; empty for an unknown line type.
    const QPolygonF &samplePolygon() const { return mSamples; }
    // Bezier only: one flattened polygon per node interval, panel coordinates.
    const QVector<QPolygonF> &bezierPieces() const { return mPieces; }
    // The node interval that spline sample segment s lies in.
    int natureInterval(int sampleSegment) const;

    // Hit test of the stroke drawn through the panel-to-scene transform: the
    // node interval that the scene point lies on (the index a point inserted
    // there takes) and the foot of the point on the stroke, in scene coordinates.
    bool hitTest(const QPointF &scenePoint, const QTransform &panelToScene, int &index, QPointF &foot) const;
    // The stroke of a Linear or Nature edge in scene coordinates.
    QPainterPath strokePath(const QTransform &panelToScene) const;
    // The closed masked area between the curve and the border through the two
    // panel corners of the side (the start side first), scene coordinates,
    // from the curve as last rebuilt (its sample polygon). Empty with fewer than two nodes or an
    // unknown line type.
    QPainterPath fillPath(const QPoint &cornerA, const QPoint &cornerB, const QTransform &panelToScene) const;

private:
    void clampIntoPanel();
    void bumpVersion() { ++mPointsVersion; }
    QPainterPath bezierSegment(int k, const QPolygonF &nodes) const;

    Masking::EdgeType mSide;
    QSize mPanel;
    QPoint mStart;
    QPoint mEnd;
    QPoint mDefaultStart;
    QPoint mDefaultEnd;
    QList<QPoint> mPoints;
    QList<TangentPair> mTangents;
    int mLineType = Masking::Linear;
    QPolygonF mSamples;
    QVector<QPolygonF> mPieces;
    quint32 mPointsVersion = 0;
};
