// The TFTP client against Debian's tftpd-hpa and against the simulator's
// TFTP server, which can also misbehave on request.

#include "TftpTestSupport.h"

#include "SimTftpServer.h"
#include "common/globals.h"
#include "link/QTftp.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace tftptest;

// The two servers are started once and shared by the whole run, while the client, its recorder and
// the local folder belong to a single test. init() makes a fresh folder and puts the simulator
// back to normal, the test itself calls makeClient() and starts transfers, and cleanup() takes the
// client down again. Results are read from three places: the recorder's lists of signals, the
// files on disk and the simulator's counters. Those counters run on from test to test, so tests
// compare differences.
class TftpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void transferIsByteIdentical_data();
    void transferIsByteIdentical();
    void serverErrorEndsTransfer_data();
    void serverErrorEndsTransfer();
    void faultyServerStillDelivers_data();
    void faultyServerStillDelivers();
    void silentServerTimesOut_data();
    void silentServerTimesOut();
    void abortStopsUpload();
    void abortBeforeUploadHasNoEffect();
    void localFileProblemsReportFileError();
    void invalidHostReportsNetworkError();
    void downloadProgressFollowsExpectedBlocks_data();
    void downloadProgressFollowsExpectedBlocks();
    void transfersRunOneAfterAnother();
    void defaultPortReachesServer();
    void hostileDownloadIsBounded_data();
    void hostileDownloadIsBounded();
    void abortStopsDownload();
    void stopThreadEndsRunningAndQueuedTransfers();
    void straysDoNotSpendRetries_data();
    void straysDoNotSpendRetries();
    void failedDownloadLeavesOldFileMode_data();
    void failedDownloadLeavesOldFileMode();

private:
    // These three helpers treat "hpa" as the Debian server and every other name as the simulator.
    QString serverDir(const QString &peer) const { return peer == "hpa" ? m_hpaDir.path() : m_simDir.path(); }
    QString host(const QString &peer) const { return peer == "hpa" ? m_hpaHost : m_simHost; }
    // The port is read when asked for, because both servers get a free one only when they start in
    // initTestCase().
    quint16 port(const QString &peer) const { return peer == "hpa" ? m_hpa.port() : m_sim->port(); }
    void makeClient(const QString &peer);
    QStringList strayFiles(const QString &dir) const;

    // Declared before the servers, so the folders are removed only after m_sim and m_hpa have been
    // destroyed.
    QTemporaryDir m_hpaDir, m_simDir;
    std::unique_ptr<QTemporaryDir> m_localDir; // the client's dataDir, fresh for each test
    QString m_hpaHost, m_simHost;
    HpaServer m_hpa;
    std::unique_ptr<SimTftpServer> m_sim;
    std::unique_ptr<QTftp> m_client;
    // Declared after m_client, which it is built on, so it is also destroyed first when cleanup()
    // has not done so already.
    std::unique_ptr<Recorder> m_rec;
};

// Qt Test runs this once before the first test, and a failed check here keeps the tests from
// running at all. That is why the tests use m_sim without a null check.
void TftpTest::initTestCase()
{
    QVERIFY(m_hpaDir.isValid());
    QVERIFY(m_simDir.isValid());
    m_hpaHost = QStringLiteral("127.0.0.1");
    QVERIFY2(m_hpa.startOnFreePort(m_hpaHost, m_hpaDir.path()),
             qPrintable(m_hpa.output()));

    // The simulator sits on an address of its own, so that 127.0.0.1 can
    // play a foreign host.
    m_simHost = uniqueLoopback(1);
    m_sim = std::make_unique<SimTftpServer>();
    m_sim->setRootDir(m_simDir.path());
    // Port 0 lets the system pick a free port, which port() hands to the client later.
    QVERIFY2(m_sim->listen(QHostAddress(m_simHost), 0), qPrintable(m_sim->errorString()));
}

// Runs before each data row too, not only once for a test function, so one row never sees the
// settings or downloads of another.
void TftpTest::init()
{
    // Assigning the new folder deletes the previous one together with its contents.
    m_localDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_localDir->isValid());
    // dataDir is a global that names the folder downloads end up in. It is set before the test
    // creates a client, and the tests look for their results through it.
    dataDir = m_localDir->path();
    // The fault stays set in the shared simulator until it is changed. Without this line the fault
    // of one row would still act in the next.
    m_sim->setFault(SimTftpServer::NoFault);
    // A null address takes back the foreign sender that some rows set.
    m_sim->setStrayAddress(QHostAddress());
    // The simulator lives on this thread, the client on its own: each side
    // waits for the other long enough that a busy machine never ends a
    // transfer. A lost packet is sent again after 0.4 s.
    m_sim->setRetransmit(400, 25);
    m_sim->setErrorPacket(0, QStringLiteral("simulated failure"));
}

