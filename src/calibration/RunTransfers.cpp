/*
 * Drives the command chains that reset, play, write and finish calibration results on a group of
 * projectors. A chain advances on replies: resetWarpReply() and finishReply() feed a stage
 * counter, while playFinished() and writeFinished() step mSendIndex through an address list and
 * repeat failed transfers. armTransfer() loads the command client for the current mSendIndex, so
 * the index has to be set first. apply() starts from stored results and commitResults() from the
 * current ones; for Screen Alignment both can lead on into startFinishSequence(). The chains share
 * mSendIndex, so they must not overlap.
 */
#include "calibration/RunTransfers.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationResults.h"
#include "calibration/CalibrationRun.h"
#include "calibration/ColourRoad.h"
#include "calibration/DisplayOutputs.h"
#include "calibration/GeometryRun.h"
#include "camera/CameraCommands.h"
#include "common/ProgramDefaults.h"
#include "link/CommandSender.h"
#include "detection/FeatureMaps.h"
#include "log/QsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using CalibrationRules::StageCounter;

namespace {

// QT_TRANSLATE_NOOP just marks the text for the translation files; the lookup happens where
// apply() passes the constant to tr(). The context name has to stay that of the class, or tr()
// finds no entry. The callers add the full stop.
const char *const kNotCalibrated = QT_TRANSLATE_NOOP("RunTransfers", "You did not do any calibration before");

// The command of each stage of the warp reset (stage 1 is the shutter).
QString resetStageLine(int stage)
{
    // Stage 1 yields an empty string like an unknown stage, so the caller has to handle the
    // shutter itself before asking for a line.
    switch (stage) {
    case 2: return QStringLiteral("op warp.cust = 0");
    case 3: return QStringLiteral("op active.warp = 6");
    case 4: return QStringLiteral("op warp.grid = 0");
    case 5: return QStringLiteral("op warp.reset");
    default: return QString();
    }
}

} // namespace

// The run is also the QObject parent, so it deletes this object if nothing else has done so
// before, and the mRun reference is not left outliving its target.
RunTransfers::RunTransfers(CalibrationRun &run) : QObject(&run), mRun(run) {}

void RunTransfers::showNetworkErrors()
{
    // The message code stays outside tr(), so it reads the same in every language.
    CalibrationView::Box box;
    box.title = tr("Network Connection Errors");
    box.text = QStringLiteral("#S00004 - ") + tr("Please check the following item") + QStringLiteral("\n")
               + QStringLiteral("1. ") + tr("Projector Connection.") + QStringLiteral("\n") + QStringLiteral("2.")
               + tr("Network Connection") + QStringLiteral(".");
    mRun.view()->tell(box);
}

// ---- Warp reset ---------------------------------------------------------------

bool RunTransfers::startGeometryReset(int function)
{
    // Returns true when a reset was started and its remaining stages will follow from
    // resetWarpReply(); false tells the caller that no replies are to be waited for.
    RunSetup &s = mRun.setup();
    const int method = s.methodIndex();
    CameraCommands *commands = mRun.commands();
    // Capturing s by reference is fine here because the lambda runs before this function returns.
    // The timed steps below outlive the call and therefore capture just the object.
    auto startReset = [this, &s, commands] {
        // The reset works on the group's projectors, also when the Default
        // button starts it outside a run.
        s.calibIPs = s.projectorIPs;
        // The index and the stage counter are set up before the branches below send a shutter
        // command, because replies are counted against the number of addresses given here.
        mSendIndex = 0;
        mResetStages.start(s.calibIPs.size());
        if (commands)
            commands->setFunctionIndex(CameraCommands::ResetGeometry);
        emit mRun.maskFrameShown();
    };
    // Method 3, and method 1 with function 0, switch edge blending off for the group first and
    // open the shutters later, at the delays of the schedule.
    if (method == 3 || (method == 1 && function == 0)) {
        mRun.edgeBlendAll(s.projectorIPs, 0);
        startReset();
        for (const CalibrationRules::TimedStep &t : CalibrationRules::geometryResetSchedule(s.stepDelayMs))
            mRun.after(t.delayMs, [this] { mRun.openShuttersByClient(); });
        return true;
    }
    // Function 1 uses no schedule: each projector gets its blend command and its shutter command
    // directly, one projector after the other.
    if (method == 1 && function == 1) {
        startReset();
        for (const QString &ip : qAsConst(s.projectorIPs)) {
            mRun.sendEdgeBlend(ip, 0);
            if (commands)
                commands->sendShutter(ip, 0);
        }
        return true;
    }
    if (method == 1 && function == 2)
        mRun.edgeBlendAll(s.projectorIPs, 0);
    // No reset follows: the wizard is not left locked.
    return false;
}

