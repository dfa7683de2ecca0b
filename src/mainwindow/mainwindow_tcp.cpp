// The main window's command link: senders, power, shutter and input commands,
// and the end handler of every connection the main window starts.
#include "mainwindow.h"
#include "widgets/ConsoleWidget.h"

#include "common/EventWait.h"
#include "common/SteppedLoop.h"
#include "common/globals.h"
#include "consolelog/ConsoleLog.h"
#include "link/MyTcpSocket.h"
#include "link/SendGuard.h"
#include "link/TcpPortRule.h"
#include "log/QsLog.h"
#include "widgets/CMsgBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTcpSocket>
#include <QTimer>

namespace {
// What the same-projector guard treats as "the same setting": a write is
// identified by its key, a read or an action by its whole text.
QString guardSlot(const QString &cmd)
{
    // Spacing and case do not matter, so "OP  Shutter = 1" gives the slot "op shutter =", and so
    // does a write of 0. "op status ?" has no equals sign and stays whole. A space before the sign
    // still counts: "op x=1" and "op x = 1" land in different slots.
    const QString s = cmd.simplified().toLower();
    const int eq = s.indexOf(QLatin1Char('='));
    return eq >= 0 ? s.left(eq + 1) : s;
}
} // namespace

void MainWindow::initCommandLink()
{
    // Named, as the window's other parts are, so that they can be found.
    mCmdGuard = new SendGuard(this);
    // Single commands and batches have a guard each, so a held batch and a held single command
    // never compete for the same slot.
    mCmdGuard->setObjectName(QStringLiteral("commandGuard"));
    mCmdsGuard = new SendGuard(this);
    mCmdsGuard->setObjectName(QStringLiteral("batchGuard"));
    // The projector's own catalogue decides: a function it does not list is
    // not sent to that projector.
    linkHooks.cmdName2opByIP = [this](const QString &name, const QString &ip) { return cmdName2opByIP(name, ip); };
    linkHooks.valueLabelsByIP = [this](const QString &key, const QString &ip) {
        return getCmdItemListByIP(key, 2, ip);
    };
    // The box runs modally, so the caller stands still until it is answered. Closing it any other
    // way than with Ok counts as a refusal.
    linkHooks.confirm = [this](const QString &title, const QString &text) {
        CMsgBox box(this);
        box.setTitle(title);
        box.setText(text);
        box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        box.setMinimizeButtonVisible(false);
        box.setMaximizeButtonVisible(false);
        box.resize(540, 200);
        return box.exec() == QDialogButtonBox::Ok;
    };
    // These defaults yield no projectors and no name: as long as they stand, a group action loops
    // over an empty list and sends nothing.
    linkHooks.currentGroupIPs = [] { return QStringList(); };
    linkHooks.groupIPs = [](const QString &) { return QStringList(); };
    linkHooks.currentTreeItemText = [] { return QString(); };
    connect(this, &MainWindow::sigGetStatusCmd, this, &MainWindow::slotGetStatusCmd);
}

// ---------------------------------------------------------------- senders

int MainWindow::getTcpPortByIP(const QString &ip) const
{
    // value() gives a default entry for an unknown address and adds nothing to the map, so the
    // rule then decides between that entry's port and the configured one.
    return tcpPortByRule(mapPJNet.value(ip).port, mSettings.tcpPort());
}

void MainWindow::delayMs(int ms)
{
    waitWithEvents(ms);
}

