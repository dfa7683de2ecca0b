// The projector command link: senders, power, shutter and input commands,
// and the end handler of every connection the link starts.
#include "link/ProjectorLink.h"

#include "catalogue/CatalogueLookup.h"
#include "common/SteppedLoop.h"
#include "consolelog/ConsoleSink.h"
#include "link/MyTcpSocket.h"
#include "link/ProjectorLinkHost.h"
#include "link/ReplyPacer.h"
#include "link/SendGuard.h"
#include "link/StatusExchange.h"
#include "link/TcpPortRule.h"
#include "registry/ProjectorRegistry.h"
#include "settings/ProgramSettings.h"
#include "widgets/StatusLine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {
// What the same-projector guard treats as "the same setting": a write is
// identified by its key, a read or an action by its whole text.
QString guardSlot(const QString &cmd)
{
    // Lower-casing and simplifying first makes texts that differ only in case or in runs of blanks
    // one setting. "OP Brightness = 5" and "op brightness = 70" both give "op brightness =", while
    // "op brightness ?" stays whole and so never shares a slot with the write.
    const QString s = cmd.simplified().toLower();
    const int eq = s.indexOf(QLatin1Char('='));
    return eq >= 0 ? s.left(eq + 1) : s;
}

// Addresses a few to a line (a box does not wrap its lines).
QString addressLines(const QStringList &ips)
{
    // Six addresses give two lines, one of four and one of two, as mid() stops at the end of the
    // list. An empty list gives an empty text.
    QStringList lines;
    for (int i = 0; i < ips.size(); i += 4)
        lines << ips.mid(i, 4).join(QStringLiteral(", "));
    return lines.join(QLatin1Char('\n'));
}
} // namespace

ProjectorLink::ProjectorLink(ProjectorRegistry *registry, ProjectorLinkHost *host, const ProgramSettings *settings,
                             ConsoleSink *console, StatusLine *statusLine, QObject *parent)
    : QObject(parent), mRegistry(registry), mHost(host), mSettings(settings), mConsole(console),
      mStatusLine(statusLine)
{
    // Checked in debug builds only; these four are used later without a test for null.
    Q_ASSERT(host && settings && console && statusLine);
    setObjectName(QStringLiteral("projectorLink"));
    // Named, as the window's other parts are, so that they can be found.
    mCmdGuard = new SendGuard(this);
    mCmdGuard->setObjectName(QStringLiteral("commandGuard"));
    // Batches have a guard of their own, so a command sent alone is never compared with the same
    // command inside a batch.
    mCmdsGuard = new SendGuard(this);
    mCmdsGuard->setObjectName(QStringLiteral("batchGuard"));
    // One pacer serves every connection opened by startLinkBatch(), so their replies are handled
    // in its turns and not in the reads.
    mReplies = new ReplyPacer(this);
    // A projector deleted from the list: what it answered and is not handled
    // yet is not handled any more, and its connection that waits for it ends.
    if (registry) {
        // The pacer knows its owners only as QObject, hence the cast; an owner of another type is
        // left alone. abandon() reports nothing but the end of the console task, so no result for
        // the deleted projector goes out after this.
        connect(registry, &ProjectorRegistry::projectorForgotten, this, [this](const QString &ip) {
            mReplies->dropAddress(ip, [](QObject *owner) {
                if (auto *sock = qobject_cast<MyTcpSocket *>(owner))
                    sock->abandon();
            });
        });
    }
}

int ProjectorLink::configuredPort() const
{
    // Read from the settings at each call and not kept, so there is no copy here to bring up to
    // date.
    return mSettings->tcpPort();
}

// ---------------------------------------------------------------- senders

int ProjectorLink::portOf(const QString &ip, int configured) const
{
    // The port listed for this projector and the configured one both go into the rule, which
    // decides between them. Every sender passes through here, so a change of the rule reaches
    // single commands, batches and status queries alike.
    return tcpPortByRule(mRegistry->listedPort(ip), configured);
}

int ProjectorLink::getTcpPortByIP(const QString &ip) const
{
    return portOf(ip, configuredPort());
}

