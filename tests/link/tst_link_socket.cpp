// MyTcpSocket against the projector simulator and a scripted loopback peer.
#include "SimProcess.h"

#include "link/MyTcpSocket.h"

#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QThread>
#include <QTcpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace {
// The record of one batch, filled by the signal handlers that startBatch connects. It does not own
// the socket, which releases itself after the batch.
struct Run {
    // Becomes null when the socket is deleted, which is how the tests notice that it was released.
    QPointer<MyTcpSocket> sock;
    QStringList results;
    // One entry per report: commands answered, commands in the batch, error code (0 for none, 999
    // for a failure) and text.
    QList<QVariantList> endings;
    QStringList scripts;
    QStringList log;
    bool disconnected = false;
    // The socket may outlive the run (it ends by itself, later): what it
    // reports after the run is gone reaches nothing.
    QList<QMetaObject::Connection> links;
    // The handlers hold a plain pointer to this record, so they must be cut off before it goes, or
    // a late signal would write into freed memory.
    ~Run()
    {
        for (const QMetaObject::Connection &link : links)
            QObject::disconnect(link);
    }
};

// Starts a batch and records everything it reports.
Run *startBatch(const QString &ip, quint16 port, const QStringList &cmds, int timeoutMs)
{
    // The caller owns the returned record and keeps it in a unique_ptr.
    auto *run = new Run;
    auto *s = new MyTcpSocket;
    run->sock = s;
    // All handlers are connected before start(), so that no early report is missed.
    run->links << QObject::connect(s, &MyTcpSocket::sigCmdResult,
                                   [run](const QString &, const QString &r) { run->results << r; });
    run->links << QObject::connect(s, &MyTcpSocket::sigMySocketEnding, [run](int i, int n, int e, const QString &t) {
        run->endings << QVariantList{i, n, e, t};
    });
    run->links << QObject::connect(s, &MyTcpSocket::sendTcpCmdResult4Script, [run](const QString &t) { run->scripts << t; });
    run->links << QObject::connect(s, &MyTcpSocket::sendLog, [run](const QString &t) { run->log << t; });
    run->links << QObject::connect(s, &MyTcpSocket::sigDisconnected, [run] { run->disconnected = true; });
    // The commands must be in place before start() is called.
    s->cmdList = cmds;
    s->start(ip, port, timeoutMs);
    return run;
}

// Looks through all reports, because progress reports without an error can come before the failing
// one.
bool hasError(const Run &r, int error)
{
    for (const QVariantList &e : r.endings)
        if (e.value(2).toInt() == error)
            return true;
    return false;
}

// A loopback peer that answers each received line with a scripted text.
class ScriptedPeer : public QObject
{
public:
    explicit ScriptedPeer(QList<QByteArray> answers) : mAnswers(std::move(answers))
    {
        // Tries up to five random loopback addresses in case one cannot be bound; port 0 lets the
        // system choose a free port.
        for (int i = 0; i < 5 && !mServer.isListening(); ++i)
            mServer.listen(QHostAddress(SimProcess::randomBase() + QStringLiteral("2")), 0);
        QObject::connect(&mServer, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *c = mServer.nextPendingConnection();
            QObject::connect(c, &QTcpSocket::readyRead, this, [this, c] {
                // A command can arrive in pieces, so the bytes are collected until a line feed
                // completes a line.
                mRx += c->readAll();
                while (mRx.contains('\n')) {
                    mRx.remove(0, mRx.indexOf('\n') + 1);
                    // Each complete line uses up one answer. An empty answer, or a list that has
                    // run out, means the peer stays silent.
                    const QByteArray a = mAnswers.isEmpty() ? QByteArray() : mAnswers.takeFirst();
                    if (!a.isEmpty())
                        c->write(a);
                }
            });
        });
    }
    QString address() const { return mServer.serverAddress().toString(); }
    quint16 port() const { return mServer.serverPort(); }

