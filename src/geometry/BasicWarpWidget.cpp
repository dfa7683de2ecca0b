/*
 * Drives the basic warp panel: control changes become projector commands, replies become control
 * values, and both feed the warp previews. A moved slider or spin box updates its twin and, where
 * the row has one, a stored value, whose build signal goes on to the preview sink.
 * slotCntrlPnl_Changed sends the command; completed batches come back to onBatchCompleted, which
 * saves to the project and, after a read, refills the controls. The selected address, mIP,
 * underlies the panel's catalogue lookups, so slotIP_Selected has to run before reads, sends and
 * fills. mResetting holds previews back while a reset zeroes several values.
 */
#include "BasicWarpWidget.h"
#include "link/CommandSender.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguelabels.h"
#include "ui_BasicWarpWidget.h"

#include "GeometryHost.h"
#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/CToolBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace {
// Apart from panelClass the cycle runs with its default settings.
PanelCommandCycle::Settings geometryCycleSettings()
{
    PanelCommandCycle::Settings s;
    s.panelClass = QStringLiteral("BasicWarpWidget");
    return s;
}

// The groups updateWarpPages hides before it shows those of the active warp. The blanking group is
// not in the list and so stays as it is when the warp changes.
const char *const kWarpGroups[] = {"groupBox_Keystone", "groupBox_Rotation",   "groupBox_Pincushion",
                                   "groupBox_Arc",      "groupBox_WallCorner", "groupBox_Corner"};

QString className(const QObject *o)
{
    return QString::fromLatin1(o->metaObject()->className());
}
} // namespace

BasicWarpWidget::BasicWarpWidget(const PanelContext &context, GeometryHost *geometry, QWidget *parent)
    : TaskPanel(context, geometryCycleSettings(), parent), ui(new Ui::BasicWarpWidget), mGeometry(geometry)
{
    Q_ASSERT(mGeometry);
    mCycle->setReadKinds({});
    ui->setupUi(this);
    if (QLayout *boxLayout = ui->toolBox->layout())
        boxLayout->setSpacing(0);
    // The rows are looked up by object name, so this has to follow setupUi.
    makeLinks();
    makeForwarders();
    // A refusal is noted by batch id here and looked up when the batch completes, so that
    // learnResetValues can leave the catalogue alone. The id is entered once, even if several
    // lines of the batch are refused.
    connect(mCycle, &PanelCommandCycle::replyReceived, this, [this](const PanelBatch &batch, const QString &reply) {
        if (batch.kind == CmdProcControl && reply.trimmed().startsWith(QLatin1String("nack"), Qt::CaseInsensitive)
            && !mRefusedBatches.contains(batch.id))
            mRefusedBatches << batch.id;
    });
    ui->frameBackground->hide();
    // The keystone rows were laid out tight for their step buttons between
    // caption and slider; those are hidden (hideDigitButtons), so the rows
    // keep the spacing of the other groups and a caption clear of its slider.
    ui->gridLayoutKeystone->setHorizontalSpacing(-1);
    for (QGroupBox *box : {ui->groupBox_Keystone, ui->groupBox_Rotation, ui->groupBox_Pincushion, ui->groupBox_Arc,
                           ui->groupBox_WallCorner, ui->groupBox_Corner})
        box->hide();

    // The rows' own spin boxes are spelled with a small b, as in spinboxKeystoneH, so their names
    // do not start with the first of these prefixes.
    mMapRules.skipPrefixes = QStringList{QStringLiteral("spinBox"), QStringLiteral("pushButton"),
                                         QStringLiteral("comboBox")};
    mMapRules.classes = QStringList{QStringLiteral("QComboBox"), QStringLiteral("QSlider"),
                                    QStringLiteral("QPushButton"), QStringLiteral("QSpinBox")};
    mMapRules.hideDigitButtons = true;
}

BasicWarpWidget::~BasicWarpWidget()
{
    delete ui;
}

QString BasicWarpWidget::updateInfoLine() const
{
    return QStringLiteral("--- Update Geometry Info. ---");
}

void BasicWarpWidget::slotChangeTheme(int theme)
{
    ui->toolBox->slotChangeTheme(theme);
}

// With no current item, or an item whose data is no number, the result is "0".
QString BasicWarpWidget::comboValue(const QComboBox *box) const
{
    return QString::number(box->currentData().toInt());
}

QString BasicWarpWidget::commandLeading() const
{
    return mCmdLeading;
}

// A batch counts as running while it is open or still held for the address it was made for. Only
// when neither is the case does the mode fall back to none; otherwise it is that of the last batch
// sendLines noted.
int BasicWarpWidget::cmdMode() const
{
    if (mCycle->openBatchCount() == 0 && (mLastBatchIP.isEmpty() || mCycle->heldCount(mLastBatchIP) == 0))
        return CmdModeNone;
    return mLastMode;
}

// ---------------------------------------------------------------- links

