// The edge-blend panel: construction, the wiring of its controls, the
// projector selection and its two width layouts, themes, locks and the
// blend-width relay. Commands are in EdgeWidgetCommands.cpp, reading back
// in EdgeWidgetRead.cpp.
#include "EdgeWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "ui_EdgeWidget.h"

#include "EdgeBlendHost.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/CToolBox.h"
#include "widgets/HiddenLayouts.h"
#include "widgets/ImageButtonSheet.h"

#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

using namespace EdgeBlend;

namespace {
PanelCommandCycle::Settings edgeCycleSettings()
{
    PanelCommandCycle::Settings s;
    s.panelClass = QStringLiteral("EdgeWidget");
    return s;
}
} // namespace

// The host is used in the initialiser list already, so it must not be null. The body's order
// matters: setupUi creates the controls that the skins, the wiring and the first page choice work
// on.
EdgeWidget::EdgeWidget(EdgeBlendHost *host, QWidget *parent)
    : TaskPanel(host->panelContext(), edgeCycleSettings(), parent), ui(new Ui::EdgeWidget), mEdgeHost(host)
{
    // Qt needs the type registered under this name to carry it as a signal argument through a
    // queued connection.
    qRegisterMetaType<EdgeBlend::DbfType>("EdgeBlend::DbfType");
    ui->setupUi(this);
    if (QLayout *boxLayout = ui->toolBox->layout())
        boxLayout->setSpacing(0);
    // Must come before applySkins(), which picks its pictures by mThemeIndex.
    mThemeIndex = host->themeIndex();
    applySkins();

    // Item data: 0 one projector, 1 the group.
    ui->comboBox_ViewMode->addItem(tr("Single"), 0);
    ui->comboBox_ViewMode->addItem(tr("Group"), 1);
    ui->comboBox_ViewMode->setCurrentIndex(1);

    // The all-colour slider sends through its spin box; the read buttons
    // are never a command; the step buttons are hidden when mapped.
    mMapRules.skipPrefixes = QStringList{QStringLiteral("sliderEB_GainAll")};
    mMapRules.skipReadButtons = true;

    buildWiring();

    // The four switches carry their name ("checkbox_switch", which the
    // style sheets draw as a switch) from the form: the skins above style
    // the panel, and a name given after that would not be looked at.
    ui->comboboxAlignPattern->hide();
    // Hidden but still in use: this combo box holds the blend mode (0 off, 1 edge blend, 2 DBF).
    // Both check boxes write their choice to it, and its index change sets them in return.
    ui->comboboxEdgeBlend->hide();
    ui->comboboxUniformityMode->hide();
    ui->pushbuttonExportEdgeBlend->setVisible(false);
    ui->pushbuttonImportEdgeBlend->setVisible(false);

    for (QToolButton *lock : {ui->toolButton_TopLock, ui->toolButton_RightLock, ui->toolButton_BottomLock,
                              ui->toolButton_LeftLock}) {
        lock->setStyleSheet(QStringLiteral("background: transparent"));
        lock->setChecked(false);
        lock->hide();
    }
    ui->toolButtonEB_WhiteHori->hide();
    ui->toolButtonEB_WhiteVert->hide();
    // The white-level rows of the projector's kind (side widths, or the
    // position with its widths) take their own height, not the other kind's.
    sizeStackByCurrentPage(ui->stackedWidget_WhiteLevel, Qt::Vertical);
    ui->frameBackground->hide();

    mReadEnableTimer.setSingleShot(true);
    connect(&mReadEnableTimer, &QTimer::timeout, this, [this] { ui->pushButton_Read->setEnabled(true); });
    // Single shot, so groupReadPoll() runs again only after the timer has been started again;
    // ticks cannot pile up behind a slow step.
    mGroup.poll.setSingleShot(true);
    connect(&mGroup.poll, &QTimer::timeout, this, [this] { groupReadPoll(); });

    {
        // Blocked so that choosing the first page during construction does not run whatever
        // listens to the tool box's page change.
        const QSignalBlocker block(ui->toolBox);
        ui->toolBox->setCurrentIndex(0);
    }
    // Brings the user-mapping frames in line with the initial mode 0 (gain). The graphic signal it
    // emits comes too early for the creator of the panel, who can connect only after construction.
    applyDbfSetupMode();
}

