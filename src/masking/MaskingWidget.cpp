/*
 * Keeps the controls of the panel in step with the shared maskingCommon() record and with the mask
 * memory chosen for the current projector. Coordinates typed by the user are checked, clamped,
 * written to the record and then passed on by signal; values reported by the view are filled into
 * the fields with signals blocked. A new memory choice first runs through
 * on_comboboxMaskingMemory_currentIndexChanged, which may take it back, and then through the
 * signal mapper to slotCntrlPnl_MaskingChanged, which adopts it in mMaskingSlot. Refills from the
 * catalogue block the mapper and set mMaskingSlot directly.
 */
#include "masking/MaskingWidget.h"
#include "catalogue/CatalogueLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QSignalMapper>
#include <QToolButton>

#include "common/NetworkAddress.h"
#include "masking/MaskUtils.h"
#include "masking/MaskingCommon.h"
#include "masking/MaskingHost.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "project/Project.h"
#include "ui_MaskingWidget.h"
#include "widgets/CMsgBox.h"

namespace {
// Must equal the object name of the memory list in the form: it is compared with objectName(),
// looked up in the catalogue and sent along with sigMaskingSlotChanged.
const QString kMemoryControl = QStringLiteral("comboboxMaskingMemory");
}

MaskingWidget::MaskingWidget(MaskingHost *host, QWidget *parent)
    : QWidget(parent), mHost(host), ui(new Ui::MaskingWidget)
{
    mProjectFile = QStringLiteral("New Project 1.json");
    mSignalMapper = new QSignalMapper(this);
    ui->setupUi(this);
    ui->toolBox->setCurrentIndex(2);
    if (ui->toolBox->layout())
        ui->toolBox->layout()->setSpacing(0);

    mTheme = host ? host->themeIndex() : 0;
    ui->toolBox->slotChangeTheme(mTheme);
    // The order follows Masking::EdgeType, because the swatches are indexed by side. The list has
    // to be filled before slotRefresh() below, which reaches it through paintEdgeSwatches().
    mColorWidgets = {ui->widget_LeftColor, ui->widget_TopColor, ui->widget_RightColor, ui->widget_BottomColor};
    for (int side = Masking::Left; side <= Masking::Bottom; ++side)
        mEdgeColors.insert(side, maskEdgeColor(maskingCommon().edgeColor[side]));
    applyTheme();

    // Until a view reports a selection: the panel a mask starts with.
    const QSize panel = defaultMaskPanelSize();
    // Positions are inclusive pixel indexes, so a panel 1920 wide allows 0 to 1919.
    mMarkerRange = {0, panel.width() - 1, 0, panel.height() - 1};
    mBitmapPosRange = mMarkerRange;
    // Sizes count pixels instead of indexing them: at least 1, at most the whole panel (1920, not
    // 1919).
    mBitmapSizeRange = {1, panel.width(), 1, panel.height()};
    // An optional minus and one to seven digits: "-12" passes and is clamped later, while an empty
    // text or "1.5" is refused. Seven digits also keep toInt() in finishEdit() clear of overflow.
    mEditRegExp.setPattern(QStringLiteral("^(-){0,1}([0-9]{1,7})$"));

    ui->toolButton_BitmapFullSize->setEnabled(false);
    ui->toolButton_BitmapCenter->setEnabled(false);
    ui->toolButton_BitmapDel->setEnabled(false);
    slotRefresh();

    connect(this, &MaskingWidget::sigSelectEdgeColor, this, &MaskingWidget::slotSelectEdgeColor);
    MaskingCommon &common = maskingCommon();
    // The lambdas hand over the record's field itself, so the slot at the other end writes
    // straight into the shared record. The record is a static object and outlives this
    // constructor, which keeps the captured reference valid. Signal and slot belong to the same
    // object and run as a direct call; an int & could not travel through a queued connection.
    connect(ui->lineEdit_X, &QLineEdit::editingFinished, this,
            [this, &common] { emit sigPosXEditFinish(ui->lineEdit_X, common.fineTuneX); });
    connect(ui->lineEdit_Y, &QLineEdit::editingFinished, this,
            [this, &common] { emit sigPosYEditFinish(ui->lineEdit_Y, common.fineTuneY); });
    connect(ui->lineEdit_BitmapX, &QLineEdit::editingFinished, this,
            [this, &common] { emit sigBitmapPosXEditFinish(ui->lineEdit_BitmapX, common.bitmapX); });
    connect(ui->lineEdit_BitmapY, &QLineEdit::editingFinished, this,
            [this, &common] { emit sigBitmapPosYEditFinish(ui->lineEdit_BitmapY, common.bitmapY); });
    connect(ui->lineEdit_BitmapW, &QLineEdit::editingFinished, this,
            [this, &common] { emit sigBitmapSizeWEditFinish(ui->lineEdit_BitmapW, common.bitmapW); });
    connect(ui->lineEdit_BitmapH, &QLineEdit::editingFinished, this,
            [this, &common] { emit sigBitmapSizeHEditFinish(ui->lineEdit_BitmapH, common.bitmapH); });
    connect(this, &MaskingWidget::sigPosXEditFinish, this, &MaskingWidget::slotPosXEditFinish);
    connect(this, &MaskingWidget::sigPosYEditFinish, this, &MaskingWidget::slotPosYEditFinish);
    connect(this, &MaskingWidget::sigBitmapPosXEditFinish, this, &MaskingWidget::slotBitmapPosXEditFinish);
    connect(this, &MaskingWidget::sigBitmapPosYEditFinish, this, &MaskingWidget::slotBitmapPosYEditFinish);
    connect(this, &MaskingWidget::sigBitmapSizeWEditFinish, this, &MaskingWidget::slotBitmapSizeWEditFinish);
    connect(this, &MaskingWidget::sigBitmapSizeHEditFinish, this, &MaskingWidget::slotBitmapSizeHEditFinish);

    ui->toolButton_DeleteMask->hide();
    ui->toolButton_SaveProject->hide();
}

