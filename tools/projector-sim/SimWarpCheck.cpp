#include "SimWarpCheck.h"

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "catalogue/cataloguecsv.h"

namespace {

const QRegularExpression &warpName()
{
    static const QRegularExpression re(QStringLiteral("^tmpwarp([0-9]+)\\.txt$"));
    return re;
}

const QRegularExpression &warpXmlName()
{
    static const QRegularExpression re(QStringLiteral("^tmpwarp([0-9]+)\\.xml$"));
    return re;
}

// The warp type a panel takes: 3 for the 3840-wide panels, 4 for the
// 1920 x 1200 / 1080 panels of the "472" chip, 2 for 2712 x 1528, else 1.
int panelType(const SimWarpPanel &p)
{
    if (p.width == 3840 && (p.height == 2160 || p.height == 2400))
        return 3;
    if (p.chip.contains(QLatin1String("472")) && p.width == 1920 && (p.height == 1200 || p.height == 1080))
        return 4;
    if (p.width == 2712 && p.height == 1528)
        return 2;
    return 1;
}

bool lowerHex(const QByteArray &s)
{
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

int hexByte(const QByteArray &s, int at)
{
    return s.mid(at, 2).toInt(nullptr, 16);
}

// Sum of the 16-bit little-endian words of the bytes given as hex pairs.
quint32 wordSum(const QByteArray &bytes)
{
    quint32 sum = 0;
    for (int k = 0; k + 1 < bytes.size(); k += 2)
        sum += quint8(bytes[k]) | (quint32(quint8(bytes[k + 1])) << 8);
    return sum;
}

} // namespace

bool isWarpTextName(const QString &fileName)
{
    return warpName().match(fileName).hasMatch();
}

bool isWarpXmlName(const QString &fileName)
{
    return warpXmlName().match(fileName).hasMatch();
}

SimWarpPanel simWarpPanel(const QString &model, const QString &pluginDir)
{
    SimWarpPanel panel;
    if (model.isEmpty() || model.contains(QLatin1Char('/')) || model.contains(QLatin1String("..")) || pluginDir.isEmpty())
        return panel;
    const QString path = pluginDir + QLatin1Char('/') + model + QStringLiteral(".csv");
    Catalogue::CsvRows rows;
    if (!QFileInfo(path).isFile() || !Catalogue::readCatalogueFile(path, &rows))
        return panel;
    for (const QStringList &row : qAsConst(rows)) {
        const QString name = row.value(1).trimmed();
        const QString value = row.value(3).trimmed();
        if (name == QLatin1String("Signal Format")) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)")).match(value);
            if (m.hasMatch()) {
                panel.known = true;
                panel.width = m.captured(1).toInt();
                panel.height = m.captured(2).toInt();
            }
        } else if (name == QLatin1String("I Chip")) {
            panel.chip = value;
        }
    }
    return panel;
}

