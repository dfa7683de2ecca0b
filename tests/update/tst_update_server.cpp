// Both update checks against a real HTTPS server on loopback (Python's
// http.server with a certificate made by openssl for this run): only files
// that pass their checks are stored, with the server's time; only a checked
// setup program runs; failures say what went wrong and store nothing.
#include "../support/UpdateServer.h"

#include "app/InstanceLock.h"
#include "update/OTA.h"
#include "update/PluginFileUpdate.h"
#include "update/ProgramStart.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Drives the two update checks, PluginFileUpdate for plug-in files and OTA for the setup program,
// through whole runs over HTTPS. Each test publishes files and a list on mServer, builds an
// updater with pluginUpdate() or ota(), and waits in runCheck() or runOta() until its state is
// final. Boxes, program starts and quits go through replaceable functions that record them in
// mBoxes, mStarts and mQuits, which are compared afterwards with the files on disk and the
// server's request log. Answers in mAnswers and server behaviour must be set before the run
// starts.
class tst_UpdateServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so rows
    // share no folders, answers or records.
    void init();
    void cleanup();

    void pluginFilesOnlyCheckedFilesLand();
    // A slot ending in _data is not run as a test: Qt Test calls it to get the rows for the slot
    // of the same name without the ending.
    void pluginFileFailures_data();
    void pluginFileFailures();
    void cancelKeepsTheFilesStoredBefore();
    void untrustedServerStoresNothing_data();
    void untrustedServerStoresNothing();
    void restartGivesUpTheLockFirst();

    void setupRunsAfterItsChecks_data();
    void setupRunsAfterItsChecks();
    void refusedPackagesNeverRun_data();
    void refusedPackagesNeverRun();
    void nothingNewerStartsThePluginCheck();