private:
    QTcpServer mServer;
    QList<QByteArray> mAnswers;
    QByteArray mRx;
};
// A hostile peer on a thread of its own (so that its sending never waits for
// the test's event loop): accepts one connection, reads the command, then
// sends `head` and after it `flood` bytes of "A" (all the time when flood is
// negative) until the link closes. Counts what it got into the kernel.
class FloodPeer
{
public:
    FloodPeer(QByteArray head, qint64 flood, QByteArray tail = QByteArray())
        : mHead(std::move(head)), mFlood(flood), mTail(std::move(tail))
    {
        mListen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // A fresh random address is tried when bind fails, at most five times.
        for (int i = 0; i < 5; ++i) {
            mAddress = SimProcess::randomBase() + QStringLiteral("4");
            ::inet_pton(AF_INET, mAddress.toLatin1().constData(), &a.sin_addr);
            a.sin_port = 0;
            if (::bind(mListen, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0)
                break;
        }
        socklen_t len = sizeof a;
        ::getsockname(mListen, reinterpret_cast<sockaddr *>(&a), &len);
        // The port was bound as 0, so the chosen one is known only after getsockname has filled in
        // the address.
        mPort = ntohs(a.sin_port);
        ::listen(mListen, 1);
        // Started last, when the socket and the members that the thread reads are set.
        mThread = std::thread([this] { run(); });
    }
    ~FloodPeer()
    {
        // The flag ends the sending loops and the shutdown wakes a thread still waiting in accept.
        // The listening socket is closed only after the join, so the thread cannot use a closed
        // descriptor.
        mStop = true;
        ::shutdown(mListen, SHUT_RDWR);
        mThread.join();
        ::close(mListen);
    }
    QString address() const { return mAddress; }
    quint16 port() const { return mPort; }
    // Head, flood and tail bytes together, as far as the kernel accepted them.
    qint64 sent() const { return mSent; }
    bool done() const { return mDone; }

private:
    void run()
    {
        const int c = ::accept(mListen, nullptr, nullptr);
        // Reached when the peer is destroyed before anyone has connected.
        if (c < 0) {
            mDone = true;
            return;
        }
        char rx[256];
        (void)::recv(c, rx, sizeof rx, 0);
        const QByteArray chunk(64 * 1024, 'A');
        bool ok = sendAll(c, mHead);
        // The count of sent bytes includes the head, so the head is taken off to get the flood
        // sent so far.
        while (ok && !mStop && (mFlood < 0 || mSent - mHead.size() < mFlood)) {
            // The last piece is cut to what is left. A flood of 20 MiB goes out as 320 pieces of
            // 64 KiB, while an endless one uses full pieces throughout.
            const qint64 left = mFlood < 0 ? chunk.size() : qMin<qint64>(chunk.size(), mFlood - (mSent - mHead.size()));
            ok = sendAll(c, chunk.left(int(left)));
        }
        // The tail completes the line, so it is sent only when the flood went out in full.
        if (ok)
            sendAll(c, mTail);
        ::close(c);
        mDone = true;
    }
    // Returns true only when all bytes were taken. A closed link or a stop request gives false,
    // and the bytes sent until then stay counted.
    bool sendAll(int c, const QByteArray &bytes)
    {
        qint64 off = 0;
        while (off < bytes.size() && !mStop) {
            // A send may take just a part, hence the loop. MSG_NOSIGNAL turns a write to a closed
            // link into an error instead of a signal that would end the test program.
            const ssize_t n = ::send(c, bytes.constData() + off, size_t(bytes.size() - off), MSG_NOSIGNAL);
            if (n <= 0)
                return false; // the link closed
            off += n;
            mSent += n;
        }
        return off == bytes.size();
    }

    QByteArray mHead;
    qint64 mFlood;
    QByteArray mTail;
    int mListen = -1;
    QString mAddress;
    quint16 mPort = 0;
    // Written by the peer's thread and read by the test's thread, so these three are atomic.
    std::atomic<qint64> mSent{0};
    std::atomic<bool> mStop{false};
    std::atomic<bool> mDone{false};
    std::thread mThread;
};

// Resident memory of this process in bytes.
qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    // Gives 0 when the file cannot be read.
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    // The second field counts resident pages, so it is multiplied by the page size.
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

// Most tests start a peer, run a batch through startBatch and wait until its record shows the
// batch disconnected, reported complete or released. They then compare the recorded signals with
// what the peer received. The simulator's options choose how it answers; ScriptedPeer and
// FloodPeer send bytes the tests lay down themselves. The framer, console text and key tests need
// no connection.
class TestLinkSocket : public QObject
{
    Q_OBJECT
private slots:
    void bytesOnTheWire_data();
    void bytesOnTheWire();
    void splitReplyIsReportedOnceWhole();
    void twoRepliesInOneReadAreTwoReplies();
    void lateAnswerToResendIsNotTheNextReply();
    void resendAfterSilentFirstTry();
    void silentProjectorEndsWith999AfterOneResend();
    void stallOfTheProgramIsNotASilentProjector();
    void threeCommandProgress();
    void timeoutAfterFirstOfThree();
    void droppedCommandsAreNeverSent_data();
    void droppedCommandsAreNeverSent();
    void unreachableProjectorEndsAndIsReleased();
    void projectorClosingMidBatchIsAFailure();
    void emptyCommandEndsThroughWatchdog();
    void simulatorReplyForms();
    void hostilePeerEndsBatch_data();
    void hostilePeerEndsBatch();
    void nulInReplyKeepsTheRest();
    void longReplyIsShortenedInConsole();
    void framerCutsReplies_data();
    void framerCutsReplies();
    void consoleText_data();
    void consoleText();
    void keyHelpers_data();
    void keyHelpers();
};

void TestLinkSocket::bytesOnTheWire_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("status query") << "op status ?" << QByteArray("op status ?\r\n");
    // The two UTF-8 bytes of the accented letter are one character, which goes out as the single
    // Latin-1 byte e9.
    QTest::newRow("latin-1 value") << QString::fromUtf8("op name = Caf\xc3\xa9") << QByteArray("op name = Caf\xe9\r\n");
    // The euro sign has no Latin-1 code, so a question mark is sent in its place.
    QTest::newRow("outside latin-1") << QString::fromUtf8("op name = \xe2\x82\xac") << QByteArray("op name = ?\r\n");
}

