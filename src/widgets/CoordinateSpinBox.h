#pragma once

#include <QSpinBox>

// A spin box for a colour coordinate written as its digits after "0." (the
// prefix): 64 with a maximum of 99 reads "0.64". The digits are padded with
// leading zeros to the width of the maximum, so 5 reads "0.05" and never
// looks like 50.
class CoordinateSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    // Digits shown for a value of this box (at least two).
    int digits() const;

protected:
    QString textFromValue(int value) const override;
};
