/*
 * Builds one MainWindow over temporary folders, calls its log slots directly and reads the outcome
 * from a signal spy, the files on disk and the status bar. Requests to open a folder and project
 * messages are diverted into mOpened and mMessages, so the checks can look at them afterwards. The
 * test functions share the window and these lists, so each one sets the connected projectors or
 * clears the lists it relies on before it acts.
 */
#include "common/DesktopUrl.h"
#include "common/globals.h"
#include "consolelog/ConsoleLog.h"
#include "mainwindow/mainwindow.h"
#include "../support/ProjectHostStandIn.h"
#include "project/ProjectMessages.h"
#include "registry/ProjectorRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The main window's log slots forward to ConsoleLog and export line lists
// into the user data folder.
class TestMainWindowLogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void displayFollowsConnectedProjectorsAndTheme();
    void taskLogHandOverEmptiesBuffer();
    void exportWritesCrLfAndOpensFolder();
    void exportFailureIsReported();

private:
    QTemporaryDir mTemp;
    MainWindow *mWindow = nullptr;
    std::unique_ptr<ProjectHostStandIn> mHost;
    QList<QUrl> mOpened;
    QList<ProjectMessage> mMessages;
};

void TestMainWindowLogs::initTestCase()
{
    QVERIFY(mTemp.isValid());
    // These globals are redirected before the window is built, so its files land under mTemp,
    // which QTemporaryDir removes at the end.
    appDir = mTemp.path() + "/app";
    dataDir = mTemp.path() + "/data";
    logDir = mTemp.path() + "/log";
    configDir = mTemp.path() + "/config";
    for (const QString &d : {appDir, dataDir, logDir, configDir})
        QVERIFY(QDir().mkpath(d));
    setDesktopUrlHandler([this](const QUrl &url) {
        mOpened << url;
        return true;
    });
    setProjectMessageHandler([this](QWidget *, const ProjectMessage &m) {
        mMessages << m;
        // Answers as if the user had pressed OK, so a reported message does not hold up the run.
        return int(QMessageBox::Ok);
    });
    mWindow = new MainWindow;
    mHost = std::make_unique<ProjectHostStandIn>(mWindow, false);
}

void TestMainWindowLogs::cleanupTestCase()
{
    delete mWindow;
    // Empty handlers replace the lambdas, which capture this and must not be called once the test
    // object is gone.
    setDesktopUrlHandler({});
    setProjectMessageHandler({});
}

void TestMainWindowLogs::displayFollowsConnectedProjectorsAndTheme()
{
    mWindow->registry()->setConnected({});
    mWindow->settings().setTheme(1);
    QSignalSpy spy(mWindow->consoleLog(), &ConsoleLog::lineShown);

    mWindow->displayLogMessage("$S00000 - initial Roruz Uviruv");
    QCOMPARE(spy.count(), 0);
    // Holds only while nothing has been logged with a projector connected; Qt Test runs the slots
    // in declaration order, and this one comes first.
    QVERIFY(!QFileInfo::exists(dataDir + "/SystemLog"));

    mWindow->registry()->setConnected({"127.0.0.2"});
    mWindow->displayLogMessage("$S00000 - initial Roruz Uviruv");
    mWindow->displayLogMessage("TCP:127.0.0.2 Cmds:1 TotalTime:5ms---");
    mWindow->settings().setTheme(2);
    mWindow->displayLogMessage(">op status ?");
    mWindow->displayLogMessage("done");
    // Four lines were passed in since the projector connected but three signals are expected, so
    // one line is kept off the console.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(1).value<QColor>(), QColor("#222222"));
    // The base style's console is light: dark lines on it.
    QCOMPARE(spy.at(1).at(1).value<QColor>(), QColor("darkmagenta"));
    QCOMPARE(spy.at(2).at(1).value<QColor>(), QColor("#000000"));
    const QString systemLog =
        dataDir + "/SystemLog/" + QDate::currentDate().toString("yyyy-MM-dd") + "-SystemLogs.txt";
    QFile f(systemLog);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The first line is still the last one in the file after three more were displayed, so those
    // were not appended to the system log.
    QVERIFY(f.readAll().endsWith("]$S00000 - initial Roruz Uviruv\n"));
}

void TestMainWindowLogs::taskLogHandOverEmptiesBuffer()
{
    mWindow->registry()->setConnected({"127.0.0.2"});
    mWindow->displayLogMessage("line for the task log");
    // Without this check an always empty buffer would pass the one after the hand-over.
    QVERIFY(!mWindow->consoleLog()->taskLogLines().isEmpty());
    mWindow->consoleLog()->writeTaskLog("101500.250");
    QVERIFY(mWindow->consoleLog()->taskLogLines().isEmpty());
}

void TestMainWindowLogs::exportWritesCrLfAndOpensFolder()
{
    mOpened.clear();
    mWindow->saveLogFile("status.csv", {"a,b", "1,2"});
    const QStringList files = QDir(dataDir).entryList({"*_status.csv"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // The name passed in gains a prefix of two six-digit groups, each followed by an underscore.
    QVERIFY(QRegularExpression("^\\d{6}_\\d{6}_status\\.csv$").match(files.first()).hasMatch());
    QFile f(dataDir + "/" + files.first());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The last line gets its CR LF too: two lines of 3 characters make 10 bytes.
    QCOMPARE(f.readAll(), QByteArray("a,b\r\n1,2\r\n"));
    QCOMPARE(mWindow->statusBar()->currentMessage(), QStringLiteral("status.csv Info. Exported!"));
    QCOMPARE(mOpened, QList<QUrl>{QUrl::fromLocalFile(dataDir)});
}

void TestMainWindowLogs::exportFailureIsReported()
{
    mOpened.clear();
    mMessages.clear();
    const QString saved = dataDir;
    // The parent folders do not exist, so the export cannot create its file there.
    dataDir = mTemp.path() + "/no/such/folder";
    mWindow->saveLogFile("127.0.0.2_PRERRLOG.txt", {"x"});
    // Restored before the checks, because a failing QCOMPARE returns from the function at once.
    dataDir = saved;
    QCOMPARE(mMessages.size(), 1);
    QCOMPARE(mMessages.first().title, QStringLiteral("Error"));
    QCOMPARE(mMessages.first().text, QStringLiteral("Log file save Error!"));
    QVERIFY(mOpened.isEmpty());
}

QTEST_MAIN(TestMainWindowLogs)
#include "tst_mainwindowlogs.moc"
