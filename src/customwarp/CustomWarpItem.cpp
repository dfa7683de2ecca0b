/*
 * Runs one projector's warp editing widget: two views, a mesh widget squeezed to zero height and a
 * graphics scene, work on a shared grid, and CustomWarpData holds the settings and warp tables.
 * Binding a projector address looks up its resolution and DCT type and sizes surface, model and
 * tables to match. Edits from the menu, the keyboard or a node signal end in sigPlayWarpFile, sent
 * at once or by a timer, which the constructor ties to slotPlayWarpFile. Table changes come back
 * as a CustomWarpSceneUpdate that tells the scene what to redraw. The grid, model and surface must
 * exist before the widgets built on them and be deleted after them.
 */
#include "customwarp/CustomWarpItem.h"
#include "catalogue/CatalogueLookup.h"
#include "common/ProgramDefaults.h"
#include "customwarp/CustomWarpFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <cmath>

#include "customwarp/CustomWarpHost.h"
#include "ui_CustomWarpItem.h"
#include "warp/ScreenSurface.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"
#include "warpeditor/DMeshWidget.h"
#include "warpeditor/MeshWidget.h"
#include "warpeditor/ScreenWidget.h"

namespace {
// Panel size in pixels.
struct Panel
{
    int width;
    int height;
};
// The index is the dimType of ChgScreenDimension(), so 2 means 2712 x 1528. Its range check and
// the loop in setScreenDimension() both count on five entries; a new size also needs a look at
// pixelPitchOf(), which gives 16 for sizes it does not list.
const Panel kPanels[5] = {{1920, 1080}, {1920, 1200}, {2712, 1528}, {3840, 2160}, {3840, 2400}};
} // namespace

