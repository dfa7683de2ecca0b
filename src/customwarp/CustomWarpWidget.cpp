/*
 * Turns the user's work on the custom warp controls into signals for the editor and into command
 * lines for the projector shown. Choosing a projector stores its address, command prefix and chip,
 * from which the later commands are built. Memory and grid commands go through one shared sender,
 * whose answers and failures return to slotCmdResult and slotMySocketEnding, while the controls
 * bound through the signal mapper use the context's sender. The memory box, mWarpSlot and the slot
 * saved in the project have to name the same memory, with 0 for off. Controls that merely follow
 * the editor or the projector are set under signal blockers, so that they are not mistaken for a
 * choice of the user.
 */
#include "CustomWarpWidget.h"
#include "catalogue/CatalogueLookup.h"

#include "ui_CustomWarpWidget.h"

#include "consolelog/ConsoleSink.h"
#include "link/CommandSender.h"
#include "registry/ProjectorRegistry.h"
#include "settings/ProgramSettings.h"
#include "widgets/StatusLine.h"
#include "customwarp/WarpCommandSender.h"
#include "link/ProjectorReply.h"
#include "log/QsLog.h"
#include "project/Project.h"
#include "widgets/CMsgBox.h"
#include "warpeditor/EditorColours.h"
#include "widgets/ThemeColors.h"

#include <QCoreApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>

// The position in this list is also the index in the grid box, and index + 1 is the value sent in
// the grid command. The sizes must stay ascending, since applyGridPreset takes a lower index for a
// coarser grid, and limitGridPresets addresses two entries by position.
const int CustomWarpWidget::gridPresetSizes[7] = {2, 3, 5, 7, 9, 17, 33};

namespace {
// Object names under which the catalogue finds the function, and through it the command key, of
// the memory and of the grid. They need not match the widgets' own names: the box in the form is
// spelled comboBoxWarpMemory, and lookups go by this spelling.
const char MemoryKey[] = "comboboxWarpMemory";
const char GridKey[] = "privateCustomWarpGrid";

// The sender, shared by every panel: a command to the same projector within
// 299 ms of the previous one is only noted.
WarpCommandSender gPanelSender(299);


// The keyboard help, in the user's language.
QString tipsText()
{
    // A free function has no tr(), so the class name is passed as translation context to find the
    // same entries as the panel's own texts.
    return QStringLiteral("[Shift] + [\u2191] [\u2193] [\u2190] [\u2192]\n")
           + QCoreApplication::translate("CustomWarpWidget", "Select node or line.") + QStringLiteral("\n\n")
           + QStringLiteral("[Ctrl]  + [Shift] + [\u2191] [\u2193] [\u2190] [\u2192]\n")
           + QCoreApplication::translate("CustomWarpWidget", "Select projector.") + QStringLiteral("\n\n")
           + QStringLiteral("[Ctrl]  + [A]\n")
           + QCoreApplication::translate("CustomWarpWidget", "Select all nodes.") + QStringLiteral("\n");
}
} // namespace

// The search starts at 1 because 0 is the fallback as well: 9 columns give index 4, while 2
// columns and sizes without a preset, such as 4, give index 0.
int CustomWarpWidget::gridPresetIndexOfColumns(int columns)
{
    for (int i = 1; i < 7; ++i) {
        if (gridPresetSizes[i] == columns)
            return i;
    }
    return 0;
}

CustomWarpWidget::CustomWarpWidget(const PanelContext &context, QWidget *parent)
    : QWidget(parent), ui(new Ui::CustomWarpWidget), mContext(context)
{
    // Signals with these argument types can cross a queued connection only when the types are
    // registered by name.
    qRegisterMetaType<CustomWarp::WarpSlot>("CustomWarp::WarpSlot");
    qRegisterMetaType<CustomWarp::TcpCmdError>("CustomWarp::TcpCmdError");
    ui->setupUi(this);
    mTheme = mContext.settings->theme();
    ui->toolBox->slotChangeTheme(mTheme);
    initControls();
    applyTheme();
    // The swatches show the editor's colours from the start (nothing is
    // connected yet, so no editor hears these).
    setColorLabel(ui->label_NodeColor, EditorColours::node());
    setColorLabel(ui->label_NodeBorder, EditorColours::nodeBorder());
    setColorLabel(ui->label_SelectedNode, EditorColours::selectedNode());
    setColorLabel(ui->label_SelectedBorder, EditorColours::selectedBorder());
    setColorLabel(ui->label_LineColor, EditorColours::line());

    // Sender and receiver are the same object, so these connections are direct: when the emit
    // returns, the slot has finished. on_comboBoxWarpMemory_activated counts on this to see
    // whether its follow-up was taken.
    connect(this, &CustomWarpWidget::sigGetWarpSlotCmd, this, &CustomWarpWidget::slotGetWarpSlotCmd);
    connect(this, &CustomWarpWidget::sigSetWarpSlotCmd, this, &CustomWarpWidget::slotSetWarpSlotCmd);
    connect(this, &CustomWarpWidget::sigSetWarpGridCmd, this, &CustomWarpWidget::slotSetWarpGridCmd);
    connect(ui->spinBoxDistance, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CustomWarpWidget::slotDistance1_Changed);
    connect(ui->spinBoxDistance2, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CustomWarpWidget::slotDistance2_Changed);
    connect(ui->doubleSpinBoxDistance3, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CustomWarpWidget::slotDistance3_Changed);

    // Hidden for the panel's whole life.
    for (QWidget *w : {static_cast<QWidget *>(ui->spinBoxGridX), static_cast<QWidget *>(ui->spinBoxGridY),
                       static_cast<QWidget *>(ui->label_GridX), static_cast<QWidget *>(ui->label_GridY),
                       static_cast<QWidget *>(ui->toolButton_DeleteWarp),
                       static_cast<QWidget *>(ui->toolButton_SaveProject),
                       static_cast<QWidget *>(ui->frameBackground)})
        w->hide();
    ui->label_Tips->setText(tipsText());
    // The first page fits the Settings dock (about 300 px): a narrow left
    // margin (the other panels' rows start there too) and "On" / "Off"
    // buttons no wider than their words need. On the right the buttons keep
    // clear of the section's scroll bar.
    ui->verticalLayout_4->setContentsMargins(4, ui->verticalLayout_4->contentsMargins().top(), 9,
                                             ui->verticalLayout_4->contentsMargins().bottom());
    // The themes pad push buttons by 14 px a side; these two take 6 px, so
    // their words are never cut.
    int onOffWidth = 0;
    for (QPushButton *b : {ui->pushButtonGridOn, ui->pushButtonGridOff}) {
        b->setStyleSheet(QStringLiteral("QPushButton { padding-left: 6px; padding-right: 6px; }"));
        // Text width plus the 6 px padding on both sides, 2 px for each border and 8 px to spare:
        // a 20 px word needs 20 + 12 + 4 + 8 = 44. The larger of the two widths serves both
        // buttons.
        onOffWidth = qMax(onOffWidth, b->fontMetrics().horizontalAdvance(b->text()) + 2 * 6 + 2 * 2 + 8);
    }
    // A second loop, because the common width is known only after both texts have been measured.
    // An explicit minimum overrides the size hint, so the buttons may become narrower than the
    // theme asks but are not forced wider than their hint.
    for (QPushButton *b : {ui->pushButtonGridOn, ui->pushButtonGridOff})
        b->setMinimumWidth(qMin(b->minimumSizeHint().width(), onOffWidth));
    // Out of sight but not out of use: applyGridPreset still reports the index of the screen type
    // box, and the editor still sets the three mode boxes through their slots.
    for (QWidget *w : {static_cast<QWidget *>(ui->label_HSG_White), static_cast<QWidget *>(ui->label_HSG_WhiteRedGain),
                       static_cast<QWidget *>(ui->label_HSG_WhiteGreenGain),
                       static_cast<QWidget *>(ui->label_HSG_WhiteBlueGain),
                       static_cast<QWidget *>(ui->toolButton_HSG_WhiteRedGain0),
                       static_cast<QWidget *>(ui->toolButton_HSG_WhiteRedGain1),
                       static_cast<QWidget *>(ui->toolButton_HSG_WhiteGreenGain0),
                       static_cast<QWidget *>(ui->toolButton_HSG_WhiteGreenGain1),
                       static_cast<QWidget *>(ui->toolButton_HSG_WhiteBlueGain0),
                       static_cast<QWidget *>(ui->toolButton_HSG_WhiteBlueGain1),
                       static_cast<QWidget *>(ui->label_Type), static_cast<QWidget *>(ui->label_Symmetric),
                       static_cast<QWidget *>(ui->label_SpreadMode), static_cast<QWidget *>(ui->comboBoxScreenType),
                       static_cast<QWidget *>(ui->comboBoxSymmetric), static_cast<QWidget *>(ui->comboBoxSpreadMode)})
        w->hide();
    // Until a projector is shown there is no warp memory to work on.
    slotEnableWarpControls(false);
}

