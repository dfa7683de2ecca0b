/*
 * Turns clicks and choices in the lens panel, and controls handed over by the lens view, into
 * command batches for the projector in mIP, and reacts to how those batches end. slotLensChanged()
 * and slotLensMainChanged() choose the command lines and a slot name, send() wraps them into a
 * batch for mCycle, and the reply, completion and failure handlers use the slot name and batch
 * kind to decide what follows. A finished status batch leads to requestNewData(), whose finished
 * batch stores the values and refreshes the form. mMemoryFirst ties list positions to memory
 * numbers, so it has to change together with the list's content.
 */
#include "LensWidget.h"
#include "consolelog/ConsoleSink.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguelabels.h"
#include "ui_LensWidget.h"

#include "LensCommands.h"
#include "link/ProjectorReply.h"
#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"

#include <QComboBox>
#include <QDebug>
#include <QLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {
PanelCommandCycle::Settings lensCycleSettings()
{
    PanelCommandCycle::Settings s;
    s.panelClass = QStringLiteral("LensWidget");
    return s;
}

// Gives the exact run-time class name. The handlers compare it for equality, so a subclass with a
// meta object of its own does not count as a combo box or push button.
const char *classOf(const QObject *o)
{
    return o->metaObject()->className();
}

// Nudges and their stop share one guard slot: a stop held back behind a
// nudge replaces it and goes out, so that a stop is never lost; one that
// comes while a nudge is on its way waits for it (cutting short what it has
// not written yet), so that it never reaches the projector first.
const QString kNudgeSlot = QStringLiteral("nudge");
} // namespace

LensWidget::LensWidget(const PanelContext &context, QWidget *parent)
    : TaskPanel(context, lensCycleSettings(), parent), ui(new Ui::LensWidget)
{
    ui->setupUi(this);
    if (QLayout *boxLayout = ui->toolBox->layout())
        boxLayout->setSpacing(0);
    // These controls start hidden. Of them only label_LensType is shown again here, by
    // updateLensTypeHint().
    ui->label_LensLock->hide();
    ui->comboboxLensLock->hide();
    ui->pushbuttonRename->hide();
    ui->label_LensType->hide();
    mMapRules.classes = QStringList{QStringLiteral("QComboBox"), QStringLiteral("QPushButton")};
    confirmCenter = [this] { return askCenter(); };
    // The part of a reply before its first "=" is searched for the key of the running lens move,
    // so a word in front of the key does not matter: with the key "lens.load", the reply "OP
    // lens.load = 3" closes the count-down box. The test for an empty mLensLoadCmd is needed
    // because each text contains the empty string. The key stays set after the move; the
    // visibility test keeps later replies from mattering.
    connect(mCycle, &PanelCommandCycle::replyReceived, this, [this](const PanelBatch &batch, const QString &reply) {
        const QString keyPart = reply.split(QLatin1Char('=')).value(0).simplified();
        if (!mLensLoadCmd.isEmpty() && keyPart.contains(mLensLoadCmd, Qt::CaseInsensitive) && mLensLoadBox
            && mLensLoadBox->isVisible())
            mLensLoadBox->hide();
        checkMemoryReply(batch, reply);
    });
}

LensWidget::~LensWidget()
{
    delete ui;
}

CToolBox *LensWidget::toolBox() const
{
    return ui->toolBox;
}

void LensWidget::slotChangeTheme(int theme)
{
    ui->toolBox->slotChangeTheme(theme);
}

QString LensWidget::updateInfoLine() const
{
    return QStringLiteral("--- Update Lens Info. ---");
}

// Looks up the command key the catalogue holds for a function on the selected projector. An empty
// result is used throughout as "this projector has no such command", and it is also what comes
// back while no projector is selected.
QString LensWidget::keyOfFunction(const QString &function) const
{
    if (mIP.isEmpty())
        return QString();
    return mContext.registry->catalogue().cmdName2opByIP(function, mIP).trimmed();
}

bool LensWidget::projectorConnected() const
{
    return !mIP.isEmpty() && mContext.registry->connectedIPs().contains(mIP);
}

void LensWidget::slotIP_Selected(QString ip)
{
    TaskPanel::slotIP_Selected(ip);
    bool ok = false;
    // The time-out follows the projector, so it is read again at each selection. An entry that is
    // missing or not a number leaves ok false and gives 40000 ms; a number is taken as it stands.
    // Both the count-down box and the watchdog of a lens move use the value.
    const int timeout = mContext.registry->catalogue().getCMDitemByColumnKeyByIP(ip, 3, QStringLiteral("Lens Load Timeout"), 1).trimmed().toInt(&ok);
    mLensLoadTimeout = ok ? timeout : 40000;
}

