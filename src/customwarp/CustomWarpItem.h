#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QSettings>
#include <QVector>
#include <QVector4D>
#include <QWidget>

#include <memory>

#include "customwarp/CustomWarp.h"
#include "customwarp/CustomWarpData.h"
#include "warp/mesh/MeshTypes.h"
#include "warpeditor/MeshScene.h"

class CustomWarpFileHost;
class CustomWarpFiles;
class CustomWarpHost;
class CustomWarpLink;
class MeshGrid;
class MeshModel;
class MeshWidget;
class QMenu;
class QTimer;
class ScreenSurface;
class ScreenWidget;
namespace Ui { class CustomWarpItem; }

// The custom (mesh) warp editor of one projector. It binds to a projector
// address, learns its panel, warp engine and pixel pitch from the catalogue,
// and lets the user edit a control grid in the mesh scene of its graphics
// view. It owns the control grid and mesh model, the scene, a hidden mesh
// widget that carries out line, clipboard and grid operations and keyboard
// moves of a node selection, the 3-D preview and its surface, and the warp
// tables (CustomWarpData).
//
// Edits end in sigPlayWarpFile() and sigWarpParamChanged(); the play, send
// and file work is done by the slots in CustomWarpItemHooks.cpp.
class CustomWarpItem : public QWidget, public MeshSceneOwner
{
    Q_OBJECT
public:
    explicit CustomWarpItem(CustomWarpHost *host, QWidget *parent = nullptr);
    ~CustomWarpItem() override;

    // Binding and placement (called by the holding views).
    void setProjectorIP(const QString &ip);
    void setProjectorName(const QString &name);
    void setTransferIP(const QString &ip) { mData.mTransferIP = ip; }
    void setGridPosition(int row, int column);
    // Held in a cell of a grid of fixed size: the canvas takes what the
    // cell leaves under the title, however small the cells are fitted,
    // instead of keeping its least height of its own (a view of its own).
    void fitCanvasToCell();
    void setCorrectionList(int rows, int columns, const QList<QVector4D> &list);
    void updateControlPanel();
    void simulateClick();
    void clearStatus() {}
    void setStatus(int status) { Q_UNUSED(status); }

    // Grid size.
    void setGridSize(int rows, int columns);
    void setGridSizeAndCommand(int rows, int columns);
    void setRows(int rows);
    void setColumns(int columns);
    void updateNativeResolution();
    void setScreenDimension(int width, int height);
    void refreshTitle();
    // In a grid of projectors the title is the cell's caption, as the
    // other cells show theirs: the address and the active warp as read
    // (DMeshWidget::cellCaption). Alone, it names the address and the
    // projector.
    void setGridWarp(const QString &activeWarp);
    static QString strippedName(const QString &fullPath);

    // Pixel pitch of a panel: 32 for 3840 x 2160 / 2400, 24 for 2712 x 1528, else 16.
    static int pixelPitchOf(int width, int height);
    // Icon file of a tool action's image name for a theme.
    static QString themeIconPath(const QString &name, int theme);

    // Parts, for the views and panel that hold the editor.
    CustomWarpData &data() { return mData; }
    const CustomWarpData &data() const { return mData; }
    MeshGrid *meshGrid() const { return mGrid; }
    MeshModel *meshModel() const { return mModel; }
    MeshWidget *meshWidget() const { return mMeshWidget; }
    MeshScene *meshScene() const { return mScene; }
    ScreenWidget *screenWidget() const { return mScreenWidget; }
    ScreenSurface *screenSurface() const { return mSurface; }
    QMenu *contextMenu() const { return mContextMenu; }
    Ui::CustomWarpItem *form() const { return ui; }
    int theme() const { return mTheme; }
    CustomWarpHost *host() const { return mHost; }

    // Tables the scene reads (MeshSceneOwner).
    Table &controlPoints() override { return mData.mControlPoints; }
    const Table &dctNodes() const override { return mData.mDctNodes; }
    const Table &warpTable() const override { return mData.mWarpTable; }
    const Table &invWarpTable() const override { return mData.mInvWarpTable; }
    const Table &dctData() const override;
    const Table &invDctData() const override;
    void buildDCTNodes() override;
    int buildWarpTable() override;
    int warpTableRows() const override { return mData.warpTableRows(); }
    int warpTableColumns() const override { return mData.warpTableColumns(); }
    int playWarpState() const override;
    // The projector side: commands and transfer sequences.
    CustomWarpLink *link() const { return mLink; }
    // An edit is on its way to the project: its play is due, waiting or under
    // way (the project takes the editor's warp when a play ends), or a write
    // it waits behind is. Loading the project's warp into the editor then
    // would drop the edit, and the play's end would store the loaded warp.
    bool editOnItsWay() const;
    QSizeF panelSize() const override;

