// The SurfaceMesh element: the stand-alone file's bytes, the version 2.0
// and 1.0 readers, element matching and the cut after the end tag.

#include <QtTest>

#include "warp/SurfaceMeshXml.h"

using namespace SurfaceMeshXml;

namespace {

// Builds the mesh that the layout, xmllint and round-trip tests start from. The table is 78 lines
// of 1024 characters, each filled with one letter from a to f in turn, then a short last line, so
// a lost or displaced line shows. The head ends in a newline, which the writer has to drop, and
// coordinate stays empty.
Mesh sampleMesh()
{
    Mesh m;
    m.ip = QStringLiteral("192.168.0.100");
    m.slot = 1;
    m.dctType = 1;
    m.screenWidth = 1920;
    m.screenHeight = 1200;
    m.screenType = QStringLiteral("flat");
    m.rows = 5;
    m.columns = 5;
    m.head = QStringLiteral("CWF10270066000000000000000000006\n");
    QStringList data;
    for (int i = 0; i < 78; ++i)
        data << QString(1024, QLatin1Char('a' + i % 6));
    data << QStringLiteral("1c2d");
    m.data = data.join(QLatin1Char('\n'));
    return m;
}

// One element in project-file form.
QString element(const QString &ip, const QString &slot, const QString &type, const QString &version,
                const QString &head, int rows = 3)
{
    // Passing three values to one arg call replaces the markers in a single pass, so a value that
    // contains a percent sign and a digit is not taken for a marker.
    QString attrs = QStringLiteral("version=\"%1\" ip=\"%2\" slot=\"%3\"").arg(version, ip, slot);
    if (!type.isNull())
        attrs += QStringLiteral(" dct_type=\"%1\"").arg(type);
    // The second marker appears twice, so rows sets both counts and the grid is square. A null
    // type leaves dct_type out altogether, whereas an empty string would write an empty attribute.
    return QStringLiteral("<SurfaceMesh %1><ScreenGeo height=\"1200\" width=\"1920\" type=\"flat\"/>"
                          "<Grids rows=\"%2\" columns=\"%2\"/><DCT_Head>%3</DCT_Head><DCT_Data>d</DCT_Data>"
                          "<Coordinate/></SurfaceMesh>")
        .arg(attrs)
        .arg(rows)
        .arg(head);
}

// Puts the elements below a document element, so a reader has to search for SurfaceMesh and cannot
// expect it at the root.
QString project(const QStringList &elements)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Beamdesk version=\"1.0\">")
           + elements.join(QString()) + QStringLiteral("</Beamdesk>\n");
}

} // namespace

// documentBytes writes a mesh, and the readers find it again by address and slot; readVersion2
// also asks for the type. Text with something after its end tag goes through cutAfterEndTag first,
// since a parser would stop at the rest. readVersion2 returns the table as texts, readVersion1 a
// list of node offsets.
class TestSurfaceMeshXml : public QObject
{
    Q_OBJECT

private slots:
    void standAloneFileLayout()
    {
        const QByteArray bytes = documentBytes(sampleMesh(), true);
        // Equal counts mean that no bare line feed is left, not even inside the table, whose lines
        // were joined with a plain newline.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        // Each piece keeps its carriage return, and the final newline leaves an empty piece at the
        // end.
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.value(0), QByteArray("<?xml version=\"1.0\"?>\r"));
        QCOMPARE(lines.value(1),
                 QByteArray("<SurfaceMesh version=\"2.0\" ip=\"192.168.0.100\" slot=\"1\" dct_type=\"1\">\r"));
        QCOMPARE(lines.value(2), QByteArray("    <ScreenGeo height=\"1200\" width=\"1920\" type=\"flat\"/>\r"));
        QCOMPARE(lines.value(3), QByteArray("    <Grids rows=\"5\" columns=\"5\"/>\r"));
        QCOMPARE(lines.value(4), QByteArray("    <DCT_Head>CWF10270066000000000000000000006</DCT_Head>\r"));
        // Data begins right behind the tag and its further lines have no indentation, because
        // added spaces would become part of the text.
        QCOMPARE(lines.value(5), "    <DCT_Data>" + QByteArray(1024, 'a') + "\r");
        // Pieces 5 to 82 are the 78 full lines. The last one has i = 77, and 77 % 6 = 5 gives f.
        QCOMPARE(lines.value(82), QByteArray(1024, 'a' + 77 % 6) + "\r");
        QCOMPARE(lines.value(83), QByteArray("1c2d</DCT_Data>\r"));
        QCOMPARE(lines.value(84), QByteArray("    <Coordinate/>\r"));
        QCOMPARE(lines.value(85), QByteArray("</SurfaceMesh>\r"));
        // 86 lines and the empty piece after them.
        QCOMPARE(lines.size(), 87);
        QVERIFY(lines.last().isEmpty());