QString checkWarpText(const QByteArray &bytes, const QString &fileName, const SimWarpPanel &panel)
{
    auto bad = [](const QString &why) { return QStringLiteral("bad ") + why; };
    // Lines end with CR LF; a bare LF or CR is a damaged file.
    if (bytes.count('\n') != bytes.count("\r\n") || bytes.count('\r') != bytes.count("\r\n"))
        return bad(QStringLiteral("line-ends"));
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    const bool finalBreak = bytes.endsWith("\r\n");
    if (finalBreak)
        lines.removeLast();
    if (lines.size() < 80)
        return bad(QStringLiteral("short"));

    const QByteArray h = lines[0];
    if (h.size() != 32 || !h.startsWith("CWF"))
        return bad(QStringLiteral("header"));
    const QRegularExpressionMatch m = warpName().match(fileName);
    if (!m.hasMatch() || h.mid(3, 1) != m.captured(1).toLatin1())
        return bad(QStringLiteral("slot"));
    const char typeChar = h[4];
    if (typeChar < '0' || typeChar > '4' || typeChar == '1')
        return bad(QStringLiteral("type"));
    const int type = typeChar - '0';
    if (panel.known && panelType(panel) != (type == 0 ? 1 : type))
        return bad(QStringLiteral("model-type"));
    const QByteArray cells = h.mid(5, 4);
    if (cells != (type == 2 ? QByteArray("1ed0") : QByteArray("2700")) || h.mid(9, 2) != "66")
        return bad(QStringLiteral("cells"));
    const char flag = h[11];
    if (flag != '0' && flag != '1')
        return bad(QStringLiteral("node-flag"));
    int headerSum = 0;
    for (int k = 0; k < 30; ++k)
        headerSum += quint8(h[k]);
    if (!lowerHex(h.mid(30, 2)) || hexByte(h, 30) != (headerSum & 0xff))
        return bad(QStringLiteral("header-check"));

    quint32 sum = 0;
    for (int r = 1; r <= 78; ++r) {
        const QByteArray &l = lines[r];
        if (l.size() != 1024 || !lowerHex(l))
            return bad(QStringLiteral("table-line-%1").arg(r));
        for (int k = 0; k < 1024; k += 4)
            sum += quint32(qint16(quint16(hexByte(l, k) | (hexByte(l, k + 2) << 8))));
    }
    const QByteArray checkLine = lines[79];
    if (checkLine.size() < 4 || !lowerHex(checkLine.left(4)) || checkLine.left(4).toUInt(nullptr, 16) != (sum & 0xffff))
        return bad(QStringLiteral("table-check"));

    // The node block follows the check value: on the same line in the
    // default layout, on the next line in the others.
    QList<QByteArray> block;
    if (type == 0) {
        if (checkLine.size() > 4)
            block << checkLine.mid(4);
        if (checkLine.size() == 4 && (lines.size() > 80 || finalBreak))
            return bad(QStringLiteral("trailing"));
    } else {
        if (checkLine.size() != 4 || (lines.size() == 80 && !finalBreak))
            return bad(QStringLiteral("table-check-line"));
    }
    block += lines.mid(80);
    if (block.isEmpty()) {
        if (flag == '1' && (type == 3 || type == 4))
            return bad(QStringLiteral("nodes-missing"));
        return QStringLiteral("ok type=%1 grid=0").arg(type);
    }
    if (finalBreak)
        return bad(QStringLiteral("node-lines"));
    int grid = 0;
    const QString nodes = checkNodeBlock(block, &grid);
    if (!nodes.isEmpty())
        return bad(nodes);
    return QStringLiteral("ok type=%1 grid=%2").arg(type).arg(grid);
}

QString checkNodeBlock(const QList<QByteArray> &block, int *grid)
{
    if (block.size() != 35)
        return QStringLiteral("node-lines");
    const QByteArray dct = block[0];
    if (dct.size() != 276 || !lowerHex(dct.mid(2)) || dct[0] != '0' || dct[1] < '0' || dct[1] > '7')
        return QStringLiteral("node-header");
    static const int sizes[] = {0, 2, 3, 5, 7, 9, 17, 33};
    const int code = dct[1] - '0';
    *grid = sizes[code];
    QByteArray raw(1, char(code));
    int setBits = 0;
    for (int b = 0; b < 137; ++b) {
        const int v = hexByte(dct, 2 + 2 * b);
        raw.append(char(v));
        for (int bit = 0; bit < 8; ++bit)
            if (v & (1 << bit))
                ++setBits;
    }
    if (quint8(raw[137]) & 0xfe)
        return QStringLiteral("node-bitmap");
    if (*grid != 0 && setBits != *grid * *grid)
        return QStringLiteral("node-count");
    for (int r = 1; r <= 33; ++r) {
        const QByteArray &l = block[r];
        if (l.size() != 528 || !lowerHex(l))
            return QStringLiteral("node-line-%1").arg(r);
        raw += QByteArray::fromHex(l);
    }
    const QByteArray last = block[34];
    if (last.size() != 4 || !lowerHex(last) || last.toUInt(nullptr, 16) != (wordSum(raw) & 0xffff))
        return QStringLiteral("node-check");
    return QString();
}