void BasicWarpWidget::linkRow(const QString &suffix, int *member, const QString &reverseBox, LinkKind kind,
                              void (BasicWarpWidget::*signal)())
{
    // Both controls are found by the shared suffix: "KeystoneH" stands for sliderKeystoneH and
    // spinboxKeystoneH. A row that lacks one of them is left unlinked with a warning; without a
    // reverse box the value is simply not negated.
    auto *slider = findChild<QSlider *>(QStringLiteral("slider") + suffix);
    auto *spin = findChild<QSpinBox *>(QStringLiteral("spinbox") + suffix);
    auto *reverse = reverseBox.isEmpty() ? nullptr : findChild<QCheckBox *>(reverseBox);
    if (!slider || !spin) {
        qWarning() << "[BasicWarpWidget] row without its pair:" << suffix;
        return;
    }
    // Blocked and Restoring silence the twin while it takes the value, so its own valueChanged
    // does not run the row a second time. Plain lets it fire: the twin then sets this control to
    // the value it already has, which Qt does not signal, and the exchange ends there.
    auto setTwin = [kind](QWidget *twin, auto setter) {
        if (kind == Plain) {
            setter();
            return;
        }
        const bool was = twin->blockSignals(true);
        setter();
        // Restoring leaves a twin that was blocked before still blocked; Blocked opens it again
        // whatever its state was.
        twin->blockSignals(kind == Restoring ? was : false);
    };
    // The controls keep the value the user sees; the sign is turned in the stored value alone.
    // With the reverse box checked a slider at 30 stores -30. The box is read at the moment of the
    // change, so ticking it later does not alter a value already stored. Rows without a member
    // stop at once and emit no build signal.
    auto store = [this, member, reverse, signal](int v) {
        if (!member)
            return;
        *member = (reverse && reverse->isChecked()) ? -v : v;
        emit(this->*signal)();
    };
    // The direct connection makes the twin, the stored value and the build signal happen inside
    // setValue. The resets rely on this: mResetting is up just during their setValue calls, and a
    // queued link would draw after it had dropped.
    connect(slider, &QSlider::valueChanged, slider, [spin, setTwin, store](int v) {
        setTwin(spin, [spin, v] { spin->setValue(v); });
        store(v);
    }, Qt::DirectConnection);
    connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), spin, [slider, setTwin, store](int v) {
        setTwin(slider, [slider, v] { slider->setValue(v); });
        store(v);
    }, Qt::DirectConnection);
}

// Ties the slider and spin box of a row together, and to the stored value and build signal of its
// group. The strings are parts of object names in the form, so a spelling such as Pincusion has to
// match the form's.
void BasicWarpWidget::makeLinks()
{
    const auto keystone = &BasicWarpWidget::sigBuildKeystone;
    linkRow(QStringLiteral("KeystoneH"), &mKeystoneH, QStringLiteral("checkBoxKeystoneHRev"), Blocked, keystone);
    linkRow(QStringLiteral("KeystoneV"), &mKeystoneV, QStringLiteral("checkBoxKeystoneVRev"), Blocked, keystone);
    linkRow(QStringLiteral("KeystoneRotation"), &mKeystoneRotation, QString(), Blocked, keystone);

    const auto corner = &BasicWarpWidget::sigBuildCorner;
    const QList<QPair<QString, int *>> corners = {
        {QStringLiteral("TopLeftH"), &mCornerTopLeftH},         {QStringLiteral("TopLeftV"), &mCornerTopLeftV},
        {QStringLiteral("TopRightH"), &mCornerTopRightH},       {QStringLiteral("TopRightV"), &mCornerTopRightV},
        {QStringLiteral("BottomLeftH"), &mCornerBottomLeftH},   {QStringLiteral("BottomLeftV"), &mCornerBottomLeftV},
        {QStringLiteral("BottomRightH"), &mCornerBottomRightH}, {QStringLiteral("BottomRightV"), &mCornerBottomRightV}};
    // TopLeftH gives the row CornerTopLeftH with the flag box checkBoxCornerTopLeftHRev.
    for (const auto &c : corners)
        linkRow(QStringLiteral("Corner") + c.first, c.second, QStringLiteral("checkBoxCorner%1Rev").arg(c.first),
                Blocked, corner);

    // The one row that restores the twin's earlier blocked state instead of always unblocking it.
    linkRow(QStringLiteral("RotationH"), &mRotation, QString(), Restoring, &BasicWarpWidget::sigBuildRotation);

    const auto pin = &BasicWarpWidget::sigBuildPinBarel;
    linkRow(QStringLiteral("PincusionH"), &mPinBarrelH, QString(), Blocked, pin);
    linkRow(QStringLiteral("PincusionV"), &mPinBarrelV, QString(), Blocked, pin);
    linkRow(QStringLiteral("PincusionKeystoneH"), &mPinBarrelKeystoneH, QString(), Blocked, pin);
    linkRow(QStringLiteral("PincusionKeystoneV"), &mPinBarrelKeystoneV, QString(), Blocked, pin);
    linkRow(QStringLiteral("PincusionRotation"), &mPinBarrelRotation, QString(), Blocked, pin);
    // With no member these four rows keep slider and spin box equal, but store no value and do not
    // redraw the preview.
    for (const char *s : {"PincusionTop", "PincusionBottom", "PincusionLeft", "PincusionRight"})
        linkRow(QString::fromLatin1(s), nullptr, QString(), Plain, pin);

    const auto arc = &BasicWarpWidget::sigBuildArc;
    linkRow(QStringLiteral("ArcTop"), &mArcTop, QString(), Blocked, arc);
    linkRow(QStringLiteral("ArcBottom"), &mArcBottom, QString(), Blocked, arc);
    linkRow(QStringLiteral("ArcLeft"), &mArcLeft, QString(), Blocked, arc);
    linkRow(QStringLiteral("ArcRight"), &mArcRight, QString(), Blocked, arc);

    // The wall corner rows have no member either, so moving them does not emit sigBuildCorner.
    for (const char *s : {"TopX", "TopY", "BottomX", "BottomY", "LeftX", "LeftY", "RightX", "RightY"})
        linkRow(QStringLiteral("WallCorner") + QLatin1String(s), nullptr, QString(), Plain,
                &BasicWarpWidget::sigBuildCorner);

    const auto blanking = &BasicWarpWidget::sigBlankingChanged;
    linkRow(QStringLiteral("BlankingTop"), &mBlankingTop, QString(), Blocked, blanking);
    linkRow(QStringLiteral("BlankingBottom"), &mBlankingBottom, QString(), Blocked, blanking);
    linkRow(QStringLiteral("BlankingLeft"), &mBlankingLeft, QString(), Blocked, blanking);
    linkRow(QStringLiteral("BlankingRight"), &mBlankingRight, QString(), Blocked, blanking);
}

