/*
 * Sends a list of commands to one projector over one connection, each after the reply to the one
 * before. start() connects, connected() writes the command at iCurrentCmdIndex, readyRead()
 * collects bytes, and takeReplies() hands complete replies to handleReply(), which reports them
 * and moves on. A watchdog guards each wait and allows one resend per command before the batch
 * ends with an error. mEnded means that the batch takes no more replies, mFinished that the end
 * was announced; finish() then has the object delete itself. cmdList must be filled before the
 * connection is up.
 */
#include "MyTcpSocket.h"

#include "link/ReplyPacer.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QTcpSocket>

namespace {
// Atomic, so sockets created in different threads draw different numbers. A tag keeps only the low
// 16 bits, so tags repeat after 65536 sockets; they serve to tell log lines apart.
QAtomicInteger<quint32> gNextTag(0x1000);

QString tooLongText()
{
    return QStringLiteral("999Reply too long!")
           + QStringLiteral(" (more than %1 bytes without a line end)").arg(MyTcpSocket::MaxLineBytes);
}
} // namespace

MyTcpSocket::MyTcpSocket(QObject *parent) : QObject(parent), replies(MaxLineBytes)
{
    mTag = quint16(gNextTag.fetchAndAddRelaxed(1));
    mysocket = new QTcpSocket(this);
    // Qt takes in at most this much before a read; a flooding peer then
    // waits in the kernel instead of in our memory.
    mysocket->setReadBufferSize(4 * MaxLineBytes);
    connect(mysocket, &QTcpSocket::connected, this, &MyTcpSocket::connected);
    connect(mysocket, &QTcpSocket::disconnected, this, &MyTcpSocket::disconnected);
    connect(mysocket, &QTcpSocket::bytesWritten, this, &MyTcpSocket::bytesWritten);
    connect(mysocket, &QTcpSocket::readyRead, this, &MyTcpSocket::readyRead);
    connect(&watchDog, &QTimer::timeout, this, &MyTcpSocket::watchDogTick);
}

MyTcpSocket::~MyTcpSocket()
{
    watchDog.stop();
    if (mysocket) {
        // Closing from the destructor reports nothing more.
        mysocket->disconnect(this);
        mysocket->abort();
    }
}

QString MyTcpSocket::connectionTag() const
{
    return QStringLiteral("%1").arg(mTag, 4, 16, QLatin1Char('0'));
}

// Gives the name a command is about: "op lens.load = 3" gives "lens.load" and "op lens.mem.3 ?"
// gives "lens.mem.3". A plain action with neither sign gives an empty key and so takes no part in
// the late-answer check.
QString MyTcpSocket::commandKey(const QString &command)
{
    QString s = command.trimmed();
    if (!s.startsWith(QLatin1String("op "), Qt::CaseInsensitive))
        return QString();
    s = s.mid(3);
    const int eq = s.indexOf(QLatin1Char('='));
    if (eq >= 0)
        return s.left(eq).trimmed();
    if (s.endsWith(QLatin1Char('?')))
        return s.left(s.size() - 1).trimmed();
    return QString();
}

// The counterpart of commandKey() for answers: "OP lens.load = 3" gives "lens.load". A line
// without "=" or without one of the known prefixes gives an empty key, and takeReplies() then
// counts it as the answer to the current command.
QString MyTcpSocket::replyKey(const QString &reply)
{
    const QString line = reply.trimmed();
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return QString();
    QString key = line.left(eq).trimmed();
    for (const char *prefix : {"OP ", "ack ", "nack "}) {
        const QLatin1String p(prefix);
        if (key.startsWith(p, Qt::CaseInsensitive))
            return key.mid(p.size()).trimmed();
    }
    return QString();
}

QString MyTcpSocket::consoleText(const QString &reply)
{
    // Collapsing blanks can bring a longer text under the limit, so up to four times the limit is
    // worth simplifying as a whole.
    if (reply.size() <= 4 * MaxConsoleChars) {
        const QString text = reply.simplified();
        if (text.size() <= MaxConsoleChars)
            return text;
    }
    // Only the head is laid out: simplifying a huge text would cost as much as
    // showing it.
    const QString head = reply.left(MaxConsoleChars).simplified();
    return head + QStringLiteral(" ... [%1 more characters]").arg(reply.size() - head.size());
}

