// The edge-blend panel's reading side: the status check, the read-back of
// its functions, the refresh of its controls from the catalogue, and the
// group read of every connected projector of the current group.
#include "EdgeWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguelabels.h"
#include "ui_EdgeWidget.h"

#include "EdgeBlendHost.h"
#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"
#include "consolelog/ConsoleSink.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"

#include <QComboBox>
#include <QDebug>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTime>

using namespace EdgeBlend;

// Sets the panel up again for the selected projector. When a status batch for that projector
// completes and checkUIServable returns 2, onBatchCompleted starts the full read 300 ms later, so
// no read is requested here.
void EdgeWidget::reconnectControls()
{
    connectControls();
    enableFunctionButtons();
    requestStatus();
}

void EdgeWidget::requestStatus()
{
    queryStatus();
}

// Greys out the push buttons whose command the selected projector's catalogue lacks. The position
// layout's reset is set after the loop because its state follows the blend mode and must override
// what the loop gave it.
void EdgeWidget::enableFunctionButtons()
{
    for (QPushButton *b : findChildren<QPushButton *>()) {
        // A box the panel has open (a confirmation, say) keeps its buttons.
        if (b->window() != window())
            continue;
        // findChildren also returns subclasses of QPushButton; comparing the exact class name
        // leaves those untouched.
        if (QLatin1String(b->metaObject()->className()) == QLatin1String("QPushButton"))
            b->setEnabled(!mContext.registry->catalogue().cmdNameNotFoundByIP(b->objectName(), mIP));
    }
    // The position layout's reset goes with the white-level fields beside
    // it: usable while blending is on.
    if (mPositionLayout)
        ui->pushbuttonEdgeBlendResetForK1->setEnabled(
            !CatalogueLabels::currentLabel(ui->comboboxEdgeBlend).contains(QLatin1String("Off")));
}

