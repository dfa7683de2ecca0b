#pragma once

// Colours, pens and brushes every masking view shares, and the style sheets of
// the masking panel's fine-tune edits.

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QString>

namespace MaskStyle {

inline QColor panelColor() { return QColor(44, 59, 79); }     // the unmasked panel
inline QColor shadeColor() { return QColor(Qt::black); }      // what a mask covers
inline QBrush panelBrush() { return QBrush(panelColor()); }
inline QBrush shadeBrush() { return QBrush(shadeColor()); }
inline QBrush purpleBrush() { return QBrush(QColor(81, 42, 82)); }
inline QPen noPen() { return QPen(Qt::NoPen); }
inline QPen framePen() { return QPen(QBrush(Qt::darkMagenta), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin); }
inline QBrush blackBrush() { return QBrush(Qt::black); }
inline QPen panelPen() { return QPen(panelColor(), 1); }
inline QBrush disabledBrush() { return QBrush(QColor(85, 89, 91)); }
// The rubber band of the point selection.
inline QPen rubberBandPen() { return QPen(QBrush(QColor(0xfe, 0x3e, 0xff)), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin); }

// The fine-tune line edits of the masking panel, enabled and disabled.
inline QString fineTuneEditStyle()
{
    return QStringLiteral(
        "QLineEdit{background-color:#3D4246;color:#BABABA;border:1px solid #51565A;border-radius:3px;"
        "font:normal 11pt \"HaldenSans\";}"
        "QLineEdit:hover{background-color:#00A0E9;color:#FFFFFF;font:bold 11pt \"HaldenSans\";}");
}
inline QString fineTuneEditDisabledStyle()
{
    return QStringLiteral(
        "QLineEdit{background-color:#3D4246;color:#7A7A7A;border:1px solid #51565A;border-radius:3px;"
        "font:normal 11pt \"HaldenSans\";}"
        "QLineEdit:hover{background-color:#ABABAB;color:#002060;font:bold 11pt \"HaldenSans\";}");
}

} // namespace MaskStyle