private:
    // A box the code showed: its title and text.
    struct Box
    {
        QString title;
        QString text;
    };
    // Answers boxes by title (OK when not listed) and records them.
    Update::AskFn asker()
    {
        // The lambda keeps `this`, so it reads mAnswers when a box appears: an answer set after
        // the updater was made still counts. Answers go by title alone, so two boxes with one
        // title get the same reply.
        return [this](const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons) {
            mBoxes << Box{title, text};
            if (mAnswers.contains(title))
                return mAnswers.value(title);
            // The & binds before the ?:, so this asks whether OK is among the offered buttons. A
            // box without OK gets No, which means a test has to list Yes itself to agree to a
            // question that has no OK.
            return int(buttons & QDialogButtonBox::Ok ? QDialogButtonBox::Ok : QDialogButtonBox::No);
        };
    }
    QStringList titles() const
    {
        QStringList t;
        for (const Box &b : mBoxes)
            t << b.title;
        return t;
    }
    // Gives the first box with this title, and an empty text when none was shown. Clear mBoxes
    // before a second run if its text is wanted.
    QString boxText(const QString &title) const
    {
        for (const Box &b : mBoxes)
            if (b.title == title)
                return b.text;
        return QString();
    }
    Update::ServerSettings settings(bool trusted = true) const
    {
        // Without trust the certificate file is left empty, so the self-signed certificate of the
        // server has nothing to vouch for it and the TLS handshake reports errors.
        return Update::ServerSettings{mServer.host(), trusted ? mServer.certificateFile() : QString()};
    }
    // Building an entry also publishes the file, because put() stores the bytes and gives the
    // address for "url". With `promise` the entry states size and hash as well; without it the
    // updater has only what the HTTP answer tells. The time is written in whole seconds, for T1 as
    // 2024-03-01T12:00:00Z.
    QJsonObject fileEntry(const QString &name, const QByteArray &bytes, const QDateTime &time, bool promise)
    {
        QJsonObject e{{"name", name},
                      {"lastUpdated", time.toString(Qt::ISODate)},
                      {"url", mServer.put("/files/" + name, bytes)}};
        if (promise) {
            e["size"] = bytes.size();
            e["sha256"] = UpdateServer::sha256(bytes);
        }
        return e;
    }
    PluginFileUpdate *pluginUpdate()
    {
        // The update becomes a child of mWindow, which is how cleanup() finds and deletes it;
        // tests never delete it themselves.
        auto *update = new PluginFileUpdate(&mWindow, &mWindow);
        update->setPluginFolder(mPlugins->path());
        update->setServer(settings());
        update->setAsk(asker());
        update->setStallTimeout(5000);
        return update;
    }
    // Runs a check until it is idle, failed or cancelled again.
    bool runCheck(PluginFileUpdate *update)
    {
        update->checkPluginFilesUpdate();
        // The state is tested before any waiting, so checkPluginFilesUpdate() must have left the
        // previous final state by the time it returns; otherwise a second run on the same object
        // would count as finished at once. False means 30 seconds passed without a final state.
        return QTest::qWaitFor([update] { return update->state() == 0 || update->state() >= 5; }, 30000);
    }
    QString plugin(const QString &name) const { return mPlugins->filePath(name); }
    QStringList pluginFiles() const
    {
        QStringList names = QDir(mPlugins->path()).entryList(QDir::Files);
        // Sorted by character code, "$" comes before letters, so the "$update$" files stand ahead
        // of the live ones in the expected lists.
        names.sort();
        return names;
    }
    static void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &time = QDateTime())
    {
        QFile f(path);
        // A failing QVERIFY leaves only this helper; the failure is recorded, but the calling test
        // goes on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The bytes must reach the disk before the time is set, since a later write at closing
        // would replace it with the current time.
        f.flush();
        if (time.isValid())
            QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
    }
    // A ZIP with the given entries; a link entry carries Unix link bits.
    static QByteArray makeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries,
                              const QString &linkEntry = QString())
    {
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdCreate))
            return {};
        for (const auto &e : entries) {
            QuaZipNewInfo info(e.first);
            // The upper 16 bits hold the Unix file mode: 0120777 is a symbolic link and 0100755 an
            // ordinary file that may be executed. The low bits stay 0.
            info.externalAttr = e.first == linkEntry ? (0120777u << 16) : (0100755u << 16);
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, info))
                return {};
            file.write(e.second);
            // A ZIP is written one entry at a time, so each entry is closed before the next one
            // opens.
            file.close();
        }
        // Closing writes the central directory at the end of the archive; read before this, the
        // file would not be a complete ZIP.
        zip.close();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A ZIP whose one stored entry declares far more bytes than it holds (and
    // than any disk has room for).
    static QByteArray makeOversizedZip(const QString &path, const QByteArray &bytes)
    {
        QuaZip zip(path);
        // Plain ZIP size fields have 32 bits and end just below 4 GiB, so the declared size needs
        // the Zip64 form.
        zip.setZip64Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            return {};
        QuaZipNewInfo info(QStringLiteral("Setup.exe"));
        info.externalAttr = 0100755u << 16;
        info.uncompressedSize = 1ul << 52; // 4 PiB
        QuaZipFile file(&zip);
        // The last argument selects raw mode: the bytes go in as given, with method 0 (stored),
        // and the uncompressed size is taken from `info` instead of being counted. That is how the
        // false size gets into the archive.
        if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, 0, 0, true))
            return {};
        file.write(bytes);
        file.close();
        zip.close();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A setup program that leaves a marker file when it runs.
    QByteArray setupScript() const
    {
        // The first line lets the system run the file through the shell whatever its name ends in,
        // so "Setup.exe" works here once it has the execute permission.
        return "#!/bin/sh\necho ran > '" + mMarker.toUtf8() + "'\n";
    }
    QJsonObject packageEntry(const QString &name, const QByteArray &bytes, const QString &version, bool promise)
    {
        // "3.1.10.9750" becomes major 3, minor 1, patch 10, build 9750. Parts left out count as 0,
        // because value() gives an empty string there and toInt() turns that into 0.
        const QStringList v = version.split('.');
        QJsonObject e{{"Name", name},
                      {"Version", QJsonObject{{"major", v.value(0).toInt()}, {"minor", v.value(1).toInt()},
                                              {"patch", v.value(2).toInt()}, {"build", v.value(3).toInt()}}},
                      {"URL", mServer.put("/packages/" + name, bytes)}};
        if (promise) {
            e["size"] = bytes.size();
            e["sha256"] = UpdateServer::sha256(bytes);
        }
        return e;
    }
    OTA *ota()
    {
        auto *o = new OTA(&mWindow);
        o->setServer(settings());
        o->setDownloadFolder(mDownloads);
        o->setAsk(asker());
        o->setStallTimeout(5000);
        return o;
    }
    bool runOta(OTA *o)
    {
        o->checkUpdate();
        // Works like the wait in runCheck(): 0 is idle and 5 or more a final state such as
        // cancelled or failed, so checkUpdate() has to leave the old state before it returns.
        return QTest::qWaitFor([o] { return o->state() == 0 || o->state() >= 5; }, 30000);
    }

    UpdateServer mServer;
    // Parent of the updaters, and so the place where cleanup() looks for them.
    QWidget mWindow;
    std::unique_ptr<QTemporaryDir> mPlugins;
    std::unique_ptr<QTemporaryDir> mWork;
    QString mDownloads;
    QString mMarker;
    QList<Box> mBoxes;
    QMap<QString, int> mAnswers;
    int mQuits = 0;
    // One list per start, the program first and its arguments after it.
    QList<QStringList> mStarts;
};

