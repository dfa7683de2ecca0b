// A file of more than 65535 blocks in both directions, against tftpd-hpa and
// the simulator: block numbers wrap from 65535 to 0 on the wire.

#include "TftpTestSupport.h"

#include "SimTftpServer.h"
#include "common/globals.h"
#include "link/QTftp.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tftptest;

// Servers, folders and the test data are shared by the four rows, while each row builds its own
// client and recorder. The data is costly to make and store, so it is created once and the large
// copies are removed after each row.
class TftpBigFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wrapsBlockNumbers_data();
    void wrapsBlockNumbers();

private:
    QTemporaryDir m_hpaDir, m_simDir, m_localDir, m_srcDir;
    HpaServer m_hpa;
    SimTftpServer m_sim;
    QString m_simHost;
    QByteArray m_data;
};

void TftpBigFileTest::initTestCase()
{
    QVERIFY(m_hpaDir.isValid() && m_simDir.isValid() && m_localDir.isValid() && m_srcDir.isValid());
    QVERIFY2(m_hpa.startOnFreePort(QStringLiteral("127.0.0.1"), m_hpaDir.path()),
             qPrintable(m_hpa.output()));
    m_simHost = uniqueLoopback(3);
    m_sim.setRootDir(m_simDir.path());
    QVERIFY2(m_sim.listen(QHostAddress(m_simHost), 0), qPrintable(m_sim.errorString()));
    dataDir = m_localDir.path();
    // These are 33555067 bytes. Block 65536 travels with number 0, and the last two blocks with 1
    // and 2, so the transfer goes on past the wrap and does not just reach it.
    m_data = patternData(65537 * 512 + 123, 65537); // 65538 blocks
}

void TftpBigFileTest::wrapsBlockNumbers_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<bool>("upload");
    QTest::newRow("hpa-get") << "hpa" << false;
    QTest::newRow("hpa-put") << "hpa" << true;
    QTest::newRow("sim-get") << "sim" << false;
    QTest::newRow("sim-put") << "sim" << true;
}

void TftpBigFileTest::wrapsBlockNumbers()
{
    QFETCH(QString, peer);
    QFETCH(bool, upload);
    const bool hpa = peer == "hpa";
    const QString host = hpa ? QStringLiteral("127.0.0.1") : m_simHost;
    const QString serverDir = hpa ? m_hpaDir.path() : m_simDir.path();
    const QString name = QStringLiteral("big-%1-%2.bin").arg(peer).arg(upload ? "up" : "down");

    QTftp client;
    client.setServerPort(hpa ? m_hpa.port() : m_sim.port());
    // Declared after the client, so it is destroyed before it.
    Recorder rec(&client);
    if (upload) {
        QVERIFY(writeFile(m_srcDir.path() + "/" + name, m_data));
        client.startPut(m_srcDir.path() + "/" + name, host);
    } else {
        QVERIFY(writeFile(serverDir + "/" + name, m_data));
        client.startGet(name, host, m_data.size() / 512 + 1);
    }
    // The result is kept and checked only after the thread has stopped. A failing QVERIFY would
    // return at once and destroy the client in the middle of a transfer.
    const bool finished = rec.waitFinals(1, 100000);
    client.stopThread();
    QVERIFY(finished);
    QCOMPARE(rec.errors, QList<int>());
    const QByteArray got = readFile(upload ? serverDir + "/" + name : dataDir + "/" + name);
    // Compared first, so that a truncated file is reported by its two sizes.
    QCOMPARE(got.size(), m_data.size());
    QVERIFY(got == m_data);
    QCOMPARE(rec.progress.first(), 0);
    QCOMPARE(rec.progress.last(), 100);
    QVERIFY(isMonotonic(rec.progress));
    // Removes the received copy, about 32 MiB. An uploaded source stays in m_srcDir until the run
    // ends.
    QFile::remove(upload ? serverDir + "/" + name : dataDir + "/" + name);
}

QTEST_GUILESS_MAIN(TftpBigFileTest)
#include "tst_tftp_bigfile.moc"
