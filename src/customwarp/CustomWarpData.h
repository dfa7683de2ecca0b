#pragma once

#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <vector>

#include "common/ProgramDefaults.h"
#include "customwarp/CustomWarp.h"
#include "warp/mesh/MeshTypes.h"
#include "warp/mesh/WarpGridRecord.h"
#include "warp/mesh/WarpTableBuilder.h"

// What the editing scene has to do after a computation of the tables.
struct CustomWarpSceneUpdate
{
    bool warpError = false;       // the warp-table computation failed: show the failure tint
    bool rebuildWarpLayer = false; // rebuild the warp layer over layerRows x layerColumns
    int layerRows = 0;
    int layerColumns = 0;
    bool fitView = false;         // fit the view and refresh the layers when shown
};

// Data and table computation of one custom (mesh) warp editor: the DCT
// control points of an n x n grid, the 33 x 33 node table interpolated from
// them, the projector's warp table computed from the node table, and the
// converted table (where each source-grid point is shown on the panel). The
// editor item owns one and acts on the CustomWarpSceneUpdate it returns.
class CustomWarpData
{
public:
    static constexpr int workColumns = 256;
    static constexpr int workRows = 160;
    static constexpr int outColumns = 136;
    static constexpr int outRows = 80;

    // Class-wide view switches and the panel size of the editor bound last.
    static bool drawControlGrids;
    static bool drawControlLines;
    static bool invertDCT;
    static bool useDCT33x33Algo;
    static bool draw33x33Grids;
    static bool drawMeshDots;
    static bool drawMeshLines;
    static QSizeF mPrjResolution;

    CustomWarpData();

    // Table computation.
    void buildDCTNodes();
    int buildWarpTable();
    void tcvin2out(bool fullSearch);
    int warpTableColumns() const { return WarpGridRecord::maxWarpColumns(); }
    int warpTableRows() const { return WarpGridRecord::maxWarpRows(); }

    // Control points without the mouse.
    CustomWarpSceneUpdate slotTest2x2() { return runTestGrid(2); }
    CustomWarpSceneUpdate slotTest3x3() { return runTestGrid(3); }
    CustomWarpSceneUpdate slotTest5x5() { return runTestGrid(5); }
    CustomWarpSceneUpdate slotTest7x7() { return runTestGrid(7); }
    CustomWarpSceneUpdate slotTest9x9() { return runTestGrid(9); }
    CustomWarpSceneUpdate slotTest17x17() { return runTestGrid(17); }
    CustomWarpSceneUpdate slotTest33x33() { return runTestGrid(33); }
    CustomWarpSceneUpdate runTestGrid(int n);
    CustomWarpSceneUpdate slotResetGridPosition();
    CustomWarpSceneUpdate slotGenIdentityWarp();
    void slotRefreshNodeState();

    // The node table a set of control points gives on a panel of the given
    // size (the editor's tables stay as they are).
    QVector<QVector<QPointF>> nodeTableFor(const QVector<QVector<QPointF>> &controlPoints, int panelWidth,
                                           int panelHeight) const;
    // The control points of the identity warp of an n x n grid, and the panel
    // it is laid over (the projector's resolution, before binding the
    // class-wide one).
    QVector<QVector<QPointF>> identityControlPoints(int n) const;
    QSize identityPanel() const;

    // A node of a node table that a warp text cannot hold (outside the
    // projector's coordinate range, or no number).
    struct NodeOutside
    {
        bool found = false;
        int row = 0;
        int column = 0;
        QPointF at;
    };
    static NodeOutside firstNodeOutside(const QVector<QVector<QPointF>> &nodes);
    // The control points around a node of the node table (x = column, y =
    // row, from 0 at the top left): the ones that move it.
    QList<QPoint> pointsAroundNode(int row, int column) const;

    // Checks of an imported table.
    void checkDPxyValid();
    float vShrinkRatioAt(int column, int row) const;
    float calcMinVShrinkRatioV() const;
    float calcAvgVShrinkRatio() const;
    static bool pointsAllZero(const QVector<QPointF> &points);

    static int pitchOfDctType(int type);
    static bool isWideDataFormat(int type) { return type >= 2 && type <= 5; }

    // Temporary files in the user data folder.
    static QString tempWarpTextPath(int slot);
    static QString tempWarpXmlPath(int slot);
    static QString receivedProjectPath(int slot);
    static QString receivedWarpPath(int slot);
    static QString nodeCommandPath();

    // The seven positions of a 7 x 7 grid in the 33 x 33 node table.
    static const int sevenPositions[7];

