/*
 * Turns per-node offsets from a calibration into a projector's warp tables and writes them as a
 * text file with a companion mesh XML. computeWarpTables() has to run first: it fills the control
 * grid, which is expanded to a 33 x 33 node table, from which mRecord calculates its x and y
 * tables. The text methods and generateWarpFile() only serialise that stored state, with mDctType
 * choosing the form of the table data and mDctVersion whether node coordinates follow it.
 */
#include "CalibrationWarp.h"

#include "warp/WarpText.h"

#include <QDir>
#include <QDomDocument>
#include <QSaveFile>

#include <cstring>

// Offsets are fractions of the panel size, added to reference points in pixels: 0.01 on a 1920
// wide panel with a reference x of 480 gives 499.2.
bool CalibrationWarp::computeWarpTables(int cols, int rows, const std::vector<QPair<float, float>> &offsets,
                                        const QList<QList<cv::Point2f>> &reference)
{
    mGridRows = rows;
    mControlGrid.clear();
    for (int r = 0; r < rows; ++r) {
        QVector<QPointF> row;
        for (int c = 0; c < cols; ++c) {
            // Offsets lie row by row, so with 5 columns row 2, column 3 reads entry 13. An entry
            // past the end counts as no shift, and a missing reference point as (0, 0).
            const size_t k = size_t(r * cols + c);
            const QPair<float, float> o = k < offsets.size() ? offsets[k] : qMakePair(0.f, 0.f);
            const cv::Point2f ref = reference.value(r).value(c);
            const float x = o.first * float(panelWidth) + ref.x;
            const float y = o.second * float(panelHeight) + ref.y;
            row << QPointF(x, y);
        }
        mControlGrid << row;
    }
    // The steps build on each other: the node table is interpolated from mControlGrid, and the
    // warp table is calculated from the node table.
    buildNodeFlags(mGridRows);
    mNodeTable.clear();
    buildNodeTable();
    updateWarpTable();
    return true;
}

// Marks which of the 33 x 33 table nodes coincide with control points. For n = 5 the step is 32 /
// 4 = 8, so rows and columns 0, 8, 16, 24 and 32 are flagged where they cross, 25 nodes in all.
void CalibrationWarp::buildNodeFlags(int n)
{
    // Only the grid sizes whose nodes fall on the table's nodes are meaningful;
    // a size below 2 has no step and marks nothing.
    const int step = n > 1 ? 32 / (n - 1) : 0;
    mNodeFlags.clear();
    for (int i = 0; i < 33; ++i) {
        QVector<int> row;
        for (int j = 0; j < 33; ++j)
            row << ((step > 0 && i % step == 0 && j % step == 0) ? 1 : 0);
        mNodeFlags << row;
    }
}

// Flattens the control grid row by row for the mesh builder, then reads back its nodes. node()
// takes the column first, while mNodeTable is indexed row first.
void CalibrationWarp::buildNodeTable()
{
    const int type = pitch == 16 ? 4 : 5;
    QVector<MeshPointF> points;
    for (const QVector<QPointF> &row : mControlGrid)
        for (const QPointF &p : row)
            points << MeshPointF{float(p.x()), float(p.y())};
    mBuilder.buildFromGrid(float(panelWidth), float(panelHeight), points, mControlGrid.size(), pitch, type);
    mNodeTable.clear();
    for (int s = 0; s < 33; ++s) {
        QVector<QPointF> row;
        for (int c = 0; c < 33; ++c) {
            const MeshPointF n = mBuilder.node(c, s);
            row << QPointF(n.x, n.y);
        }
        mNodeTable << row;
    }
}

void CalibrationWarp::updateWarpTable()
{
    if (mControlGrid.isEmpty())
        return;
    mRecord.setControlGridSize(mNodeTable.size(), mNodeTable.value(0).size());
    mRecord.setup(panelWidth, panelHeight, pitch);
    static WarpGridRecord::ControlPoints points;
    // The buffer is static and keeps its contents between calls, so it is cleared to stop points
    // of an earlier calculation from remaining.
    std::memset(&points, 0, sizeof points);
    // The record wants points[column][row], the reverse of mNodeTable; maxControl keeps both
    // indices inside the fixed array.
    for (int r = 0; r < mNodeTable.size() && r < WarpGridRecord::maxControl; ++r)
        for (int c = 0; c < mNodeTable[r].size() && c < WarpGridRecord::maxControl; ++c)
            points[c][r] = MeshPointF{float(mNodeTable[r][c].x()), float(mNodeTable[r][c].y())};
    mCalcError = mRecord.calcWpTable(points, 0);
}

QString CalibrationWarp::encodeWarpValue16(int value)
{
    return WarpText::encodeWarpCell(value);
}

QString CalibrationWarp::encodeWarpValue32(quint32 value)
{
    return WarpText::encodeWarpCell32(value);
}

