// The calibration's command client against the projector simulator: the
// fixed lines in both reply forms, the warp-file write and play flows (the
// lines, the file, the waits), each way a flow can fail, and the result
// signals of a command sequence.

#include <QtTest>

#include "camera/CameraCommands.h"
#include "camera/CameraCommandsHost.h"
#include "../support/RecordingConsole.h"
#include "../support/RecordingSender.h"
#include "customwarp/CustomWarpData.h"
#include "link/MyTcpSocket.h"
#include "warp/WarpText.h"

#include "../support/PlayedModels.h"
#include "../support/SimProcess.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/commandcatalogue.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>

namespace {

// The client's projector plays a model of the given name with a shutter
// (key "shutter"), read through the program's catalogue lookup.
class TestHost : public CameraCommandsHost, public ConsoleSink
{
public:
    // The parts of a client whose projector plays the model.
    CalibrationParts plays(const QString &ip, const QString &model = QStringLiteral("SIM-K1"))
    {
        // Two catalogue rows are played for this address. The model name goes into the first
        // through %1, which is how playFlow() makes the same client meet different projectors; the
        // second gives sendShutter() a key with the values 0 and 1.
        played.play(catalogue, ip,
                    {QStringLiteral("Basic,Model Name,model,%1,?,,").arg(model),
                     QStringLiteral("Basic,Shutter,shutter,0,=?,0,1,Open,Closed")});
        // The parts hold pointers into this host, so the host must outlive the client that gets
        // them. The tests declare the host first, and C++ destroys locals in reverse order.
        CalibrationParts parts;
        parts.catalogue = &lookup;
        parts.sender = &sender;
        parts.console = this;
        parts.statusLine = &statusLine;
        return parts;
    }
    QWidget *dialogParent() override { return nullptr; }

    // Only the client's own reports; the connections' lines are not kept.
    bool displayLogMessage(const QString &line) override
    {
        // The suffix tells the client's reports from other console lines. The tests compare the
        // whole log with a single expected message, so one extra line kept here would fail them.
        if (line.endsWith(QLatin1String("<WarpItem>")))
            log << line;
        return true;
    }
    void writeTaskLog(const QString &) override {}
    void clearTaskLogLines() override {}
    QTime addTask(const QTime &start) override { return start; }
    bool taskOpen(const QTime &) const override { return false; }

