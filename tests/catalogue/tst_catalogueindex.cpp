// The catalogue's indexed lookups give exactly the answers of a plain scan
// of its table: the reference below reads the table row by row, as the
// lookups did before they had an index. Three shipped models, several
// addresses each, every function name and command key of the files plus
// names in other case, unknown names, empty names and non-ASCII names, also
// after blocks were removed, re-added and values stored.
#include "catalogue/commandcatalogue.h"
#include "catalogue/cataloguecsv.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The lookups as a linear scan of the table.
struct Reference
{
    explicit Reference(const QAbstractItemModel *table)
    {
        // A snapshot of the cells as the views see them; an empty cell reads
        // as an empty text.
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columnCount(); ++c) {
                const QString text = table->index(r, c).data().toString();
                row << (text.isNull() ? QStringLiteral("") : text);
            }
            cells << row;
        }
    }
    QString cell(int r, int c) const { return cells.at(r).value(c, QStringLiteral("")); }
    static QString addressOf(const QString &column0) { return column0.section(QLatin1Char(':'), 0, 0); }
    QList<int> rowsMatching(const QString &key, int keyColumn) const
    {
        const QString id = QString::number(keyColumn) + QLatin1Char('|') + (key.isNull() ? QStringLiteral("<null>") : key);
        auto cached = matches.constFind(id);
        if (cached != matches.constEnd())
            return cached.value();
        QList<int> rows;
        for (int r = 0; r < cells.size(); ++r)
            if (cell(r, keyColumn).compare(key, Qt::CaseInsensitive) == 0)
                rows.append(r);
        matches.insert(id, rows);
        return rows;
    }
    QString itemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn) const
    {
        for (int r : rowsMatching(key, keyColumn))
            if (addressOf(cell(r, 0)) == ip)
                return cell(r, column);
        return QString();
    }
    QString cmdName2opByIP(QString name, const QString &ip) const
    {
        name.remove(QLatin1Char('('));
        name.remove(QLatin1Char(')'));
        return itemByColumnKeyByIP(ip, 2, name, 1);
    }
    QStringList itemListByIP(const QString &key, int keyColumn, const QString &ip) const
    {
        const QList<int> rows = rowsMatching(key, keyColumn);
        if (rows.isEmpty())
            return QStringList() << QString();
        QStringList labels;
        for (int r : rows) {
            if (addressOf(cell(r, 0)) != ip)
                continue;
            const int max = cell(r, 6).toInt();
            for (int i = 0; i <= max; ++i)
                labels.append(cell(r, 7 + i));
        }
        return labels;
    }
    QStringList cmdOp2NameList(const QString &op) const
    {
        const QList<int> rows = rowsMatching(op, 2);
        if (rows.isEmpty())
            return QStringList() << QString();
        QStringList names;
        for (int r : rows)
            names.append(cell(r, 1));
        return names;
    }
    int blockRowCount(const QString &ip) const
    {
        int n = 0;
        for (int r = 0; r < cells.size(); ++r) {
            const QString c = cell(r, 0);
            n += c.contains(QLatin1Char(':')) && addressOf(c) == ip;
        }
        return n;
    }

    QList<QStringList> cells;
    mutable QHash<QString, QList<int>> matches;
};

const QStringList kModels{QStringLiteral("QT-4K750"), QStringLiteral("QX-W9000"), QStringLiteral("QL-1080")};

} // namespace

class TestCatalogueIndex : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void lookupsMatchTheScan_data();
    void lookupsMatchTheScan();
    void fileIsParsedOnce();
    void tableShowsEachAddressItsOwnValues();

private:
    void compareAll(const QString &context);

    QString mPlugin;
    QTemporaryDir mDir;
    QStringList mIps;
    QStringList mNames;
    QStringList mKeys;
    std::unique_ptr<CommandCatalogue> mCat;
};