// Null is allowed, as the forwarders test the pointer before they use it. Nothing is drawn at this
// point; a new sink gets its first model with the next build signal.
void BasicWarpWidget::setPreviews(BasicWarpPreviewSink *previews)
{
    mPreviews = previews;
}

// Turns the panel's own signals into calls on the preview sink. The lambdas read mPreviews and mIP
// when they run, so the sink may be set after the panel is built, and a call names the projector
// selected at that time.
void BasicWarpWidget::makeForwarders()
{
    auto k1OrMkii = [this] { return mContext.registry->catalogue().isModelFamilyK1(mIP) || mContext.registry->catalogue().isModelFamilyMKII(mIP); };
    // Nothing is drawn while the panel resets its values, or with no previews.
    connect(this, &BasicWarpWidget::sigBuildKeystone, this, [this, k1OrMkii] {
        if (mResetting || !mPreviews)
            return;
        // Both families get a scale of 10 and a fixed optical axis of 105; other projectors get a
        // scale of 1 and the panel's mOpticalAxis.
        if (k1OrMkii())
            mPreviews->buildKeystone(mIP, 10.0f, 105.0f);
        else
            mPreviews->buildKeystone(mIP, 1.0f, float(mOpticalAxis));
    });
    connect(this, &BasicWarpWidget::sigBuildCorner, this, [this] {
        if (!mResetting && mPreviews)
            mPreviews->buildCorner(mIP);
    });
    connect(this, &BasicWarpWidget::sigBuildRotation, this, [this, k1OrMkii] {
        if (mResetting)
            return;
        // Set before the rebuild, because the models read the panel's values, and set even when
        // there are no previews to draw.
        mRotationScale = k1OrMkii() ? 10.0f : 1.0f;
        if (mPreviews)
            mPreviews->buildRotation(mIP);
    });
    connect(this, &BasicWarpWidget::sigBuildPinBarel, this, [this] {
        if (!mResetting && mPreviews)
            mPreviews->buildPinBarel(mIP);
    });
    connect(this, &BasicWarpWidget::sigBuildArc, this, [this] {
        if (!mResetting && mPreviews)
            mPreviews->buildArc(mIP);
    });
    // All four amounts go along even when one has changed, in the sink's order top, bottom, left,
    // right.
    connect(this, &BasicWarpWidget::sigBlankingChanged, this, [this] {
        if (!mResetting && mPreviews)
            mPreviews->blankingChanged(mIP, mBlankingTop, mBlankingBottom, mBlankingLeft, mBlankingRight);
    });
    // Not held back by mResetting: a new panel size concerns the sink whatever the controls are
    // doing.
    connect(this, &BasicWarpWidget::sigSetWarpPanel, this, [this](const QString &ip) {
        if (mPreviews)
            mPreviews->setWarpPanel(ip);
    });
}

// ---------------------------------------------------------------- selection and reads

void BasicWarpWidget::slotIP_Selected(QString ip)
{
    mIP = ip;
    mCmdLeading = mContext.registry->catalogue().getCmdLeadingByIP(ip);
    mPort = mContext.sender->getTcpPortByIP(ip);
    const QSize size = mContext.registry->catalogue().getEffectiveResolution(ip);
    // The new size is stored before the signal goes out. Changing between two projectors that both
    // have, say, 1920 by 1200 emits nothing, as the warp panel stays the same.
    if (size.width() != mPanelSize.width() || size.height() != mPanelSize.height()) {
        mPanelSize = size;
        emit sigSetWarpPanel(ip);
    }
}

// The address passed is ignored and the flags are read for mIP, so slotIP_Selected has to run
// first for the flags to be those of the new projector.
void BasicWarpWidget::slotSelectedIP_Changed(QString)
{
    updateReverseCheckBoxes();
}

// The reverse flags are set before the values are asked for, so they are in place when the answer
// moves the sliders.
void BasicWarpWidget::refresh()
{
    connectPanelControls();
    requestNewData();
}

void BasicWarpWidget::connectPanelControls()
{
    connectControls();
    updateReverseCheckBoxes();
}

// The boxes are not for the user: they are hidden here and serve as flags for the sign linkRow
// stores. An unknown function, no selected projector or an entry other than "1" unchecks the box,
// and the value keeps its sign.
void BasicWarpWidget::updateReverseCheckBoxes()
{
    // The flags of the projector the panel works on.
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        const QString function = functionOf(box->objectName());
        const QString value = function.isEmpty() || mIP.isEmpty()
                                  ? QString()
                                  : mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, function, 1).trimmed();
        box->setChecked(value == QLatin1String("1"));
        box->hide();
    }
}

// An empty result means there is no command: no function, no projector selected, or nothing but
// blanks in the catalogue. requestNewData skips such a control, and several resets turn to other
// commands.
QString BasicWarpWidget::keyOfFunction(const QString &function) const
{
    if (function.isEmpty() || mIP.isEmpty())
        return QString();
    return mContext.registry->catalogue().cmdName2opByIP(function, mIP).trimmed();
}

