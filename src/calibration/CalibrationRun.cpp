/*
 * Holds together one calibration run: it builds the geometry, colour and transfer parts, sends
 * catalogue commands to the projectors, and starts, ends or abandons the run. The parts share the
 * run's setup, the blend widths in mBlendingAreas and a command client that createCommands() makes
 * on first use. resetRefusal() should come before startReset(), because it also stores the model
 * family, the command spacing and, for the geometry methods, the panel size. Delayed steps go
 * through after(), which lets leave() cancel them together.
 */
#include "calibration/CalibrationRun.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationResults.h"
#include "calibration/ColourRoad.h"
#include "calibration/GeometryRun.h"
#include "calibration/ProjectorShutters.h"
#include "calibration/RunTransfers.h"
#include "camera/CameraCommands.h"
#include "consolelog/ConsoleSink.h"
#include "link/CommandSender.h"
#include "log/QsLog.h"

#include <QTimer>

// The catalogue is dereferenced here and must exist, whereas a null host is allowed for in several
// methods below. The parts receive a reference to an object still under construction, and the
// geometry part is built while mColour and mTransfers are still empty.
CalibrationRun::CalibrationRun(CalibrationHost *host, const CalibrationParts &parts, CalibrationView *view,
                               QObject *parent)
    : QObject(parent), mHost(host), mParts(parts), mCatalogue(*parts.catalogue), mView(view),
      mShutters(new ProjectorShutters(host, *parts.catalogue, this))
{
    mGeometry = std::make_unique<GeometryRun>(*this);
    mColour = std::make_unique<ColourRoad>(*this);
    mTransfers = std::make_unique<RunTransfers>(*this);
    connect(mShutters, &ProjectorShutters::failed, this, &CalibrationRun::shutterFailed);
}

