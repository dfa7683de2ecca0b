/*
 * Drives a panel's commands from send() to a completed or failed batch. A batch first passes the
 * guard shared by its panel class, then launch() either queues it behind the open batch of its
 * setting or gives it a socket of its own. Socket signals come back with the batch id, and
 * onReply() or fail() looks that id up in the open batches, so signals of an ended batch have no
 * effect. When a batch ends it is taken out of the tables first, its successor is started, and
 * only then are the panel's listeners told.
 */
#include "PanelCommandCycle.h"
#include "catalogue/CatalogueLookup.h"

#include "PanelCommands.h"
#include "consolelog/ConsoleSink.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/StatusLine.h"
#include "link/MyTcpSocket.h"
#include "link/SendGuard.h"
#include "widgets/CMsgBox.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

namespace {
// The cycles in use, for a deletion that reaches them all.
QList<PanelCommandCycle *> &liveCycles()
{
    static QList<PanelCommandCycle *> cycles;
    return cycles;
}
} // namespace

PanelCommandCycle::PanelCommandCycle(const PanelContext &context, QWidget *panel, const Settings &settings)
    : QObject(panel), mContext(context), mPanel(panel), mSettings(settings),
      mGuard(guardFor(settings.panelClass, settings.guardMs))
{
    // The list holds plain pointers, so the destructor must take this one out again.
    liveCycles().append(this);
    mWaitTimeout.setSingleShot(true);
    connect(&mWaitTimeout, &QTimer::timeout, this, [this] {
        qDebug().noquote() << QStringLiteral("[%1] wait box timed out").arg(mSettings.panelClass);
        hideWaitBox();
        emit waitAbandoned();
    });
}

PanelCommandCycle::~PanelCommandCycle()
{
    liveCycles().removeAll(this);
}

void PanelCommandCycle::forgetProjector(const QString &ip)
{
    if (ip.isEmpty())
        return;
    // The loop runs over a copy, so a change to the live list during forget() does not disturb the
    // iteration.
    const QList<PanelCommandCycle *> cycles = liveCycles();
    for (PanelCommandCycle *cycle : cycles)
        cycle->forget(ip);
}

void PanelCommandCycle::forget(const QString &ip)
{
    mGuard->forget(ip);
    mHeldControlSlots.remove(ip);
    for (auto it = mWaiting.begin(); it != mWaiting.end();) {
        if (it->ip == ip)
            it = mWaiting.erase(it);
        else
            ++it;
    }
    for (auto it = mOpen.begin(); it != mOpen.end();) {
        if (it->ip != ip) {
            ++it;
            continue;
        }
        // The batch leaves all tables before its socket is abandoned. Signals the socket may still
        // give then find no open batch and are ignored, and no failure is reported for a projector
        // that is gone.
        const QPointer<MyTcpSocket> socket = mSockets.take(it.key());
        // The slot's entry is removed only if it still names this batch.
        if (mOnItsWay.value(orderKey(*it)) == it.key())
            mOnItsWay.remove(orderKey(*it));
        it = mOpen.erase(it);
        if (socket)
            socket->abandon();
    }
    // Batches for other projectors may still be open, and the box stays up for them.
    if (mOpen.isEmpty())
        hideWaitBox();
}

SendGuard *PanelCommandCycle::guardFor(const QString &panelClass, int guardMs)
{
    // The application owns the guards, so they outlive the panels that share them. The guard time
    // of the first panel of a class applies to all later ones; a different guardMs passed
    // afterwards has no effect while that guard exists.
    static QHash<QString, QPointer<SendGuard>> guards;
    QPointer<SendGuard> &guard = guards[panelClass];
    if (!guard) {
        guard = new SendGuard(QCoreApplication::instance(), guardMs);
        guard->setHeldCallsCount(false);
    }
    return guard;
}

int PanelCommandCycle::watchdogFor(const QString &ip) const
{
    return mSettings.watchdogMs ? mSettings.watchdogMs(ip) : MyTcpSocket::DefaultTimeoutMs;
}

int PanelCommandCycle::heldCount(const QString &ip) const
{
    int waiting = 0;
    for (const PanelBatch &b : mWaiting) {
        if (b.ip == ip)
            ++waiting;
    }
    // The guard's part covers all panels of the class, the waiting part only this cycle.
    return mGuard->heldCount(ip) + waiting;
}

bool PanelCommandCycle::isStale(const PanelBatch &batch) const
{
    // Only read kinds can become stale. A read of sequence 3 is stale as soon as newSequence() has
    // returned 4, while a control batch stays valid whatever its sequence.
    return mReadKinds.contains(batch.kind) && batch.sequence < mSequence;
}

