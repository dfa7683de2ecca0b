// The colour road as the panel presents it: the colour page's controls (the
// target colour's values of the projector chosen, its colour temperature and
// light power), the region search's and the colour match's pages, and the
// colour page prepared at the end of the colour reset. The road itself is
// ColourRoad.

#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/ColourHostLookup.h"
#include "calibration/ColourRoad.h"
#include "calibration/ColourSettings.h"
#include "calibration/GeometryRun.h"
#include "detection/TestPatterns.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <memory>

using namespace ColourMeasurement;

namespace {

QString padded(const QString &text)
{
    return QStringLiteral(" ") + text + QStringLiteral(" ");
}

} // namespace

// ---- The colour page's controls --------------------------------------------

QList<int> *CameraMainWidget::targetValues(int entry)
{
    // Gives a pointer into the live table, so a write through it changes the stored value. It is
    // null when no projector is chosen or the entry does not exist, and callers test for that. Use
    // it at once: a change to the table's size can leave it dangling.
    const int k = mRun->setup().targetIndex;
    ColourMeasurement::HsgTable &table = mRun->colour().hsgValues();
    if (k < 0 || k >= table.size() || entry < 0 || entry >= table[k].size())
        return nullptr;
    return &table[k][entry];
}

// Stores the value and builds the command for it, without sending. An empty result means there is
// nothing to send, either because the function is unknown for this entry or because no command
// could be made from the key.
QString CameraMainWidget::setHsgTarget(int control, int value)
{
    const int t = ui->comboBox_TestPattern->currentIndex();
    const auto target = ColourSettings::targetFunction(t, control);
    if (!target)
        return QString();
    // The control's number is also the position in the entry: 0, 1, 2 are the red, green and blue
    // gain for White, and hue, saturation and gain for a colour. A shorter entry is left as it is.
    if (QList<int> *values = targetValues(t); values && control < values->size())
        (*values)[control] = value;
    const QString key = ColourHostLookup(mRun->catalogue()).hsgKey(mRun->setup().targetIP, target->function, target->letter);
    return ColourSettings::hsgCommand(key, value).value_or(QString());
}

void CameraMainWidget::sendTarget(int control, int value)
{
    // The table is updated before the tests below, so a value changed on another page or while
    // mReplyReceived is false is kept although no command leaves.
    const QString line = setHsgTarget(control, value);
    if (line.isEmpty() || !mReplyReceived
        || ui->stackedWidget_Calibration->currentIndex() != PageColour)
        return;
    // The command sender holds back a change that follows the previous one
    // to this projector too closely and sends the newest when it may.
    mRun->send(mRun->setup().targetIP, line);
}

// A slider acts on release, so one drag makes one command. The spin boxes act on each change of
// value, which is why code that fills them has to block their signals.
void CameraMainWidget::on_sliderHSG_TargetA_sliderReleased() { sendTarget(0, ui->sliderHSG_TargetA->value()); }
void CameraMainWidget::on_sliderHSG_TargetB_sliderReleased() { sendTarget(1, ui->sliderHSG_TargetB->value()); }
void CameraMainWidget::on_sliderHSG_TargetC_sliderReleased() { sendTarget(2, ui->sliderHSG_TargetC->value()); }
void CameraMainWidget::on_spinboxHSG_TargetA_valueChanged(int value) { sendTarget(0, value); }
void CameraMainWidget::on_spinboxHSG_TargetB_valueChanged(int arg1) { sendTarget(1, arg1); }
void CameraMainWidget::on_spinboxHSG_TargetC_valueChanged(int arg1) { sendTarget(2, arg1); }

void CameraMainWidget::on_comboBox_TargetColorModel_currentIndexChanged(int index)
{
    // Qt reports index -1 when a combo box becomes empty; that is no choice and must not be sent.
    if (index < 0 || ui->stackedWidget_Calibration->currentIndex() != PageColour)
        return;
    // The loop sends to the target only if it is still one of the calibrated projectors. A target
    // left from another group gets nothing.
    for (const QString &ip : qAsConst(mRun->setup().calibIPs)) {
        if (ip != mRun->setup().targetIP)
            continue;
        // The item's position itself is the value sent: the third item sends 2. The items must
        // therefore keep the order in which the catalogue lists them.
        if (const auto line = ColourSettings::hsgCommand(mRun->catalogue().cmdName2opByIP(QStringLiteral("ColorTemperature"), ip), index))
            mRun->send(ip, *line);
    }
}

