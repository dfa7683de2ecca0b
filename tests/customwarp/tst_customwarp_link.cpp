// The custom warp editor's projector sequences against the projector
// simulator (commands and TFTP): what goes over the wire, in which order,
// and how each refusal, time-out and transfer failure ends.
#include "WarpLinkTestSupport.h"

#include "customwarp/CustomWarpData.h"
#include "link/QTftp.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The simulator's line for a file of the data folder written into `slot`.
QString writtenLine(int slot, const QString &name)
{
    QFile f(dataDir + QLatin1Char('/') + name);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    return QStringLiteral("written slot=%1 file=%2 bytes=%3 sum=%4")
        .arg(slot)
        .arg(name)
        .arg(bytes.size())
        .arg(SimProcess::fileSum(bytes));
}
} // namespace

using namespace warplinktest;

class TestCustomWarpLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void grabPointLines();
    void sendWithProjectFile();
    void sendWithoutProjectFileWaitsBeforeClosing();
    void playThenGrabPoint();
    void grabPointNotResentForSameSelection();
    void playEndsWhenItsGrabPointIsNoLongerDue();
    void receiveBackIntoEditor();
    void receiveOfEmptyMemoryFails();
    void clearSelectsNoMemory();
    void refusalsEndTheSequence_data();
    void refusalsEndTheSequence();
    void missingKeySendsNothing();
    void unwrittenWarpIsNotSent();
    void memoryNamedAgainDuringSendKeepsIt();
    void cancelDuringPut();
    void memoryConfirmedDuringSendKeepsTheSend();
    void putTimeoutClosesTheMode();
    void writeStartedDuringAPlaySendsItsOwnFiles();
    void playAskedDuringAWriteFollowsIt();
    void playAskedDuringAPlayFollowsIt_data();
    void playAskedDuringAPlayFollowsIt();
    void receive472UsesSmoothPicture();

private:
    bool startSim(const QStringList &extra = {});
    CustomWarpLink *makeLink(Probe *probe, int dctVersion = 0, const QString &iChip = QStringLiteral("DDP3021"),
                             const QMap<QString, QString> &ops = ql1080Ops());
    QStringList commands();
    QStringList memLines();
    bool waitFinished(Probe &probe, int count = 1, int ms = 20000);
    void sendSlot(Probe &probe, CustomWarpLink *link, int slot);

    QTemporaryDir mDir;
    SimProcess mSim;
    quint16 mTftpPort = 0;
    CustomWarpLink *mLink = nullptr;
};

void TestCustomWarpLink::init()
{
    QVERIFY(mDir.isValid());
    dataDir = mDir.filePath(QStringLiteral("data"));
    QDir().mkpath(dataDir);
}

void TestCustomWarpLink::cleanup()
{
    delete mLink;
    mLink = nullptr;
    mSim.stop();
}

bool TestCustomWarpLink::startSim(const QStringList &extra)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        mTftpPort = SimProcess::randomPort();
        const QString address = SimProcess::randomBase() + QStringLiteral("2");
        if (mSim.startArgs(QStringList{QStringLiteral("--model"), QStringLiteral("QL-1080"), QStringLiteral("--plugin-dir"),
                                       QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-discovery"),
                                       QStringLiteral("--projector"), address + QStringLiteral(":7000"),
                                       QStringLiteral("--tftp-port"), QString::number(mTftpPort),
                                       QStringLiteral("--tftp-dir"), mDir.filePath(QStringLiteral("sim"))}
                           + extra))
            return true;
        if (!mSim.mayRetry())
            return false;
    }
    return false;
}

CustomWarpLink *TestCustomWarpLink::makeLink(Probe *probe, int dctVersion, const QString &iChip,
                                             const QMap<QString, QString> &ops)
{
    delete mLink;
    mLink = new CustomWarpLink(makeHost(probe, ops));
    mLink->setProjector(mSim.addresses.first(), 7000, mSim.addresses.first(), QStringLiteral("op "), iChip, dctVersion);
    mLink->tftp()->setServerPort(mTftpPort);
    mLink->setSlotObjName(QStringLiteral("comboboxWarpMemory"));
    watch(mLink, probe);
    return mLink;
}

QStringList TestCustomWarpLink::commands()
{
    QStringList r;
    for (const QByteArray &b : mSim.received(mSim.addresses.first()))
        r << QString::fromLatin1(b).trimmed();
    return r;
}

