/*
 * Measures every place where a caption may break in two and picks the one that leaves the longer
 * line shortest. One search looks at blanks only and serves the text that gets a written line
 * break. The other follows the Unicode line break rules and serves both the width needed and the
 * lines to draw, so that these two agree on the break.
 */
#include "widgets/TwoLineText.h"

#include <QFontMetrics>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// The blank to break at, and the longer line's width then; -1 without one.
QPair<int, int> bestBreak(const QFontMetrics &metrics, const QString &text)
{
    int at = -1;
    int best = metrics.horizontalAdvance(text);
    for (int i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const int first = metrics.horizontalAdvance(text.left(i).trimmed());
        const int second = metrics.horizontalAdvance(text.mid(i + 1).trimmed());
        const int longer = qMax(first, second);
        // The first blank is taken whatever it gives, so a text with a blank always gets a break;
        // after that only a shorter result replaces it, and the earlier of two equals stays. With
        // 10 pixels a character, "aa bbb c" gives 50 at the first blank and 60 at the second, so
        // the first wins.
        if (at < 0 || longer < best) {
            at = i;
            best = longer;
        }
    }
    return {at, best};
}

// Where a text drawn wrapped breaks so that its longer line is shortest
// (a blank, after a hyphen, between two ideographs), and that line's
// width; -1 where nothing breaks it.
QPair<int, int> narrowestBreak(const QFontMetrics &metrics, const QString &text)
{
    int at = -1;
    int best = metrics.horizontalAdvance(text);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    // The end of the text is a boundary too, but no break, hence the upper limit; -1 ends the
    // search.
    for (int i = finder.toNextBoundary(); i > 0 && i < text.size(); i = finder.toNextBoundary()) {
        const int first = metrics.horizontalAdvance(text.left(i).trimmed());
        // Nothing is skipped here, unlike at a blank: the boundary lies behind the blank or
        // hyphen, and a hyphen has to stay on the first line.
        const int second = metrics.horizontalAdvance(text.mid(i).trimmed());
        if (qMax(first, second) < best) {
            at = i;
            best = qMax(first, second);
        }
    }
    return {at, best};
}

} // namespace

namespace TwoLineText {

QString split(const QString &text, const QFontMetrics &metrics)
{
    QString joined = text;
    joined.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int at = bestBreak(metrics, joined).first;
    if (at < 0)
        return text;
    return joined.left(at).trimmed() + QLatin1Char('\n') + joined.mid(at + 1).trimmed();
}

int width(const QFontMetrics &metrics, const QString &text)
{
    return narrowestBreak(metrics, text).second;
}

QStringList shortened(const QFontMetrics &metrics, const QString &text, int room)
{
    QString joined = text;
    joined.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int at = narrowestBreak(metrics, joined).first;
    QStringList lines;
    if (at < 0)
        lines << joined.trimmed();
    else
        lines << joined.left(at).trimmed() << joined.mid(at).trimmed();
    // Each line is fitted on its own, so a short one stays whole beside a shortened one. The room
    // may come in negative from a very narrow section and counts as none.
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, qMax(room, 0));
    return lines;
}

} // namespace TwoLineText
