/*
 * Checks names and addresses before they enter the comma-separated projector list. Each check
 * tests its conditions in a fixed order and returns the message of the first that fails, so one
 * problem is reported at a time. addressError builds on parseIpv4 and works with the canonical
 * address it yields. The functions keep no state.
 */
#include "projectors/ProjectorNameRules.h"

#include <QCoreApplication>

namespace ProjectorNameRules {

static QString tr(const char *text)
{
    return QCoreApplication::translate("ProjectorNameRules", text);
}

static bool hasSeparator(const QString &name)
{
    return name.contains(QLatin1Char(',')) || name.contains(QLatin1Char('\r'))
        || name.contains(QLatin1Char('\n'));
}

// NUL, tab, escape and the other C0/C1 controls: a NUL ends the text when the
// file is read back, the others cannot be seen in a name.
static bool hasControl(const QString &name)
{
    for (const QChar c : name) {
        // CR and LF are control characters too, but hasSeparator reports them with its own
        // message.
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return true;
    }
    return false;
}

QString groupNameError(const QString &name)
{
    if (name.trimmed().isEmpty())
        return tr("Group name must not be empty.");
    if (hasSeparator(name))
        return tr("Names must not contain a comma or a line break.");
    if (hasControl(name))
        return tr("Names must not contain control characters.");
    if (name.trimmed().compare(foundGroupName(), Qt::CaseInsensitive) == 0)
        return tr("\"Found\" is reserved for discovered projectors.");
    return QString();
}

QString projectorNameError(const QString &name)
{
    if (hasSeparator(name))
        return tr("Names must not contain a comma or a line break.");
    if (hasControl(name))
        return tr("Names must not contain control characters.");
    return QString();
}

bool parseIpv4(const QString &text, QString *canonical)
{
    // A masked line edit may leave blanks inside the parts.
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const QStringList parts = compact.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    QStringList out;
    for (const QString &part : parts) {
        // With at most three digits per part, the later toInt cannot overflow; the largest value
        // to reject is 999.
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        const int value = part.toInt();
        if (value > 255)
            return false;
        out << QString::number(value);
    }
    if (canonical)
        *canonical = out.join(QLatin1Char('.'));
    return true;
}

QString addressError(const QString &text, const QStringList &taken, QString *canonical)
{
    QString address;
    if (!parseIpv4(text, &address))
        return tr("Invalid IP Address.");
    // Both forms are compared, so an address the list holds in the same non-canonical spelling as
    // the input is found as well.
    if (taken.contains(address) || taken.contains(text))
        return tr("IP already exist.");
    if (canonical)
        *canonical = address;
    return QString();
}

} // namespace ProjectorNameRules
