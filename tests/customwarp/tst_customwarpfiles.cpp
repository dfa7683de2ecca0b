// The file side of the custom warp editor: warp texts written and imported
// again, SurfaceMesh files and project elements, ".txt" correction files,
// the mesh-dots listing and the remembered folder.

#include <QtTest>

#include "common/globals.h"
#include "customwarp/CustomWarpFiles.h"
#include "warp/WarpText.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"

#include <cmath>

namespace {

// The editor item as the file operations see it.
class FakeHost : public CustomWarpFileHost
{
public:
    // The fake keeps a reference, so the data must outlive the host. Tests read the recorded lists
    // afterwards instead of watching calls as they happen.
    explicit FakeHost(CustomWarpData &d) : data(d) {}

    int warpSlot() const override { return slot; }
    // The call is recorded as QSize(columns, rows), width first, while the arguments come rows
    // first. The size is also stored in the data, so the code under test goes on with the new grid
    // as it would after a real command.
    void setGridSizeAndCommand(int rows, int columns) override
    {
        gridCommands << QSize(columns, rows);
        data.mMeshRows = rows;
        data.mMeshColumns = columns;
    }
    void updateNativeResolution() override
    {
        // The pitch alone selects the panel here; another pitch leaves the resolution as it was
        // and just recomputes the cell counts from it.
        if (data.mPixelPitch == 16)
            data.mResolution = QSize(1920, 1200);
        else if (data.mPixelPitch == 24)
            data.mResolution = QSize(2712, 1528);
        else if (data.mPixelPitch == 32)
            data.mResolution = QSize(3840, 2160);
        data.PM_PHW = data.mResolution.width();
        data.PM_PVW = data.mResolution.height();
        // Counts are rounded up so that a partly covered cell at the edge still counts: 1528 / 24
        // = 63.67 gives 64 rows, and 2160 / 32 = 67.5 gives 68, while 1920 / 16 is exactly 120.
        data.PM_XMAX = int(std::ceil(double(data.PM_PHW) / data.mPixelPitch));
        data.PM_YMAX = int(std::ceil(double(data.PM_PVW) / data.mPixelPitch));
    }
    void applySceneUpdate(const CustomWarpSceneUpdate &u) override { sceneUpdates << u.layerRows; }
    void reportWarpError(const QString &text) override { errors << text; }
    // Title and text are joined with a bar so that a test can compare a whole message box as one
    // string.
    void showMessage(Box, const QString &title, const QString &text) override { messages << title + "|" + text; }
    void confirmSaved(const QString &leadIn, const QString &fileName) override { confirmations << leadIn + fileName; }
    void currentFileChanged(const QString &) override { ++currentFileChanges; }
    void warpParamChanged() override { ++paramChanges; }
    void refreshMesh() override {}
    // No dialog opens: the request is recorded as title, start path and filter, and the prepared
    // answer comes back. With the answer left empty the caller sees a cancelled dialog.
    QString askOpenFileName(const QString &title, const QString &start, const QString &filter) override
    {
        dialogs << title + "|" + start + "|" + filter;
        return answer;
    }
    QString askSaveFileName(const QString &title, const QString &start, const QString &filter) override
    {
        dialogs << title + "|" + start + "|" + filter;
        return answer;
    }

    // A reference to the data of the enclosing editor, not a copy, so changes made through the
    // host show up in the editor's own state.
    CustomWarpData &data;
    int slot = 1;
    QString answer;
    QList<QSize> gridCommands;
    QList<int> sceneUpdates;
    QStringList errors, messages, confirmations, dialogs;
    int currentFileChanges = 0;
    int paramChanges = 0;
};

// An editor bound to a projector of a warp type: panel, pitch and format.
void bind(CustomWarpData &d, int type, int version, int grid)
{
    // Types other than 2 and 3 share the 1920 x 1200 panel with 16 pixel cells and differ just in
    // type and data format. No control points are made here: a test that needs them calls warp()
    // or slotGenIdentityWarp() afterwards.
    d.mDCT_Type = type;
    d.mDctVersion = version;
    d.mResolution = type == 3 ? QSize(3840, 2160) : type == 2 ? QSize(2712, 1528) : QSize(1920, 1200);
    d.mPixelPitch = type == 3 ? 32 : type == 2 ? 24 : 16;
    d.mDataFormat = CustomWarpData::isWideDataFormat(type) ? 1 : 0;
    d.mMeshColumns = d.mMeshRows = grid;
    d.mProjIP = QStringLiteral("127.0.0.2");
}

// Warps an editor: its control grid with one inner node moved, kept in the
// node table so that the warp file writer samples it again.
void warp(CustomWarpData &d, QPointF move)
{
    // The order matters: the identity grid must exist before nodes are moved, the node table is
    // built from the moved points, and the warp table comes after the node table. The grid mode is
    // set to the node count at the end.
    d.warpGridMode = 0;
    d.slotGenIdentityWarp();
    const int n = d.mControlPoints.size();
    d.mControlPoints[n / 2][n / 2] += move;
    // The top right corner moves as well, by a different vector, so mixed up axes or rows would
    // show. A move of (37.5, -21.25) shifts the middle node by that much and the corner by (21.25,
    // 18.75).
    d.mControlPoints[0][n - 1] += QPointF(-move.y(), move.x() / 2);
    d.buildDCTNodes();
    d.buildWarpTable();
    d.warpGridMode = n;
}

// A file that cannot be opened reads as empty bytes, the same as an empty file, so tests that care
// about existence ask QFile::exists as well.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY leaves just this helper when it fails: the failure is recorded, but the calling test
// runs on. The macro returns without a value, which is why the function has to be void.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Evaluates the expression with the external xmllint tool, a parser independent of the code under
// test. The tool must be on the search path; if it cannot start, the result is an empty string and
// the comparison in the test fails.
QString xpath(const QString &file, const QString &expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, file});
    lint.waitForFinished(10000);
    // The tool ends its output with a line break, which would spoil an exact comparison.
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

// One complete editor for a test. Members are built in the order they are declared, so data has to
// stay before host and host before files, because the later ones are given the earlier ones.
struct Editor
{
    // The two null pointers are the mesh grid and the mesh model, so this editor suits warp texts
    // and version 2.0 elements. Tests that place version 1.0 offsets use ModelEditor.
    explicit Editor(QSettings *settings) : host(data), files(data, host, nullptr, nullptr, settings) {}
    CustomWarpData data;
    FakeHost host;
    CustomWarpFiles files;
};

// An editor with its 3 x 3 control grid and mesh model (the version 1.0
// reader places offsets on the model's lattice), bound to a 1920 x 1200
// projector of a warp type.
struct ModelEditor
{
    // The grid is handed to the model and both are handed to the file operations by address, so
    // grid and model are declared before files and outlive it on destruction.
    ModelEditor(int type, int version, QSettings *settings)
        : host(data), grid(3, 3), model(ScreenType::Flat, 1920, 1200, &grid),
          files(data, host, &grid, &model, settings)
    {
        bind(data, type, version, 3);
        // The model gets the same panel and pitch that bind() gives types 1 and 4, so the lattice
        // of the model and the warp table describe one projector. Type 3 or 2 would need other
        // numbers here.
        model.setScreenDimension(1920, 1200, 16, type == 4 ? 1 : 0, type == 4 ? 4 : 0);
        model.setGridSize(3, 3);
    }
    CustomWarpData data;
    FakeHost host;
    MeshGrid grid;
    MeshModel model;
    CustomWarpFiles files;
};

} // namespace

// Most tests follow one pattern: editor a makes a warp and writes it, editor b, bound to the same
// kind of projector but holding something else, reads it, and the two are compared. The temporary
// folder lives as long as the test object, so files written by one test are still there for the
// next.
class TestCustomWarpFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Made anew by init() for each test and shared by the editors of that test, which is how a
    // path remembered by one editor can be checked or reused.
    std::unique_ptr<QSettings> mSettings;
    QStringList mGoodText; // a 3 x 3 warp's text in the default variant, with nodes

    QString path(const QString &name) const { return mDir.filePath(name); }

