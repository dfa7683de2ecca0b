// The masking panel's action controls: the four edges, the line-mask and
// bitmap switches, the bitmap tools, the memory-slot transfers, preview and
// node display, and the masking-project files. Each handler updates the
// controls that depend on it, emits what changed and, for a change of the
// mask itself, sigSaveJsonStrToBDK (the page then stores the mask).

#include "masking/MaskingWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QToolButton>

#include "common/globals.h"
#include "masking/ColorSelectDialog.h"
#include "masking/MaskUtils.h"
#include "masking/MaskingCommon.h"
#include "masking/MaskingHost.h"
#include "ui_MaskingWidget.h"
#include "widgets/CMsgBox.h"

namespace {

// The upload and download signals carry this name beside the slot, as their slotObjName argument;
// the delete signal sends the slot alone.
const QString kMemoryControl = QStringLiteral("comboboxMaskingMemory");

// The wrapper gives Qt's function exactly the FileDialog signature. QFileDialog::getOpenFileName
// has further default parameters, so its own address does not fit that pointer type. A cancelled
// dialog comes back as an empty string, which the handlers test for.
QString openWithDialog(QWidget *parent, const QString &title, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString saveWithDialog(QWidget *parent, const QString &title, const QString &proposed, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, proposed, filter);
}

bool pickWithDialog(Masking::ColorEnum &out, Masking::ColorEnum initial) { return ColorSelectDialog::exec(out, initial); }

// These three pointers are shared by all panels of the process. They start at the real dialogs and
// the setters below turn a null into the real one again, so the handlers call them without a null
// check.
MaskingWidget::FileDialog sOpenDialog = &openWithDialog;
MaskingWidget::FileDialog sSaveDialog = &saveWithDialog;
MaskingWidget::ColorPicker sColorPicker = &pickWithDialog;

} // namespace

void MaskingWidget::setFileDialogs(FileDialog open, FileDialog save)
{
    // The two arguments are independent: passing a replacement and nullptr swaps the open dialog
    // and puts the real save dialog back.
    sOpenDialog = open ? open : &openWithDialog;
    sSaveDialog = save ? save : &saveWithDialog;
}

void MaskingWidget::setColorPicker(ColorPicker picker)
{
    sColorPicker = picker ? picker : &pickWithDialog;
}

// ---- the four edges -----------------------------------------------------------------------

// Which controls may be used follows from the switches shown: an edge's
// switch while the line mask is active, its type and colour while the edge
// is on too; the bitmap tools while the bitmaps are not locked.
void MaskingWidget::applyEnablingRules()
{
    // Both arrays and mColorWidgets are indexed by the edge's number, so their order has to stay
    // left, top, right, bottom like the loop's.
    QCheckBox *ons[4] = {ui->checkBox_LeftOn, ui->checkBox_TopOn, ui->checkBox_RightOn, ui->checkBox_BottomOn};
    QComboBox *types[4] = {ui->comboBox_LeftEdgeType, ui->comboBox_TopEdgeType, ui->comboBox_RightEdgeType,
                           ui->comboBox_BottomEdgeType};
    const bool active = ui->checkBox_LineActive->isChecked();
    for (int side = Masking::Left; side <= Masking::Bottom; ++side) {
        // With the line mask active and the left edge off, the left switch stays usable while its
        // type and colour are greyed. With the line mask inactive all three are greyed, whatever
        // the edge's own switch says.
        ons[side]->setEnabled(active);
        types[side]->setEnabled(active && ons[side]->isChecked());
        mColorWidgets.at(side)->setEnabled(active && ons[side]->isChecked());
    }
    const bool locked = ui->toolButton_BitmapLock->isChecked();
    ui->checkBox_BitmapActive->setEnabled(!locked);
    ui->toolButton_BitmapAdd->setEnabled(!locked);
    // Delete is only ever turned off here. This method also runs after edge and line-mask changes,
    // and an enable at this point would switch delete on at each of them; unlocking does that in
    // on_toolButton_BitmapLock_toggled.
    if (locked)
        ui->toolButton_BitmapDel->setEnabled(false);
}

void MaskingWidget::edgeEnabled(Masking::EdgeType side, bool checked)
{
    // The check box already has its new state when toggled arrives, so the rules can read it from
    // the control and need no argument.
    applyEnablingRules();
    emit sigChangeEdgeEnabled(side, checked);
    saved();
}