// Also runs after a failed check, which leaves a test at once and possibly in the middle of a
// transfer. The client's thread is stopped first, then the recorder goes, and the client last.
void TftpTest::cleanup()
{
    // A test may have failed before makeClient(), or have destroyed the client itself as
    // transfersRunOneAfterAnother() does.
    if (m_client)
        m_client->stopThread();
    m_rec.reset();
    m_client.reset();
    // The simulator forgets transfers a test left behind (a session that
    // lingers to answer a late repeat, a silent one).
    m_sim->dropTransfers();
}

// Called by the test rather than by init(), because only the test knows its peer. Settings a test
// needs beyond these, such as shorter timeouts, must follow this call or they are overwritten.
void TftpTest::makeClient(const QString &peer)
{
    m_client = std::make_unique<QTftp>();
    m_client->setServerPort(port(peer));
    // Ten seconds for a block, six for an acknowledgement (three passes)
    // before a block goes out again.
    m_client->setTimeouts(10000, 200);
    // Attached before a transfer starts, so that the first progress value, 0, is recorded as well.
    m_rec = std::make_unique<Recorder>(m_client.get());
}

// Files in a folder that are neither expected results nor inputs: the
// temporary files of interrupted downloads would show here.
QStringList TftpTest::strayFiles(const QString &dir) const
{
    // The list also holds the expected download, so callers compare it with that one name and not
    // with an empty list. QDir::Hidden is needed because entryList() leaves out dot files
    // otherwise.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TftpTest::transferIsByteIdentical_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("upload");
    for (const char *peer : {"hpa", "sim"}) {
        // The sizes sit around the edge of a 512-byte block. A file of 512 bytes needs a second,
        // empty block to mark its end, 513 bytes put a single byte in the second block, and
        // 1048576 bytes make 2048 full blocks and an empty one. With two peers and two directions
        // this gives 24 rows.
        for (int size : {0, 1, 511, 512, 513, 1048576}) {
            for (bool upload : {false, true}) {
                QTest::addRow("%s-%s-%d", peer, upload ? "put" : "get", size) << QString(peer) << size << upload;
            }
        }
    }
}

void TftpTest::transferIsByteIdentical()
{
    QFETCH(QString, peer);
    QFETCH(int, size);
    QFETCH(bool, upload);
    makeClient(peer);
    // Peer, direction and size are part of the name, because the server folders keep their files
    // for the whole run and one row must not find the file of another.
    const QString name = QStringLiteral("%1-%2-%3.bin").arg(peer).arg(upload ? "up" : "down").arg(size);
    const QByteArray data = patternData(size, quint32(size) + (upload ? 7u : 3u));
    // A transfer ends with a block shorter than 512 bytes, so an exact multiple takes one more:
    // 511 gives 1 block, 512 and 513 both give 2, and an empty file gives 1.
    const int blocks = size / 512 + 1;

    if (upload) {
        // The source folder vanishes at the end of this branch, so the upload has to be over by
        // then; waitFinals() sees to that.
        QTemporaryDir src;
        const QString path = src.path() + "/" + name;
        QVERIFY(writeFile(path, data));
        m_client->startPut(path, host(peer));
        QVERIFY(m_rec->waitFinals(1));
        QCOMPARE(m_rec->errors, QList<int>());
        QCOMPARE(m_rec->sent, QStringList{name});
        QCOMPARE(m_rec->sentCalibration, QStringList{name + "@" + host(peer)});
        // An upload ends with two signals, and their order is part of what is checked.
        QCOMPARE(m_rec->order, (QStringList{"sent", "sentCalibration"}));
        QCOMPARE(readFile(serverDir(peer) + "/" + name), data);
        // The calibration signals must carry the same progress values in the same order as the
        // plain ones.
        QCOMPARE(m_rec->progressCalibration, m_rec->progress);
        // Each recorded host has to be this peer: the number of matches equals the length of the
        // list.
        QVERIFY(m_rec->calibrationHosts.count(host(peer)) == m_rec->calibrationHosts.size());
    } else {
        QVERIFY(writeFile(serverDir(peer) + "/" + name, data));
        // An older local copy is replaced.
        QVERIFY(writeFile(dataDir + "/" + name, "old contents that are longer than some of the new files"));
        m_client->startGet(name, host(peer), blocks);
        QVERIFY(m_rec->waitFinals(1));
        QCOMPARE(m_rec->errors, QList<int>());
        QCOMPARE(m_rec->received, QStringList{dataDir + "/" + name});
        // For sizes 0 and 1 the old text is the longer one, so a download that wrote over it
        // without cutting it off would leave a tail and fail here.
        QCOMPARE(readFile(dataDir + "/" + name), data);
        QCOMPARE(strayFiles(dataDir), QStringList{name});
    }
    // Shared by both directions. The one-block files must report 0 and 100 as well.
    QVERIFY(!m_rec->progress.isEmpty());
    QCOMPARE(m_rec->progress.first(), 0);
    QCOMPARE(m_rec->progress.last(), 100);
    QVERIFY2(isMonotonic(m_rec->progress), qPrintable(QString::number(m_rec->progress.size())));
}

