/*
 * Checks the path from a filled status table to the bytes of a CSV file, along with the stamped
 * file name and the sorting of model names into families. The model turns its cells into texts,
 * buildLines() joins them into one line per row under a header line, and writeLines() puts the
 * lines on disk, where readAll() fetches them for an exact comparison. Files go into a
 * QTemporaryDir, which removes them when the test function ends.
 */
#include <QtTest>

#include <QDateTime>
#include <QTableView>
#include <QTemporaryDir>

#include "status/StatusColumns.h"
#include "status/StatusExport.h"
#include "status/TableModelStatus.h"

class TestStatusExport : public QObject
{
    Q_OBJECT
private slots:
    void csvField_data();
    void csvField();
    void exportBytes();
    void emptyTableWritesHeaderOnly();
    void failedWriteKeepsOldFile();
    void exportPathHasStamp();
    void modelFamily_data();
    void modelFamily();

private:
    static QByteArray readAll(const QString &path);
};

// Reads without text translation, so line ends are compared as stored. A file that cannot be
// opened yields an empty array and so fails against the expected bytes.
QByteArray TestStatusExport::readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TestStatusExport::csvField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Hall A" << "Hall A";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comma") << "Hall A, left" << "\"Hall A, left\"";
    // A quote inside the text is doubled and the whole field is wrapped: 12" screen becomes "12""
    // screen".
    QTest::newRow("quote") << "12\" screen" << "\"12\"\" screen\"";
    QTest::newRow("line feed") << "two\nlines" << "\"two\nlines\"";
    QTest::newRow("carriage return") << "two\rlines" << "\"two\rlines\"";
    QTest::newRow("semicolon untouched") << "a;b" << "a;b";
}

void TestStatusExport::csvField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(StatusExport::csvField(text), field);
}

void TestStatusExport::exportBytes()
{
    QTableView view;
    // The first list entry is skipped by the model, so two rows result. The view is passed as
    // parent and deletes the model when it goes out of scope.
    TableModelStatus *model = new TableModelStatus(
        nullptr, StatusColumns::headerTexts(), {"\n", "127.0.0.2", "127.0.0.3"}, &view);
    // Code 2 gives the word Imaging. Code 6 defers to column 4, which is empty in the second row,
    // hence Offline there.
    model->setStatusCodeProvider([](const QString &ip) { return ip == "127.0.0.2" ? 2 : 6; });
    // A failing QVERIFY returns from the lambda only; the failure is recorded, but the test
    // function carries on.
    auto set = [model](int row, int column, const QString &text) {
        QVERIFY(model->setData(model->index(row, column), text));
    };
    set(0, 1, "Hall A, left");
    set(0, 2, "RQ3310M");
    set(0, 3, "SN\"01\"");
    set(0, 4, "2");
    set(0, 6, "0611");
    set(0, 7, "System FAN (1~16) 2 Init Fail");
    set(0, 8, "1,234.5 h");
    set(0, 9, "20");
    set(0, 10, "300");
    set(0, 11, "20000"); // rated life: never exported
    set(0, 12, "2");
    set(0, 13, "HDMI 1");
    set(0, 14, "1920x1080@60");
    set(1, 1, "Two\nlines");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("status.csv");
    QString error;
    QVERIFY(StatusExport::writeLines(path, StatusExport::buildLines(*model, StatusColumns::exportHeaderTexts()),
                                     &error));
    QVERIFY(error.isEmpty());

    // Each field, the last one included, is followed by a comma, and lines end in CR LF. The 15
    // table columns less the rated life leave 14 fields. The hours were stored as "1,234.5 h" but
    // are written as 1234.5, the displayed text, so they need no quotes. The line feed inside the
    // quoted name stays a bare LF.
    const QByteArray expected =
        "IP Address,Name,Model Name,Serial Number,Status Code,Status,Error Code,Error,Light Hours 1,"
        "Light Hours 2,Filter Hours,LightSources,Input,Signal,\r\n"
        "127.0.0.2,\"Hall A, left\",RQ3310M,\"SN\"\"01\"\"\",2,Imaging,0611,"
        "System FAN (1~16) 2 Init Fail,1234.5,20,300,2,HDMI 1,1920x1080@60,\r\n"
        "127.0.0.3,\"Two\nlines\",,,,Offline,,,,,,,,,\r\n";
    QCOMPARE(readAll(path), expected);
}

void TestStatusExport::emptyTableWritesHeaderOnly()
{
    QTableView view;
    TableModelStatus *model =
        new TableModelStatus(nullptr, StatusColumns::headerTexts(), {"\n"}, &view);
    const QStringList lines = StatusExport::buildLines(*model, StatusColumns::headerTexts());
    QCOMPARE(lines.size(), 1);
    QVERIFY(!lines.first().contains("LIFE"));
    // One comma per exported column: 15 less LIFE.
    QCOMPARE(lines.first().count(','), 14);
}

void TestStatusExport::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // A folder that does not exist: reported, nothing written.
    QString error;
    QVERIFY(!StatusExport::writeLines(dir.filePath("missing/status.csv"), {"a,"}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("missing/status.csv")));

    // A successful write replaces the old file whole.
    const QString path = dir.filePath("status.csv");
    QVERIFY(StatusExport::writeLines(path, {"old,", "old2,", "old3,"}));
    // The new content is shorter than the old, so any leftover of the three old lines would show
    // in the comparison. The error argument may be left out.
    QVERIFY(StatusExport::writeLines(path, {"new,"}));
    QCOMPARE(readAll(path), QByteArray("new,\r\n"));
}

void TestStatusExport::exportPathHasStamp()
{
    // Single-digit parts show the zero padding: 7 March 2026, 9:05:04 becomes 260307_090504.
    const QDateTime when(QDate(2026, 3, 7), QTime(9, 5, 4));
    QCOMPARE(StatusExport::exportPath("/data", "status.csv", when),
             QString("/data/260307_090504_status.csv"));
}

void TestStatusExport::modelFamily_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("family");
    QTest::newRow("family 0") << "RW640" << 0;
    // The text fits both families; family 0 has precedence.
    QTest::newRow("family 0 beats family 1") << "RW640 R9T_Series 1100" << 0;
    QTest::newRow("family 0 is case-sensitive") << "rw640" << 2;
    QTest::newRow("series name") << "Astrion R9T_Series" << 1;
    QTest::newRow("four-digit fragment") << "RM1100" << 1;
    // Family 1 is also recognised by a fragment inside a longer word. Names that match nothing,
    // the empty one included, end up in family 2.
    QTest::newRow("three-digit fragment") << "Astrion 7600i WU" << 1;
    QTest::newRow("series name case") << "r9t_series" << 2;
    QTest::newRow("other model") << "RQ3310M" << 2;
    QTest::newRow("empty") << "" << 2;
}

void TestStatusExport::modelFamily()
{
    QFETCH(QString, model);
    QFETCH(int, family);
    QCOMPARE(ModelFamily::classify(model), family);
}

QTEST_MAIN(TestStatusExport)
#include "tst_statusexport.moc"