CustomWarpWidget::~CustomWarpWidget()
{
    // Frees just the structure of pointers; the widgets themselves are children of the panel and
    // go with it.
    delete ui;
}

// setupUi has already connected the on_ slots by name, so the values are set under blockers;
// otherwise filling the boxes would send out signals as if the user had chosen something.
void CustomWarpWidget::initControls()
{
    ui->label_GridX->setText(tr("Columns (%1-%2)").arg(2).arg(33));
    ui->label_GridY->setText(tr("Rows (%1-%2)").arg(2).arg(33));
    const QSignalBlocker bx(ui->spinBoxGridX);
    const QSignalBlocker by(ui->spinBoxGridY);
    ui->spinBoxGridX->setRange(2, 33);
    ui->spinBoxGridX->setValue(defaultWarpGridColumns);
    ui->spinBoxGridY->setRange(2, 33);
    ui->spinBoxGridY->setValue(defaultWarpGridRows);
    const QSignalBlocker bg(ui->comboBoxWarpGrid);
    // The items follow the order of gridPresetSizes, and applyGridPreset reads the size back from
    // the first two characters of the text, so this text format is part of the logic.
    for (int size : gridPresetSizes)
        ui->comboBoxWarpGrid->addItem(QStringLiteral("%1 x %1").arg(size));
    // Index 1 is the 3 x 3 grid. mGridPresetIndex has to start at the same value, since it is the
    // base for deciding whether a later choice is coarser.
    ui->comboBoxWarpGrid->setCurrentIndex(1);
    mGridPresetIndex = 1;
    fillModeItems();
    const QSignalBlocker b1(ui->comboBoxSymmetric);
    const QSignalBlocker b2(ui->comboBoxSnapMode);
    const QSignalBlocker b3(ui->comboBoxSpreadMode);
    ui->comboBoxSymmetric->setCurrentIndex(0);
    ui->comboBoxSnapMode->setCurrentIndex(0);
    ui->comboBoxSpreadMode->setCurrentIndex(0);
}

// Sets the mode boxes' items (same items, same indexes) in the current language.
void CustomWarpWidget::fillModeItems()
{
    const QStringList screen{tr("Flat"), tr("Curve")};
    const QStringList axes{tr("None"), tr("Horizontal"), tr("Vertical")};
    const QStringList spread{tr("None"), tr("All"), tr("Left"), tr("Right"), tr("Top"), tr("Bottom")};
    const QList<QPair<QComboBox *, QStringList>> boxes{{ui->comboBoxScreenType, screen},
                                                       {ui->comboBoxSymmetric, axes},
                                                       {ui->comboBoxSnapMode, axes},
                                                       {ui->comboBoxSpreadMode, spread}};
    for (const auto &b : boxes) {
        const QSignalBlocker block(b.first);
        // With the item count unchanged just the texts are replaced, which keeps the current
        // index, so a change of language does not alter a chosen mode. Clearing and refilling
        // loses the choice.
        if (b.first->count() == b.second.size()) {
            for (int i = 0; i < b.second.size(); ++i)
                b.first->setItemText(i, b.second[i]);
        } else {
            b.first->clear();
            b.first->addItems(b.second);
        }
    }
}

// --- binding to a projector ---

void CustomWarpWidget::slotIP_Selected(QString sIP)
{
    // Stores everything a command needs, including the port. slotSelectedIP_Changed does not look
    // up the port, so this slot has to supply it before commands go out.
    mProjectorIP = sIP;
    mLeading = mContext.registry->catalogue().getCmdLeadingByIP(sIP);
    mTcpPort = mContext.sender->getTcpPortByIP(sIP);
    mIChip = mContext.registry->catalogue().getIChip(sIP);
}

// Brings the panel to another projector using the memory saved in the project; nothing is sent. An
// empty address counts as memory off. The projector's real memory is asked for separately in
// slotCusomWarpMainRefreshed.
void CustomWarpWidget::slotSelectedIP_Changed(QString sIP)
{
    mProjectorIP = sIP;
    mLeading = mContext.registry->catalogue().getCmdLeadingByIP(sIP);
    mIChip = mContext.registry->catalogue().getIChip(sIP);
    const int slot = sIP.isEmpty() ? 0 : Project::loadCustomWarpSlot(sIP);
    {
        // Restoring a saved memory is no choice by the user, so listeners of the box must not hear
        // of it.
        const QSignalBlocker block(ui->comboBoxWarpMemory);
        ui->comboBoxWarpMemory->setCurrentIndex(slot);
    }
    mWarpSlot = ui->comboBoxWarpMemory->currentIndex();
    // Runs after mWarpSlot is set, because the controls are usable just while a memory is
    // selected.
    slotEnableWarpControls(mWarpSlot != 0);
    limitGridPresets();
}

// Every preset first, then the one this projector cannot take.
void CustomWarpWidget::limitGridPresets()
{
    auto *model = qobject_cast<QStandardItemModel *>(ui->comboBoxWarpGrid->model());
    if (!model)
        return;
    // The projector shown before may have had another chip, so the entry disabled for it has to
    // come back first.
    for (int i = 0; i < model->rowCount(); ++i)
        model->item(i)->setEnabled(true);
    // Index 3 is the 7 x 7 grid and index 6 the 33 x 33 grid; one of the two is withheld depending
    // on the chip. Disabling an item does not change the selection if that item is the current
    // one.
    if (iChip472())
        model->item(3)->setEnabled(false);
    else if (model->rowCount() > 6)
        model->item(6)->setEnabled(false);
    updateComboItemColors(ui->comboBoxWarpGrid);
}

// --- warp memory ---

QString CustomWarpWidget::memoryFunction() const
{
    // The catalogue's function name for the memory box, used alike for the query, the command key
    // and the recognition of the reply, so that the three cannot drift apart.
    return CustomWarp::withoutBrackets(mContext.registry->catalogue().functionOfObject(QLatin1String(MemoryKey)));
}