    // The file side: warp texts, mesh files, the project store
    // (CustomWarpItemFiles.cpp). It also holds the tables of an imported
    // warp text (empty until one is read).
    CustomWarpFiles &files() const;
    QString currentFile() const;

signals:
    void sigWarpParamChanged();
    void sigCustWarpItemSelected(int row, int col);
    void sigCustWarpItemSelected(QString ip);
    void screenDimensionChange();
    void windowModified();
    void screenImageChange();
    void gridsDimensionChange();
    void sigLoadProject(QString projectFile);
    void sigSetGridSizeControl(int row, int cols);
    void sigSetScreenTypeControl(ScreenType screenType);
    void sigSetSymmetricByControl(int index);
    void sigSetSnapModeControl(int index);
    void sigSetSpreadModeControl(int index);
    void sigPlayWarpFile();
    void sigChangeWarpCmd(int slot, QString sObjName);
    void sigResetWarpCmd();
    void sigWriteWarpCmd(int slot);
    void sigClearWarpCmd(int slot);
    void sigSendWarpCmd(int slot);
    void sigRecvWarpCmd(int slot);
    void sigPlayWarpCmd();
    void sigSendLongCmd(int flag);
    void sigExeLongCmd();
    void sigCmdEmpty();
    void sigEnableWarpControls(bool enabled);
    void sigSetNeedWrite(bool write);

public slots:
    void slotBuildGrid();
    void slotResetWarp() { emit sigResetWarpCmd(); }
    void setMeshColumns(int num);
    void slotGridX_valueChanged(int v) { setMeshColumns(v); }
    void setMeshRows(int num);
    void slotGridY_valueChanged(int v) { setMeshRows(v); }
    void ChgScreenDimension(int dimType);
    void ChgScreenImage(int) { emit screenImageChange(); }
    void ChgScreenType(int screenType);
    void slotScreenType_currentIndexChanged(int index);
    void ChgSymmetricBy(int symmetricBy);
    void slotSymmetric_currentIndexChanged(int index) { ChgSymmetricBy(index); }
    void ChgSnapMode(int snapMode);
    void slotSnapMode_currentIndexChanged(int index) { ChgSnapMode(index); }
    void ChgSpreadMode(int spreadMode);
    void slotSpreadMode_currentIndexChanged(int index) { ChgSpreadMode(index); }
    void doViewModeChanged();
    void doResetMesh();
    void doUndoMesh();
    void doRedoMesh();
    void doSelectAllNodes();
    void doCopyWarpLine();
    void doPasteWarpLine();
    void doAlignSelectedGrids();
    void doResetSelectedGrids();
    void doRowGridsSymmetry();
    void doColumnGridsSymmetry();
    void doRowGridsEvenly();
    void doColumnGridsEvenly();
    void slotAddVLine();
    void slotAddHLine();
    void slotDelVLine();
    void slotDelHLine();
    void slotNodeSelected(QVector<int> selectedIndex) { Q_UNUSED(selectedIndex); }
    void slotNodeReleased();
    void slotNodeKbMoved();
    void slotCoordinate(QPointF pos) { mData.mLastMousePos = pos; }
    void slotChangeTheme(int theme);
    void on_CustomWarpItem_customContextMenuRequested(QPoint pos);
    void slotDrawControlLines(bool enabled);
    void slotUseDCT33x33Algo(bool enabled);
    void slotDraw33x33Grids(bool enabled);
    void slotDrawMeshDots(bool enabled);
    void slotDrawMeshLines(bool enabled);
    void slotInvertDCT(bool enabled);
    void slotDrawControlGrids(bool enabled);
    void slotResetToCenter();
    void slotRefreshNodeState() { mData.slotRefreshNodeState(); }
    void slotGenIdentityWarp();
    // Control points without the mouse: an even n x n grid (or the node
    // table sampled at it), applied to the scene.
    void slotTest2x2();
    void slotTest3x3();
    void slotTest5x5();
    void slotTest7x7();
    void slotTest9x9();
    void slotTest17x17();
    void slotTest33x33();
    void slotResetGridPosition();

