// What a finished calibration leaves behind and shows, without a window:
// where each projector takes its warp file, the blending and colour result
// files and their checks before they are applied again, the project entries
// (read back with xmllint), the export of the meshes, the pictures on the
// projectors' pattern windows, and the rules of the hand corrections.
#include "calibration/CalibrationResults.h"
#include "calibration/FineTuneState.h"
#include "calibration/FineTuning.h"
#include "calibration/ResultDrawing.h"
#include "common/globals.h"
#include "detection/AreaMapping.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgproc.hpp>

using namespace CalibrationResults;
using ResultDrawing::NodeGrid;

namespace {

// A file that can't be opened reads as empty bytes, the same as an empty file. The comparisons in
// this suite expect content, so a missing file fails them rather than slipping through.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this helper, not from the test that calls it, so after a failed open the
// test is marked failed but still runs on. The file is closed when the function ends, so the bytes
// are on disk before the code under test reads them.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Needs xmllint on the search path. If it can't start, runs longer than 30 seconds or finds
// nothing, the error text is dropped and the result is an empty string, which fails against the
// non-empty values expected here. The trim removes the line end that xmllint prints.
QString xpath(const QString &file, const QString &expression)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Nine by nine nodes over a 1920 x 1200 panel make 8 x 8 cells of 240 x 150 pixels. Most sample
// points below come from this: node row 3, column 5 lies at x = 5 * 240 = 1200, y = 3 * 150 = 450.
NodeGrid referenceGrid()
{
    return Detection::referenceNodes(9, 1920, 1200);
}

// A grid shrunk to half size around the panel centre.
NodeGrid shrunkGrid()
{
    // Works on a copy, changed in place through the references. An x of 0 becomes 480, 960 stays
    // 960 and 1920 becomes 1440, so the nodes then stand 120 x 75 pixels apart.
    NodeGrid g = referenceGrid();
    for (auto &row : g)
        for (cv::Point2f &p : row)
            p = cv::Point2f(480 + p.x / 2, 300 + p.y / 2);
    return g;
}

// Takes x before y, while cv::Mat::at takes the row first; swapping them here would silently read
// other pixels. The picture must hold three 8-bit channels and the point must lie inside it.
cv::Vec3b at(const cv::Mat &m, int x, int y)
{
    return m.at<cv::Vec3b>(y, x);
}

// OpenCV keeps the channels as blue, green, red, so red has its 255 in the last place and yellow
// is green plus red.
const cv::Vec3b black(0, 0, 0), white(255, 255, 255), red(0, 0, 255), green(0, 255, 0), blue(255, 0, 0),
    yellow(0, 255, 255);

// The blend widths are texts in the order left, right, top, bottom, given in panel pixels. Tests
// that need another panel size or other nodes change the returned value before drawing it.
ResultDrawing::Preview preview(int pattern, const QStringList &blend, int projector = 0, bool showBlending = false)
{
    ResultDrawing::Preview p;
    p.nodes = referenceGrid();
    p.blend = blend;
    p.panelWidth = 1920;
    p.panelHeight = 1200;
    p.pattern = pattern;
    p.projectorIndex = projector;
    p.showBlending = showBlending;
    return p;
}

} // namespace

// Lets the enum travel through QVariant, which the test table's column and QFETCH both use. It has
// to stand outside any namespace and ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(CalibrationResults::ApplyAction)

class tst_CalibrationResults : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the tests through these slots and pairs each one with the slot of the same
    // name ending in _data. The test then runs once for every row of that table, so a renamed slot
    // needs its partner renamed too.
    void serviceAddress_data();
    void serviceAddress();
    void sendDataNamesTheFileOfItsAddress();
    void blendingFileBytes();
    void storedValues_data();
    void storedValues();
    void applyDecision_data();
    void applyDecision();
    void projectEntries();
    void exportNames();
    void exportStopsAtTheFailedCopy();

    void geometryPatternLeftBlend();
    void projectorColours();
    void defaultPatternBlendLines();
    void rightAndBottomEdgesOnCellLines();
    void widePanelReadsTheGridInItsOwnCells();
    void pureColourCoversTheWarpedArea();
    void incompleteDataDrawNothing();
    void gridOverlayLines();
    void adjustViewByMethod();
    void nodeOverlayCorners();
    void layoutCorners();

    void movesAreClamped_data();
    void movesAreClamped();
    void nodeEntries();
    void labelMapping_data();
    void labelMapping();
    void cornerHits();
    void remapStopsAtTheFirstUnreachableProjector();
    void fineTuneKeys_data();
    void fineTuneKeys();
};

// The rows fix how the address is derived: a DDP4720 is reached at its own address, other chips or
// an unnamed one at the next address up. The result is refused when there is no next last number
// or when the next address is the network's broadcast.
void tst_CalibrationResults::serviceAddress_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<QString>("expected"); // empty: refused

    // The chip decides before the range checks do: for this chip even an address ending in 255 is
    // taken as it stands, as the next row shows.
    QTest::newRow("472 takes its own address") << "192.168.0.21" << "DDP4720" << "192.168.0.255" << "192.168.0.21";
    QTest::newRow("472 at .255") << "10.0.1.255" << "DDP4720" << "10.0.255.255" << "10.0.1.255";
    QTest::newRow("other chip: next address") << "192.168.0.21" << "DDP4422" << "192.168.0.255" << "192.168.0.22";
    QTest::newRow("no chip: next address") << "192.168.0.21" << "" << "" << "192.168.0.22";
    QTest::newRow(".255 refused") << "192.168.0.255" << "" << "192.168.255.255" << "";
    QTest::newRow(".254 in a /24: the broadcast") << "192.168.0.254" << "" << "192.168.0.255" << "";
    QTest::newRow(".254 in a /16: a host") << "192.168.0.254" << "" << "192.168.255.255" << "192.168.0.255";
    QTest::newRow(".254 on the /16's last block") << "10.0.255.254" << "" << "10.0.255.255" << "";
    QTest::newRow(".254 with no interface known") << "192.168.0.254" << "" << "" << "192.168.0.255";
    QTest::newRow("no address") << "projector" << "" << "" << "";
    QTest::newRow("loopback simulator") << "127.0.0.2" << "" << "127.255.255.255" << "127.0.0.3";
}

void tst_CalibrationResults::serviceAddress()
{
    QFETCH(QString, ip);
    QFETCH(QString, chip);
    QFETCH(QString, broadcast);
    QFETCH(QString, expected);
    QString error;
    const QString got = CalibrationResults::serviceAddress(ip, chip, broadcast, &error);
    QCOMPARE(got, expected);
    // An error text and an address exclude each other: a refusal must explain itself, and a
    // success must leave the text empty.
    QCOMPARE(error.isEmpty(), !expected.isEmpty());
    if (!expected.isEmpty())
        return;
    // The message has to name the address that was refused, so that the user can tell which
    // projector is meant.
    QVERIFY2(error.contains(ip), qPrintable(error));
}