    // Members are built in the order of declaration: the catalogue stands before the lookup that
    // is given its address, and is destroyed after it.
    CommandCatalogue catalogue;
    PlayedModels played;
    CatalogueLookup lookup{&catalogue, nullptr, QString()};
    // The command port is the sender's (the simulator's, once a test sets it).
    RecordingSender sender;
    RecordingStatusLine statusLine;
    QStringList log;
};

// A warp text of a 1920 x 1200 panel with its middle node moved, as the
// calibration writes one.
QByteArray writeWarpText(const QString &path)
{
    // Returns the bytes of the finished file, or an empty array when the table, the writing or the
    // reading back fails. startSim() takes empty as failure, so no flow runs with a bad file.
    CustomWarpData d;
    d.mResolution = QSize(1920, 1200);
    d.mPixelPitch = 16;
    // With three columns and three rows the node [1][1] is the middle one; gridSize below has to
    // give the same 3.
    d.mMeshColumns = d.mMeshRows = 3;
    d.slotGenIdentityWarp();
    // The shift is added to the position the node already has, so the identity warp has to be
    // generated first. The nodes and the table are built afterwards and so start from the moved
    // point.
    d.mControlPoints[1][1] += QPointF(35, -20);
    d.buildDCTNodes();
    if (d.buildWarpTable() != 0)
        return {};
    // The source only points at the x and y tables inside d, so d must stay alive and unchanged
    // until generate() has returned. The slot is the character '2', not the number 2.
    WarpText::Source s;
    s.slot = '2';
    s.dctType = 1;
    s.dctVersion = 1;
    s.gridSize = 3;
    s.nodeState = d.mNodeState;
    s.x = &d.gridRecord().xTable;
    s.y = &d.gridRecord().yTable;
    s.nodes = d.mDctNodes;
    if (!WarpText::writeWarpFile(path, WarpText::generate(s)))
        return {};
    // Read back from disk rather than kept from generate(), so that writeFlow() compares the
    // simulator's copy with exactly the bytes the client had to send.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The moments (ms since the flow started) at which the client asked for
// each flow line.
struct Clock
{
    QElapsedTimer timer;
    QHash<QString, qint64> at;
    void watch(CameraCommands *c)
    {
        // Started before the connections are made, so the moments count from the call of watch().
        // Call it directly before the slot that starts the flow, or the setup in between would be
        // counted as waiting time.
        timer.start();
        QObject::connect(c, &CameraCommands::sigSendWarpCmd, [this] { mark(QStringLiteral("send")); });
        QObject::connect(c, &CameraCommands::sigWriteWarpCmd, [this] { mark(QStringLiteral("write")); });
        QObject::connect(c, &CameraCommands::sigPlayWarpCmd, [this] { mark(QStringLiteral("play")); });
        QObject::connect(c, &CameraCommands::sigSendWarpExitCmd, [this] { mark(QStringLiteral("exit")); });
    }
    void mark(const QString &what)
    {
        // Only the first request of each kind is kept; a repeated signal does not move its moment.
        if (!at.contains(what))
            at.insert(what, timer.elapsed());
    }
};

} // namespace

// Qt Test calls the private slots itself: init() before every test function and every data row,
// and a slot ending in _data to fill the rows of its namesake. Tests that need a projector call
// startSim() first, because init() leaves none running.
class tst_CameraCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void simulatorAnswersFixedLines_data();
    void simulatorAnswersFixedLines();
    void writeFlow_data();
    void writeFlow();
    void playFlow_data();
    void playFlow();
    void flowFailures_data();
    void flowFailures();
    void cancelDuringTransfer();
    void sequenceResults_data();
    void sequenceResults();
    void noAddressNeverContacted();
    void settersPickOptions();

private:
    // Starts one simulated projector with the extra options and writes the warp file under the
    // given name. False means that one of the two failed, and the members below are then not to be
    // used.
    bool startSim(const QStringList &extra, const QString &fileName = QStringLiteral("tmpwarp2.txt"));
    // The command lines one projector received, without their line ends.
    QStringList linesTo(const QString &ip)
    {
        // The lines come in the order the simulator lists them, so a comparison with a fixed list
        // checks the order and the absence of extra lines as well as the texts.
        QStringList lines;
        for (const QByteArray &b : mSim.received(ip))
            lines << QString::fromLatin1(b).trimmed();
        return lines;
    }

    SimProcess mSim;
    // Both directories last as long as the test object and are not cleared between rows, so a file
    // of an earlier row may still be there when the next one starts.
    QTemporaryDir mTftpDir;
    QTemporaryDir mSrc;
    quint16 mTftpPort = 0;
    QString mIp;
    QString mWarpFile;
    QByteArray mWarpBytes;
};

void tst_CameraCommands::init()
{
    // The simulator of the row before is ended here, also when that row broke off at a failed
    // check.
    mSim.stop();
}

bool tst_CameraCommands::startSim(const QStringList &extra, const QString &fileName)
{
    // A new random port for each start. The simulator gets it as an option, and the client must be
    // given the same one through setTftpPort(), or the transfer finds no one.
    mTftpPort = SimProcess::randomPort();
    if (!mSim.start(1,
                    QStringList{QStringLiteral("--tftp-port"), QString::number(mTftpPort), QStringLiteral("--tftp-dir"),
                                mTftpDir.path()} + extra,
                    SimProcess::randomPort()))
        return false;
    // The address is known only once the simulator has started, so tests read mIp after startSim()
    // and not before.
    mIp = mSim.addresses.first();
    mWarpFile = mSrc.filePath(fileName);
    mWarpBytes = writeWarpText(mWarpFile);
    return !mWarpBytes.isEmpty();
}

