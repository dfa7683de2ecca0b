// Reading a warp back from a stock TFTP server (tftpd-hpa) that serves a
// prepared "CWF1.txt", while the projector simulator answers the commands.
#include "WarpLinkTestSupport.h"

#include "../tftp/TftpTestSupport.h"
#include "link/QTftp.h"

#include <QtTest>

using namespace warplinktest;

// Both tests use two servers: prepare() uploads through the simulator, then points file transfers
// at the stock server while commands keep going to the simulator.
class TestCustomWarpReceiveHpa : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void goodFileOpensInEditor();
    void badFileIsRefusedAndRetried();

private:
    // Returns mLink, which the fixture owns, or null as soon as a step fails, so callers check it
    // before use.
    CustomWarpLink *prepare(Probe *probe, const QByteArray &servedFile);
    QStringList commands();

    QTemporaryDir mDir;
    SimProcess mSim;
    tftptest::HpaServer mHpa;
    quint16 mSimTftpPort = 0;
    CustomWarpLink *mLink = nullptr;
};

void TestCustomWarpReceiveHpa::init()
{
    QVERIFY(mDir.isValid());
    dataDir = mDir.filePath(QStringLiteral("data"));
    QDir().mkpath(dataDir);
    QDir().mkpath(mDir.filePath(QStringLiteral("hpa")));
}

// Qt Test runs this after each test, even a failed one. Setting mLink to null matters because
// prepare() can return before it makes a new link, and the next cleanup would then delete the old
// one twice.
void TestCustomWarpReceiveHpa::cleanup()
{
    delete mLink;
    mLink = nullptr;
    mSim.stop();
    mHpa.stop();
}

// The list also holds the commands of the upload in prepare(), so tests note its size first and
// look only at mid(before). It needs a started simulator, because it takes the first address.
QStringList TestCustomWarpReceiveHpa::commands()
{
    QStringList r;
    for (const QByteArray &b : mSim.received(mSim.addresses.first()))
        r << QString::fromLatin1(b).trimmed();
    return r;
}

// The simulator holds memory 1 (written through its own TFTP server); the
// stock server then stands in for the projector's file service.
CustomWarpLink *TestCustomWarpReceiveHpa::prepare(Probe *probe, const QByteArray &servedFile)
{
    mSimTftpPort = SimProcess::randomPort();
    const QString simAddress = tftptest::uniqueLoopback(1);
    if (!mSim.startArgs({QStringLiteral("--model"), QStringLiteral("QL-1080"), QStringLiteral("--plugin-dir"),
                         QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-discovery"),
                         QStringLiteral("--projector"), simAddress + QStringLiteral(":7000"), QStringLiteral("--tftp-port"),
                         QString::number(mSimTftpPort), QStringLiteral("--tftp-dir"), mDir.filePath(QStringLiteral("sim"))}))
        return nullptr;
    const QString hpaAddress = tftptest::uniqueLoopback(2);
    if (!tftptest::writeFile(mDir.filePath(QStringLiteral("hpa/CWF1.txt")), servedFile)
        || !mHpa.startOnFreePort(hpaAddress, mDir.filePath(QStringLiteral("hpa"))))
        return nullptr;
    const quint16 hpaPort = mHpa.port();

    mLink = new CustomWarpLink(makeHost(probe, ql1080Ops()));
    watch(mLink, probe);
    mLink->setSlotObjName(QStringLiteral("comboboxWarpMemory"));
    mLink->setProjector(simAddress, 7000, simAddress, QStringLiteral("op "), QStringLiteral("DDP3021"), 1);
    mLink->tftp()->setServerPort(mSimTftpPort);
    mLink->slotUploadWarpFile(CustomWarp::SlotUser1);
    // The switch to the other server must wait until the upload has ended, and a failed upload
    // ends the preparation.
    if (!waitUntil([&] { return probe->finished.size() == 1; }, 20000) || !probe->finished.first().second)
        return nullptr;
    // Only the third argument and the TFTP port differ from the upload setup: commands still reach
    // the simulator, files now come from the stock server.
    mLink->setProjector(simAddress, 7000, hpaAddress, QStringLiteral("op "), QStringLiteral("DDP3021"), 1);
    mLink->tftp()->setServerPort(hpaPort);
    // With the upload's result dropped, a non-empty list means that the download has finished.
    probe->finished.clear();
    return mLink;
}

void TestCustomWarpReceiveHpa::goodFileOpensInEditor()
{
    Probe probe;
    QVERIFY(writeIdentityWarpText(1, mDir.filePath(QStringLiteral("prepared.txt"))));
    CustomWarpLink *link = prepare(&probe, tftptest::readFile(mDir.filePath(QStringLiteral("prepared.txt"))));
    QVERIFY(link);
    const int before = commands().size();
    link->slotDownloadWarpProject(CustomWarp::SlotUser1);
    QVERIFY(waitUntil([&] { return !probe.finished.isEmpty(); }, 20000));
    QCOMPARE(probe.finished.first(), qMakePair(QStringLiteral("receive"), true));
    // Exact equality also proves that no further command was sent up to this point.
    QCOMPARE(commands().mid(before), (QStringList{"op custom_warp_receive = 1", "op custom_warp_receive = 0"}));
    QCOMPARE(probe.opened, QStringList{"CWF1.txt"});
    QCOMPARE(tftptest::readFile(dataDir + "/CWF1.txt"), tftptest::readFile(mDir.filePath(QStringLiteral("prepared.txt"))));
    QCOMPARE(probe.saves, 1);
}

void TestCustomWarpReceiveHpa::badFileIsRefusedAndRetried()
{
    Probe probe;
    CustomWarpLink *link = prepare(&probe, QByteArray("XYZ not a warp\r\n"));
    QVERIFY(link);
    // Node 0 starts as the selected one, so the retry has to pick another; the check below expects
    // node 1.
    probe.selection = {0};
    const int before = commands().size();
    link->slotDownloadWarpProject(CustomWarp::SlotUser1);
    QVERIFY(waitUntil([&] { return probe.log.contains(QStringLiteral("Invalid file for custom warp.")); }, 20000));
    // The receive mode is closed, then one retry goes through the grab point
    // with another node selected.
    QVERIFY(waitUntil([&] { return commands().mid(before).contains(QStringLiteral("op custom_warp_long_send = 1")); }, 20000));
    // Only the first two commands are compared, because the retry has already added its own behind
    // them.
    QCOMPARE(commands().mid(before).mid(0, 2), (QStringList{"op custom_warp_receive = 1", "op custom_warp_receive = 0"}));
    QCOMPARE(probe.selected, QList<int>{1});
    QVERIFY(probe.opened.isEmpty());
    // Saves are counted only after the last enable is true, so that the zero covers the retry too.
    QVERIFY(waitUntil([&] { return !probe.enables.isEmpty() && probe.enables.last(); }, 30000));
    QCOMPARE(probe.saves, 0);
}

QTEST_MAIN(TestCustomWarpReceiveHpa)
#include "tst_customwarp_receive_hpa.moc"
