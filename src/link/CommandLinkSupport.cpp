#include "CommandLinkSupport.h"

#include <QHash>
#include <QRegularExpression>

namespace CommandLink {

QString fallbackCmdKey(const QString &funcName)
{
    static const QHash<QString, QString> keys{
        {QStringLiteral("Model Name"), QStringLiteral("model")},
        {QStringLiteral("Serial Number"), QStringLiteral("ser.no")},
        {QStringLiteral("Projector Status"), QStringLiteral("status")},
        {QStringLiteral("Error Code"), QStringLiteral("error.code")},
        {QStringLiteral("Total Hours"), QStringLiteral("total.hours")},
        {QStringLiteral("Brightness"), QStringLiteral("brightness")},
        {QStringLiteral("Contrast"), QStringLiteral("contrast")},
        {QStringLiteral("Shutter"), QStringLiteral("shutter")},
        {QStringLiteral("Input Select"), QStringLiteral("input.select")},
    };
    QString name = funcName.trimmed();
    if (name.startsWith(QLatin1Char('(')) && name.endsWith(QLatin1Char(')')))
        name = name.mid(1, name.size() - 2);
    return keys.value(name);
}

QStringList fallbackValueLabels(const QString &key)
{
    if (key.compare(QLatin1String("shutter"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Off"), QStringLiteral("On")};
    if (key.compare(QLatin1String("input.select"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("HDMI 1"), QStringLiteral("HDMI 2"), QStringLiteral("DisplayPort"),
                QStringLiteral("DVI"), QStringLiteral("HDBaseT")};
    return {};
}

QString inputNormalForm(const QString &name)
{
    QString s = name.trimmed().toLower();
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('-'));
    return s;
}

int findInputLabel(const QStringList &labels, const QString &requested)
{
    const QString want = inputNormalForm(requested);
    for (int i = 0; i < labels.size(); ++i) {
        QString label = inputNormalForm(labels[i]);
        if (label == QLatin1String("displayport"))
            label = QStringLiteral("displayport1");
        if (label == want)
            return i;
    }
    return -1;
}

QString timeoutTextAddress(const QString &text)
{
    const int at = text.indexOf(QLatin1String("TargetIP:"));
    if (at < 0)
        return QString();
    const int from = at + 9;
    const int cmd = text.indexOf(QLatin1String("Cmd:"), from);
    if (cmd < 0)
        return QString();
    return text.mid(from, cmd - from).trimmed();
}

QString batchTextAddress(const QString &text)
{
    const int gt = text.indexOf(QLatin1Char('>'));
    if (gt <= 0)
        return QString();
    const QString address = text.left(gt).trimmed();
    return address.contains(QLatin1Char('\n')) ? QString() : address;
}

QStringList errorRecordLines(const QString &address, const QString &batchText)
{
    QStringList lines;
    lines << QStringLiteral("\t     No: Code PwrOn RunTime TotalTime L1(HrPwrVol) L2(HrPwrVol) T(TiTc) FANs ");
    lines << address + QLatin1Char('>');
    QStringList parts = batchText.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first().trimmed() == address + QLatin1Char('>'))
        parts.removeFirst();
    lines << parts;
    return lines;
}

} // namespace CommandLink