// Fault rows: peer/fault set-up, direction, the block at which the server fails.
void TftpTest::serverErrorEndsTransfer_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<bool>("upload");
    // 0 refuses the request itself, while 3 lets blocks 1 and 2 through first, so that data has
    // already moved when the error comes.
    QTest::addColumn<int>("errorBlock"); // -1: the remote file is missing
    QTest::newRow("hpa-missing-file") << "hpa" << false << -1;
    QTest::newRow("sim-missing-file") << "sim" << false << -1;
    QTest::newRow("sim-get-refused") << "sim" << false << 0;
    QTest::newRow("sim-get-error-at-block-3") << "sim" << false << 3;
    QTest::newRow("sim-put-refused") << "sim" << true << 0;
    QTest::newRow("sim-put-error-at-block-3") << "sim" << true << 3;
}

void TftpTest::serverErrorEndsTransfer()
{
    QFETCH(QString, peer);
    QFETCH(bool, upload);
    QFETCH(int, errorBlock);
    makeClient(peer);
    // The bool is written as a number, so a refused upload gives "error-1-0.bin". The two
    // missing-file rows share a name, but their servers use different folders and neither file is
    // ever created.
    const QString name = QStringLiteral("error-%1-%2.bin").arg(upload).arg(errorBlock);
    // 5000 bytes are nine full blocks and 392 bytes more, ten in all, so an error at block 3 falls
    // well inside the transfer.
    const QByteArray data = patternData(5000, 11);
    const QByteArray old = "the local copy from last week";
    // For -1 no fault is set and no file is put on the server, so the error is the server's own
    // answer to a missing file.
    if (errorBlock >= 0) {
        m_sim->setFault(SimTftpServer::SendError, errorBlock);
        m_sim->setErrorPacket(3, QStringLiteral("Disk full or allocation exceeded"));
    }

    if (upload) {
        QTemporaryDir src;
        QVERIFY(writeFile(src.path() + "/" + name, data));
        m_client->startPut(src.path() + "/" + name, host(peer));
        QVERIFY(m_rec->waitFinals(1));
        // A refused or broken upload must not leave a partial file on the server.
        QVERIFY(!QFile::exists(serverDir(peer) + "/" + name));
    } else {
        if (errorBlock >= 0)
            QVERIFY(writeFile(serverDir(peer) + "/" + name, data));
        QVERIFY(writeFile(dataDir + "/" + name, old));
        m_client->startGet(name, host(peer), 10);
        QVERIFY(m_rec->waitFinals(1));
        // Neither the error text nor a partial file replaces the old copy.
        QCOMPARE(readFile(dataDir + "/" + name), old);
        QCOMPARE(strayFiles(dataDir), QStringList{name});
    }
    // The client reports the same error in each row, whether the server sent its own missing-file
    // answer or the packet with code 3 set above. Comparing the whole list also proves that the
    // failure is reported just once.
    QCOMPARE(m_rec->errors, QList<int>{QTftp::CommandError});
    QVERIFY(m_rec->sent.isEmpty());
    QVERIFY(m_rec->received.isEmpty());
}

void TftpTest::faultyServerStillDelivers_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("foreignHost"); // the fault's packets come from another address
    // Five faults in two directions give ten rows, and three more follow that make sense in one
    // direction only.
    for (bool upload : {false, true}) {
        const char *dir = upload ? "put" : "get";
        QTest::addRow("%s-duplicate-block", dir) << upload << int(SimTftpServer::DuplicateBlock) << 2 << false;
        // Block 10 is the last one: 10 * 512 - 100 = 5020 bytes fill nine blocks and leave 412
        // bytes for the tenth. The repeat therefore arrives when the data is already complete.
        QTest::addRow("%s-duplicate-last-block", dir) << upload << int(SimTftpServer::DuplicateBlock) << 10 << false;
        QTest::addRow("%s-drop-block", dir) << upload << int(SimTftpServer::DropBlock) << 4 << false;
        QTest::addRow("%s-stray-from-other-port", dir) << upload << int(SimTftpServer::OtherPort) << 2 << false;
        QTest::addRow("%s-client-packet-lost", dir) << upload << int(SimTftpServer::LoseIncoming) << 3 << false;
    }
    // Before the transfer port is known, only the requested host may answer.
    QTest::newRow("get-first-block-from-other-host") << false << int(SimTftpServer::OtherPort) << 1 << true;
    // Block 0 of an upload is the acknowledgement of the request, before a data block has been
    // sent.
    QTest::newRow("put-request-answered-by-other-host") << true << int(SimTftpServer::OtherPort) << 0 << true;
    QTest::newRow("put-drop-request-ack") << true << int(SimTftpServer::DropBlock) << 0 << false;
}