CustomWarpItem::CustomWarpItem(CustomWarpHost *host, QWidget *parent)
    : QWidget(parent), ui(new Ui::CustomWarpItem), mHost(host)
{
    ui->setupUi(this);
    mTheme = mHost->currentTheme();

    // These defaults come first because the grid, the model and the surface below are constructed
    // from them.
    mData.mMeshColumns = defaultWarpGridColumns;
    mData.mMeshRows = defaultWarpGridRows;
    mData.mModelWidth = Defaults::PanelWidth;
    mData.mModelHeight = Defaults::PanelHeight;
    mData.mScreenType = ScreenType::Curved;
    mGrid = new MeshGrid(mData.mMeshColumns, mData.mMeshRows);
    mModel = new MeshModel(mData.mScreenType, mData.mModelWidth, mData.mModelHeight, mGrid);
    mSurface = new ScreenSurface(int(mData.mScreenType), mData.mScreenWidth, mData.mScreenHeight, mGrid);

    mMeshWidget = new MeshWidget(mModel, mGrid, 0, this);
    mMeshWidget->slotChangeTheme(mTheme);
    ui->verticalLayout->addWidget(mMeshWidget);

    mScreenWidget = new ScreenWidget(mSurface, mGrid, this);
    // Puts the screen widget at the bottom of the stacking order, beneath its sibling widgets.
    mScreenWidget->lower();

    // The scene's signals are tied to the same slots further down, so a node selected, moved or
    // released in either view is handled alike.
    connect(mMeshWidget, &MeshWidget::gridNodeSelected, this, &CustomWarpItem::slotNodeSelected);
    connect(mMeshWidget, &MeshWidget::gridNodeMoved, this, &CustomWarpItem::doViewModeChanged);
    connect(mMeshWidget, &MeshWidget::gridNodeKbMoved, this, &CustomWarpItem::slotNodeKbMoved);
    connect(mMeshWidget, &MeshWidget::gridNodeReleased, this, &CustomWarpItem::slotNodeReleased);
    connect(mMeshWidget, &MeshWidget::sigGrapPoint, this, &CustomWarpItem::slotGrapPoint);
    connect(mMeshWidget, &MeshWidget::sigSendCoordinate, this, &CustomWarpItem::slotCoordinate);

    // Selection and moves pass from the mesh widget to the screen widget, and moves made in the
    // screen widget go back through sigMoveSelectedGridNode.
    connect(mMeshWidget, &MeshWidget::gridNodeSelected, mScreenWidget, &ScreenWidget::syncGridNodeSelected);
    connect(mMeshWidget, &MeshWidget::gridNodeMoved, mScreenWidget, &ScreenWidget::syncGridNodeMoved);
    connect(mMeshWidget, &MeshWidget::handleCorrectionChanged, mScreenWidget, &ScreenWidget::handleCorrectionChanged);
    connect(mScreenWidget, &ScreenWidget::sigMoveSelectedGridNode, mMeshWidget, &MeshWidget::slotMoveSelectedGridNode);

    // The pitch has to be set before updateNativeResolution(), which derives everything from it.
    // With 16 it gives 1920 x 1200 and 120 x 75 cells without asking the catalogue, as no
    // projector is bound yet.
    mData.mPixelPitch = 16;
    mData.mDataFormat = 0;
    updateNativeResolution();

    mScene = new MeshScene(this);
    for (int p : CustomWarpData::sevenPositions)
        mScene->mSevenNodeSteps.append(float(p));
    mScene->slotChangeTheme(mTheme);
    ui->graphicsView->setScene(mScene);
    mScene->initGraphicsScene();
    mScene->setSceneRect(0, 0, width(), height());
    ui->graphicsView->setMinimumHeight(300);
    // The mesh widget takes no room on screen but stays in use: it keeps the selection and the
    // copied nodes that the key handler and the context menu ask for.
    mMeshWidget->setMaximumHeight(0);

    connect(mScene, &MeshScene::sigNodeSelected, this, &CustomWarpItem::slotNodeSelected);
    connect(mScene, &MeshScene::sigNodeMoved, this, &CustomWarpItem::doViewModeChanged);
    connect(mScene, &MeshScene::sigNodeKbMoved, this, &CustomWarpItem::slotNodeKbMoved);
    connect(mScene, &MeshScene::sigNodeReleased, this, &CustomWarpItem::slotNodeReleased);
    connect(mScene, &MeshScene::sigGrapPoint, this, &CustomWarpItem::slotGrapPoint);

    mLink = createLink();
    // The item listens to its own signals. Within one thread these connections are direct, so
    // emitting sigPlayWarpFile returns only after slotPlayWarpFile() has run, and a
    // sigWarpParamChanged emitted next comes after it.
    connect(this, &CustomWarpItem::sigChangeWarpCmd, this, &CustomWarpItem::slotChangeWarpCmd);
    connect(this, &CustomWarpItem::sigResetWarpCmd, this, &CustomWarpItem::slotResetWarpCmd);
    connect(this, &CustomWarpItem::sigWriteWarpCmd, this, &CustomWarpItem::slotWriteWarpCmd);
    connect(this, &CustomWarpItem::sigClearWarpCmd, this, &CustomWarpItem::slotClearWarpCmd);
    connect(this, &CustomWarpItem::sigSendWarpCmd, this, &CustomWarpItem::slotSendWarpCmd);
    connect(this, &CustomWarpItem::sigRecvWarpCmd, this, &CustomWarpItem::slotRecvWarpCmd);
    connect(this, &CustomWarpItem::sigPlayWarpCmd, this, &CustomWarpItem::slotPlayWarpCmd);
    connect(this, &CustomWarpItem::sigSendLongCmd, this, &CustomWarpItem::slotSendLongCmd);
    connect(this, &CustomWarpItem::sigExeLongCmd, this, &CustomWarpItem::slotExeLongCmd);
    connect(this, &CustomWarpItem::sigCmdEmpty, this, &CustomWarpItem::slotCmdEmpty);
    connect(this, &CustomWarpItem::sigPlayWarpFile, this, &CustomWarpItem::slotPlayWarpFile);
    // The notifier is known only as a QObject, so the connection is made by signature text and
    // checked at run time, not by the compiler. Without a notifier the editor keeps the theme it
    // started with.
    if (QObject *notifier = mHost->themeNotifier())
        connect(notifier, SIGNAL(sigChangeTheme(int)), this, SLOT(slotChangeTheme(int)));

    buildContextMenu();
    // Lets the editor take the focus by click or Tab; without focus keyPressEvent() would get no
    // shortcuts.
    setFocusPolicy(Qt::StrongFocus);
    ui->frameTitle->hide();
    mScreenWidget->buildGridLines();
}

CustomWarpItem::~CustomWarpItem()
{
    // The scene's items go with the scene; the view lets go of it first.
    ui->graphicsView->setScene(nullptr);
    // The scene and both widgets go before the model, surface and grid they were given pointers
    // to. Left to the QWidget destructor, the widgets would outlive those objects, because child
    // widgets are deleted only after this body has ended.
    delete mScene;
    mScene = nullptr;
    delete mMeshWidget;
    mMeshWidget = nullptr;
    delete mScreenWidget;
    mScreenWidget = nullptr;
    // Frees only the struct of pointers; the form's widgets are children of this item and go with
    // it.
    delete ui;
    delete mModel;
    delete mSurface;
    delete mGrid;
}

// The native resolution counts only if both sides are positive; otherwise the size last set by
// ChgScreenDimension() is given.
QSizeF CustomWarpItem::panelSize() const
{
    if (mData.mResolution.width() > 0 && mData.mResolution.height() > 0)
        return QSizeF(mData.mResolution);
    return QSizeF(mData.mScreenWidth, mData.mScreenHeight);
}

