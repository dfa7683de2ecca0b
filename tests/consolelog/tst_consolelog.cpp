/*
 * Checks where ConsoleLog sends a line: to the console in the theme's colour, to the day's error
 * or system file, or nowhere. It also covers the stamps that pair a task's start and end, the
 * limit on old log files, and exports. init() gives each test an empty temporary folder, and tests
 * that need a log get it from makeLog(), which fixes the clock, connection and theme. File names,
 * stamps and colours are therefore exact, and the files are read back and compared with the
 * expected text.
 */
#include "consolelog/ConsoleLog.h"

#include "../support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Month, day, minute and second are single digits, so a format that loses its leading zeros fails
// the comparisons.
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

} // namespace

class TestConsoleLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void routing_data();
    void routing();
    void nothingRecordedWithoutProjector();
    void recordFormatAndAppend();
    void taskStampsPairStartAndEnd();
    void endLineWithoutStampChangesNothing();
    void uniqueStampsForTasksStartedTogether();
    void folderKeepsAtMostHundredFiles_data();
    void folderKeepsAtMostHundredFiles();
    void exportedLinesEndInCrLf();
    void exportFailsInMissingFolder();

private:
    ConsoleLog *makeLog(int theme = 0);
    // Declared before the log, so the log is destroyed first and its folder after it.
    QScopedPointer<QTemporaryDir> mTemp;
    QScopedPointer<ConsoleLog> mLog;
};

void TestConsoleLog::init()
{
    mTemp.reset(new QTemporaryDir);
    QVERIFY(mTemp->isValid());
    // Drops the previous test's log; mLog stays null until the test calls makeLog().
    mLog.reset();
}

// The log belongs to mLog: a second call destroys the first log and leaves earlier pointers
// dangling. The theme is captured by value because the source is called after this function has
// returned.
ConsoleLog *TestConsoleLog::makeLog(int theme)
{
    mLog.reset(new ConsoleLog);
    mLog->setDataDir(mTemp->path());
    mLog->setClock([] { return kNow; });
    mLog->setConnectedSource([] { return true; });
    mLog->setThemeSource([theme] { return theme; });
    return mLog.data();
}

// Theme 0 is dark, 1 light, and 2 and 7 both give the base style. A leading ">" selects the colour
// of sent commands. "#" anywhere in the line also records it as an error and "$" as a system step;
// the two are independent, so one line can go to both files.
void TestConsoleLog::routing_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("toError");
    QTest::addColumn<bool>("toSystem");

    QTest::newRow("plain, dark") << "Power on 127.0.0.2" << 0 << true << "#ffffff" << false << false;
    QTest::newRow("plain, light") << "Power on" << 1 << true << "#222222" << false << false;
    // The base style's console is light, as the rest of that style.
    QTest::newRow("plain, base style") << "Power on" << 2 << true << "#000000" << false << false;
    QTest::newRow("sent command, dark") << ">op status ?" << 0 << true << "#ff00ff" << false << false;
    QTest::newRow("sent command, light") << ">op status ?" << 1 << true << "#8b008b" << false << false;
    QTest::newRow("sent command, base") << ">op status ?" << 7 << true << "#8b008b" << false << false;
    QTest::newRow("error") << "#S00004 - no camera" << 0 << true << "#ffffff" << true << false;
    QTest::newRow("quoted colour is an error") << "colour #FFFFFF set" << 0 << true << "#ffffff" << true << false;
    QTest::newRow("system step") << "$S00000 - initial Roruz Uviruv" << 0 << true << "#ffffff" << false << true;
    QTest::newRow("both markers") << "x $ and # y" << 1 << true << "#222222" << true << true;
    // A line starting with "TCP:" is dropped before the markers are looked at: it is neither shown
    // nor recorded, although it contains both.
    QTest::newRow("timing line") << "TCP:127.0.0.2 Cmds:3 TotalTime:120ms--- #$" << 0 << false << "" << false
                                 << false;
    QTest::newRow("TCP later in the line") << "sent TCP: #" << 0 << true << "#ffffff" << true << false;
}