QStringList TestCustomWarpLink::memLines()
{
    QStringList r;
    for (const QString &l : mSim.lines()) {
        if (l.startsWith(QLatin1String("warpmem ")))
            r << l.section(QLatin1Char(' '), 2);
    }
    return r;
}

bool TestCustomWarpLink::waitFinished(Probe &probe, int count, int ms)
{
    return waitUntil([&] { return probe.finished.size() >= count; }, ms);
}

void TestCustomWarpLink::sendSlot(Probe &probe, CustomWarpLink *link, int slot)
{
    const int before = probe.finished.size();
    link->slotUploadWarpFile(CustomWarp::WarpSlot(slot));
    QVERIFY(waitFinished(probe, before + 1));
    QCOMPARE(probe.finished.last(), qMakePair(QStringLiteral("send"), true));
}

void TestCustomWarpLink::grabPointLines()
{
    // A 3 x 2 grid with node 4 (column 1, row 1) selected.
    QCOMPARE(CustomWarpLink::makeGrabPointCmd(3, 2, {4}),
             QStringLiteral("op warp.grab.point = 0,0,0,0,1,0,0,0,2,0,0,0,0,1,0,0,1,1,1,1,2,1,0,0"));
    // On the 33 x 33 lattice only control nodes are listed, numbered among
    // themselves; the last entry is the lattice's last node.
    const QString lattice = CustomWarpLink::generateLongCmd472({0, 16, 32}, {0, 32}, {1, 5});
    QCOMPARE(lattice, QStringLiteral("op warp.grab.point = 0,0,0,0,16,0,1,1,32,0,0,0,0,32,0,0,16,32,0,0,32,32,1,1"));
}

void TestCustomWarpLink::sendWithProjectFile()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    sendSlot(probe, link, 2);
    QCOMPARE(commands(), (QStringList{"op custom_warp_send = 2", "op custom_warp_write = 2", "op custom_warp_send = 102",
                                      "op custom_warp_write = 102", "op custom_warp_send = 0", "op custom_warp = 2"}));
    const QStringList mem = memLines();
    QVERIFY2(mem.contains(writtenLine(2, QStringLiteral("tmpwarp2.txt"))), qPrintable(mem.join('\n')));
    QVERIFY(mem.filter(QStringLiteral("received file=tmpwarp2.xml ok xml")).size() == 1);
    QVERIFY(mem.filter(QStringLiteral("written slot=102")).size() == 1);
    QVERIFY(waitUntil([&] { return mSim.lines().filter(QRegularExpression("^warp \\S+ tmpwarp2.txt ok")).size() == 1; },
                      15000));
    QCOMPARE(probe.enables.first(), false);
    QCOMPARE(probe.enables.last(), true);
    QCOMPARE(probe.saves, 0);
    QVERIFY(!link->progressDialog()->isVisible());
}

void TestCustomWarpLink::sendWithoutProjectFileWaitsBeforeClosing()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 1);
    QElapsedTimer clock;
    qint64 writeAt = -1, closeAt = -1;
    connect(link, &CustomWarpLink::sigWriteWarpCmd, link, [&] { writeAt = clock.elapsed(); });
    connect(link, &CustomWarpLink::sigSendWarpCmd, link, [&](int v) {
        if (v == 0)
            closeAt = clock.elapsed();
    });
    clock.start();
    sendSlot(probe, link, 1);
    QCOMPARE(commands(), (QStringList{"op custom_warp_send = 1", "op custom_warp_write = 1", "op custom_warp_send = 0",
                                      "op custom_warp = 1"}));
    QVERIFY(!QFile::exists(dataDir + "/tmpwarp1.xml"));
    // The projector gets a second after the write before its mode is closed.
    QVERIFY2(closeAt - writeAt >= 1000, qPrintable(QString::number(closeAt - writeAt)));
}