void tst_CalibrationResults::sendDataNamesTheFileOfItsAddress()
{
    const SendData d = sendData(QStringLiteral("192.168.0.21"), QStringLiteral("192.168.0.22"), QString(),
                                QStringLiteral("/data/RoruzUviruv/21-22"), QStringLiteral("ScreenAlignment"),
                                QStringLiteral("192.168.0.255"));
    QVERIFY(d.ok);
    // No chip is named, so the service address is the one after 192.168.0.21. The file name
    // carries that address with its dots removed, 192168022, and not the projector's own. The two
    // adjacent literals join into one string.
    QCOMPARE(d.triple(), QStringList({QStringLiteral("192.168.0.21"), QStringLiteral("192.168.0.22"),
                                      QStringLiteral("/data/RoruzUviruv/21-22/ScreenAlignment19216802" "2.txt")}));
    QCOMPARE(groupFolder(QStringLiteral("/data"), QStringLiteral("21-22")), QStringLiteral("/data/RoruzUviruv/21-22"));
    // Without a group there is no folder at all. Returning the bare parent path instead would let
    // results of different groups land in one place.
    QCOMPARE(groupFolder(QStringLiteral("/data"), QString()), QString());
    QCOMPARE(blendingFile(QStringLiteral("/g"), QStringLiteral("ScreenAlignment"), QStringLiteral("10.0.0.5")),
             QStringLiteral("/g/ScreenAlignment_Blending_10005.txt"));
    QCOMPARE(meshFile(QStringLiteral("/g"), QStringLiteral("Stacking"), QStringLiteral("10.0.0.5")),
             QStringLiteral("/g/Stacking10005.xml"));

    // An address ending in 255 is refused even though no broadcast is given here, and the refused
    // result must not carry a half-usable service address.
    const SendData refused = sendData(QStringLiteral("192.168.0.255"), QStringLiteral("192.168.0.255"), QString(),
                                      QStringLiteral("/g"), QStringLiteral("Stacking"), QString());
    QVERIFY(!refused.ok);
    QVERIFY(refused.serviceIp.isEmpty());
}

void tst_CalibrationResults::blendingFileBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ScreenAlignment_Blending_192168011.txt"));
    // The old content is longer than the new one on purpose: if the file were overwritten without
    // being cut to length, the tail of the old text would remain and the byte comparison would
    // show it. The new content has no line end either.
    writeBytes(path, "an older and longer result\r\n");
    QVERIFY(writeBlendingFile(path, {QStringLiteral("0"), QStringLiteral("384"), QStringLiteral("0"),
                                     QStringLiteral("240")}));
    QCOMPARE(fileBytes(path), QByteArray("0,384,0,240"));
    // The folder above the file does not exist. Writing has to report the failure and not create
    // the folder or pretend success.
    QVERIFY(!writeBlendingFile(dir.filePath(QStringLiteral("missing/folder.txt")), {"1", "2", "3", "4"}));
}

void tst_CalibrationResults::storedValues_data()
{
    QTest::addColumn<QByteArray>("content"); // "<none>": no file
    QTest::addColumn<bool>("colour");
    QTest::addColumn<bool>("ok");

    // Holds 24 values, with a negative one at index 5. Colour values may be below zero, while a
    // negative blend width makes the whole blending file invalid.
    const QByteArray colour24 = "50,50,50,0,10,-52,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,100,1,1";
    QTest::newRow("blend widths") << QByteArray("0,384,0,240") << false << true;
    QTest::newRow("blend with a line end") << QByteArray("0,384,0,240\r\n") << false << true;
    QTest::newRow("no file") << QByteArray("<none>") << false << false;
    QTest::newRow("empty file") << QByteArray("") << false << false;
    QTest::newRow("three widths") << QByteArray("0,384,0") << false << false;
    QTest::newRow("five widths") << QByteArray("0,384,0,240,1") << false << false;
    QTest::newRow("not numbers") << QByteArray("a,b,c,d") << false << false;
    QTest::newRow("an empty part") << QByteArray("0,,0,240") << false << false;
    QTest::newRow("negative width") << QByteArray("0,-384,0,240") << false << false;
    QTest::newRow("colour values") << colour24 << true << true;
    // Cutting at the last comma drops one value and leaves a well-formed line of 23, so the count
    // alone is what gets it rejected.
    QTest::newRow("colour, 23 values") << colour24.left(colour24.lastIndexOf(',')) << true << false;
    QTest::newRow("colour, blend line") << QByteArray("0,384,0,240") << true << false;
}

void tst_CalibrationResults::storedValues()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, colour);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("result.txt"));
    if (content != "<none>")
        writeBytes(path, content);
    // Both readers give the same type but demand different counts, so a blending line read as a
    // colour file is refused, as the last row of the table checks.
    const StoredValues v = colour ? readColourFile(path) : readBlendingFile(path);
    QCOMPARE(v.ok, ok);
    if (!ok) {
        // A rejected file hands over no values at all, not even those parsed before the bad one,
        // so a caller can't apply part of a result.
        QVERIFY(v.values.isEmpty());
        return;
    }
    QCOMPARE(v.values.size(), colour ? 24 : 4);
    // The same four texts are expected with and without a line end in the file, so the last one
    // must come back as 240 without the trailing characters.
    if (!colour)
        QCOMPARE(v.values, QStringList({"0", "384", "0", "240"}));
    else
        QCOMPARE(v.values.at(5), QStringLiteral("-52"));
}