void TestConsoleLog::routing()
{
    QFETCH(QString, line);
    QFETCH(int, theme);
    QFETCH(bool, shown);
    QFETCH(QString, colour);
    QFETCH(bool, toError);
    QFETCH(bool, toSystem);

    ConsoleLog *log = makeLog(theme);
    QSignalSpy spy(log, &ConsoleLog::lineShown);
    // The return value says whether the line was shown, and must agree with the signal count and
    // with the lines kept for the task.
    QCOMPARE(log->displayLogMessage(line), shown);
    QCOMPARE(spy.count(), shown ? 1 : 0);
    if (shown) {
        QCOMPARE(spy.at(0).at(0).toString(), line);
        QCOMPARE(spy.at(0).at(1).value<QColor>().name(), colour);
        QCOMPARE(log->taskLogLines(), QStringList{line});
    } else {
        QVERIFY(log->taskLogLines().isEmpty());
    }
    // A record is the time in brackets, the line in UTF-8 and a bare "\n", unlike exports, which
    // end lines in "\r\n".
    const QByteArray record = "[2024-03-05-14-07-09]" + line.toUtf8() + "\n";
    const QString errorPath = mTemp->path() + "/errorlog/2024-03-05-ErrorLogs.txt";
    const QString systemPath = mTemp->path() + "/SystemLog/2024-03-05-SystemLogs.txt";
    QCOMPARE(ConsoleLog::errorLogPath(mTemp->path(), kNow.date()), errorPath);
    QCOMPARE(ConsoleLog::systemLogPath(mTemp->path(), kNow.date()), systemPath);
    QCOMPARE(readAll(errorPath), toError ? record : QByteArray());
    // An empty comparison alone could also mean an empty file; this makes sure that none was
    // created.
    QCOMPARE(QFile::exists(errorPath), toError);
    QCOMPARE(readAll(systemPath), toSystem ? record : QByteArray());
    QCOMPARE(QFile::exists(systemPath), toSystem);
}

void TestConsoleLog::nothingRecordedWithoutProjector()
{
    ConsoleLog *log = makeLog();
    bool connected = false;
    // Captured by reference, so setting connected below changes the answer without installing a
    // new source.
    log->setConnectedSource([&connected] { return connected; });
    QSignalSpy spy(log, &ConsoleLog::lineShown);
    QVERIFY(!log->displayLogMessage("$S00000 - initial Roruz Uviruv"));
    QVERIFY(!log->displayLogMessage("#S00004 - error"));
    QCOMPARE(spy.count(), 0);
    QVERIFY(log->taskLogLines().isEmpty());
    // Not even the folders may appear while disconnected; the first recorded line after connecting
    // creates the one it needs.
    QVERIFY(!QFileInfo::exists(mTemp->path() + "/SystemLog"));
    QVERIFY(!QFileInfo::exists(mTemp->path() + "/errorlog"));
    connected = true;
    QVERIFY(log->displayLogMessage("$S00000 - initial Roruz Uviruv"));
    QVERIFY(QFileInfo::exists(mTemp->path() + "/SystemLog/2024-03-05-SystemLogs.txt"));
}

void TestConsoleLog::recordFormatAndAppend()
{
    ConsoleLog *log = makeLog();
    log->displayLogMessage("#first äö");
    // 65 seconds after 14:07:09 is 14:08:14, still the same day, so the second record is appended
    // to the same file. One day later the date in the name changes and a new file begins.
    log->setClock([] { return kNow.addSecs(65); });
    log->displayLogMessage("#second");
    QCOMPARE(readAll(mTemp->path() + "/errorlog/2024-03-05-ErrorLogs.txt"),
             QByteArray("[2024-03-05-14-07-09]#first \xc3\xa4\xc3\xb6\n[2024-03-05-14-08-14]#second\n"));
    log->setClock([] { return kNow.addDays(1); });
    log->displayLogMessage("#next day");
    QCOMPARE(readAll(mTemp->path() + "/errorlog/2024-03-06-ErrorLogs.txt"),
             QByteArray("[2024-03-06-14-07-09]#next day\n"));
}

void TestConsoleLog::taskStampsPairStartAndEnd()
{
    ConsoleLog *log = makeLog();
    log->setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30, 250)); });
    // beginTask() registers the task and returns the title with "@" and the time to the
    // millisecond. It does not show the line; the caller passes it to displayLogMessage().
    const QString start = log->beginTask("--- Update Status Info. ---");
    QCOMPARE(start, QStringLiteral("--- Update Status Info. ---@10:15:30.250"));
    QVERIFY(log->displayLogMessage(start));
    QCOMPARE(log->listTasks().size(), 1);

    // The end line has to carry its start's stamp, which is how the open task is found and
    // removed. A second end with that stamp, or one whose stamp is no time, matches no task and is
    // neither shown nor kept.
    const QString end = QStringLiteral("--- <END> ---@10:15:30.250");
    QVERIFY(log->displayLogMessage(end));
    QVERIFY(log->listTasks().isEmpty());
    QVERIFY(!log->displayLogMessage(end)); // "No Stamp Found!"
    QVERIFY(!log->displayLogMessage("--- <END> ---@not a time"));
    QCOMPARE(log->taskLogLines(), (QStringList{start, end}));
    // Taking returns the lines and also empties the list, while taskLogLines() leaves it alone.
    QCOMPARE(log->takeTaskLogLines(), (QStringList{start, end}));
    QVERIFY(log->taskLogLines().isEmpty());
}