void CustomWarpWidget::on_comboBoxWarpMemory_activated(int index)
{
    // Sent while mWarpSlot and the project still name the previous memory, so that pending edits
    // can be written before the switch. It has to stay ahead of the assignments below.
    emit sigVerifyWriteWarps();
    // The user's pick is what the projector is told next; an answer to a
    // memory query sent before it names the memory as it was and must not
    // undo the pick.
    mPendingReply = 0;
    mWarpSlot = ui->comboBoxWarpMemory->currentIndex();
    // The grid command goes to the memory just picked: it follows the memory
    // command once that connection has ended (each command has a connection
    // of its own, so sent at once it could overtake it).
    const int delay = iChip472() ? 300 : 0;
    // Copied into the follow-up, so the grid command matches this pick even if mWarpSlot has
    // changed by the time it runs: 0 switches the grid off, otherwise the preset's index + 1 is
    // sent.
    const bool off = mWarpSlot == 0;
    // The follow-up may run after the panel has been destroyed. The guarded pointer turns null in
    // that case, and the check inside the timer then drops the command.
    QPointer<CustomWarpWidget> self(this);
    mAfterMemoryCommand = [self, delay, off] {
        QTimer::singleShot(delay, self, [self, off] {
            if (self)
                emit self->sigSetWarpGridCmd(off ? 0 : self->ui->comboBoxWarpGrid->currentIndex() + 1);
        });
    };
    // slotSetWarpSlotCmd runs inside this emit and moves the follow-up into the send. If it finds
    // no command key it returns early and leaves the follow-up in place, which is how the exchange
    // below can tell the two cases apart.
    emit sigSetWarpSlotCmd(CustomWarp::WarpSlot(mWarpSlot));
    // Not taken by a memory command: the grid command goes all the same.
    const std::function<void()> unsent = std::exchange(mAfterMemoryCommand, nullptr);
    Project::saveCustomWarpSlot(CustomWarpSlotInfo{mProjectorIP, index});
    slotEnableWarpControls(mWarpSlot != 0);
    emit sigWarpSlotChanged(CustomWarp::WarpSlot(mWarpSlot), QLatin1String(MemoryKey), false, true);
    // With the memory off there is no warp to show, so the editor goes back to an undistorted
    // mesh.
    if (off)
        emit sigResetMesh();
    // Runs last, once the project, the controls and the listeners know the new memory.
    if (unsent)
        unsent();
}

// Just names the memory; the transfer is the listeners' work. slotEnableWarpControls disables the
// button while the memory is off, which keeps a click from naming slot 0. The same goes for the
// download.
void CustomWarpWidget::on_toolButton_UploadToProjector_clicked()
{
    emit sigUploadWarpFile(CustomWarp::WarpSlot(mWarpSlot));
}

void CustomWarpWidget::on_toolButton_DownloadFromProjector_clicked()
{
    emit sigDownloadWarpProject(CustomWarp::WarpSlot(mWarpSlot));
}

void CustomWarpWidget::on_toolButton_DeleteWarp_clicked()
{
    // The signal has to carry the memory to clear, so it goes out before mWarpSlot is set to 0
    // below.
    emit sigDeleteWarpFile(CustomWarp::WarpSlot(mWarpSlot));
    // The cleared memory is no longer selected on the projector: the box,
    // the panel's memory and the project say "Off" alike, so that a later
    // upload cannot name the memory that was just cleared.
    {
        const QSignalBlocker block(ui->comboBoxWarpMemory);
        ui->comboBoxWarpMemory->setCurrentIndex(0);
    }
    mWarpSlot = 0;
    // Without a projector there is no entry in the project to change.
    if (!mProjectorIP.isEmpty())
        Project::saveCustomWarpSlot(CustomWarpSlotInfo{mProjectorIP, 0});
    slotEnableWarpControls(false);
}

// Enables or disables what makes sense just with a memory selected. Only widgets placed directly
// in the four layouts are reached: widget() is null for spacers and nested layouts, so a control
// moved into a nested layout would no longer follow.
void CustomWarpWidget::slotEnableWarpControls(bool enabled)
{
    for (QLayout *layout : {static_cast<QLayout *>(ui->gridLayout), static_cast<QLayout *>(ui->horizontalLayout_Grid),
                            static_cast<QLayout *>(ui->horizontalLayout), static_cast<QLayout *>(ui->horizontalLayout_3)}) {
        for (int i = 0; i < layout->count(); ++i) {
            if (QWidget *w = layout->itemAt(i)->widget())
                w->setEnabled(enabled);
        }
    }
    ui->toolButton_UploadToProjector->setEnabled(enabled);
    ui->toolButton_DownloadFromProjector->setEnabled(enabled);
    ui->toolButton_DeleteWarp->setEnabled(enabled);
    // Disabling the open page can make the tool box switch to another one, so the index is kept
    // and set again afterwards. The loop starts at 1, which leaves the first page usable.
    const int current = ui->toolBox->currentIndex();
    for (int i = 1; i < ui->toolBox->count(); ++i)
        ui->toolBox->setItemEnabled(i, enabled);
    ui->toolBox->setCurrentIndex(current);
}

// --- grid presets ---

void CustomWarpWidget::on_comboBoxWarpGrid_activated(int index)
{
    applyGridPreset(index);
}

void CustomWarpWidget::on_pushButtonGridOn_clicked()
{
    // Sends the preset already shown once more. Its index normally equals mGridPresetIndex, so no
    // question is asked.
    applyGridPreset(ui->comboBoxWarpGrid->currentIndex());
}

void CustomWarpWidget::on_pushButtonGridOff_clicked()
{
    // Grid value 0 means off; the presets count from 1, so the two cannot collide.
    emit sigSetWarpGridCmd(0);
}

// Applies a preset in a fixed order: ask, set the sizes, send the grid command, then announce the
// screen type so that the editor follows. A negative index, which a box without selection reports,
// is ignored.
void CustomWarpWidget::applyGridPreset(int index)
{
    if (index < 0)
        return;
    // A lower index means fewer control points, which can lose detail. Going from 9 x 9 (index 4)
    // to 5 x 5 (index 2) asks first, the other way does not. After any answer but Yes the box
    // returns to the old preset and nothing else has changed.
    if (index < mGridPresetIndex) {
        const QString text = tr("The resolution may cause the existing warp to be modified.") + QLatin1Char('\n')
                             + tr("Do you want to change?");
        if (CMsgBox::ask(this, tr("Attention"), text, QDialogButtonBox::Yes | QDialogButtonBox::No, QSize())
            != QDialogButtonBox::Yes) {
            const QSignalBlocker block(ui->comboBoxWarpGrid);
            ui->comboBoxWarpGrid->setCurrentIndex(mGridPresetIndex);
            return;
        }
    }
    // Two characters cover both lengths: "17 x 17" gives "17", and "3 x 3" gives "3 ", which is
    // trimmed before the conversion.
    const int n = ui->comboBoxWarpGrid->currentText().left(2).trimmed().toInt();
    // Not blocked on purpose of the flow: the value changes reach the grid slots of the spin
    // boxes, which pass the new size on to the editor.
    ui->spinBoxGridX->setValue(n);
    ui->spinBoxGridY->setValue(n);
    mGridColumns = n;
    mGridRows = n;
    emit sigSetWarpGridCmd(index + 1);
    // Even with a delay of 0 this runs from the event loop, after the current slot has returned.
    // The chip tested here gets 300 ms between the grid command and what the editor does next.
    // mGridPresetIndex moves along only now, so until then a new choice is still compared with the
    // old preset.
    QTimer::singleShot(iChip472() ? 300 : 0, this, [this, index] {
        emit sigScreenType_currentIndexChanged(ui->comboBoxScreenType->currentIndex());
        mGridPresetIndex = index;
    });
}