void TestLinkSocket::bytesOnTheWire()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, wire);
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    std::unique_ptr<Run> run(startBatch(ip, sim.port, {command}, 2000));
    QVERIFY(waitUntil([&] { return run->disconnected; }, 5000));
    // One entry also means that the command was not sent a second time.
    QCOMPARE(sim.received(ip), QList<QByteArray>{wire});
    // The console shows the command after a ">" with its blanks simplified, without the line end
    // and before any loss by Latin-1.
    QCOMPARE(run->log.value(0), QStringLiteral(">") + command.simplified());
}

void TestLinkSocket::splitReplyIsReportedOnceWhole()
{
    SimProcess sim;
    // The time limit of 3000 ms below is far longer than the 200 ms split delay, so no resend
    // mixes in.
    QVERIFY(sim.start(1, {QStringLiteral("--split"), QStringLiteral("--split-delay"), QStringLiteral("200")}));
    std::unique_ptr<Run> run(startBatch(sim.addresses.first(), sim.port, {QStringLiteral("op status ?")}, 3000));
    QVERIFY(waitUntil([&] { return run->disconnected; }, 6000));
    QCOMPARE(run->results, QStringList{QStringLiteral("OP STATUS = 0\r\n")});
    QVERIFY(run->endings.isEmpty()); // a one-command batch reports no end
}

void TestLinkSocket::twoRepliesInOneReadAreTwoReplies()
{
    // The peer answers the first command with two lines at once, the second
    // command not at all: the kept line answers the second command.
    ScriptedPeer peer({QByteArray("OP A = 1\r\nOP B = 2\r\n"), QByteArray()});
    std::unique_ptr<Run> run(startBatch(peer.address(), peer.port(), {QStringLiteral("op a ?"), QStringLiteral("op b ?")}, 3000));
    // The first value of a report counts the answered commands, so 2 means the whole batch is
    // done.
    QVERIFY(waitUntil([&] { return !run->endings.isEmpty() && run->endings.last().value(0).toInt() == 2; }, 5000));
    QCOMPARE(run->results, (QStringList{QStringLiteral("OP A = 1\r\n"), QStringLiteral("OP B = 2\r\n")}));
    QCOMPARE(run->endings.last().value(2).toInt(), 0);
    // The closing text is the address, one ">" and the replies in order.
    QCOMPARE(run->endings.last().value(3).toString(), peer.address() + QStringLiteral(">\r\nOP A = 1\r\nOP B = 2\r\n"));
}

void TestLinkSocket::lateAnswerToResendIsNotTheNextReply()
{
    // --merge holds every answer until the next one exists: each command gets
    // no answer until its resend, then both answers come in one write.
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--merge")}));
    const QString ip = sim.addresses.first();
    // The limit is kept short at 400 ms, because each command has to run into it once before the
    // simulator answers.
    std::unique_ptr<Run> run(startBatch(ip, sim.port, {QStringLiteral("op status ?"), QStringLiteral("op model ?")}, 400));
    QVERIFY(waitUntil([&] { return !run->endings.isEmpty() && run->endings.last().value(0).toInt() == 2; }, 8000));
    // Two answers to the status query arrive together. The spare one must be discarded, or it
    // would be reported as the answer to the model query.
    QCOMPARE(run->results, (QStringList{QStringLiteral("OP STATUS = 0\r\n"), QStringLiteral("OP MODEL = SIM-K1\r\n")}));
    QVERIFY(!hasError(*run, 999));
    QCOMPARE(sim.received(ip).size(), 4); // each command was resent once
}