void CameraMainWidget::sendLightPower(int value)
{
    // Sending needs a target and the colour page, storing needs neither. The entry's number is the
    // count of the chooser's items: with seven target colours, entries 0 to 6 are theirs and the
    // light power is entry 7, in a list whose first value is used.
    const RunSetup &setup = mRun->setup();
    if (!setup.targetIP.isEmpty() && ui->stackedWidget_Calibration->currentIndex() == PageColour)
        mRun->send(setup.targetIP, ColourSettings::lightPowerCommand(setup.modelType, QString::number(value)));
    // The light power is stored after the target colours.
    if (QList<int> *values = targetValues(ui->comboBox_TestPattern->count()); values && !values->isEmpty())
        (*values)[0] = value;
}

void CameraMainWidget::on_spinBox_LightPower_valueChanged(int arg1) { sendLightPower(arg1); }
void CameraMainWidget::on_Slider_LightPower_sliderReleased() { sendLightPower(ui->Slider_LightPower->value()); }

void CameraMainWidget::on_pushButton_HSGReset_clicked()
{
    const int t = ui->comboBox_TestPattern->currentIndex();
    // Entry 0 is White and 1 to 6 are the colours. This also turns away -1, the chooser without a
    // selection, before it is used as an entry number.
    if (t < 0 || t > 6)
        return;
    // While this is false sendTarget stores but does not send, so a control changing meanwhile
    // cannot mix its own command into the three below.
    mReplyReceived = false;
    // Each of the three settings back at the middle of its own range.
    const QString ip = mRun->setup().targetIP;
    const ColourHostLookup lookup(mRun->catalogue());
    QList<int> mids;
    for (int control = 0; control < 3; ++control)
        mids << ColourSettings::targetRange(lookup, ip, t, control).mid();
    // The whole entry is replaced before the commands go out, so the table already holds what the
    // projector is being told.
    if (QList<int> *values = targetValues(t))
        *values = mids;
    // All three go out now in this order; the window's sender spaces
    // commands to one projector and keeps each setting's newest value.
    ColourRoad &colour = mRun->colour();
    if (t == 0) {
        colour.sendHsgWhiteGain(ip, 'r', mids[0]);
        colour.sendHsgWhiteGain(ip, 'g', mids[1]);
        colour.sendHsgWhiteGain(ip, 'b', mids[2]);
    } else {
        const char c = ColourSettings::colourLetter(t);
        // The list is in control order, hue, saturation, gain, but the gain is sent first. That is
        // why the indexes run 2, 0, 1.
        colour.sendHsgGain(ip, c, mids[2]);
        colour.sendHsgHue(ip, c, mids[0]);
        colour.sendHsgSaturation(ip, c, mids[1]);
    }
    mReplyReceived = true;
}

void CameraMainWidget::setTargetControlsEnabled(bool enabled)
{
    // The casts give the braced list one element type. Spin boxes and sliders are different
    // classes, and the compiler would not deduce their common base.
    for (QWidget *w : {static_cast<QWidget *>(ui->spinboxHSG_TargetA), static_cast<QWidget *>(ui->spinboxHSG_TargetB),
                       static_cast<QWidget *>(ui->spinboxHSG_TargetC), static_cast<QWidget *>(ui->sliderHSG_TargetA),
                       static_cast<QWidget *>(ui->sliderHSG_TargetB), static_cast<QWidget *>(ui->sliderHSG_TargetC)})
        w->setEnabled(enabled);
}

