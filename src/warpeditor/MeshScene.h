#pragma once

#include "warp/PanelFit.h"
#include "warpeditor/EditorColours.h"
#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <QVector>

class QGraphicsRectItem;

// Tables of the custom warp editor that the mesh scene draws and edits. All
// are rows of panel-pixel points. The editor item implements it.
class MeshSceneOwner
{
public:
    using Table = QVector<QVector<QPointF>>;
    virtual ~MeshSceneOwner() = default;

    // n rows of n control points; the scene moves them in place.
    virtual Table &controlPoints() = 0;
    // 33 rows of 33 points interpolated through the control points.
    virtual const Table &dctNodes() const = 0;
    virtual const Table &warpTable() const = 0;
    virtual const Table &invWarpTable() const = 0;
    // Tables of an imported warp text.
    virtual const Table &dctData() const = 0;
    virtual const Table &invDctData() const = 0;
    // Recompute the node table (and what derives from it) from the control points.
    virtual void buildDCTNodes() = 0;
    virtual int buildWarpTable() = 0;
    virtual int warpTableRows() const = 0;
    virtual int warpTableColumns() const = 0;
    // State of the projector play sequence; 0 when idle.
    virtual int playWarpState() const = 0;
    // Size in pixels of the owner's own panel, which the scene fits.
    virtual QSizeF panelSize() const = 0;
};

// A polyline in scene coordinates.
class MeshPathStroke : public QGraphicsItem
{
public:
    explicit MeshPathStroke(QGraphicsItem *parent = nullptr);
    QRectF boundingRect() const override { return mPath.boundingRect(); }
    QPainterPath shape() const override { return mPath; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void setPath(const QPainterPath &path);
    const QPainterPath &path() const { return mPath; }
    void setPen(const QPen &pen) { mPen = pen; update(); }
    const QPen &pen() const { return mPen; }

private:
    QPainterPath mPath;
    QPen mPen;
};

// Common parent of the strokes; draws nothing.
class MeshGraphicsItemLayer : public QGraphicsItem
{
public:
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

// The scene in which the user edits one projector's control mesh: the panel
// rectangle, the control nodes, the control lines through the 33 x 33 node
// table and optionally the warp table as lines or dots. It holds selections,
// undo snapshots and a fixed pool of items; the mesh data is the owner's.
//
// The control grid is square: n x n, node k = row * n + column.
class MeshScene : public QGraphicsScene
{
    Q_OBJECT
public:
    using Snapshot = QVector<QVector<QPointF>>;

    static constexpr int dotPoolSize = 10400;
    static constexpr int nodePoolSize = 1089;
    static constexpr int maxUndo = 12;

    explicit MeshScene(MeshSceneOwner *owner);
    ~MeshScene() override;

    QVector<float> mSevenNodeSteps;

    void initGraphicsScene();
    void setGridSize(int rows, int cols);
    void rebuildGridNodes();
    void buildWarpLayer(int rows, int cols);
    void fitView();
    void resetToCenter();
    void refreshLayersIfActive();
    void setSymmetricBy(int v) { mSymmetricBy = v; }
    void setSnapMode(int v) { mSnapMode = v; }
    void setSpreadMode(int v) { mSpreadMode = v; }
    void setWarpError(bool error);

    void setNodeColor(const QColor &c);
    void setNodeBorderColor(const QColor &c);
    void setSelectedNodeColor(const QColor &c);
    void setSelectedBorderColor(const QColor &c);
    void setLineColor(const QColor &c);

    void selectNode(int index);
    void selectAllNodes();
    void toggleSelectAll();
    void undo();
    void redo();
    // Drops every undo and redo entry (their points belong to another grid size).
    void clearHistory();

    const QVector<int> &selectedGrids() const { return mSelectedGrids; }
    const QVector<int> &selectedHLines() const { return mSelectedHLines; }
    const QVector<int> &selectedVLines() const { return mSelectedVLines; }
    const QVector<Snapshot> &undoStack() const { return mUndoStack; }
    const QVector<Snapshot> &redoStack() const { return mRedoStack; }
    bool isActive() const { return mActive; }
    bool isInitialised() const { return mInitialised; }
    bool isDragging() const { return mDragging; }
    double scaleX() const { return mFit.scaleX; }
    double scaleY() const { return mFit.scaleY; }
    int offsetX() const { return mFit.offsetX; }
    int offsetY() const { return mFit.offsetY; }
    const QTransform &toScene() const { return mToScene; }
    QPointF mapPanel(const QPointF &p) const { return mToScene.map(p); }
    int columns() const { return mCols; }
    int rows() const { return mRows; }
    int symmetricBy() const { return mSymmetricBy; }
    int snapMode() const { return mSnapMode; }
    int spreadMode() const { return mSpreadMode; }
    bool warpError() const { return mWarpError; }
    int theme() const { return mTheme; }
    QColor lineColor() const { return mLineColor; }
    QColor nodeBorderColor() const { return mNodeBorderColor; }