void TestCustomWarpLink::playThenGrabPoint()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    link->setWarpSlot(CustomWarp::SlotUser1);
    // The projector's grid is 3 x 3 (code 2).
    link->sendMyTcpCmd(mSim.addresses.first(), QStringLiteral("op custom_warp_grid = 2"), 7000);
    QVERIFY(waitUntil([&] { return commands().size() == 1; }, 5000));
    probe.selection = {4};
    link->slotPlayWarpFile();
    QVERIFY(waitFinished(probe, 2));
    QCOMPARE(probe.finished[0], qMakePair(QStringLiteral("play"), true));
    QCOMPARE(probe.finished[1], qMakePair(QStringLiteral("long"), true));
    QCOMPARE(commands().mid(1),
             (QStringList{"op custom_warp_send = 1", "op custom_warp_play", "op custom_warp_send = 0",
                          "op custom_warp_long_send = 1", "op custom_warp_long_exe", "op custom_warp_long_send = 0"}));
    const QStringList mem = memLines();
    QVERIFY2(mem.contains(QStringLiteral("play file=tmpwarp1.txt")), qPrintable(mem.join('\n')));
    QVERIFY2(mem.contains(QStringLiteral("grab ok grid=3x3 nodes=9 selected=4")), qPrintable(mem.join('\n')));
    QCOMPARE(probe.saves, 1);
    QCOMPARE(link->lastGrabbedNodes(), QList<int>{4});
    QCOMPARE(probe.enables.last(), true);
}

void TestCustomWarpLink::grabPointNotResentForSameSelection()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    link->setWarpSlot(CustomWarp::SlotUser1);
    probe.selection = {0, 8};
    link->slotGrapPoint();
    QVERIFY(waitFinished(probe));
    const int sent = commands().size();
    QCOMPARE(sent, 3);
    link->slotGrapPoint();
    // A grab for the same nodes would go out at once: a bounded look that
    // nothing does.
    QTest::qWait(700);
    QCOMPARE(commands().size(), sent);
    // The projector's grid value "NA" stops the grab point and gives the controls back.
    delete mLink;
    mLink = new CustomWarpLink(makeHost(&probe, ql1080Ops(), QStringLiteral("NA")));
    mLink->setProjector(mSim.addresses.first(), 7000, mSim.addresses.first(), QStringLiteral("op "), QString(), 0);
    mLink->setWarpSlot(CustomWarp::SlotUser1);
    watch(mLink, &probe);
    probe.selection = {1};
    mLink->slotGrapPoint();
    QCOMPARE(probe.enables.last(), true);
    // The stopped grab would send at once or by its 300 ms step timer: a
    // bounded look past it.
    QTest::qWait(500);
    QCOMPARE(commands().size(), sent);
}

// A play ends by grabbing the selected nodes 300 ms later; when that
// selection has been grabbed meanwhile (or the selection went back), there
// is nothing to grab and the play is over: the link is idle and the
// controls come back, instead of the play waiting for ever.
void TestCustomWarpLink::playEndsWhenItsGrabPointIsNoLongerDue()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    link->setWarpSlot(CustomWarp::SlotUser1);
    probe.selection = {4};
    link->slotPlayWarpFile();
    QVERIFY(waitFinished(probe, 1));
    QCOMPARE(probe.finished[0], qMakePair(QStringLiteral("play"), true));
    QCOMPARE(link->playState(), 5); // the grab point is due
    probe.selection = link->lastGrabbedNodes();
    QTRY_COMPARE_WITH_TIMEOUT(link->playState(), 0, 10000);
    QCOMPARE(probe.enables.last(), true);
}

void TestCustomWarpLink::receiveBackIntoEditor()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    sendSlot(probe, link, 1);
    const int before = commands().size();
    link->slotDownloadWarpProject(CustomWarp::SlotUser1);
    QVERIFY(waitFinished(probe, 2));
    QCOMPARE(probe.finished.last(), qMakePair(QStringLiteral("receive"), true));
    QCOMPARE(commands().mid(before), (QStringList{"op custom_warp_receive = 1", "op custom_warp_receive = 101",
                                                  "op custom_warp_receive = 0"}));
    QCOMPARE(probe.opened, QStringList{"DPF1.xml"});
    // The files came back as they were sent.
    QFile sentText(dataDir + "/tmpwarp1.txt"), gotText(dataDir + "/CWF1.txt");
    QVERIFY(sentText.open(QIODevice::ReadOnly) && gotText.open(QIODevice::ReadOnly));
    QCOMPARE(gotText.readAll(), sentText.readAll());
    QCOMPARE(probe.saves, 1);
    QVERIFY(probe.log.filter(QStringLiteral("Invalid file")).isEmpty());
}

