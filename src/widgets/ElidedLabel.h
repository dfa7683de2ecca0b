#pragma once

#include <QLabel>

// A one-line label for texts of any length, such as file paths: it keeps the
// whole text (text() and its tool tip) and shows as much of it as fits, with
// "…" in the middle (or where setElideMode() says). It never asks its layout
// for room beyond a few letters. While the text is shortened its tool tip
// holds the whole text; a tool tip set from outside is left as it is.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as it is drawn now.
    QString shownText() const;
    void setElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode elideMode() const { return mMode; }

public slots:
    // QLabel's, and the tool tip follows at once (also when the label is not
    // drawn yet); set through a QLabel pointer it follows when next drawn.
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The tool tip follows the text as it is shown.
    void updateTip();

    Qt::TextElideMode mMode = Qt::ElideMiddle;
    QString mOwnTip; // the tool tip the label set itself
};
