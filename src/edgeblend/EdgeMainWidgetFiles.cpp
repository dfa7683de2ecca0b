// The edge-blend page's blend files: opening and saving them, the local
// copies and drawings in the user data folder, the project's User Mappings
// record, and the requests that the single item's transfer carries out.
#include "EdgeMainWidget.h"

#include "catalogue/CatalogueLookup.h"
#include "BlendFileTransfer.h"
#include "DbfFile.h"
#include "EdgeBlendHost.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "EdgeMainItem.h"
#include "EdgeMultiMain.h"
#include "FileUtil.h"
#include "UserMappingRecord.h"
#include "common/globals.h"
#include "widgets/CMsgBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {
// The path is put together from the global dataDir on each call, so it follows the folder in force
// at that moment and is not fixed when the program starts.
QString inData(const char *name)
{
    return dataDir + QLatin1Char('/') + QLatin1String(name);
}
// These names are fixed and carry no projector, so one set of picture files serves every projector
// in turn. What belongs to a single projector is kept in UserMappingRecord; the files here just
// hold the latest picture made.
QString gainDrawingFile() { return inData("$Tmp_DbD_EB.png"); }
QString gainTransferImage() { return inData("$Tmp_DbD_EB_DH.png"); }
QString biasDrawingFile() { return inData("$Tmp_DbD_Bias.png"); }

// A file that is missing or cannot be read as an image gives a null pixmap and no error, and the
// callers pass that on to the record and the previews as "no picture".
QPixmap pixmapOf(const QString &path)
{
    QPixmap pixmap;
    pixmap.load(path);
    return pixmap;
}
} // namespace

// --- the record ---

QPixmap EdgeMainWidget::loadBlendGainUIDrawing(const QString &ip)
{
    // The current record is asked for again on each call here and in the functions below. Nothing
    // holds on to a record, so a change of project between two calls takes effect with the second.
    return UserMappingRecord::current().loadBlendGainUIDrawing(ip);
}

QPixmap EdgeMainWidget::loadBlendBiasUIDrawing(const QString &ip)
{
    return UserMappingRecord::current().loadBlendBiasUIDrawing(ip);
}

void EdgeMainWidget::saveBlendGainUIDrawing(const QString &ip, const QPixmap &drawing)
{
    UserMappingRecord::current().saveBlendGainUIDrawing(ip, drawing);
}

void EdgeMainWidget::saveBlendGainXferFile(const QString &ip, const QString &dbfPath, const QString &transferImagePath)
{
    UserMappingRecord::current().saveBlendGainXferFile(ip, dbfPath, transferImagePath);
}

void EdgeMainWidget::saveBlendBiasUIDrawing(const QString &ip, const QPixmap &drawing)
{
    UserMappingRecord::current().saveBlendBiasUIDrawing(ip, drawing);
}

void EdgeMainWidget::saveBlendBiasXferFile(const QString &ip, const QString &biasPath)
{
    UserMappingRecord::current().saveBlendBiasXferFile(ip, biasPath);
}

// The upload calls this before it looks at the target, so the file it checks and sends comes from
// the record of this ip.
bool EdgeMainWidget::restoreGain(const QString &ip, const QString &target) const
{
    return UserMappingRecord::current().restoreGain(ip, target);
}

bool EdgeMainWidget::restoreBias(const QString &ip, const QString &target) const
{
    return UserMappingRecord::current().restoreBias(ip, target);
}

// --- gain files and their pictures ---

bool EdgeMainWidget::checkResolutionMatched(const QString &path, const QString &ip) const
{
    // An empty ip stands for the single item's projector. Without a single item it stays empty and
    // is looked up as such.
    const QString projector = ip.isEmpty() && mSingle ? mSingle->ip() : ip;
    const QSize panel = mHost->panelContext().registry->catalogue().getEffectiveResolution(projector);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "[EdgeMainWidget] checkResolutionMatched: DBF file open fail: " << path;
        return false;
    }
    // The header alone decides; the rest of the file is not read here. Damage further in is found
    // by DbfFile::readDbfImage, which openDbfGainFile calls first.
    const QByteArray head = file.read(DbfFile::HeaderSize);
    if (!head.startsWith("DBF")) {
        qDebug() << "[EdgeMainWidget] checkResolutionMatched: DBF header mismatch";
        return false;
    }
    // The class is the fifth byte. A file that ends right after "DBF" passes the test above with 3
    // bytes, so the size is checked before at(4) and such a file counts as class 0.
    return DbfFile::classFits(head.size() > 4 ? head.at(4) : 0, panel);
}

