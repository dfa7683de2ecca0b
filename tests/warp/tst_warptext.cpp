// The projector warp text: exact bytes of the writer, and the import of good,
// damaged and freshly written texts.

#include <QtTest>

#include "warp/WarpText.h"

using Table = std::vector<std::vector<int>>;

namespace {

Table zeroTable()
{
    // Indexed by column, then row. A written line holds 128 cells, so the 129th column does not
    // reach the text.
    return Table(129, std::vector<int>(78, 0));
}

// The control nodes of an n x n grid (a 7 x 7 grid sits on the builder's
// seven positions, not on evenly spread ones).
QVector<QVector<bool>> gridState(int n)
{
    static const int seven[] = {0, 5, 11, 16, 21, 26, 32};
    QVector<QVector<bool>> s(33, QVector<bool>(33, false));
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            s[n == 7 ? seven[a] : a * 32 / (n - 1)][n == 7 ? seven[b] : b * 32 / (n - 1)] = true;
    return s;
}

} // namespace

// The writer is checked from single cells up to whole files, the reader with prepared lines, and
// roundTrip sends generated data through both. A text is a header line, 78 table lines and a check
// value; version 1 adds a block of control node flags and coordinates with its own check value.
// Table cells come in two scales: fine ones count sixteenths of a pixel, raw or wide ones eighths.
class TestWarpText : public QObject
{
    Q_OBJECT

private slots:
    void headers_data();
    void headers();
    void cellsAndTableCheck_data();
    void cellsAndTableCheck();
    void identityCellAndLayout();
    void nodeBlock();
    void fileBytes();
    void import_data();
    void import();
    void negativeCells();
    void roundTrip_data();
    void roundTrip();
};

void TestWarpText::headers_data()
{
    QTest::addColumn<char>("slot");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("header");
    // Character 3 carries the slot. The four digits from offset 5 are the cell count in
    // hexadecimal: 2700 is 9984 = 128 * 78, while type 2 has 1ed0 = 7888. Type 1 is written as
    // digit 0 at offset 4; the other types use their own number.
    QTest::newRow("default slot 1") << '1' << 1 << 0 << "CWF10270066000000000000000000006";
    QTest::newRow("default slot 2") << '2' << 1 << 1 << "CWF20270066000000000000000000007";
    QTest::newRow("type 2") << '1' << 2 << 0 << "CWF121ed06610000000000000000006a";
    QTest::newRow("type 3 v1") << '2' << 3 << 1 << "CWF2327006610000000000000000000b";
    QTest::newRow("type 3 v0") << '2' << 3 << 0 << "CWF2327006600000000000000000000a";
    QTest::newRow("type 4 v0") << '1' << 4 << 0 << "CWF1427006600000000000000000000a";
}

void TestWarpText::headers()
{
    QFETCH(char, slot);
    QFETCH(int, type);
    QFETCH(int, version);
    QFETCH(QString, header);
    QCOMPARE(WarpText::headerText(slot, type, version), header);
}

void TestWarpText::cellsAndTableCheck_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("fine");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("fineCheck");
    QTest::addColumn<QString>("rawCheck");
    // Entries are eighths of a pixel. The fine form doubles them, and both forms put the low byte
    // first: 128 becomes 0x0100, written 0001, while the raw 0x0080 is written 8000.
    QTest::newRow("16 px") << 128 << "0001" << "8000" << "0200" << "0100";
    QTest::newRow("-1 px") << -8 << "f0ff" << "f8ff" << "ffe0" << "fff0";
    // -9 doubles to -18 = 0xffee, written eeff. Two such cells sum to -36 = 0xffdc; unlike a cell,
    // the check value has its high byte first.
    QTest::newRow("-1.125 px") << -9 << "eeff" << "f7ff" << "ffdc" << "ffee";
}