void TestLinkSocket::resendAfterSilentFirstTry()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--drop-first"), QStringLiteral("1")}));
    const QString ip = sim.addresses.first();
    std::unique_ptr<Run> run(startBatch(ip, sim.port, {QStringLiteral("op status ?")}, 400));
    QVERIFY(waitUntil([&] { return run->disconnected; }, 6000));
    QCOMPARE(run->results, QStringList{QStringLiteral("OP STATUS = 0\r\n")});
    QVERIFY(!hasError(*run, 999));
    // The resend repeats the same bytes on the same batch, and only the second copy is answered.
    QCOMPARE(sim.received(ip), (QList<QByteArray>{"op status ?\r\n", "op status ?\r\n"}));
}

void TestLinkSocket::silentProjectorEndsWith999AfterOneResend()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--silent")}));
    const QString ip = sim.addresses.first();
    std::unique_ptr<Run> run(startBatch(ip, sim.port, {QStringLiteral("op status ?")}, 300));
    QVERIFY(waitUntil([&] { return run->sock.isNull(); }, 8000)); // ended and released
    // One report in all, with 0 of 1 commands answered: a batch without any reply has no partial
    // text to report after the time-out.
    QCOMPARE(run->endings.size(), 1);
    QCOMPARE(run->endings[0].value(0).toInt(), 0);
    QCOMPARE(run->endings[0].value(1).toInt(), 1);
    QCOMPARE(run->endings[0].value(2).toInt(), 999);
    QCOMPARE(run->endings[0].value(3).toString(), QStringLiteral("999Timeout! TargetIP:%1 Cmd:\"op status ?\"").arg(ip));
    QVERIFY(run->results.isEmpty());
    // The first try and one resend, then the socket gives up.
    QCOMPARE(sim.received(ip).size(), 2);
    QVERIFY(run->log.last().startsWith(QLatin1String("--- <END> ---@")));
}

// The program's own thread stalls (a heavy step) past the time limit while
// the connection is made and the answer comes: the answer is taken, nothing
// is resent and nothing fails, since the projector was not the one late.
void TestLinkSocket::stallOfTheProgramIsNotASilentProjector()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    std::unique_ptr<Run> run(startBatch(ip, sim.port, {QStringLiteral("op status ?")}, 400));
    // Nearly four times the limit of 400 ms. The event loop stands still meanwhile, so the answer
    // and the overdue time limit are both waiting when it runs again.
    QThread::msleep(1500); // the stall itself, not a wait for an event
    QVERIFY(waitUntil([&] { return run->disconnected; }, 8000));
    QCOMPARE(run->results, QStringList{QStringLiteral("OP STATUS = 0\r\n")});
    QVERIFY(!hasError(*run, 999));
    // A resend would show up here as a second entry.
    QCOMPARE(sim.received(ip), QList<QByteArray>{"op status ?\r\n"});
}

void TestLinkSocket::threeCommandProgress()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    const QStringList cmds{QStringLiteral("op status ?"), QStringLiteral("op model ?"), QStringLiteral("op brightness ?")};
    std::unique_ptr<Run> run(startBatch(ip, sim.port, cmds, 300));
    QVERIFY(waitUntil([&] { return run->disconnected; }, 6000));
    QCOMPARE(run->endings.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Each answer is reported with the running count: 1 of 3, 2 of 3, then 3 of 3.
        QCOMPARE(run->endings[i].value(0).toInt(), i + 1);
        QCOMPARE(run->endings[i].value(1).toInt(), 3);
        QCOMPARE(run->endings[i].value(2).toInt(), 0);
    }
    // The last report carries the replies of the whole batch in command order.
    QCOMPARE(run->endings[2].value(3).toString(),
             ip + QStringLiteral(">\r\nOP STATUS = 0\r\nOP MODEL = SIM-K1\r\nOP BRIGHTNESS = 50\r\n"));
    // The receiver for scripts hears once per batch; a full success is this short mark, not the
    // replies.
    QCOMPARE(run->scripts, QStringList{QStringLiteral("###")});
    // The finished batch must not end again with a time-out later: once the
    // socket is gone no watchdog of it can fire.
    QVERIFY(waitUntil([&] { return run->sock.isNull(); }, 6000));
    QVERIFY(!hasError(*run, 999));
    // Still three reports after the socket has gone, so nothing was added behind the last answer.
    QCOMPARE(run->endings.size(), 3);
}