// Fills the three pairs of controls from entry t of projector k and sends nothing. An index k
// outside the group changes nothing; a missing table entry still sets the ranges but leaves the
// controls without new values.
void CameraMainWidget::loadTargetControls(int k, int t)
{
    if (k < 0 || k >= mRun->setup().calibIPs.size())
        return;
    const QString ip = mRun->setup().calibIPs.at(k);
    const QList<int> values = mRun->colour().hsgValues().value(k).value(t);
    QSpinBox *spins[] = {ui->spinboxHSG_TargetA, ui->spinboxHSG_TargetB, ui->spinboxHSG_TargetC};
    QSlider *sliders[] = {ui->sliderHSG_TargetA, ui->sliderHSG_TargetB, ui->sliderHSG_TargetC};
    // Ranges first, then values, every control silent: a value clamped by an
    // old range never reaches the table or a projector. Each control shows
    // the range of the setting it stands for (a hue may reach below 0).
    const ColourHostLookup lookup(mRun->catalogue());
    // A blocker lasts as long as its object. Kept in this vector, all six outlive both loops and
    // release the signals only when the function returns; as plain locals of the loop they would
    // end before the values are set.
    std::vector<std::unique_ptr<QSignalBlocker>> blocks;
    for (int i = 0; i < 3; ++i) {
        blocks.push_back(std::make_unique<QSignalBlocker>(spins[i]));
        blocks.push_back(std::make_unique<QSignalBlocker>(sliders[i]));
        ColourSettings::KeyRange range = ColourSettings::targetRange(lookup, ip, t, i);
        // A range such as 0 to 0 counts as missing. The control then runs from 0 to the maximum
        // looked up for red, as a white gain or as a colour setting, so that it stays movable.
        if (range.max <= range.min) // the model has no such setting
            range = ColourSettings::KeyRange{0, t == 0 ? ColourSettings::getHsgWhiteGainMax(lookup, ip, 'r')
                                                        : ColourSettings::getHsgMax(lookup, ip, 'r', 0)};
        spins[i]->setRange(range.min, range.max);
        sliders[i]->setRange(range.min, range.max);
    }
    // An entry with fewer than three values fills only the first controls. The others keep what
    // they showed, clamped by the new range.
    for (int i = 0; i < 3 && i < values.size(); ++i) {
        spins[i]->setValue(values.at(i));
        sliders[i]->setValue(values.at(i));
    }
}

void CameraMainWidget::showTargetColourControls(int k)
{
    // The settings come from the entry the chooser stands on, while the light power is read
    // separately below, from the entry after the target colours.
    loadTargetControls(k, ui->comboBox_TestPattern->currentIndex());
    for (QWidget *w : {static_cast<QWidget *>(ui->frame_FinetuenTool), static_cast<QWidget *>(ui->frame_ColorTemperature),
                       static_cast<QWidget *>(ui->spinBox_LightPower), static_cast<QWidget *>(ui->Slider_LightPower)})
        w->setEnabled(true);
    setTargetControlsEnabled(true);
    const QList<int> power = mRun->colour().hsgValues().value(k).value(ui->comboBox_TestPattern->count());
    if (!power.isEmpty()) {
        // Without the blockers, setting the spin box would run sendLightPower and send the stored
        // value straight back to the projector.
        const QSignalBlocker blockSlider(ui->Slider_LightPower);
        const QSignalBlocker blockSpin(ui->spinBox_LightPower);
        ui->Slider_LightPower->setValue(power.first());
        ui->spinBox_LightPower->setValue(power.first());
    }
}

void CameraMainWidget::showTargetLabels(int target)
{
    // White has the three channel gains; a colour its hue, saturation and gain.
    const bool white = target == 0;
    // The labels must follow the order in which setHsgTarget stores the values. Swapping two of
    // them here would make a control change another setting than the one it names.
    ui->label_HSGA->setText((white ? tr("Red Gain") : tr("Hue")) + QStringLiteral(" : "));
    ui->label_HSGB->setText((white ? tr("Green Gain") : tr("Sat")) + QStringLiteral(" : "));
    ui->label_HSGC->setText((white ? tr("Blue Gain") : tr("Gain")) + QStringLiteral(" : "));
}

void CameraMainWidget::on_comboBox_TestPattern_currentIndexChanged(int index)
{
    // Commands are held back while the screens and controls change over to the new colour. This
    // adds to the signal blocking in loadTargetControls and ends only once the controls show the
    // new entry.
    mReplyReceived = false;
    mRun->colour().showStepColour(index);
    showTargetLabels(index);
    for (int k = 0; k < mRun->setup().calibIPs.size(); ++k)
        if (mRun->setup().calibIPs.at(k) == mRun->setup().targetIP)
            loadTargetControls(k, index);
    mReplyReceived = true;
    raiseWindow();
}

// ---- The region search and the match, presented ------------------------------

