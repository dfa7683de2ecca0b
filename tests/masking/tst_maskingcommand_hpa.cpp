// Reading a mask memory back from a stock TFTP server (tftpd-hpa) standing in
// for the projector's file service, while the projector simulator answers
// the commands: the served project arrives as the slot's file; a file the
// server does not have ends the read with the projector's send mode left.
#include "../support/SimProcess.h"
#include "MaskingCatalogueHost.h"
#include "../tftp/TftpTestSupport.h"

#include "common/globals.h"
#include "link/QTftp.h"
#include "masking/MaskUtils.h"
#include "masking/MaskingCommand.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>


// Each case uses two TFTP servers in turn through one command object: the simulator's own takes
// the upload, then the stock one serves the read. The simulator goes on receiving the projector
// commands throughout, so both halves of a read can be checked.
class tst_MaskingCommandHpa : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void servedProjectArrives();
    void missingFileLeavesSendMode();

private:
    // Must succeed before a case touches mCmd. A null array means no file is served; an empty
    // array that is not null would still be written as an empty file.
    bool prepare(const QByteArray &served);
    QStringList commands();

    // Lives as long as the test object, so files of one case are still there in the next unless
    // init() removes them or prepare() overwrites them.
    QTemporaryDir mDir;
    SimProcess mSim;
    tftptest::HpaServer mHpa;
    MaskingCatalogueHost mHost;
    // Made by prepare() and deleted by cleanup(). It stays null when prepare() fails early, and
    // deleting null does nothing.
    MaskingCommand *mCmd = nullptr;
};

void tst_MaskingCommandHpa::init()
{
    QVERIFY(mDir.isValid());
    dataDir = mDir.filePath(QStringLiteral("data"));
    QDir().mkpath(dataDir);
    // Each case serves only what it puts there.
    QDir(mDir.filePath(QStringLiteral("hpa"))).removeRecursively();
    QDir().mkpath(mDir.filePath(QStringLiteral("hpa")));
    mHost.console.clear();
}

void tst_MaskingCommandHpa::cleanup()
{
    // Qt Test calls cleanup() after a failed case too. The command goes first, while the servers
    // it talks to and the host it points to still exist.
    delete mCmd;
    mCmd = nullptr;
    mSim.stop();
    mHpa.stop();
}

QStringList tst_MaskingCommandHpa::commands()
{
    QStringList r;
    // One projector is started, so the first address is the one to read. Trimming drops line
    // endings, which lets the cases compare plain command text.
    for (const QByteArray &b : mSim.received(mSim.addresses.first()))
        r << QString::fromLatin1(b).trimmed();
    return r;
}

// The simulator holds memory 2 (written through its own TFTP server); the
// stock server then stands in for the projector's file service.
bool tst_MaskingCommandHpa::prepare(const QByteArray &served)
{
    const QString simAddress = tftptest::uniqueLoopback(1);
    const quint16 simTftpPort = SimProcess::randomPort();
    if (!mSim.startArgs({QStringLiteral("--model"), QStringLiteral("QL-1080"), QStringLiteral("--plugin-dir"),
                         QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-discovery"),
                         QStringLiteral("--projector"), simAddress + QStringLiteral(":7000"), QStringLiteral("--tftp-port"),
                         QString::number(simTftpPort), QStringLiteral("--tftp-dir"), mDir.filePath(QStringLiteral("sim"))}))
        return false;
    // A second loopback address keeps the file service apart from the address that takes the
    // commands.
    const QString hpaAddress = tftptest::uniqueLoopback(2);
    if ((!served.isNull() && !tftptest::writeFile(mDir.filePath(QStringLiteral("hpa/DPM2.txt")), served))
        || !mHpa.startOnFreePort(hpaAddress, mDir.filePath(QStringLiteral("hpa"))))
        return false;
    if (!mHost.addProjector(simAddress))
        return false;
    mCmd = new MaskingCommand(&mHost);
    mCmd->setProjectorIP(simAddress);
    mCmd->setServiceIP(simAddress);
    mCmd->tftp()->setServerPort(simTftpPort);

    // The image has the size that the JSON next to it names. Both files must be in place before
    // uploadSlot(2) is called.
    QImage image(1920, 1080, QImage::Format_Mono);
    image.fill(1);
    if (!image.save(tempMaskBitmapPath(2), "BMP")
        || !tftptest::writeFile(tempMaskJsonPath(2), "{\"Resolution\": {\"width\": 1920, \"height\": 1080}}"))
        return false;
    // The spy is connected before the upload starts. Argument 1 of the signal is the success flag,
    // so a finished but failed upload also ends prepare() with false.
    QSignalSpy uploads(mCmd, &MaskingCommand::sigUploadSlotFinished);
    mCmd->uploadSlot(2, QStringLiteral("comboboxMaskingMemory"));
    if (!uploads.wait(20000) || !uploads.first().at(1).toBool())
        return false;
    // Only the file service moves to the stock server. The projector address stays on the
    // simulator, where commands() reads what was sent.
    mCmd->setServiceIP(hpaAddress);
    mCmd->tftp()->setServerPort(mHpa.port());
    return true;
}

void tst_MaskingCommandHpa::servedProjectArrives()
{
    const QByteArray project = "{\n    \"Resolution\": {\n        \"height\": 1080,\n        \"width\": 1920\n    }\n}\n";
    QVERIFY(prepare(project));
    QSignalSpy finished(mCmd, &MaskingCommand::sigProcedureFinished);
    QSignalSpy loads(mCmd, &MaskingCommand::sigLoadProject);
    mCmd->downloadSlot(2, QStringLiteral("comboboxMaskingMemory"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(finished.first(), (QVariantList{int(MaskingCommand::TypeDownload), 2, true}));
    // Only the last two commands count here; whatever prepare() caused earlier is left out of the
    // comparison.
    QCOMPARE(commands().mid(commands().size() - 2),
             (QStringList{"op custom_masking_receive = 102", "op custom_masking_send = 0"}));
    QCOMPARE(loads.count(), 1);
    // prepare() wrote the same resolution on one line, so a byte-for-byte match with this indented
    // text shows that the download replaced that file.
    QCOMPARE(tftptest::readFile(tempMaskJsonPath(2)), project);
}

void tst_MaskingCommandHpa::missingFileLeavesSendMode()
{
    // A null array: the server starts on an empty folder, and the read of memory 2 finds no file.
    QVERIFY(prepare(QByteArray()));
    QSignalSpy finished(mCmd, &MaskingCommand::sigProcedureFinished);
    QSignalSpy loads(mCmd, &MaskingCommand::sigLoadProject);
    mCmd->downloadSlot(2, QStringLiteral("comboboxMaskingMemory"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(finished.first(), (QVariantList{int(MaskingCommand::TypeDownload), 2, false}));
    QCOMPARE(loads.count(), 0);
    // The read's mode is left all the same, and the console says why.
    QCOMPARE(commands().mid(commands().size() - 2),
             (QStringList{"op custom_masking_receive = 102", "op custom_masking_send = 0"}));
    QVERIFY2(mHost.console.contains(QStringLiteral("Command Error")), qPrintable(mHost.console.join('\n')));
}

QTEST_MAIN(tst_MaskingCommandHpa)
#include "tst_maskingcommand_hpa.moc"
