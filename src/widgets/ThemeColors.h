#pragma once

#include <QColor>

// Program-wide colours that follow the colour theme, for widgets that paint
// with their own colours. Theme 1 is the light theme, the base style (2) a
// light one of its own; every other index uses the dark colours. The theme
// switch puts a theme in force; everything else reads the colours.
class ThemeColors
{
public:
    ThemeColors() = delete;

    // Puts the colours of `theme` in force.
    static void apply(int theme);
    // The theme whose colours are in force (0, the dark one, until a switch).
    static int index();

    static QColor background();
    static QColor text();
    static QColor disabledText();

    // The window background of a given theme, which the views of the
    // projectors' pictures (warp previews, warp editors, mask cells) show
    // around a panel.
    static QColor background(int theme);
    // The picture of a projector's panel in those views: it stands out from
    // the theme's background, and black (a blanked or masked part) stands
    // out from it.
    static QColor panelPicture(int theme);
};
