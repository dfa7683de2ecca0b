// The harness that runs a simulator for a test: it waits for the ready line
// however late and in however many pieces it comes, gives up when the
// program ends or hangs past the ceiling, and then says what the program
// printed and how it ended.
#include "SimProcess.h"
#include "ToolProcess.h"

#include <QtTest>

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

QTEST_MAIN(TstToolProcess)
#include "tst_toolprocess.moc"