MaskingWidget::~MaskingWidget() { delete ui; }

// Null when there is no host, so callers have to test the result before they use the registry.
const PanelContext *MaskingWidget::panel() const { return mHost ? &mHost->panelContext() : nullptr; }

QSize MaskingWidget::editedPanelSize() const { return mHost ? mHost->editedMaskPanel() : defaultMaskPanelSize(); }

QColor MaskingWidget::swatchColor(Masking::EdgeType side) const
{
    // The colour is read back from the palette's Window role, which setSwatchColor() writes beside
    // the style sheet. A side outside the list gives a null widget and so an invalid QColor.
    QWidget *swatch = mColorWidgets.value(side);
    return swatch ? swatch->palette().color(QPalette::Window) : QColor();
}

// ---- coordinate edits -----------------------------------------------------------------------

bool MaskingWidget::finishEdit(QLineEdit *edit, int &field, int min, int max)
{
    // Text that is not a whole number is replaced by the last good value and reported as no
    // change. With field 100 and the range 0 to 1919, "abc" puts "100" back and returns false,
    // while "5000" stores 1919 and returns true.
    if (!mEditRegExp.exactMatch(edit->text())) {
        edit->setText(QString::number(field));
        return false;
    }
    int v = edit->text().toInt();
    // The upper bound is applied first, so min wins if the range is empty (max below min).
    v = std::max(min, std::min(max, v));
    const bool changed = v != field;
    if (changed)
        field = v;
    // Written back even without a change, so that "007" shows as "7" and a clamped entry shows the
    // value really held.
    edit->setText(QString::number(v));
    return changed;
}

void MaskingWidget::slotPosXEditFinish(QLineEdit *lineEdit, int &editItemValue)
{
    // editItemValue is the record's own field, already updated when the signal goes out. QLineEdit
    // can report editingFinished twice, on Return and again on losing focus; the second time
    // nothing differs and no signal follows. The range is the one given with the last selection.
    if (finishEdit(lineEdit, editItemValue, mMarkerRange.minX, mMarkerRange.maxX))
        emit sigFineTuneXEditChanged(editItemValue);
}

void MaskingWidget::slotPosYEditFinish(QLineEdit *lineEdit, int &editItemValue)
{
    if (finishEdit(lineEdit, editItemValue, mMarkerRange.minY, mMarkerRange.maxY))
        emit sigFineTuneYEditChanged(editItemValue);
}

void MaskingWidget::slotBitmapPosXEditFinish(QLineEdit *lineEdit, int &editItemValue)
{
    const MaskingCommon &c = maskingCommon();
    const QSize panel = editedPanelSize();
    // The largest X depends on the bitmap's width, so that its right edge stays on the panel: a
    // bitmap 400 wide on a panel 1920 wide may start at 0 to 1520. The range is worked out at each
    // edit because both the size and the edited panel can change in between.
    mBitmapPosRange = {0, panel.width() - c.bitmapW, 0, panel.height() - c.bitmapH};
    if (finishEdit(lineEdit, editItemValue, mBitmapPosRange.minX, mBitmapPosRange.maxX))
        emit sigBitmapXEditChanged(editItemValue);
}