// Qt emits toggled for a setChecked() from code too, if the state really changes. Code that sets
// these boxes without blocking their signals therefore runs the whole handler, including the
// request to store the mask.
void MaskingWidget::on_checkBox_LeftOn_toggled(bool checked) { edgeEnabled(Masking::Left, checked); }
void MaskingWidget::on_checkBox_TopOn_toggled(bool checked) { edgeEnabled(Masking::Top, checked); }
void MaskingWidget::on_checkBox_RightOn_toggled(bool checked) { edgeEnabled(Masking::Right, checked); }
void MaskingWidget::on_checkBox_BottomOn_toggled(bool checked) { edgeEnabled(Masking::Bottom, checked); }

void MaskingWidget::lineTypeChanged(Masking::EdgeType side, int index)
{
    // A combo box reports -1 when it is cleared or has no current item, which is no line type and
    // must not be cast to one.
    if (index < 0)
        return;
    // The item's position is taken as the LineType value, so the entries in the form have to keep
    // the order of that enumeration.
    emit sigChangeLineType(side, Masking::LineType(index));
    saved();
}

void MaskingWidget::on_comboBox_LeftEdgeType_currentIndexChanged(int index) { lineTypeChanged(Masking::Left, index); }
void MaskingWidget::on_comboBox_TopEdgeType_currentIndexChanged(int index) { lineTypeChanged(Masking::Top, index); }
void MaskingWidget::on_comboBox_RightEdgeType_currentIndexChanged(int index) { lineTypeChanged(Masking::Right, index); }
void MaskingWidget::on_comboBox_BottomEdgeType_currentIndexChanged(int index)
{
    lineTypeChanged(Masking::Bottom, index);
}

void MaskingWidget::on_toolButton_LeftReset_clicked()
{
    // The change is emitted before saved() here and in the other handlers: with direct connections
    // the receivers have applied it by the time the mask is to be stored.
    emit sigResetLine(Masking::Left);
    saved();
}

void MaskingWidget::on_toolButton_TopReset_clicked()
{
    emit sigResetLine(Masking::Top);
    saved();
}

void MaskingWidget::on_toolButton_RightReset_clicked()
{
    emit sigResetLine(Masking::Right);
    saved();
}

void MaskingWidget::on_toolButton_BottomReset_clicked()
{
    emit sigResetLine(Masking::Bottom);
    saved();
}

void MaskingWidget::on_toolButton_LeftLock_toggled(bool checked)
{
    // A lock governs no other control of the panel, so unlike the edge switches it needs no
    // applyEnablingRules().
    emit sigChangeEdgeLocked(Masking::Left, checked);
    saved();
}

void MaskingWidget::on_toolButton_TopLock_toggled(bool checked)
{
    emit sigChangeEdgeLocked(Masking::Top, checked);
    saved();
}

void MaskingWidget::on_toolButton_RightLock_toggled(bool checked)
{
    emit sigChangeEdgeLocked(Masking::Right, checked);
    saved();
}

void MaskingWidget::on_toolButton_BottomLock_toggled(bool checked)
{
    emit sigChangeEdgeLocked(Masking::Bottom, checked);
    saved();
}

// ---- edge colour ----------------------------------------------------------------------------

void MaskingWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The position is relative to the panel, as childAt() expects. It returns the innermost
    // visible child, or null on bare background, which matches no swatch. Disabled children are
    // found as well, hence the isEnabled() test below.
    QWidget *child = childAt(event->pos());
    for (int side = Masking::Left; side <= Masking::Bottom; ++side) {
        if (child == mColorWidgets.at(side) && child->isEnabled()) {
            emit sigSelectEdgeColor(Masking::EdgeType(side));
            return;
        }
    }
}

void MaskingWidget::slotSelectEdgeColor(Masking::EdgeType side)
{
    // The range is checked before edgeColor is read, because a side outside the four edges would
    // index past the array. The 0 used instead never reaches the picker: the test below returns
    // first.
    const bool known = side >= Masking::Left && side <= Masking::Bottom;
    const Masking::ColorEnum initial = Masking::ColorEnum(known ? maskingCommon().edgeColor[side] : 0);
    // Starting from the current colour means that a picker which accepts without setting its
    // output leaves the edge as it was.
    Masking::ColorEnum chosen = initial;
    if (!known || !sColorPicker(chosen, initial))
        return;
    const QColor color = maskEdgeColor(chosen);
    setSwatchColor(mColorWidgets.at(side), color);
    // applyTheme() repaints the swatches from this map, so without the entry the next theme change
    // would bring the former colour back. The shared edgeColor is not written here; the signal
    // carries the choice on.
    mEdgeColors.insert(side, color);
    emit sigChangeEdgeColor(side, chosen);
    saved();
}