// Both times are in UTC and whole seconds, so they survive the trip through the ISO text of the
// list and can be compared exactly with file times.
const QDateTime T1 = QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0), Qt::UTC);
const QDateTime T2 = QDateTime(QDate(2024, 4, 2), QTime(8, 30, 15), Qt::UTC);

void tst_UpdateServer::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, as none of them can work without the
    // server.
    QVERIFY2(mServer.start(), "the local HTTPS server did not start (python3, openssl)");
    mWindow.resize(800, 600);
    mWindow.show();
}

void tst_UpdateServer::init()
{
    // Assigning a new folder deletes the one of the previous test with everything in it.
    mPlugins = std::make_unique<QTemporaryDir>();
    mWork = std::make_unique<QTemporaryDir>();
    // A download folder whose path holds "zip": only the package's own ending counts.
    mDownloads = mWork->filePath("zip downloads");
    mMarker = mWork->filePath("setup-ran");
    mBoxes.clear();
    mAnswers.clear();
    mQuits = 0;
    mStarts.clear();
    // Counts the request instead of carrying it out; a real quit would end the test program in the
    // middle of a test.
    ProgramStart::setQuitter([this] { ++mQuits; });
    // Files published by an earlier test would still be served, so the root is emptied and made
    // again before a test puts its own.
    QDir(mServer.root()).removeRecursively();
    QDir().mkpath(mServer.root());
    mServer.clearBehaviour();
    mServer.clearRequests();
    // Programs really start; the test sees which.
    ProgramStart::setStarter([this](const QString &program, const QStringList &args, const QString &dir) {
        // Recorded before the start, so an attempt that fails is seen too.
        mStarts << (QStringList{program} + args);
        return QProcess::startDetached(program, args, dir);
    });
}

void tst_UpdateServer::cleanup()
{
    // Drops the functions that hold `this` or, in the restart test, references to local variables.
    // cleanup() also runs after a failed check, so they do not outlive the test.
    ProgramStart::setStarter({});
    ProgramStart::setQuitter({});
    // findChildren() returns its own list, so deleting the objects during the loop does not
    // disturb it. Once they are gone, no late reply can reach the next test.
    for (OTA *o : mWindow.findChildren<OTA *>())
        delete o;
    for (PluginFileUpdate *u : mWindow.findChildren<PluginFileUpdate *>())
        delete u;
}