void MaskingWidget::slotBitmapPosYEditFinish(QLineEdit *lineEdit, int &editItemValue)
{
    const MaskingCommon &c = maskingCommon();
    const QSize panel = editedPanelSize();
    // Both axes are set anew, though only the Y bounds are used here: the range is one member
    // shared with the X edit.
    mBitmapPosRange = {0, panel.width() - c.bitmapW, 0, panel.height() - c.bitmapH};
    if (finishEdit(lineEdit, editItemValue, mBitmapPosRange.minY, mBitmapPosRange.maxY))
        emit sigBitmapYEditChanged(editItemValue);
}

void MaskingWidget::slotBitmapSizeWEditFinish(QLineEdit *lineEdit, int &editItemValue)
{
    const MaskingCommon &c = maskingCommon();
    const QSize panel = editedPanelSize();
    // The counterpart of the position limits: the place stays fixed and the size gives way. With X
    // at 1500 on a panel 1920 wide, the width may be 1 to 420, so that X plus width does not pass
    // the panel's edge.
    mBitmapSizeRange = {1, panel.width() - c.bitmapX, 1, panel.height() - c.bitmapY};
    if (finishEdit(lineEdit, editItemValue, mBitmapSizeRange.minX, mBitmapSizeRange.maxX))
        emit sigBitmapWEditChanged(editItemValue);
}

void MaskingWidget::slotBitmapSizeHEditFinish(QLineEdit *lineEdit, int &editItemValue)
{
    const MaskingCommon &c = maskingCommon();
    const QSize panel = editedPanelSize();
    // The height is limited in the same way by the space below the bitmap's Y.
    mBitmapSizeRange = {1, panel.width() - c.bitmapX, 1, panel.height() - c.bitmapY};
    if (finishEdit(lineEdit, editItemValue, mBitmapSizeRange.minY, mBitmapSizeRange.maxY))
        emit sigBitmapHEditChanged(editItemValue);
}

// ---- what the view selects ------------------------------------------------------------------

void MaskingWidget::setEditStyle(QLineEdit *edit, bool enabled)
{
    // Enabling applies in every theme; only theme 2 goes on to give the field a style sheet of its
    // own, with colours that depend on the enabled state.
    edit->setEnabled(enabled);
    if (mTheme != 2)
        return;
    const QString text = enabled ? QStringLiteral("#BABABA") : QStringLiteral("#7A7A7A");
    const QString hoverBackground = enabled ? QStringLiteral("#00A0E9") : QStringLiteral("#ABABAB");
    const QString hoverText = enabled ? QStringLiteral("white") : QStringLiteral("#002060");
    edit->setStyleSheet(QStringLiteral("QLineEdit {background: #3D4246; border: 1px solid #51565A; border-radius: 3px; "
                                       "color: %1; font: 11pt \"HaldenSans\";}"
                                       "QLineEdit:hover {background: %2; color: %3; font: bold 11pt \"HaldenSans\";}")
                            .arg(text, hoverBackground, hoverText));
}

namespace {
void fill(QLineEdit *edit, int value)
{
    // The earlier blocking state is put back instead of simply unblocking. slotRefresh() calls
    // this on fields it has blocked itself, and they have to stay blocked until its end.
    const bool blocked = edit->blockSignals(true);
    edit->setText(QString::number(value));
    edit->blockSignals(blocked);
}
} // namespace

void MaskingWidget::slotFineTuneSelect(QPoint pos, Masking::MarkerMoveRange markerMoveRange)
{
    MaskingCommon &c = maskingCommon();
    c.fineTuneX = pos.x();
    c.fineTuneY = pos.y();
    // This range bounds every later X and Y entry until the next selection brings another.
    mMarkerRange = markerMoveRange;
    setEditStyle(ui->lineEdit_X, true);
    setEditStyle(ui->lineEdit_Y, true);
    fill(ui->lineEdit_X, c.fineTuneX);
    fill(ui->lineEdit_Y, c.fineTuneY);
    for (QToolButton *b : {ui->toolButton_BitmapFullSize, ui->toolButton_BitmapCenter, ui->toolButton_BitmapDel})
        b->setEnabled(true);
}