// The one place where a guarded command or batch becomes a connection. Both senders call it only
// after their guard let the send through; calling it directly would go round the guard.
void ProjectorLink::startLinkBatch(const QTime &startTime, const QString &ip, const QStringList &cmds, int port,
                                   int timeoutMs, bool taskLog)
{
    // The link is the parent, but the socket normally deletes itself when its batch is over, so no
    // pointer to it is kept here.
    auto *sock = new MyTcpSocket(this);
    connect(sock, &MyTcpSocket::sendLog, this, [this](const QString &line) { mConsole->displayLogMessage(line); });
    connect(sock, &MyTcpSocket::sendStatus, this, [this](const QString &text) { mStatusLine->displayStatusMessage(text); });
    // The watchdog is stopped before the reply is passed on, so that the time the listeners take
    // is not counted as waiting for the projector. The address reported is the one the caller
    // gave, not the one in the signal.
    connect(sock, &MyTcpSocket::sigCmdResult, this, [this, sock, ip](const QString &, const QString &reply) {
        sock->stopWatchDog();
        emit sigCmdResult(ip, reply);
    });
    connect(sock, &MyTcpSocket::sigMySocketEnding, this, &ProjectorLink::slotMySocketEnding);
    // Only batches from sendMyTcpCmds() write a task log; single commands pass false.
    if (taskLog)
        connect(sock, &MyTcpSocket::sigLogFile, this, [this](const QString &tag) { mConsole->writeTaskLog(tag); });
    // sendMyTcpCmd() passes an invalid time, which leaves the socket's own start time as it is.
    if (startTime.isValid())
        sock->startTime = startTime;
    // The command list and the pacer must be in place before start(), and the signals above
    // connected, or early reports would be lost.
    sock->cmdList = cmds;
    sock->setPacer(mReplies);
    // The port is looked up when the batch really starts. A batch the guard held back therefore
    // goes to the port listed at that moment, not at the time of the request.
    sock->start(ip, portOf(ip, port), timeoutMs);
}

bool ProjectorLink::sendMyTcpCmd(const QString &ip, const QString &cmd, int port)
{
    // False means that nothing will go out for this call: an empty argument here, or a command
    // dropped by the guard below. True means sent now or held for later.
    if (ip.isEmpty() || cmd.isEmpty())
        return false;
    // Any command containing "op status", in whatever case, gets the time limit for status queries
    // in place of the default of 8 seconds.
    const int timeoutMs =
        cmd.contains(QLatin1String("op status"), Qt::CaseInsensitive) ? statusQueryMs : MyTcpSocket::DefaultTimeoutMs;
    // Everything is captured by value because the guard may run this after the call has returned.
    auto send = [this, ip, cmd, port, timeoutMs] { startLinkBatch(QTime(), ip, {cmd}, port, timeoutMs, false); };
    const QString slot = guardSlot(cmd);
    // When admit() says yes, the sending is left to this method. When it says no, the command was
    // either held, and counts as accepted, or dropped; isHeld() tells the two apart.
    if (!mCmdGuard->admit(ip, slot, cmd, send))
        return mCmdGuard->isHeld(ip, slot);
    send();
    return true;
}

