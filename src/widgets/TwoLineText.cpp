#include "widgets/TwoLineText.h"

#include <QFontMetrics>
#include <QPair>
#include <QString>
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
        if (at < 0 || longer < best) {
            at = i;
            best = longer;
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
    // Every place a line may break as text is drawn wrapped: a blank, after
    // a hyphen, between two ideographs.
    int best = metrics.horizontalAdvance(text);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (int at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
        const int first = metrics.horizontalAdvance(text.left(at).trimmed());
        const int second = metrics.horizontalAdvance(text.mid(at).trimmed());
        best = qMin(best, qMax(first, second));
    }
    return best;
}

} // namespace TwoLineText