void TestConsoleLog::endLineWithoutStampChangesNothing()
{
    ConsoleLog *log = makeLog();
    log->beginTask("--- task ---");
    // With no "@" there is nothing to match, so the line is shown like any other and the task
    // stays open.
    QVERIFY(log->displayLogMessage("--- <END> --- without a stamp"));
    QCOMPARE(log->listTasks().size(), 1);
}

// The clock stands still, so a stamp already in use moves on by a millisecond: .000, .001, .002.
// Ending .001 then removes only task b and leaves the other two open.
void TestConsoleLog::uniqueStampsForTasksStartedTogether()
{
    ConsoleLog *log = makeLog();
    log->setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0, 0)); });
    QCOMPARE(log->beginTask("a"), QStringLiteral("a@10:00:00.000"));
    QCOMPARE(log->beginTask("b"), QStringLiteral("b@10:00:00.001"));
    QCOMPARE(log->beginTask("c"), QStringLiteral("c@10:00:00.002"));
    QVERIFY(log->displayLogMessage("--- <END> ---@10:00:00.001"));
    QCOMPARE(log->listTasks(), (QList<QTime>{QTime(10, 0, 0, 0), QTime(10, 0, 0, 2)}));
}

// Today's file counts towards the limit whether or not it exists yet, so the number deleted is
// oldFiles + 1 - 100, but never below 0: 99 gives 0, 100 gives 1 and 120 gives 21.
void TestConsoleLog::folderKeepsAtMostHundredFiles_data()
{
    QTest::addColumn<int>("oldFiles");
    QTest::addColumn<bool>("todayExists");
    QTest::addColumn<int>("deleted");
    QTest::newRow("99 old, new day") << 99 << false << 0;
    QTest::newRow("100 old, new day") << 100 << false << 1;
    QTest::newRow("120 old, new day") << 120 << false << 21;
    QTest::newRow("99 old and today") << 99 << true << 0;
    QTest::newRow("100 old and today") << 100 << true << 1;
}

void TestConsoleLog::folderKeepsAtMostHundredFiles()
{
    QFETCH(int, oldFiles);
    QFETCH(bool, todayExists);
    QFETCH(int, deleted);
    const QString dir = mTemp->path() + "/errorlog/";
    QVERIFY(QDir().mkpath(dir));
    QStringList old;
    for (int i = 0; i < oldFiles; ++i) {
        // With the year first, sorting by name is sorting by date. Even 120 files end at
        // 2023-04-30, so today's file comes last in the sorted list.
        const QString name = QDate(2023, 1, 1).addDays(i).toString("yyyy-MM-dd") + "-ErrorLogs.txt";
        old << name;
        QFile f(dir + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A file of another kind is never counted or touched.
    QFile other(dir + "notes.md");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    const QString today = dir + "2024-03-05-ErrorLogs.txt";
    if (todayExists) {
        QFile f(today);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[earlier]\n");
    }

    makeLog()->displayLogMessage("#error");

    const QStringList left = QDir(dir).entryList({"*.txt"}, QDir::Files, QDir::Name);
    QCOMPARE(left.size(), qMin(100, oldFiles + 1));
    QVERIFY(left.contains("2024-03-05-ErrorLogs.txt"));
    // Without today's file at the end, the rest must be the old files minus the earliest ones: for
    // 120, the first 21 are gone and 99 remain.
    QCOMPARE(left.mid(0, left.size() - 1), old.mid(deleted));
    QVERIFY(QFile::exists(dir + "notes.md"));
    // Today's file is appended to, so an earlier line has to survive both the clean-up and the new
    // record.
    QVERIFY(readAll(today).endsWith("]#error\n"));
    QCOMPARE(readAll(today).startsWith("[earlier]\n"), todayExists);
}

void TestConsoleLog::exportedLinesEndInCrLf()
{
    // The name gets a prefix of two-digit year, month and day, then the time, so exports made in
    // different seconds do not collide.
    const QString path = ConsoleLog::exportPath(mTemp->path(), "status.csv", kNow);
    QCOMPARE(path, mTemp->path() + "/240305_140709_status.csv");
    QVERIFY(ConsoleLog::writeLines(path, {"IP,Model", "127.0.0.2,QT-4K750", ""}));
    // Each entry gets its own "\r\n", the empty last one too, which is why the file ends in two of
    // them.
    QCOMPARE(readAll(path), QByteArray("IP,Model\r\n127.0.0.2,QT-4K750\r\n\r\n"));
    // A second export of the same second replaces the file.
    QVERIFY(ConsoleLog::writeLines(path, {"x"}));
    QCOMPARE(readAll(path), QByteArray("x\r\n"));
}

// writeLines() does not create the folder, unlike the recording of errors and system steps; it
// reports the failure by returning false.
void TestConsoleLog::exportFailsInMissingFolder()
{
    QVERIFY(!ConsoleLog::writeLines(mTemp->path() + "/missing/x.txt", {"a"}));
}

QTEST_GUILESS_MAIN(TestConsoleLog)
#include "tst_consolelog.moc"