// Takes one reply to a reset command and lets the counter decide what follows: wait for more
// replies, repeat one command, move the whole list to the next stage, or end.
void RunTransfers::resetWarpReply(bool status, const QString &ip, const QStringList &result)
{
    Q_UNUSED(result);
    CameraCommands *commands = mRun.commands();
    // Replies that arrive after the count has ended are dropped, so a late one cannot start a
    // stage again.
    if (!commands || mResetStages.done())
        return;
    const int port = mRun.parts().sender->configuredPort();
    auto sendStage = [commands, port](int stage, const QString &to) {
        if (stage == 1)
            commands->sendShutter(to, 0);
        else
            commands->sendMyTcpCmd(to, resetStageLine(stage), port);
    };
    const RunSetup &s = mRun.setup();
    // onReply() changes the counter, so stage() and sendIndex() are read after it. With the
    // counter just moved from stage 1 to stage 2, the NextStage case sends "op warp.cust = 0" to
    // the whole list.
    switch (mResetStages.onReply(status)) {
    case StageCounter::Failed:
        emit mRun.wizardEnabled(true);
        showNetworkErrors();
        return;
    case StageCounter::Finished:
        mSendIndex = mResetStages.sendIndex();
        // The mosaic is split after the last reset stage, and just when outputs are spanned in a
        // grid larger than 1.
        emit restoreWanted();
        if (s.mosaicAvailable && s.mosaicSpanning && s.mosaicGridSize > 1)
            splitMosaic();
        return;
    case StageCounter::NextStage:
        mSendIndex = mResetStages.sendIndex();
        for (const QString &to : qAsConst(s.calibIPs))
            sendStage(mResetStages.stage(), to);
        return;
    case StageCounter::Resend:
        // Only the failed projector's own command goes again, so that every
        // projector still answers each stage once.
        sendStage(mResetStages.stage(), ip);
        return;
    // The stage is still short of replies, so nothing is sent and just the index is brought up to
    // date.
    case StageCounter::Counted:
        mSendIndex = mResetStages.sendIndex();
        return;
    }
}

void RunTransfers::splitMosaic()
{
    runLayoutTool(CalibrationRules::splitLayoutArguments(mRun.setup().mosaicDisplayCount));
}

void RunTransfers::runLayoutTool(const QStringList &arguments)
{
    // The host's configured program is preferred; without a host the tool's default is used.
    // layoutAnswered() and finishRestoreRun() choose in the same way, so the stored line and the
    // line run here name the same program.
    const DisplayLayoutTool tool(mRun.host() ? mRun.host()->displayLayoutProgram() : DisplayLayoutTool::defaultProgram(),
                                 mDisplayToolTimeoutMs);
    // Logged before the tool starts, so the exact command is on record even if running it fails.
    mRun.log(QStringLiteral("$S00400 - ") + CalibrationRules::commandLine(tool.program(), arguments));
    tool.run(arguments);
}

// ---- Finish of a Screen Alignment run -----------------------------------

// The shutters of the calibration list open through the command client, so
// that their replies are counted here as the first stage; the white levels of
// each side follow stage by stage.
void RunTransfers::startFinishSequence()
{
    CameraCommands *commands = mRun.commands();
    // A width a projector cannot take ends the finish before anything goes.
    const QString why = mRun.unsendableWhiteLevel(mRun.blendingAreas());
    if (!why.isEmpty()) {
        // Clearing the function index and giving back both sets of controls covers a start from
        // the result page as well as one from apply(), since this path does not look at the page.
        commands->setFunctionIndex(CameraCommands::NoFunction);
        emit resultControlsEnabled(true);
        emit environmentEnabled(true);
        emit mRun.wizardEnabled(true);
        mRun.refuseWhiteLevel(why);
        return;
    }
    // The function index and the counter are set before the first shutter command, so that a quick
    // reply already finds the finish prepared.
    commands->setFunctionIndex(CameraCommands::FinishCalibration);
    mFinishStages.start(mRun.setup().calibIPs.size());
    // The value 0 opens the shutter. These commands are stage 1 of the finish; finishReply() sends
    // the stages after it.
    for (const QString &ip : qAsConst(mRun.setup().calibIPs))
        commands->sendShutter(ip, 0);
}