// Gathers the children of the groups that belong to the active warp, for reads and fills alike.
// The blanking group is added in every case, also when the warp name is empty or matches nothing.
QList<QWidget *> BasicWarpWidget::activeWarpControls() const
{
    QList<QGroupBox *> boxes;
    if (mActiveWarp == QLatin1String("NA")) {
        boxes << ui->groupBox_Keystone << ui->groupBox_Corner;
    } else if (mActiveWarp.contains(QLatin1String("Keystone"))) {
        boxes << ui->groupBox_Keystone;
        // isHidden tells whether the group itself was hidden, not whether it is on screen. The
        // corner values therefore count once updateWarpPages has shown that group, even while the
        // whole panel is out of view.
        if (!ui->groupBox_Corner->isHidden())
            boxes << ui->groupBox_Corner;
    } else if (mActiveWarp.contains(QLatin1String("Rotation"))) {
        boxes << ui->groupBox_Rotation;
    } else if (mActiveWarp.contains(QLatin1String("Pincushion"))) {
        boxes << ui->groupBox_Pincushion;
    } else if (mActiveWarp.contains(QLatin1String("Arc"))) {
        boxes << ui->groupBox_Arc;
    } else if (mActiveWarp.contains(QLatin1String("Wall Corner"))) {
        // This test stands before the one for Corner, since "Wall Corner" contains that word too.
        boxes << ui->groupBox_WallCorner;
    } else if (mActiveWarp.contains(QLatin1String("Corner"))) {
        boxes << ui->groupBox_Corner;
    }
    boxes << ui->groupBox_Blanking;
    QList<QWidget *> list;
    for (QGroupBox *box : boxes)
        list += box->findChildren<QWidget *>();
    return list;
}

// Remembers the mode and address of the last batch the cycle took on, from which cmdMode answers.
// When the result is Nothing both stay as they were, so a send that did not happen cannot change
// the reported mode.
PanelCommandCycle::SendResult BasicWarpWidget::sendLines(int kind, const QStringList &lines, const QString &slot,
                                                         QWidget *lastControl, const QStringList &controls)
{
    const PanelCommandCycle::SendResult result = sendBatch(kind, lines, slot, lastControl, controls);
    if (result != PanelCommandCycle::Nothing) {
        mLastMode = kind == CmdProcReadAll ? CmdModeRead : CmdModeWrite;
        mLastBatchIP = mIP;
    }
    return result;
}

void BasicWarpWidget::requestNewData()
{
    QStringList lines;
    QStringList controls;
    // Sliders and combo boxes are asked for, spin boxes are not: a spin box follows its slider
    // through linkRow, so no value is read twice. Lines and names are appended together, so the
    // name at index 2 belongs to the line at index 2.
    for (QWidget *w : activeWarpControls()) {
        const QString name = w->objectName();
        if (!name.startsWith(QLatin1String("slider")) && !name.startsWith(QLatin1String("combobox")))
            continue;
        const QString key = keyOfFunction(functionOf(name));
        if (key.isEmpty())
            continue;
        // With the leading "op " and the key "h.keystone" the line is "op h.keystone ?".
        lines << mCmdLeading + key + QStringLiteral(" ?");
        controls << name;
    }
    qDebug().noquote() << "[BasicWarpWidget] requestNewData:" << lines;
    if (lines.isEmpty() || mIP.isEmpty())
        return;
    logUpdateLine();
    sendLines(CmdProcReadAll, lines, QStringLiteral("read"), nullptr, controls);
}

void BasicWarpWidget::on_pushButton_Read_clicked()
{
    requestNewData();
}

// ---------------------------------------------------------------- control changes

void BasicWarpWidget::slotCntrlPnl_Changed(QWidget *widget)
{
    if (!widget)
        return;
    // The class name is compared exactly, so a subclass with its own meta object matches none of
    // the branches below. For a button the line stays empty, because processResetButtons sends a
    // batch of its own.
    const QString cls = className(widget);
    const QString name = widget->objectName();
    const QString key = keyOf(name);
    qDebug().noquote() << "[BasicWarpWidget] slotCntrlPnl_Changed:" << name << cls;
    QString line;
    if (cls == QLatin1String("QComboBox")) {
        line = valueCommand(widget);
    } else if (cls == QLatin1String("QSlider") || cls == QLatin1String("QSpinBox")) {
        line = valueCommand(widget);
        // The spin box has to hold the new value before the enable rules at the end run, since
        // they read spin boxes and not sliders.
        mirrorToTwin(widget);
    } else if (cls == QLatin1String("QPushButton")) {
        if (!name.contains(QLatin1String("pushbuttonExport")) && !name.contains(QLatin1String("pushbuttonImport")))
            processResetButtons(name);
    }
    if (!mContext.registry->connectedIPs().isEmpty() && !line.isEmpty()) {
        qDebug().noquote() << "[BasicWarpWidget]  command:" << line;
        if (mIP.isEmpty())
            return;
        // The slot carries the key, so repeated changes of one function share a slot while other
        // functions keep their own.
        sendLines(CmdProcControl, {line}, QStringLiteral("ctl:") + key, widget, {name});
    }
    // The rules are applied also when nothing was sent, for instance with no projector connected.
    updateKeystoneRotationEnabled();
    updatePincushionEnabled();
    updateWallCornerMode();
    updateCornerResetEnabled();
    updateBlankingResetEnabled();
}