void tst_UpdateServer::pluginFilesOnlyCheckedFilesLand()
{
    // A is ten days older than the server's copy and is offered. B has the same time and is left
    // alone although its bytes differ: the time decides, not the content. N does not exist locally
    // and is fetched without a promised size or hash.
    writeFile(plugin("A.csv"), "old A", T1.addDays(-10));
    writeFile(plugin("B.csv"), "current B", T1);
    mServer.putList(QJsonObject{{"files", QJsonArray{fileEntry("A.csv", "new A", T1, true),
                                                      fileEntry("B.csv", "newer B", T1, true),
                                                      fileEntry("N.png", "new picture", T2, false)}}});
    // Declines the restart offered after the download; the run then ends idle and the stored files
    // wait under their "$update$" names.
    mAnswers["Update Files"] = QDialogButtonBox::No;
    PluginFileUpdate *update = pluginUpdate();
    QVERIFY(runCheck(update));
    QCOMPARE(update->state(), 0);
    QCOMPARE(titles(), (QStringList{"Check file update", "Update Files"}));
    QCOMPARE(mBoxes.first().text, QStringLiteral("Files can be updated, do you want to proceed?"));
    // The current file is not fetched; the live files stay until the next start.
    QVERIFY(!mServer.requests().contains("/files/B.csv"));
    QCOMPARE(pluginFiles(), (QStringList{"$update$A.csv", "$update$N.png", "A.csv", "B.csv"}));
    QFile a(plugin("$update$A.csv"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), QByteArray("new A"));
    QCOMPARE(QFileInfo(plugin("$update$A.csv")).lastModified().toUTC(), T1);
    QCOMPARE(QFileInfo(plugin("$update$N.png")).lastModified().toUTC(), T2);

    // Before the restart the live files are still compared: the same offer again.
    mBoxes.clear();
    // Cancelling the offer itself also ends in an idle state, so runCheck() returns true and no
    // second box follows.
    mAnswers["Check file update"] = QDialogButtonBox::Cancel;
    QVERIFY(runCheck(update));
    QCOMPARE(titles(), QStringList{"Check file update"});
    QVERIFY(!update->progressDialog()->isVisible());
}

void tst_UpdateServer::pluginFileFailures_data()
{
    QTest::addColumn<QJsonObject>("behaviour");
    QTest::addColumn<bool>("promise");
    QTest::addColumn<QString>("wrongHash");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cut short") << QJsonObject{{"cut", 4}} << false << QString() << "";
    QTest::newRow("cut short, with hash") << QJsonObject{{"cut", 4}} << true << QString() << "";
    // 64 characters of "a" have the form of a SHA-256 in hex, so this row is about the comparison,
    // not about a malformed value.
    QTest::newRow("wrong hash") << QJsonObject() << true << QString(64, 'a') << "SHA-256";
    QTest::newRow("no length, no promise") << QJsonObject{{"no_length", true}} << false << QString() << "no length";
    QTest::newRow("404") << QJsonObject{{"status", 404}} << false << QString() << "";
    QTest::newRow("redirect to http") << QJsonObject{{"redirect", "http://127.0.0.1:1/files/Y.csv"}} << false
                                      << QString() << "";
}

void tst_UpdateServer::pluginFileFailures()
{
    QFETCH(QJsonObject, behaviour);
    QFETCH(bool, promise);
    QFETCH(QString, wrongHash);
    QFETCH(QString, expected);
    QJsonObject bad = fileEntry("Y.csv", "0123456789 bad file body", T2, promise);
    // fileEntry() has already entered the right hash, so the wrong one must replace it afterwards.
    if (!wrongHash.isEmpty())
        bad["sha256"] = wrongHash;
    // The order matters: X shows that earlier files stay, Y fails, and Z shows that the run stops
    // there, because it is never requested.
    mServer.putList(QJsonObject{{"files", QJsonArray{fileEntry("X.csv", "good", T1, true), bad,
                                                      fileEntry("Z.csv", "never asked", T1, true)}}});
    mServer.setBehaviour("/files/Y.csv", behaviour);
    PluginFileUpdate *update = pluginUpdate();
    QVERIFY(runCheck(update));
    // The file before the failure stays; the failing one and those after it are not stored.
    QCOMPARE(update->state(), 7);
    QCOMPARE(pluginFiles(), QStringList{"$update$X.csv"});
    QVERIFY(!mServer.requests().contains("/files/Z.csv"));
    // No "Update Files" box appears although X was stored: a run that fails does not offer the
    // restart.
    QCOMPARE(titles(), (QStringList{"Check file update", "Check Update Error"}));
    QVERIFY2(boxText("Check Update Error").contains(expected), qPrintable(boxText("Check Update Error")));
    QVERIFY(!update->progressDialog()->isVisible());
}