void TestWarpText::cellsAndTableCheck()
{
    QFETCH(int, entry);
    QFETCH(QString, fine);
    QFETCH(QString, raw);
    QFETCH(QString, fineCheck);
    QFETCH(QString, rawCheck);
    Table x = zeroTable(), y = zeroTable();
    x[5][3] = entry;
    y[6][3] = entry;
    const QString f = WarpText::warpTableText(x, y);
    const QString r = WarpText::warpTableRawText(x, y);
    const QStringList fl = f.split('\n'), rl = r.split('\n');
    QCOMPARE(fl[3].mid(40, 4), fine);
    QCOMPARE(fl[3].mid(52, 4), fine);
    QCOMPARE(rl[3].mid(40, 4), raw);
    QCOMPARE(rl[3].mid(52, 4), raw);
    // The check value sums both cells as signed 16-bit numbers.
    QCOMPARE(fl[78], fineCheck);
    QCOMPARE(rl[78], rawCheck);
    QCOMPARE(WarpText::encodeWarpCell(256), QStringLiteral("0001"));
    QCOMPARE(WarpText::encodeWarpCell32(0x44960000u), QStringLiteral("00009644"));
}

void TestWarpText::identityCellAndLayout()
{
    Table x = zeroTable(), y = zeroTable();
    for (int g = 0; g < 129; ++g)
        for (int i = 0; i < 78; ++i) {
            x[g][i] = g * 16 * 8;
            y[g][i] = i * 16 * 8;
        }
    const QString f = WarpText::warpTableText(x, y);
    const QString r = WarpText::warpTableRawText(x, y);
    QCOMPARE(f.mid(8, 8), QStringLiteral("00010000"));
    for (const QString &t : {f, r}) {
        const QStringList l = t.split('\n');
        for (int i = 0; i < 78; ++i)
            QCOMPARE(l[i].size(), 1024);
        QCOMPARE(l[78].size(), 4);
    }
    // The fine text stops right after the check value, because the node block of the default
    // variant continues on that line. The raw text closes the line, hence 78 + 1 breaks.
    QVERIFY(!f.endsWith('\n'));
    QVERIFY(r.endsWith('\n'));
    QCOMPARE(r.count('\n'), 79);
}

void TestWarpText::nodeBlock()
{
    QVector<QVector<QPointF>> nodes(33, QVector<QPointF>(33));
    const QString empty = WarpText::dctNodeText(gridState(3), nodes, 3);
    const QStringList l = empty.split('\n');
    QCOMPARE(l.size(), 35);
    QCOMPARE(l[0].left(2), QStringLiteral("02"));
    // Two digits of grid code, then the bitmap: 33 * 33 = 1089 node bits need 137 bytes, which are
    // 274 digits.
    QCOMPARE(l[0].size(), 276);
    for (int b = 0; b < 137; ++b) {
        // Bits are numbered through the nodes in runs of 33, lowest bit of a byte first. The
        // control nodes sit at 0, 16 and 32, so the middle run starts at bit 16 * 33 = 528, which
        // is bit 0 of byte 66. All nine nodes fall on bit 0 of their byte, so each of these bytes
        // is 01.
        const bool one = QList<int>{0, 2, 4, 66, 68, 70, 132, 134, 136}.contains(b);
        QCOMPARE(l[0].mid(2 + 2 * b, 2), one ? QStringLiteral("01") : QStringLiteral("00"));
    }
    // grid code 2 with bitmap byte 0 is 0x0102; eight more words of 0x0100
    QCOMPARE(l[34], QStringLiteral("0902"));

    nodes[0][0] = QPointF(60.0, 1200.0);
    const QStringList m = WarpText::dctNodeText(gridState(3), nodes, 3).split('\n');
    // A node is two 32-bit floats of eight digits each, lowest byte first: 60.0 is 0x42700000 and
    // is written 00007042. A line of 33 nodes therefore has 33 * 16 = 528 digits.
    QCOMPARE(m[1].left(16), QStringLiteral("0000704200009644"));
    QCOMPARE(m[1].size(), 528);
    QCOMPARE(m[34], QStringLiteral("9008")); // + 0x4270 + 0x4496

    // The code follows the size argument, not the marked nodes: 4 is not a known size and gives
    // 00, and 7 gives 04 although all nodes are marked.
    QCOMPARE(WarpText::dctNodeText(gridState(3), nodes, 4).left(2), QStringLiteral("00"));
    QCOMPARE(WarpText::dctNodeText(gridState(33), nodes, 7).left(2), QStringLiteral("04"));
    // The last bitmap byte carries node 1088 only.
    QCOMPARE(WarpText::dctNodeText(gridState(33), nodes, 33).mid(2 + 2 * 136, 2), QStringLiteral("01"));
}