// Counts the replies of the finish. Stage 1 is the shutter and stages 2 to 5 are the left, right,
// top and bottom white levels, so side = stage - 2. Stage 4 gives side 2, the top, whose width is
// the third entry of a projector's blend list.
void RunTransfers::finishReply(bool status, const QString &ip, const QStringList &result)
{
    Q_UNUSED(result);
    QLOG_DEBUG() << "[RunTransfers] finishReply: errors = " << mFinishStages.errors()
                 << ", status = " << (status ? "true" : "false") << ", ResponseIP = " << ip;
    if (mFinishStages.done())
        return;
    const RunSetup &s = mRun.setup();
    // This reads the errors counted before the present reply. Once six are on the count, the next
    // reply ends the finish, even if it reports success.
    if (mFinishStages.errors() > 5) {
        mFinishStages.onReply(status); // ends the count
        // The controls given back are those of the page the finish was started from.
        if (s.page == RunSetup::PageResult)
            emit resultControlsEnabled(true);
        else
            emit mRun.wizardEnabled(true);
        showNetworkErrors();
        return;
    }
    if (s.methodIndex() != 1)
        return;
    const int d = s.stepDelayMs;
    const int port = mRun.parts().sender->configuredPort();
    // The white levels go through the command client, so that their replies
    // come back here (its function index is 3 while the finish runs).
    auto sendSide = [this, port](CalibrationRun::Side side, const QString &to, const QString &value) {
        // whiteLevelLine() has three outcomes: a reason in why, which is logged; an empty line
        // without a reason, for which nothing is sent; or a command line that goes to the
        // projector.
        QString why;
        const QString line = mRun.whiteLevelLine(side, to, value, &why);
        if (!why.isEmpty())
            mRun.log(QStringLiteral("#S00046 - ") + why + QStringLiteral("."));
        else if (!line.isEmpty())
            mRun.commands()->sendMyTcpCmd(to, line, port);
    };
    // sendSide is captured by copy because this lambda runs from a timer, after finishReply() has
    // returned. A reference to the local would dangle by then.
    auto sendSideToAll = [this, sendSide](CalibrationRun::Side side) {
        const QStringList &ips = mRun.setup().calibIPs;
        // blendingAreas() runs parallel to calibIPs, so one index serves both. value() turns a
        // missing projector or side into an empty string instead of reading out of range.
        for (int i = 0; i < ips.size(); ++i)
            sendSide(side, ips.at(i), mRun.blendingAreas().value(i).value(int(side)));
    };
    switch (mFinishStages.onReply(status)) {
    case StageCounter::Resend: {
        // The stage is taken now and carried into the timer, so the repeat belongs to the command
        // that failed whatever the counter says later.
        const int stage = mFinishStages.stage();
        mRun.after(d + 1000, [this, stage, ip, sendSide] {
            if (stage == 1) {
                mRun.commands()->sendShutter(ip, 0);
                return;
            }
            const auto side = CalibrationRun::Side(stage - 2);
            const QStringList &ips = mRun.setup().calibIPs;
            // The reply carries just an address, so its position in the list is looked up to find
            // the matching blend widths. Both sides are trimmed, so stray spaces do not prevent a
            // match.
            for (int i = 0; i < ips.size(); ++i) {
                if (ip.trimmed() == ips.at(i).trimmed())
                    sendSide(side, ip, mRun.blendingAreas().value(i).value(int(side)));
                else
                    QLOG_DEBUG() << QStringLiteral("Not %1---------------------------1")
                                        .arg(QStringList{"Left", "Right", "Top", "Bottom"}.at(int(side)));
            }
        });
        return;
    }
    case StageCounter::NextStage: {
        mSendIndex = mFinishStages.sendIndex();
        const auto side = CalibrationRun::Side(mFinishStages.stage() - 2);
        // The left side, the first after the shutters, waits a shorter time than the other three.
        // With a step delay of 200 ms that is 700 ms for the left and 1500 ms for the others.
        mRun.after(d + (side == CalibrationRun::SideLeft ? 500 : 1300), [sendSideToAll, side] { sendSideToAll(side); });
        return;
    }
    case StageCounter::Finished:
        mSendIndex = mFinishStages.sendIndex();
        // The page tells how the finish began: from the environment page a stored result was
        // applied, from the result page a new one was committed.
        if (s.page == RunSetup::PageEnvironment)
            finishRestoreRun();
        else if (s.page == RunSetup::PageResult)
            finishLayoutRun();
        return;
    case StageCounter::Counted:
        mSendIndex = mFinishStages.sendIndex();
        return;
    case StageCounter::Failed:
        return;
    }
}

QString RunTransfers::layoutCommandFile() const
{
    // Without a run folder the path is empty, which the callers take as no stored layout.
    const QString folder = mRun.runFolder();
    return folder.isEmpty() ? QString()
                            : folder + QLatin1Char('/') + CalibrationRules::commandFileName(mRun.setup().groupTag);
}

// The end of a Screen Alignment finish: the layout of the outputs is kept
// (and, when the user agrees, the display-layout tool arranges them); the
// wizard goes back to its first page. The question waits for its answer as
// a continuation: nothing is sent meanwhile.
void RunTransfers::finishLayoutRun()
{
    const RunSetup &s = mRun.setup();
    // When there is nothing to ask, layoutAnswered(false) is called directly, because it also
    // stores the layout and closes the run.
    const bool screenAlignment = s.methodIndex() == 1;
    if (screenAlignment && s.mosaicAvailable)
        mRun.view()->askLayoutTool([this](bool agreed) { layoutAnswered(agreed); });
    else
        layoutAnswered(false);
}