// Builds 30 characters, two lowercase hex digits of their sum modulo 256, and a newline. With type
// 1 and version 1 the characters add up to 1544, which gives "08". Any change to a header
// character changes the checksum, so it is computed last.
QString CalibrationWarp::headerLine() const
{
    QByteArray h(32, '0');
    h[0] = 'C';
    h[1] = 'W';
    h[2] = 'F';
    h[3] = '2';
    // Type 1 is written as '0'; other types are written as their own digit, which works for a
    // single digit only.
    h[4] = mDctType == 1 ? '0' : char('0' + mDctType);
    h[5] = '2';
    h[6] = '7';
    h[7] = '0';
    h[8] = '0';
    h[9] = '6';
    h[10] = '6';
    if (mDctVersion == 1)
        h[11] = '1';
    int sum = 0;
    for (int k = 0; k < 30; ++k)
        sum += quint8(h[k]);
    return QString::fromLatin1(h.left(30)) + QString::asprintf("%02x", sum % 256) + QLatin1Char('\n');
}

QString CalibrationWarp::dctDataScaled() const
{
    return WarpText::warpTableText(mRecord.xTable, mRecord.yTable);
}

QString CalibrationWarp::dctDataRaw() const
{
    return WarpText::warpTableRawText(mRecord.xTable, mRecord.yTable);
}

// The flags pick the nodes to write, so they must come from the same computeWarpTables() call as
// mNodeTable.
QString CalibrationWarp::coordinateData(int gridSize) const
{
    QVector<QVector<bool>> state;
    for (const QVector<int> &row : mNodeFlags) {
        QVector<bool> s;
        for (int v : row)
            s << (v == 1);
        state << s;
    }
    return WarpText::dctNodeText(state, mNodeTable, gridSize);
}

// The header's type and version characters depend on the same two members as the choices here, so
// header and body have to change together.
QString CalibrationWarp::warpFileText() const
{
    QString text = headerLine();
    text += mDctType == 1 ? dctDataScaled() : dctDataRaw();
    if (mDctVersion == 1)
        text += coordinateData(mGridRows);
    return text;
}

// Gives the path without an extension; the writers append ".txt" and ".xml" to it.
QString CalibrationWarp::baseName(const QString &runFolder, const QString &methodName, const QString &address)
{
    QString a = address;
    a.remove(QLatin1Char('.'));
    return QDir(runFolder).filePath(methodName + a);
}

bool CalibrationWarp::generateWarpFile(const QString &base, int dctType, int dctVersion)
{
    // Must precede warpFileText(), which reads the type and version set here.
    setDct(dctType, dctVersion);
    QSaveFile file(base + QStringLiteral(".txt"));
    // QSaveFile replaces an existing file only on commit(), so a failed open or write leaves the
    // previous one in place. The result reports on the text file alone.
    if (!file.open(QIODevice::WriteOnly) || file.write(WarpText::warpFileBytes(warpFileText())) < 0 || !file.commit())
        return false;
    writeSurfaceMeshXml(base);
    return true;
}

// Describes a regular mesh whose offsets are all 0; nothing from the computed tables enters it.
// IDs start at 1 and run row by row, while row and col start at 0: with 5 columns, row 1, column 2
// has ID 8.
QByteArray CalibrationWarp::surfaceMeshXml(int rows, int cols, const QString &screenType)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("SurfaceMesh"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    doc.appendChild(root);
    QDomElement geo = doc.createElement(QStringLiteral("ScreenGeo"));
    geo.setAttribute(QStringLiteral("height"), QStringLiteral("1200"));
    geo.setAttribute(QStringLiteral("width"), QStringLiteral("1920"));
    geo.setAttribute(QStringLiteral("type"), screenType);
    root.appendChild(geo);
    QDomElement grids = doc.createElement(QStringLiteral("Grids"));
    grids.setAttribute(QStringLiteral("rows"), QString::number(rows));
    grids.setAttribute(QStringLiteral("columns"), QString::number(cols));
    root.appendChild(grids);
    QDomElement vertices = doc.createElement(QStringLiteral("Vertices"));
    root.appendChild(vertices);
    int id = 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            QDomElement v = doc.createElement(QStringLiteral("Vertex"));
            v.setAttribute(QStringLiteral("ID"), QString::number(id++));
            QDomElement pos = doc.createElement(QStringLiteral("position"));
            pos.setAttribute(QStringLiteral("row"), QString::number(r));
            pos.setAttribute(QStringLiteral("col"), QString::number(c));
            QDomElement off = doc.createElement(QStringLiteral("offset"));
            off.setAttribute(QStringLiteral("x"), QString::number(0.0, 'g', 6));
            off.setAttribute(QStringLiteral("y"), QString::number(0.0, 'g', 6));
            v.appendChild(pos);
            v.appendChild(off);
            vertices.appendChild(v);
        }
    }
    // The XML declaration has to be the first thing in the document, hence the insertion before
    // the root element.
    doc.insertBefore(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")),
                     doc.firstChild());
    QByteArray bytes = doc.toByteArray(4);
    // Existing CRLF pairs are reduced to LF first, otherwise the second replacement would turn
    // them into CR CR LF.
    bytes.replace("\r\n", "\n");
    bytes.replace("\n", "\r\n");
    return bytes;
}

bool CalibrationWarp::writeSurfaceMeshXml(const QString &base, int rows, int cols)
{
    QSaveFile file(base + QStringLiteral(".xml"));
    return file.open(QIODevice::WriteOnly) && file.write(surfaceMeshXml(rows, cols)) >= 0 && file.commit();
}