// The group read's panel is held by a QPointer, so if it has already been destroyed the pointer is
// null and the delete does nothing. Deleting ui frees the form's struct; the controls themselves
// are children and go with the widget.
EdgeWidget::~EdgeWidget()
{
    delete mGroup.panel;
    delete ui;
}

CToolBox *EdgeWidget::toolBox() const
{
    return ui->toolBox;
}

QString EdgeWidget::updateInfoLine() const
{
    return QStringLiteral("--- Update Edge Info. ---");
}

// Many links here run in both directions. They come to rest because Qt's setters emit a change
// signal only when the value really differs, so the echo of a change ends at the control that
// started it.
void EdgeWidget::buildWiring()
{
    // A spin box moves its slider; the slider keeps the value and tells the
    // page. These run before the command path for the same change.
    const auto pair = [this](QSlider *slider, QSpinBox *spin) {
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    };
    const struct {
        QSlider *slider;
        QSpinBox *spin;
        int *member;
        void (EdgeWidget::*signal)(int);
    } levels[] = {
        {ui->sliderEB_BlackTop, ui->spinboxEB_BlackTop, &mLevelTop, &EdgeWidget::sigLevelTop},
        {ui->sliderEB_BlackRight, ui->spinboxEB_BlackRight, &mLevelRight, &EdgeWidget::sigLevelRight},
        {ui->sliderEB_BlackBottom, ui->spinboxEB_BlackBottom, &mLevelBottom, &EdgeWidget::sigLevelBottom},
        {ui->sliderEB_BlackLeft, ui->spinboxEB_BlackLeft, &mLevelLeft, &EdgeWidget::sigLevelLeft},
        {ui->sliderEB_GainRed, ui->spinboxEB_GainRed, &mGainRed, &EdgeWidget::sigGainRed},
        {ui->sliderEB_GainGreen, ui->spinboxEB_GainGreen, &mGainGreen, &EdgeWidget::sigGainGreen},
        {ui->sliderEB_GainBlue, ui->spinboxEB_GainBlue, &mGainBlue, &EdgeWidget::sigGainBlue},
    };
    for (const auto &row : levels) {
        // Pointer and signal are copied out of the row because the lambda outlives this local
        // table. The pointer leads into the panel, which is also the connection's context, so both
        // end together.
        int *member = row.member;
        auto signal = row.signal;
        // The member is set before the signal goes out, and a change made in the spin box arrives
        // here too, through its slider.
        connect(row.slider, &QSlider::valueChanged, this, [this, member, signal](int v) {
            *member = v;
            emit(this->*signal)(v);
        });
        pair(row.slider, row.spin);
    }

    // Linked both ways, but with no member and no signal of its own: moving the all-colour slider
    // tells the page nothing from here.
    connect(ui->sliderEB_GainAll, &QSlider::valueChanged, ui->spinboxEB_GainAll, &QSpinBox::setValue);
    pair(ui->sliderEB_GainAll, ui->spinboxEB_GainAll);

    const struct {
        QSlider *x, *y;
        QSpinBox *sx, *sy;
        QPointF *member;
        void (EdgeWidget::*signal)(QPointF);
    } corners[] = {
        {ui->sliderEB_BlackTopLeftX, ui->sliderEB_BlackTopLeftY, ui->spinboxEB_BlackTopLeftX,
         ui->spinboxEB_BlackTopLeftY, &mCornerTopLeft, &EdgeWidget::sigLevelTopLeft},
        {ui->sliderEB_BlackTopRightX, ui->sliderEB_BlackTopRightY, ui->spinboxEB_BlackTopRightX,
         ui->spinboxEB_BlackTopRightY, &mCornerTopRight, &EdgeWidget::sigLevelTopRight},
        {ui->sliderEB_BlackBottomLeftX, ui->sliderEB_BlackBottomLeftY, ui->spinboxEB_BlackBottomLeftX,
         ui->spinboxEB_BlackBottomLeftY, &mCornerBottomLeft, &EdgeWidget::sigLevelBottomLeft},
        {ui->sliderEB_BlackBottomRightX, ui->sliderEB_BlackBottomRightY, ui->spinboxEB_BlackBottomRightX,
         ui->spinboxEB_BlackBottomRightY, &mCornerBottomRight, &EdgeWidget::sigLevelBottomRight},
    };
    for (const auto &c : corners) {
        QPointF *member = c.member;
        auto signal = c.signal;
        // A corner travels as a whole point, so each axis sends the other's last value along. From
        // (0, 0), X moved to 40 sends (40, 0), and Y then moved to 25 sends (40, 25).
        connect(c.x, &QSlider::valueChanged, this, [this, member, signal](int v) {
            member->setX(v);
            emit(this->*signal)(*member);
        });
        connect(c.y, &QSlider::valueChanged, this, [this, member, signal](int v) {
            member->setY(v);
            emit(this->*signal)(*member);
        });
        pair(c.x, c.sx);
        pair(c.y, c.sy);
    }

    // Widths and starts: the slider moves its spin box and tells the page.
    const struct {
        QSlider *slider;
        QSpinBox *spin;
        void (EdgeWidget::*signal)(int, bool);
    } bands[] = {
        {ui->sliderEB_WhiteTop, ui->spinboxEB_WhiteTop, &EdgeWidget::sigBlendTop},
        {ui->sliderEB_WhiteRight, ui->spinboxEB_WhiteRight, &EdgeWidget::sigBlendRight},
        {ui->sliderEB_WhiteBottom, ui->spinboxEB_WhiteBottom, &EdgeWidget::sigBlendBottom},
        {ui->sliderEB_WhiteLeft, ui->spinboxEB_WhiteLeft, &EdgeWidget::sigBlendLeft},
        {ui->sliderEB_TopStart, ui->spinboxEB_TopStart, &EdgeWidget::sigStartTop},
        {ui->sliderEB_BottomStart, ui->spinboxEB_BottomStart, &EdgeWidget::sigStartBottom},
        {ui->sliderEB_LeftStart, ui->spinboxEB_LeftStart, &EdgeWidget::sigStartLeft},
        {ui->sliderEB_RightStart, ui->spinboxEB_RightStart, &EdgeWidget::sigStartRight},
    };
    for (const auto &b : bands) {
        QSpinBox *spin = b.spin;
        auto signal = b.signal;
        // With the slider moved to 120, the spin box takes 120 and hands it back to the slider,
        // which already has it, so the echo stops there. The signal then goes out once, after both
        // controls agree.
        connect(b.slider, &QSlider::valueChanged, this, [this, spin, signal](int v) {
            spin->setValue(v);
            emit(this->*signal)(v, true);
        });
        pair(b.slider, b.spin);
    }

    connect(ui->comboboxEdgeBlend, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EdgeWidget::showEdgeBlendMode);
    // Writes the mode rather than acting on it: the index change runs showEdgeBlendMode(), which
    // also clears the DBF check box when edge blend goes on.
    connect(ui->checkBox_EdgeBlend, &QCheckBox::toggled, this,
            [this](bool on) { ui->comboboxEdgeBlend->setCurrentIndex(on ? 1 : 0); });
    // The casts bring two widget types into one list, and qobject_cast tells them apart again.
    // Slider and spin box both feed the relay directly; they are not linked to each other here.
    for (QWidget *w : {static_cast<QWidget *>(ui->sliderEB_WhiteHori), static_cast<QWidget *>(ui->spinboxEB_WhiteHori)}) {
        if (auto *s = qobject_cast<QSlider *>(w))
            connect(s, &QSlider::valueChanged, this, &EdgeWidget::relayBlendHori);
        else
            connect(static_cast<QSpinBox *>(w), QOverload<int>::of(&QSpinBox::valueChanged), this,
                    &EdgeWidget::relayBlendHori);
    }
    connect(ui->sliderEB_WhiteVert, &QSlider::valueChanged, this, &EdgeWidget::relayBlendVert);
    connect(ui->spinboxEB_WhiteVert, QOverload<int>::of(&QSpinBox::valueChanged), this, &EdgeWidget::relayBlendVert);
    connect(ui->comboboxAlignPattern, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) { ui->checkBox_AlignPattern->setChecked(i != 0); });
    // The page is told from the check box alone. A change of the combo box reaches it through the
    // check box, and the combo box set in return has no new state to pass on.
    connect(ui->checkBox_AlignPattern, &QCheckBox::toggled, this, [this](bool on) {
        emit sigAlignPattern_changed(on);
        ui->comboboxAlignPattern->setCurrentIndex(on ? 1 : 0);
    });
    connect(ui->comboboxUniformityMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) { ui->checkBox_UniformityMode->setChecked(i != 0); });
    connect(ui->checkBox_UniformityMode, &QCheckBox::toggled, this,
            [this](bool on) { ui->comboboxUniformityMode->setCurrentIndex(on ? 1 : 0); });
}