void TftpTest::faultyServerStillDelivers()
{
    QFETCH(bool, upload);
    // The enum travels through the test table as an int, which needs no metatype of its own, and
    // is cast back below.
    QFETCH(int, fault);
    QFETCH(int, block);
    QFETCH(bool, foreignHost);
    makeClient("sim");
    m_sim->setFault(SimTftpServer::Fault(fault), block);
    if (foreignHost)
        m_sim->setStrayAddress(QHostAddress(QStringLiteral("127.0.0.1")));
    // All four columns go into the name, so no row can pass with a file that an earlier row left
    // on the simulator.
    const QString name = QStringLiteral("fault-%1-%2-%3-%4.bin").arg(upload).arg(fault).arg(block).arg(foreignHost);
    const QByteArray data = patternData(10 * 512 - 100, quint32(fault * 100 + block));

    if (upload) {
        QTemporaryDir src;
        QVERIFY(writeFile(src.path() + "/" + name, data));
        m_client->startPut(src.path() + "/" + name, m_simHost);
        QVERIFY(m_rec->waitFinals(1));
        // A fault the transfer recovers from must not show up as an error on the way.
        QCOMPARE(m_rec->errors, QList<int>());
        QCOMPARE(m_rec->sent, QStringList{name});
        QCOMPARE(readFile(m_simDir.path() + "/" + name), data);
    } else {
        QVERIFY(writeFile(m_simDir.path() + "/" + name, data));
        m_client->startGet(name, m_simHost, 10);
        QVERIFY(m_rec->waitFinals(1));
        QCOMPARE(m_rec->errors, QList<int>());
        QCOMPARE(m_rec->received, QStringList{dataDir + "/" + name});
        QCOMPARE(readFile(dataDir + "/" + name), data);
    }
    QCOMPARE(m_rec->progress.last(), 100);
    QVERIFY(isMonotonic(m_rec->progress));
}

// A value of 3 lets blocks 1 and 2 pass and then falls silent, while 0 ignores the request itself.
void TftpTest::silentServerTimesOut_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<int>("silentFrom"); // -1: nothing listens on the port at all
    QTest::newRow("get-no-answer") << false << 0;
    QTest::newRow("get-silent-after-block-2") << false << 3;
    QTest::newRow("get-nobody-listens") << false << -1;
    QTest::newRow("put-no-answer") << true << 0;
    QTest::newRow("put-silent-after-block-2") << true << 3;
}

void TftpTest::silentServerTimesOut()
{
    QFETCH(bool, upload);
    QFETCH(int, silentFrom);
    makeClient("sim");
    // Replaces the generous waits of makeClient(), since here the test has to sit through them
    // until the client gives up.
    m_client->setTimeouts(300, 20);
    m_sim->setRetransmit(150, 5); // a silent session lingers no longer than the client waits
    // The port set by makeClient() is replaced by a free one on the simulator's address, so nobody
    // answers there.
    if (silentFrom < 0)
        m_client->setServerPort(freeUdpPort(QHostAddress(m_simHost)));
    else
        m_sim->setFault(SimTftpServer::StaySilent, silentFrom);
    const QString name = QStringLiteral("silent-%1-%2.bin").arg(upload).arg(silentFrom);
    // 4000 bytes make eight blocks, so silence from block 3 on leaves the transfer unfinished.
    const QByteArray data = patternData(4000, 5);
    // The simulator counts requests over the whole run, so only the difference says something
    // about this transfer.
    const int requestsBefore = m_sim->requestCount();

    if (upload) {
        QTemporaryDir src;
        QVERIFY(writeFile(src.path() + "/" + name, data));
        m_client->startPut(src.path() + "/" + name, m_simHost);
        QVERIFY(m_rec->waitFinals(1));
        QVERIFY(!QFile::exists(m_simDir.path() + "/" + name));
        // Only this row leaves the request unanswered. With silence from block 3 the request has
        // been accepted, so there is no reason to repeat it.
        if (silentFrom == 0)
            QCOMPARE(m_sim->requestCount() - requestsBefore, 3); // the request is tried three times
    } else {
        const QByteArray old = "previous download";
        QVERIFY(writeFile(m_simDir.path() + "/" + name, data));
        QVERIFY(writeFile(dataDir + "/" + name, old));
        m_client->startGet(name, m_simHost, 8);
        QVERIFY(m_rec->waitFinals(1));
        QCOMPARE(readFile(dataDir + "/" + name), old);
        QCOMPARE(strayFiles(dataDir), QStringList{name});
    }
    // The row where nothing listens must end in a timeout too, not in a network error.
    QCOMPARE(m_rec->errors, QList<int>{QTftp::TimeoutError});
    QVERIFY(isMonotonic(m_rec->progress));
}

