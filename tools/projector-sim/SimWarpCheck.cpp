// The simulated projector's judge of the warp files it receives. It takes a
// file apart the way the projector's firmware would, from the file layout
// alone, and shares no code with the program that writes the files, so the
// two can disagree:
//
//   header     32 characters: "CWF", the slot digit, the variant digit
//              ('0' default, '2', '3', '4'), "270066" ("1ed066" for '2'),
//              the node flag, eighteen '0', and the check value (sum of the
//              first 30 character codes mod 256, two lower-case hex digits).
//   table      78 lines of 128 cells; a cell is X then Y, each a 16-bit
//              value written low byte first as four hex digits: sixteenths
//              of a pixel in the default variant, eighths in the others.
//              Then the check value: the sum of all 19,968 values as signed
//              16-bit numbers mod 65536, four hex digits.
//   node block (optional) the grid code ("01" ... "07"), the 137-byte node
//              bitmap, 33 lines of 33 nodes (x and y as little-endian IEEE
//              floats, eight hex digits each) and the node check value.
//
// The table must be the one the node block gives: rows and columns of the
// 33 x 33 nodes interpolated by natural cubic splines, inverted one axis at
// a time and sampled at every table node (within 1/8 pixel per cell).
//
// Lines end with CR LF. Verdicts are "ok type=T grid=N" or "bad REASON".

#include "SimWarpCheck.h"

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "catalogue/cataloguecsv.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kColumns = 128;   // table cells per line
constexpr int kRows = 78;       // table lines
constexpr int kNodes = 33;      // nodes per node line and node lines
constexpr int kBitmapBytes = 137;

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