// The index is stored first because applySkins() reads it. The tool box has its own skin and is
// told separately.
void EdgeWidget::slotChangeTheme(int theme)
{
    mThemeIndex = theme;
    ui->toolBox->slotChangeTheme(theme);
    applySkins();
}

void EdgeWidget::applySkins()
{
    const int t = mThemeIndex;
    ui->toolButton_Read->setStyleSheet(
        imageButtonSheet(QStringLiteral("read.png"), QStringLiteral("read_hover.png"), QString(),
                         QStringLiteral("read_disabled.png")));

    // For "write", theme 0 gives write1_bb.png and write1_disabled_bb.png, theme 1 the same with
    // _wb; the pressed picture has no theme suffix. Any other theme uses write.png, with the hover
    // picture in the pressed place.
    const auto transfer = [t](const QString &name) {
        if (t == 0 || t == 1) {
            const QString s = t == 0 ? QStringLiteral("_bb.png") : QStringLiteral("_wb.png");
            return imageButtonSheet(name + QStringLiteral("1") + s, QString(), name + QStringLiteral("1_pressed.png"),
                                    name + QStringLiteral("1_disabled") + s);
        }
        return imageButtonSheet(name + QStringLiteral(".png"), QString(), name + QStringLiteral("_hover.png"),
                                name + QStringLiteral("_disabled.png"));
    };
    // Unlike the two helpers around it, the delete button has no plain variant: every theme except
    // 1 takes the _bb pictures. Its pressed picture equals the normal one.
    const QString s = t == 1 ? QStringLiteral("_wb.png") : QStringLiteral("_bb.png");
    const QString del = imageButtonSheet(QStringLiteral("scheduler_del1") + s, QString(),
                                         QStringLiteral("scheduler_del1") + s,
                                         QStringLiteral("scheduler_del1_disabled") + s);
    // For "openfile", theme 0 gives openfile_1_enable_bb.png and one hover picture for both
    // hovering and pressing. Other themes use openfile.PNG for all four states, so a disabled
    // button looks like an enabled one; the upper-case extension matters where names are
    // case-sensitive.
    const auto file = [t](const QString &name) {
        if (t == 0 || t == 1) {
            const QString s = t == 0 ? QStringLiteral("_bb.png") : QStringLiteral("_wb.png");
            const QString hover = name + QStringLiteral("_1_hover") + s;
            return imageButtonSheet(name + QStringLiteral("_1_enable") + s, hover, hover,
                                    name + QStringLiteral("_1_disabled") + s);
        }
        const QString plain = name + QStringLiteral(".PNG");
        return imageButtonSheet(plain, plain, plain, plain);
    };
    ui->toolButton_DBFGainUploadToProjector->setStyleSheet(transfer(QStringLiteral("write")));
    ui->toolButton_DBFGainDownloadFromProjector->setStyleSheet(transfer(QStringLiteral("read")));
    ui->toolButton_DBFGainDelete->setStyleSheet(del);
    ui->toolButton_DBFBiasUploadToProjector->setStyleSheet(transfer(QStringLiteral("write")));
    ui->toolButton_DBFBiasDownloadFromProjector->setStyleSheet(transfer(QStringLiteral("read")));
    ui->toolButton_DBFBiasDelete->setStyleSheet(del);
    ui->toolButton_DBFGainOpenFile->setStyleSheet(file(QStringLiteral("openfile")));
    ui->toolButton_DBFGainSaveFileAs->setStyleSheet(file(QStringLiteral("saveasfile")));
    ui->toolButton_DBFBiasOpenFile->setStyleSheet(file(QStringLiteral("openfile")));
    ui->toolButton_DBFBiasSaveFileAs->setStyleSheet(file(QStringLiteral("saveasfile")));
}