        // Without the table only the screen, the grid and the node section remain.
        const QByteArray bare = documentBytes(sampleMesh(), false);
        QVERIFY(!bare.contains("DCT_Head"));
        QVERIFY(!bare.contains("DCT_Data"));
        QVERIFY(bare.contains("<Coordinate/>"));
    }

    // Lets an independent parser read the file. The program has to be installed: if it cannot
    // start, waitForFinished returns false and the test fails.
    void xmllintAcceptsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mesh.xml"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(documentBytes(sampleMesh(), true));
        // Closing writes out what QFile still buffers, so xmllint sees the whole file.
        f.close();
        QProcess lint;
        // The expression finds the element only when all three attributes are present. Otherwise
        // it yields an empty text, which the last comparison catches.
        lint.start(QStringLiteral("xmllint"),
                   {QStringLiteral("--xpath"), QStringLiteral("string(/SurfaceMesh[@ip][@slot][@dct_type]/@ip)"), path});
        QVERIFY(lint.waitForFinished(10000));
        QCOMPARE(lint.exitCode(), 0);
        QCOMPARE(lint.readAllStandardOutput().trimmed(), QByteArray("192.168.0.100"));
    }

    void roundTrip()
    {
        Mesh m = sampleMesh();
        m.screenType = QStringLiteral("curve");
        m.coordinate = QStringLiteral("02ff\n0011\n2233");
        // The slot comes before the type. The size of -1 by -1 is the fallback for elements
        // without their own, so the 1920 by 1200 expected below must come from the file.
        const Version2 r = readVersion2(QString::fromUtf8(documentBytes(m, true)), m.ip, 1, 1, QSize(-1, -1));
        QVERIFY(!r.error.failed);
        QVERIFY(r.used);
        QCOMPARE(r.version, QStringLiteral("2.0"));
        QCOMPARE(r.mesh.rows, 5);
        QCOMPARE(r.mesh.columns, 5);
        QCOMPARE(r.mesh.screenWidth, 1920);
        QCOMPARE(r.mesh.screenHeight, 1200);
        QCOMPARE(r.mesh.screenType, QStringLiteral("curve"));
        QCOMPARE(r.mesh.head, m.head.trimmed());
        // An XML parser turns a carriage return and line feed into one line feed, so the text
        // equals the original although the file holds both.
        QCOMPARE(r.mesh.data, m.data);
        QCOMPARE(r.mesh.coordinate, m.coordinate);
        // Joined, the texts give back the warp text's lines.
        const QStringList lines = warpTextLines(r.mesh.head, r.mesh.data, r.mesh.coordinate);
        // One head line, 79 data lines and 3 coordinate lines: index 79 is the last of the data
        // and 80 the first coordinate.
        QCOMPARE(lines.size(), 1 + 79 + 3);
        QCOMPARE(lines.at(79), QStringLiteral("1c2d"));
        QCOMPARE(lines.at(80), QStringLiteral("02ff"));
    }

    void matchingElements_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("head");
        const QString ip = QStringLiteral("10.0.0.5");
        QTest::newRow("the editor's element among others")
            << project({element(QStringLiteral("10.0.0.6"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2.0"), QStringLiteral("other ip")),
                        element(ip, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2.0"), QStringLiteral("other slot")),
                        element(ip, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2.0"), QStringLiteral("other type")),
                        element(ip, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2.0"), QStringLiteral("mine"))})
            << true << "2.0" << "mine";
        QTest::newRow("the later of two wins")
            << project({element(ip, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2.0"), QStringLiteral("first")),
                        element(ip, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2.0"), QStringLiteral("second"))})
            << true << "2.0" << "second";
        // Address and slot match and only the type differs, so the version is reported although
        // nothing is loaded.
        QTest::newRow("version 2.0 of another type is not loaded")
            << project({element(ip, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2.0"), QStringLiteral("x"))})
            << false << "2.0" << "";
        QTest::newRow("no dct_type is never loaded")
            << project({element(ip, QStringLiteral("1"), QString(), QStringLiteral("1.0"), QStringLiteral("x"))})
            << false << "1.0" << "";
        QTest::newRow("version 1.0 with the type is not loaded")
            << project({element(ip, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1.0"), QStringLiteral("x"))})
            << false << "1.0" << "";
        // This address is the wanted one with a digit added, so a comparison of the beginning
        // alone would match wrongly.
        QTest::newRow("no element of the address")
            << project({element(QStringLiteral("10.0.0.50"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2.0"), QStringLiteral("x"))})
            << false << "" << "";
    }

    void matchingElements()
    {
        QFETCH(QString, text);
        QFETCH(bool, used);
        QFETCH(QString, version);
        QFETCH(QString, head);
        const Version2 r = readVersion2(text, QStringLiteral("10.0.0.5"), 1, 1, QSize(1920, 1200));
        QVERIFY(!r.error.failed);
        QCOMPARE(r.used, used);
        QCOMPARE(r.version, version);
        // In these rows a version is filled in exactly when an element matched by address, whether
        // or not it was then loaded.
        QCOMPARE(r.addressMatched, !version.isEmpty());
        // A rejected element must leave the head empty; with two usable ones, the text of the
        // later one stands.
        QCOMPARE(r.mesh.head, head);
    }

    void screenAndGridDefaults()
    {
        const QString text = QStringLiteral("<SurfaceMesh version=\"2.0\" ip=\"a\" slot=\"2\" dct_type=\"4\">"
                                            "<ScreenGeo height=\"-1\" width=\"-1\" type=\"curve\"/>"
                                            "<DCT_Head/><DCT_Data/><Coordinate/></SurfaceMesh>");
        // The -1 by -1 in the text counts as no size, so the size passed in is used. There is no
        // Grids element, which gives 3 by 3.
        const Version2 r = readVersion2(text, QStringLiteral("a"), 2, 4, QSize(3840, 2160));
        QVERIFY(r.used);
        QCOMPARE(r.mesh.screenWidth, 3840);
        QCOMPARE(r.mesh.screenHeight, 2160);
        QCOMPARE(r.mesh.rows, 3);
        QCOMPARE(r.mesh.columns, 3);
        QVERIFY(r.mesh.head.isEmpty());
    }

    void cutAfterTheEndTag_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parses");
        const QString mesh = element(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2.0"), QStringLiteral("h"));
        // The escape ends before the g, which is no hex digit. Both the control character and the
        // open bracket would make parsing fail if they were not cut off.
        QTest::newRow("bytes after the last SurfaceMesh end tag") << "DPF1.xml" << mesh + QStringLiteral("\x01garbage<") << true;
        // The file suffix is matched by case. The end tag looked for is then not in this text, so
        // the junk stays behind the element and parsing fails.
        QTest::newRow("upper-case XML cuts at the project's end tag") << "DPF1.XML" << mesh + QStringLiteral("junk") << false;
        QTest::newRow("project file") << "wall.bdk" << project({mesh}) + QStringLiteral("tail<<") << true;
        // Nothing can be cut here, and the unclosed element is an error of its own.
        QTest::newRow("no end tag") << "x.xml" << QStringLiteral("<SurfaceMesh ip=\"a\">") << false;
        // The project store writes into a project whatever its document
        // element is called; the element it wrote reads back.
        QTest::newRow("project whose document element has another name")
            << "hall.bdk" << QStringLiteral("<Hall>") + mesh + QStringLiteral("</Hall>") << true;
    }

    void cutAfterTheEndTag()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        QFETCH(bool, parses);
        // The text of the hall.bdk row does not contain the project's usual end tag. It must come
        // back whole, closing tag included, or it would no longer parse.
        const QString cut = cutAfterEndTag(text, endTagFor(fileName));
        const Version2 r = readVersion2(cut, QStringLiteral("a"), 1, 1, QSize());
        QCOMPARE(!r.error.failed, parses);
        // The element in each row that parses has address a, slot 1 and type 1, so it must also be
        // loaded.
        QCOMPARE(r.used, parses);
    }

    void versionOneReader()
    {
        // The first vertex has its position as a direct child, the second one level deeper, and
        // both have to be found. The second also has an x that is not a number.
        const QString text = QStringLiteral(
            "<Results><SurfaceMesh version=\"1.0\" ip=\"10.1.1.1\" slot=\"1\">"
            "<ScreenGeo height=\"1200\" width=\"1920\" type=\"curve\"/><Grids rows=\"2\" columns=\"3\"/>"
            "<Vertices><Vertex ID=\"1\"><position row=\"0\" col=\"0\"/><offset x=\"0.01\" y=\"-0.02\"/></Vertex>"
            "<Vertex ID=\"2\"><wrap><position row=\"1\" col=\"2\"/></wrap><offset x=\"bad\" y=\"0.5\"/></Vertex>"
            "</Vertices></SurfaceMesh>"
            "<SurfaceMesh version=\"1.0\" ip=\"10.1.1.1\" slot=\"2\"><Grids rows=\"9\" columns=\"9\"/></SurfaceMesh>"
            "</Results>");
        const Version1 r = readVersion1(text, QStringLiteral("10.1.1.1"), 1, QSize(-1, -1));
        QVERIFY(r.used);
        // The later element for slot 2 says 9 by 9; seeing 2 and 3 here shows that it was passed
        // over.
        QCOMPARE(r.rows, 2);
        QCOMPARE(r.columns, 3);
        QCOMPARE(r.width, 1920);
        QCOMPARE(r.height, 1200);
        QCOMPARE(r.corrections.size(), 2);
        // Each entry is packed as row, column, x offset, y offset.
        QCOMPARE(r.corrections[0], QVector4D(0, 0, 0.01f, -0.02f));
        // The unreadable x becomes 0, while the vertex and its y are kept.
        QCOMPARE(r.corrections[1], QVector4D(1, 2, 0.0f, 0.5f));
        QVERIFY(!readVersion1(text, QStringLiteral("10.1.1.2"), 1, QSize()).used);
    }
};

QTEST_GUILESS_MAIN(TestSurfaceMeshXml)
#include "tst_surfacemeshxml.moc"
