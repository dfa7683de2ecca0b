// The network upload of a logo against the projector simulator and its TFTP
// server, on loopback: every command the projector receives, the file it
// checks, and the aborts.
#include "../support/SimProcess.h"

#include "common/globals.h"
#include "logo/LogoFiles.h"
#include "logo/LogoPreparation.h"
#include "logo/LogoUpload.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The keys of the simulated model's catalogue.
QString keyOf(const QString &objectName)
{
    // Built once, on the first call. A name that is not listed gives an empty string, because
    // QHash::value() falls back to a default QString.
    static const QHash<QString, QString> keys = {
        {"privateNetMode", "network.mode"},           {"lineeditIpAddress", "network.ip.address"},
        {"privateCustomLogoWrite", "custom.logo.write"}, {"privateCustomLogoSend", "custom.logo.send"},
        {"privateCustomLogoPlay", "custom.logo.play"}, {"privateCustomLogoClear", "custom.logo.clear"},
        {"comboboxActiveWarp", "active.warp"},         {"privateDBFSend", "dbf.send"},
        {"privateCustomWarpWrite", "custom.warp.write"}};
    return keys.value(objectName);
}

// What one upload reported. host() keeps a pointer to it and watch() a reference, so a Probe must
// outlive its LogoUpload; the tests declare it first, which makes it the last of the two to be
// destroyed.
struct Probe
{
    QList<QPair<int, QString>> progress;
    QStringList attention;
    bool done = false;
    bool ok = false;
    QString message;
};
} // namespace

// The cases share one prepared logo, made once in initTestCase(). Each case that runs an upload
// starts the simulator for itself, so the command list it compares begins with its own first
// command.
class TestLogoUpload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void logoSequence();
    void blendDataSequence();
    void withoutDbfSendIsNotSupported();
    void transferErrorLeavesSendMode();
    void replyThatIsNoAddressAborts();
    void cancelStopsTimersAndLeavesModes();
    void numbers();

private:
    LogoUploadHost host(const QString &iChip, Probe *probe, const QStringList &missing = {});
    bool startSim(const QStringList &extra = {});
    QStringList logoLines();
    QStringList commands();

    // Removed with the test object. It serves as the data directory for the prepared logo and also
    // holds the simulator's TFTP directory, "sim".
    QTemporaryDir mDir;
    SimProcess mSim;
    // The prepared file's bytes. Their count and sum are what the simulator has to print for the
    // file it received.
    QByteArray mLogo;
};

void TestLogoUpload::initTestCase()
{
    QVERIFY(mDir.isValid());
    // The global data directory is moved to the temporary one before anything is prepared, so the
    // order of these steps matters.
    dataDir = mDir.path();
    // No two pixels have the same colour: red runs from 0 to 63 * 4 = 252 and green from 0 to 39 *
    // 6 = 234, both within a byte.
    QImage img(64, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, qRgb(x * 4, y * 6, 200));
    const QString pic = mDir.filePath(QStringLiteral("logo.bmp"));
    QVERIFY(img.save(pic));
    QCOMPARE(LogoPreparation::prepareNetworkLogo(pic), LogoPreparation::Result::Ok);
    QFile f(LogoFiles::bmp565());
    QVERIFY(f.open(QIODevice::ReadOnly));
    mLogo = f.readAll();
}

// Answers the upload's questions from fixed values in place of a real catalogue. The names in
// `missing` get an empty command key, which is how a case plays a model without that command.
LogoUploadHost TestLogoUpload::host(const QString &iChip, Probe *probe, const QStringList &missing)
{
    LogoUploadHost h;
    // `missing` is captured by value, since this lambda leaves with the returned host and the
    // default argument is gone by then.
    h.commandKey = [missing](const QString &name, const QString &) {
        return missing.contains(name) ? QString() : keyOf(name);
    };
    // Takes its key straight from keyOf(), so a name listed in `missing` loses its command but
    // keeps its query.
    h.queryLine = [](const QString &name, const QString &) { return QStringLiteral("op %1 ?").arg(keyOf(name)); };
    h.iChip = [iChip](const QString &) { return iChip; };
    h.modelName = [](const QString &) { return QStringLiteral("QT-4K750"); };
    // Hands back the caller's own default, so no setting overrides the upload's numbers.
    h.intValue = [](const QString &, const QString &, int def) { return def; };
    h.attention = [probe](const QString &text) { probe->attention << text; };
    return h;
}