// Sets are answered "OP KEY = VALUE", actions "OP KEY"; a refusal on request.
void tst_CameraCommands::simulatorAnswersFixedLines_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("printed");
    const QStringList none;
    QTest::newRow("warp.grid") << none << "op warp.grid = 0" << "OP WARP.GRID = 0" << "warp.grid = 0";
    QTest::newRow("warp.cust") << none << "op warp.cust = 2" << "OP WARP.CUST = 2" << "warp.cust = 2";
    QTest::newRow("warp.reset") << none << "op warp.reset" << "OP WARP.RESET" << "warp.reset";
    QTest::newRow("hsg.reset") << none << "op hsg.reset" << "OP HSG.RESET" << "hsg.reset";
    QTest::newRow("custom.light") << none << "op custom.light = 80" << "OP CUSTOM.LIGHT = 80" << "custom.light = 80";
    QTest::newRow("laser.power") << none << "op laser.power = 55" << "OP LASER.POWER = 55" << "laser.power = 55";
    // The step is part of the key, not a value: "op lens.up.2" is answered without " = ", and the
    // simulator prints the 2 as the amount moved.
    QTest::newRow("lens step 2") << none << "op lens.up.2" << "OP LENS.UP.2" << "lens v=2";
    QTest::newRow("focus") << none << "op focus.near" << "OP FOCUS.NEAR" << "lens focus=-1";
    QTest::newRow("active.warp") << none << "op active.warp = 6" << "OP ACTIVE.WARP = 6" << "active.warp = 6";
    // The simulator refuses a 7 here without any fault option. The empty last column means that no
    // printed line is checked.
    QTest::newRow("out of range") << none << "op warp.grid = 7" << "nack WARP.GRID = 7" << "";
    QTest::newRow("refused nack") << QStringList{"--calib-fault", "warp.reset=nack"} << "op warp.reset"
                                  << "nack WARP.RESET" << "";
    // This refusal looks like an accepted set, "OP KEY = VALUE" with NA as the value, so a client
    // cannot judge a reply by its "OP" alone.
    QTest::newRow("refused NA") << QStringList{"--calib-fault", "warp.grid=na"} << "op warp.grid = 0"
                                << "OP WARP.GRID = NA" << "";
    QTest::newRow("unknown") << QStringList{"--calib-fault", "hsg.reset=unknown"} << "op hsg.reset"
                             << "Unknown Command" << "";
}

void tst_CameraCommands::simulatorAnswersFixedLines()
{
    QFETCH(QStringList, extra);
    QFETCH(QString, line);
    QFETCH(QString, reply);
    QFETCH(QString, printed);
    QVERIFY(startSim(extra));
    // Declared before the owner and so destroyed after it, because the callback below appends to
    // this list by reference.
    QStringList replies;
    QObject owner;
    // The line goes straight through the socket class, without CameraCommands, so a failure here
    // points at the simulator or the connection and not at the client's flows.
    MyTcpSocket::sendLine(&owner, mIp, mSim.port, line, 5000,
                          [&replies](const QString &, const QString &r) { replies << r.trimmed(); }, nullptr);
    // The whole list is compared, so a second reply already there fails as well as a wrong one.
    QTRY_COMPARE_WITH_TIMEOUT(replies, QStringList{reply}, 10000);
    if (!printed.isEmpty()) {
        const QString expected = QStringLiteral("calib %1:%2 %3").arg(mIp).arg(mSim.port).arg(printed);
        QTRY_VERIFY_WITH_TIMEOUT(mSim.lines().contains(expected), 10000);
    }
}

// The editor's file and a calibration result under its own name: each is
// taken by the warp memory it was sent to, judged as a warp text, and never
// reported as a logo.
void tst_CameraCommands::writeFlow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("warp editor") << QStringLiteral("tmpwarp2.txt");
    QTest::newRow("calibration result") << QStringLiteral("ScreenAlignment127002.txt");
}