// Shows the size of a mesh the editor has loaded or changed, with the three controls blocked so
// the editor does not get its own size back. The preset follows the columns alone, and
// mGridPresetIndex moves with it so the next comparison in applyGridPreset starts from the real
// grid.
void CustomWarpWidget::slotSetGridSizeControl(int rows, int cols)
{
    const QSignalBlocker bx(ui->spinBoxGridX);
    const QSignalBlocker by(ui->spinBoxGridY);
    const QSignalBlocker bg(ui->comboBoxWarpGrid);
    ui->spinBoxGridX->setValue(cols);
    ui->spinBoxGridY->setValue(rows);
    mGridPresetIndex = gridPresetIndexOfColumns(cols);
    ui->comboBoxWarpGrid->setCurrentIndex(mGridPresetIndex);
}

// --- mode boxes ---

void CustomWarpWidget::on_comboBoxScreenType_currentIndexChanged(int index)
{
    // The mode slots pass the index on unchanged. Its meaning is set by the item order in
    // fillModeItems, so that order must not change there without the editor knowing.
    emit sigScreenType_currentIndexChanged(index);
}

void CustomWarpWidget::on_comboBoxSymmetric_currentIndexChanged(int index)
{
    emit sigSymmetric_currentIndexChanged(index);
}

void CustomWarpWidget::on_comboBoxSnapMode_currentIndexChanged(int index)
{
    emit sigSnapMode_currentIndexChanged(index);
}

void CustomWarpWidget::on_comboBoxSpreadMode_currentIndexChanged(int index)
{
    emit sigSpreadMode_currentIndexChanged(index);
}

// Sets a mode box when the editor reports its own mode. Both blockers are in place so that neither
// the box nor the panel sends the mode back, which could otherwise go round in a circle.
static void setSilently(QWidget *panel, QComboBox *box, int index)
{
    const QSignalBlocker b1(box);
    const QSignalBlocker b2(panel);
    box->setCurrentIndex(index);
}

void CustomWarpWidget::slotSetScreenTypeControl(ScreenType screenType)
{
    setSilently(this, ui->comboBoxScreenType, int(screenType));
}

void CustomWarpWidget::slotSetSymmetricByControl(int index)
{
    setSilently(this, ui->comboBoxSymmetric, index);
}

void CustomWarpWidget::slotSetSnapModeControl(int index)
{
    setSilently(this, ui->comboBoxSnapMode, index);
}

void CustomWarpWidget::slotSetSpreadModeControl(int index)
{
    setSilently(this, ui->comboBoxSpreadMode, index);
}

// --- colours ---

void CustomWarpWidget::setColorLabel(QLabel *swatch, const QColor &color)
{
    // Paints the swatch and tells the editor, choosing the signal by the label's object name.
    // Renaming a label in the form therefore breaks the link: it would still change colour, but no
    // signal would go out.
    const QString text = QVariant(color).toString();
    swatch->setStyleSheet(QStringLiteral("QLabel { background-color:") + text + QStringLiteral(" ; }"));
    const QString name = swatch->objectName();
    if (name.contains(QLatin1String("NodeColor")))
        emit sigNodeColor(color);
    else if (name.contains(QLatin1String("NodeBorder")))
        emit sigNodeBorder(color);
    else if (name.contains(QLatin1String("SelectedNode")))
        emit sigSelectedNode(color);
    else if (name.contains(QLatin1String("SelectedBorder")))
        emit sigSelectedBorder(color);
    else if (name.contains(QLatin1String("LineColor")))
        emit sigLineColor(color);
}

void CustomWarpWidget::pickColor(QLabel *swatch)
{
    const QColor color = QColorDialog::getColor(Qt::white, nullptr, QString());
    // A cancelled dialog returns an invalid colour, in which case the swatch and the editor keep
    // the old one.
    if (color.isValid())
        setColorLabel(swatch, color);
}

void CustomWarpWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Labels do not handle mouse presses themselves, so these arrive at the panel, and the
        // position tells which child was hit. A disabled swatch is ignored, as while the memory is
        // off.
        QWidget *child = childAt(event->pos());
        const QList<QLabel *> swatches{ui->label_NodeColor, ui->label_NodeBorder, ui->label_SelectedNode,
                                       ui->label_SelectedBorder, ui->label_LineColor};
        for (QLabel *swatch : swatches) {
            if (child == swatch && swatch->isEnabled()) {
                pickColor(swatch);
                break;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

// Sets the five colours of a preset, with the border taking the same colour as its node. On the
// chip tested here the signals are spread 500 ms apart over two seconds behind a busy box;
// otherwise the remaining four follow as soon as the event loop is reached.
void CustomWarpWidget::applyColorPreset(const QColor &node, const QColor &line, const QColor &selected)
{
    QList<int> delays{0, 0, 0, 0};
    if (iChip472()) {
        // The box runs its own event loop and returns only when closed, so it is opened from a
        // timer; called directly it would hold up the lines below. The colour timers keep firing
        // inside that loop.
        QTimer::singleShot(0, this, [this] { showBusyBox(tr("Running"), tr("Please wait")); });
        // All four are counted from now, not from each other, so 500, 1000, 1500 and 2000 make
        // equal gaps.
        delays = {500, 1000, 1500, 2000};
    }
    setColorLabel(ui->label_NodeColor, node);
    QTimer::singleShot(delays[0], this, [this, node] { setColorLabel(ui->label_NodeBorder, node); });
    QTimer::singleShot(delays[1], this, [this, line] { setColorLabel(ui->label_LineColor, line); });
    QTimer::singleShot(delays[2], this, [this, selected] { setColorLabel(ui->label_SelectedNode, selected); });
    // The last timer also closes the busy box, so it must keep the longest delay. Where no box was
    // opened, closing does nothing.
    QTimer::singleShot(delays[3], this, [this, selected] {
        setColorLabel(ui->label_SelectedBorder, selected);
        closeBusyBox();
    });
    emit sigUpdateMesh();
}

void CustomWarpWidget::on_toolButton_Red_clicked()
{
    applyColorPreset(Qt::red, Qt::red, Qt::yellow);
}

void CustomWarpWidget::on_toolButton_Yellow_clicked()
{
    applyColorPreset(Qt::yellow, Qt::yellow, Qt::red);
}

void CustomWarpWidget::on_toolButton_Green_clicked()
{
    applyColorPreset(Qt::green, Qt::green, Qt::red);
}

void CustomWarpWidget::on_toolButton_Blue_clicked()
{
    // The blue button uses cyan for nodes and lines, with magenta marking the selection.
    applyColorPreset(Qt::cyan, Qt::cyan, Qt::magenta);
}

// Opens a modal box without buttons and does not return until it is closed, normally by
// closeBusyBox from a timer. A box that already exists is reused.
void CustomWarpWidget::showBusyBox(const QString &title, const QString &text)
{
    if (!mBusyBox)
        mBusyBox = new CMsgBox(this);
    mBusyBox->setModal(true);
    mBusyBox->setTitle(title);
    mBusyBox->setText(text);
    mBusyBox->setTextAlignment(Qt::AlignCenter);
    mBusyBox->setStandardButtons(QDialogButtonBox::NoButton);
    mBusyBox->setMinimizeButtonVisible(false);
    mBusyBox->setMaximizeButtonVisible(false);
    mBusyBox->resize(400, 200);
    // closeBusyBox clears the member while exec is still running, so the call goes through a
    // pointer of its own.
    QPointer<CMsgBox> box = mBusyBox;
    box->exec();
}

void CustomWarpWidget::closeBusyBox()
{
    if (!mBusyBox)
        return;
    mBusyBox->close();
    // exec of this box may still be on the call stack, so deleting waits for the event loop. The
    // member is cleared at once, which lets the next showBusyBox create a new box.
    mBusyBox->deleteLater();
    mBusyBox = nullptr;
}

// --- keyboard distances, files and the other buttons ---

void CustomWarpWidget::slotDistance1_Changed(int v)
{
    // The three distance slots share one form: the whole-number boxes are widened to double, so
    // the editor receives the same type from each.
    emit sigDistanceChanged(double(v));
}

void CustomWarpWidget::slotDistance2_Changed(int v)
{
    emit sigDistance2Changed(double(v));
}

void CustomWarpWidget::slotDistance3_Changed(double v)
{
    emit sigDistance3Changed(v);
}

void CustomWarpWidget::on_toolButton_OpenProject_clicked()
{
    const QString name = QFileDialog::getOpenFileName(
        this, tr("Open Mesh file"), mSettings.value(QStringLiteral("defaultProjectDir")).toString(),
        tr("Mesh files (*.%1 *.%2 *.%3)").arg(QStringLiteral("txt"), QStringLiteral("bdk"), QStringLiteral("xml")));
    // An empty name means the dialog was cancelled; the current mesh stays and no change is
    // announced.
    if (name.isEmpty())
        return;
    // The file is handed over first and the change announced second, so that directly connected
    // listeners of the second signal find the load already done. Resetting the mesh keeps the same
    // order.
    emit sigOpenProject1(name);
    emit sigWarpParamChanged();
}

void CustomWarpWidget::on_toolButton_SaveProject_clicked()
{
    emit sigSaveProject();
}

void CustomWarpWidget::on_toolButton_SaveProjectAs_clicked()
{
    emit sigSaveProjectAs();
}

void CustomWarpWidget::on_pushButton_Preview_clicked()
{
    emit sigPlayWarpFile();
}

void CustomWarpWidget::on_pushButtonResetMesh_clicked()
{
    emit sigResetMesh();
    emit sigWarpParamChanged();
}

void CustomWarpWidget::on_pushButton_RefreshSP_clicked()
{
    emit sigRefreshSpWithCmd();
}

void CustomWarpWidget::on_toolButton_GroupRead_clicked()
{
    emit sigCustomWarp_ReadGropu_clicked();
}

void CustomWarpWidget::on_toolButton_GroupWrite_clicked()
{
    emit sigCustomWarp_WriteGropu_clicked();
}

void CustomWarpWidget::on_spinBoxGridX_valueChanged(int v)
{
    emit sigGridX_valueChanged(v);
}

void CustomWarpWidget::on_spinBoxGridY_valueChanged(int v)
{
    emit sigGridY_valueChanged(v);
}

// --- theme, show and language ---

void CustomWarpWidget::slotChangeTheme(int theme)
{
    // Stored first, because the style functions called through applyTheme read mTheme rather than
    // taking an argument.
    mTheme = theme;
    ui->toolBox->slotChangeTheme(theme);
    applyTheme();
}

// Rebuilds everything whose look depends on the theme. The grid items are included because their
// colours are stored in the items and would not follow by themselves.
void CustomWarpWidget::applyTheme()
{
    applyButtonStyle();
    applyMemoryButtonIcons();
    applyProjectButtonIcons();
    updateComboItemColors(ui->comboBoxWarpGrid);
}

void CustomWarpWidget::applyButtonStyle()
{
    QString b = QStringLiteral("#0CC9E2"), c = QStringLiteral("#606060"), h = QStringLiteral("#12B4E0"),
            d = QStringLiteral("#666666");
    // Themes 0 and 1 share orange buttons with white text and differ just in the disabled
    // background; other theme numbers keep the cyan set above.
    if (mTheme == 0 || mTheme == 1) {
        b = h = QStringLiteral("#F8991D");
        c = QStringLiteral("#FFFFFF");
        d = mTheme == 0 ? QStringLiteral("#595959") : QStringLiteral("#CCCCCC");
    }
    const QString sheet = QStringLiteral("QToolButton {background: ") + b
                          + QStringLiteral(";border: 0px;border-radius: 4px;color: ") + c
                          + QStringLiteral(";font-weight: bold;}QToolButton:hover { background: ") + h
                          + QStringLiteral(";}QToolButton:disabled { background: ") + d + QStringLiteral(";}");
    for (QToolButton *button : {ui->toolButton_HSG_WhiteRedGain0, ui->toolButton_HSG_WhiteRedGain1,
                                ui->toolButton_HSG_WhiteGreenGain0, ui->toolButton_HSG_WhiteGreenGain1,
                                ui->toolButton_HSG_WhiteBlueGain0, ui->toolButton_HSG_WhiteBlueGain1,
                                ui->toolButton_Red, ui->toolButton_Yellow, ui->toolButton_Green, ui->toolButton_Blue})
        button->setStyleSheet(sheet);
}

void CustomWarpWidget::applyMemoryButtonIcons()
{
    // The second placeholder already has .png behind it while the first and third do not. The name
    // lists below therefore give the pressed image without an ending and the other two with one.
    const QString tpl = QStringLiteral(
        "QToolButton {border: 0px;min-width: 24px;min-height: 24px;max-width: 24px;max-height: 24px;image: "
        "url(:/images/%1);}QToolButton:pressed  {image: url(:/images/%2.png); }QToolButton:disabled {image: "
        "url(:/images/%3); }");
    QStringList read, write;
    if (mTheme == 0) {
        read = QStringList{QStringLiteral("read1_bb.png"), QStringLiteral("read1_pressed"), QStringLiteral("read1_disabled_bb.png")};
        write = QStringList{QStringLiteral("write1_bb.png"), QStringLiteral("write1_pressed"), QStringLiteral("write1_disabled_bb.png")};
    } else if (mTheme == 1) {
        read = QStringList{QStringLiteral("read1_wb.png"), QStringLiteral("read1_pressed"), QStringLiteral("read1_disabled_wb.png")};
        write = QStringList{QStringLiteral("write1_wb.png"), QStringLiteral("write1_pressed"), QStringLiteral("write1_disabled_wb.png")};
    } else {
        read = QStringList{QStringLiteral("read.png"), QStringLiteral("read_hover"), QStringLiteral("read_disabled.png")};
        write = QStringList{QStringLiteral("write.png"), QStringLiteral("write_hover"), QStringLiteral("write_disabled.png")};
    }
    const QString readSheet = tpl.arg(read[0], read[1], read[2]);
    const QString writeSheet = tpl.arg(write[0], write[1], write[2]);
    ui->toolButton_GroupRead->setStyleSheet(readSheet);
    ui->toolButton_DownloadFromProjector->setStyleSheet(readSheet);
    ui->toolButton_GroupWrite->setStyleSheet(writeSheet);
    ui->toolButton_UploadToProjector->setStyleSheet(writeSheet);
    QString del = tpl;
    // Filled by plain replacement with the same rule for endings as above; this button looks alike
    // in every theme.
    del.replace(QLatin1String("%1"), QLatin1String("scheduler_del.png"));
    del.replace(QLatin1String("%2"), QLatin1String("scheduler_del_hover"));
    del.replace(QLatin1String("%3"), QLatin1String("scheduler_del_disabled.png"));
    ui->toolButton_DeleteWarp->setStyleSheet(del);
}

void CustomWarpWidget::applyProjectButtonIcons()
{
    const QString tpl = QStringLiteral(
        "QToolButton {border: 0px;min-width: 24px;min-height: 24px;max-width: 24px;max-height: 24px;image: "
        "url(:/images/%1);}QToolButton:hover    {image: url(:/images/%2); }QToolButton:pressed  {image: "
        "url(:/images/%3); }QToolButton:disabled {image: url(:/images/%4); }");
    const QList<QPair<QToolButton *, QString>> buttons{{ui->toolButton_OpenProject, QStringLiteral("openfile")},
                                                       {ui->toolButton_SaveProject, QStringLiteral("savefile")},
                                                       {ui->toolButton_SaveProjectAs, QStringLiteral("saveasfile")}};
    for (const auto &b : buttons) {
        // Themes 0 and 1 have separate images for normal, hover and disabled, with hover used for
        // pressed too. Other themes have one image for all four states, and its ending is in
        // capitals because resource names are case sensitive.
        if (mTheme == 0 || mTheme == 1) {
            const QString suffix = mTheme == 0 ? QStringLiteral("_bb.png") : QStringLiteral("_wb.png");
            const QString normal = b.second + QStringLiteral("_1_enable") + suffix;
            const QString hover = b.second + QStringLiteral("_1_hover") + suffix;
            b.first->setStyleSheet(tpl.arg(normal, hover, hover, b.second + QStringLiteral("_1_disabled") + suffix));
        } else {
            const QString icon = b.second + QStringLiteral(".PNG");
            b.first->setStyleSheet(tpl.arg(icon, icon, icon, icon));
        }
    }
}

void CustomWarpWidget::updateComboItemColors(QComboBox *box)
{
    auto *model = qobject_cast<QStandardItemModel *>(box->model());
    if (!model || model->rowCount() == 0)
        return;
    for (int i = 0; i < model->rowCount(); ++i) {
        QStandardItem *item = model->item(i);
        // Sets the colour on the item itself, which overrides the theme. This has to be repeated
        // after a change of theme or of an item's enabled state, as applyTheme and
        // limitGridPresets do.
        item->setForeground(item->isEnabled() ? ThemeColors::text() : ThemeColors::disabledText());
    }
}

void CustomWarpWidget::applyLabelWidths()
{
    // The memory label lines up with the visible labels of the grid below
    // (the spread-mode label is hidden, so its width is no measure).
    int labelWidth = ui->label_Memory->sizeHint().width();
    // isHidden is true just for labels hidden explicitly, so the test also works while the panel
    // itself is not on screen, where isVisible would leave out every label.
    for (QLabel *label : {ui->label_SnapMode, ui->label_SpreadMode, ui->label_Type, ui->label_Symmetric, ui->label_23})
        if (!label->isHidden())
            labelWidth = qMax(labelWidth, label->sizeHint().width());
    ui->label_Memory->setFixedWidth(labelWidth);
    // Copies the width the layout has given the grid box, so the function is useful only after the
    // panel has been laid out. That is why it is called from showEvent and from timers.
    ui->comboBoxWarpMemory->setFixedWidth(ui->comboBoxWarpGrid->width());
}

void CustomWarpWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The sizes are taken on the first showing only; later changes of font or language are handled
    // in changeEvent.
    if (mShownOnce)
        return;
    applyLabelWidths();
    // The tips get at least 200 px, or more when the translated text is taller.
    ui->label_Tips->setMinimumHeight(qMax(200, ui->label_Tips->sizeHint().height()));
    mShownOnce = true;
}

void CustomWarpWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (!mContext.registry->catalogue().hasCaptionTable())
            return;
        // retranslateUi rewrites item texts and labels, which can make the controls signal.
        // Blocking the panel and the mapper keeps such signals from turning into commands. The
        // blockers last to the end of this branch.
        const QSignalBlocker panel(this);
        const QSignalBlocker mapper(&mSignalMapper);
        ui->retranslateUi(this);
        // retranslateUi has just put the form's own texts back, so those that are composed in code
        // must be set again after it.
        ui->label_GridX->setText(tr("Columns (%1-%2)").arg(2).arg(33));
        ui->label_GridY->setText(tr("Rows (%1-%2)").arg(2).arg(33));
        ui->label_Tips->setText(tipsText());
        // For a visible panel this asks the projector for its values again. The controls are not
        // connected a second time, since connectControls does that once.
        if (isVisible())
            connectControls();
        fillModeItems();
        // The width of the new texts is known only after the layout has settled, so the alignment
        // is done a little later.
        QTimer::singleShot(300, this, [this] { applyLabelWidths(); });
    }
    // Another font size: the labels line up again and the tips keep room
    // for all their lines (once every child has the new font).
    if (event->type() == QEvent::FontChange && mShownOnce) {
        QTimer::singleShot(0, this, [this] {
            applyLabelWidths();
            ui->label_Tips->setMinimumHeight(qMax(200, ui->label_Tips->sizeHint().height()));
        });
    }
    QWidget::changeEvent(event);
}

