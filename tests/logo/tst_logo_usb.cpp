// The USB path of a logo: the link's packets, the flash programmer against
// a simulated display controller, and the whole write with each failure.
#include "../support/SimDlpController.h"

#include "common/globals.h"
#include "logo/LogoFiles.h"
#include "logo/SplashEncoder.h"
#include "logo/SplashFlasher.h"
#include "logo/UsbLogoWriter.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A splash file of exactly `total` bytes (header plus body) with varied bytes.
QByteArray splashOfSize(int total)
{
    // The header of a 1x1 image is reused and only its body length, four little-endian bytes at
    // offset 8, is replaced. `total` must be at least Splash::HeaderSize, or the unsigned length
    // would wrap.
    QByteArray b = Splash::encode(QImage(1, 1, QImage::Format_ARGB32)).left(Splash::HeaderSize);
    const quint32 body = quint32(total - Splash::HeaderSize);
    qToLittleEndian<quint32>(body, reinterpret_cast<uchar *>(b.data()) + 8);
    // Because 7 is odd, the low byte takes all 256 values before it repeats, so neighbouring bytes
    // always differ.
    for (int i = Splash::HeaderSize; i < total; ++i)
        b.append(char((i * 7 + 3) & 0xFF));
    return b;
}

// A QVERIFY that fails here marks the test as failed but returns only from this helper; the caller
// goes on. The file is closed, and so flushed, when `f` goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One complete write and what was seen of it. The state is shared with the simulated controller,
// so a test can set a fault before write() and read the flash, the reports and the counters
// afterwards.
struct Run
{
    std::shared_ptr<SimDlpState> state = std::make_shared<SimDlpState>();
    QList<int> sleeps;
    QList<QPair<int, QString>> progress;

    UsbLogoWriter::Result write()
    {
        // The simulation is installed before the flasher is created and used, so that the flasher
        // finds it in place of real hardware.
        SimDlpController::install(state);
        SplashFlasher flasher;
        // Waits are noted instead of slept: the write runs without delay, and a test can still
        // check which waits were asked for.
        flasher.setSleep([this](int ms) { sleeps << ms; });
        UsbLogoWriter writer(flasher, [this](int p, const QString &t) { progress << qMakePair(p, t); });
        return writer.write(LogoFiles::splash(), LogoFiles::splash2());
    }

    // Headers of the programming commands (0x0025) and their data lengths.
    QList<int> programLengths() const
    {
        // Bytes 3 and 4 hold a little-endian length that counts the two command bytes as well. A
        // block of 506 data bytes has 508 there, stored as 0xFC 0x01, and 508 - 2 gives 506 again.
        // Lengths of 2 or less carry no data and are passed over.
        QList<int> lengths;
        for (const QByteArray &r : state->writtenReports) {
            if (uchar(r[5]) == 0x25 && uchar(r[6]) == 0x00 && uchar(r[1]) == 0x00 && r.size() == 65
                && (uchar(r[3]) | (uchar(r[4]) << 8)) > 2)
                lengths << (uchar(r[3]) | (uchar(r[4]) << 8)) - 2;
        }
        return lengths;
    }
};
} // namespace

class TestLogoUsb : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test. The directory itself is shared, so splash files written by one
        // test are still there for the next.
        QVERIFY(mDir.isValid());
        dataDir = mDir.path();
    }
    // Runs after every test, failed ones too, so no simulated controller carries over into the
    // next.
    void cleanup() { ddp_Controller::setFactory({}); }

    void packets();
    void programDataReports_data();
    void programDataReports();
    void failedTransferClosesTheLink();
    void silentDeviceTimesOut();
    void layoutChecks_data();
    void layoutChecks();
    void flashChipTable();
    void writesAndVerifies();
    void hundredThousandBytes();
    void failures_data();
    void failures();
    void missingFileTouchesNoDevice();
    void progressValues();

private:
    QTemporaryDir mDir;
};