void MaskingWidget::slotFineTunePosChanged(QPoint pos)
{
    // Follows a marker that is already selected: record and fields take the new place, while the
    // move range and the enabled states stay as slotFineTuneSelect() left them.
    MaskingCommon &c = maskingCommon();
    c.fineTuneX = pos.x();
    c.fineTuneY = pos.y();
    fill(ui->lineEdit_X, c.fineTuneX);
    fill(ui->lineEdit_Y, c.fineTuneY);
}

void MaskingWidget::slotFineTuneDeSelect()
{
    // The fields are disabled but keep their text; slotBitmapDeSelected() is the one that also
    // empties the bitmap fields.
    for (QLineEdit *e : {ui->lineEdit_X, ui->lineEdit_Y, ui->lineEdit_BitmapX, ui->lineEdit_BitmapY,
                         ui->lineEdit_BitmapW, ui->lineEdit_BitmapH})
        setEditStyle(e, false);
    for (QToolButton *b : {ui->toolButton_BitmapFullSize, ui->toolButton_BitmapCenter, ui->toolButton_BitmapDel})
        b->setEnabled(false);
}

void MaskingWidget::slotFineTuneBitmapSelect()
{
    // The numbers come from the shared record and not from the caller, so the record has to hold
    // the selected bitmap's place and size before this runs.
    const MaskingCommon &c = maskingCommon();
    const QList<QPair<QLineEdit *, int>> edits = {{ui->lineEdit_BitmapX, c.bitmapX},
                                                  {ui->lineEdit_BitmapY, c.bitmapY},
                                                  {ui->lineEdit_BitmapW, c.bitmapW},
                                                  {ui->lineEdit_BitmapH, c.bitmapH}};
    for (const auto &e : edits) {
        setEditStyle(e.first, true);
        fill(e.first, e.second);
    }
    for (QToolButton *b : {ui->toolButton_BitmapFullSize, ui->toolButton_BitmapCenter, ui->toolButton_BitmapDel})
        b->setEnabled(true);
}

void MaskingWidget::slotBitmapSelected() { slotFineTuneBitmapSelect(); }

void MaskingWidget::slotBitmapDeSelected()
{
    // No bitmap selected (or it is gone): its place and size are no longer shown.
    for (QLineEdit *e : {ui->lineEdit_BitmapX, ui->lineEdit_BitmapY, ui->lineEdit_BitmapW, ui->lineEdit_BitmapH}) {
        // The disabled state does more than stop typing: slotRefresh() takes it as the sign that
        // no bitmap is selected and leaves such a field empty.
        setEditStyle(e, false);
        const bool blocked = e->blockSignals(true);
        e->clear();
        e->blockSignals(blocked);
    }
    for (QToolButton *b : {ui->toolButton_BitmapFullSize, ui->toolButton_BitmapCenter, ui->toolButton_BitmapDel})
        b->setEnabled(false);
}

void MaskingWidget::slotBitmapPosChanged(QPoint pos)
{
    // Only the shown text changes here. The record, from which slotRefresh() and the edit ranges
    // take their numbers, is not written.
    fill(ui->lineEdit_BitmapX, pos.x());
    fill(ui->lineEdit_BitmapY, pos.y());
}

void MaskingWidget::slotBitmapSizeChanged(QSize sz)
{
    fill(ui->lineEdit_BitmapW, sz.width());
    fill(ui->lineEdit_BitmapH, sz.height());
}

// ---- every control from the common settings ---------------------------------------------------

void MaskingWidget::setSwitchCaption(QCheckBox *box, bool checked) { box->setText(checked ? tr("On") : tr("Off")); }

