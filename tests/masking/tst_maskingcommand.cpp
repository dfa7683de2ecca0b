// The mask transfer client against the projector simulator (commands and
// TFTP): what goes over the wire, in which order, what the projector makes
// of the files, and how each refusal, time-out, transfer fault and cancel
// ends.
#include "../support/SimProcess.h"
#include "MaskingCatalogueHost.h"

#include "common/globals.h"
#include "link/QTftp.h"
#include "masking/MaskDocument.h"
#include "masking/MaskUtils.h"
#include "masking/MaskingCommand.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>


// Runs the mask transfer client against a projector simulator in its own process and compares both
// ends: the command lines and mask records the simulator logged, and the client's signals, console
// messages and local files. A test that needs a projector calls startSim before makeClient,
// because the client takes the projector address and TFTP port that startSim chose. Calls on the
// client start or queue procedures whose results arrive through the event loop, so tests wait for
// a signal count before they compare the wire. Simulator, client and dialog are torn down after
// each test, while the temporary directory and the host object stay for the whole run.
class tst_MaskingCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writeProgressPerTick_data();
    void writeProgressPerTick();
    void uploadThenDownloadSlot2();
    void uploadOfAnotherPanelIsRefused();
    void deleteAndSlotChange();
    void previewPlaysTheImage();
    void nodeColoursOneAfterAnother();
    void nodeLinesArePaced();
    void failuresEndTheProcedureAndDropTheQueue_data();
    void failuresEndTheProcedureAndDropTheQueue();
    void writeTimeoutAdvancesProgress();
    void transferFaultLeavesSendMode();
    void cancelStartsTheNextProcedure();
    void badServiceAddress();
    void notConnectedSendsNothing();

private:
    bool startSim(const QStringList &extra = {});
    MaskingCommand *makeClient();
    QStringList commands();
    QStringList maskLines();
    bool writeSlotFiles(int slot, const QSize &panel);

    // One directory for the whole run: init puts dataDir in its "data" folder and startSim gives
    // the simulator its "sim" folder. Files of an earlier test can still be there, so each test
    // that uploads writes its slot files first.
    QTemporaryDir mDir;
    SimProcess mSim;
    // Chosen by startSim and read by makeClient; 0 until a simulator has been started.
    quint16 mTftpPort = 0;
    MaskingCatalogueHost mHost;
    // Owned here. The client holds plain pointers to the dialog and its bar, so it is deleted
    // before them, both in cleanup and in makeClient.
    MaskingCommand *mCmd = nullptr;
    QProgressDialog *mDialog = nullptr;
    // Child of mDialog and deleted with it, so it gets no delete of its own. The pointer is stale
    // once mDialog is gone, until makeClient sets it again.
    QProgressBar *mBar = nullptr;
};

// QtTest calls this before every test function and again before every data row.
void tst_MaskingCommand::init()
{
    QVERIFY(mDir.isValid());
    dataDir = mDir.filePath(QStringLiteral("data"));
    QDir().mkpath(dataDir);
    // The host outlives the tests, and they check that a message is present; one left over from
    // the previous test would satisfy such a check.
    mHost.console.clear();
}

// QtTest also calls this when a QVERIFY or QCOMPARE has left the test early, so the tests need no
// teardown of their own.
void tst_MaskingCommand::cleanup()
{
    delete mCmd;
    // Nulled because a following test may fail before makeClient, and its cleanup would then
    // delete the same object twice.
    mCmd = nullptr;
    delete mDialog;
    mDialog = nullptr;
    mSim.stop();
}

// Starts a simulated QL-1080 on a random address and TFTP port and registers it with the host.
// Returns false when no attempt starts, when a failure is not worth repeating, or when the host
// does not take the projector; callers wrap it in QVERIFY, since nothing after it makes sense
// without a simulator.
bool tst_MaskingCommand::startSim(const QStringList &extra)
{
    // Each attempt draws a new port and address, so a pick that cannot be used does not fail the
    // test by itself.
    for (int attempt = 0; attempt < 3; ++attempt) {
        mTftpPort = SimProcess::randomPort();
        const QString address = SimProcess::randomBase() + QStringLiteral("2");
        if (mSim.startArgs(QStringList{QStringLiteral("--model"), QStringLiteral("QL-1080"), QStringLiteral("--plugin-dir"),
                                       QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-discovery"),
                                       QStringLiteral("--projector"), address + QStringLiteral(":7000"),
                                       QStringLiteral("--tftp-port"), QString::number(mTftpPort),
                                       QStringLiteral("--tftp-timeout"), QStringLiteral("200"),
                                       QStringLiteral("--tftp-dir"), mDir.filePath(QStringLiteral("sim"))}
                           + extra)) {
            // The simulator's own report of its address is used from here on, by the host, by
            // commands() and by the tests.
            return mHost.addProjector(mSim.addresses.first());
        }
        if (!mSim.mayRetry())
            return false;
    }
    return false;
}

