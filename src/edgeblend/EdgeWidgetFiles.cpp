// The edge-blend panel's user-mapping page: the blend gain and bias file
// buttons. They ask for a file or a confirmation and hand the request on;
// the page and its single item do the work.
#include "EdgeWidget.h"
#include "ui_EdgeWidget.h"

#include "common/globals.h"
#include "widgets/CMsgBox.h"

#include <QComboBox>
#include <QDebug>
#include <QFileDialog>

using namespace EdgeBlend;

namespace {
// The extension is tied to the kind of data: gain files are dbf, and whatever is not DbfGain is
// treated as bias and saved as png. Both the dialog filter and the suffix added by askSaveName
// come from here, so they cannot drift apart.
QString extensionOf(DbfType type)
{
    return type == DbfGain ? QStringLiteral("dbf") : QStringLiteral("png");
}

// Gives "DBF files (*.dbf)" for gain and "DBF Bias files (*.png)" for bias. The calls go through
// EdgeWidget::tr because a free function has no translation context of its own.
QString filterOf(DbfType type)
{
    return type == DbfGain ? EdgeWidget::tr("DBF files (*.%1)").arg(extensionOf(type))
                           : EdgeWidget::tr("DBF Bias files (*.%1)").arg(extensionOf(type));
}
} // namespace

// Replaces the real dialogs with callbacks. An empty function restores the built-in dialog, since
// each use tests the member before calling it.
void EdgeWidget::setFileDialogs(FileAsk ask, Confirm confirm)
{
    mAskFile = std::move(ask);
    mConfirm = std::move(confirm);
}

// Opening starts in the remembered project path as it stands, while proposedSavePath cuts off its
// last component.
QString EdgeWidget::proposedOpenPath() const
{
    const QString remembered = mSettings.value(QStringLiteral("defaultProjectDir")).toString();
    return remembered.isEmpty() ? dataDir : remembered;
}

QString EdgeWidget::proposedSavePath() const
{
    const QString remembered = mSettings.value(QStringLiteral("defaultProjectDir")).toString();
    // With a remembered path of /work/show the slash is at index 5, so the folder is /work and the
    // proposed file is /work/ followed by the projector's address.
    const int slash = remembered.lastIndexOf(QLatin1Char('/'));
    const QString folder = remembered.isEmpty() ? dataDir : slash >= 0 ? remembered.left(slash) : QString();
    return folder + QLatin1Char('/') + mIP;
}

// Only an explicit Ok counts as consent; any other result of the box is a refusal.
bool EdgeWidget::confirm(const QString &title, const QString &text)
{
    if (mConfirm)
        return mConfirm(title, text);
    return CMsgBox::ask(this, title, text, QDialogButtonBox::Ok | QDialogButtonBox::Cancel) == QDialogButtonBox::Ok;
}

// Shared by the download and save-as buttons, which differ only in the signal their emitter sends.
// The first argument of mAskFile is true for saving and false for opening.
void EdgeWidget::askSaveName(DbfType type, const QString &title, const char *logText,
                             const std::function<void(const QString &)> &emitter)
{
    const QString start = proposedSavePath();
    QString name = mAskFile ? mAskFile(true, title, start, filterOf(type))
                            : QFileDialog::getSaveFileName(this, title, start, filterOf(type));
    // An empty name means that the dialog was cancelled, so nothing is emitted. A replacement
    // callback has to keep to the same convention.
    if (name.isEmpty())
        return;
    // A name typed as "left" becomes "left.dbf" for gain or "left.png" for bias.
    if (!name.endsWith(extensionOf(type)))
        name += QLatin1Char('.') + extensionOf(type);
    qDebug() << logText << name;
    emitter(name);
}