void TftpTest::abortStopsUpload()
{
    makeClient("sim");
    m_client->setTimeouts(10000, 1000); // left alone, the upload would wait ninety seconds
    m_sim->setRetransmit(150, 5);         // the silent session lingers briefly
    m_sim->setFault(SimTftpServer::StaySilent, 3);
    QTemporaryDir src;
    const QString path = src.path() + "/aborted.bin";
    // 100000 bytes are 196 blocks, so the upload cannot be finished when block 3 goes unanswered.
    QVERIFY(writeFile(path, patternData(100000, 9)));
    m_client->startPut(path, m_simHost);
    // The first blocks are acknowledged, block 3 never is: the upload is in the middle.
    QVERIFY(waitUntil([&] { return m_rec->progress.size() >= 2; }, 30000));
    // The abort has to meet a running transfer, so nothing may have ended yet.
    QVERIFY(m_rec->errors.isEmpty());
    m_client->abort();
    // The limit of 30 seconds lies well below the ninety an upload left alone would wait. An end
    // brought about by the timeout would come too late to pass.
    QVERIFY(m_rec->waitFinals(1, 30000));
    QCOMPARE(m_rec->errors, QList<int>{QTftp::StoppedError});
    QVERIFY(m_rec->sent.isEmpty());
    // The blocks that were already accepted must not remain as a file.
    QVERIFY(!QFile::exists(m_simDir.path() + "/aborted.bin"));
}

void TftpTest::abortBeforeUploadHasNoEffect()
{
    makeClient("sim");
    QTemporaryDir src;
    const QString path = src.path() + "/after-abort.bin";
    QVERIFY(writeFile(path, patternData(3000, 4)));
    // Nothing is running at this moment. If the client kept the abort for later, the upload below
    // would end with StoppedError.
    m_client->abort();
    m_client->startPut(path, m_simHost);
    QVERIFY(m_rec->waitFinals(1));
    QCOMPARE(m_rec->errors, QList<int>());
    QCOMPARE(m_rec->sent, QStringList{"after-abort.bin"});
}

// These problems are found on the client's side. Each of the three calls must end with its own
// FileError and without a packet to the server.
void TftpTest::localFileProblemsReportFileError()
{
    makeClient("sim");
    const int requestsBefore = m_sim->requestCount();
    QVERIFY(writeFile(m_simDir.path() + "/present.bin", "abc"));

    // init() has just created this folder, so the file cannot exist in it.
    m_client->startPut(m_localDir->path() + "/no-such-file.bin", m_simHost);
    QVERIFY(m_rec->waitFinals(1));
    // A download into a folder that does not exist.
    m_client->startGet(QStringLiteral("no-such-folder/present.bin"), m_simHost, 1);
    // The count runs over the recorder's whole life: this waits for the second ending, not for two
    // more.
    QVERIFY(m_rec->waitFinals(2));
    // A name that does not fit a request packet.
    const QString longName = QString(600, QLatin1Char('n'));
    m_client->startGet(longName, m_simHost, 1);
    QVERIFY(m_rec->waitFinals(3));

    QCOMPARE(m_rec->errors, (QList<int>{QTftp::FileError, QTftp::FileError, QTftp::FileError}));
    // The file present.bin does exist on the simulator, but the client must notice the missing
    // local folder before it asks for it.
    QCOMPARE(m_sim->requestCount(), requestsBefore);
    // Not even the opening 0 is reported, because no transfer began.
    QVERIFY(m_rec->progress.isEmpty());
}

void TftpTest::invalidHostReportsNetworkError()
{
    makeClient("sim");
    QVERIFY(writeFile(dataDir + "/kept.bin", "kept"));
    // Names under .invalid are reserved and never resolve, so the lookup fails on any network.
    m_client->startGet(QStringLiteral("kept.bin"), QStringLiteral("projector.invalid"), 1);
    QVERIFY(m_rec->waitFinals(1));
    QTemporaryDir src;
    QVERIFY(writeFile(src.path() + "/up.bin", "x"));
    // This looks like an IPv4 address but is none, since 300 does not fit in a byte.
    m_client->startPut(src.path() + "/up.bin", QStringLiteral("300.1.2.3"));
    QVERIFY(m_rec->waitFinals(2));
    QCOMPARE(m_rec->errors, (QList<int>{QTftp::NetworkError, QTftp::NetworkError}));
    // The failed download of the same name must leave the local copy alone.
    QCOMPARE(readFile(dataDir + "/kept.bin"), QByteArray("kept"));
}

// The real file has eleven blocks: 10 * 512 + 5 = 5125 bytes. Each row passes a different wrong
// count.
void TftpTest::downloadProgressFollowsExpectedBlocks_data()
{
    QTest::addColumn<int>("expectedBlocks");
    QTest::addColumn<bool>("reports");
    QTest::newRow("none-expected") << 0 << false;
    QTest::newRow("too-few-expected") << 2 << true;
    QTest::newRow("too-many-expected") << 50 << true;
}