void RunTransfers::layoutAnswered(bool agreed)
{
    const RunSetup &s = mRun.setup();
    if (s.methodIndex() == 1) {
        // The projectors in layout order, each with the output that feeds it.
        QList<int> outputs;
        // Example: with projectorIPs A, B, calibIPs B, A and window indexes 1, 0, projector A has
        // j = 1 and display 0, while B has j = 0 and display 1. A projector without a calibration
        // entry or a valid display contributes 0, which keeps the list aligned with the layout
        // cells.
        for (const QString &ip : qAsConst(s.projectorIPs)) {
            const int j = s.calibIPs.indexOf(ip);
            const int display = j >= 0 ? mRun.geometry().projectorWindowIndex().value(j, -1) : -1;
            outputs << (display >= 0 && display < s.displayGeometry.size() ? s.displayGeometry.at(display).value(0) : 0);
        }
        const CalibrationView::Form form = mRun.view()->form();
        const CalibrationRules::LayoutParameters p =
            CalibrationRules::layoutParameters(s.layoutRows, s.layoutCols, outputs, form.blendWidth, form.blendHeight,
                                               s.displayGeometry.size(), form.outputRows);
        const QStringList arguments = CalibrationRules::layoutArguments(p);
        const QString program = mRun.host() ? mRun.host()->displayLayoutProgram() : DisplayLayoutTool::defaultProgram();
        const QString path = layoutCommandFile();
        // The folder is created first because QSaveFile does not create missing directories.
        if (!path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())) {
            // QSaveFile replaces the target on commit(), so an interrupted write leaves an earlier
            // layout file intact. finishRestoreRun() reads this line back.
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
                file.write(CalibrationRules::commandLine(program, arguments).toUtf8());
                file.commit();
            }
        }
        // The file is written whatever the answer was, so a declined layout can still be offered
        // when the result is applied later.
        if (agreed)
            runLayoutTool(arguments);
    }
    // From here on the path is the same for every method and answer: the controls return, the
    // client stops serving a function and the run ends before the first page is announced.
    emit resultControlsEnabled(true);
    if (CameraCommands *commands = mRun.commands())
        commands->setFunctionIndex(CameraCommands::NoFunction);
    mRun.endRun();
    emit firstPageReached(false);
}

// A stored layout is run again only as the layout it describes: its line is
// read back into layout parameters and the configured tool gets the
// arguments rebuilt from them; any other content is refused.
void RunTransfers::finishRestoreRun()
{
    emit displayListWanted();
    emit restoreWanted();
    const RunSetup &s = mRun.setup();
    // The stored layout is offered for Screen Alignment with a mosaic available and a grid size of
    // exactly 1, unless function 2 is chosen.
    if (mRun.view()->form().function == 2 || s.mosaicGridSize != 1 || s.methodIndex() != 1 || !s.mosaicAvailable)
        return;
    mRun.view()->askLayoutTool([this](bool agreed) {
        if (!agreed)
            return;
        // The file is opened after the user has agreed. If it is missing or cannot be read,
        // nothing runs and no message appears.
        QFile file(layoutCommandFile());
        if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        const QString program =
            mRun.host() ? mRun.host()->displayLayoutProgram() : DisplayLayoutTool::defaultProgram();
        // At most 64 KiB are read, so an oversized file is not loaded whole. The text is decoded
        // as UTF-8, matching how layoutAnswered() writes it.
        const auto p = CalibrationRules::parseLayoutLine(QString::fromUtf8(file.read(64 * 1024)), program);
        if (!p) {
            mRun.log(QStringLiteral("#S00401 - ") + tr("The stored display layout is not valid") + QStringLiteral(": ")
                     + file.fileName());
            return;
        }
        runLayoutTool(CalibrationRules::layoutArguments(*p));
    });
}

// ---- Send data -------------------------------------------------------------

QStringList RunTransfers::sendData(const QString &address)
{
    CalibrationHost *host = mRun.host();
    // Depends on mSendIndex as well as on the argument. An index beyond the list gives an empty
    // address here rather than a failed access.
    const QString ip = mRun.setup().projectorIPs.value(mSendIndex);
    const CalibrationResults::SendData d =
        CalibrationResults::sendData(ip, address, mRun.catalogue().getIChip(ip), mRun.runFolder(),
                                     mRun.setup().methodName, host ? host->localBroadcast() : QString());
    QLOG_DEBUG() << "[RunTransfers] sendData: SendIndex = " << mSendIndex << ", IP0 = " << d.ip
                 << ", service_IP0 = " << d.serviceIp << ", path = " << d.file;
    // The reason is kept in mSendDataError for the message box, and the empty list is the failure
    // signal: callers test for exactly three entries.
    if (!d.ok) {
        mSendDataError = d.error;
        mRun.log(QStringLiteral("#S00044 - ") + d.error);
        return {};
    }
    mSendDataError.clear();
    return d.triple();
}