void BasicWarpWidget::onBatchCompleted(const PanelBatch &batch)
{
    qDebug() << "[BasicWarpWidget]  slotCmdResultCompleted";
    if (batch.kind == CmdProcControl) {
        // If the batch has no widget, the first control name is used. For a reset that is the
        // button's name, which processResetButtons puts at the head of the list, so both ways find
        // the word Reset.
        const QString last = batch.lastControl ? batch.lastControl->objectName() : batch.controls.value(0);
        if (last.contains(QLatin1String("Reset"))) {
            // Learning comes before saving, or the project would be given the old values. A reset
            // saves all setting controls, a plain change just those of its batch.
            learnResetValues(batch);
            saveToProject(batch.ip, settingControlNames(), CmdProcControl);
        } else
            saveToProject(batch.ip, batch.controls, CmdProcControl);
    } else if (batch.kind == CmdProcReadAll) {
        // The answer is saved under the address it was read from, even if another projector has
        // been selected meanwhile. The controls are refilled only if that projector is still the
        // selected one.
        saveToProject(batch.ip, settingControlNames(), CmdProcReadAll);
        if (batch.ip == mIP)
            updateGUI();
    }
    emit sigCmdResultCompleted();
}

// A reset command ("op warp.keystone.reset") is answered without values: once
// the projector has taken it, the catalogue learns the zeros the panel shows,
// so that the project and any later fill hold them instead of the values from
// before the reset. A refused reset teaches nothing.
void BasicWarpWidget::learnResetValues(const PanelBatch &batch)
{
    // removeAll looks the id up and clears it in one step, so the list does not keep it after the
    // answer.
    if (mRefusedBatches.removeAll(batch.id) > 0)
        return;
    // The first name is the reset button, the rest are the sliders set to zero. Keys are looked up
    // with the batch's address and not mIP, as the selection can change before the answer comes.
    for (const QString &name : batch.controls.mid(1)) {
        const QString function = functionOf(name);
        const QString key = function.isEmpty() ? QString() : mContext.registry->catalogue().cmdName2opByIP(function, batch.ip).trimmed();
        if (key.isEmpty())
            continue;
        QString zero = QStringLiteral("0");
        mContext.registry->catalogue().convertCmdResultValue(batch.ip, key, zero);
    }
}

void BasicWarpWidget::onBatchFailed(const PanelBatch &batch, int error, const QString &message)
{
    // A failed batch has no further use for its refusal mark.
    mRefusedBatches.removeAll(batch.id);
    qDebug().noquote() << "[BasicWarpWidget] batch failed:" << batch.ip << error << message;
}

void BasicWarpWidget::updateGUI()
{
    if (fillWaitsForChange())
        return;
    {
        // The fill sets controls by program; with the mapper blocked these changes are not taken
        // for the user's and send no commands.
        const QSignalBlocker block(&mMapper);
        const bool wide = mPanelSize.width() == 3840;
        for (QWidget *w : activeWarpControls()) {
            const QString name = w->objectName();
            QString function = functionOf(name);
            // On a panel exactly 3840 wide the wall corner values have catalogue functions of
            // their own, named like the usual ones with " 4K" added. The suffix has to go on
            // before the key is looked up; an empty function stays empty, so it still gives no
            // key.
            if (name.contains(QLatin1String("WallCorner")) && wide && !function.isEmpty())
                function += QStringLiteral(" 4K");
            fillControlFromCatalogue(w, mContext, mIP, keyOfFunction(function), "BasicWarpWidget", false);
        }
        // These steps come after the fill because the enable rules read the spin boxes.
        // updateWarpPages also emits the build signal that redraws the preview.
        updateWarpPages();
        updatePincushionEnabled();
        updateWallCornerMode();
        updateCornerResetEnabled();
        updateBlankingResetEnabled();
    }
}

void BasicWarpWidget::retranslateForm()
{
    ui->retranslateUi(this);
}

void BasicWarpWidget::refreshAfterLanguageChange()
{
    connectPanelControls();
    requestNewData();
}

// ---------------------------------------------------------------- groups and resets

void BasicWarpWidget::setActiveWarp(const QString &activeWarp)
{
    // Only the name is stored; the groups on show change with the next updateGUI, which calls
    // updateWarpPages.
    mActiveWarp = activeWarp;
    qDebug().noquote() << "[BasicWarpWidget] setActiveWarp(), mActiveWarp = " + activeWarp;
}

// False without a selected projector, so callers need no test of mIP. It takes an object name such
// as "spinboxCornerTopLeftH", whereas keyOfFunction takes a function.
bool BasicWarpWidget::hasCommand(const QString &objectName)
{
    return !mIP.isEmpty() && !mContext.registry->catalogue().cmdNameNotFoundByIP(objectName, mIP);
}

