// The masking-project document: exact texts of both forms, what reading
// accepts (any JSON object, absent members empty) and what it refuses (another
// panel, a colour off the table, too many control points, a picture larger
// than the panel), and clamping onto the panel.
#include "masking/MaskDocument.h"
#include "maskscene/EdgeCurve.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Encodes a real picture of the given size, white with one black corner pixel. Tests use it
// wherever read must decode the bytes or judge their size, since bytes that are no picture come
// back empty.
QByteArray png(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A small document: a Bezier left edge with one control point, a locked
// natural top edge, default right and bottom edges, one bitmap.
MaskDocument sample()
{
    // The right and bottom edges are never touched, so their defaults show up in the exact text:
    // linear, colour 0, unlocked, both end points at 0,0.
    MaskDocument d;
    d.resolution = QSize(1920, 1200);
    d.edges[Masking::Left].lineType = Masking::Bezier;
    d.edges[Masking::Left].colorIndex = 3;
    d.edges[Masking::Left].start = QPoint(0, 0);
    d.edges[Masking::Left].end = QPoint(0, 1199);
    d.edges[Masking::Left].controls = {QPoint(40, 600)};
    // Tangents run parallel to the controls, one pair for each control point. The pair is stored
    // as x1, y1, x2, y2, so 30,500 is written as "c1" and 50,700 as "c2".
    d.edges[Masking::Left].tangents = {TangentPair{30, 500, 50, 700}};
    d.edges[Masking::Top].lineType = Masking::Nature;
    d.edges[Masking::Top].locked = true;
    d.edges[Masking::Top].colorIndex = 11;
    // This edge has a control point but no tangents, which is how a natural edge is written
    // without "c1" and "c2". Its start and end stay at 0,0.
    d.edges[Masking::Top].controls = {QPoint(960, 20)};
    d.bitmapLocked = true;
    // These bytes are no real picture. That is enough for writing, which only encodes them as
    // Base64, but a test that reads the document back has to replace them first.
    d.bitmaps << MaskBitmapRecord{QPoint(100, 100), QSize(2, 2), QByteArrayLiteral("PNGBYTES")};
    return d;
}

// Text that is no JSON object only logs a warning here. The empty object that root starts as is
// itself an acceptable mask, so after editing a literal in these tests look for the warning as
// well as the result.
QJsonObject parsed(const QByteArray &text)
{
    QJsonObject root;
    if (!MaskingJson::parseText(text, root))
        qWarning("no JSON object: %s", text.constData());
    return root;
}

} // namespace

// Each test builds its own documents and shares no state with the others, so they can run in any
// order or alone. A slot ending in _data supplies the rows for the test of the same name.
class tst_MaskDocument : public QObject
{
    Q_OBJECT
private slots:
    void compactTextIsExact();
    void fileTextIsIndentedAndSorted();
    void writeKeepsOtherMembers();
    void roundTrip();
    void anyObjectIsAMask();
    void refusals_data();
    void refusals();
    void offPanelPointsAreClamped();
    void craftedCurvesStayOnThePanel();
    void unknownTypeIsLinearWithoutTangents();
    void pictureOfThePanelSizeIsKept();
    void switchesTravelWithTheMask_data();
    void switchesTravelWithTheMask();
    void parseStopsAtZeroByte_data();
    void parseStopsAtZeroByte();
};