void tst_CameraCommands::writeFlow()
{
    QFETCH(QString, name);
    QVERIFY(startSim({}, name));
    TestHost host;
    // The simulator listens on a random port, so the sender must learn it before the flow sends
    // its first line.
    host.sender.port = mSim.port;
    CameraCommands c(&host, host.plays(mIp));
    c.setTftpPort(mTftpPort);
    c.setIP(mIp);
    c.setTftpHost(mIp);
    c.setWarpFile(mWarpFile);
    // The function index selects the signal that reports the outcome. With another index the wait
    // for sigFinishWrite below would run into its time limit.
    c.setFunctionIndex(CameraCommands::FinishWrite);
    QSignalSpy finished(&c, &CameraCommands::sigFinishWrite);
    QSignalSpy reset(&c, &CameraCommands::ResetUI);
    Clock clock;
    clock.watch(&c);

    c.slotWriteWarpFile(2);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(finished.first().first().toBool(), true);
    // The first line opens the send mode, and the file travels before the write line goes out;
    // "send = 0" closes the mode, and only then is the new warp selected. The slot shows in "write
    // = 2": the play flow, which is given no slot, sends "send = 2" and "warp.cust = 2" too.
    QCOMPARE(linesTo(mIp), (QStringList{"op cust.wp.send = 2", "op cust.wp.write = 2",
                                        "op cust.wp.send = 0", "op active.warp = 6",
                                        "op warp.cust = 2"}));
    QFile put(mTftpDir.filePath(mIp + QLatin1Char('/') + name));
    QVERIFY(put.open(QIODevice::ReadOnly));
    QCOMPARE(put.readAll(), mWarpBytes);
    QVERIFY(mSim.lines().contains(
        QStringLiteral("warpmem %1:%2 written slot=2 file=%3 bytes=%4 sum=%5")
            .arg(mIp)
            .arg(mSim.port)
            .arg(name)
            .arg(mWarpBytes.size())
            .arg(SimProcess::fileSum(mWarpBytes))));
    // Only the start of this line is fixed here, so it is searched by prefix, while the line above
    // must match in full, with slot, size and sum.
    const QString received = QStringLiteral("warpmem %1:%2 received file=%3 ok ").arg(mIp).arg(mSim.port).arg(name);
    const QStringList printed = mSim.lines();
    QVERIFY2(std::any_of(printed.begin(), printed.end(), [&received](const QString &l) { return l.startsWith(received); }),
             qPrintable(printed.join(QLatin1Char('\n'))));
    for (const QString &l : printed)
        QVERIFY2(!(l.startsWith(QLatin1String("logo ")) && l.contains(name)), qPrintable(l));
    // The first line waits 380 ms, the exit 1000 ms after the write was asked.
    QVERIFY2(clock.at.value(QStringLiteral("send")) >= 380, qPrintable(QString::number(clock.at.value("send"))));
    QVERIFY(clock.at.value(QStringLiteral("exit")) - clock.at.value(QStringLiteral("write")) >= 1000);
    // State 0 is idle. Both flows are checked, since one left busy would not show in the finish
    // signal.
    QCOMPARE(c.uploadWarpState(), 0);
    QCOMPARE(c.playWarpState(), 0);
    QVERIFY(!c.transferDialog()->isVisible());
    QVERIFY(host.log.isEmpty());
    // Closing the dialog at the end is no cancel.
    QCOMPARE(reset.count(), 0);
}

void tst_CameraCommands::playFlow_data()
{
    QTest::addColumn<QString>("model");
    // The shortest wait in milliseconds, used both before the first line and between play and
    // exit. With 0 the checks show only that the exit was not asked for before the play.
    QTest::addColumn<int>("wait");
    QTest::newRow("other model") << "SIM-K1" << 0;
    QTest::newRow("5300 model") << "QA-5300" << 310;
}