// The rows spell out what each sub-function needs. Number 0 needs the blends, and the layout file
// as well when the tool is present. Number 1 needs the layout file, and that just with the tool;
// blends don't matter to it. Number 2 needs the blends alone. Another number does nothing.
void tst_CalibrationResults::applyDecision_data()
{
    QTest::addColumn<int>("subfunction");
    QTest::addColumn<bool>("tool");
    QTest::addColumn<bool>("layoutFile");
    QTest::addColumn<bool>("blending");
    QTest::addColumn<CalibrationResults::ApplyAction>("action");
    QTest::addColumn<QString>("code");

    using A = CalibrationResults::ApplyAction;
    // The code is empty unless a result is missing; then it ends in the sub-function's number, as
    // in #S00002 for 2. The plain literals become QString in the row, which is why they fit the
    // QString column.
    QTest::newRow("0, tool, file, blends") << 0 << true << true << true << A::WarpUpload << "";
    QTest::newRow("0, tool, no file") << 0 << true << false << true << A::MissingResult << "#S00000 - ";
    QTest::newRow("0, tool, file, a blend missing") << 0 << true << true << false << A::MissingResult << "#S00000 - ";
    QTest::newRow("0, no tool, blends") << 0 << false << false << true << A::WarpUpload << "";
    QTest::newRow("0, no tool, a blend missing") << 0 << false << true << false << A::MissingResult << "#S00000 - ";
    QTest::newRow("1, tool, file") << 1 << true << true << false << A::WarpUpload << "";
    QTest::newRow("1, tool, no file") << 1 << true << false << true << A::MissingResult << "#S00001 - ";
    QTest::newRow("1, no tool, nothing stored") << 1 << false << false << false << A::WarpUpload << "";
    QTest::newRow("2, tool, blends") << 2 << true << false << true << A::BlendingOnly << "";
    QTest::newRow("2, tool, a blend missing") << 2 << true << true << false << A::MissingResult << "#S00002 - ";
    QTest::newRow("2, no tool, blends") << 2 << false << false << true << A::BlendingOnly << "";
    QTest::newRow("2, no tool, a blend missing") << 2 << false << false << false << A::MissingResult << "#S00002 - ";
    QTest::newRow("other sub-function") << 3 << true << true << true << A::Nothing << "";
}

void tst_CalibrationResults::applyDecision()
{
    QFETCH(int, subfunction);
    QFETCH(bool, tool);
    QFETCH(bool, layoutFile);
    QFETCH(bool, blending);
    QFETCH(CalibrationResults::ApplyAction, action);
    QFETCH(QString, code);
    const ApplyDecision d = screenAlignmentApply(subfunction, tool, layoutFile, blending);
    QCOMPARE(d.action, action);
    QCOMPARE(d.code, code);
}

void tst_CalibrationResults::projectEntries()
{
    QTemporaryDir dir;
    // The project functions work on this global path, so it is pointed at a temporary file for the
    // length of the test and put back afterwards.
    const QString saved = projectFile;
    projectFile = dir.filePath(QStringLiteral("p.bdk"));
    QVERIFY(Project::createProjectFile(projectFile));

    const QString blendPath = dir.filePath(QStringLiteral("ScreenAlignment_Blending_192168011.txt"));
    QVERIFY(recordProjector(QStringLiteral("192.168.0.11"), 4));
    // This call has two effects that are both checked below: it writes the four widths to the
    // blending file and enters them in the project under the projector's address.
    QVERIFY(recordAlignment(QStringLiteral("192.168.0.11"), {"0", "384", "0", "240"}, blendPath));
    QVERIFY(recordProjector(QStringLiteral("192.168.0.12"), 4));
    // Recording a projector again replaces its entries.
    QVERIFY(recordProjector(QStringLiteral("192.168.0.11"), 4));
    // Each number tells where it came from: row times ten plus column. An entry that reads 62 was
    // taken from row 6, column 2, and one that reads 1 from row 0, column 1, so a mixed-up order
    // shows at once.
    QList<QList<int>> hsg;
    for (int c = 0; c < 8; ++c)
        hsg << QList<int>{c * 10, c * 10 + 1, c * 10 + 2};
    QVERIFY(Project::saveAdjustSettings(QStringLiteral("192.168.0.12"), pictureItems(hsg)));
    // Eight rows of three make 24 numbers, yet 21 entries are expected: three of the numbers have
    // no entry in the project.
    QCOMPARE(pictureItems(hsg).size(), 21);

    // The path is copied before the global gets its old value back, since the queries below still
    // need to find the temporary file.
    const QString file = projectFile;
    projectFile = saved;
    QCOMPARE(fileBytes(blendPath), QByteArray("0,384,0,240"));
    QCOMPARE(xpath(file, "count(//CustomWarp[@ip='192.168.0.11'])"), QStringLiteral("1"));
    // In XPath, string() of a node that does not exist is empty. These comparisons thus check that
    // the entry is there as well as its value.
    QCOMPARE(xpath(file, "string(//CustomWarp[@ip='192.168.0.11']/CurrSlot/@slot)"), QStringLiteral("2"));
    QCOMPARE(xpath(file, "string(//CustomWarp[@ip='192.168.0.12']/CurrSlot/@slot)"), QStringLiteral("2"));
    QCOMPARE(xpath(file, "count(//SurfaceMesh[@ip='192.168.0.11'])"), QStringLiteral("1"));
    QCOMPARE(xpath(file, "string(//SurfaceMesh[@ip='192.168.0.11']/@slot)"), QStringLiteral("2"));
    QCOMPARE(xpath(file, "string(//SurfaceMesh[@ip='192.168.0.11']/ScreenGeo/@width)"), QStringLiteral("1920"));
    QCOMPARE(xpath(file, "string(//SurfaceMesh[@ip='192.168.0.11']/ScreenGeo/@height)"), QStringLiteral("1200"));
    QCOMPARE(xpath(file, "string(//SurfaceMesh[@ip='192.168.0.11']/ScreenGeo/@type)"), QStringLiteral("curve"));
    QCOMPARE(xpath(file, "string(//SurfaceMesh[@ip='192.168.0.11']/Grids/@rows)"), QStringLiteral("9"));
    const QString align = QStringLiteral("//Adjust[@ip='192.168.0.11']/Alignment/");
    QCOMPARE(xpath(file, "string(" + align + "EdgeBlend_WhiteLevelLeft)"), QStringLiteral("0"));
    QCOMPARE(xpath(file, "string(" + align + "EdgeBlend_WhiteLevelRight)"), QStringLiteral("384"));
    QCOMPARE(xpath(file, "string(" + align + "EdgeBlend_WhiteLevelTop)"), QStringLiteral("0"));
    QCOMPARE(xpath(file, "string(" + align + "EdgeBlend_WhiteLevelBottom)"), QStringLiteral("240"));
    QCOMPARE(xpath(file, "count(//Adjust[@ip='192.168.0.12']/Picture/*)"), QStringLiteral("21"));
    QCOMPARE(xpath(file, "string(//Adjust[@ip='192.168.0.12']/Picture/HSG_White_GreenGain)"), QStringLiteral("1"));
    QCOMPARE(xpath(file, "string(//Adjust[@ip='192.168.0.12']/Picture/HSG_Yellow_Gain)"), QStringLiteral("62"));
    // Alignment values were recorded for the first projector alone; the second one must not have
    // gained any, neither from that call nor from saving its picture settings.
    QCOMPARE(xpath(file, "count(//Adjust[@ip='192.168.0.12']/Alignment)"), QStringLiteral("0"));
}