void TftpTest::downloadProgressFollowsExpectedBlocks()
{
    QFETCH(int, expectedBlocks);
    QFETCH(bool, reports);
    makeClient("sim");
    const QByteArray data = patternData(10 * 512 + 5, 21);
    QVERIFY(writeFile(m_simDir.path() + "/progress.bin", data));
    m_client->startGet(QStringLiteral("progress.bin"), m_simHost, expectedBlocks);
    QVERIFY(m_rec->waitFinals(1));
    QCOMPARE(m_rec->errors, QList<int>());
    QCOMPARE(readFile(dataDir + "/progress.bin"), data);
    // With 0 expected blocks there is nothing to take a percentage of, so the client must stay
    // quiet instead of dividing by zero.
    if (!reports) {
        QVERIFY(m_rec->progress.isEmpty());
        return;
    }
    QCOMPARE(m_rec->progress.first(), 0);
    // Progress has to reach 100 even if the guess was wrong. Eleven of 50 expected blocks would be
    // only 22 percent, and with 2 expected the count passes the guess long before the end.
    QCOMPARE(m_rec->progress.last(), 100);
    QVERIFY(isMonotonic(m_rec->progress));
    QVERIFY(m_rec->progress.size() >= 11); // reported after every block
}

// Starts three transfers without waiting in between. They must queue up in the client and run in
// the order of the calls.
void TftpTest::transfersRunOneAfterAnother()
{
    makeClient("hpa");
    QTemporaryDir src;
    // The first file is by far the longest, 137 blocks against 3 and 5. If the transfers ran side
    // by side, a shorter one would probably finish first and upset the order below.
    const QByteArray a = patternData(70000, 1), b = patternData(1500, 2), c = patternData(2048, 3);
    QVERIFY(writeFile(src.path() + "/queue-a.bin", a));
    QVERIFY(writeFile(src.path() + "/queue-b.bin", b));
    QVERIFY(writeFile(m_hpaDir.path() + "/queue-c.bin", c));
    m_client->startPut(src.path() + "/queue-a.bin", m_hpaHost);
    m_client->startPut(src.path() + "/queue-b.bin", m_hpaHost);
    // 2048 bytes are four full blocks, and the empty closing block makes five.
    m_client->startGet(QStringLiteral("queue-c.bin"), m_hpaHost, 5);
    QVERIFY(m_rec->waitFinals(3));
    QCOMPARE(m_rec->errors, QList<int>());
    QCOMPARE(m_rec->sent, (QStringList{"queue-a.bin", "queue-b.bin"}));
    // The download adds "received" at the end, after the signal pairs of both uploads.
    QCOMPARE(m_rec->order, (QStringList{"sent", "sentCalibration", "sent", "sentCalibration", "received"}));
    QCOMPARE(readFile(m_hpaDir.path() + "/queue-a.bin"), a);
    QCOMPARE(readFile(m_hpaDir.path() + "/queue-b.bin"), b);
    QCOMPARE(readFile(dataDir + "/queue-c.bin"), c);

    // After its thread has ended the client can still be used, and destroyed.
    m_client->stopThread();
    m_client->startGet(QStringLiteral("queue-c.bin"), m_hpaHost, 5);
    // Three endings came from the queue and the fourth from the download that follows
    // stopThread().
    QVERIFY(m_rec->waitFinals(4));
    QCOMPARE(m_rec->received.size(), 2);
    // The same order as in cleanup(), which then finds both pointers empty.
    m_client->stopThread();
    m_rec.reset();
    m_client.reset();
}

void TftpTest::defaultPortReachesServer()
{
    // Port 69 of an address of this run alone.
    QTemporaryDir dir;
    const QString address = uniqueLoopback(2);
    HpaServer server;
    // Ports below 1024 usually need special rights on Unix. Where the server cannot start, the
    // test is skipped and not counted as a failure.
    if (!server.start(address, 69, dir.path()))
        QSKIP(qPrintable("cannot start tftpd-hpa on port 69: " + server.output()));
    // Built by hand, because makeClient() would set a port and hide the default this test is
    // about. The members are used all the same, so cleanup() still takes the client down.
    m_client = std::make_unique<QTftp>();
    QCOMPARE(m_client->serverRequestPort(), quint16(69));
    m_rec = std::make_unique<Recorder>(m_client.get());
    const QByteArray data = patternData(1300, 77);
    QVERIFY(writeFile(dir.path() + "/port69.bin", data));
    // 1300 bytes are two full blocks and 276 bytes, so three blocks.
    m_client->startGet(QStringLiteral("port69.bin"), address, 3);
    QVERIFY(m_rec->waitFinals(1));
    QCOMPARE(m_rec->errors, QList<int>());
    QCOMPARE(readFile(dataDir + "/port69.bin"), data);
}