void tst_CameraCommands::playFlow()
{
    QFETCH(QString, model);
    QFETCH(int, wait);
    QVERIFY(startSim({}));
    TestHost host;
    host.sender.port = mSim.port;
    // The rule follows the projector the file goes to.
    CameraCommands c(&host, host.plays(mIp, model));
    c.setTftpPort(mTftpPort);
    c.setIP(mIp);
    c.setTftpHost(mIp);
    c.setWarpFile(mWarpFile);
    c.setFunctionIndex(CameraCommands::FinishPlay);
    QSignalSpy finished(&c, &CameraCommands::sigFinishPlay);
    Clock clock;
    clock.watch(&c);

    c.slotPlayWarpFile();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(finished.first().first().toBool(), true);
    // Unlike the write flow, playing sends no "active.warp" line and names no slot; it ends with
    // the selection of the custom warp.
    QCOMPARE(linesTo(mIp), (QStringList{"op cust.wp.send = 2", "op cust.wp.play", "op cust.wp.send = 0",
                                        "op warp.cust = 2"}));
    // The play line carries no file name, so the simulator must have taken it from the transfer
    // before.
    QVERIFY(mSim.lines().contains(QStringLiteral("warpmem %1:%2 play file=tmpwarp2.txt").arg(mIp).arg(mSim.port)));
    QVERIFY(clock.at.value(QStringLiteral("send")) >= wait);
    QVERIFY(clock.at.value(QStringLiteral("exit")) - clock.at.value(QStringLiteral("play")) >= wait);
    QCOMPARE(c.playWarpState(), 0);
}

// Every failure ends the flow once: reported in the log, the finish signal
// false, both flows idle, the dialog closed, and the projector's send mode
// closed again when it had been opened.
void tst_CameraCommands::flowFailures_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("lines");
    const QString send = QStringLiteral("op cust.wp.send = 2");
    const QString exit = QStringLiteral("op cust.wp.send = 0");
    // The refused line is the one that opens the send mode. Nothing was opened, so no closing line
    // may follow.
    QTest::newRow("send refused") << true << QStringList{"--warp-fault", "custom warp send=nack"}
                                  << "Command Error <WarpItem>" << QStringList{send};
    QTest::newRow("write NA") << true << QStringList{"--warp-fault", "custom warp write=na"}
                              << "Command Error <WarpItem>"
                              << QStringList{send, "op cust.wp.write = 2", exit};
    QTest::newRow("play unknown") << false << QStringList{"--warp-fault", "custom warp play=unknown"}
                                  << "Unknown Command <WarpItem>" << QStringList{send, "op cust.wp.play", exit};
    // The connection tries the silent line twice before it gives up.
    QTest::newRow("write silent") << true << QStringList{"--silent-key", "cust.wp.write"}
                                  << "Command Timeout <WarpItem>"
                                  << QStringList{send, "op cust.wp.write = 2", "op cust.wp.write = 2", exit};
    // The file is already written and the send mode closed when this last line is refused. The
    // flow still reports false, and "send = 0" is not sent a second time.
    QTest::newRow("slot refused") << true << QStringList{"--calib-fault", "warp.cust=nack"} << "Command Error <WarpItem>"
                                  << QStringList{send, "op cust.wp.write = 2", exit, "op active.warp = 6",
                                                 "op warp.cust = 2"};
    // The transfer stands between opening the send mode and the play line, so its failure leaves
    // only the opening and the closing line.
    QTest::newRow("transfer refused") << false << QStringList{"--tftp-fault", "error"} << "Transfer Error <WarpItem>"
                                      << QStringList{send, exit};
}

void tst_CameraCommands::flowFailures()
{
    QFETCH(bool, write);
    QFETCH(QStringList, extra);
    QFETCH(QString, message);
    QFETCH(QStringList, lines);
    QVERIFY(startSim(extra));
    TestHost host;
    host.sender.port = mSim.port;
    CameraCommands c(&host, host.plays(mIp));
    CameraCommands::Timing t;
    // A short limit, so that the silent row gives up well within the 20 seconds the test waits for
    // the finish signal.
    t.commandTimeoutMs = 600;
    c.setTiming(t);
    c.setTftpPort(mTftpPort);
    c.setIP(mIp);
    c.setTftpHost(mIp);
    c.setWarpFile(mWarpFile);
    c.setFunctionIndex(write ? CameraCommands::FinishWrite : CameraCommands::FinishPlay);
    QSignalSpy writeDone(&c, &CameraCommands::sigFinishWrite);
    QSignalSpy playDone(&c, &CameraCommands::sigFinishPlay);
    // Both spies exist in every row, but only the one of the flow under test is waited for, since
    // the function index above selects that signal.
    QSignalSpy &done = write ? writeDone : playDone;

    if (write)
        c.slotWriteWarpFile(2);
    else
        c.slotUploadWarpFile(2);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(host.log, QStringList{message});
    QCOMPARE(c.uploadWarpState(), 0);
    QCOMPARE(c.playWarpState(), 0);
    QVERIFY(!c.transferDialog()->isVisible());
    // Polled, because the closing line may reach the simulator after the client has already
    // reported the failure.
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(mIp), lines, 10000);
    // A late answer (the silent key's watchdog resend included) does not
    // resume the flow or report again.
    QCOMPARE(mSim.lines().filter(QStringLiteral("rx ")).size(), lines.size());
    QCOMPARE(done.count(), 1);
    QCOMPARE(host.log.size(), 1);
}

