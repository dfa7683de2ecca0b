// Blend gain and bias files moved to and from the projector simulator:
// upload, download and delete on 1920- and 3840-wide projectors, refusals,
// TFTP faults, a late write reply and none at all, a silent projector,
// Cancel, and the write wait's clock.
#include "BlendFiles.h"
#include "CataloguePanelHost.h"
#include "SimProcess.h"

#include "common/globals.h"
#include "edgeblend/BlendFileTransfer.h"
#include "edgeblend/DbfFile.h"
#include "edgeblend/EdgeBlendRules.h"
#include "link/WriteWait.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Encodes the picture in memory, so a test can hold the exact PNG bytes and later compare a
// downloaded file with them byte for byte rather than pixel by pixel.
QByteArray biasPicture()
{
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(QColor(20, 30, 40));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}
} // namespace

// Each test starts a simulator with startSim, builds the transfer under test with makeTransfer,
// starts one operation and lets waitFinished run the event loop until the transfer reports its
// end. The outcome is then checked from three sides: the finished signal, the files on the PC, and
// what the simulator logged and received. startSim has to come first, because makeTransfer takes
// the address and the TFTP port from it.
class TstBlendTransfer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gainRoundTrip_data();
    void gainRoundTrip();
    void biasRoundTrip();
    void refusals();
    void damagedDownloadIsKeptAside();
    void tftpFaultEndsAsFailure();
    void writeNeverConfirmed();
    void silentProjector();
    void cancelInEachState_data();
    void cancelInEachState();
    void writeWaitClock();

private:
    // Passes extra on to the simulator's command line; the faults, delays and held files of the
    // tests come in this way.
    bool startSim(const QString &model, const QStringList &extra = {});
    // The pointer stays owned by mTransfer and dies with the next call or with cleanup.
    BlendFileTransfer *makeTransfer();
    // Waits for the end of a transfer; its (ok, message).
    QPair<bool, QString> waitFinished(int ms = 60000);
    QStringList lines(const QString &prefix);
    QStringList commands();

    std::unique_ptr<QTemporaryDir> mDir;
    SimProcess mSim;
    quint16 mTftpPort = 0;
    // Set by startSim and read by the panelWidth callback, which derives the panel's width from
    // it.
    QString mModel;
    CataloguePanelHost mHost;
    // Declared after mHost because its callbacks use that host's lookup: members are destroyed in
    // reverse order, so the transfer goes first.
    std::unique_ptr<BlendFileTransfer> mTransfer;
    std::unique_ptr<QSignalSpy> mFinished;
    // How many entries of mFinished waitFinished has already handed out; it has to go back to 0
    // whenever the spy is replaced.
    int mConsumed = 0;
    QStringList mNotices;
    // The answer given to each question of the transfer; init puts it back to yes, so a test
    // wanting no sets it itself.
    bool mAnswerYes = true;
    int mQuestions = 0;
};

// Runs before each test and each data row. dataDir is a global, so it is pointed at a new folder
// every time and no test finds the local files of the one before.
void TstBlendTransfer::init()
{
    mDir.reset(new QTemporaryDir);
    QVERIFY(mDir->isValid());
    dataDir = mDir->filePath(QStringLiteral("data"));
    // QTemporaryDir creates only its own folder, and a QFile opened for writing does not create
    // missing parents.
    QDir().mkpath(dataDir);
    mNotices.clear();
    mQuestions = 0;
    mAnswerYes = true;
}

// Runs after a failed test too, since a failing QVERIFY only returns from the test function. The
// spy and the transfer go before the simulator they talk to is stopped.
void TstBlendTransfer::cleanup()
{
    mFinished.reset();
    mTransfer.reset();
    mSim.stop();
}