// Runs one simulated projector at port 7000 of a random base address. `extra` is appended after
// the fixed arguments; the transfer error case uses it to switch on a TFTP fault.
bool TestLogoUpload::startSim(const QStringList &extra)
{
    const QString address = SimProcess::randomBase() + QStringLiteral("2");
    return mSim.startArgs(QStringList{QStringLiteral("--model"), QStringLiteral("QT-4K750"), QStringLiteral("--plugin-dir"),
                                      QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-discovery"),
                                      QStringLiteral("--projector"), address + QStringLiteral(":7000"),
                                      QStringLiteral("--tftp-dir"), mDir.filePath(QStringLiteral("sim")),
                                      QStringLiteral("--logo-write"), QStringLiteral("300")}
                          + extra);
}

QStringList TestLogoUpload::logoLines()
{
    QStringList r;
    for (const QString &l : mSim.lines()) {
        // Cuts the first two space-separated fields and keeps the rest: "logo X send-mode 1"
        // becomes "send-mode 1", whatever X is.
        if (l.startsWith(QLatin1String("logo ")))
            r << l.section(QLatin1Char(' '), 2);
    }
    return r;
}

QStringList TestLogoUpload::commands()
{
    // Only the first address is read, as startSim() sets up a single projector. Trimming removes
    // the line ends, so the cases can compare whole commands in the order they arrived.
    QStringList r;
    for (const QByteArray &b : mSim.received(mSim.addresses.first()))
        r << QString::fromLatin1(b).trimmed();
    return r;
}

// Call it before start(), or early progress is lost. `up` is also the context object of both
// connections, so they end with it.
static void watch(LogoUpload &up, Probe &probe)
{
    QObject::connect(&up, &LogoUpload::progress, &up, [&probe](int p, const QString &t) { probe.progress << qMakePair(p, t); });
    QObject::connect(&up, &LogoUpload::finished, &up, [&probe](bool ok, const QString &m) {
        probe.done = true;
        probe.ok = ok;
        probe.message = m;
    });
}

static quint32 byteSum(const QByteArray &b)
{
    quint32 s = 0;
    // The cast matters where char is signed: a byte 0xFF has to add 255, not -1. The sum wraps at
    // 32 bits.
    for (char c : b)
        s += uchar(c);
    return s;
}

void TestLogoUpload::logoSequence()
{
    QVERIFY(startSim());
    Probe probe;
    // The iChip string selects the command set: with this one the logo goes through the
    // custom.logo commands, with "DDP4720" through active.warp, dbf.send and custom.warp.write.
    LogoUpload up(host(QStringLiteral("DDP4422"), &probe));
    watch(up, probe);
    up.setTarget(mSim.addresses.first(), mSim.port);
    QVERIFY(up.start());
    QVERIFY(!up.start()); // one at a time
    QVERIFY(waitUntil([&] { return probe.done; }, 60000));
    QVERIFY2(probe.ok, qPrintable(probe.message));
    QCOMPARE(up.serviceIP(), mSim.addresses.first());

    // The whole list is compared, so a missing, repeated or reordered command fails. Send mode is
    // entered before the transfer and left only after the write.
    QCOMPARE(commands(), (QStringList{"op network.mode = 1", "op network.ip.address ?", "op custom.logo.send = 1",
                                      "op custom.logo.play = 1", "op custom.logo.write = 1", "op custom.logo.send = 0"}));
    const QString received = QStringLiteral("received file=$TMP_BMP565.bmp bytes=%1 sum=%2 kind=bmp565 width=64 height=40")
                                 .arg(mLogo.size())
                                 .arg(byteSum(mLogo));
    QCOMPARE(logoLines(), (QStringList{"send-mode 1", received,
                                       QStringLiteral("written slot=1 file=$TMP_BMP565.bmp bytes=%1 sum=%2")
                                           .arg(mLogo.size())
                                           .arg(byteSum(mLogo)),
                                       "send-mode 0"}));
    // Only equal neighbours are merged: 70, 70, 80 becomes 70, 80, while a value that came back
    // later would stay in the list and show up in the last four.
    QList<int> values;
    for (const auto &p : probe.progress) {
        if (values.isEmpty() || values.last() != p.first)
            values << p.first;
    }
    QCOMPARE(values.first(), 0);
    // 60 is what transferProgress() gives for a complete transfer; the steps from 70 on belong to
    // the projector's own work.
    QVERIFY(values.contains(60));
    QCOMPARE(values.mid(values.size() - 4), (QList<int>{70, 80, 90, 100}));
    QCOMPARE(probe.progress.last().second, QStringLiteral("Programming finished."));
}