void ProjectorLink::sendMyTcpCmds(const QTime &startTime, const QString &ip, const QStringList &cmds, int port,
                                  bool flag)
{
    Q_UNUSED(flag)
    if (ip.isEmpty() || cmds.isEmpty())
        return;
    // The slot of a batch is the slots of its commands in order: "op a = 1" and "op b ?" give "op
    // a =|op b ?". A later batch that writes another value to the same key, with the same read
    // after it, counts as the same setting.
    QStringList guardSlots;
    for (const QString &c : cmds)
        guardSlots << guardSlot(c);
    const QString slot = guardSlots.join(QLatin1Char('|'));
    // The line feed keeps address and slot apart; it cannot occur in the slot, since simplified()
    // turns every line feed into a blank.
    const QString key = ip + QLatin1Char('\n') + slot;
    // When a held batch finally runs it removes its own entry, but only if the entry still bears
    // its start time. An entry made by a newer batch under the same key has to stay, or that
    // batch's console task could no longer be closed if it were replaced.
    auto send = [this, startTime, ip, cmds, port, key] {
        if (mHeldBatchStarts.value(key) == startTime)
            mHeldBatchStarts.remove(key);
        startLinkBatch(startTime, ip, cmds, port, 8000, true);
    };
    // A batch the guard drops (the same as what just went out) or replaces
    // (a newer one of the same setting) never runs: its console task ends
    // here, so that none stays open.
    const QTime heldBefore = mHeldBatchStarts.take(key);
    // The old entry is taken out before admit() decides. Say batch A is held and B comes with new
    // values for the same slot: A's time is taken, B replaces A in the guard, A's task is ended,
    // and B's time is entered below.
    const bool now = mCmdsGuard->admit(ip, slot, cmds.join(QLatin1Char('\n')), send);
    if (heldBefore.isValid()) // sent now, replaced or dropped: the earlier one is gone
        endUnsentBatchTask(heldBefore);
    // Sent at once: no entry is made, as the socket now reports the end of the task itself.
    if (now) {
        send();
        return;
    }
    // Not sent now: a held batch is remembered by its start time so that a successor can end its
    // task, while a dropped one has its task ended right away.
    if (mCmdsGuard->isHeld(ip, slot))
        mHeldBatchStarts.insert(key, startTime);
    else
        endUnsentBatchTask(startTime);
}

void ProjectorLink::endUnsentBatchTask(const QTime &startTime)
{
    // The start time, to the millisecond, is what identifies a console task. An invalid time or a
    // task that is not open gets no end line, so none is ended twice.
    if (startTime.isValid() && mConsole->taskOpen(startTime))
        mConsole->displayLogMessage(QStringLiteral("--- <END> ---@") + startTime.toString(QStringLiteral("hh:mm:ss.zzz")));
}

void ProjectorLink::sendMyTcpCmdsByNameAllIP(QTime startTime, const QStringList &funcNames,
                                             std::function<void()> started)
{
    // From here on slotMySocketEnding() collects the text of each finished batch in endingLines
    // and prints them together, until enough batches have ended or one fails.
    mCheckAllRunning = true;
    const QStringList ips = mRegistry->connectedIPs();
    if (ips.isEmpty()) {
        if (started)
            started();
        return;
    }
    // With three addresses the counter reads 0, 1, 2 and started() runs on 2. It is shared because
    // the steps run after this method may have returned. started() means that the last batch was
    // handed over, not that it was answered.
    const int lastIndex = ips.size() - 1;
    auto count = std::make_shared<int>(0);
    runStepped(this, ips, [this, startTime, funcNames, started, count, lastIndex](const QString &ip) {
        QStringList cmds;
        for (const QString &name : funcNames) {
            // The key of a command depends on the projector. A name without a key for this one is
            // left out, so batches of one run can differ in length.
            const QString key = mRegistry->catalogue().cmdName2opByIP(name, ip);
            if (!key.isEmpty())
                cmds << QStringLiteral("op ") + key + QStringLiteral(" ?");
        }
        qDebug() << "[sendMyTcpCmdsByNameAllIP]" << ip << cmds;
        // Each projector gets a console task of its own; from here its batch is known by the stamp
        // returned, not by startTime.
        const QTime stamp = mConsole->addTask(startTime);
        mStatusLine->showStatusBar(QCoreApplication::translate("MainWindow", "Check All"), cmds);
        sendMyTcpCmds(stamp, ip, cmds, configuredPort(), true);
        if ((*count)++ == lastIndex && started)
            started();
    });
}

