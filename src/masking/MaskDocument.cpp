/*
 * Turns a mask document into JSON and back in two stages. On the way out write() or toObject()
 * builds the object and fileText() or storeText() serialises it; on the way in parseText() yields
 * the object and read() checks it against a panel size. Many malformed fields fall back to
 * defaults or are clamped, but a foreign resolution, a bad colour, too many controls or an
 * oversized picture is refused. Both directions spell out the same keys, so a key changed on one
 * side must change on the other.
 */
#include "masking/MaskDocument.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

#include "masking/MaskUtils.h"

namespace MaskingJson {

namespace {

QJsonObject xy(const QPoint &p) { return QJsonObject{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}}; }

QJsonObject edgeObject(const MaskEdgeRecord &e)
{
    QJsonArray controls;
    for (int i = 0; i < e.controls.size(); ++i) {
        QJsonObject c = xy(e.controls.at(i));
        // Only Bezier edges store handles, paired with the controls by index; value() yields a
        // default pair when the tangent list is the shorter one.
        if (e.lineType == Masking::Bezier) {
            const TangentPair t = e.tangents.value(i);
            c.insert(QStringLiteral("c1"), xy(QPoint(t.x1, t.y1)));
            c.insert(QStringLiteral("c2"), xy(QPoint(t.x2, t.y2)));
        }
        controls.append(c);
    }
    QJsonObject points;
    points.insert(QStringLiteral("start"), xy(e.start));
    points.insert(QStringLiteral("end"), xy(e.end));
    points.insert(QStringLiteral("controls"), controls);
    QJsonObject edge;
    edge.insert(QStringLiteral("Locked"), e.locked);
    if (e.enabled)
        edge.insert(QStringLiteral("Enabled"), *e.enabled);
    edge.insert(QStringLiteral("Type"), lineTypeNames().value(e.lineType));
    edge.insert(QStringLiteral("Color Index"), e.colorIndex);
    edge.insert(QStringLiteral("Points"), points);
    return edge;
}

// A whole number within int range, or the fallback.
int intOf(const QJsonValue &v, int fallback = 0)
{
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    // The range is tested before the cast, because converting an out-of-range double to int is
    // undefined behaviour. 3.0 gives 3, while 3.5 and 2147483648 give the fallback.
    if (!std::isfinite(d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return fallback;
    return int(d);
}

QPoint pointOf(const QJsonValue &v)
{
    const QJsonObject o = v.toObject();
    return QPoint(intOf(o.value(QStringLiteral("x"))), intOf(o.value(QStringLiteral("y"))));
}

QPoint onPanel(QPoint p, const QSize &panel) { return clampToPanel(p, panel); }

// An unset switch writes no key, so switchOf() finds it unset again and a reader can tell it from
// an explicit false.
void putSwitch(QJsonObject &o, const char *name, const std::optional<bool> &value)
{
    if (value)
        o.insert(QLatin1String(name), *value);
}

// A switch the document gives as true or false; anything else leaves it unset.
std::optional<bool> switchOf(const QJsonObject &o, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

// A Bezier control may lie off the panel (the editor lets its handles be
// dragged past the border), but not further than a panel's size beyond it.
QPoint nearPanel(const QPoint &p, const QSize &panel)
{
    // With a panel 1920 wide, x is kept within -1920 to 3839, one panel width beyond either
    // border.
    return QPoint(qBound(-panel.width(), p.x(), 2 * panel.width() - 1),
                  qBound(-panel.height(), p.y(), 2 * panel.height() - 1));
}

} // namespace

// Replaces the resolution and the two mask entries in root and leaves its other keys alone, so the
// caller can pass an object that holds more than the mask.
void write(const MaskDocument &doc, QJsonObject &root)
{
    root.insert(QStringLiteral("Resolution"),
                QJsonObject{{QStringLiteral("width"), doc.resolution.width()},
                            {QStringLiteral("height"), doc.resolution.height()}});
    QJsonObject lines;
    // A side is both the index into edges and the key of the name table, so the loop relies on
    // Left to Bottom being consecutive values.
    for (int side = Masking::Left; side <= Masking::Bottom; ++side)
        lines.insert(edgeTypeNames().value(side), edgeObject(doc.edges[side]));
    QJsonObject lineSettings;
    putSwitch(lineSettings, "Active", doc.lineActive);
    putSwitch(lineSettings, "Invert", doc.lineInvert);
    root.insert(QStringLiteral("Line Mask"),
                QJsonObject{{QStringLiteral("Settings"), lineSettings}, {QStringLiteral("Lines"), lines}});
    QJsonArray pixmaps;
    for (const MaskBitmapRecord &b : doc.bitmaps) {
        QJsonObject o;
        o.insert(QStringLiteral("Position"), xy(b.position));
        o.insert(QStringLiteral("Size"), QJsonObject{{QStringLiteral("width"), b.size.width()},
                                                     {QStringLiteral("height"), b.size.height()}});
        o.insert(QStringLiteral("Format"), QStringLiteral("PNG"));
        o.insert(QStringLiteral("Data"), QString::fromLatin1(b.png.toBase64()));
        pixmaps.append(o);
    }
    QJsonObject bitmapSettings{{QStringLiteral("Locked"), doc.bitmapLocked}};
    putSwitch(bitmapSettings, "Active", doc.bitmapActive);
    putSwitch(bitmapSettings, "Invert", doc.bitmapInvert);
    root.insert(QStringLiteral("Bitmap Mask"),
                QJsonObject{{QStringLiteral("Settings"), bitmapSettings}, {QStringLiteral("Pixmaps"), pixmaps}});
}

QJsonObject toObject(const MaskDocument &doc)
{
    QJsonObject root;
    write(doc, root);
    return root;
}

QByteArray fileText(const QJsonObject &root) { return QJsonDocument(root).toJson(QJsonDocument::Indented); }

QString storeText(const QJsonObject &root)
{
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

bool parseText(const QByteArray &bytes, QJsonObject &root)
{
    // The text ends at the first NUL byte, so padding after it doesn't reach the parser as
    // trailing garbage.
    const int zero = bytes.indexOf('\0');
    const QByteArray text = zero >= 0 ? bytes.left(zero) : bytes;
    QJsonParseError error;
    // The trip through QString replaces invalid UTF-8 sequences with U+FFFD, so one bad byte
    // inside a string doesn't make the whole parse fail.
    const QJsonDocument doc = QJsonDocument::fromJson(QString::fromUtf8(text).toUtf8(), &error);
    if (doc.isNull() || !doc.isObject())
        return false;
    root = doc.object();
    return true;
}

// Fills a local document and copies it to out as the last step, so every early return leaves out
// untouched.
ReadResult read(const QJsonObject &root, const QSize &panel, MaskDocument &out)
{
    MaskDocument doc;
    const QJsonObject resolution = root.value(QStringLiteral("Resolution")).toObject();
    const QSize given(intOf(resolution.value(QStringLiteral("width"))),
                      intOf(resolution.value(QStringLiteral("height"))));
    // isNull() holds only for 0 x 0, so a document without a resolution is accepted and takes the
    // panel's size. One that gives just a width of 1920 reads as 1920 x 0 and is refused on a 1920
    // x 1080 panel.
    if (!given.isNull() && given != panel)
        return ReadResult::OtherPanel;
    doc.resolution = panel;

    const QJsonObject lineMask = root.value(QStringLiteral("Line Mask")).toObject();
    const QJsonObject lineSettings = lineMask.value(QStringLiteral("Settings")).toObject();
    doc.lineActive = switchOf(lineSettings, "Active");
    doc.lineInvert = switchOf(lineSettings, "Invert");
    const QJsonObject lines = lineMask.value(QStringLiteral("Lines")).toObject();
    for (int side = Masking::Left; side <= Masking::Bottom; ++side) {
        const QJsonObject edge = lines.value(edgeTypeNames().value(side)).toObject();
        MaskEdgeRecord &e = doc.edges[side];
        e.locked = edge.value(QStringLiteral("Locked")).toBool();
        e.enabled = switchOf(edge, "Enabled");
        const QJsonValue color = edge.value(QStringLiteral("Color Index"));
        if (!color.isUndefined()) {
            // A missing index keeps the record's default, but one that is present and not a whole
            // number turns into -1 and fails the range check.
            const int index = intOf(color, -1);
            if (index < 0 || index >= Masking::colorCount)
                return ReadResult::BadColor;
            e.colorIndex = index;
        }
        const QString type = edge.value(QStringLiteral("Type")).toString();
        // An absent or unknown type name stays Linear. The type has to be settled before the
        // controls are read, as it decides whether their handles are kept.
        e.lineType = Masking::Linear;
        for (auto it = lineTypeNames().cbegin(); it != lineTypeNames().cend(); ++it) {
            if (it.value() == type) {
                e.lineType = it.key();
                break;
            }
        }
        const QJsonObject points = edge.value(QStringLiteral("Points")).toObject();
        e.start = onPanel(pointOf(points.value(QStringLiteral("start"))), panel);
        e.end = onPanel(pointOf(points.value(QStringLiteral("end"))), panel);
        const QJsonArray controls = points.value(QStringLiteral("controls")).toArray();
        if (controls.size() > maxControls)
            return ReadResult::TooManyControls;
        for (const QJsonValue &c : controls) {
            const QJsonObject o = c.toObject();
            e.controls << onPanel(pointOf(o), panel);
            // One pair is added per control, which keeps tangents aligned with controls for
            // edgeObject().
            if (e.lineType == Masking::Bezier) {
                const QPoint c1 = nearPanel(pointOf(o.value(QStringLiteral("c1"))), panel);
                const QPoint c2 = nearPanel(pointOf(o.value(QStringLiteral("c2"))), panel);
                e.tangents << TangentPair{c1.x(), c1.y(), c2.x(), c2.y()};
            }
        }
    }

    const QJsonObject bitmapMask = root.value(QStringLiteral("Bitmap Mask")).toObject();
    const QJsonObject bitmapSettings = bitmapMask.value(QStringLiteral("Settings")).toObject();
    doc.bitmapLocked = bitmapSettings.value(QStringLiteral("Locked")).toBool();
    doc.bitmapActive = switchOf(bitmapSettings, "Active");
    doc.bitmapInvert = switchOf(bitmapSettings, "Invert");
    for (const QJsonValue &v : bitmapMask.value(QStringLiteral("Pixmaps")).toArray()) {
        const QJsonObject o = v.toObject();
        MaskBitmapRecord b;
        b.position = onPanel(pointOf(o.value(QStringLiteral("Position"))), panel);
        QByteArray bytes = QByteArray::fromBase64(o.value(QStringLiteral("Data")).toString().toUtf8());
        // The picture's size from its header: nothing larger than the panel
        // is ever decoded.
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (size.isValid() && (size.width() > panel.width() || size.height() > panel.height()))
            return ReadResult::PictureTooLarge;
        // The size comes from the picture itself, not from the stored Size field. Data without a
        // readable header still adds an entry, with its position but no bytes, so the number of
        // pictures is kept.
        if (size.isValid()) {
            b.size = size;
            b.png = bytes;
        }
        doc.bitmaps << b;
    }
    out = doc;
    return ReadResult::Ok;
}

} // namespace MaskingJson
