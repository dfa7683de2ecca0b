#pragma once
// Runs build/bin/beamdesk-camera-sim for one test and reads what it prints
// ("ready ADDRESS:PORT" once it listens, then one line per command and
// event). The camera's ports are fixed (TCP 9191, UDP 55555 on the PC's
// side): every test runs in a network namespace of its own.

#include "ToolProcess.h"

#include <QRandomGenerator>
#include <QStringList>

class CameraSimProcess : public ToolProcess
{
public:
    // A loopback address of its own for the camera.
    static QString randomAddress()
    {
        return QStringLiteral("127.%1.%2.50")
            .arg(10 + QRandomGenerator::global()->bounded(240))
            .arg(QRandomGenerator::global()->bounded(250));
    }

    // Starts the simulator on `address` with further arguments; false when
    // it never got ready (failure() says why).
    bool start(const QString &cameraAddress, const QStringList &extra)
    {
        address = cameraAddress;
        return !run(QStringLiteral(BEAMDESK_BIN_DIR "/beamdesk-camera-sim"),
                    QStringList{QStringLiteral("--address"), address} + extra)
                    .isEmpty();
    }

    bool said(const QString &line) { return lines().contains(line); }
    QString errors() { return QString::fromUtf8(proc.readAllStandardError()); }

    QString address;
};
