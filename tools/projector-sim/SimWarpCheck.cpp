#include "SimWarpCheck.h"

#include <QList>
#include <QRegularExpression>

namespace {

const QRegularExpression &warpName()
{
    static const QRegularExpression re(QStringLiteral("^tmpwarp([0-9]+)\\.txt$"));
    return re;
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

QString checkWarpText(const QByteArray &bytes, const QString &fileName)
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
    if (block.size() != 35 || finalBreak)
        return bad(QStringLiteral("node-lines"));
    const QByteArray dct = block[0];
    if (dct.size() != 276 || !lowerHex(dct.mid(2)) || dct[0] != '0' || dct[1] < '0' || dct[1] > '7')
        return bad(QStringLiteral("node-header"));
    static const int sizes[] = {0, 2, 3, 5, 7, 9, 17, 33};
    const int code = dct[1] - '0';
    const int grid = sizes[code];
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
        return bad(QStringLiteral("node-bitmap"));
    if (grid != 0 && setBits != grid * grid)
        return bad(QStringLiteral("node-count"));
    for (int r = 1; r <= 33; ++r) {
        const QByteArray &l = block[r];
        if (l.size() != 528 || !lowerHex(l))
            return bad(QStringLiteral("node-line-%1").arg(r));
        raw += QByteArray::fromHex(l);
    }
    const QByteArray last = block[34];
    if (last.size() != 4 || !lowerHex(last) || last.toUInt(nullptr, 16) != (wordSum(raw) & 0xffff))
        return bad(QStringLiteral("node-check"));
    return QStringLiteral("ok type=%1 grid=%2").arg(type).arg(grid);
}