// Tries up to three times, each time with a new random port and address, as long as the simulator
// says a retry makes sense. Once it runs, the result is that of registering the projector with
// mHost, and a failure there is not retried.
bool TstBlendTransfer::startSim(const QString &model, const QStringList &extra)
{
    mModel = model;
    for (int attempt = 0; attempt < 3; ++attempt) {
        mTftpPort = SimProcess::randomPort();
        const QString address = SimProcess::randomBase() + QStringLiteral("2");
        if (mSim.startArgs(QStringList{QStringLiteral("--plugin-dir"), QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"),
                                       QStringLiteral("--no-discovery"), QStringLiteral("--projector"),
                                       address + QStringLiteral(":7000,model=") + model + QStringLiteral(",state=2"),
                                       QStringLiteral("--tftp-port"), QString::number(mTftpPort),
                                       QStringLiteral("--tftp-dir"), mDir->filePath(QStringLiteral("sim"))}
                           + extra))
            return mHost.addProjector(mSim.addresses.first(), model, 7000);
        if (!mSim.mayRetry())
            return false;
    }
    return false;
}

// Builds a transfer whose questions to the program are answered by the test: catalogue lookups go
// to mHost, while notices and questions are collected instead of opening dialogs. A second call
// replaces the transfer, so settings such as ticks or watchdogs have to be made again.
BlendFileTransfer *TstBlendTransfer::makeTransfer()
{
    BlendTransferHost t;
    t.key = [this](const QString &function, const QString &ip) { return mHost.lookup().cmdName2opByIP(function, ip); };
    t.recordValue = [this](const QString &ip, const QString &key, const QString &value) {
        // The conversion is given a local copy, because value is const; the converted text is not
        // used afterwards.
        QString v = value;
        mHost.lookup().convertCmdResultValue(ip, key, v);
    };
    t.value = [this](const QString &ip, const QString &function) {
        return mHost.lookup().getCMDitemByColumnKeyByIP(ip, 3, function, 1);
    };
    // The address is ignored, as each test has one projector. Only QT-4K750 counts as 3840 wide;
    // the other models used here are 1920.
    t.panelWidth = [this](const QString &) { return mModel == QLatin1String("QT-4K750") ? 3840 : 1920; };
    t.notice = [this](const QString &text) { mNotices << text; };
    t.question = [this](const QString &) {
        ++mQuestions;
        return mAnswerYes;
    };
    mTransfer.reset(new BlendFileTransfer(t));
    // The command prefix most models here use; biasRoundTrip sets another one afterwards.
    mTransfer->setProjector(mSim.addresses.first(), QStringLiteral("op "), 7000);
    mTransfer->tftp().setServerPort(mTftpPort);
    mTransfer->setPutDelay(200);
    mFinished.reset(new QSignalSpy(mTransfer.get(), &BlendFileTransfer::finished));
    // The new spy starts empty, so an old count would make waitFinished overlook the first ends.
    mConsumed = 0;
    return mTransfer.get();
}

// Waits until the spy holds more ends than were handed out, then returns the newest. A time-out
// also gives false, with the text "no end", so only the message tells it from a transfer that
// failed.
QPair<bool, QString> TstBlendTransfer::waitFinished(int ms)
{
    // Ends already reported count too (a refusal ends inside its start).
    if (!QTest::qWaitFor([this] { return mFinished->size() > mConsumed; }, ms))
        return {false, QStringLiteral("no end")};
    mConsumed = mFinished->size();
    const QList<QVariant> last = mFinished->last();
    // Arguments 1 and 2 of the signal are the result and the message; argument 0 is not looked at.
    return {last.at(1).toBool(), last.at(2).toString()};
}

QStringList TstBlendTransfer::lines(const QString &prefix)
{
    // The prefix is escaped because names such as $DbD_EB.dbf contain characters that mean
    // something else in a pattern.
    return mSim.lines().filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(prefix)));
}

// The commands the first projector received, oldest first and without line ends, so first() and
// last() can be read as the start and the end of the conversation.
QStringList TstBlendTransfer::commands()
{
    QStringList r;
    for (const QByteArray &b : mSim.received(mSim.addresses.first()))
        r << QString::fromLatin1(b).trimmed();
    return r;
}