// False means either that the file could not be read, and then nothing is written, or that the
// picture could not be saved. QImage::save takes the format from the suffix of imagePath.
bool EdgeMainWidget::saveDbfAsImage(const QString &dbfPath, const QString &imagePath)
{
    const QImage image = DbfFile::readDbfImage(dbfPath);
    return !image.isNull() && image.save(imagePath);
}

// Reads the file anew, so it does not depend on saveDbfAsImage having run. The picture goes
// through splitTenBitImage before it is saved.
bool EdgeMainWidget::saveDbfAsDoubleHeightImage(const QString &dbfPath, const QString &imagePath)
{
    const QImage image = DbfFile::readDbfImage(dbfPath);
    return !image.isNull() && EdgeBlend::splitTenBitImage(image).save(imagePath);
}

// A replaced notice takes over completely: no box opens as well, so code that sets one can run the
// page without waiting for a user.
void EdgeMainWidget::notice(const QString &text)
{
    if (mNotice) {
        mNotice(text);
        return;
    }
    CMsgBox::ask(this, tr("Attention"), text, QDialogButtonBox::Ok);
}

bool EdgeMainWidget::confirm(const QString &title, const QString &text)
{
    if (mConfirm)
        return mConfirm(title, text);
    // Any answer but OK counts as a refusal, including a box closed without a choice.
    return CMsgBox::ask(this, title, text, QDialogButtonBox::Ok | QDialogButtonBox::Cancel) == QDialogButtonBox::Ok;
}

// The ip is tested before the multi view is asked because getItemByIP answers an empty ip with the
// selected item, and a picture that names no projector would land on that preview. A projector
// without a preview in the multi view gives null and is passed over.
void EdgeMainWidget::showGainPicture(const QString &ip, const QPixmap &picture)
{
    mSingle->showBlendGainPicture(picture);
    EdgeMainItem *item = ip.isEmpty() ? nullptr : mMulti->getItemByIP(ip);
    if (item)
        item->showBlendGainPicture(picture);
}

void EdgeMainWidget::showBiasPicture(const QString &ip, const QPixmap &picture)
{
    mSingle->showBlendBiasPicture(picture);
    EdgeMainItem *item = ip.isEmpty() ? nullptr : mMulti->getItemByIP(ip);
    if (item)
        item->showBlendBiasPicture(picture);
}

// Both checks come before the copy, so a damaged or unfitting file leaves the local gain file, the
// record and the previews as they were. The record is written only after both pictures have been
// made from the local copy.
bool EdgeMainWidget::openDbfGainFile(const QString &ip, const QString &path)
{
    if (!QFileInfo(path).isFile() || !mSingle)
        return false;
    DbfFile::Check check;
    // Read for the verdict in check; the image itself is dropped here and read again from the
    // local copy further down.
    DbfFile::readDbfImage(path, &check);
    if (!check.ok) {
        notice(tr("The DBF file is damaged (%1).").arg(check.reason));
        return false;
    }
    if (!checkResolutionMatched(path, ip)) {
        notice(tr("The DBF file not match the current projector's resolution."));
        return false;
    }
    if (!FileUtil::copyFileStamped(path, BlendFileTransfer::localGainFile()))
        return false;
    // No picture of an earlier file may stand in for this one's.
    QFile::remove(gainDrawingFile());
    QFile::remove(gainTransferImage());
    if (!saveDbfAsImage(BlendFileTransfer::localGainFile(), gainDrawingFile())
        || !saveDbfAsDoubleHeightImage(BlendFileTransfer::localGainFile(), gainTransferImage()))
        return false;
    const QPixmap drawing = pixmapOf(gainDrawingFile());
    saveBlendGainUIDrawing(ip, drawing);
    // The record takes the gain file from the path the user opened, together with the
    // double-height picture; the plain drawing was stored by the call before.
    saveBlendGainXferFile(ip, path, gainTransferImage());
    showGainPicture(ip, drawing);
    return true;
}

