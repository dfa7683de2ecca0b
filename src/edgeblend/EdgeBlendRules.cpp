/*
 * Holds the panel's rules as plain functions of their arguments: no state is kept between calls,
 * so they may be called in any order. Control names are the key for the width rules: the side
 * found in a name decides whether the 4K function applies, and functionFor() builds the sent name
 * on that. The layout functions turn one width into a list of side widths whose order the caller
 * can rely on.
 */
#include "EdgeBlendRules.h"

namespace EdgeBlend {

namespace {
// The two tables run in parallel: entry i of the second is the side for fragment i. The order
// differs from the enum's, where Right comes second, so the index itself can't serve as the side.
const char *const kSideFragments[] = {"EB_WhiteTop", "EB_WhiteBottom", "EB_WhiteLeft", "EB_WhiteRight"};
const Side kSideOfFragment[] = {Top, Bottom, Left, Right};
} // namespace

bool sideOfWidthName(const QString &objectName, Side *side)
{
    for (int i = 0; i < 4; ++i) {
        if (objectName.contains(QLatin1String(kSideFragments[i]))) {
            if (side)
                *side = kSideOfFragment[i];
            return true;
        }
    }
    return false;
}

bool isSideWidthName(const QString &objectName)
{
    return objectName.contains(QLatin1String("EB_White")) && sideOfWidthName(objectName, nullptr);
}

bool isBlendWidth4K(const QString &objectName, int panelWidth)
{
    if (panelWidth != 3840)
        return false;
    // The step buttons carry a side in their names as well, but get no 4K suffix:
    // "toolButton_EB_WhiteTopInc" stops here, "sliderEB_WhiteTop" goes on.
    if (!objectName.startsWith(QLatin1String("slider")) && !objectName.startsWith(QLatin1String("spinbox")))
        return false;
    return sideOfWidthName(objectName, nullptr);
}

QString functionFor(const QString &objectName, const QString &captionEntry, int panelWidth)
{
    // Tested before the suffix is added, otherwise an entry without a function would come out as "
    // 4K".
    if (captionEntry.isEmpty())
        return QString();
    QString function = captionEntry;
    if (isBlendWidth4K(objectName, panelWidth))
        function += QStringLiteral(" 4K");
    function.remove(QLatin1Char('('));
    function.remove(QLatin1Char(')'));
    return function;
}

int snapBlendWidth(int width)
{
    // One step up from 0 thus lands on 100, and one step down from 100, which is 99, lands on 0.
    // Negative values give 0 too.
    if (width == 1)
        return 100;
    return width < 100 ? 0 : width;
}

QList<SideWidth> relayHorizontal(int position, int width)
{
    if (position < 0 || position > 8)
        return {};
    // The remainder is the column and, below, the quotient is the row. Position 5 has column 2 and
    // row 1: it blends on its left only, and at both top and bottom.
    switch (position % 3) {
    case 0:
        return {{Right, width}, {Left, 0}};
    case 1:
        return {{Right, width}, {Left, width}};
    default:
        return {{Left, width}, {Right, 0}};
    }
}

QList<SideWidth> relayVertical(int position, int width)
{
    if (position < 0 || position > 8)
        return {};
    switch (position / 3) {
    case 0:
        return {{Top, 0}, {Bottom, width}};
    case 1:
        return {{Top, width}, {Bottom, width}};
    default:
        return {{Top, width}, {Bottom, 0}};
    }
}

QList<SideWidth> clearedWidths()
{
    return {{Top, 0}, {Bottom, 0}, {Right, 0}, {Left, 0}};
}

QStringList allColourCommands(int value)
{
    const QString v = QString::number(value);
    return {QStringLiteral("op eb.red = ") + v, QStringLiteral("op eb.green = ") + v,
            QStringLiteral("op eb.blue = ") + v};
}

bool splitsAllColourBlue(const QString &modelName)
{
    return modelName.contains(QLatin1String("Astrion Kestrel 7300 UX"));
}

int taskPageNumber(const QString &pageObjectName)
{
    static const char *const pages[] = {"pageDescription", "pageHide",        "pageBlackLevel", "pageBlendStart",
                                        "pageUniformity",  "pageUserMapping", "pageOthers"};
    for (int i = 0; i < 7; ++i) {
        if (pageObjectName == QLatin1String(pages[i]))
            return i;
    }
    return 0;
}

bool leadingInteger(const QString &value, int *number)
{
    bool ok = false;
    // A leading blank makes the first part empty, which is no number, so the result is false and
    // the caller's number stays as it was.
    const int n = value.split(QLatin1Char(' ')).value(0).toInt(&ok);
    if (ok && number)
        *number = n;
    return ok;
}

QImage splitTenBitImage(const QImage &source)
{
    if (source.isNull() || source.width() <= 0 || source.height() <= 0)
        return QImage();
    // A 32-bit picture is taken as it is, since converting ten-bit pixels to an eight-bit format
    // would lose the low bits that the split is for.
    const QImage src = source.depth() == 32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int w = src.width();
    const int h = src.height();
    QImage out(w, 2 * h, QImage::Format_ARGB32);
    if (out.isNull())
        return QImage();
    for (int y = 0; y < h; ++y) {
        const auto *in = reinterpret_cast<const quint32 *>(src.constScanLine(y));
        auto *high = reinterpret_cast<quint32 *>(out.scanLine(y));
        auto *low = reinterpret_cast<quint32 *>(out.scanLine(y + h));
        for (int x = 0; x < w; ++x) {
            const quint32 p = in[x];
            const quint32 r = (p >> 20) & 0x3FF;
            const quint32 g = (p >> 10) & 0x3FF;
            const quint32 b = p & 0x3FF;
            // A channel value of 514 becomes 128 above (514 / 4) and 2 below; 128 x 4 + 2 gives it
            // back.
            high[x] = qRgba(int(r >> 2), int(g >> 2), int(b >> 2), 255);
            low[x] = qRgba(int(r & 3), int(g & 3), int(b & 3), 255);
        }
    }
    return out;
}

QSize singleItemSize(const QSize &page)
{
    // The factor is a single-precision 0.9 (slightly below 0.9); the product
    // is formed exactly, so 1920 gives 1727.99995... and truncates to 1727.
    const double factor = double(0.9f);
    return QSize(int(double(page.width()) * factor), int(double(page.height()) * factor));
}

} // namespace EdgeBlend