void MaskingWidget::slotRefresh()
{
    const MaskingCommon &c = maskingCommon();
    QCheckBox *ons[4] = {ui->checkBox_LeftOn, ui->checkBox_TopOn, ui->checkBox_RightOn, ui->checkBox_BottomOn};
    QComboBox *types[4] = {ui->comboBox_LeftEdgeType, ui->comboBox_TopEdgeType, ui->comboBox_RightEdgeType,
                           ui->comboBox_BottomEdgeType};
    QToolButton *locks[4] = {ui->toolButton_LeftLock, ui->toolButton_TopLock, ui->toolButton_RightLock,
                             ui->toolButton_BottomLock};
    QList<QWidget *> controls = {ui->checkBox_LineActive, ui->checkBox_LineInvert, ui->lineEdit_X, ui->lineEdit_Y,
                                 ui->checkBox_BitmapActive, ui->checkBox_BitmapInvert, ui->toolButton_BitmapLock,
                                 ui->checkBoxMaskPreview, ui->checkBoxViewNode, ui->lineEdit_BitmapX,
                                 ui->lineEdit_BitmapY, ui->lineEdit_BitmapW, ui->lineEdit_BitmapH};
    for (int i = 0; i < 4; ++i)
        controls << ons[i] << types[i] << locks[i];
    // Each control's own blocking state is remembered, so that a refresh started while some are
    // already blocked, as in changeEvent(), does not unblock them early.
    QList<bool> blocked;
    for (QWidget *w : controls)
        blocked << w->blockSignals(true);

    ui->checkBox_LineActive->setChecked(c.lineActive);
    ui->checkBox_LineInvert->setChecked(c.lineInvert);
    for (int i = 0; i < 4; ++i) {
        ons[i]->setChecked(c.edgeEnabled[i]);
        // The line type's value is used directly as the list index, so the entries have to keep
        // the order of Masking::LineType.
        types[i]->setCurrentIndex(c.edgeLineType[i]);
        locks[i]->setChecked(c.edgeLocked[i]);
    }
    paintEdgeSwatches();
    ui->lineEdit_X->setText(QString::number(c.fineTuneX));
    ui->lineEdit_Y->setText(QString::number(c.fineTuneY));
    ui->checkBox_BitmapActive->setChecked(c.bitmapActive);
    ui->checkBox_BitmapInvert->setChecked(c.bitmapInvert);
    ui->toolButton_BitmapLock->setChecked(c.bitmapLocked);
    // Entry 0 is "Off": with no memory chosen there is nothing to transfer to or from, and the
    // buttons are disabled.
    const bool slot = ui->comboboxMaskingMemory->currentIndex() != 0;
    for (QToolButton *b : {ui->toolButton_DownloadFromProjector, ui->toolButton_UploadToProjector,
                           ui->toolButton_DeleteMask})
        b->setEnabled(slot);
    ui->checkBoxMaskPreview->setChecked(c.maskPreviewOn);
    ui->checkBoxViewNode->setChecked(c.viewNodeOn);
    // With their signals blocked the boxes cannot announce a change, so the On and Off captions
    // are set by hand.
    for (QCheckBox *b : {ui->checkBox_LineActive, ui->checkBox_LineInvert, ui->checkBox_BitmapActive,
                         ui->checkBox_BitmapInvert, ui->checkBoxMaskPreview, ui->checkBoxViewNode})
        setSwitchCaption(b, b->isChecked());
    // The bitmap fields show the selected bitmap, and nothing while none is.
    const QList<QPair<QLineEdit *, int>> bitmapEdits = {{ui->lineEdit_BitmapX, c.bitmapX},
                                                        {ui->lineEdit_BitmapY, c.bitmapY},
                                                        {ui->lineEdit_BitmapW, c.bitmapW},
                                                        {ui->lineEdit_BitmapH, c.bitmapH}};
    for (const auto &e : bitmapEdits) {
        // isEnabled() is also false while the whole panel is disabled, so a refresh in that state
        // empties these fields too.
        if (e.first->isEnabled())
            fill(e.first, e.second);
        else
            e.first->clear();
    }
    // The states were set quietly: what may be used follows them all the same.
    applyEnablingRules();

    // Comes last, after the enabling rules, so that nothing done during the refresh is taken for
    // user input.
    for (int i = 0; i < controls.size(); ++i)
        controls.at(i)->blockSignals(blocked.at(i));
}

void MaskingWidget::setSwatchColor(QWidget *swatch, const QColor &color)
{
    QPalette palette = swatch->palette();
    // Written for all three groups, because a palette keeps separate brushes for active, inactive
    // and disabled widgets.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, QBrush(color));
    swatch->setPalette(palette);
    // The themes' style sheets paint every widget's background: the swatch
    // gets a rule of its own, which they cannot override (a disabled one
    // shows its colour faded).
    swatch->setAttribute(Qt::WA_StyledBackground, true);
    // The first arg() fills both %1 and %2 at once, wherever they occur; each later one fills the
    // lowest marker left, so red, green and blue have to follow in this order. A pure red gives
    // #ff0000 and, when disabled, rgba(255, 0, 0, 90). Selecting by object name keeps the rule
    // from other widgets.
    swatch->setStyleSheet(QStringLiteral("QWidget#%1 { background-color: %2; border: none; }"
                                         "QWidget#%1:disabled { background-color: rgba(%3, %4, %5, 90); }")
                              .arg(swatch->objectName(), color.name())
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue()));
}

