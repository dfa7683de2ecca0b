/*
 * Checks that encoding a name gives an XML element name that Qt's parsers accept and that decoding
 * restores the original. Names that are already plain must come through unchanged. Other names are
 * encoded, decoded, then placed as the child of a root element and read by QDomDocument and by a
 * stream reader. A final sweep repeats the decoding and stream reader checks for the code units 1
 * to 0xFFFF. The tests share no state; each table of rows feeds the test named like it without
 * "_data".
 */
#include "project/XmlElementName.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QtTest>

class TestXmlElementName : public QObject
{
    Q_OBJECT
private slots:
    void validNamesStayUnchanged_data();
    void validNamesStayUnchanged();
    void roundTrip_data();
    void roundTrip();
    void everyCharacterRoundTrips();
};

namespace {

// What the strict stream reader (the one that checks every project file
// before it is read or written) takes as the first element below the root;
// empty when it rejects the document.
QString strictlyReadName(const QString &encoded)
{
    // arg() replaces both %1, so start and end tag always match and an error can only come from
    // the name itself.
    QXmlStreamReader xml(QStringLiteral("<root><%1>v</%1></root>").arg(encoded));
    xml.setNamespaceProcessing(false);
    QString name;
    int depth = 0;
    while (!xml.atEnd()) {
        // The depth counts start tags and is never lowered, so 2 is the first element inside the
        // root. Reading goes on to the end so that an error after the name still counts.
        if (xml.readNext() == QXmlStreamReader::StartElement && ++depth == 2)
            name = xml.name().toString();
    }
    return xml.hasError() ? QString() : name;
}

} // namespace

void TestXmlElementName::validNamesStayUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("category") << "Picture";
    QTest::newRow("normalized item") << "Noise_Reduction";
    QTest::newRow("C3D") << "C3D_Format";
    QTest::newRow("dash and dot") << "a-b.c";
    QTest::newRow("leading underscore") << "_Hidden";
    // Resembles an escape but has lower-case hex digits, so it stays; a_x0041_b in the round trip
    // rows gets its underscore escaped.
    QTest::newRow("lower-case hex") << "a_x00ab_b";
    QTest::newRow("non-ASCII letters") << QString::fromUtf8("Größe");
    QTest::newRow("CJK") << QString::fromUtf8("亮度");
}

void TestXmlElementName::validNamesStayUnchanged()
{
    QFETCH(QString, name);
    QCOMPARE(XmlElementName::encode(name), name);
    QVERIFY(XmlElementName::isPlainName(name));
}

void TestXmlElementName::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // encoded form, when fixed
    // A digit is escaped only where a name may not start with it: '3' is 0x33, giving _x0033_,
    // while C3D_Format keeps its 3.
    QTest::newRow("leading digit") << "3D" << "_x0033_D";
    QTest::newRow("slash") << "A/B" << "A_x002F_B";
    QTest::newRow("ampersand") << "x&y" << "x_x0026_y";
    QTest::newRow("plus") << "a+b" << "a_x002B_b";
    QTest::newRow("blank") << "Noise Reduction" << "Noise_x0020_Reduction";
    QTest::newRow("colon") << "a:b" << "a_x003A_b";
    QTest::newRow("leading dash") << "-x" << "_x002D_x";
    QTest::newRow("leading dot") << ".x" << "_x002E_x";
    // Left alone, this would decode to "aAb". Escaping the underscore (005F) keeps the text
    // literal.
    QTest::newRow("escape look-alike") << "a_x0041_b" << "a_x005F_x0041_b";
    // The escape for '+' starts with an underscore, which would complete "_x1234_" and decode as
    // one character; hence the first underscore is escaped too. The next row has nothing after it
    // and stays as is.
    QTest::newRow("look-alike before bad char") << "_x1234+" << "_x005F_x1234_x002B_";
    QTest::newRow("look-alike at end") << "_x1234" << "_x1234";
    QTest::newRow("only underscores") << "__" << "__";
    QTest::newRow("quotes and brackets") << "a\"b<c>'d" << QString();
    QTest::newRow("emoji") << QString::fromUtf8("smile😀") << QString();
    QTest::newRow("escape of escape") << "_x005F_" << "_x005F_x005F_";
    QTest::newRow("mixed") << QString::fromUtf8("1 ä/_x00E4_+") << QString();
    QTest::newRow("superscript two") << QString::fromUtf8("Luminance cd/m²") << "Luminance_x0020_cd_x002F_m_x00B2_";
    QTest::newRow("latin letter outside the classes") << QString::fromUtf8("Ǆ") << "_x01C4_";
    QTest::newRow("greek") << QString::fromUtf8("Φωτεινότητα Ύ") << QString();
    QTest::newRow("cyrillic") << QString::fromUtf8("Яркость ӂ ё") << QString();
    QTest::newRow("arabic") << QString::fromUtf8("السطوع ٣") << QString();
    QTest::newRow("hebrew") << QString::fromUtf8("בהירות") << QString();
    QTest::newRow("devanagari") << QString::fromUtf8("चमक २") << QString();
    QTest::newRow("thai") << QString::fromUtf8("ความสว่าง") << QString();
    QTest::newRow("hangul") << QString::fromUtf8("밝기 조정") << QString();
    QTest::newRow("japanese") << QString::fromUtf8("明るさ・コントラスト") << QString();
    QTest::newRow("full-width digits") << QString::fromUtf8("１２３ｱ") << QString();
    QTest::newRow("mathematical letters") << QString::fromUtf8("𝐀𝐁") << QString();
}

void TestXmlElementName::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString encoded = XmlElementName::encode(name);
    // Rows without a fixed form are checked by decoding and parsing alone.
    if (!expected.isEmpty())
        QCOMPARE(encoded, expected);
    QCOMPARE(XmlElementName::decode(encoded), name);

    // The encoded name must be usable as an element name.
    QDomDocument doc;
    const QString xml = QStringLiteral("<root><%1>v</%1></root>").arg(encoded);
    QString error;
    QVERIFY2(doc.setContent(xml, &error), qPrintable(error + " for " + encoded));
    QCOMPARE(doc.documentElement().firstChildElement().tagName(), encoded);
    QCOMPARE(strictlyReadName(encoded), encoded);
}

// Each UTF-16 code unit at the start of a name, inside it and alone: the
// strict reader takes the encoded name as it is written, and it decodes back.
void TestXmlElementName::everyCharacterRoundTrips()
{
    QStringList failures;
    // The counter is an int because a 16-bit one would wrap before passing 0xFFFF. The limit is
    // tested once per code unit, so up to 12 failures can be listed: 9 plus the three names of one
    // unit.
    for (int u = 1; u <= 0xFFFF && failures.size() < 10; ++u) {
        const QChar c{ushort(u)};
        for (const QString &name : {QString(c), QString(c) + QLatin1Char('a'), QLatin1Char('a') + QString(c)}) {
            const QString encoded = XmlElementName::encode(name);
            if (strictlyReadName(encoded) != encoded || XmlElementName::decode(encoded) != name)
                failures << QStringLiteral("U+%1 -> %2").arg(u, 4, 16, QLatin1Char('0')).arg(encoded);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
}

QTEST_GUILESS_MAIN(TestXmlElementName)
#include "tst_xmlelementname.moc"
