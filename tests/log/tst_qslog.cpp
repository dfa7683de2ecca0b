/*
 * Checks the text of log lines, the filtering by level and the rotation of log files. The line and
 * level tests send statements through the one Logger of the process and read the result from a
 * destination kept in memory. That destination is added once, then emptied and the level reset
 * before each test, so the tests do not depend on their order. The file tests bypass the Logger
 * and write straight to destinations from the factory, each in its own temporary folder.
 */
#include "log/QsLog.h"

#include "../support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace QsLogging;

namespace {

// Collects what the logger hands to a destination.
class MemoryDestination : public Destination
{
public:
    void write(const QString &message, Level level) override
    {
        // Both lists grow together, so the same index gives a line and its level.
        lines << message;
        levels << level;
    }
    QStringList lines;
    QList<Level> levels;
};

// Counts how often a logged argument was really evaluated. A test must set it to 0 first, as
// init() does not.
int evaluations = 0;
int sideEffect()
{
    return ++evaluations;
}

} // namespace

class TestQsLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The DestinationPtr owns the object and mMemory only looks at it. Adding it in init()
        // instead would register one more destination per test, and the line counts would no
        // longer hold.
        Logger::instance().addDestination(DestinationPtr(mMemory = new MemoryDestination));
    }

    void init()
    {
        mMemory->lines.clear();
        mMemory->levels.clear();
        // Needed because filteredStatementEvaluatesNothing() leaves the level at OffLevel, which
        // would silence the tests after it.
        Logger::instance().setLoggingLevel(TraceLevel);
    }

    void lineFormat_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("word");
        // Levels travel as int, so the enum need not be known to Qt's meta type system. The words
        // are all five characters wide, with "INFO " and "WARN " padded, to keep the columns
        // aligned.
        QTest::newRow("trace") << int(TraceLevel) << "TRACE";
        QTest::newRow("debug") << int(DebugLevel) << "DEBUG";
        QTest::newRow("info") << int(InfoLevel) << "INFO ";
        QTest::newRow("warn") << int(WarnLevel) << "WARN ";
        QTest::newRow("error") << int(ErrorLevel) << "ERROR";
        QTest::newRow("fatal") << int(FatalLevel) << "FATAL";
    }

    void lineFormat()
    {
        QFETCH(int, level);
        QFETCH(QString, word);
        // The Helper is a temporary that ends with this statement, so the finished line can be
        // read on the next one. The stream puts quotes around a QString and a blank after each
        // item, hence the blank before "$" in the pattern.
        Logger::Helper(Level(level), "main.cpp", 42).stream() << "Found IP:" << QString("10.0.0.7") << true << 'x';
        QCOMPARE(mMemory->lines.size(), 1);
        const QString line = mMemory->lines.first();
        const QRegularExpression shape(QStringLiteral(
            "^(.{5}) (\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d) main\\.cpp @ 42 Found IP: \"10\\.0\\.0\\.7\" true x $"));
        const auto m = shape.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        QCOMPARE(m.captured(1), word);
    }

    void programCallSitesStartWithFileAndLine()
    {
        // The log statement must stay directly below this line, or the expected number is off.
        const int line = __LINE__ + 1;
        LOG_INFO() << "hello";
        QCOMPARE(mMemory->lines.size(), 1);
        QVERIFY(mMemory->lines.first().endsWith(
            QStringLiteral("%1 @ %2 hello ").arg(QLatin1String(__FILE__)).arg(line)));

        // Every level's statement carries them too.
        Logger::instance().setLoggingLevel(TraceLevel);
        // The six statements must stay on consecutive lines in this order, because statement i is
        // expected at line first + i.
        const int first = __LINE__ + 1;
        QLOG_TRACE() << "t";
        QLOG_DEBUG() << "d";
        QLOG_INFO() << "i";
        QLOG_WARN() << "w";
        QLOG_ERROR() << "e";
        QLOG_FATAL() << "f";
        // One line from LOG_INFO above plus these six, so the loop below reads from index i + 1.
        QCOMPARE(mMemory->lines.size(), 7);
        const QStringList words{"TRACE", "DEBUG", "INFO ", "WARN ", "ERROR", "FATAL"};
        const QStringList texts{"t", "d", "i", "w", "e", "f"};
        for (int i = 0; i < 6; ++i) {
            const QString l = mMemory->lines.at(i + 1);
            QVERIFY2(l.startsWith(words.at(i)), qPrintable(l));
            QVERIFY2(l.endsWith(QStringLiteral(" %1 @ %2 %3 ").arg(QLatin1String(__FILE__)).arg(first + i).arg(texts.at(i))),
                     qPrintable(l));
        }
    }

    void filteredStatementEvaluatesNothing()
    {
        Logger::instance().setLoggingLevel(InfoLevel);
        evaluations = 0;
        // The whole stream expression is skipped when the level is filtered out, so arguments with
        // side effects do not run.
        QLOG_DEBUG() << "never" << sideEffect();
        QLOG_TRACE() << sideEffect();
        QCOMPARE(evaluations, 0);
        QVERIFY(mMemory->lines.isEmpty());
        QLOG_ERROR() << sideEffect();
        QCOMPARE(evaluations, 1);
        Logger::instance().setLoggingLevel(OffLevel);
        // OffLevel holds back even fatal statements, so both the counter and the line count stay
        // at 1.
        QLOG_FATAL() << sideEffect();
        QCOMPARE(evaluations, 1);
        QCOMPARE(mMemory->lines.size(), 1);
    }

    void sizeRotationKeepsTwoBackups()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("BeamdeskLOG.log"));
        // 100 bytes per line text, limit 250: the third line of a file passes the limit.
        DestinationPtr file = DestinationFactory::MakeFileDestination(path, 250, 2);
        // With its two digits a line has 102 characters: two make 204 and fit below 250, three
        // make 306 and do not.
        const QString text(100, QLatin1Char('a'));
        for (int i = 0; i < 12; ++i)
            file->write(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + text, InfoLevel);

        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::exists(path + ".1"));
        QVERIFY(QFile::exists(path + ".2"));
        QVERIFY(!QFile::exists(path + ".3"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);

        // The line that passes the limit opens the new file and is not counted
        // there, so every full file holds three lines: 02-04, 05-07, 08-10, 11.
        const QStringList current = readLines(path);
        // The first file held only 00 and 01, since both were counted. It and 02-04 have been
        // pushed out by the later rotations.
        const QStringList newest = readLines(path + ".1");
        const QStringList oldest = readLines(path + ".2");
        QCOMPARE(current.size(), 1);
        QVERIFY(current.first().startsWith("11"));
        QCOMPARE(newest.size(), 3);
        QVERIFY(newest.first().startsWith("08"));
        QVERIFY(oldest.first().startsWith("05"));
    }

    void restartContinuesExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run.log"));
        {
            // The inner scope closes this destination before the next one opens the same path, as
            // a program restart would.
            DestinationPtr file = DestinationFactory::MakeFileDestination(path, 1000, 2);
            file->write(QString(600, QLatin1Char('x')), InfoLevel);
        }
        DestinationPtr again = DestinationFactory::MakeFileDestination(path, 1000, 2);
        again->write(QString(300, QLatin1Char('y')), InfoLevel); // 601 + 300: no rotation
        QVERIFY(!QFile::exists(path + ".1"));
        // The size found at opening counts too: about 901 bytes are there already and 300 more
        // pass 1000. The y line moves to the backup with the x line, leaving z alone.
        again->write(QString(300, QLatin1Char('z')), InfoLevel); // passes 1000
        QVERIFY(QFile::exists(path + ".1"));
        QCOMPARE(readLines(path), QStringList{QString(300, QLatin1Char('z'))});
    }

    void unopenableFileDoesNotStopLogging()
    {
        // The parent folder does not exist, so opening fails. There is nothing to compare: the
        // test passes if construction and write() both return.
        DestinationPtr file =
            DestinationFactory::MakeFileDestination(QStringLiteral("/nonexistent-folder/x/LOG.log"), 100, 2);
        file->write(QStringLiteral("still fine"), InfoLevel); // must not crash
    }

private:
    MemoryDestination *mMemory = nullptr;
};

QTEST_GUILESS_MAIN(TestQsLog)
#include "tst_qslog.moc"