void tst_CameraCommands::cancelDuringTransfer()
{
    // The silent transfer never completes, so the flow stays in that step until the test cancels
    // it.
    QVERIFY(startSim({"--tftp-fault", "silent"}));
    TestHost host;
    host.sender.port = mSim.port;
    CameraCommands c(&host, host.plays(mIp));
    c.setTftpPort(mTftpPort);
    c.setIP(mIp);
    c.setTftpHost(mIp);
    c.setWarpFile(mWarpFile);
    c.setFunctionIndex(CameraCommands::FinishWrite);
    QSignalSpy reset(&c, &CameraCommands::ResetUI);
    QSignalSpy done(&c, &CameraCommands::sigFinishWrite);
    c.slotWriteWarpFile(2);
    // State 2 is the transfer. Waiting for it makes sure that the send mode is open when the
    // cancel comes, which is why a closing line is expected further down.
    QTRY_COMPARE_WITH_TIMEOUT(c.uploadWarpState(), 2, 10000);
    QVERIFY(c.transferDialog()->isVisible());
    // QProgressDialog keeps its cancel button as a child widget, so the test can find it by type
    // and click it as a user would.
    QPushButton *cancel = c.transferDialog()->findChild<QPushButton *>();
    QVERIFY(cancel);
    cancel->click();
    // click() runs its directly connected slots before it returns, so the reset, the idle state
    // and the closed dialog are checked at once. Only the line to the projector needs waiting for.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(c.uploadWarpState(), 0);
    QVERIFY(!c.transferDialog()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(mIp),
                              (QStringList{"op cust.wp.send = 2", "op cust.wp.send = 0"}), 10000);
    // A cancel is no result: ResetUI is sent in place of the finish signal, not along with a false
    // one.
    QCOMPARE(done.count(), 0);
}

// A sequence's replies become the function index's signal: accepted sets and
// actions true, each refusal and a time-out false.
void tst_CameraCommands::sequenceResults_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("status");
    const QStringList none;
    QTest::newRow("action accepted") << none << "op warp.reset" << true;
    QTest::newRow("set accepted") << none << "op warp.grid = 0" << true;
    QTest::newRow("NA") << QStringList{"--calib-fault", "warp.grid=na"} << "op warp.grid = 0" << false;
    QTest::newRow("nack") << QStringList{"--calib-fault", "warp.reset=nack"} << "op warp.reset" << false;
    QTest::newRow("unknown") << QStringList{"--calib-fault", "warp.reset=unknown"} << "op warp.reset" << false;
    QTest::newRow("silent") << QStringList{"--silent-key", "warp.reset"} << "op warp.reset" << false;
}

