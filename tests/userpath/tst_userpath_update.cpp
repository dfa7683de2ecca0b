// Online update as a user meets it, against a local HTTPS update server: the
// ribbon's OTA finds newer plug-in files, downloads them, the next start puts
// them in place, "Undo update" brings the old ones back at the start after;
// a newer program is downloaded, checked and its setup started; without a
// server the button says so.
#include "UserPath.h"

#include "../support/UpdateServer.h"
#include "update/ProgramStart.h"

#include <QJsonArray>
#include <QLabel>

using namespace UserPath;

// Runs the online update end to end against one local server that the three tests share. Each test
// starts its own session, publishes a file list on the server, arms the answers to the expected
// message boxes and only then clicks in the ribbon. The boxes are answered from callbacks, which
// record their texts in mBoxes, so a test waits for the count there before it looks at files. Qt
// Test runs the slots in the order declared; mBoxes outlives each test, hence the clearing before
// a new count.
class tst_UserPathUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(mServer.start(), "the local HTTPS server did not start (python3, openssl)"); }
    void withoutServerTheButtonSaysSo();
    void pluginFilesUpdatedAppliedAndUndone();
    void newerProgramIsCheckedAndItsSetupStarted();

private:
    // Answers the next boxes in order with the given buttons, and records
    // each box's title and text.
    void answerBoxes(QStringList buttons)
    {
        // Ends the chain: once the last button is used, no further box is waited for.
        if (buttons.isEmpty())
            return;
        // The list is a copy, so what remains after this is what the callback hands on to the next
        // round.
        const QString button = buttons.takeFirst();
        // The message boxes, not the progress dialog behind them.
        const auto isMessageBox = [](QWidget *w) { return w->inherits("CMsgBox"); };
        whenDialogOpensMatching(isMessageBox, [this, button, buttons](QWidget *box) {
            QString text;
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("label_Text")))
                text = label->text();
            // Recorded before the click, so a box counts in mBoxes as soon as it is met, even
            // while it is still open.
            mBoxes << box->windowTitle() + QStringLiteral(": ") + text;
            // Armed before the click below, because that click may open the next box before it
            // returns.
            answerBoxes(buttons);
            QTest::mouseClick(buttonByText(box, button), Qt::LeftButton);
        }, 30000);
    }
    bool startWith(Session &s, const QStringList &settings)
    {
        // The start-up setting comes after the test's own, so that the check a test sees is the
        // one it clicks for.
        s.configLines = settings + QStringList{QStringLiteral("OTA_OnStartup=false")};
        return s.start(QStringList());
    }
    QStringList serverSettings() const
    {
        return {QStringLiteral("UpdateServer=") + mServer.host(),
                QStringLiteral("UpdateCACertificate=") + mServer.certificateFile()};
    }
    // A file that cannot be opened gives "<missing>" rather than empty bytes, so a comparison
    // tells it from an empty file.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The program started again in the same folders, as the restart does.
    static void restart(Session &s)
    {
        // The old window is destroyed first. With the assignment alone, the new one would be built
        // while the old one still lived.
        s.w.reset();
        s.w = std::make_unique<MainWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(s.w.get()) || s.w->isVisible());
    }

    UpdateServer mServer;
    QStringList mBoxes;
};

void tst_UserPathUpdate::withoutServerTheButtonSaysSo()
{
    Session s;
    QVERIFY(startWith(s, {}));
    answerBoxes({QStringLiteral("Ok")});
    QVERIFY(s.clickRibbon(QStringLiteral("Config"), QStringLiteral("OTA")));
    QTRY_COMPARE(mBoxes.size(), 1);
    QVERIFY2(mBoxes.first().contains(QStringLiteral("No update server is configured")), qPrintable(mBoxes.first()));
}