void MaskingWidget::paintEdgeSwatches()
{
    const MaskingCommon &c = maskingCommon();
    for (int side = Masking::Left; side <= Masking::Bottom; ++side)
        setSwatchColor(mColorWidgets.at(side), maskEdgeColor(c.edgeColor[side]));
}

// ---- the memory slot ----------------------------------------------------------------------------

void MaskingWidget::on_comboboxMaskingMemory_currentIndexChanged(int index)
{
    // Runs through Qt's connection by name, made in setupUi() and thus before the mapper's
    // connection in connectControls(). Slots run in the order they were connected, so mMaskingSlot
    // still holds the previous memory here. Renaming the slot or the list would break the link
    // without a compile error.
    bool kept = false;
    if (!keepOrDropUnkeptMask(index, &kept)) {
        // The user stays on "Off" with the mask: the list shows it again and
        // the view hears of no change.
        const bool blocked = ui->comboboxMaskingMemory->blockSignals(true);
        // When the mapper's slot runs next, it finds the list equal to mMaskingSlot again and
        // returns, so the refused choice goes no further.
        ui->comboboxMaskingMemory->setCurrentIndex(mMaskingSlot);
        ui->comboboxMaskingMemory->blockSignals(blocked);
        return;
    }
    // The views take the memory the project names before they write. An
    // edited mask belongs to the memory it was drawn in: the question comes
    // before the project names the new memory, so that "Yes" writes it
    // there. A mask drawn on "Off" and just kept as the new memory's belongs
    // to that one: the project names it first.
    const auto nameMemory = [this, index] {
        // slotSelectedIP_Changed() reads this entry back when the projector is selected again.
        Project::saveMaskingProject(mProjIP, {qMakePair(QStringLiteral("CurrSlot"), QString::number(index))});
    };
    if (kept)
        nameMemory();
    // Going from memory 1 to 2, the project still names 1 while the views ask about writing, and 2
    // is stored afterwards. Going from "Off" to 1 with the mask kept, 1 is stored first.
    emit sigVerifyWriteMasks();
    if (!kept)
        nameMemory();
}

// Returns false only when the user neither keeps nor discards the mask, and the caller then puts
// the old choice back. *kept is set only on "Yes", so the caller has to start it as false. Without
// a host, when leaving a real memory or when choosing "Off", nothing is asked and the change goes
// ahead.
bool MaskingWidget::keepOrDropUnkeptMask(int index, bool *kept)
{
    // Only the user's choice is questioned, not a refill from the catalogue
    // (which runs with the mapper blocked).
    if (mSignalMapper->signalsBlocked() || mMaskingSlot != Masking::SlotNone || index <= 0 || !mHost
        || !mHost->hasUnkeptMask(mProjIP))
        return true;
    const QString memory = ui->comboboxMaskingMemory->itemText(index);
    const int answer = CMsgBox::ask(
        mHost->dialogParent() ? mHost->dialogParent() : this, tr("Attention"),
        tr("The mask was drawn while Memory is \"Off\": no memory keeps it.\n"
           "Keep it as the mask of \"%1\"? (No: it is discarded and \"%1\" shows its own mask.)")
            .arg(memory),
        QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel, 460);
    if (answer == QDialogButtonBox::Yes) {
        mHost->keepMask(mProjIP, index);
        *kept = true;
        return true;
    }
    // "No" lets the change go ahead with *kept still false; any other answer stops it.
    return answer == QDialogButtonBox::No;
}

void MaskingWidget::slotCntrlPnl_MaskingChanged(QWidget *wgt)
{
    const QString className = QLatin1String(wgt->metaObject()->className());
    qDebug().noquote() << "4. [MaskingWidget] slotCntrlPnl_MaskingChanged: " << ", sClassName = " << className
                       << ", sObjName = " << wgt->objectName();
    if (className != QLatin1String("QComboBox") || wgt->objectName() != kMemoryControl)
        return;
    // The list shows the slot the panel has (a choice the user took back).
    if (ui->comboboxMaskingMemory->currentIndex() == mMaskingSlot)
        return;
    // For a choice made in the list, the panel adopts the new memory here, after the slot
    // connected by name has worked with the old one. Setting it earlier would defeat both the
    // "Off" test in keepOrDropUnkeptMask() and the comparison above.
    mMaskingSlot = Masking::MaskingSlot(ui->comboboxMaskingMemory->currentIndex());
    slotEnableMaskControls(mMaskingSlot != Masking::SlotNone);
    qDebug().noquote() << "4.1  mMaskingSlot = " << int(mMaskingSlot) << " -> emit sigMaskingSlotChanged"
                       << ", mProjIP = " << mProjIP;
    emit sigMaskingSlotChanged(mMaskingSlot, mProjIP, kMemoryControl);
}