// The receive command carries a value for the panel class: 2 for the 1920 model and 1 for the 3840
// one. The clear command checked in the test follows the same split.
void TstBlendTransfer::gainRoundTrip_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("receive");
    QTest::newRow("1920 wide") << "QL-1080" << 1920 << 1080 << "op dbf.rcv = 2";
    QTest::newRow("3840 wide") << "QT-4K750" << 3840 << 2160 << "op dbf.rcv = 1";
}

// Upload, download, delete and a second download run in one test because each step needs what the
// one before left in the projector.
void TstBlendTransfer::gainRoundTrip()
{
    QFETCH(QString, model);
    QFETCH(int, width);
    QFETCH(int, rows);
    QFETCH(QString, receive);
    QVERIFY(startSim(model));
    BlendFileTransfer *t = makeTransfer();
    const QString ip = mSim.addresses.first();
    const QByteArray file = gainFile(width, rows);
    QVERIFY(writeAll(BlendFileTransfer::localGainFile(), file));

    QVERIFY(t->uploadGain(BlendFileTransfer::localGainFile()));
    // No event loop has run since the first call, so that upload is still under way and this one
    // has to be turned down.
    QVERIFY(!t->uploadGain(BlendFileTransfer::localGainFile())); // one at a time
    auto end = waitFinished();
    QVERIFY2(end.first, qPrintable(end.second + mNotices.join('|')));
    QCOMPARE(end.second, QString());
    QVERIFY(lines(QStringLiteral("blend ") + ip + QStringLiteral(" $DbD_EB.dbf ok size=")).size() == 1);
    // The order matters: send mode is entered before the write is ordered, and leaving send mode
    // is the last thing sent.
    QCOMPARE(commands().mid(0, 2), (QStringList{"op dbf.send = 1", "op dbf.write = 1"}));
    QCOMPARE(commands().last(), QStringLiteral("op dbf.send = 0"));
    QVERIFY(!t->busy());

    // Downloaded into a file of the user's and the local copy.
    QFile::remove(BlendFileTransfer::localGainFile());
    // The local copy was removed just before, so what is found there later can only come from this
    // download.
    QSignalSpy received(t, &BlendFileTransfer::gainReceived);
    const QString saved = mDir->filePath(QStringLiteral("mine.dbf"));
    QVERIFY(t->downloadGain(saved));
    end = waitFinished();
    QVERIFY2(end.first, qPrintable(end.second));
    QVERIFY(commands().contains(receive));
    QCOMPARE(received.size(), 1);
    QCOMPARE(readAll(saved), file);
    QCOMPARE(readAll(BlendFileTransfer::localGainFile()), file);
    QCOMPARE(commands().last(), QStringLiteral("op dbf.rcv = 0"));

    // Deleted: the projector clears, the local file is emptied.
    QSignalSpy emptied(t, &BlendFileTransfer::gainEmpty);
    QVERIFY(t->deleteGain());
    end = waitFinished();
    QVERIFY(end.first);
    QCOMPARE(emptied.size(), 1);
    QCOMPARE(QFileInfo(BlendFileTransfer::localGainFile()).size(), 0);
    QVERIFY(lines(QStringLiteral("blend ") + ip + QStringLiteral(" gain cleared")).size() == 1);
    // The clear command's name comes from the catalogue, so the test holds for both models without
    // spelling it out.
    QVERIFY(commands().contains(QStringLiteral("op %1 = %2")
                                    .arg(mHost.lookup().cmdName2opByIP(QStringLiteral("DBF Clear"), ip))
                                    .arg(width == 1920 ? 2 : 1)));

    // Downloading nothing asks whether to clear the PC's copy.
    QVERIFY(writeAll(saved, "keep?"));
    QVERIFY(t->downloadGain(saved));
    end = waitFinished();
    // The projector was cleared above and mAnswerYes is still true, so this counts as a success
    // that empties the user's file as well.
    QVERIFY(end.first);
    QCOMPARE(mQuestions, 1);
    QCOMPARE(QFileInfo(saved).size(), 0);
    // One signal from the delete and one from this download.
    QCOMPARE(emptied.size(), 2);
}

