/*
 * Pins the lookup functions of the StatusColumns namespace: header texts, widths, and the mapping
 * from action names, reply names and error codes to columns and texts. Most checks are
 * table-driven: a slot ending in _data fills named columns, then Qt Test runs the slot without
 * that ending once per row, and QFETCH reads the values back by name. The tables give expected
 * columns as plain numbers, so renumbering the column enum fails here. No state is shared between
 * the slots.
 */
#include <QtTest>

#include "status/StatusColumns.h"

using namespace StatusColumns;

class TestStatusColumns : public QObject
{
    Q_OBJECT
private slots:
    void headersAndWidthsCoverEveryColumn();
    void actionNameSelectsColumn_data();
    void actionNameSelectsColumn();
    void optionalColumnsMatchTheirActions();
    void replyItemColumn_data();
    void replyItemColumn();
    void refreshBatch_data();
    void refreshBatch();
    void errorBox_data();
    void errorBox();
};

void TestStatusColumns::headersAndWidthsCoverEveryColumn()
{
    const QStringList headers = headerSourceTexts();
    QCOMPARE(headers.size(), int(Count));
    QCOMPARE(headers.at(IpAddress), QString("IP Address"));
    // The raw state and its word carry the same heading, so a header text alone does not identify
    // a column.
    QCOMPARE(headers.at(StatusRaw), headers.at(StatusWord));
    QCOMPARE(headers.at(Life), QString("LIFE"));
    QCOMPARE(headers.at(LightSources), QString("LightSources"));
    QCOMPARE(headers.at(Signal), QString("Signal"));
    QVERIFY(!isHeaderTranslated(Life));
    QVERIFY(isHeaderTranslated(Name));
    // Without a translator the translated texts are the source texts.
    QCOMPARE(headerTexts(), headers);

    const QVector<int> widths = initialWidths();
    QCOMPARE(widths.size(), int(Count));
    // The raw state column is kept out of view by its zero width; it is not in the list of
    // initially hidden columns checked below.
    QCOMPARE(widths.at(StatusRaw), 0);
    QCOMPARE(widths.at(StatusWord), 135);
    QCOMPARE(widths.at(Signal), 120);
    QCOMPARE(initiallyHiddenColumns(), (QVector<int>{6, 11, 12}));
}

void TestStatusColumns::actionNameSelectsColumn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::newRow("model") << "actionStatus_Model" << 2;
    QTest::newRow("serial") << "actionStatus_Serial" << 3;
    QTest::newRow("light 1") << "actionStatus_Light1" << 8;
    QTest::newRow("light 2") << "actionStatus_Light2" << 9;
    QTest::newRow("filter") << "actionStatus_Filter" << 10;
    QTest::newRow("input") << "actionStatus_Input" << 13;
    QTest::newRow("signal") << "actionStatus_Signal" << 14;
    // Two known words occur in this name. Model's column 2 is expected although Signal stands
    // earlier in the text, so the position within the name does not decide.
    QTest::newRow("first word wins") << "actionSignalModel" << 2;
    QTest::newRow("case-sensitive") << "actionstatus_model" << -1;
    QTest::newRow("none") << "actionRefreshStatus" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestStatusColumns::actionNameSelectsColumn()
{
    QFETCH(QString, name);
    QFETCH(int, column);
    QCOMPARE(columnForActionName(name), column);
}

void TestStatusColumns::optionalColumnsMatchTheirActions()
{
    QStringList menu, keys;
    for (const OptionalColumn &c : optionalColumns()) {
        // Ties the two tables together: the action name stored with an optional column must lead
        // back to that same column.
        QCOMPARE(columnForActionName(c.actionName), c.column);
        keys << c.settingKey;
        if (c.inMenu)
            menu << c.actionName;
    }
    // List comparison also checks the order. Three entries, Light2, Filter and Input, have a
    // setting key but no menu entry, so they are absent from the second list.
    QCOMPARE(keys, (QStringList{"Status_Model", "Status_Serial", "Status_Light1", "Status_Light2",
                                "Status_Filter", "Status_Input", "Status_Signal"}));
    QCOMPARE(menu, (QStringList{"actionStatus_Model", "actionStatus_Serial", "actionStatus_Light1",
                                "actionStatus_Signal"}));
}