// The base class goes first, since refreshDimensions() below works on mIP and not on the argument.
void EdgeWidget::slotIP_Selected(QString ip)
{
    TaskPanel::slotIP_Selected(ip);
    const CatalogueLookup &lookup = mContext.registry->catalogue();
    // Both conditions must hold: one of the two model families, and the 7451 ASIC. The choice also
    // steers relayBlendWidth(), not just which frames are visible.
    mPositionLayout = (lookup.isModelFamilyK1(ip) || lookup.isModelFamilyMKII(ip)) && lookup.isTiAsic7451(ip);
    // Forgetting the old size makes refreshDimensions() announce the new projector's size even if
    // it equals the last one's. Without this, going from one 1920 x 1200 projector to another
    // would send no size for the second.
    mPanelWidth = mPanelHeight = -1;
    refreshDimensions();
    ui->frame_EdgeBlendSelect->setVisible(mPositionLayout);
    ui->frame_AlignPattern->setVisible(!mPositionLayout);
    ui->stackedWidget_WhiteLevel->setCurrentIndex(mPositionLayout ? 1 : 0);
    update();
}

// The panel size depends on values the main window reads on its own schedule
// (native resolution, smooth picture): a projector selected before they came
// in shows the default size until a later read or status check looks again.
void EdgeWidget::refreshDimensions()
{
    if (mIP.isEmpty())
        return;
    const QSize size = mContext.registry->catalogue().getEffectiveResolution(mIP);
    // Repeated calls are cheap and silent while the size stays the same. An invalid QSize() equals
    // the reset value of -1 x -1, so it is not announced either.
    if (size == panelSize())
        return;
    // Stored before the signal, so a slot that asks panelSize() gets the new size;
    // isBlendWidth4K() depends on this width as well.
    mPanelWidth = size.width();
    mPanelHeight = size.height();
    emit sigChangeDimensions(mIP, size);
}