// ---- Binding ------------------------------------------------------------------------

int CustomWarpItem::pixelPitchOf(int width, int height)
{
    // Both dimensions must match: 3840 x 2160 and 3840 x 2400 give 32, 2712 x 1528 gives 24, and
    // any other size, such as 1920 x 1200, gives 16.
    if (width == 3840 && (height == 2160 || height == 2400))
        return 32;
    if (width == 2712 && height == 1528)
        return 24;
    return 16;
}

void CustomWarpItem::setProjectorIP(const QString &ip)
{
    // Another projector's files go to its own address until it names the
    // address of its file service, never to the one bound before.
    if (ip != mData.mProjIP)
        mData.mTransferIP = ip;
    // Stored only after the comparison above, which needs the previous address. Binding the same
    // address again therefore keeps the transfer address already learned.
    mData.mProjIP = ip;
    mData.mLeading = mHost->lookup().getCmdLeadingByIP(ip);
    mData.mTcpPort = mHost->getTcpPortByIP(ip);
    mData.mIChip = mHost->lookup().getIChip(ip);
    const QSize resolution = mHost->lookup().getEffectiveResolution(ip);
    mData.mResolution = resolution;
    // A static member, so it is shared by all editors and holds the resolution of the projector
    // bound last.
    CustomWarpData::mPrjResolution = QSizeF(resolution.width(), resolution.height());
    // A listed panel size also updates the pixel pitch, rebuilds the surface and emits the change
    // signals during binding. An unlisted size leaves screen size and pitch as they were, although
    // mResolution already holds the new one.
    setScreenDimension(resolution.width(), resolution.height());
    // The tables cover this projector's panel from now on, whatever panel
    // the editor worked on before: a warp stored for it reads back into an
    // editor just made as into one that has been editing it.
    mData.setPanelFromResolution(resolution.width(), resolution.height());
    mData.mDCT_Type = mHost->lookup().getDctType(ip, resolution.width(), resolution.height());
    mData.mDctVersion = mHost->lookup().getDctVersion(ip);
    // The model is sized only now because its arguments depend on the DCT type just looked up;
    // types other than 3 and 4 share the last form.
    if (mData.mDCT_Type == 3)
        mModel->setScreenDimension(resolution.width(), resolution.height(), 32, 1, 3);
    else if (mData.mDCT_Type == 4)
        mModel->setScreenDimension(resolution.width(), resolution.height(), 16, 1, 4);
    else
        mModel->setScreenDimension(resolution.width(), resolution.height(), 16, 0, 0);
    refreshTitle();
    // The scene fits this editor's panel.
    if (mScene) {
        mScene->fitView();
        mScene->refreshLayersIfActive();
    }
}

void CustomWarpItem::setProjectorName(const QString &name)
{
    mData.mProjectorName = name;
    refreshTitle();
}

void CustomWarpItem::refreshTitle()
{
    // A null mGridWarp selects the plain caption, address followed by the name in brackets. Once
    // setGridWarp() has been called, the caption is built by cellCaption() instead.
    ui->label_IP->setText(mGridWarp.isNull() ? QStringLiteral("%1 (%2)").arg(mData.mProjIP, mData.mProjectorName)
                                             : DMeshWidget::cellCaption(mData.mProjIP, mGridWarp));
}

void CustomWarpItem::setGridWarp(const QString &activeWarp)
{
    // A null name is replaced by a non-null string, because refreshTitle() takes a null mGridWarp
    // to mean that no grid caption is wanted.
    mGridWarp = activeWarp.isNull() ? QStringLiteral("") : activeWarp;
    // Where a preview's caption starts.
    ui->label_IP->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->label_IP->setIndent(8);
    refreshTitle();
}

// Drops the folders, so "warps/left/a.xml" becomes "a.xml".
QString CustomWarpItem::strippedName(const QString &fullPath) { return QFileInfo(fullPath).fileName(); }

void CustomWarpItem::setGridPosition(int row, int column)
{
    mData.mGridRow = row;
    mData.mGridColumn = column;
}

// Lifts the minimum height of 300 set in the constructor, which would keep the view from shrinking
// into a small cell.
void CustomWarpItem::fitCanvasToCell()
{
    ui->graphicsView->setMinimumHeight(0);
}

// Only the grid takes the list here; the views are not asked to redraw. slotBuildGrid() does that
// for both widgets.
void CustomWarpItem::setCorrectionList(int rows, int columns, const QList<QVector4D> &list)
{
    mGrid->setFromCorrectionList(rows, columns, list);
}