QString checkWarpXml(const QByteArray &bytes, const QString &fileName, const QString &address,
                     const SimWarpPanel &panel)
{
    auto bad = [](const QString &why) { return QStringLiteral("bad ") + why; };
    const QRegularExpressionMatch name = warpXmlName().match(fileName);
    if (!name.hasMatch())
        return bad(QStringLiteral("slot"));

    // The element tree, read with the stream reader: the root and its
    // direct children with their attributes and texts.
    struct Child
    {
        QString tag;
        QXmlStreamAttributes attributes;
        QString text;
    };
    QXmlStreamReader xml(bytes);
    QString rootTag;
    QXmlStreamAttributes rootAttributes;
    QList<Child> children;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (depth == 1) {
                rootTag = xml.name().toString();
                rootAttributes = xml.attributes();
            } else if (depth == 2) {
                children.append({xml.name().toString(), xml.attributes(), QString()});
            } else {
                return bad(QStringLiteral("nesting"));
            }
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isCharacters() && depth == 2) {
            children.last().text += xml.text();
        }
    }
    if (xml.hasError())
        return bad(QStringLiteral("xml"));
    if (rootTag != QLatin1String("SurfaceMesh"))
        return bad(QStringLiteral("root"));
    if (rootAttributes.value(QLatin1String("version")) != QLatin1String("2.0"))
        return bad(QStringLiteral("version"));
    if (rootAttributes.value(QLatin1String("ip")) != address)
        return bad(QStringLiteral("ip"));
    if (rootAttributes.value(QLatin1String("slot")) != name.captured(1))
        return bad(QStringLiteral("slot"));
    bool ok = false;
    const int type = rootAttributes.value(QLatin1String("dct_type")).toInt(&ok);
    if (!ok || type < 1 || type > 5)
        return bad(QStringLiteral("type"));
    if (panel.known && panelType(panel) != type)
        return bad(QStringLiteral("model-type"));

    QStringList order;
    for (const Child &c : children)
        order << c.tag;
    const bool withTable = order.contains(QLatin1String("DCT_Head"));
    const QStringList expected = withTable ? QStringList{QStringLiteral("ScreenGeo"), QStringLiteral("Grids"),
                                                         QStringLiteral("DCT_Head"), QStringLiteral("DCT_Data"),
                                                         QStringLiteral("Coordinate")}
                                           : QStringList{QStringLiteral("ScreenGeo"), QStringLiteral("Grids"),
                                                         QStringLiteral("Coordinate")};
    if (order != expected)
        return bad(QStringLiteral("children"));
    auto positive = [](const QXmlStreamAttributes &a, const char *key) {
        bool good = false;
        const int v = a.value(QLatin1String(key)).toInt(&good);
        return good && v > 0;
    };
    const QXmlStreamAttributes &screen = children[0].attributes;
    const QStringRef screenType = screen.value(QLatin1String("type"));
    if (!positive(screen, "width") || !positive(screen, "height")
        || (screenType != QLatin1String("curve") && screenType != QLatin1String("flat")))
        return bad(QStringLiteral("screen"));
    const QXmlStreamAttributes &grids = children[1].attributes;
    const int rows = grids.value(QLatin1String("rows")).toInt();
    const int columns = grids.value(QLatin1String("columns")).toInt();
    if (rows < 2 || rows > 33 || columns < 2 || columns > 33)
        return bad(QStringLiteral("grids"));

    const QByteArray coordinate = children.last().text.trimmed().toLatin1();
    int grid = 0;
    if (!coordinate.isEmpty()) {
        const QString nodes = checkNodeBlock(coordinate.split('\n'), &grid);
        if (!nodes.isEmpty())
            return bad(nodes);
        if (grid != 0 && grid != columns)
            return bad(QStringLiteral("node-grid"));
    }
    if (withTable) {
        // Header and table as the warp text they came from: the default
        // layout has the node block on the check value's line.
        const QByteArray head = children[2].text.trimmed().toLatin1();
        QByteArray text = head + '\n' + children[3].text.trimmed().toLatin1();
        const bool defaultLayout = head.size() > 4 && head[4] == '0';
        if (!coordinate.isEmpty())
            text += (defaultLayout ? QByteArray() : QByteArray("\n")) + coordinate;
        else if (!defaultLayout)
            text += '\n';
        text.replace('\n', "\r\n");
        const QString verdict = checkWarpText(text, QStringLiteral("tmpwarp%1.txt").arg(name.captured(1)), panel);
        if (!verdict.startsWith(QLatin1String("ok")))
            return verdict;
        if (head.size() > 4 && (head[4] == '0' ? 1 : head[4] - '0') != type)
            return bad(QStringLiteral("head-type"));
    }
    return QStringLiteral("ok type=%1 grid=%2").arg(type).arg(grid);
}