void TftpTest::hostileDownloadIsBounded_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("block");
    // 0 must mean no size limit, not a limit of zero bytes: the rows that pass it expect the
    // transfer to end by time.
    QTest::addColumn<qint64>("maxBytes");
    // 600000 ms are ten minutes, far more than the minute the test waits. In those rows something
    // other than the overall deadline has to end the download.
    QTest::addColumn<int>("overallMs");
    QTest::addColumn<int>("expectedError");
    QTest::newRow("previous block for ever") << int(SimTftpServer::ResendPrevious) << 3 << qint64(0) << 600000
                                             << int(QTftp::TimeoutError);
    // The block before block 2 is the very first one, so here the repeats begin as early as they
    // can.
    QTest::newRow("previous block for ever, first block") << int(SimTftpServer::ResendPrevious) << 2 << qint64(0)
                                                          << 600000 << int(QTftp::TimeoutError);
    QTest::newRow("endless file, size bound") << int(SimTftpServer::Endless) << 1 << qint64(64 * 1024) << 600000
                                              << int(QTftp::SizeError);
    // New blocks keep arriving, so the wait for a single block never runs out. Only the overall
    // deadline of 1.5 s can stop this download.
    QTest::newRow("endless file, overall deadline") << int(SimTftpServer::Endless) << 1 << qint64(0) << 1500
                                                    << int(QTftp::TimeoutError);
    // 4096 bytes are exactly eight blocks, so the limit is reached at the end of a full block and
    // not inside one.
    QTest::newRow("size bound on a block edge") << int(SimTftpServer::Endless) << 1 << qint64(4096) << 600000
                                                << int(QTftp::SizeError);
}

// A server that would keep a download going for ever ends it with an error;
// the older local copy stays as it was and nothing is left beside it.
void TftpTest::hostileDownloadIsBounded()
{
    QFETCH(int, fault);
    QFETCH(int, block);
    QFETCH(qint64, maxBytes);
    QFETCH(int, overallMs);
    QFETCH(int, expectedError);
    makeClient("sim");
    m_client->setTimeouts(300, 20);
    // The old block comes again faster than the client's wait runs out.
    m_sim->setRetransmit(150, 5);
    m_client->setDownloadBounds(maxBytes, overallMs);
    m_sim->setFault(SimTftpServer::Fault(fault), block);
    const QString name = QStringLiteral("hostile.bin");
    // The file exists, so the request is accepted and the download really gets going before the
    // fault takes over.
    QVERIFY(writeFile(m_simDir.path() + "/" + name, patternData(3000, 8)));
    QVERIFY(writeFile(dataDir + "/" + name, "older copy"));
    m_client->startGet(name, m_simHost, 6);
    // A minute is enough for the short waits set above and still far below the ten-minute deadline
    // of the other rows.
    QVERIFY(m_rec->waitFinals(1, 60000));
    QCOMPARE(m_rec->errors, QList<int>{expectedError});
    QVERIFY(m_rec->received.isEmpty());
    QCOMPARE(readFile(dataDir + "/" + name), QByteArray("older copy"));
    QCOMPARE(strayFiles(dataDir), QStringList{name});
}

void TftpTest::abortStopsDownload()
{
    makeClient("sim");
    // With this fault the download never completes by itself, so the end can only come from
    // abort().
    m_sim->setFault(SimTftpServer::Endless, 1);
    QVERIFY(writeFile(m_simDir.path() + "/endless.bin", patternData(1000, 3)));
    QVERIFY(writeFile(dataDir + "/endless.bin", "older copy"));
    m_client->startGet(QStringLiteral("endless.bin"), m_simHost, 100);
    // Five progress reports prove that blocks are flowing when the abort comes.
    QVERIFY(waitUntil([&] { return m_rec->progress.size() >= 5; }, 30000));
    QVERIFY(m_rec->errors.isEmpty());
    m_client->abort();
    QVERIFY(m_rec->waitFinals(1, 30000));
    QCOMPARE(m_rec->errors, QList<int>{QTftp::StoppedError});
    // The blocks received so far must neither replace the older copy nor stay beside it in a
    // temporary file.
    QCOMPARE(readFile(dataDir + "/endless.bin"), QByteArray("older copy"));
    QCOMPARE(strayFiles(dataDir), QStringList{"endless.bin"});
}

// Closing the owner must not wait for a transfer that would never end, nor
// for those queued behind it; afterwards the client works again.
void TftpTest::stopThreadEndsRunningAndQueuedTransfers()
{
    makeClient("sim");
    m_sim->setFault(SimTftpServer::Endless, 1);
    QVERIFY(writeFile(m_simDir.path() + "/endless.bin", patternData(1000, 3)));
    QTemporaryDir src;
    QVERIFY(writeFile(src.path() + "/queued.bin", patternData(2000, 4)));
    m_client->startGet(QStringLiteral("endless.bin"), m_simHost, 100);
    // This upload waits behind a download that never ends, so it is still queued when the thread
    // is stopped.
    m_client->startPut(src.path() + "/queued.bin", m_simHost);
    QVERIFY(waitUntil([&] { return m_rec->progress.size() >= 5; }, 30000));
    m_client->stopThread();
    // The queued upload has to report an ending as well, although it never started. Otherwise the
    // owner would wait for its result for ever.
    QVERIFY(m_rec->waitFinals(2, 30000));
    QCOMPARE(m_rec->errors, (QList<int>{QTftp::StoppedError, QTftp::StoppedError}));
    QVERIFY(!QFile::exists(m_simDir.path() + "/queued.bin"));

    // The fault must go first, or it would still apply to the upload that follows.
    m_sim->setFault(SimTftpServer::NoFault);
    m_client->startPut(src.path() + "/queued.bin", m_simHost);
    QVERIFY(m_rec->waitFinals(3));
    // Only the last upload appears here, so the stopped one was not silently taken up again by the
    // new thread.
    QCOMPARE(m_rec->sent, QStringList{"queued.bin"});
}

