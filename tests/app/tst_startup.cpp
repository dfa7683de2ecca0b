// Start-up as the user meets it: the real program, each run with its own
// temporary, data and configuration folders.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

namespace {

struct Sandbox
{
    QTemporaryDir root;
    QString tmp() const { return root.filePath("tmp"); }
    QString pub() const { return root.filePath("pub"); }
    QString dataHome() const { return root.filePath("xdg-data"); }
    QString configHome() const { return root.filePath("xdg-config"); }
    QString dataDir() const { return pub() + "/Beamdesk"; }
    QString configDir() const { return dataHome() + "/Corvane/Beamdesk"; }
    QString logFile() const { return dataDir() + "/BeamdeskLOG.log"; }

    Sandbox()
    {
        for (const QString &d : {tmp(), pub(), dataHome(), configHome()})
            QDir().mkpath(d);
    }

    // `extra`: further NAME=VALUE entries of the program's environment.
    void start(QProcess &p, const QStringList &extra = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt's messages on the terminal only when a test asks for them.
        env.remove("QT_LOGGING_TO_CONSOLE");
        env.remove("QT_FORCE_STDERR_LOGGING");
        for (const QString &e : extra)
            env.insert(e.section('=', 0, 0), e.section('=', 1));
        env.insert("TMPDIR", tmp());
        env.insert("PUBLIC", pub());
        env.insert("XDG_DATA_HOME", dataHome());
        env.insert("XDG_CONFIG_HOME", configHome());
        env.insert("XDG_RUNTIME_DIR", tmp());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(BEAMDESK_BIN_DIR "/beamdesk"), QStringList());
        QVERIFY(p.waitForStarted(10000));
    }
};

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool waitForText(const QString &path, const QString &text, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (readAll(path).contains(text))
            return true;
        QTest::qWait(50); // polling step
    }
    return false;
}

// The finished translation of `source` of the start-up's texts in a
// language's file ("" when it has none).
QString translated(const char *code, const char *source)
{
    QString ts = readAll(QStringLiteral(BEAMDESK_SOURCE_DIR "/resources/translations/Beamdesk_") + code + ".ts");
    ts = ts.section("<name>Startup</name>", 1).section("</context>", 0, 0);
    const QRegularExpression entry("<source>" + QRegularExpression::escape(source)
                                   + "</source>\\s*<translation>([^<]+)</translation>");
    return entry.match(ts).captured(1);
}