// Publishes this editor's settings so that controls outside it can show them; mousePressEvent()
// calls it when the editor is picked.
void CustomWarpItem::updateControlPanel()
{
    emit sigSetGridSizeControl(mData.mMeshRows, mData.mMeshColumns);
    emit sigSetScreenTypeControl(mData.mScreenType);
    emit sigSetSymmetricByControl(mData.mSymmetricBy);
    emit sigSetSnapModeControl(mData.mSnapMode);
    emit sigSetSpreadModeControl(mData.mSpreadMode);
}

void CustomWarpItem::simulateClick()
{
    const QPointF pos = mData.mLastMousePos;
    // Posted events must be created on the heap, since Qt's event queue takes ownership and
    // deletes them after delivery. They arrive later from the event loop, press before release.
    // The release lists no held button, as the left one has just gone up.
    auto *press = new QMouseEvent(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    auto *release = new QMouseEvent(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::postEvent(mMeshWidget, press);
    QCoreApplication::postEvent(mMeshWidget, release);
}

// ---- Screen dimension and resolution ---------------------------------------------------

void CustomWarpItem::ChgScreenDimension(int dimType)
{
    qDebug().noquote() << "[CustomWarpItem] ChgScreenDimension: dimType = " << dimType;
    // An index outside kPanels changes nothing and emits nothing.
    if (dimType < 0 || dimType > 4)
        return;
    const Panel panel = kPanels[dimType];
    mData.mScreenWidth = panel.width;
    mData.mScreenHeight = panel.height;
    qDebug().noquote() << "[CustomWarpItem] Set Screen Dimension : " << panel.width << "x" << panel.height;
    // The pitch is settled before the surface is resized with it, and the view distance and both
    // redraws follow the resize so that they work from the new size. mResolution is left alone
    // here; binding sets it separately.
    mData.mPixelPitch = pixelPitchOf(panel.width, panel.height);
    mSurface->setScreenDimension(panel.width, panel.height, mData.mPixelPitch);
    mScreenWidget->updateViewDistance();
    mMeshWidget->refreshMesh();
    mScreenWidget->rebuildSurface();
    update();
    emit screenDimensionChange();
    emit windowModified();
    emit sigWarpParamChanged();
}

void CustomWarpItem::setScreenDimension(int width, int height)
{
    qDebug().noquote() << "[CustomWarpItem] Set Screen Dimension : width = " << width << ", height = " << height;
    // Only an exact match counts. For 3840 x 2160 the loop stops at index 3 and
    // ChgScreenDimension(3) sets pitch 32; a size not in the table is logged and otherwise
    // ignored.
    for (int i = 0; i < 5; ++i)
        if (kPanels[i].width == width && kPanels[i].height == height) {
            ChgScreenDimension(i);
            return;
        }
}

void CustomWarpItem::updateNativeResolution()
{
    // A pitch other than 16, 24 or 32 keeps the resolution already in mData, and the cell counts
    // are then worked out from that.
    const int pitch = mData.mPixelPitch;
    if (pitch == 16) {
        mData.mResolution = QSize(1920, 1200);
    } else if (pitch == 24) {
        mData.mResolution = QSize(2712, 1528);
    } else if (pitch == 32) {
        bool okW = false, okH = false;
        // Pitch 32 covers more than one panel, so the catalogue is asked for the bound projector's
        // size. Both texts must read as decimal numbers; if either fails, both are dropped for
        // 3840 x 2160.
        const int w = mHost->lookup().getCMDitemByColumnKeyByIP(mData.mProjIP, 3, QStringLiteral("Native Resolution Width"), 1)
                          .trimmed()
                          .toInt(&okW, 10);
        const int h = mHost->lookup().getCMDitemByColumnKeyByIP(mData.mProjIP, 3, QStringLiteral("Native Resolution Height"), 1)
                          .trimmed()
                          .toInt(&okH, 10);
        mData.mResolution = (okW && okH) ? QSize(w, h) : QSize(3840, 2160);
    }
    mData.PM_PHW = mData.mResolution.width();
    mData.PM_PVW = mData.mResolution.height();
    // Rounded up so that a partly covered cell at the edge still counts: 1528 / 24 is 63.67 and
    // gives 64 rows, 2160 / 32 is 67.5 and gives 68. The check keeps a zero pitch from being a
    // divisor.
    if (pitch > 0) {
        mData.PM_XMAX = int(std::ceil(double(mData.PM_PHW) / pitch));
        mData.PM_YMAX = int(std::ceil(double(mData.PM_PVW) / pitch));
    }
}

// ---- Grid size --------------------------------------------------------------------------

void CustomWarpItem::setGridSize(int rows, int columns)
{
    // Data, mesh widget, screen widget and scene must agree on the grid size, so it is changed
    // here for all of them together. No command goes to the projector and no change signal is
    // emitted; the callers add what they need.
    mData.mMeshRows = rows;
    mData.mMeshColumns = columns;
    mMeshWidget->setGridSize(rows, columns);
    mScreenWidget->setControlGrid(rows, columns);
    mScene->setGridSize(rows, columns);
    mData.warpGridMode = rows;
    slotRefreshNodeState();
}

void CustomWarpItem::setGridSizeAndCommand(int rows, int columns)
{
    setGridSize(rows, columns);
    // With mSuppressGridCmd set, the editor and its size control still change but the projector is
    // sent no grid command.
    if (!mData.mSuppressGridCmd)
        setWarpGridCmd(gridCodeOfSize(columns, 33));
    emit sigSetGridSizeControl(rows, columns);
}

// Resizes the local grid and reports the change, but unlike setGridSizeAndCommand() sends the
// projector nothing itself.
void CustomWarpItem::setRows(int rows)
{
    setGridSize(rows, mData.mMeshColumns);
    emit sigWarpParamChanged();
}

void CustomWarpItem::setColumns(int columns)
{
    setGridSize(mData.mMeshRows, columns);
    emit sigWarpParamChanged();
}

// An unchanged number is ignored, so a control that merely repeats the current size causes no
// rebuild and no change signal.
void CustomWarpItem::setMeshColumns(int num)
{
    if (num != mData.mMeshColumns)
        setColumns(num);
}

void CustomWarpItem::setMeshRows(int num)
{
    if (num != mData.mMeshRows)
        setRows(num);
}

void CustomWarpItem::slotAddHLine()
{
    // The mesh widget decides whether a line can be added. Only when it agrees are the row count
    // and the other views brought into step.
    if (mMeshWidget->addHLine())
        setRows(mData.mMeshRows + 1);
}

void CustomWarpItem::slotDelHLine()
{
    if (mMeshWidget->delHLine())
        setRows(mData.mMeshRows - 1);
}

void CustomWarpItem::slotAddVLine()
{
    if (!mMeshWidget->addVLine())
        return;
    emit sigSetGridSizeControl(mData.mMeshRows, mData.mMeshColumns + 1);
    setColumns(mData.mMeshColumns + 1);
}

void CustomWarpItem::slotDelVLine()
{
    if (mMeshWidget->delVLine())
        setColumns(mData.mMeshColumns - 1);
}

void CustomWarpItem::slotBuildGrid()
{
    mMeshWidget->refreshMesh();
    mScreenWidget->rebuildSurface();
}

// ---- Modes --------------------------------------------------------------------------------

void CustomWarpItem::ChgScreenType(int screenType)
{
    // Only 1 means curved; other values are stored as flat.
    mData.mScreenType = screenType == 1 ? ScreenType::Curved : ScreenType::Flat;
    mScreenWidget->setScreenType(screenType);
    mMeshWidget->setScreenType(screenType);
    emit sigWarpParamChanged();
}

void CustomWarpItem::slotScreenType_currentIndexChanged(int index)
{
    ChgScreenType(index);
    // Plays the warp by a direct call, after ChgScreenType() has updated both widgets and reported
    // the change.
    slotPlayWarpFile();
}

void CustomWarpItem::ChgSymmetricBy(int symmetricBy)
{
    mData.mSymmetricBy = symmetricBy;
    mMeshWidget->setSymmetricBy(symmetricBy);
    mScene->setSymmetricBy(symmetricBy);
    emit sigWarpParamChanged();
}

void CustomWarpItem::ChgSnapMode(int snapMode)
{
    // Snap mode, like spread mode below, is passed to both views without sigWarpParamChanged,
    // whereas a change of symmetry does emit it.
    mData.mSnapMode = snapMode;
    mMeshWidget->setSnapMode(snapMode);
    mScene->setSnapMode(snapMode);
}

void CustomWarpItem::ChgSpreadMode(int spreadMode)
{
    mData.mSpreadMode = spreadMode;
    mMeshWidget->setSpreadMode(spreadMode);
    mScene->setSpreadMode(spreadMode);
}

void CustomWarpItem::doViewModeChanged() { mScreenWidget->buildGridLines(); }

// ---- Tables -----------------------------------------------------------------------------

void CustomWarpItem::buildDCTNodes() { mData.buildDCTNodes(); }

int CustomWarpItem::buildWarpTable()
{
    const int err = mData.buildWarpTable();
    // The check covers calls made while there is no scene, as before the constructor creates it.
    // The error code is returned either way, and nonzero also marks the scene.
    if (mScene)
        mScene->setWarpError(err != 0);
    return err;
}

void CustomWarpItem::applySceneUpdate(const CustomWarpSceneUpdate &update)
{
    // The error state is passed on in every case, while the layer is rebuilt and the view fitted
    // only if the update asks for it. The fit comes last so that the refresh draws the new layer
    // at the new scale.
    mScene->setWarpError(update.warpError);
    if (update.rebuildWarpLayer)
        mScene->buildWarpLayer(update.layerRows, update.layerColumns);
    if (update.fitView) {
        mScene->fitView();
        mScene->refreshLayersIfActive();
    }
}

void CustomWarpItem::slotGenIdentityWarp() { applySceneUpdate(mData.slotGenIdentityWarp()); }
void CustomWarpItem::slotTest2x2() { applySceneUpdate(mData.slotTest2x2()); }
void CustomWarpItem::slotTest3x3() { applySceneUpdate(mData.slotTest3x3()); }
void CustomWarpItem::slotTest5x5() { applySceneUpdate(mData.slotTest5x5()); }
void CustomWarpItem::slotTest7x7() { applySceneUpdate(mData.slotTest7x7()); }
void CustomWarpItem::slotTest9x9() { applySceneUpdate(mData.slotTest9x9()); }
void CustomWarpItem::slotTest17x17() { applySceneUpdate(mData.slotTest17x17()); }
void CustomWarpItem::slotTest33x33() { applySceneUpdate(mData.slotTest33x33()); }
void CustomWarpItem::slotResetGridPosition() { applySceneUpdate(mData.slotResetGridPosition()); }

// ---- Undo, redo, reset ----------------------------------------------------------------------

void CustomWarpItem::playSoon(int delayMs, bool announceChange)
{
    // mPlaysDue counts plays scheduled but not yet begun. Calls are not merged, so two quick undos
    // lead to two plays. The count drops before the signal goes out, so the slot sees only the
    // plays still to come. With this as the timer's context, a play due after the editor is
    // deleted is dropped.
    ++mPlaysDue;
    QTimer::singleShot(delayMs, this, [this, announceChange] {
        --mPlaysDue;
        emit sigPlayWarpFile();
        if (announceChange)
            emit sigWarpParamChanged();
    });
}

void CustomWarpItem::startPlayTimer()
{
    // Chip 472 gets no grab point and a wait of 300 ms; the others get the grab point first and
    // the warp 100 ms later.
    if (!isChip472())
        slotGrapPoint();
    playSoon(isChip472() ? 300 : 100, true);
}

void CustomWarpItem::doResetMesh()
{
    // The mesh is reset first, then the tables are set to the identity warp, and only then is the
    // result scheduled for playing.
    mMeshWidget->resetMesh();
    slotGenIdentityWarp();
    startPlayTimer();
}

void CustomWarpItem::doUndoMesh()
{
    mScene->undo();
    startPlayTimer();
}

void CustomWarpItem::doRedoMesh()
{
    mScene->redo();
    startPlayTimer();
}

void CustomWarpItem::doSelectAllNodes()
{
    // Selecting changes no node position, so only the grab point is sent and no warp is played.
    mScene->toggleSelectAll();
    slotGrapPoint();
}

void CustomWarpItem::doCopyWarpLine() { mMeshWidget->copyWarpLine(); }

void CustomWarpItem::doPasteWarpLine()
{
    mMeshWidget->pasteWarpLine();
    slotGrapPoint();
    // The warp is played 100 ms after the grab point went out.
    playSoon(100, true);
}

// Shared ending of the align, reset, symmetry and spread commands: grab point now, warp after 100
// ms, and no sigWarpParamChanged.
void CustomWarpItem::afterGridOperation()
{
    slotGrapPoint();
    playSoon(100, false);
}

void CustomWarpItem::doAlignSelectedGrids()
{
    mMeshWidget->alignSelectedGrids();
    afterGridOperation();
}

void CustomWarpItem::doResetSelectedGrids()
{
    mMeshWidget->resetSelectedGrids();
    afterGridOperation();
}

void CustomWarpItem::doRowGridsSymmetry()
{
    mMeshWidget->makeRowGridSymmetry();
    afterGridOperation();
}

void CustomWarpItem::doColumnGridsSymmetry()
{
    mMeshWidget->makeColumnGridSymmetry();
    afterGridOperation();
}

void CustomWarpItem::doRowGridsEvenly()
{
    mMeshWidget->makeRowGridEvenly();
    afterGridOperation();
}

void CustomWarpItem::doColumnGridsEvenly()
{
    mMeshWidget->makeColGridEvenly();
    afterGridOperation();
}

// A released node is played at once, without the delay that playSoon() gives menu commands.
void CustomWarpItem::slotNodeReleased()
{
    emit sigPlayWarpFile();
    emit sigWarpParamChanged();
}

void CustomWarpItem::slotNodeKbMoved()
{
    emit sigPlayWarpFile();
    emit sigWarpParamChanged();
}

// ---- View switches ------------------------------------------------------------------------

void CustomWarpItem::slotDrawControlLines(bool enabled)
{
    // The drawing switches are static members, so a change applies to all editors, but only this
    // editor's scene is refreshed here.
    CustomWarpData::drawControlLines = enabled;
    mScene->refreshLayersIfActive();
}

void CustomWarpItem::slotUseDCT33x33Algo(bool enabled)
{
    CustomWarpData::useDCT33x33Algo = enabled;
    mScene->refreshLayersIfActive();
}

void CustomWarpItem::slotDraw33x33Grids(bool enabled)
{
    CustomWarpData::draw33x33Grids = enabled;
    mScene->refreshLayersIfActive();
}

void CustomWarpItem::slotDrawMeshDots(bool enabled)
{
    CustomWarpData::drawMeshDots = enabled;
    mScene->refreshLayersIfActive();
}

void CustomWarpItem::slotDrawMeshLines(bool enabled)
{
    CustomWarpData::drawMeshLines = enabled;
    mScene->refreshLayersIfActive();
}

void CustomWarpItem::slotInvertDCT(bool enabled)
{
    CustomWarpData::invertDCT = enabled;
    mScene->refreshLayersIfActive();
}

void CustomWarpItem::slotDrawControlGrids(bool enabled)
{
    CustomWarpData::drawControlGrids = enabled;
    if (enabled) {
        // Switching on rebuilds the table before the layer, whose size is taken from the table's
        // row and column counts. Switching off needs only the refresh.
        buildWarpTable();
        mScene->buildWarpLayer(warpTableRows(), warpTableColumns());
    }
    mScene->refreshLayersIfActive();
}

void CustomWarpItem::slotResetToCenter()
{
    mScene->resetToCenter();
    mScene->refreshLayersIfActive();
}

// ---- Shell: events, menu, theme ---------------------------------------------------------------

void CustomWarpItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Names the selected projector first, then publishes its settings, so that listeners already
    // know which editor the values belong to.
    emit sigCustWarpItemSelected(mData.mProjIP);
    updateControlPanel();
}

void CustomWarpItem::keyPressEvent(QKeyEvent *event)
{
    qDebug().noquote() << "[CustomWarpItem] keyPressEvent";
    // With nodes selected, the mesh widget sees each key first, and the shortcuts below are still
    // handled afterwards.
    if (!mMeshWidget->selectedGrids().isEmpty())
        mMeshWidget->forwardKeyPress(event);
    // The keypad flag is masked out so that arrow keys on the keypad count as unmodified. Ctrl
    // must be the only other modifier: Ctrl+Shift+Z matches neither branch.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_A:
            mScene->toggleSelectAll();
            slotGrapPoint();
            break;
        case Qt::Key_C:
            mMeshWidget->copyWarpLine();
            break;
        case Qt::Key_V:
            doPasteWarpLine();
            break;
        case Qt::Key_Y:
            doRedoMesh();
            break;
        case Qt::Key_Z:
            doUndoMesh();
            break;
        default:
            break;
        }
        return;
    }
    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The base class ignores these keys, which lets the event travel on to the parent
            // widget.
            QWidget::keyPressEvent(event);
            break;
        default:
            break;
        }
    }
}