// The same round trip for the bias picture, on a model with another command prefix, starting from
// a projector that holds nothing.
void TstBlendTransfer::biasRoundTrip()
{
    QVERIFY(startSim(QStringLiteral("QX-W9000")));
    BlendFileTransfer *t = makeTransfer();
    const QString ip = mSim.addresses.first();
    // This model's commands lead with its own address; replies name it too.
    t->setProjector(ip, QStringLiteral("&") + ip + QLatin1Char('.'), 7000);
    // Nothing held: the projector says so and the PC's copy may stay.
    mAnswerYes = false;
    QVERIFY(t->downloadBias(QString()));
    auto end = waitFinished();
    QVERIFY(end.first);
    // Answering no still ends the download as a success.
    QCOMPARE(mQuestions, 1);

    const QByteArray png = biasPicture();
    QVERIFY(writeAll(BlendFileTransfer::localBiasFile(), png));
    QVERIFY(t->uploadBias(BlendFileTransfer::localBiasFile()));
    end = waitFinished();
    QVERIFY2(end.first, qPrintable(end.second + mNotices.join('|')));
    QVERIFY(lines(QStringLiteral("blend ") + ip + QStringLiteral(" $DbD_BIAS.png ok size=")).size() == 1);
    const QString valid = mHost.lookup().cmdName2opByIP(QStringLiteral("BLB Valid"), ip);
    // The projector's validity is asked for with a query during the upload; the key is looked up
    // because it differs from the plain blb names.
    QVERIFY(commands().contains(QStringLiteral("&") + ip + QLatin1Char('.') + valid + QStringLiteral(" ?")));

    QSignalSpy received(t, &BlendFileTransfer::biasReceived);
    const QString saved = mDir->filePath(QStringLiteral("bias.png"));
    QVERIFY(t->downloadBias(saved));
    end = waitFinished();
    QVERIFY(end.first);
    QCOMPARE(received.size(), 1);
    QCOMPARE(readAll(saved), png);
    QVERIFY(commands().contains(QStringLiteral("&") + ip + QStringLiteral(".blb.rcv = 1")));

    QSignalSpy emptied(t, &BlendFileTransfer::biasEmpty);
    QVERIFY(t->deleteBias());
    end = waitFinished();
    QVERIFY(end.first);
    QCOMPARE(emptied.size(), 1);
    QCOMPARE(QFileInfo(BlendFileTransfer::localBiasFile()).size(), 0);
}

// Three refusals at different places: by the projector after the file arrived, by the PC before
// anything is sent, and by the projector's answer to a clear.
void TstBlendTransfer::refusals()
{
    QVERIFY(startSim(QStringLiteral("QT-4K750"), {QStringLiteral("--blend-fault"), QStringLiteral("clear-na")}));
    BlendFileTransfer *t = makeTransfer();
    const QString ip = mSim.addresses.first();
    // A file of the other class: the projector takes it in and refuses it.
    QVERIFY(writeAll(BlendFileTransfer::localGainFile(), gainFile(1920, 1200)));
    // The start succeeds although the file does not fit; the refusal only shows in the reported
    // end.
    QVERIFY(t->uploadGain(BlendFileTransfer::localGainFile()));
    auto end = waitFinished();
    QVERIFY(!end.first);
    QVERIFY(lines(QStringLiteral("blend ") + ip + QStringLiteral(" $DbD_EB.dbf bad class")).size() == 1);
    // Tried repeatedly because the command that leaves send mode may reach the simulator after the
    // end was reported.
    QTRY_VERIFY(commands().contains(QStringLiteral("op dbf.send = 0")));
    QVERIFY(lines(QStringLiteral("blend ") + ip + QStringLiteral(" gain written")).isEmpty());
    QVERIFY(!t->busy());

    // A damaged file never leaves the PC.
    QByteArray damaged = gainFile(3840, 2160);
    // Flips the lowest bit of one byte. The length stays right, so the damage has to be found by
    // the checksum.
    damaged[40] = char(damaged[40] ^ 1);
    QVERIFY(writeAll(BlendFileTransfer::localGainFile(), damaged));
    // Counted after the exit command of the first upload was seen, so an unchanged count means
    // that nothing was sent for the damaged file.
    const int sent = commands().size();
    QVERIFY(t->uploadGain(BlendFileTransfer::localGainFile()));
    end = waitFinished();
    QVERIFY(!end.first);
    QVERIFY2(end.second.contains(QLatin1String("body checksum")), qPrintable(end.second));
    QCOMPARE(commands().size(), sent);

    // A clear answered "NA": the local file is kept.
    QVERIFY(writeAll(BlendFileTransfer::localGainFile(), "still here"));
    QSignalSpy emptied(t, &BlendFileTransfer::gainEmpty);
    QVERIFY(t->deleteGain());
    end = waitFinished();
    QVERIFY(!end.first);
    QCOMPARE(emptied.size(), 0);
    QCOMPARE(readAll(BlendFileTransfer::localGainFile()), QByteArray("still here"));
}

