// "Refresh status" from the ribbon and what the console and the projectors
// see of it; the current projector's lookups after a tree click.
#include "UserPath.h"

#include "consolelog/ConsoleLog.h"
#include "status/StatusColumns.h"

#include <QTableView>

using namespace UserPath;

class tst_UserPathStatus : public QObject
{
    Q_OBJECT
private slots:
    void refreshStatusAsksPowerStateFirst();
    void treeClickMakesTheCurrentProjector();
    void columnMenuNamesTheColumnsAsTheHeaderDoes();
};

void tst_UserPathStatus::refreshStatusAsksPowerStateFirst()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    // The start-up check has ended for both.
    for (const QString &ip : ips)
        QTRY_COMPARE_WITH_TIMEOUT(s.w->mCheckStatusState.value(ip), 5, 20000);
    QMap<QString, int> seen;
    for (const QString &ip : ips)
        seen[ip] = s.received(ip).size();
    // The check state of each projector as the refresh reaches it, and after.
    QMap<QString, QPair<int, int>> marks;
    const auto refreshOne = s.w->mProjectHooks.refreshAddressStatus;
    QVERIFY(refreshOne);
    s.w->mProjectHooks.refreshAddressStatus = [&s, &marks, refreshOne](const QString &ip) {
        const int before = s.w->mCheckStatusState.value(ip);
        refreshOne(ip);
        marks[ip] = qMakePair(before, s.w->mCheckStatusState.value(ip));
    };

    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Refresh status")));
    for (const QString &ip : ips) {
        // A check that has ended stays ended; one still running (a poll tick
        // may have started one meanwhile) waits for this refresh.
        QTRY_VERIFY_WITH_TIMEOUT(marks.contains(ip), 10000);
        QCOMPARE(marks.value(ip).second, marks.value(ip).first == 5 ? 5 : 3);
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
    QTRY_COMPARE_WITH_TIMEOUT(s.w->getSelectedIP(), QStringLiteral("127.0.0.2"), 10000);
    // Lookups without an address answer for the projector the user chose.
    QVERIFY(!s.w->cmdName2opCurrentIP(QStringLiteral("(Projector Status)")).isEmpty());
    QVERIFY(!s.w->getCMDitemByColumnKey(2, QStringLiteral("Projector Status"), 1).isEmpty());
    // A model known only from discovery still names the projector.
    QCOMPARE(s.w->getModelNameByIP(QStringLiteral("127.0.0.3")), QStringLiteral("QT-4K750"));
    QCOMPARE(s.w->clickedIP, QStringLiteral("127.0.0.2"));
    QCOMPARE(s.w->currentGroupName, QStringLiteral("Wall"));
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

QTEST_MAIN(tst_UserPathStatus)
#include "tst_userpath_status.moc"