void TestLinkSocket::timeoutAfterFirstOfThree()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--answer-limit"), QStringLiteral("1")}));
    const QString ip = sim.addresses.first();
    const QStringList cmds{QStringLiteral("op status ?"), QStringLiteral("op model ?"), QStringLiteral("op brightness ?")};
    std::unique_ptr<Run> run(startBatch(ip, sim.port, cmds, 300));
    QVERIFY(waitUntil([&] { return run->sock.isNull(); }, 8000));
    // One progress report for the answered command, then two for the failure: the time-out text
    // and the replies collected so far.
    QCOMPARE(run->endings.size(), 3);
    // The text is taken from the record itself, so only the counts and the error code are
    // compared.
    QCOMPARE(run->endings[0], (QVariantList{1, 3, 0, run->endings[0].value(3)}));
    QCOMPARE(run->endings[1], (QVariantList{1, 3, 999, QStringLiteral("999Timeout! TargetIP:%1 Cmd:\"op model ?\"").arg(ip)}));
    // Two ">" after the address mark a batch that ended early; a complete one has a single ">".
    QCOMPARE(run->endings[2], (QVariantList{1, 3, 999, ip + QStringLiteral(">>\r\nOP STATUS = 0\r\n")}));
    // For scripts the partial replies come after three ">".
    QCOMPARE(run->scripts, QStringList{ip + QStringLiteral(">>>\r\nOP STATUS = 0\r\n")});
    // The second command was tried twice. The third was not sent, because the time-out ends the
    // whole batch.
    QCOMPARE(sim.received(ip), (QList<QByteArray>{"op status ?\r\n", "op model ?\r\n", "op model ?\r\n"}));
}

void TestLinkSocket::droppedCommandsAreNeverSent_data()
{
    QTest::addColumn<bool>("whileReported");
    // Dropped while the first answer is awaited, and by a receiver of that
    // answer, before the socket would write the next command.
    QTest::newRow("while answered late") << false;
    // Here the drop comes from inside the signal that reports the first answer.
    QTest::newRow("while its answer is reported") << true;
}

void TestLinkSocket::droppedCommandsAreNeverSent()
{
    QFETCH(bool, whileReported);
    SimProcess sim;
    // The delay of 300 ms leaves time to drop the rest while the first answer is still on its way.
    QVERIFY(sim.start(1, {QStringLiteral("--delay"), QStringLiteral("300")}));
    const QString ip = sim.addresses.first();
    const QStringList cmds{QStringLiteral("op status ?"), QStringLiteral("op model ?"), QStringLiteral("op brightness ?")};
    // The limit is far longer than the delay, so no resend adds to the received commands.
    std::unique_ptr<Run> run(startBatch(ip, sim.port, cmds, 5000));
    // A copy of its own, because the guard below deletes through it, whatever state the run is in.
    // It is null once the socket has released itself, and deleting null does nothing.
    QPointer<MyTcpSocket> sock = run->sock;
    // A batch that never ends must not report into this test's records later.
    const auto release = qScopeGuard([&sock] { delete sock; });
    if (whileReported) {
        // Connected after the recording handler, so the answer is recorded first. Both run inside
        // the emit, before the socket goes on to its next command.
        connect(sock, &MyTcpSocket::sigCmdResult, sock, [sock] { sock->dropUnsent(); });
    } else {
        // Waits until the first command has arrived, so that it counts as sent and the other two
        // as unsent.
        QVERIFY(waitUntil([&] { return sim.received(ip).size() == 1; }, 5000));
        sock->dropUnsent();
    }
    // The batch ends with the first answer, as answered in full.
    QVERIFY(waitUntil([&] { return run->disconnected; }, 5000));
    QCOMPARE(run->results, QStringList{QStringLiteral("OP STATUS = 0\r\n")});
    // A dropped rest is no failure, unlike a time-out.
    QVERIFY(!hasError(*run, 999));
    // A later command reaches the projector only after anything the batch
    // still wrote before it ended.
    std::unique_ptr<Run> marker(startBatch(ip, sim.port, {QStringLiteral("op brightness = 51")}, 5000));
    QVERIFY(waitUntil([&] { return marker->disconnected; }, 8000));
    // Neither dropped command lies between the status query and the marker.
    QCOMPARE(sim.received(ip), (QList<QByteArray>{"op status ?\r\n", "op brightness = 51\r\n"}));
}

void TestLinkSocket::unreachableProjectorEndsAndIsReleased()
{
    // Nothing listens there: the connection is refused and never connects.
    QTcpServer probe;
    // Listening for a moment makes the system pick a free port; after the close below, nothing
    // answers on it.
    QVERIFY(probe.listen(QHostAddress(SimProcess::randomBase() + QStringLiteral("2")), 0));
    const QString ip = probe.serverAddress().toString();
    const quint16 port = probe.serverPort();
    probe.close();
    std::unique_ptr<Run> run(startBatch(ip, port, {QStringLiteral("op status ?")}, 300));
    QVERIFY(waitUntil([&] { return run->sock.isNull(); }, 5000));
    // One report, and the socket is released although it never connected.
    QCOMPARE(run->endings.size(), 1);
    QCOMPARE(run->endings[0].value(2).toInt(), 999);
}