void TestCustomWarpLink::receiveOfEmptyMemoryFails()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    // What the projector had received when the end was said.
    QStringList wireAtEnd;
    connect(link, &CustomWarpLink::sigSequenceFinished, this, [&] { wireAtEnd = commands(); });
    link->slotDownloadWarpProject(CustomWarp::SlotUser2);
    QVERIFY(waitFinished(probe));
    QCOMPARE(probe.finished.last(), qMakePair(QStringLiteral("receive"), false));
    // The receive mode is closed all the same, and the end is said only
    // once the close is answered: what follows the end (a network mode set
    // back) never overtakes the close on the wire.
    QCOMPARE(wireAtEnd, (QStringList{"op custom_warp_receive = 2", "op custom_warp_receive = 0"}));
    QCOMPARE(commands(), (QStringList{"op custom_warp_receive = 2", "op custom_warp_receive = 0"}));
    QCOMPARE(probe.log.filter(QStringLiteral("<WarpItem>")), QStringList{"Command Error <WarpItem>"});
    QCOMPARE(probe.saves, 0);
    QVERIFY(probe.opened.isEmpty());
    QCOMPARE(probe.enables.last(), true);
    QCOMPARE(link->downloadState(), 0);
}

void TestCustomWarpLink::clearSelectsNoMemory()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    sendSlot(probe, link, 1);
    const int before = commands().size();
    link->slotDeleteWarpFile(CustomWarp::SlotUser1);
    QVERIFY(waitFinished(probe, 2));
    QCOMPARE(probe.finished.last(), qMakePair(QStringLiteral("clear"), true));
    QCOMPARE(commands().mid(before), (QStringList{"op custom_warp_clear = 1", "op custom_warp = 0"}));
    QVERIFY(memLines().contains(QStringLiteral("cleared slot=1")));
}

void TestCustomWarpLink::refusalsEndTheSequence_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("wire");
    QTest::newRow("write refused") << "Custom Warp Write=nack" << "send" << "Command Error <WarpItem>"
                                   << QStringList{"op custom_warp_send = 1", "op custom_warp_write = 1", "op custom_warp_send = 0"};
    QTest::newRow("play answered NA") << "Custom Warp Play=na" << "play" << "Command Error <WarpItem>"
                                      << QStringList{"op custom_warp_send = 1", "op custom_warp_play", "op custom_warp_send = 0"};
    QTest::newRow("send unknown") << "Custom Warp Send=unknown" << "send" << "Unknown Command <WarpItem>"
                                  << QStringList{"op custom_warp_send = 1", "op custom_warp_send = 0"};
}

void TestCustomWarpLink::refusalsEndTheSequence()
{
    QFETCH(QString, fault);
    QFETCH(QString, sequence);
    QFETCH(QString, message);
    QFETCH(QStringList, wire);
    QVERIFY(startSim({QStringLiteral("--warp-fault"), fault}));
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    link->setWarpSlot(CustomWarp::SlotUser1);
    probe.selection = {3};
    if (sequence == QLatin1String("send"))
        link->slotUploadWarpFile(CustomWarp::SlotUser1);
    else
        link->slotPlayWarpFile();
    QVERIFY(waitFinished(probe));
    QCOMPARE(probe.finished.last(), qMakePair(sequence, false));
    // The closing command's reply changes nothing: a bounded look past the
    // link's 300 ms step timers that no further command follows it.
    QTest::qWait(500);
    QCOMPARE(commands(), wire);
    // (A projector that knows none of the function refuses the closing command too.)
    QCOMPARE(probe.log.filter(QStringLiteral("<WarpItem>")).value(0), message);
    QCOMPARE(probe.saves, 0);
    QCOMPARE(probe.enables.last(), true);
    QCOMPARE(link->uploadState() + link->playState() + link->longCmdState(), 0);
    QVERIFY(memLines().filter(QStringLiteral("written")).isEmpty());
}

void TestCustomWarpLink::missingKeySendsNothing()
{
    QVERIFY(startSim());
    Probe probe;
    QMap<QString, QString> ops = ql1080Ops();
    ops.remove(QStringLiteral("Custom Warp Clear"));
    CustomWarpLink *link = makeLink(&probe, 0, QStringLiteral("DDP3021"), ops);
    link->slotDeleteWarpFile(CustomWarp::SlotUser1);
    QVERIFY(waitFinished(probe));
    QCOMPARE(probe.finished.last(), qMakePair(QStringLiteral("clear"), false));
    QCOMPARE(probe.log.filter(QStringLiteral("<WarpItem>")), QStringList{"Command Error <WarpItem>"});
    // A refused clear would send at once: a bounded look that nothing goes out.
    QTest::qWait(300);
    QVERIFY(commands().isEmpty());
}

