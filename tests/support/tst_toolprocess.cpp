// The harness that runs a simulator for a test: it waits for the ready line
// however late and in however many pieces it comes, gives up when the
// program ends or hangs past the ceiling, and then says what the program
// printed and how it ended; and the simulators end with the test that
// started them, however it ends.
#include "CameraSimProcess.h"
#include "SimProcess.h"
#include "ToolProcess.h"

#include <QFile>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {
class ShellTool : public ToolProcess
{
public:
    QString start(const QString &script, int ceilingMs = ReadyCeilingMs)
    {
        return run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, ceilingMs);
    }
};
} // namespace

class TstToolProcess : public QObject
{
    Q_OBJECT
private slots:
    void readyLineInPieces();
    void programEndingBeforeReadyIsReported();
    void hangingProgramEndsAtTheCeiling();
    void simulatorRefusingItsArgumentsSaysWhy();
    void simulatorEndsWithItsKilledTest_data();
    void simulatorEndsWithItsKilledTest();
};

void TstToolProcess::readyLineInPieces()
{
    ShellTool tool;
    const QString line = tool.start(QStringLiteral("printf 'loading\\nrea'; sleep 1; printf 'dy 127.0.0.2:7000 127.0.0.3'; "
                                                   "sleep 1; printf ':7000\\n'; exec sleep 60"));
    QCOMPARE(line, QStringLiteral("ready 127.0.0.2:7000 127.0.0.3:7000"));
    QVERIFY(tool.failure().isEmpty());
    QCOMPARE(tool.proc.state(), QProcess::Running);
    QCOMPARE(tool.lines().first(), QStringLiteral("loading"));
}

void TstToolProcess::programEndingBeforeReadyIsReported()
{
    ShellTool tool;
    QVERIFY(tool.start(QStringLiteral("echo 'listening on 127.0.0.2'; echo 'error: address in use' >&2; exit 3"))
                .isEmpty());
    const QString why = tool.failure();
    QVERIFY2(why.contains(QStringLiteral("ended with exit code 3 before it was ready")), qPrintable(why));
    QVERIFY2(why.contains(QStringLiteral("listening on 127.0.0.2")), qPrintable(why));
    QVERIFY2(why.contains(QStringLiteral("error: address in use")), qPrintable(why));
    // Another address may do.
    QVERIFY(tool.mayRetry());
}

void TstToolProcess::hangingProgramEndsAtTheCeiling()
{
    ShellTool tool;
    QVERIFY(tool.start(QStringLiteral("echo 'still loading'; echo 'waiting for the disk' >&2; exec sleep 60"), 1500)
                .isEmpty());
    const QString why = tool.failure();
    QVERIFY2(why.contains(QStringLiteral("printed no ready line within 1 s")), qPrintable(why));
    QVERIFY2(why.contains(QStringLiteral("still loading")) && why.contains(QStringLiteral("waiting for the disk")),
             qPrintable(why));
    // Not worth another try, and not left running.
    QVERIFY(!tool.mayRetry());
    QCOMPARE(tool.proc.state(), QProcess::NotRunning);
}

void TstToolProcess::simulatorRefusingItsArgumentsSaysWhy()
{
    SimProcess sim;
    QVERIFY(!sim.startArgs({QStringLiteral("--projector"), QStringLiteral("10.1.2.3")}));
    const QString why = sim.failure();
    QVERIFY2(why.contains(QStringLiteral("beamdesk-projector-sim")), qPrintable(why));
    QVERIFY2(why.contains(QStringLiteral("error: bad --projector \"10.1.2.3\" (loopback addresses only)")),
             qPrintable(why));
    QVERIFY2(why.contains(QStringLiteral("exit code")), qPrintable(why));
}

namespace {
// The child test program's argument: it starts the simulator named after
// it, prints "simulator PID" and waits to be killed.
const char kHoldArgument[] = "--hold-simulator";

int holdSimulator(int argc, char *argv[], const QString &which)
{
    QCoreApplication app(argc, argv);
    SimProcess projectors;
    CameraSimProcess camera;
    const bool started = which == QLatin1String("camera")
                             ? camera.start(CameraSimProcess::randomAddress(),
                                            {QStringLiteral("--count"), QStringLiteral("1"), QStringLiteral("--source"),
                                             QStringLiteral("white"), QStringLiteral("--poll"), QStringLiteral("0")})
                             : projectors.start(1, {QStringLiteral("--no-tftp")});
    if (!started)
        return 2;
    const qint64 pid = which == QLatin1String("camera") ? camera.proc.processId() : projectors.proc.processId();
    std::printf("simulator %lld\n", static_cast<long long>(pid));
    std::fflush(stdout);
    return app.exec();
}

// Whether the process still runs: neither gone nor ended and waiting to be
// reaped. The command line tells a process id reused meanwhile.
bool stillRuns(qint64 pid, const QByteArray &program)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!stat.open(QIODevice::ReadOnly) || !command.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    const int close = fields.lastIndexOf(')');
    const char state = close > 0 && close + 2 < fields.size() ? fields.at(close + 2) : 'X';
    return state != 'Z' && state != 'X' && command.readAll().contains(program);
}
} // namespace

// The test program that started a simulator is killed outright (as a
// sanitizer halting it or a time-out does): the simulator ends too, and its
// addresses and ports are free for the next test.
void TstToolProcess::simulatorEndsWithItsKilledTest_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QByteArray>("program");
    QTest::newRow("projectors") << "projectors" << QByteArray("beamdesk-projector-sim");
    QTest::newRow("camera") << "camera" << QByteArray("beamdesk-camera-sim");
}

void TstToolProcess::simulatorEndsWithItsKilledTest()
{
    QFETCH(QString, which);
    QFETCH(QByteArray, program);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kHoldArgument), which});
    QVERIFY(child.waitForStarted(ToolProcess::ReadyCeilingMs));
    QByteArray said;
    QVERIFY(QTest::qWaitFor([&child, &said] {
        said += child.readAllStandardOutput();
        return said.contains('\n') || child.state() == QProcess::NotRunning;
    }, ToolProcess::ReadyCeilingMs));
    const QList<QByteArray> words = said.trimmed().split(' ');
    const qint64 sim = words.size() == 2 && words.first() == "simulator" ? words.last().toLongLong() : 0;
    QVERIFY2(sim > 0, said.constData());
    QVERIFY(stillRuns(sim, program));

    child.kill();
    QVERIFY(child.waitForFinished(30000));
    // A simulator left behind is ended here, so that no other test meets it.
    const auto cleanUp = qScopeGuard([sim, program] {
        if (stillRuns(sim, program))
            ::kill(pid_t(sim), SIGKILL);
    });
    QVERIFY2(QTest::qWaitFor([sim, program] { return !stillRuns(sim, program); }, 60000),
             qPrintable(QStringLiteral("%1 %2 still runs").arg(QString::fromLatin1(program)).arg(sim)));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], kHoldArgument) == 0)
        return holdSimulator(argc, argv, QString::fromLatin1(argv[2]));
    QCoreApplication app(argc, argv);
    TstToolProcess test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_toolprocess.moc"