    // Editor state.
    int mModelWidth = Defaults::PanelWidth;
    int mModelHeight = Defaults::PanelHeight;
    int mScreenWidth = Defaults::PanelWidth;
    int mScreenHeight = Defaults::PanelHeight;
    int mMeshColumns = defaultWarpGridColumns;
    int mMeshRows = defaultWarpGridRows;
    ScreenType mScreenType = ScreenType::Curved;
    int mSymmetricBy = SymmetricNone;
    int mSnapMode = SnapNone;
    int mSpreadMode = SpreadNone;
    QString mProjIP = QStringLiteral("192.168.0.100");
    QString mProjectorName;
    QString mTransferIP = QStringLiteral("192.168.0.101");
    QString mLeading = QStringLiteral("op ");
    int mTcpPort = Defaults::CommandPort;
    QString mIChip;
    int mDCT_Type = 1;
    int mDctVersion = 0;
    QSize mResolution = QSize(-1, -1);
    int mPixelPitch = 16;
    int mDataFormat = 0;
    int PM_PHW = Defaults::PanelWidth;
    int PM_PVW = Defaults::PanelHeight;
    int PM_XMAX = 120;
    int PM_YMAX = 75;
    // n of the grid the node table was built from. Settled from the start:
    // the first write of a new editor samples the node table the user edited
    // (the even grid while there is none) instead of putting the even grid
    // back over the first edit.
    int warpGridMode = defaultWarpGridRows;
    float mMinVShrinkRatio = 1.0f;
    float mAvgVShrinkRatio = 1.0f;
    int mGridRow = -1;
    int mGridColumn = -1;
    QPointF mLastMousePos;
    bool mSuppressGridCmd = false;

    // The warp memory this editor works on (its transfer sequences live in
    // its projector link, CustomWarpLink).
    int mWarpSlot = CustomWarp::SlotOff;

    // Tables, panel pixels.
    QVector<QVector<QPointF>> mControlPoints;              // n rows of n points
    QVector<QVector<QPair<int, int>>> mControlNodeIndex;   // (node row, node column)
    QVector<QVector<QPointF>> mDctNodes;                   // 33 x 33, [row][column]
    QVector<QVector<bool>> mNodeState;                     // 33 x 33 control-node flags
    QVector<QVector<QPointF>> mWarpTable;                  // 78 rows of 129
    QVector<QVector<QPointF>> mInvWarpTable;               // 78 rows of 128
    std::vector<float> mWorkX, mWorkY;                     // [column * workRows + row]
    std::vector<float> mOutX, mOutY;                       // [column * outRows + row]
    std::vector<unsigned char> mOutInvalid;                // [column * outRows + row]

    float workX(int c, int r) const { return mWorkX[size_t(c) * workRows + r]; }
    float workY(int c, int r) const { return mWorkY[size_t(c) * workRows + r]; }
    float outX(int c, int r) const { return mOutX[size_t(c) * outRows + r]; }
    float outY(int c, int r) const { return mOutY[size_t(c) * outRows + r]; }
    bool outInvalid(int c, int r) const { return mOutInvalid[size_t(c) * outRows + r] != 0; }

    // True when the last table computation did not finish: the node table
    // or the warp table could not be built from the control points (rows or
    // columns that cross, fold or touch). The tables then do not describe
    // the control points and must not reach a projector.
    bool computationFailed() const { return mLastWarpError || !mBuilder.lastBuildComplete(); }
    // The control points (x = column, y = row, from 0 at the top left) near
    // the place where the last computation failed: the ones to move apart.
    QList<QPoint> pointsToMove() const;

    WarpTableBuilder &tableBuilder() { return mBuilder; }
    WarpGridRecord &gridRecord() { return mRecord; }

    // Builder type for the pixel pitch: 4 (pitch 16), 5 (pitch 32), else the
    // 24-pixel engine type 2, which the builder accepts for any panel.
    static int builderTypeOfPitch(int pitch);

    // Whether the editor has a warp to show: a square control grid of two
    // or more rows (an editor neither given a flat warp nor a stored one has none).
    bool holdsWarp() const;
    // The panel the warp tables cover (PM_PHW, PM_PVW, PM_XMAX, PM_YMAX):
    // width x height at the editor's pixel pitch.
    void setPanelFromResolution(double width, double height);

private:
    QVector<QVector<QPointF>> sampleDctNodes(int n) const;
    QVector<QVector<QPointF>> buildEvenControlPoints(int n) const;
    static QVector<QVector<QPointF>> evenControlPoints(int n, int width, int height);
    QVector<QVector<QPointF>> nodeTableOf(const QVector<QVector<QPointF>> &controlPoints, int panelWidth,
                                          int panelHeight, WarpTableBuilder &builder) const;
    void rebuildControlNodeIndex(int n);
    CustomWarpSceneUpdate layerUpdate(bool warpError) const;
    float lowExtreme() const;
    float highExtreme() const;

    WarpTableBuilder mBuilder;
    WarpGridRecord mRecord;
    bool mLastWarpError = false;
};
