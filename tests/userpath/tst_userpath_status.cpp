// "Refresh status" from the ribbon and what the console and the projectors
// see of it; the current projector's lookups after a tree click.
#include "UserPath.h"

#include "consolelog/ConsoleLog.h"
#include "edgeblend/EdgeMainItem.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeMultiMain.h"
#include "layout/LayoutPreviewIconWidget.h"
#include "layout/LayoutWidget.h"
#include "link/ProjectorLink.h"
#include "status/StatusCheckCycle.h"
#include "status/StatusColumns.h"
#include "../support/ProjectHostStandIn.h"

#include <QSpinBox>
#include <QTableView>

using namespace UserPath;

class tst_UserPathStatus : public QObject
{
    Q_OBJECT
private slots:
    void refreshStatusAsksPowerStateFirst();
    void treeClickMakesTheCurrentProjector();
    void columnMenuNamesTheColumnsAsTheHeaderDoes();
    void anotherModelAtTheSameAddressRenamesWhatWasNamedAfterTheOld();
};

void tst_UserPathStatus::refreshStatusAsksPowerStateFirst()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    // The start-up check has ended for both.
    for (const QString &ip : ips)
        QTRY_VERIFY_WITH_TIMEOUT(s.w->statusCheck()->checkState(ip) == StatusCheckCycle::CheckState::Ended, 20000);
    QMap<QString, int> seen;
    for (const QString &ip : ips)
        seen[ip] = s.received(ip).size();
    // The check state of each projector as the refresh reaches it, and after.
    QMap<QString, QPair<StatusCheckCycle::CheckState, StatusCheckCycle::CheckState>> marks;
    QVERIFY(s.w->projectHost());
    ProjectHostStandIn host(s.w.get(), false);
    host.played.refreshAddressStatus = [&s, &marks, &host](const QString &ip) {
        const StatusCheckCycle::CheckState before = s.w->statusCheck()->checkState(ip);
        host.MainWindowProjectHost::refreshAddressStatus(ip);
        marks[ip] = qMakePair(before, s.w->statusCheck()->checkState(ip));
    };

    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Refresh status")));
    for (const QString &ip : ips) {
        // A check that has ended stays ended; one still running (a poll tick
        // may have started one meanwhile) waits for this refresh.
        QTRY_VERIFY_WITH_TIMEOUT(marks.contains(ip), 10000);
        using State = StatusCheckCycle::CheckState;
        QVERIFY(marks.value(ip).second == (marks.value(ip).first == State::Ended ? State::Ended : State::Refreshing));
        // The power state is asked first, then the polled values (the poll tick
        // may put its own queries in between, before or after the batch).
        const auto statusThenModel = [&] {
            const QStringList batch = s.received(ip).mid(seen[ip]);
            const int status = batch.indexOf(QStringLiteral("op status ?"));
            return status >= 0 && batch.indexOf(QStringLiteral("op model ?"), status) > status;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(statusThenModel(), qPrintable(s.received(ip).mid(seen[ip]).join('|')), 10000);
    }
    // Each batch is bracketed in the console: its start and end carry one stamp.
    QTRY_VERIFY_WITH_TIMEOUT(s.w->consoleLog()->listTasks().isEmpty(), 10000);
    const QString console = s.consoleText();
    const QRegularExpression start(QStringLiteral("--- Update Status Info\\. ---@(\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d)"));
    auto it = start.globalMatch(console);
    int bracketed = 0;
    while (it.hasNext()) {
        const QString stamp = it.next().captured(1);
        if (console.contains(QStringLiteral("--- <END> ---@") + stamp))
            ++bracketed;
    }
    QVERIFY2(bracketed >= 2, qPrintable(console.right(2000)));
}

void tst_UserPathStatus::treeClickMakesTheCurrentProjector()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_COMPARE_WITH_TIMEOUT(s.w->registry()->activeIP(), QStringLiteral("127.0.0.2"), 10000);
    // Lookups without an address answer for the projector the user chose.
    QVERIFY(!s.w->catalogueLookup().cmdName2opCurrentIP(QStringLiteral("(Projector Status)")).isEmpty());
    QVERIFY(!s.w->catalogueLookup().getCMDitemByColumnKey(2, QStringLiteral("Projector Status"), 1).isEmpty());
    // A model known only from discovery still names the projector.
    QCOMPARE(s.w->catalogueLookup().getModelNameByIP(QStringLiteral("127.0.0.3")), QStringLiteral("QT-4K750"));
    QCOMPARE(s.w->statusCheck()->clickedIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(s.w->registry()->currentGroup(), QStringLiteral("Wall"));
}

// The status table's menu (a right click on the table) offers its optional
// columns by the names their headers show.
void tst_UserPathStatus::columnMenuNamesTheColumnsAsTheHeaderDoes()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    auto *table = s.w->findChild<QTableView *>(QStringLiteral("tableViewStatus"));
    QVERIFY(table);
    QStringList entries;
    // The menu's entries read as it opens; none is picked (it closes again).
    const auto pick = whenMenuOpens([](QAction *) { return false; },
                                    [&entries](QMenu *menu) {
                                        for (QAction *a : menu->actions())
                                            entries << a->objectName() + QLatin1Char('=') + a->text();
                                    });
    const QPoint pos = table->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, table->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(table->viewport(), &event);
    pick->wait();
    QTRY_VERIFY(!entries.isEmpty());
    QStringList expected;
    for (const QString &entry : qAsConst(entries)) {
        const int column = StatusColumns::columnForActionName(entry.section(QLatin1Char('='), 0, 0));
        QVERIFY2(column >= 0, qPrintable(entry));
        expected << entry.section(QLatin1Char('='), 0, 0) + QLatin1Char('=')
                        + table->model()->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(entries, expected);
    QVERIFY2(entries.join(QLatin1Char('|')).contains(QLatin1String("=Light Hours 1")), qPrintable(entries.join('|')));
}