void ProjectorLink::queryStatus(const QString &ip, int port, std::function<void(int)> done)
{
    if (mRegistry->connectedIPs().isEmpty()) {
        // Even this early answer comes from the event loop, so done() never runs inside
        // queryStatus() and callers can rely on one order. -2 means that no projector at all is
        // connected and nothing was sent.
        QTimer::singleShot(0, this, [done] {
            if (done)
                done(-2);
        });
        return;
    }
    // A connection of its own, outside the command guard: a query here is neither held nor dropped
    // as a repeat. The limits are in milliseconds and must be set before start(); powerNext() asks
    // one projector after the other, so they add up over a long list.
    auto *exchange = new StatusExchange(ip, portOf(ip, port), QStringLiteral("op status ?\r\n"), this);
    exchange->connectMs = 300;
    exchange->writeMs = 300;
    exchange->readMs = 300;
    // The queued connection has the handler run from the event loop, and deleteLater() keeps the
    // exchange alive until the handler has returned.
    connect(exchange, &StatusExchange::finished, this, [this, exchange, ip, done](const QStringList &parts) {
        exchange->deleteLater();
        QStringList reply = parts;
        if (!reply.isEmpty())
            reply.last().remove(QLatin1Char('\0'));
        // The reply goes to the registry before done() is called, so a callback may read the new
        // state there, as powerNext() does.
        const int status = mRegistry->reportStatusReply(ip, reply);
        if (done)
            done(status);
    }, Qt::QueuedConnection);
    exchange->start();
}

void ProjectorLink::slotGetStatusCmd(QString ip)
{
    // Unlike queryStatus() this takes the guarded way: a repeat may be held or dropped, and the
    // answer arrives through sigCmdResult.
    sendMyTcpCmd(ip, QStringLiteral("op status ?"), configuredPort());
}

// ------------------------------------------------------ power, shutter, input

void ProjectorLink::sendPower(const QString &ip, bool on, std::function<void()> sent)
{
    // sent() follows once the command was passed to the sender, whether or not the guard let it
    // through; it says nothing about the projector's answer. With the link as context, nothing
    // runs after the link is gone.
    QTimer::singleShot(powerSchedule.powerDelayMs, this, [this, ip, on, sent] {
        sendMyTcpCmd(ip, on ? QStringLiteral("op power.on") : QStringLiteral("op power.off"), configuredPort());
        if (sent)
            sent();
    });
}

void ProjectorLink::sendPowerOn(const QString &ip)
{
    // Asks nothing and plans no later checks; slotSetPower() does both.
    sendPower(ip, true);
}

void ProjectorLink::sendPowerOff(const QString &ip)
{
    sendPower(ip, false);
}

void ProjectorLink::slotSetPower(QString sIP, bool flag)
{
    // The question is put only while the current group has an enabled schedule. A refusal returns
    // before anything is sent or planned.
    if (mHost->groupHasEnabledSchedule(mRegistry->currentGroup())) {
        const QString title = flag ? QCoreApplication::translate("MainWindow", "Power On")
                                   : QCoreApplication::translate("MainWindow", "Power Off");
        const QString text =
            QCoreApplication::translate("MainWindow", "Scheduling is on.") + QStringLiteral("\r\n")
            + (flag ? QCoreApplication::translate("MainWindow", "Are you sure you want to turn on this projector ?")
                    : QCoreApplication::translate("MainWindow", "Are you sure you want to turn off this projector ?"))
            + QStringLiteral("\n")
            + QCoreApplication::translate("MainWindow", "Please wait for status update if you click [Ok].");
        if (!mHost->confirm(title, text))
            return;
    }
    // The checks count from the command.
    sendPower(sIP, flag, [this, sIP, flag] {
        // Each entry is a delay in milliseconds, counted from the moment the command went out and
        // not from the click, so powerDelayMs does not shorten it.
        const QList<int> checks = flag ? powerSchedule.onByIP : powerSchedule.offByIP;
        // The task panel showing the projector reads it again as its state
        // changes (the window follows the registry's states).
        for (int at : checks)
            QTimer::singleShot(at, this, [this, sIP] { emit sigNewCheckStatusByIP(true, sIP); });
    });
}

void ProjectorLink::powerProjectors(const QStringList &ips, bool on,
                                    std::function<void(const PowerRunOutcome &)> done)
{
    // One projector after the other: its state asked, then its command; the
    // checks of all of them follow the last one.
    auto outcome = std::make_shared<PowerRunOutcome>();
    // Started from the event loop, so done() never runs inside this call, not even for an empty
    // list. All steps of the chain write to the one shared outcome.
    QTimer::singleShot(0, this, [this, ips, on, outcome, done] { powerNext(ips, 0, on, outcome, done); });
}