void TestLogoUsb::packets()
{
    auto state = std::make_shared<SimDlpState>();
    UsbDlpDevice link(0x0451, 0x2100, std::make_unique<SimDlpController>(state));
    link.setSleep([](int) {});
    link.findDevice();
    QCOMPARE(link.open(), 0);
    // Sequence numbers count packets and wrap after 255.
    for (int i = 0; i < 257; ++i) {
        quint8 st = 0;
        QCOMPARE(link.getStatus(&st), 0);
    }
    // The first packet has number 0, so the report at index 255 carries 255 and the one at index
    // 256 carries 0 again.
    QCOMPARE(uchar(state->writtenReports.at(255)[2]), uchar(255));
    QCOMPARE(uchar(state->writtenReports.at(256)[2]), uchar(0));

    state->writtenReports.clear();
    QCOMPARE(link.exitBootloader(), 0);
    // A command without data: after 257 status packets the sequence byte is 257 & 0xFF = 1, the
    // length 2 covers just the command bytes, and the rest of the 65 bytes stays zero.
    QByteArray expected(65, 0);
    expected[2] = char(257 & 0xFF);
    expected[3] = 2;
    expected[5] = 0x30;
    QCOMPARE(state->writtenReports.value(0), expected);

    // Reading memory takes reply data bytes 4 to 35.
    QByteArray bytes;
    // The controller sees the flash from 0xF9000000 on, so address 0xF9020000 is offset 0x20000 in
    // the simulated flash.
    QCOMPARE(link.readMemory(0xF9020000u, 32, &bytes), 0);
    QCOMPARE(bytes, state->flash.mid(0x20000, 32));
    QByteArray version;
    QCOMPARE(link.getVersionText(&version), 0);
    QVERIFY(version.startsWith("SIM 1.0.0"));
}

void TestLogoUsb::programDataReports_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("reports");
    // The first report of 65 bytes spends 7 on its header and holds 58 data bytes; each further
    // one holds 64. So 59 bytes need a second report, and 58 + 7 * 64 = 506 fills exactly eight.
    QTest::newRow("58 bytes: one report") << 58 << 1;
    QTest::newRow("59 bytes: two") << 59 << 2;
    QTest::newRow("506 bytes: eight") << 506 << 8;
}

void TestLogoUsb::programDataReports()
{
    QFETCH(int, n);
    auto state = std::make_shared<SimDlpState>();
    UsbDlpDevice link(0x0451, 0x2100, std::make_unique<SimDlpController>(state));
    link.findDevice();
    QCOMPARE(link.open(), 0);
    // Must hold the largest row, 506 bytes.
    unsigned char buffer[512] = {};
    for (int i = 0; i < n; ++i)
        buffer[i] = uchar(i + 1);
    // Address and length are announced before the data. The log is cleared afterwards, so that
    // only the reports of programData() are counted.
    QCOMPARE(link.setFlashRange(0x100000, quint32(n)), 0);
    state->writtenReports.clear();
    const quint16 seqBefore = link.sequence();
    QCOMPARE(link.programData(buffer, n), 0);
    QFETCH(int, reports);
    QCOMPARE(state->writtenReports.size(), reports);
    // Continuation reports use no sequence number.
    QCOMPARE(link.sequence(), quint16(seqBefore + 1));
    QCOMPARE(state->flash.mid(0x100000, n), QByteArray(reinterpret_cast<const char *>(buffer), n));
}

// One refused transfer ends the use of the link: after ten waits of 500 ms the call gives 2, and
// later calls fail at once without sending a report.
void TestLogoUsb::failedTransferClosesTheLink()
{
    auto state = std::make_shared<SimDlpState>();
    state->fault = SimDlpState::EraseFails;
    UsbDlpDevice link(0x0451, 0x2100, std::make_unique<SimDlpController>(state));
    QList<int> sleeps;
    link.setSleep([&sleeps](int ms) { sleeps << ms; });
    link.findDevice();
    QCOMPARE(link.open(), 0);
    QCOMPARE(link.eraseFlashSector(0x10000), 2);
    QVERIFY(!link.isPresent());
    QCOMPARE(sleeps.count(500), 10);
    const int reports = state->writtenReports.size();
    // Starts at 0 so that the 0xFF below shows the failed call did set the status.
    quint8 st = 0;
    QCOMPARE(link.getStatus(&st), 2);
    QCOMPARE(st, quint8(0xFF));
    QCOMPARE(state->writtenReports.size(), reports);
}