void TestLogoUpload::blendDataSequence()
{
    QVERIFY(startSim());
    Probe probe;
    LogoUpload up(host(QStringLiteral("DDP4720"), &probe));
    watch(up, probe);
    // Set before start(), so that the wait for the projector's write already runs with this tick,
    // in milliseconds.
    up.setWriteWaitTick(1000);
    up.setTarget(mSim.addresses.first(), mSim.port);
    QVERIFY(up.start());
    QVERIFY(waitUntil([&] { return probe.done; }, 60000));
    QVERIFY2(probe.ok, qPrintable(probe.message));
    // The two modes nest: the warp is selected first and reset last, with dbf.send switched on and
    // off inside it.
    QCOMPARE(commands(), (QStringList{"op network.mode = 1", "op network.ip.address ?", "op active.warp = 6",
                                      "op dbf.send = 1", "op custom.warp.write = 10", "op dbf.send = 0",
                                      "op active.warp = 0"}));
    const QStringList lines = logoLines();
    QVERIFY2(lines.contains(QStringLiteral("received file=$TMP_BMP565.bmp bytes=%1 sum=%2 kind=bmp565 width=64 height=40")
                                .arg(mLogo.size())
                                .arg(byteSum(mLogo))),
             qPrintable(lines.join('\n')));
    QVERIFY(lines.contains(QStringLiteral("written slot=10 file=$TMP_BMP565.bmp bytes=%1 sum=%2")
                               .arg(mLogo.size())
                               .arg(byteSum(mLogo))));
    int top = 0;
    for (const auto &p : probe.progress) {
        if (p.first < 99)
            top = qMax(top, p.first);
    }
    QVERIFY(top <= 98);
    QCOMPARE(probe.progress.last().first, 100);
}

// The missing key is noticed only after active.warp = 6 has gone out. The upload therefore still
// has to send active.warp = 0, but no dbf.send = 0, since that mode was never entered.
void TestLogoUpload::withoutDbfSendIsNotSupported()
{
    QVERIFY(startSim());
    Probe probe;
    LogoUpload up(host(QStringLiteral("DDP4720"), &probe, {"privateDBFSend"}));
    watch(up, probe);
    up.setTarget(mSim.addresses.first(), mSim.port);
    QVERIFY(up.start());
    QVERIFY(waitUntil([&] { return probe.done; }, 30000));
    QVERIFY(!probe.ok);
    QCOMPARE(probe.attention, QStringList{"Not support DBF Send. (Please check CSV)"});
    QCOMPARE(commands(), (QStringList{"op network.mode = 1", "op network.ip.address ?", "op active.warp = 6",
                                      "op active.warp = 0"}));
    for (const auto &p : probe.progress)
        QVERIFY(p.second != QLatin1String("Programming finished."));
}

void TestLogoUpload::transferErrorLeavesSendMode()
{
    // The simulated TFTP server answers block 1 with an error, so the transfer breaks off after
    // send mode has been entered.
    QVERIFY(startSim({QStringLiteral("--tftp-fault"), QStringLiteral("error"), QStringLiteral("--tftp-fault-block"),
                      QStringLiteral("1")}));
    Probe probe;
    LogoUpload up(host(QStringLiteral("DDP4422"), &probe));
    watch(up, probe);
    up.setTarget(mSim.addresses.first(), mSim.port);
    QVERIFY(up.start());
    QVERIFY(waitUntil([&] { return probe.done; }, 60000));
    QVERIFY(!probe.ok);
    // What failed, at which projector, and what to do.
    QVERIFY2(probe.message.startsWith(QStringLiteral("Writing the custom logo to %1 failed.\n").arg(mSim.addresses.first()))
                 && probe.message.contains(LogoUpload::tftpErrorText(6)) && probe.message.endsWith(LogoUpload::tftpAdvice(6)),
             qPrintable(probe.message));
    // finished() can come before the closing command has reached the simulator, so wait for the
    // fourth command before comparing. Neither play nor write may appear among them.
    QVERIFY(waitUntil([&] { return commands().size() == 4; }, 10000));
    QCOMPARE(commands(), (QStringList{"op network.mode = 1", "op network.ip.address ?", "op custom.logo.send = 1",
                                      "op custom.logo.send = 0"}));
    QCOMPARE(up.state(), 0);
}

