// Where a mask view's mask goes: the masking-project document (files, the
// project store, copy and paste between views), the masked image and the
// node lines for the projector, and the transfers of a memory slot.

#include "masking/MaskView.h"
#include "catalogue/CatalogueLookup.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSaveFile>

#include "masking/MaskDrafts.h"
#include "masking/MaskImage.h"
#include "masking/MaskUtils.h"
#include "masking/MaskingHost.h"
#include "masking/masking_parts.h"
#include "maskscene/MaskMemento.h"
#include "maskscene/MaskScene.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "project/Project.h"
#include "widgets/CMsgBox.h"

// ---- messages -----------------------------------------------------------------------------

void MaskView::warn(const QString &text)
{
    // The text is always logged, then goes either into the string mRefusalSink points to or into a
    // message box. loadReadMask and takeStoredMask set the sink so that a load runs without a box.
    // A second text overwrites the first, so the sink holds the last reason.
    qDebug().noquote() << "[MaskView]" << text;
    if (mRefusalSink) {
        *mRefusalSink = text;
        return;
    }
    CMsgBox::ask(this, tr("Mask Edit"), text, QDialogButtonBox::Ok, QSize());
}

// Ok gives an empty string, so callers ask for the text only after a failed read, as replaceMask
// does.
QString MaskView::refusal(MaskingJson::ReadResult result) const
{
    switch (result) {
    case MaskingJson::ReadResult::OtherPanel:
        return tr("This masking project was made for another panel size; the projector's panel is %1 x %2.")
            .arg(panelSize().width())
            .arg(panelSize().height());
    case MaskingJson::ReadResult::BadColor:
        return tr("The masking project names an edge colour that does not exist.");
    case MaskingJson::ReadResult::TooManyControls:
        return tr("An edge of the masking project has more than %1 control points.").arg(MaskingJson::maxControls);
    case MaskingJson::ReadResult::PictureTooLarge:
        return tr("A bitmap of the masking project is larger than the projector's panel.");
    case MaskingJson::ReadResult::Ok: break;
    }
    return QString();
}

// ---- the document -------------------------------------------------------------------------

MaskDocument MaskView::document() const
{
    // The counterpart of applyDocument: edges come from the scene, the switches from mCommon.
    // Saving, copying and the project store all take the mask from here, so a field handled in
    // only one of the two methods is lost on the way back.
    MaskDocument doc;
    doc.resolution = panelSize();
    for (const MaskEdge *e : mScene->edges()) {
        // The record is chosen by the edge's side and not by its place in the scene's list, so
        // applyDocument finds the right one whatever order the scene keeps.
        MaskEdgeRecord &r = doc.edges[e->side()];
        r.locked = e->isLocked();
        r.lineType = e->lineType();
        r.colorIndex = e->colorIndex();
        r.start = e->startPoint();
        r.end = e->endPoint();
        r.controls = e->controlPoints();
        r.tangents = e->tangents();
        r.enabled = mCommon.edgeEnabled[e->side()];
    }
    doc.lineActive = mCommon.lineActive;
    doc.lineInvert = mCommon.lineInvert;
    doc.bitmapActive = mCommon.bitmapActive;
    doc.bitmapInvert = mCommon.bitmapInvert;
    doc.bitmapLocked = mCommon.bitmapLocked;
    for (const MaskBitmapItem *b : mScene->bitmaps()) {
        MaskBitmapRecord r;
        r.position = b->position();
        r.size = QSize(b->width(), b->height());
        // The buffer writes the PNG straight into the record, so the record is appended only after
        // the picture has been saved.
        QBuffer buffer(&r.png);
        buffer.open(QIODevice::WriteOnly);
        b->scaledPicture().save(&buffer, "PNG");
        doc.bitmaps << r;
    }
    return doc;
}

void MaskView::writeMaskingJson(QJsonObject &rootObj) const { MaskingJson::write(document(), rootObj); }