void tst_MaskDocument::compactTextIsExact()
{
    const QString text = MaskingJson::storeText(MaskingJson::toObject(sample()));
    // QJsonObject keeps its keys sorted, hence "Bottom" before "Left" although the edges are
    // filled in another order. The line settings are empty because the sample sets none of the
    // optional switches, while "Locked" is written for the bitmaps and for each edge whatever its
    // value. Renaming a key or adding a member that is written unconditionally breaks this text.
    const QString expected = QStringLiteral(
        R"({"Bitmap Mask":{"Pixmaps":[{"Data":"UE5HQllURVM=","Format":"PNG","Position":{"x":100,"y":100},)"
        R"("Size":{"height":2,"width":2}}],"Settings":{"Locked":true}},)"
        R"("Line Mask":{"Lines":{)"
        R"("Bottom":{"Color Index":0,"Locked":false,"Points":{"controls":[],"end":{"x":0,"y":0},"start":{"x":0,"y":0}},"Type":"Linear"},)"
        R"("Left":{"Color Index":3,"Locked":false,"Points":{"controls":[{"c1":{"x":30,"y":500},"c2":{"x":50,"y":700},"x":40,"y":600}],)"
        R"("end":{"x":0,"y":1199},"start":{"x":0,"y":0}},"Type":"Bezier"},)"
        R"("Right":{"Color Index":0,"Locked":false,"Points":{"controls":[],"end":{"x":0,"y":0},"start":{"x":0,"y":0}},"Type":"Linear"},)"
        R"("Top":{"Color Index":11,"Locked":true,"Points":{"controls":[{"x":960,"y":20}],"end":{"x":0,"y":0},"start":{"x":0,"y":0}},"Type":"Nature"}},)"
        R"("Settings":{}},"Resolution":{"height":1200,"width":1920}})");
    QCOMPARE(text, expected);
}

void tst_MaskDocument::fileTextIsIndentedAndSorted()
{
    MaskDocument d;
    d.resolution = QSize(640, 480);
    const QByteArray text = MaskingJson::fileText(MaskingJson::toObject(d));
    // The indent is four spaces a level, and an empty array or object still puts its closing
    // bracket on a line of its own. "Bitmap Mask" comes first because the keys are sorted.
    QVERIFY(text.startsWith("{\n    \"Bitmap Mask\": {\n        \"Pixmaps\": [\n        ],\n"
                            "        \"Settings\": {\n            \"Locked\": false\n        }\n    },\n"));
    // "Resolution" sorts last, so this also pins the end of the text: the closing brace of the
    // root followed by one newline.
    QVERIFY(text.contains("    \"Resolution\": {\n        \"height\": 480,\n        \"width\": 640\n    }\n}\n"));
    QVERIFY(text.contains("        \"Settings\": {\n        }\n"));
    // Linear edges carry no tangent handles.
    QVERIFY(!text.contains("\"c1\""));
}

void tst_MaskDocument::writeKeepsOtherMembers()
{
    // "Resolution" starts as a plain number to show that write replaces a member it owns, whatever
    // its type, while "Comment", which it does not know, survives.
    QJsonObject root{{QStringLiteral("Comment"), QStringLiteral("kept")}, {QStringLiteral("Resolution"), 1}};
    MaskDocument d;
    d.resolution = QSize(800, 600);
    MaskingJson::write(d, root);
    QCOMPARE(root.value(QStringLiteral("Comment")).toString(), QStringLiteral("kept"));
    QCOMPARE(root.value(QStringLiteral("Resolution")).toObject().value(QStringLiteral("width")).toInt(), 800);
}

void tst_MaskDocument::roundTrip()
{
    MaskDocument d = sample();
    // The sample's placeholder bytes would be dropped on reading, and the two texts below would
    // then differ in "Data". A real 2 x 2 picture matches the size already in the record.
    d.bitmaps.first().png = png(QSize(2, 2));
    MaskDocument back;
    QCOMPARE(MaskingJson::read(parsed(MaskingJson::fileText(MaskingJson::toObject(d))), QSize(1920, 1200), back),
             MaskingJson::ReadResult::Ok);
    // Comparing the stored texts covers each member that is written, without needing a comparison
    // operator for the document.
    QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(back)), MaskingJson::storeText(MaskingJson::toObject(d)));
}

// Members of the wrong type count as absent, as with the number 7 for "Line Mask" or an object in
// place of the "Pixmaps" array. A resolution of 0 x 0 counts as not given, so the panel size
// passed to read is used.
void tst_MaskDocument::anyObjectIsAMask()
{
    // Absent members: the view's panel, four default edges, no bitmaps.
    for (const QByteArray &text : {QByteArray("{}"), QByteArray(R"({"Resolution":{"width":0,"height":0}})"),
                                   QByteArray(R"({"Line Mask":7,"Bitmap Mask":{"Pixmaps":{}}})")}) {
        MaskDocument out;
        // Set beforehand so that the check below proves read resets the flag rather than leaving
        // the caller's value in place.
        out.bitmapLocked = true;
        QCOMPARE(MaskingJson::read(parsed(text), QSize(1280, 800), out), MaskingJson::ReadResult::Ok);
        QCOMPARE(out.resolution, QSize(1280, 800));
        QVERIFY(out.bitmaps.isEmpty());
        QVERIFY(!out.bitmapLocked);
        for (const MaskEdgeRecord &e : out.edges) {
            QCOMPARE(e.lineType, int(Masking::Linear));
            QVERIFY(e.controls.isEmpty());
        }
    }
}

