#pragma once
// Keys a simulated projector was told to refuse, each with its way of
// refusing: "nack", "na" or "unknown".

#include <QHash>
#include <QString>

class SimFaultTable
{
public:
    // False for an empty name or an unknown mode.
    bool set(const QString &name, const QString &mode)
    {
        const QString m = mode.trimmed().toLower();
        if (name.trimmed().isEmpty()
            || (m != QLatin1String("nack") && m != QLatin1String("na") && m != QLatin1String("unknown")))
            return false;
        mModes.insert(name.trimmed().toLower(), m);
        return true;
    }

    // The refusal of a command on `name` (shown as `shownKey`), when it is
    // refused: "Unknown Command", "OP KEY = NA" or "nack KEY = VALUE". A
    // line that neither sets nor asks (an action) gets a bare "nack KEY"
    // for both of the latter.
    bool reply(const QString &name, const QString &shownKey, bool isWrite, bool isRead, const QString &value,
               QString *reply) const
    {
        const QString mode = mModes.value(name.toLower());
        if (mode.isEmpty())
            return false;
        if (mode == QLatin1String("unknown"))
            *reply = QStringLiteral("Unknown Command");
        else if (mode == QLatin1String("na"))
            *reply = isWrite || isRead ? QStringLiteral("OP %1 = NA").arg(shownKey) : QStringLiteral("nack ") + shownKey;
        else
            *reply = isWrite ? QStringLiteral("nack %1 = %2").arg(shownKey, value) : QStringLiteral("nack ") + shownKey;
        return true;
    }

private:
    QHash<QString, QString> mModes; // name (lower case) -> mode
};
