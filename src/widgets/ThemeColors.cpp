#include "ThemeColors.h"

QColor themeBackgroundColor(QStringLiteral("#222222"));
QColor themeTextColor(QStringLiteral("#FFFFFF"));
QColor themeDisabledTextColor(QStringLiteral("#595959"));
int themeColorsIndex = 0;

void applyThemeColors(int theme)
{
    if (theme == themeColorsIndex)
        return;
    if (theme == 1) {
        themeBackgroundColor = QColor(QStringLiteral("#F2F2F2"));
        themeTextColor = QColor(QStringLiteral("#222222"));
        themeDisabledTextColor = QColor(QStringLiteral("#CCCCCC"));
    } else if (theme == 2) {
        // The base style is a light one: dark text on its light grey.
        themeBackgroundColor = QColor(QStringLiteral("#E6E6E6"));
        themeTextColor = QColor(QStringLiteral("#000000"));
        themeDisabledTextColor = QColor(QStringLiteral("#9A9A9A"));
    } else {
        themeBackgroundColor = QColor(QStringLiteral("#222222"));
        themeTextColor = QColor(QStringLiteral("#FFFFFF"));
        themeDisabledTextColor = QColor(QStringLiteral("#595959"));
    }
    themeColorsIndex = theme;
}
