#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// The projector's warp text: a header line, the 128 x 78 warp table as
// little-endian 16-bit hex cells with a check value, and (for projectors
// that take it) the 33 x 33 control-node block. Texts are built with LF
// line breaks; the file on disk has CR LF (warpFileBytes).
namespace WarpText {

constexpr int tableColumns = 128;
constexpr int tableRows = 78;
constexpr int nodeSize = 33;
constexpr int bitmapBytes = 137;
// Node positions a warp text may hold, panel pixels: the range of the
// projector's wide coordinate codes (eighths of a pixel in 16 bits).
constexpr float nodeLow = -2048.0f;
constexpr float nodeHigh = 6143.875f;
// True when a node position is a number within nodeLow ... nodeHigh.
inline bool holdsNode(double x, double y)
{
    return x >= nodeLow && x <= nodeHigh && y >= nodeLow && y <= nodeHigh;
}

// Low byte then high byte of v, four lower-case hex digits.
QString encodeWarpCell(int v);
// Bytes 0 to 3 of v, least significant first, eight hex digits.
QString encodeWarpCell32(quint32 v);
// A float as the eight hex digits of its IEEE single-precision bytes.
QString encodeFloat(float f);

// The header line (without line break). DCT type 2, 3 or 4 selects its
// variant, every other type the default one.
QString headerText(char slot, int dctType, int dctVersion);

// Table blocks over [column][row] tables of eighths of a pixel (at least
// 128 columns by 78 rows). The default variant writes sixteenths and ends
// with the bare check value; the raw variant writes eighths and ends the
// check value with a line break.
QString warpTableText(const std::vector<std::vector<int>> &x, const std::vector<std::vector<int>> &y);
QString warpTableRawText(const std::vector<std::vector<int>> &x, const std::vector<std::vector<int>> &y);

// The node block of an n x n grid: grid code, node bitmap, 33 node lines and
// the check value (no final line break). nodeState and nodes are
// [row][column]; missing entries count as unset / (0, 0).
QString dctNodeText(const QVector<QVector<bool>> &nodeState, const QVector<QVector<QPointF>> &nodes, int n);

// The three texts of one file.
struct Texts
{
    QString head;        // header line with its line break
    QString data;        // table block
    QString coordinate;  // node block
    bool writeNodes = false;
    QString joined() const { return head + data + (writeNodes ? coordinate : QString()); }
};

struct Source
{
    char slot = '1';
    int dctType = 1;
    int dctVersion = 0;
    int gridSize = 3;
    const std::vector<std::vector<int>> *x = nullptr;
    const std::vector<std::vector<int>> *y = nullptr;
    QVector<QVector<bool>> nodeState;
    QVector<QVector<QPointF>> nodes;
};

// Builds the texts of the variant the DCT type selects.
Texts generate(const Source &src);
// LF to CR LF.
QByteArray warpFileBytes(const QString &text);
// Writes the bytes of the texts to a file; false when it cannot be written.
bool writeWarpFile(const QString &fileName, const Texts &texts);

// Splits file contents into lines, taking LF and CR LF alike.
QStringList splitLines(const QByteArray &bytes);

// What an import of a warp text found.
struct Import
{
    bool ok = false;
    QString error;               // why the text was refused
    QString header;
    int dctType = 0;             // the header's type digit; 0 when the digit is 0
    int totalPoints = 0;
    int cellsPerLine = 0;
    int tableLines = 0;          // R
    bool wide = false;
    QVector<QVector<QPointF>> rows; // decoded rows up to the first all-zero row
    QString dataText;            // table lines and the check value line, each with LF
    bool hasNodes = false;
    QString coordinateText;      // node section lines, each with LF
    int gridCode = 0;
    QVector<QVector<bool>> nodeState;    // 33 x 33 [row][column]
    QVector<QVector<QPointF>> nodes;     // 33 x 33 [row][column]
    int nodeCheck = 0;
};

// The message for a text that does not hold a warp.
QString invalidFileMessage();

// Decodes one 16-bit cell value: sixteenths (fine) or eighths (wide) of a
// pixel; 0xC000 ... 0xFFFF are negative.
double decodeCell(quint16 v, bool wide);

// Takes a warp text apart. currentDctType is the editor's type, used when
// the header's type digit is not 0 (0 means type 1). The node section is
// taken on the line after the check value or, as the default variant writes
// it, on the check value's own line after its four digits.
//
// A text is refused (ok false, error set) unless its header has no control
// character, its table lines are whole hex cells, and a node section, when
// there is one, has lines of the written lengths, a grid code of one of the
// seven sizes, a bitmap that marks exactly that grid's nodes, and nodes that
// are numbers within nodeLow ... nodeHigh.
Import loadWarpFromTextLines(const QStringList &lines, int currentDctType);

} // namespace WarpText