void tst_CalibrationResults::exportNames()
{
    // The address is added behind the whole chosen name, its own .xml included, followed by a
    // second .xml. One chosen name can so serve several projectors without their files overwriting
    // each other.
    QCOMPARE(exportTarget(QStringLiteral("/f/mesh.xml"), QStringLiteral("192.168.0.11")),
             QStringLiteral("/f/mesh.xml-192.168.0.11.xml"));
    QCOMPARE(exportTarget(QString(), QStringLiteral("192.168.0.11")), QString());
}

void tst_CalibrationResults::exportStopsAtTheFailedCopy()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("StackingA.xml"));
    const QString b = dir.filePath(QStringLiteral("StackingB.xml"));
    writeBytes(a, "<a/>\r\n");
    writeBytes(b, "<b/>\r\n");
    const QString chosen = dir.filePath(QStringLiteral("mesh.xml"));
    const QStringList ips{QStringLiteral("192.168.0.11"), QStringLiteral("192.168.0.12")};

    // An old export of the same name is replaced.
    writeBytes(chosen + QStringLiteral("-192.168.0.11.xml"), "old");
    // Addresses and meshes are paired by position: the first mesh goes to the file named after the
    // first address. Both lists must therefore be in the same projector order.
    ExportResult r = exportMeshes(chosen, ips, {a, b});
    QVERIFY(r.ok);
    QCOMPARE(fileBytes(chosen + QStringLiteral("-192.168.0.11.xml")), QByteArray("<a/>\r\n"));
    QCOMPARE(fileBytes(chosen + QStringLiteral("-192.168.0.12.xml")), QByteArray("<b/>\r\n"));

    // A missing first mesh: nothing is copied.
    const QString other = dir.filePath(QStringLiteral("other.xml"));
    // The second mesh exists and could be copied, so the missing second export proves that the
    // work stops at the first failure instead of skipping it.
    r = exportMeshes(other, ips, {dir.filePath(QStringLiteral("missing.xml")), b});
    QVERIFY(!r.ok);
    QCOMPARE(r.failedIp, ips.at(0));
    QVERIFY(r.written.isEmpty());
    QVERIFY(!QFile::exists(other + QStringLiteral("-192.168.0.12.xml")));

    // The second target cannot be written (a folder of that name).
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("third.xml-192.168.0.12.xml")));
    // The folder made above occupies the second target's name, so that copy can't succeed while
    // the first one can.
    r = exportMeshes(dir.filePath(QStringLiteral("third.xml")), ips, {a, b});
    QVERIFY(!r.ok);
    QCOMPARE(r.failedIp, ips.at(1));
    // What was copied before the failure stays and is reported. The caller can tell from this list
    // which files exist, and from the failed address where to go on.
    QCOMPARE(r.written, QStringList{dir.filePath(QStringLiteral("third.xml-192.168.0.11.xml"))});
    QVERIFY(r.reason.contains(QStringLiteral("third.xml-192.168.0.12.xml")));

    // No name chosen: nothing is written anywhere.
    r = exportMeshes(QString(), ips, {a, b});
    QVERIFY(!r.ok);
    QVERIFY(r.written.isEmpty());
}

// A left blend of 384 leaves cells 0 and 1 for the blend: the edge at 384
// (f = 144 into cell 1), the half-width line at 192 (m = 192 into cell 0).
void tst_CalibrationResults::geometryPatternLeftBlend()
{
    // The sample row y = 75 is the middle of the first cell row, 0 to 150, away from the
    // horizontal lines. Each colour found there comes from a vertical line or a filled zone.
    const cv::Mat m = ResultDrawing::projectionPreview(preview(ResultDrawing::GeometryPattern, {"384", "0", "0", "0"}));
    QCOMPARE(m.cols, 1920);
    QCOMPARE(m.rows, 1200);
    QCOMPARE(at(m, 0, 75), red);       // the panel edge
    QCOMPARE(at(m, 100, 75), blue);    // outer blend
    QCOMPARE(at(m, 192, 75), white);   // half-width line
    QCOMPARE(at(m, 300, 75), blue);    // inner blend
    QCOMPARE(at(m, 384, 75), green);   // the blend's inner edge
    QCOMPARE(at(m, 430, 75), red);     // the rest of cell 1, projector colour
    QCOMPARE(at(m, 480, 75), white);   // cell outline
    QCOMPARE(at(m, 600, 75), red);     // target cells from column 2
    QCOMPARE(at(m, 1800, 1100), red);  // no blend elsewhere: cells to the end

    // 80 pixels are no blend: the target cells start at column 0.
    const cv::Mat narrow = ResultDrawing::projectionPreview(preview(ResultDrawing::GeometryPattern, {"80", "0", "0", "0"}));
    QCOMPARE(at(narrow, 40, 75), red);
    // A right or bottom width of 50 ends the cells one early.
    const cv::Mat rightNarrow = ResultDrawing::projectionPreview(preview(ResultDrawing::GeometryPattern, {"0", "50", "0", "50"}));
    // x = 1800 lies in the last cell column, 1680 to 1920, and y = 1100 in the last cell row, 1050
    // to 1200. Both stay black, although 50 is less than the 80 that still counts as no blend on
    // the left: the two sides follow different rules.
    QCOMPARE(at(rightNarrow, 1800, 75), black);
    QCOMPARE(at(rightNarrow, 100, 1100), black);
    QCOMPARE(at(rightNarrow, 100, 75), red);
}

void tst_CalibrationResults::projectorColours()
{
    for (int p = 0; p < 3; ++p) {
        const cv::Mat m = ResultDrawing::projectionPreview(preview(ResultDrawing::GeometryPattern, {"0", "0", "0", "0"}, p));
        // The colour follows whether the index is even or odd, so neighbours in a row differ:
        // projectors 0 and 2 are red, 1 is green. The point lies inside a cell, clear of lines.
        QCOMPARE(at(m, 600, 400), p % 2 == 0 ? red : green);
    }
}

void tst_CalibrationResults::defaultPatternBlendLines()
{
    const QStringList blend{"384", "0", "240", "0"};
    const cv::Mat off = ResultDrawing::projectionPreview(preview(ResultDrawing::DefaultPattern, blend, 0, false));
    QCOMPARE(at(off, 240, 75), white);  // the grid
    QCOMPARE(at(off, 0, 75), white);
    QCOMPARE(at(off, 384, 75), black);  // no blend line
    QCOMPARE(at(off, 100, 100), black);

    const cv::Mat on = ResultDrawing::projectionPreview(preview(ResultDrawing::DefaultPattern, blend, 0, true));
    // The left panel edge was white while blending was off, because the first node column runs
    // there. Now it must be red, so the blend lines have to be drawn after the grid.
    QCOMPARE(at(on, 0, 400), red);      // left panel edge
    QCOMPARE(at(on, 384, 400), green);  // left blend edge
    QCOMPARE(at(on, 1000, 0), red);     // top panel edge
    QCOMPARE(at(on, 1000, 240), green); // top blend edge: 90 into row 1
    QCOMPARE(at(on, 1919, 400), black); // right: not blended, no node column at 1919
    QCOMPARE(at(on, 100, 100), black);  // no zones in the default pattern
}

