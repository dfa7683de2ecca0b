// The reply-driven sequences of the calibration panel: the projectors' warp
// reset before a run and the edge-blend white levels at the finish of a
// Screen Alignment run, each in five stages of one command per projector,
// and the display-layout tool's lines that end them.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationResults.h"
#include "camera/CameraAddressDialog.h"
#include "camera/CameraCommands.h"
#include "common/ProgramDefaults.h"
#include "log/QsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using CalibrationRules::StageCounter;

namespace {

// The command of each stage of the warp reset (stage 1 is the shutter).
QString resetStageLine(int stage)
{
    switch (stage) {
    case 2: return QStringLiteral("op warp.cust = 0");
    case 3: return QStringLiteral("op active.warp = 6");
    case 4: return QStringLiteral("op warp.grid = 0");
    case 5: return QStringLiteral("op warp.reset");
    default: return QString();
    }
}

} // namespace

// ---- Warp reset ---------------------------------------------------------------

void CameraMainWidget::slot_ResetWarp(bool status, QString ResponseIP, QStringList Result)
{
    Q_UNUSED(Result);
    if (!mCameraCommands || mResetStages.done())
        return;
    const int port = mHost ? mHost->commandPort() : Defaults::CommandPort;
    auto sendStage = [this, port](int stage, const QString &ip) {
        if (stage == 1)
            mCameraCommands->sendShutter(ip, 0);
        else
            mCameraCommands->sendMyTcpCmd(ip, resetStageLine(stage), port);
    };
    switch (mResetStages.onReply(status)) {
    case StageCounter::Failed:
        setWizardButtonsEnabled(true);
        ui->frame_Steps->setEnabled(true);
        showNetworkErrors();
        return;
    case StageCounter::Finished:
        mSendIndex = mResetStages.sendIndex();
        restoreDisplay();
        if (mMosaicAvailable && mMosaicSpanning && mMosaicGridSize > 1)
            splitMosaic();
        return;
    case StageCounter::NextStage:
        mSendIndex = mResetStages.sendIndex();
        for (const QString &ip : qAsConst(mCalibIPs))
            sendStage(mResetStages.stage(), ip);
        return;
    case StageCounter::Resend:
        // Only the failed projector's own command goes again, so that every
        // projector still answers each stage once.
        sendStage(mResetStages.stage(), ResponseIP);
        return;
    case StageCounter::Counted:
        mSendIndex = mResetStages.sendIndex();
        return;
    }
}

void CameraMainWidget::splitMosaic()
{
    runLayoutTool(CalibrationRules::splitLayoutArguments(mMosaicDisplayCount));
}

void CameraMainWidget::runLayoutTool(const QStringList &arguments)
{
    const DisplayLayoutTool tool(mHost ? mHost->displayLayoutProgram() : DisplayLayoutTool::defaultProgram(),
                                 mDisplayToolTimeoutMs);
    logStep(QStringLiteral("$S00400 - ") + CalibrationRules::commandLine(tool.program(), arguments));
    tool.run(arguments);
}

// ---- Finish of a Screen Alignment run -----------------------------------

// The shutters of the calibration list open through the command client, so
// that their replies are counted here as the first stage; the white levels of
// each side follow stage by stage.
void CameraMainWidget::startFinishSequence()
{
    // A width a projector cannot take ends the finish before anything goes.
    const QString why = unsendableWhiteLevel(mBlendingAreas);
    if (!why.isEmpty()) {
        mCameraCommands->setFunctionIndex(CameraCommands::NoFunction);
        mResultBusy = false;
        ui->frame_CalibrationResultControl->setEnabled(true);
        ui->frame_environment->setEnabled(true);
        ui->frame_Steps->setEnabled(true);
        setWizardButtonsEnabled(true);
        refuseWhiteLevel(why);
        return;
    }
    mCameraCommands->setFunctionIndex(CameraCommands::FinishCalibration);
    mFinishStages.start(mCalibIPs.size());
    for (const QString &ip : qAsConst(mCalibIPs))
        mCameraCommands->sendShutter(ip, 0);
}