void TestLogoUsb::silentDeviceTimesOut()
{
    auto state = std::make_shared<SimDlpState>();
    state->fault = SimDlpState::NoVersion;
    UsbDlpDevice link(0x0451, 0x2100, std::make_unique<SimDlpController>(state));
    QList<int> sleeps;
    link.setSleep([&sleeps](int ms) { sleeps << ms; });
    link.findDevice();
    QCOMPARE(link.open(), 0);
    // Filled beforehand, to show that a timeout clears the caller's text and does not leave an old
    // version standing.
    QByteArray text("x");
    QCOMPARE(link.getVersionText(&text), 2);
    QVERIFY(text.isEmpty());
    QCOMPARE(sleeps.size(), 100); // 101 reads, 20 ms apart
    QVERIFY(!link.isOpen());
}

void TestLogoUsb::layoutChecks_data()
{
    QTest::addColumn<int>("controllerId");
    QTest::addColumn<QByteArray>("blockB");
    QTest::addColumn<QByteArray>("blockC");
    QTest::addColumn<bool>("valid");
    // The first 32 bytes of the simulated flash, the block that the other two are compared with.
    // Passing it as blockB or blockC makes a pair equal.
    const QByteArray a = SimDlpState().flash.left(32);
    QTest::newRow("0x0452") << 0x0452 << QByteArray(32, 'b') << QByteArray(32, 'c') << true;
    QTest::newRow("0x0552") << 0x0552 << QByteArray(32, 'b') << QByteArray(32, 'c') << true;
    QTest::newRow("0x0150") << 0x0150 << QByteArray(32, 'b') << QByteArray(32, 'c') << true;
    QTest::newRow("0x0453") << 0x0453 << QByteArray(32, 'b') << QByteArray(32, 'c') << false;
    QTest::newRow("first block equals third") << 0x0452 << QByteArray(32, 'b') << a << false;
    QTest::newRow("first block equals second") << 0x0452 << a << QByteArray(32, 'c') << false;
    // Only the first block has to differ from the others; the second and third may be the same.
    QTest::newRow("second equals third") << 0x0452 << QByteArray(32, 'b') << QByteArray(32, 'b') << true;
}

void TestLogoUsb::layoutChecks()
{
    QFETCH(int, controllerId);
    QFETCH(QByteArray, blockB);
    QFETCH(QByteArray, blockC);
    QFETCH(bool, valid);
    auto state = std::make_shared<SimDlpState>();
    // The state is completed before it is installed, and each row gets a fresh one.
    state->controllerId = quint16(controllerId);
    state->blockB = blockB;
    state->blockC = blockC;
    SimDlpController::install(state);
    SplashFlasher flasher;
    flasher.setSleep([](int) {});
    flasher.findDevice();
    QCOMPARE(flasher.openDevice(), 0);
    QCOMPARE(flasher.isFlashLayoutValid(), valid);
    if (flasher.isFlashLayoutValid()) // the misaligned first splash entry is passed over
        QCOMPARE(flasher.splashStart(), 0xF9300000u);
}

void TestLogoUsb::flashChipTable()
{
    QCOMPARE(SplashFlasher::flashSectorCount(0x00202016), 64);
    // Equal sectors of 0x10000 bytes: 48 * 0x10000 = 0x300000.
    QCOMPARE(SplashFlasher::flashSectorAddress(0x00202016, 48), 0x300000u);
    QCOMPARE(SplashFlasher::flashSectorCount(0x0020227E), 70);
    // This chip has sectors of different sizes. The values agree with 4 of 0x10000 bytes, 62 of
    // 0x40000 and 4 of 0x10000: 4 + 62 + 4 = 70, and sector 67 starts at 0x40000 + 62 * 0x40000 +
    // 0x10000 = 0xFD0000.
    QCOMPARE(SplashFlasher::flashSectorAddress(0x0020227E, 4), 0x040000u);
    QCOMPARE(SplashFlasher::flashSectorAddress(0x0020227E, 67), 0xFD0000u);
    QCOMPARE(SplashFlasher::flashSectorAddress(0x001C227E, 135), 0x7F2000u);
    // This id gets 128 sectors of 0x20000 bytes: 3 * 0x20000 = 0x60000.
    QCOMPARE(SplashFlasher::flashSectorCount(0x12345678), 128);
    QCOMPARE(SplashFlasher::flashSectorAddress(0x12345678, 3), 0x60000u);
}