void ProjectorLink::powerNext(const QStringList &ips, int index, bool on, std::shared_ptr<PowerRunOutcome> outcome,
                              std::function<void(const PowerRunOutcome &)> done)
{
    // The end of the chain. The checks are planned here once for the whole run, also when some or
    // all projectors were left out, and done() does not wait for them.
    if (index >= ips.size()) {
        for (int at : (on ? powerSchedule.onAll : powerSchedule.offAll))
            QTimer::singleShot(at, this, [this] { emit sigNewCheckStatus(true); });
        if (done)
            done(*outcome);
        return;
    }
    const QString ip = ips.at(index);
    // The next step always starts from a callback run by the event loop, so a long list does not
    // nest calls. With three projectors of which the second reports code 4, the first and third
    // get the command, the second goes into inError, and index 3 ends the run.
    queryStatus(ip, configuredPort(), [this, ips, index, on, ip, outcome, done](int) {
        // The state is read from the registry and not from the callback's argument.
        const int code = mRegistry->statusCode(ip);
        const QString turning = on ? QCoreApplication::translate("MainWindow", "Turning On:")
                                   : QCoreApplication::translate("MainWindow", "Turning Off:");
        // A projector in error gets no command; the run goes on with the next one without the
        // power delay.
        if (code == 4) {
            mConsole->displayLogMessage(QCoreApplication::translate("MainWindow", "Error:") + ip);
            outcome->inError << ip;
            powerNext(ips, index + 1, on, outcome, done);
            return;
        }
        // Code 4 is dealt with above, so this is any code outside 0 to 4. The projector is noted
        // as silent but still gets the command, so there is no return here.
        if (code < 0 || code > 3) {
            const QString line = QCoreApplication::translate("MainWindow", "No Answer@") + ip;
            mConsole->displayLogMessage(line);
            mStatusLine->showStatusBarMessage(line, 0);
            outcome->noAnswer << ip;
        }
        mConsole->displayLogMessage(turning + ip);
        // The next projector is asked only after this one's command was handed over, so each one
        // switched takes its query time plus powerDelayMs.
        sendPower(ip, on, [this, ips, index, on, outcome, done] { powerNext(ips, index + 1, on, outcome, done); });
    });
}

void ProjectorLink::powerOnProjectors(const QStringList &ips)
{
    powerProjectors(ips, true);
}

void ProjectorLink::powerOffProjectors(const QStringList &ips)
{
    powerProjectors(ips, false);
}