void tst_MaskDocument::refusals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("result");
    // Wraps the members in a document with only a top edge. The four closing braces match the
    // root, "Line Mask", "Lines" and "Top".
    const auto edge = [](const QByteArray &members) {
        return QByteArray(R"({"Line Mask":{"Lines":{"Top":{)") + members + "}}}}";
    };
    // Builds 32 control points with x running from 0 to 310 in steps of 10, one more than an edge
    // may have.
    QByteArray controls = "[";
    for (int i = 0; i < 32; ++i)
        controls += QByteArray(i ? "," : "") + "{\"x\":" + QByteArray::number(i * 10) + ",\"y\":5}";
    controls += "]";
    QByteArray thirtyOne = controls;
    // Cuts out the last point, the one at x 310, together with the comma before it. What remains
    // is valid JSON with 31 points, the largest number accepted.
    thirtyOne.replace(",{\"x\":310,\"y\":5}", "");
    // One pixel wider than the 1280 x 800 panel used by the test, with a height well within it, so
    // the width alone causes the refusal. The picture below has exactly the panel's size and must
    // pass.
    const QByteArray big = png(QSize(1281, 10)).toBase64();
    const QByteArray fits = png(QSize(1280, 800)).toBase64();
    QTest::newRow("other panel") << QByteArray(R"({"Resolution":{"width":3840,"height":2160}})")
                                 << int(MaskingJson::ReadResult::OtherPanel);
    // The width matches the panel, but a missing height does not fall back to the panel's. Only a
    // resolution that is wholly absent or 0 x 0 does that.
    QTest::newRow("width only") << QByteArray(R"({"Resolution":{"width":1280}})")
                                << int(MaskingJson::ReadResult::OtherPanel);
    QTest::newRow("colour 12") << edge(R"("Color Index":12)") << int(MaskingJson::ReadResult::BadColor);
    QTest::newRow("colour -1") << edge(R"("Color Index":-1)") << int(MaskingJson::ReadResult::BadColor);
    // Colour is stricter than the members that fall back to a default: a value that is no number
    // is refused instead of being read as colour 0. Valid indexes run from 0 to 11, as the rows
    // around this one show.
    QTest::newRow("colour text") << edge(R"("Color Index":"red")") << int(MaskingJson::ReadResult::BadColor);
    QTest::newRow("colour 11") << edge(R"("Color Index":11)") << int(MaskingJson::ReadResult::Ok);
    QTest::newRow("32 controls") << edge(R"("Points":{"controls":)" + controls + "}")
                                 << int(MaskingJson::ReadResult::TooManyControls);
    QTest::newRow("31 controls") << edge(R"("Points":{"controls":)" + thirtyOne + "}")
                                 << int(MaskingJson::ReadResult::Ok);
    QTest::newRow("picture wider than the panel")
        << QByteArray(R"({"Bitmap Mask":{"Pixmaps":[{"Data":")" + big + "\"}]}}")
        << int(MaskingJson::ReadResult::PictureTooLarge);
    QTest::newRow("picture of the panel") << QByteArray(R"({"Bitmap Mask":{"Pixmaps":[{"Data":")" + fits + "\"}]}}")
                                          << int(MaskingJson::ReadResult::Ok);
}

void tst_MaskDocument::refusals()
{
    QFETCH(QByteArray, text);
    QFETCH(int, result);
    // Starts from a filled document, so that a refusal which had already stored part of the new
    // mask would change the text compared below. Callers can thus keep their current mask when
    // read refuses.
    MaskDocument out = sample();
    const QString before = MaskingJson::storeText(MaskingJson::toObject(out));
    QCOMPARE(int(MaskingJson::read(parsed(text), QSize(1280, 800), out)), result);
    if (result != int(MaskingJson::ReadResult::Ok))
        QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(out)), before); // untouched
}