// The simulator hands out a gain file that is 100 bytes short. The download has to fail without
// touching the local file or creating the user's, and still take the projector out of receive
// mode.
void TstBlendTransfer::damagedDownloadIsKeptAside()
{
    QByteArray damaged = gainFile(1920, 1080);
    damaged.chop(100);
    const QString held = mDir->filePath(QStringLiteral("held.dbf"));
    QVERIFY(writeAll(held, damaged));
    // The held file is written before this, as its path is an argument of the simulator's start.
    QVERIFY(startSim(QStringLiteral("QL-1080"), {QStringLiteral("--blend-files"), held}));
    BlendFileTransfer *t = makeTransfer();
    QVERIFY(writeAll(BlendFileTransfer::localGainFile(), "mine"));
    const QString saved = mDir->filePath(QStringLiteral("saved.dbf"));
    QSignalSpy received(t, &BlendFileTransfer::gainReceived);
    QVERIFY(t->downloadGain(saved));
    const auto end = waitFinished();
    QVERIFY(!end.first);
    QVERIFY2(end.second.contains(QLatin1String("damaged")), qPrintable(end.second));
    QCOMPARE(received.size(), 0);
    // Kept as it came for a look; nothing of the PC's taken over.
    QCOMPARE(readAll(BlendFileTransfer::downloadedGain()), damaged);
    QCOMPARE(readAll(BlendFileTransfer::localGainFile()), QByteArray("mine"));
    QVERIFY(!QFile::exists(saved));
    QCOMPARE(commands().last(), QStringLiteral("op dbf.rcv = 0"));
}

void TstBlendTransfer::tftpFaultEndsAsFailure()
{
    // The fault comes at block 2, so the transfer breaks off after it has begun rather than at the
    // request.
    QVERIFY(startSim(QStringLiteral("QL-1080"), {QStringLiteral("--tftp-fault"), QStringLiteral("error"),
                                                 QStringLiteral("--tftp-fault-block"), QStringLiteral("2")}));
    BlendFileTransfer *t = makeTransfer();
    QVERIFY(writeAll(BlendFileTransfer::localGainFile(), gainFile(1920, 1080)));
    QVERIFY(t->uploadGain(BlendFileTransfer::localGainFile()));
    auto end = waitFinished();
    QVERIFY(!end.first);
    QVERIFY2(end.second.startsWith(QLatin1String("QTftp error: ")), qPrintable(end.second));
    QTRY_VERIFY(commands().contains(QStringLiteral("op dbf.send = 0")));
    QVERIFY(!t->busy());
    // The next transfer is not taken by a state left behind.
    QVERIFY(t->downloadBias(QString()));
    end = waitFinished();
    QVERIFY(end.first);
}

