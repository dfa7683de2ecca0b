// Beamdesk started with its default settings finds simulated projectors on
// loopback and asks each new one for its status.
#include "SimProcess.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// Runs the real program as a child process against two simulated projectors and judges it from
// outside, by its log output and by what the simulator received. The simulator must be up before
// the program starts, since it has to answer the program's probe. Results are gathered first and
// checked only once the program has ended.
class TestProgramDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void defaultSettingsFindSimulators();
};

void TestProgramDiscovery::defaultSettingsFindSimulators()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = SimProcess::randomBase();
    SimProcess sim;
    // Port 7000 is the program's default command port.
    QVERIFY(sim.startNoTftp({QStringLiteral("--port"), QStringLiteral("7000"), QStringLiteral("--projector"),
                             base + QStringLiteral("2,model=QT-4K750"), QStringLiteral("--projector"),
                             base + QStringLiteral("3,model=QL-1080")}));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *d : {"tmp", "pub", "data", "config"})
        QDir().mkpath(dir.path() + QLatin1Char('/') + QLatin1String(d));
    // Pointing these folders into the empty temporary directory keeps a user's saved settings out,
    // so the program really starts with its defaults.
    env.insert(QStringLiteral("TMPDIR"), dir.path() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("PUBLIC"), dir.path() + QStringLiteral("/pub"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(BEAMDESK_BIN_DIR "/beamdesk"), QStringList());
    QVERIFY(app.waitForStarted(10000));

    // The program writes its log records to standard error as well.
    QString out;
    // Reading empties the process's buffers, so the text is added up in out and each search covers
    // everything written so far.
    auto output = [&] {
        out += QString::fromUtf8(app.readAllStandardError()) + QString::fromUtf8(app.readAllStandardOutput());
        return out;
    };
    const bool found = waitUntil([&] {
        const QString t = output();
        // The closing quote ends the address: without it, an address ending in 23 would match as
        // well.
        return t.contains(QStringLiteral("UDP:ip=") + base + QStringLiteral("2\""))
               && t.contains(QStringLiteral("UDP:ip=") + base + QStringLiteral("3\""));
    }, 20000);
    // Each projector new to the program is asked for its status.
    const bool asked = found && waitUntil([&] {
        return !sim.receivedText(base + QStringLiteral("2")).isEmpty()
               && !sim.receivedText(base + QStringLiteral("3")).isEmpty();
    }, 10000);
    const QStringList rx2 = sim.receivedText(base + QStringLiteral("2"));
    // A failed check returns from the method at once, so the program is ended before the first
    // one.
    app.terminate();
    if (!app.waitForFinished(5000)) {
        app.kill();
        app.waitForFinished(5000);
    }
    QVERIFY2(found, qPrintable(output().right(3000)));
    QVERIFY(out.contains(QStringLiteral("UDP Broadcast start@ \"127.255.255.255\" 35070 \"3f5a5a3f\"")));
    QVERIFY(asked);
    // first() needs a list that is not empty, which the check of asked before it ensures.
    QCOMPARE(rx2.first(), QStringLiteral("\"op status ?\\r\\n\""));
}

// No GUI application is needed here: the window belongs to the child process.
QTEST_GUILESS_MAIN(TestProgramDiscovery)
#include "tst_program_discovery.moc"