// Both senders end here, once their guard has let the commands through. Each call opens a socket
// of its own, and the projector's own entry takes part in choosing the port, so the port argument
// is not necessarily the one used.
void MainWindow::startLinkBatch(const QTime &startTime, const QString &ip, const QStringList &cmds, int port,
                                int timeoutMs, bool taskLog)
{
    auto *sock = new MyTcpSocket(this);
    connect(sock, &MyTcpSocket::sendLog, this, &MainWindow::displayLogMessage);
    connect(sock, &MyTcpSocket::sendStatus, this, &MainWindow::displayStatusMessage);
    // The address comes from the capture, not from the signal's first argument. The watchdog is
    // stopped before the reply is handled, so that slow handling cannot count as a time-out.
    connect(sock, &MyTcpSocket::sigCmdResult, this, [this, sock, ip](const QString &, const QString &reply) {
        sock->stopWatchDog();
        slotCmdResult(ip, reply);
    });
    connect(sock, &MyTcpSocket::sigMySocketEnding, this, &MainWindow::slotMySocketEnding);
    if (taskLog)
        connect(sock, &MyTcpSocket::sigLogFile, this, &MainWindow::slotLogFile);
    // An invalid time means the caller has no console task; the socket then keeps the start time
    // it already has.
    if (startTime.isValid())
        sock->startTime = startTime;
    // The list has to be in place before start(), which is handed only the address, port and
    // time-out.
    sock->cmdList = cmds;
    sock->start(ip, tcpPortByRule(mapPJNet.value(ip).port, port), timeoutMs);
}

// Returns true when the command went out or is held by the guard to go out later, and false when
// it was dropped or when the address or command is empty.
bool MainWindow::sendMyTcpCmd(const QString &ip, const QString &cmd, int port)
{
    if (ip.isEmpty() || cmd.isEmpty())
        return false;
    // The match ignores case and needs no space before the question mark, so the "op status?"
    // repeats sent after a time-out get the status time-out as well.
    const int timeoutMs = cmd.contains(QLatin1String("op status"), Qt::CaseInsensitive) ? statusTimings.statusQueryMs
                                                                                 : MyTcpSocket::DefaultTimeoutMs;
    // Everything is captured by value because the guard may run this after the method has
    // returned.
    auto send = [this, ip, cmd, port, timeoutMs] { startLinkBatch(QTime(), ip, {cmd}, port, timeoutMs, false); };
    const QString slot = guardSlot(cmd);
    if (!mCmdGuard->admit(ip, slot, cmd, send))
        return mCmdGuard->isHeld(ip, slot);
    send();
    return true;
}

void MainWindow::sendMyTcpCmds(const QTime &startTime, const QString &ip, const QStringList &cmds, int port,
                               bool flag)
{
    Q_UNUSED(flag)
    if (ip.isEmpty() || cmds.isEmpty())
        return;
    QStringList guardSlots;
    for (const QString &c : cmds)
        guardSlots << guardSlot(c);
    // The slot of a batch is the slots of its commands in order: "op a = 1" and "op b ?" give "op
    // a =|op b ?". The same commands in another order are therefore a different batch.
    const QString slot = guardSlots.join(QLatin1Char('|'));
    const QString key = ip + QLatin1Char('\n') + slot;
    auto send = [this, startTime, ip, cmds, port, key] {
        // Matters when the guard runs a held batch later: the entry is removed only if it still
        // carries this batch's start time, so a newer batch waiting under the same key keeps its
        // own.
        if (mHeldBatchStarts.value(key) == startTime)
            mHeldBatchStarts.remove(key);
        startLinkBatch(startTime, ip, cmds, port, 8000, true);
    };
    // A batch the guard drops (the same as what just went out) or replaces
    // (a newer one of the same setting) never runs: its console task ends
    // here, so that none stays open.
    const QTime heldBefore = mHeldBatchStarts.take(key);
    // The guard gets the full text next to the slot, so it can tell a repeat with the same values
    // from a new value for the same settings.
    const bool now = mCmdsGuard->admit(ip, slot, cmds.join(QLatin1Char('\n')), send);
    if (heldBefore.isValid()) // sent now, replaced or dropped: the earlier one is gone
        endUnsentBatchTask(heldBefore);
    if (now) {
        send();
        return;
    }
    // Remembering the start time lets the next batch with this key close this one's console task
    // if it takes its place.
    if (mCmdsGuard->isHeld(ip, slot))
        mHeldBatchStarts.insert(key, startTime);
    else
        endUnsentBatchTask(startTime);
}

void MainWindow::endUnsentBatchTask(const QTime &startTime)
{
    // A task is known by its start time, down to the millisecond, and the end line carries it
    // after the @, as in "--- <END> ---@10:15:30.250". A time that is not among the listed tasks
    // writes nothing, so no stray end line appears.
    if (startTime.isValid() && mConsoleLog && mConsoleLog->listTasks().contains(startTime))
        displayLogMessage(QStringLiteral("--- <END> ---@") + startTime.toString(QStringLiteral("hh:mm:ss.zzz")));
}