// --- commands and replies ---

bool CustomWarpWidget::sendMyTcpCmd(const QString &ip, const QString &cmd, int port)
{
    return sendMyTcpCmd(ip, cmd, port, nullptr);
}

bool CustomWarpWidget::sendMyTcpCmd(const QString &ip, const QString &cmd, int port, std::function<void()> then)
{
    // Sends one command with an optional follow-up. True means merely that the command was handed
    // to the sender; the outcome arrives later through the hooks. With no address or no command
    // the error is logged, false is returned and the follow-up still runs, so a waiting grid
    // command is not lost.
    QLOG_DEBUG() << "[CustomWarpWidget] Send TCP commands: IP =" << ip << ", cmd =" << cmd;
    if (ip.isEmpty() || cmd.isEmpty()) {
        errorTcpCmd(CustomWarp::IpEmpty);
        if (then)
            then();
        return false;
    }
    WarpCommandSender::Hooks hooks;
    // The log and status hooks hold these pointers rather than the panel, so both targets have to
    // exist for as long as the sender may call the hooks.
    ConsoleSink *console = mContext.console;
    StatusLine *statusLine = mContext.statusLine;
    hooks.log = [console](const QString &s) { console->displayLogMessage(s); };
    hooks.logFile = [console](const QString &s) { console->writeTaskLog(s); };
    hooks.status = [statusLine](const QString &s) { statusLine->displayStatusMessage(s); };
    // `then` runs once, at the answer or at the connection's failure (which
    // may be reported twice: a time-out, then the replies collected so far).
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    // Two separate hooks can end the same command, so they share one follow-up. It is emptied
    // before it is called, so that neither a second report nor a call made from within it can run
    // it again. The reply is evaluated first, which means the follow-up sees the updated panel.
    hooks.reply = [this, pending](const QString &sIP, const QString &sResult) {
        slotCmdResult(sIP, sResult);
        if (*pending)
            std::exchange(*pending, nullptr)();
    };
    hooks.ending = [this, pending](int i, int total, int error, const QString &message) {
        slotMySocketEnding(i, total, error, message);
        if (*pending)
            std::exchange(*pending, nullptr)();
    };
    gPanelSender.send(this, ip, cmd, port, hooks);
    return true;
}

// Asks which memory is selected. The answer counts just while mPendingReply is 1, which is why
// slotCusomWarpMainRefreshed sets it before emitting the signal.
void CustomWarpWidget::slotGetWarpSlotCmd()
{
    const QString query = mContext.registry->catalogue().cmdName2queryByIP(memoryFunction(), mProjectorIP);
    sendMyTcpCmd(mProjectorIP, query, mTcpPort);
}

void CustomWarpWidget::slotSetWarpSlotCmd(CustomWarp::WarpSlot slot)
{
    const QString op = mContext.registry->catalogue().cmdName2opByIP(memoryFunction(), mProjectorIP);
    if (op.isEmpty()) {
        // A memory command without its key would reach the projector as
        // "op  = 1": send nothing and say so.
        errorTcpCmd(CustomWarp::CommandError);
        return;
    }
    // Hands over the follow-up and clears the member in one step, so a later memory command cannot
    // run it again. The early return above leaves it untouched for on_comboBoxWarpMemory_activated
    // to deal with.
    sendMyTcpCmd(mProjectorIP, QStringLiteral("%1%2 = %3").arg(mLeading, op).arg(int(slot)), mTcpPort,
                 std::exchange(mAfterMemoryCommand, nullptr));
}