// Builds one batch of read commands from the sliders and combo boxes under the chosen root. Spin
// boxes are left out, and a control whose read command is empty is skipped. Any kind other than
// the two reads has no root and sends nothing. Callers must handle Nothing themselves, since no
// completion will then arrive to end a wait.
PanelCommandCycle::SendResult EdgeWidget::request(int kind)
{
    QWidget *root = nullptr;
    if (kind == CmdProcReadAll)
        root = this;
    else if (kind == CmdProcReadPage)
        root = ui->pageUniformity;
    QStringList commands;
    QStringList controls;
    if (root) {
        for (QWidget *w : root->findChildren<QWidget *>()) {
            const QString name = w->objectName();
            if (!name.startsWith(QLatin1String("slider")) && !name.startsWith(QLatin1String("combobox")))
                continue;
            const QString cmd = PanelCommands::readCommand(edgeKeyOf(name));
            if (cmd.isEmpty())
                continue;
            commands << cmd;
            controls << name;
        }
        // This extra read has no control behind it, so commands can be one longer than controls.
        // The two lists must not be paired by index from the end.
        if (currentTaskPage() == 5) {
            const QString key = mContext.registry->catalogue().cmdName2opByIP(QStringLiteral("EdgeBlend"), mIP).trimmed();
            if (!key.isEmpty())
                commands << PanelCommands::readCommand(key);
        }
    }
    qDebug().noquote() << "[EdgeWidget] request:" << commands;
    if (commands.isEmpty() || mIP.isEmpty())
        return PanelCommandCycle::Nothing;
    mContext.console->displayLogMessage(updateInfoLine() + QStringLiteral("@")
                             + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    // Reached only when there is something to send, so an empty request does not begin a new
    // sequence.
    mCycle->newSequence();
    return sendBatch(kind, commands, QStringLiteral("read%1").arg(kind), nullptr, controls);
}

// State 2 is the only one that leaves the panel usable. The signal goes out on every check, even
// when the state is unchanged, and the returned state lets the caller decide whether to read.
int EdgeWidget::checkUIServable()
{
    const int state = mContext.registry->statusCode(mIP);
    setEnabled(state == 2);
    refreshDimensions();
    emit sigUIServable_checked(mIP, state, ui->comboboxEdgeBlend->currentIndex(), mDBFSetupMode, currentTaskPage());
    return state;
}

// Ends a read, whether a batch completed or afterChange found nothing to ask. An answer for a
// projector that is no longer selected stores and refreshes nothing here, but the wait still has
// to end or its box would stay open.
void EdgeWidget::finishRead(const QString &ip)
{
    if (ip == mIP) {
        saveAllSettingsToProject();
        ui->pushButton_Read->setEnabled(true);
        updateGUI();
    }
    endWait();
}

// The button is disabled before the request so that it cannot start a second read; finishRead
// enables it again on completion. If nothing could be sent, no completion follows, so the wait is
// ended here.
void EdgeWidget::readWholePanel()
{
    ui->pushButton_Read->setEnabled(false);
    mReadEnableTimer.start(7000);
    if (request(CmdProcReadAll) == PanelCommandCycle::Nothing)
        endWait();
}

void EdgeWidget::on_pushButton_Read_clicked()
{
    readWholePanel();
}

// The single read goes through click() rather than a direct call: a disabled button ignores it, so
// a read already under way is not started twice.
void EdgeWidget::on_toolButton_Read_clicked()
{
    if (ui->comboBox_ViewMode->currentData().toInt() == 1)
        startGroupRead();
    else
        ui->pushButton_Read->click();
}

// Brings every catalogued control in line with the stored values, then derives the states that
// depend on them: the all-colour pair, the check boxes, the layout's frames and the signals to the
// page. The derived parts read the controls, so they must come after the loop.
void EdgeWidget::updateGUI()
{
    {
        // Only the mapper is blocked, not the controls. Refreshed values therefore send no
        // commands back to the projector, while other listeners still hear the controls change.
        const QSignalBlocker block(&mMapper);
        const char *context = "EdgeWidget";
        for (QWidget *w : findChildren<QWidget *>()) {
            const QString name = w->objectName();
            if (mContext.registry->catalogue().functionOfObject(name).isEmpty())
                continue;
            const QString key = edgeKeyOf(name);
            if (name.startsWith(QLatin1String("combobox"))) {
                auto *box = qobject_cast<QComboBox *>(w);
                if (!box)
                    continue;
                QStringList disabled;
                // For these two model families the gamma box is refreshed with this entry listed
                // as disabled.
                if ((mContext.registry->catalogue().isModelFamilyK1(mIP) || mContext.registry->catalogue().isModelFamilyMKII(mIP))
                    && name.contains(QLatin1String("comboboxGamma")))
                    disabled << QStringLiteral("DICOM SIM");
                mContext.registry->catalogue().refreshComboBox(context, box, key, mIP, disabled);
            } else if (name.startsWith(QLatin1String("slider"))) {
                if (auto *slider = qobject_cast<QSlider *>(w)) {
                    mContext.registry->catalogue().refreshSlider(mIP, slider, key);
                    // The page learns the width from this call, because the blocked mapper keeps
                    // slotCntrlPnl_Changed from relaying it.
                    relayBlendWidth(slider);
                }
            } else if (name.startsWith(QLatin1String("spinbox"))) {
                if (auto *spin = qobject_cast<QSpinBox *>(w))
                    mContext.registry->catalogue().refreshSpinBox(mIP, spin, key);
            }
        }
        updateLevelMode();
        refreshDimensions();
        // The all-colour slider has no single value to read back, so it takes green's: red 90,
        // green 100 and blue 95 show as 100. With green disabled it keeps its value and state. The
        // spin box copies the slider in both cases.
        if (ui->sliderEB_GainGreen->isEnabled()) {
            ui->sliderEB_GainAll->setValue(ui->sliderEB_GainGreen->value());
            ui->sliderEB_GainAll->setEnabled(true);
        }
        ui->spinboxEB_GainAll->setValue(ui->sliderEB_GainAll->value());
        ui->spinboxEB_GainAll->setEnabled(ui->sliderEB_GainAll->isEnabled());
    }
    ui->checkBox_EdgeBlend->setEnabled(ui->comboboxEdgeBlend->isEnabled());
    ui->checkBox_AlignPattern->setEnabled(ui->comboboxAlignPattern->isEnabled());
    ui->checkBox_UniformityMode->setEnabled(ui->comboboxUniformityMode->isEnabled());
    ui->checkBox_DBFMode->setEnabled(ui->comboboxEdgeBlend->isEnabled());

    // Returns the stored text of a function, or an empty string when this model has no key for it.
    // The signals below go out only if leadingInteger accepts that text, so the initial 0 is not
    // reported as a value that was read.
    const auto valueOf = [this](const QString &function) {
        const QString key = mContext.registry->catalogue().cmdName2opByIP(function, mIP).trimmed();
        return key.isEmpty() ? QString() : mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, key, 2);
    };
    int mode = 0;
    if (leadingInteger(valueOf(QStringLiteral("EdgeBlend")), &mode))
        emit sigEdgeBlendEnable_changed(ui->comboboxEdgeBlend->isEnabled(), mContext.registry->statusCode(mIP), mode,
                                        mDBFSetupMode, currentTaskPage());
    if (mPositionLayout) {
        qDebug() << "[EdgeWidget] updateGUI~3";
        ui->frame_EdgeBlendSelect->show();
        ui->frame_AlignPattern->hide();
        // Overrides the enabled state the refresh loop gave these fields: while the blend label
        // contains "Off", none of them can be used.
        const bool off = CatalogueLabels::currentLabel(ui->comboboxEdgeBlend).contains(QLatin1String("Off"));
        for (QWidget *w : {static_cast<QWidget *>(ui->comboboxEdgeBlendSelect),
                           static_cast<QWidget *>(ui->sliderEB_WhiteHori), static_cast<QWidget *>(ui->sliderEB_WhiteVert),
                           static_cast<QWidget *>(ui->spinboxEB_WhiteHori), static_cast<QWidget *>(ui->spinboxEB_WhiteVert),
                           static_cast<QWidget *>(ui->pushbuttonEdgeBlendResetForK1)})
            w->setEnabled(!off);
    } else {
        ui->frame_EdgeBlendSelect->hide();
        ui->frame_AlignPattern->show();
    }
    int align = 0;
    // Receivers learn only on or off: 0 gives false, and 1 or 2 both give true.
    if (leadingInteger(valueOf(QStringLiteral("EdgeBlend AlignPattern")), &align))
        emit sigAlignPattern_changed(align != 0);
}