void MyTcpSocket::start(const QString &address, int port, int timeoutMs)
{
    replies.clear();
    mLastTimeoutCmdIndex = -1;
    iTimeout = timeoutMs == 0 ? DefaultTimeoutMs : timeoutMs;
    // Armed before the connection exists, so an address that does not respond is timed out as
    // well. iTimeout has to be set first, as the tick is derived from it.
    armWatchDog();
    targetIP = address;
    if (startTime.isNull())
        startTime = QTime::currentTime();
    mysocket->connectToHost(address, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void MyTcpSocket::setPacer(ReplyPacer *pacer)
{
    mPacer = pacer;
}

void MyTcpSocket::stopWatchDog()
{
    watchDog.stop();
}

void MyTcpSocket::armWatchDog()
{
    // An eighth of the time-out, kept between 1 and 250 ms: 400 ms gives ticks of 50, 40000 ms
    // would give 5000 and is cut to 250.
    const int tick = qBound(1, iTimeout / 8, 250);
    mWaited = 0;
    mWaitClock.start();
    mSinceTick.start();
    watchDog.start(tick);
}

void MyTcpSocket::watchDogTick()
{
    // A tick that comes late tells that this thread did not run meanwhile:
    // an answer or the connection that came then is still to be taken, so
    // that time counts as two ticks only.
    const qint64 tick = watchDog.interval();
    // With a tick of 250 ms, a thread that stood still for ten seconds adds 500 ms to the wait,
    // not 10000.
    mWaited += qMin(mSinceTick.restart(), 2 * tick);
    if (mWaited < iTimeout)
        return;
    watchDog.stop();
    slotTimeoutWatchDog();
}

// Keeps the current command, whose reply is still awaited, and cuts the rest: with five commands
// and index 1, the first two remain. handleReply() notices the shorter list and ends the batch
// normally.
void MyTcpSocket::dropUnsent()
{
    if (!mEnded && iCurrentCmdIndex + 1 < cmdList.size())
        cmdList = cmdList.mid(0, iCurrentCmdIndex + 1);
}

// Besides being the slot for a new connection, this is called directly to write the next command
// and to repeat one after a time-out. An index past the end yields an empty command, and nothing
// is written.
void MyTcpSocket::connected()
{
    if (bQuit) {
        mysocket->disconnectFromHost();
        return;
    }
    const QString cmd = cmdList.value(iCurrentCmdIndex);
    if (cmd.isEmpty())
        return;
    const QString line = cmd + QStringLiteral("\r\n");
    emit sendLog(QStringLiteral(">") + line.simplified());
    mysocket->write(line.toLatin1());
    qDebug() << "[MyTcpSocket]" << mysocket->peerAddress().toString() << "writing" << line;
}

void MyTcpSocket::bytesWritten(qint64 bytes)
{
    if (bQuit) {
        mysocket->disconnectFromHost();
        return;
    }
    emit sendStatus(QStringLiteral("%1 bytes written!").arg(bytes));
    // The wait for a reply counts from the moment the bytes were written. After the end of the
    // batch the watchdog must stay off.
    if (!mEnded)
        armWatchDog();
}

void MyTcpSocket::readyRead()
{
    if (bQuit) {
        mysocket->disconnectFromHost();
        return;
    }
    // Taken on arrival, so time spent waiting in the pacer's queue is not counted as the
    // projector's. It is 0 when the watchdog was already stopped.
    const int elapsed = watchDog.isActive() ? int(mWaitClock.elapsed()) : 0;

    QByteArray bytes = mysocket->readAll();
    if (mEnded)
        return; // the batch is over: whatever still comes is dropped
    replies.append(bytes);
    if (!mPacer) {
        takeReplies(elapsed);
        return;
    }
    if (mTakePosted)
        return; // the post already waiting takes these bytes too
    mTakePosted = true;
    mPostedElapsed = elapsed;
    mPacer->post(this, targetIP, [this] { takePosted(); });
}

void MyTcpSocket::takePosted()
{
    // The flag is cleared when the post is taken or the socket abandoned, so a post that still
    // runs afterwards does nothing.
    if (!mTakePosted)
        return;
    mTakePosted = false;
    if (!mEnded)
        takeReplies(mPostedElapsed);
}

void MyTcpSocket::takeWaitingReplies()
{
    if (mTakePosted && mPacer)
        mPacer->runNow(this);
}

// Ends the batch without sigMySocketEnding, though finish() still announces the disconnection. The
// socket's signals are cut before abort(), so that disconnected() does not run and report an
// error.
void MyTcpSocket::abandon()
{
    mTakePosted = false;
    replies.clear();
    if (mFinished)
        return;
    mEnded = true;
    watchDog.stop();
    mysocket->disconnect(this);
    mysocket->abort();
    finish();
}

void MyTcpSocket::takeReplies(int elapsed)
{
    QByteArray reply;
    for (;;) {
        if (!replies.next(&reply)) {
            if (replies.overLimit())
                endWithError(tooLongText());
            return;
        }
        // Replies beyond the last command have nothing to answer and are dropped.
        if (mEnded || iCurrentCmdIndex >= cmdList.size()) {
            replies.clear();
            return;
        }
        const QString key = replyKey(QString::fromUtf8(reply));
        if (!key.isEmpty()) {
            const QString current = commandKey(cmdList.value(iCurrentCmdIndex));
            int stale = -1;
            for (int i = 0; i < mStaleKeys.size() && stale < 0; ++i) {
                if (mStaleKeys[i].compare(key, Qt::CaseInsensitive) == 0)
                    stale = i;
            }
            // A resent command may be answered twice. If command 0, "op lens.load = 3", was resent
            // and answered, a second "OP lens.load = 3" arriving during "op lens.mem.3 ?" is
            // skipped here. When the current command has the same key the two cannot be told
            // apart, and the reply counts. Each noted key is used up by one skipped reply.
            if (stale >= 0 && key.compare(current, Qt::CaseInsensitive) != 0) {
                qDebug() << "[MyTcpSocket] late answer to a resent command passed over:" << reply;
                mStaleKeys.removeAt(stale);
                continue;
            }
        }
        handleReply(reply, elapsed);
        // Several replies may come in one read. The measured wait belongs to the first, or
        // iTotalTime would count it repeatedly.
        elapsed = 0;
        if (mEnded)
            return;
    }
}

void MyTcpSocket::handleReply(const QByteArray &reply, int elapsed)
{
    const QString peer = mysocket->peerAddress().toString();
    const QString text = QString::fromUtf8(reply);
    emit sendLog(QStringLiteral("<<") + peer);
    emit sendLog(QStringLiteral("<<<") + consoleText(text));
    emit sendLog(QStringLiteral("TCP:%1 Cmd:%2 Time:%3ms").arg(connectionTag()).arg(iCurrentCmdIndex).arg(elapsed));
    iTotalTime += elapsed;

    // This command was sent twice, so one more answer to it may still come; its key is noted for
    // takeReplies().
    if (mLastTimeoutCmdIndex == iCurrentCmdIndex) {
        const QString k = commandKey(cmdList.value(iCurrentCmdIndex));
        if (!k.isEmpty())
            mStaleKeys.append(k);
    }

    bool last = iCurrentCmdIndex + 1 >= cmdList.size();
    if (last) {
        // The batch is answered: nothing may end it with a time-out now.
        watchDog.stop();
        mEnded = true;
    }

    // Emitted while iCurrentCmdIndex still points at the answered command, so a receiver that
    // calls dropUnsent() keeps the list up to and including it.
    emit sigCmdResult(peer, text);
    const QString progress = QStringLiteral("ip:%1 task:%2 read:%3")
                                 .arg(peer, startTime.toString(QStringLiteral("hh:mm:ss.zzz")), text);
    allReplies += text;
    ++iCurrentCmdIndex;
    // A receiver may have dropped the commands still to come.
    const int count = cmdList.size();
    // With five commands, dropUnsent() called during reply 1 leaves a list of two; the index is
    // now 2, and the batch ends here as if that reply had been the last.
    if (!last && iCurrentCmdIndex >= count) {
        last = true;
        watchDog.stop();
        mEnded = true;
    }

    if (!last) {
        emit sigMySocketEnding(iCurrentCmdIndex, count, 0, progress);
        // Receivers stop the watchdog when they take a reply; the next
        // command is guarded again from here (and from its write on).
        armWatchDog();
        connected();
        return;
    }
    emit sendStatus(QStringLiteral("%1 bytes read!").arg(text.size()));
    // A successful batch of one command is reported by sigCmdResult alone. Longer ones also get a
    // closing text starting with the address and ">", the form batchTextAddress() reads.
    if (count >= 2) {
        emit sigMySocketEnding(count, count, 0, targetIP + QStringLiteral(">\r\n") + allReplies);
        emit sendTcpCmdResult4Script(QStringLiteral("###"));
    }
    replies.clear();
    mysocket->disconnectFromHost();
}

void MyTcpSocket::slotTimeoutWatchDog()
{
    qDebug().noquote() << "[MyTcpSocket] slotTimeoutWatchDog, State =" << mysocket->state()
                       << ", iCurrentCmdIndex =" << iCurrentCmdIndex << "/" << cmdList.size()
                       << ", mLastTimeoutCmdIndex =" << mLastTimeoutCmdIndex << ", mysocket =" << connectionTag();
    if (mEnded)
        return;
    // A reply that came before the time-out answers the command.
    takeWaitingReplies();
    // Taking the waiting reply may have ended the batch or moved it to the next command, which
    // armed the watchdog again. Either way this time-out no longer applies.
    if (mEnded || watchDog.isActive())
        return;
    const bool isConnected = mysocket->state() == QAbstractSocket::ConnectedState;
    // The first time-out of a command on a live connection leads to one resend. Remembering the
    // index makes the second one fail, and a connection that is not up fails at once.
    if (isConnected && mLastTimeoutCmdIndex != iCurrentCmdIndex) {
        qDebug() << "====> My Socket is in ConnectedState: retry iCurrentCmdIndex =" << iCurrentCmdIndex
                 << cmdList.size();
        mLastTimeoutCmdIndex = iCurrentCmdIndex;
        armWatchDog();
        // Drops a half-received line, which would otherwise run together with the answer to the
        // repeated command.
        replies.clear();
        connected();
        return;
    }
    if (isConnected)
        qDebug() << "====> My Socket is in ConnectedState: skip retry iCurrentCmdIndex =" << mLastTimeoutCmdIndex;
    endWithError();
}

void MyTcpSocket::endWithError(const QString &reason)
{
    if (mEnded)
        return;
    mEnded = true;
    watchDog.stop();
    const int count = cmdList.size();
    const QString cmd = cmdList.value(iCurrentCmdIndex);
    // timeoutTextAddress() finds the address between "TargetIP:" and "Cmd:", so both words and
    // their order have to stay.
    const QString text = (reason.isEmpty() ? QStringLiteral("999Timeout!") : reason)
                         + QStringLiteral(" TargetIP:%1 Cmd:\"%2\"").arg(targetIP, cmd);
    emit sigMySocketEnding(iCurrentCmdIndex, count, 999, text);
    // Replies received before the failure are not lost: they follow in a second ending, also with
    // error 999.
    if (!allReplies.isEmpty()) {
        emit sigMySocketEnding(iCurrentCmdIndex, count, 999, targetIP + QStringLiteral(">>\r\n") + allReplies);
        emit sendTcpCmdResult4Script(targetIP + QStringLiteral(">>>\r\n") + allReplies);
    }
    mLastTimeoutCmdIndex = -1;
    replies.clear();
    if (mysocket->state() == QAbstractSocket::ConnectedState) {
        mysocket->disconnectFromHost(); // disconnected() finishes the object
        // Should the close hang, finish anyway.
        QTimer::singleShot(3000, this, [this] { finish(); });
    } else {
        // Never connected (host unreachable, refused, still connecting):
        // no disconnection will come, so finish here.
        mysocket->abort();
        finish();
    }
}

void MyTcpSocket::disconnected()
{
    // The replies sent before the close count.
    takeWaitingReplies();
    if (!mEnded && iCurrentCmdIndex < cmdList.size()) {
        // The projector closed the connection before answering the batch:
        // report it like an unanswered command, without a resend.
        endWithError();
    }
    // After endWithError() this may be the second call; mFinished turns it into a no-op.
    finish();
}

// The single way out, reached from several places, so the first call wins and sigDisconnected is
// emitted once. deleteLater() leaves the object alive for the callers still on the stack.
void MyTcpSocket::finish()
{
    if (mFinished)
        return;
    mFinished = true;
    mEnded = true;
    watchDog.stop();
    emit sendLog(QStringLiteral("TCP:%1 Cmds:%2 TotalTime:%3ms---").arg(connectionTag()).arg(cmdList.size()).arg(iTotalTime));
    emit sendLog(QStringLiteral("--- <END> ---@") + startTime.toString(QStringLiteral("hh:mm:ss.zzz")));
    emit sigLogFile(startTime.toString(QStringLiteral("hhmmss.zzz")));
    emit sigDisconnected();
    deleteLater();
}

// Sends one line over a socket that deletes itself when done, so the returned pointer must not be
// kept beyond that. onReply gets the answer. onEnd runs only on an error, since a batch of one
// command emits no ending when it succeeds. The owner is both parent and receiver: once it is
// gone, neither function is called.
MyTcpSocket *MyTcpSocket::sendLine(QObject *owner, const QString &ip, int port, const QString &line, int timeoutMs,
                                   std::function<void(const QString &, const QString &)> onReply,
                                   std::function<void(int, const QString &)> onEnd)
{
    auto *socket = new MyTcpSocket(owner);
    socket->startTime = QTime::currentTime();
    socket->cmdList = QStringList{line};
    QObject::connect(socket, &MyTcpSocket::sigCmdResult, owner, [socket, onReply](QString from, QString reply) {
        socket->stopWatchDog();
        if (onReply)
            onReply(from, reply);
    });
    QObject::connect(socket, &MyTcpSocket::sigMySocketEnding, owner, [onEnd](int, int, int error, QString message) {
        if (onEnd)
            onEnd(error, message);
    });
    socket->start(ip, port, timeoutMs);
    return socket;
}
