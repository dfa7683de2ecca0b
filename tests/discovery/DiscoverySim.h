/*
 * Starts the simulator and blocks until it reports ready, then gathers its standard output in one
 * growing buffer that the line queries split anew. New output arrives only while the event loop
 * runs, which the polling helper at the end sees to between checks.
 */
#pragma once
// Runs build/bin/beamdesk-projector-sim for one test and reads what it prints.

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

class DiscoverySim
{
public:
    ~DiscoverySim() { stop(); }

    static quint16 randomPort() { return quint16(20000 + QRandomGenerator::global()->bounded(30000)); }
    // Gives a prefix from 127.10.0. to 127.249.249. and leaves the last octet to the caller.
    static QString randomBase()
    {
        return QStringLiteral("127.%1.%2.")
            .arg(10 + QRandomGenerator::global()->bounded(240))
            .arg(QRandomGenerator::global()->bounded(250));
    }

    bool start(const QStringList &args)
    {
        stop();
        // A "ready " left from an earlier run would end the wait below at once.
        out.clear();
        proc.setProgram(QStringLiteral(BEAMDESK_BIN_DIR "/beamdesk-projector-sim"));
        proc.setArguments(args + QStringList{QStringLiteral("--no-tftp"), QStringLiteral("--plugin-dir"),
                                             QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ")});
        proc.start();
        if (!proc.waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && proc.state() == QProcess::Running) {
            proc.waitForReadyRead(100);
            out += QString::fromUtf8(proc.readAllStandardOutput());
            // Output comes in chunks, so the closing newline makes sure the last line is whole.
            if (out.contains(QLatin1String("ready ")) && out.endsWith(QLatin1Char('\n')))
                return true;
        }
        return false;
    }

    void stop()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(3000);
        }
    }

    QStringList lines()
    {
        out += QString::fromUtf8(proc.readAllStandardOutput());
        return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Command lines one address received, as printed (escaped).
    QStringList received(const QString &address)
    {
        QStringList r;
        for (const QString &l : lines()) {
            if (l.startsWith(QStringLiteral("rx ") + address + QLatin1Char(':')))
                r << l.section(QLatin1Char(' '), 2);
        }
        return r;
    }

    QProcess proc;

private:
    QString out;
};

// Checks the condition before the time, so it runs at least once even with 0 ms.
template <typename F>
bool waitUntil(F cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}