void TestLinkSocket::projectorClosingMidBatchIsAFailure()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--close-after"), QStringLiteral("1")}));
    const QString ip = sim.addresses.first();
    // The limit of 5000 ms is longer than the wait below, so the failure must come from the closed
    // connection and not from the time limit.
    std::unique_ptr<Run> run(startBatch(ip, sim.port, {QStringLiteral("op status ?"), QStringLiteral("op model ?")}, 5000));
    QVERIFY(waitUntil([&] { return run->sock.isNull(); }, 4000)); // well before the watchdog
    QVERIFY(hasError(*run, 999));
    // The answer received before the close stays reported.
    QCOMPARE(run->results.size(), 1);
}

void TestLinkSocket::emptyCommandEndsThroughWatchdog()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    // The second command is an empty string.
    std::unique_ptr<Run> run(startBatch(ip, sim.port, {QStringLiteral("op status ?"), QString()}, 300));
    QVERIFY(waitUntil([&] { return run->sock.isNull(); }, 5000));
    QCOMPARE(run->results.size(), 1);
    QVERIFY(hasError(*run, 999));
    // The first report is the progress after the status query; the second is the time-out, with
    // nothing between its quotes.
    QCOMPARE(run->endings[1].value(3).toString(), QStringLiteral("999Timeout! TargetIP:%1 Cmd:\"\"").arg(ip));
    // Nothing was written for the empty command, not even a line end.
    QCOMPARE(sim.received(ip), QList<QByteArray>{"op status ?\r\n"});
}

void TestLinkSocket::simulatorReplyForms()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--model"), QStringLiteral("SIM-MKII")}));
    // One batch on one connection, so the order matters: the value set by the second command is
    // read by the third and still stands when the fourth is refused.
    const QStringList cmds{QStringLiteral("op model ?"),        QStringLiteral("op brightness = 70"),
                           QStringLiteral("op brightness ?"),   QStringLiteral("op brightness = 700"),
                           QStringLiteral("op model = X"),      QStringLiteral("op no.such.key ?"),
                           QStringLiteral("op power.on"),       QStringLiteral("op status ?"),
                           QStringLiteral("hello")};
    std::unique_ptr<Run> run(startBatch(sim.addresses.first(), sim.port, cmds, 2000));
    QVERIFY(waitUntil([&] { return run->disconnected; }, 5000));
    // A refused setting answers nack with the value still in force: 700 is rejected and 70 comes
    // back. An unknown key is named without a value, and a line that is no command gets a bare
    // nack.
    QCOMPARE(run->results,
             (QStringList{QStringLiteral("OP MODEL = SIM-MKII\r\n"), QStringLiteral("OP BRIGHTNESS = 70\r\n"),
                          QStringLiteral("OP BRIGHTNESS = 70\r\n"), QStringLiteral("nack BRIGHTNESS = 70\r\n"),
                          QStringLiteral("nack MODEL = SIM-MKII\r\n"), QStringLiteral("nack NO.SUCH.KEY\r\n"),
                          QStringLiteral("OP POWER.ON\r\n"), QStringLiteral("OP STATUS = 1\r\n"),
                          QStringLiteral("nack\r\n")}));
}

void TestLinkSocket::keyHelpers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("commandKey");
    QTest::addColumn<QString>("replyKey");
    QTest::newRow("query") << "op status ?" << "status" << "";
    QTest::newRow("query without blank") << "op status?" << "status" << "";
    QTest::newRow("set") << "op brightness = 5" << "brightness" << "";
    // An action has neither a question mark nor a value, so it yields no key.
    QTest::newRow("action") << "op power.on" << "" << "";
    QTest::newRow("reply") << "OP STATUS = 2\r\n" << "" << "STATUS";
    QTest::newRow("nack reply") << "nack BRIGHTNESS = 50\r\n" << "" << "BRIGHTNESS";
    // Without a key in the reply there is nothing to return but an empty text.
    QTest::newRow("bare nack") << "nack\r\n" << "" << "";
}

void TestLinkSocket::keyHelpers()
{
    QFETCH(QString, text);
    QFETCH(QString, commandKey);
    QFETCH(QString, replyKey);
    // The comparison is case-sensitive: lower-case "op " marks a command, while replies start with
    // "OP" or "nack". Each row therefore checks one of the two helpers, and its other column stays
    // unused.
    if (text.startsWith(QLatin1String("op ")))
        QCOMPARE(MyTcpSocket::commandKey(text), commandKey);
    else
        QCOMPARE(MyTcpSocket::replyKey(text), replyKey);
}