// One control decides for the whole set: if the projector's model has a function for the top-left
// X slider, all eight corner rows show and the four side rows hide, otherwise the reverse.
void EdgeWidget::updateLevelMode()
{
    const bool corner = !mContext.registry->catalogue().cmdNameNotFoundByIP(QStringLiteral("sliderEB_BlackTopLeftX"), mIP);
    static const char *const sides[] = {"Top", "Bottom", "Left", "Right"};
    static const char *const corners[] = {"TopLeftX",    "TopLeftY",    "TopRightX",    "TopRightY",
                                          "BottomLeftX", "BottomLeftY", "BottomRightX", "BottomRightY"};
    // "TopLeftX" stands for label_EB_BlackTopLeftX, sliderEB_BlackTopLeftX and
    // spinboxEB_BlackTopLeftX. The names are matched in full, so "Top" does not touch the corner
    // rows, and a name the form lacks is skipped.
    const auto showRow = [this](const QString &fragment, bool on) {
        for (const QString &prefix : {QStringLiteral("label_EB_Black"), QStringLiteral("sliderEB_Black"),
                                      QStringLiteral("spinboxEB_Black")}) {
            if (QWidget *w = findChild<QWidget *>(prefix + fragment))
                w->setVisible(on);
        }
    };
    for (const char *side : sides)
        showRow(QLatin1String(side), !corner);
    for (const char *c : corners)
        showRow(QLatin1String(c), corner);
    emit sigLevelMode_changed(corner ? 1 : 0);
}