// A warp the editor refuses to write (its table could not be computed) is
// neither sent nor played: no command goes out and the sequence ends failed.
void TestCustomWarpLink::unwrittenWarpIsNotSent()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLinkHost h = makeHost(&probe, ql1080Ops());
    h.writeWarpText = [](int, const QString &) { return false; };
    delete mLink;
    mLink = new CustomWarpLink(h);
    mLink->setProjector(mSim.addresses.first(), 7000, mSim.addresses.first(), QStringLiteral("op "),
                        QStringLiteral("DDP3021"), 0);
    mLink->setSlotObjName(QStringLiteral("comboboxWarpMemory"));
    watch(mLink, &probe);
    mLink->slotUploadWarpFile(CustomWarp::SlotUser1);
    mLink->slotPlayWarpFile();
    QCOMPARE(probe.finished, (QList<QPair<QString, bool>>{qMakePair(QStringLiteral("send"), false),
                                                          qMakePair(QStringLiteral("play"), false)}));
    QCOMPARE(probe.enables.last(), true);
    QCOMPARE(mLink->uploadState() + mLink->playState(), 0);
    // A memory command sent afterwards is the first and only command the
    // projector hears.
    mLink->slotChangeWarpCmd(2, QStringLiteral("comboboxWarpMemory"));
    QTRY_VERIFY_WITH_TIMEOUT(!commands().isEmpty(), 10000);
    QCOMPARE(commands(), QStringList{QStringLiteral("op custom_warp = 2")});
    QVERIFY(!QFile::exists(CustomWarpData::tempWarpXmlPath(1)));
}

// The panel's memory query answered while a warp is being sent names the
// same memory again: the send goes on to its end and the editor does not
// reload its warp from the project meanwhile. Another memory still counts.
void TestCustomWarpLink::memoryNamedAgainDuringSendKeepsIt()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    int reloads = 0;
    connect(link, &CustomWarpLink::sigOpenFromProject, link, [&reloads] { ++reloads; });
    link->slotUploadWarpFile(CustomWarp::SlotUser1);
    QVERIFY(link->uploadState() != 0);
    link->slotWarpSlotChanged(CustomWarp::SlotUser1, QStringLiteral("comboboxWarpMemory"), false, true);
    QVERIFY(waitFinished(probe));
    QCOMPARE(probe.finished.last(), qMakePair(QStringLiteral("send"), true));
    QCOMPARE(reloads, 0);
    QVERIFY(memLines().filter(QStringLiteral("written slot=1 ")).size() == 1);

    link->slotUploadWarpFile(CustomWarp::SlotUser1);
    link->slotWarpSlotChanged(CustomWarp::SlotUser2, QStringLiteral("comboboxWarpMemory"), false, true);
    QCOMPARE(reloads, 1);
    QCOMPARE(link->uploadState(), 0);
}

void TestCustomWarpLink::cancelDuringPut()
{
    // The simulator's TFTP server never answers the upload.
    QVERIFY(startSim({QStringLiteral("--tftp-fault"), QStringLiteral("silent"), QStringLiteral("--tftp-fault-block"),
                      QStringLiteral("0")}));
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    link->slotUploadWarpFile(CustomWarp::SlotUser1);
    QVERIFY(waitUntil([&] { return link->uploadState() == 2; }, 5000));
    QVERIFY(link->progressDialog()->isVisible());
    QSignalSpy sent(link->tftp(), &QTftp::fileSent);
    link->slotCancelWarp();
    QCOMPARE(link->uploadState(), 0);
    QCOMPARE(probe.enables.last(), true);
    // The cancelled upload's step timers (up to 1000 ms on this model) must
    // not send anything: a bounded look past them.
    QTest::qWait(1500);
    QCOMPARE(link->uploadState() + link->downloadState() + link->playState() + link->longCmdState(), 0);
    QCOMPARE(commands(), QStringList{"op custom_warp_send = 1"});
}

