/*
 * Feeds the same CSV bytes to two readers and pins down where their answers differ.
 * QuotedCsvReader honours quotes, keeps a plain header line and reports unfinished text through
 * problem(). parseCatalogueLines() drops the first line, cuts at commas and line feeds whatever
 * the quotes say, and collects its complaints in a list. One data row holds an input with the
 * expected rows of both, flattened to texts. A last test calls checkString() by hand to show that
 * the reader holds an unfinished row across calls.
 */
#include "catalogue/cataloguecsv.h"

#include <QtTest>

using Catalogue::CsvRows;

// Rows written as texts, cells joined by '|', to compare at a glance.
static QStringList flatten(const CsvRows &rows)
{
    // An empty line shows as "" and an empty last cell as a closing '|'. The inputs hold no '|' of
    // their own, so the cell borders stay clear.
    QStringList out;
    for (const QStringList &row : rows)
        out.append(row.join(QLatin1Char('|')));
    return out;
}

class TestCatalogueCsv : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds readers_data() by its name and runs readers() once for each row added there.
    void readers_data();
    void readers();
    void checkStringKeepsPendingRowBetweenCalls();
};

void TestCatalogueCsv::readers_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("console");
    // True where problem() must hold a text afterwards; rows finished before the problem are still
    // expected in the console column.
    QTest::addColumn<bool>("consoleProblem");
    QTest::addColumn<QStringList>("block");
    QTest::addColumn<int>("blockProblems");

    QTest::newRow("plain") << QByteArray("H1,H2\nA,B,C\n") << QStringList{"H1|H2", "A|B|C"} << false
                           << QStringList{"A|B|C"} << 0;
    QTest::newRow("comma in quotes") << QByteArray("h\nCat,\"a,b\",k\n") << QStringList{"h", "Cat|a,b|k"}
                                     << false << QStringList{"Cat|\"a|b\"|k"} << 0;
    QTest::newRow("doubled quote") << QByteArray("h\nCat,\"say \"\"hi\"\"\",k\n")
                                   << QStringList{"h", "Cat|say \"hi\"|k"} << false
                                   << QStringList{"Cat|\"say \"\"hi\"\"\"|k"} << 0;
    QTest::newRow("line feed in quotes") << QByteArray("h\nCat,\"two\nlines\",k\n")
                                         << QStringList{"h", "Cat|two\nlines|k"} << false
                                         << QStringList{"Cat|\"two", "lines\"|k"} << 0;
    QTest::newRow("empty fields") << QByteArray("h\nCat,,k,,\n") << QStringList{"h", "Cat||k||"} << false
                                  << QStringList{"Cat||k||"} << 0;
    // With three cells, a '~' before the first or second drops the row in both readers. The
    // console reader keeps the shorter ~x and ~y,z, while the block reader drops them without
    // counting a problem.
    QTest::newRow("tilde rows") << QByteArray("h\n~Cat,F,k\nCat,~F,k\nCat,F,k\n~x\n~y,z\n")
                                << QStringList{"h", "Cat|F|k", "~x", "~y|z"} << false
                                << QStringList{"Cat|F|k"} << 0;
    // Three x at the start of the function name hide the row from the block reader; two do not.
    QTest::newRow("xxx row") << QByteArray("h\nCat,xxxF,k\nCat,xxF,k\n")
                             << QStringList{"h", "Cat|xxxF|k", "Cat|xxF|k"} << false
                             << QStringList{"Cat|xxF|k"} << 0;
    QTest::newRow("empty first field") << QByteArray("h\n,F,k\n") << QStringList{"h", "|F|k"} << false
                                       << QStringList{} << 0;
    // The console reader loses the carriage return even inside quotes: q, CR, LF becomes q, LF.
    QTest::newRow("CR LF") << QByteArray("h\r\nCat,F,k\r\nCat,\"q\r\n\",k\r\n")
                           << QStringList{"h", "Cat|F|k", "Cat|q\n|k"} << false
                           << QStringList{"Cat|F|k", "Cat|\"q", "\"|k"} << 0;
    QTest::newRow("no last line end") << QByteArray("h\nCat,F,k") << QStringList{"h", "Cat|F|k"} << false
                                      << QStringList{"Cat|F|k"} << 0;
    QTest::newRow("header only") << QByteArray("Category,Function Name,OP Command\n")
                                 << QStringList{"Category|Function Name|OP Command"} << false
                                 << QStringList{} << 0;
    QTest::newRow("tilde header") << QByteArray("~Category,Function Name,OP Command\nCat,F,k\n")
                                  << QStringList{"Cat|F|k"} << false << QStringList{"Cat|F|k"} << 0;
    QTest::newRow("empty line") << QByteArray("h\n\nCat,F,k\n") << QStringList{"h", "", "Cat|F|k"} << false
                                << QStringList{"Cat|F|k"} << 0;
    // The unfinished row is lost to the console reader, while the block reader takes the quote as
    // an ordinary character.
    QTest::newRow("quote left open") << QByteArray("h\nCat,\"open,k\n") << QStringList{"h"} << true
                                     << QStringList{"Cat|\"open|k"} << 0;
    QTest::newRow("last character a comma") << QByteArray("h\nCat,F,") << QStringList{"h"} << true
                                            << QStringList{"Cat|F|"} << 0;
    QTest::newRow("single field line") << QByteArray("h\nLonely\nCat,F,k\n")
                                       << QStringList{"h", "Lonely", "Cat|F|k"} << false
                                       << QStringList{"Cat|F|k"} << 1;
    // The literals are split after \xa7 because a hex escape would otherwise swallow the 'a' of
    // "ais" as another digit.
    QTest::newRow("utf-8 labels") << QByteArray("h\nCat,Language,lang,0,=?,0,1,Fran\xc3\xa7" "ais,\xe4\xb8\xad\xe6\x96\x87\n")
                                  << QStringList{"h", QString::fromUtf8("Cat|Language|lang|0|=?|0|1|Fran\xc3\xa7" "ais|\xe4\xb8\xad\xe6\x96\x87")}
                                  << false
                                  << QStringList{QString::fromUtf8("Cat|Language|lang|0|=?|0|1|Fran\xc3\xa7" "ais|\xe4\xb8\xad\xe6\x96\x87")}
                                  << 0;
    // The length 27 is given because the constructor would otherwise stop at the NUL. The console
    // reader ends there and keeps "Ca"; the block reader skips that one line and goes on.
    QTest::newRow("NUL byte") << QByteArray("h\nCat,F,k\nCa\0t,G,k\nCat,H,k\n", 27)
                              << QStringList{"h", "Cat|F|k", "Ca"} << true << QStringList{"Cat|F|k", "Cat|H|k"} << 1;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << false << QStringList{} << 0;
}