// Builds a fresh client with its progress widgets, replacing an earlier one. Needs a successful
// startSim, which sets mHost.projector and mTftpPort. No service address is set: a test either
// calls setServiceIP or lets the client explore it.
MaskingCommand *tst_MaskingCommand::makeClient()
{
    delete mCmd;
    delete mDialog;
    mDialog = new QProgressDialog;
    mBar = new QProgressBar(mDialog);
    mDialog->setBar(mBar);
    // A new QProgressDialog shows itself once its minimum duration has passed, even when nobody
    // uses it. The reset stops that timer; otherwise the tests that expect a hidden dialog would
    // depend on how long they run.
    mDialog->reset();
    mDialog->hide();
    mCmd = new MaskingCommand(&mHost);
    mCmd->setProgressWidgets(mDialog, mBar);
    mCmd->setProjectorIP(mHost.projector);
    // The simulator listens on a random port, so the client must be told which one before its
    // first transfer.
    mCmd->tftp()->setServerPort(mTftpPort);
    // Small values let a broken transfer end well within the tests' waits;
    // cancelStartsTheNextProcedure raises them, because there the transfer must hang.
    mCmd->tftp()->setTimeouts(300, 30);
    return mCmd;
}

// All lines the simulated projector has received since it started, in order and without line ends.
// The list grows through a test, so later steps skip what was already checked, as in
// commands().mid(8) after an upload of eight lines.
QStringList tst_MaskingCommand::commands()
{
    QStringList r;
    for (const QByteArray &b : mSim.received(mSim.addresses.first()))
        r << QString::fromLatin1(b).trimmed();
    return r;
}

// The simulator's mask records without their first two space-separated fields: "mask X cleared
// slot=1" becomes "cleared slot=1". Spaces in the remaining text are kept, so whole records can be
// compared.
QStringList tst_MaskingCommand::maskLines()
{
    QStringList r;
    for (const QString &l : mSim.lines()) {
        if (l.startsWith(QLatin1String("mask ")))
            r << l.section(QLatin1Char(' '), 2);
    }
    return r;
}

// The two files the mask view writes before an upload: a 1-bit image of the
// panel with a masked band, and the masking project of an empty mask.
bool tst_MaskingCommand::writeSlotFiles(int slot, const QSize &panel)
{
    // In a mono image index 1 is white (shown) and 0 black (masked), so the loop below masks the
    // top 40 rows. The BMP writer keeps the format at one bit per pixel, which the simulator
    // confirms with "ok 1-bit".
    QImage image(panel, QImage::Format_Mono);
    image.fill(1);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < panel.width(); ++x)
            image.setPixel(x, y, 0);
    if (!image.save(tempMaskBitmapPath(slot), "BMP"))
        return false;
    // The project must carry the same resolution as the image: the simulator reports it for the
    // JSON file as well, as "ok project 1920x1080".
    MaskDocument doc;
    doc.resolution = panel;
    QFile json(tempMaskJsonPath(slot));
    // write() gives -1 on failure, so "> 0" also rejects an empty text. The file is closed when
    // json goes out of scope, before the caller can read or send it.
    return json.open(QIODevice::WriteOnly) && json.write(MaskingJson::fileText(MaskingJson::toObject(doc))) > 0;
}

// A simulator record with these fields first (later fields, such as the
// file's sum, may follow).
static bool hasRecord(const QStringList &lines, const QString &head)
{
    // The blank after the head keeps a number from matching a longer one: "bytes=12" matches
    // "bytes=12 sum=5" but not "bytes=123".
    for (const QString &line : lines) {
        if (line == head || line.startsWith(head + QLatin1Char(' ')))
            return true;
    }
    return false;
}