void TestLogoUsb::writesAndVerifies()
{
    QImage img(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            img.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) & 0xFF));
    const QByteArray splash = Splash::encode(img);
    // Both files must exist and agree, or the writer stops with BadFile before it looks for a
    // device.
    writeFile(LogoFiles::splash2(), splash);
    writeFile(LogoFiles::splash(), splash);

    Run run;
    const auto result = run.write();
    QCOMPARE(int(result.outcome), int(UsbLogoWriter::Outcome::Finished));
    // Compares the flash itself, so the test does not depend on the writer's own verification.
    QCOMPARE(run.state->flash.mid(int(SimDlpState::SplashOffset), splash.size()), splash);
    // Every sector from the splash start to the end of the flash, highest first.
    QList<int> expected;
    for (int i = 63; i >= 48; --i)
        expected << i;
    QCOMPARE(run.state->erasedSectors, expected);
    QVERIFY(!run.state->bootloader);
    // Entered and left exactly once; the flag above alone would not show a second round.
    QCOMPARE(run.state->enterCount, 1);
    QCOMPARE(run.state->exitCount, 1);
    QVERIFY(run.sleeps.contains(5000));
    QVERIFY(run.sleeps.contains(8000));
    QCOMPARE(run.progress.first(), qMakePair(0, QStringLiteral("Start programing")));
    QCOMPARE(run.progress.last(), qMakePair(100, QStringLiteral("Programming finished.\nThe projector will be "
                                                                "disconnected in 2 minutes.")));
    QVERIFY(run.progress.contains(qMakePair(88, QStringLiteral("Verified OK !"))));
    // The reported checksum is the plain sum of all bytes of the file, header included, modulo
    // 2^32.
    quint32 sum = 0;
    for (char c : splash)
        sum += uchar(c);
    QCOMPARE(result.checksum, sum);
}

void TestLogoUsb::hundredThousandBytes()
{
    const QByteArray splash = splashOfSize(100000);
    writeFile(LogoFiles::splash2(), splash);
    writeFile(LogoFiles::splash(), splash);
    Run run;
    QCOMPARE(int(run.write().outcome), int(UsbLogoWriter::Outcome::Finished));
    const QList<int> lengths = run.programLengths();
    // Blocks hold up to 506 bytes, so 100000 = 197 * 506 + 318: 197 full commands and a last one
    // of 318.
    QCOMPARE(lengths.size(), 198);
    QCOMPARE(lengths.count(506), 197);
    QCOMPARE(lengths.last(), 318);
    // Keeps the value of the last "Programming" entry, which is where that stage ends.
    int programmingEnd = -1;
    for (const auto &p : run.progress) {
        if (p.second == QLatin1String("Programming"))
            programmingEnd = p.first;
    }
    QCOMPARE(programmingEnd, 60);
    QCOMPARE(run.state->flash.mid(int(SimDlpState::SplashOffset), splash.size()), splash);
}

void TestLogoUsb::failures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("outcome");
    // Tells whether the fault is met before or after the switch to the boot loader. Those met
    // before it must leave the controller in the mode it was found in.
    QTest::addColumn<bool>("enteredBootloader");
    using O = UsbLogoWriter::Outcome;
    QTest::newRow("cannot open") << int(SimDlpState::OpenFails) << int(O::OpenFailed) << false;
    QTest::newRow("no version answer") << int(SimDlpState::NoVersion) << int(O::NotController) << false;
    QTest::newRow("wrong controller") << int(SimDlpState::WrongControllerId) << int(O::NotController) << false;
    QTest::newRow("no splash table") << int(SimDlpState::NoSplashTable) << int(O::NotController) << false;
    QTest::newRow("already in boot loader") << int(SimDlpState::AlreadyInBootloader) << int(O::NotController) << false;
    QTest::newRow("splash in the last sector") << int(SimDlpState::SplashInLastSector) << int(O::NotSupported) << true;
    QTest::newRow("erase refused") << int(SimDlpState::EraseFails) << int(O::Failed) << true;
    QTest::newRow("never ready after erase") << int(SimDlpState::NeverReady) << int(O::Failed) << true;
    QTest::newRow("programming refused") << int(SimDlpState::ProgramFails) << int(O::Failed) << true;
    QTest::newRow("checksum differs") << int(SimDlpState::CorruptProgram) << int(O::Failed) << true;
}

