/*
 * Holds JsonFile to its outward behaviour: the exact bytes save() writes, the compact string
 * text() returns, how insert() treats arrays and repeated keys, and what load() returns and logs
 * for bad input. Each test builds its own JsonFile and, where a file is needed, its own
 * QTemporaryDir, so tests share no state and their order is free. Failures show in the return
 * value and, where a test compares them, in the messages a MessageCapture gathers.
 */
#include "TestSupport.h"
#include "project/JsonFile.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestSupport;

class TestJsonFile : public QObject
{
    Q_OBJECT
private slots:
    void indentedForm_exactBytes();
    void emptyObject();
    void compactText_sortedKeysAndReplacement();
    void arrays_data();
    void arrays();
    void load_malformed_data();
    void load_malformed();
    void load_missingFile();
    void load_doesNotChangeHeldObject();
    void save_unwritablePath();
    void save_failingPartWay_keepsOldFile();
};

void TestJsonFile::indentedForm_exactBytes()
{
    QTemporaryDir tmp;
    JsonFile json;
    json.insert("b", 1);
    json.insert("a", QStringLiteral("x\"y\\z"));
    json.insert("B", true);
    const int values[] = {1, 2};
    QJsonObject nested;
    nested.insert("z", 1.5);
    nested.insert("y", QJsonArray{1, 2});
    json.insert("n", nested);
    json.insert("i", values, 2);
    json.insert("s", QString::fromUtf8("ä"));

    const QString path = tmp.filePath("out.json");
    QVERIFY(json.save(path));
    const QByteArray expected = "{\n"
                                "    \"B\": true,\n"
                                "    \"a\": \"x\\\"y\\\\z\",\n"
                                "    \"b\": 1,\n"
                                "    \"i\": [\n"
                                "        1,\n"
                                "        2\n"
                                "    ],\n"
                                "    \"n\": {\n"
                                "        \"y\": [\n"
                                "            1,\n"
                                "            2\n"
                                "        ],\n"
                                "        \"z\": 1.5\n"
                                "    },\n"
                                "    \"s\": \"\xc3\xa4\"\n"
                                "}\n";
    QCOMPARE(readAll(path), expected);
    QCOMPARE(json.load(path), json.object());
}

void TestJsonFile::emptyObject()
{
    QTemporaryDir tmp;
    QVERIFY(JsonFile().save(tmp.filePath("e.json")));
    // On disk an empty object still takes two lines and a final line break, while text() gives the
    // two braces alone.
    QCOMPARE(readAll(tmp.filePath("e.json")), QByteArray("{\n}\n"));
    QCOMPARE(JsonFile().text(), QStringLiteral("{}"));
}

void TestJsonFile::compactText_sortedKeysAndReplacement()
{
    JsonFile json;
    json.insert("b", 1);
    json.insert("a", 2.5);
    json.insert("B", false);
    json.insert("1", "one");
    // A repeated key replaces the earlier value, the number 1 here, even when the type changes.
    json.insert("b", QStringLiteral("second"));
    // A null QString is stored as an empty string, not as JSON null.
    json.insert("null", QString());
    QCOMPARE(json.text(), QStringLiteral(R"({"1":"one","B":false,"a":2.5,"b":"second","null":""})"));
}

void TestJsonFile::arrays_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three") << 3 << R"({"b":[true,false,true],"d":[0.5,-1,2.25],"i":[7,-8,9]})";
    QTest::newRow("zero") << 0 << R"({"b":[],"d":[],"i":[]})";
    // A negative count acts as zero and yields an empty array.
    QTest::newRow("negative") << -2 << R"({"b":[],"d":[],"i":[]})";
}

void TestJsonFile::arrays()
{
    QFETCH(int, count);
    QFETCH(QString, expected);
    const bool b[] = {true, false, true};
    const int i[] = {7, -8, 9};
    const double d[] = {0.5, -1.0, 2.25};
    JsonFile json;
    // The three arrays hold three elements each, so no row may ask for a count above 3.
    json.insert("b", b, count);
    json.insert("i", i, count);
    json.insert("d", d, count);
    QCOMPARE(json.text(), expected);
}

void TestJsonFile::load_malformed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("truncated") << QByteArray("{\"a\": 1,") << QStringList{"JSON error!"};
    QTest::newRow("garbage") << QByteArray("not json") << QStringList{"JSON error!"};
    QTest::newRow("empty file") << QByteArray() << QStringList{"JSON error!"};
    // Valid JSON, hence no message, yet load() still returns an empty object because the top level
    // is not one.
    QTest::newRow("top-level array") << QByteArray("[1, 2]") << QStringList{};
    QTest::newRow("trailing junk") << QByteArray("{\"a\": 1} x") << QStringList{"JSON error!"};
}

void TestJsonFile::load_malformed()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, messages);
    QTemporaryDir tmp;
    const QString path = tmp.filePath("in.json");
    QVERIFY(writeAll(path, content));
    MessageCapture capture;
    QVERIFY(JsonFile().load(path).isEmpty());
    QCOMPARE(capture.messages(), messages);
}

void TestJsonFile::load_missingFile()
{
    QTemporaryDir tmp;
    MessageCapture capture;
    QVERIFY(JsonFile().load(tmp.filePath("missing.json")).isEmpty());
    // The failed open is followed by the same parse message that an empty file gives; the order
    // counts.
    QCOMPARE(capture.messages(), (QStringList{"Unable to load JSON file", "JSON error!"}));
}

void TestJsonFile::load_doesNotChangeHeldObject()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("in.json");
    QVERIFY(writeAll(path, "{\"other\": 3}"));
    JsonFile json;
    json.insert("mine", 1);
    // load() hands back the parsed object and leaves the held one alone, so nothing is merged into
    // "mine".
    QCOMPARE(json.load(path).value("other").toInt(), 3);
    QCOMPARE(json.text(), QStringLiteral(R"({"mine":1})"));
}

void TestJsonFile::save_unwritablePath()
{
    QTemporaryDir tmp;
    MessageCapture capture;
    JsonFile json;
    json.insert("a", 1);
    QVERIFY(!json.save(tmp.filePath("no/such/folder/x.json")));
    QCOMPARE(capture.messages(), QStringList{"Fail to save contents to JSON file"});
    // A failed save must not leave part of the missing folder chain behind.
    QVERIFY(!QFileInfo::exists(tmp.filePath("no")));
}

void TestJsonFile::save_failingPartWay_keepsOldFile()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("backup.json");
    JsonFile small;
    small.insert("a", 1);
    QVERIFY(small.save(path));
    const QByteArray before = readAll(path);

    JsonFile big;
    big.insert("data", QString(100000, QLatin1Char('x')));
    {
        MessageCapture capture;
        // 4096 bytes stop the 100000-character value part way through the write. The limit is
        // confined to this block, so the checks below run without it.
        FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        QVERIFY(!big.save(path));
    }
    QCOMPARE(readAll(path), before);
    // The old file is the only entry, so the broken write left no partial or temporary file.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{"backup.json"});
}

QTEST_GUILESS_MAIN(TestJsonFile)
#include "tst_jsonfile.moc"