// An unreadable file gives an empty array, so a file that never arrived shows up as a mismatch
// with the expected, non-empty content.
static QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void tst_MaskingCommand::writeProgressPerTick_data()
{
    // The expected value is 100 * elapsed / timeout, rounded to the nearest whole number and held
    // at 100: 600 of 45000 is 1.33 and gives 1, 60000 of 45000 would be 133 and gives 100.
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("percent");
    // 45 s write: about 0.44 per 200 ms tick, halves rounded up.
    QTest::newRow("first tick") << 200 << 45000 << 0;
    QTest::newRow("three ticks") << 600 << 45000 << 1;     // 1.33
    QTest::newRow("half way") << 22500 << 45000 << 50;
    QTest::newRow("half rounds up") << 900 << 45000 << 2;  // exactly 2.0
    QTest::newRow("8 s, 1 tick") << 200 << 8000 << 3;      // 2.5 -> 3
    QTest::newRow("at the end") << 45000 << 45000 << 100;
    // The connection sends the line once more before it gives up.
    QTest::newRow("past the end") << 60000 << 45000 << 100;
    // A zero timeout must give 0 instead of a division by zero.
    QTest::newRow("no timeout") << 200 << 0 << 0;
}

// writeProgress is static and works on its two arguments alone, so this test needs neither
// simulator nor client.
void tst_MaskingCommand::writeProgressPerTick()
{
    QFETCH(int, elapsed);
    QFETCH(int, timeout);
    QFETCH(int, percent);
    QCOMPARE(MaskingCommand::writeProgress(elapsed, timeout), percent);
}

// The full round trip: explore, upload image and project, then read the project back.
void tst_MaskingCommand::uploadThenDownloadSlot2()
{
    QVERIFY(startSim());
    MaskingCommand *cmd = makeClient();
    QVERIFY(writeSlotFiles(2, QSize(1920, 1080)));
    const QByteArray image = readAll(tempMaskBitmapPath(2));
    const QByteArray project = readAll(tempMaskJsonPath(2));
    QSignalSpy uploads(cmd, &MaskingCommand::sigUploadSlotFinished);
    QSignalSpy finished(cmd, &MaskingCommand::sigProcedureFinished);

    // The view explores the service address first when it has none.
    cmd->exploreServiceIP();
    // Called without waiting for the exploration: the upload is queued behind it and uses the
    // address it finds.
    cmd->uploadSlot(2, QStringLiteral("comboboxMaskingMemory"));
    QTRY_COMPARE_WITH_TIMEOUT(uploads.count(), 1, 20000);
    QCOMPARE(uploads.first(), (QVariantList{2, true}));
    QCOMPARE(cmd->getServiceIP(), mSim.addresses.first());
    // The first two lines are the exploration. Each file then takes a send line, its TFTP transfer
    // and a write line, with the project under the slot number plus 100 (2 and 102). Send 0 leaves
    // the transfer mode, and the last line selects the slot just written.
    QCOMPARE(commands(), (QStringList{"op network_mode = 1", "op network_ip_address ?", "op custom_masking_send = 2",
                                      "op custom_masking_write = 2", "op custom_masking_send = 102",
                                      "op custom_masking_write = 102", "op custom_masking_send = 0",
                                      "op custom_masking = 2"}));
    // Both files arrived as they were and passed the projector's checks.
    const QString simRoot = mDir.filePath(QStringLiteral("sim/") + mSim.addresses.first());
    QCOMPARE(readAll(simRoot + "/tmpmask2.bmp"), image);
    QCOMPARE(readAll(simRoot + "/tmpmask2.json"), project);
    const QStringList mask = maskLines();
    QVERIFY2(mask.contains("tmpmask2.bmp ok 1-bit 1920x1080"), qPrintable(mask.join('\n')));
    QVERIFY(mask.contains("tmpmask2.json ok project 1920x1080"));
    // Byte counts are compared with the local files, so a truncated transfer cannot pass.
    QVERIFY(hasRecord(mask, QStringLiteral("written slot=2 file=tmpmask2.bmp bytes=%1").arg(image.size())));
    QVERIFY(hasRecord(mask, QStringLiteral("written slot=102 file=tmpmask2.json bytes=%1").arg(project.size())));
    QVERIFY(!mDialog->isVisible());
    QVERIFY(!cmd->isCmdInProc());

    // Reading the slot back brings the same project into the slot's file.
    QFile::remove(tempMaskJsonPath(2));
    // With the local project removed above, the file compared at the end can only come from the
    // download.
    QSignalSpy loads(cmd, &MaskingCommand::sigLoadProject);
    QSignalSpy stored(cmd, &MaskingCommand::sigSaveJsonStrToBDK);
    // The exploration and the upload have already been counted, so the wait is for one more than
    // now.
    const int before = finished.count();
    cmd->downloadSlot(2, QStringLiteral("comboboxMaskingMemory"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), before + 1, 20000);
    QCOMPARE(finished.last(), (QVariantList{int(MaskingCommand::TypeDownload), 2, true}));
    // Only number 102, the project, is requested; the image is not read back.
    QCOMPARE(commands().mid(8), (QStringList{"op custom_masking_receive = 102", "op custom_masking_send = 0"}));
    QCOMPARE(loads.count(), 1);
    QCOMPARE(loads.first().first().toString(), tempMaskJsonPath(2));
    QCOMPARE(stored.count(), 1);
    QCOMPARE(readAll(tempMaskJsonPath(2)), project);
    // The projector offers the project under a name of its own, DPM2.txt, but with the same number
    // of bytes.
    QVERIFY(maskLines().contains(QStringLiteral("serving file=DPM2.txt bytes=%1").arg(project.size())));
}

