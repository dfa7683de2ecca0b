// Projector commands and transfers of the custom warp editor: the item's
// slots hand them to its projector link, which runs the sequences.

#include "customwarp/CustomWarpItem.h"
#include "catalogue/CatalogueLookup.h"

#include "customwarp/CustomWarpHost.h"
#include "customwarp/CustomWarpLink.h"
#include "warp/mesh/MeshModel.h"
#include "warpeditor/MeshScene.h"

// Fills the callback table through which the link reaches the catalogue, the editor's files and
// the scene, then passes the link's signals on to the item. The link itself knows neither the
// item's type nor its scene.
CustomWarpLink *CustomWarpItem::createLink()
{
    CustomWarpLinkHost h;
    // The lambdas capture this local pointer by value, so they go on using the host that was set
    // when the link was created.
    CustomWarpHost *host = mHost;
    h.functionOf = [host](const QString &name) { return host->lookup().functionOfObject(name); };
    h.opOf = [host](const QString &function, const QString &ip) { return host->lookup().cmdName2opByIP(function, ip); };
    h.catalogueValue = [host](const QString &ip, const QString &function) {
        return host->lookup().getCMDitemByColumnKeyByIP(ip, 3, function, 1);
    };
    h.smoothPicture = [host](const QString &ip) { return host->lookup().getSmoothPictureValue(ip); };
    h.modelName = [host](const QString &ip) { return host->lookup().getModelNameByIP(ip); };
    h.log = [host](const QString &text) { host->displayLogMessage(text); };
    h.status = [host](const QString &text) { host->displayStatusMessage(text); };
    // A false result makes the link give up the sequence before any command has gone out, so it
    // must mean that there is no usable file.
    h.writeWarpText = [this](int slot, const QString &path) { return writeWarpTextFile(slot, path); };
    h.writeWarpXml = [this](int slot, const QString &path) { return writeSurfaceMeshFile(slot, path); };
    h.openReceivedFile = [this](const QString &path) { openReceivedFile(path); };
    h.saveToProject = [this] { saveMeshToProject(); };
    // Without a scene the selection is empty, which the link treats like a selection with no
    // nodes.
    h.selection = [this] { return mScene ? mScene->selectedGrids().toList() : QList<int>(); };
    h.selectNode = [this](int node) {
        if (mScene)
            mScene->selectNode(node);
    };
    h.grabPointLine = [this](const QList<int> &selection) { return grabPointLine(selection); };
    h.dialogParent = [host] { return host->dialogParent(); };
    h.warpError = [this] { return mLastWarpError; };
    // The item is the QObject parent, so Qt deletes the link together with it.
    auto *link = new CustomWarpLink(h, this);
    connect(link, &CustomWarpLink::sigEnableWarpControls, this, &CustomWarpItem::sigEnableWarpControls);
    connect(link, &CustomWarpLink::sigSetNeedWrite, this, &CustomWarpItem::sigSetNeedWrite);
    connect(link, &CustomWarpLink::sigOpenFromProject, this, &CustomWarpItem::openFromProject);
    return link;
}

// Hands the link the current projector data. The slots below call it before each request, since
// the data may have changed since the last one; mLink must already exist.
void CustomWarpItem::bindLink()
{
    mLink->setProjector(mData.mProjIP, mData.mTcpPort, mData.mTransferIP, mData.mLeading, mData.mIChip,
                        mData.mDctVersion);
}

QString CustomWarpItem::grabPointLine(const QList<int> &selection) const
{
    // Here the selection counts the nodes of the mesh itself, row by row, so the mesh dimensions
    // are enough to build the line.
    if (!isChip472())
        return CustomWarpLink::makeGrabPointCmd(mData.mMeshColumns, mData.mMeshRows, selection);
    // On the 33 x 33 lattice: the lattice columns and rows that carry control nodes.
    QList<int> columns, rows;
    for (int c = 0; c < 33; ++c) {
        for (int r = 0; r < 33; ++r) {
            // The table is indexed by row, then column. The bounds tests make a smaller or empty
            // table count as having no node at the missing places.
            if (r < mData.mNodeState.size() && c < mData.mNodeState[r].size() && mData.mNodeState[r][c]) {
                if (!columns.contains(c))
                    columns << c;
                if (!rows.contains(r))
                    rows << r;
            }
        }
    }
    // Columns drive the outer loop, so rows can be met out of order: nodes at column 0, row 16 and
    // column 1, row 0 give the rows 16, 0 before sorting.
    std::sort(columns.begin(), columns.end());
    std::sort(rows.begin(), rows.end());
    return CustomWarpLink::generateLongCmd472(columns, rows, selection);
}

// The editor's files, as the sequences need them (the file side is
// CustomWarpItemFiles.cpp).
bool CustomWarpItem::writeWarpTextFile(int slot, const QString &path)
{
    // Cleared first, so that a text found after a failure belongs to this attempt and not to an
    // earlier one.
    mLastWarpError.clear();
    // Every slot but 1 becomes '2'. The link's send and play return early for SlotOff and so do
    // not get here with it.
    return onAutoGenerateWarpFile(path, slot == 1 ? '1' : '2');
}