// Back where the region search was started from.
void CameraMainWidget::regionSearchStopped()
{
    showThresholdPreview = false;
    ui->stackedWidget_Calibration->setCurrentIndex(PageSmartPhone);
    // The buttons are enabled after updateStepUi, so that whatever it does to them, these states
    // are the last to be set.
    updateStepUi();
    ui->pushButton_Next->setEnabled(true);
    ui->pushButton_Back->setEnabled(true);
}

void CameraMainWidget::regionsFound()
{
    // Disabled first and enabled again only when the target is found in the group, so without a
    // target no light power can be set.
    ui->spinBox_LightPower->setEnabled(false);
    ui->Slider_LightPower->setEnabled(false);
    const QString &ip = mRun->setup().targetIP;
    const int k = mRun->setup().calibIPs.indexOf(ip);
    // A text of one or two characters is no address and counts as no target chosen. matchFinished
    // applies the same limit from the other side, with fewer than 3.
    if (ip.size() > 2 && k >= 0) {
        {
            // Unblocked, a change to White would run the chooser's handler, which shows the colour
            // and raises the window. The blocker ends with this small scope, so later choices by
            // the operator are heard again.
            const QSignalBlocker block(ui->comboBox_TestPattern);
            ui->comboBox_TestPattern->setCurrentIndex(0);
        }
        loadTargetControls(k, 0);
        setTargetControlsEnabled(true);
        ui->frame_FinetuenTool->setEnabled(true);
        ui->spinBox_LightPower->setEnabled(true);
        ui->Slider_LightPower->setEnabled(true);
    } else {
        setTargetControlsEnabled(false);
    }
    ui->pushButton_auto->show();
    ui->pushButton_auto->setEnabled(true);
    ui->pushButton_Next->setText(padded(tr("Finish")));
    ui->pushButton_Next->setEnabled(true);
    ui->pushButton_Back->setEnabled(true);
    // Stays on while the colour page is in use. Back clears it and hides the automatic button
    // again.
    mShowRegion = true;
    ui->stackedWidget_Calibration->setCurrentIndex(PageColour);
    updateStepUi();
}

void CameraMainWidget::on_pushButton_auto_clicked()
{
    // Disabled until matchStopped or matchFinished enables it, so a second click cannot start a
    // match inside a running one. The running page is shown before the start, so progress reported
    // at once has its place.
    ui->pushButton_auto->setEnabled(false);
    ui->stackedWidget_Calibration->setCurrentIndex(PageRunning);
    mRun->colour().startMatch();
}

void CameraMainWidget::matchProgress(int value, const QString &label)
{
    ui->CameraAsistProgressBar->setValue(value);
    ui->label_run->setText(label);
}

// The camera's light lowered for the match: its boxes show it.
void CameraMainWidget::cameraLightChanged(int exposureHz, int iso)
{
    // The boxes only follow a setting already made. Their signals are blocked so that this is not
    // taken for a choice by the operator.
    const QSignalBlocker blockExposure(ui->comboBox_Exposure);
    const QSignalBlocker blockIso(ui->comboBox_ISO);
    const int e = ui->comboBox_Exposure->findText(QStringLiteral("%1 Hz").arg(exposureHz));
    const int i = ui->comboBox_ISO->findText(QString::number(iso));
    // findText gives -1 for a text the box does not hold. For 120 the text sought is "120 Hz";
    // without such an item the old selection stays instead of being emptied.
    if (e >= 0)
        ui->comboBox_Exposure->setCurrentIndex(e);
    if (i >= 0)
        ui->comboBox_ISO->setCurrentIndex(i);
}

void CameraMainWidget::matchStopped()
{
    ui->label_run->setText(padded(tr("Stopped")));
    ui->stackedWidget_Calibration->setCurrentIndex(PageColour);
    updateStepUi();
    ui->pushButton_auto->setEnabled(true);
}