void TestCatalogueIndex::initTestCase()
{
    QVERIFY(mDir.isValid());
    mPlugin = QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ");
    for (const QString &model : kModels) {
        Catalogue::CsvRows rows;
        QVERIFY2(Catalogue::readCatalogueFile(mPlugin + QLatin1Char('/') + model + QStringLiteral(".csv"), &rows),
                 qPrintable(model));
        for (const QStringList &row : rows) {
            mNames << row.value(1);
            mKeys << row.value(2);
        }
    }
    mNames.removeDuplicates();
    mKeys.removeDuplicates();
    // Other case, parentheses, unknown, empty and non-ASCII names; a key
    // that only a console row holds.
    const QStringList extraNames{QStringLiteral("MODEL NAME"),   QStringLiteral("model name"),
                                 QStringLiteral("(Brightness)"), QStringLiteral("No Such Function"),
                                 QString(),                      QStringLiteral(""),
                                 QStringLiteral("Br\u0131ghtness"), QStringLiteral("\u212Aelvin"),
                                 QStringLiteral("Console Only")};
    mNames += extraNames;
    mKeys += QStringList{QStringLiteral("POWER.ON"), QStringLiteral("Status"), QStringLiteral("no.such.key"),
                         QString(), QStringLiteral("\u017Ftatus"), QStringLiteral("console.only")};
    // Console rows: one plain, one whose category looks like an address
    // prefix, one with non-ASCII text that matches "kelvin" case-insensitively.
    QFile console(mDir.filePath(QStringLiteral("console.csv")));
    QVERIFY(console.open(QIODevice::WriteOnly));
    console.write("Category,Function Name,OP Command,Value\n"
                  "Basic,Console Only,console.only,1\n"
                  "127.0.0.99:Odd,Brightness,odd.bri,7\n");
    console.write(QStringLiteral("Basic,\u212Aelvin,\u017Ftatus,3\n").toUtf8());
    console.close();
}

void TestCatalogueIndex::init()
{
    mCat.reset(new CommandCatalogue);
    mCat->readConsoleFile(mDir.filePath(QStringLiteral("console.csv")), mCat.get());
    mIps.clear();
    for (int i = 0; i < 9; ++i) {
        const QString ip = QStringLiteral("127.0.0.%1").arg(i + 2);
        mIps << ip;
        QVERIFY(mCat->loadBlock(ip, kModels.at(i % 3), mPlugin, {}));
    }
    mIps << QStringLiteral("127.0.0.99") << QStringLiteral("Basic") << QString();
}

void TestCatalogueIndex::compareAll(const QString &context)
{
    const Reference ref(mCat->table());
    for (const QString &ip : qAsConst(mIps)) {
        QCOMPARE(mCat->blockRowCount(ip), ref.blockRowCount(ip));
        for (const QString &name : qAsConst(mNames)) {
            const QString what = context + QLatin1Char(' ') + ip + QStringLiteral(" name ") + name;
            const QString op = mCat->cmdName2opByIP(name, ip);
            const QString refOp = ref.cmdName2opByIP(name, ip);
            QVERIFY2(op == refOp && op.isNull() == refOp.isNull(), qPrintable(what));
            for (int column : {3, 7}) {
                const QString v = mCat->itemByColumnKeyByIP(ip, column, name, 1);
                const QString refV = ref.itemByColumnKeyByIP(ip, column, name, 1);
                QVERIFY2(v == refV && v.isNull() == refV.isNull(), qPrintable(what));
            }
            QCOMPARE(mCat->itemListByIP(name, 1, ip), ref.itemListByIP(name, 1, ip));
        }
        for (const QString &key : qAsConst(mKeys)) {
            const QString what = context + QLatin1Char(' ') + ip + QStringLiteral(" key ") + key;
            const QString v = mCat->itemByColumnKeyByIP(ip, 3, key, 2);
            const QString refV = ref.itemByColumnKeyByIP(ip, 3, key, 2);
            QVERIFY2(v == refV && v.isNull() == refV.isNull(), qPrintable(what));
            QCOMPARE(mCat->itemListByIP(key, 2, ip), ref.itemListByIP(key, 2, ip));
        }
        // A key column without an index: the value column.
        QCOMPARE(mCat->itemByColumnKeyByIP(ip, 1, QStringLiteral("0"), 3), ref.itemByColumnKeyByIP(ip, 1, "0", 3));
    }
    for (const QString &key : qAsConst(mKeys))
        QCOMPARE(mCat->cmdOp2NameList(key), ref.cmdOp2NameList(key));
}

