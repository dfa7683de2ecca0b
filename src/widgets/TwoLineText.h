#pragma once

class QFontMetrics;
class QString;
class QStringList;

// A caption of several words shown on two lines (under a ribbon icon, in a
// column header): broken at the one blank that leaves the longer of the two
// lines shortest, so that a language with more words than the source text
// still takes two lines, not one per word.
namespace TwoLineText {

// The text with that blank made a line break; line breaks it already holds
// count as blanks (a text broken before comes out the same). A text
// without a blank comes back unchanged.
QString split(const QString &text, const QFontMetrics &metrics);

// The width the text needs on at most two lines as it is drawn wrapped:
// its own on one line, or the longer line's where a break (at a blank,
// after a hyphen, between ideographs) makes it narrower.
int width(const QFontMetrics &metrics, const QString &text);

// The lines the text is drawn on where `room` is narrower than width():
// broken where width() breaks it (one line where nothing breaks it), each
// line wider than `room` shortened with an ellipsis at its end.
QStringList shortened(const QFontMetrics &metrics, const QString &text, int room);

} // namespace TwoLineText