// Arms the command client for the projector at sendIndex() with the file of
// `address`. A projector no transfer can reach ends the run instead.
bool RunTransfers::armTransfer(const QString &address)
{
    // The three entries are the projector's address, the TFTP host and the warp file, in that
    // order.
    const QStringList t = sendData(address);
    if (t.size() != 3) {
        refuseTransfer(mSendDataError);
        return false;
    }
    CameraCommands *commands = mRun.commands();
    commands->setIP(t.at(0));
    commands->setTftpHost(t.at(1));
    commands->setWarpFile(t.at(2));
    return true;
}

void RunTransfers::refuseTransfer(const QString &reason)
{
    // The run is ended without the general network message, because the box below gives the
    // specific reason.
    endUploadRun(false);
    CalibrationView::Box box;
    box.title = tr("Calibration Errors");
    box.text = QStringLiteral("#S00044 - ") + tr("No warp file can be sent") + QStringLiteral(": ") + reason
               + QStringLiteral(".");
    mRun.view()->tell(box);
}

// The address a step of the run serves: the calibration order on the result
// page, the group's order elsewhere.
QString RunTransfers::stepAddress(int index) const
{
    // An index outside the chosen list yields an empty address.
    const RunSetup &s = mRun.setup();
    return (s.page == RunSetup::PageResult ? s.calibIPs : s.projectorIPs).value(index);
}

// A run that gives up: the controls that start a run come back.
void RunTransfers::endUploadRun(bool showErrors)
{
    if (mRun.setup().page == RunSetup::PageResult) {
        // Cleared so that a later play is not followed by the write meant for the abandoned
        // commit.
        mWriteAfterPlay = false;
        emit resultControlsEnabled(true);
    } else {
        emit mRun.wizardEnabled(true);
    }
    if (showErrors)
        showNetworkErrors();
}

// ---- Upload runs ---------------------------------------------------------

// The start of a play run from the first projector: the controls that start
// a run are off until it ends, and its failures count from zero (a run that
// gave up left its count behind).
bool RunTransfers::beginUploadRun()
{
    mWriteAfterPlay = false;
    mRetryCount = 0;
    emit resultControlsEnabled(false);
    mSendIndex = 0;
    // armTransfer() reads mSendIndex, so the index is reset just before it. When it refuses, it
    // has already given the controls back and told the user, which is why the callers below simply
    // return.
    return armTransfer(mRun.setup().calibIPs.value(0));
}

void RunTransfers::sendTilingResult()
{
    if (!beginUploadRun())
        return;
    // Set before the upload is requested, so that the client treats the transfer as a play.
    mRun.commands()->setFunctionIndex(CameraCommands::FinishPlay);
    emit uploadWarpFile(2);
}

void RunTransfers::startResultUpload()
{
    // Unlike sendTilingResult(), this leaves the client's function index as it stands, so the
    // index has to be right before the call.
    if (!beginUploadRun())
        return;
    emit uploadWarpFile(2);
}

// Plays (FinishPlay) or writes (FinishWrite) the result of the projector at
// sendIndex(), again after a failure.
void RunTransfers::transferCurrentStep(int function)
{
    // The client is armed again on each attempt, so a retry and a move to the next projector take
    // the same path. The function index is left alone when arming is refused.
    if (!armTransfer(stepAddress(mSendIndex)))
        return;
    mRun.commands()->setFunctionIndex(function);
    if (function == CameraCommands::FinishWrite)
        emit writeWarpFile(2);
    else
        emit uploadWarpFile(2);
}

