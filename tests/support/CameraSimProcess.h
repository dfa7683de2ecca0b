#pragma once
// Runs build/bin/beamdesk-camera-sim for one test and reads what it prints
// ("ready ADDRESS:PORT" once it listens, then one line per command and
// event). The camera's ports are fixed (TCP 9191, UDP 55555 on the PC's
// side): every test runs in a network namespace of its own.

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>

class CameraSimProcess
{
public:
    ~CameraSimProcess() { stop(); }

    // A loopback address of its own for the camera.
    static QString randomAddress()
    {
        return QStringLiteral("127.%1.%2.50")
            .arg(10 + QRandomGenerator::global()->bounded(240))
            .arg(QRandomGenerator::global()->bounded(250));
    }

    // Starts the simulator on `address` with further arguments; false when
    // it never got ready.
    bool start(const QString &cameraAddress, const QStringList &extra)
    {
        stop();
        address = cameraAddress;
        out.clear();
        proc.setProgram(QStringLiteral(BEAMDESK_BIN_DIR "/beamdesk-camera-sim"));
        proc.setArguments(QStringList{QStringLiteral("--address"), address} + extra);
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        proc.start();
        if (!proc.waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 15000 && proc.state() == QProcess::Running) {
            proc.waitForReadyRead(100);
            out += QString::fromUtf8(proc.readAllStandardOutput());
            if (out.contains(QLatin1String("ready ")))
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
    bool said(const QString &line) { return lines().contains(line); }
    QString errors() { return QString::fromUtf8(proc.readAllStandardError()); }

    QString address;
    QProcess proc;

private:
    QString out;
};