    // Items, for views and checks.
    QGraphicsRectItem *backdrop() const { return mBackdrop; }
    QGraphicsRectItem *panelRect() const { return mPanelRect; }
    const QVector<QGraphicsRectItem *> &nodeItems() const { return mNodeItems; }
    const QVector<QGraphicsRectItem *> &meshDots() const { return mMeshDots; }
    const QVector<QGraphicsRectItem *> &dctMarks() const { return mDctMarks; }
    const QVector<MeshPathStroke *> &controlRowLines() const { return mControlRowLines; }
    const QVector<MeshPathStroke *> &controlColumnLines() const { return mControlColumnLines; }
    const QVector<MeshPathStroke *> &warpRowLines() const { return mWarpRowLines; }
    const QVector<MeshPathStroke *> &warpColumnLines() const { return mWarpColumnLines; }
    // Node-table row (or column) on which control line i of n lines lies.
    int dctIndexOfLine(int i, int n) const;

signals:
    void sigNodeSelected(QVector<int> selectedIndex);
    void sigNodeMoved();
    void sigNodeKbMoved();
    void sigNodeReleased();
    void sigGrapPoint();
    void windowModified();

public slots:
    void slotChangeTheme(int theme);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private slots:
    void onSceneRectChanged(const QRectF &rect);

private:
    void refreshLayers();
    void fitInto(const QRectF &rect);
    void rebuildTransform();
    void applyBackdropBrushes();
    void drawWarpLines();
    void drawControlLines();
    void drawMeshDots();
    void drawControlNodes();
    void drawDctMarks();
    const MeshSceneOwner::Table &chosenTable(bool forDots) const;
    void pushUndo(const Snapshot &snapshot);
    void restore(QVector<Snapshot> &from);
    void selectRowNodes(int row);
    void selectColumnNodes(int column);
    void navigate(int key);
    void keyboardMove(int key);
    // Moves the selected control points by d (panel pixels). A move that
    // would carry the node table beyond the coordinates the projector holds
    // goes only as far as it stays within them; false when nothing moved.
    bool moveSelected(const QPointF &d);
    int gridSize() const;

    MeshSceneOwner *mOwner;
    bool mInitialised = false;
    bool mActive = false;
    QRectF mSceneRect;
    QGraphicsRectItem *mBackdrop = nullptr;
    MeshGraphicsItemLayer *mLayer = nullptr;
    QGraphicsRectItem *mPanelRect = nullptr;
    // The panel in the scene: 60 pixels each side, 40 above and below; a scene
    // with no room inside them keeps the last fit.
    PanelFit mFit;
    QTransform mToScene;
    QVector<MeshPathStroke *> mWarpRowLines;
    QVector<MeshPathStroke *> mWarpColumnLines;
    QVector<MeshPathStroke *> mControlRowLines;
    QVector<MeshPathStroke *> mControlColumnLines;
    QVector<QGraphicsRectItem *> mMeshDots;
    QVector<QGraphicsRectItem *> mNodeItems;
    QVector<QGraphicsRectItem *> mDctMarks;
    int mWarpRows = 0;
    int mWarpCols = 0;
    QPointF mLastPos;
    bool mDragging = false;
    int mCols = 3;
    int mRows = 3;
    int mSymmetricBy = 0;
    int mSnapMode = 0;
    int mSpreadMode = 0;
    QVector<int> mSelectedGrids;
    double mHitTolerance = 10.0;
    bool mAxisLockSet = false;
    bool mAxisLockX = false;
    QVector<int> mSelectedHLines;
    QVector<int> mSelectedVLines;
    QColor mNodeColor = EditorColours::node();
    QColor mNodeBorderColor = EditorColours::nodeBorder();
    QColor mSelectedNodeColor = EditorColours::selectedNode();
    QColor mSelectedBorderColor = EditorColours::selectedBorder();
    QColor mLineColor = EditorColours::line();
    bool mNodeBorderUserSet = false;
    bool mLineColorUserSet = false;
    double mDistance1 = 1.0;
    double mDistance2 = 10.0;
    double mDistance3 = 0.1;
    double mKeyDistance = 1.0;
    QVector<Snapshot> mUndoStack;
    QVector<Snapshot> mRedoStack;
    int mTheme = 0;
    int mLastSingleNode = 0;
    Snapshot mPressSnapshot;
    bool mWarpError = false;

    static int sLastArrowMs;
};
