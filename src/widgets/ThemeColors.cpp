/*
 * Keeps one theme number for the whole program and answers colour queries from it; apply only
 * stores the number, so callers ask again to get the new colours.
 */
#include "ThemeColors.h"

namespace {

struct Colours
{
    QRgb background;
    QRgb text;
    QRgb disabledText;
};

int current = 0;

Colours coloursOf(int theme)
{
    if (theme == 1)
        return {0xF2F2F2, 0x222222, 0x858585};
    // The base style is a light one: dark text on its light grey.
    if (theme == 2)
        return {0xE6E6E6, 0x000000, 0x808080};
    // Any number other than 1 or 2 gets this dark set.
    return {0x222222, 0xFFFFFF, 0x767676};
}

} // namespace

void ThemeColors::apply(int theme)
{
    current = theme;
}

int ThemeColors::index()
{
    return current;
}

QColor ThemeColors::background()
{
    // QColor ignores the alpha byte of a QRgb, so these values come out opaque.
    return QColor(coloursOf(current).background);
}

QColor ThemeColors::text()
{
    return QColor(coloursOf(current).text);
}

QColor ThemeColors::disabledText()
{
    return QColor(coloursOf(current).disabledText);
}

QColor ThemeColors::background(int theme)
{
    return QColor(coloursOf(theme).background);
}

QColor ThemeColors::panelPicture(int theme)
{
    if (theme == 1)
        return QColor(208, 213, 221);
    if (theme == 2)
        return QColor(196, 202, 212);
    return QColor(88, 92, 100);
}