void CustomWarpWidget::slotSetWarpGridCmd(int index)
{
    // A projector without a grid command is passed over silently, while a missing memory command
    // is reported. The grid command also follows a memory change on its own, where an error
    // message for each pick would be of no use.
    if (mContext.registry->catalogue().cmdNameNotFoundByIP(QLatin1String(GridKey), mProjectorIP))
        return;
    const CatalogueLookup &lookup = mContext.registry->catalogue();
    const QString op =
        lookup.cmdName2opByIP(CustomWarp::withoutBrackets(lookup.functionOfObject(QLatin1String(GridKey))), mProjectorIP);
    sendMyTcpCmd(mProjectorIP, QStringLiteral("%1%2 = %3").arg(mLeading, op).arg(index), mTcpPort);
}

void CustomWarpWidget::slotHSG_WhiteCmd()
{
    // The object name of the clicked button decides both colour and value, so this must be called
    // through a signal. For toolButton_HSG_WhiteRedGain1 the key is sliderHSG_WhiteRedGain and the
    // value 100; a name with a 0 in it gives 0. Names with neither Red nor Green count as blue.
    const QString name = sender() ? sender()->objectName() : QString();
    QString key = QStringLiteral("sliderHSG_WhiteBlueGain");
    if (name.contains(QLatin1String("Red")))
        key = QStringLiteral("sliderHSG_WhiteRedGain");
    else if (name.contains(QLatin1String("Green")))
        key = QStringLiteral("sliderHSG_WhiteGreenGain");
    const int value = name.contains(QLatin1Char('0')) ? 0 : 100;
    const CatalogueLookup &lookup = mContext.registry->catalogue();
    const QString op = lookup.cmdName2opByIP(CustomWarp::withoutBrackets(lookup.functionOfObject(key)), mProjectorIP);
    if (op.isEmpty()) {
        errorTcpCmd(CustomWarp::CommandError);
        return;
    }
    sendMyTcpCmd(mProjectorIP, QStringLiteral("%1%2 = %3").arg(mLeading, op).arg(value), mTcpPort);
}