void TestCustomWarpLink::memoryConfirmedDuringSendKeepsTheSend()
{
    // The answer to a memory query sent before "Write" names the memory the
    // send writes; it arrives while the send runs.
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    link->slotUploadWarpFile(CustomWarp::SlotUser1);
    QVERIFY(link->uploadState() != 0);
    link->slotWarpSlotChanged(CustomWarp::SlotUser1, QStringLiteral("comboboxWarpMemory"), false, true);
    QVERIFY(link->uploadState() != 0);
    QVERIFY(waitFinished(probe, 1));
    QCOMPARE(probe.finished.last(), qMakePair(QStringLiteral("send"), true));
    QCOMPARE(commands(), (QStringList{"op custom_warp_send = 1", "op custom_warp_write = 1", "op custom_warp_send = 101",
                                      "op custom_warp_write = 101", "op custom_warp_send = 0", "op custom_warp = 1"}));
    QVERIFY(memLines().contains(writtenLine(1, QStringLiteral("tmpwarp1.txt"))));
}

void TestCustomWarpLink::putTimeoutClosesTheMode()
{
    QVERIFY(startSim({QStringLiteral("--tftp-fault"), QStringLiteral("silent"), QStringLiteral("--tftp-fault-block"),
                      QStringLiteral("0")}));
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    link->tftp()->setTimeouts(200, 50);
    link->slotUploadWarpFile(CustomWarp::SlotUser1);
    QVERIFY2(waitFinished(probe, 1, 60000), qPrintable(commands().join('|') + " / " + probe.log.join('|') + " / state "
                                                       + QString::number(link->uploadState())));
    // A failed upload still closes the projector's mode and selects the memory.
    QCOMPARE(commands(), (QStringList{"op custom_warp_send = 1", "op custom_warp_send = 0", "op custom_warp = 1"}));
    QVERIFY(probe.log.contains(QStringLiteral("Operation timed out <WarpItem>")));
    QCOMPARE(probe.finished.last(), qMakePair(QStringLiteral("send"), false));
    QCOMPARE(probe.enables.last(), true);
    QVERIFY(memLines().filter(QStringLiteral("written")).isEmpty());
}

void TestCustomWarpLink::writeStartedDuringAPlaySendsItsOwnFiles()
{
    // The first block of every upload is taken only once the client sent
    // it again: the play's warp text is still on its way when "Write"
    // starts, and each file of the write takes a while.
    QVERIFY(startSim({QStringLiteral("--tftp-fault"), QStringLiteral("lose"), QStringLiteral("--tftp-fault-block"),
                      QStringLiteral("1")}));
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    link->tftp()->setTimeouts(1000, 50);
    link->setWarpSlot(CustomWarp::SlotUser1);
    link->slotPlayWarpFile();
    QVERIFY(waitUntil([&] { return link->playState() == 2; }, 10000));
    link->slotUploadWarpFile(CustomWarp::SlotUser1);
    const auto sendEnded = [&] {
        for (const auto &f : probe.finished)
            if (f.first == QLatin1String("send"))
                return true;
        return false;
    };
    QVERIFY2(waitUntil(sendEnded, 60000), qPrintable(memLines().join('\n')));
    // The write's project file, not the play's warp text, goes into 101.
    const QStringList mem = memLines();
    QVERIFY2(mem.filter(QStringLiteral("refused")).isEmpty()
                 && mem.filter(QStringLiteral("written slot=101 file=tmpwarp1.xml")).size() == 1,
             qPrintable(mem.join('\n')));
    QCOMPARE(probe.finished.last(), qMakePair(QStringLiteral("send"), true));
}

void TestCustomWarpLink::playAskedDuringAWriteFollowsIt()
{
    QVERIFY(startSim());
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    link->slotUploadWarpFile(CustomWarp::SlotUser1);
    QVERIFY(waitUntil([&] { return link->uploadState() == 2; }, 10000));
    // An edit plays the warp while the write sends its files.
    link->slotPlayWarpFile();
    QCOMPARE(link->uploadState(), 2);
    QVERIFY2(waitFinished(probe, 2), qPrintable(commands().join('|')));
    QCOMPARE(probe.finished[0], qMakePair(QStringLiteral("send"), true));
    QCOMPARE(probe.finished[1], qMakePair(QStringLiteral("play"), true));
    QCOMPARE(commands(), (QStringList{"op custom_warp_send = 1", "op custom_warp_write = 1", "op custom_warp_send = 101",
                                      "op custom_warp_write = 101", "op custom_warp_send = 0", "op custom_warp = 1",
                                      "op custom_warp_send = 1", "op custom_warp_play", "op custom_warp_send = 0"}));
}