void tst_UserPathUpdate::pluginFilesUpdatedAppliedAndUndone()
{
    mBoxes.clear();
    Session s;
    QVERIFY(startWith(s, serverSettings()));
    const QString plugins = appDir + QStringLiteral("/pluginPJ");
    const QByteArray oldPicture = readFile(plugins + QStringLiteral("/QL-Series.png"));
    QVERIFY(oldPicture != "<missing>");
    // Whole seconds in UTC, since Qt::ISODate drops milliseconds: the list carries
    // 2031-01-02T03:04:05Z, and the downloaded file's time is later compared exactly.
    const QDateTime stamp(QDate(2031, 1, 2), QTime(3, 4, 5), Qt::UTC);
    const QByteArray newPicture = "a newer picture";
    // The program is current, so its check goes on with the plug-in files.
    mServer.putList(QJsonObject{
        {"Packages", QJsonArray{QJsonObject{{"Name", "Setup.zip"},
                                            {"Version", QJsonObject{{"major", 3}, {"minor", 1}, {"patch", 10}, {"build", 9749}}},
                                            {"URL", mServer.url("/Setup.zip")}}}},
        {"files", QJsonArray{QJsonObject{{"name", "QL-Series.png"},
                                         {"lastUpdated", stamp.toString(Qt::ISODate)},
                                         {"url", mServer.put("/f/QL-Series.png", newPicture)},
                                         {"sha256", UpdateServer::sha256(newPicture)}},
                             QJsonObject{{"name", "QZ-1000.csv"},
                                         {"lastUpdated", stamp.toString(Qt::ISODate)},
                                         {"url", mServer.put("/f/QZ-1000.csv", "new model")}}}}});

    // "Ok" accepts the offered files, "No" answers the closing box; the test does the restart
    // itself, after looking at the waiting files.
    answerBoxes({QStringLiteral("Ok"), QStringLiteral("No")});
    QVERIFY(s.clickRibbon(QStringLiteral("Config"), QStringLiteral("OTA")));
    QTRY_COMPARE_WITH_TIMEOUT(mBoxes.size(), 2, 30000);
    QVERIFY2(mBoxes.at(0).startsWith(QStringLiteral("Check file update: Files can be updated")), qPrintable(mBoxes.at(0)));
    QVERIFY2(mBoxes.at(1).startsWith(QStringLiteral("Update Files: All Updating finish")), qPrintable(mBoxes.at(1)));
    // Waiting beside the live files, with the server's time.
    QCOMPARE(readFile(plugins + QStringLiteral("/QL-Series.png")), oldPicture);
    // A download waits under the prefix $update$ in the same folder, leaving the live file as it
    // was until the next start.
    QCOMPARE(readFile(plugins + QStringLiteral("/$update$QL-Series.png")), newPicture);
    QCOMPARE(QFileInfo(plugins + QStringLiteral("/$update$QZ-1000.csv")).lastModified().toUTC(), stamp);

    // The next start puts them in place.
    restart(s);
    QCOMPARE(readFile(plugins + QStringLiteral("/QL-Series.png")), newPicture);
    QCOMPARE(readFile(plugins + QStringLiteral("/QZ-1000.csv")), QByteArray("new model"));
    // The replaced picture is kept under $undo$. The csv replaced nothing, so an $undoempty$
    // marker stands for it, and undoing removes the file instead of restoring one.
    QCOMPARE(readFile(plugins + QStringLiteral("/$undo$QL-Series.png")), oldPicture);
    QVERIFY(QFileInfo::exists(plugins + QStringLiteral("/$undoempty$QZ-1000.csv")));

    // Undo, beside the update button; the start after brings the old files back.
    mBoxes.clear();
    answerBoxes({QStringLiteral("Yes"), QStringLiteral("No")});
    QVERIFY(s.clickRibbon(QStringLiteral("Config"), QStringLiteral("Undo update")));
    QTRY_COMPARE_WITH_TIMEOUT(mBoxes.size(), 2, 10000);
    QVERIFY2(mBoxes.at(0).startsWith(QStringLiteral("Undo Update Files: ")), qPrintable(mBoxes.at(0)));
    // As with the update, the undo takes effect at a start: the picture returns, the added csv
    // goes and no $undoupdate$ file stays behind.
    restart(s);
    QCOMPARE(readFile(plugins + QStringLiteral("/QL-Series.png")), oldPicture);
    QVERIFY(!QFileInfo::exists(plugins + QStringLiteral("/QZ-1000.csv")));
    QVERIFY(!QFileInfo::exists(plugins + QStringLiteral("/$undoupdate$QL-Series.png")));

    // Nothing left to undo.
    mBoxes.clear();
    answerBoxes({QStringLiteral("Ok")});
    QVERIFY(s.clickRibbon(QStringLiteral("Config"), QStringLiteral("Undo update")));
    QTRY_COMPARE(mBoxes.size(), 1);
    QVERIFY2(mBoxes.first().startsWith(QStringLiteral("Check file undo: No files can be undo.")), qPrintable(mBoxes.first()));
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("update-config")));
}

void tst_UserPathUpdate::newerProgramIsCheckedAndItsSetupStarted()
{
    mBoxes.clear();
    Session s;
    QVERIFY(startWith(s, serverSettings()));
    // The user's download folder of this run.
    const QString downloads = s.dir.filePath(QStringLiteral("Downloads"));
    const QString xdgConfig = s.dir.filePath(QStringLiteral("xdg"));
    QDir().mkpath(xdgConfig);
    QFile dirs(xdgConfig + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    // On Linux, QStandardPaths takes the download folder from user-dirs.dirs under
    // XDG_CONFIG_HOME, so the setup lands in the session's folder and not in the real user's.
    dirs.write("XDG_DOWNLOAD_DIR=\"" + downloads.toUtf8() + "\"\n");
    dirs.close();
    qputenv("XDG_CONFIG_HOME", xdgConfig.toUtf8());
    int quits = 0;
    // Counts the requests to quit instead of ending the test process with them.
    ProgramStart::setQuitter([&quits] { ++quits; });

    const QString marker = s.dir.filePath(QStringLiteral("setup-ran"));
    const QByteArray setup = "#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n";
    // 3.2.0 build 1 is newer than the 3.1.10 build 9749 that the plug-in test lists as current:
    // the minor number decides, though the build is lower.
    mServer.putList(QJsonObject{
        {"Packages", QJsonArray{QJsonObject{{"Name", "Setup_3.2.0.run"},
                                            {"Version", QJsonObject{{"major", 3}, {"minor", 2}, {"patch", 0}, {"build", 1}}},
                                            {"URL", mServer.put("/Setup_3.2.0.run", setup)},
                                            {"size", setup.size()},
                                            {"sha256", UpdateServer::sha256(setup)}}}}});
    answerBoxes({QStringLiteral("Ok"), QStringLiteral("Yes")});
    QVERIFY(s.clickRibbon(QStringLiteral("Config"), QStringLiteral("OTA")));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 30000);
    QCOMPARE(quits, 1);
    // value(0) gives an empty string when no box was recorded, so the check fails with a message
    // where first() would assert.
    QVERIFY2(mBoxes.value(0).startsWith(QStringLiteral("Check file update: Software can be updated")),
             qPrintable(mBoxes.value(0)));
    QVERIFY(QFileInfo(downloads + QStringLiteral("/Setup_3.2.0.run")).isExecutable());
    // The quitter holds a reference to the local counter, so it is taken out before the counter
    // goes out of scope.
    ProgramStart::setQuitter({});
}

QTEST_MAIN(tst_UserPathUpdate)
#include "tst_userpath_update.moc"
