// Category lists of catalogue files and the command a double click composes.
#include "console/CommandConsole.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs a test once for each row its _data function adds, so a new case is usually just a
// new row. The tests call the Console functions directly, without a window or a projector.
class TestConsoleLogic : public QObject
{
    Q_OBJECT
private slots:
    void categories_data();
    void categories();
    void missingFile();
    void baseName_data();
    void baseName();
    void compose_data();
    void compose();
};

void TestConsoleLogic::categories_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("trimmed");
    QTest::addColumn<QStringList>("expected");

    // Each line after the header tries one rule: a repeated category, surrounding blanks, a
    // leading "~", quotes, an empty category and one of blanks only. As written, the second
    // Picture, "~Hidden" and the empty one drop out, while " Basic " and "Basic" count as two
    // categories.
    const QByteArray mixed = "Category,Function Name,OP Command\r\n"
                             "Picture,Brightness,brightness\r\n"
                             " Basic ,Power On,power.on\r\n"
                             "~Hidden,Secret,secret\r\n"
                             "Picture,Contrast,contrast\r\n"
                             "\"Quoted\",Q,q\r\n"
                             "Spaced ,S,s\r\n"
                             ",NoCategory,x\r\n"
                             "   ,Blank,b\r\n"
                             "Basic,Power Off,power.off\r\n";
    QTest::newRow("as written") << mixed << false
                                << QStringList{"Picture", " Basic ", "\"Quoted\"", "Spaced ", "   ", "Basic"};
    // Trimming comes before the checks for empty and repeated names: " Basic " becomes "Basic", so
    // the later "Basic" is a duplicate, and "   " becomes empty and is left out.
    QTest::newRow("trimmed") << mixed << true << QStringList{"Picture", "Basic", "\"Quoted\"", "Spaced"};
    QTest::newRow("first line never a category, order kept")
        << QByteArray("Head,x\nA,1\n~A,2\nB,3\nA,4\n") << false << QStringList{"A", "B"};
    // With no comma to end it, the category is the whole line, "\r\n" included; only trimming
    // removes that.
    QTest::newRow("line without comma keeps its line end")
        << QByteArray("h\r\nLonely\r\nA,1") << false << QStringList{"Lonely\r\n", "A"};
    QTest::newRow("line without comma, trimmed") << QByteArray("h\r\nLonely\r\nA,1") << true
                                                 << QStringList{"Lonely", "A"};
    // The length 17 is passed because the literal contains a NUL, at which a plain conversion from
    // the literal would stop. The category is cut there too, so "Cat\0junk" gives "Cat", and
    // reading goes on with the next line.
    QTest::newRow("decoded up to a NUL byte")
        << QByteArray("h\nCat\0junk,1\nB,2\n", 17) << false << QStringList{"Cat", "B"};
    QTest::newRow("UTF-8") << QByteArray("h\nBild \xc3\xa4,1\n") << false << QStringList{QString::fromUtf8("Bild \xc3\xa4")};
    QTest::newRow("header only") << QByteArray("Category,Function\r\n") << false << QStringList{};
    QTest::newRow("empty file") << QByteArray() << false << QStringList{};
}

void TestConsoleLogic::categories()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, trimmed);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString path = dir.path() + "/m.csv";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    // Closing writes out the buffered bytes before readCategories() opens the same path.
    f.close();
    const Console::CategoryList list = Console::readCategories(
        path, trimmed ? Console::CategoryText::Trimmed : Console::CategoryText::AsWritten);
    // An empty file still counts as opened, which is how a caller tells it from a missing one:
    // both give an empty list.
    QVERIFY(list.opened);
    QCOMPARE(list.categories, expected);
}

void TestConsoleLogic::missingFile()
{
    QTemporaryDir dir;
    const Console::CategoryList list = Console::readCategories(dir.path() + "/none.csv",
                                                               Console::CategoryText::AsWritten);
    QVERIFY(!list.opened);
    QVERIFY(list.categories.isEmpty());
    // A folder does not open as a file either.
    QVERIFY(!Console::readCategories(dir.path() + "/", Console::CategoryText::Trimmed).opened);
}

// The result runs from the last slash to the first dot after it: "/a/b.c/x.tar.csv" gives "x", and
// the dot in the folder's name plays no part. A path ending in a slash, or a name starting with a
// dot, gives an empty text.
void TestConsoleLogic::baseName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("model") << "/a/pluginPJ/QT-4K750.csv" << "QT-4K750";
    QTest::newRow("first dot") << "/a/b.c/x.tar.csv" << "x";
    QTest::newRow("folder") << "/a/pluginPJ/" << "";
    QTest::newRow("hidden") << "/a/.csv" << "";
}

void TestConsoleLogic::baseName()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(Console::baseName(path), expected);
}

void TestConsoleLogic::compose_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");

    // Counted from 0, composing depends on entry 1 (name), entry 2 (key) and entry 4 (access). An
    // access containing "?" adds " ?" to the command; "=" alone or an empty access leaves just the
    // key.
    const QStringList readable{"127.0.0.9:Picture", "Brightness", "brightness", "50", "=?", "0", "100"};
    const QStringList settable{"127.0.0.9:Basic", "Power On", "power.on", "", "=", "", ""};
    const QStringList emptyAccess{"127.0.0.9:Basic", "Auto", "auto.off", "0", "", "", ""};
    const QStringList irKey{"127.0.0.9:IR controller", "Menu", "KEY_MENU", "", "=", "", ""};
    const QStringList irQuery{"127.0.0.9:IR controller", "Info", "KEY_INFO", "", "?", "", ""};
    QTest::newRow("readable: query") << "Picture" << readable << "(Brightness)" << "op brightness ?";
    QTest::newRow("settable only") << "Basic" << settable << "(Power On)" << "op power.on";
    QTest::newRow("empty access") << "Basic" << emptyAccess << "(Auto)" << "op auto.off";
    // For an IR category the key is sent without the "op " prefix and the name stays empty; a "?"
    // access still adds " ?".
    QTest::newRow("IR key raw") << "IR controller" << irKey << "" << "KEY_MENU";
    QTest::newRow("IR category inside a longer caption") << "My IR controller 2" << irKey << "" << "KEY_MENU";
    // The category argument decides, not the row's first entry: this row says "IR controller", but
    // the lower-case caption makes it an ordinary command.
    QTest::newRow("IR caption is case-sensitive") << "ir controller" << irKey << "(Menu)" << "op KEY_MENU";
    QTest::newRow("IR readable key") << "IR controller" << irQuery << "" << "KEY_INFO ?";
    // An empty key is not refused: the result is the prefix with its trailing space.
    QTest::newRow("empty key") << "Basic" << QStringList{"x:Basic", "Nothing", "", "", "=", "", ""} << "(Nothing)"
                               << "op ";
    // Only three entries, so there is no access entry to read; the row is composed as if its
    // access were empty.
    QTest::newRow("short row: no access column") << "Basic" << QStringList{"x:Basic", "F", "key"} << "(F)"
                                                 << "op key";
}

void TestConsoleLogic::compose()
{
    QFETCH(QString, category);
    QFETCH(QStringList, row);
    QFETCH(QString, name);
    QFETCH(QString, command);
    const Console::ComposedCommand c = Console::composeCommand(row, category);
    QCOMPARE(c.name, name);
    QCOMPARE(c.command, command);
}

QTEST_GUILESS_MAIN(TestConsoleLogic)
#include "tst_consolelogic.moc"