void TestWarpText::fileBytes()
{
    const Table x = zeroTable(), y = zeroTable();
    QTemporaryDir dir;
    struct Case { int type, version; qint64 size; bool finalBreak; };
    // Sizes are in bytes: 34 for the header with its CR LF, 78 lines of 1024 + 2, and the check
    // value. Type 1 without nodes gives 34 + 80028 + 4 = 80066. A node block adds its bitmap line,
    // 33 lines of 528 + 2 and four closing digits without a break.
    const Case cases[] = {
        {1, 0, 34 + 78 * 1026 + 4, false},
        {1, 1, 34 + 78 * 1026 + 4 + 276 + 2 + 33 * 530 + 4, false},
        {3, 0, 34 + 78 * 1026 + 6, true},
        {4, 1, 34 + 78 * 1026 + 6 + 278 + 33 * 530 + 4, false},
    };
    for (const Case &c : cases) {
        WarpText::Source s;
        s.dctType = c.type;
        s.dctVersion = c.version;
        s.x = &x;
        s.y = &y;
        s.nodeState = gridState(3);
        const QString path = dir.filePath(QStringLiteral("w%1%2.txt").arg(c.type).arg(c.version));
        QVERIFY(WarpText::writeWarpFile(path, WarpText::generate(s)));
        QFile f(path);
        // Opened without QIODevice::Text, which would turn CR LF into LF and spoil both the size
        // and the line break checks.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QCOMPARE(b.size(), c.size);
        QCOMPARE(b.count('\n'), b.count("\r\n"));
        QCOMPARE(b.endsWith("\r\n"), c.finalBreak);
        // The default variant starts the node block on the check value's line.
        if (c.type == 1 && c.version == 1)
            QVERIFY(b.mid(34 + 78 * 1026, 8) == "000002" "01");
    }
    QVERIFY(!WarpText::writeWarpFile(dir.filePath("missing/x.txt"), WarpText::Texts()));
}