void MaskingWidget::connectControls()
{
    // A second round of connections would deliver each change twice. Until the first call, a
    // change in the list does not reach slotCntrlPnl_MaskingChanged().
    if (mMapperConnected)
        return;
    mMapperConnected = true;
    for (QComboBox *box : findChildren<QComboBox *>()) {
        if (QLatin1String(box->metaObject()->className()) == QLatin1String("QComboBox")
            && box->objectName() == kMemoryControl) {
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), mSignalMapper,
                    QOverload<>::of(&QSignalMapper::map));
            // The box is mapped to itself, so mappedWidget hands the slot the list that changed.
            mSignalMapper->setMapping(box, box);
        }
    }
    connect(mSignalMapper, &QSignalMapper::mappedWidget, this, &MaskingWidget::slotCntrlPnl_MaskingChanged);
}

void MaskingWidget::slotSelectedIP_Changed(QString ip)
{
    mProjIP = ip;
    bool ok = false;
    int slot = Project::loadMaskingProject(ip, QStringLiteral("CurrSlot")).toInt(&ok);
    // A missing or unreadable entry, or one beyond this list, falls back to "Off": with three
    // entries, "2" is taken while "3" and "abc" give 0.
    if (!ok || slot < 0 || slot >= ui->comboboxMaskingMemory->count())
        slot = 0;
    // Blocked because this only shows what the project already says: otherwise the change would
    // ask about unwritten masks and store CurrSlot again. mMaskingSlot therefore has to be set by
    // hand below, and no sigMaskingSlotChanged goes out.
    const bool blocked = ui->comboboxMaskingMemory->blockSignals(true);
    ui->comboboxMaskingMemory->setCurrentIndex(slot);
    ui->comboboxMaskingMemory->blockSignals(blocked);
    mMaskingSlot = Masking::MaskingSlot(slot);
    slotEnableMaskControls(slot != 0);
}

void MaskingWidget::slotEnableMaskControls(bool enabled)
{
    for (QToolButton *b : {ui->toolButton_DownloadFromProjector, ui->toolButton_UploadToProjector,
                           ui->toolButton_DeleteMask})
        b->setEnabled(enabled);
}

// ---- projector choice and refresh -----------------------------------------------------------------

void MaskingWidget::slotIP_Selected(QString sIP)
{
    // The address is taken even when the panel is hidden or the projector is not connected; only
    // the update of the controls waits. refreshFromProject() does that update without these
    // conditions.
    mProjIP = sIP;
    if (isVisible() && mHost && mHost->panelContext().registry->connectedIPs().contains(sIP)) {
        connectControls();
        updateGUI_FromProject();
    }
}

void MaskingWidget::refreshFromProject()
{
    connectControls();
    updateGUI_FromProject();
}

void MaskingWidget::updateGUI_FromProject()
{
    qDebug() << "[MaskingWidget]  updateGUI_FromProject";
    const bool blocked = mSignalMapper->blockSignals(true);
    checkUIServable();
    const PanelContext *host = panel();
    // Set after checkUIServable(), so this enabled state replaces the one derived from the
    // projector status: what counts in the end is whether the catalogue knows the memory control
    // for this projector. The status code has still gone out by signal.
    setEnabled(host && !host->registry->catalogue().cmdNameNotFoundByIP(kMemoryControl, mProjIP));
    ui->comboboxMaskingMemory->setEnabled(true);
    mSignalMapper->blockSignals(blocked);
}

int MaskingWidget::checkUIServable()
{
    const PanelContext *host = panel();
    QString text = host ? host->registry->catalogue().getCMDitemByColumnKeyByIP(mProjIP, 3, QStringLiteral("Projector Status"), 1)
                        : QString();
    // Only the part before the first "[" counts, so "2[x]" gives 2 and enables the panel. Empty
    // text, or no host, gives -1, and text that is not a number gives 0; both disable it.
    text = text.section(QLatin1Char('['), 0, 0);
    if (text.isEmpty())
        text = QStringLiteral("-1");
    const int code = text.toInt();
    setEnabled(code == 2);
    emit sigUIServable_checked(code);
    return code;
}

