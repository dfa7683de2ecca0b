// The calibration panel's projector commands: the catalogue settings it
// sends (edge blend, its white levels and align pattern, shutter), the timed
// sequences of the wizard steps, and the lens page.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationResults.h"
#include "camera/CameraCommands.h"
#include "log/QsLog.h"

#include <QTimer>

using CalibrationRules::LensButton;

namespace {

const char *const kNotSideLines[] = {"Not Left---------------------------1", "Not Right---------------------------1",
                                     "Not Top---------------------------1", "Not Bottom---------------------------1"};

} // namespace

// ---- Send functions -------------------------------------------------------

void CameraMainWidget::sendCatalogueCommand(const QString &function, const QString &ip, const QString &value)
{
    const QString op = mHost ? mHost->commandKey(function, ip) : QString();
    if (op.isEmpty()) {
        QLOG_DEBUG() << "sFuncName = " + function + ", cmd is empty";
        return;
    }
    if (mHost)
        mHost->sendCommand(ip, QStringLiteral("op %1 = %2").arg(op, value));
}

// The line that sets one side's white level of `ip` for a blend width of the
// calibration picture: the width in the projector's own panel pixels (see
// CalibrationRules::whiteLevelFor). Empty when the projector's model has no
// such function; empty with `why` when the width is no number or its
// catalogue's range does not hold the value: such a width is not sent.
QString CameraMainWidget::whiteLevelLine(Side side, const QString &ip, const QString &width, QString *why) const
{
    why->clear();
    bool isNumber = false;
    const int w = width.trimmed().toInt(&isNumber);
    if (!isNumber) {
        *why = tr("The blend width \"%1\" of %2 is not a number").arg(width, ip);
        return QString();
    }
    const CalibrationRules::WhiteLevel level =
        CalibrationRules::whiteLevelFor(int(side), w, mHost ? mHost->activeResolution(ip) : QSize());
    const QString key = mHost ? mHost->commandKey(level.function, ip) : QString();
    if (key.isEmpty()) {
        QLOG_DEBUG() << "sFuncName = " + level.function + ", cmd is empty";
        return QString();
    }
    const QString minimum = mHost->commandItem(ip, 5, key);
    const QString maximum = mHost->commandItem(ip, 6, key);
    if (!CalibrationRules::rangeHolds(minimum, maximum, level.value)) {
        *why = tr("%1 takes \"%2\" from %3 to %4, not %5 (blend width %6)")
                   .arg(ip, level.function, minimum, maximum)
                   .arg(level.value)
                   .arg(w);
        return QString();
    }
    return QStringLiteral("op %1 = %2").arg(key).arg(level.value);
}

// The first blend width of `widths` (per projector of the calibration:
// left, right, top, bottom) that a projector cannot take, said; empty when
// every one can go out.
QString CameraMainWidget::unsendableWhiteLevel(const QList<QStringList> &widths) const
{
    for (int i = 0; i < mCalibIPs.size() && i < widths.size(); ++i) {
        for (int side = SideLeft; side <= SideBottom; ++side) {
            QString why;
            whiteLevelLine(Side(side), mCalibIPs.at(i), widths.at(i).value(side), &why);
            if (!why.isEmpty())
                return why;
        }
    }
    return QString();
}

void CameraMainWidget::refuseWhiteLevel(const QString &why)
{
    logStep(QStringLiteral("#S00046 - ") + why + QStringLiteral("."));
    cameraWarning(tr("Edge Blend Errors"),
                  QStringLiteral("#S00046 - ") + why + QStringLiteral(".\n")
                      + tr("Nothing was sent to the projectors. Please choose a smaller blend width."),
                  QSize(320, 160), true);
}

void CameraMainWidget::sendEdgeBlendWhiteLevel(Side side, const QString &ip, const QString &value)
{
    QString why;
    const QString line = whiteLevelLine(side, ip, value, &why);
    if (!why.isEmpty())
        logStep(QStringLiteral("#S00046 - ") + why + QStringLiteral("."));
    else if (!line.isEmpty() && mHost)
        mHost->sendCommand(ip, line);
}

void CameraMainWidget::sendEdgeBlend(const QString &ip, int value)
{
    sendCatalogueCommand(QStringLiteral("EdgeBlend"), ip, QString::number(value));
}

void CameraMainWidget::sendEdgeBlendAlignPattern(const QString &ip, int value)
{
    sendCatalogueCommand(QStringLiteral("EdgeBlend AlignPattern"), ip, QString::number(value));
}