// Blend edges that fall on a node line are drawn on it.
void tst_CalibrationResults::rightAndBottomEdgesOnCellLines()
{
    // Counted from the far sides, 1920 - 480 = 1440 is node column 6 and 1200 - 300 = 900 is node
    // row 6. Green must win over the white grid there, while the node lines at 1680 and 1050 stay
    // white.
    const cv::Mat m = ResultDrawing::projectionPreview(preview(ResultDrawing::DefaultPattern, {"0", "480", "0", "300"}, 0, true));
    QCOMPARE(at(m, 1440, 75), green);
    QCOMPARE(at(m, 1680, 75), white);
    QCOMPARE(at(m, 100, 900), green);
    QCOMPARE(at(m, 100, 1050), white);
    // A width of exactly two cells ends at the full 240 of cell 6, not at 0 of cell 5. A width of
    // 384 is one cell of 240 and 144 more, which from the right ends in cell 6 and from the left
    // in cell 1.
    QCOMPARE(ResultDrawing::rightEdge(480).k, 6);
    QCOMPARE(ResultDrawing::rightEdge(480).f, 240.f);
    QCOMPARE(ResultDrawing::rightEdge(384).k, 6);
    QCOMPARE(ResultDrawing::rightEdge(384).f, 144.f);
    QCOMPARE(ResultDrawing::leftEdge(384).k, 1);
    QCOMPARE(ResultDrawing::leftEdge(384).f, 144.f);
    QCOMPARE(ResultDrawing::leftEdge(192).k, 0);
    QCOMPARE(ResultDrawing::leftEdge(192).f, 192.f);
    // Top and bottom count in cells 150 high: 240 is one cell and 90 more, which from the bottom
    // ends in row 6.
    QCOMPARE(ResultDrawing::bottomEdge(240).k, 6);
    QCOMPARE(ResultDrawing::bottomEdge(240).f, 90.f);
    // Widths of a whole panel or more stay inside the grid.
    QCOMPARE(ResultDrawing::leftEdge(5000).k, 7);
    QCOMPARE(ResultDrawing::leftEdge(5000).f, 240.f);
    // The oversized width is held at the far side of the grid. Seen from the right that is cell 0,
    // seen from the left cell 7; without the limit the index would leave the node list.
    QCOMPARE(ResultDrawing::rightEdge(5000).k, 0);
    QCOMPARE(ResultDrawing::rightEdge(5000).f, 240.f);
}

// A 3840 x 2160 panel: the widths are carried into the node space, so a
// right blend of 768 panel pixels is 384 of the grid's 1920.
void tst_CalibrationResults::widePanelReadsTheGridInItsOwnCells()
{
    // The helper fills in a 1920 x 1200 panel, which the next two lines replace. The nodes keep
    // their 1920 x 1200 coordinates, and that difference is what this test is about.
    ResultDrawing::Preview p = preview(ResultDrawing::GeometryPattern, {"0", "768", "0", "0"});
    p.panelWidth = 3840;
    p.panelHeight = 2160;
    const cv::Mat m = ResultDrawing::projectionPreview(p);
    QCOMPARE(m.cols, 3840);
    QCOMPARE(m.rows, 2160);
    QCOMPARE(at(m, 1500, 75), red);
    // The edge is expected at 1920 - 384 = 1536 of the node space. Had the 768 been used unscaled,
    // it would lie at 1152 instead.
    QCOMPARE(at(m, 1536, 75), green);
    QCOMPARE(at(m, 1700, 75), blue);
    // The picture is 3840 wide, but the nodes end at 1920 and are not stretched to the panel, so
    // everything to the right of them stays black.
    QCOMPARE(at(m, 1920 + 200, 75), black);
}

void tst_CalibrationResults::pureColourCoversTheWarpedArea()
{
    ResultDrawing::Preview p = preview(ResultDrawing::PureColourPattern, {"384", "384", "240", "240"});
    // All four blend widths are set as well, yet the point at 500, 320 in the outermost cell must
    // be white: this pattern fills the area of the nodes and ignores the blends.
    p.nodes = shrunkGrid(); // 480..1440 x 300..900
    const cv::Mat m = ResultDrawing::projectionPreview(p);
    QCOMPARE(at(m, 960, 600), white);
    QCOMPARE(at(m, 600, 400), white); // on a node line: no outline in the preview
    QCOMPARE(at(m, 500, 320), white);
    QCOMPARE(at(m, 470, 600), black);
    QCOMPARE(at(m, 960, 910), black);
    QCOMPARE(at(m, 10, 10), black);
}

void tst_CalibrationResults::incompleteDataDrawNothing()
{
    // Each step below repairs the previous defect before it adds the next, so just one thing is
    // wrong at a time: three widths instead of four, a negative panel width, a missing node row,
    // and a row that is one node short.
    ResultDrawing::Preview p = preview(ResultDrawing::GeometryPattern, {"384", "0", "0"});
    QVERIFY(ResultDrawing::projectionPreview(p).empty());
    p.blend << "0";
    p.panelWidth = -1;
    QVERIFY(ResultDrawing::projectionPreview(p).empty());
    p.panelWidth = 1920;
    p.nodes.removeLast();
    QVERIFY(ResultDrawing::projectionPreview(p).empty());
    p.nodes = referenceGrid();
    p.nodes[3].removeLast();
    QVERIFY(ResultDrawing::projectionPreview(p).empty());
    ResultDrawing::Adjust a;
    // No nodes or blend widths were given, so even a valid method has nothing to draw and returns
    // an empty picture.
    a.method = 3;
    QVERIFY(ResultDrawing::adjustView(a).empty());
    QVERIFY(ResultDrawing::nodeOverlay(NodeGrid(), 2, 2, 0, 0).empty());
    // Text that is no number reads as no blend.
    p.nodes = referenceGrid();
    p.blend = QStringList{"wide", "0", "0", "0"};
    QCOMPARE(at(ResultDrawing::projectionPreview(p), 40, 75), red);
}