// Asks every connected projector for the named functions, one projector per step, and calls
// started once the last one has been handed over. That says nothing about replies:
// slotMySocketEnding gathers those while mCheckAllRunning is set.
void MainWindow::sendMyTcpCmdsByNameAllIP(QTime startTime, const QStringList &funcNames,
                                          std::function<void()> started)
{
    mCheckAllRunning = true;
    // Works on a copy, so a projector that connects or drops out between steps changes neither the
    // loop nor lastIndex.
    const QStringList ips = slConnectedIP;
    if (ips.isEmpty()) {
        if (started)
            started();
        return;
    }
    const int lastIndex = ips.size() - 1;
    // Shared through a pointer so that every copy of the step function counts on the same number.
    // With three projectors lastIndex is 2, and the values 0, 1, 2 make the third step call
    // started.
    auto count = std::make_shared<int>(0);
    runStepped(this, ips, [this, startTime, funcNames, started, count, lastIndex](const QString &ip) {
        QStringList cmds;
        for (const QString &name : funcNames) {
            // The key is looked up per projector, as the same function name can have another key,
            // or none, in another projector's catalogue.
            const QString key = linkHooks.cmdName2opByIP ? linkHooks.cmdName2opByIP(name, ip) : QString();
            if (!key.isEmpty())
                cmds << QStringLiteral("op ") + key + QStringLiteral(" ?");
        }
        qDebug() << "[sendMyTcpCmdsByNameAllIP]" << ip << cmds;
        // The stamp that addTask returns, not startTime, goes on with the batch, since the end
        // line must name the task by it.
        const QTime stamp = mConsoleLog->addTask(startTime);
        showStatusBar(tr("Check All"), cmds);
        sendMyTcpCmds(stamp, ip, cmds, mSettings.tcpPort(), true);
        if ((*count)++ == lastIndex && started)
            started();
    });
}