// All listed groups are hidden first, so none is left over from another projector or warp. Then
// the first match decides: the model name, then "NA", then the text of the active warp. If nothing
// matches, the groups stay hidden and no preview is built.
void BasicWarpWidget::updateWarpPages()
{
    for (const char *name : kWarpGroups) {
        if (auto *box = findChild<QGroupBox *>(QLatin1String(name)))
            box->hide();
    }
    // The models named below are decided before the active warp is looked at. The first two get
    // the keystone group alone, the others keystone and corner together.
    const QString model = mContext.registry->catalogue().getModelNameByIP(mIP);
    if (model.contains(QLatin1String("RM1400")) || model.contains(QLatin1String("Astrion Q-UHD"))) {
        ui->groupBox_Keystone->show();
        emit sigBuildKeystone();
        return;
    }
    for (const char *m : {"Astrion 2900", "RM1500", "RM1300", "RM1200", "RM1100"}) {
        if (model.contains(QLatin1String(m))) {
            ui->groupBox_Keystone->show();
            ui->groupBox_Corner->show();
            emit sigBuildKeystone();
            return;
        }
    }
    if (mActiveWarp == QLatin1String("NA")) {
        ui->groupBox_Keystone->show();
        if (hasCommand(QStringLiteral("spinboxCornerTopLeftH")))
            ui->groupBox_Corner->show();
        emit sigBuildKeystone();
        return;
    }
    struct Choice {
        const char *text;
        QGroupBox *box;
        void (BasicWarpWidget::*signal)();
    };
    // The order counts, as the search is for contained text and stops at the first hit. "Wall
    // Corner" contains "Corner", so with the last two rows swapped it would show the plain corner
    // group.
    const Choice choices[] = {
        {"Keystone", ui->groupBox_Keystone, &BasicWarpWidget::sigBuildKeystone},
        {"Rotation", ui->groupBox_Rotation, &BasicWarpWidget::sigBuildRotation},
        {"Pincushion", ui->groupBox_Pincushion, &BasicWarpWidget::sigBuildPinBarel},
        {"Arc", ui->groupBox_Arc, &BasicWarpWidget::sigBuildArc},
        {"Wall Corner", ui->groupBox_WallCorner, &BasicWarpWidget::sigBuildCorner},
        {"Corner", ui->groupBox_Corner, &BasicWarpWidget::sigBuildCorner},
    };
    for (const Choice &c : choices) {
        if (mActiveWarp.contains(QLatin1String(c.text))) {
            c.box->show();
            emit(this->*c.signal)();
            return;
        }
    }
}

// Returns a null string when there is no address or the projector lacks the command.
// processResetButtons tests for it and then neither sends a line nor moves the slider.
QString BasicWarpWidget::buildSetCommand(const QString &ip, const QString &objectName, int value)
{
    if (ip.isEmpty() || mContext.registry->catalogue().cmdNameNotFoundByIP(objectName, ip))
        return QString();
    const QString function = functionOf(objectName);
    return PanelCommands::setCommand(mContext.registry->catalogue().cmdName2opByIP(function, ip), value);
}

// Moves the slider alone; a spin box linked by linkRow follows. The name is noted even if the
// slider stood at 0 already, because the list says which values the reset covers and not which
// ones moved.
void BasicWarpWidget::setSliderZero(const QString &name)
{
    if (auto *slider = findChild<QSlider *>(name)) {
        slider->setValue(0);
        mZeroed << name;
    }
}

// Sets both halves itself, which also covers pairs makeLinks does not tie, such as
// CornerLinearityH. Just the slider's name is noted, so a value is not learned twice.
void BasicWarpWidget::setZero(const QString &name)
{
    if (auto *slider = findChild<QSlider *>(QStringLiteral("slider") + name)) {
        slider->setValue(0);
        mZeroed << slider->objectName();
    }
    if (auto *spin = findChild<QSpinBox *>(QStringLiteral("spinbox") + name))
        spin->setValue(0);
}

