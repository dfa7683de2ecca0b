#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector>
#include <QVector3D>

struct BasicWarpValues;

// Table size: columns (index 0..135) and rows (index 0..79).
constexpr int DEF_WPTBLMAX_H = 136;
constexpr int DEF_WPTBLMAX_V = 80;

// Base of the basic geometry warp models. A model describes one projector
// panel (width, height, grid pitch 16 or 32) and keeps, at fixed size inside
// the object, what a geometry correction produces:
//  - the result table _DPx/_DPy: the source position shown at each output node;
//  - the layer table _WpLayerX/_WpLayerY, which accumulates the layers;
//  - the merge output _MergedX/_MergedY;
//  - the validity map _Invalid;
//  - the iso-lines of the result and the warped node grid _WarpNodes, which
//    the previews draw.
// Every table is indexed [column][row], column = x / pitch, row = y / pitch.
// A node without a source position holds the invalid marker
// (129 x pitch, 77 x pitch).
//
// A build composes layers: merging a layer L into the layer table W gives
// W(L(n)), so the first layer applied is the last one evaluated.
class WarpModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int TableCols = DEF_WPTBLMAX_H;
    static constexpr int TableRows = DEF_WPTBLMAX_V;
    // The nodes every merge computes: 128 columns by 78 rows.
    static constexpr int MergedCols = 128;
    static constexpr int MergedRows = 78;

    using FloatTable = float[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    using NodeTable = QPointF[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    using FlagTable = unsigned char[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];

    explicit WarpModel(QObject *parent = nullptr);
    ~WarpModel() override;

    virtual void buildPreWarp(float keyStoneScale, float opticalAxisValue);

    // Sets the panel. A geometry whose node grids or iso-lines would not fit
    // the fixed tables (wider than 134 cells or taller than 78 cells, or
    // smaller than one cell), or a pitch other than 16 and 32, is refused:
    // the previous geometry stays and a warning is logged. Returns whether
    // the geometry was taken.
    bool setPanelGeometry(int width, int height, int pitch);
    static bool geometryFits(int width, int height, int pitch);

    // Table operations.
    void initIdentityNodes();
    void initWpLayerTable();
    void updateMergedxyToWpLayer();
    void updateMergedxyToDPxy();
    void checkDPxyValid();

    // Pre-warp pipeline.
    void buildBaseLayer(float hShift, float vShift);
    void makeControlGrid(int nx, int ny);
    void controlGridLines(int nx, int ny, QList<int> &xs, QList<int> &ys);
    void splineNodes(int n, int first, const QList<int> &pos, const QList<float> &val, float *out);
    void mergeWarpTable();
    void warptablemerge_PS32();
    void applyRotation(float angle);
    void calcIPLines();

    // Projective layers.
    void buildQuadTable(const QList<QPointF> &corners);
    void applyKeystoneTilt(float hAngle, float vAngle, int opticalAxis, float throwRatio);
    void makeScreenCorners(int opticalAxis, float throwRatio);
    void projectTiltedCorners(float hAngle, float vAngle);
    void fitAspectRect(float hAngle, float vAngle);
    void buildTiltQuad(float hAngle, float vAngle, float throwRatio);
    static void rotateXthenY(double x, double y, double z, double a, double b, double &ox, double &oy,
                             double &oz);
    static void rotateYthenX(double x, double y, double z, double a, double b, double &ox, double &oy,
                             double &oz);

    // The panel whose values the model reads; null in a plain model.
    const BasicWarpValues *panel() const { return _Panel; }

    // Read access for the previews and the point tables.
    int panelWidth() const { return HW; }
    int panelHeight() const { return VW; }
    int pitch() const { return _Pitch; }
    int nodeCols() const { return _NodeCols; }
    int nodeRows() const { return _NodeRows; }
    int cellCols() const { return PHWNZ; }
    int cellRows() const { return PVWNZ; }
    int copyCols() const { return Hmax; }
    int copyRows() const { return Vmax; }
    float centerX() const { return _CenterX; }
    float centerY() const { return _CenterY; }
    const NodeTable &warpNodes() const { return _WarpNodes; }
    const NodeTable &identNodes() const { return _IdentNodes; }
    const FloatTable &dpx() const { return _DPx; }
    const FloatTable &dpy() const { return _DPy; }
    const FloatTable &wpLayerX() const { return _WpLayerX; }
    const FloatTable &wpLayerY() const { return _WpLayerY; }
    const FloatTable &mergedX() const { return _MergedX; }
    const FloatTable &mergedY() const { return _MergedY; }
    const FlagTable &invalid() const { return _Invalid; }
    const QVector<QPolygonF> &vLines() const { return _VLines; }
    const QVector<QPolygonF> &hLines() const { return _HLines; }
    const QList<QPointF> &ctrlPoints() const { return _CtrlPoints; }
    const QList<QVector3D> &screenCorners3D() const { return _ScreenCorners3D; }
    const QList<QPointF> &tiltedCorners() const { return _TiltedCorners; }
    const QList<QPointF> &fitCorners() const { return _FitCorners; }
    const QList<QPointF> &preWarpCorners() const { return _PreWarpCorners; }
    const QList<QPointF> &panelQuad() const { return _PanelQuad; }
    const QRectF &fitRect() const { return _FitRect; }
    int fitStart() const { return _FitStart; }
    int fitAlign() const { return _FitAlign; }
    // The invalid-node marker of the current pitch.
    QPointF invalidMarker() const { return QPointF(129.0 * _Pitch, 77.0 * _Pitch); }

protected:
    // Cell counts from the pitch and the centre, as every build starts.
    void prepareBuild();
    void mergeTables(double factor);

    QPointF _WarpNodes[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    QPointF _IdentNodes[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    int _NodeCols = 0;
    int _NodeRows = 0;
    int HW = 0;
    int VW = 0;
    QVector<QPolygonF> _VLines;
    QVector<QPolygonF> _HLines;
    float _VScanStart = -1024.0f;
    float _HScanStart = -1024.0f;
    int _FitAlign = 0;
    int _FitStart = 0;
    QRectF _FitRect;
    bool _Step32 = false;
    int _QuadMargin = 64;
    QList<QVector3D> _ScreenCorners3D;
    QList<QPointF> _TiltedCorners;
    QList<QPointF> _FitCorners;
    QList<QPointF> _PreWarpCorners;
    QList<QPointF> _PanelQuad;
    float _CenterX = 0.0f;
    float _CenterY = 0.0f;
    int PHWNZ = 0;
    int PVWNZ = 0;
    float _DPx[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    float _DPy[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    float _WpLayerX[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    float _WpLayerY[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    float _MergedX[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    float _MergedY[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    unsigned char _Invalid[DEF_WPTBLMAX_H][DEF_WPTBLMAX_V];
    int Hmax = 0;
    int Vmax = 0;
    QList<QPointF> _CtrlPoints;
    int _Pitch = 16;
    const BasicWarpValues *_Panel = nullptr;
};