void CustomWarpItem::keyReleaseEvent(QKeyEvent *event)
{
    if (!mMeshWidget->selectedGrids().isEmpty())
        mMeshWidget->forwardKeyRelease(event);
    QWidget::keyReleaseEvent(event);
}

void CustomWarpItem::paintEvent(QPaintEvent *)
{
    const QRect r = ui->graphicsView->contentsRect();
    // The scene rectangle follows the view's contents area at every paint, so a resize needs no
    // handling of its own.
    mScene->setSceneRect(r.x(), r.y(), r.width(), r.height());
}

void CustomWarpItem::resizeEvent(QResizeEvent *event) { QWidget::resizeEvent(event); }

void CustomWarpItem::buildContextMenu()
{
    mContextMenu = new QMenu(this);
    mContextMenu->addAction(ui->actionUndo);
    mContextMenu->addAction(ui->actionRedo);
    mContextMenu->addSeparator();
    mContextMenu->addAction(ui->actionAddVLine);
    mContextMenu->addAction(ui->actionAddHLine);
    mContextMenu->addAction(ui->actionDelVLine);
    mContextMenu->addAction(ui->actionDelHLine);
    // Only undo, redo and the four line actions were added to the menu above; the remaining
    // actions are just connected to their slots here.
    connect(ui->actionUndo, &QAction::triggered, this, &CustomWarpItem::doUndoMesh);
    connect(ui->actionRedo, &QAction::triggered, this, &CustomWarpItem::doRedoMesh);
    connect(ui->actionCopy, &QAction::triggered, this, &CustomWarpItem::doCopyWarpLine);
    connect(ui->actionPaste, &QAction::triggered, this, &CustomWarpItem::doPasteWarpLine);
    connect(ui->actionAlignGrids, &QAction::triggered, this, &CustomWarpItem::doAlignSelectedGrids);
    connect(ui->actionResetGrids, &QAction::triggered, this, &CustomWarpItem::doResetSelectedGrids);
    connect(ui->actionRowSymmetry, &QAction::triggered, this, &CustomWarpItem::doRowGridsSymmetry);
    connect(ui->actionColumnSymmetry, &QAction::triggered, this, &CustomWarpItem::doColumnGridsSymmetry);
    connect(ui->actionRowEvenly, &QAction::triggered, this, &CustomWarpItem::doRowGridsEvenly);
    connect(ui->actionColumnEvenly, &QAction::triggered, this, &CustomWarpItem::doColumnGridsEvenly);
    connect(ui->actionAddVLine, &QAction::triggered, this, &CustomWarpItem::slotAddVLine);
    connect(ui->actionAddHLine, &QAction::triggered, this, &CustomWarpItem::slotAddHLine);
    connect(ui->actionDelVLine, &QAction::triggered, this, &CustomWarpItem::slotDelVLine);
    connect(ui->actionDelHLine, &QAction::triggered, this, &CustomWarpItem::slotDelHLine);
    applyThemeIcons();
}

