#pragma once

#include <QLabel>

// A one-line label for texts of any length, such as file paths: it keeps the
// whole text (text() and its tool tip) and shows as much of it as fits, with
// "…" in the middle. It never asks its layout for room beyond a few letters.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as it is drawn now.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
