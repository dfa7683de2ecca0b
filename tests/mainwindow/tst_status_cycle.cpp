// The staggered status check of the main window against simulated
// projectors: one status query per tree projector, in tree order and spaced
// apart, the replies in the status table, a silent projector marked "-1".
#include "../link/SimProcess.h"
#include "common/globals.h"
#include "../support/ProgramFolders.h"
#include "discovery/IPfinder.h"
#include "discovery/ProjectorDiscovery.h"
#include "consolelog/ConsoleLog.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "link/ProjectorLink.h"
#include "status/StatusCheckCycle.h"
#include "projectors/ProjectorTreeWidget.h"
#include "../support/WindowParts.h"
#include "MainWindowTestAccess.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QComboBox>
#include <QTreeWidgetItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_StatusCycle : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> mDir;

    static int statusQueries(SimProcess &sim, const QString &ip)
    {
        int n = 0;
        for (const QByteArray &line : sim.received(ip))
            if (line.startsWith("op status"))
                ++n;
        return n;
    }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(useTemporaryProgramFolders(*mDir));
    }
    void cleanup() { mDir.reset(); }

    void staggeredCheckInTreeOrder();
    void fullCheckFillsTheTable();
    void rowClickSelectsTheProjector();
    void treeClickConnectsAnImagingProjector();
    void connectedListRebuiltByProbe();
};