void CustomWarpWidget::slotCusomWarpMainRefreshed()
{
    const QString query = mContext.registry->catalogue().cmdName2queryByIP(memoryFunction(), mProjectorIP);
    // Without a memory query in the catalogue the projector has no warp memory to work on, so the
    // whole panel is switched off.
    if (query.isEmpty()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    if (mContext.registry->connectedIPs().contains(mProjectorIP)) {
        // Set before the signal, because slotCmdResult takes a memory answer only while this is 1.
        mPendingReply = 1;
        emit sigGetWarpSlotCmd();
    }
}

QString CustomWarpWidget::addressOfLeading() const
{
    // The prefix names a projector just in the form "&X.", from which X is returned. Other
    // prefixes give an empty string.
    if (!mLeading.startsWith(QLatin1Char('&')) || !mLeading.endsWith(QLatin1Char('.')))
        return QString();
    return mLeading.mid(1, mLeading.size() - 2);
}

// Evaluates every answer to a command of this panel. The checks run from general to narrow: a
// reply without a value, then the record in the catalogue, then the empty-memory message, and last
// the answer to the memory query, which alone may change the selected memory.
void CustomWarpWidget::slotCmdResult(QString sIP, QString sResult)
{
    QLOG_DEBUG() << "[CustomWarpWidget] slotCmdResult: IP = " + sIP + ", sResult = " + sResult;
    const QStringList parts = sResult.split(QLatin1Char('='));
    if (parts.size() < 2) {
        if (parts.value(0).simplified().startsWith(QLatin1String("Unknown Command")))
            errorTcpCmd(CustomWarp::UnknownCommand);
        // A reply without a value cannot answer the memory query.
        return;
    }
    // simplified() trims and joins runs of blanks, so the comparisons below do not depend on the
    // spacing in the reply.
    const QString key = parts[0].simplified();
    const QString value = parts[1].simplified();
    const QString memoryOp =
        mContext.registry->catalogue().cmdName2opByIP(memoryFunction(), mProjectorIP);

    // The command the reply names, and the projector it is recorded for.
    const ReplyCheck checked = ProjectorReplies::check(sResult, memoryOp, mLeading);
    const ProjectorReply &reply = checked.reply;
    const QString op = reply.refused ? QString() : reply.key;
    // With an "&" prefix the reply may come over another projector's connection. An "ack" then
    // belongs to the projector named in the prefix and not to the address the connection was made
    // to.
    QString recordIP = sIP;
    if (!op.isEmpty() && key.startsWith(QLatin1String("ack "), Qt::CaseInsensitive) && mLeading.startsWith(QLatin1Char('&')))
        recordIP = addressOfLeading();
    if (!op.isEmpty()) {
        // The conversion may rewrite its argument, so it gets a copy; the tests below need the
        // value as the projector sent it.
        QString shown = value;
        mContext.registry->catalogue().convertCmdResultValue(recordIP, op, shown);
    }
    // An "NA" answer to the memory query says the memory is empty (index 0).
    const bool isMemoryReply = !memoryOp.isEmpty() && checked.matches && !reply.refused && !reply.unknownCommand;

    if (value == QLatin1String("NA")) {
        // With the memory off there is no number to name, so the message is left out.
        if (mWarpSlot != 0)
            mContext.console->displayLogMessage(tr("Memory User %1 is Empty.").arg(mWarpSlot));
    }
    // Only the answer to the memory query settles it; the grid command's
    // reply that may arrive first does not.
    // The answer is the memory of the projector the panel shows: one from
    // a projector shown before is not taken for it.
    if (mPendingReply == 1 && isMemoryReply && recordIP == mProjectorIP) {
        QLOG_DEBUG() << "<GetWarpSlot>";
        // Only a memory the box offers settles it; any other answer is taken
        // as a refusal: the box and the panel's memory stay as they were.
        CustomWarp::WarpSlot memory = CustomWarp::SlotOff;
        // Valid memories run from 0 to count - 1: a box with 5 entries accepts 0 to 4, and an
        // answer of 5 is refused.
        if (!CustomWarp::memoryOfAnswer(value, &memory) || memory >= ui->comboBoxWarpMemory->count()) {
            // The query is settled on every path through this branch. If it stayed open, a later
            // unrelated answer could still change the memory.
            mPendingReply = 0;
            mContext.console->displayLogMessage(tr("The projector answered memory %1, which does not exist.").arg(value)
                                                + QStringLiteral(" <WarpWidget>"));
            return;
        }
        // The memory the panel already has: nothing changes. Reloading the
        // editor (or starting the memory's sequences over) would undo what
        // the user did meanwhile, or cut a transfer that is running.
        if (memory == mWarpSlot && ui->comboBoxWarpMemory->currentIndex() == mWarpSlot) {
            mPendingReply = 0;
            return;
        }
        {
            // The projector already uses this memory, so the box is moved silently. Unlike a pick
            // by the user, this path sends neither a memory nor a grid command.
            const QSignalBlocker block(ui->comboBoxWarpMemory);
            ui->comboBoxWarpMemory->setCurrentIndex(memory);
        }
        mWarpSlot = ui->comboBoxWarpMemory->currentIndex();
        // The memory shown is the projector's: the project names it as the
        // one chosen, so that writing the warp (leaving the task, the
        // group's write) goes to the memory the user sees.
        Project::saveCustomWarpSlot(CustomWarpSlotInfo{mProjectorIP, mWarpSlot});
        slotEnableWarpControls(mWarpSlot != 0);
        // The same signal and flags as for a pick by the user, so the editor loads the memory in
        // the same way. It goes out after the project has been updated.
        emit sigWarpSlotChanged(CustomWarp::WarpSlot(mWarpSlot), QLatin1String(MemoryKey), false, true);
        mPendingReply = 0;
    }
}

void CustomWarpWidget::slotMySocketEnding(int iIdx, int iTotal, int iErr, QString sMsg)
{
    // Codes up to 900 are not reported here. Of the higher ones, 999 is the time-out, which also
    // gives up the open memory query so that a late answer cannot change the selection; the others
    // are just logged and leave the query open.
    if (iErr <= 900)
        return;
    QLOG_DEBUG() << QStringLiteral("(%1/%2)Err:%3 Msg:%4").arg(iIdx).arg(iTotal).arg(iErr).arg(sMsg);
    if (iErr == 999) {
        errorTcpCmd(CustomWarp::CommandTimeout);
        mPendingReply = 0;
    } else {
        errorTcpCmd(CustomWarp::Others);
    }
}

void CustomWarpWidget::errorTcpCmd(CustomWarp::TcpCmdError err)
{
    // Errors go to the console log only, with a tag naming the panel; no dialog interrupts the
    // user.
    const QString text = CustomWarp::tcpCmdErrorText(err);
    mContext.console->displayLogMessage(text + QStringLiteral(" <WarpWidget>"));
}

// --- catalogue binding ---

void CustomWarpWidget::connectControls()
{
    // The connections are made on the first call, since repeating them would send every command
    // several times. The request for current values at the end runs on each call.
    if (!mControlsBound) {
        mControlsBound = true;
        static const QStringList skipped{QStringLiteral("spinBox"), QStringLiteral("pushButton"),
                                         QStringLiteral("comboBox"), QStringLiteral("Slider")};
        for (QWidget *w : findChildren<QWidget *>()) {
            const QString name = w->objectName();
            bool skip = false;
            // The comparison is case sensitive, and that is what separates the controls:
            // "comboBox..." and "spinBox..." have slots of their own and are skipped, while names
            // starting with "combobox", "spinbox" or "slider" are bound to the catalogue.
            for (const QString &p : skipped)
                skip = skip || name.startsWith(p);
            if (skip)
                continue;
            // The exact class name is compared, so a subclass of one of these controls is not
            // bound.
            const QString cls = QString::fromLatin1(w->metaObject()->className());
            if (cls == QLatin1String("QComboBox")) {
                connect(static_cast<QComboBox *>(w), QOverload<int>::of(&QComboBox::currentIndexChanged), &mSignalMapper,
                        QOverload<>::of(&QSignalMapper::map));
            } else if (cls == QLatin1String("QSlider")) {
                auto *slider = static_cast<QSlider *>(w);
                connect(slider, &QSlider::valueChanged, &mSignalMapper, QOverload<>::of(&QSignalMapper::map));
                // While dragging, valueChanged sends many values in quick succession. The value at
                // rest is sent once more 300 ms after the release, so that the projector ends on
                // the position shown.
                connect(slider, &QSlider::sliderReleased, this, [this, slider] {
                    QTimer::singleShot(300, this, [this, slider] { slotCntrlPnl_CustomWarpChanged(slider); });
                });
            } else if (cls == QLatin1String("QPushButton")) {
                connect(static_cast<QPushButton *>(w), &QPushButton::clicked, &mSignalMapper,
                        QOverload<>::of(&QSignalMapper::map));
            } else if (cls == QLatin1String("QSpinBox")) {
                connect(static_cast<QSpinBox *>(w), QOverload<int>::of(&QSpinBox::valueChanged), &mSignalMapper,
                        QOverload<>::of(&QSignalMapper::map));
            } else {
                continue;
            }
            // The mapper passes on a signal only for senders with a mapping; each control is
            // mapped to itself, so the slot gets the widget that changed.
            mSignalMapper.setMapping(w, w);
        }
        connect(&mSignalMapper, &QSignalMapper::mappedWidget, this, &CustomWarpWidget::slotCntrlPnl_CustomWarpChanged);
    }
    requestNewData();
}

// Builds the command for a changed control from its catalogue key and current value. A class
// without a branch below, such as a push button, leaves the line empty, and then nothing is sent.
void CustomWarpWidget::slotCntrlPnl_CustomWarpChanged(QWidget *widget)
{
    if (!widget)
        return;
    const QString function = CustomWarp::withoutBrackets(mContext.registry->catalogue().functionOfObject(widget->objectName()));
    const QString cls = QString::fromLatin1(widget->metaObject()->className());
    const QString op = mContext.registry->catalogue().cmdName2opByIP(function, mProjectorIP);
    QString line;
    if (op.isEmpty()) {
        // No key for this projector: nothing would be understood.
    } else if (cls == QLatin1String("QComboBox")) {
        auto *box = static_cast<QComboBox *>(widget);
        // Sends the data stored with the item, not its index, so items need data; without it
        // toInt() gives 0.
        line = QStringLiteral("%1%2 = %3").arg(mLeading, op).arg(box->currentData().toInt());
    } else if (cls == QLatin1String("QSlider")) {
        auto *slider = static_cast<QSlider *>(widget);
        line = QStringLiteral("%1%2 = %3").arg(mLeading, op).arg(slider->value());
        // Slider and spin box are paired by name: "sliderGain" without its first 6 characters
        // gives "spinboxGain", and in the other direction 7 characters are cut. The partner is set
        // under a blocker, or it would send the same value again.
        if (auto *spin = findChild<QSpinBox *>(QStringLiteral("spinbox") + slider->objectName().mid(6))) {
            const QSignalBlocker block(spin);
            spin->setValue(slider->value());
        }
    } else if (cls == QLatin1String("QSpinBox")) {
        auto *spin = static_cast<QSpinBox *>(widget);
        line = QStringLiteral("%1%2 = %3").arg(mLeading, op).arg(spin->value());
        if (auto *slider = findChild<QSlider *>(QStringLiteral("slider") + spin->objectName().mid(7))) {
            const QSignalBlocker block(slider);
            slider->setValue(spin->value());
        }
    }
    // Any connected projector is enough to pass this test, not necessarily the one shown. The
    // command goes through the context's sender, so the 299 ms limit of gPanelSender does not
    // apply to it.
    if (!mContext.registry->connectedIPs().isEmpty() && !line.isEmpty())
        mContext.sender->sendMyTcpCmd(mProjectorIP, line, mTcpPort);
}

// Collects a query for every control bound to the catalogue and sends them as one batch. The
// lower-case prefixes match the naming used in connectControls, and controls without a key for
// this projector are left out.
void CustomWarpWidget::requestNewData()
{
    QStringList cmds;
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (!name.startsWith(QLatin1String("slider")) && !name.startsWith(QLatin1String("combobox")))
            continue;
        const CatalogueLookup &lookup = mContext.registry->catalogue();
        const QString op = lookup.cmdName2opByIP(CustomWarp::withoutBrackets(lookup.functionOfObject(name)), mProjectorIP);
        if (!op.isEmpty())
            cmds << QStringLiteral("%1%2 ?").arg(mLeading, op);
    }
    QLOG_DEBUG() << "[CustomWarpWidget] requestNewData (" + cmds.join(QStringLiteral(", ")) + ")";
    // One start time serves both the log line and the batch, so the two can be matched later.
    const QTime start = QTime::currentTime();
    mContext.console->displayLogMessage(QStringLiteral("--- Update Custom Warp Info. ---@") + start.toString(QStringLiteral("hh:mm:ss.zzz")));
    // With no projector or nothing to ask, just the log line above is written.
    if (!mProjectorIP.isEmpty() && !cmds.isEmpty()) {
        mContext.statusLine->showStatusBar(tr("Update Info.") + tr("Geometry"), cmds);
        mContext.sender->sendMyTcpCmds(start, mProjectorIP, cmds, mTcpPort);
    }
}