// Checks that a write the projector refuses stops the upload at that point.
void tst_MaskingCommand::uploadOfAnotherPanelIsRefused()
{
    // A 4K image for a 1080p projector: the projector refuses the write, the
    // upload ends as not written, its mode is left.
    QVERIFY(startSim());
    MaskingCommand *cmd = makeClient();
    cmd->setServiceIP(mSim.addresses.first());
    QVERIFY(writeSlotFiles(1, QSize(3840, 2160)));
    QSignalSpy uploads(cmd, &MaskingCommand::sigUploadSlotFinished);
    cmd->uploadSlot(1, QStringLiteral("comboboxMaskingMemory"));
    QTRY_COMPARE_WITH_TIMEOUT(uploads.count(), 1, 20000);
    QCOMPARE(uploads.first(), (QVariantList{1, false}));
    QVERIFY2(maskLines().contains("tmpmask1.bmp bad size=3840x2160 panel=1920x1080"), qPrintable(maskLines().join('\n')));
    QVERIFY(maskLines().contains("write-refused slot=1 reason=no-valid-file"));
    QVERIFY(mHost.console.contains("Command Error <Masking>"));
    // The wire ends at the refused write: the project (101) is not sent and the slot is not
    // selected.
    QCOMPARE(commands(), (QStringList{"op custom_masking_send = 1", "op custom_masking_write = 1"}));
}