void TestStatusColumns::replyItemColumn_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("column");
    QTest::newRow("model") << "Model Name" << 2;
    QTest::newRow("status") << "Projector Status" << 4;
    QTest::newRow("error code") << "Error Code" << 6;
    // Total Hours and Lamp1 Hours both land in column 8, so either reply fills the first
    // light-hour column.
    QTest::newRow("total hours") << "Total Hours" << 8;
    QTest::newRow("lamp 1") << "Lamp1 Hours" << 8;
    QTest::newRow("lamp 2") << "Lamp2 Hours" << 9;
    QTest::newRow("filter") << "Filter Hours" << 10;
    QTest::newRow("active source") << "Active Source" << 13;
    QTest::newRow("signal") << "Signal Format" << 14;
    QTest::newRow("input select has no column") << "Input Select" << -1;
    // Reply names must match in full, unlike action names, where a known word inside the text is
    // enough.
    QTest::newRow("whole name only") << "Model Name 2" << -1;
}

void TestStatusColumns::replyItemColumn()
{
    QFETCH(QString, function);
    QFETCH(int, column);
    QCOMPARE(columnForFunction(function), column);
}

void TestStatusColumns::refreshBatch_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("fallback");
    QTest::addColumn<QStringList>("batch");

    // The null string in the middle must be filtered out of the fallback just as empty entries are
    // filtered out of the caller's list.
    const QStringList refresh{"op err ?", QString(), "op signal ?"};
    QTest::newRow("caller list kept, empty entries dropped")
        << QStringList{"op model ?", "", "op serial ?", QString()} << refresh
        << QStringList{"op model ?", "op serial ?"};
    QTest::newRow("empty list takes the fallback") << QStringList{} << refresh
                                                   << QStringList{"op err ?", "op signal ?"};
    // The fallback holds nothing but empty entries, so the model query is put in. It is then a
    // lone model query and is treated as in the next row: doubled, with the status query added.
    QTest::newRow("nothing left asks for the model")
        << QStringList{} << QStringList{QString(), ""}
        << QStringList{"op model ?", "op model ?", "op status ?"};
    QTest::newRow("lone model query sent twice")
        << QStringList{"op model ?"} << refresh
        << QStringList{"op model ?", "op model ?", "op status ?"};
    QTest::newRow("lone other query gets the status")
        << QStringList{"op serial ?"} << refresh << QStringList{"op serial ?", "op status ?"};
    // The upper-case spelling is not recognised as the model query, so it is sent once and gets
    // the status query like any other lone command.
    QTest::newRow("model test is case-sensitive")
        << QStringList{"op MODEL ?"} << refresh << QStringList{"op MODEL ?", "op status ?"};
}

void TestStatusColumns::refreshBatch()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, fallback);
    QFETCH(QStringList, batch);
    // Inside the class the slot of the same name hides the namespace function, so the call has to
    // be qualified.
    QCOMPARE(StatusColumns::refreshBatch(commands, fallback), batch);
}

void TestStatusColumns::errorBox_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    QTest::newRow("empty") << "" << "- - -" << false;
    QTest::newRow("no error") << "0000" << "- - -" << false;
    // The leading 00 alone decides: whatever follows it, the box shows the dashes in the no-error
    // colour.
    QTest::newRow("unit 00 any rest") << "00FF" << "- - -" << false;
    QTest::newRow("fan") << "0611" << "System FAN (1~16) 2 Init Fail" << true;
    // A code whose unit is not known still counts as an error: the text is just two blanks, but
    // the style is red.
    QTest::newRow("unknown unit") << "3A01" << "  " << true;
}

void TestStatusColumns::errorBox()
{
    QFETCH(QString, entered);
    QFETCH(QString, text);
    QFETCH(bool, red);
    const ErrorBoxDisplay shown = errorBoxDisplay(entered);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.styleSheet, red ? QString("QLabel {color: #FF2D2D; }")
                                   : QString("QLabel {color: #A3E357; }"));
    // The table wording does not depend on the fetched row. The no-error text, trailing blanks
    // included, becomes dashes; another text passes through with its double blank intact.
    QCOMPARE(errorDescriptionForTable("NoError  "), QString("- - -"));
    QCOMPARE(errorDescriptionForTable("Laser  Over Life"), QString("Laser  Over Life"));
}

QTEST_APPLESS_MAIN(TestStatusColumns)
#include "tst_statuscolumns.moc"