void CustomWarpItem::on_CustomWarpItem_customContextMenuRequested(QPoint pos)
{
    // The states are worked out afresh each time the menu opens. Undo depends on the grid's
    // snapshots, redo on the scene's own stack.
    ui->actionUndo->setEnabled(mGrid->snapshotCount() > 0);
    ui->actionRedo->setEnabled(!mScene->redoStack().isEmpty());
    const int selected = mMeshWidget->selectedGrids().size();
    ui->actionCopy->setEnabled(selected > 0);
    ui->actionResetGrids->setEnabled(selected > 0);
    ui->actionRowSymmetry->setEnabled(selected > 0);
    ui->actionColumnSymmetry->setEnabled(selected > 0);
    // Aligning takes at least three selected nodes: with two the entry stays grey, while copy,
    // reset and symmetry need just one.
    ui->actionAlignGrids->setEnabled(selected > 2);
    // Spreading evenly depends on whole selected lines, not on the number of selected nodes.
    ui->actionRowEvenly->setEnabled(!mMeshWidget->selectedHLines().isEmpty());
    ui->actionColumnEvenly->setEnabled(!mMeshWidget->selectedVLines().isEmpty());
    ui->actionPaste->setEnabled(!mMeshWidget->copiedGrids().isEmpty());
    ui->actionAddVLine->setVisible(false);
    ui->actionAddHLine->setVisible(false);
    ui->actionDelVLine->setVisible(false);
    ui->actionDelHLine->setVisible(false);
    // popup() expects screen coordinates, hence the mapping, and returns at once without waiting
    // for a choice.
    mContextMenu->popup(mapToGlobal(pos));
}