// Two procedures queued back to back, so the order on the wire is also the order of the calls.
void tst_MaskingCommand::deleteAndSlotChange()
{
    QVERIFY(startSim());
    MaskingCommand *cmd = makeClient();
    QSignalSpy finished(cmd, &MaskingCommand::sigProcedureFinished);
    QSignalSpy changed(cmd, &MaskingCommand::sigMaskSlotChangeFinish);
    cmd->setSlot(2, QStringLiteral("comboboxMaskingMemory"));
    cmd->deleteMaskedImage(1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    // Deleting also sends a slot line (0), but this signal comes once, for the setSlot call alone.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 2);
    QCOMPARE(commands(), (QStringList{"op custom_masking = 2", "op custom_masking_clear = 1", "op custom_masking = 0"}));
    QVERIFY(maskLines().contains("cleared slot=1"));
    // The delete reports the slot that was cleared, not the one selected before.
    QCOMPARE(finished.at(1), (QVariantList{int(MaskingCommand::TypeDelete), 1, true}));
}

// Checks that a preview sends the image and plays it without storing it in a slot.
void tst_MaskingCommand::previewPlaysTheImage()
{
    QVERIFY(startSim());
    MaskingCommand *cmd = makeClient();
    cmd->setServiceIP(mSim.addresses.first());
    QVERIFY(writeSlotFiles(1, QSize(1920, 1080)));
    QSignalSpy finished(cmd, &MaskingCommand::sigProcedureFinished);
    // previewImage takes no slot number; it uses the slot chosen here, which is why its report
    // below carries 1.
    cmd->setSlot(1, QStringLiteral("comboboxMaskingMemory"));
    cmd->previewImage();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    QCOMPARE(finished.last(), (QVariantList{int(MaskingCommand::TypePreview), 1, true}));
    // The play line names no file either: the projector plays what was just transferred. No write
    // line appears between send and play.
    QCOMPARE(commands(), (QStringList{"op custom_masking = 1", "op custom_masking_send = 1", "op custom_masking_play",
                                      "op custom_masking_send = 0"}));
    QVERIFY(maskLines().contains("play file=tmpmask1.bmp"));
}

// Checks that a list of colours goes out as one procedure, with one line per entry.
void tst_MaskingCommand::nodeColoursOneAfterAnother()
{
    QVERIFY(startSim());
    MaskingCommand *cmd = makeClient();
    QSignalSpy finished(cmd, &MaskingCommand::sigProcedureFinished);
    cmd->clearNodes();
    cmd->setNodeColor({NodeColorStruct{1, QColor(255, 128, 0, 100), QColor(255, 0, 0)},
                       NodeColorStruct{2, QColor(0, 0, 0), QColor(0x2c, 0x3b, 0x4f)},
                       NodeColorStruct{5, QColor(1, 2, 3), QColor(255, 255, 255)}});
    // Two reports for four lines: one for clearNodes and one for all three colours together.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    QCOMPARE(finished.last(), (QVariantList{int(MaskingCommand::TypeNodeColor), 0, true}));
    // The line number is the entry's own index (1, 2, 5), not its position in the list. Alpha does
    // not reach the wire: (255, 128, 0, 100) is sent as #ff8000.
    QCOMPARE(commands(), (QStringList{"op mask.grab.reset", "op mask.color1 = #ff8000,#ff0000",
                                      "op mask.color2 = #000000,#2c3b4f", "op mask.color5 = #010203,#ffffff"}));
    QCOMPARE(maskLines(), (QStringList{"grab-reset", "color 1 #ff8000,#ff0000", "color 2 #000000,#2c3b4f",
                                       "color 5 #010203,#ffffff"}));
}

// Checks that quick edits of the nodes are thinned out while the final state still reaches the
// projector.
void tst_MaskingCommand::nodeLinesArePaced()
{
    QVERIFY(startSim());
    MaskingCommand *cmd = makeClient();
    cmd->setServiceIP(mSim.addresses.first());
    QSignalSpy finished(cmd, &MaskingCommand::sigProcedureFinished);
    // The command name comes from the host's catalogue, so the test follows the name used there.
    const QString key = mHost.key(QStringLiteral("Custom Masking Grab Point"));
    const QString first = QStringLiteral("op %1 = 1,1,0,0,2,2,100,50").arg(key);
    const QString second = QStringLiteral("op %1 = 1,1,0,0,2,2,110,50").arg(key);
    const QString third = QStringLiteral("op %1 = 1,1,0,0,2,2,120,50,3,5,10,10").arg(key);
    // Three edits within the pacing time: the first goes at once, the last
    // when the time is up, the one in between never.
    cmd->addDelayedLongCmd(first);
    cmd->addDelayedLongCmd(second);
    cmd->addDelayedLongCmd(third);
    // Three calls but two reports: the replaced edit gives none.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    QCOMPARE(finished.at(0).at(2).toBool(), true);
    QCOMPARE(finished.at(1).at(2).toBool(), true);
    const QStringList mask = maskLines();
    QCOMPARE(mask.filter("cmdmasknode.txt").size(), 2);
    // A node takes four numbers, so the first edit's 8 are two nodes and the third's 12 are three.
    // The middle edit has two as well, which is why the number of records is checked above and not
    // just their content.
    QVERIFY2(mask.contains("cmdmasknode.txt ok nodes=2") && mask.contains("cmdmasknode.txt ok nodes=3"),
             qPrintable(mask.join('\n')));
    QCOMPARE(mask.filter("nodes applied=").size(), 2);
    // Both sends use the same local file, so what remains is the text of the last edit.
    QCOMPARE(readAll(longCmdFilePath()), third.toUtf8());
    // Each node line: into long-command mode, the file, execute, out again.
    const QStringList wire = commands();
    QCOMPARE(wire.count("op custom_warp_long_exe"), 2);
    QCOMPARE(wire.first(), QStringLiteral("op custom_warp_long_send = 1"));
    QCOMPARE(wire.last(), QStringLiteral("op custom_warp_long_send = 0"));
}

// Each row gives the simulator's fault arguments, the console message expected and the exact lines
// sent before the client gives up.
void tst_MaskingCommand::failuresEndTheProcedureAndDropTheQueue_data()
{
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("wire");
    QTest::newRow("Unknown Command") << QStringList{"--mask-fault", "Custom Masking Send=unknown"}
                                     << "Unknown Command <Masking>" << QStringList{"op custom_masking_send = 1"};
    QTest::newRow("NA") << QStringList{"--mask-fault", "Custom Masking Write=na"} << "Command Error <Masking>"
                        << QStringList{"op custom_masking_send = 1", "op custom_masking_write = 1"};
    // Unanswered, the line is sent once more before the connection gives up.
    QTest::newRow("time-out") << QStringList{"--silent"} << "Command Timeout <Masking>"
                              << QStringList{"op custom_masking_send = 1", "op custom_masking_send = 1"};
}

// Whatever the kind of failure, the running procedure and the one waiting behind it must both be
// reported as not done, and the client must be idle afterwards.
void tst_MaskingCommand::failuresEndTheProcedureAndDropTheQueue()
{
    QFETCH(QStringList, simArgs);
    QFETCH(QString, message);
    QFETCH(QStringList, wire);
    QVERIFY(startSim(simArgs));
    MaskingCommand *cmd = makeClient();
    // One second each, far below the 15 seconds waited for the reports, so that the time-out row
    // ends in time.
    cmd->setWatchdogs(1000, 1000);
    cmd->setServiceIP(mSim.addresses.first());
    QVERIFY(writeSlotFiles(1, QSize(1920, 1080)));
    QSignalSpy finished(cmd, &MaskingCommand::sigProcedureFinished);
    QSignalSpy uploads(cmd, &MaskingCommand::sigUploadSlotFinished);
    cmd->uploadSlot(1, QStringLiteral("comboboxMaskingMemory"));
    // Queued behind the upload: dropped with it, reported as not done.
    cmd->setSlot(2, QStringLiteral("comboboxMaskingMemory"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 15000);
    // The failed procedure reports first, then the dropped one; a caller waiting for either gets
    // its answer.
    QCOMPARE(finished.at(0), (QVariantList{int(MaskingCommand::TypeUpload), 1, false}));
    QCOMPARE(finished.at(1), (QVariantList{int(MaskingCommand::TypeSlotChange), 2, false}));
    QCOMPARE(uploads.count(), 1);
    QCOMPARE(uploads.first(), (QVariantList{1, false}));
    QVERIFY2(mHost.console.contains(message), qPrintable(mHost.console.join('\n')));
    QVERIFY(!mDialog->isVisible());
    QVERIFY(!cmd->isCmdInProc());
    QVERIFY(cmd->queued().isEmpty());
    // The queued slot change must leave no trace here: "op custom_masking = 2" is in none of the
    // rows.
    QCOMPARE(commands(), wire);

    // The next entry operation starts fresh.
    if (!simArgs.contains("--silent")) {
        // The faults hit the send or write command alone, so a slot change still works and shows
        // that the client recovered. A silent projector would answer this no better, hence the
        // condition.
        cmd->setSlot(1, QStringLiteral("comboboxMaskingMemory"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 15000);
        QCOMPARE(finished.at(2), (QVariantList{int(MaskingCommand::TypeSlotChange), 1, true}));
        QCOMPARE(commands().last(), QStringLiteral("op custom_masking = 1"));
    }
}

// Checks the bar while the client waits for a write that is never confirmed.
void tst_MaskingCommand::writeTimeoutAdvancesProgress()
{
    // The projector never confirms the write: the bar moves by time until
    // the write's watchdog ends the upload.
    QVERIFY(startSim({"--mask-write-hold"}));
    MaskingCommand *cmd = makeClient();
    // The second value is the limit for the write. The first is left much longer, so that the
    // write's limit is the one that ends the upload.
    cmd->setWatchdogs(8000, 1500);
    cmd->setServiceIP(mSim.addresses.first());
    QVERIFY(writeSlotFiles(1, QSize(1920, 1080)));
    QSignalSpy uploads(cmd, &MaskingCommand::sigUploadSlotFinished);
    QList<int> values;
    // Connected after makeClient, which creates a new bar, and before the upload, so that no value
    // is missed.
    connect(mBar, &QProgressBar::valueChanged, this, [&values](int v) { values << v; });
    cmd->uploadSlot(1, QStringLiteral("comboboxMaskingMemory"));
    QTRY_COMPARE_WITH_TIMEOUT(uploads.count(), 1, 15000);
    QCOMPARE(uploads.first(), (QVariantList{1, false}));
    QVERIFY(mHost.console.contains("Command Timeout <Masking>"));
    // After the image's transfer (up to 100) the write starts from 0 and
    // moves by 200 ms ticks on a 1500 ms write: 13, 27, 40 ...
    const QList<int> writing = values.mid(values.indexOf(100) + 1);
    // Guards first() below, which must not be called on an empty list.
    QVERIFY(!writing.isEmpty());
    QCOMPARE(writing.first(), 0);
    // 200 of 1500 ms is 13.3 and gives 13; 400 ms is 26.7 and gives 27. Later ticks are not
    // checked.
    QVERIFY2(writing.contains(13) && writing.contains(27), qPrintable(QString::number(writing.size())));
    // The simulator did store the image. A false report therefore means "not confirmed", not that
    // the slot is unchanged.
    QVERIFY(hasRecord(maskLines(), QStringLiteral("written slot=1 file=tmpmask1.bmp bytes=%1")
                                     .arg(QFileInfo(tempMaskBitmapPath(1)).size())));
}

// Checks the way out when the commands work but the file transfer fails.
void tst_MaskingCommand::transferFaultLeavesSendMode()
{
    // The projector's TFTP server refuses the file: the console says why,
    // the projector's send mode is left and the slot chosen, the upload is
    // not written.
    QVERIFY(startSim({"--tftp-fault", "error"}));
    MaskingCommand *cmd = makeClient();
    cmd->setServiceIP(mSim.addresses.first());
    QVERIFY(writeSlotFiles(2, QSize(1920, 1080)));
    QSignalSpy uploads(cmd, &MaskingCommand::sigUploadSlotFinished);
    cmd->uploadSlot(2, QStringLiteral("comboboxMaskingMemory"));
    QTRY_COMPARE_WITH_TIMEOUT(uploads.count(), 1, 20000);
    QCOMPARE(uploads.first(), (QVariantList{2, false}));
    // No write line follows the failed transfer. Send 0 and the slot line go out even so, as they
    // would after a good upload, which keeps the projector from waiting for a file.
    QCOMPARE(commands(), (QStringList{"op custom_masking_send = 2", "op custom_masking_send = 0", "op custom_masking = 2"}));
    // contains() on a string list compares whole entries, so this is the plain message and not
    // "Command Error <Masking>".
    QVERIFY2(mHost.console.contains("Command Error"), qPrintable(mHost.console.join('\n')));
    QVERIFY(maskLines().filter("written").isEmpty());
}

// Checks that a cancel ends the running procedure alone and keeps the queue, unlike a failure,
// which drops it.
void tst_MaskingCommand::cancelStartsTheNextProcedure()
{
    // The transfer hangs; the user cancels: the upload ends as not written
    // and the slot change queued behind it goes out at once.
    QVERIFY(startSim({"--tftp-fault", "silent"}));
    MaskingCommand *cmd = makeClient();
    // Replaces the short values from makeClient; with those the transfer would time out by itself
    // before the button is pressed.
    cmd->tftp()->setTimeouts(20000, 2000);
    cmd->setServiceIP(mSim.addresses.first());
    QVERIFY(writeSlotFiles(1, QSize(1920, 1080)));
    QSignalSpy finished(cmd, &MaskingCommand::sigProcedureFinished);
    cmd->uploadSlot(1, QStringLiteral("comboboxMaskingMemory"));
    cmd->setSlot(2, QStringLiteral("comboboxMaskingMemory"));
    // The dialog appears once the upload is under way, so waiting for it makes sure there is
    // something to cancel.
    QTRY_VERIFY_WITH_TIMEOUT(mDialog->isVisible(), 15000);
    // The dialog's Cancel button, as the user presses it.
    QPushButton *cancel = mDialog->findChild<QPushButton *>();
    QVERIFY(cancel);
    cancel->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 15000);
    QCOMPARE(finished.at(0), (QVariantList{int(MaskingCommand::TypeUpload), 1, false}));
    QCOMPARE(finished.at(1), (QVariantList{int(MaskingCommand::TypeSlotChange), 2, true}));
    // After the cancel the queued slot line comes next, with no send 0 in between.
    QCOMPARE(commands(), (QStringList{"op custom_masking_send = 1", "op custom_masking = 2"}));
    // The aborted transfer's own report reaches the console.
    QTRY_VERIFY_WITH_TIMEOUT(mHost.console.contains("User Abort"), 15000);
}

void tst_MaskingCommand::badServiceAddress()
{
    // The projector names no IPv4 address: nothing is transferred, the
    // upload queued behind the exploration is dropped, nothing waits.
    QVERIFY(startSim());
    // Points the address query at the network mode command. The projector then answers with a mode
    // instead of an address, and the wire below shows "op network_mode ?" in its place.
    mHost.setKey(QStringLiteral("Network IP Address"), mHost.key(QStringLiteral("Network Mode")));
    MaskingCommand *cmd = makeClient();
    QVERIFY(writeSlotFiles(1, QSize(1920, 1080)));
    QSignalSpy finished(cmd, &MaskingCommand::sigProcedureFinished);
    cmd->exploreServiceIP();
    cmd->uploadSlot(1, QStringLiteral("comboboxMaskingMemory"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 15000);
    QCOMPARE(finished.at(0), (QVariantList{int(MaskingCommand::TypeExplore), 0, false}));
    QCOMPARE(finished.at(1), (QVariantList{int(MaskingCommand::TypeUpload), 1, false}));
    // The unusable answer must not be kept as the service address.
    QVERIFY(cmd->getServiceIP().isEmpty());
    QVERIFY(mHost.console.contains("Service IP Error <Masking>"));
    QCOMPARE(commands(), (QStringList{"op network_mode = 1", "op network_mode ?"}));

    // An address lost later (the view cleared it): the projector is taken
    // out of send mode again instead of being left in it.
    cmd->setServiceIP(QStringLiteral("not an address"));
    cmd->uploadSlot(1, QStringLiteral("comboboxMaskingMemory"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 15000);
    QCOMPARE(finished.at(2), (QVariantList{int(MaskingCommand::TypeUpload), 1, false}));
    // The send line is out before the address is found unusable, so the client takes it back with
    // send 0 and then selects the slot. mid(2) skips the two lines of the exploration.
    QCOMPARE(commands().mid(2), (QStringList{"op custom_masking_send = 1", "op custom_masking_send = 0",
                                             "op custom_masking = 1"}));
}

void tst_MaskingCommand::notConnectedSendsNothing()
{
    QVERIFY(startSim());
    // Must come after startSim, which registers the projector; the simulator keeps running but the
    // host no longer counts it as connected.
    mHost.panel.registry.setConnected({});
    MaskingCommand *cmd = makeClient();
    QSignalSpy finished(cmd, &MaskingCommand::sigProcedureFinished);
    cmd->exploreServiceIP(); // not queued at all
    cmd->downloadSlot(1, QStringLiteral("comboboxMaskingMemory"));
    // Compared at once, without waiting: the refusal is reported inside the downloadSlot call. The
    // count of one also shows that the exploration reported nothing.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first(), (QVariantList{int(MaskingCommand::TypeDownload), 1, false}));
    QVERIFY(mHost.console.contains("Command Error"));
    QVERIFY(!cmd->isCmdInProc());
}

// The tests create widgets, so they need the QApplication that this macro sets up when Qt Widgets
// is in use.
QTEST_MAIN(tst_MaskingCommand)
#include "tst_maskingcommand.moc"