void TestWarpText::import_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("editorType");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QPointF>("first"); // point 1 of row 0
    QTest::addColumn<int>("dctType");

    const QString head0 = "CWF10270066000000000000000000006";
    const QString head4 = "CWF1427006600000000000000000000a";
    const QString cells = QString("0001f0ff").repeated(128); // (16, -1) fine, (32, -2) wide
    QStringList good{head0};
    for (int i = 0; i < 78; ++i)
        good << cells;
    good << "1234";

    QStringList zeroRow = good;
    // Index 0 is the header, so index 3 is table row 2. The table ends before it, which leaves two
    // rows.
    zeroRow[3] = QString("0000").repeated(256);
    QStringList shortLine = good;
    shortLine[40].chop(8);
    QStringList missingCheck = good.mid(0, 79);
    QStringList badType = good;
    badType[0][4] = 'x';
    QStringList bigCount = good;
    bigCount[0].replace(5, 4, "2800"); // 10240 cells do not fit 78 lines of 128
    QStringList tooManyRows = good;
    tooManyRows.insert(1, cells);
    QStringList wide = good;
    wide[0] = head4;
    QStringList notWarp = good;
    notWarp[0] = "XWF1" + head0.mid(4);
    QStringList halfNodes = good;
    // The bitmap line is complete, but only ten of the 33 node lines follow and no check value. A
    // node block that has begun must be whole, or the entire import fails.
    halfNodes << "02" + QString("00").repeated(137);
    for (int i = 0; i < 10; ++i)
        halfNodes << QString("0").repeated(528);
    QStringList lf = good;
    QStringList emptyTail = good;
    emptyTail << "";

    QTest::newRow("fine") << good << 3 << true << 78 << 128 << QPointF(16, -1) << 1;
    // The same cells read twice as large under a wide header. The digit 4 opened with editor type
    // 3 reports 3, while the fine text above reports 1 with that same editor type.
    QTest::newRow("wide") << wide << 3 << true << 78 << 128 << QPointF(32, -2) << 3;
    QTest::newRow("zero row ends table") << zeroRow << 1 << true << 2 << 128 << QPointF(16, -1) << 1;
    QTest::newRow("empty line after check") << emptyTail << 1 << true << 78 << 128 << QPointF(16, -1) << 1;
    QTest::newRow("short line") << shortLine << 1 << false << 0 << 0 << QPointF() << 0;
    QTest::newRow("no check line") << missingCheck << 1 << false << 0 << 0 << QPointF() << 0;
    QTest::newRow("type not a digit") << badType << 1 << false << 0 << 0 << QPointF() << 0;
    QTest::newRow("count beyond text") << bigCount << 1 << false << 0 << 0 << QPointF() << 0;
    QTest::newRow("79 rows") << tooManyRows << 1 << false << 0 << 0 << QPointF() << 0;
    QTest::newRow("not CWF") << notWarp << 1 << false << 0 << 0 << QPointF() << 0;
    QTest::newRow("empty") << QStringList() << 1 << false << 0 << 0 << QPointF() << 0;
    QTest::newRow("header only") << QStringList{head0} << 1 << false << 0 << 0 << QPointF() << 0;
    QTest::newRow("node lines missing") << halfNodes << 1 << false << 0 << 0 << QPointF() << 0;
}

void TestWarpText::import()
{
    QFETCH(QStringList, lines);
    QFETCH(int, editorType);
    QFETCH(bool, ok);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QPointF, first);
    QFETCH(int, dctType);
    const WarpText::Import im = WarpText::loadWarpFromTextLines(lines, editorType);
    QCOMPARE(im.ok, ok);
    if (!ok) {
        QVERIFY(!im.error.isEmpty());
        if (!lines.isEmpty() && lines[0].startsWith("CWF"))
            QCOMPARE(im.error, QStringLiteral("Invalid file for custom warp."));
        return;
    }
    QCOMPARE(im.rows.size(), rows);
    QCOMPARE(im.rows[0].size(), cols);
    QCOMPARE(im.rows[0][1], first);
    QCOMPARE(im.dctType, dctType);
    QVERIFY(!im.hasNodes);
    // Every table line and the check value stay in the data text.
    QCOMPARE(im.dataText.count('\n'), 79);
    // This also holds for the text whose zero row cuts im.rows to two: the kept text does not
    // depend on where the table ends. An empty line after the check value is not kept.
    QVERIFY(im.dataText.endsWith("1234\n"));
}

void TestWarpText::negativeCells()
{
    struct Case { quint16 v; bool wide; double want; };
    // Codes from 0xC000 up are negative, those below positive: 0xBFFF / 16 = 3071.9375, but
    // (0xC000 - 65536) / 16 = -1024. Wide cells divide by 8, so 0x8000 is 4096.
    const Case cases[] = {
        {0xFFFC, false, -0.25}, {0xFFF0, false, -1.0}, {0xFFFF, false, -0.0625}, {0x3000, false, 768.0},
        {0xBFFF, false, 3071.9375}, {0xC000, false, -1024.0}, {0xFFF7, true, -1.125}, {0xFFF8, true, -1.0},
        {0x8000, true, 4096.0},
    };
    for (const Case &c : cases)
        QVERIFY2(WarpText::decodeCell(c.v, c.wide) == c.want, qPrintable(QString::number(c.v, 16)));
}