// An upload whose write is never confirmed still ends as a success, with a message saying so; one
// confirmed late ends with no message.
void TstBlendTransfer::writeNeverConfirmed()
{
    QVERIFY(startSim(QStringLiteral("QL-1080"), {QStringLiteral("--blend-write"), QStringLiteral("-1")}));
    BlendFileTransfer *t = makeTransfer();
    // Shortens the ticks so that the wait runs out quickly. With polls every 400 ms, more than two
    // ticks of 150 ms pass between one look and the next.
    t->writeWait().setTick(150);
    // The wait's ticks come late, as on a busy machine: the wait, not the
    // write line's own watchdog, still decides, and the write command is
    // never sent twice.
    t->writeWait().setPollInterval(400);
    QVERIFY(writeAll(BlendFileTransfer::localGainFile(), gainFile(1920, 1080)));
    QVERIFY(t->uploadGain(BlendFileTransfer::localGainFile()));
    const auto end = waitFinished();
    QVERIFY(end.first);
    QCOMPARE(end.second, QStringLiteral("write not confirmed"));
    QCOMPARE(commands().last(), QStringLiteral("op dbf.send = 0"));
    QCOMPARE(commands().count(QStringLiteral("op dbf.write = 1")), 1);

    // A late answer within the wait ends it early.
    mSim.stop();
    QVERIFY(startSim(QStringLiteral("QL-1080"), {QStringLiteral("--blend-write"), QStringLiteral("400")}));
    // The restarted simulator has a new address and TFTP port, so a new transfer is needed; it
    // does not inherit the short ticks set above. The local gain file is still there, since init
    // does not run in between.
    t = makeTransfer();
    QVERIFY(t->uploadGain(BlendFileTransfer::localGainFile()));
    const auto late = waitFinished();
    QVERIFY(late.first);
    QCOMPARE(late.second, QString());
}

void TstBlendTransfer::silentProjector()
{
    QVERIFY(startSim(QStringLiteral("QL-1080"), {QStringLiteral("--silent")}));
    BlendFileTransfer *t = makeTransfer();
    // Set before the start, so the very first command already runs under the short watchdog.
    t->setWatchdogs(400, 400);
    QVERIFY(t->downloadGain(QString()));
    const auto end = waitFinished(10000);
    QVERIFY(!end.first);
    QVERIFY2(end.second.contains(QLatin1String("did not answer")), qPrintable(end.second));
    QVERIFY(!t->busy());
}

// Each row makes the simulator stall at one point, by staying silent or never confirming a write,
// so the transfer stays in the wanted state until Cancel comes. The bias exit is spelled blb_send,
// unlike dbf.send.
void TstBlendTransfer::cancelInEachState_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<int>("state");        // the machine's state when Cancel comes
    QTest::addColumn<QString>("exit");     // the command that takes the projector out
    QTest::newRow("gain download, waiting for the mode")
        << "gain-down" << QStringList{"--silent-key", "dbf.rcv"} << int(BlendFileTransfer::DBF_RCV) << "op dbf.rcv = 0";
    QTest::newRow("gain download, file on its way")
        << "gain-down" << QStringList{"--tftp-fault", "silent", "--tftp-fault-block", "3"}
        << int(BlendFileTransfer::DBF_GetFile) << "op dbf.rcv = 0";
    QTest::newRow("gain upload, file on its way")
        << "gain-up" << QStringList{"--tftp-fault", "silent", "--tftp-fault-block", "3"}
        << int(BlendFileTransfer::DBF_PutFile) << "op dbf.send = 0";
    QTest::newRow("gain upload, writing") << "gain-up" << QStringList{"--blend-write", "-1"}
                                          << int(BlendFileTransfer::DBF_Write) << "op dbf.send = 0";
    QTest::newRow("bias upload, writing") << "bias-up" << QStringList{"--blend-write", "-1"}
                                          << int(BlendFileTransfer::BLB_Write) << "op blb_send = 0";
}

