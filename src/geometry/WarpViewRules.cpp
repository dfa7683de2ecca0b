/*
 * Answers small questions for the geometry views from plain values: which warp a text names, how
 * large a cell becomes, where the next editor sits, which picture or style sheet fits a theme. The
 * functions keep no state, so they can be called in any order. The grid search learns about the
 * caller's cells only through a callback, and the themed picture names come from one helper that
 * picks between a dark and a light name.
 */
#include "geometry/WarpViewRules.h"
#include <QCoreApplication>

namespace WarpViewRules {

QString activeWarpOfValue(const QString &value)
{
    const int open = value.indexOf(QLatin1Char('['));
    const int close = value.indexOf(QLatin1Char(']'));
    if (open < 0 || close < 0 || open > close)
        return QString();
    // For "5 [Custom Warp]" the brackets are at 2 and 14, so mid(3, 11) gives "Custom Warp". Empty
    // brackets give an empty string too, the same result as a missing pair.
    return value.mid(open + 1, close - open - 1);
}

bool isCustomWarp(const QString &activeWarp)
{
    return activeWarp.contains(QLatin1String("Custom"), Qt::CaseInsensitive);
}

int previewPitch(int width, int height)
{
    return (width == 3840 && (height == 2160 || height == 2400)) ? 32 : 16;
}

QString keyboardHelp(double distance1, double distance2, double distance3)
{
    const QString text = QCoreApplication::translate("WarpViewRules", "Custom Warp Keyboard Shortcuts :") + QStringLiteral("\n\n")
                         + QStringLiteral("  [Ctrl]  + [↑] [↓] [←] [→]                =  ")
                         + QCoreApplication::translate("WarpViewRules", "Move node or line %1 pixel.") + QStringLiteral("\n")
                         + QStringLiteral("  [Alt]   + [↑] [↓] [←] [→]                =  ")
                         + QCoreApplication::translate("WarpViewRules", "Move node or line %2 pixels.") + QStringLiteral("\t\n")
                         + QStringLiteral("  [Ctrl]  + [Alt] + [↑] [↓] [←] [→]     =  ")
                         + QCoreApplication::translate("WarpViewRules", "Move node or line %3 pixel.") + QStringLiteral("\n\n")
                         + QStringLiteral("  [Shift] + [↑] [↓] [←] [→]               =  ")
                         + QCoreApplication::translate("WarpViewRules", "Select node or line.") + QStringLiteral("\n")
                         + QStringLiteral("  [Ctrl]  + [Shift] + [↑] [↓] [←] [→]  =  ")
                         + QCoreApplication::translate("WarpViewRules", "Select projector.") + QStringLiteral("\n\n")
                         + QStringLiteral("  [Ctrl]  + [A]                                     =  ")
                         + QCoreApplication::translate("WarpViewRules", "Select all nodes.") + QStringLiteral("\n");
    // The three-argument arg() fills the markers in one pass over the joined text, so each
    // translated line has to keep its own marker number. 'g' drops trailing zeros: 0.50 shows as
    // 0.5.
    return text.arg(QString::number(distance1, 'g', 6), QString::number(distance2, 'g', 6),
                    QString::number(distance3, 'g', 6));
}

QSize zoomedCell(const QSize &cell, int angleDelta)
{
    const QSize step(64, 42);
    // Only the width is tested, and before the step: 1216 still grows to 1280, where growth ends.
    // The sign of the angle counts, not its size.
    if (angleDelta > 0 && cell.width() < 1280)
        return cell + step;
    if (angleDelta < 0 && cell.width() > 320)
        return cell - step;
    return cell;
}

QPoint findNeighbour(const std::function<bool(int row, int column)> &hasEditor, int row, int column,
                     int direction, int rows, int columns)
{
    switch (direction) {
    case Up:
        for (int r = row - 1; r >= 0; --r)
            if (hasEditor(r, column))
                return QPoint(column, r);
        break;
    case Down:
        // Row `rows` itself is asked for, so the callback must accept it. The r >= 0 test matters
        // for a start below -1: from row -3 the search skips -2 and -1. The column is passed on
        // unchecked.
        for (int r = row + 1; r <= rows; ++r)
            if (r >= 0 && hasEditor(r, column))
                return QPoint(column, r);
        break;
    case Left:
        for (int c = column - 1; c >= 0; --c)
            if (hasEditor(row, c))
                return QPoint(c, row);
        break;
    case Right:
        for (int c = column + 1; c <= columns; ++c)
            if (c >= 0 && hasEditor(row, c))
                return QPoint(c, row);
        break;
    default:
        break;
    }
    return QPoint(-1, -1);
}

namespace {
// The base style is a light one: the light theme's pictures stand out
// from its grey.
QString themed(int theme, const char *dark, const char *light)
{
    return QLatin1String(theme == 0 ? dark : light);
}
} // namespace

QString hitIcon(int theme)
{
    return themed(theme, "hit_bb", "hit_wb");
}

QString fullscreenIcon(int theme, bool fullscreenOn)
{
    return fullscreenOn ? themed(theme, "fullsize1_false_bb", "fullsize1_false_wb")
                        : themed(theme, "fullsize1_bb", "fullsize1_wb");
}

QString groupButtonStyle(int theme, bool read)
{
    const QString base = QLatin1String(read ? "read" : "write");
    const QString suffix = themed(theme, "_bb", "_wb");
    const QString normal = base + QStringLiteral("1") + suffix;
    // The pressed picture has no theme suffix: theme 0 with read gives read1_bb, read1_pressed and
    // read1_disabled_bb.
    const QString pressed = base + QStringLiteral("1_pressed");
    const QString disabled = base + QStringLiteral("1_disabled") + suffix;
    return QStringLiteral("QToolButton {border: 0px;min-width: 24px;min-height: 24px;max-width: 24px;max-height: "
                          "24px;image: url(:/images/%1.png);}QToolButton:pressed  {image: url(:/images/%2.png); "
                          "}QToolButton:disabled {image: url(:/images/%3.png); }")
        .arg(normal, pressed, disabled);
}

QString selectionColour(int theme)
{
    // Themes 0 and 1 share a colour here, while themed() sets 0 apart from the rest.
    return QLatin1String(theme == 0 || theme == 1 ? "#F8991D" : "#3FB1FF");
}

QString frameStyle(const QString &colour)
{
    return QStringLiteral("#frameBorder { border: 1px solid %1; }").arg(colour);
}

} // namespace WarpViewRules
