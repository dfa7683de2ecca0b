// The status table's rows as the projector list, discovery and the registry
// change them: each step of a case is applied to a table of three rows, and
// the rows' addresses, names and the current row are compared after it.
#include <QtTest>

#include <QTableView>

#include "registry/ProjectorRegistry.h"
#include "status/StatusColumns.h"
#include "status/StatusRows.h"
#include "status/TableModelStatus.h"

namespace {

const QStringList kListed = {"127.0.0.2", "127.0.0.3", "127.0.0.4"};

// "add ip", "remove ip", "name ip text", "address old new", "found ip model",
// "forget ip" (the registry forgets it), "connect ip" (the registry adds it
// to the connected list), "connected rows".
void apply(StatusRows &rows, ProjectorRegistry &registry, const QString &step)
{
    const QStringList w = step.split(QLatin1Char(' '));
    const QString &what = w.at(0);
    if (what == "add")
        rows.addRow(w.at(1));
    else if (what == "remove")
        rows.removeRow(w.at(1));
    else if (what == "name")
        rows.showName(w.at(1), w.at(2));
    else if (what == "address")
        rows.changeAddress(w.at(1), w.at(2));
    else if (what == "found")
        rows.showFound(w.at(1), w.at(2));
    else if (what == "forget")
        registry.forget(w.at(1));
    else if (what == "connect")
        registry.addConnected(w.at(1));
    else if (what == "connected")
        rows.addConnectedRows();
    else
        QFAIL(qPrintable("unknown step " + step));
}

QStringList column(const QTableView &view, int c)
{
    QStringList texts;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        texts << view.model()->index(row, c).data(Qt::EditRole).toString();
    return texts;
}

} // namespace

class TestStatusRows : public QObject
{
    Q_OBJECT
private slots:
    void rowsFollowEdits_data();
    void rowsFollowEdits();
    void nothingBeforeSetUp();
    void shownModelsAndNames();
};

void TestStatusRows::rowsFollowEdits_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("current");

    QTest::newRow("added: last row, current") << QStringList{"add 10.0.0.9"}
                                              << (kListed + QStringList{"10.0.0.9"})
                                              << QStringList{"", "", "", ""} << "10.0.0.9";
    QTest::newRow("renamed") << QStringList{"name 127.0.0.3 West", "name 10.0.0.1 Nowhere"} << kListed
                             << QStringList{"", "West", ""} << "127.0.0.2";
    QTest::newRow("address changed, then renamed at the new one")
        << QStringList{"address 127.0.0.3 10.0.0.3", "name 10.0.0.3 East", "name 127.0.0.3 Old"}
        << QStringList{"127.0.0.2", "10.0.0.3", "127.0.0.4"} << QStringList{"", "East", ""} << "127.0.0.2";
    QTest::newRow("removed") << QStringList{"remove 127.0.0.3", "remove 10.0.0.1"}
                             << QStringList{"127.0.0.2", "127.0.0.4"} << QStringList{"", ""} << "127.0.0.2";
    QTest::newRow("forgotten by the registry")
        << QStringList{"connect 127.0.0.4", "forget 127.0.0.4", "forget 10.0.0.1"}
        << QStringList{"127.0.0.2", "127.0.0.3"} << QStringList{"", ""} << "127.0.0.2";
    // The current row gone, the one above it is current.
    QTest::newRow("added, then forgotten") << QStringList{"add 10.0.0.9", "forget 10.0.0.9"} << kListed
                                           << QStringList{"", "", ""} << "127.0.0.4";
    QTest::newRow("found: one row, named after its model")
        << QStringList{"found 10.0.0.5 RQ3310M", "found 10.0.0.5 RQ3310M", "found 127.0.0.2 RM1100"}
        << (kListed + QStringList{"10.0.0.5"}) << QStringList{"RM1100", "", "", "RQ3310M"} << "10.0.0.5";
    QTest::newRow("connected rows, in the registry's order")
        << QStringList{"connect 127.0.0.3", "connect 10.0.0.8", "connect 10.0.0.6", "connected rows",
                       "connected rows"}
        << (kListed + QStringList{"10.0.0.8", "10.0.0.6"}) << QStringList{"", "", "", "", ""} << "10.0.0.6";
}

void TestStatusRows::rowsFollowEdits()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, names);
    QFETCH(QString, current);

    ProjectorRegistry registry;
    QTableView view;
    auto *rows = new StatusRows(&registry, &view);
    rows->setUp(nullptr, kListed);
    QCOMPARE(rows->currentIP(), QStringLiteral("127.0.0.2"));
    for (const QString &step : steps)
        apply(*rows, registry, step);

    QCOMPARE(column(view, StatusColumns::IpAddress), addresses);
    QCOMPARE(column(view, StatusColumns::Name), names);
    QCOMPARE(rows->currentIP(), current);
    for (const QString &ip : addresses)
        QCOMPARE(rows->rowOf(ip).row(), addresses.indexOf(ip));
    QVERIFY(!rows->rowOf(QString()).isValid());
}

// The projector list edits rows from its start, before the table is built:
// nothing is kept of it, and the table starts with the addresses it is
// built with.
void TestStatusRows::nothingBeforeSetUp()
{
    ProjectorRegistry registry;
    QTableView view;
    auto *rows = new StatusRows(&registry, &view);
    registry.addConnected("10.0.0.8");
    for (const QString &step : {"add 10.0.0.9", "name 10.0.0.9 X", "remove 127.0.0.2", "found 10.0.0.5 M",
                                "connected rows", "forget 10.0.0.8"})
        apply(*rows, registry, step);
    QVERIFY(!view.model());
    QVERIFY(!rows->model());
    QCOMPARE(rows->currentIP(), QString());
    QVERIFY(rows->shownModels().isEmpty());

    rows->setUp(nullptr, kListed);
    QCOMPARE(column(view, StatusColumns::IpAddress), kListed);
    QCOMPARE(view.model(), rows->model());
    QVERIFY(rows->delegate());
}

// What a row shows of its projector: the model it reports, and as its name
// the list's name or else that model.
void TestStatusRows::shownModelsAndNames()
{
    ProjectorRegistry registry;
    QTableView view;
    auto *rows = new StatusRows(&registry, &view);
    rows->setUp(nullptr, kListed);
    view.model()->setData(view.model()->index(1, StatusColumns::ModelName), "RM1100");
    QCOMPARE(rows->shownModels(), (QList<QPair<QString, QString>>{
                                      {"127.0.0.2", ""}, {"127.0.0.3", "RM1100"}, {"127.0.0.4", ""}}));
    rows->showNames({{"127.0.0.2", "Left"}});
    QCOMPARE(column(view, StatusColumns::Name), (QStringList{"Left", "RM1100", ""}));
}

QTEST_MAIN(TestStatusRows)
#include "tst_statusrows.moc"