// A bias file is itself loaded as the picture, so the drawing is a copy of it and needs no
// conversion such as the gain file goes through.
bool EdgeMainWidget::openDbfBiasFile(const QString &ip, const QString &path)
{
    if (!QFileInfo(path).isFile() || !mSingle)
        return false;
    if (!FileUtil::copyFileStamped(path, BlendFileTransfer::localBiasFile()))
        return false;
    FileUtil::copyFileStamped(path, biasDrawingFile());
    const QPixmap drawing = pixmapOf(biasDrawingFile());
    saveBlendBiasUIDrawing(ip, drawing);
    saveBlendBiasXferFile(ip, biasDrawingFile());
    showBiasPicture(ip, drawing);
    return true;
}

// --- requests of the panel ---

void EdgeMainWidget::slotDbfGainOpenFile(QString sIP, QString fileName)
{
    openDbfGainFile(sIP, fileName);
}

void EdgeMainWidget::slotDbfBiasOpenFile(QString sIP, QString fileName)
{
    openDbfBiasFile(sIP, fileName);
}

// Writes out what the last download left, not the local file that openDbfGainFile fills. Opening a
// file is therefore not enough to save one, and the user is told to download first.
void EdgeMainWidget::slotDbfGainSaveFile(QString fileName)
{
    if (!mSingle)
        return;
    if (QFileInfo::exists(BlendFileTransfer::downloadedGain()))
        FileUtil::copyFileStamped(BlendFileTransfer::downloadedGain(), fileName);
    else
        notice(tr("Please do DBF download before save as a DBF file."));
}

void EdgeMainWidget::slotDbfBiasSaveFile(QString fileName)
{
    if (!mSingle)
        return;
    qDebug() << "Copy from file: " << BlendFileTransfer::downloadedBias();
    if (QFileInfo::exists(BlendFileTransfer::downloadedBias()))
        FileUtil::copyFileStamped(BlendFileTransfer::downloadedBias(), fileName);
    else
        notice(tr("Please do DBF Bias download before save as a DBF Bias file."));
}

// Needs mSingle, which both callers test first. An empty ip passes because the transfer then
// simply goes to the single item's projector.
bool EdgeMainWidget::transferTargetFits(const QString &ip)
{
    // The single item's projector is the one the transfer reaches.
    if (ip.isEmpty() || ip == mSingle->ip())
        return true;
    notice(tr("The blend file of %1 cannot go to %2: select that projector first.").arg(ip, mSingle->ip()));
    return false;
}

void EdgeMainWidget::slotDbfUploadToProjector(QString sIP, EdgeBlend::DbfType type)
{
    // The order matters: transferTargetFits uses mSingle and may show a notice, so it runs last
    // and a hidden page stays silent.
    if (!isVisible() || !mSingle || !transferTargetFits(sIP))
        return;
    const QString ip = sIP.isEmpty() ? mSingle->ip() : sIP;
    // The question belongs to the panel's button; its texts keep the panel's
    // translations.
    if (type == EdgeBlend::DbfGain) {
        const QString target = BlendFileTransfer::localGainFile();
        // The local gain file is shared by all projectors and may hold what was last opened for
        // another one. Rebuilding it from the record of ip first makes the upload send that
        // projector's own file.
        if (!restoreGain(ip, target) || !QFileInfo::exists(target)) {
            notice(tr("Please open a DBF Blend file before operation."));
            return;
        }
        // Checked again although opening a file checks it too, because the file now comes from the
        // record and the projector's panel may differ from the one it was opened for.
        if (!checkResolutionMatched(target, ip)) {
            notice(tr("The DBF file not match the current projector's resolution."));
            return;
        }
        if (confirm(QCoreApplication::translate("EdgeWidget", "Write DBF (Gain) File"),
                    QCoreApplication::translate("EdgeWidget",
                                                "Are you sure you want to upload DBF (Gain) file to the projector ?")))
            mSingle->slotUploadDBFGainFile(target);
    } else if (type == EdgeBlend::DbfBias) {
        const QString target = BlendFileTransfer::localBiasFile();
        if (!restoreBias(ip, target) || !QFileInfo::exists(target)) {
            notice(tr("Please open a DBF Bias file before operation."));
            return;
        }
        if (confirm(QCoreApplication::translate("EdgeWidget", "Write DBF (Bias) File"),
                    QCoreApplication::translate("EdgeWidget",
                                                "Are you sure you want to upload DBF (Bias) file to the projector ?")))
            mSingle->slotUploadDBFBiasFile(target);
    }
}