void stop(QProcess &p)
{
    if (p.state() != QProcess::NotRunning) {
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void firstStartThenSecondStart()
    {
        Sandbox box;
        QProcess first;
        box.start(first);
        QVERIFY(waitForText(box.logFile(), "Cloned  \"" + box.configDir() + "/Projectors.csv\" true"));
        // An instance that ended on its own would do so in its start-up, which
        // goes on from the line above to the window: a bounded look.
        QTest::qWait(300);
        QVERIFY2(first.state() == QProcess::Running, "the program keeps running until it is closed");
        stop(first);

        QDir config(box.configDir());
        for (const char *f : {"Config.ini", "Schedule.csv", "Projectors.csv"})
            QVERIFY2(config.exists(f), f);
        QVERIFY(QDir(box.dataDir() + "/Log").exists());

        const QStringList lines = readAll(box.logFile()).split('\n', Qt::SkipEmptyParts);
        const QRegularExpression lead("^INFO  \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\S*startup\\.cpp @ \\d+ ");
        QVERIFY(lines.size() >= 12);
        for (int i = 0; i < 8; ++i)
            QVERIFY2(lead.match(lines[i]).hasMatch(), qPrintable(lines[i]));
        QVERIFY(lines[0].endsWith(QString(61, '#') + ' '));
        QVERIFY(lines[1].contains("Applicaiton: \"Beamdesk\" \"Corvane Beamdesk\" "));
        QVERIFY(lines[2].contains("App Version: \"3.1.10.9749\" "));
        QVERIFY(lines[3].contains("Built with Qt 5.15"));
        QVERIFY(lines[4].contains("QsLog2 version: 2.1 \"" + box.logFile() + "\" "));
        QVERIFY(lines[5].contains("Running on OS:"));
        QVERIFY(lines[6].contains("MachineHostName:"));
        QVERIFY(lines[7].endsWith(QString(61, '-') + ' '));
        QVERIFY(lines[8].contains("Config Path Created:"));
        for (int i = 9; i < 12; ++i)
            QVERIFY2(lines[i].contains("Cloned ") && lines[i].endsWith(" true "), qPrintable(lines[i]));

        // The user edits Config.ini; a second start finds everything and keeps it.
        const QString edited = "[Default]\nTheme=1\nLanguage=de_DE\n";
        {
            QFile ini(config.filePath("Config.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ini.write(edited.toUtf8());
        }
        QProcess second;
        box.start(second);
        QVERIFY(waitForText(box.logFile(), "Found \"" + box.configDir() + "/Projectors.csv\""));
        stop(second);
        QCOMPARE(readAll(config.filePath("Config.ini")), edited);
        const QString log = readAll(box.logFile());
        QCOMPARE(log.count(QString(61, '#')), 2);
        QVERIFY(log.contains("Found Config Path:"));
        QCOMPARE(log.count("Cloned "), 3);
    }

    // Every line of the program log is a record of the one format (level,
    // time, source place, text), Qt's messages of the start-up included,
    // and each start opens its part of the log with the header block.
    void everyLineIsARecordAndEachStartOpensWithTheHeader()
    {
        Sandbox box;
        const QRegularExpression record(
            "^(TRACE|DEBUG|INFO |WARN |ERROR|FATAL) \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\S+ @ \\d+ ");
        qint64 before = 0;
        for (int run = 0; run < 2; ++run) {
            QProcess p;
            box.start(p);
            // This start's part of the log has the window built.
            QVERIFY(QTest::qWaitFor([&] { return readAll(box.logFile()).toUtf8().mid(before).contains("Starting UDP RX..."); },
                                    15000));
            stop(p);
            QFile log(box.logFile());
            QVERIFY(log.open(QIODevice::ReadOnly));
            QVERIFY(log.seek(before));
            const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
            before = log.size();
            QVERIFY(lines.size() > 8);
            for (const QString &line : lines)
                QVERIFY2(record.match(line).hasMatch(), qPrintable(line));
            QVERIFY2(lines[0].endsWith(QString(61, '#') + ' '), qPrintable(lines[0]));
            QVERIFY2(lines[7].endsWith(QString(61, '-') + ' '), qPrintable(lines[7]));
            // Qt's messages of the start-up keep their place in the program.
            const QStringList folder = lines.filter("dataDir = ");
            QCOMPARE(folder.size(), 1);
            QVERIFY2(QRegularExpression("^DEBUG \\S+ \\S*startup\\.cpp @ [1-9]\\d* dataDir = ").match(folder.first()).hasMatch(),
                     qPrintable(folder.first()));
        }
    }

    // The second start says so in the language the user chose (its
    // translation is loaded before the window's, which never comes).
    void secondInstanceExitsWithStatusOne_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no language chosen") << QString() << QStringLiteral("Warning! Corvane Beamdesk is running!");
        QTest::newRow("German") << QStringLiteral("de_DE")
                                << translated("de_DE", "Warning!") + ' '
                                       + translated("de_DE", "%1 is running!").arg("Corvane Beamdesk");
        QTest::newRow("Japanese") << QStringLiteral("ja_JP")
                                  << translated("ja_JP", "Warning!") + ' '
                                         + translated("ja_JP", "%1 is running!").arg("Corvane Beamdesk");
    }

    void secondInstanceExitsWithStatusOne()
    {
        QFETCH(QString, language);
        QFETCH(QString, warning);
        QVERIFY2(!warning.contains("%1") && !warning.startsWith(' '), qPrintable(warning));
        Sandbox box;
        if (!language.isEmpty()) {
            QDir().mkpath(box.configDir());
            QFile ini(box.configDir() + "/Config.ini");
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[Default]\nLanguage=" + language.toLatin1() + '\n');
        }
        QProcess first;
        box.start(first);
        QVERIFY(waitForText(box.logFile(), "Projectors.csv"));
        // The lock is taken and the log's header written before the configuration
        // files are looked at: the first instance holds the lock now, and what
        // it writes from here on only follows `before`.
        const QByteArray before = readAll(box.logFile()).toUtf8();

        QProcess second;
        box.start(second);
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        const QString said = QString::fromUtf8(second.readAllStandardError());
        QVERIFY2(said.contains(warning), qPrintable(said.right(300)));
        // The second instance adds nothing to the log; the first one may go
        // on with its deferred start-up steps meanwhile.
        const QByteArray after = readAll(box.logFile()).toUtf8();
        QVERIFY(after.startsWith(before));
        QVERIFY(!after.mid(before.size()).contains(QByteArray(61, '#')));
        QVERIFY(!after.mid(before.size()).contains("Applicaiton:"));
        stop(first);
    }

    // The start-up benchmark's hook: with BEAMDESK_EXIT_AT_FIRST_FRAME=1 the
    // program builds its window, reports when its first frame was painted
    // (monotonic clock) and ends; any other value changes nothing.
    void firstFrameHook_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("endsAtFirstFrame");
        QTest::newRow("asked") << "1" << true;
        QTest::newRow("other value") << "yes" << false;
        QTest::newRow("empty") << "" << false;
    }

    void firstFrameHook()
    {
        QFETCH(QString, value);
        QFETCH(bool, endsAtFirstFrame);
        const auto monotonicNs = [] {
            timespec t;
            clock_gettime(CLOCK_MONOTONIC, &t);
            return qint64(t.tv_sec) * 1000000000LL + t.tv_nsec;
        };
        Sandbox box;
        QProcess p;
        const qint64 before = monotonicNs();
        box.start(p, {"BEAMDESK_EXIT_AT_FIRST_FRAME=" + value});
        const bool finished = p.waitForFinished(endsAtFirstFrame ? 60000 : 3000);
        const qint64 after = monotonicNs();
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        QCOMPARE(finished, endsAtFirstFrame);
        if (!endsAtFirstFrame) {
            QVERIFY(!out.contains("first-frame"));
            QVERIFY(waitForText(box.logFile(), "Starting UDP RX..."));
            stop(p);
            return;
        }
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QRegularExpressionMatch m = QRegularExpression("(?:^|\\n)first-frame (\\d+)\\n").match(out);
        QVERIFY2(m.hasMatch(), qPrintable(out));
        QCOMPARE(out.count("first-frame"), 1);
        const qint64 stamp = m.captured(1).toLongLong();
        QVERIFY(stamp > before && stamp < after);
        // The whole window was built before that frame.
        QVERIFY(readAll(box.logFile()).contains("Starting UDP RX..."));
    }

    // The calibration with OpenCV, and the camera's capture with its video
    // back ends, are loaded when the calibration is first opened or first
    // asks for a camera, never by a start.
    void startLoadsNoCameraCapture()
    {
        Sandbox box;
        QProcess p;
        box.start(p);
        QVERIFY(waitForText(box.logFile(), "Starting UDP RX..."));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(p.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QString mapped = QString::fromLocal8Bit(maps.readAll());
        stop(p);
        QVERIFY(mapped.contains("libQt5Widgets"));
        for (const char *library : {"libopencv_", "libQt5Multimedia", "libbeamdesk_capture",
                                    "libbeamdesk_calibration", "liblapack", "libgst", "libavcodec"})
            QVERIFY2(!mapped.contains(library), library);
    }

    // Qt's messages of the program (its debug lines among them) go into the
    // program log after the start-up's records, and onto the terminal only
    // when Qt's environment variables ask for them; the program log's own
    // records are on the terminal as before.
    void qtMessagesInTheLog_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("onTerminal");
        QTest::newRow("not asked") << QString() << false;
        QTest::newRow("logging to console") << "QT_LOGGING_TO_CONSOLE=1" << true;
        QTest::newRow("forced standard error") << "QT_FORCE_STDERR_LOGGING=1" << true;
        QTest::newRow("logging to console off") << "QT_LOGGING_TO_CONSOLE=0" << false;
    }

    void qtMessagesInTheLog()
    {
        QFETCH(QString, asked);
        QFETCH(bool, onTerminal);
        Sandbox box;
        QProcess p;
        box.start(p, asked.isEmpty() ? QStringList() : QStringList{asked});
        QVERIFY(waitForText(box.logFile(), "Starting UDP RX..."));
        stop(p);
        const QString terminal = QString::fromLocal8Bit(p.readAllStandardError());
        const QStringList lines = readAll(box.logFile()).split('\n', Qt::SkipEmptyParts);
        const QString tmpDir = "tmpDir =  \"" + box.tmp() + "/Beamdesk\"";
        const QStringList traced = lines.filter(tmpDir);
        QCOMPARE(traced.size(), 1);
        QVERIFY2(QRegularExpression("^DEBUG \\d\\d:\\d\\d:\\d\\d\\.\\d{3} ").match(traced.first()).hasMatch(),
                 qPrintable(traced.first()));
        // After the start-up's records, though written before them.
        QVERIFY(lines.indexOf(traced.first()) > lines.indexOf(lines.filter("Cloned ").last()));
        QCOMPARE(terminal.contains(tmpDir), onTerminal);
        QVERIFY2(terminal.contains("Starting UDP RX..."), qPrintable(terminal.right(2000)));
    }

    // The window's test access is built for the tests alone: the core the
    // program ships defines none of it.
    void shippedCoreHoldsNoTestAccess()
    {
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("-C"), QStringLiteral("--defined-only"),
                                        QStringLiteral(BEAMDESK_BIN_DIR "/libbeamdesk_core.so")});
        QVERIFY(nm.waitForFinished(60000));
        QCOMPARE(nm.exitCode(), 0);
        const QString symbols = QString::fromLatin1(nm.readAllStandardOutput());
        QVERIFY(symbols.contains(QLatin1String("MainWindow::MainWindow(")));
        QVERIFY(!symbols.contains(QLatin1String("MainWindowTestAccess")));
    }

    void loginFlagEndsWithoutWindow_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("endsAtOnce");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("other text") << "yes" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("zero") << "0" << false;
    }

    void loginFlagEndsWithoutWindow()
    {
        QFETCH(QString, value);
        QFETCH(bool, endsAtOnce);
        Sandbox box;
        QDir().mkpath(box.configDir());
        QFile ini(box.configDir() + "/Beamdesk.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(("[Default]\nLogin=" + value + "\n").toUtf8());
        ini.close();

        QProcess p;
        box.start(p);
        const bool finished = p.waitForFinished(endsAtOnce ? 15000 : 2000);
        QCOMPARE(finished, endsAtOnce);
        if (endsAtOnce) {
            QCOMPARE(p.exitCode(), 0);
            QVERIFY(!QDir(box.dataDir() + "/Log").entryList({"*.tasklog.txt"}, QDir::Files).size());
        } else {
            QVERIFY(waitForText(box.logFile(), "Projectors.csv"));
            stop(p);
        }
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