void LensWidget::reconnectControls()
{
    connectControls();
    checkUIServable();
    queryStatus();
}

// Combo boxes are judged by the function their name maps to, push buttons by the object name
// itself. Widgets of other classes keep their state.
void LensWidget::checkUIServable()
{
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        const QString cls = QLatin1String(classOf(w));
        const QString function = functionOf(name);
        const QString key = function.isEmpty() ? QString() : keyOfFunction(function);
        if (cls == QLatin1String("QComboBox")) {
            bool enable = !key.isEmpty();
            // The memory list is also useful when the projector can only load memories, so the key
            // of "Lens MemoryLoad" is enough to enable it.
            if (w == ui->comboboxLensMem && !enable)
                enable = !keyOfFunction(QStringLiteral("Lens MemoryLoad")).isEmpty();
            w->setEnabled(enable);
        } else if (cls == QLatin1String("QPushButton")) {
            w->setEnabled(!mContext.registry->catalogue().cmdNameNotFoundByIP(name, mIP));
        }
    }
}

// The list position alone does not tell the memory: it counts from mMemoryFirst, which
// rebuildMemoryList() and retranslateForm() keep in step with the entries.
int LensWidget::currentMemoryNumber() const
{
    return LensCommands::memoryNumber(mMemoryFirst, ui->comboboxLensMem->currentIndex());
}

// Does nothing for an empty batch or without a selected projector, so callers can pass on whatever
// lines they got. The name of the control travels in the batch; reportMemoryFailure() later reads
// from it which button was used.
void LensWidget::send(const QStringList &batchLines, const QString &slot, QWidget *control, bool lensMove, bool stop)
{
    if (batchLines.isEmpty() || mIP.isEmpty())
        return;
    PanelBatch batch =
        makeBatch(CmdProcControl, batchLines, control, control ? QStringList{control->objectName()} : QStringList());
    // A lens move gets the projector's own lens time-out as its watchdog, the same time the
    // count-down box shows.
    if (lensMove)
        batch.watchdogMs = mLensLoadTimeout;
    batch.stopsEarlier = stop;
    mCycle->send(batch, slot);
}

// Has to run before the command is sent: the reply handler closes the box by comparing with
// mLensLoadCmd, and a reply can only be matched once the key is set. The box is built once and
// reused. It has no buttons and does not block the panel; a matching reply, a refusal of a memory
// command or a failed batch hides it.
void LensWidget::startLensMove(const QString &key)
{
    mLensLoadCmd = key;
    if (!mLensLoadBox) {
        mLensLoadBox = new CMsgBox(this);
        mLensLoadBox->setObjectName(QStringLiteral("lensLoadBox"));
    }
    mLensLoadBox->setModal(false);
    mLensLoadBox->setTitle(tr("Running"));
    mLensLoadBox->setText(tr("Please wait"));
    mLensLoadBox->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mLensLoadBox->setStandardButtons(QDialogButtonBox::NoButton);
    mLensLoadBox->setMinimizeButtonVisible(false);
    mLensLoadBox->setMaximizeButtonVisible(false);
    mLensLoadBox->resize(400, 200);
    mLensLoadBox->show();
    mLensLoadBox->startCountdown(mLensLoadTimeout);
}

