/*
 * Compares input names and cuts addresses and record lines out of the link's texts; the functions
 * keep no state and report a miss as -1 or an empty string.
 */
#include "CommandLinkSupport.h"

#include <QRegularExpression>

namespace CommandLink {

QString inputNormalForm(const QString &name)
{
    QString s = name.trimmed().toLower();
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('-'));
    return s;
}

int findInputLabel(const QStringList &labels, const QString &requested)
{
    // A projector with one DisplayPort input lists it without a number:
    // "DisplayPort" and "DisplayPort 1" name the same input, whichever of
    // the two the label or the request says.
    const auto normal = [](const QString &name) {
        // "DisplayPort" becomes "displayport" and then "displayport1"; "Display-Port 1" gives the
        // same, so the two match.
        const QString n = inputNormalForm(name);
        return n == QLatin1String("displayport") ? QStringLiteral("displayport1") : n;
    };
    const QString want = normal(requested);
    for (int i = 0; i < labels.size(); ++i) {
        if (normal(labels[i]) == want)
            return i;
    }
    return -1;
}

QString timeoutTextAddress(const QString &text)
{
    const int at = text.indexOf(QLatin1String("TargetIP:"));
    if (at < 0)
        return QString();
    // 9 is the length of "TargetIP:". Searching for "Cmd:" from there ignores one that stands
    // earlier in the text.
    const int from = at + 9;
    const int cmd = text.indexOf(QLatin1String("Cmd:"), from);
    if (cmd < 0)
        return QString();
    return text.mid(from, cmd - from).trimmed();
}

QString batchTextAddress(const QString &text)
{
    const int gt = text.indexOf(QLatin1Char('>'));
    // Covers a missing ">" as well as one with no address before it.
    if (gt <= 0)
        return QString();
    const QString address = text.left(gt).trimmed();
    // A line break before the ">" means that it belongs to a later line, not to a leading address.
    return address.contains(QLatin1Char('\n')) ? QString() : address;
}

QStringList errorRecordLines(const QString &address, const QString &batchText)
{
    QStringList lines;
    lines << QStringLiteral("\t     No: Code PwrOn RunTime TotalTime L1(HrPwrVol) L2(HrPwrVol) T(TiTc) FANs ");
    lines << address + QLatin1Char('>');
    QStringList parts = batchText.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    // The address line was already added above and would otherwise appear twice.
    if (!parts.isEmpty() && parts.first().trimmed() == address + QLatin1Char('>'))
        parts.removeFirst();
    lines << parts;
    return lines;
}

} // namespace CommandLink
