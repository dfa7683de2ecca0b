/*
 * Turns plain mask values into the 1-bit panel image, the node command text and the marker
 * colours. render() paints in 32-bit colour, line stage first and bitmap shade over it, and hands
 * the result to toMono() for packing. nodeLines() builds the lines that nodeCommand() later cuts
 * and joins, so the order they are built in decides which are lost.
 */
#include "masking/MaskImage.h"

#include <QPainter>

#include "masking/MaskUtils.h"

namespace MaskImage {

QImage render(const QSize &panel, const QPolygon &outline, bool lineActive, bool lineInvert,
              const QImage *shadeLayer)
{
    QImage image(panel, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const QColor masked(Qt::black), shown(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (lineActive) {
        image.fill(lineInvert ? shown : masked);
        const QColor inside = lineInvert ? masked : shown;
        QPen pen(inside, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.setBrush(inside);
        painter.drawPolygon(outline, Qt::OddEvenFill);
    } else {
        image.fill(lineInvert ? masked : shown);
    }
    if (shadeLayer && !shadeLayer->isNull())
        painter.drawImage(QPoint(0, 0), *shadeLayer);
    // Painting has to end before toMono() reads the pixels.
    painter.end();
    return toMono(image);
}

QImage toMono(const QImage &source)
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    QImage mono(rgb.size(), QImage::Format_Mono);
    if (mono.isNull())
        return mono;
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const int w = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = mono.scanLine(y);
        // A new QImage holds undefined bytes and the loop below sets just the white bits, so each
        // row must start all black.
        std::fill(out, out + mono.bytesPerLine(), uchar(0));
        // The leftmost pixel is the highest bit: x = 10 goes to byte 1 with mask 0x80 >> 2 = 0x20.
        for (int x = 0; x < w; ++x)
            if (qGray(in[x]) >= 128)
                out[x >> 3] |= uchar(0x80 >> (x & 7));
    }
    return mono;
}

QStringList nodeLines(const QList<QPair<int, QPointF>> &crossings, const QList<EdgeNodes> &edges,
                      const QList<QRect> &bitmaps)
{
    QStringList lines;
    for (const auto &c : crossings) {
        if (c.first < 0 || c.first > 3)
            continue;
        lines << QStringLiteral("1,%1,%2,%3").arg(c.first + 1).arg(qRound(c.second.x())).arg(qRound(c.second.y()));
    }
    for (const EdgeNodes &e : edges)
        for (const QPoint &p : e.controls)
            lines << QStringLiteral("2,%1,%2,%3").arg(e.side + 1).arg(p.x()).arg(p.y());
    for (const QRect &r : bitmaps) {
        // Right and bottom are the last pixels inside: x = 10 with width 5 gives right = 14.
        const int x = r.x(), y = r.y(), right = r.x() + r.width() - 1, bottom = r.y() + r.height() - 1;
        lines << QStringLiteral("3,5,%1,%2").arg(x).arg(y) << QStringLiteral("3,5,%1,%2").arg(right).arg(y)
              << QStringLiteral("3,5,%1,%2").arg(right).arg(bottom) << QStringLiteral("3,5,%1,%2").arg(x).arg(bottom);
    }
    return lines;
}

QString nodeCommand(const QString &op, const QStringList &lines)
{
    // The cut falls on the end of the list, where nodeLines() puts the bitmaps. Four crossings and
    // four edges of 31 controls take 128 lines, leaving 122, enough for 30 whole bitmaps.
    return QStringLiteral("op ") + op + QStringLiteral(" = ") + lines.mid(0, maxNodeLines).join(QLatin1Char(','));
}

QList<NodeColorStruct> nodeColors(const int edgeColorIndexes[4])
{
    QList<NodeColorStruct> colors;
    for (int side = 0; side < 4; ++side) {
        const QColor edge = maskEdgeColor(edgeColorIndexes[side]);
        QColor fill = scaleColorValue(edge, 0.5f);
        fill.setAlpha(100);
        colors << NodeColorStruct{side + 1, fill, edge};
    }
    colors << NodeColorStruct{5, QColor(Qt::black), QColor(QStringLiteral("#2C3B4F"))};
    return colors;
}

} // namespace MaskImage
