/*
 * Checks the stamps, file names and queued writing of the log classes against real files in
 * temporary folders. The stamp and name tests feed fixed dates and paths to static helpers, while
 * the others write lines, stop the logger and read the file back. The TaskLogger tests share one
 * singleton and the global logDir, so each sets logDir to its own folder before start(). Lines are
 * queued and written later, which is why files are read after stop() or after waiting for them to
 * appear.
 */
#include "common/globals.h"
#include "log/Logger.h"
#include "log/TaskLogger.h"

#include "../support/TestHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestTaskLog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and data row, also when a failed check has
    // returned early. Without it a running singleton, or a provider that refers to a dead local,
    // would reach the next test.
    void cleanup()
    {
        TaskLogger::instance().stop();
        TaskLogger::instance().setTodayProvider(nullptr);
    }

    void stamps_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("none") << 0 << "";
        // The time used is 15:30:12.345: mode 1 drops the milliseconds, mode 2 keeps them and
        // drops the date.
        QTest::newRow("date and time") << 1 << "2024-01-31 15:30:12";
        QTest::newRow("time of day") << 2 << "15:30:12.345";
        // A mode outside the known ones gives an empty stamp, just as mode 0 does.
        QTest::newRow("unknown mode") << 7 << "";
    }

    void stamps()
    {
        QFETCH(int, mode);
        QFETCH(QString, stamp);
        const QDateTime when(QDate(2024, 1, 31), QTime(15, 30, 12, 345));
        QCOMPARE(Logger::stamp(mode, when), stamp);
    }

    void rotatedNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("rotated");
        QTest::newRow("task log") << "/d/Log/20240131.tasklog.txt" << "/d/Log/20240131_153012.tasklog.txt";
        // The time goes before the first dot of the file name, not the last, and dots in folder
        // names do not count. Cutting at the first dot of the whole path would split ".local"
        // instead.
        QTest::newRow("dotted folders") << "/home/u/.local/share/Beam.desk/Log/20240131.tasklog.txt"
                                        << "/home/u/.local/share/Beam.desk/Log/20240131_153012.tasklog.txt";
        QTest::newRow("no dot") << "/d/.x/plain" << "/d/.x/plain_153012";
        QTest::newRow("relative") << "20240131.tasklog.txt" << "20240131_153012.tasklog.txt";
    }

    void rotatedNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, rotated);
        QCOMPARE(Logger::rotatedName(path, QTime(15, 30, 12)), rotated);
    }

    void stopWritesEveryQueuedLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("q.txt"));
        {
            Logger logger;
            logger.start(path, 0, 60000, 0); // the timer never fires during the test
            for (int i = 0; i < 100; ++i)
                logger.write(QStringLiteral("line %1").arg(i));
            logger.stop();
            // The count shows that no line was lost, the last line that the order held and that no
            // stamp was added.
            QCOMPARE(readLines(path).size(), 100);
            QCOMPARE(readLines(path).last(), QStringLiteral("line 99"));
        }
    }

    void linesStampedWithTimeOfDay()
    {
        QTemporaryDir dir;
        logDir = dir.path();
        TaskLogger &task = TaskLogger::instance();
        task.setTodayProvider(nullptr);
        task.start();
        // One call with two strings gives two lines, each with its own stamp. The non-ASCII text
        // checks that the encoding survives the round trip.
        task.write({QStringLiteral("Power On Group1"), QStringLiteral("ünïcode")});
        const QString path = task.currentPath();
        task.stop();
        QCOMPARE(QFileInfo(path).fileName(), TaskLogger::fileNameForDate(QDate::currentDate()));
        const QStringList lines = readLines(path);
        QCOMPARE(lines.size(), 2);
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d Power On Group1$").match(lines[0]).hasMatch());
        QVERIFY(lines[1].endsWith(QStringLiteral(" ünïcode")));
        task.write({QStringLiteral("after stop")}); // dropped, no crash
        QCOMPARE(readLines(path).size(), 2);
    }

    void newDayOpensNewFile()
    {
        QTemporaryDir dir;
        logDir = dir.path();
        QDate today(2024, 1, 31);
        TaskLogger &task = TaskLogger::instance();
        // The lambda holds a reference to the local date, so changing that variable moves the
        // logger's day without waiting. The provider must be cleared before the variable goes out
        // of scope.
        task.setTodayProvider([&] { return today; });
        task.start();
        task.write({QStringLiteral("before midnight")});
        const QString first = dir.filePath("20240131.tasklog.txt");
        // Still queued when the day changes: it goes to the day it was written on.
        today = today.addDays(1);
        task.write({QStringLiteral("after midnight")});
        task.write({QStringLiteral("later")});
        task.stop();
        task.setTodayProvider(nullptr);

        QCOMPARE(readLines(first).size(), 1);
        QVERIFY(readLines(first).first().endsWith(QStringLiteral(" before midnight")));
        // 31 January plus one day also crosses a month end, hence 20240201.
        const QStringList second = readLines(dir.filePath("20240201.tasklog.txt"));
        QCOMPARE(second.size(), 2);
        QVERIFY(second.first().endsWith(QStringLiteral(" after midnight")));
    }

    void fullDayFileMovesAsideInDottedFolder()
    {
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral(".local/share.d/Log"));
        QVERIFY(QDir().mkpath(folder));
        logDir = folder;
        TaskLogger &task = TaskLogger::instance();
        task.start();
        const QString live = task.currentPath();
        // With a 13-character stamp and space and a line end, each line takes at least 1037 bytes,
        // so 4200 lines make 4,355,400 bytes, enough to pass MaxFileSize.
        const QString chunk(1023, QLatin1Char('x'));
        QStringList lines;
        for (int i = 0; i < 4200; ++i) // about 4.3 MB with stamps
            lines << chunk;
        task.write(lines);
        // Wait until the writer has drained the queue and rotated.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files).size() == 2, 20000);
        task.write({QStringLiteral("goes on")});
        task.stop();

        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        const QString day = QFileInfo(live).fileName();
        QVERIFY(files.contains(day));
        // Exactly two files exist here, so the one that is not the day's file is the rotated one,
        // whichever way the names sort.
        const QString rotated = files.at(files.indexOf(day) == 0 ? 1 : 0);
        QVERIFY2(QRegularExpression("^\\d{8}_\\d{6}\\.tasklog\\.txt$").match(rotated).hasMatch(),
                 qPrintable(rotated));
        QVERIFY(QFileInfo(QDir(folder).filePath(rotated)).size() >= TaskLogger::MaxFileSize);
        // After rotation the day's original name is in use again, so the new line must be the last
        // one there.
        QVERIFY(readLines(live).last().endsWith(QStringLiteral(" goes on")));
    }
};

QTEST_GUILESS_MAIN(TestTaskLog)
#include "tst_tasklog.moc"
