/*
 * Builds the command lines panels send, takes reply lines apart, and derives a control's role and
 * partner from its object name. The functions keep no state between calls. A builder that lacks a
 * key or value returns a null string, which PanelCommandCycle::send() removes from the batch.
 */
#include "PanelCommands.h"

#include <QRegularExpression>

namespace PanelCommands {

QString setCommand(const QString &key, const QString &value)
{
    return setCommand(QStringLiteral("op "), key, value);
}

QString setCommand(const QString &leading, const QString &key, const QString &value)
{
    if (key.trimmed().isEmpty() || value.trimmed().isEmpty())
        return QString();
    // Both texts are filled in by one arg() call, so a value that itself contains %1 is left as it
    // is.
    return leading + QStringLiteral("%1 = %2").arg(key.trimmed(), value.trimmed());
}

QString setCommand(const QString &key, int value)
{
    return setCommand(key, QString::number(value));
}

QString actionCommand(const QString &key)
{
    if (key.trimmed().isEmpty())
        return QString();
    return QStringLiteral("op %1").arg(key.trimmed());
}

QString readCommand(const QString &key)
{
    if (key.trimmed().isEmpty())
        return QString();
    return QStringLiteral("op ") + key.trimmed() + QStringLiteral(" ?");
}

QString statusCommand()
{
    return QStringLiteral("op status ?");
}

QString gainValueText(double units)
{
    // Six significant digits without trailing zeros: 0.85 becomes 850, and 1.2345678 becomes
    // 1234.57.
    return QString::number(units * 1000.0, 'g', 6);
}

Reply parseReply(const QString &line)
{
    Reply r;
    const QStringList parts = line.split(QLatin1Char('='), Qt::KeepEmptyParts);
    // Without an equals sign the reply keeps its defaults, with no value and no key.
    if (parts.size() < 2)
        return r;
    r.hasValue = true;
    const QString left = parts.at(0).simplified();
    QString value = parts.at(1);
    // Whatever follows the first carriage return is not part of the value.
    const int cr = value.indexOf(QLatin1Char('\r'));
    if (cr >= 0)
        value.truncate(cr);
    r.value = value.simplified();
    // "OP GAIN = 50" gives the key GAIN and the value 50. With any other beginning than the two
    // tested here the key stays empty although hasValue is set, so callers must check both.
    if (left.startsWith(QLatin1String("OP "), Qt::CaseInsensitive)) {
        r.key = left.mid(3);
    } else if (left.startsWith(QLatin1String("ack "), Qt::CaseInsensitive)) {
        // Projectors addressed with a leading other than "op " confirm with
        // "ack KEY = VALUE", or "ack ADDRESS.KEY = VALUE" when the leading
        // named their address.
        static const QRegularExpression address(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\."));
        r.key = left.mid(4).remove(address).trimmed();
    }
    return r;
}

bool hasGainSuffix(const QString &objectName)
{
    static const char *const suffixes[] = {"RG", "GG", "BG", "CG", "MG", "YG", "WG"};
    for (const char *s : suffixes) {
        if (objectName.endsWith(QLatin1String(s)))
            return true;
    }
    return false;
}

Role roleOf(const QString &objectName)
{
    // The comparisons are case-sensitive and expect lower-case prefixes. A double spin box without
    // a gain suffix has no role.
    if (objectName.startsWith(QLatin1String("doublespinbox")))
        return hasGainSuffix(objectName) ? Role::Gain : Role::None;
    if (objectName.startsWith(QLatin1String("combobox")) || objectName.startsWith(QLatin1String("slider"))
        || objectName.startsWith(QLatin1String("spinbox")))
        return Role::Value;
    if (objectName.startsWith(QLatin1String("pushbutton")))
        return Role::Action;
    return Role::None;
}

QString pairedName(const QString &objectName)
{
    // The rest of the name is kept, so sliderX and spinboxX lead to each other; other names have
    // no partner.
    if (objectName.startsWith(QLatin1String("slider")))
        return QStringLiteral("spinbox") + objectName.mid(6);
    if (objectName.startsWith(QLatin1String("spinbox")))
        return QStringLiteral("slider") + objectName.mid(7);
    return QString();
}

QString functionName(const QString &captionEntry)
{
    QString f = captionEntry;
    // Only the brackets go, their content stays: "Gain (R)" becomes "Gain R".
    f.remove(QLatin1Char('('));
    f.remove(QLatin1Char(')'));
    return f;
}

QString categoryOf(const QString &ipCategory)
{
    const int colon = ipCategory.indexOf(QLatin1Char(':'));
    // Cuts at the first colon, so "a:b:c" gives "b:c"; text without a colon is returned whole.
    return colon >= 0 ? ipCategory.mid(colon + 1) : ipCategory;
}

} // namespace PanelCommands
