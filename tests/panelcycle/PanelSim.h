#pragma once
// The projector simulator playing one QT-4K750 that is imaging, with the
// program's own catalogue files, on an address block of its own.
#include "SimProcess.h"

#include "panelcycle/PanelCommandCycle.h"

#include <QRegularExpression>
#include <QtTest>

inline bool startImagingProjector(SimProcess &sim, const QStringList &extra = {})
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QStringList args{QStringLiteral("--model"), QStringLiteral("QT-4K750"), QStringLiteral("--state"),
                               QStringLiteral("2"), QStringLiteral("--no-discovery"), QStringLiteral("--first-address"),
                               SimProcess::randomBase() + QStringLiteral("2"), QStringLiteral("--count"),
                               QStringLiteral("1"), QStringLiteral("--port"),
                               QString::number(SimProcess::randomPort())};
        if (sim.startNoTftp(args + extra))
            return true;
        if (!sim.mayRetry())
            return false;
    }
    return false;
}

// The values the simulator took for a key ("set ADDRESS:PORT key = value"), in order.
inline QStringList valuesSet(SimProcess &sim, const QString &address, const QString &key)
{
    QStringList values;
    const QRegularExpression re(QStringLiteral("^set ([0-9.]+):\\d+ (\\S+) = (.*)$"));
    for (const QString &l : sim.lines()) {
        const auto m = re.match(l);
        if (m.hasMatch() && m.captured(1) == address && m.captured(2).compare(key, Qt::CaseInsensitive) == 0)
            values << m.captured(3);
    }
    return values;
}

// The command lines an address received, without their line ends.
inline QStringList commandsReceived(SimProcess &sim, const QString &address)
{
    QStringList lines;
    for (const QByteArray &b : sim.received(address))
        lines << QString::fromLatin1(b).trimmed();
    return lines;
}

// A read of a setting of its own sent through `cycle`, waited for until the
// projector at `address` received it: whatever the cycle sent or held for
// the address before it has reached the projector then. Its line is
// kPanelMarker.
constexpr const char *kPanelMarker = "op color.max ?";
inline bool sendMarker(SimProcess &sim, PanelCommandCycle *cycle, const QString &address)
{
    PanelBatch b;
    b.kind = CmdProcReadAll;
    b.ip = address;
    b.port = sim.port;
    b.commands = QStringList{QLatin1String(kPanelMarker)};
    if (cycle->send(b, QStringLiteral("marker")) == PanelCommandCycle::Nothing)
        return false;
    return QTest::qWaitFor([&] { return commandsReceived(sim, address).contains(QLatin1String(kPanelMarker)); },
                           10000);
}