void TftpTest::straysDoNotSpendRetries_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<int>("block");
    QTest::newRow("put, strays before the request's ACK") << true << 0;
    QTest::newRow("put, strays before a block's ACK") << true << 2;
    QTest::newRow("get, strays before a block") << false << 2;
}

// Junk from another host arrives while the real answer is on its way: the
// client waits for the answer as if nothing had come, without sending again.
void TftpTest::straysDoNotSpendRetries()
{
    QFETCH(bool, upload);
    QFETCH(int, block);
    makeClient("sim");
    // The real answer comes 0.3 s after the junk; neither side would send
    // again on its own for many seconds, so a repeat can only be the strays'.
    m_client->setTimeouts(10000, 1000);
    // Overrides the 0.4 s from init(). With that, the simulator might repeat a packet by itself
    // and blur the count.
    m_sim->setRetransmit(10000, 2);
    m_sim->setFault(SimTftpServer::StrayBurst, block);
    m_sim->setStrayAddress(QHostAddress(QStringLiteral("127.0.0.1")));
    // Both counters run over the whole test run, so the values from before this transfer are kept
    // for the comparison.
    const int repeatsBefore = m_sim->repeatsReceived();
    const int requestsBefore = m_sim->requestCount();
    const QString name = QStringLiteral("strays-%1-%2.bin").arg(upload).arg(block);
    // 6 * 512 + 7 = 3079 bytes make seven blocks, so block 2 lies inside the file.
    const QByteArray data = patternData(6 * 512 + 7, 31);
    if (upload) {
        QTemporaryDir src;
        QVERIFY(writeFile(src.path() + "/" + name, data));
        m_client->startPut(src.path() + "/" + name, m_simHost);
        QVERIFY(m_rec->waitFinals(1));
        QCOMPARE(m_rec->errors, QList<int>());
        QCOMPARE(readFile(m_simDir.path() + "/" + name), data);
    } else {
        QVERIFY(writeFile(m_simDir.path() + "/" + name, data));
        m_client->startGet(name, m_simHost, 7);
        QVERIFY(m_rec->waitFinals(1));
        QCOMPARE(m_rec->errors, QList<int>());
        QCOMPARE(readFile(dataDir + "/" + name), data);
    }
    // The file arriving whole is not enough. A client that answered each stray by sending its last
    // packet again would deliver it too, and only this count would tell.
    QCOMPARE(m_sim->repeatsReceived() - repeatsBefore, 0);
    // The first row puts the junk before the answer to the request, so a repeated request would
    // show here as 2.
    QCOMPARE(m_sim->requestCount() - requestsBefore, 1);
}

void TftpTest::failedDownloadLeavesOldFileMode_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<bool>("fails");
    // An octal constant, so 0444 is readable by everyone and writable by nobody.
    QTest::addColumn<int>("mode"); // of the local file afterwards
    QTest::newRow("read-only copy, download fails") << true << true << 0444;
    // A completed download puts a new file in place of the old one, so the read-only mode goes
    // away with the old contents.
    QTest::newRow("read-only copy, download completes") << true << false << 0644;
    QTest::newRow("no copy, download completes") << false << false << 0644;
}

void TftpTest::failedDownloadLeavesOldFileMode()
{
    QFETCH(bool, oldFile);
    QFETCH(bool, fails);
    QFETCH(int, mode);
    makeClient("sim");
    // The error comes at block 3 of ten, when the client has already received data that it must
    // throw away.
    if (fails)
        m_sim->setFault(SimTftpServer::SendError, 3);
    const QString local = dataDir + "/mode.bin";
    const QByteArray data = patternData(5000, 12);
    QVERIFY(writeFile(m_simDir.path() + "/mode.bin", data));
    if (oldFile) {
        QVERIFY(writeFile(local, "older copy"));
        QVERIFY(QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup
                                                 | QFileDevice::ReadOther));
    }
    m_client->startGet(QStringLiteral("mode.bin"), m_simHost, 10);
    QVERIFY(m_rec->waitFinals(1));
    QCOMPARE(m_rec->errors, fails ? QList<int>{QTftp::CommandError} : QList<int>());
    QCOMPARE(readFile(local), fails ? QByteArray("older copy") : data);
    // The file system is asked directly, so the check sees the permission bits as they are stored.
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(local).constData(), &st), 0);
    // The mask drops the file type bits and keeps the nine permission bits.
    QCOMPARE(int(st.st_mode & 0777), mode);
    QCOMPARE(strayFiles(dataDir), QStringList{"mode.bin"});
}

// Creates a QCoreApplication without a display. Its event loop is needed because the simulator
// lives on this thread and can answer only while a test waits. The .moc file is included here
// since the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TftpTest)
#include "tst_tftp.moc"