// --- group read ---

void EdgeWidget::setGroupReadStepMs(int stepMs)
{
    // A zero interval would make the poll timer fire on every pass of the event loop, so 1 ms is
    // the least.
    mGroupStepMs = qMax(1, stepMs);
}

// The value is kept as well as applied, because groupReadNext hands it to each hidden panel. Zero
// or less is remembered but leaves the cycle's present watchdog in place.
void EdgeWidget::setWatchdogMs(int ms)
{
    mWatchdogMs = ms;
    if (ms > 0)
        mCycle->setWatchdog([ms](const QString &) { return ms; });
}

void EdgeWidget::on_pushButton_GroupRead_clicked()
{
    startGroupRead();
}

// Sorts the group into projectors to read and projectors to report, then starts the loop. With
// three in the group and one disconnected, two are queued and one is already in the unread list.
// If none is connected the loop finishes at once and just shows that list. A second call during a
// run changes nothing in it.
void EdgeWidget::startGroupRead()
{
    connectControls();
    if (mGroup.running)
        return;
    const QStringList ips = mEdgeHost->currentGroupIPs();
    if (ips.isEmpty())
        return;
    const QStringList connected = mContext.registry->connectedIPs();
    mGroup.queue.clear();
    mGroup.unread.clear();
    for (const QString &ip : ips) {
        if (connected.contains(ip)) {
            mGroup.queue << ip;
        } else {
            // Not asked, but named with those that did not answer.
            mGroup.unread << tr("%1: not connected").arg(ip);
            mContext.console->displayLogMessage(tr("Group read: %1 not read").arg(mGroup.unread.last()));
        }
    }
    // Set before the event loop runs again: a wait box that openWaitBox has deferred checks this
    // flag and then stays closed.
    mGroup.running = true;
    mGroup.cancelled = false;
    if (mGroup.unreadBox)
        mGroup.unreadBox->close();

    // The box stays over the whole loop, but nothing waits in it: its
    // Cancel ends the loop after the projector being read.
    if (!mGroup.box) {
        // The box is created once and reused, so the handler is connected once and does not pile
        // up over several runs.
        mGroup.box = new CMsgBox(this);
        mGroup.box->setObjectName(QStringLiteral("groupReadBox"));
        connect(mGroup.box, &QDialog::finished, this, [this] {
            if (mGroup.running && !mGroup.cancelled) {
                qDebug() << "[EdgeWidget] group read cancelled";
                // Must be set before the poll is called: it makes groupReadPoll skip its waiting
                // branch, drop the hidden panel and go straight to the finish.
                mGroup.cancelled = true;
                groupReadPoll();
            }
        });
    }
    // One box over the panel: the group's stands for the panel's own wait
    // too (the panel stays busy until its read is over).
    mCycle->hideWaitBox();
    PanelCommandCycle::prepareWaitBox(mGroup.box, tr("Running"), tr("Please wait"), QDialogButtonBox::Cancel);
    mGroup.box->open();
    groupReadNext();
}