void EdgeWidget::showEdgeBlendMode(int mode)
{
    // An index outside the three modes, such as -1 for no selection, leaves both check boxes as
    // they are.
    if (mode < 0 || mode > 2)
        return;
    // The check boxes must stay silent while they are set. When DBF goes on, the mode becomes 2
    // and edge blend is unchecked; its toggled signal would put the combo box back to 0 and so
    // switch DBF off again.
    const QSignalBlocker blockBlend(ui->checkBox_EdgeBlend);
    const QSignalBlocker blockDbf(ui->checkBox_DBFMode);
    ui->checkBox_EdgeBlend->setChecked(mode == 1);
    ui->checkBox_DBFMode->setChecked(mode == 2);
}

// The four lock slots are linked by their on_object_signal names when setupUi runs, so renaming a
// slot or its button loses the link. A lock bars the user's input only: a value set from code
// still moves the slider and reaches the page.
void EdgeWidget::on_toolButton_TopLock_toggled(bool checked)
{
    ui->sliderEB_WhiteTop->setEnabled(!checked);
    ui->spinboxEB_WhiteTop->setEnabled(!checked);
}

void EdgeWidget::on_toolButton_RightLock_toggled(bool checked)
{
    ui->sliderEB_WhiteRight->setEnabled(!checked);
    ui->spinboxEB_WhiteRight->setEnabled(!checked);
}

void EdgeWidget::on_toolButton_BottomLock_toggled(bool checked)
{
    ui->sliderEB_WhiteBottom->setEnabled(!checked);
    ui->spinboxEB_WhiteBottom->setEnabled(!checked);
}

void EdgeWidget::on_toolButton_LeftLock_toggled(bool checked)
{
    ui->sliderEB_WhiteLeft->setEnabled(!checked);
    ui->spinboxEB_WhiteLeft->setEnabled(!checked);
}

void EdgeWidget::on_checkBox_DBFMode_toggled(bool checked)
{
    // Switching DBF off leads to mode 0, not back to the mode before it: edge blend on (1), then
    // DBF on (2), then DBF off ends with both off.
    ui->comboboxEdgeBlend->setCurrentIndex(checked ? 2 : 0);
}

void EdgeWidget::on_comboBox_DBFSetupMode_currentIndexChanged(int index)
{
    // Has to be stored before applyDbfSetupMode(), which takes the mode from the member.
    mDBFSetupMode = index;
    applyDbfSetupMode();
    emit sigTriggerMainUpdateGUI();
}

void EdgeWidget::applyDbfSetupMode()
{
    // Any other mode, such as -1 from an emptied combo box, keeps the visible frames and asks for
    // no graphic.
    if (mDBFSetupMode != 0 && mDBFSetupMode != 1)
        return;
    const bool gain = mDBFSetupMode == 0;
    for (QFrame *frame : ui->pageUserMapping->findChildren<QFrame *>()) {
        // findChildren() also returns classes derived from QFrame, labels among them. Comparing
        // the exact class name leaves just the plain frames to be shown or hidden.
        if (QLatin1String(frame->metaObject()->className()) != QLatin1String("QFrame"))
            continue;
        if (frame->objectName().startsWith(QLatin1String("frame_DBFBlendGain")))
            frame->setVisible(gain);
        else if (frame->objectName().startsWith(QLatin1String("frame_DBFBlendBias")))
            frame->setVisible(!gain);
    }
    // Sent on every call, even if the mode is unchanged, so calling this again also asks for a
    // fresh graphic for the selected projector.
    if (gain)
        emit sigUpdateDbfGainGraphic(mIP);
    else
        emit sigUpdateDbfBiasGraphic(mIP);
}