QString bad(const QString &why)
{
    return QStringLiteral("bad ") + why;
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

// ---------------------------------------------------------------------------
// Panels

// A panel the warp engine computes its table for: size and node pitch.
struct Panel
{
    int width;
    int height;
    int pitch;
};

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

// The panels a file of a variant can be meant for: the model's own (when
// known) and the engine's native ones. Node pitch 16, or 24 and 32 for the
// 2712- and 3840-wide engines.
QList<Panel> candidatePanels(int variant, const SimWarpPanel &known)
{
    QList<Panel> natives;
    switch (variant) {
    case 2: natives = {{2712, 1528, 24}}; break;
    case 3: natives = {{3840, 2160, 32}, {3840, 2400, 32}}; break;
    default: natives = {{1920, 1200, 16}, {1920, 1080, 16}}; break;
    }
    QList<Panel> out;
    for (const Panel &p : natives)
        if (known.known && p.width == known.width && p.height == known.height)
            out << p;
    for (const Panel &p : natives)
        if (!(known.known && p.width == known.width && p.height == known.height))
            out << p;
    return out;
}

// ---------------------------------------------------------------------------
// Natural cubic splines

// A natural cubic spline through knots (x, y) with x strictly increasing;
// beyond the first and the last knot it goes on as a straight line with
// the slope it has at that knot.
class Spline
{
public:
    // False when there are fewer than three knots or two knots are less
    // than 1e-6 apart, out of order or not numbers.
    bool fit(const std::vector<double> &x, const std::vector<double> &y)
    {
        mX = x;
        mY = y;
        const size_t n = x.size();
        if (n < 3)
            return false;
        for (size_t k = 0; k < n; ++k)
            if (!std::isfinite(x[k]) || !std::isfinite(y[k]))
                return false;
        for (size_t k = 0; k + 1 < n; ++k)
            if (!(x[k + 1] - x[k] >= 1e-6))
                return false;
        // Second derivatives m: zero at both ends, a tridiagonal system
        // inside, solved by elimination from the first inner knot down.
        const int count = int(n);
        std::vector<double> h(count - 1), s(count - 1);
        for (int k = 0; k + 1 < count; ++k) {
            h[k] = x[k + 1] - x[k];
            s[k] = (y[k + 1] - y[k]) / h[k];
        }
        mM.assign(n, 0.0);
        std::vector<double> upper(count, 0.0), value(count, 0.0);
        for (int i = 1; i + 1 < count; ++i) {
            const double pivot = 2.0 * (h[i - 1] + h[i]) - h[i - 1] * upper[i - 1];
            upper[i] = h[i] / pivot;
            value[i] = (6.0 * (s[i] - s[i - 1]) - h[i - 1] * value[i - 1]) / pivot;
        }
        for (int i = count - 2; i >= 1; --i)
            mM[i] = value[i] - upper[i] * mM[i + 1];
        return true;
    }

    double at(double v) const
    {
        const size_t n = mX.size();
        if (v < mX[0])
            return mY[0] + slope(0, 0.0) * (v - mX[0]);
        if (v >= mX[n - 1]) {
            const double h = mX[n - 1] - mX[n - 2];
            return mY[n - 1] + slope(n - 2, h) * (v - mX[n - 1]);
        }
        size_t k = 0;
        while (k + 2 < n && mX[k + 1] <= v)
            ++k;
        const double h = mX[k + 1] - mX[k];
        const double t = v - mX[k];
        const double b = (mY[k + 1] - mY[k]) / h - h * (2.0 * mM[k] + mM[k + 1]) / 6.0;
        return mY[k] + b * t + mM[k] / 2.0 * t * t + (mM[k + 1] - mM[k]) / (6.0 * h) * t * t * t;
    }

private:
    // The derivative on segment k at t from its first knot.
    double slope(size_t k, double t) const
    {
        const double h = mX[k + 1] - mX[k];
        const double b = (mY[k + 1] - mY[k]) / h - h * (2.0 * mM[k] + mM[k + 1]) / 6.0;
        return b + mM[k] * t + (mM[k + 1] - mM[k]) / (2.0 * h) * t * t;
    }

    std::vector<double> mX, mY, mM;
};

// ---------------------------------------------------------------------------
// The table a node block gives

// node[r][c] = (x, y) of node row r, column c, panel pixels.
using Nodes = std::vector<std::vector<std::pair<double, double>>>;

// The table (eighths of a pixel, [column][row]) for the written cells of a
// panel: columns 0 ... ceil(W / p) and rows 0 ... ceil(H / p) within the
// file's 128 x 78. The node spacing on the panel is the pitch: the
// projector reads cell g as the panel column at g * pitch. False when the
// nodes cannot give a table (rows or columns that cross or touch).
bool tableFromNodes(const Nodes &node, const Panel &panel, std::vector<std::vector<int>> &tx,
                    std::vector<std::vector<int>> &ty, int *lastColumn, int *lastRow)
{
    const int p = panel.pitch;
    *lastColumn = std::min((panel.width + p - 1) / p, kColumns - 1);
    *lastRow = std::min((panel.height + p - 1) / p, kRows - 1);
    // Nominal place of node column c and row r.
    std::vector<double> columnAt(kNodes), rowAt(kNodes);
    for (int k = 0; k < kNodes; ++k) {
        columnAt[k] = float(double(k * panel.width) / 32.0);
        rowAt[k] = float(double(k * panel.height) / 32.0);
    }
    // Each node row as y of x, each node column as x of y.
    std::vector<Spline> rows(kNodes), columns(kNodes);
    for (int r = 0; r < kNodes; ++r) {
        std::vector<double> x(kNodes), y(kNodes);
        for (int c = 0; c < kNodes; ++c) {
            x[c] = node[r][c].first;
            y[c] = node[r][c].second;
        }
        if (!rows[r].fit(x, y))
            return false;
    }
    for (int c = 0; c < kNodes; ++c) {
        std::vector<double> x(kNodes), y(kNodes);
        for (int r = 0; r < kNodes; ++r) {
            x[r] = node[r][c].second;
            y[r] = node[r][c].first;
        }
        if (!columns[c].fit(x, y))
            return false;
    }
    const double low = -12.0 * p;
    const double highX = panel.width + 12.0 * p, highY = panel.height + 12.0 * p;
    auto eighths = [](double v) { return int(std::trunc(8.0 * v + 0.5)); };

    // Along every table column, how far each node row lies from its place.
    std::vector<Spline> down(*lastColumn + 1);
    for (int g = 0; g <= *lastColumn; ++g) {
        std::vector<double> at(kNodes), off(kNodes);
        for (int r = 0; r < kNodes; ++r) {
            at[r] = float(rows[r].at(double(g) * p));
            off[r] = rowAt[r] - at[r];
        }
        if (!down[g].fit(at, off))
            return false;
    }
    tx.assign(kColumns, std::vector<int>(kRows, 0));
    ty.assign(kColumns, std::vector<int>(kRows, 0));
    for (int i = 0; i <= *lastRow; ++i) {
        const double Y = double(i) * p;
        std::vector<double> at(kNodes), off(kNodes);
        for (int c = 0; c < kNodes; ++c) {
            at[c] = float(columns[c].at(Y));
            off[c] = columnAt[c] - at[c];
        }
        Spline across;
        if (!across.fit(at, off))
            return false;
        for (int g = 0; g <= *lastColumn; ++g) {
            const double X = double(g) * p;
            tx[g][i] = eighths(std::clamp(X + across.at(X), low, highX));
            ty[g][i] = eighths(std::clamp(Y + down[g].at(Y), low, highY));
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// The node block

struct NodeBlock
{
    int grid = 0;
    Nodes nodes;
};

// The rows (and columns) of the 33 x 33 nodes that carry the control nodes
// of an n x n grid: every (32 / (n - 1))-th, or 0, 5, 11, 16, 21, 26, 32 for 7.
QList<int> controlLines(int n)
{
    if (n == 7)
        return {0, 5, 11, 16, 21, 26, 32};
    QList<int> lines;
    for (int k = 0; k <= 32; k += 32 / (n - 1))
        lines << k;
    return lines;
}

// The 35 lines of a node block (grid code and bitmap, 33 node lines, check
// value): empty when it is well formed, else the reason.
QString readNodeBlock(const QList<QByteArray> &block, NodeBlock *out)
{
    if (block.size() != kNodes + 2)
        return QStringLiteral("node-lines");
    const QByteArray dct = block[0];
    if (dct.size() != 2 + 2 * kBitmapBytes || !lowerHex(dct.mid(2)) || dct[0] < '0' || dct[0] > '9' || dct[1] < '0'
        || dct[1] > '9')
        return QStringLiteral("node-header");
    static const int sizes[] = {0, 2, 3, 5, 7, 9, 17, 33};
    const int code = dct.left(2).toInt();
    if (code < 1 || code > 7)
        return QStringLiteral("grid-code %1 names no grid").arg(QString::fromLatin1(dct.left(2)));
    out->grid = sizes[code];
    QByteArray raw(1, char(code));
    for (int b = 0; b < kBitmapBytes; ++b)
        raw.append(char(hexByte(dct, 2 + 2 * b)));
    // Bit k = row * 33 + column, least significant bit first; set exactly
    // for the grid's control nodes, and nothing after node 1088.
    const QList<int> lines = controlLines(out->grid);
    for (int k = 0; k < kBitmapBytes * 8; ++k) {
        const bool set = (quint8(raw[1 + k / 8]) >> (k % 8)) & 1;
        const bool wanted = k < kNodes * kNodes && lines.contains(k / kNodes) && lines.contains(k % kNodes);
        if (set != wanted)
            return QStringLiteral("node-bitmap bit %1 of grid %2").arg(k).arg(out->grid);
    }
    out->nodes.assign(kNodes, std::vector<std::pair<double, double>>(kNodes));
    for (int r = 0; r < kNodes; ++r) {
        const QByteArray &l = block[1 + r];
        if (l.size() != kNodes * 16 || !lowerHex(l))
            return QStringLiteral("node-line-%1").arg(r + 1);
        const QByteArray bytes = QByteArray::fromHex(l);
        raw += bytes;
        for (int c = 0; c < kNodes; ++c) {
            float xy[2];
            std::memcpy(xy, bytes.constData() + 8 * c, 8); // little-endian, as the host
            // A node is a panel position the projector's coordinates can hold.
            for (float v : xy)
                if (!(std::isfinite(v) && v >= -2048.0f && v <= 6143.875f))
                    return QStringLiteral("node-value row=%1 col=%2 x=%3 y=%4").arg(r).arg(c).arg(xy[0]).arg(xy[1]);
            out->nodes[r][c] = {xy[0], xy[1]};
        }
    }
    quint32 sum = 0;
    for (int k = 0; k + 1 < raw.size(); k += 2)
        sum += quint8(raw[k]) | (quint32(quint8(raw[k + 1])) << 8);
    const QByteArray last = block[kNodes + 1];
    if (last.size() != 4 || !lowerHex(last) || last.toUInt(nullptr, 16) != (sum & 0xffff))
        return QStringLiteral("node-check");
    return QString();
}

// ---------------------------------------------------------------------------
// The warp text

// One 16-bit table value in pixels: 0 ... 0xBFFF are positive, the rest
// negative (two's complement); sixteenths or eighths of a pixel.
double tableValue(quint16 v, bool sixteenths)
{
    const int s = v >= 0xC000 ? int(v) - 65536 : int(v);
    return sixteenths ? s / 16.0 : s / 8.0;
}

struct Judged
{
    QString verdict;
    int variant = 0;
    int grid = 0;
    // The table of a file that was taken: source positions in pixels.
    SimWarpTable table;
};

// The checks that depend on the panel: values within 12 node pitches of the
// panel and, with a node block, the table the nodes give.
QString checkAgainstPanel(const std::vector<std::vector<quint16>> &xs, const std::vector<std::vector<quint16>> &ys,
                          bool sixteenths, const NodeBlock *nodes, const Panel &panel)
{
    const int p = panel.pitch;
    const int lastColumn = std::min((panel.width + p - 1) / p, kColumns - 1);
    const int lastRow = std::min((panel.height + p - 1) / p, kRows - 1);
    const double margin = 12.0 * p + 1.0 / 8.0;
    for (int i = 0; i <= lastRow; ++i)
        for (int g = 0; g <= lastColumn; ++g) {
            const double x = tableValue(xs[g][i], sixteenths), y = tableValue(ys[g][i], sixteenths);
            if (x < -margin || x > panel.width + margin || y < -margin || y > panel.height + margin)
                return QStringLiteral("table-value cell=%1,%2 x=%3 y=%4 panel=%5x%6")
                    .arg(g).arg(i).arg(x).arg(y).arg(panel.width).arg(panel.height);
        }
    if (!nodes)
        return QString();
    std::vector<std::vector<int>> tx, ty;
    int lc = 0, lr = 0;
    if (!tableFromNodes(nodes->nodes, panel, tx, ty, &lc, &lr))
        return QStringLiteral("table-nodes the node rows or columns cross");
    for (int i = 0; i <= lr; ++i)
        for (int g = 0; g <= lc; ++g) {
            const double fx = tableValue(xs[g][i], sixteenths) * 8.0, fy = tableValue(ys[g][i], sixteenths) * 8.0;
            if (std::fabs(fx - tx[g][i]) > 1.0 || std::fabs(fy - ty[g][i]) > 1.0)
                return QStringLiteral("table-nodes cell=%1,%2 file=%3,%4 nodes=%5,%6 panel=%7x%8")
                    .arg(g).arg(i).arg(fx / 8.0).arg(fy / 8.0).arg(tx[g][i] / 8.0).arg(ty[g][i] / 8.0)
                    .arg(panel.width).arg(panel.height);
        }
    return QString();
}

Judged judgeWarpText(const QByteArray &bytes, const QString &slotDigit, const SimWarpPanel &panel)
{
    Judged j;
    auto refuse = [&j](const QString &why) {
        j.verdict = bad(why);
        return j;
    };
    // Lines end with CR LF; a bare LF or CR is a damaged file.
    if (bytes.count('\n') != bytes.count("\r\n") || bytes.count('\r') != bytes.count("\r\n"))
        return refuse(QStringLiteral("line-ends"));
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    const bool finalBreak = bytes.endsWith("\r\n");
    if (finalBreak)
        lines.removeLast();
    if (lines.size() < kRows + 2)
        return refuse(QStringLiteral("short"));

    // The header, position by position.
    const QByteArray h = lines[0];
    if (h.size() != 32 || !h.startsWith("CWF"))
        return refuse(QStringLiteral("header"));
    if (h.mid(3, 1) != slotDigit.toLatin1() || (h[3] != '1' && h[3] != '2'))
        return refuse(QStringLiteral("slot"));
    const char v = h[4];
    if (v != '0' && v != '2' && v != '3' && v != '4')
        return refuse(QStringLiteral("type"));
    j.variant = v - '0';
    if (panel.known && panelType(panel) != (j.variant == 0 ? 1 : j.variant))
        return refuse(QStringLiteral("model-type"));
    if (h.mid(5, 6) != (j.variant == 2 ? QByteArray("1ed066") : QByteArray("270066")))
        return refuse(QStringLiteral("cells"));
    const char flag = h[11];
    if (flag != '0' && flag != '1')
        return refuse(QStringLiteral("node-flag"));
    if (h.mid(12, 18) != QByteArray(18, '0'))
        return refuse(QStringLiteral("header-zeros"));
    int headerSum = 0;
    for (int k = 0; k < 30; ++k)
        headerSum += quint8(h[k]);
    if (!lowerHex(h.mid(30, 2)) || hexByte(h, 30) != (headerSum & 0xff))
        return refuse(QStringLiteral("header-check"));

    // The table.
    const bool sixteenths = j.variant == 0;
    std::vector<std::vector<quint16>> xs(kColumns, std::vector<quint16>(kRows)), ys = xs;
    quint32 sum = 0;
    for (int i = 0; i < kRows; ++i) {
        const QByteArray &l = lines[1 + i];
        if (l.size() != kColumns * 8 || !lowerHex(l))
            return refuse(QStringLiteral("table-line-%1").arg(i + 1));
        for (int g = 0; g < kColumns; ++g) {
            xs[g][i] = quint16(hexByte(l, 8 * g) | (hexByte(l, 8 * g + 2) << 8));
            ys[g][i] = quint16(hexByte(l, 8 * g + 4) | (hexByte(l, 8 * g + 6) << 8));
            sum += quint32(qint16(xs[g][i])) + quint32(qint16(ys[g][i]));
            // Sixteenths of a table entry in eighths are even.
            if (sixteenths && ((xs[g][i] | ys[g][i]) & 1))
                return refuse(QStringLiteral("table-odd cell=%1,%2").arg(g).arg(i));
        }
    }
    const QByteArray checkLine = lines[kRows + 1];
    if (checkLine.size() < 4 || !lowerHex(checkLine.left(4)) || checkLine.left(4).toUInt(nullptr, 16) != (sum & 0xffff))
        return refuse(QStringLiteral("table-check"));

    // The node block follows the check value: on its line in the default
    // variant, on the next line in the others. Without a node block the
    // default variant ends with the check value, the others with its line end.
    QList<QByteArray> block;
    if (j.variant == 0) {
        if (checkLine.size() > 4)
            block << checkLine.mid(4);
        if (checkLine.size() == 4 && (lines.size() > kRows + 2 || finalBreak))
            return refuse(QStringLiteral("trailing"));
    } else if (checkLine.size() != 4 || (lines.size() == kRows + 2 && !finalBreak)) {
        return refuse(QStringLiteral("table-check-line"));
    }
    block += lines.mid(kRows + 2);
    NodeBlock nodes;
    const bool hasNodes = !block.isEmpty();
    if (hasNodes) {
        if (finalBreak)
            return refuse(QStringLiteral("node-lines"));
        const QString why = readNodeBlock(block, &nodes);
        if (!why.isEmpty())
            return refuse(why);
        j.grid = nodes.grid;
    }
    // The node flag: '1' for type 2, and for types 3 and 4 exactly when the
    // node block is there. The default variant is written with '0' by the
    // warp editor whether or not a node block follows, and with '1' by the
    // calibration when one does.
    if ((j.variant == 0 && flag == '1' && !hasNodes) || (j.variant == 2 && flag != '1')
        || ((j.variant == 3 || j.variant == 4) && (flag == '1') != hasNodes))
        return refuse(hasNodes ? QStringLiteral("node-flag") : QStringLiteral("nodes-missing"));

    // Values and the table the nodes give, for one of the panels it can be for.
    QString first;
    for (const Panel &p : candidatePanels(j.variant, panel)) {
        const QString why = checkAgainstPanel(xs, ys, sixteenths, hasNodes ? &nodes : nullptr, p);
        if (why.isEmpty()) {
            j.verdict = QStringLiteral("ok type=%1 grid=%2").arg(j.variant).arg(j.grid);
            j.table.columns = kColumns;
            j.table.rows = kRows;
            j.table.pitch = p.pitch;
            j.table.width = p.width;
            j.table.height = p.height;
            j.table.x.resize(size_t(kColumns * kRows));
            j.table.y.resize(size_t(kColumns * kRows));
            for (int i = 0; i < kRows; ++i)
                for (int g = 0; g < kColumns; ++g) {
                    j.table.x[size_t(i * kColumns + g)] = float(tableValue(xs[g][i], sixteenths));
                    j.table.y[size_t(i * kColumns + g)] = float(tableValue(ys[g][i], sixteenths));
                }
            return j;
        }
        if (first.isEmpty())
            first = why;
    }
    return refuse(first);
}

} // namespace

bool decodeWarpText(const QByteArray &bytes, const SimWarpPanel &panel, SimWarpTable *table)
{
    const QByteArray h = bytes.left(4);
    const QString slot = h.size() == 4 ? QString(QLatin1Char(h[3])) : QString();
    Judged j = judgeWarpText(bytes, slot, panel);
    if (!j.verdict.startsWith(QLatin1String("ok")))
        return false;
    *table = std::move(j.table);
    return true;
}

bool SimWarpTable::source(float px, float py, float *sx, float *sy) const
{
    if (columns < 2 || rows < 2 || pitch <= 0)
        return false;
    const float gx = std::clamp(px / float(pitch), 0.f, float(columns - 1) - 1e-3f);
    const float gy = std::clamp(py / float(pitch), 0.f, float(rows - 1) - 1e-3f);
    const int g = int(gx);
    const int i = int(gy);
    const float fx = gx - g;
    const float fy = gy - i;
    auto at = [this](const std::vector<float> &t, int col, int row) { return t[size_t(row * columns + col)]; };
    auto lerp2 = [&](const std::vector<float> &t) {
        const float top = at(t, g, i) * (1 - fx) + at(t, g + 1, i) * fx;
        const float bottom = at(t, g, i + 1) * (1 - fx) + at(t, g + 1, i + 1) * fx;
        return top * (1 - fy) + bottom * fy;
    };
    *sx = lerp2(x);
    *sy = lerp2(y);
    return true;
}

float SimWarpTable::bend() const
{
    if (columns < 2 || rows < 2 || pitch <= 0 || x.size() < size_t(columns * rows) || y.size() < size_t(columns * rows))
        return 0.f;
    // The nodes over the panel; the table's nodes beyond it take no part.
    auto last = [this](int count, int extent) {
        return extent > 0 ? std::clamp((extent + pitch - 1) / pitch, 1, count - 1) : count - 1;
    };
    const int lastC = last(columns, width);
    const int lastR = last(rows, height);
    auto at = [this](const std::vector<float> &t, int col, int row) { return t[size_t(row * columns + col)]; };
    float most = 0.f;
    for (int r = 0; r <= lastR; ++r) {
        const float fy = float(r) / float(lastR);
        for (int c = 0; c <= lastC; ++c) {
            const float fx = float(c) / float(lastC);
            auto corners = [&](const std::vector<float> &t) {
                const float top = at(t, 0, 0) * (1 - fx) + at(t, lastC, 0) * fx;
                const float bottom = at(t, 0, lastR) * (1 - fx) + at(t, lastC, lastR) * fx;
                return top * (1 - fy) + bottom * fy;
            };
            most = std::max(most, std::hypot(at(x, c, r) - corners(x), at(y, c, r) - corners(y)));
        }
    }
    return most;
}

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
    const QRegularExpressionMatch m = warpName().match(fileName);
    if (!m.hasMatch())
        return bad(QStringLiteral("slot"));
    return judgeWarpText(bytes, m.captured(1), panel).verdict;
}

QString checkNodeBlock(const QList<QByteArray> &block, int *grid)
{
    NodeBlock nodes;
    const QString why = readNodeBlock(block, &nodes);
    *grid = nodes.grid;
    return why;
}

QString checkWarpXml(const QByteArray &bytes, const QString &fileName, const QString &address,
                     const SimWarpPanel &panel)
{
    const QRegularExpressionMatch name = warpXmlName().match(fileName);
    if (!name.hasMatch())
        return bad(QStringLiteral("slot"));

    // The root and its direct children with their attributes and texts.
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
        NodeBlock nodes;
        const QString why = readNodeBlock(coordinate.split('\n'), &nodes);
        if (!why.isEmpty())
            return bad(why);
        grid = nodes.grid;
        if (grid != columns || grid != rows)
            return bad(QStringLiteral("node-grid"));
    }
    if (withTable) {
        // Header, table and node block as the warp text they came from: the
        // default variant has the node block on the check value's line.
        const QByteArray head = children[2].text.trimmed().toLatin1();
        QByteArray text = head + '\n' + children[3].text.trimmed().toLatin1();
        const bool defaultVariant = head.size() > 4 && head[4] == '0';
        if (!coordinate.isEmpty())
            text += (defaultVariant ? QByteArray() : QByteArray("\n")) + coordinate;
        else if (!defaultVariant)
            text += '\n';
        text.replace('\n', "\r\n");
        const Judged j = judgeWarpText(text, head.mid(3, 1), panel);
        if (!j.verdict.startsWith(QLatin1String("ok")))
            return j.verdict;
        if ((j.variant == 0 ? 1 : j.variant) != type)
            return bad(QStringLiteral("head-type"));
    }
    return QStringLiteral("ok type=%1 grid=%2").arg(type).arg(grid);
}