void tst_CalibrationResults::gridOverlayLines()
{
    // Lines are sampled one pixel before the multiples of 240 and 150, such as 7 * 240 - 1 = 1679.
    // The last ones thus fall on 1919 and 1199, the final column and row, and remain inside the
    // picture.
    const cv::Mat m = ResultDrawing::gridOverlay(1920, 1200);
    QCOMPARE(m.cols, 1920);
    QCOMPARE(m.rows, 1200);
    for (int x : {0, 239, 479, 1679, 1919})
        QCOMPARE(at(m, x, 600), white);
    for (int y : {0, 149, 299, 1049, 1199})
        QCOMPARE(at(m, 1000, y), white);
    QCOMPARE(at(m, 1917, 700), white); // 5 pixels thick
    QCOMPARE(at(m, 120, 75), black);
    QCOMPARE(at(m, 1910, 1190), black);
}

void tst_CalibrationResults::adjustViewByMethod()
{
    ResultDrawing::Adjust a;
    // One Adjust value is carried through all the cases below, so each case sets what it depends
    // on and inherits the rest.
    a.preview = preview(ResultDrawing::DefaultPattern, {"0", "0", "0", "0"});
    a.chosenRow = 3;
    a.chosenColumn = 5;

    a.method = 0; // no method: the nodes only
    cv::Mat m = ResultDrawing::adjustView(a);
    QCOMPARE(m.cols, 1920);
    QCOMPARE(at(m, 240, 150), white);
    // 12 pixels from the node's centre is outside a plain circle, while 13 pixels from the chosen
    // node is still inside its larger one.
    QCOMPARE(at(m, 252, 150), black);  // radius 10
    QCOMPARE(at(m, 1200, 450), yellow);
    QCOMPARE(at(m, 1213, 450), yellow); // radius 15
    QCOMPARE(at(m, 120, 150), black);   // no grid

    // The same point midway between two nodes was black without a method and is white now, so it
    // is the grid line that is being seen.
    a.method = 3; // Stacking: grid in 2-pixel lines
    // A panel width of 1280 must not change the size: for this method the picture keeps its 1920
    // columns, whereas Screen Alignment below follows the panel's height.
    a.preview.panelWidth = 1280;       // whatever the panel
    m = ResultDrawing::adjustView(a);
    QCOMPARE(m.cols, 1920);
    QCOMPARE(at(m, 120, 150), white);

    a.method = 1; // Screen Alignment on a 1920 x 1080 panel
    a.preview.panelHeight = 1080;
    a.preview.panelWidth = 1920;
    // White nodes would vanish on this pattern's white area, so nodes and cell outlines turn blue.
    // The outline appears in this view although the projection preview of the same pattern has
    // none.
    a.preview.pattern = ResultDrawing::PureColourPattern;
    m = ResultDrawing::adjustView(a);
    QCOMPARE(m.rows, 1080);
    QCOMPARE(at(m, 240, 150), blue);    // nodes blue on white
    QCOMPARE(at(m, 1200, 450), yellow);
    QCOMPARE(at(m, 120, 75), white);
    QCOMPARE(at(m, 120, 300), blue);    // cell outline

    // No node has row and column 999, which stands for nothing chosen; the node that was yellow
    // goes back to the common colour.
    a.chosenRow = a.chosenColumn = 999;
    m = ResultDrawing::adjustView(a);
    QCOMPARE(at(m, 1200, 450), blue);
}

void tst_CalibrationResults::nodeOverlayCorners()
{
    const NodeGrid g = shrunkGrid();
    // With the shrunk grid the outer corners lie well inside the picture at 480 or 1440 and 300 or
    // 900. Row 0, column 1 is the chosen corner, so the top right one is yellow.
    cv::Mat m = ResultDrawing::nodeOverlay(g, 2, 2, 0, 1);
    QCOMPARE(at(m, 480, 300), white);
    QCOMPARE(at(m, 1440, 300), yellow);
    QCOMPARE(at(m, 1440, 900), white);
    QCOMPARE(at(m, 600, 301), white); // 5-pixel line
    m = ResultDrawing::nodeOverlay(g, 2, 2, 99, 99);
    QCOMPARE(at(m, 1440, 300), white);
    m = ResultDrawing::nodeOverlay(g, 0, 0, 0, 0);
    // Five pixels outside the corner in both directions no grid line reaches, so a circle is all
    // that could colour this point. With zero rows and columns there is none, while the grid
    // itself is still drawn.
    QCOMPARE(at(m, 475, 295), black); // no corner circle
    QCOMPARE(at(m, 480, 300), white); // the grid
}

void tst_CalibrationResults::layoutCorners()
{
    const NodeGrid g = shrunkGrid();
    cv::Mat m(1200, 1920, CV_8UC3, cv::Scalar(0, 0, 0));
    // Projector at the top-right of a 2 x 2 layout holds the top-right corner.
    ResultDrawing::drawLayoutCorners(m, g, QPoint(1, 0), 2, 2, 0, 1);
    QCOMPARE(at(m, 1440, 300), yellow);
    QCOMPARE(at(m, 480, 300), black);
    QCOMPARE(at(m, 1440, 900), black);
    // A single row: its left projector holds both left corners; nothing
    // marked while none is chosen.
    m.setTo(cv::Scalar(0, 0, 0));
    ResultDrawing::drawLayoutCorners(m, g, QPoint(0, 0), 1, 2, 99, 99);
    // countNonZero accepts a single channel, so the picture is viewed as one channel of three
    // times the width. Zero then means that no colour was drawn anywhere.
    QCOMPARE(cv::countNonZero(m.reshape(1)), 0);
    ResultDrawing::drawLayoutCorners(m, g, QPoint(0, 0), 1, 2, 1, 0);
    // Once a corner is chosen, the projector's other corner appears too, in blue. With one row,
    // the left projector owns the top and the bottom corner of its side but neither of the right
    // ones.
    QCOMPARE(at(m, 480, 300), blue);
    QCOMPARE(at(m, 480, 900), yellow);
    QCOMPARE(at(m, 1440, 300), black);
}

