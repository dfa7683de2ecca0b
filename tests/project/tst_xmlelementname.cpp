#include "project/XmlElementName.h"

#include <QDomDocument>
#include <QtTest>

class TestXmlElementName : public QObject
{
    Q_OBJECT
private slots:
    void validNamesStayUnchanged_data();
    void validNamesStayUnchanged();
    void roundTrip_data();
    void roundTrip();
};

void TestXmlElementName::validNamesStayUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("category") << "Picture";
    QTest::newRow("normalized item") << "Noise_Reduction";
    QTest::newRow("C3D") << "C3D_Format";
    QTest::newRow("dash and dot") << "a-b.c";
    QTest::newRow("leading underscore") << "_Hidden";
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
    QTest::newRow("leading digit") << "3D" << "_x0033_D";
    QTest::newRow("slash") << "A/B" << "A_x002F_B";
    QTest::newRow("ampersand") << "x&y" << "x_x0026_y";
    QTest::newRow("plus") << "a+b" << "a_x002B_b";
    QTest::newRow("blank") << "Noise Reduction" << "Noise_x0020_Reduction";
    QTest::newRow("colon") << "a:b" << "a_x003A_b";
    QTest::newRow("leading dash") << "-x" << "_x002D_x";
    QTest::newRow("leading dot") << ".x" << "_x002E_x";
    QTest::newRow("escape look-alike") << "a_x0041_b" << "a_x005F_x0041_b";
    QTest::newRow("look-alike before bad char") << "_x1234+" << "_x005F_x1234_x002B_";
    QTest::newRow("look-alike at end") << "_x1234" << "_x1234";
    QTest::newRow("only underscores") << "__" << "__";
    QTest::newRow("quotes and brackets") << "a\"b<c>'d" << QString();
    QTest::newRow("emoji") << QString::fromUtf8("smile😀") << QString();
    QTest::newRow("escape of escape") << "_x005F_" << "_x005F_x005F_";
    QTest::newRow("mixed") << QString::fromUtf8("1 ä/_x00E4_+") << QString();
}

void TestXmlElementName::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString encoded = XmlElementName::encode(name);
    if (!expected.isEmpty())
        QCOMPARE(encoded, expected);
    QCOMPARE(XmlElementName::decode(encoded), name);

    // The encoded name must be usable as an element name.
    QDomDocument doc;
    const QString xml = QStringLiteral("<root><%1>v</%1></root>").arg(encoded);
    QString error;
    QVERIFY2(doc.setContent(xml, &error), qPrintable(error + " for " + encoded));
    QCOMPARE(doc.documentElement().firstChildElement().tagName(), encoded);
}

QTEST_GUILESS_MAIN(TestXmlElementName)
#include "tst_xmlelementname.moc"
