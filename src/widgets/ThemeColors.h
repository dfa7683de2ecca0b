#pragma once

#include <QColor>

// Program-wide colours that follow the colour theme, for widgets that paint
// with their own colours. Theme 1 is the light theme, the base style (2) a
// light one of its own; every other index uses the dark colours.
extern QColor themeBackgroundColor;
extern QColor themeTextColor;
extern QColor themeDisabledTextColor;
extern int themeColorsIndex;

// Switches the colours to `theme`; does nothing when it is already current.
void applyThemeColors(int theme);
