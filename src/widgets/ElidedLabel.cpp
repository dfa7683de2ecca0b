/*
 * Paints the text cut to the present width while QLabel keeps the full string. Changes of text,
 * elide mode or size, and each paint, lead to updateTip(), which compares shownText() with text()
 * to decide whether the tool tip is needed.
 */
#include "widgets/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QSize ElidedLabel::minimumSizeHint() const
{
    // The smaller of the two widths wins, so a text shorter than two letters and an ellipsis asks
    // for no extra room.
    QSize size = QLabel::minimumSizeHint();
    size.setWidth(qMin(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("M\u2026M")) + 2 * margin()
                                         + frameWidth() * 2));
    return size;
}

QString ElidedLabel::shownText() const
{
    const int room = contentsRect().width() - 2 * margin();
    // Margins wider than the label would make the room negative; it is held at 0.
    return fontMetrics().elidedText(text(), mMode, qMax(0, room));
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    if (mode == mMode)
        return;
    mMode = mode;
    updateTip();
    update();
}

void ElidedLabel::setText(const QString &text)
{
    QLabel::setText(text);
    updateTip();
}

void ElidedLabel::updateTip()
{
    // A tool tip of the caller's own is kept.
    if (!toolTip().isEmpty() && toolTip() != mOwnTip)
        return;
    // Empty when the whole text fits, which clears a tip set while it was shortened.
    const QString tip = shownText() != text() ? text() : QString();
    if (tip == toolTip())
        return;
    // Remembered so that the check above can tell this tip from a caller's.
    mOwnTip = tip;
    setToolTip(tip);
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateTip();
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = shownText();
    style()->drawItemText(&painter, room, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shown, foregroundRole());
    // The text may have changed since the last resize.
    updateTip();
}
