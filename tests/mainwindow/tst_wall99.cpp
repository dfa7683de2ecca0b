// A wall of 99 simulated projectors, as a user meets it: the window lists
// every one of them after the start-up probe, keeps the list as it was when
// all of them answer again, and stays answering while "Refresh status" on the
// ribbon and the full status check ask all of them.
#include "SimProcess.h"
#include "ProgramFolders.h"
#include "ShippedCatalogues.h"

#include "discovery/netLocalInfo.h"
#include "discovery/ProjectorDiscovery.h"
#include "link/ProjectorLink.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusCheckCycle.h"
#include "widgets/MyTreeIP.h"
#include "projectors/ProjectorTreeWidget.h"
#include "status/StatusColumns.h"

#include <QAbstractButton>
#include <QAction>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWall = 99;

// The projectors of the "Found" group, top to bottom.
QStringList foundList(MainWindow &w)
{
    QStringList ips;
    QTreeWidget *tree = w.projectorTree()->treeView();
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        if (group->text(0) != QLatin1String("Found"))
            continue;
        for (int c = 0; c < group->childCount(); ++c)
            ips << group->child(c)->text(1);
    }
    return ips;
}

QAbstractButton *ribbonButton(QWidget &root, const QString &text)
{
    for (QAbstractButton *b : root.findChildren<QAbstractButton *>()) {
        QString t = b->text();
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (t == text && b->isVisible())
            return b;
    }
    return nullptr;
}

} // namespace

class tst_Wall99 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        netLocalInfo::setInterfaceSource([] { return QList<InterfaceRecord>(); });
    }
    void everyProjectorListedAndTheWindowAnswers();

private:
    QTemporaryDir mDir;
};

void tst_Wall99::everyProjectorListedAndTheWindowAnswers()
{
    QVERIFY(useTemporaryProgramFolders(mDir));
    QVERIFY(copyShippedCatalogues(appDir + QStringLiteral("/pluginPJ")));
    SimProcess sim;
    QVERIFY(sim.startNoTftp({QStringLiteral("--count"), QString::number(kWall)}));
    QStringList wall;
    for (int i = 0; i < kWall; ++i)
        wall << QStringLiteral("127.0.0.%1").arg(i + 2);

    MainWindow w;
    // One simulator answers all 99: on a busy machine a status answer may
    // take longer than the second the window gives a projector in the field.
    w.commandLink()->statusQueryMs = 15000;
    w.statusCheck()->timings.sweepReplyMs = 15000;
    w.statusCheck()->timings.sweepConnectMs = 15000;
    // Every projector of the wall appears in "Found", once each.
    QTRY_COMPARE_WITH_TIMEOUT(foundList(w).size(), kWall, 60000);
    QStringList sorted = foundList(w);
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.section('.', 3).toInt() < b.section('.', 3).toInt();
    });
    QCOMPARE(sorted, wall);
    QCOMPARE(w.registry()->connectedIPs().size(), kWall);
    for (const QString &ip : wall)
        QVERIFY2(w.registry()->hasCatalogue(ip), qPrintable(ip));

    // All of them answer the next probe: the list stays as it is.
    const QStringList before = foundList(w);
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(w.projectorTree()->treeView()); *it; ++it)
        items << *it;
    const int replies = w.registry()->discoveryReplies();
    QMetaObject::invokeMethod(w.discovery(), "slotStartUdpBroadcast");
    QTRY_VERIFY_WITH_TIMEOUT(w.registry()->discoveryReplies() >= replies + kWall, 60000);
    QCOMPARE(foundList(w), before);
    QList<QTreeWidgetItem *> after;
    for (QTreeWidgetItemIterator it(w.projectorTree()->treeView()); *it; ++it)
        after << *it;
    QCOMPARE(after, items);

    // "Refresh status" on the ribbon: the window answers at once while the
    // projectors are asked one after the other.
    QAbstractButton *refresh = ribbonButton(w, QStringLiteral("Refresh status"));
    QVERIFY(refresh);
    const int queriesBefore = sim.lines().size();
    refresh->click();
    bool answered = false;
    QTimer::singleShot(0, &w, [&] { answered = true; });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(sim.lines().size() > queriesBefore, 10000);

    // The full status check asks every projector for its state, one after
    // the other: when the window first gets to run again, most states are
    // still to come; in the end every row shows one.
    QAction *check = w.findChild<QAction *>(QStringLiteral("actionRefreshStatus"));
    QVERIFY(check);
    auto *table = w.findChild<QTableView *>(QStringLiteral("tableViewStatus"));
    QVERIFY(table);
    QAbstractItemModel *model = table->model();
    auto stateOf = [&](const QString &ip) {
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, StatusColumns::IpAddress).data().toString() == ip)
                return model->index(r, StatusColumns::StatusRaw).data().toString();
        return QStringLiteral("<no row>");
    };
    auto shown = [&] {
        int n = 0;
        for (const QString &ip : wall)
            n += !stateOf(ip).isEmpty() && stateOf(ip) != QLatin1String("<no row>");
        return n;
    };
    for (int r = 0; r < model->rowCount(); ++r)
        model->setData(model->index(r, StatusColumns::StatusRaw), QString());
    QCOMPARE(shown(), 0);
    check->trigger();
    int shownAtFirstTurn = -1;
    QTimer::singleShot(0, &w, [&] { shownAtFirstTurn = shown(); });
    QTRY_VERIFY_WITH_TIMEOUT(shownAtFirstTurn >= 0, 5000);
    QVERIFY2(shownAtFirstTurn < kWall / 2, qPrintable(QString::number(shownAtFirstTurn)));
    QTRY_COMPARE_WITH_TIMEOUT(shown(), kWall, 60000);
    QCOMPARE(stateOf(wall.first()), QStringLiteral("0"));
}

QTEST_MAIN(tst_Wall99)
#include "tst_wall99.moc"