// The document's bitmaps are added to whatever the scene holds. replaceMask therefore runs after
// resetView, while readMaskingJson applies the document to the view as it stands.
void MaskView::applyDocument(const MaskDocument &doc)
{
    for (MaskEdge *e : mScene->edges()) {
        const int side = e->side();
        const MaskEdgeRecord &r = doc.edges[side];
        e->reset();
        e->setLocked(r.locked);
        e->setColor(r.colorIndex);
        e->setLineType(r.lineType);
        e->setStartPoint(r.start);
        e->setEndPoint(r.end);
        // Tangents are handed over for Bezier edges only; an edge of another line type gets its
        // control points alone, even if its record carries tangents.
        if (r.lineType == Masking::Bezier)
            e->setControlPoints(r.controls, &r.tangents);
        else
            e->setControlPoints(r.controls);
        // A document without the switch keeps the view's (older files).
        if (r.enabled)
            mCommon.edgeEnabled[side] = *r.enabled;
        // mCommon keeps its own copy of type, lock and colour for each side. It is set together
        // with the edge so that both agree when applyMaskSettings runs below.
        mCommon.edgeLineType[side] = r.lineType;
        mCommon.edgeLocked[side] = r.locked;
        mCommon.edgeColor[side] = r.colorIndex;
    }
    // These four switches are optional in a document: an absent one leaves the value mCommon has
    // at this moment. The bitmap lock further down has no such absent state and is overwritten
    // each time.
    if (doc.lineActive)
        mCommon.lineActive = *doc.lineActive;
    if (doc.lineInvert)
        mCommon.lineInvert = *doc.lineInvert;
    if (doc.bitmapActive)
        mCommon.bitmapActive = *doc.bitmapActive;
    if (doc.bitmapInvert)
        mCommon.bitmapInvert = *doc.bitmapInvert;
    mCommon.bitmapLocked = doc.bitmapLocked;
    applyMaskSettings();
    // Each picture goes through the view's own addBitmapFromData, so three loaded bitmaps mean
    // three snapshots and three sigRenewAlignWarp. A record without PNG bytes is passed over, and
    // a picture the scene refuses does not stop the ones after it.
    for (const MaskBitmapRecord &b : doc.bitmaps)
        if (!b.png.isEmpty())
            addBitmapFromData(b.png, b.position.x(), b.position.y());
}

// The quiet way in: a refused document gives false without a message. It is read into a local
// document first, so the view has not been touched by then.
bool MaskView::readMaskingJson(const QJsonObject &rootObj)
{
    MaskDocument doc;
    if (MaskingJson::read(rootObj, panelSize(), doc) != MaskingJson::ReadResult::Ok)
        return false;
    applyDocument(doc);
    emit sigUpdateCommonByView();
    return true;
}

// The loud way in, used for files, paste and drafts: a refusal is told through warn. Redrawing is
// left to the caller, since each caller has its own follow-up steps.
bool MaskView::replaceMask(const QJsonObject &rootObj)
{
    MaskDocument doc;
    const MaskingJson::ReadResult result = MaskingJson::read(rootObj, panelSize(), doc);
    if (result != MaskingJson::ReadResult::Ok) {
        warn(refusal(result));
        return false;
    }
    // The old mask is given up only here, after the new one has been read without complaint.
    // Resetting any earlier would leave an empty view behind a refused project.
    resetView();
    applyDocument(doc);
    emit sigUpdateCommonByView();
    return true;
}

// The cross points are brought up to date with the new edges before the redraw, so that the redraw
// does not work with those of the mask just replaced.
bool MaskView::pasteView(const QJsonObject &rootObj)
{
    if (!replaceMask(rootObj))
        return false;
    mScene->updateCrossPoints();
    redrawMask();
    return true;
}

// The snapshot is taken after the scene has accepted the picture, so data it refuses leaves
// neither a snapshot nor a signal.
bool MaskView::addBitmapFromData(const QByteArray &bytes, int x, int y)
{
    if (!mScene->addBitmapFromData(bytes, x, y))
        return false;
    pushSnapshot(MaskMemento::BitmapAdded);
    emit sigRenewAlignWarp();
    return true;
}

// mLastLoadOk is cleared first and set only at the very end, so each early return counts as a
// failed load. slotDownloadStored and takeStoredMask read this flag because the return value does
// not reach them.
bool MaskView::slotLoadProjectFile(QString projectFile)
{
    mLastLoadOk = false;
    QFile file(projectFile);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(tr("Can not open project file."));
        return false;
    }
    QJsonObject root;
    if (!MaskingJson::parseText(file.readAll(), root)) {
        warn(tr("Invalid file for masking project."));
        return false;
    }
    if (!replaceMask(root))
        return false;
    redrawMask();
    emit sigRenewMaskControls();
    mLastLoadOk = true;
    return true;
}