void TestCatalogueIndex::lookupsMatchTheScan_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("as loaded") << "";
    QTest::newRow("middle block removed") << "remove";
    QTest::newRow("removed and loaded again") << "reload";
    QTest::newRow("values stored by replies") << "values";
    QTest::newRow("table edited from outside") << "edit";
    QTest::newRow("console rows appended after the blocks") << "append";
}

void TestCatalogueIndex::lookupsMatchTheScan()
{
    QFETCH(QString, change);
    compareAll(QStringLiteral("before"));
    CommandTable *t = mCat->table();
    if (change == QLatin1String("remove")) {
        mCat->removeBlock(QStringLiteral("127.0.0.5"));
        QCOMPARE(mCat->blockRowCount(QStringLiteral("127.0.0.5")), 0);
        QVERIFY(mCat->blockModel(QStringLiteral("127.0.0.5")).isEmpty());
    } else if (change == QLatin1String("reload")) {
        mCat->removeBlock(QStringLiteral("127.0.0.3"));
        QVERIFY(mCat->loadBlock(QStringLiteral("127.0.0.3"), QStringLiteral("QL-1080"), mPlugin, {}));
        QCOMPARE(mCat->blockModel(QStringLiteral("127.0.0.3")), QStringLiteral("QL-1080"));
    } else if (change == QLatin1String("values")) {
        for (const QString &ip : mIps) {
            QString status = QStringLiteral("2");
            mCat->convertCmdResultValue(ip, QStringLiteral("STATUS"), status, QString());
            QString model = QStringLiteral("X");
            mCat->convertCmdResultValue(ip, QStringLiteral("model"), model, QString());
        }
    } else if (change == QLatin1String("edit")) {
        // Someone renames a function and a key in the table directly.
        const QModelIndexList hits =
            t->match(t->index(0, 1), Qt::DisplayRole, QStringLiteral("Brightness"), -1, Qt::MatchExactly);
        QVERIFY(hits.size() > 2);
        QVERIFY(t->setData(hits.at(1), QStringLiteral("Renamed")));
        QVERIFY(t->setData(t->index(hits.at(2).row(), 2), QStringLiteral("ReKeyed")));
        mNames << QStringLiteral("Renamed");
        mKeys << QStringLiteral("rekeyed");
        t->insertRowTexts(3, {"127.0.0.2:X", "Brightness", "inserted"});
        // A row put into the middle of a block splits it.
        const int middle = mCat->table()->blockRows(QStringLiteral("127.0.0.6")).value(5);
        QVERIFY(middle > 0);
        t->insertRowTexts(middle, {"127.0.0.6:Y", "Model Name", "middle.model", "mid"});
        // A value stored in a block row, then its key column edited.
        const int valueRow = mCat->table()->blockRows(QStringLiteral("127.0.0.8")).value(7);
        QVERIFY(t->setData(t->index(valueRow, 3), QStringLiteral("stored")));
        QVERIFY(t->setData(t->index(valueRow, 1), QStringLiteral("Renamed")));
        QCOMPARE(t->index(valueRow, 3).data().toString(), QStringLiteral("stored"));
        QVERIFY(t->removeRows(middle - 2, 2));
    } else if (change == QLatin1String("append")) {
        t->appendRowTexts({{"Late", "Model Name", "late.model"}, {"127.0.0.4:Late", "Late Name", "power.on"}});
        mNames << QStringLiteral("Late Name");
    }
    compareAll(change);
}

