// Qt's own messages in the program log: each at its level, in the file but
// not on the terminal unless asked, held until the log starts, from any
// thread, and never fed back into the log while it writes a line.
#include "log/QsLog.h"
#include "log/QtMessageLog.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>

#include <unistd.h>

using namespace QsLogging;

namespace {

Q_LOGGING_CATEGORY(lcTransfer, "beamdesk.transfer")

// What one destination of the program log received; the terminal one says so.
class Recorder : public Destination
{
public:
    explicit Recorder(bool terminal) : mTerminal(terminal) {}
    void write(const QString &message, Level) override
    {
        if (onWrite)
            onWrite(message);
        QMutexLocker lock(&mMutex);
        mLines << message;
    }
    bool isTerminal() const override { return mTerminal; }
    QStringList lines() const
    {
        QMutexLocker lock(&mMutex);
        return mLines;
    }
    void clear()
    {
        QMutexLocker lock(&mMutex);
        mLines.clear();
    }
    std::function<void(const QString &)> onWrite;

private:
    const bool mTerminal;
    mutable QMutex mMutex;
    QStringList mLines;
};

// Qt's handling before ours: what reached it.
QStringList passedOn;
void previousHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    passedOn << message;
}

// The file and terminal destinations of this process's program log.
Recorder *file = nullptr;
Recorder *terminal = nullptr;

QStringList withText(const QStringList &lines, const QString &text)
{
    return lines.filter(text);
}

} // namespace

class TestQtMessageLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Logger::instance().addDestination(DestinationPtr(terminal = new Recorder(true)));
        Logger::instance().addDestination(DestinationPtr(file = new Recorder(false)));
    }

    void init()
    {
        Logger::instance().setLoggingLevel(TraceLevel);
        file->clear();
        terminal->clear();
        file->onWrite = nullptr;
        passedOn.clear();
        qunsetenv("QT_LOGGING_TO_CONSOLE");
        qunsetenv("QT_FORCE_STDERR_LOGGING");
        mOld = qInstallMessageHandler(previousHandler);
    }

    void cleanup() { qInstallMessageHandler(mOld); }

    void eachTypeAtItsLevel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("word");
        QTest::newRow("debug") << int(QtDebugMsg) << "DEBUG";
        QTest::newRow("info") << int(QtInfoMsg) << "INFO ";
        QTest::newRow("warning") << int(QtWarningMsg) << "WARN ";
        QTest::newRow("critical") << int(QtCriticalMsg) << "ERROR";
    }

    void eachTypeAtItsLevel()
    {
        QFETCH(int, type);
        QFETCH(QString, word);
        QtMessageLog route;
        route.startLogging();
        const QString text = QStringLiteral("message of type %1").arg(type);
        switch (type) {
        case QtDebugMsg: qDebug().noquote() << text; break;
        case QtInfoMsg: qInfo().noquote() << text; break;
        case QtWarningMsg: qWarning().noquote() << text; break;
        default: qCritical().noquote() << text; break;
        }
        const QStringList lines = withText(file->lines(), text);
        QCOMPARE(lines.size(), 1);
        // The record names the place the message was raised at, as every
        // record of the program's own does.
        QVERIFY2(QRegularExpression("^" + word + " \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\S*tst_qtmessagelog\\.cpp @ [1-9]\\d* "
                                    + text + "$")
                     .match(lines.first())
                     .hasMatch(),
                 qPrintable(lines.first()));
        // Neither the terminal destination nor Qt's own handling saw it.
        QVERIFY(withText(terminal->lines(), text).isEmpty());
        QVERIFY(withText(passedOn, text).isEmpty());
    }

    // Qt's environment variables ask for the terminal as well.
    void terminalWhenAsked_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not asked") << QString() << QString() << false;
        QTest::newRow("logging to console") << "QT_LOGGING_TO_CONSOLE" << "1" << true;
        QTest::newRow("logging to console off") << "QT_LOGGING_TO_CONSOLE" << "0" << false;
        QTest::newRow("forced standard error") << "QT_FORCE_STDERR_LOGGING" << "1" << true;
        QTest::newRow("not a number") << "QT_FORCE_STDERR_LOGGING" << "yes" << false;
    }

    void terminalWhenAsked()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, shown);
        if (!variable.isEmpty())
            qputenv(variable.toLatin1().constData(), value.toLatin1());
        QtMessageLog route;
        route.startLogging();
        qDebug("asked or not");
        QCOMPARE(withText(file->lines(), "asked or not").size(), 1);
        QCOMPARE(withText(terminal->lines(), "asked or not").size(), shown ? 1 : 0);
    }

    // Before the log has its destinations messages wait; they come first,
    // in their order, when it starts.
    void heldUntilTheLogStarts()
    {
        QtMessageLog route;
        qDebug("early one");
        qWarning("early two");
        QVERIFY(withText(file->lines(), "early").isEmpty());
        route.startLogging();
        qDebug("late one");
        const QStringList lines = file->lines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("DEBUG") && lines[0].endsWith("early one"));
        QVERIFY(lines[1].startsWith("WARN ") && lines[1].endsWith("early two"));
        QVERIFY(lines[2].endsWith("late one"));
    }

    // A program that ends before its log starts (a second copy, say) loses
    // no warning: it goes to Qt's own handling; debug lines are dropped.
    void neverStartedHandsWarningsOn()
    {
        {
            QtMessageLog route;
            qDebug("trace before the end");
            qWarning("folder not made");
        }
        QVERIFY(file->lines().isEmpty());
        QCOMPARE(withText(passedOn, "folder not made").size(), 1);
        QVERIFY(withText(passedOn, "trace before the end").isEmpty());
        // Qt's own handling is back.
        qDebug("after the end");
        QCOMPARE(withText(passedOn, "after the end").size(), 1);
    }

    // A message without a place (Qt's own libraries are built without
    // theirs) still makes a record of the one format; a message of several
    // lines makes one record per line.
    void placeAndLinesOfEveryRecord()
    {
        QtMessageLog route;
        route.startLogging();
        QMessageLogger(nullptr, 0, nullptr).warning("from a library");
        qDebug("first line\nsecond line\r\nthird line\n");
        const QRegularExpression record(QStringLiteral(
            "^(TRACE|DEBUG|INFO |WARN |ERROR|FATAL) \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\S+ @ \\d+ "));
        const QStringList lines = file->lines().join(QLatin1Char('\n')).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            QVERIFY2(record.match(line).hasMatch(), qPrintable(line));
        const QStringList library = withText(lines, "from a library");
        QCOMPARE(library.size(), 1);
        QVERIFY2(library.first().contains(QStringLiteral(" Qt @ 0 from a library")), qPrintable(library.first()));
        const QStringList parts = withText(lines, " line");
        QCOMPARE(parts.size(), 3);
        QVERIFY(parts[0].endsWith("first line") && parts[1].endsWith("second line") && parts[2].endsWith("third line"));
        // The same head on each: level, time and place.
        const auto head = [&record](const QString &l) { return record.match(l).captured(0); };
        QCOMPARE(head(parts[1]), head(parts[0]));
        QCOMPARE(head(parts[2]), head(parts[0]));
    }

    void categoryNamed()
    {
        QtMessageLog route;
        route.startLogging();
        qCDebug(lcTransfer) << "block 3";
        QCOMPARE(withText(file->lines(), "beamdesk.transfer: block 3").size(), 1);
        QCOMPARE(QtMessageLog::logText("default", "plain"), QStringLiteral("plain"));
    }

    // The log's own level holds for Qt's messages too.
    void logLevelFilters()
    {
        Logger::instance().setLoggingLevel(InfoLevel);
        QtMessageLog route;
        route.startLogging();
        qDebug("below the level");
        qInfo("at the level");
        QVERIFY(withText(file->lines(), "below the level").isEmpty());
        QCOMPARE(withText(file->lines(), "at the level").size(), 1);
    }

    // A message raised while the log writes a line, for a Qt message or for
    // a record of the program's own, goes to Qt's own handling (for the
    // first Qt's guard against a handler's own messages writes it on
    // standard error); the log neither locks itself up nor loops.
    void messageWhileWritingGoesOn()
    {
        QtMessageLog route;
        route.startLogging();
        file->onWrite = [](const QString &line) {
            if (line.contains("outer"))
                qWarning("raised while writing %s", line.contains("record") ? "a record" : "a message");
        };
        QTemporaryFile caught;
        QVERIFY(caught.open());
        std::fflush(stderr);
        const int savedStderr = dup(STDERR_FILENO);
        dup2(caught.handle(), STDERR_FILENO);
        qDebug("outer message");
        std::fflush(stderr);
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);
        Logger::instance().write(formatLogLine(InfoLevel, __FILE__, __LINE__, "outer record"), InfoLevel);
        file->onWrite = nullptr;

        QCOMPARE(withText(file->lines(), "outer").size(), 2);
        QVERIFY(withText(file->lines(), "raised while writing").isEmpty());
        caught.seek(0);
        QVERIFY(caught.readAll().contains("raised while writing a message"));
        QCOMPARE(withText(passedOn, "raised while writing a record").size(), 1);
    }

    // Messages of several threads at once: every one arrives whole.
    void fromManyThreads()
    {
        QtMessageLog route;
        route.startLogging();
        constexpr int threads = 4;
        constexpr int each = 300;
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back(QThread::create([t] {
                for (int i = 0; i < each; ++i)
                    qDebug("thread %d message %d end", t, i);
            }));
            workers.back()->start();
        }
        for (auto &w : workers)
            QVERIFY(w->wait(60000));
        const QStringList lines = withText(file->lines(), "message");
        QCOMPARE(lines.size(), threads * each);
        for (int t = 0; t < threads; ++t)
            for (int i : {0, each / 2, each - 1})
                QCOMPARE(withText(lines, QStringLiteral("thread %1 message %2 end").arg(t).arg(i)).size(), 1);
    }

private:
    QtMessageHandler mOld = nullptr;
};

QTEST_GUILESS_MAIN(TestQtMessageLog)
#include "tst_qtmessagelog.moc"
