// Two simulators that tests run side by side for the same projector address
// (each test has a network of its own, so the addresses repeat) keep the
// files they take and serve by TFTP apart: a file one of them took is not
// served by the other. A shared folder let a test read back the warp another
// test had just written.

#include <QtTest>

#include "common/globals.h"
#include "link/QTftp.h"

#include "../support/SimProcess.h"

class TestSimFilesApart : public QObject
{
    Q_OBJECT
private slots:
    void fileTakenByOneIsNotServedByTheOther();
};

void TestSimFilesApart::fileTakenByOneIsNotServedByTheOther()
{
    QTemporaryDir local;
    QVERIFY(local.isValid());
    dataDir = local.path();
    const QString address = SimProcess::randomBase() + QStringLiteral("2");
    const quint16 tftpA = SimProcess::randomPort();
    const quint16 tftpB = quint16(tftpA + 1);
    SimProcess a, b;
    QVERIFY(a.startProjectors({address + QStringLiteral(":7000")},
                              {QStringLiteral("--tftp-port"), QString::number(tftpA)}));
    QVERIFY(b.startProjectors({address + QStringLiteral(":7001")},
                              {QStringLiteral("--tftp-port"), QString::number(tftpB)}));

    // A file put to the first simulator ...
    const QString name = QStringLiteral("CWF1.txt");
    {
        QFile f(local.filePath(QStringLiteral("out/") + name));
        QVERIFY(QDir().mkpath(local.filePath(QStringLiteral("out"))));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(700, 'a'));
    }
    QTftp toA;
    toA.setServerPort(tftpA);
    QSignalSpy sent(&toA, &QTftp::fileSent);
    QSignalSpy failedA(&toA, &QTftp::error);
    toA.startPut(local.filePath(QStringLiteral("out/") + name), address);
    QTRY_VERIFY_WITH_TIMEOUT(!sent.isEmpty() || !failedA.isEmpty(), 20000);
    QCOMPARE(sent.size(), 1);
    // ... it serves back,
    QTftp fromA;
    fromA.setServerPort(tftpA);
    QSignalSpy gotA(&fromA, &QTftp::fileReceived);
    fromA.startGet(name, address, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!gotA.isEmpty(), 20000);
    QVERIFY(QFile::remove(dataDir + QLatin1Char('/') + name));
    // and the second has no such file.
    QTftp fromB;
    fromB.setServerPort(tftpB);
    QSignalSpy gotB(&fromB, &QTftp::fileReceived);
    QSignalSpy failedB(&fromB, &QTftp::error);
    fromB.startGet(name, address, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!gotB.isEmpty() || !failedB.isEmpty(), 20000);
    QVERIFY2(gotB.isEmpty(), "the second simulator served the file the first one took");
    QCOMPARE(failedB.first().first().toInt(), int(QTftp::CommandError));
}

QTEST_MAIN(TestSimFilesApart)
#include "tst_sim_files_apart.moc"