// Sends one request and blocks the calling thread for up to three waits of 300 ms. It bypasses
// both guards and the console log.
QStringList MainWindow::sendTcpCmdSync(const QString &ip, int port, const QString &request)
{
    QTcpSocket socket;
    socket.connectToHost(ip, quint16(tcpPortByRule(mapPJNet.value(ip).port, port)));
    // A failed connection gives an empty list, whereas a connected projector that stays silent
    // gives a list with one empty string. Callers should check the size before reading the value
    // part.
    if (!socket.waitForConnected(300))
        return {};
    socket.write(request.toLatin1());
    socket.waitForBytesWritten(300);
    socket.waitForReadyRead(300);
    QByteArray data = socket.readAll();
    socket.close();
    // Only the text before the first zero byte is used.
    const int nul = data.indexOf('\0');
    if (nul >= 0)
        data.truncate(nul);
    // Spaces around the sign stay in the parts: "a = 1" becomes "a " and " 1". A value that itself
    // contains an equals sign is split into further parts.
    return QString::fromUtf8(data).split(QLatin1Char('='), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

void MainWindow::slotGetStatusCmd(QString ip)
{
    sendMyTcpCmd(ip, QStringLiteral("op status ?"), mSettings.tcpPort());
}

// ------------------------------------------------------ power, shutter, input

void MainWindow::sendPowerOn(const QString &ip)
{
    // The pause comes before each send, so a loop over several projectors spaces their commands by
    // at least this delay instead of switching them all at once.
    delayMs(powerSchedule.powerDelayMs);
    sendMyTcpCmd(ip, QStringLiteral("op power.on"), mSettings.tcpPort());
}

void MainWindow::sendPowerOff(const QString &ip)
{
    delayMs(powerSchedule.powerDelayMs);
    sendMyTcpCmd(ip, QStringLiteral("op power.off"), mSettings.tcpPort());
}

void MainWindow::slotSetPower(QString sIP, bool flag)
{
    // Without the hook no question is asked and the command goes straight out.
    if (linkHooks.groupHasEnabledSchedule && linkHooks.groupHasEnabledSchedule(currentGroupName)) {
        const QString title = flag ? tr("Power On") : tr("Power Off");
        const QString text = tr("Scheduling is on.") + QStringLiteral("\r\n")
                             + (flag ? tr("Are you sure you want to turn on this projector ?")
                                     : tr("Are you sure you want to turn off this projector ?"))
                             + QStringLiteral("\n") + tr("Please wait for status update if you click [Ok].");
        // Here a missing hook counts as a refusal: when a question is due and cannot be asked,
        // nothing is sent.
        if (!linkHooks.confirm || !linkHooks.confirm(title, text))
            return;
    }
    if (flag)
        sendPowerOn(sIP);
    else
        sendPowerOff(sIP);
    // The timers start after the send and its delay. With a check at 5000 and a refresh offset of
    // 1000, the status is asked for after 5 s and the task panel refreshed after 6 s.
    const QList<int> checks = flag ? powerSchedule.onByIP : powerSchedule.offByIP;
    const int refreshAfter = flag ? powerSchedule.onRefreshAfterMs : powerSchedule.offRefreshAfterMs;
    for (int at : checks) {
        QTimer::singleShot(at, this, [this, sIP] { emit sigNewCheckStatusByIP(true, sIP); });
        QTimer::singleShot(at + refreshAfter, this, [this, sIP] { refreshTaskPanel(sIP); });
    }
}

void MainWindow::powerProjectors(const QStringList &ips, bool on)
{
    QCoreApplication::processEvents();
    for (const QString &ip : ips) {
        // The status is queried first, so that the code read below follows a fresh query rather
        // than an earlier poll.
        queryStatusBlocking(ip, mSettings.tcpPort());
        QCoreApplication::processEvents();
        const int code = getProjectorStatusCode(ip);
        const QString turning = on ? tr("Turning On:") : tr("Turning Off:");
        if (code == 4) {
            displayLogMessage(tr("Error:") + ip);
            continue;
        }
        // Only code 4 skips a projector. A code outside 0 to 4 is reported as no answer, and the
        // power command is still sent.
        if (code < 0 || code > 3) {
            const QString line = tr("No Answer@") + ip;
            displayLogMessage(line);
            statusBar()->showMessage(line);
        }
        displayLogMessage(turning + ip);
        if (on)
            sendPowerOn(ip);
        else
            sendPowerOff(ip);
    }
    // These checks cover all projectors at once and are timed from the end of the loop, so one set
    // is enough however long the list is.
    for (int at : (on ? powerSchedule.onAll : powerSchedule.offAll))
        QTimer::singleShot(at, this, [this] { emit sigNewCheckStatus(true); });
}

void MainWindow::powerOnProjectors(const QStringList &ips)
{
    powerProjectors(ips, true);
}

void MainWindow::powerOffProjectors(const QStringList &ips)
{
    powerProjectors(ips, false);
}

void MainWindow::powerGroup(const QString &group, bool on)
{
    // A null name, not an empty one, stands for the current group. The public wrappers depend on
    // this difference.
    const bool current = group.isNull();
    const QString name = current ? (linkHooks.currentTreeItemText ? linkHooks.currentTreeItemText() : QString())
                                 : group;
    const QString text = tr("Group") + QStringLiteral(" : ") + name + QStringLiteral("\n\n")
                         + (on ? tr("Do you want to switch on all projectors of this group ?")
                               : tr("Do you want to switch off all projectors of this group ?"))
                         + QStringLiteral("\n") + tr("Please wait for status update if you click [Ok].");
    if (!linkHooks.confirm || !linkHooks.confirm(on ? tr("Power On") : tr("Power Off"), text))
        return;
    displayLogMessage((on ? tr("--- Group Power On ---") : tr("--- Group Power Off ---"))
                      + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    QStringList ips;
    // The addresses are fetched after the question is answered, so they reflect the group as it is
    // at that moment.
    if (current)
        ips = linkHooks.currentGroupIPs ? linkHooks.currentGroupIPs() : QStringList();
    else
        ips = linkHooks.groupIPs ? linkHooks.groupIPs(name) : QStringList();
    powerProjectors(ips, on);
}

void MainWindow::powerOnCurrentGroup()
{
    powerGroup(QString(), true);
}

void MainWindow::powerOffCurrentGroup()
{
    powerGroup(QString(), false);
}

void MainWindow::powerOnGroup(const QString &group)
{
    // A null name is turned into an empty, non-null one; otherwise powerGroup would switch the
    // current group instead of the one asked for.
    powerGroup(group.isNull() ? QStringLiteral("") : group, true);
}

void MainWindow::powerOffGroup(const QString &group)
{
    powerGroup(group.isNull() ? QStringLiteral("") : group, false);
}

void MainWindow::sendShutter(const QString &ip, int value)
{
    // An empty key means the projector's catalogue has no shutter function, and nothing is sent to
    // it.
    const QString key = linkHooks.cmdName2opByIP ? linkHooks.cmdName2opByIP(QStringLiteral("Shutter"), ip) : QString();
    if (key.isEmpty() || ip.isEmpty())
        return;
    // Since the slot ends at the equals sign, opening and closing the same projector's shutter
    // share one slot in the guard.
    sendMyTcpCmd(ip, QStringLiteral("op %1 = %2").arg(key).arg(value), mSettings.tcpPort());
}

void MainWindow::sendShutterToIPs(const QStringList &ips, int value)
{
    for (const QString &ip : ips)
        sendShutter(ip, value);
}

void MainWindow::setShutterOfSelectedIPs(int value)
{
    sendShutterToIPs(linkHooks.currentGroupIPs ? linkHooks.currentGroupIPs() : QStringList(), value);
}

void MainWindow::sendInputSelect(const QString &ip, const QString &inputName)
{
    const QString key =
        linkHooks.cmdName2opByIP ? linkHooks.cmdName2opByIP(QStringLiteral("Input Select"), ip) : QString();
    if (key.isEmpty() || ip.isEmpty())
        return;
    const QStringList labels = linkHooks.valueLabelsByIP ? linkHooks.valueLabelsByIP(key, ip) : QStringList();
    // The position in the label list is the value sent: a name that matches the third label goes
    // out as 2. The list must therefore keep the catalogue's order, and a name without a match
    // sends nothing.
    const int index = CommandLink::findInputLabel(labels, inputName);
    if (index < 0)
        return;
    sendMyTcpCmd(ip, QStringLiteral("op %1 = %2").arg(key).arg(index), mSettings.tcpPort());
}

void MainWindow::sendInputSelectToIPs(const QStringList &ips, const QString &inputName)
{
    for (const QString &ip : ips)
        sendInputSelect(ip, inputName);
}

void MainWindow::setInputOfSelectedIPs(const QString &inputName)
{
    sendInputSelectToIPs(linkHooks.currentGroupIPs ? linkHooks.currentGroupIPs() : QStringList(), inputName);
}

// -------------------------------------------------------------- batch ends

void MainWindow::slotMySocketEnding(int index, int count, int error, QString text)
{
    if (error == 999) {
        // Only the time-out text names the projector; the report of the
        // replies collected so far that may follow it is not a second time-out.
        const QString ip = CommandLink::timeoutTextAddress(text);
        if (!ip.isEmpty()) {
            const int follow = powerSchedule.followUpMs;
            // An address not seen before gets a new entry of 0, which matches neither branch, so
            // only a projector already in state 1 or 2 reacts to a time-out.
            int &state = mCheckStatusState[ip];
            // The first time-out moves 1 to 2 and repeats the query after followUpMs. A second one
            // in state 2 reports -1 as the status, and the state becomes 5 after the same delay.
            if (state == 1) {
                qDebug() << "slotMySocketEnding  mCheckStatusState  <GetStatus>";
                if (ip == clickedIP && linkHooks.setSignalControlsEnabled)
                    linkHooks.setSignalControlsEnabled(false);
                state = 2;
                QTimer::singleShot(follow, this, [this, ip] { sendMyTcpCmd(ip, QStringLiteral("op status?"), mSettings.tcpPort()); });
            } else if (state == 2) {
                qDebug() << "slotMySocketEnding  mCheckStatusState  <GetStatus1>";
                emit sigGotReturnStatusValue(ip, QStringLiteral("-1"));
                // The entry is looked up again by address, because the reference above must not be
                // used once this method has returned.
                QTimer::singleShot(follow, this, [this, ip] { mCheckStatusState[ip] = 5; });
            }
            // The same two steps for the tree click, kept in one state for the whole window and
            // not per address; it ends at 0, not 5.
            if (mClickTreeState == 1) {
                qDebug() << "slotMySocketEnding  mClickTreeState  <GetStatus>";
                if (linkHooks.setSignalControlsEnabled)
                    linkHooks.setSignalControlsEnabled(false);
                mClickTreeState = 2;
                QTimer::singleShot(follow, this, [this, ip] { sendMyTcpCmd(ip, QStringLiteral("op status?"), mSettings.tcpPort()); });
            } else if (mClickTreeState == 2) {
                qDebug() << "slotMySocketEnding  mClickTreeState  <GetStatus1>";
                emit sigGotReturnStatusValue(ip, QStringLiteral("-1"));
                QTimer::singleShot(follow, this, [this] { mClickTreeState = 0; });
            }
        }
    }

    // Takes in 999 too, so a time-out handled above is also logged here and hides the progress
    // display.
    if (error > 900) {
        qDebug() << QStringLiteral("(%1/%2)Err:%3 Msg:%4").arg(index).arg(count).arg(error).arg(text);
        const QString line = QStringLiteral("(%1/%2)").arg(index).arg(count) + text;
        // One failure ends the gathering for a check of all projectors: the lines collected so far
        // are printed with this one, and batches that end later are reported singly.
        if (mCheckAllRunning) {
            endingLines << line;
            displayLogMessage(QString());
            for (const QString &l : qAsConst(endingLines))
                displayLogMessage(l);
            endingCount = 0;
            endingLines.clear();
            mCheckAllRunning = false;
        } else {
            displayLogMessage(line);
        }
        if (mBatchLabel)
            mBatchLabel->hide();
        if (mStatusProgressBar)
            mStatusProgressBar->hide();
        return;
    }
    // A report such as 2 of 5 is only progress; what follows runs once, for the last command of
    // the batch.
    if (index < count) {
        qDebug() << QStringLiteral("(%1/%2) %3").arg(index).arg(count).arg(text);
        return;
    }

    if (text.contains(QLatin1String("OP PRERR.")) && count >= 2) {
        qDebug() << "PRERR LOGS:\n" << text;
        const QStringList parts = text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
        if (!parts.isEmpty()) {
            // Named after the projector that sent the record.
            const QString ip = CommandLink::batchTextAddress(text);
            // The whole text goes to errorRecordLines; the split above only makes sure that there
            // is something to save.
            saveLogFile(ip + QStringLiteral("_PRERRLOG.txt"), CommandLink::errorRecordLines(ip, text));
        }
    } else {
        qDebug() << QStringLiteral("(%1/%2)Err:%3 Msg:%4").arg(index).arg(count).arg(error).arg(text);
    }
    statusBar()->showMessage(QStringLiteral("%1 ").arg(count) + tr("commands executed!"), 3000);
    if (mCheckAllRunning) {
        ++endingCount;
        qDebug() << "Ending Count:" << endingCount << slConnectedIP.size();
        endingLines << text;
        // Compared with the present number of connected projectors, not the number at the start.
        // If five were asked and one drops out, the fourth ending already prints the lines, and
        // "at least" still holds if the list shrinks further.
        if (endingCount >= slConnectedIP.size()) {
            displayLogMessage(QString());
            for (const QString &l : qAsConst(endingLines))
                displayLogMessage(QStringLiteral("<<<<<< ") + l);
            endingCount = 0;
            endingLines.clear();
            mCheckAllRunning = false;
        }
    }
    if (mBatchLabel)
        mBatchLabel->hide();
    if (mStatusProgressBar)
        mStatusProgressBar->hide();
}

// ------------------------------------- task panel refresh

void MainWindow::refreshTaskPanel(const QString &ip)
{
    // The refresh is often delayed by a timer, and the projector may have gone from the connected
    // list by then.
    if (slConnectedIP.contains(ip) && linkHooks.refreshTaskPanel)
        linkHooks.refreshTaskPanel(ip);
}