QString CustomWarpItem::themeIconPath(const QString &name, int theme)
{
    // Theme 0 turns "AlignGrids" into ":/images/AlignGrids_1_bb.png" and theme 1 into
    // ":/images/AlignGrids_1_wb.png"; any other theme uses the name without a suffix.
    const QString suffix = theme == 0 ? QStringLiteral("_1_bb") : theme == 1 ? QStringLiteral("_1_wb") : QString();
    return QStringLiteral(":/images/%1").arg(name + suffix) + QStringLiteral(".png");
}

void CustomWarpItem::applyThemeIcons()
{
    const struct
    {
        QAction *action;
        const char *name;
    } icons[] = {
        {ui->actionAlignGrids, "AlignGrids"},      {ui->actionResetGrids, "ResetSelected"},
        {ui->actionRowSymmetry, "SymmetryColumn"}, {ui->actionColumnSymmetry, "SymmetryRow"},
        {ui->actionRowEvenly, "Spread-evenH"},     {ui->actionColumnEvenly, "Spread-evenV"},
    };
    for (const auto &entry : icons)
        entry.action->setIcon(QIcon(QPixmap(themeIconPath(QLatin1String(entry.name), mTheme))));
}

void CustomWarpItem::slotChangeTheme(int theme)
{
    // Stored first because applyThemeIcons() reads mTheme.
    mTheme = theme;
    applyThemeIcons();
}

void CustomWarpItem::changeEvent(QEvent *event)
{
    // The context menu's actions come from the form.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi() puts the form's own texts back, the title label's among them, so the
        // projector caption has to be set again after it.
        refreshTitle();
    }
    QWidget::changeEvent(event);
}
