#include "XmlElementName.h"

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isUpperHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Non-ASCII letters are accepted by every XML parser we meet; other non-ASCII
// characters (marks, symbols, surrogate halves) are escaped to stay safe.
bool isNameStartChar(QChar c)
{
    if (c.unicode() < 0x80)
        return isAsciiLetter(c) || c == QLatin1Char('_');
    return !c.isSurrogate() && c.isLetter();
}

bool isNameChar(QChar c)
{
    if (c.unicode() < 0x80)
        return isAsciiLetter(c) || isAsciiDigit(c) || c == QLatin1Char('_')
               || c == QLatin1Char('-') || c == QLatin1Char('.');
    return !c.isSurrogate() && c.isLetterOrNumber();
}

bool isLiteralAt(const QString &s, int i)
{
    return i == 0 ? isNameStartChar(s.at(i)) : isNameChar(s.at(i));
}

// True when s holds "_xHHHH_" at position i.
bool isEscapeAt(const QString &s, int i)
{
    if (i + 7 > s.size() || s.at(i) != QLatin1Char('_') || s.at(i + 1) != QLatin1Char('x')
        || s.at(i + 6) != QLatin1Char('_'))
        return false;
    for (int k = i + 2; k < i + 6; ++k) {
        if (!isUpperHexDigit(s.at(k)))
            return false;
    }
    return true;
}

// True when a literal "_" at position i of the source would be followed in
// the encoded text by "xHHHH_" and so read back as an escape.
bool underscoreNeedsEscape(const QString &s, int i)
{
    if (i + 6 >= s.size() || s.at(i + 1) != QLatin1Char('x'))
        return false;
    for (int k = i + 2; k < i + 6; ++k) {
        if (!isUpperHexDigit(s.at(k)))
            return false;
    }
    const QChar next = s.at(i + 6);
    return next == QLatin1Char('_') || !isNameChar(next);
}

void appendEscape(QString &out, QChar c)
{
    out += QStringLiteral("_x%1_").arg(QString::number(c.unicode(), 16).toUpper(), 4, QLatin1Char('0'));
}

} // namespace

namespace XmlElementName {

QString encode(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('_') && underscoreNeedsEscape(name, i))
            appendEscape(out, c);
        else if (isLiteralAt(name, i))
            out += c;
        else
            appendEscape(out, c);
    }
    return out;
}

QString decode(const QString &elementName)
{
    QString out;
    out.reserve(elementName.size());
    int i = 0;
    while (i < elementName.size()) {
        if (isEscapeAt(elementName, i)) {
            out += QChar(elementName.midRef(i + 2, 4).toUShort(nullptr, 16));
            i += 7;
        } else {
            out += elementName.at(i);
            ++i;
        }
    }
    return out;
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && encode(name) == name;
}

} // namespace XmlElementName