void EdgeMainWidget::slotDbfDownloadFromProjector(EdgeBlend::DbfType type, QString fileName)
{
    if (!isVisible())
        return;
    mDownloadFileName = fileName;
    if (!mSingle)
        return;
    if (type == EdgeBlend::DbfGain)
        mSingle->slotDownloadDBFGainFile(fileName);
    else if (type == EdgeBlend::DbfBias)
        mSingle->slotDownloadDBFBiasFile(fileName);
}

void EdgeMainWidget::slotDbfDeleteInProjector(QString sIP, EdgeBlend::DbfType type)
{
    // No file is involved, so the target is the one thing to check: a request named for another
    // projector would otherwise delete on the single item's one.
    if (!mSingle || !transferTargetFits(sIP))
        return;
    if (type == EdgeBlend::DbfGain)
        mSingle->slotDeleteDBFGain();
    else if (type == EdgeBlend::DbfBias)
        mSingle->slotDeleteDBFBias();
}

// --- results of the single item's transfers ---

void EdgeMainWidget::slotDBFGainReceived(QString sIP, QString dbfPath)
{
    // The pictures may still be those of another projector. They go first, so that a file that
    // cannot be read leaves none behind; the method then returns with the record and previews
    // unchanged.
    QFile::remove(gainDrawingFile());
    QFile::remove(gainTransferImage());
    if (!saveDbfAsImage(dbfPath, gainDrawingFile()) || !saveDbfAsDoubleHeightImage(dbfPath, gainTransferImage()))
        return;
    const QPixmap drawing = pixmapOf(gainDrawingFile());
    saveBlendGainUIDrawing(sIP, drawing);
    saveBlendGainXferFile(sIP, dbfPath, gainTransferImage());
    showGainPicture(sIP, drawing);
}

// Goes through the same steps as a received file, with a null picture and empty paths, so that
// neither the record nor the previews go on showing a blend the projector no longer holds.
void EdgeMainWidget::slotDBFGainEmpty(QString sIP)
{
    FileUtil::emptyFile(gainDrawingFile());
    saveBlendGainUIDrawing(sIP, QPixmap());
    saveBlendGainXferFile(sIP, QString(), QString());
    showGainPicture(sIP, QPixmap());
}

void EdgeMainWidget::slotDBFBiasReceived(QString sIP, QString blbPath)
{
    if (!mSingle)
        return;
    FileUtil::copyFileStamped(blbPath, biasDrawingFile());
    // Loaded from the copy just made, so the copy has to come first.
    const QPixmap drawing = pixmapOf(biasDrawingFile());
    saveBlendBiasUIDrawing(sIP, drawing);
    saveBlendBiasXferFile(sIP, blbPath);
    showBiasPicture(sIP, drawing);
}

// Clears the drawing and the downloaded file as well as the record, the bias counterpart of
// slotDBFGainEmpty.
void EdgeMainWidget::slotDBFBiasEmpty(QString sIP)
{
    FileUtil::emptyFile(biasDrawingFile());
    FileUtil::emptyFile(BlendFileTransfer::downloadedBias());
    saveBlendBiasUIDrawing(sIP, QPixmap());
    saveBlendBiasXferFile(sIP, QString());
    showBiasPicture(sIP, QPixmap());
}