void ProjectorLink::powerGroup(const QString &group, bool on)
{
    // A null name stands for the current group; an empty name that is not null is taken as given.
    const bool current = group.isNull();
    const QString name = current ? mRegistry->currentGroup() : group;
    const QString text =
        QCoreApplication::translate("MainWindow", "Group") + QStringLiteral(" : ") + name + QStringLiteral("\n\n")
        + (on ? QCoreApplication::translate("MainWindow", "Do you want to switch on all projectors of this group ?")
              : QCoreApplication::translate("MainWindow", "Do you want to switch off all projectors of this group ?"))
        + QStringLiteral("\n")
        + QCoreApplication::translate("MainWindow", "Please wait for status update if you click [Ok].");
    // Nothing has been logged or sent up to here, so a refusal leaves no trace.
    if (!mHost->confirm(on ? QCoreApplication::translate("MainWindow", "Power On")
                           : QCoreApplication::translate("MainWindow", "Power Off"),
                        text))
        return;
    mConsole->displayLogMessage((on ? QCoreApplication::translate("MainWindow", "--- Group Power On ---")
                                 : QCoreApplication::translate("MainWindow", "--- Group Power Off ---"))
                             + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    // The user asked for the whole group: who did not take part is said once
    // the last command went out, the addresses a few to a line (the box does
    // not wrap its lines).
    powerProjectors(mHost->groupIPs(name), on, [this, name, on](const PowerRunOutcome &outcome) {
        // This runs after the last command, perhaps long after the question. The name was captured
        // at the start, so the report stays right if another group has been chosen since. It has
        // up to two paragraphs, and no box appears when both lists are empty.
        QStringList said;
        if (!outcome.noAnswer.isEmpty())
            said << QCoreApplication::translate("MainWindow",
                                                "These projectors did not answer when their state was asked before the "
                                                "command:")
                        + QLatin1Char('\n') + addressLines(outcome.noAnswer) + QLatin1Char('\n')
                        + QCoreApplication::translate("MainWindow", "The command was sent to them anyway; check that they "
                                                                    "are connected and have power.");
        if (!outcome.inError.isEmpty())
            said << QCoreApplication::translate("MainWindow", "These projectors report an error and were not switched:")
                        + QLatin1Char('\n') + addressLines(outcome.inError);
        if (!said.isEmpty())
            mHost->notify(on ? QCoreApplication::translate("MainWindow", "Power On")
                             : QCoreApplication::translate("MainWindow", "Power Off"),
                          QCoreApplication::translate("MainWindow", "Group") + QStringLiteral(" : ") + name
                              + QStringLiteral("\n\n") + said.join(QStringLiteral("\n\n")));
    });
}

void ProjectorLink::powerOnCurrentGroup()
{
    powerGroup(QString(), true);
}

void ProjectorLink::powerOffCurrentGroup()
{
    powerGroup(QString(), false);
}

void ProjectorLink::powerOffGroup(const QString &group)
{
    // powerGroup() reads a null name as the current group. Replacing null by a string that is not
    // null keeps this call from switching off the current group instead.
    powerGroup(group.isNull() ? QStringLiteral("") : group, false);
}

void ProjectorLink::sendShutter(const QString &ip, int value)
{
    // An empty key means that the catalogue has no shutter command for this projector; it is then
    // passed over without a message.
    const QString key = mRegistry->catalogue().cmdName2opByIP(QStringLiteral("Shutter"), ip);
    if (key.isEmpty() || ip.isEmpty())
        return;
    // Two values sent shortly after each other share one guard slot, as only the text up to the
    // equals sign counts.
    sendMyTcpCmd(ip, QStringLiteral("op %1 = %2").arg(key).arg(value), configuredPort());
}

void ProjectorLink::sendShutterToIPs(const QStringList &ips, int value)
{
    for (const QString &ip : ips)
        sendShutter(ip, value);
}

void ProjectorLink::setShutterOfSelectedIPs(int value)
{
    // The addresses are those of the current group, asked for at each call.
    sendShutterToIPs(mHost->groupIPs(mRegistry->currentGroup()), value);
}

bool ProjectorLink::sendInputSelect(const QString &ip, const QString &inputName)
{
    const QString key = mRegistry->catalogue().cmdName2opByIP(QStringLiteral("Input Select"), ip);
    if (key.isEmpty() || ip.isEmpty())
        return false;
    const QStringList labels = mRegistry->catalogue().getCmdItemListByIP(key, 2, ip);
    // The value sent is the position of the label in this projector's own list, so one input name
    // can mean different numbers on different projectors. If it is found second, the command ends
    // in "= 1".
    const int index = CommandLink::findInputLabel(labels, inputName);
    if (index < 0)
        return false;
    // The guard's answer is not looked at: true means that the projector has this input, not that
    // the command went out.
    sendMyTcpCmd(ip, QStringLiteral("op %1 = %2").arg(key).arg(index), configuredPort());
    return true;
}

QStringList ProjectorLink::sendInputSelectToIPs(const QStringList &ips, const QString &inputName)
{
    // Collects the projectors that have no input command or no such label; the others have been
    // given their command by the time this returns.
    QStringList without;
    for (const QString &ip : ips) {
        if (!sendInputSelect(ip, inputName))
            without << ip;
    }
    return without;
}

void ProjectorLink::setInputOfSelectedIPs(const QString &inputName)
{
    // Read once, so that the message names the group whose addresses were used even if the choice
    // changes before it is shown.
    const QString group = mRegistry->currentGroup();
    const QStringList without = sendInputSelectToIPs(mHost->groupIPs(group), inputName);
    if (without.isEmpty())
        return;
    // Said once the choice's handler has returned: the commands to the
    // others are on their way.
    QTimer::singleShot(0, this, [this, group, inputName, without] {
        mHost->notify(QCoreApplication::translate("MainWindow", "Input"),
                      QCoreApplication::translate("MainWindow", "Group") + QStringLiteral(" : ") + group
                          + QStringLiteral("\n\n")
                          + QCoreApplication::translate("MainWindow",
                                                        "These projectors have no input \"%1\" and were not switched:")
                                .arg(inputName)
                          + QLatin1Char('\n') + addressLines(without));
    });
}

// -------------------------------------------------------------- batch ends

void ProjectorLink::slotMySocketEnding(int index, int count, int error, QString text)
{
    // Called with the progress and the end of each batch. Codes above 900 are failures and are
    // dealt with first, whatever the index; below that, an index under the count is only progress,
    // and the rest is a batch answered in full.
    if (error == 999) {
        // Only the time-out text names the projector; the report of the
        // replies collected so far that may follow it is not a second time-out.
        const QString ip = CommandLink::timeoutTextAddress(text);
        if (!ip.isEmpty())
            emit sigStatusTimedOut(ip);
    }

    if (error > 900) {
        qDebug() << QStringLiteral("(%1/%2)Err:%3 Msg:%4").arg(index).arg(count).arg(error).arg(text);
        const QString line = QStringLiteral("(%1/%2)").arg(index).arg(count) + text;
        // The first failure ends a Check All run: the texts gathered so far are printed with this
        // line last, and the state is reset for the next run. Batches that end later are then
        // treated as single ones.
        if (mCheckAllRunning) {
            endingLines << line;
            mConsole->displayLogMessage(QString());
            for (const QString &l : qAsConst(endingLines))
                mConsole->displayLogMessage(l);
            endingCount = 0;
            endingLines.clear();
            mCheckAllRunning = false;
        } else {
            mConsole->displayLogMessage(line);
        }
        mStatusLine->hideBatchProgress();
        return;
    }
    // Still under way, for instance 2 of 5: this must return before the end handling, or the batch
    // would be counted and its progress display hidden too early.
    if (index < count) {
        qDebug() << QStringLiteral("(%1/%2) %3").arg(index).arg(count).arg(text);
        return;
    }

    // Error records are saved only from batches of two or more commands; a single read of such a
    // key is just written to the debug output.
    if (text.contains(QLatin1String("OP PRERR.")) && count >= 2) {
        qDebug() << "PRERR LOGS:\n" << text;
        const QStringList parts = text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
        if (!parts.isEmpty()) {
            // Named after the projector that sent the record.
            const QString ip = CommandLink::batchTextAddress(text);
            mHost->saveLogFile(ip + QStringLiteral("_PRERRLOG.txt"), CommandLink::errorRecordLines(ip, text));
        }
    } else {
        qDebug() << QStringLiteral("(%1/%2)Err:%3 Msg:%4").arg(index).arg(count).arg(error).arg(text);
    }
    mStatusLine->showStatusBarMessage(QStringLiteral("%1 ").arg(count)
                                    + QCoreApplication::translate("MainWindow", "commands executed!"),
                                3000);
    if (mCheckAllRunning) {
        ++endingCount;
        // The number is asked again at each end, so the goal follows projectors that come or go
        // during the run. If it falls from 4 to 2 while batches finish, the third end still
        // satisfies the comparison, where a test for equality would miss it.
        const int connected = mRegistry->connectedIPs().size();
        qDebug() << "Ending Count:" << endingCount << connected;
        endingLines << text;
        if (endingCount >= connected) {
            mConsole->displayLogMessage(QString());
            for (const QString &l : qAsConst(endingLines))
                mConsole->displayLogMessage(QStringLiteral("<<<<<< ") + l);
            endingCount = 0;
            endingLines.clear();
            mCheckAllRunning = false;
        }
    }
    // Reached only by a batch answered in full; the failure branch hides the progress itself
    // before it returns.
    mStatusLine->hideBatchProgress();
}