void tst_StatusCycle::staggeredCheckInTreeOrder()
{
    // Tree order differs from address order: .4 comes first.
    QFile f(appDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Group, Select, IP, Name, Col, Row, Port, Model\n"
            "Stage,1,,,2,1\n"
            " ,1,127.0.0.4,A,0,0,7000,\n"
            " ,1,127.0.0.2,B,1,0,7000,\n"
            "Booth,1,,,2,1\n"
            " ,1,127.0.0.3,C,0,0,7000,\n"
            " ,1,127.0.0.5,D,1,0,7000,\n");
    f.close();

    SimProcess sim;
    QVERIFY(sim.startProjectors({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3,state=2"),
                                 QStringLiteral("127.0.0.4")},
                                {QStringLiteral("--no-tftp")}));
    SimProcess silent;
    QVERIFY(silent.startProjectors({QStringLiteral("127.0.0.5")},
                                   {QStringLiteral("--no-tftp"), QStringLiteral("--silent")}));

    auto w = std::make_unique<MainWindow>();
    const int stagger = 800;
    w->statusCheck()->mStaggerMs = stagger;
    const QStringList order = w->projectorTree()->getAllIPs();
    QCOMPARE(order, (QStringList{"127.0.0.4", "127.0.0.2", "127.0.0.3", "127.0.0.5"}));
    // The start-up probe found the three that answer.
    QTRY_COMPARE_WITH_TIMEOUT(w->registry()->connectedIPs(), (QStringList{"127.0.0.2", "127.0.0.3", "127.0.0.4"}),
                              20000);

    QMap<QString, int> baseline;
    for (const QString &ip : order)
        baseline[ip] = statusQueries(ip == QLatin1String("127.0.0.5") ? silent : sim, ip);

    // The forced check 2000 ms after construction.
    QMap<QString, qint64> firstQuery;
    QElapsedTimer clock;
    clock.start();
    while (firstQuery.size() < order.size() && clock.elapsed() < 20000) {
        QTest::qWait(20); // polling step
        for (const QString &ip : order) {
            if (firstQuery.contains(ip))
                continue;
            SimProcess &s = ip == QLatin1String("127.0.0.5") ? silent : sim;
            if (statusQueries(s, ip) > baseline.value(ip))
                firstQuery.insert(ip, clock.elapsed());
        }
    }
    QCOMPARE(firstQuery.size(), order.size());
    for (int i = 1; i < order.size(); ++i) {
        const qint64 gap = firstQuery.value(order.at(i)) - firstQuery.value(order.at(i - 1));
        QVERIFY2(gap >= stagger / 2, qPrintable(QStringLiteral("%1 after %2: %3 ms")
                                                    .arg(order.at(i), order.at(i - 1))
                                                    .arg(gap)));
    }

    // Replies fill the status column; the silent one reads "-1".
    QTableView *view = partNamed<QTableView>(w.get(), QStringLiteral("tableViewStatus"));
    auto cell = [view](const QString &ip) {
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->index(r, 0).data().toString() == ip)
                return view->model()->index(r, 4).data().toString();
        return QStringLiteral("<no row>");
    };
    QTRY_COMPARE_WITH_TIMEOUT(cell(QStringLiteral("127.0.0.4")), QStringLiteral("0"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(cell(QStringLiteral("127.0.0.2")), QStringLiteral("0"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(cell(QStringLiteral("127.0.0.3")), QStringLiteral("2"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(cell(QStringLiteral("127.0.0.5")), QStringLiteral("-1"), 30000);
    // Every check ended.
    using State = StatusCheckCycle::CheckState;
    QTRY_VERIFY_WITH_TIMEOUT(w->statusCheck()->checkState(QStringLiteral("127.0.0.5")) == State::Ended, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(w->statusCheck()->checkState(QStringLiteral("127.0.0.3")) == State::Ended, 10000);
}

namespace {
QString cellOf(QTableView *view, const QString &ip, int column)
{
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, 0).data().toString() == ip)
            return view->model()->index(r, column).data().toString();
    return QStringLiteral("<no row>");
}
} // namespace

void tst_StatusCycle::fullCheckFillsTheTable()
{
    QVERIFY(copyShippedCatalogues(appDir + QStringLiteral("/pluginPJ")));
    QFile f(appDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Group, Select, IP, Name, Col, Row, Port, Model\n"
            "Hall,1,,,1,1\n"
            " ,1,127.0.0.2,Left,0,0,7000,QT-4K750\n");
    f.close();
    SimProcess sim;
    // The projector does not answer discovery: the check knows of no reply.
    QVERIFY(sim.startProjectors({QStringLiteral("127.0.0.2,model=QT-4K750,state=2")},
                                {QStringLiteral("--no-tftp"), QStringLiteral("--no-discovery"),
                                 QStringLiteral("--plugin-dir"), appDir + QStringLiteral("/pluginPJ")}));
    auto w = std::make_unique<MainWindow>();
    QTRY_COMPARE_WITH_TIMEOUT(w->registry()->connectedIPs(), QStringList{"127.0.0.2"}, 20000);
    QTableView *view = partNamed<QTableView>(w.get(), QStringLiteral("tableViewStatus"));

    // Without any discovery reply the check only reports.
    QCOMPARE(w->registry()->discoveryReplies(), 0);
    w->statusCheck()->slotCheckStatus(true);
    QVERIFY(w->consoleLog()->recentLines().join(QLatin1Char('\n')).contains(QStringLiteral("UDP No Response!")));
    QCOMPARE(cellOf(view, QStringLiteral("127.0.0.2"), 2), QString());

    w->registry()->countDiscoveryReply();
    w->statusCheck()->slotCheckStatus(true);
    // The state query runs from the event loop; its answer and the replies follow.
    QTRY_COMPARE_WITH_TIMEOUT(cellOf(view, QStringLiteral("127.0.0.2"), 4), QStringLiteral("2"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(cellOf(view, QStringLiteral("127.0.0.2"), 2), QStringLiteral("QT-4K750"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(cellOf(view, QStringLiteral("127.0.0.2"), 3).startsWith(QStringLiteral("QT750K")), 10000);
    // The catalogue's state word now decides the state code.
    QCOMPARE(w->catalogueLookup().getCmdValueByIP(QStringLiteral("127.0.0.2"), QStringLiteral("Projector Status")).left(1),
             QStringLiteral("2"));
}

void tst_StatusCycle::rowClickSelectsTheProjector()
{
    QVERIFY(copyShippedCatalogues(appDir + QStringLiteral("/pluginPJ")));
    QFile f(appDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Group, Select, IP, Name, Col, Row, Port, Model\n"
            "Hall,1,,,2,1\n"
            " ,1,127.0.0.2,Left,0,0,7000,QT-4K750\n"
            " ,1,127.0.0.3,Right,1,0,7000,QT-4K750\n");
    f.close();
    SimProcess sim;
    QVERIFY(sim.startProjectors({QStringLiteral("127.0.0.2,model=QT-4K750"), QStringLiteral("127.0.0.3,model=QT-4K750")},
                                {QStringLiteral("--no-tftp"), QStringLiteral("--plugin-dir"),
                                 appDir + QStringLiteral("/pluginPJ")}));
    auto w = std::make_unique<MainWindow>();
    QTRY_COMPARE_WITH_TIMEOUT(w->registry()->connectedIPs().size(), 2, 20000);
    QTableView *view = partNamed<QTableView>(w.get(), QStringLiteral("tableViewStatus"));
    for (int r = 0; r < 2; ++r)
        view->model()->setData(view->model()->index(r, 2), QStringLiteral("QT-4K750"));
    // The start's own later selection of the tree yields to the clicks below.
    // The combo box lists the projectors in reverse: the entry is found by its text.
    partNamed<QComboBox>(w.get(), QStringLiteral("comboboxIP"))->clear();
    partNamed<QComboBox>(w.get(), QStringLiteral("comboboxIP"))->addItems({"127.0.0.3", "127.0.0.2"});

    const QModelIndex second = view->model()->index(1, 0);
    w->on_tableViewStatus_clicked(second);
    QCOMPARE(partNamed<QComboBox>(w.get(), QStringLiteral("comboboxIP"))->currentText(), QStringLiteral("127.0.0.3"));
    QCOMPARE(w->registry()->selectedIP(), QStringLiteral("127.0.0.3"));
    QCOMPARE(w->registry()->activeIP(), QStringLiteral("127.0.0.3"));
    QTreeWidgetItem *current = w->projectorTree()->currentItem();
    QVERIFY(current);
    QCOMPARE(current->text(1), QStringLiteral("127.0.0.3"));
    QCOMPARE(w->registry()->lastModel(), QStringLiteral("QT-4K750"));

    // One selection, two views of it: the table marks the row, the list
    // the line; a row clicked again, at once or not, chooses it again and
    // nothing else; the list's line chosen marks its row.
    const auto markedRows = [view] {
        QStringList ips;
        for (const QModelIndex &i : view->selectionModel()->selectedRows())
            ips << i.data().toString();
        return ips;
    };
    QCOMPARE(markedRows(), QStringList{"127.0.0.3"});
    w->on_tableViewStatus_clicked(second);
    w->on_tableViewStatus_clicked(second);
    QCOMPARE(markedRows(), QStringList{"127.0.0.3"});
    QCOMPARE(w->projectorTree()->currentItem()->text(1), QStringLiteral("127.0.0.3"));
    ProjectorTreeWidget *tree = w->projectorTree();
    tree->selectItem(tree->findProjectorItem(QStringLiteral("127.0.0.2")), 1);
    QCOMPARE(markedRows(), QStringList{"127.0.0.2"});
    QCOMPARE(w->registry()->activeIP(), QStringLiteral("127.0.0.2"));
    // A group is no projector: no row is marked.
    tree->selectItem(tree->findGroupItem(QStringLiteral("Hall")), 0);
    QVERIFY(markedRows().isEmpty());
    QCOMPARE(w->registry()->activeIP(), QString());
}

void tst_StatusCycle::treeClickConnectsAnImagingProjector()
{
    QFile f(appDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Group, Select, IP, Name, Col, Row, Port, Model\n"
            "Hall,1,,,1,1\n"
            " ,1,127.0.0.2,Left,0,0,7000,\n");
    f.close();
    // Nobody answers at start: the projector is not connected.
    auto w = std::make_unique<MainWindow>();
    QVERIFY(w->registry()->connectedIPs().isEmpty());
    // The start-up search has ended: only the click can connect it.
    QTRY_VERIFY_WITH_TIMEOUT(!w->discovery()->isSearching(), 20000);

    SimProcess sim;
    QVERIFY(sim.startProjectors({QStringLiteral("127.0.0.2,state=2")}, {QStringLiteral("--no-tftp")}));
    QSignalSpy selected(w->registry(), &ProjectorRegistry::activeChanged);
    ProjectorTreeWidget *tree = w->projectorTree();
    tree->selectItem(tree->findProjectorItem(QStringLiteral("127.0.0.2")), 1);
    // The click returns at once; its status query answers imaging, so the
    // projector is connected, and the click takes it up as the selected one.
    QTRY_COMPARE_WITH_TIMEOUT(w->registry()->activeIP(), QStringLiteral("127.0.0.2"), 15000);
    QVERIFY(w->registry()->isConnected(QStringLiteral("127.0.0.2")));
    // Not connected when clicked: the panels act on it only now.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.last().first().toString(), QStringLiteral("127.0.0.2"));
    QVERIFY(statusQueries(sim, QStringLiteral("127.0.0.2")) >= 1);
}

void tst_StatusCycle::connectedListRebuiltByProbe()
{
    QFile f(appDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Group, Select, IP, Name, Col, Row, Port, Model\n"
            "Hall,1,,,2,1\n"
            " ,1,127.0.0.3,Left,0,0,7000,\n"
            " ,1,127.0.0.2,Right,1,0,7000,\n");
    f.close();
    auto w = std::make_unique<MainWindow>();
    QVERIFY(w->registry()->connectedIPs().isEmpty());
    QVERIFY(w->registry()->connectedIPs().isEmpty());
    // The start-up probe has ended (nobody answered): it holds the prober
    // no more.
    QTRY_VERIFY_WITH_TIMEOUT(!w->discovery()->ipFinder()->isRunning() && !w->discovery()->isSearching(), 20000);
    QVERIFY(w->registry()->connectedIPs().isEmpty());

    auto sim = std::make_unique<SimProcess>();
    QVERIFY(sim->startProjectors({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")},
                                 {QStringLiteral("--no-tftp")}));
    w->slotUpdateKem1Status();
    // Tree order, not address order.
    QTRY_COMPARE_WITH_TIMEOUT(w->registry()->connectedIPs(), (QStringList{"127.0.0.3", "127.0.0.2"}), 15000);
    QVERIFY(!w->registry()->connectedIPs().isEmpty());
    QCOMPARE(partNamed<QComboBox>(w.get(), QStringLiteral("comboboxIP"))->count(), 2);

    sim.reset();
    w->slotUpdateKem1Status();
    QTRY_VERIFY_WITH_TIMEOUT(w->registry()->connectedIPs().isEmpty(), 15000);
    QVERIFY(w->registry()->connectedIPs().isEmpty());
    QVERIFY(!partNamed<QComboBox>(w.get(), QStringLiteral("comboboxIP"))->isEnabled());
    int state = 0;
    w->commandLink()->queryStatus(QStringLiteral("127.0.0.2"), 7000, [&state](int s) { state = s; });
    QTRY_COMPARE(state, -2);
}

QTEST_MAIN(tst_StatusCycle)
#include "tst_status_cycle.moc"