bool PanelCommandCycle::hasFreshOpenBatch(int kind) const
{
    for (const PanelBatch &b : mOpen) {
        if (b.kind == kind && !isStale(b))
            return true;
    }
    return false;
}

bool PanelCommandCycle::hasPendingControl(const QString &ip) const
{
    for (const PanelBatch &b : mOpen) {
        if (b.kind == CmdProcControl && b.ip == ip)
            return true;
    }
    for (const PanelBatch &b : mWaiting) {
        if (b.kind == CmdProcControl && b.ip == ip)
            return true;
    }
    // The remembered slots may be out of date, because the guard sends or drops what it holds
    // without telling the cycle, so it is asked about each one.
    for (const QString &slot : mHeldControlSlots.value(ip)) {
        if (mGuard->isHeld(ip, slot))
            return true;
    }
    return false;
}

PanelCommandCycle::SendResult PanelCommandCycle::send(PanelBatch batch, const QString &slot)
{
    // The command builders return a null string for a missing key or value. Those entries are
    // dropped here, since a batch waits for one reply per command.
    batch.commands.removeAll(QString());
    if (batch.ip.isEmpty() || batch.commands.isEmpty())
        return Nothing;
    // A sequence set by the caller is kept, so a follow-up of an older read stays as stale as the
    // read it belongs to.
    if (mReadKinds.contains(batch.kind) && batch.sequence == 0)
        batch.sequence = mSequence;
    batch.slot = slot;
    // The guard can outlive this cycle, so the held call must check that the cycle still exists.
    QPointer<PanelCommandCycle> self(this);
    const QString guardSlot = mSettings.panelClass + QLatin1Char('/') + slot;
    // The guard drops a call equal to what it sent last in the same slot. A
    // read of a newer sequence is never such a repeat: the earlier read is
    // stale by then, and dropping this one would leave the panel waiting
    // for an answer that never comes.
    QString payload = batch.commands.join(QLatin1Char('\n'));
    // The same read in sequences 4 and 5 gets the endings #4 and #5 and therefore counts as two
    // different payloads.
    if (mReadKinds.contains(batch.kind))
        payload += QStringLiteral("\n#%1").arg(batch.sequence);
    // The callback serves only the held case; an admitted batch is launched further down. A read
    // can become stale while it is held, hence the second check at the time of sending.
    const bool now = mGuard->admit(batch.ip, guardSlot, payload, [self, batch] {
        if (self && !self->isStale(batch))
            self->launch(batch);
    });
    // The guard sends or drops what it holds on its own: only the slots it
    // still holds are kept.
    QStringList &heldSlots = mHeldControlSlots[batch.ip];
    heldSlots.erase(std::remove_if(heldSlots.begin(), heldSlots.end(),
                                   [this, &batch](const QString &s) { return !mGuard->isHeld(batch.ip, s); }),
                    heldSlots.end());
    // Remembered for hasPendingControl(), which needs the slot names to ask the guard about them.
    if (!now && batch.kind == CmdProcControl && mGuard->isHeld(batch.ip, guardSlot) && !heldSlots.contains(guardSlot))
        heldSlots << guardSlot;
    if (heldSlots.isEmpty())
        mHeldControlSlots.remove(batch.ip);
    if (!now) {
        qDebug().noquote() << QStringLiteral("[%1] sendMyTcpCmds TimeDiff Skiped: held for")
                                  .arg(mSettings.panelClass)
                           << batch.ip << slot;
        return Held;
    }
    launch(batch);
    // Passing the guard is not enough to be sent: launch() may have queued the batch behind an
    // earlier one of its slot.
    return mWaiting.contains(orderKey(batch)) ? Held : Sent;
}

void PanelCommandCycle::launch(const PanelBatch &batch)
{
    if (keepsOrder(batch)) {
        const QString key = orderKey(batch);
        if (mOnItsWay.contains(key)) {
            qDebug().noquote() << QStringLiteral("[%1] waits for the batch of its setting on its way:")
                                      .arg(mSettings.panelClass)
                               << batch.ip << batch.slot
                               << (mWaiting.contains(key) ? "(replaces the one waiting)" : "");
            // Inserting under the same key overwrites the batch that waited before, so at most one
            // waits per address and slot.
            mWaiting.insert(key, batch);
            if (batch.stopsEarlier)
                cutShort(mOnItsWay.value(key));
            return;
        }
    }
    startBatch(batch);
}