// Handles the end of one play: a failure repeats the same projector, a success moves on to the
// next, and after the last one the page and the method decide what follows.
void RunTransfers::playFinished(bool status)
{
    QLOG_DEBUG() << "[RunTransfers] playFinished: errors = " << mRetryCount
                 << ", status = " << (status ? "true" : "false");
    // Six failures in a row raise the count to 6; the reply to the sixth retry then ends the run,
    // whether it succeeded or not.
    if (mRetryCount > 5) {
        endUploadRun(true);
        return;
    }
    const RunSetup &s = mRun.setup();
    const int page = s.page;
    // The length has to come from the same list that stepAddress() indexes for the page, or the
    // run would stop early or run past its end.
    const int n = page == RunSetup::PageEnvironment ? s.projectorIPs.size() : s.calibIPs.size();
    if (!status) {
        ++mRetryCount;
        mRun.after(500, [this] { transferCurrentStep(CameraCommands::FinishPlay); });
        return;
    }
    // A success clears the count, so the limit applies to consecutive failures and not to the run
    // as a whole.
    mRetryCount = 0;
    // With three projectors, successes at index 0 and 1 schedule the next one, and index 2 falls
    // through to the end of the run.
    if (mSendIndex < n - 1) {
        mRun.after(s.stepDelayMs + 500, [this] {
            ++mSendIndex;
            transferCurrentStep(CameraCommands::FinishPlay);
        });
        return;
    }

    const int method = s.methodIndex();
    switch (page) {
    case RunSetup::PageResult:
        if (mWriteAfterPlay) {
            // The write run starts again at the first projector, after a pause, and
            // writeFinished() takes it from there.
            mRun.after(s.stepDelayMs + 2000, [this] {
                mSendIndex = 0;
                transferCurrentStep(CameraCommands::FinishWrite);
            });
        } else if (method == 1) {
            // The four sides go out one after another instead of together. With a step delay of
            // 200 ms, right follows at 1000 ms, top at 2000 ms and bottom at 3000 ms; the controls
            // return with the last side.
            const int d = s.stepDelayMs;
            mRun.restoreWhiteLevels(CalibrationRun::SideLeft);
            mRun.after(d + 800, [this] { mRun.restoreWhiteLevels(CalibrationRun::SideRight); });
            mRun.after(2 * d + 1600, [this] { mRun.restoreWhiteLevels(CalibrationRun::SideTop); });
            mRun.after(3 * d + 2400, [this] {
                mRun.restoreWhiteLevels(CalibrationRun::SideBottom);
                emit resultControlsEnabled(true);
            });
        } else {
            // The moved result is on the projectors: the page is the user's
            // again.
            emit resultControlsEnabled(true);
        }
        break;
    case RunSetup::PageRunning: {
        mRun.view()->raiseWindow();
        emit resultPageReached();
        // The projectors take over the blending choice currently shown on the form.
        const int v = mRun.view()->form().showBlending ? 1 : 0;
        for (const QString &ip : qAsConst(s.projectorIPs))
            mRun.sendEdgeBlend(ip, v);
        break;
    }
    case RunSetup::PageEnvironment:
        // Method 1 still needs its white levels, so it goes on to the staged finish; method 3 has
        // no such stage and just gets edge blending switched off.
        if (method == 1) {
            startFinishSequence();
        } else if (method == 3) {
            emit restoreWanted();
            for (const QString &ip : qAsConst(s.projectorIPs))
                mRun.sendEdgeBlend(ip, 0);
        }
        break;
    default:
        QLOG_DEBUG() << "Test: " << mSendIndex;
        break;
    }
}

void RunTransfers::writeFinished(bool status)
{
    QLOG_DEBUG() << "[RunTransfers] writeFinished: errors = " << mRetryCount
                 << ", status = " << (status ? "true" : "false");
    // The limit is lower than for playing: after three failures in a row, the reply to the third
    // retry ends the run.
    if (mRetryCount > 2) {
        endUploadRun(true);
        return;
    }
    const RunSetup &s = mRun.setup();
    const int n = s.page == RunSetup::PageEnvironment ? s.projectorIPs.size() : s.calibIPs.size();
    if (!status) {
        // The count is raised inside the timer, just before the repeat goes out, so the reply to
        // that repeat already sees the new value.
        mRun.after(s.stepDelayMs + 2000, [this] {
            ++mRetryCount;
            transferCurrentStep(CameraCommands::FinishWrite);
        });
        return;
    }
    mRetryCount = 0;
    if (mSendIndex < n - 1) {
        // The index moves before the pause here, while playFinished() moves it after its pause;
        // both have it in place when transferCurrentStep() reads it.
        ++mSendIndex;
        mRun.after(s.stepDelayMs + 2000, [this] { transferCurrentStep(CameraCommands::FinishWrite); });
        return;
    }

    const int method = s.methodIndex();
    // Method 1 leaves the closing of the run to the finish sequence. Method 3 closes it here and
    // reports the first page with true, where layoutAnswered() reports false.
    if (method == 1) {
        startFinishSequence();
    } else if (method == 3) {
        for (const QString &ip : qAsConst(s.projectorIPs))
            mRun.sendEdgeBlend(ip, 0);
        emit resultControlsEnabled(true);
        mRun.endRun();
        emit firstPageReached(true);
    }
}

void RunTransfers::networkError(int index)
{
    Q_UNUSED(index);
    showNetworkErrors();
    if (mRun.setup().page == RunSetup::PageEnvironment)
        emit restoreWanted();
}

// ---- The results committed on the result page --------------------------------

