#pragma once
// One of our simulator programs run by a test: started with its arguments,
// waited for until it prints its "ready ..." line, its printed lines read
// back, killed at the end.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

class ToolProcess
{
public:
    ~ToolProcess() { stop(); }

    void stop()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(3000);
        }
    }

    // Everything the program printed so far, line by line.
    QStringList lines()
    {
        out += QString::fromUtf8(proc.readAllStandardOutput());
        return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QProcess proc;

protected:
    // Starts `program` and waits up to `timeoutMs` for its whole "ready ..."
    // line; returns it, or an empty string when the program never got ready.
    QString run(const QString &program, const QStringList &args, int timeoutMs)
    {
        stop();
        out.clear();
        proc.setProgram(program);
        proc.setArguments(args);
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        proc.start();
        if (!proc.waitForStarted(5000))
            return QString();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs && proc.state() == QProcess::Running) {
            proc.waitForReadyRead(100);
            out += QString::fromUtf8(proc.readAllStandardOutput());
            const int at = out.indexOf(QLatin1String("ready "));
            if (at >= 0 && out.indexOf(QLatin1Char('\n'), at) > 0)
                return out.mid(at).section(QLatin1Char('\n'), 0, 0);
        }
        return QString();
    }

    QString out;
};
