#pragma once

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

// The edge-blend panel's and page's rules that need no widget: which
// function a width control sends on a 4K panel, how blend widths snap, how
// the position layout turns a horizontal or vertical width into side widths,
// the all-colour black-level lines, the tool-box page numbers and the
// ten-bit picture split.
namespace EdgeBlend {

// The kind of a blend file in the panel's and the page's signals.
enum DbfType { DbfGain = 0, DbfBias = 1 };

enum Side { Top, Right, Bottom, Left };

struct SideWidth
{
    Side side;
    int width;
    bool operator==(const SideWidth &o) const { return side == o.side && width == o.width; }
};

// True for a side blend-width slider or spin box ("sliderEB_WhiteTop",
// "spinboxEB_WhiteLeft", ...) of a panel 3840 pixels wide: such a control
// sends the function with " 4K" appended. Names are compared case-sensitively.
bool isBlendWidth4K(const QString &objectName, int panelWidth);

// The function name a control sends for: its caption-table entry without
// parentheses, with " 4K" appended by the rule above; empty for an empty entry.
QString functionFor(const QString &objectName, const QString &captionEntry, int panelWidth);

// Blend widths below 100 are not kept: 1 jumps to 100, any other value below
// 100 drops to 0; 100 and more stay.
int snapBlendWidth(int width);
// True for the names the snapping applies to (they contain "EB_White" and a side).
bool isSideWidthName(const QString &objectName);
// The side a width control's name stands for ("EB_WhiteTop" ... tested in the
// order top, bottom, left, right); false when it names none.
bool sideOfWidthName(const QString &objectName, Side *side);

// The position layout: the projector sits at `position` (0..8, rows of three:
// top-left, up, top-right, left, centre, right, bottom-left, down,
// bottom-right) of a 3 x 3 array. A horizontal width becomes the right and
// left widths, a vertical one the top and bottom widths, in the order they
// are announced; nothing for a position outside 0..8.
QList<SideWidth> relayHorizontal(int position, int width);
QList<SideWidth> relayVertical(int position, int width);
// All four widths 0, in the order top, bottom, right, left.
QList<SideWidth> clearedWidths();

// The all-colour black level: "op eb.red = v", "op eb.green = v", "op eb.blue = v".
QStringList allColourCommands(int value);
// Models that take the blue line in a second batch, a second after the others.
bool splitsAllColourBlue(const QString &modelName);

// The number of a tool-box page by its object name ("pageHide" 1 ...
// "pageUserMapping" 5, "pageOthers" 6; 0 for any other name).
int taskPageNumber(const QString &pageObjectName);
// The first blank-separated part of a catalogue value ("1 [On]") as an
// integer; false when it is none.
bool leadingInteger(const QString &value, int *number);

// A picture of 10 bits per channel (red in bits 20..29, green 10..19, blue
// 0..9 of each 32-bit pixel) as an opaque picture twice as high: the high 8
// bits of each channel above, the low 2 bits below. An empty picture gives
// an empty picture.
QImage splitTenBitImage(const QImage &source);

// The single view's item: 0.9 of the page's width and height, in single
// precision, truncated towards zero (a page 1920 wide gives 1727).
QSize singleItemSize(const QSize &page);


} // namespace EdgeBlend

Q_DECLARE_METATYPE(EdgeBlend::DbfType)