void PanelCommandCycle::cutShort(quint64 id)
{
    auto it = mOpen.find(id);
    // The command in progress is the one after the answered ones, so replies + 1 commands are
    // kept. With five commands and one answered, two stay and three are dropped; the next answer
    // makes two of two and completes the batch. If nothing lies beyond the command in progress,
    // there is nothing to cut.
    if (it == mOpen.end() || it->replies + 1 >= it->commands.size())
        return;
    qDebug().noquote() << QStringLiteral("[%1] stopped: not sent").arg(mSettings.panelClass)
                       << it->commands.mid(it->replies + 1);
    it->commands = it->commands.mid(0, it->replies + 1);
    // The socket was given the full list at its start, so it has to drop the rest as well.
    if (MyTcpSocket *socket = mSockets.value(id))
        socket->dropUnsent();
}

void PanelCommandCycle::release(const PanelBatch &ended)
{
    mSockets.remove(ended.id);
    const QString key = orderKey(ended);
    auto it = mOnItsWay.find(key);
    // Reads never enter this table, and an entry that names another batch must stay, or two
    // batches of one slot could run at once.
    if (it == mOnItsWay.end() || it.value() != ended.id)
        return;
    mOnItsWay.erase(it);
    if (!mWaiting.contains(key))
        return;
    // Taken out before it starts, so that it cannot be started a second time.
    const PanelBatch next = mWaiting.take(key);
    if (!isStale(next))
        startBatch(next);
}

void PanelCommandCycle::startBatch(PanelBatch batch)
{
    batch.id = mNextId++;
    batch.replies = 0;
    const quint64 id = batch.id;
    // Entered in the tables before the socket starts, so that even a signal given during start()
    // finds its batch.
    mOpen.insert(id, batch);
    if (keepsOrder(batch))
        mOnItsWay.insert(orderKey(batch), id);
    touchWaitBox();

    auto *socket = new MyTcpSocket(mPanel);
    mSockets.insert(id, socket);
    ConsoleSink *console = mContext.console;
    StatusLine *statusLine = mContext.statusLine;
    // The socket is a child of the panel, not of the cycle. With the cycle as context object, the
    // connections end when the cycle is destroyed.
    connect(socket, &MyTcpSocket::sendLog, this, [console](const QString &s) { console->displayLogMessage(s); });
    if (mSettings.taskLog)
        connect(socket, &MyTcpSocket::sigLogFile, this, [console](const QString &tag) { console->writeTaskLog(tag); });
    connect(socket, &MyTcpSocket::sendStatus, this,
            [statusLine](const QString &s) { statusLine->displayStatusMessage(s); });
    connect(socket, &MyTcpSocket::sigCmdResult, this, [this, socket, id](const QString &ip, const QString &reply) {
        socket->stopWatchDog();
        onReply(id, ip, reply);
    });
    connect(socket, &MyTcpSocket::sigMySocketEnding, this,
            [this, id](int index, int total, int error, const QString &message) {
                onEnding(id, index, total, error, message);
            });
    connect(socket, &MyTcpSocket::sigDisconnected, this, [this, id] { onClosed(id); });
    socket->startTime = QTime::currentTime();
    socket->cmdList = batch.commands;
    // A time-out set in the batch itself goes before the one for the projector.
    socket->start(batch.ip, batch.port, batch.watchdogMs > 0 ? batch.watchdogMs : watchdogFor(batch.ip));
}

void PanelCommandCycle::onReply(quint64 id, const QString &ip, const QString &reply)
{
    auto it = mOpen.find(id);
    if (it == mOpen.end())
        return;
    if (isStale(*it)) {
        qDebug().noquote() << QStringLiteral("[%1]  slotCmdResult: stale batch, reply dropped:").arg(mSettings.panelClass)
                           << reply.simplified();
        return;
    }
    qDebug().noquote() << QStringLiteral("[%1]  slotCmdResult: IP = %2, sResult = %3, Cmds Count = %4/%5")
                              .arg(mSettings.panelClass, ip, reply.simplified())
                              .arg(it->replies + 1)
                              .arg(it->commands.size());
    const PanelCommands::Reply parsed = PanelCommands::parseReply(reply);
    // A reply without a usable key still counts as an answer, but nothing is stored for it.
    const bool stored = parsed.hasValue && !parsed.key.isEmpty();
    if (stored) {
        QString value = parsed.value;
        mContext.registry->catalogue().convertCmdResultValue(ip, parsed.key, value);
    }
    touchWaitBox();
    emit replyReceived(*it, reply);
    // A slot of replyReceived may start, end or forget batches, which makes the iterator invalid
    // or removes this batch, so it is looked up again.
    it = mOpen.find(id);
    if (it == mOpen.end())
        return;
    const bool complete = ++it->replies >= it->commands.size();
    PanelBatch done;
    if (complete) {
        // Copied before the erase, because the signal below still needs the batch.
        done = *it;
        mOpen.erase(it);
        // Before anyone hears of the end: the batch waiting behind it is on
        // its way by then, so that "nothing open" means nothing left to send.
        release(done);
    }
    // Listeners hear of the last value before they hear that the batch is complete.
    if (stored)
        emit valueStored(ip, parsed.key);
    if (complete)
        emit batchCompleted(done);
}

