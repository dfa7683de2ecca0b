// One row of a settings transfer against the projector simulator: replies
// matched by key, the retry from the next command, dead and silent
// projectors, cancel.
#include "../support/SimProcess.h"

#include "project/TransferRow.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QStringList Queries{"op brightness ?", "op contrast ?", "op sharpness ?", "op saturation ?"};

QList<QByteArray> lines(const QStringList &commands)
{
    QList<QByteArray> out;
    for (const QString &c : commands)
        out << (c + QStringLiteral("\r\n")).toLatin1();
    return out;
}
} // namespace

class TestTransferRow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void silentCommandMidRow_data();
    void silentCommandMidRow();
    void firstCommandDroppedIsResent();
    void deadProjector();
    void silentProjector();
    void writesApplyAndReadBack();
    void cancelEndsTheRow();

private:
    bool startSim(const QStringList &extra);
    TransferRowResult run(const QStringList &commands, int waitMs = 20000);

    SimProcess mSim;
    QString mIp;
    quint16 mPort = 0;
    TransferRow *mRow = nullptr;
    std::unique_ptr<TransferRow> mOwner;
};

void TestTransferRow::init()
{
    mSim.stop();
    mOwner.reset(new TransferRow);
    mRow = mOwner.get();
    mRow->commandTimeoutMs = 300;
    mRow->retryDelayMs = 500;
    mRow->portOf = [this](const QString &) { return int(mPort); };
}

bool TestTransferRow::startSim(const QStringList &extra)
{
    mIp = SimProcess::randomBase() + QStringLiteral("2");
    mPort = SimProcess::randomPort();
    return mSim.startNoTftp(QStringList{QStringLiteral("--no-discovery"), QStringLiteral("--port"),
                                        QString::number(mPort), QStringLiteral("--projector"),
                                        mIp + QStringLiteral(",model=QT-4K750")}
                            + extra);
}

TransferRowResult TestTransferRow::run(const QStringList &commands, int waitMs)
{
    QSignalSpy done(mRow, &TransferRow::finished);
    mRow->start(mIp, commands);
    if (done.isEmpty() && !done.wait(waitMs))
        return TransferRowResult();
    return done.first().first().value<TransferRowResult>();
}

void TestTransferRow::silentCommandMidRow_data()
{
    QTest::addColumn<bool>("retry");
    QTest::newRow("read and write: rest on a new connection") << true;
    QTest::newRow("backup and restore: rest given up") << false;
}

void TestTransferRow::silentCommandMidRow()
{
    QFETCH(bool, retry);
    QVERIFY(startSim({QStringLiteral("--silent-key"), QStringLiteral("contrast")}));
    mRow->retryFromNext = retry;
    const TransferRowResult r = run(Queries);
    QCOMPARE(r.ip, mIp);
    QCOMPARE(r.total, 4);
    QVERIFY(!r.unreachable);
    if (retry) {
        QCOMPARE(r.failed, QStringList{"op contrast ?"});
        QCOMPARE(r.answered, 3);
        QCOMPARE(r.values.value("sharpness"), QStringLiteral("15"));
        // The silent query is sent twice on its connection; the rest follows
        // on a new one, from the next query on.
        QCOMPARE(mSim.received(mIp), lines({Queries[0], Queries[1], Queries[1], Queries[2], Queries[3]}));
    } else {
        QCOMPARE(r.failed, (QStringList{Queries[1], Queries[2], Queries[3]}));
        QCOMPARE(r.answered, 1);
        // The row has ended; the simulator's report of the last line may come later.
        QTRY_COMPARE_WITH_TIMEOUT(mSim.received(mIp), lines({Queries[0], Queries[1], Queries[1]}), 15000);
    }
    QCOMPARE(r.values.value("brightness"), QStringLiteral("0"));
    QVERIFY(!r.values.contains("contrast"));
}

void TestTransferRow::firstCommandDroppedIsResent()
{
    QVERIFY(startSim({QStringLiteral("--drop-first"), QStringLiteral("1")}));
    const TransferRowResult r = run(Queries);
    QVERIFY(r.ok());
    QCOMPARE(r.answered, 4);
    QCOMPARE(mSim.received(mIp), lines({Queries[0], Queries[0], Queries[1], Queries[2], Queries[3]}));
}

void TestTransferRow::deadProjector()
{
    // Nothing listens there.
    mIp = SimProcess::randomBase() + QStringLiteral("9");
    mPort = SimProcess::randomPort();
    const TransferRowResult r = run(Queries);
    QCOMPARE(r.ip, mIp);
    QVERIFY(r.unreachable);
    QCOMPARE(r.failed, Queries);
    QCOMPARE(r.answered, 0);
}

void TestTransferRow::silentProjector()
{
    QVERIFY(startSim({QStringLiteral("--silent")}));
    const TransferRowResult r = run(Queries);
    QVERIFY(!r.unreachable);
    QCOMPARE(r.failed, Queries);
    // Two connections without any answer, then the row is given up.
    // The row has ended; the simulator's report of the last line may come later.
    QTRY_COMPARE_WITH_TIMEOUT(mSim.received(mIp), lines({Queries[0], Queries[0], Queries[1], Queries[1]}), 15000);
}

void TestTransferRow::writesApplyAndReadBack()
{
    QVERIFY(startSim({}));
    mRow->convert = [](const QString &, const QString &key, const QString &value) {
        return key.toLower() == QLatin1String("aspect.ratio") ? value + QStringLiteral(" [label]") : value;
    };
    TransferRowResult w = run({"op brightness = 7", "op aspect.ratio = 2"});
    QVERIFY(w.ok());
    const TransferRowResult r = run({"op brightness ?", "op aspect.ratio ?"});
    QVERIFY(r.ok());
    QCOMPARE(r.values.value("brightness"), QStringLiteral("7"));
    QCOMPARE(r.values.value("aspect.ratio"), QStringLiteral("2 [label]"));
    // A refused write is a failure of its command.
    w = run({"op brightness = 99", "op contrast = 1"});
    QCOMPARE(w.failed, QStringList{"op brightness = 99"});
    QCOMPARE(w.answered, 1);
}

void TestTransferRow::cancelEndsTheRow()
{
    QVERIFY(startSim({QStringLiteral("--delay"), QStringLiteral("250")}));
    mRow->commandTimeoutMs = 3000;
    QSignalSpy done(mRow, &TransferRow::finished);
    mRow->start(mIp, Queries);
    QTRY_VERIFY(mSim.received(mIp).size() >= 1);
    mRow->cancel();
    QCOMPARE(done.size(), 1);
    const TransferRowResult r = done.first().first().value<TransferRowResult>();
    QVERIFY(r.cancelled);
    QVERIFY(!r.ok());
    // The cancelled row's next command would follow the answer to the one on
    // its way (250 ms late): a bounded look past it that none goes out.
    QTest::qWait(1000);
    QVERIFY(mSim.received(mIp).size() <= 2);
    QCOMPARE(done.size(), 1);
}

QTEST_GUILESS_MAIN(TestTransferRow)
#include "tst_transferrow.moc"