// A projector that did not take its shutter state: the step that waited for
// it is put back (by the shutters); a colour match or a region search that
// runs stops; the user is told which projector failed, not that the camera
// settings are wrong.
void CalibrationRun::shutterFailed(const QString &ip, int value)
{
    // A value other than 0 means the shutter was to close, 0 that it was to open.
    const QString why = (value ? tr("%1 did not close its shutter: it refused the command or did not answer.")
                               : tr("%1 did not open its shutter: it refused the command or did not answer."))
                            .arg(ip)
                        + QLatin1Char('\n')
                        + tr("Nothing was captured with it. Check the projector and its network connection, then "
                             "try the step again.");
    // The line break becomes a blank so that the message stays one log line; its "#" also sends it
    // to the program log.
    log(QStringLiteral("#S00078 - ") + QString(why).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (mColour->stopForShutter(why))
        return; // the colour match says it in its own box
    // The box opens once this step of the event loop is over.
    after(0, [this, why] {
        CalibrationView::Box box;
        box.title = tr("Projector Error");
        box.text = QStringLiteral("#S00078 - ") + why;
        box.message = true;
        mView->tell(box);
    });
}

// The parts are destroyed in the reverse of the order in which the constructor built them.
CalibrationRun::~CalibrationRun()
{
    // The parts go before the command client they talk to.
    mTransfers.reset();
    mColour.reset();
    mGeometry.reset();
}

CameraCommands *CalibrationRun::createCommands()
{
    // Later calls return the same client, so the signals below are connected once and a reply is
    // not handled twice.
    if (mCommands)
        return mCommands;
    // The projectors' command client: its replies drive the reset, the
    // finish, the colour runs and the transfers; its dialogs show the warp
    // transfer and the run's progress.
    mCommands = new CameraCommands(mHost, mParts, this);
    connect(mCommands, &CameraCommands::sigResetGeometry, mTransfers.get(), &RunTransfers::resetWarpReply);
    connect(mCommands, &CameraCommands::sigFinishCalibration, mTransfers.get(), &RunTransfers::finishReply);
    connect(mCommands, &CameraCommands::sigFinishPlay, mTransfers.get(), &RunTransfers::playFinished);
    connect(mCommands, &CameraCommands::sigFinishWrite, mTransfers.get(), &RunTransfers::writeFinished);
    connect(mCommands, &CameraCommands::sigError, mTransfers.get(), &RunTransfers::networkError);
    connect(mCommands, &CameraCommands::sigResetColor, mColour.get(), &ColourRoad::resetReply);
    connect(mCommands, &CameraCommands::sigApplyColorCalibration, mColour.get(), &ColourRoad::applyReply);
    // These two connections run the other way: the transfers ask the client to upload and to write
    // the warp file.
    connect(mTransfers.get(), &RunTransfers::uploadWarpFile, mCommands, &CameraCommands::slotUploadWarpFile);
    connect(mTransfers.get(), &RunTransfers::writeWarpFile, mCommands, &CameraCommands::slotWriteWarpFile);
    return mCommands;
}

QString CalibrationRun::runFolder() const
{
    // Without a host or a group tag the path is empty, which callers have to test before they
    // build file names on it.
    return CalibrationResults::groupFolder(mHost ? mHost->dataRoot() : QString(), mSetup.groupTag);
}

// A step goes to the console (and from there to the system log); a failure
// ("#S...") also to the program log, where a failed run is looked up.
void CalibrationRun::log(const QString &line)
{
    if (line.startsWith(QLatin1Char('#'))) {
        QLOG_WARN() << "[CalibrationRun]" << qUtf8Printable(line);
    }
    mParts.console->displayLogMessage(line);
}

void CalibrationRun::send(const QString &ip, const QString &line)
{
    mParts.sender->sendMyTcpCmd(ip, line, mParts.sender->configuredPort());
}

void CalibrationRun::after(int ms, std::function<void()> step)
{
    // The value of mLeft is taken when the step is scheduled and compared when it is due. If it
    // was 3 and leave() has made it 4, the step does nothing. Passing this as context also drops
    // the timer's call once the run is destroyed.
    QTimer::singleShot(qMax(0, ms), Qt::PreciseTimer, this, [this, left = mLeft, step = std::move(step)] {
        if (left == mLeft)
            step();
    });
}

// ---- Projector commands ------------------------------------------------------

void CalibrationRun::sendCatalogueCommand(const QString &function, const QString &ip, const QString &value)
{
    // A projector whose catalogue entry lacks the function gets no command; that leaves a debug
    // line and is not treated as an error.
    const QString op = mCatalogue.cmdName2opByIP(function, ip);
    if (op.isEmpty()) {
        QLOG_DEBUG() << "sFuncName = " + function + ", cmd is empty";
        return;
    }
    send(ip, QStringLiteral("op %1 = %2").arg(op, value));
}

void CalibrationRun::sendEdgeBlend(const QString &ip, int value)
{
    sendCatalogueCommand(QStringLiteral("EdgeBlend"), ip, QString::number(value));
}

void CalibrationRun::sendEdgeBlendAlignPattern(const QString &ip, int value)
{
    sendCatalogueCommand(QStringLiteral("EdgeBlend AlignPattern"), ip, QString::number(value));
}

void CalibrationRun::edgeBlendAll(const QStringList &ips, int value)
{
    for (const QString &ip : ips)
        sendEdgeBlend(ip, value);
}

// Has three outcomes: a command line; an empty line with a reason in why, when the width is no
// number or out of range; or an empty line with why empty, when the catalogue has no such function
// for the projector. Callers must look at why to tell the last two apart.
QString CalibrationRun::whiteLevelLine(Side side, const QString &ip, const QString &width, QString *why) const
{
    why->clear();
    bool isNumber = false;
    const int w = width.trimmed().toInt(&isNumber);
    if (!isNumber) {
        *why = tr("The blend width \"%1\" of %2 is not a number").arg(width, ip);
        return QString();
    }
    // The level may name the side's " 4K" function, so the catalogue key is looked up from the
    // result and not from the side. Without a host the size is invalid and the width stays
    // unscaled.
    const CalibrationRules::WhiteLevel level =
        CalibrationRules::whiteLevelFor(int(side), w, mHost ? mHost->activeResolution(ip) : QSize());
    const QString key = mCatalogue.cmdName2opByIP(level.function, ip);
    if (key.isEmpty()) {
        QLOG_DEBUG() << "sFuncName = " + level.function + ", cmd is empty";
        return QString();
    }
    // The range of the "OP Command" row.
    const QString minimum = mCatalogue.getCMDitemByColumnKeyByIP(ip, 5, key, 2);
    const QString maximum = mCatalogue.getCMDitemByColumnKeyByIP(ip, 6, key, 2);
    // The scaled value is tested, not the width the user chose: a left width of 100 on a 3840 wide
    // panel is checked as 200. The message therefore gives both numbers.
    if (!CalibrationRules::rangeHolds(minimum, maximum, level.value)) {
        *why = tr("%1 takes \"%2\" from %3 to %4, not %5 (blend width %6)")
                   .arg(ip, level.function, minimum, maximum)
                   .arg(level.value)
                   .arg(w);
        return QString();
    }
    return QStringLiteral("op %1 = %2").arg(key).arg(level.value);
}

// Tries out the lines without sending them and returns the first reason found. The rows of widths
// run parallel to calibIPs, and the shorter list ends the check. A side missing from a row reads
// as an empty text and is reported as not a number, while a function missing from the catalogue is
// no reason to refuse.
QString CalibrationRun::unsendableWhiteLevel(const QList<QStringList> &widths) const
{
    for (int i = 0; i < mSetup.calibIPs.size() && i < widths.size(); ++i) {
        for (int side = SideLeft; side <= SideBottom; ++side) {
            QString why;
            whiteLevelLine(Side(side), mSetup.calibIPs.at(i), widths.at(i).value(side), &why);
            if (!why.isEmpty())
                return why;
        }
    }
    return QString();
}

void CalibrationRun::refuseWhiteLevel(const QString &why)
{
    log(QStringLiteral("#S00046 - ") + why + QStringLiteral("."));
    CalibrationView::Box box;
    box.title = tr("Edge Blend Errors");
    box.text = QStringLiteral("#S00046 - ") + why + QStringLiteral(".\n")
               + tr("Nothing was sent to the projectors. Please choose a smaller blend width.");
    box.size = QSize(320, 160);
    mView->tell(box);
}

void CalibrationRun::sendEdgeBlendWhiteLevel(Side side, const QString &ip, const QString &value)
{
    QString why;
    const QString line = whiteLevelLine(side, ip, value, &why);
    // A reason is logged here without a box; a missing catalogue function passes silently, as
    // whiteLevelLine() has already noted it.
    if (!why.isEmpty())
        log(QStringLiteral("#S00046 - ") + why + QStringLiteral("."));
    else if (!line.isEmpty())
        send(ip, line);
}

void CalibrationRun::zeroWhiteLevels(Side side)
{
    for (const QString &ip : qAsConst(mSetup.projectorIPs))
        sendEdgeBlendWhiteLevel(side, ip, QStringLiteral("0"));
}

void CalibrationRun::restoreWhiteLevels(Side side)
{
    // The rows are matched to projectorIPs here, while restoreWhiteLevel() matches them to
    // calibIPs. A row without this side gives an empty width, which is logged and not sent.
    for (int i = 0; i < mBlendingAreas.size() && i < mSetup.projectorIPs.size(); ++i)
        sendEdgeBlendWhiteLevel(side, mSetup.projectorIPs.at(i), mBlendingAreas.at(i).value(int(side)));
}

// A width the projector's entry does not hold is not sent.
void CalibrationRun::restoreWhiteLevel(Side side, int index)
{
    if (index >= 0 && index < mSetup.calibIPs.size() && index < mBlendingAreas.size()
        && int(side) < mBlendingAreas.at(index).size())
        sendEdgeBlendWhiteLevel(side, mSetup.calibIPs.at(index), mBlendingAreas.at(index).at(int(side)));
}

// Every projector's left white level now, the other sides one by one.
void CalibrationRun::restoreWhiteLevelsTimed()
{
    const int d = mSetup.stepDelayMs;
    for (int i = 0; i < mSetup.calibIPs.size() && i < mBlendingAreas.size(); ++i) {
        restoreWhiteLevel(SideLeft, i);
        // With d = 300 the right side follows after 1500 ms, the top after 2700 and the bottom
        // after 3900, so d + 900 ms lie between them. The steps keep the index and read
        // mBlendingAreas when they fire, which is why restoreWhiteLevel() checks the bounds again.
        after(2 * d + 900, [this, i] { restoreWhiteLevel(SideRight, i); });
        after(3 * d + 1800, [this, i] { restoreWhiteLevel(SideTop, i); });
        after(4 * d + 2700, [this, i] { restoreWhiteLevel(SideBottom, i); });
    }
}

// Reads every projector's Screen Alignment blending file into
// blendingAreas(); the widths go out only when each projector of the run had
// one (a damaged file counts as none).
void CalibrationRun::restoreWhiteLevelsFromFiles()
{
    mBlendingAreas.clear();
    const QString folder = runFolder();
    for (const QString &ip : qAsConst(mSetup.calibIPs)) {
        const CalibrationResults::StoredValues widths = CalibrationResults::readBlendingFile(
            CalibrationResults::blendingFile(folder, QStringLiteral("ScreenAlignment"), ip));
        if (!folder.isEmpty() && widths.ok)
            mBlendingAreas << widths.values;
    }
    // A projector without a usable file adds no row, so the rows after it move up. If the second
    // of three is missing, the third one's widths stand at index 1 and would go to the second
    // address. Equal sizes prove that rows and addresses still match.
    if (mBlendingAreas.isEmpty() || mBlendingAreas.size() != mSetup.calibIPs.size()) {
        QLOG_DEBUG() << "[CalibrationRun] blending files missing: white levels left as they are";
        return;
    }
    restoreWhiteLevelsTimed();
}

void CalibrationRun::setShutterAll(int value)
{
    // These commands go through mShutters, whose failed signal leads to shutterFailed().
    mShutters->sendAll(mSetup.projectorIPs, value);
}

void CalibrationRun::openShuttersByClient()
{
    // Does nothing until createCommands() has been called. Unlike setShutterAll() it sends through
    // the command client.
    if (!mCommands)
        return;
    for (const QString &ip : qAsConst(mSetup.projectorIPs))
        mCommands->sendShutter(ip, 0);
}

// ---- Before a run -----------------------------------------------------------------

// The projector's catalogue has the function the custom warp panel's memory
// box stands for.
bool CalibrationRun::hasWarpMemory(const QString &ip) const
{
    // The function name is looked up without its round brackets. A projector qualifies when the
    // catalogue has a query command for that name.
    QString function = mCatalogue.functionOfObject(QStringLiteral("comboboxWarpMemory"));
    function.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return !function.isEmpty() && !mCatalogue.cmdName2queryByIP(function, ip).isEmpty();
}

// Compares families, not model names, so two different listed models pass together. It stores the
// family and the command spacing in the setup and emits lensControlEnabled when the group agrees.
// An empty group passes and leaves those values as they were.
bool CalibrationRun::checkSameModel()
{
    if (mSetup.projectorIPs.isEmpty())
        return true;
    auto familyOf = [this](const QString &ip, int *delay) {
        const bool older = mCatalogue.isModelFamilyMKII(ip) || mCatalogue.isModelFamilyK1(ip);
        return CalibrationRules::modelFamily(mCatalogue.getModelNameByIP(ip), older, delay);
    };
    // The first projector alone sets the command spacing for the group; the others pass a null
    // pointer and cannot change it. modelFamily() may also leave the earlier spacing in place, as
    // it does for the older family.
    const int first = familyOf(mSetup.projectorIPs.first(), &mSetup.stepDelayMs);
    for (int i = 1; i < mSetup.projectorIPs.size(); ++i) {
        if (familyOf(mSetup.projectorIPs.at(i), nullptr) != first) {
            mSetup.modelType = CalibrationRules::MixedModels;
            CalibrationView::Box box;
            box.title = tr("Warning");
            box.text = QStringLiteral("#S00036 - ") + tr("Please use the same model of projectors") + QStringLiteral(".");
            mView->tell(box);
            return false;
        }
    }
    mSetup.modelType = first;
    emit lensControlEnabled(mSetup.modelType == CalibrationRules::SupportedFamily);
    return true;
}

// Every reason the group cannot be reset for the chosen method, in the order
// they are told. It sends nothing to the projectors, so that Next can ask it
// before "All settings will be reset" and the reset again after.
std::optional<CalibrationRun::Refusal> CalibrationRun::resetRefusal(bool runStarting,
                                                                     const std::function<void()> &refreshDisplays)
{
    // A reference, not a copy: checkSameModel() writes the family into mSetup, and the tests after
    // it read it through s.
    const RunSetup &s = mSetup;
    if (s.layoutProjectorCount != s.projectorIPs.size())
        return Refusal{tr("Layout Error"), QStringLiteral("#S00050 - ") + tr("Please fill the layout") + QStringLiteral(".")};
    if (s.layoutProjectorCount < 2)
        return Refusal{tr("Projector Error"),
                       QStringLiteral("#S00037 - ") + tr("Need more one projector") + QStringLiteral(".")};
    const int method = s.methodIndex();
    if (method == 0)
        return Refusal{tr("Method Error"),
                       QStringLiteral("#S00037 - ") + tr("Please select a method to do") + QStringLiteral(".")};
    // Runs after the layout and method checks have passed and may be an empty function. Since it
    // is called in the middle of the checks, asking for a refusal can have effects outside this
    // class.
    if (refreshDisplays)
        refreshDisplays();
    if (!checkSameModel())
        return Refusal{QString(), QString(), true}; // the mixed-model box has been shown
    // The colour reset needs a family that takes it: otherwise its replies
    // would find no handler and the wizard would stay locked.
    if (method == 2 && s.modelType != CalibrationRules::OlderFamily && s.modelType != CalibrationRules::SupportedFamily)
        return Refusal{tr("Projector Error"),
                       QStringLiteral("#S00038 - ") + tr("Projectors do not support this function") + QStringLiteral(".")};
    // The colour method is done at this point: mosaic, panel size and warp memory matter to
    // methods 1 and 3.
    if (method != 1 && method != 3)
        return std::nullopt;
    if (runStarting && s.mosaicGridSize != 1)
        return Refusal{tr("Projector Error"), QStringLiteral("#S00041 - ")
                                                  + tr("Please Reset The Mosaic First, and Refresh the HDMI ouput")
                                                  + QStringLiteral(".")};
    if (s.modelType != CalibrationRules::SupportedFamily)
        return Refusal{tr("Projector Error"),
                       QStringLiteral("#S00038 - ") + tr("Projectors do not support this function") + QStringLiteral(".")};
    // Without a host each projector counts as 100 x 100, so the comparison passes and that size is
    // stored.
    const QSize first = mHost ? mHost->activeResolution(s.projectorIPs.first()) : QSize(100, 100);
    for (int i = 1; i < s.projectorIPs.size(); ++i) {
        const QSize other = mHost ? mHost->activeResolution(s.projectorIPs.at(i)) : QSize(100, 100);
        if (other != first)
            return Refusal{tr("Projector Error"), QStringLiteral("#S00039 - Errors as following items.\n1. ")
                                                      + tr("Projectors resolution are different") + QStringLiteral(".\n")
                                                      + QStringLiteral("2. ") + tr("Projector power is off")
                                                      + QStringLiteral(".")};
    }
    // Stored once all sizes agree; a refusal further up leaves the earlier panel size in place.
    mSetup.projectorPanelWidth = first.width();
    mSetup.projectorPanelHeight = first.height();
    for (const QString &ip : qAsConst(s.projectorIPs)) {
        if (!hasWarpMemory(ip))
            return Refusal{tr("Projector Error"),
                           QStringLiteral("#S00040 - ") + ip + QStringLiteral(" : ") + tr("Does not support Custom Warp")};
    }
    return std::nullopt;
}

// Returns false when no method with a reset is chosen. The colour branch ignores function and
// returns true as soon as its reset has been started; the geometry branch passes on the result of
// startGeometryReset().
bool CalibrationRun::startReset(int function)
{
    const int method = mSetup.methodIndex();
    if (method == 2) {
        mColour->startReset();
        return true;
    }
    if (method != 1 && method != 3)
        return false;
    // Window indexes, blend widths and feature maps of the previous run are dropped before the
    // transfers start, so the new run does not begin with old values.
    mGeometry->projectorWindowIndex().clear();
    mGeometry->resetBlendWidths();
    mGeometry->featureMaps().clear();
    return mTransfers->startGeometryReset(function);
}

// Leaves mLeft alone, so steps scheduled through after() still fire after an ordinary end; leave()
// is what cancels them.
void CalibrationRun::endRun()
{
    mSetup.calibrationStarted = false;
    mGeometry->stop();
    mShutters->dropWaiting();
}

bool CalibrationRun::inProgress() const
{
    // Any page beyond the environment page counts, even if no calibration has been started on it.
    return mSetup.calibrationStarted || mSetup.page != RunSetup::PageEnvironment;
}

bool CalibrationRun::leave()
{
    if (!inProgress())
        return false;
    // Raised first, so that steps already scheduled do nothing when they fall due while the rest
    // is being stopped.
    ++mLeft;
    endRun();
    mColour->stop();
    if (mCommands)
        mCommands->stop();
    // Comes last: endRun() has dropped the waiting shutter steps, and the colour part and the
    // client, if there is one, have been told to stop before the shutters are opened again.
    const int reopened = mShutters->reopenAfterLeaving();
    // The line begins with "$", so log() shows it on the console without a warning in the program
    // log.
    log(QStringLiteral("$S00090 - The run was left before its end; %1 shutters are opened again.").arg(reopened));
    return true;
}