// The page shows the White entry, the chooser's first item: chooser,
// screens and controls agree, so a control moved next changes what it shows.
void CameraMainWidget::matchFinished()
{
    {
        const QSignalBlocker block(ui->comboBox_TestPattern);
        ui->comboBox_TestPattern->setCurrentIndex(0);
    }
    const QString &ip = mRun->setup().targetIP;
    const int k = mRun->setup().calibIPs.indexOf(ip);
    // Without a usable target the controls are disabled rather than filled. The other branch loads
    // entry 0, which agrees with the chooser just set to White.
    if (ip.size() < 3 || k < 0) {
        setTargetControlsEnabled(false);
    } else {
        setTargetControlsEnabled(true);
        ui->frame_FinetuenTool->setEnabled(true);
        loadTargetControls(k, 0);
    }
    showTargetLabels(0);
    ui->label_run->setText(padded(tr("Finish")));
    ui->CameraAsistProgressBar->setValue(100);
    ui->stackedWidget_Calibration->setCurrentIndex(PageColour);
    updateStepUi();
    ui->pushButton_auto->setEnabled(true);
}

// The end of the colour reset: the colour page prepared for the group, the
// pattern windows open, page 1.
void CameraMainWidget::resetColorHelper(const QString &address)
{
    // The one address stands for the group: its ranges set up the page's controls. The display
    // list is refreshed even when no run was started, and only the page's preparation is left out
    // then.
    const RunSetup &setup = mRun->setup();
    refreshDisplayList();
    if (!setup.calibrationStarted)
        return;
    if (setup.modelType == CalibrationRules::OlderFamily || setup.modelType == CalibrationRules::SupportedFamily) {
        // Of the two families prepared here, only the older one is offered the colour temperature.
        ui->frame_ColorTemperature->setVisible(setup.modelType == CalibrationRules::OlderFamily);
        const ColourHostLookup lookup(mRun->catalogue());
        const QPair<int, int> power = ColourSettings::getCustomPowerLevelRange(lookup, address);
        {
            // The pair holds minimum and maximum, and the light power starts at its maximum: a
            // range of 30 to 100 shows 100. The limits come before the value, because an old limit
            // would clamp it.
            const QSignalBlocker block(ui->Slider_LightPower);
            ui->Slider_LightPower->setMaximum(power.second);
            ui->Slider_LightPower->setMinimum(power.first);
            ui->Slider_LightPower->setValue(power.second);
        }
        {
            const QSignalBlocker block(ui->spinBox_LightPower);
            ui->spinBox_LightPower->setMaximum(power.second);
            ui->spinBox_LightPower->setMinimum(power.first);
            ui->spinBox_LightPower->setValue(power.second);
        }
        QSpinBox *spins[] = {ui->spinboxHSG_TargetA, ui->spinboxHSG_TargetB, ui->spinboxHSG_TargetC};
        QSlider *sliders[] = {ui->sliderHSG_TargetA, ui->sliderHSG_TargetB, ui->sliderHSG_TargetC};
        // Entry 0 is used because the page begins with White. Each gain starts at the middle of
        // its range, and the blockers keep that from being stored or sent as if the operator had
        // moved a control.
        for (int i = 0; i < 3; ++i) {
            const ColourSettings::KeyRange range = ColourSettings::targetRange(lookup, address, 0, i);
            const QSignalBlocker blockSpin(spins[i]);
            const QSignalBlocker blockSlider(sliders[i]);
            spins[i]->setMaximum(range.max);
            spins[i]->setValue(range.mid());
            sliders[i]->setMaximum(range.max);
            sliders[i]->setValue(range.mid());
        }
        const QStringList temperatures =
            mRun->catalogue().getCmdItemListByIP(
                mRun->catalogue().cmdName2opByIP(QStringLiteral("ColorTemperature"), address), 2, address);
        // Clearing and refilling the box changes its index, first to -1 and then to 0. With the
        // signals on, the handler could take the second for a choice of the first temperature.
        const QSignalBlocker block(ui->comboBox_TargetColorModel);
        ui->comboBox_TargetColorModel->clear();
        ui->comboBox_TargetColorModel->addItems(temperatures);
        ui->comboBox_TargetColorModel->setCurrentIndex(ColourSettings::findNativeIndex(temperatures));
    }
    ui->frame_Mask->hide();
    // The old windows are closed before the new ones open, and the main window is raised
    // afterwards so that it does not stay behind them.
    closePatternWindows();
    openPatternWindows(CameraFrameView::toImage(
        Detection::createTestPattern(Defaults::PanelWidth, Defaults::PanelHeight, 5, 0)));
    raiseWindow();
    ui->stackedWidget_Calibration->setCurrentIndex(PageControl);
    updateStepUi();
}