void tst_MaskDocument::offPanelPointsAreClamped()
{
    // On a 1920 x 1200 panel x is limited to 0..1919 and y to 0..1199. The start -12,-3 becomes
    // 0,0, the end 99999,12345678 becomes 1919,1199, and the control 5000,-1 becomes 1919,0.
    // Positions off the panel are corrected, not refused.
    const QByteArray text = R"({"Line Mask":{"Lines":{"Right":{"Points":{
        "start":{"x":-12,"y":-3},"end":{"x":99999,"y":12345678},
        "controls":[{"x":5000,"y":-1},{"x":1.5,"y":7}]}}}},
        "Bitmap Mask":{"Pixmaps":[{"Position":{"x":-40,"y":2000},"Data":"bm90IGEgcGljdHVyZQ=="}]}})";
    MaskDocument out;
    QCOMPARE(MaskingJson::read(parsed(text), QSize(1920, 1200), out), MaskingJson::ReadResult::Ok);
    const MaskEdgeRecord &e = out.edges[Masking::Right];
    QCOMPARE(e.start, QPoint(0, 0));
    QCOMPARE(e.end, QPoint(1919, 1199));
    // A fraction is no pixel: it reads as 0.
    QCOMPARE(e.controls, (QList<QPoint>{QPoint(1919, 0), QPoint(0, 7)}));
    // The bitmap whose data is no picture is kept without bytes: the view adds nothing for it.
    QCOMPARE(out.bitmaps.size(), 1);
    // The position is clamped by the same rule as the edge points, so -40,2000 becomes 0,1199,
    // even though the bitmap has no usable picture.
    QCOMPARE(out.bitmaps.first().position, QPoint(0, 1199));
    QVERIFY(out.bitmaps.first().png.isEmpty());
}

// A crafted project: a natural top edge whose points run back and forth and
// a Bezier left edge with tangents far off the panel. What the editor draws
// and masks of them stays on the panel.
void tst_MaskDocument::craftedCurvesStayOnThePanel()
{
    // The five natural control points jump between the left and right sides, which would make an
    // unchecked spline overshoot. The tangents of two thousand million are near the limit of a
    // 32-bit int, so arithmetic on unclamped values could overflow.
    const QByteArray text = R"({"Line Mask":{"Lines":{
        "Top":{"Type":"Nature","Points":{"start":{"x":0,"y":0},"end":{"x":1919,"y":0},
            "controls":[{"x":1900,"y":1190},{"x":10,"y":5},{"x":1910,"y":1195},{"x":5,"y":1199},{"x":1919,"y":0}]}},
        "Left":{"Type":"Bezier","Points":{"start":{"x":0,"y":0},"end":{"x":0,"y":1199},
            "controls":[{"x":40,"y":600,"c1":{"x":-2000000000,"y":-2000000000},"c2":{"x":2000000000,"y":2000000000}}]}}}}})";
    const QSize panel(1920, 1200);
    MaskDocument out;
    QCOMPARE(MaskingJson::read(parsed(text), panel, out), MaskingJson::ReadResult::Ok);
    const TangentPair t = out.edges[Masking::Left].tangents.value(0);
    // Tangent handles may lie off the panel, but by no more than about one panel size on each
    // side: x from -1920 to 3839 and y from -1200 to 2399.
    const QRect near(-panel.width(), -panel.height(), 3 * panel.width(), 3 * panel.height());
    QVERIFY(near.contains(QPoint(t.x1, t.y1)) && near.contains(QPoint(t.x2, t.y2)));
    // The last pixel is at width - 1 and height - 1, so the rectangle ends at 1919,1199.
    // QRectF::contains accepts points on the border but is false for a rectangle without width or
    // height, so an empty curve fails the checks below too.
    const QRectF onPanel(0, 0, panel.width() - 1, panel.height() - 1);
    for (int side : {int(Masking::Top), int(Masking::Left)}) {
        const MaskEdgeRecord &r = out.edges[side];
        EdgeCurve curve(Masking::EdgeType(side), panel);
        curve.setStartPoint(r.start);
        curve.setEndPoint(r.end);
        curve.setLineType(r.lineType);
        // Only a Bezier edge has tangents to hand over; for the natural edge the null pointer says
        // there are none.
        curve.setControlPoints(r.controls, r.lineType == Masking::Bezier ? &r.tangents : nullptr);
        // The points and the line type are all set before the rebuild, and the polygon and fill
        // path are read only after it.
        curve.rebuild();
        const QRectF drawn = curve.samplePolygon().boundingRect();
        QVERIFY2(onPanel.contains(drawn), qPrintable(QStringLiteral("side %1: %2,%3 %4x%5").arg(side)
                                                     .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        // The identity transform leaves the path in panel coordinates, so it can be compared with
        // the same rectangle as the drawn curve.
        const QRectF fill = curve.fillPath(QPoint(0, 0), QPoint(0, 0), QTransform()).boundingRect();
        QVERIFY(onPanel.contains(fill));
    }
}

void tst_MaskDocument::unknownTypeIsLinearWithoutTangents()
{
    // An unknown type name falls back to linear instead of refusing the document. The handles
    // given with the control point are then dropped, so they do not reappear when the mask is
    // written again.
    const QByteArray text = R"({"Line Mask":{"Lines":{"Bottom":{"Type":"Spline","Points":{
        "controls":[{"x":5,"y":6,"c1":{"x":1,"y":2},"c2":{"x":3,"y":4}}]}}}}})";
    MaskDocument out;
    QCOMPARE(MaskingJson::read(parsed(text), QSize(1920, 1200), out), MaskingJson::ReadResult::Ok);
    QCOMPARE(out.edges[Masking::Bottom].lineType, int(Masking::Linear));
    QVERIFY(out.edges[Masking::Bottom].tangents.isEmpty());
    QVERIFY(!MaskingJson::storeText(MaskingJson::toObject(out)).contains(QLatin1String("c1")));
}