void MaskingWidget::updateGUI()
{
    qDebug() << "[MaskingWidget] updateGUI";
    // Silences slotCntrlPnl_MaskingChanged() while the lists are refilled, and
    // keepOrDropUnkeptMask() reads the same flag to tell a refill from a user's choice.
    const bool blocked = mSignalMapper->blockSignals(true);
    const PanelContext *host = panel();
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        // The comparison is case-sensitive: comboboxMaskingMemory matches, but the line-type
        // lists, named comboBox_..., do not and keep their entries.
        if (!name.startsWith(QLatin1String("combobox")) || !host)
            continue;
        auto *box = qobject_cast<QComboBox *>(w);
        if (!box)
            continue;
        QString function = host->registry->catalogue().functionOfObject(name);
        // The parentheses go before the lookup by name, so "F()" is searched for as "F".
        function.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        const QString op = host->registry->catalogue().cmdName2opByIP(function, mProjIP);
        host->registry->catalogue().refreshComboBox("MaskingWidget", box, op, mProjIP, QStringList());
        // The mapper is blocked, so the slot is taken over here. An empty list reports -1, which
        // becomes 0, "Off".
        if (name == kMemoryControl)
            mMaskingSlot = Masking::MaskingSlot(std::max(0, box->currentIndex()));
    }
    mSignalMapper->blockSignals(blocked);
    // Brings the transfer buttons in line with the entry the refilled list now shows.
    slotRefresh();
}

void MaskingWidget::slotSetNeedWrite(bool v) { slotMaskNeedsWrite(mProjIP, v); }

// The set has no order of its own, so the addresses are sorted for the caller.
QStringList MaskingWidget::unwrittenIPs() const { return NetworkAddress::inAddressOrder(mUnwritten); }

void MaskingWidget::slotMaskNeedsWrite(const QString &ip, bool write)
{
    // Being a set, it holds an address once however often it is marked, and a single false clears
    // it.
    if (write)
        mUnwritten.insert(ip);
    else
        mUnwritten.remove(ip);
}

void MaskingWidget::forgetProjector(const QString &ip)
{
    mUnwritten.remove(ip);
    // The unwritten mark goes for whichever projector is named, but the panel is reset only if it
    // shows that one. The empty test matters because mProjIP is itself empty when no projector is
    // chosen.
    if (ip.isEmpty() || ip != mProjIP)
        return;
    // Its memory is not shown for whatever comes next.
    mProjIP.clear();
    // Without the block, falling back to "Off" would count as a choice: the views would be asked
    // to write and CurrSlot would be stored under the address just cleared.
    const bool blocked = ui->comboboxMaskingMemory->blockSignals(true);
    ui->comboboxMaskingMemory->setCurrentIndex(0);
    ui->comboboxMaskingMemory->blockSignals(blocked);
    mMaskingSlot = Masking::SlotNone;
    slotEnableMaskControls(false);
}

// ---- life ---------------------------------------------------------------------------------------------

void MaskingWidget::showEvent(QShowEvent *event)
{
    // The flag turns true at the first showing, so later ones do not paint the swatches again.
    if (!mFirstShow) {
        mFirstShow = true;
        paintEdgeSwatches();
    }
    QWidget::showEvent(event);
}

void MaskingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && panel() && panel()->registry->catalogue().hasCaptionTable()) {
        // Stops the panel's own signals as well as those of the lists, so that a change of
        // language does not reach the views as an edit or a change of memory.
        const bool blocked = blockSignals(true);
        // The lists are refilled: they keep what they showed.
        QList<QComboBox *> boxes = findChildren<QComboBox *>();
        QList<int> indexes;
        for (QComboBox *box : boxes) {
            indexes << box->currentIndex();
            box->blockSignals(true);
        }
        ui->retranslateUi(this);
        for (int i = 0; i < boxes.size(); ++i) {
            // An index of -1, or one past the end of the list, is not restored; such a list stays
            // as the translation left it.
            if (indexes.at(i) >= 0 && indexes.at(i) < boxes.at(i)->count())
                boxes.at(i)->setCurrentIndex(indexes.at(i));
            boxes.at(i)->blockSignals(false);
        }
        // The translation puts the form's own captions back, so the On and Off texts and the other
        // states are set again from the record.
        slotRefresh();
        blockSignals(blocked);
    }
    // The base class gets every event, including the language change handled above.
    QWidget::changeEvent(event);
}