// Collects the commands, sets the group's controls to zero and hands both to sendLines as one
// batch. It prefers a single reset command and falls back to zeroing values one by one in most
// groups. The order of the tests matters: a name with "WallCornerReset" contains "CornerReset"
// too, so WallCorner is tested first.
void BasicWarpWidget::processResetButtons(const QString &objectName)
{
    // Blocked until the method returns, so zeroing the controls does not send a command per slider
    // beside the reset. The links of linkRow still run, as they do not go through the mapper.
    const QSignalBlocker block(&mMapper);
    // setZero and setSliderZero fill the list during this call. Names left from an earlier reset
    // would otherwise be sent, and later learned, with this one.
    mZeroed.clear();
    QStringList lines;
    QString group;
    const QString resetKey = hasCommand(objectName) ? keyOfFunction(functionOf(objectName)) : QString();
    // For a projector without a reset command: one line for each function it knows. The key
    // "h.keystone" gives "op h.keystone = 0"; functions without a key are left out.
    auto zeroLines = [&](std::initializer_list<const char *> functions) {
        for (const char *f : functions) {
            const QString key = keyOfFunction(QLatin1String(f));
            if (!key.isEmpty())
                lines << QStringLiteral("op ") + key + QStringLiteral(" = 0");
        }
    };
    if (objectName.contains(QLatin1String("KeystoneReset"))) {
        group = QStringLiteral("keystone");
        if (!resetKey.isEmpty())
            lines << QStringLiteral("op ") + resetKey;
        else
            zeroLines({"Warp KeystoneH", "Warp KeystoneV", "Warp Keystone Rotation"});
        on_pushbuttonKeystoneReset();
    } else if (objectName.contains(QLatin1String("RotationReset"))) {
        group = QStringLiteral("rotation");
        const QString key = keyOfFunction(QStringLiteral("Warp Rotation Reset"));
        if (!key.isEmpty())
            lines << QStringLiteral("op ") + key;
        else
            zeroLines({"Warp Rotation"});
        setSliderZero(QStringLiteral("sliderRotationH"));
    } else if (objectName.contains(QLatin1String("PincusionReset"))) {
        group = QStringLiteral("pincushion");
        // Three stages: the pincushion's own reset, then the general warp reset, then fixed lines
        // that need no catalogue entry.
        QString key = keyOfFunction(QStringLiteral("Warp PinBarrel Reset"));
        if (key.isEmpty())
            key = keyOfFunction(QStringLiteral("Warp Reset"));
        if (!key.isEmpty()) {
            lines << mCmdLeading + key;
        } else {
            lines << QStringLiteral("op rotation = 0") << QStringLiteral("op h.keystone = 0")
                  << QStringLiteral("op v.keystone = 0") << QStringLiteral("op pin.barrel.reset")
                  << QStringLiteral("op h.pin.barrel = 0") << QStringLiteral("op v.pin.barrel = 0");
        }
        setSliderZero(QStringLiteral("sliderPincusionH"));
        setSliderZero(QStringLiteral("sliderPincusionV"));
        // These seven are zeroed and sent only where the projector has the command; an unsupported
        // one keeps its value. PincusionH and PincusionV above go to zero in every case.
        for (const char *s : {"sliderPincusionKeystoneV", "sliderPincusionKeystoneH", "sliderPincusionRotation",
                              "sliderPincusionTop", "sliderPincusionBottom", "sliderPincusionLeft",
                              "sliderPincusionRight"}) {
            const QString line = buildSetCommand(mIP, QLatin1String(s), 0);
            if (line.isNull())
                continue;
            lines << line;
            setSliderZero(QLatin1String(s));
        }
    } else if (objectName.contains(QLatin1String("WallCorner"))) {
        group = QStringLiteral("wallcorner");
        const QString key = keyOfFunction(QStringLiteral("Warp Reset"));
        if (!key.isEmpty())
            lines << mCmdLeading + key;
        on_pushbuttonWallCornerReset();
    } else if (objectName.contains(QLatin1String("CornerReset"))) {
        group = QStringLiteral("corner");
        if (!resetKey.isEmpty()) {
            lines << QStringLiteral("op ") + resetKey;
        } else {
            // flag is true when the projector lacks privateResetWarp. The fixed lines are then
            // used: the reset and 16 zeros, 17 lines in all, since the corners are addressed both
            // as ul, ur, ll, lr and as tl, tr, bl, br.
            const bool flag = !hasCommand(QStringLiteral("privateResetWarp"));
            qDebug().noquote() << QStringLiteral("Contains  CornerReset: flag = ")
                                      + (flag ? QStringLiteral("true") : QStringLiteral("false"));
            if (!flag) {
                lines << mCmdLeading + keyOfFunction(QStringLiteral("Warp Reset"));
            } else {
                lines << QStringLiteral("op 4corner.reset");
                for (const char *k : {"ulx", "uly", "urx", "ury", "llx", "lly", "lrx", "lry", "tlx", "tly", "trx",
                                      "try", "blx", "bly", "brx", "bry"})
                    lines << QStringLiteral("op 4corner.%1 = 0").arg(QLatin1String(k));
            }
        }
        on_pushbuttonCornerReset();
    } else if (objectName.contains(QLatin1String("BlankingReset"))) {
        group = QStringLiteral("blanking");
        const QString key = keyOfFunction(QStringLiteral("Blanking Reset"));
        if (!key.isEmpty())
            lines << QStringLiteral("op ") + key;
        else
            zeroLines({"Blanking Top", "Blanking Bottom", "Blanking Left", "Blanking Right"});
        on_pushbuttonBlankingReset();
    } else if (objectName.contains(QLatin1String("ArcReset"))) {
        group = QStringLiteral("arc");
        const QString key = keyOfFunction(QStringLiteral("Warp Arc Reset"));
        if (!key.isEmpty())
            lines << QStringLiteral("op ") + key;
        else
            zeroLines({"Warp Arc Top", "Warp Arc Bottom", "Warp Arc Left", "Warp Arc Right"});
        // mResetting is not raised here, so a slider that moves redraws the preview at once: up to
        // four times when all four edges were set.
        for (const char *s : {"sliderArcTop", "sliderArcBottom", "sliderArcLeft", "sliderArcRight"})
            setSliderZero(QLatin1String(s));
    }
    // Sent (or held) before the event loop turns again: a fill from the
    // catalogue meanwhile then waits for the reset's answer instead of
    // putting back the values from before it.
    if (!lines.isEmpty()) {
        // The button's name leads the list of controls and the zeroed sliders follow;
        // onBatchCompleted and learnResetValues count on that order.
        QWidget *button = findChild<QWidget *>(objectName);
        // A reset held back by the guard goes out once the guard time is up.
        sendLines(CmdProcControl, lines, QStringLiteral("reset:") + group, button, QStringList{objectName} + mZeroed);
    }
}

// Without mResetting the preview would be rebuilt for each value that changes, up to three times,
// the first ones with a mix of old and new values. The flag has to drop before the signal at the
// end, because the forwarder ignores signals while it is up.
void BasicWarpWidget::on_pushbuttonKeystoneReset()
{
    mResetting = true;
    for (const char *s : {"KeystoneH", "KeystoneV", "KeystoneRotation"})
        setZero(QLatin1String(s));
    mResetting = false;
    emit sigBuildKeystone();
}

// Eight of the ten pairs have a stored value. The two linearity pairs have none; they are zeroed
// for the controls themselves and for the list in mZeroed.
void BasicWarpWidget::on_pushbuttonCornerReset()
{
    mResetting = true;
    for (const char *s : {"CornerTopLeftH", "CornerTopLeftV", "CornerTopRightH", "CornerTopRightV", "CornerBottomLeftH",
                          "CornerBottomLeftV", "CornerBottomRightH", "CornerBottomRightV", "CornerLinearityH",
                          "CornerLinearityV"})
        setZero(QLatin1String(s));
    mResetting = false;
    emit sigBuildCorner();
}