void tst_MaskDocument::pictureOfThePanelSizeIsKept()
{
    MaskDocument d;
    d.resolution = QSize(64, 32);
    // The size limit includes the panel's own size: 64 x 32 fits a 64 x 32 panel. The bytes must
    // come back identical, which means read checks the picture but does not encode it anew.
    d.bitmaps << MaskBitmapRecord{QPoint(3, 4), QSize(64, 32), png(QSize(64, 32))};
    MaskDocument out;
    QCOMPARE(MaskingJson::read(MaskingJson::toObject(d), QSize(64, 32), out), MaskingJson::ReadResult::Ok);
    QCOMPARE(out.bitmaps.first().size, QSize(64, 32));
    QCOMPARE(out.bitmaps.first().png, d.bitmaps.first().png);
}

// The switches decide what the masked image shows: written, they read back
// as they were; a document without them (or with something else than true or
// false) leaves them unset, so the reader keeps its own.
void tst_MaskDocument::switchesTravelWithTheMask_data()
{
    QTest::addColumn<QByteArray>("lineSettings");
    QTest::addColumn<QByteArray>("edge");
    QTest::addColumn<QByteArray>("bitmapSettings");
    QTest::addColumn<int>("lineActive"); // -1 unset, 0 false, 1 true
    QTest::addColumn<int>("lineInvert");
    QTest::addColumn<int>("topEnabled");
    QTest::addColumn<int>("bitmapActive");
    QTest::addColumn<int>("bitmapInvert");
    QTest::newRow("all given") << QByteArray(R"({"Active":false,"Invert":true})") << QByteArray(R"({"Enabled":false})")
                               << QByteArray(R"({"Locked":true,"Active":false,"Invert":true})") << 0 << 1 << 0 << 0 << 1;
    QTest::newRow("older document") << QByteArray("{}") << QByteArray(R"({"Locked":true})")
                                    << QByteArray(R"({"Locked":true})") << -1 << -1 << -1 << -1 << -1;
    // No conversion takes place: 0, 1, null, a string and an array holding true all leave the
    // switch unset.
    QTest::newRow("not switches") << QByteArray(R"({"Active":0,"Invert":"yes"})") << QByteArray(R"({"Enabled":null})")
                                  << QByteArray(R"({"Active":[true],"Invert":1})") << -1 << -1 << -1 << -1 << -1;
}