// Combo boxes send a query or a value, push buttons an action. For a button the catalogue's key
// comes first; the fixed command texts further down serve buttons for which keyOf() finds nothing.
void LensWidget::slotLensChanged(QWidget *w)
{
    if (!w)
        return;
    const QString name = w->objectName();
    const QString cls = QLatin1String(classOf(w));
    if (cls == QLatin1String("QComboBox")) {
        if (!projectorConnected())
            return;
        // The cast holds because the class name was compared exactly just above.
        auto *box = static_cast<QComboBox *>(w);
        qDebug().noquote() << "[LensWidget] slotLensChanged:" << name << box->currentText() << functionOf(name);
        QStringList batch;
        // Choosing a memory does not load it. It only asks for the stored name, for memory 3 with
        // "op lens.mem.3 ?", and only when the catalogue knows "Lens Memory3".
        if (w == ui->comboboxLensMem) {
            const int n = currentMemoryNumber();
            if (!keyOfFunction(QStringLiteral("Lens Memory%1").arg(n)).isEmpty())
                batch << QStringLiteral("op lens.mem.%1 ?").arg(n);
        } else {
            batch << valueCommand(box);
        }
        // Drops empty lines, so a box for which valueCommand() gives no command ends at the test
        // below instead of sending a blank line.
        batch.removeAll(QString());
        if (batch.isEmpty() || mIP.isEmpty())
            return;
        send(batch, QStringLiteral("ctl:") + name, w, false);
        // The hint follows the choice at once, without waiting for the projector's answer.
        if (w == ui->comboboxLensType)
            updateLensTypeHint();
        return;
    }
    if (cls != QLatin1String("QPushButton"))
        return;

    const QString key = keyOf(name);
    if (!key.isEmpty()) {
        if (!projectorConnected())
            return;
        const int n = currentMemoryNumber();
        // The three memory buttons need the memory number as a value, while other buttons send
        // their key as a plain action. They also share the slot "memory", by which
        // checkMemoryReply() and onBatchFailed() recognise their batches; other buttons get a slot
        // named after themselves.
        const bool memory = name == QLatin1String("pushbuttonLoad") || name == QLatin1String("pushbuttonSave")
                            || name == QLatin1String("pushbuttonClear");
        if (memory) {
            const bool load = name == QLatin1String("pushbuttonLoad");
            // Only a load moves the lens, so save and clear go out without the count-down box and
            // the long watchdog.
            if (load)
                startLensMove(key);
            send({PanelCommands::setCommand(key, n)}, QStringLiteral("memory"), w, load);
        } else {
            send({PanelCommands::actionCommand(key)}, QStringLiteral("ctl:") + name, w, false);
        }
        return;
    }

    const auto keyOfFn = [this](const QString &function) { return keyOfFunction(function); };
    QStringList batch;
    // This test has to stay ahead of the one for "Nudge": a stop button's name contains that word
    // too and would otherwise be sent as a move, without the stop flag.
    if (name.contains(QLatin1String("NudgeStop"), Qt::CaseInsensitive)) {
        batch = LensCommands::nudgeStopBatch(keyOfFn);
        send(batch, kNudgeSlot, w, false, true);
        return;
    }
    if (name.contains(QLatin1String("Nudge"), Qt::CaseInsensitive)) {
        batch = LensCommands::nudgeBatch(name, keyOfFn);
        send(batch, kNudgeSlot, w, false);
        return;
    }
    // Commands spelled out for memory buttons without a catalogue key; with memory 3 selected,
    // Save gives "op lens.save = 3". Any other name leaves the batch empty, and send() then does
    // nothing.
    const int n = currentMemoryNumber();
    if (name == QLatin1String("pushbuttonLoad"))
        batch << QStringLiteral("op lens.load = %1").arg(n);
    else if (name == QLatin1String("pushbuttonSave"))
        batch << QStringLiteral("op lens.save = %1").arg(n);
    else if (name == QLatin1String("pushbuttonClear"))
        batch << QStringLiteral("op lens.clear = %1").arg(n);
    else if (name == QLatin1String("pushbuttonRename"))
        batch << QStringLiteral("op lens.mem.%1 = %2").arg(n).arg(ui->comboboxLensMem->currentText());
    send(batch, QStringLiteral("memory"), w, false);
}

bool LensWidget::askCenter()
{
    return CMsgBox::ask(this, tr("Center Lens"), tr("Are you sure you want to run 'Center Lens' ?"),
                        QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
           == QDialogButtonBox::Ok;
}

// Entry for controls of the lens view. They are told apart by parts of their object names, so
// renaming a button there changes which branch it takes.
void LensWidget::slotLensMainChanged(QWidget *wgt)
{
    if (!wgt)
        return;
    const QString name = wgt->objectName();
    if (name.contains(QLatin1String("CenterLens"), Qt::CaseInsensitive)) {
        // The question comes before anything else happens. Without an Ok, or without a function to
        // ask with, the lens stays where it is and no box appears.
        if (!confirmCenter || !confirmCenter())
            return;
        const QString key = keyOf(name);
        if (key.isEmpty())
            return;
        startLensMove(key);
        // Sent without a control, so the batch names none and the completion handler is given
        // nothing to save for it.
        send({PanelCommands::actionCommand(key)}, QStringLiteral("center"), nullptr, true);
        return;
    }
    if (name.contains(QLatin1String("Nudge"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("LensStop"), Qt::CaseInsensitive)) {
        slotLensChanged(wgt);
        return;
    }
    followViewControl(wgt, true);
}

void LensWidget::requestNewData()
{
    QList<QWidget *> reads;
    // The controls to read are picked by the start of their object names, "combobox" or "text". A
    // new control with another prefix would not be refreshed from the projector.
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("combobox")) || name.startsWith(QLatin1String("text")))
            reads << w;
    }
    QStringList commands;
    QStringList controls;
    readCommandsOf(reads, &commands, &controls);
    // Memory names have no control of their own, so their queries are added by hand, limited to
    // the numbers from 1 to 10 that the catalogue lists.
    for (int n = 1; n <= 10; ++n) {
        if (!keyOfFunction(QStringLiteral("Lens Memory%1").arg(n)).isEmpty())
            commands << QStringLiteral("op lens.mem.%1 ?").arg(n);
    }
    qDebug().noquote() << "[LensWidget] requestNewData:" << commands;
    if (commands.isEmpty() || mIP.isEmpty())
        return;
    logUpdateLine();
    mCycle->newSequence();
    // When nothing was sent, no completion will follow to hide the wait box, so it must not be
    // shown.
    if (sendBatch(CmdProcReadAll, commands, QStringLiteral("read"), nullptr, controls) == PanelCommandCycle::Nothing)
        return;
    mCycle->showWaitBox(tr("Running"), tr("Please wait"));
}