// Starts one projector and returns; the read runs asynchronously and groupReadPoll moves the loop
// on. Projectors are therefore read one after another, in group order.
void EdgeWidget::groupReadNext()
{
    if (mGroup.cancelled || mGroup.queue.isEmpty()) {
        groupReadFinish(mGroup.cancelled);
        return;
    }
    const QString ip = mGroup.queue.takeFirst();
    // A panel of its own per projector, never shown: its read stores the
    // projector's settings in the project, and its refresh passes levels
    // and gains on to the page as this panel's own.
    // Not a child of this panel: its controls carry the same names as ours.
    auto *panel = new EdgeWidget(mEdgeHost, nullptr);
    panel->setObjectName(QStringLiteral("groupReadPanel"));
    // Set before a projector is selected, so that no wait box of the hidden panel can open over
    // the group's.
    panel->mReadsForGroup = true;
    for (auto level : {&EdgeWidget::sigLevelTop, &EdgeWidget::sigLevelRight, &EdgeWidget::sigLevelBottom,
                       &EdgeWidget::sigLevelLeft, &EdgeWidget::sigGainRed, &EdgeWidget::sigGainGreen,
                       &EdgeWidget::sigGainBlue})
        connect(panel, level, this, level);
    for (auto corner : {&EdgeWidget::sigLevelTopLeft, &EdgeWidget::sigLevelTopRight, &EdgeWidget::sigLevelBottomLeft,
                        &EdgeWidget::sigLevelBottomRight})
        connect(panel, corner, this, corner);
    panel->hide();
    // The bound comes before the selection so that it covers whatever the selection sends. The
    // selection in turn must come before the request, which sends nothing without an address.
    panel->setWatchdogMs(mWatchdogMs);
    panel->slotIP_Selected(ip);
    // Every answer shows the projector is still at it; a read that ends
    // short names the projector and the command it did not answer.
    connect(panel->cycle(), &PanelCommandCycle::replyReceived, this, [this] { mGroup.quiet.start(); });
    connect(panel->cycle(), &PanelCommandCycle::batchFailed, this,
            [this](const PanelBatch &batch, int error, const QString &) { groupReadFailed(batch, error); });
    mGroup.panel = panel;
    // The address and the cleared flag must be in place before the request, since groupReadFailed
    // compares against both.
    mGroup.ip = ip;
    mGroup.failed = false;
    mGroup.quiet.start();
    panel->request(CmdProcReadAll);
    mGroup.poll.start(mGroupStepMs);
}