void CameraMainWidget::setShutterAll(const QString &value)
{
    bool ok = false;
    int v = value.toInt(&ok, 10);
    if (!ok)
        v = 0;
    for (const QString &ip : qAsConst(mProjectorIPs))
        sendShutter(ip, v);
}

void CameraMainWidget::slot_StopCommandList()
{
    if (mListCmdTimer)
        mListCmdTimer->stop();
}

// ---- Timed sequences --------------------------------------------------------

// A step of a sequence runs once on the GUI thread, reading the panel's
// lists when it fires; it goes with the panel.
void CameraMainWidget::after(int ms, std::function<void()> step)
{
    QTimer::singleShot(qMax(0, ms), Qt::PreciseTimer, this, std::move(step));
}

// A step of the detection chain: dropped when the chain it belongs to was
// replaced by another (a new Verify or Next) or ended.
void CameraMainWidget::chainAfter(int ms, std::function<void()> step)
{
    after(ms, [this, run = mChainRun, step = std::move(step)] {
        if (run == mChainRun)
            step();
    });
}

void CameraMainWidget::zeroWhiteLevels(Side side)
{
    for (const QString &ip : qAsConst(mProjectorIPs))
        sendEdgeBlendWhiteLevel(side, ip, QStringLiteral("0"));
}

void CameraMainWidget::openShuttersByClient()
{
    if (!mCameraCommands)
        return;
    for (const QString &ip : qAsConst(mProjectorIPs))
        mCameraCommands->sendShutter(ip, 0);
}

void CameraMainWidget::edgeBlendAll(const QStringList &ips, int value)
{
    for (const QString &ip : ips)
        sendEdgeBlend(ip, value);
}

void CameraMainWidget::gridOffAfterReset()
{
    if (mHost) {
        for (const QString &ip : qAsConst(mCalibIPs))
            mHost->sendCommand(ip, QStringLiteral("op warp.grid = 0"));
    }
    mFineTuneReady = false;
    mSelectedCornerX = mSelectedCornerY = 99;
    showThresholdPreview = true;
    mShowFeatureOverlay = true;
}

void CameraMainWidget::showLastProjectorOnly()
{
    if (mCalibIPs.isEmpty())
        return;
    const QString last = mCalibIPs.last();
    for (const QString &ip : qAsConst(mCalibIPs))
        sendShutter(ip, ip == last ? 0 : 1);
}

void CameraMainWidget::showCurrentProjector()
{
    if (currentProjector >= 0 && currentProjector < mCalibIPs.size())
        sendShutter(mCalibIPs.at(currentProjector), 0);
}

void CameraMainWidget::restoreWhiteLevels(Side side)
{
    for (int i = 0; i < mBlendingAreas.size() && i < mProjectorIPs.size(); ++i)
        sendEdgeBlendWhiteLevel(side, mProjectorIPs.at(i), mBlendingAreas.at(i).value(int(side)));
}

// A width the projector's entry does not hold is not sent.
void CameraMainWidget::restoreWhiteLevel(Side side, int index)
{
    if (index >= 0 && index < mCalibIPs.size() && index < mBlendingAreas.size()
        && int(side) < mBlendingAreas.at(index).size())
        sendEdgeBlendWhiteLevel(side, mCalibIPs.at(index), mBlendingAreas.at(index).at(int(side)));
}

void CameraMainWidget::retryWhiteLevel(Side side, const QString &address)
{
    for (int i = 0; i < mBlendingAreas.size(); ++i) {
        if (i < mProjectorIPs.size() && address.trimmed() == mProjectorIPs.at(i).trimmed())
            sendEdgeBlendWhiteLevel(side, address, mBlendingAreas.at(i).value(int(side)));
        else
            QLOG_DEBUG() << kNotSideLines[int(side)];
    }
}

// Every projector's left white level now, the other sides one by one.
void CameraMainWidget::restoreWhiteLevelsTimed()
{
    const int d = mStepDelayMs;
    for (int i = 0; i < mCalibIPs.size() && i < mBlendingAreas.size(); ++i) {
        restoreWhiteLevel(SideLeft, i);
        after(2 * d + 900, [this, i] { restoreWhiteLevel(SideRight, i); });
        after(3 * d + 1800, [this, i] { restoreWhiteLevel(SideTop, i); });
        after(4 * d + 2700, [this, i] { restoreWhiteLevel(SideBottom, i); });
    }
}