void LensWidget::onBatchCompleted(const PanelBatch &batch)
{
    switch (batch.kind) {
    case CmdProcStatus:
        if (checkServable() == 2)
            followUp([this] { requestNewData(); });
        break;
    case CmdProcReadAll: {
        // Stored under the address the batch was sent to, since another projector may have been
        // selected meanwhile. Saving comes before updateGUI(), because the refresh rebuilds the
        // memory list from the catalogue.
        saveAllToProject(batch.ip);
        updateGUI();
        later(300, [this] { emit sigTriggerMainUpdateGUI(); });
        mCycle->hideWaitBox();
        break;
    }
    case CmdProcControl:
        // A batch without a control, such as the one for "Center Lens", has no shown value to
        // store.
        if (batch.lastControl)
            saveToProject(batch.ip, {batch.lastControl->objectName()}, CmdProcControl);
        break;
    default:
        break;
    }
}

// Hides the count-down box whichever batch failed, and reports memory commands as unanswered. An
// answer that refuses the command takes the other way, through checkMemoryReply().
void LensWidget::onBatchFailed(const PanelBatch &batch, int, const QString &)
{
    if (mLensLoadBox && mLensLoadBox->isVisible())
        mLensLoadBox->hide();
    if (batch.slot == QLatin1String("memory") && !batch.commands.isEmpty())
        reportMemoryFailure(batch, false);
}

void LensWidget::checkMemoryReply(const PanelBatch &batch, const QString &reply)
{
    // A memory button's batch is its one command on a connection of its own.
    if (batch.slot != QLatin1String("memory") || batch.commands.isEmpty())
        return;
    // The reply must belong to the command that was sent and also say that it failed; an unrelated
    // line or a success ends here.
    const ReplyCheck check =
        ProjectorReplies::check(reply, ProjectorReplies::awaitedKey(batch.commands.first()));
    if (!check.matches || !check.failed)
        return;
    // A lens move the projector refused does not happen: nothing to wait for.
    if (mLensLoadBox && mLensLoadBox->isVisible())
        mLensLoadBox->hide();
    reportMemoryFailure(batch, true);
}