// The abort comes before custom.logo.send, so there is no mode to leave and no closing command to
// expect.
void TestLogoUpload::replyThatIsNoAddressAborts()
{
    QVERIFY(startSim());
    Probe probe;
    LogoUploadHost h = host(QStringLiteral("DDP4422"), &probe);
    // The address query answered with some other key's value.
    h.queryLine = [](const QString &, const QString &) { return QStringLiteral("op network.mode ?"); };
    LogoUpload up(h);
    watch(up, probe);
    up.setTarget(mSim.addresses.first(), mSim.port);
    QVERIFY(up.start());
    QVERIFY(waitUntil([&] { return probe.done; }, 30000));
    QVERIFY(!probe.ok);
    // The upload's next steps follow their replies by up to 310 ms, by its
    // timers: a bounded look past them that nothing more goes out.
    QTest::qWait(500);
    QCOMPARE(commands(), (QStringList{"op network.mode = 1", "op network.mode ?"}));
    QVERIFY(logoLines().isEmpty());
}

void TestLogoUpload::cancelStopsTimersAndLeavesModes()
{
    QVERIFY(startSim());
    Probe probe;
    LogoUpload up(host(QStringLiteral("DDP4720"), &probe));
    watch(up, probe);
    up.setWriteWaitTick(2000);
    up.setTarget(mSim.addresses.first(), mSim.port);
    QVERIFY(up.start());
    // Cancels at the latest stage: the file is transferred, the write command is out, and the wait
    // timer is running.
    QVERIFY(waitUntil([&] { return up.state() == LogoUpload::ProjectorWriting; }, 30000));
    up.cancel();
    // The state returns to 0 at once, while the closing commands are still on their way; hence the
    // wait below for seven commands. It accepts more than seven, so that a surplus one fails in
    // the comparison, with the list printed.
    QCOMPARE(up.state(), 0);
    QVERIFY(waitUntil([&] { return commands().size() >= 7; }, 10000));
    // Past the write wait's end nothing more goes out: the wait ticks every
    // 2000 ms here, so a bounded look past two ticks and the closing steps.
    QTest::qWait(6000);
    const QStringList sent = commands();
    QCOMPARE(sent.mid(0, 5), (QStringList{"op network.mode = 1", "op network.ip.address ?", "op active.warp = 6",
                                          "op dbf.send = 1", "op custom.warp.write = 10"}));
    // Cancelling undoes the modes in reverse order, just as a finished upload does.
    QCOMPARE(sent.mid(5), (QStringList{"op dbf.send = 0", "op active.warp = 0"}));
    QVERIFY(probe.done);
    QVERIFY(!probe.ok);
    QVERIFY2(probe.message.endsWith(QLatin1Char('\n') + LogoUpload::tftpErrorText(5)), qPrintable(probe.message));
}

void TestLogoUpload::numbers()
{
    QCOMPARE(LogoUpload::writeWaitLoops(4608070), 153);
    QCOMPARE(LogoUpload::writeWaitProgress(25000, 5000, 10), 74);
    // These three values agree with 10 + percent / 2 in whole numbers: 33 / 2 = 16 gives 26, and
    // 100 gives 60.
    QCOMPARE(LogoUpload::transferProgress(0), 10);
    QCOMPARE(LogoUpload::transferProgress(33), 26);
    QCOMPARE(LogoUpload::transferProgress(100), 60);
}

QTEST_MAIN(TestLogoUpload)
#include "tst_logo_upload.moc"