void tst_UpdateServer::cancelKeepsTheFilesStoredBefore()
{
    mServer.putList(QJsonObject{{"files", QJsonArray{fileEntry("A.csv", "first", T1, true),
                                                      fileEntry("B.csv", "second", T1, true)}}});
    // Holds back B's answer so that there is time to click Cancel while the request is still open.
    mServer.setBehaviour("/files/B.csv", QJsonObject{{"delay", 2}});
    PluginFileUpdate *update = pluginUpdate();
    update->checkPluginFilesUpdate();
    // A being stored marks the point where the run has moved on to B; the checks below describe
    // the download in progress.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(plugin("$update$A.csv")), 20000);
    QCOMPARE(update->state(), 3);
    QVERIFY(update->progressDialog()->isVisible());
    QCOMPARE(update->progressDialog()->labelText(), QStringLiteral("Updating B.csv"));
    auto *manager = update->findChild<QNetworkAccessManager *>();
    QVERIFY(manager);
    // Created only after A has arrived, so the single finished signal awaited below belongs to B.
    QSignalSpy replies(manager, &QNetworkAccessManager::finished);
    auto *cancel = update->progressDialog()->findChild<QPushButton *>();
    QVERIFY(cancel && cancel->text() == QStringLiteral("Cancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Checked without waiting: the click itself must bring the cancelled state, not the arrival of
    // B's answer.
    QCOMPARE(update->state(), 5);
    // The late answer of B arrives and is dropped.
    QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 15000);
    // Looked at only after B's reply has finished; earlier, the missing file would prove nothing
    // about a late answer.
    QCOMPARE(pluginFiles(), QStringList{"$update$A.csv"});
    QCOMPARE(titles(), QStringList{"Check file update"});
}

void tst_UpdateServer::untrustedServerStoresNothing_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("asked by the user") << false;
    QTest::newRow("quiet check at start") << true;
}

void tst_UpdateServer::untrustedServerStoresNothing()
{
    QFETCH(bool, silent);
    mServer.putList(QJsonObject{{"files", QJsonArray{fileEntry("A.csv", "x", T1, false)}}});
    PluginFileUpdate *update = pluginUpdate();
    update->setServer(settings(false)); // the self-signed certificate is not trusted
    update->setSilent([silent] { return silent; });
    QVERIFY(runCheck(update));
    QCOMPARE(update->state(), 7);
    QVERIFY(pluginFiles().isEmpty());
    // The errors are shown, never offered for ignoring; a quiet check only logs.
    QCOMPARE(titles(), silent ? QStringList() : (QStringList{"SSL Errors", "Check Update Error"}));
    QVERIFY(!update->progressDialog()->isVisible());

    // With the server's certificate trusted the list is read.
    mBoxes.clear();
    // The same object is used again after its failure, so new settings must take effect on the
    // next check.
    update->setServer(settings(true));
    QVERIFY(runCheck(update));
    QCOMPARE(update->state(), 0);
    // Expected in both rows: the quiet check keeps back the errors but still shows the offer.
    // value(0) gives an empty string if no box came, so the test fails instead of reading past the
    // end.
    QCOMPARE(titles().value(0), QStringLiteral("Check file update"));
}

void tst_UpdateServer::restartGivesUpTheLockFirst()
{
    const QString lockPath = mWork->filePath("Beamdesk.lock");
    QVERIFY(InstanceLock::acquire(lockPath, 100));
    bool lockFreeAtStart = false;
    // Stands in for the real start and only tries the lock at that moment. tryLock(0) does not
    // wait, so it succeeds only if the lock was given up before the start. `other` releases it
    // again when the lambda ends, which lets the test acquire it below.
    ProgramStart::setStarter([&](const QString &program, const QStringList &args, const QString &) {
        mStarts << (QStringList{program} + args);
        QLockFile other(lockPath);
        lockFreeAtStart = other.tryLock(0);
        return true;
    });
    mServer.putList(QJsonObject{{"files", QJsonArray{fileEntry("A.csv", "x", T1, true)}}});
    mAnswers["Update Files"] = QDialogButtonBox::Yes;
    QVERIFY(runCheck(pluginUpdate()));
    QCOMPARE(mStarts.size(), 1);
    // The restart passes on the program's own arguments; mid(1) leaves out the first, which is the
    // program name.
    QCOMPARE(mStarts.first(), QStringList{QCoreApplication::applicationFilePath()} + QCoreApplication::arguments().mid(1));
    QVERIFY(lockFreeAtStart);
    QCOMPARE(mQuits, 1);

    // A start that fails takes the lock back and keeps the program running.
    QVERIFY(InstanceLock::acquire(lockPath, 100));
    ProgramStart::setStarter([](const QString &, const QStringList &, const QString &) { return false; });
    mBoxes.clear();
    // Removes the download of the first run, so the second one begins with an empty plug-in folder
    // again.
    QFile::remove(plugin("$update$A.csv"));
    QVERIFY(runCheck(pluginUpdate()));
    // Still 1 from the first restart: the failed start must not ask the program to quit.
    QCOMPARE(mQuits, 1);
    QVERIFY(InstanceLock::held());
    QCOMPARE(titles(), (QStringList{"Check file update", "Update Files", "Failed"}));
    // The lock belongs to the process, not to this test, so it is released before the work folder
    // goes away.
    InstanceLock::release();
}