    // Projector commands and transfers (CustomWarpItemHooks.cpp).
    void slotGrapPoint();
    void slotPlayWarpFile();
    void setWarpGridCmd(int gridCode);
    void slotChangeWarpCmd(int slot, QString sObjName);
    void slotResetWarpCmd();
    void slotWriteWarpCmd(int slot);
    void slotClearWarpCmd(int slot);
    void slotSendWarpCmd(int slot);
    void slotRecvWarpCmd(int slot);
    void slotPlayWarpCmd();
    void slotSendLongCmd(int flag);
    void slotExeLongCmd();
    void slotCmdEmpty() {}
    void slotWarpSlotChanged(CustomWarp::WarpSlot slot, QString sObjName, bool runCmd, bool openFile);
    void slotUploadWarpFile(CustomWarp::WarpSlot slot);
    void slotDownloadWarpProject(CustomWarp::WarpSlot slot);
    void slotDeleteWarpFile(CustomWarp::WarpSlot slot);
    void slotCancelWarp();
    void slotNodeColor(QColor color);
    void slotNodeBorder(QColor color);
    void slotSelectedNode(QColor color);
    void slotSelectedBorder(QColor color);
    void slotLineColor(QColor color);

    // Files (CustomWarpItemFiles.cpp).
    bool onAutoGenerateWarpFile(QString fileName, char num);
    void onGenerateWarpFile(char num);
    bool loadWarpFromTextLines();
    void slotLoadWarpFile(QString filename);
    bool openCorrectionTextFile(const QString &fileName);
    void slotExportMeshDots(QString filename);
    bool saveFile(const QString &fileName, bool withDct);
    bool loadFile1(const QString &fileName);
    bool parseVer1Data(const QString &fileName);
    void openMeshFile(const QString &fileName);
    void onFileNew();
    void onFileOpen();
    void onFileOpen1(QString fileName);
    void onFileAutoOpen(QString fileName);
    void openFromProject();
    bool onFileSave();
    bool onFileSaveAs();
    bool onFileAutoSaveAs(QString fileName);
    bool saveToProject();
    bool onMeshFileSaveAs();
    bool saveToProjectFile(const QString &fileName);
    void setCurrentFile(const QString &fileName);
    static bool writeTextFile(const QString &path, const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class CustomWarpItemFileHost;
    void buildContextMenu();
    void applyThemeIcons();
    void applySceneUpdate(const CustomWarpSceneUpdate &update);
    void startPlayTimer();
    void afterGridOperation();
    // The warp is played `delayMs` from now (and its change announced).
    void playSoon(int delayMs, bool announceChange);
    bool isChip472() const { return mData.mIChip.contains(QStringLiteral("472")); }
    CustomWarpLink *createLink();
    void bindLink();
    QString grabPointLine(const QList<int> &selection) const;
    bool writeWarpTextFile(int slot, const QString &path);
    bool writeSurfaceMeshFile(int slot, const QString &path);
    void openReceivedFile(const QString &path);
    void saveMeshToProject();

    Ui::CustomWarpItem *ui = nullptr;
    CustomWarpHost *mHost = nullptr;
    CustomWarpData mData;
    int mTheme = 0;
    QMenu *mContextMenu = nullptr;
    QSettings mSettings;
    MeshGrid *mGrid = nullptr;
    MeshModel *mModel = nullptr;
    ScreenSurface *mSurface = nullptr;
    MeshWidget *mMeshWidget = nullptr;
    ScreenWidget *mScreenWidget = nullptr;
    MeshScene *mScene = nullptr;
    mutable std::unique_ptr<CustomWarpFileHost> mFileHost;
    mutable std::unique_ptr<CustomWarpFiles> mFiles;
    CustomWarpLink *mLink = nullptr;
    // Plays asked for by playSoon() that have not started yet.
    int mPlaysDue = 0;
    // Why the warp file last asked for could not be made (empty when it was).
    QString mLastWarpError;
    // The active warp the grid's caption names; null outside a grid.
    QString mGridWarp;
};