// --- blend widths on their way to the page ---

bool EdgeWidget::isBlendWidth4K(const QString &objectName) const
{
    // The namespace must be written out, as the member of the same name hides the free function.
    // Until a size is known the width passed is -1.
    return EdgeBlend::isBlendWidth4K(objectName, mPanelWidth);
}

void EdgeWidget::emitBlend(Side side, int width)
{
    switch (side) {
    case Top:
        emit sigBlendTop(width, true);
        break;
    case Right:
        emit sigBlendRight(width, true);
        break;
    case Bottom:
        emit sigBlendBottom(width, true);
        break;
    case Left:
        emit sigBlendLeft(width, true);
        break;
    }
}

void EdgeWidget::relayBlendWidth(QWidget *control)
{
    if (!control)
        return;
    const QString name = control->objectName();
    QSlider *sideSlider = nullptr;
    Side side = Top;
    if (sideOfWidthName(name, &side)) {
        // Indexed by Side, so the order of the sliders must stay that of the enumeration: top,
        // right, bottom, left.
        QSlider *const sliders[] = {ui->sliderEB_WhiteTop, ui->sliderEB_WhiteRight, ui->sliderEB_WhiteBottom,
                                    ui->sliderEB_WhiteLeft};
        sideSlider = sliders[side];
        // The snapped value is written back to the slider, which also moves its spin box, so panel
        // and preview show the same width. The comparison spares a slider that already sits on a
        // permitted value.
        const int snapped = snapBlendWidth(sideSlider->value());
        if (snapped != sideSlider->value())
            sideSlider->setValue(snapped);
    }
    // On this layout the side widths come from the horizontal and vertical controls, so a side
    // control is snapped above but not sent on from here. The name test matches slider and spin
    // box alike; the value is taken from the slider.
    if (mPositionLayout) {
        if (name.contains(QLatin1String("EB_WhiteHori")))
            relayBlendHori(ui->sliderEB_WhiteHori->value());
        else if (name.contains(QLatin1String("EB_WhiteVert")))
            relayBlendVert(ui->sliderEB_WhiteVert->value());
        return;
    }
    // Read again after snapping, so the width sent is the snapped one. It goes out even if
    // snapping changed nothing.
    if (sideSlider)
        emitBlend(side, sideSlider->value());
}

// The selected place in the array decides which sides get a width. These go out as side signals
// without touching the four side sliders, which keep their own values.
void EdgeWidget::relayBlendHori(int hori)
{
    for (const SideWidth &w : relayHorizontal(ui->comboboxEdgeBlendSelect->currentIndex(), hori))
        emitBlend(w.side, w.width);
}

void EdgeWidget::relayBlendVert(int vert)
{
    for (const SideWidth &w : relayVertical(ui->comboboxEdgeBlendSelect->currentIndex(), vert))
        emitBlend(w.side, w.width);
}

// Clears the widths on the page alone; the panel's sliders and spin boxes stay where they are.
void EdgeWidget::clearBlendWidths()
{
    for (const SideWidth &w : clearedWidths())
        emitBlend(w.side, w.width);
}

int EdgeWidget::currentTaskPage() const
{
    QWidget *page = ui->toolBox->currentWidget();
    // The number comes from the page's object name, not its position, so reordering the pages does
    // not change it. An empty tool box gives 0.
    return page ? taskPageNumber(page->objectName()) : 0;
}

void EdgeWidget::retranslateForm()
{
    ui->retranslateUi(this);
    // These two entries were added in code, so retranslateUi() does not know them. The indexes
    // follow the order in the constructor; changing the text keeps each entry's data and the
    // current selection.
    ui->comboBox_ViewMode->setItemText(0, tr("Single"));
    ui->comboBox_ViewMode->setItemText(1, tr("Group"));
}