// Reads every projector's Screen Alignment blending file into
// mBlendingAreas; the widths go out only when each projector of the run had
// one (a damaged file counts as none).
void CameraMainWidget::restoreWhiteLevelsFromFiles()
{
    mBlendingAreas.clear();
    const QString folder = runFolder();
    for (const QString &ip : qAsConst(mCalibIPs)) {
        const CalibrationResults::StoredValues widths = CalibrationResults::readBlendingFile(
            CalibrationResults::blendingFile(folder, QStringLiteral("ScreenAlignment"), ip));
        if (!folder.isEmpty() && widths.ok)
            mBlendingAreas << widths.values;
    }
    if (mBlendingAreas.isEmpty() || mBlendingAreas.size() != mCalibIPs.size()) {
        QLOG_DEBUG() << "[CameraMainWidget] blending files missing: white levels left as they are";
        return;
    }
    restoreWhiteLevelsTimed();
}

// ---- Lens page -----------------------------------------------------------

void CameraMainWidget::lensPressed(LensButton button)
{
    mLensCommand = CalibrationRules::lensCommand(button, ui->comboBox_LensStep->currentIndex(),
                                                 ui->comboBox_LensStep->currentText());
}

void CameraMainWidget::lensClicked(LensButton button)
{
    lensPressed(button);
    // The click that ends a hold comes after its release (count 0); the
    // auto-repeat clicks during a hold find the count at 2.
    if (mLensPressCount <= 1)
        sendLensCommand();
}

void CameraMainWidget::sendLensCommand()
{
    if (!mHost || mTargetIP.isEmpty() || mLensCommand.isEmpty())
        return;
    for (const QString &ip : qAsConst(mCalibIPs)) {
        if (ip == mTargetIP)
            mHost->sendCommand(mTargetIP, mLensCommand);
    }
}

void CameraMainWidget::slotPushButtonPressed()
{
    auto *button = qobject_cast<QAbstractButton *>(sender());
    if (!button || !button->isDown() || mLensPressCount != 0)
        return;
    const int ms = CalibrationRules::lensRepeatMs(ui->comboBox_LensStep->currentIndex());
    if (ms > 0 && mLensTimer) {
        mLensTimer->stop();
        mLensTimer->start(ms);
    }
    mLensPressCount += 2;
}

void CameraMainWidget::slotPushButtonReleased()
{
    auto *button = qobject_cast<QAbstractButton *>(sender());
    if (button && button->isDown())
        return; // a release of the auto-repeat
    if (mLensTimer)
        mLensTimer->stop();
    mLensPressCount = 0;
}

void CameraMainWidget::slot_LensClick()
{
    sendLensCommand();
}

void CameraMainWidget::on_pushbuttonUp_pressed() { lensPressed(CalibrationRules::LensUp); }
void CameraMainWidget::on_pushbuttonDown_pressed() { lensPressed(CalibrationRules::LensDown); }
void CameraMainWidget::on_pushbuttonLeft_pressed() { lensPressed(CalibrationRules::LensLeft); }
void CameraMainWidget::on_pushbuttonRight_pressed() { lensPressed(CalibrationRules::LensRight); }
void CameraMainWidget::on_pushbuttonZoomIn_pressed() { lensPressed(CalibrationRules::ZoomIn); }
void CameraMainWidget::on_pushbuttonZoomOut_pressed() { lensPressed(CalibrationRules::ZoomOut); }
void CameraMainWidget::on_pushbuttonFocusNear_pressed() { lensPressed(CalibrationRules::FocusNear); }
void CameraMainWidget::on_pushbuttonFocusFar_pressed() { lensPressed(CalibrationRules::FocusFar); }
void CameraMainWidget::on_pushbuttonUp_clicked() { lensClicked(CalibrationRules::LensUp); }
void CameraMainWidget::on_pushbuttonDown_clicked() { lensClicked(CalibrationRules::LensDown); }
void CameraMainWidget::on_pushbuttonLeft_clicked() { lensClicked(CalibrationRules::LensLeft); }
void CameraMainWidget::on_pushbuttonRight_clicked() { lensClicked(CalibrationRules::LensRight); }
void CameraMainWidget::on_pushbuttonZoomIn_clicked() { lensClicked(CalibrationRules::ZoomIn); }
void CameraMainWidget::on_pushbuttonZoomOut_clicked() { lensClicked(CalibrationRules::ZoomOut); }
void CameraMainWidget::on_pushbuttonFocusNear_clicked() { lensClicked(CalibrationRules::FocusNear); }
void CameraMainWidget::on_pushbuttonFocusFar_clicked() { lensClicked(CalibrationRules::FocusFar); }