private slots:
    // Runs before each test function and before each of its data rows. It removes what would carry
    // over: the project file, the remembered path in the settings, and static switches that apply
    // to the editors of the whole process.
    void init()
    {
        dataDir = mDir.path();
        projectFile = path(QStringLiteral("Current.bdk"));
        QFile::remove(projectFile);
        mSettings = std::make_unique<QSettings>(path(QStringLiteral("settings.ini")), QSettings::IniFormat);
        mSettings->clear();
        CustomWarpData::useDCT33x33Algo = false;
        CustomWarpData::invertDCT = true;
    }

    // Qt Test runs this once, before the first init(). mSettings is still null at that point and
    // dataDir is not yet set, so both needs are met locally.
    void initTestCase()
    {
        dataDir = mDir.path();
        QSettings settings(path(QStringLiteral("good.ini")), QSettings::IniFormat);
        Editor a(&settings);
        bind(a.data, 1, 1, 3);
        // A zero move leaves the identity warp, so the middle node stays at the panel centre.
        // refusedMeshFileKeepsTheEditor_data searches the text for that node's literal value and
        // depends on it.
        warp(a.data, QPointF(0, 0));
        const QString file = path(QStringLiteral("good3.txt"));
        QVERIFY(a.files.onAutoGenerateWarpFile(file, '1'));
        mGoodText = WarpText::splitLines(readAll(file));
        // The default variant puts the node block on the check value's line.
        mGoodText.insert(80, mGoodText[79].mid(4));
        // The rest of the line has already been copied to index 80; cutting first would lose the
        // node block. The four characters that stay are the check value.
        mGoodText[79] = mGoodText[79].left(4);
        // The count is 1 header line, 78 table lines, 1 check value, 1 line that opens the node
        // block, 33 node lines and 1 node check value. Tests that index into the text depend on
        // this layout.
        QCOMPARE(mGoodText.size(), 115);
    }

    // A warp saved as warp text and imported by another editor of the same
    // projector gives the same control points and the same projector table.
    void warpTextRoundTrip_data()
    {
        QTest::addColumn<int>("type");
        // Nodes per side of the square control grid.
        QTest::addColumn<int>("grid");
        QTest::newRow("default variant, 3 x 3") << 1 << 3;
        QTest::newRow("default variant, 7 x 7") << 1 << 7;
        QTest::newRow("type 3, 5 x 5") << 3 << 5;
        QTest::newRow("type 4, 3 x 3") << 4 << 3;
        QTest::newRow("type 4, 17 x 17") << 4 << 17;
    }

    void warpTextRoundTrip()
    {
        QFETCH(int, type);
        QFETCH(int, grid);
        Editor a(mSettings.get());
        bind(a.data, type, 1, grid);
        warp(a.data, QPointF(37.5, -21.25));
        const QString file = path(QStringLiteral("warp.txt"));
        // The character passed here becomes the fourth character of the header, as the check on
        // the first bytes below shows.
        QVERIFY(a.files.onAutoGenerateWarpFile(file, '2'));
        const QByteArray bytes = readAll(file);
        // Equal counts mean that each line feed has its carriage return.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        // After CWF and the passed character comes the type digit, written as 0 for type 1, and
        // then four hex digits with the cell count: 2700 hex is 9984, which is 78 table lines of
        // 128 cells.
        QVERIFY(bytes.startsWith(type == 1 ? "CWF20270066" : type == 3 ? "CWF23270066" : "CWF24270066"));

        Editor b(mSettings.get());
        // The reading editor starts as 3 x 3 with an identity warp, whatever grid was written.
        // Grid mode and points that match afterwards must therefore have come from the file.
        bind(b.data, type, 1, 3);
        b.data.slotGenIdentityWarp();
        b.files.slotLoadWarpFile(file);
        QVERIFY2(b.host.errors.isEmpty(), qPrintable(b.host.errors.join(',')));
        QCOMPARE(b.data.mDCT_Type, type);
        QCOMPARE(b.data.warpGridMode, grid);
        QCOMPARE(b.data.mControlPoints, a.data.mControlPoints);
        QVERIFY(b.data.gridRecord().xTable == a.data.gridRecord().xTable);
        QVERIFY(b.data.gridRecord().yTable == a.data.gridRecord().yTable);
        // The writer keeps the three text parts it produced and the reader keeps those it found;
        // they may differ in white space at the ends, so they are compared trimmed.
        QCOMPARE(b.files.mDctHeadText.trimmed(), a.files.mDctHeadText.trimmed());
        QCOMPARE(b.files.mDctDataText.trimmed(), a.files.mDctDataText.trimmed());
        QCOMPARE(b.files.mCoordinateText.trimmed(), a.files.mCoordinateText.trimmed());
        // The rows below the panel are zero and end the table.
        QCOMPARE(b.files.mTotalRows, b.data.PM_YMAX + 1);
        // The table is wider than the panel: 1920 / 16 and 3840 / 32 both need 120 columns, yet
        // 128 are stored.
        QCOMPARE(b.files.mTotalCols, 128);
        QCOMPARE(b.files.mInvDCTData.size(), b.data.PM_YMAX + 1);
    }

    // A pitch-24 warp imported by another editor is read on the panel its
    // table's size gives (128 columns of 24 pixels), yet the warp that
    // editor writes again is the one it read: the same control points,
    // tables and file, no cell of the wider panel left beyond the real one.
    void pitch24WarpWrittenAgainUnchanged()
    {
        // At 24 pixels a cell, the 128 table columns span 3072 pixels, while the real panel is
        // 2712 wide and needs 113 columns. A panel size taken from the table and kept would
        // stretch the warp when it is written again.
        Editor a(mSettings.get());
        bind(a.data, 2, 1, 5);
        warp(a.data, QPointF(-40, 25));
        const QString first = path(QStringLiteral("first24.txt")), again = path(QStringLiteral("again24.txt"));
        QVERIFY(a.files.onAutoGenerateWarpFile(first, '1'));
        QVERIFY(readAll(first).startsWith("CWF121ed066"));

        Editor b(mSettings.get());
        bind(b.data, 2, 1, 3);
        b.data.slotGenIdentityWarp();
        b.files.slotLoadWarpFile(first);
        QVERIFY2(b.host.errors.isEmpty(), qPrintable(b.host.errors.join(',')));
        QCOMPARE(b.data.mControlPoints, a.data.mControlPoints);
        // bind() set the mesh size to 3 x 3, but the imported warp has 5 x 5 nodes. The two must
        // agree before writing, because the writer goes by the mesh size, as
        // unknownGridSizeWritesTheGridOfItsTable shows.
        b.data.mMeshColumns = b.data.mMeshRows = 5;
        QVERIFY(b.files.onAutoGenerateWarpFile(again, '1'));
        // Checked again after the write, since writing may itself rebuild points and tables.
        QCOMPARE(b.data.mControlPoints, a.data.mControlPoints);
        QVERIFY(b.data.gridRecord().xTable == a.data.gridRecord().xTable);
        QVERIFY(b.data.gridRecord().yTable == a.data.gridRecord().yTable);
        QCOMPARE(readAll(again), readAll(first));
    }

    // Without the node block the table alone is read, in the file's unit.
    void tableWithoutNodes()
    {
        Editor a(mSettings.get());
        // Version 0 makes the writer leave the node block out; version 1 of the same type writes
        // it.
        bind(a.data, 1, 0, 3);
        warp(a.data, QPointF(-40, 12));
        const QString file = path(QStringLiteral("plain.txt"));
        QVERIFY(a.files.onAutoGenerateWarpFile(file, '1'));
        QVERIFY(!readAll(file).endsWith('\n'));
        Editor b(mSettings.get());
        bind(b.data, 1, 0, 3);
        b.files.slotLoadWarpFile(file);
        QVERIFY(b.host.errors.isEmpty());
        // The table cannot tell which control grid made it, so the import leaves the control
        // points empty. This editor had none before, as bind() does not make them.
        QVERIFY(b.data.mControlPoints.isEmpty());
        // The imported cells are indexed by row and then column, the projector tables by column
        // and then row.
        for (int r = 0; r < b.files.mTotalRows; ++r)
            for (int c = 0; c < 128; ++c) {
                // The stored unit is an eighth of a pixel, and the value is read as a signed
                // 16-bit number so that points left of or above the panel come out negative: a
                // stored -12 means -1.5 pixels.
                QCOMPARE(b.files.mDCTData[r][c].x(), qint16(a.data.gridRecord().xTable[c][r]) / 8.0);
                QCOMPARE(b.files.mDCTData[r][c].y(), qint16(a.data.gridRecord().yTable[c][r]) / 8.0);
            }
    }

    // Damaged texts are refused as a whole: the editor keeps its warp.
    void damagedTextKeepsTheWarp_data()
    {
        // Each row name here has a matching branch in the test below. An unmatched word falls into
        // that test's last branch and would quietly check a broken file signature instead.
        QTest::addColumn<QString>("damage");
        QTest::newRow("type character not a digit") << "type";
        QTest::newRow("header counts more cells than the table has") << "count";
        QTest::newRow("short table line") << "short";
        QTest::newRow("zero row ends the table above the panel's last row") << "zero";
        QTest::newRow("node lines missing") << "nodes";
        QTest::newRow("node bitmap not a square grid") << "bitmap";
        QTest::newRow("not a warp text") << "format";
        QTest::newRow("node not a number") << "nan";
        QTest::newRow("node infinite") << "inf";
        QTest::newRow("node at 1e30") << "huge";
        QTest::newRow("table cell beyond 12 pitches left of the panel") << "clamp";
        QTest::newRow("grid code 05 (9 x 9) over a 3 x 3 bitmap") << "code05";
        QTest::newRow("grid code 07 (33 x 33) over a 3 x 3 bitmap") << "code07";
        QTest::newRow("grid code 00 over a 3 x 3 bitmap") << "code00";
        QTest::newRow("CR inside the header") << "cr";
        QTest::newRow("node line longer than 33 nodes") << "long";
        QTest::newRow("NUL byte and more after the node check value") << "nul";
    }

    void damagedTextKeepsTheWarp()
    {
        QFETCH(QString, damage);
        Editor a(mSettings.get());
        bind(a.data, 4, 1, 3);
        warp(a.data, QPointF(10, 10));
        const QString file = path(QStringLiteral("good.txt"));
        QVERIFY(a.files.onAutoGenerateWarpFile(file, '1'));
        // Index 0 is the header, 1 to 78 the table, 79 the check value, 80 the grid code and
        // bitmap, 81 to 113 the 33 node lines, and the last line the node check value. A table
        // cell takes 8 digits, x first, so a row has 1024; a node takes 16 digits, 8 for x and 8
        // for y.
        QStringList lines = WarpText::splitLines(readAll(file));
        // One fault is put in per run. The NaN goes into x of node (16, 16), a control node of a 3
        // x 3 grid. The infinity goes into y of row 3, column 5, which is no control node, so
        // unused nodes are checked too. The zero line at 40 ends the table after 39 rows where the
        // panel has 75. The code rows take their two digits from the damage word itself: "code05"
        // gives 05.
        if (damage == QLatin1String("type"))
            lines[0][4] = QLatin1Char('x');
        else if (damage == QLatin1String("count"))
            lines[0].replace(5, 4, QStringLiteral("ffff"));
        else if (damage == QLatin1String("short"))
            lines[20].chop(9);
        else if (damage == QLatin1String("zero"))
            lines[40] = QString(1024, QLatin1Char('0'));
        else if (damage == QLatin1String("nodes"))
            lines = lines.mid(0, lines.size() - 5);
        else if (damage == QLatin1String("bitmap"))
            lines[80].replace(2, 2, QStringLiteral("03"));
        else if (damage == QLatin1String("nan"))
            lines[81 + 16].replace(16 * 16, 8, WarpText::encodeFloat(std::nanf("")));
        else if (damage == QLatin1String("inf"))
            lines[81 + 3].replace(16 * 5 + 8, 8, WarpText::encodeFloat(-INFINITY));
        else if (damage == QLatin1String("huge"))
            lines[81 + 32].replace(16 * 32, 8, WarpText::encodeFloat(1e30f));
        else if (damage == QLatin1String("clamp"))
            lines[1].replace(8 * 2, 4, WarpText::encodeWarpCell(-8 * 200)); // 200 px left, 12 pitches = 192
        else if (damage.startsWith(QLatin1String("code")))
            lines[80].replace(0, 2, damage.mid(4));
        else if (damage == QLatin1String("cr"))
            lines[0].insert(14, QLatin1Char('\r'));
        else if (damage == QLatin1String("long"))
            lines[90] += QStringLiteral("00000000");
        else if (damage == QLatin1String("nul"))
            lines.last() += QChar(0) + QStringLiteral("junk");
        else
            lines[0] = QStringLiteral("XYZ") + lines[0].mid(3);
        // Latin-1 writes one byte for each character, so the NUL and the stray carriage return
        // reach the file unchanged.
        writeAll(file, lines.join(QStringLiteral("\r\n")).toLatin1());

        Editor b(mSettings.get());
        // The reader holds a 5 x 5 warp of its own, unlike the 3 x 3 one in the file, so a partly
        // applied import would be seen.
        bind(b.data, 4, 1, 5);
        warp(b.data, QPointF(-5, 3));
        // Marker texts that no warp file could contain: if they survive, the import did not touch
        // the stored text.
        b.files.mDctHeadText = QStringLiteral("kept head");
        b.files.mDctDataText = QStringLiteral("kept data");
        // Copies taken by value, so later changes in the editor do not reach them.
        const auto points = b.data.mControlPoints;
        const auto xTable = b.data.gridRecord().xTable;
        const QSize resolution = b.data.mResolution;
        b.files.slotLoadWarpFile(file);
        // Comparing the whole list also proves that the refusal is reported once.
        QCOMPARE(b.host.errors, QStringList{QStringLiteral("Invalid file for custom warp.")});
        QCOMPARE(b.data.mControlPoints, points);
        QVERIFY(b.data.gridRecord().xTable == xTable);
        QCOMPARE(b.data.mResolution, resolution);
        QCOMPARE(b.data.mDCT_Type, 4);
        QCOMPARE(b.files.mDctHeadText, QStringLiteral("kept head"));
        QCOMPARE(b.files.mDctDataText, QStringLiteral("kept data"));
    }

    void missingWarpFileIsReported()
    {
        Editor e(mSettings.get());
        e.files.slotLoadWarpFile(path(QStringLiteral("none.txt")));
        // A file that cannot be opened brings up a message box, while a file that opens but is
        // damaged goes to the error log.
        QCOMPARE(e.host.messages, QStringList{QStringLiteral("View warp file|Can not open custom warp file.")});
    }

    // The mesh file: written, checked by xmllint, and read back by an editor
    // of the same projector and slot.
    void meshFileRoundTrip()
    {
        Editor a(mSettings.get());
        bind(a.data, 1, 1, 5);
        a.data.mScreenType = ScreenType::Flat;
        warp(a.data, QPointF(22, -8));
        // Writing the warp text also fills the editor's header, table and coordinate texts, and
        // these are what the mesh file then stores. The temporary text file itself is not used
        // again.
        QVERIFY(a.files.onAutoGenerateWarpFile(path(QStringLiteral("tmp.txt")), '1'));
        // The answer has no suffix; the save adds ".xml", which the confirmation and the current
        // file name must both show.
        a.host.answer = path(QStringLiteral("wall"));
        QVERIFY(a.files.onMeshFileSaveAs());
        const QString file = path(QStringLiteral("wall.xml"));
        QCOMPARE(a.host.confirmations, QStringList{QStringLiteral("The mesh is saved as file:") + file});
        QCOMPARE(a.files.mCurrentFile, file);
        // The attribute filters are part of the check: if address, slot or type is wrong, the path
        // matches nothing and the result is an empty string instead of 5.
        QCOMPARE(xpath(file, QStringLiteral("string(/SurfaceMesh[@ip='127.0.0.2'][@slot='1'][@dct_type='1']/Grids/@rows)")),
                 QStringLiteral("5"));
        QCOMPARE(xpath(file, QStringLiteral("string(/SurfaceMesh/ScreenGeo/@type)")), QStringLiteral("flat"));

        Editor b(mSettings.get());
        bind(b.data, 1, 1, 3);
        b.files.onFileOpen1(file);
        QVERIFY(b.host.errors.isEmpty());
        // The reader was bound as 3 x 3, so the 5 x 5 size must come from the file and goes out as
        // a single command.
        QCOMPARE(b.host.gridCommands, QList<QSize>{QSize(5, 5)});
        QCOMPARE(b.files.mMeshFileVersion, QStringLiteral("2.0"));
        QCOMPARE(b.files.mCurrentFile, file);
        QCOMPARE(b.host.paramChanges, 1);
        QCOMPARE(b.data.mControlPoints, a.data.mControlPoints);
        QVERIFY(b.data.gridRecord().xTable == a.data.gridRecord().xTable);
        // The setting holds the full path of the file, not just its folder, despite its name.
        QCOMPARE(mSettings->value(QStringLiteral("defaultProjectDir")).toString(), file);

        // Another slot has no element here: the editor falls back to the identity warp.
        Editor c(mSettings.get());
        bind(c.data, 1, 1, 3);
        c.host.slot = 2;
        warp(c.data, QPointF(30, 30));
        c.files.openMeshFile(file);
        // Half of 1920 x 1200. The editor's own warp had this node at (990, 630), so the earlier
        // warp is gone and not merely left alone.
        QCOMPARE(c.data.mControlPoints[1][1], QPointF(960, 600));
        QVERIFY(c.host.gridCommands.isEmpty());
    }

    // A mesh file saved without the table takes header and table from the
    // warp text received from the projector for the slot.
    void meshFileWithoutTableUsesReceivedWarp()
    {
        Editor a(mSettings.get());
        bind(a.data, 3, 1, 3);
        warp(a.data, QPointF(64, 32));
        // Writing to the path for slot 1 stands for the projector having sent its warp; loadFile1
        // looks there when the element holds no header.
        QVERIFY(a.files.onAutoGenerateWarpFile(CustomWarpData::receivedWarpPath(1), '1'));
        const QString file = path(QStringLiteral("tmpwarp1.xml"));
        // The second argument says whether header and table go into the file; with false they stay
        // out.
        QVERIFY(a.files.saveFile(file, false));
        QVERIFY(!readAll(file).contains("DCT_Head"));

        Editor b(mSettings.get());
        bind(b.data, 3, 1, 3);
        QVERIFY(b.files.loadFile1(file));
        QCOMPARE(b.data.mControlPoints, a.data.mControlPoints);

        // Without that file the import finds no header and refuses.
        QVERIFY(QFile::remove(CustomWarpData::receivedWarpPath(1)));
        Editor c(mSettings.get());
        bind(c.data, 3, 1, 3);
        // The element itself is well formed, so the message is the one for a bad warp text and not
        // the one for a bad project file.
        QVERIFY(!c.files.loadFile1(file));
        QCOMPARE(c.host.errors, QStringList{QStringLiteral("Invalid file for custom warp.")});
    }

    // The element written after importing a text without nodes has an empty
    // Coordinate; its joined text (81 lines) loads without a node section.
    void emptyCoordinateLoads()
    {
        Editor a(mSettings.get());
        bind(a.data, 1, 0, 3);
        warp(a.data, QPointF(5, 5));
        const QString text = path(QStringLiteral("nonodes.txt"));
        QVERIFY(a.files.onAutoGenerateWarpFile(text, '1'));
        // The editor imports its own file once more because reading a text without nodes is what
        // empties the coordinate text, the state this test has to save.
        a.files.slotLoadWarpFile(text);
        QVERIFY(a.files.mCoordinateText.isEmpty());
        const QString file = path(QStringLiteral("nonodes.xml"));
        QVERIFY(a.files.saveFile(file, true));
        QVERIFY(readAll(file).contains("<Coordinate/>"));

        Editor b(mSettings.get());
        bind(b.data, 1, 0, 3);
        QVERIFY(b.files.loadFile1(file));
        QVERIFY(b.host.errors.isEmpty());
        // The lines are the header, 78 table lines, the check value and one empty line at index
        // 80, where a node block would have started.
        QCOMPARE(b.files.mWarpTextLines.size(), 81);
        QCOMPARE(b.files.mDCTData, a.files.mDCTData);
    }

    void unreadableAndMalformedMeshFiles()
    {
        Editor e(mSettings.get());
        bind(e.data, 1, 0, 3);
        QVERIFY(!e.files.loadFile1(path(QStringLiteral("absent.xml"))));
        QCOMPARE(e.host.messages, QStringList{QStringLiteral("Open correction file|Open file fail.")});
        const QString bad = path(QStringLiteral("bad.xml"));
        writeAll(bad, "<SurfaceMesh ip=\"127.0.0.2\"><Grids></SurfaceMesh>");
        QVERIFY(!e.files.loadFile1(bad));
        // The unclosed Grids element makes the XML malformed. This goes to the error log, while
        // the absent file above gave a message box and no error.
        QCOMPARE(e.host.errors, QStringList{QStringLiteral("Invalid file for custom warp project.")});
    }

    // Mesh files the editor cannot take are refused whole: the editor keeps
    // its warp, grid and current file, sends no grid command and the log
    // view says the file is invalid.
    void refusedMeshFileKeepsTheEditor_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("message");
        // The version 1.0 template has two placeholders and the version 2.0 one has five: rows,
        // columns, header, table and nodes.
        const QByteArray v1 = "<SurfaceMesh version=\"1.0\" ip=\"127.0.0.2\" slot=\"1\"><Grids rows=\"%1\" "
                              "columns=\"%2\"/><Vertices><Vertex><position row=\"1\" col=\"1\"/>"
                              "<offset x=\"0.01\" y=\"0\"/></Vertex></Vertices></SurfaceMesh>";
        const QByteArray v2 = "<SurfaceMesh version=\"2.0\" ip=\"127.0.0.2\" slot=\"1\" dct_type=\"1\">"
                              "<Grids rows=\"%1\" columns=\"%2\"/><DCT_Head>%3</DCT_Head><DCT_Data>%4</DCT_Data>"
                              "<Coordinate>%5</Coordinate></SurfaceMesh>";
        // QString::arg replaces the lowest numbered placeholder that is left, so the arguments
        // must be given in order and be as many as the template has. An argument must not itself
        // contain a percent sign with a digit, since a later round would replace it.
        auto fill = [](QByteArray d, const QStringList &args) {
            QString t = QString::fromLatin1(d);
            for (const QString &a : args)
                t = t.arg(a);
            return t.toLatin1();
        };
        // The first message is for a file refused on its structure or grid size, the second for
        // one whose element is accepted but whose warp text is not.
        const QString project = QStringLiteral("Invalid file for custom warp project.");
        const QString text = QStringLiteral("Invalid file for custom warp.");
        QTest::newRow("version 1.0, 100 x 100") << fill(v1, {"100", "100"}) << project;
        QTest::newRow("version 1.0, -5 x 3") << fill(v1, {"-5", "3"}) << project;
        // The product, 10^14, does not fit into a 32-bit integer, so rows and columns have to be
        // limited one by one before they are multiplied or used to allocate.
        QTest::newRow("version 1.0, 10^7 x 10^7") << fill(v1, {"10000000", "10000000"}) << project;
        QTest::newRow("version 2.0, 10^7 x 10^7") << fill(v2, {"10000000", "10000000", "CWF1", "", ""}) << project;
        // One more than 33, the largest grid size used here. The expected message is the project
        // one, so the size is refused before the incomplete warp text is looked at.
        QTest::newRow("version 2.0, 34 x 34") << fill(v2, {"34", "34", "CWF1", "", ""}) << project;
        // The warp text of a 3 x 3 warp, its node (16, 16) made NaN, or a CR
        // put into its header.
        QStringList lines = mGoodText;
        QTest::newRow("version 2.0, node not a number")
            << fill(v2, {"3", "3", lines[0], lines.mid(1, 79).join('\n'),
                         lines.mid(80).join('\n').replace(QStringLiteral("0000704400001644"), QStringLiteral("0000c07f00001644"))})
            << text;
        // The carriage return is written as a character reference, because an XML parser turns a
        // bare one into a line feed and the header would then arrive merely split in two.
        QTest::newRow("version 2.0, CR in the header")
            << fill(v2, {"3", "3", lines[0].left(12) + QStringLiteral("&#13;") + lines[0].mid(12),
                         lines.mid(1, 79).join('\n'), lines.mid(80).join('\n')})
            << text;
    }

    void refusedMeshFileKeepsTheEditor()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);
        const QString file = path(QStringLiteral("refused.xml"));
        writeAll(file, document);
        Editor e(mSettings.get());
        bind(e.data, 1, 1, 5);
        // The file operations of the Editor have no grid or model, and the version 1.0 rows need
        // both. A second CustomWarpFiles is therefore built on the same data and host, with a 5 x
        // 5 model that fits the editor.
        MeshGrid grid(5, 5);
        MeshModel model(ScreenType::Flat, 1920, 1200, &grid);
        model.setScreenDimension(1920, 1200, 16, 0, 0);
        model.setGridSize(5, 5);
        CustomWarpFiles files(e.data, e.host, &grid, &model, mSettings.get());
        warp(e.data, QPointF(14, -9));
        // A known current file, so that the test can tell a kept name from a cleared one.
        files.setCurrentFile(QStringLiteral("kept.bdk"));
        const auto points = e.data.mControlPoints;
        const auto xTable = e.data.gridRecord().xTable;
        files.openMeshFile(file);
        // The list must hold one entry: openMeshFile can try a second reader after the first, as
        // readerChoice shows, and here that must not add a second report.
        QCOMPARE(e.host.errors, QStringList{message});
        QVERIFY(e.host.gridCommands.isEmpty());
        QCOMPARE(e.data.mMeshColumns, 5);
        QCOMPARE(e.data.mControlPoints, points);
        QVERIFY(e.data.gridRecord().xTable == xTable);
        QCOMPARE(files.mCurrentFile, QStringLiteral("kept.bdk"));
    }

    // A ".txt" correction file the import refuses is not made the current
    // file later, nor does its grid go to the projector.
    void refusedCorrectionFileKeepsTheEditor()
    {
        QStringList lines = mGoodText;
        lines[80 + 1 + 16].replace(16 * 16, 8, WarpText::encodeFloat(std::nanf("")));
        const QString file = path(QStringLiteral("refused.txt"));
        writeAll(file, lines.join(QStringLiteral("\r\n")).toLatin1());
        Editor e(mSettings.get());
        bind(e.data, 1, 1, 5);
        warp(e.data, QPointF(3, 4));
        const auto points = e.data.mControlPoints;
        e.files.openMeshFile(file);
        QCOMPARE(e.host.errors, QStringList{QStringLiteral("Invalid file for custom warp.")});
        // An accepted text file takes effect after openMeshFile has returned, so an empty list at
        // this moment is not proof enough. The good file below lets the event loop run, and a late
        // command from the refused file would then appear too.
        QVERIFY(e.host.gridCommands.isEmpty());
        QVERIFY(e.files.mCurrentFile.isEmpty());
        QCOMPARE(e.data.mControlPoints, points);
        // A good file taken next becomes the current file, later than the
        // refused one would have: only its grid goes out.
        const QString good = path(QStringLiteral("taken.txt"));
        writeAll(good, mGoodText.join(QStringLiteral("\r\n")).toLatin1());
        e.files.openMeshFile(good);
        // QTRY_COMPARE runs the event loop until the value matches or its time is up; a plain
        // comparison would look before the delayed step.
        QTRY_COMPARE(e.files.mCurrentFile, good);
        QCOMPARE(e.host.gridCommands, QList<QSize>{QSize(3, 3)});
        // A delayed step left over from the refused file would have made this 2.
        QCOMPARE(e.host.currentFileChanges, 1);
    }

    // A SurfaceMesh file nested 30,000 levels deep is refused as not well
    // formed, before the recursive reader meets it.
    void deeplyNestedMeshFile()
    {
        const QString file = path(QStringLiteral("deep.xml"));
        // The inner elements are also left unclosed. A reader that calls itself for each level
        // would need 30,000 nested calls and could run out of stack before it reached the mistake.
        writeAll(file, QByteArray("<SurfaceMesh>") + QByteArray("<a>").repeated(30000) + QByteArray("</SurfaceMesh>"));
        Editor e(mSettings.get());
        bind(e.data, 1, 1, 3);
        // Both readers are called directly, as each can be reached without the other and needs the
        // check for itself. Each one reports once, hence two equal errors.
        QVERIFY(!e.files.loadFile1(file));
        QVERIFY(!e.files.parseVer1Data(file));
        QCOMPARE(e.host.errors, QStringList(QList<QString>{QStringLiteral("Invalid file for custom warp project."),
                                                           QStringLiteral("Invalid file for custom warp project.")}));
    }

    // The reader choice: ".txt" (exact case) is a warp text, anything else
    // SurfaceMesh XML; version 2.0 elements of another type stop there,
    // older ones go to the version 1.0 reader.
    void readerChoice()
    {
        Editor a(mSettings.get());
        bind(a.data, 4, 1, 3);
        warp(a.data, QPointF(12, -6));
        const QString text = path(QStringLiteral("grid.txt"));
        QVERIFY(a.files.onAutoGenerateWarpFile(text, '1'));
        const QString upper = path(QStringLiteral("grid.TXT"));
        // QFile::copy refuses to overwrite, and the two names differ in case alone, so this test
        // needs a file system that tells upper from lower case.
        QVERIFY(QFile::copy(text, upper));

        Editor b(mSettings.get());
        bind(b.data, 4, 1, 3);
        b.files.openMeshFile(upper); // read as XML: fails, identity warp
        QCOMPARE(b.data.mControlPoints[1][1], QPointF(960, 600));
        // Both readers take it for XML and report it.
        QCOMPARE(b.host.errors, QStringList(QList<QString>{QStringLiteral("Invalid file for custom warp project."),
                                                           QStringLiteral("Invalid file for custom warp project.")}));

        // Cleared so that the next steps are judged without the two reports from above.
        b.host.errors.clear();
        b.files.openMeshFile(path(QStringLiteral("nothing.txt"))); // missing: nothing happens
        QVERIFY(b.host.messages.isEmpty());

        // The warp is in the editor as soon as the call returns, but the grid command is not: the
        // list is checked empty first and then waited for. A caller must not count on the command
        // having gone out.
        b.files.openMeshFile(text);
        QCOMPARE(b.data.mControlPoints, a.data.mControlPoints);
        QVERIFY(b.host.gridCommands.isEmpty());
        QTRY_COMPARE(b.host.gridCommands, QList<QSize>{QSize(3, 3)});
        QCOMPARE(b.files.mCurrentFile, text);
        QVERIFY(b.data.mSuppressGridCmd);
        QCOMPARE(mSettings->value(QStringLiteral("defaultProjectDir")).toString(), text);

        // Version 2.0 of another type: no element, and no version 1.0 reading.
        const QString other = path(QStringLiteral("other.xml"));
        writeAll(other, "<SurfaceMesh version=\"2.0\" ip=\"127.0.0.2\" slot=\"1\" dct_type=\"3\">"
                        "<Grids rows=\"9\" columns=\"9\"/></SurfaceMesh>");
        Editor c(mSettings.get());
        bind(c.data, 4, 1, 3);
        c.files.openMeshFile(other);
        // The version is remembered although no element was taken. That is what keeps the file
        // from the version 1.0 reader, and the 9 x 9 grid from being sent.
        QCOMPARE(c.files.mMeshFileVersion, QStringLiteral("2.0"));
        QVERIFY(c.host.gridCommands.isEmpty());
    }

    // Version 1.0 offsets are placed on the mesh model's lattice.
    void versionOneFile()
    {
        const QString file = path(QStringLiteral("calib.xml"));
        // The second vertex names row 7 and column 7, which a 3 x 3 grid does not have. The file
        // must still load, with the first vertex applied.
        writeAll(file, "<SurfaceMesh version=\"1.0\" ip=\"127.0.0.2\" slot=\"1\">"
                       "<ScreenGeo height=\"1200\" width=\"1920\" type=\"flat\"/><Grids rows=\"3\" columns=\"3\"/>"
                       "<Vertices><Vertex ID=\"1\"><position row=\"1\" col=\"1\"/><offset x=\"0.01\" y=\"-0.02\"/></Vertex>"
                       "<Vertex ID=\"2\"><position row=\"7\" col=\"7\"/><offset x=\"0.5\" y=\"0.5\"/></Vertex>"
                       "</Vertices></SurfaceMesh>");
        ModelEditor e(1, 0, mSettings.get());
        CustomWarpData &data = e.data;
        FakeHost &host = e.host;
        MeshGrid &grid = e.grid;
        MeshModel &model = e.model;
        CustomWarpFiles &files = e.files;
        files.openMeshFile(file);
        QCOMPARE(host.gridCommands, QList<QSize>{QSize(3, 3)});
        QCOMPARE(files.mCurrentFile, file);
        // Offsets are fractions of the panel size: 0.01 of 1920 is 19.2 pixels to the right and
        // -0.02 of 1200 is 24 pixels up.
        QCOMPARE(grid.offsetAt(1, 1), QVector2D(0.01f, -0.02f));
        // The node starts from its place on the model's lattice, a whole column or row position
        // times the step, and the offset in pixels is added to that.
        const QPointF expected(int(model.columnPositions()[1]) * model.latticeStepX() + 1920 * 0.01f,
                               int(model.rowPositions()[1]) * model.latticeStepY() - 1200 * 0.02f);
        // The offsets pass through single precision, so the result is compared within a thousandth
        // of a pixel.
        QVERIFY(qAbs(data.mControlPoints[1][1].x() - expected.x()) < 1e-3);
        QVERIFY(qAbs(data.mControlPoints[1][1].y() - expected.y()) < 1e-3);
        // A node without a vertex in the file keeps its place.
        QCOMPARE(data.mControlPoints[0][0], QPointF(0, 0));
    }

    // A version 1.0 mesh whose warp would leave the coordinates a projector
    // holds is refused before the editor changes (no grid command, no
    // current file); one within them is taken, and what the editor then
    // writes, another editor reads back.
    void versionOneFileWithinTheProjectorsRange_data()
    {
        QTest::addColumn<QByteArray>("offset"); // x and y of node (0, 1) of a 2 x 2 grid
        QTest::addColumn<bool>("taken");
        // The node is the top right corner at x = 1920, so an offset of 3 puts it at 1920 + 5760 =
        // 7680, beyond the 6143.875 a projector can hold. The last row, with 1.5, gives 4800 and
        // is within it.
        QTest::newRow("three panel widths to the right") << QByteArray("x=\"3\" y=\"0\"") << false;
        QTest::newRow("two panel heights up") << QByteArray("x=\"0\" y=\"-2\"") << false;
        // A NaN fails both a "less than" and a "greater than" comparison, so a limit check written
        // the wrong way round would let it pass.
        QTest::newRow("not a number") << QByteArray("x=\"nan\" y=\"0\"") << false;
        QTest::newRow("half a panel to the right") << QByteArray("x=\"0.5\" y=\"0.1\"") << true;
        QTest::newRow("a panel and a half to the right") << QByteArray("x=\"1.5\" y=\"0\"") << true;
    }

    void versionOneFileWithinTheProjectorsRange()
    {
        QFETCH(QByteArray, offset);
        QFETCH(bool, taken);
        const QString file = path(QStringLiteral("far.xml"));
        writeAll(file, "<SurfaceMesh version=\"1.0\" ip=\"127.0.0.2\" slot=\"1\">"
                       "<ScreenGeo height=\"1200\" width=\"1920\" type=\"flat\"/><Grids rows=\"2\" columns=\"2\"/>"
                       "<Vertices><Vertex ID=\"1\"><position row=\"0\" col=\"1\"/><offset " + offset + "/></Vertex>"
                       "</Vertices></SurfaceMesh>");
        // Type 4 with version 1 writes the node block, which the second editor needs to get the
        // control points back.
        ModelEditor e(4, 1, mSettings.get());
        CustomWarpData &data = e.data;
        FakeHost &host = e.host;
        CustomWarpFiles &files = e.files;
        // A 3 x 3 warp is in place first, so that a refusal can be shown to keep it and an
        // accepted file to replace it with 2 x 2.
        warp(data, QPointF(20, 10));
        const auto before = data.mControlPoints;
        files.openMeshFile(file);
        if (!taken) {
            QCOMPARE(data.mControlPoints, before);
            QVERIFY(host.gridCommands.isEmpty());
            QVERIFY(files.mCurrentFile.isEmpty());
            QCOMPARE(host.errors.size(), 1);
            // The report names the file and says that it was not opened, which differs from the
            // fixed message for damaged files.
            QVERIFY2(host.errors.first().contains(QStringLiteral("far.xml"))
                         && host.errors.first().contains(QStringLiteral("it was not opened")),
                     qPrintable(host.errors.first()));
            return;
        }
        QVERIFY2(host.errors.isEmpty(), qPrintable(host.errors.join('\n')));
        QCOMPARE(host.gridCommands, QList<QSize>{QSize(2, 2)});
        QCOMPARE(data.mControlPoints.size(), 2);
        const QString written = path(QStringLiteral("far.txt"));
        QVERIFY2(files.onAutoGenerateWarpFile(written, '1'), qPrintable(host.errors.join('\n')));
        // The written file is parsed without an editor first, so that a fault in the text is told
        // apart from a fault in the import below.
        const WarpText::Import back = WarpText::loadWarpFromTextLines(WarpText::splitLines(readAll(written)), 4);
        QVERIFY2(back.ok && back.hasNodes, qPrintable(back.error));
        Editor other(mSettings.get());
        bind(other.data, 4, 1, 2);
        // Unlike slotLoadWarpFile, this call returns whether the text was accepted.
        QVERIFY(other.files.openCorrectionTextFile(written));
        QCOMPARE(other.data.mControlPoints, data.mControlPoints);
    }

    // A warp moved beyond the coordinates a projector holds is not written
    // (the projector, and this editor, would refuse the file): the user is
    // told which control points to bring back.
    void warpBeyondTheRangeIsNotWritten()
    {
        Editor e(mSettings.get());
        bind(e.data, 4, 1, 3);
        warp(e.data, QPointF(0, 0));
        // The right end of the middle row goes to x = 6400, past the limit of 6143.875. The rows
        // around it stay in order, so the grid does not fold.
        e.data.mControlPoints[1][2] = QPointF(6400, 600);
        e.data.buildDCTNodes();
        e.data.buildWarpTable();
        // Confirms that the table could be computed. Otherwise the refusal below could come from a
        // folded grid, which foldedGridIsNotWritten covers.
        QVERIFY(!e.data.computationFailed());
        const QString file = path(QStringLiteral("beyond.txt"));
        QVERIFY(!e.files.onAutoGenerateWarpFile(file, '1'));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(e.host.errors.size(), 1);
        // Indexes [1][2] are reported counted from one, as row 2, column 3.
        QVERIFY2(e.host.errors.first().contains(QStringLiteral("row 2, column 3")), qPrintable(e.host.errors.first()));
    }

    // A warp text whose control nodes are within the range, but whose grid
    // drawn through them again leaves it, is refused as a whole.
    void importWhoseGridLeavesTheRangeIsRefused()
    {
        Editor a(mSettings.get());
        bind(a.data, 4, 1, 5);
        warp(a.data, QPointF(0, 0));
        // The last two control columns near the right end of the range; the
        // curve down the fourth one rises past 6143.875 between its rows.
        QVector<QVector<QPointF>> nodes = a.data.mDctNodes;
        // The largest value, 6139, is still below 6143.875. The curve through 6078, 6139, 6131 and
        // 6020 bulges between the two middle rows, and that bulge leaves the range.
        const double fourth[] = {6090, 6078, 6139, 6131, 6020};
        QVector<QVector<QPointF>> points;
        for (int i = 0; i < 5; ++i) {
            // In a 5 x 5 grid the control nodes are every eighth of the 33 nodes, so the fourth
            // column is node column 24 and the fifth is 32.
            nodes[8 * i][24].setX(fourth[i]);
            nodes[8 * i][32].setX(6143);
            QVector<QPointF> row;
            for (int j = 0; j < 5; ++j)
                row << nodes[8 * i][8 * j];
            points << row;
        }
        // Checks the premise of the test: the full node table drawn through these control points
        // does have a node outside.
        QVERIFY(CustomWarpData::firstNodeOutside(a.data.nodeTableFor(points, 1920, 1200)).found);
        // The text is put together by hand because the editor's own writer refuses such a warp.
        // The tables are passed by address and have to stay alive until generate() has run.
        WarpText::Source src;
        src.dctType = 4;
        src.dctVersion = 1;
        src.gridSize = 5;
        src.x = &a.data.gridRecord().xTable;
        src.y = &a.data.gridRecord().yTable;
        src.nodeState = a.data.mNodeState;
        src.nodes = nodes;
        const QStringList lines = WarpText::splitLines(WarpText::warpFileBytes(WarpText::generate(src).joined()));
        // The text reader sees the stored nodes, which are within range, and accepts them. The
        // refusal must therefore come from the editor's later step.
        QVERIFY(WarpText::loadWarpFromTextLines(lines, 4).ok);

        Editor b(mSettings.get());
        bind(b.data, 4, 1, 3);
        warp(b.data, QPointF(7, 3));
        const auto before = b.data.mControlPoints;
        const int rows = b.data.PM_YMAX;
        // The lines are set directly, without a file, since loadWarpFromTextLines works on this
        // member.
        b.files.mWarpTextLines = lines;
        QVERIFY(!b.files.loadWarpFromTextLines());
        QCOMPARE(b.host.errors.size(), 1);
        QCOMPARE(b.data.mControlPoints, before);
        // Neither the panel's row count nor the stored header may change, so the check has to come
        // before the import writes to the editor.
        QCOMPARE(b.data.PM_YMAX, rows);
        QVERIFY(b.files.mDctHeadText.isEmpty());
    }

    // The project store keeps one element per slot; slot 0 does nothing.
    void projectStorePerSlot()
    {
        Editor a(mSettings.get());
        bind(a.data, 1, 1, 3);
        // Slot 0 stands for no slot: the save returns false and does not even create the project
        // file.
        a.host.slot = 0;
        QVERIFY(!a.files.saveToProject());
        QVERIFY(!QFile::exists(projectFile));

        warp(a.data, QPointF(16, 8));
        // The project element is made from the texts this call leaves in the editor, so it has to
        // run after each new warp and before saveToProject. The file is overwritten by the next
        // call and does not matter.
        QVERIFY(a.files.onAutoGenerateWarpFile(path(QStringLiteral("t.txt")), '1'));
        a.host.slot = 1;
        QVERIFY(a.files.saveToProject());
        // A copy, because the same editor is warped again for slot 2 and its points are then those
        // of the second element.
        const auto slotOne = a.data.mControlPoints;
        warp(a.data, QPointF(-16, 40));
        QVERIFY(a.files.onAutoGenerateWarpFile(path(QStringLiteral("t.txt")), '2'));
        a.host.slot = 2;
        QVERIFY(a.files.saveToProject());
        QVERIFY(a.files.saveToProject()); // replaces, does not add
        QCOMPARE(xpath(projectFile, QStringLiteral("count(/Beamdesk/SurfaceMesh[@ip][@slot][@dct_type])")),
                 QStringLiteral("2"));
        // An editor of the projector that has neither made nor taken a warp
        // (a view built before the warp was stored) puts no empty mesh in
        // place of the one the project keeps.
        {
            Editor empty(mSettings.get());
            bind(empty.data, 1, 1, 3);
            empty.host.slot = 1;
            // The whole file is compared, not just the slot's element, so a harmless looking
            // rewrite would fail too.
            const QByteArray kept = readAll(projectFile);
            QVERIFY(!empty.files.saveToProject());
            QCOMPARE(readAll(projectFile), kept);
        }
        QCOMPARE(xpath(projectFile, QStringLiteral("string(/Beamdesk/SurfaceMesh[@slot='2']/@version)")),
                 QStringLiteral("2.0"));
        QCOMPARE(mSettings->value(QStringLiteral("defaultProjectDir")).toString(), projectFile);

        Editor b(mSettings.get());
        bind(b.data, 1, 1, 3);
        b.host.slot = 0;
        // Reading with slot 0 does nothing either, so no grid command goes out.
        b.files.openFromProject();
        QVERIFY(b.host.gridCommands.isEmpty());
        b.host.slot = 1;
        b.files.openFromProject();
        QCOMPARE(b.data.mControlPoints, slotOne);
        b.host.slot = 2;
        b.files.openFromProject();
        QCOMPARE(b.data.mControlPoints, a.data.mControlPoints);
    }

    // XML allows no NUL character: a project that holds one (here after a
    // ']', where the stream reader does not see it) is not written into,
    // and the save says so.
    void projectWithANulByteIsNotWritten()
    {
        // The NUL is added through a sized byte array, because a string literal converted to
        // QByteArray would end at it.
        const QByteArray bytes = QByteArray("<?xml version=\"1.0\"?>\n<Beamdesk>\n    <Note>a]") + QByteArray(1, '\0')
                                 + QByteArray("b</Note>\n</Beamdesk>\n");
        writeAll(projectFile, bytes);
        Editor a(mSettings.get());
        bind(a.data, 1, 1, 3);
        warp(a.data, QPointF(12, 30));
        QVERIFY(a.files.onAutoGenerateWarpFile(path(QStringLiteral("t.txt")), '1'));
        QVERIFY(!a.files.saveToProject());
        // The bytes must be untouched: a file that cannot be carried over completely is left as it
        // is and not cut off at the NUL.
        QCOMPARE(readAll(projectFile), bytes);
        QCOMPARE(a.host.messages.size(), 1);
        QVERIFY2(a.host.messages.first().contains(QLatin1String("NUL")), qPrintable(a.host.messages.first()));
    }

    // Save As names a project file of its own; the element goes there and
    // nowhere else. A failed store is reported, never confirmed.
    void saveAsNamesAndFailures_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("saved");
        // The suffix rule looks at the last three letters without the dot and with exact case:
        // "wallbdk" passes as it is, while "wall.BDK" gets ".bdk" added.
        QTest::newRow("suffix added") << "wall" << "wall.bdk";
        QTest::newRow("upper-case suffix is not the suffix") << "wall.BDK" << "wall.BDK.bdk";
        QTest::newRow("name ending in bdk kept") << "wallbdk" << "wallbdk";
    }

    void saveAsNamesAndFailures()
    {
        QFETCH(QString, answer);
        QFETCH(QString, saved);
        Editor e(mSettings.get());
        bind(e.data, 1, 1, 3);
        warp(e.data, QPointF(3, 3));
        QVERIFY(e.files.onAutoGenerateWarpFile(path(QStringLiteral("t.txt")), '1'));
        e.host.answer = path(answer);
        QVERIFY(e.files.onFileSave()); // untitled: asks
        QCOMPARE(e.host.dialogs.size(), 1);
        // The start path between the two bars is empty because init() cleared the settings and
        // nothing has been remembered yet.
        QVERIFY(e.host.dialogs.first().startsWith(QStringLiteral("Save Mesh file||Mesh files (*.bdk)")));
        const QString file = path(saved);
        QCOMPARE(e.host.confirmations, QStringList{QStringLiteral("The warp project is saved as file:") + file});
        QCOMPARE(xpath(file, QStringLiteral("count(/Beamdesk/SurfaceMesh[@ip='127.0.0.2'][@slot='1'][@dct_type='1'])")),
                 QStringLiteral("1"));
        // Saving under a name of its own must not also write the default project.
        QVERIFY(!QFile::exists(projectFile));
        QVERIFY(e.files.onFileSave()); // titled now: no second dialog
        QCOMPARE(e.host.dialogs.size(), 1);
        QFile::remove(file);

        // A file that is not a project: the store refuses, the user is told.
        const QString notProject = path(QStringLiteral("notes.bdk"));
        writeAll(notProject, "plain text");
        e.host.confirmations.clear();
        // This call takes the name directly and asks nothing, so the failure is met without a
        // dialog; Save As below has to end the same way.
        QVERIFY(!e.files.onFileAutoSaveAs(notProject));
        QCOMPARE(e.host.messages.size(), 1);
        QVERIFY(e.host.messages.first().startsWith(QStringLiteral("Save|The warp project could not be saved as file:\n") + notProject));
        QCOMPARE(readAll(notProject), QByteArray("plain text"));
        e.host.answer = notProject;
        QVERIFY(!e.files.onFileSaveAs());
        QVERIFY(e.host.confirmations.isEmpty());
        QFile::remove(path(saved));
    }

    void meshDialogStartsAtTheProjectorAddress()
    {
        Editor e(mSettings.get());
        bind(e.data, 1, 0, 3);
        // The prepared answer is empty, as if the user had cancelled. The save returns false, but
        // the dialog request is recorded and can be checked.
        QVERIFY(!e.files.onMeshFileSaveAs());
        QCOMPARE(e.host.dialogs.last(), QStringLiteral("Save Mesh file|/127.0.0.2|Mesh files (*.xml)"));
        // The save dialog takes the folder of the remembered file and puts the projector's address
        // in place of the name. The open dialog starts at the remembered file itself.
        mSettings->setValue(QStringLiteral("defaultProjectDir"), QStringLiteral("/work/a/b.bdk"));
        QVERIFY(!e.files.onMeshFileSaveAs());
        QCOMPARE(e.host.dialogs.last(), QStringLiteral("Save Mesh file|/work/a/127.0.0.2|Mesh files (*.xml)"));
        e.files.onFileOpen();
        QCOMPARE(e.host.dialogs.last(), QStringLiteral("Open Mesh file|/work/a/b.bdk|Mesh files (*.xml *.bdk)"));
    }

    void meshDotsListing()
    {
        Editor e(mSettings.get());
        const QString file = path(QStringLiteral("dots.txt"));
        // With neither control points nor table there is nothing to list: a message appears and no
        // file is made.
        e.files.slotExportMeshDots(file);
        QCOMPARE(e.host.messages, QStringList{QStringLiteral("View warp file|DCT mesh dots empty.")});
        QVERIFY(!QFile::exists(file));

        e.data.mControlPoints = {{QPointF(0, 0), QPointF(1.5, 2)}, {QPointF(-3, 0.1), QPointF(4, 5)}};
        // The second row is one cell short on purpose. The listing takes its width from the first
        // row and prints the absent cell as zeros instead of reading past the end.
        e.files.mDCTData = {{QPointF(1, 2), QPointF(3, 4)}, {QPointF(5, 6)}};
        e.files.slotExportMeshDots(file);
        // The second heading follows the first end mark on the same line, and the file has no
        // closing line break. The comparison is exact, so a change to either counts as a change of
        // format.
        QCOMPARE(readAll(file), QByteArray("DCT control nodes: 2 x 2\r\n-- START --\r\n"
                                           "R = 0, C = 0: x = 0.000000, y = 0.000000\r\n"
                                           "R = 0, C = 1: x = 1.500000, y = 2.000000\r\n"
                                           "R = 1, C = 0: x = -3.000000, y = 0.100000\r\n"
                                           "R = 1, C = 1: x = 4.000000, y = 5.000000\r\n"
                                           "-- END --DCT mesh dots: 2 x 2\r\n-- START --\r\n"
                                           "R = 0, C = 0: x = 1.000000, y = 2.000000\r\n"
                                           "R = 0, C = 1: x = 3.000000, y = 4.000000\r\n"
                                           "R = 1, C = 0: x = 5.000000, y = 6.000000\r\n"
                                           "R = 1, C = 1: x = 0.000000, y = 0.000000\r\n"
                                           "-- END --"));
    }

    void unwritableWarpFileChangesNothing()
    {
        Editor e(mSettings.get());
        bind(e.data, 1, 1, 3);
        warp(e.data, QPointF(9, 9));
        e.files.mDctHeadText = QStringLiteral("head");
        const auto points = e.data.mControlPoints;
        // Opening a file for writing does not create missing folders, so this path fails on any
        // system. The kept header shows that the texts are replaced only when the file could be
        // written.
        QVERIFY(!e.files.onAutoGenerateWarpFile(path(QStringLiteral("no/such/dir/w.txt")), '1'));
        QCOMPARE(e.files.mDctHeadText, QStringLiteral("head"));
        QCOMPARE(e.data.mControlPoints, points);
    }

    // A grid size the projector does not know is written as the 3 x 3 grid
    // its table comes from, and reopens as that grid.
    void unknownGridSizeWritesTheGridOfItsTable()
    {
        Editor a(mSettings.get());
        bind(a.data, 4, 1, 3);
        warp(a.data, QPointF(30, -12));
        const QPointF moved = a.data.mControlPoints[1][1];
        // The mesh size now says 4 x 4 while the control points are still 3 x 3. The node state is
        // refreshed afterwards so that it follows the new size.
        a.data.mMeshColumns = a.data.mMeshRows = 4;
        a.data.slotRefreshNodeState();
        const QString file = path(QStringLiteral("four.txt"));
        QVERIFY(a.files.onAutoGenerateWarpFile(file, '1'));
        // The writer corrects the size through the host, so the projector is told of 3 x 3 as
        // well.
        QCOMPARE(a.host.gridCommands, QList<QSize>{QSize(3, 3)});
        QCOMPARE(a.data.mControlPoints.size(), 3);
        const QStringList lines = WarpText::splitLines(readAll(file));
        QVERIFY(lines.value(80).startsWith(QStringLiteral("02")));

        Editor b(mSettings.get());
        bind(b.data, 4, 1, 5);
        QVERIFY(b.files.openCorrectionTextFile(file));
        QVERIFY(b.host.errors.isEmpty());
        // The command follows from the event loop after the call has returned, hence the waiting
        // comparison.
        QTRY_COMPARE(b.host.gridCommands, QList<QSize>{QSize(3, 3)});
        QCOMPARE(b.data.mControlPoints.size(), 3);
        QCOMPARE(b.data.mControlPoints[1][1], moved);
    }

    // A grid that folds cannot be computed: nothing is written or kept, and
    // the user is told which control points to move.
    void foldedGridIsNotWritten_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<QPoint>("node"); // column, row
        QTest::addColumn<QPointF>("to");
        // Parts of the message that must appear: the two neighbouring nodes that are out of order,
        // counted from one.
        QTest::addColumn<QStringList>("named");
        QTest::newRow("3 x 3: middle node right of the right edge")
            << 3 << QPoint(1, 1) << QPointF(2000, 600)
            << QStringList{QStringLiteral("row 2, column 2"), QStringLiteral("row 2, column 3")};
        QTest::newRow("3 x 3: middle node above the top edge")
            << 3 << QPoint(1, 1) << QPointF(960, -40)
            << QStringList{QStringLiteral("row 1, column 2"), QStringLiteral("row 2, column 2")};
        // The columns of this grid are 480 pixels apart, so the second node belongs at 480 and the
        // third at 960. At 1000 the second has passed the third.
        QTest::newRow("5 x 5: two nodes of a row swapped")
            << 5 << QPoint(1, 2) << QPointF(1000, 600)
            << QStringList{QStringLiteral("row 3, column 2"), QStringLiteral("row 3, column 3")};
        QTest::newRow("2 x 2: corners crossing")
            << 2 << QPoint(0, 0) << QPointF(2000, 0)
            << QStringList{QStringLiteral("row 1, column 1"), QStringLiteral("row 1, column 2")};
        // The columns are 1920 / 32 = 60 pixels apart. Node 16 belongs at 960 and its neighbour at
        // 1020, so 1030 is past it by just 10 pixels.
        QTest::newRow("33 x 33: a node past its right neighbour")
            << 33 << QPoint(16, 16) << QPointF(1030, 600)
            << QStringList{QStringLiteral("row 17, column 17"), QStringLiteral("row 17, column 18")};
    }

    void foldedGridIsNotWritten()
    {
        QFETCH(int, grid);
        QFETCH(QPoint, node);
        QFETCH(QPointF, to);
        QFETCH(QStringList, named);
        Editor e(mSettings.get());
        bind(e.data, 1, 1, grid);
        warp(e.data, QPointF(0, 0));
        const QString file = path(QStringLiteral("kept.txt"));
        // A good file and its texts are made first, so that the failed attempts have something
        // they could spoil.
        QVERIFY(e.files.onAutoGenerateWarpFile(file, '1'));
        const QByteArray before = readAll(file);
        const QString head = e.files.mDctHeadText, data = e.files.mDctDataText, nodes = e.files.mCoordinateText;

        // The point holds column and row as x and y, while the control points are indexed by row
        // first.
        e.data.mControlPoints[node.y()][node.x()] = to;
        e.data.buildDCTNodes();
        e.data.buildWarpTable();
        QVERIFY(!e.files.onAutoGenerateWarpFile(file, '1'));
        // One attempt goes to an existing file and one to a new name: the first must keep its old
        // content, the second must not appear at all.
        QVERIFY(!e.files.onAutoGenerateWarpFile(path(QStringLiteral("new.txt")), '1'));
        QCOMPARE(readAll(file), before);
        QVERIFY(!QFile::exists(path(QStringLiteral("new.txt"))));
        QCOMPARE(e.files.mDctHeadText, head);
        QCOMPARE(e.files.mDctDataText, data);
        QCOMPARE(e.files.mCoordinateText, nodes);
        // One report for each of the two attempts.
        QCOMPARE(e.host.errors.size(), 2);
        for (const QString &point : named)
            QVERIFY2(e.host.errors.first().contains(point), qPrintable(e.host.errors.first()));
    }

    void writeTextFileReportsFailure()
    {
        const QString file = path(QStringLiteral("cmdwarpnode.txt"));
        QVERIFY(CustomWarpFiles::writeTextFile(file, QStringLiteral("op warp.node = 1 2 3")));
        // The text is written as given, with no line break added.
        QCOMPARE(readAll(file), QByteArray("op warp.node = 1 2 3"));
        QVERIFY(!CustomWarpFiles::writeTextFile(path(QStringLiteral("no/such/dir/x.txt")), QStringLiteral("x")));
    }
};

// Starts a QCoreApplication without a display. It still provides the event loop that the delayed
// steps and the waiting comparisons need.
QTEST_GUILESS_MAIN(TestCustomWarpFiles)
#include "tst_customwarpfiles.moc"