void tst_CalibrationResults::movesAreClamped_data()
{
    // Corners live in a 1920 x 1080 picture and nodes on the 1920 x 1200 panel, so the same move
    // down stops at 1079 for one and 1199 for the other: 1075 + 10 becomes 1079, 1195 + 10 becomes
    // 1199.
    QTest::addColumn<bool>("corner");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("step");
    QTest::addColumn<QPointF>("to");

    QTest::newRow("corner down to the picture's last row") << true << QPointF(100, 1075) << int(FineTuning::Down) << 10.0 << QPointF(100, 1079);
    QTest::newRow("corner up to 0") << true << QPointF(100, 4) << int(FineTuning::Up) << 10.0 << QPointF(100, 0);
    QTest::newRow("corner right to 1919") << true << QPointF(1915, 4) << int(FineTuning::Right) << 10.0 << QPointF(1919, 4);
    QTest::newRow("corner by a tenth") << true << QPointF(100, 100) << int(FineTuning::Left) << 0.1 << QPointF(99.9, 100);
    QTest::newRow("node left to 0") << false << QPointF(5, 600) << int(FineTuning::Left) << 10.0 << QPointF(0, 600);
    QTest::newRow("node down to 1199") << false << QPointF(5, 1195) << int(FineTuning::Down) << 10.0 << QPointF(5, 1199);
    QTest::newRow("node inside") << false << QPointF(500, 600) << int(FineTuning::Up) << 30.0 << QPointF(500, 570);
}

void tst_CalibrationResults::movesAreClamped()
{
    QFETCH(bool, corner);
    QFETCH(QPointF, from);
    QFETCH(int, direction);
    QFETCH(double, step);
    QFETCH(QPointF, to);
    const cv::Point2f p(float(from.x()), float(from.y()));
    const cv::Point2f r = corner ? FineTuning::moveCorner(p, FineTuning::Direction(direction), float(step))
                                 : FineTuning::moveNode(p, FineTuning::Direction(direction), float(step));
    // The points are floats and 99.9 has no exact float form, so the comparison needs a small
    // tolerance.
    QVERIFY(qAbs(r.x - to.x()) < 1e-3);
    QVERIFY(qAbs(r.y - to.y()) < 1e-3);
    // The offset is the first point minus the second, as a share of the panel width: (0 - 240) /
    // 1920 = -0.125. The sign matters, and swapping the arguments would turn it round.
    const cv::Point2f offset = FineTuning::nodeOffset(cv::Point2f(0, 600), cv::Point2f(240, 600));
    QCOMPARE(offset.x, -240.f / 1920.f);
    QCOMPARE(offset.y, 0.f);
}

void tst_CalibrationResults::nodeEntries()
{
    const QStringList entries = FineTuning::nodeEntries();
    // One entry for no node and then 9 * 9 nodes, row by row. A node's index is 1 + 9 * row +
    // column, so row 3, column 5 is at 33 and row 8, column 8 at 81.
    QCOMPARE(entries.size(), 82);
    QCOMPARE(entries.at(0), QStringLiteral("None"));
    // The blanks after the opening bracket and at the end belong to the entry; code that compares
    // or looks up these texts has to keep them.
    QCOMPARE(entries.at(33), QStringLiteral("( 3,5) "));
    int row = -1;
    int column = -1;
    QVERIFY(FineTuning::parseNodeEntry(entries.at(33), &row, &column));
    QCOMPARE(row, 3);
    QCOMPARE(column, 5);
    QVERIFY(FineTuning::parseNodeEntry(entries.at(81), &row, &column));
    QCOMPARE(row, 8);
    QCOMPARE(column, 8);
    // The bad texts cover an entry without a node, words, a row beyond 8, a missing column and a
    // letter for a number. Parsing has to refuse each of them rather than return a default node.
    for (const char *bad : {"None", "Left Top", "( 9,0) ", "(3)", "( a,1) "})
        QVERIFY2(!FineTuning::parseNodeEntry(QLatin1String(bad), &row, &column), bad);
    // Corner entries also count from 1, row by row with two to a row: 1 + 2 * row + column gives 4
    // for the last corner and 2 for the top right.
    QCOMPARE(FineTuning::cornerEntry(1, 1), 4);
    QCOMPARE(FineTuning::cornerEntry(0, 1), 2);
}

void tst_CalibrationResults::labelMapping_data()
{
    QTest::addColumn<QSize>("label");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPointF>("picture");

    // The picture keeps its shape inside the label. At 800 x 600 it is scaled by 800 / 1920, so it
    // is 450 high with 75 pixels free above and below. The centre maps to (300 - 75) * 2.4 = 540,
    // and positions in the free strips are held at row 0 or 1079.
    QTest::newRow("800 x 600: centre") << QSize(800, 600) << QPoint(400, 300) << QPointF(960, 540);
    QTest::newRow("800 x 600: top-left of the picture") << QSize(800, 600) << QPoint(0, 75) << QPointF(0, 0);
    QTest::newRow("800 x 600: above the picture") << QSize(800, 600) << QPoint(100, 10) << QPointF(240, 0);
    QTest::newRow("800 x 600: below the picture") << QSize(800, 600) << QPoint(100, 590) << QPointF(240, 1079);
    QTest::newRow("960 x 540: one to one by half") << QSize(960, 540) << QPoint(480, 270) << QPointF(960, 540);
    // Here the height is the limit: 1080 / 400 gives 2.7 picture pixels per label pixel, the
    // picture is about 711 wide and some 144 pixels stay free on each side.
    QTest::newRow("1000 x 400: picture fills the height") << QSize(1000, 400) << QPoint(500, 200) << QPointF(960, 540);
    QTest::newRow("1000 x 400: left of the picture") << QSize(1000, 400) << QPoint(10, 200) << QPointF(0, 540);
    QTest::newRow("1000 x 400: right edge of the picture")
        << QSize(1000, 400) << QPoint(500 + 355, 0) << QPointF(960 + 355 * 2.7, 0);
}

void tst_CalibrationResults::labelMapping()
{
    QFETCH(QSize, label);
    QFETCH(QPoint, position);
    QFETCH(QPointF, picture);
    const cv::Point2f p = FineTuning::labelToPicture(label, QSize(1920, 1080), position);
    QVERIFY2(qAbs(p.x - picture.x()) < 0.01 && qAbs(p.y - picture.y()) < 0.01,
             qPrintable(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y)));
}

void tst_CalibrationResults::cornerHits()
{
    const QList<QList<cv::Point2f>> corners{{cv::Point2f(960, 540), cv::Point2f(1500, 100)},
                                            {cv::Point2f(100, 1000), cv::Point2f(1500, 1000)}};
    int row = -1;
    int column = -1;
    // The point is 15 off in both directions and still hits, while 16 off along one axis misses.
    // The reach is therefore a square of 15 pixels each way, not a circle, whose radius would have
    // to exceed 21.
    QVERIFY(FineTuning::hitCorner(corners, cv::Point2f(975, 525), &row, &column));
    QCOMPARE(row, 0);
    QCOMPARE(column, 0);
    for (const cv::Point2f &miss : {cv::Point2f(976, 540), cv::Point2f(944, 540), cv::Point2f(960, 556)})
        QVERIFY(!FineTuning::hitCorner(corners, miss, &row, &column));
    // Corners on top of each other: the last in reading order is chosen.
    const QList<QList<cv::Point2f>> close{{cv::Point2f(500, 500), cv::Point2f(510, 500)},
                                          {cv::Point2f(900, 900), cv::Point2f(900, 900)}};
    // The point is 5 pixels from both corners of the first row, so distance can't decide between
    // them and the order does.
    QVERIFY(FineTuning::hitCorner(close, cv::Point2f(505, 500), &row, &column));
    QCOMPARE(row, 0);
    QCOMPARE(column, 1);
}