void TestLinkSocket::hostilePeerEndsBatch_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("flood");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("endless flood without CR") << QByteArray() << qint64(-1) << QByteArray();
    // 20 << 20 is 20971520 bytes, followed by the line end that the peer sends if the link is
    // still open.
    QTest::newRow("one 20 MiB line") << QByteArray() << qint64(20 << 20) << QByteArray("\r\n");
    // The complete reply before the flood has to be reported, although the batch then fails.
    QTest::newRow("reply, then endless flood") << QByteArray("OP A = 1\r\n") << qint64(-1) << QByteArray();
    // One byte too many is enough to end the batch, even though the line is properly ended.
    QTest::newRow("line just over the cap") << QByteArray() << qint64(MyTcpSocket::MaxLineBytes + 1)
                                            << QByteArray("\r\n");
}

// A peer that sends far more than a reply line ends the batch with a clear
// error once the cap is passed; the link neither keeps the flood nor hands
// it on.
void TestLinkSocket::hostilePeerEndsBatch()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, flood);
    QFETCH(QByteArray, tail);
    FloodPeer peer(head, flood, tail);
    // Taken before the batch starts, so the difference below covers what the link used.
    const qint64 memoryBefore = residentBytes();
    std::unique_ptr<Run> run(
        startBatch(peer.address(), peer.port(), {QStringLiteral("op a ?"), QStringLiteral("op b ?")}, 20000));
    QVERIFY(waitUntil([&] { return run->disconnected; }, 60000));
    QVERIFY(hasError(*run, 999));
    QString errorText;
    for (const QVariantList &e : run->endings) {
        // The first failure text is kept, since a later report may carry the partial replies
        // instead of the reason.
        if (e.value(2).toInt() == 999 && errorText.isEmpty())
            errorText = e.value(3).toString();
    }
    // The reason must be the length. A plain time-out also has code 999, so the code alone would
    // not tell them apart.
    QVERIFY2(errorText.startsWith(QStringLiteral("999Reply too long!")), qPrintable(errorText.left(200)));
    QVERIFY(errorText.contains(QStringLiteral("TargetIP:") + peer.address()));
    // Only the head, if there is one, reaches the receivers; no part of the flood does.
    QCOMPARE(run->results, head.isEmpty() ? QStringList() : QStringList{QString::fromLatin1(head)});
    // The log must not carry the flood either, so every line stays within a small multiple of the
    // console limit.
    for (const QString &line : run->log)
        QVERIFY2(line.size() < 4 * MyTcpSocket::MaxConsoleChars, qPrintable(line.left(100)));
    // The link stopped taking the flood: what the peer got into the kernel is
    // the cap and the socket buffers, not the flood.
    QVERIFY(waitUntil([&] { return peer.done(); }, 20000));
    // An endless peer stops only when the link closes, so its count shows how much was taken: less
    // than 32 MiB.
    if (flood < 0)
        QVERIFY2(peer.sent() < 32 * 1024 * 1024, qPrintable(QString::number(peer.sent())));
    QVERIFY2(residentBytes() - memoryBefore < 64 * 1024 * 1024,
             qPrintable(QString::number(residentBytes() - memoryBefore)));
}

void TestLinkSocket::nulInReplyKeepsTheRest()
{
    // Both answers come in one segment with NUL bytes around them.
    ScriptedPeer peer({QByteArray("OP A = 1\0\r\n\0OP B = 2\r\n", 22), QByteArray()});
    std::unique_ptr<Run> run(startBatch(peer.address(), peer.port(), {QStringLiteral("op a ?"), QStringLiteral("op b ?")}, 3000));
    QVERIFY(waitUntil([&] { return !run->endings.isEmpty() && run->endings.last().value(0).toInt() == 2; }, 5000));
    // The NUL bytes are gone and neither reply is cut short at one.
    QCOMPARE(run->results, (QStringList{QStringLiteral("OP A = 1\r\n"), QStringLiteral("OP B = 2\r\n")}));
    QCOMPARE(run->endings.last().value(2).toInt(), 0);
}

void TestLinkSocket::longReplyIsShortenedInConsole()
{
    // Under the cap a long reply is a reply: whole for its receivers,
    // shortened for the console.
    const QByteArray value(60000, 'v');
    // The peer has one answer, of 60009 bytes: 7 for the beginning, 60000 for the value and 2 for
    // the line end.
    ScriptedPeer peer({"OP A = " + value + "\r\n"});
    std::unique_ptr<Run> run(startBatch(peer.address(), peer.port(), {QStringLiteral("op a ?")}, 3000));
    QVERIFY(waitUntil([&] { return run->disconnected; }, 5000));
    QCOMPARE(run->results, QStringList{QString::fromLatin1("OP A = " + value + "\r\n")});
    QStringList replyLines;
    for (const QString &line : run->log) {
        // Lines that start with "<<<" are the console's copy of a reply; the others are commands
        // and notes.
        if (line.startsWith(QStringLiteral("<<<")))
            replyLines << line;
    }
    QCOMPARE(replyLines.size(), 1);
    QVERIFY(replyLines.first().size() < 2 * MyTcpSocket::MaxConsoleChars);
    QVERIFY(replyLines.first().startsWith(QStringLiteral("<<<OP A = vvv")));
    // The shortened line ends with a note of how many characters were left out.
    QVERIFY(replyLines.first().endsWith(QStringLiteral(" more characters]")));
}