void CameraMainWidget::slot_FinishCalibration(bool status, QString ResponseIP, QStringList Result)
{
    Q_UNUSED(Result);
    QLOG_DEBUG() << "[CameraMainWidget] slot_FinishCalibration: errors = " << mFinishStages.errors()
                 << ", status = " << (status ? "true" : "false") << ", ResponseIP = " << ResponseIP;
    if (mFinishStages.done())
        return;
    if (mFinishStages.errors() > 5) {
        mFinishStages.onReply(status); // ends the count
        if (ui->stackedWidget_Calibration->currentIndex() == PageResult) {
            mResultBusy = false;
            ui->frame_CalibrationResultControl->setEnabled(true);
        } else {
            setWizardButtonsEnabled(true);
        }
        ui->frame_Steps->setEnabled(true);
        showNetworkErrors();
        return;
    }
    if (ui->comboBox_Method->currentIndex() != 1)
        return;
    const int d = mStepDelayMs;
    const int port = mHost ? mHost->commandPort() : Defaults::CommandPort;
    // The white levels go through the command client, so that their replies
    // come back here (its function index is 3 while the finish runs).
    auto sendSide = [this, port](Side side, const QString &ip, const QString &value) {
        QString why;
        const QString line = whiteLevelLine(side, ip, value, &why);
        if (!why.isEmpty())
            logStep(QStringLiteral("#S00046 - ") + why + QStringLiteral("."));
        else if (!line.isEmpty())
            mCameraCommands->sendMyTcpCmd(ip, line, port);
    };
    auto sendSideToAll = [this, sendSide](Side side) {
        for (int i = 0; i < mCalibIPs.size(); ++i)
            sendSide(side, mCalibIPs.at(i), mBlendingAreas.value(i).value(int(side)));
    };
    switch (mFinishStages.onReply(status)) {
    case StageCounter::Resend: {
        const int stage = mFinishStages.stage();
        after(d + 1000, [this, stage, ResponseIP, sendSide] {
            if (stage == 1) {
                mCameraCommands->sendShutter(ResponseIP, 0);
                return;
            }
            const Side side = Side(stage - 2);
            for (int i = 0; i < mCalibIPs.size(); ++i) {
                if (ResponseIP.trimmed() == mCalibIPs.at(i).trimmed())
                    sendSide(side, ResponseIP, mBlendingAreas.value(i).value(int(side)));
                else
                    QLOG_DEBUG() << QStringLiteral("Not %1---------------------------1")
                                        .arg(QStringList{"Left", "Right", "Top", "Bottom"}.at(int(side)));
            }
        });
        return;
    }
    case StageCounter::NextStage: {
        mSendIndex = mFinishStages.sendIndex();
        const Side side = Side(mFinishStages.stage() - 2);
        after(d + (side == SideLeft ? 500 : 1300), [sendSideToAll, side] { sendSideToAll(side); });
        return;
    }
    case StageCounter::Finished:
        mSendIndex = mFinishStages.sendIndex();
        if (ui->stackedWidget_Calibration->currentIndex() == PageEnvironment)
            finishRestoreRun();
        else if (ui->stackedWidget_Calibration->currentIndex() == PageResult)
            finishLayoutRun();
        return;
    case StageCounter::Counted:
        mSendIndex = mFinishStages.sendIndex();
        return;
    case StageCounter::Failed:
        return;
    }
}

bool CameraMainWidget::isLayoutSystem() const
{
    // The layout tool is reached through its adapter on every system; the
    // listing says whether it is there (mMosaicAvailable).
    return true;
}

bool CameraMainWidget::askMosaicAutomatically()
{
    _dialogCamSettings dialog(this);
    return dialog.exec() == QDialog::Accepted;
}

QString CameraMainWidget::layoutCommandFile() const
{
    const QString folder = runFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + CalibrationRules::commandFileName(mGroupTag);
}

void CameraMainWidget::finishLayoutRun()
{
    const bool screenAlignment = ui->comboBox_Method->currentIndex() == 1;
    const bool agreed = isLayoutSystem() && screenAlignment && mMosaicAvailable && askMosaicAutomatically();
    if (screenAlignment) {
        // The projectors in layout order, each with the output that feeds it.
        QList<int> outputs;
        for (const QString &ip : qAsConst(mProjectorIPs)) {
            const int j = mCalibIPs.indexOf(ip);
            const int display = j >= 0 ? mProjectorWindowIndex.value(j, -1) : -1;
            outputs << (display >= 0 && display < mDisplayGeometry.size() ? mDisplayGeometry.at(display).value(0) : 0);
        }
        const CalibrationRules::LayoutParameters p = CalibrationRules::layoutParameters(
            mLayoutRows, mLayoutCols, outputs, ui->spinBox_BlendingH->value(), ui->spinBox_BlendingV->value(),
            mDisplayGeometry.size(), ui->treeWidget_Display->topLevelItemCount());
        const QStringList arguments = CalibrationRules::layoutArguments(p);
        const QString program = mHost ? mHost->displayLayoutProgram() : DisplayLayoutTool::defaultProgram();
        const QString path = layoutCommandFile();
        if (!path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())) {
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
                file.write(CalibrationRules::commandLine(program, arguments).toUtf8());
                file.commit();
            }
        }
        if (agreed)
            runLayoutTool(arguments);
    }
    ui->frame_CalibrationResultControl->setEnabled(true);
    ui->frame_Steps->setEnabled(true);
    if (mCameraCommands)
        mCameraCommands->setFunctionIndex(CameraCommands::NoFunction);
    endRun();
    ui->stackedWidget_Calibration->setCurrentIndex(PageEnvironment);
    updateStepUi();
}

// A stored layout is run again only as the layout it describes: its line is
// read back into layout parameters and the configured tool gets the
// arguments rebuilt from them; any other content is refused.
void CameraMainWidget::finishRestoreRun()
{
    refreshDisplayList();
    restoreDisplay();
    if (ui->comboBox_Subfunction->currentIndex() == 2 || mMosaicGridSize != 1 || !isLayoutSystem()
        || ui->comboBox_Method->currentIndex() != 1 || !mMosaicAvailable)
        return;
    if (!askMosaicAutomatically())
        return;
    QFile file(layoutCommandFile());
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString program = mHost ? mHost->displayLayoutProgram() : DisplayLayoutTool::defaultProgram();
    const auto p = CalibrationRules::parseLayoutLine(QString::fromUtf8(file.read(64 * 1024)), program);
    if (!p) {
        logStep(QStringLiteral("#S00401 - ") + tr("The stored display layout is not valid") + QStringLiteral(": ")
                + file.fileName());
        return;
    }
    runLayoutTool(CalibrationRules::layoutArguments(*p));
}