namespace {
// What the window shows as the name of the projector at `ip`: its tree line,
// its layout tile, its status row, its preview in the blend multi view.
struct ShownNames
{
    QString tree, tile, status, view;
    QString all() const { return QStringList{tree, tile, status, view}.join(QLatin1Char('|')); }
};

ShownNames shownNames(Session &s, const QString &ip)
{
    ShownNames n;
    if (QTreeWidgetItem *line = s.treeItem(ip))
        n.tree = line->text(2);
    for (LayoutPreviewIconWidget *tile : s.w->layoutView()->tiles())
        if (tile->ip() == ip)
            n.tile = tile->name();
    auto *table = s.w->findChild<QTableView *>(QStringLiteral("tableViewStatus"));
    for (int row = 0; row < table->model()->rowCount(); ++row)
        if (table->model()->index(row, StatusColumns::IpAddress).data().toString() == ip)
            n.status = table->model()->index(row, StatusColumns::Name).data().toString();
    if (EdgeMainWidget *page = s.w->findChild<EdgeMainWidget *>())
        if (EdgeMainItem *item = page->multiView()->getItemByIP(ip))
            n.view = item->title();
    return n;
}
} // namespace

// A projector put in the place of another of another model (the same
// address): what was named after the old model takes the new one
// everywhere the window names it, as the status table's model does; a
// projector with a name of its own keeps it.
void tst_UserPathStatus::anotherModelAtTheSameAddressRenamesWhatWasNamedAfterTheOld()
{
    Session s;
    // "127.0.0.2" was named after its model when it was dragged out of "Found".
    const QByteArray list = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                            "Wall,1,,,2,1\n"
                            " ,1,127.0.0.2,QT-4K750,0,0,7000,QT-4K750\n"
                            " ,1,127.0.0.3,Right,1,0,7000,QT-4K750\n";
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750,state=2"), QStringLiteral("127.0.0.3,model=QT-4K750,state=2")},
                    list));
    QVERIFY(s.waitConnected(2));
    UnansweredBoxes boxes;
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY(openBlendTask(s, ip));
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(s, ip).all(),
                              QStringLiteral("QT-4K750|QT-4K750|QT-4K750|127.0.0.2 (QT-4K750)"), 10000);

    // The projector at 127.0.0.2 is now a QL-1080.
    s.sim.stop();
    SimProcess other;
    QVERIFY2(other.startNoTftp({QStringLiteral("--projector"), QStringLiteral("127.0.0.2,model=QL-1080,state=2"),
                                QStringLiteral("--projector"), QStringLiteral("127.0.0.3,model=QT-4K750,state=2")}),
             qPrintable(other.failure()));
    // The user searches the wall's addresses again: the range offered is the wall's.
    QVERIFY(s.openPage(QStringLiteral("Management")));
    QString offered;
    whenDialogOpens([&offered](QWidget *d) {
        const auto spin = [d](const char *name) { return d->findChild<QSpinBox *>(QLatin1String(name))->value(); };
        offered = d->findChild<QLabel *>(QStringLiteral("label_IP1"))->text()
                  + QStringLiteral("%1.%2-%3.%4")
                        .arg(spin("spinBox_IP1_3"))
                        .arg(spin("spinBox_IP1_4"))
                        .arg(spin("spinBox_IP2_3"))
                        .arg(spin("spinBox_IP2_4"));
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    QVERIFY(s.treeMenu(QStringLiteral("Wall"), QStringLiteral("Discover")));
    QTRY_COMPARE_WITH_TIMEOUT(offered, QStringLiteral("127.0.0.2-0.3"), 15000);

    auto *table = s.w->findChild<QTableView *>(QStringLiteral("tableViewStatus"));
    const auto statusModel = [&] {
        for (int row = 0; row < table->model()->rowCount(); ++row)
            if (table->model()->index(row, StatusColumns::IpAddress).data().toString() == ip)
                return table->model()->index(row, StatusColumns::ModelName).data().toString();
        return QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(statusModel(), QStringLiteral("QL-1080"), 30000);
    QVERIFY(s.clickTree(ip));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Blend")));
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(s, ip).all(),
                              QStringLiteral("QL-1080|QL-1080|QL-1080|127.0.0.2 (QL-1080)"), 15000);
    QCOMPARE(shownNames(s, QStringLiteral("127.0.0.3")).tree, QStringLiteral("Right"));
    QCOMPARE(s.w->projectorTree()->getModelByIP(ip), QStringLiteral("QL-1080"));
    // The projector list names it so for the next start too.
    const auto listText = [&s] {
        QFile file(s.w->projectorTree()->projectorFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(listText().contains(QLatin1String("127.0.0.2,QL-1080,0,0,7000,QL-1080")),
                              qPrintable(listText()), 10000);
    QVERIFY2(boxes.none(), qPrintable(boxes.texts()));
}

QTEST_MAIN(tst_UserPathStatus)
#include "tst_userpath_status.moc"