void TestLinkSocket::framerCutsReplies_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<bool>("overLimit");
    using L = QList<QByteArray>;
    QTest::newRow("one reply") << L{"OP A = 1\r\n"} << L{"OP A = 1\r\n"} << false;
    // A CR completes a reply at once, so the first one comes out without its LF. The LF that
    // arrives later is dropped and does not begin the next reply.
    QTest::newRow("LF in the next piece") << L{"OP A = 1\r", "\nOP B = 2\r\n"} << L{"OP A = 1\r", "OP B = 2\r\n"} << false;
    // The pieces break inside a reply, and the last one ends at its CR, which is enough.
    QTest::newRow("split inside") << L{"OP A", " = 1\r\nOP", " B = 2\r"} << L{"OP A = 1\r\n", "OP B = 2\r"} << false;
    // Line ends with nothing before them give no empty replies.
    QTest::newRow("blank lines skipped") << L{"\r\n\n\rOP A = 1\r\n"} << L{"OP A = 1\r\n"} << false;
    // The length is given because a plain literal would stop at its first NUL. 23 counts the 22
    // written bytes and the closing NUL of the literal, which is dropped too.
    QTest::newRow("NUL dropped, rest kept") << L{QByteArray("OP A\0 = 1\r\n\0OP B = 2\r\n", 23)}
                                            << L{"OP A = 1\r\n", "OP B = 2\r\n"} << false;
    // An LF alone does not complete a reply, so nothing comes out yet.
    QTest::newRow("no CR yet") << L{"OP A = 1\n"} << L{} << false;
    // The CR is not counted: 64 characters fill the cap exactly and still pass.
    QTest::newRow("line at the cap") << L{QByteArray(64, 'x') + "\r"} << L{QByteArray(64, 'x') + "\r"} << false;
    QTest::newRow("line over the cap, one piece") << L{QByteArray(65, 'x') + "\r"} << L{} << true;
    // Three pieces of 30 make 90 characters without a CR, beyond the cap of 64; the CR that
    // follows does not bring the line back.
    QTest::newRow("line over the cap, many pieces")
        << L{QByteArray(30, 'x'), QByteArray(30, 'x'), QByteArray(30, 'x'), "\r"} << L{} << true;
    // The reply before the long line still comes out, while the 70 characters after it pass the
    // cap without any CR.
    QTest::newRow("reply, then a long line") << L{"OP A = 1\r\n" + QByteArray(70, 'x')} << L{"OP A = 1\r\n"} << true;
}

// The framer with a cap of 64 bytes.
void TestLinkSocket::framerCutsReplies()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(bool, overLimit);
    ReplyFramer framer(64);
    QList<QByteArray> got;
    for (const QByteArray &piece : pieces) {
        framer.append(piece);
        QByteArray reply;
        // All complete replies are taken out after each piece, as one piece can hold several or
        // none.
        while (framer.next(&reply))
            got << reply;
    }
    QCOMPARE(got, replies);
    QCOMPARE(framer.overLimit(), overLimit);
}

void TestLinkSocket::consoleText_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("shown");
    const QString head(MyTcpSocket::MaxConsoleChars, QLatin1Char('x'));
    QTest::newRow("short") << "OP A = 1\r\n" << "OP A = 1";
    QTest::newRow("inner blanks") << "OP  A =\t1\r\n" << "OP A = 1";
    // A text of exactly the limit is shown whole, without a note.
    QTest::newRow("exactly the limit") << head << head;
    // The limit applies to the kept text; the note comes on top and counts the rest, here 1.
    QTest::newRow("one over") << head + "y" << head + " ... [1 more characters]";
    // Blanks are simplified before the length is measured: 3000 blanks and 8 characters become 8
    // characters.
    QTest::newRow("long after simplifying is short") << QString(3000, QLatin1Char(' ')) + "OP A = 1" << "OP A = 1";
    // 1 << 20 is 1048576, the number of characters after the kept head.
    QTest::newRow("huge") << head + QString(1 << 20, QLatin1Char('z')) << head + " ... [1048576 more characters]";
}

void TestLinkSocket::consoleText()
{
    QFETCH(QString, reply);
    QFETCH(QString, shown);
    QCOMPARE(MyTcpSocket::consoleText(reply), shown);
}

QTEST_MAIN(TestLinkSocket)
#include "tst_link_socket.moc"