// ---- line mask switches -----------------------------------------------------------------------

void MaskingWidget::on_checkBox_LineActive_toggled(bool checked)
{
    setSwitchCaption(ui->checkBox_LineActive, checked);
    // Every edge's controls depend on this switch, so the rules are applied again. Inverting,
    // below, enables or disables nothing.
    applyEnablingRules();
    emit sigChangeActiveOn(checked);
    saved();
}

void MaskingWidget::on_checkBox_LineInvert_toggled(bool checked)
{
    setSwitchCaption(ui->checkBox_LineInvert, checked);
    emit sigChangeInvertOn(checked);
    saved();
}

// ---- bitmap mask controls -----------------------------------------------------------------------

void MaskingWidget::on_checkBox_BitmapActive_toggled(bool checked)
{
    setSwitchCaption(ui->checkBox_BitmapActive, checked);
    emit sigChangeBitmapActive(checked);
    saved();
}

void MaskingWidget::on_checkBox_BitmapInvert_toggled(bool checked)
{
    setSwitchCaption(ui->checkBox_BitmapInvert, checked);
    emit sigChangeBitmapInvert(checked);
    saved();
}

void MaskingWidget::on_toolButton_BitmapLock_toggled(bool checked)
{
    // For a lock this call turns delete off. For an unlock it leaves delete alone, so the next
    // step has to enable it.
    applyEnablingRules();
    if (!checked)
        ui->toolButton_BitmapDel->setEnabled(true);
    emit sigChangeBitmapLocked(checked);
    saved();
}

void MaskingWidget::on_toolButton_BitmapDel_clicked()
{
    emit sigRemoveBitmap();
    saved();
}

void MaskingWidget::on_toolButton_BitmapCenter_clicked()
{
    emit sigBitmapCenter();
    saved();
}

void MaskingWidget::on_toolButton_BitmapFullSize_clicked()
{
    emit sigBitmapFullSize();
    saved();
}

void MaskingWidget::on_toolButton_BitmapAdd_clicked()
{
    const QString file = sOpenDialog(this, tr("Import bitmap file"), defaultDir(),
                                     tr("Bitmap files (*.%1)").arg(QStringLiteral("bmp")));
    if (file.isEmpty())
        return;
    // The picture is loaded only to be checked; the signal passes on the path, not the image.
    const QImage image(file);
    // This test has to come first: a null image has depth 0 and would pass the depth test below as
    // a mono picture.
    if (image.isNull()) {
        CMsgBox::ask(mHost ? mHost->dialogParent() : this, tr("Error"), tr("The file is no picture that can be read."),
                     QDialogButtonBox::Ok, QSize(287, 140));
        return;
    }
    // Depth is bits per pixel, so only 1-bit pictures get through. An 8-bit grey one is refused
    // even if it holds nothing but black and white.
    if (image.depth() < 2) {
        mImportFile = file;
        emit sigImportBitmap(file);
        saved();
        return;
    }
    CMsgBox::ask(mHost ? mHost->dialogParent() : this, tr("Error"), tr("Input bmp file should be mono color"),
                 QDialogButtonBox::Ok, QSize(287, 140));
}

// ---- memory-slot transfers, preview and nodes ---------------------------------------------------

void MaskingWidget::on_toolButton_UploadToProjector_clicked() { emit sigUploadMaskedImage(mMaskingSlot, kMemoryControl); }

void MaskingWidget::on_toolButton_DownloadFromProjector_clicked()
{
    // The transfers and the delete use the slot chosen at the moment of the click. They change
    // none of the panel's mask settings, so saved() is not called.
    emit sigDownloadMaskProject(mMaskingSlot, kMemoryControl);
}

void MaskingWidget::on_toolButton_DeleteMask_clicked() { emit sigDeleteMaskedImage(mMaskingSlot); }

void MaskingWidget::on_checkBoxMaskPreview_toggled(bool checked)
{
    // Preview and node display concern only what is shown, so neither handler asks for the mask to
    // be stored.
    setSwitchCaption(ui->checkBoxMaskPreview, checked);
    emit sigChangeMaskPreview(checked);
}

void MaskingWidget::on_checkBoxViewNode_toggled(bool checked)
{
    setSwitchCaption(ui->checkBoxViewNode, checked);
    emit sigViewNodeEnabled(checked);
}