void LensWidget::reportMemoryFailure(const PanelBatch &batch, bool refused)
{
    // The number is taken from the command that was sent, not from the list, whose selection may
    // have changed since. For memory 3 the stored name is looked up under "lens.mem.3"; a negative
    // number means that none could be read, and the name stays empty.
    const int n = LensCommands::memoryNumberOf(batch.commands.first());
    const QString stored =
        n < 0 ? QString() : mContext.registry->catalogue().getCMDitemByColumnKeyByIP(batch.ip, 3, QStringLiteral("lens.mem.%1").arg(n), 2);
    const QString memory = n < 0 ? QString() : LensCommands::memoryLabel(n, stored.trimmed());
    QString text;
    // The action comes from the button's object name. value(0) gives an empty name when the batch
    // has no control, where indexing would go out of range.
    switch (LensCommands::memoryActionOf(batch.controls.value(0))) {
    case LensCommands::MemoryAction::Load:
        // Both texts are filled in by one arg() call, so a "%1" inside a memory name is not taken
        // for a place to fill.
        text = refused ? tr("The projector %1 refused to load the lens memory \"%2\".").arg(batch.ip, memory)
                             + QLatin1Char('\n')
                             + tr("A memory that holds no lens position cannot be loaded.") + QLatin1Char('\n')
                             + tr("Move the lens where it belongs and click \"Save\" first, or choose another memory.")
                       : tr("The projector %1 did not answer the load of the lens memory \"%2\".")
                             .arg(batch.ip, memory);
        break;
    case LensCommands::MemoryAction::Save:
        text = refused ? tr("The projector %1 refused to save the lens memory \"%2\".").arg(batch.ip, memory)
                       : tr("The projector %1 did not answer the save of the lens memory \"%2\".")
                             .arg(batch.ip, memory);
        break;
    case LensCommands::MemoryAction::Clear:
        text = refused ? tr("The projector %1 refused to clear the lens memory \"%2\".").arg(batch.ip, memory)
                       : tr("The projector %1 did not answer the clear of the lens memory \"%2\".")
                             .arg(batch.ip, memory);
        break;
    case LensCommands::MemoryAction::Rename:
    case LensCommands::MemoryAction::None:
        text = refused ? tr("The projector %1 refused the lens memory command.").arg(batch.ip)
                       : tr("The projector %1 did not answer the lens memory command.").arg(batch.ip);
        break;
    }
    // This advice fits only a missing answer; a refusal shows that the projector was reached.
    if (!refused)
        text += QLatin1Char('\n') + tr("Check that the projector is on and reachable, then try again.");
    // simplified() turns the line breaks of the box text into blanks, which keeps the log entry on
    // one line.
    mContext.console->displayLogMessage(QStringLiteral("[LensWidget] ") + text.simplified());
    // One box serves all memory failures: a later one replaces the text, and raise() brings the
    // box back to the front if it was still open.
    if (!mMemoryBox) {
        mMemoryBox = new CMsgBox(this);
        mMemoryBox->setObjectName(QStringLiteral("lensMemoryBox"));
        mMemoryBox->setModal(false);
        mMemoryBox->setStandardButtons(QDialogButtonBox::Ok);
        mMemoryBox->setMinimizeButtonVisible(false);
        mMemoryBox->setMaximizeButtonVisible(false);
        mMemoryBox->resize(440, 200);
    }
    mMemoryBox->setTitle(tr("Lens Memory"));
    mMemoryBox->setText(text);
    mMemoryBox->show();
    mMemoryBox->raise();
}

void LensWidget::updateLensTypeHint()
{
    ui->label_LensType->setVisible(CatalogueLabels::currentLabel(ui->comboboxLensType) == QLatin1String("UST-lens"));
}

// Refills the memory list from the catalogue. A list that stays disabled keeps its old entries,
// and mMemoryFirst with them, so the two still fit together.
void LensWidget::rebuildMemoryList()
{
    QComboBox *box = ui->comboboxLensMem;
    if (!keyOfFunction(QStringLiteral("Lens MemoryLoad")).isEmpty() && !box->isEnabled())
        box->setEnabled(true);
    if (!box->isEnabled())
        return;
    // Clearing and filling change the current entry. Unblocked, those signals would look like a
    // user's choice and could send queries to the projector.
    const QSignalBlocker block(box);
    box->clear();
    // 1 to 10 is the starting range; memoryRange() gets the catalogue's two limits and may change
    // both ends.
    int lowest = 1;
    int highest = 10;
    LensCommands::memoryRange(mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 5, QStringLiteral("Lens MemoryLoad"), 1),
                              mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 6, QStringLiteral("Lens MemoryLoad"), 1),
                              &lowest, &highest);
    // If the lowest number is 0, the first entry stands for memory 0 and not 1. Without this line,
    // load, save and clear would address the wrong memory.
    mMemoryFirst = lowest;
    for (int n = lowest; n <= highest; ++n) {
        const QString stored = mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, QStringLiteral("lens.mem.%1").arg(n), 2);
        box->addItem(LensCommands::memoryLabel(n, stored.trimmed()));
    }
}

void LensWidget::updateGuiTail()
{
    updateLensTypeHint();
    rebuildMemoryList();
}

// The order matters: the form's texts come first, then the reset of mMemoryFirst that fits them,
// then the refill, which may set it anew. If the memory list is disabled the refill skips it and
// the reset value stays valid.
void LensWidget::retranslateForm()
{
    ui->retranslateUi(this);
    // Re-labelling gives filled lists the form's texts; the projector's
    // lists come back from what the catalogue holds.
    mMemoryFirst = 1;
    if (!mIP.isEmpty())
        updateGUI();
    if (isVisible())
        checkUIServable();
}