void tst_UpdateServer::setupRunsAfterItsChecks_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("promise");
    // An archive is unpacked into a folder named after it without its last ending, so
    // "Setup_3.2.0.zip" gives "Setup_3.2.0/" and the dots of the version stay. The second row has
    // the ending in capitals, and the third is run as downloaded.
    QTest::newRow(".zip, size and hash") << "Setup_3.2.0.zip" << "Setup_3.2.0/Setup_3.2.0.exe" << true;
    QTest::newRow(".ZIP, length only") << "Setup.ZIP" << "Setup/Setup.exe" << false;
    QTest::newRow("no archive") << "Setup_3.2.0.run" << "Setup_3.2.0.run" << true;
}

void tst_UpdateServer::setupRunsAfterItsChecks()
{
    QFETCH(QString, package);
    QFETCH(QString, setup);
    QFETCH(bool, promise);
    QByteArray bytes = setupScript();
    if (package.endsWith(".zip", Qt::CaseInsensitive))
        bytes = makeZip(mWork->filePath("pkg.zip"),
                        {{QFileInfo(setup).fileName(), setupScript()}, {"readme.txt", "notes"}});
    QVERIFY(!bytes.isEmpty());
    // One build above 3.1.10.9749, which nothingNewerStartsThePluginCheck() treats as not newer,
    // so a difference in the last part alone must count.
    mServer.putList(QJsonObject{{"Packages", QJsonArray{packageEntry(package, bytes, "3.1.10.9750", promise)}}});
    mAnswers["Update Files"] = QDialogButtonBox::Yes;
    OTA *o = ota();
    QSignalSpy noNeed(o, &OTA::sigNoNeedUpdate);
    QVERIFY(runOta(o));
    QCOMPARE(titles(), (QStringList{"Check file update", "Update Files"}));
    QCOMPARE(mBoxes.first().text, QStringLiteral("Software can be updated, do you want to proceed?"));
    QCOMPARE(mStarts.size(), 1);
    QCOMPARE(mStarts.first(), QStringList{QFileInfo(mDownloads + "/" + setup).absoluteFilePath()});
    // The setup runs as a separate process, so its marker may appear some time after the run has
    // ended.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mMarker), 20000);
    QCOMPARE(mQuits, 1);
    QCOMPARE(noNeed.count(), 0);
    QVERIFY(QFileInfo(mDownloads + "/" + package).isFile());
    // HTTP carries no file permissions, so for the ".run" package the updater itself has to make
    // the file executable.
    QVERIFY(QFileInfo(mDownloads + "/" + setup).isExecutable());
}

void tst_UpdateServer::refusedPackagesNeverRun_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tampered") << "tampered" << "SHA-256";
    QTest::newRow("cut short") << "cut" << "";
    QTest::newRow("climbs out") << "../" << "climbs out";
    QTest::newRow("absolute path") << "/abs" << "absolute";
    QTest::newRow("link") << "link" << "link";
    QTest::newRow("unpacks beyond the disk") << "huge" << "free space";
    QTest::newRow("unsafe name") << "name" << "plain file name";
    QTest::newRow("http address") << "http" << "https";
}

