#pragma once
// The projector simulator playing one QT-4K750 that is imaging, with the
// program's own catalogue files, on an address block of its own.
#include "SimProcess.h"

#include <QRegularExpression>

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
