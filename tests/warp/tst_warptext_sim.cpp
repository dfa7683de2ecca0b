// Warp texts as the program writes them, sent by TFTP to the projector
// simulator, which checks each received file on its own.

#include <QtTest>

#include "link/QTftp.h"
#include "warp/WarpText.h"

#include "../support/SimProcess.h"

using Table = std::vector<std::vector<int>>;

class TestWarpTextSim : public QObject
{
    Q_OBJECT

private slots:
    void simulatorChecksSentFiles();
};

void TestWarpTextSim::simulatorChecksSentFiles()
{
    QTemporaryDir tftpDir, src;
    const quint16 tftpPort = SimProcess::randomPort();
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--tftp-port"), QString::number(tftpPort), QStringLiteral("--tftp-dir"),
                          tftpDir.path()},
                      SimProcess::randomPort()));
    const QString ip = sim.addresses.first();

    Table x(129, std::vector<int>(78)), y(129, std::vector<int>(78));
    for (int g = 0; g < 129; ++g)
        for (int i = 0; i < 78; ++i) {
            x[g][i] = g * 128 - 37; // negative in the first column
            y[g][i] = i * 128 + (g % 5) - 2;
        }
    QVector<QVector<bool>> state(33, QVector<bool>(33, false));
    QVector<QVector<QPointF>> nodes(33, QVector<QPointF>(33));
    for (int r = 0; r < 33; ++r)
        for (int c = 0; c < 33; ++c) {
            state[r][c] = r % 16 == 0 && c % 16 == 0;
            nodes[r][c] = QPointF(c * 60.0 - 0.5, r * 37.5);
        }

    struct Case {
        const char *name;
        char slot;
        int type, version;
        QByteArray (*damage)(QByteArray);
        QString verdict;
    };
    const Case cases[] = {
        {"default with nodes", '1', 1, 1, nullptr, "ok type=0 grid=3"},
        {"default without nodes", '2', 1, 0, nullptr, "ok type=0 grid=0"},
        {"type 2", '1', 2, 0, nullptr, "ok type=2 grid=0"},
        {"type 3 with nodes", '2', 3, 1, nullptr, "ok type=3 grid=3"},
        {"type 4 with nodes", '1', 4, 1, nullptr, "ok type=4 grid=3"},
        {"bare LF", '1', 3, 1, [](QByteArray b) { return b.replace("\r\n", "\n"); }, "bad line-ends"},
        {"damaged cell", '1', 4, 0,
         [](QByteArray b) {
             b[34 + 1026 * 5 + 7] = b[34 + 1026 * 5 + 7] == '0' ? '1' : '0';
             return b;
         },
         "bad table-check"},
        {"cut node block", '2', 3, 1, [](QByteArray b) { return b.left(b.size() - 600); }, "bad node-lines"},
    };
    int n = 0;
    for (const Case &c : cases) {
        WarpText::Source s;
        s.slot = c.slot;
        s.dctType = c.type;
        s.dctVersion = c.version;
        s.gridSize = 3;
        s.x = &x;
        s.y = &y;
        s.nodeState = state;
        s.nodes = nodes;
        const QString name = QStringLiteral("tmpwarp%1.txt").arg(c.slot);
        const QString dir = src.filePath(QString::number(n++));
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QLatin1Char('/') + name;
        QVERIFY(WarpText::writeWarpFile(path, WarpText::generate(s)));
        if (c.damage) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray b = c.damage(f.readAll());
            f.close();
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(b);
        }

        const int before = sim.lines().filter(QStringLiteral("warp ")).size();
        QTftp client;
        client.setServerPort(tftpPort);
        QSignalSpy sent(&client, &QTftp::fileSent);
        QSignalSpy failed(&client, &QTftp::error);
        client.startPut(path, ip);
        QTRY_VERIFY_WITH_TIMEOUT(sent.size() + failed.size() > 0, 15000);
        QVERIFY2(failed.isEmpty(), c.name);
        QTRY_VERIFY_WITH_TIMEOUT(sim.lines().filter(QStringLiteral("warp ")).size() > before, 10000);
        const QString line = sim.lines().filter(QStringLiteral("warp ")).last();
        QCOMPARE(line, QStringLiteral("warp %1 %2 %3").arg(ip, name, c.verdict));
        client.stopThread();
    }
}

QTEST_MAIN(TestWarpTextSim)
#include "tst_warptext_sim.moc"
