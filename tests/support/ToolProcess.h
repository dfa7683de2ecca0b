#pragma once
// One of our simulator programs run by a test: started with its arguments,
// waited for until it prints its "ready ..." line, its printed lines read
// back, killed at the end, and ended by the system if the test ends first.
//
// A loaded machine (a full parallel test run beside other work) can take
// many seconds to start a program: the wait for the ready line ends when the
// line comes or the program ends, and its ceiling is only a safety net for a
// program that hangs. When the program does not get ready, what it printed
// (standard output and error) and how it ended go to the test's log, so that
// the failure says why.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class ToolProcess
{
public:
    // Longest wait for a program to start and for its ready line.
    static constexpr int ReadyCeilingMs = 180000;

    ~ToolProcess() { stop(); }

    void stop()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(3000);
        }
    }

    // Everything the program printed so far, line by line. The simulators
    // print what they received before they answer: the pipe is read here and
    // now, so a line is seen once its answer was, whenever the event loop
    // would have got to the pipe.
    QStringList lines()
    {
        while (proc.state() == QProcess::Running && proc.waitForReadyRead(0)) {
        }
        out += QString::fromUtf8(proc.readAllStandardOutput());
        return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Why the last start failed ("" after a good one): how the program ended
    // or that it hung, with everything it printed.
    QString failure() const { return mFailure; }
    // Whether the last start failed because the program ended by itself (an
    // address or port already taken, for instance): a start on other
    // addresses may work. A program that hung or could not be run is not
    // worth another try.
    bool mayRetry() const { return mMayRetry; }

    QProcess proc;

protected:
    // Starts `program` and waits for its whole "ready ..." line; returns it,
    // or an empty string when the program never got ready (failure() says
    // why, and the test's log shows it).
    QString run(const QString &program, const QStringList &args, int ceilingMs = ReadyCeilingMs)
    {
        stop();
        out.clear();
        mFailure.clear();
        mMayRetry = false;
        proc.setProgram(program);
        proc.setArguments(args);
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        // The program ends with this test, however the test ends (a
        // sanitizer halting it, an abort, a time-out killing it).
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BEAMDESK_SIM_STARTER_PID"), QString::number(QCoreApplication::applicationPid()));
        proc.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        proc.start();
        if (!proc.waitForStarted(ceilingMs)) {
            fail(QStringLiteral("could not be started: %1").arg(proc.errorString()));
            return QString();
        }
        for (;;) {
            out += QString::fromUtf8(proc.readAllStandardOutput());
            const int at = out.indexOf(QLatin1String("ready "));
            if (at >= 0 && out.indexOf(QLatin1Char('\n'), at) > 0)
                return out.mid(at).section(QLatin1Char('\n'), 0, 0);
            if (proc.state() != QProcess::Running) {
                mMayRetry = proc.exitStatus() == QProcess::NormalExit;
                fail(proc.exitStatus() == QProcess::NormalExit
                         ? QStringLiteral("ended with exit code %1 before it was ready").arg(proc.exitCode())
                         : QStringLiteral("crashed before it was ready (%1)").arg(proc.errorString()));
                return QString();
            }
            const qint64 left = ceilingMs - t.elapsed();
            if (left <= 0)
                break;
            // Returns early when output comes or the program ends.
            proc.waitForReadyRead(int(qMin<qint64>(left, 1000)));
        }
        fail(QStringLiteral("printed no ready line within %1 s").arg(ceilingMs / 1000));
        stop();
        return QString();
    }

    QString out;

private:
    void fail(const QString &what)
    {
        out += QString::fromUtf8(proc.readAllStandardOutput());
        const QString err = QString::fromUtf8(proc.readAllStandardError());
        mFailure = QStringLiteral("%1 %2 %3\n--- its standard output:\n%4\n--- its standard error:\n%5")
                       .arg(proc.program(), proc.arguments().join(QLatin1Char(' ')), what, out.trimmed(),
                            err.trimmed());
        qWarning("%s", qPrintable(mFailure));
    }

    QString mFailure;
    bool mMayRetry = false;
};
