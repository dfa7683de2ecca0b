// What the main window shows of a search: its progress with the cancel
// button on the status bar, and the search's end in the status line.
#include "SimProcess.h"

#include "common/globals.h"
#include "discovery/IPfinder.h"
#include "discovery/ProjectorDiscovery.h"
#include "discovery/netLocalInfo.h"
#include "mainwindow/mainwindow.h"

#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// A TCP listener that accepts every connection and never answers.
class SilentListener : public QTcpServer
{
public:
    SilentListener()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection())
                s->setParent(this);
        });
    }
};
} // namespace

class TestDiscoveryMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rangeSearchCancel();
};

void TestDiscoveryMainWindow::initTestCase()
{
    // Never take a real interface: the probe must stay on loopback.
    netLocalInfo::setInterfaceSource([] { return QList<InterfaceRecord>(); });
    appDir = QStringLiteral(BEAMDESK_BIN_DIR);
}

void TestDiscoveryMainWindow::rangeSearchCancel()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    dataDir = dir.path();
    logDir = dir.path() + QStringLiteral("/Log");
    configDir = dir.path() + QStringLiteral("/config");
    QDir().mkpath(configDir);
    const QString base = QStringLiteral("127.%1.").arg(10 + QRandomGenerator::global()->bounded(240));
    const quint16 port = SimProcess::randomPort();
    std::vector<std::unique_ptr<SilentListener>> listeners;
    for (int j = 250; j <= 255; ++j) {
        listeners.emplace_back(new SilentListener);
        QVERIFY(listeners.back()->listen(QHostAddress(base + "1." + QString::number(j)), port));
    }
    auto w = std::make_unique<MainWindow>();
    w->settings().setTcpPort(port);
    w->discovery()->ipFinder()->writeMs = 500;
    w->discovery()->ipFinder()->readMs = 500;
    // The start-up search has ended: the next one is the user's.
    QTRY_VERIFY_WITH_TIMEOUT(!w->discovery()->isSearching(), 15000);
    QSignalSpy probeSpy(w->discovery()->ipFinder(), &IPfinder::sigFoundIP);
    QSignalSpy endSpy(w->discovery(), &ProjectorDiscovery::sigSearchFinished);
    w->discovery()->slotSearchProjector(base + "1.250", base + "2.3");
    QVERIFY(probeSpy.wait(30000));
    auto *cancel = w->findChild<QToolButton *>(QStringLiteral("searchCancelButton"));
    QVERIFY(cancel);
    QVERIFY(!cancel->isHidden());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(endSpy.wait(30000));
    QCOMPARE(endSpy.first().value(1).toBool(), true);
    QVERIFY(probeSpy.count() < 9);
    QVERIFY(cancel->isHidden());
    QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("Found target: 0")));
    QVERIFY(!w->discovery()->isSearching());
}

QTEST_MAIN(TestDiscoveryMainWindow)
#include "tst_discovery_mainwindow.moc"