void TestCatalogueCsv::readers()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, console);
    QFETCH(bool, consoleProblem);
    QFETCH(QStringList, block);
    QFETCH(int, blockProblems);

    Catalogue::QuotedCsvReader reader;
    reader.parse(data);
    QCOMPARE(flatten(reader.takeRows()), console);
    // The problem text must still be there after takeRows() has handed out the rows.
    QCOMPARE(!reader.problem().isEmpty(), consoleProblem);

    QStringList problems;
    QCOMPARE(flatten(Catalogue::parseCatalogueLines(data, &problems)), block);
    QCOMPARE(problems.size(), blockProblems);
}

void TestCatalogueCsv::checkStringKeepsPendingRowBetweenCalls()
{
    Catalogue::QuotedCsvReader reader;
    QString field = QStringLiteral("Cat");
    reader.checkString(field, QLatin1Char(','));
    QVERIFY(field.isEmpty());
    // The finished cell waits in the reader; rows() shows nothing until a line feed ends the row.
    QVERIFY(reader.rows().isEmpty());
    field = QStringLiteral("\"a");
    reader.checkString(field, QLatin1Char(','));
    QCOMPARE(field, QStringLiteral("\"a,")); // still inside the quotes
    field += QStringLiteral("b\"");
    reader.checkString(field, QLatin1Char('\n'));
    QCOMPARE(flatten(reader.takeRows()), QStringList{"Cat|a,b"});
}

// No application object is created, as neither reader is given anything that needs an event loop.
QTEST_APPLESS_MAIN(TestCatalogueCsv)
#include "tst_cataloguecsv.moc"