// Waits while the hidden panel is busy, and otherwise discards it and moves on. Cancelling also
// comes through here, and then the projector being read is not added to the unread list.
void EdgeWidget::groupReadPoll()
{
    mGroup.poll.stop();
    EdgeWidget *panel = mGroup.panel;
    if (panel && !mGroup.cancelled && panel->busy()) {
        // The connection ends a read that gets no answer within its
        // time-out; this bound only catches a read that ended unheard.
        const int limit = PanelCommandCycle::longestSilenceMs(panel->cycle()->watchdogFor(mGroup.ip));
        // The clock restarts with each reply, so this limits silence and not the length of the
        // read: a long read that keeps answering is never cut off.
        if (!mGroup.quiet.hasExpired(limit)) {
            mGroup.poll.start(mGroupStepMs);
            return;
        }
        // A failure already reported by groupReadFailed is not listed a second time.
        if (!mGroup.failed)
            mGroup.unread << tr("%1: no answer within %2 s").arg(mGroup.ip).arg(limit / 1000);
    }
    if (panel)
        panel->deleteLater();
    mGroup.panel = nullptr;
    groupReadNext();
}

// Records why a read ended short but does not advance the loop; the next poll does that. Failures
// of other kinds of batch, of another address, after a cancel, or after a first failure are
// ignored, so a projector gets one entry at most.
void EdgeWidget::groupReadFailed(const PanelBatch &batch, int error)
{
    if (batch.kind != CmdProcReadAll || batch.ip != mGroup.ip || mGroup.failed || mGroup.cancelled)
        return;
    mGroup.failed = true;
    // The count of replies is also the index of the first unanswered command. After 3 replies out
    // of 12 this is commands[3], shown to the user as command 4 of 12.
    const QString command = batch.commands.value(batch.replies);
    const QString step = tr("\"%1\" (command %2 of %3)").arg(command).arg(batch.replies + 1).arg(batch.commands.size());
    // An error of -1 is reported as a closed connection, and every other code as a missing answer.
    mGroup.unread << (error == -1 ? tr("%1: the connection closed before %2 was answered").arg(batch.ip, step)
                                  : tr("%1: no answer to %2").arg(batch.ip, step));
    mContext.console->displayLogMessage(tr("Group read: %1 not read").arg(mGroup.unread.last()));
}

// Closes the run, whether it was completed or cancelled. The flag arrives as a copy, so the final
// signal still tells the true outcome after mGroup.cancelled has been reset.
void EdgeWidget::groupReadFinish(bool cancelled)
{
    mGroup.poll.stop();
    mGroup.running = false;
    mGroup.queue.clear();
    // This panel's own projector may have been among those read, so its controls are refreshed
    // too.
    updateGUI();
    if (mGroup.box && mGroup.box->isVisible()) {
        // Closed by the loop, not by the user.
        mGroup.cancelled = true;
        mGroup.box->hide();
    }
    mGroup.cancelled = false;
    mGroup.ip.clear();
    // Shown after a cancel as well. Projectors still waiting in the queue at that moment are not
    // listed, as they were never asked.
    if (!mGroup.unread.isEmpty()) {
        // Open, not run: the pages take the values that were read meanwhile.
        if (!mGroup.unreadBox) {
            mGroup.unreadBox = new CMsgBox(this);
            mGroup.unreadBox->setObjectName(QStringLiteral("groupReadUnreadBox"));
        }
        mGroup.unreadBox->setUp(tr("Read from projectors"),
                                tr("These projectors were not read:") + QLatin1Char('\n') + mGroup.unread.join(QLatin1Char('\n')),
                                QDialogButtonBox::Ok, QSize());
        mGroup.unreadBox->open();
    }
    // Comes last, when the state is already reset, so a receiver may start another group read from
    // it. A start that finds an empty group returns earlier and does not emit it.
    emit groupReadFinished(cancelled);
}