void RunTransfers::commitResults()
{
    RunSetup &s = mRun.setup();
    // Makes playFinished() start the write run after the last projector has played.
    mWriteAfterPlay = true;
    emit resultControlsEnabled(false);
    mRetryCount = 0;
    CameraCommands *commands = mRun.commands();
    if (commands)
        commands->setFunctionIndex(CameraCommands::FinishPlay);
    // writeMapsCsv() returns the files it could not write. They are logged and the commit goes on
    // without them.
    const QStringList failed = Detection::writeMapsCsv(mRun.runFolder(), QStringLiteral("CurrentMaps"), s.calibIPs,
                                                       mRun.geometry().projectedNodes());
    for (const QString &file : failed)
        mRun.log(QStringLiteral("#S00029 - Can not write ") + file + QStringLiteral("."));
    for (const QString &ip : qAsConst(s.calibIPs))
        mRun.sendEdgeBlend(ip, 1);
    // Earlier result and mesh files are removed before the new ones are written, so that a failed
    // write does not leave old data to pass for the new result.
    for (const QString &ip : qAsConst(s.calibIPs)) {
        QFile::remove(CalibrationResults::resultFile(mRun.runFolder(), s.methodName, ip));
        QFile::remove(CalibrationResults::meshFile(mRun.runFolder(), s.methodName, ip));
    }
    // The files are written one scaled second from now and the first transfer starts after two,
    // since a transfer needs its warp file on disk.
    mRun.after(mRun.scaled(1000), [this] { writeBlendingFiles(); });
    mRun.after(mRun.scaled(2000), [this] {
        const RunSetup &setup = mRun.setup();
        emit mRun.cameraStopWanted();
        mSendIndex = 0;
        CameraCommands *client = mRun.commands();
        // Tested again inside the timer because the list may have changed during the wait; first()
        // on an empty QList is not allowed.
        if (setup.calibIPs.isEmpty() || !client)
            return;
        // A projector no file can be sent to ends the run (armTransfer).
        if (setup.displayGeometry.size() == setup.calibIPs.size()) {
            // With as many displays as calibrated projectors the result is played first. The
            // function index was set to FinishPlay at the start, and mWriteAfterPlay adds the
            // writing later.
            if (armTransfer(setup.calibIPs.first()))
                emit uploadWarpFile(2);
        } else {
            // Otherwise the play is skipped and writing starts directly, so the function index
            // changes from FinishPlay to FinishWrite before the request.
            client->setFunctionIndex(CameraCommands::FinishWrite);
            if (armTransfer(setup.calibIPs.at(mSendIndex)))
                emit writeWarpFile(2);
        }
    });
}

void RunTransfers::writeBlendingFiles()
{
    const RunSetup &s = mRun.setup();
    GeometryRun &geometry = mRun.geometry();
    const QString folder = mRun.runFolder();
    // The reference nodes are built just when they are missing, as a grid of 9 over the panel
    // size, and stay with the geometry run for later use.
    if (geometry.referenceNodes().isEmpty())
        geometry.referenceNodes() = Detection::referenceNodes(9, Defaults::PanelWidth, Defaults::PanelHeight);
    geometry.clearWarpFiles();
    // An error for one projector is logged and the loop carries on, so the others still get their
    // files.
    for (int i = 0; i < s.calibIPs.size(); ++i) {
        const QString ip = s.calibIPs.at(i);
        if (!geometry.writeWarpFileFor(i))
            mRun.log(QStringLiteral("#S00045 - ") + tr("The result files of %1 could not be written").arg(ip));
        if (!CalibrationResults::recordProjector(ip, geometry.dctType()))
            mRun.log(QStringLiteral("#S00045 - ") + tr("The project did not take the result of %1").arg(ip));
    }
    if (s.methodIndex() != 1)
        return;
    const QList<QStringList> &areas = mRun.blendingAreas();
    // Bounded by both lists: three sets of widths and two addresses store two results.
    for (int i = 0; i < areas.size() && i < s.calibIPs.size(); ++i) {
        const QString ip = s.calibIPs.at(i);
        if (!CalibrationResults::recordAlignment(ip, areas.at(i),
                                                 CalibrationResults::blendingFile(folder, s.methodName, ip)))
            mRun.log(QStringLiteral("#S00045 - ") + tr("The blending result of %1 could not be stored").arg(ip));
    }
}

// ---- Apply ---------------------------------------------------------------

void RunTransfers::applyMissingResult(const QString &code, const QString &sentence)
{
    // The page is released before the box appears, since nothing will run that could release it
    // later.
    emit environmentEnabled(true);
    CalibrationView::Box box;
    box.title = tr("Calibration Errors");
    box.text = code + sentence;
    mRun.view()->tell(box);
}

