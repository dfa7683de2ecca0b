// Benchmark: our TFTP client against the stock tftp-hpa client, both talking
// to the same tftpd-hpa on loopback, in the same run: 8 and 32 MiB in each
// direction. Prints the time of each and the ratio ours / tftp (at most 1.0
// means at least as fast). The median of several alternating rounds counts.
#include "TftpTestSupport.h"

#include "common/globals.h"
#include "link/QTftp.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace tftptest;

namespace {

// Takes its list by value, so sorting leaves the caller's order alone. With an even count the
// upper middle value is returned, not a mean: four values give index 2, the third smallest.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

} // namespace

// Each direction has its own folders: an upload goes from m_srcDir to m_serverDir, a download from
// m_serverDir to m_localDir. Both clients use the same ones, so one path serves to check either.
class TftpBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compareWithStockClient_data();
    void compareWithStockClient();

private:
    double ours(bool upload, const QString &name);
    double stock(bool upload, const QString &name);

    QTemporaryDir m_serverDir, m_localDir, m_srcDir;
    HpaServer m_hpa;
    QString m_host = QStringLiteral("127.0.0.1");
};

void TftpBench::initTestCase()
{
    // A skip in initTestCase skips the whole benchmark, not just this function.
    if (!QFile::exists(QStringLiteral("/usr/bin/tftp")))
        QSKIP("the tftp-hpa client (/usr/bin/tftp) is not installed");
    QVERIFY(m_serverDir.isValid() && m_localDir.isValid() && m_srcDir.isValid());
    QVERIFY2(m_hpa.startOnFreePort(m_host, m_serverDir.path()), qPrintable(m_hpa.output()));
    dataDir = m_localDir.path();
}

// Seconds from the start call until the recorder has seen the transfer end, or -1 on an error or
// after 300 s. waitFinals looks every 5 ms, so a result can be a few milliseconds too long.
double TftpBench::ours(bool upload, const QString &name)
{
    QTftp client;
    client.setServerPort(m_hpa.port());
    Recorder rec(&client);
    QElapsedTimer t;
    t.start();
    if (upload)
        client.startPut(m_srcDir.path() + "/" + name, m_host);
    else
        client.startGet(name, m_host, 0);
    const bool done = rec.waitFinals(1, 300000);
    const double seconds = t.nsecsElapsed() / 1e9;
    // The time is already taken, so ending the thread does not count.
    client.stopThread();
    if (!done || !rec.errors.isEmpty())
        return -1;
    return seconds;
}

// The time covers the whole life of the process, its start included; -1 stands for failure, as in
// ours().
double TftpBench::stock(bool upload, const QString &name)
{
    QProcess tftp;
    // The transfer names a bare file, so the working directory decides where it is read or
    // written.
    tftp.setWorkingDirectory(upload ? m_srcDir.path() : m_localDir.path());
    const QStringList args{QStringLiteral("-m"), QStringLiteral("octet"), m_host, QString::number(m_hpa.port()),
                           QStringLiteral("-c"), upload ? QStringLiteral("put") : QStringLiteral("get"), name};
    QElapsedTimer t;
    t.start();
    tftp.start(QStringLiteral("/usr/bin/tftp"), args);
    if (!tftp.waitForFinished(300000) || tftp.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1e9;
}

void TftpBench::compareWithStockClient_data()
{
    QTest::addColumn<int>("mib");
    QTest::addColumn<bool>("upload");
    for (int mib : {8, 32}) {
        QTest::addRow("get %d MiB", mib) << mib << false;
        QTest::addRow("put %d MiB", mib) << mib << true;
    }
}

void TftpBench::compareWithStockClient()
{
    QFETCH(int, mib);
    QFETCH(bool, upload);
    const QString name = QStringLiteral("bench-%1-%2.bin").arg(mib).arg(upload ? "put" : "get");
    const QByteArray data = patternData(mib * 1024 * 1024, quint32(mib));
    QVERIFY(writeFile((upload ? m_srcDir.path() : m_serverDir.path()) + "/" + name, data));
    // Unset, not a number, zero or negative all fall back to 3 rounds, so the medians never see an
    // empty list.
    const int rounds = qEnvironmentVariableIntValue("BEAMDESK_BENCH_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("BEAMDESK_BENCH_ROUNDS")
                           : 3;
    QList<double> a, b;
    for (int i = 0; i < rounds; ++i) {
        // Alternating, so that both see the same state of the machine.
        const double s = stock(upload, name);
        const double o = ours(upload, name);
        // Catches the -1 of either client before it can enter the medians.
        QVERIFY2(s > 0 && o > 0, "a transfer failed");
        b << s;
        a << o;
        const QString result = upload ? m_serverDir.path() + "/" + name : m_localDir.path() + "/" + name;
        QVERIFY(readFile(result) == data);
    }
    // a holds our times and b the stock client's: medians of 0.5 s and 1.0 s print a ratio of
    // 0.500.
    const double ourTime = median(a), stockTime = median(b);
    qInfo("%s %d MiB: ours %.3f s, tftp-hpa %.3f s, ratio ours/tftp %.3f", upload ? "put" : "get", mib, ourTime,
          stockTime, ourTime / stockTime);
}

QTEST_GUILESS_MAIN(TftpBench)
#include "bench_tftp.moc"