// QSaveFile replaces the target only on commit, so a failed save leaves an existing file as it
// was. A write shorter than the text counts as a failure too.
bool MaskView::slotSaveProjectFile(QString projectFile)
{
    QSaveFile file(projectFile);
    const QByteArray text = MaskingJson::fileText(MaskingJson::toObject(document()));
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    warn(tr("Can not save project file %1: %2").arg(QDir::toNativeSeparators(projectFile), file.errorString()));
    return false;
}

// Copying starts from an empty object, so no key of an earlier copy can remain in it.
void MaskView::copyViewAction()
{
    mCopyObj = QJsonObject();
    writeMaskingJson(mCopyObj);
    emit sigCopyView(mCopyObj);
}

// The paste is asked for before the save; with directly connected receivers the store then gets
// the pasted mask and not the one before it.
void MaskView::pasteViewAction()
{
    emit sigPasteView();
    emit sigSaveJsonStrToBDK();
}

// ---- the masked image ---------------------------------------------------------------------

void MaskView::renderMaskedImage(QSharedPointer<QImage> &image, bool &withBitmaps)
{
    // The shades image stays null unless bitmaps are switched on and the scene has at least one.
    // withBitmaps tells the caller which case it was; the outline is rendered in both.
    const QSize panel = panelSize();
    MaskOutline outline;
    mScene->buildOutline(outline);
    withBitmaps = false;
    QImage shades;
    if (mCommon.bitmapActive) {
        withBitmaps = !mScene->bitmaps().isEmpty();
        if (withBitmaps) {
            shades = QImage(panel, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined content, so it is cleared before anything is painted. The
            // painter lives in this inner block and has ended by the time render reads the image.
            shades.fill(Qt::transparent);
            QPainter painter(&shades);
            mScene->drawBitmapShades(painter, QTransform());
        }
    }
    image = QSharedPointer<QImage>::create(
        MaskImage::render(panel, outline.polygon(), mCommon.lineActive, mCommon.lineInvert, &shades));
}

QImage MaskView::renderMaskedImage()
{
    QSharedPointer<QImage> image;
    bool withBitmaps = false;
    renderMaskedImage(image, withBitmaps);
    return image ? *image : QImage();
}

// The image format is taken from the file name's suffix: "mask.png" is written as "png". If the
// writer fails there is no commit, and a file already under that name stays.
bool MaskView::slotExportMaskedImage(QString fileName)
{
    const QImage image = renderMaskedImage();
    QSaveFile file(fileName);
    const QByteArray format = QFileInfo(fileName).suffix().toLatin1();
    if (!image.isNull() && file.open(QIODevice::WriteOnly)) {
        QImageWriter writer(&file, format);
        if (writer.write(image) && file.commit())
            return true;
        warn(tr("Can not export the masked image to %1: %2")
                 .arg(QDir::toNativeSeparators(fileName), writer.errorString()));
        return false;
    }
    warn(tr("Can not export the masked image to %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return false;
}

// ---- node lines ---------------------------------------------------------------------------

QStringList MaskView::nodeLines()
{
    // The crossings are recomputed first because they are read right below. The scene's items are
    // then reduced to plain pairs, points and rectangles, and MaskImage makes the text lines from
    // these.
    mScene->updateCrossPoints();
    QList<QPair<int, QPointF>> crossings;
    for (const MaskCrossPoint *cp : mScene->crossPoints())
        crossings << qMakePair(cp->corner(), cp->crossing());
    QList<MaskImage::EdgeNodes> edges;
    for (const MaskEdge *e : mScene->edges())
        edges << MaskImage::EdgeNodes{e->side(), e->controlPoints()};
    QList<QRect> rects;
    for (const MaskBitmapItem *b : mScene->bitmaps())
        rects << b->geometry();
    return MaskImage::nodeLines(crossings, edges, rects);
}

void MaskView::sendNodesToProjector()
{
    const QStringList lines = nodeLines();
    if (lines.isEmpty())
        return;
    const PanelContext *panel = mHost ? &mHost->panelContext() : nullptr;
    // A projector whose catalogue lacks this command is passed over with a log line only, and so
    // is a view without a host.
    if (!panel || panel->registry->catalogue().cmdNameNotFoundByIP(QStringLiteral("privateMaskingGrabPoint"), mProjectorIP)) {
        qDebug() << "Cmd for MaskingGrabPoint not exist.";
        return;
    }
    QString function = panel->registry->catalogue().functionOfObject(QStringLiteral("privateMaskingGrabPoint"));
    function.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const QString op = panel->registry->catalogue().cmdName2opByIP(function, mProjectorIP);
    const QString command = MaskImage::nodeCommand(op, lines);
    qDebug().noquote() << "[MaskView] Mask point = " << command
                       << "mMaskingCmd->getServiceIP() = " << mMaskingCmd->getServiceIP();
    // The search for the service address is queued ahead of the node command. The queue runs in
    // order, so the address can be known by the time the command's file has to be transferred.
    if (mMaskingCmd->getServiceIP().isEmpty())
        mMaskingCmd->exploreServiceIP();
    mMaskingCmd->addDelayedLongCmd(command);
}

// Switching on sends the edge colours at once; switching off only changes the flag and sends
// nothing.
void MaskView::setViewNodeEnabled(bool on)
{
    mViewNodeOn = on;
    if (on)
        sendNodeColors();
}

void MaskView::sendNodeColors()
{
    // The array is indexed by side, so sides must lie in 0 to 3. A side without an edge in the
    // scene keeps colour index 0.
    int colors[4] = {0, 0, 0, 0};
    for (const MaskEdge *e : mScene->edges())
        colors[e->side()] = e->colorIndex();
    mMaskingCmd->setNodeColor(MaskImage::nodeColors(colors));
}

void MaskView::clearNodes() { mMaskingCmd->clearNodes(); }

// ---- memory slots and the project store -----------------------------------------------------

void MaskView::createProgressDialog()
{
    QWidget *owner = mHost ? mHost->dialogParent() : nullptr;
    mProgressDialog = new QProgressDialog(tr("Transferring in progress..."), tr("Cancel"), 0, 100, owner);
    mProgressDialog->setWindowTitle(tr("Masking"));
    mProgressDialog->setWindowModality(Qt::WindowModal);
    mProgressDialog->setMinimumSize(400, 200);
    mProgressDialog->setWindowFlags(mProgressDialog->windowFlags() | Qt::FramelessWindowHint);
    mProgressBar = new QProgressBar(mProgressDialog);
    mProgressBar->setTextVisible(true);
    mProgressBar->setValue(0);
    // The dialog takes ownership of this bar in place of its built-in one. The pointer is kept in
    // mProgressBar so that progress can be set on the bar directly.
    mProgressDialog->setBar(mProgressBar);
    // A progress dialog shows itself after its minimum duration unless it
    // was reset; the transfer shows it when it needs it.
    mProgressDialog->reset();
    mProgressDialog->close();
    // Gone with the view, though it belongs to the window.
    connect(this, &QObject::destroyed, mProgressDialog, &QObject::deleteLater);
}

void MaskView::slotUploadMaskedImage(Masking::MaskingSlot slot, QString slotObjName)
{
    mSlot = slot;
    mSlotObjName = slotObjName;
    mLastTransferError.clear();
    if (slot == Masking::SlotNone) {
        // No memory to write: the projector is told to show none.
        mOffWritePending = true;
        // The flag has to be up before this call: without a connected projector the procedure can
        // end before setSlot returns, and slotProcedureFinished would then not recognise it as an
        // "Off" write.
        mMaskingCmd->setSlot(slot, slotObjName);
        return;
    }
    const QString image = tempMaskBitmapPath(slot), json = tempMaskJsonPath(slot);
    // Both files of an earlier transfer are removed first, so that no stale mask lies under these
    // names if one of the two exports fails.
    QFile::remove(image);
    QFile::remove(json);
    // Nothing goes out that was not written completely (the export said why).
    if (!slotExportMaskedImage(image) || !slotSaveProjectFile(json)) {
        emit sigWriteEnded(slot, false, tr("the mask's files could not be made"));
        return;
    }
    if (mMaskingCmd->getServiceIP().isEmpty())
        mMaskingCmd->exploreServiceIP();
    mMaskingCmd->uploadSlot(slot, slotObjName);
}

// Only a successful upload clears the need to write; after a failure that state is left as it is
// and the reason goes along with the signal.
void MaskView::slotUploadSlotFinished(int slot, bool written)
{
    if (written)
        emit sigSetNeedWrite(false);
    emit sigWriteEnded(slot, written, written ? QString() : mLastTransferError);
}

// Two kinds of ends are passed on: a download that slotDownloadMaskProject counted, and the slot
// change of an "Off" write. A read needs both the transfer and the load: with done true but the
// file refused, sigReadEnded says false and carries mReadRefusal.
void MaskView::slotProcedureFinished(int type, int value, bool done)
{
    if (type == MaskingCommand::TypeDownload && mReadsPending > 0) {
        --mReadsPending;
        const bool read = done && mReadLoaded;
        QString why;
        if (!done)
            why = mLastTransferError;
        else if (!read)
            why = mReadRefusal.isEmpty() ? tr("the projector's file could not be loaded") : mReadRefusal;
        emit sigReadEnded(value, read, why);
        return;
    }
    // A change to another slot, or one to "Off" that did not come from slotUploadMaskedImage, ends
    // here without a sigWriteEnded.
    if (type != MaskingCommand::TypeSlotChange || value != Masking::SlotNone || !mOffWritePending)
        return;
    mOffWritePending = false;
    emit sigWriteEnded(Masking::SlotNone, done, done ? QString() : mLastTransferError);
}

void MaskView::slotDownloadMaskProject(Masking::MaskingSlot slot, QString slotObjName)
{
    mSlot = slot;
    mSlotObjName = slotObjName;
    if (slot == Masking::SlotNone) {
        // Memory "Off" keeps no mask: nothing is asked of the projector.
        emit sigReadEnded(Masking::SlotNone, false, QString());
        return;
    }
    mLastTransferError.clear();
    mReadRefusal.clear();
    mReadLoaded = false;
    // Counted before the request goes out, because a download that cannot start may report its end
    // before downloadSlot returns.
    ++mReadsPending;
    if (mMaskingCmd->getServiceIP().isEmpty())
        mMaskingCmd->exploreServiceIP();
    mMaskingCmd->downloadSlot(slot, slotObjName);
}

void MaskView::loadReadMask(const QString &path)
{
    // A refused file is said with the read's end, not in a box of its own.
    mReadRefusal.clear();
    // The sink is set for this one load only. If it stayed set, later messages of the view would
    // end up in the string and not be shown.
    mRefusalSink = &mReadRefusal;
    slotLoadProjectFile(path);
    mRefusalSink = nullptr;
}

void MaskView::slotDownloadStored()
{
    mReadLoaded = mLastLoadOk;
    // The projector's mask, loaded: the project keeps it, and the projector
    // has nothing the view lacks.
    if (!mLastLoadOk)
        return;
    // The order matters: with a memory chosen, saving emits sigSetNeedWrite(true), so the false
    // has to come after it.
    slotSaveJsonStrToBDK();
    emit sigSetNeedWrite(false);
}

void MaskView::slotPreviewImage()
{
    const QString image = tempMaskBitmapPath(mSlot);
    QFile::remove(image);
    if (!slotExportMaskedImage(image))
        return;
    if (mMaskingCmd->getServiceIP().isEmpty())
        mMaskingCmd->exploreServiceIP();
    // The image just exported is the one shown, whatever slot the transfer
    // last worked on.
    mMaskingCmd->previewImage(mSlot);
}

// The view is emptied at once, without waiting for the projector's answer to the queued delete.
void MaskView::slotDeleteMaskedImage(Masking::MaskingSlot slot)
{
    mMaskingCmd->deleteMaskedImage(slot);
    resetToEmptyMask();
}

// Tells the projector and then shows the slot's mask. Where the projector must not be sent a slot
// change, as in syncFromProject, slotMaskingSlotChanged1 is called alone.
void MaskView::slotMaskingSlotChanged(Masking::MaskingSlot slot, QString sObjName)
{
    mMaskingCmd->setSlot(slot, sObjName);
    slotMaskingSlotChanged1(slot, sObjName);
}

void MaskView::slotMaskingSlotChanged1(Masking::MaskingSlot slot, QString sObjName)
{
    // Set before anything is loaded, since slotGetJsonFileFromBDK looks up the text of mSlot.
    mSlot = slot;
    mSlotObjName = sObjName;
    if (slot == Masking::SlotNone) {
        showDraftOrEmpty();
        return;
    }
    // The projector left "Off": what was drawn there is kept in the memory
    // or was given up.
    drafts()->drop(mProjectorIP);
    if (slotGetJsonFileFromBDK())
        slotLoadProjectFile(tempMaskJsonPath(slot));
    else
        resetToEmptyMask();
}

MaskDrafts *MaskView::drafts() const { return MaskDrafts::of(mHost, const_cast<MaskView *>(this)); }

// Text that cannot be parsed fails silently, while a document that is refused is told through
// replaceMask. Success also redraws the view and renews the controls.
bool MaskView::replaceMaskWithText(const QString &text)
{
    QJsonObject root;
    if (!MaskingJson::parseText(text.toUtf8(), root) || !replaceMask(root))
        return false;
    mScene->updateCrossPoints();
    redrawMask();
    emit sigRenewMaskControls();
    return true;
}

// A draft that cannot be loaded is treated like a missing one: the view becomes empty.
void MaskView::showDraftOrEmpty()
{
    const QString draft = drafts()->text(mProjectorIP);
    if (draft.isEmpty() || !replaceMaskWithText(draft))
        resetToEmptyMask();
}

// With "Off" the mask goes to the drafts under the projector's address; with a memory it goes into
// the project under that slot. Only the second case raises the need to write.
void MaskView::slotSaveJsonStrToBDK()
{
    const QString text = MaskingJson::storeText(MaskingJson::toObject(document()));
    if (mSlot == Masking::SlotNone) {
        // No memory keeps it: the projector's other view finds it here.
        drafts()->setText(mProjectorIP, text);
        return;
    }
    qDebug() << "[MaskView] slotSaveJsonStrToBDK";
    if (!Project::saveMaskingSlotJson(mProjectorIP, mSlot, {qMakePair(QStringLiteral("StrJson"), text)}))
        qDebug().noquote() << "[MaskView] the project keeps no mask:" << Project::lastError();
    emit sigSetNeedWrite(true);
}

// Counts as unkept with "Off" when there is a bitmap, an edge end away from its default or a
// control point. Changed colours, locks or switches alone do not count.
bool MaskView::hasUnkeptMask() const
{
    if (mSlot != Masking::SlotNone)
        return false;
    if (!mScene->bitmaps().isEmpty())
        return true;
    for (const MaskEdge *e : mScene->edges()) {
        const EdgeCurve &c = e->curve();
        if (c.startPoint() != c.defaultStart() || c.endPoint() != c.defaultEnd() || c.controlPointCount() > 0)
            return true;
    }
    return false;
}

// Only the slot number changes before the save, so the mask now shown is stored under the new slot
// and nothing is loaded from it.
void MaskView::keepMaskIn(Masking::MaskingSlot slot)
{
    mSlot = slot;
    slotSaveJsonStrToBDK();
}

// Compares texts before it loads anything, so a mask that already matches the store is not reset
// and loaded again. An empty draft or an empty stored text leaves the view's mask in place.
void MaskView::syncFromProject()
{
    // The memory chosen meanwhile on the other page, with its mask.
    Masking::MaskingSlot chosen = Masking::SlotNone;
    if (storedSlot(mProjectorIP, chosen) && chosen != mSlot) {
        slotMaskingSlotChanged1(chosen, mSlotObjName);
        return;
    }
    const QString shown = MaskingJson::storeText(MaskingJson::toObject(document()));
    if (mSlot == Masking::SlotNone) {
        const QString draft = drafts()->text(mProjectorIP);
        if (!draft.isEmpty() && draft != shown)
            replaceMaskWithText(draft);
        return;
    }
    const QString stored =
        Project::loadMaskingSlotJson(mProjectorIP, QString::number(int(mSlot)), QStringLiteral("StrJson"));
    if (stored.isEmpty() || stored == shown)
        return;
    slotMaskingSlotChanged1(mSlot, mSlotObjName);
}

// followProjector returns no result here, so success is read from the state it leaves: a completed
// load, a slot other than "Off" and the wanted address. The reason is optional, and a refusal
// caught by the sink takes precedence over the general text.
bool MaskView::takeStoredMask(const QString &ip, QString *why)
{
    QString refused;
    mLastLoadOk = false;
    mRefusalSink = &refused;
    followProjector(ip);
    mRefusalSink = nullptr;
    if (mLastLoadOk && mSlot != Masking::SlotNone && mProjectorIP == ip)
        return true;
    if (why)
        *why = refused.isEmpty() ? tr("the project keeps no mask for its memory") : refused;
    return false;
}

// The stored text is written to the slot's temporary file in indented form, so that it can be
// loaded like any project file; text that is not JSON gives an empty file. The result tells
// whether the project had text for the slot.
bool MaskView::slotGetJsonFileFromBDK()
{
    const QString text =
        Project::loadMaskingSlotJson(mProjectorIP, QString::number(int(mSlot)), QStringLiteral("StrJson"));
    if (text.isEmpty())
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    const QString path = tempMaskJsonPath(mSlot);
    QFile::remove(path);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(doc.isNull() ? QByteArray() : doc.toJson(QJsonDocument::Indented));
    return true;
}
