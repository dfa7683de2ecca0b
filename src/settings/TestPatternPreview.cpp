/*
 * Maps a test pattern's name to the resource path of its preview picture by looking for keywords
 * in the lower-cased name. The order of the tests is part of the result, since a name can hold
 * several keywords and the first hit returns. The fixed names listed at the end can each be passed
 * to the lookup, and of them only "Off" yields an empty path.
 */
#include "TestPatternPreview.h"

namespace TestPatternPreview {

QString pictureFor(const QString &patternName)
{
    const QString t = patternName.toLower();
    const auto has = [&t](const char *word) { return t.contains(QLatin1String(word)); };
    const auto image = [](const char *name) { return QStringLiteral(":/images/") + QLatin1String(name); };
    // The first word that matches decides; its sub-words are tried in order.
    if (has("cross")) {
        // The colour is tried inside the cross branch, ahead of the plain colour tests below: "Red
        // CrossHatch" gives TP_CrossHatch_Red.png, where a colour test placed first would give
        // TP_Red.png.
        if (has("red"))
            return image("TP_CrossHatch_Red.png");
        if (has("green"))
            return image("TP_CrossHatch_Green.png");
        if (has("blue"))
            return image("TP_CrossHatch_Blue.png");
        return image("TP_CrossHatch4.png");
    }
    if (has("color"))
        return image("TP_ColorBar.png");
    if (has("check"))
        return image("TP_Checkboard.png");
    // "burst" has no "h" of its own, so one anywhere in the name selects the horizontal picture:
    // "H Burst" has it, "V Burst" does not.
    if (has("burst"))
        return has("h") ? image("TP_H_Burst.png") : image("TP_V_Burst.png");
    if (has("white"))
        return image("TP_White.png");
    if (has("red"))
        return image("TP_Red.png");
    if (has("green"))
        return image("TP_Green.png");
    if (has("blue"))
        return image("TP_Blue.png");
    if (has("black"))
        return image("TP_Black.png");
    if (has("grid"))
        return image("TP_Grid.png");
    if (has("lines")) {
        if (has("hor"))
            return image("TP_Horizontal_Lines.png");
        if (has("ver"))
            return image("TP_Vertical_Lines.png");
        return image("TP_Diagonal_Lines.png");
    }
    if (has("ramp")) {
        if (has("hor"))
            return image("TP_Horizontal_Ramps.png");
        if (has("ver"))
            return image("TP_Vertical_Ramps.png");
        return image("TP_RGB_Ramps.png");
    }
    if (has("step"))
        return image("TP_16Step_Bars.png");
    return QString();
}

const QStringList &fixedPatternNames()
{
    // Same names in the same order as the items TestPatternWidget::retranslateForm() adds, so an
    // index means the same pattern in both, for example 7 is CrossHatch.
    static const QStringList names{QStringLiteral("Off"),      QStringLiteral("White"),      QStringLiteral("Black"),
                                   QStringLiteral("Red"),      QStringLiteral("Green"),      QStringLiteral("Blue"),
                                   QStringLiteral("Checkboard"), QStringLiteral("CrossHatch"), QStringLiteral("V Burst"),
                                   QStringLiteral("H Burst"),  QStringLiteral("ColorBar")};
    return names;
}

} // namespace TestPatternPreview