void tst_MaskDocument::switchesTravelWithTheMask()
{
    QFETCH(QByteArray, lineSettings);
    QFETCH(QByteArray, edge);
    QFETCH(QByteArray, bitmapSettings);
    QFETCH(int, lineActive);
    QFETCH(int, lineInvert);
    QFETCH(int, topEnabled);
    QFETCH(int, bitmapActive);
    QFETCH(int, bitmapInvert);
    // The settings and the edge are spliced in as raw JSON, so a row can hold values that the
    // writer itself would never produce.
    const QByteArray text = R"({"Line Mask":{"Settings":)" + lineSettings + R"(,"Lines":{"Top":)" + edge
                            + R"(}},"Bitmap Mask":{"Settings":)" + bitmapSettings + "}}";
    // A negative want demands that the switch is unset; otherwise it must be set and equal to
    // want. Unset and false are different results, so has_value is checked before the value.
    const auto expect = [](const std::optional<bool> &v, int want) {
        return want < 0 ? !v.has_value() : v.has_value() && *v == (want == 1);
    };
    MaskDocument out;
    QCOMPARE(MaskingJson::read(parsed(text), QSize(1920, 1200), out), MaskingJson::ReadResult::Ok);
    QVERIFY(expect(out.lineActive, lineActive));
    QVERIFY(expect(out.lineInvert, lineInvert));
    QVERIFY(expect(out.edges[Masking::Top].enabled, topEnabled));
    // No row mentions the left edge, so its switch must stay unset even when the top edge has one.
    QVERIFY(!out.edges[Masking::Left].enabled.has_value());
    QVERIFY(expect(out.bitmapActive, bitmapActive));
    QVERIFY(expect(out.bitmapInvert, bitmapInvert));
    // Written and read again: the same switches, given or not.
    MaskDocument back;
    QCOMPARE(MaskingJson::read(parsed(MaskingJson::fileText(MaskingJson::toObject(out))), QSize(1920, 1200), back),
             MaskingJson::ReadResult::Ok);
    // Equal texts alone would not be enough: an unset switch written out as false would give the
    // same text both times. The checks after this one catch that.
    QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(back)), MaskingJson::storeText(MaskingJson::toObject(out)));
    QVERIFY(expect(back.lineActive, lineActive));
    QVERIFY(expect(back.edges[Masking::Top].enabled, topEnabled));
    QVERIFY(expect(back.bitmapInvert, bitmapInvert));
}

void tst_MaskDocument::parseStopsAtZeroByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::newRow("object") << QByteArray("{\"a\":1}") << true;
    static const char zeroThenRubbish[] = "{\"a\":1}\0\xff\xfe garbage";
    // The length is passed explicitly because the constructor would otherwise stop at the first
    // zero byte and the rubbish would never reach the parser. One is subtracted to leave out the
    // literal's own terminator.
    QTest::newRow("zero byte then rubbish") << QByteArray(zeroThenRubbish, int(sizeof zeroThenRubbish) - 1) << true;
    QTest::newRow("empty") << QByteArray() << false;
    // Valid JSON, but the root must be an object.
    QTest::newRow("array") << QByteArray("[1,2]") << false;
    QTest::newRow("truncated") << QByteArray("{\"a\":") << false;
    // The eight bytes include the zero. Parsing stops there and sees only the opening brace and
    // the key, which is a truncated object, so the complete-looking rest does not help.
    QTest::newRow("zero byte inside") << QByteArray("{\"a\"\0:1}", 8) << false;
}

void tst_MaskDocument::parseStopsAtZeroByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QJsonObject root{{QStringLiteral("before"), true}};
    QCOMPARE(MaskingJson::parseText(bytes, root), ok);
    if (ok)
        QCOMPARE(root.value(QStringLiteral("a")).toInt(), 1);
}

// Runs without a GUI application, so no display is needed. QImage works that way, but tests added
// here must not use widgets or QPixmap.
QTEST_GUILESS_MAIN(tst_MaskDocument)
#include "tst_maskdocument.moc"