// The name is passed on as chosen, without adding an extension. Both signals carry the projector
// selected when the dialog has closed, because mIP is read only at the emit.
void EdgeWidget::askOpenName(DbfType type, const QString &title, const char *logText)
{
    const QString start = proposedOpenPath();
    const QString name = mAskFile ? mAskFile(false, title, start, filterOf(type))
                                  : QFileDialog::getOpenFileName(this, title, start, filterOf(type));
    if (name.isEmpty())
        return;
    qDebug() << logText << name;
    if (type == DbfGain)
        emit sigDbfGainOpenFile(mIP, name);
    else
        emit sigDbfBiasOpenFile(mIP, name);
}

// The page asks before the upload, once it knows that there is a file to
// send: "Are you sure" is never followed by "there is nothing".
void EdgeWidget::on_toolButton_DBFGainUploadToProjector_clicked()
{
    emit sigDbfUploadToProjector(mIP, DbfGain);
}

void EdgeWidget::on_toolButton_DBFBiasUploadToProjector_clicked()
{
    emit sigDbfUploadToProjector(mIP, DbfBias);
}

// A refusal leaves both the file and the blend mode alone. After consent the delete request goes
// out first, and the blend box moves to its first entry 500 ms later.
void EdgeWidget::on_toolButton_DBFGainDelete_clicked()
{
    if (!confirm(tr("Delete DBF (Gain) File"), tr("Are you sure you want to delet DBF (Gain) file in the projector ?")))
        return;
    emit sigDbfDeleteInProjector(mIP, DbfGain);
    qDebug() << "comboboxEdgeBlend. index = " << ui->comboboxEdgeBlend->currentIndex();
    // Without its gain file the projector blends no more.
    later(500, [this] { ui->comboboxEdgeBlend->setCurrentIndex(0); });
}

// Unlike the gain delete, this leaves the blend mode as it is.
void EdgeWidget::on_toolButton_DBFBiasDelete_clicked()
{
    if (confirm(tr("Delete DBF (Bias) File"), tr("Are you sure you want to delet DBF (Bias) file in the projector ?")))
        emit sigDbfDeleteInProjector(mIP, DbfBias);
}

// The file name is settled before the transfer is requested, so a cancelled dialog starts none.
// The signal carries the type and the name but no projector address.
void EdgeWidget::on_toolButton_DBFGainDownloadFromProjector_clicked()
{
    askSaveName(DbfGain, tr("Save DBF file"), "[EdgeWidget] sigSaveDbfGainFile: ",
                [this](const QString &name) { emit sigDbfDownloadFromProjector(DbfGain, name); });
}

void EdgeWidget::on_toolButton_DBFBiasDownloadFromProjector_clicked()
{
    askSaveName(DbfBias, tr("Save DBF (Bias) file"), "[EdgeWidget] fileName = ",
                [this](const QString &name) { emit sigDbfDownloadFromProjector(DbfBias, name); });
}

// Save-as has a separate signal for each type, with the name as its only argument, where the
// download passes the type along.
void EdgeWidget::on_toolButton_DBFGainSaveFileAs_clicked()
{
    askSaveName(DbfGain, tr("Save DBF file"), "[EdgeWidget] sigSaveDbfGainFile: ",
                [this](const QString &name) { emit sigDbfGainSaveFile(name); });
}

void EdgeWidget::on_toolButton_DBFBiasSaveFileAs_clicked()
{
    askSaveName(DbfBias, tr("Save DBF (Bias) file"), "[EdgeWidget] sigSaveDbfBiasFile: ",
                [this](const QString &name) { emit sigDbfBiasSaveFile(name); });
}

void EdgeWidget::on_toolButton_DBFGainOpenFile_clicked()
{
    askOpenName(DbfGain, tr("Open DBF (Gain) file"), "[EdgeWidget] sigOpenDbfGainFile: ");
}

void EdgeWidget::on_toolButton_DBFBiasOpenFile_clicked()
{
    askOpenName(DbfBias, tr("Open DBF (Bias) file"), "[EdgeWidget] sigOpenDbfBiasFile: ");
}
