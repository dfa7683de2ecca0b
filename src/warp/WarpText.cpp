/*
 * Converts a warp table and its control nodes to hex text and reads such text back. generate
 * builds a header, a table and a node section, and writeWarpFile joins them and stores them with
 * CR LF line ends. In the other direction splitLines cuts the bytes into lines and
 * loadWarpFromTextLines checks them step by step, returning either a filled Import or an error
 * text. Cells and floats are written least significant byte first, the check values after the
 * table and the nodes most significant digit first. The functions keep no state between calls, but
 * the writer and the loader must agree on each length and scale.
 */
#include "warp/WarpText.h"

#include "customwarp/CustomWarp.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace WarpText {

namespace {

QString hex2(int b)
{
    return QString::asprintf("%02x", b & 0xff);
}

// The tables are indexed column first, x[column][row], while the text runs row by row. Both must
// hold at least tableColumns x tableRows entries, as the loops do not check the sizes.
QString tableText(const std::vector<std::vector<int>> &x, const std::vector<std::vector<int>> &y, bool sixteenths)
{
    QString out;
    out.reserve(tableRows * (tableColumns * 8 + 1) + 6);
    quint32 sum = 0;
    for (int i = 0; i < tableRows; ++i) {
        for (int g = 0; g < tableColumns; ++g) {
            // Eighths of a pixel, two's complement; the fine format doubles them.
            int vx = qint16(quint16(x[g][i] & 0xffff));
            int vy = qint16(quint16(y[g][i] & 0xffff));
            if (sixteenths) {
                vx *= 2;
                vy *= 2;
            }
            out += encodeWarpCell(vx);
            out += encodeWarpCell(vy);
            // The sum is taken over the values after doubling and cut to 16 bits, so it matches
            // the digits just written. An input of 20000 becomes 40000 in the fine format, is
            // written as 409c and enters the sum with the same low 16 bits.
            sum += quint32(qint16(quint16(vx & 0xffff))) + quint32(qint16(quint16(vy & 0xffff)));
        }
        out += QLatin1Char('\n');
    }
    out += QString::asprintf("%04x", sum & 0xffff);
    // The fine format leaves the check line open, so text appended next continues on it. The
    // loader accepts a node section in either place.
    if (!sixteenths)
        out += QLatin1Char('\n');
    return out;
}

bool isHex(const QString &s, int from, int count)
{
    // A range past the end counts as not hex, so a successful call also proves that the line is
    // long enough.
    if (from + count > s.size())
        return false;
    for (int k = from; k < from + count; ++k) {
        const QChar c = s.at(k);
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

quint32 hexAt(const QString &s, int from, int count)
{
    // A failed conversion yields 0 without any notice, so the loader runs isHex over a range
    // before reading it through here.
    return s.mid(from, count).toUInt(nullptr, 16);
}

// Eight hex digits, least significant byte first.
float floatAt(const QString &s, int from)
{
    quint32 bits = 0;
    for (int b = 0; b < 4; ++b)
        bits |= hexAt(s, from + 2 * b, 2) << (8 * b);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

quint16 cellAt(const QString &s, int from)
{
    // The reverse of encodeWarpCell: the digits 409c give 0x9c40.
    return quint16(hexAt(s, from, 2) | (hexAt(s, from + 2, 2) << 8));
}

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Control characters do not survive the SurfaceMesh element a text is kept
// in (a CR there becomes a line break of its own).
bool hasControlCharacter(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// A node section line without the blanks and tabs a line may end with.
QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && (s.endsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char('\t'))))
        s.chop(1);
    return s;
}

} // namespace

QString encodeWarpCell(int v)
{
    // Two's complement, low byte first: -8 becomes f8ff. Bits above the lower 16 are dropped.
    return QString::asprintf("%02x%02x", v & 0xff, (v >> 8) & 0xff);
}

QString encodeWarpCell32(quint32 v)
{
    return QString::asprintf("%02x%02x%02x%02x", v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff, (v >> 24) & 0xff);
}

// Writes the bit pattern itself, so no precision is lost: 1.0 is 0x3f800000 and becomes 0000803f.
// floatAt is the reverse.
QString encodeFloat(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return encodeWarpCell32(bits);
}

QString headerText(char slot, int dctType, int dctVersion)
{
    QByteArray h(32, '0');
    h[0] = 'C';
    h[1] = 'W';
    h[2] = 'F';
    h[3] = slot;
    // The first character lands at index 4, where the loader looks for the type digit, and the
    // next four are the hex point count: 2700 is 9984 = 128 x 78, and 1ed0 is 7888 = 116 x 68.
    const char *mid = "0270066";
    char flag = '0';
    switch (dctType) {
    case 2: mid = "21ed066"; flag = '1'; break;
    case 3: mid = "3270066"; flag = dctVersion == 1 ? '1' : '0'; break;
    case 4: mid = "4270066"; flag = dctVersion == 1 ? '1' : '0'; break;
    default: break;
    }
    for (int k = 0; k < 7; ++k)
        h[4 + k] = mid[k];
    h[11] = flag;
    int sum = 0;
    // The last two characters hold the check value and stay out of the sum, which covers the 30
    // before them.
    for (int k = 0; k < 30; ++k)
        sum += quint8(h[k]);
    const QByteArray check = QByteArray::number(sum & 0xff, 16).rightJustified(2, '0');
    h[30] = check[0];
    h[31] = check[1];
    return QString::fromLatin1(h);
}

QString warpTableText(const std::vector<std::vector<int>> &x, const std::vector<std::vector<int>> &y)
{
    return tableText(x, y, true);
}

QString warpTableRawText(const std::vector<std::vector<int>> &x, const std::vector<std::vector<int>> &y)
{
    return tableText(x, y, false);
}

QString dctNodeText(const QVector<QVector<bool>> &nodeState, const QVector<QVector<QPointF>> &nodes, int n)
{
    // Sizes that are none of the seven give 0.
    const int code = n <= 33 ? gridCodeOfSize(n, 33) : 0;
    QString out = QString::asprintf("%02d", code);
    // bytes collects in binary what the text spells out in hex, because the check value is summed
    // over the binary form.
    QByteArray bytes(1, char(code));
    quint8 cur = 0;
    const int bits = nodeSize * nodeSize;
    for (int k = 0; k < bits; ++k) {
        const int r = k / nodeSize, c = k % nodeSize;
        const bool set = r < nodeState.size() && c < nodeState[r].size() && nodeState[r][c];
        // Nodes are numbered row by row and the lowest bit comes first: row 0, column 9 is k = 9,
        // which sets bit 1 of the second byte. A state missing from the input counts as unset.
        if (set)
            cur |= quint8(1u << (k % 8));
        if (k % 8 == 7 || k == bits - 1) {
            // 33 x 33 nodes make 1089 bits, so the last byte carries a single node in bit 0.
            if (k == bits - 1)
                cur &= 0x01;
            out += hex2(cur);
            bytes.append(char(cur));
            cur = 0;
        }
    }
    out += QLatin1Char('\n');
    for (int r = 0; r < nodeSize; ++r) {
        for (int c = 0; c < nodeSize; ++c) {
            // A node missing from the input is written as (0, 0), which keeps each line at its
            // full length.
            const QPointF p = r < nodes.size() && c < nodes[r].size() ? nodes[r][c] : QPointF();
            for (float f : {float(p.x()), float(p.y())}) {
                quint32 b;
                std::memcpy(&b, &f, sizeof b);
                out += encodeWarpCell32(b);
                for (int s = 0; s < 4; ++s)
                    bytes.append(char((b >> (8 * s)) & 0xff));
            }
        }
        out += QLatin1Char('\n');
    }
    // The grid code and the 137 bitmap bytes make 138 bytes, so the floats stay word aligned.
    quint32 sum = 0;
    // Adds the bytes up as 16-bit words, low byte first.
    for (int k = 0; k + 1 < bytes.size(); k += 2)
        sum += quint8(bytes[k]) | (quint32(quint8(bytes[k + 1])) << 8);
    out += QString::asprintf("%04x", sum & 0xffff);
    return out;
}

// Types 2 to 4 get the table in eighths of a pixel, others in sixteenths; this must match the
// `wide` choice in the loader. src.x and src.y are dereferenced, so both must be set. The node
// text is built in each case, and writeNodes tells whether it belongs in the output.
Texts generate(const Source &src)
{
    Texts t;
    const bool raw = src.dctType >= 2 && src.dctType <= 4;
    t.head = headerText(src.slot, src.dctType, src.dctVersion) + QLatin1Char('\n');
    t.data = raw ? warpTableRawText(*src.x, *src.y) : warpTableText(*src.x, *src.y);
    t.coordinate = dctNodeText(src.nodeState, src.nodes, src.gridSize);
    t.writeNodes = src.dctVersion == 1;
    return t;
}

QByteArray warpFileBytes(const QString &text)
{
    QByteArray b = text.toLatin1();
    // Expects bare line feeds; a CR already in the text would be doubled.
    b.replace("\n", "\r\n");
    return b;
}

bool writeWarpFile(const QString &fileName, const Texts &texts)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray b = warpFileBytes(texts.joined());
    // Flushing here brings a write error to light while it can still affect the result, before the
    // file is closed.
    const bool ok = f.write(b) == b.size() && f.flush();
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

QStringList splitLines(const QByteArray &bytes)
{
    // Every byte, a NUL included (it is then a character no line may hold).
    QStringList lines = QString::fromLatin1(bytes.constData(), bytes.size()).split(QLatin1Char('\n'));
    // The final line break leaves one empty entry behind, which is dropped; further blank lines at
    // the end are kept for the caller.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

QString invalidFileMessage()
{
    return QCoreApplication::translate("WarpText", "Invalid file for custom warp.");
}

double decodeCell(quint16 v, bool wide)
{
    // The sign boundary is 0xC000, not 0x8000, which gives positive positions more room. In
    // sixteenths 0x9c40 is 2500 and the highest value 0xBFFF is about 3071.9, while 0xC000 is
    // -1024.
    const int s = v >= 0xC000 ? int(v) - 65536 : int(v);
    return wide ? s / 8.0 : s / 16.0;
}

Import loadWarpFromTextLines(const QStringList &lines, int currentDctType)
{
    Import im;
    // Fields filled before the refusal stay in the returned Import, so `ok` has to be tested
    // first.
    auto refuse = [&im](const QString &why) {
        im.ok = false;
        im.error = why;
        return im;
    };
    if (lines.isEmpty() || !lines.at(0).startsWith(QLatin1String("CWF")))
        return refuse(QStringLiteral("wrong file format"));
    const QString &head = lines.at(0);
    im.header = head;
    if (head.size() < 12 || !isDecimalDigit(head.at(4)) || hasControlCharacter(head))
        return refuse(invalidFileMessage());
    const int digit = head.at(4).unicode() - '0';
    // Digit 0 means type 1. For other digits the caller's current type is used, not the digit, and
    // it also decides the cell scale.
    im.dctType = digit == 0 ? 1 : currentDctType;
    im.wide = im.dctType >= 2 && im.dctType <= 5;
    if (!isHex(head, 5, 4))
        return refuse(invalidFileMessage());
    im.totalPoints = int(hexAt(head, 5, 4));

    // The table: R lines of cellsPerLine cells, within the 128 x 78 tables.
    if (lines.size() < 2)
        return refuse(invalidFileMessage());
    // The division rounds down, but a first line whose length is not a multiple of 8 fails the
    // exact length test below, leaving no table lines and ending in a refusal.
    im.cellsPerLine = lines.at(1).size() / 8;
    if (im.cellsPerLine < 1 || im.cellsPerLine > tableColumns)
        return refuse(invalidFileMessage());
    // The table lines are the full lines of hex cells after the header. The
    // header's count must fit in them: a type-2 header counts 116 x 68 cells
    // while the program writes its 128 x 78 table under it.
    int tableLines = 0;
    while (tableLines + 1 < lines.size() && lines.at(tableLines + 1).size() == im.cellsPerLine * 8
           && isHex(lines.at(tableLines + 1), 0, im.cellsPerLine * 8))
        ++tableLines;
    im.tableLines = tableLines;
    const int R = tableLines;
    if (R < 1 || R > tableRows || im.totalPoints < 1 || im.totalPoints > R * im.cellsPerLine
        || lines.size() < R + 2)
        return refuse(invalidFileMessage());
    const QString &checkLine = lines.at(R + 1);
    if (!isHex(checkLine, 0, 4))
        return refuse(invalidFileMessage());

    bool ended = false;
    for (int k = 1; k <= R; ++k) {
        const QString &l = lines.at(k);
        if (!ended) {
            QVector<QPointF> row;
            row.reserve(im.cellsPerLine);
            bool allZero = true;
            for (int c = 0; c < im.cellsPerLine; ++c) {
                const QPointF p(decodeCell(cellAt(l, 8 * c), im.wide), decodeCell(cellAt(l, 8 * c + 4), im.wide));
                // A row counts as empty when each value rounds to zero: in sixteenths, 7 is 0.4375
                // and passes as zero, 8 is 0.5 and does not. The first such row ends im.rows, even
                // if later rows hold values, while dataText still receives each line.
                if (qRound(p.x()) != 0 || qRound(p.y()) != 0)
                    allZero = false;
                row.append(p);
            }
            if (allZero)
                ended = true;
            else
                im.rows.append(row);
        }
        im.dataText += l + QLatin1Char('\n');
    }
    im.dataText += checkLine.left(4) + QLatin1Char('\n');

    // The node section: on the check value's line after its digits, or on the next line.
    QStringList section;
    if (checkLine.size() > 4)
        section << checkLine.mid(4);
    for (int k = R + 2; k < lines.size(); ++k)
        section << withoutTrailingBlanks(lines.at(k));
    while (!section.isEmpty() && section.last().trimmed().isEmpty())
        section.removeLast();
    if (section.isEmpty()) {
        // Also when the header announces nodes: the text then carries none.
        im.ok = true;
        return im;
    }
    // Anything after the table must be a complete node section, line by
    // line of the length and digits the writer gives it.
    if (section.size() != nodeSize + 2)
        return refuse(invalidFileMessage());
    const QString &dct = section.at(0);
    if (dct.size() != 2 + 2 * bitmapBytes || !isDecimalDigit(dct.at(0)) || !isDecimalDigit(dct.at(1))
        || !isHex(dct, 2, 2 * bitmapBytes))
        return refuse(invalidFileMessage());
    for (int r = 1; r <= nodeSize; ++r)
        if (section.at(r).size() != nodeSize * 16 || !isHex(section.at(r), 0, nodeSize * 16))
            return refuse(invalidFileMessage());
    if (section.at(nodeSize + 1).size() != 4 || !isHex(section.at(nodeSize + 1), 0, 4))
        return refuse(invalidFileMessage());

    im.gridCode = dct.leftRef(2).toInt();
    QVector<QVector<bool>> state(nodeSize, QVector<bool>(nodeSize, false));
    for (int k = 0; k < nodeSize * nodeSize; ++k) {
        const quint32 byte = hexAt(dct, 2 + 2 * (k / 8), 2);
        state[k / nodeSize][k % nodeSize] = (byte >> (k % 8)) & 1u;
    }
    // The bitmap marks exactly the control nodes of the grid its code names.
    const QVector<int> positions = gridNodePositions(gridSizeOfCode(im.gridCode));
    if (positions.isEmpty())
        return refuse(QStringLiteral("grid code %1 names no grid").arg(im.gridCode));
    for (int r = 0; r < nodeSize; ++r)
        for (int c = 0; c < nodeSize; ++c)
            if (state[r][c] != (positions.contains(r) && positions.contains(c)))
                return refuse(QStringLiteral("the node bitmap does not mark the grid of code %1").arg(im.gridCode));
    QVector<QVector<QPointF>> nodes;
    for (int r = 0; r < nodeSize; ++r) {
        QVector<QPointF> row;
        row.reserve(nodeSize);
        for (int c = 0; c < nodeSize; ++c) {
            // A node takes 16 digits, x before y: in column 2, x starts at digit 32 and y at digit
            // 40.
            const float x = floatAt(section.at(r + 1), 16 * c), y = floatAt(section.at(r + 1), 16 * c + 8);
            // A node is a panel position the projector's coordinates can hold.
            if (!holdsNode(x, y))
                return refuse(QStringLiteral("node (%1, %2) holds (%3, %4)").arg(r).arg(c).arg(x).arg(y));
            row.append(QPointF(x, y));
        }
        nodes.append(row);
    }
    // The node tables are handed over after the last check has passed, so a refused text does not
    // leave a partial set of nodes in the result.
    im.hasNodes = true;
    im.nodeState = state;
    im.nodes = nodes;
    im.nodeCheck = int(hexAt(section.at(nodeSize + 1), 0, 4));
    for (const QString &l : section)
        im.coordinateText += l + QLatin1Char('\n');
    im.ok = true;
    return im;
}

} // namespace WarpText