// Starts a stored result again from the environment page. The checks come before the page is
// locked, so a missing result leaves it usable; once a transfer or finish has begun, the reply
// handlers carry it to its end.
void RunTransfers::apply()
{
    RunSetup &s = mRun.setup();
    mRetryCount = 0;
    // A single projector has no neighbour to be matched with, so at least two are required.
    if (s.projectorIPs.size() < 2) {
        CalibrationView::Box box;
        box.title = tr("Projector Errors");
        box.text = QStringLiteral("#S00042 - ") + tr("Projector status is off.");
        mRun.view()->tell(box);
        return;
    }
    const int method = s.methodIndex();
    if (method == 0)
        return;
    mRun.checkSameModel();
    CameraCommands *commands = mRun.createCommands();
    const QString folder = mRun.runFolder();

    if (method == 2) {
        // Every projector's colour result must be whole: 24 values.
        QList<QStringList> results;
        for (const QString &ip : qAsConst(s.projectorIPs)) {
            const CalibrationResults::StoredValues v =
                CalibrationResults::readColourFile(CalibrationResults::resultFile(folder, s.methodName, ip));
            if (v.ok)
                results << v.values;
        }
        mRun.colour().colorResults() = results;
        // Unreadable files were skipped above, so a shorter list means at least one result is
        // missing. With three projectors and one damaged file, 2 differs from 3 and nothing is
        // sent.
        if (results.size() != s.projectorIPs.size()) {
            applyMissingResult(QStringLiteral("#S00043 - "), tr(kNotCalibrated) + QStringLiteral("."));
            return;
        }
        s.calibrationStarted = false;
        emit environmentEnabled(false);
        mSendIndex = 0;
        commands->setFunctionIndex(CameraCommands::ApplyColorCalibration);
        for (const QString &ip : qAsConst(s.projectorIPs))
            mRun.sendEdgeBlend(ip, 1);
        // The colour run's first step opens the shutters; every stored value
        // follows step by step.
        mRun.after(s.stepDelayMs + 1700, [this] { mRun.colour().startApply(); });
        return;
    }
    // This test applies to methods 1 and 3; the colour branch has already returned.
    if (s.modelType != CalibrationRules::SupportedFamily)
        return;

    if (method == 1) {
        // The four blend widths of every projector: a damaged file counts as
        // a missing one. The finish sends them to the calibration list.
        s.calibIPs = s.projectorIPs;
        QList<QStringList> &areas = mRun.blendingAreas();
        // The list is refilled in group order. A skipped file would shift the later entries to the
        // wrong projector, so the size comparison passed to the decision below matters for the
        // indexing too.
        areas.clear();
        for (const QString &ip : qAsConst(s.projectorIPs)) {
            const CalibrationResults::StoredValues v =
                CalibrationResults::readBlendingFile(CalibrationResults::blendingFile(folder, s.methodName, ip));
            if (v.ok)
                areas << v.values;
        }
        const QString layoutFile = layoutCommandFile();
        const CalibrationResults::ApplyDecision decision = CalibrationResults::screenAlignmentApply(
            mRun.view()->form().function, s.mosaicAvailable, !layoutFile.isEmpty() && QFileInfo::exists(layoutFile),
            areas.size() == s.projectorIPs.size());
        switch (decision.action) {
        case CalibrationResults::ApplyAction::WarpUpload:
            for (const QString &ip : qAsConst(s.projectorIPs))
                mRun.sendEdgeBlend(ip, 1);
            s.calibrationStarted = false;
            emit environmentEnabled(false);
            mSendIndex = 0;
            // A refused transfer has already been reported by armTransfer(), so the upload is not
            // scheduled.
            if (!armTransfer(s.projectorIPs.value(0)))
                return;
            commands->setFunctionIndex(CameraCommands::FinishPlay);
            mRun.after(s.stepDelayMs + 1700, [this] { emit uploadWarpFile(2); });
            break;
        // No warp file is sent in this case; the finish sequence starts at once with the widths
        // read above.
        case CalibrationResults::ApplyAction::BlendingOnly:
            s.calibrationStarted = false;
            emit environmentEnabled(false);
            mSendIndex = 0;
            for (const QString &ip : qAsConst(s.projectorIPs))
                mRun.sendEdgeBlend(ip, 1);
            startFinishSequence();
            break;
        case CalibrationResults::ApplyAction::MissingResult:
            applyMissingResult(decision.code, tr(kNotCalibrated) + QStringLiteral("."));
            break;
        case CalibrationResults::ApplyAction::Nothing:
            break;
        }
        return;
    }

    if (method == 3) {
        mSendIndex = 0;
        // sendData() is called directly instead of armTransfer(), because a failure here has to
        // release the environment page with its own message rather than end an upload run.
        const QStringList t = sendData(s.projectorIPs.value(0));
        // Three entries do not prove that the warp file is on disk, so its existence is checked
        // separately and reported as a missing calibration.
        if (t.size() != 3 || !QFileInfo::exists(t.at(2))) {
            if (t.size() != 3)
                applyMissingResult(QStringLiteral("#S00044 - "), tr("No warp file can be sent") + QStringLiteral(": ")
                                                                     + mSendDataError + QStringLiteral("."));
            else
                applyMissingResult(QStringLiteral("#S00003 - "), tr("You did not do any calibration before."));
            return;
        }
        commands->setIP(t.at(0));
        commands->setTftpHost(t.at(1));
        commands->setWarpFile(t.at(2));
        for (const QString &ip : qAsConst(s.projectorIPs))
            mRun.sendEdgeBlend(ip, 0);
        // Like every other run started here, this one holds the page until it
        // ends: a second Apply would share the run's projector index.
        s.calibrationStarted = false;
        emit environmentEnabled(false);
        commands->setFunctionIndex(CameraCommands::FinishPlay);
        // When the upload is answered, playFinished() goes through the remaining projectors and,
        // on the environment page, ends method 3 with the restore.
        mRun.after(s.stepDelayMs + 1700, [this] { emit uploadWarpFile(2); });
    }
}