void PanelCommandCycle::onEnding(quint64 id, int index, int total, int error, const QString &message)
{
    // Codes up to 900 leave the batch open; it then ends with its last reply or when the
    // connection closes.
    if (error <= 900)
        return;
    qDebug().noquote() << QStringLiteral("[%1] (%2/%3)Err:%4 Msg:%5")
                              .arg(mSettings.panelClass)
                              .arg(index)
                              .arg(total)
                              .arg(error)
                              .arg(message);
    fail(id, error, message);
}

// Also runs after a normal end, where fail() no longer finds the batch and does nothing.
void PanelCommandCycle::onClosed(quint64 id)
{
    // A connection that closed before its batch was answered in full.
    fail(id, -1, QStringLiteral("connection closed"));
}

// The first failure ends the batch, so an error followed by the close of the same connection is
// reported once. The batch waiting behind it starts even though this one failed.
void PanelCommandCycle::fail(quint64 id, int error, const QString &message)
{
    auto it = mOpen.find(id);
    if (it == mOpen.end())
        return;
    const PanelBatch failed = *it;
    mOpen.erase(it);
    release(failed);
    // A stale read must not close the box that a newer read is waiting behind.
    if (!isStale(failed))
        hideWaitBox();
    emit batchFailed(failed, error, message);
}

int PanelCommandCycle::waitBoxTimeoutMs() const
{
    return longestSilenceMs(MyTcpSocket::DefaultTimeoutMs);
}

int PanelCommandCycle::longestSilenceMs(int watchdogMs)
{
    // A time-out of 8000 ms gives 2 * 8000 + 4000 = 20000 ms.
    return 2 * watchdogMs + 4000;
}

CMsgBox *PanelCommandCycle::waitBox()
{
    // Made when first needed: a panel that never waits has no box.
    if (!mWaitBox) {
        mWaitBox = new CMsgBox(mPanel);
        mWaitBox->setObjectName(QStringLiteral("panelWaitBox"));
        mWaitBox->hide();
    }
    return mWaitBox;
}

void PanelCommandCycle::touchWaitBox()
{
    // Each batch start and each reply that is not stale begins the full time again; a hidden box
    // must not get a running timer.
    if (mWaitBox && mWaitBox->isVisible())
        mWaitTimeout.start(waitBoxTimeoutMs());
}

bool PanelCommandCycle::waitBoxVisible() const
{
    return mWaitBox && mWaitBox->isVisible();
}

void PanelCommandCycle::showWaitBox(const QString &title, const QString &text)
{
    // A panel its shown window does not show (another task is up) reads on
    // without a box: the box would stand over the task the user works in,
    // over a box of its own.
    if (mPanel && mPanel->window()->isVisible() && !mPanel->isVisible())
        return;
    waitBox();
    // The first call is still inside exec() at this point, so this one returns at once and does
    // not wait.
    if (mWaitBox->isVisible()) {
        mWaitBox->setTitle(title);
        mWaitBox->setText(text);
        return;
    }
    prepareWaitBox(mWaitBox, title, text, QDialogButtonBox::Cancel);
    // Cleared before each run, because hideWaitBox() sets it to tell its own closing from a press
    // on Cancel.
    mWaitClosedByCycle = false;
    // Started before exec(), which blocks here while its event loop goes on delivering timer and
    // socket signals.
    mWaitTimeout.start(waitBoxTimeoutMs());
    const int answer = mWaitBox->exec();
    mWaitTimeout.stop();
    // A time-out closes the box through hideWaitBox() and has its own waitAbandoned(), so the
    // signal is not given twice.
    if (!mWaitClosedByCycle && answer == QDialogButtonBox::Cancel) {
        qDebug().noquote() << QStringLiteral("[%1] wait box cancelled").arg(mSettings.panelClass);
        emit waitAbandoned();
    }
}

void PanelCommandCycle::prepareWaitBox(CMsgBox *box, const QString &title, const QString &text,
                                       QDialogButtonBox::StandardButtons buttons)
{
    box->setModal(true);
    box->setTitle(title);
    box->setText(text);
    box->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    box->setStandardButtons(buttons);
    box->setCenterButtons(true);
    box->setMinimizeButtonVisible(false);
    box->setMaximizeButtonVisible(false);
    box->resize(400, 200);
}

void PanelCommandCycle::hideWaitBox()
{
    mWaitTimeout.stop();
    if (mWaitBox && mWaitBox->isVisible()) {
        // Set before the box is hidden, since hiding it is what lets exec() return in
        // showWaitBox().
        mWaitClosedByCycle = true;
        mWaitBox->hide();
    }
}