bool CustomWarpItem::writeSurfaceMeshFile(int slot, const QString &path)
{
    // The path already tells the slots apart, as the link asks for a separate temporary file for
    // each.
    Q_UNUSED(slot);
    return saveFile(path, false);
}

void CustomWarpItem::openReceivedFile(const QString &path)
{
    onFileAutoOpen(path);
}

// Tells whether an edit is still due to reach the projector: a play that is due, running or
// queued, or an upload under way. Reads and clears are not asked about.
bool CustomWarpItem::editOnItsWay() const
{
    if (mPlaysDue > 0)
        return true;
    return mLink && (mLink->playState() != 0 || mLink->playWaiting() || mLink->uploadState() != 0);
}

void CustomWarpItem::saveMeshToProject()
{
    saveToProject();
}

void CustomWarpItem::slotGrapPoint() { bindLink(); mLink->slotGrapPoint(); }
void CustomWarpItem::slotPlayWarpFile() { bindLink(); mLink->slotPlayWarpFile(); }
void CustomWarpItem::setWarpGridCmd(int gridCode) { bindLink(); mLink->setWarpGridCmd(gridCode); }
void CustomWarpItem::slotChangeWarpCmd(int slot, QString sObjName) { bindLink(); mLink->slotChangeWarpCmd(slot, sObjName); }
void CustomWarpItem::slotResetWarpCmd() { bindLink(); mLink->slotResetWarpCmd(); }
void CustomWarpItem::slotWriteWarpCmd(int slot) { bindLink(); mLink->slotWriteWarpCmd(slot); }
void CustomWarpItem::slotClearWarpCmd(int slot) { bindLink(); mLink->slotClearWarpCmd(slot); }
void CustomWarpItem::slotSendWarpCmd(int slot) { bindLink(); mLink->slotSendWarpCmd(slot); }
void CustomWarpItem::slotRecvWarpCmd(int slot) { bindLink(); mLink->slotRecvWarpCmd(slot); }
void CustomWarpItem::slotPlayWarpCmd() { bindLink(); mLink->slotPlayWarpCmd(); }
void CustomWarpItem::slotSendLongCmd(int flag) { bindLink(); mLink->slotSendLongCmd(flag); }
void CustomWarpItem::slotExeLongCmd() { bindLink(); mLink->slotExeLongCmd(); }

void CustomWarpItem::slotWarpSlotChanged(CustomWarp::WarpSlot slot, QString sObjName, bool runCmd, bool openFile)
{
    bindLink();
    // Set before the link is called, because the link may ask for the project to be opened during
    // the call, and the file engine then reads the slot from mData.
    mData.mWarpSlot = int(slot);
    mLink->slotWarpSlotChanged(slot, sObjName, runCmd, openFile);
}

void CustomWarpItem::slotUploadWarpFile(CustomWarp::WarpSlot slot)
{
    bindLink();
    // The link has the warp file written within this call, so the slot must be right beforehand.
    mData.mWarpSlot = int(slot);
    mLink->slotUploadWarpFile(slot);
}
void CustomWarpItem::slotDownloadWarpProject(CustomWarp::WarpSlot slot)
{
    bindLink();
    mData.mWarpSlot = int(slot);
    mLink->slotDownloadWarpProject(slot);
}
void CustomWarpItem::slotDeleteWarpFile(CustomWarp::WarpSlot slot) { bindLink(); mLink->slotDeleteWarpFile(slot); }
// A cancel sends no command, so the projector data is not handed over again.
void CustomWarpItem::slotCancelWarp() { mLink->slotCancelWarp(); }

// The scene takes the colour first, whether or not the projector has a matching command. The four
// colour slots below work the same way.
void CustomWarpItem::slotNodeColor(QColor color)
{
    if (mScene)
        mScene->setNodeColor(color);
    bindLink();
    mLink->slotNodeColor(color);
}

void CustomWarpItem::slotNodeBorder(QColor color)
{
    if (mScene)
        mScene->setNodeBorderColor(color);
    bindLink();
    mLink->slotNodeBorder(color);
}

void CustomWarpItem::slotSelectedNode(QColor color)
{
    if (mScene)
        mScene->setSelectedNodeColor(color);
    bindLink();
    mLink->slotSelectedNode(color);
}

void CustomWarpItem::slotSelectedBorder(QColor color)
{
    if (mScene)
        mScene->setSelectedBorderColor(color);
    bindLink();
    mLink->slotSelectedBorder(color);
}

void CustomWarpItem::slotLineColor(QColor color)
{
    if (mScene)
        mScene->setLineColor(color);
    bindLink();
    mLink->slotLineColor(color);
}

// 0 stands for no play under way and is also the answer while there is no link.
int CustomWarpItem::playWarpState() const
{
    return mLink ? mLink->playState() : 0;
}