void TestLogoUsb::failures()
{
    QFETCH(int, fault);
    QFETCH(int, outcome);
    QFETCH(bool, enteredBootloader);
    const QByteArray splash = splashOfSize(4096);
    writeFile(LogoFiles::splash2(), splash);
    writeFile(LogoFiles::splash(), splash);
    Run run;
    // The fault has to be set before write(), which runs the whole sequence in one call.
    run.state->fault = SimDlpState::Fault(fault);
    const bool startedInBootloader = fault == SimDlpState::AlreadyInBootloader;
    const auto result = run.write();
    QCOMPARE(int(result.outcome), outcome);
    QVERIFY(!result.message.isEmpty());
    for (const auto &p : run.progress)
        QVERIFY2(!p.second.startsWith(QLatin1String("Programming finished.")), qPrintable(p.second));
    QCOMPARE(run.state->enterCount, enteredBootloader ? 1 : 0);
    // Whatever went wrong, a controller we put into its boot loader is taken out again.
    // (A controller that stays busy reads as not in its boot loader; it cannot be told apart.)
    if (enteredBootloader && fault != SimDlpState::NeverReady)
        QVERIFY(!run.state->bootloader);
    else if (!enteredBootloader)
        QCOMPARE(run.state->bootloader, startedInBootloader);
    // This check comes after the boot loader is entered but before the first erase, so the flash
    // keeps its old contents.
    if (fault == SimDlpState::SplashInLastSector)
        QVERIFY(run.state->erasedSectors.isEmpty());
    // Without a completed erase no programming command may follow.
    if (fault == SimDlpState::EraseFails || fault == SimDlpState::NeverReady)
        QVERIFY(run.programLengths().isEmpty());
}

void TestLogoUsb::missingFileTouchesNoDevice()
{
    // Missing, damaged, and differing from the header file: nothing is erased.
    const QByteArray good = splashOfSize(4096);
    QByteArray damaged = good;
    // The header still states the full body length, so the file is 16 bytes short of what it
    // announces.
    damaged.chop(16);
    // Each pair is splash2() first, then splash(). An empty array means that the file is not
    // written at all.
    const QList<QPair<QByteArray, QByteArray>> cases = {
        {QByteArray(), QByteArray()}, {damaged, damaged}, {good, good.left(2048)}};
    for (const auto &c : cases) {
        // Files from earlier tests and cases are still in the shared directory, and would hide a
        // missing one.
        QFile::remove(LogoFiles::splash());
        QFile::remove(LogoFiles::splash2());
        if (!c.first.isEmpty())
            writeFile(LogoFiles::splash2(), c.first);
        if (!c.second.isEmpty())
            writeFile(LogoFiles::splash(), c.second);
        Run run;
        QCOMPARE(int(run.write().outcome), int(UsbLogoWriter::Outcome::BadFile));
        // Not even a search for devices: the files are checked before anything else.
        QCOMPARE(run.state->enumerations, 0);
        QVERIFY(run.state->writtenReports.isEmpty());
    }
}

void TestLogoUsb::progressValues()
{
    // First 64, last 127: 0 at the first sector erased, 29 at the last.
    QCOMPARE(UsbLogoWriter::eraseProgress(64, 127, 127), 0);
    // The values agree with 30 * (last - current) / (last - first + 1) in whole numbers: 30 * 63 /
    // 64 = 29 here, and 30 * 9 / 10 = 27 for sectors 0 to 9. The stage thus stays below 30, where
    // programming begins.
    QCOMPARE(UsbLogoWriter::eraseProgress(64, 127, 64), 29);
    // A splash starting at sector 0 gives no division by zero.
    QCOMPARE(UsbLogoWriter::eraseProgress(0, 9, 0), 27);
    QCOMPARE(UsbLogoWriter::eraseProgress(0, 0, 0), 0);
    QCOMPARE(UsbLogoWriter::programProgress(100000, 100000), 60);
    // A total of 0 gives the start of the programming stage and must not divide by zero.
    QCOMPARE(UsbLogoWriter::programProgress(0, 0), 30);
}

QTEST_MAIN(TestLogoUsb)
#include "tst_logo_usb.moc"
