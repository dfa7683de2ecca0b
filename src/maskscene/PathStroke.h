#pragma once

// Graphics items that draw a mask edge's curve and answer hit tests on it.
// PathStroke strokes one path in scene coordinates (Linear and Nature edges);
// MPathStroke keeps a Bezier edge as one polygon per segment in panel
// coordinates, draws them through its edge's own panel-to-scene transform and
// reports which segment a point hits. Hits follow StrokeGeometry's 4-unit rule.

#include <QGraphicsItem>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

class PathStroke : public QGraphicsItem
{
public:
    PathStroke();
    ~PathStroke() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override { return mPath; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setPath(const QPainterPath &path);
    const QPainterPath &path() const { return mPath; }
    void setPen(const QPen &pen);
    const QPen &pen() const { return mPen; }

    // Hit test on the first sub-path of the path (scene coordinates): the
    // segment index within it and the foot point.
    virtual bool hitTest(const QPointF &scenePoint, int &segment, QPointF &foot) const;

protected:
    void assignPath(const QPainterPath &path);

private:
    QPainterPath mPath;
    QPen mPen;
};

class MPathStroke : public PathStroke
{
public:
    MPathStroke() = default;

    // The panel-to-scene transform of the owning edge; the path is rebuilt.
    void setPanelTransform(const QTransform &panelToScene);
    const QTransform &panelTransform() const { return mTransform; }

    // Drops every polygon and the path.
    void clear();
    // Appends a polygon (panel coordinates) and rebuilds the path.
    void addPolygon(const QPolygonF &polygon);
    // Appends the sub-path polygons of a panel-coordinate path (curves
    // flattened); returns the number of polygons held afterwards.
    int addPath(const QPainterPath &path);
    // Replaces every polygon at once.
    void setPolygons(const QVector<QPolygonF> &polygons);
    const QVector<QPolygonF> &polygons() const { return mPolygons; }
    // All points of all polygons in order (shared end points kept).
    QPolygonF joinedPolygon() const;

    // The index of the first polygon the scene point hits, and the foot.
    bool hitTest(const QPointF &scenePoint, int &index, QPointF &foot) const override;

private:
    void rebuildPath();

    QVector<QPolygonF> mPolygons;
    QTransform mTransform;
};