// Starts the operation named by the row, waits until its state machine has reached the given state
// and cancels there. Each case has to send its exit command, end with "User Abort" and show no
// notice.
void TstBlendTransfer::cancelInEachState()
{
    QFETCH(QString, which);
    QFETCH(QStringList, simArgs);
    QFETCH(int, state);
    QFETCH(QString, exit);
    // The projector holds a gain file to download.
    const QString held = mDir->filePath(QStringLiteral("held.dbf"));
    // Seed 5 makes this file differ from the local one: the first pixel's value is 5 here and 0
    // there.
    QVERIFY(writeAll(held, gainFile(1920, 1080, 5)));
    QVERIFY(startSim(QStringLiteral("QL-1080"), simArgs + QStringList{QStringLiteral("--blend-files"), held}));
    BlendFileTransfer *t = makeTransfer();
    QVERIFY(writeAll(BlendFileTransfer::localGainFile(), gainFile(1920, 1080)));
    QVERIFY(writeAll(BlendFileTransfer::localBiasFile(), biasPicture()));
    // Each operation has a state of its own, so the one to watch depends on the row.
    const auto stateNow = [&] {
        return which == QLatin1String("gain-down") ? t->downloadDbfState()
               : which == QLatin1String("gain-up") ? t->uploadDbfState()
                                                   : t->uploadBlbState();
    };
    if (which == QLatin1String("gain-down"))
        t->downloadGain(QString());
    else if (which == QLatin1String("gain-up"))
        t->uploadGain(BlendFileTransfer::localGainFile());
    else
        t->uploadBias(BlendFileTransfer::localBiasFile());
    t->setWatchdogs(1500, 1500); // an exit nobody answers ends soon too
    // Cancelling earlier would test another state than the one the row names.
    QTRY_COMPARE_WITH_TIMEOUT(stateNow(), state, 15000);
    t->cancel();
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains(exit), 5000);
    const auto end = waitFinished(10000);
    QVERIFY(!end.first);
    QCOMPARE(end.second, QStringLiteral("User Abort"));
    QVERIFY(!t->busy());
    QVERIFY(mNotices.isEmpty());
}

// Checks the wait's arithmetic and progress without real waiting, by giving it a clock that the
// test moves.
void TstBlendTransfer::writeWaitClock()
{
    // A 1920 x 1200 gain file: 12 ticks, 60 s at the most.
    QCOMPARE(WriteWait::loops(3072036, 63488.0), 12);
    // The expected counts agree with size divided by rate, in ticks of 5 s rounded up, plus two:
    // about 48.4 s gives 10 + 2 = 12, about 174.2 s gives 35 + 2 = 37, and an empty file gives 2.
    QCOMPARE(WriteWait::loops(11059236, 63488.0), 37);
    QCOMPARE(WriteWait::loops(0, 63488.0), 2);
    WriteWait wait;
    qint64 now = 0;
    // Each reading of the clock moves it on by 5 s, and the 1 ms poll makes the readings follow
    // quickly, so a wait of 60 s is over in a moment.
    wait.setClock([&now] { return now += 5000; });
    wait.setPollInterval(1);
    QList<int> shown;
    connect(&wait, &WriteWait::ticked, this, [&shown](int percent, qint64) { shown << percent; });
    QSignalSpy done(&wait, &WriteWait::finished);
    wait.start(WriteWait::loops(3072036, 63488.0));
    QCOMPARE(wait.targetMs(), 60000);
    QVERIFY(done.wait(5000));
    QCOMPARE(shown.size(), 12);
    // Five ticks lie between these two values, 20 points or 4 a tick; at that pace the twelfth
    // tick stands at 98, the limit checked below.
    QCOMPARE(shown.at(0), 54);
    QCOMPARE(shown.at(5), 74);
    for (int p : shown)
        QVERIFY(p <= 98);
}

// Supplies main. The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TstBlendTransfer)
#include "tst_blendtransfer.moc"