// Moving the sliders is enough, since makeLinks ties all four to their spin boxes. The signal at
// the end passes the four zeros on together.
void BasicWarpWidget::on_pushbuttonBlankingReset()
{
    mResetting = true;
    for (const char *s : {"sliderBlankingTop", "sliderBlankingBottom", "sliderBlankingLeft", "sliderBlankingRight"})
        setSliderZero(QLatin1String(s));
    mResetting = false;
    emit sigBlankingChanged();
}

// No build signal follows: the wall corner rows store no value, so there is nothing new to draw.
void BasicWarpWidget::on_pushbuttonWallCornerReset()
{
    mResetting = true;
    for (const char *s : {"TopX", "TopY", "BottomX", "BottomY", "LeftX", "LeftY", "RightX", "RightY"})
        setZero(QStringLiteral("WallCorner") + QLatin1String(s));
    mResetting = false;
}

// ---------------------------------------------------------------- enable rules

int BasicWarpWidget::spinValue(const QString &name) const
{
    // A missing spin box counts as 0, so the enable rules treat its value as not set.
    auto *spin = findChild<QSpinBox *>(name);
    return spin ? spin->value() : 0;
}

// A half the form does not have is passed over silently.
void BasicWarpWidget::setEnabledPair(const QString &suffix, bool on)
{
    if (auto *slider = findChild<QSlider *>(QStringLiteral("slider") + suffix))
        slider->setEnabled(on);
    if (auto *spin = findChild<QSpinBox *>(QStringLiteral("spinbox") + suffix))
        spin->setEnabled(on);
}

// The rotation can be changed once one of the two keystones differs from 0: H at 0 and V at 12
// enable it, 0 and 0 disable it. If the projector lacks the command tested first, the pair keeps
// the state it has.
void BasicWarpWidget::updateKeystoneRotationEnabled()
{
    if (!hasCommand(QStringLiteral("spinboxPincusionKeystoneH")))
        return;
    setEnabledPair(QStringLiteral("KeystoneRotation"),
                   spinValue(QStringLiteral("spinboxKeystoneH")) != 0
                       || spinValue(QStringLiteral("spinboxKeystoneV")) != 0);
}

// Opens the pincushion controls in two stages: a pincushion value other than 0 enables the
// keystone pairs, and a keystone value other than 0 then enables one further pair. The order of
// the steps is fixed, as the second stage looks at the state the first has just set.
void BasicWarpWidget::updatePincushionEnabled()
{
    const bool topMissing = !hasCommand(QStringLiteral("spinboxPincusionTop"));
    bool on = false;
    // Without the top command the horizontal and vertical amounts decide; with it the four edges
    // do, and one of them other than 0 is enough.
    if (topMissing) {
        on = spinValue(QStringLiteral("spinboxPincusionH")) != 0 || spinValue(QStringLiteral("spinboxPincusionV")) != 0;
    } else {
        for (const char *s : {"spinboxPincusionTop", "spinboxPincusionBottom", "spinboxPincusionLeft",
                              "spinboxPincusionRight"})
            on = on || spinValue(QLatin1String(s)) != 0;
    }
    // A projector without this keystone command gets neither keystone pair, whatever the values
    // are, and so no second stage either.
    if (keyOfFunction(functionOf(QStringLiteral("sliderPincusionKeystoneH"))).isEmpty())
        on = false;
    setEnabledPair(QStringLiteral("PincusionKeystoneH"), on);
    setEnabledPair(QStringLiteral("PincusionKeystoneV"), on);
    // Without the top command, PincusionH at 5 enables the keystone pairs, and PincusionKeystoneH
    // at 3 then enables PincusionRotation. Where the top command exists the second pair is
    // PincusionRatio instead.
    const QString second = topMissing ? QStringLiteral("PincusionRotation") : QStringLiteral("PincusionRatio");
    // The pair's own state, not the panel's: a busy geometry panel is
    // disabled as a whole.
    const bool secondOn = ui->spinboxPincusionKeystoneH->isEnabledTo(this)
                          && (spinValue(QStringLiteral("spinboxPincusionKeystoneH")) != 0
                              || spinValue(QStringLiteral("spinboxPincusionKeystoneV")) != 0);
    setEnabledPair(second, secondOn);
}

// The two sets of four pairs exclude each other: with "Vertical" in the label the top and bottom
// pairs are enabled, with anything else, an empty label included, the left and right ones.
void BasicWarpWidget::updateWallCornerMode()
{
    const bool vertical = CatalogueLabels::currentLabel(ui->comboboxWallCornerMode).contains(QLatin1String("Vertical"));
    for (const char *s : {"TopX", "TopY", "BottomX", "BottomY"})
        setEnabledPair(QStringLiteral("WallCorner") + QLatin1String(s), vertical);
    for (const char *s : {"LeftX", "LeftY", "RightX", "RightY"})
        setEnabledPair(QStringLiteral("WallCorner") + QLatin1String(s), !vertical);
}

// Follows the catalogue alone, not the corner values, so the button stays usable with all corners
// at 0.
void BasicWarpWidget::updateCornerResetEnabled()
{
    ui->pushbuttonCornerReset->setEnabled(hasCommand(QStringLiteral("pushbuttonCornerReset")));
}

void BasicWarpWidget::updateBlankingResetEnabled()
{
    // For these two families the button keeps whatever state it has; the catalogue is not asked.
    if (mContext.registry->catalogue().isModelFamilyK1(mIP) || mContext.registry->catalogue().isModelFamilyMKII(mIP))
        return;
    ui->pushbuttonBlankingReset->setEnabled(hasCommand(QStringLiteral("pushbuttonBlankingReset")));
}
