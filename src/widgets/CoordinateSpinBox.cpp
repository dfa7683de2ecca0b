/*
 * Pads non-negative values with zeros to the maximum's width: 5 becomes "005" with a maximum of
 * 999.
 */
#include "CoordinateSpinBox.h"

int CoordinateSpinBox::digits() const
{
    return qMax(2, QString::number(qAbs(maximum())).size());
}

QString CoordinateSpinBox::textFromValue(int value) const
{
    if (value < 0)
        return QSpinBox::textFromValue(value);
    return QStringLiteral("%1").arg(value, digits(), 10, QLatin1Char('0'));
}