void tst_CameraCommands::sequenceResults()
{
    QFETCH(QStringList, extra);
    QFETCH(QString, line);
    QFETCH(bool, status);
    QVERIFY(startSim(extra));
    TestHost host;
    host.sender.port = mSim.port;
    CameraCommands c(&host, host.plays(mIp));
    CameraCommands::Timing t;
    t.commandTimeoutMs = 600;
    c.setTiming(t);
    // The index, not the line, decides the signal: "op warp.grid = 0" is reported through
    // sigResetGeometry just like "op warp.reset".
    c.setFunctionIndex(CameraCommands::ResetGeometry);
    QSignalSpy results(&c, &CameraCommands::sigResetGeometry);
    QVERIFY(c.sendMyTcpCmd(mIp, line, mSim.port));
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
    // The signal carries the outcome, the projector's address and, as the third argument, the
    // parts of the reply.
    QCOMPARE(results.first().at(0).toBool(), status);
    QCOMPARE(results.first().at(1).toString(), mIp);
    // The shutter setter's reply reaches the colour-reset handler.
    if (status) {
        // The index must change before the shutter is sent, or its reply would be reported as a
        // geometry reset again.
        c.setFunctionIndex(CameraCommands::ResetColor);
        QSignalSpy colour(&c, &CameraCommands::sigResetColor);
        c.sendShutter(mIp, 0);
        QTRY_COMPARE_WITH_TIMEOUT(colour.count(), 1, 10000);
        QCOMPARE(colour.first().at(0).toBool(), true);
        // The reply "OP SHUTTER = 0" arrives split at the equals sign, with the spaces around it
        // removed.
        QCOMPARE(colour.first().at(2).toStringList(), (QStringList{"OP SHUTTER", "0"}));
    }
}

void tst_CameraCommands::noAddressNeverContacted()
{
    TestHost host;
    // No setIP() here: the client has no address of its own, even though the host plays a model
    // for one.
    CameraCommands c(&host, host.plays(mIp));
    QSignalSpy send(&c, &CameraCommands::sigSendWarpCmd);
    c.slotWriteWarpFile(3);
    QCOMPARE(c.uploadWarpState(), 0);
    // Both the placeholder for a missing address and an empty string are turned down at once
    // through the return value, without a wait for a connection.
    QVERIFY(!c.sendMyTcpCmd(CameraCommands::NoAddress, QStringLiteral("op warp.reset"), 7000));
    QVERIFY(!c.sendMyTcpCmd(QString(), QStringLiteral("op warp.reset"), 7000));
    // Three calls were turned down, yet the log holds a single report.
    QCOMPARE(host.log, QStringList{"IP Empty <WarpItem>"});
    c.setIP(QStringLiteral("127.0.0.1"));
    // Even with an address, an upload to slot 0 with no warp file set must leave both flows idle
    // and ask for no line.
    c.slotUploadWarpFile(0);
    QCOMPARE(c.uploadWarpState(), 0);
    QCOMPARE(c.playWarpState(), 0);
    QCOMPARE(send.count(), 0);
}

void tst_CameraCommands::settersPickOptions()
{
    const QStringList temps{"Warm", "Native 6500", "Normal", "Cool"};
    // The order of the options decides, not that of the words: "Native 6500" at index 1 comes
    // before "Normal" at index 2, although "Normal" is the first word asked for. A word need only
    // be part of the option.
    QCOMPARE(CameraCommands::firstOptionWith(temps, {"Normal", "Native"}), 1);
    // No option holds either word, so the answer is -1, which must not be used as an index.
    QCOMPARE(CameraCommands::firstOptionWith({"Warm", "Cool"}, {"Normal", "Native"}), -1);
    QCOMPARE(CameraCommands::firstOptionWith({"Normal", "Eco", "Custom"}, {"Custom"}), 2);
    QCOMPARE(CameraCommands::hsgFunction("Hue", 'm'), QStringLiteral("HSG Magenta Hue"));
    // For the white gain the letter picks the gain and not the colour group: 'g' gives "White
    // GreenGain", where 'm' with "Hue" gives "Magenta Hue". A letter without a white gain, such as
    // 'c' below, gives an empty name.
    QCOMPARE(CameraCommands::hsgFunction("WhiteGain", 'g'), QStringLiteral("HSG White GreenGain"));
    QCOMPARE(CameraCommands::hsgFunction("WhiteGain", 'c'), QString());
}

// The transfer dialog is a widget, so this test needs the application object of QTEST_MAIN and not
// the guiless variant. The moc file is included below because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(tst_CameraCommands)
#include "tst_cameracommands.moc"