void TestCatalogueIndex::fileIsParsedOnce()
{
    // Blocks loaded after a catalogue file changed on disk get the new file;
    // blocks loaded before keep their rows.
    const QString dir = mDir.filePath(QStringLiteral("plug"));
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/M.csv");
    auto write = [&path](const QByteArray &body) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Category,Function Name,OP Command,Value,Access,Minimum,Maximum,Labels\n" + body);
    };
    write("Picture,Brightness,bri,1,=?,0,9\n");
    QVERIFY(mCat->loadBlock(QStringLiteral("10.0.0.1"), QStringLiteral("M"), dir, {}));
    QVERIFY(mCat->loadBlock(QStringLiteral("10.0.0.2"), QStringLiteral("M"), dir, {}));
    QCOMPARE(mCat->cmdName2opByIP(QStringLiteral("Brightness"), QStringLiteral("10.0.0.2")), QStringLiteral("bri"));
    // A new version of the file (other size) is what later blocks get.
    write("Picture,Brightness,bright.new,1,=?,0,9\n");
    QVERIFY(mCat->loadBlock(QStringLiteral("10.0.0.3"), QStringLiteral("M"), dir, {}));
    QCOMPARE(mCat->cmdName2opByIP(QStringLiteral("Brightness"), QStringLiteral("10.0.0.3")),
             QStringLiteral("bright.new"));
    QCOMPARE(mCat->cmdName2opByIP(QStringLiteral("Brightness"), QStringLiteral("10.0.0.1")), QStringLiteral("bri"));
}

void TestCatalogueIndex::tableShowsEachAddressItsOwnValues()
{
    // What a view of the table shows of a block: the file's rows with the
    // address before the category, nothing past a row's last cell, and the
    // values stored for that address only, though the rows of one model
    // are kept once.
    CommandTable *t = mCat->table();
    QSignalSpy inserted(t, &QAbstractItemModel::rowsInserted);
    const QString ip = QStringLiteral("127.0.0.50");
    const int before = t->rowCount();
    QVERIFY(mCat->loadBlock(ip, kModels.at(1), mPlugin, {}));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), before);
    QCOMPARE(inserted.at(0).at(2).toInt(), t->rowCount() - 1);

    Catalogue::CsvRows rows;
    QVERIFY(Catalogue::readCatalogueFile(mPlugin + QLatin1Char('/') + kModels.at(1) + QStringLiteral(".csv"), &rows));
    QCOMPARE(t->rowCount() - before, rows.size());
    int widest = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &fields = rows.at(i);
        widest = qMax(widest, int(fields.size()));
        for (int c = 0; c < t->columnCount(); ++c) {
            const QVariant shown = t->index(before + i, c).data();
            if (c >= fields.size()) {
                QVERIFY2(!shown.isValid(), qPrintable(QStringLiteral("row %1 column %2").arg(i).arg(c)));
                continue;
            }
            QCOMPARE(shown.toString(), c == 0 ? ip + QLatin1Char(':') + fields.at(0) : fields.at(c));
        }
    }
    QVERIFY(t->columnCount() >= widest);
    QCOMPARE(t->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Function Name"));

    // A reply for one address of a model leaves the other addresses of that
    // model as they were.
    const QString other = QStringLiteral("127.0.0.3"); // same model, loaded in init()
    QCOMPARE(mCat->blockModel(other), kModels.at(1));
    const QString before3 = mCat->valueByIP(other, QStringLiteral("Projector Status"));
    QSignalSpy changed(t, &QAbstractItemModel::dataChanged);
    QString status = QStringLiteral("2");
    mCat->convertCmdResultValue(ip, mCat->cmdName2opByIP(QStringLiteral("Projector Status"), ip), status, kModels.at(1));
    QVERIFY(status.startsWith(QLatin1String("2")));
    QCOMPARE(mCat->valueByIP(ip, QStringLiteral("Projector Status")), status);
    QCOMPARE(mCat->valueByIP(other, QStringLiteral("Projector Status")), before3);
    QVERIFY(!changed.isEmpty());
    const QModelIndex cell = changed.constLast().at(0).toModelIndex();
    QCOMPARE(cell.column(), 3);
    QCOMPARE(cell.data().toString(), status);
    QCOMPARE(t->index(cell.row(), 0).data().toString().section(QLatin1Char(':'), 0, 0), ip);
}

QTEST_GUILESS_MAIN(TestCatalogueIndex)
#include "tst_catalogueindex.moc"