// ---- project files --------------------------------------------------------------------------------

QString MaskingWidget::defaultDir() const { return mSettings.value(QStringLiteral("defaultProjectDir")).toString(); }

QString MaskingWidget::proposedFileName() const
{
    // The setting holds the full path of the last exported file, so its last part is cut off:
    // "/work/masks/wall.bmp" gives "/work/masks", to which a slash and mProjIP are added.
    const QString last = defaultDir();
    // Before any export the data folder, never the file system's root.
    const QString folder = last.isEmpty() ? dataDir : last.section(QLatin1Char('/'), 0, -2);
    return folder + QLatin1Char('/') + mProjIP;
}

QString MaskingWidget::projectFileName(const QString &chosen)
{
    // For example "wall" becomes "wall.json", while "wall.json" is returned unchanged.
    return chosen.endsWith(QLatin1String("json")) ? chosen : chosen + QStringLiteral(".json");
}

QString MaskingWidget::exportFileName(const QString &chosen)
{
    // Any suffix counts, not just "bmp": "wall" becomes "wall.bmp", but "wall.png" stays as
    // chosen.
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".bmp") : chosen;
}

void MaskingWidget::on_toolButton_OpenProject_clicked()
{
    const QString file = sOpenDialog(this, tr("Open project"), defaultDir(),
                                     tr("Project files (*.%1)").arg(QStringLiteral("json")));
    if (file.isEmpty())
        return;
    // Set before the signal, so that a receiver asking projectFile() gets the new path. A later
    // plain save goes there too.
    mProjectFile = file;
    emit sigLoadProject(file);
    saved();
}

void MaskingWidget::on_toolButton_SaveProjectAs_clicked()
{
    const QString chosen = sSaveDialog(this, tr("Save project file"), proposedFileName(),
                                       tr("Project files (*.%1)").arg(QStringLiteral("json")));
    if (chosen.isEmpty())
        return;
    // The completed name is kept, not the typed one, so the following plain saves write to the
    // same file. Cancelling returns earlier and leaves the former path in place.
    mProjectFile = projectFileName(chosen);
    emit sigSaveProject(mProjectFile);
}

// No dialog is shown: the path is the one in mProjectFile, which opening and "save as" set.
void MaskingWidget::on_toolButton_SaveProject_clicked() { emit sigSaveProject(mProjectFile); }

void MaskingWidget::on_toolButton_ExportToBitmap_clicked()
{
    const QString chosen = sSaveDialog(this, tr("Export bitmap file"), proposedFileName(),
                                       tr("Bitmap files (*.%1)").arg(QStringLiteral("bmp")));
    if (chosen.isEmpty())
        return;
    const QString file = exportFileName(chosen);
    // Despite its key this stores the file's path, not its folder, and proposedFileName() relies
    // on that: with a folder stored it would propose the parent folder. absoluteFilePath() uses
    // forward slashes on every platform, which the cut at '/' needs.
    mSettings.setValue(QStringLiteral("defaultProjectDir"), QFileInfo(file).absoluteFilePath());
    mExportFile = file;
    emit sigExportMaskedImage(file);
}

// ---- reset masking ---------------------------------------------------------------------------------

void MaskingWidget::slotResetBitmapMaskEdit()
{
    // setChecked() emits toggled only on a real change. A control that already has its reset value
    // stays silent; one that changes runs its handler, with its signal and store request.
    ui->checkBox_BitmapActive->setChecked(true);
    ui->checkBox_BitmapInvert->setChecked(false);
    ui->toolButton_BitmapLock->setChecked(false);
}

void MaskingWidget::on_toolButton_ResetMasking_clicked()
{
    // This is a reference, so the assignments below change the shared settings themselves. They
    // come before slotRefresh() so that a refresh reading those settings finds the defaults.
    MaskingCommon &c = maskingCommon();
    // Indexed by edge: left yellow, top red, right orange, bottom green.
    const int colors[4] = {Masking::Yellow, Masking::Red, Masking::Orange, Masking::Green};
    for (int side = Masking::Left; side <= Masking::Bottom; ++side) {
        c.edgeColor[side] = colors[side];
        c.edgeEnabled[side] = true;
        c.edgeLineType[side] = Masking::Linear;
        c.edgeLocked[side] = false;
    }
    c.lineActive = true;
    c.lineInvert = false;
    slotRefresh();
    slotResetBitmapMaskEdit();
    emit sigResetMasking();
    saved();
}