void TestWarpText::roundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("grid");
    for (int type : {1, 2, 3, 4})
        for (int grid : {2, 3, 5, 7, 9, 17, 33})
            QTest::newRow(qPrintable(QStringLiteral("type %1 grid %2").arg(type).arg(grid))) << type << grid;
}

void TestWarpText::roundTrip()
{
    QFETCH(int, type);
    QFETCH(int, grid);
    Table x = zeroTable(), y = zeroTable();
    QVector<QVector<QPointF>> nodes(33, QVector<QPointF>(33));
    quint32 seed = quint32(type * 100 + grid);
    auto next = [&seed](int lo, int hi) {
        // Unsigned arithmetic wraps, so the sequence is the same in each run and a failing row can
        // be repeated. The shift drops the low bits, which have short periods in such a generator.
        // hi itself is not reached.
        seed = seed * 1664525u + 1013904223u;
        return lo + int((seed >> 8) % quint32(hi - lo));
    };
    for (int g = 0; g < 129; ++g)
        for (int i = 0; i < 78; ++i) {
            // The range fits the fine code, which doubles the entry: 23999 * 2 = 47998 stays below
            // 0xC000 = 49152, and -8000 * 2 = -16000 stays above -16384. Larger entries would come
            // back negative.
            x[g][i] = next(-8000, 24000); // -1000 ... 3000 px in eighths
            y[g][i] = next(-8000, 24000);
        }
    for (auto &row : nodes)
        for (QPointF &p : row)
            p = QPointF(next(-100000, 2000000) / 997.0f, next(-100000, 1300000) / 991.0f);
    WarpText::Source s;
    s.slot = '2';
    s.dctType = type;
    // Version 1 brings in the node block. For type 1 it shares a line with the table's check
    // value, so the reader has to split that line.
    s.dctVersion = 1;
    s.gridSize = grid;
    s.x = &x;
    s.y = &y;
    s.nodeState = gridState(grid);
    s.nodes = nodes;
    QTemporaryDir dir;
    const QString path = dir.filePath("tmpwarp2.txt");
    QVERIFY(WarpText::writeWarpFile(path, WarpText::generate(s)));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const WarpText::Import im = WarpText::loadWarpFromTextLines(WarpText::splitLines(f.readAll()), type);
    QVERIFY2(im.ok, qPrintable(im.error));
    QCOMPARE(im.dctType, type);
    QCOMPARE(im.rows.size(), 78);
    for (int i = 0; i < 78; ++i)
        for (int g = 0; g < 128; ++g)
            if (im.rows[i][g] != QPointF(x[g][i] / 8.0, y[g][i] / 8.0))
                QFAIL(qPrintable(QStringLiteral("cell %1, %2").arg(g).arg(i)));
    QVERIFY(im.hasNodes);
    // The list index is the grid size: 2, 3, 5, 7 and 9 give codes 1 to 5. Sizes 17 and 33 lie
    // past the end of the list and take the default, 6 or 7.
    QCOMPARE(im.gridCode, QList<int>({0, 0, 1, 2, 0, 3, 0, 4, 0, 5}).value(grid, grid == 17 ? 6 : 7));
    QCOMPARE(im.nodeState, gridState(grid));
    for (int r = 0; r < 33; ++r)
        for (int c = 0; c < 33; ++c)
            QCOMPARE(im.nodes[r][c], QPointF(float(nodes[r][c].x()), float(nodes[r][c].y())));
    QCOMPARE(im.coordinateText.count('\n'), 35);
}

QTEST_GUILESS_MAIN(TestWarpText)
#include "tst_warptext.moc"