// Two projectors whose camera grids cover different halves of a picture:
// a target over both reaches the first, not the second.
void tst_CalibrationResults::remapStopsAtTheFirstUnreachableProjector()
{
    // Builds nine by nine evenly spaced points from a corner and a size. The multiplication by the
    // float width comes before the division by 8; dividing the column number first would be
    // integer division and give 0 up to column 7.
    auto gridOver = [](float x0, float y0, float w, float h) {
        Detection::PointMap cam;
        for (int r = 0; r < 9; ++r) {
            Detection::PointRow row;
            for (int c = 0; c < 9; ++c)
                row << cv::Point2f(x0 + w * c / 8, y0 + h * r / 8);
            cam << row;
        }
        return cam;
    };
    const Detection::PointMap reference = Detection::referenceNodes(9, 1920, 1200);
    const Detection::PointMap wide = gridOver(100, 100, 1700, 900);
    const Detection::PointMap narrow = gridOver(100, 100, 700, 900);
    // The corners are passed top left, top right, bottom left, bottom right. The target spans x
    // from 200 to 1500: inside the wide grid, which reaches 1800, but beyond the narrow one, which
    // ends at 800.
    const Detection::PointMap target = Detection::subdivideQuad(cv::Point2f(200, 200), cv::Point2f(1500, 200),
                                                                cv::Point2f(200, 900), cv::Point2f(1500, 900));
    FineTuning::Remap r = FineTuning::remapProjectors({wide, narrow}, {reference, reference}, {target, target}, 2,
                                                      reference);
    QVERIFY(!r.ok);
    // The index counts from 0, so this names the second projector and shows that the first one was
    // mapped without trouble.
    QCOMPARE(r.failed, 1);

    r = FineTuning::remapProjectors({wide, wide}, {reference, reference}, {target, target}, 2, reference);
    QVERIFY(r.ok);
    QCOMPARE(r.mapping.projectorNodes.size(), 2);
    // A success must deliver a complete grid for the last projector too, as the drawing functions
    // reject anything less.
    QVERIFY(ResultDrawing::isNodeGrid(r.mapping.projectorNodes.at(1)));
    QCOMPARE(int(r.mapping.offsets.at(0).size()), 81);
    // The target's corner (200, 200) lies at 100/1700 of the camera grid's
    // width: in the panel at 1920 * 100 / 1700.
    QVERIFY(qAbs(r.mapping.projectorNodes.at(0).at(0).at(0).x - 1920.f * 100 / 1700) < 0.5f);

    // Fewer grids than projectors: the missing one fails.
    r = FineTuning::remapProjectors({wide}, {reference}, {target}, 2, reference);
    QVERIFY(!r.ok);
    QCOMPARE(r.failed, 1);
}

// The keys held on the result page's view: what an arrow key does after a
// sequence of presses ("C" Ctrl, "A" Alt, "S" Shift) and releases ("~C"...).
void tst_CalibrationResults::fineTuneKeys_data()
{
    // The rules behind the rows: Ctrl turns on moving and ends choosing, Shift turns on choosing
    // and ends both moving and the tenth, Alt makes the step a tenth and ends choosing. Letting a
    // key go ends its own mode. The step is reported even where the action is none.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("action");
    QTest::addColumn<double>("step");
    using A = FineTuneState::KeyAction;
    QTest::newRow("arrow alone") << "" << int(A::None) << 4.0;
    QTest::newRow("ctrl moves") << "C" << int(A::Move) << 4.0;
    QTest::newRow("alt makes a tenth") << "C A" << int(A::Move) << 0.4;
    QTest::newRow("alt before ctrl") << "A C" << int(A::Move) << 0.4;
    QTest::newRow("alt let go") << "C A ~A" << int(A::Move) << 4.0;
    QTest::newRow("ctrl let go") << "C ~C" << int(A::None) << 4.0;
    QTest::newRow("shift chooses") << "S" << int(A::Choose) << 4.0;
    // Ctrl and Alt are still held in this row, yet Shift wins as the latest press, and the step
    // goes back from 0.4 to the full 4.0.
    QTest::newRow("shift ends moving and the tenth") << "C A S" << int(A::Choose) << 4.0;
    QTest::newRow("ctrl ends choosing") << "S C" << int(A::Move) << 4.0;
    // Alt alone does not start moving; it ends the choosing and shrinks the step, and the arrow
    // then does nothing until Ctrl is pressed.
    QTest::newRow("alt ends choosing") << "S A" << int(A::None) << 0.4;
    QTest::newRow("shift let go") << "S ~S" << int(A::None) << 4.0;
}

void tst_CalibrationResults::fineTuneKeys()
{
    QFETCH(QString, keys);
    QFETCH(int, action);
    QFETCH(double, step);
    FineTuneState state;
    const QHash<QChar, int> codes{{'C', Qt::Key_Control}, {'A', Qt::Key_Alt}, {'S', Qt::Key_Shift}};
    // Skipping empty parts matters for the first row: its empty text must give no key presses at
    // all. In the others the last character names the key, with or without the release mark.
    for (const QString &k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool release = k.startsWith(QLatin1Char('~'));
        const FineTuneState::KeyResult r = state.key(codes.value(k.back()), !release, 4.0);
        if (release) // a release only lets go of its mode: it never acts
            QCOMPARE(int(r.action), int(FineTuneState::KeyAction::None));
    }
    // The arrow press is the probe: it shows which mode the sequence before it has left behind and
    // which step applies.
    const FineTuneState::KeyResult r = state.key(Qt::Key_Up, true, 4.0);
    QCOMPARE(int(r.action), action);
    QCOMPARE(r.step, step);
    // After a reset the arrow must do nothing even though the keys of the sequence were not let
    // go, so a mode can't outlive the reset.
    state.reset();
    QCOMPARE(int(state.key(Qt::Key_Up, true, 4.0).action), int(FineTuneState::KeyAction::None));
}

// Starts a core application without a GUI, so the suite runs where there is no display; tests
// added here can't use widgets or pixmaps. The moc file included below is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_CalibrationResults)
#include "tst_calibrationresults.moc"
