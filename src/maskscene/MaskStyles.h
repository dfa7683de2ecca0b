#pragma once

// Colours, pens and brushes every masking view shares, and the style sheets of
// the masking panel's fine-tune edits.

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QString>

#include "widgets/ThemeColors.h"

namespace MaskStyle {

inline QColor panelColor() { return QColor(44, 59, 79); }     // the unmasked panel (in files and the dark theme)
inline QColor shadeColor() { return QColor(Qt::black); }      // what a mask covers
inline QBrush panelBrush() { return QBrush(panelColor()); }
inline QBrush shadeBrush() { return QBrush(shadeColor()); }
inline QBrush purpleBrush() { return QBrush(QColor(81, 42, 82)); }
inline QPen noPen() { return QPen(Qt::NoPen); }
inline QPen framePen() { return QPen(QBrush(Qt::darkMagenta), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin); }
inline QBrush blackBrush() { return QBrush(Qt::black); }
inline QPen panelPen() { return QPen(panelColor(), 1); }
inline QBrush disabledBrush() { return QBrush(QColor(85, 89, 91)); }
// The unmasked panel and a panel that takes no mask (its projector not
// imaging) as a view shows them: the dark theme's slate and grey; the light
// theme and the base style show the panel as the warp views do, light on
// their light window, so that the black of a mask stands out as on the
// dark theme.
inline QBrush panelBrush(int theme)
{
    return theme == 0 ? panelBrush() : QBrush(ThemeColors::panelPicture(theme));
}
inline QBrush disabledBrush(int theme)
{
    return theme == 0 ? disabledBrush() : QBrush(ThemeColors::panelPicture(theme).darker(125));
}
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