void TestCustomWarpLink::playAskedDuringAPlayFollowsIt_data()
{
    QTest::addColumn<bool>("grab");
    QTest::addColumn<int>("playState");
    QTest::addColumn<int>("longState");
    const QStringList play{"op custom_warp_send = 1", "op custom_warp_play", "op custom_warp_send = 0"};
    const QStringList grab{"op custom_warp_long_send = 1", "op custom_warp_long_exe", "op custom_warp_long_send = 0"};
    QTest::addColumn<QStringList>("expected");
    // Two nudges of a node in one go: the first play has sent nothing yet.
    QTest::newRow("back to back") << false << 0 << 0 << play + play;
    // The second nudge while the first play's file is on its way.
    QTest::newRow("while its file is sent") << false << 2 << 0 << play + play;
    // The second nudge while the grab point of the selected node is sent.
    QTest::newRow("while its grab point is sent") << true << 0 << 1 << play + grab + play;
}

void TestCustomWarpLink::playAskedDuringAPlayFollowsIt()
{
    // Each play opens the send mode, sends the file and plays it; a second
    // play on a connection of its own could open the mode again after the
    // first one's file arrived (the projector refuses the play), or cut into
    // the grab point that follows a play (its long-command mode left open).
    QFETCH(bool, grab);
    QFETCH(int, playState);
    QFETCH(int, longState);
    QFETCH(QStringList, expected);
    // Slow answers keep the grab point under way long enough to be caught.
    QVERIFY(startSim(longState ? QStringList{QStringLiteral("--delay"), QStringLiteral("150")} : QStringList()));
    Probe probe;
    CustomWarpLink *link = makeLink(&probe, 0);
    link->setWarpSlot(CustomWarp::SlotUser1);
    if (grab) {
        // The projector's grid is 3 x 3 (code 2).
        link->sendMyTcpCmd(mSim.addresses.first(), QStringLiteral("op custom_warp_grid = 2"), 7000);
        QVERIFY(waitUntil([&] { return commands().size() == 1; }, 5000));
        probe.selection = {4};
    }
    const int before = commands().size();
    link->slotPlayWarpFile();
    if (playState)
        QVERIFY(waitUntil([&] { return link->playState() == playState; }, 10000));
    if (longState)
        QVERIFY(waitUntil([&] { return link->longCmdState() >= longState; }, 10000));
    link->slotPlayWarpFile();
    QVERIFY2(waitFinished(probe, expected.size() / 3), qPrintable(commands().join('|')));
    for (const auto &f : probe.finished)
        QVERIFY2(f.second, qPrintable(f.first));
    QCOMPARE(probe.finished.last(), qMakePair(QStringLiteral("play"), true));
    QCOMPARE(commands().mid(before), expected);
    QVERIFY2(memLines().filter(QStringLiteral("refused")).isEmpty(), qPrintable(memLines().join('\n')));
}

void TestCustomWarpLink::receive472UsesSmoothPicture()
{
    QVERIFY(startSim());
    for (int smooth : {0, 1, 2}) {
        Probe probe;
        CustomWarpLinkHost host = makeHost(&probe, ql1080Ops());
        host.smoothPicture = [smooth](const QString &) { return smooth; };
        delete mLink;
        mLink = new CustomWarpLink(host);
        mLink->setProjector(mSim.addresses.first(), 7000, mSim.addresses.first(), QStringLiteral("op "),
                            QStringLiteral("DDP4720"), 1);
        watch(mLink, &probe);
        const int before = commands().size();
        mLink->slotDownloadWarpProject(CustomWarp::SlotUser1);
        QVERIFY(waitFinished(probe));
        // Memory 1 is empty on the simulator: every receive ends as a failure.
        QCOMPARE(probe.finished.last().second, false);
        if (smooth != 2)
            QVERIFY(waitUntil([&] { return commands().size() >= before + 2; }, 5000));
        else
            // With smooth picture 2 nothing is sent at all; where a closing
            // command is due it follows the failure at once: a bounded look.
            QTest::qWait(300);
        const QStringList sent = commands().mid(before);
        if (smooth == 0)
            QCOMPARE(sent, (QStringList{"op custom_warp_receive = 4", "op custom_warp_receive = 0"}));
        else if (smooth == 1)
            QCOMPARE(sent, (QStringList{"op custom_warp_receive = 1", "op custom_warp_receive = 0"}));
        else
            QVERIFY2(sent.isEmpty(), qPrintable(sent.join('|')));
    }
}

QTEST_MAIN(TestCustomWarpLink)
#include "tst_customwarp_link.moc"