void tst_UpdateServer::refusedPackagesNeverRun()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    const QString zip = mWork->filePath("pkg.zip");
    // Every archive also holds a good Setup.exe, so the added entry is what gets the package
    // refused, not a missing program.
    QList<QPair<QString, QByteArray>> entries{{"Setup.exe", setupScript()}};
    QString link;
    if (kind == "../")
        entries.prepend({"../evil.exe", setupScript()});
    if (kind == "/abs")
        entries.prepend({"/tmp/evil.exe", setupScript()});
    if (kind == "link") {
        // The content of a link entry is the path it points to, here the system's shell.
        entries.prepend({"Setup.sh", QByteArray("/bin/sh")});
        link = "Setup.sh";
    }
    const QByteArray bytes = kind == "huge" ? makeOversizedZip(zip, setupScript()) : makeZip(zip, entries, link);
    QJsonObject entry = packageEntry(kind == "name" ? "../Setup.zip" : "Setup.zip", bytes, "3.2.0.0", true);
    // The hash is that of the bytes with one more "x", while the promised size still fits, so the
    // hash is what gives the change away.
    if (kind == "tampered")
        entry["sha256"] = UpdateServer::sha256(bytes + "x");
    if (kind == "cut") {
        // Without the promises the shortened transfer has to be noticed from the HTTP answer
        // itself.
        entry.remove("sha256");
        entry.remove("size");
        mServer.setBehaviour("/packages/Setup.zip", QJsonObject{{"cut", 10}});
    }
    if (kind == "http")
        entry["URL"] = QStringLiteral("http://127.0.0.1:1/Setup.zip");
    mServer.putList(QJsonObject{{"Packages", QJsonArray{entry}}});
    mAnswers["Update Files"] = QDialogButtonBox::Yes;
    OTA *o = ota();
    QVERIFY(runOta(o));
    QCOMPARE(o->state(), 7);
    QVERIFY2(boxText("Check Update Error").contains(expected), qPrintable(boxText("Check Update Error")));
    // Refused before the question whether to run the setup, even though the answer would have been
    // Yes.
    QVERIFY(!titles().contains("Update Files"));
    QVERIFY(mStarts.isEmpty());
    QCOMPARE(mQuits, 0);
    // Nothing unpacked stays, nothing lands beside the download folder, and
    // an archive refused after its download is not left for a later unzip.
    QVERIFY(!QFileInfo::exists(mDownloads + "/Setup"));
    QVERIFY(!QFileInfo::exists(mWork->filePath("evil.exe")));
    // Also covers an entry "../evil.exe" unpacked from the "Setup" folder, which would land here;
    // the check above covers one that climbs out of the download folder.
    QCOMPARE(QDir(mDownloads).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // These four arrive complete and match their promises, and are refused only when the archive
    // is examined; just for them the message ends with the note about the deletion.
    const bool downloaded = kind == "../" || kind == "/abs" || kind == "link" || kind == "huge";
    QCOMPARE(boxText("Check Update Error").endsWith("\nThe downloaded file was deleted."), downloaded);
    QVERIFY(!o->progressDialog()->isVisible());
}

void tst_UpdateServer::nothingNewerStartsThePluginCheck()
{
    // Only the last release counts, however new an earlier one is.
    mServer.putList(QJsonObject{{"Packages", QJsonArray{packageEntry("New.zip", "x", "9.0.0.0", true),
                                                         packageEntry("Same.zip", "y", "3.1.10.9749", true)}}});
    OTA *o = ota();
    QSignalSpy noNeed(o, &OTA::sigNoNeedUpdate);
    QVERIFY(runOta(o));
    QCOMPARE(noNeed.count(), 1);
    QVERIFY(mBoxes.isEmpty());
    // Neither package is fetched: the versions in the list are enough to decide.
    QCOMPARE(mServer.requests().filter("/packages/").size(), 0);

    // An answer other than the list: the error box, and no plug-in check.
    mServer.setBehaviour(UpdateServer::listPath(), QJsonObject{{"status", 404}});
    // A new object with its own spy, so the signal counted above cannot be mistaken for one from
    // the failing run.
    OTA *failing = ota();
    QSignalSpy failingNoNeed(failing, &OTA::sigNoNeedUpdate);
    QVERIFY(runOta(failing));
    // The signal means that nothing newer was found, and a list that could not be read does not
    // show that.
    QCOMPARE(failingNoNeed.count(), 0);
    QCOMPARE(titles(), QStringList{"Check Update Error"});
}

// Creates a QApplication, which the window, the progress dialogs and the mouse click need.
QTEST_MAIN(tst_UpdateServer)
#include "tst_update_server.moc"
