#include "catalogue/commandcatalogue.h"

#include "catalogue/modelref.h"
#include "log/QsLog.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>
#include <iterator>

namespace {

const QString &emptyText()
{
    static const QString text = QStringLiteral("");
    return text;
}

QList<QStandardItem *> makeRow(const QStringList &fields)
{
    QList<QStandardItem *> items;
    items.reserve(fields.size());
    for (const QString &field : fields)
        items.append(new QStandardItem(field));
    return items;
}

// Plain ASCII texts compare case-insensitively exactly when their ASCII
// lower-case forms are equal; anything else is compared one by one.
bool isAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString asciiLower(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            return text.toLower();
    }
    return text;
}

int keySlot(int keyColumn)
{
    return keyColumn == CommandCatalogue::ColFunction ? 0 : keyColumn == CommandCatalogue::ColOp ? 1 : -1;
}

QString withoutParentheses(QString name)
{
    name.remove(QLatin1Char('('));
    name.remove(QLatin1Char(')'));
    return name;
}

} // namespace

CommandCatalogue::CommandCatalogue(QObject *parent) : QObject(parent) {}

// ------------------------------------------------------------------ index

void CommandCatalogue::watchTable()
{
    // Appended rows are indexed as they come; any other change of rows or of
    // the key columns makes the next lookup rebuild the index.
    connect(mTable, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        if (parent.isValid() || mBulkInsert)
            return;
        if (mIndexValid && first == mIndexedRows)
            indexRows(first, last);
        else
            invalidateIndex();
    });
    connect(mTable, &QAbstractItemModel::rowsRemoved, this, [this] { invalidateIndex(); });
    connect(mTable, &QAbstractItemModel::rowsMoved, this, [this] { invalidateIndex(); });
    connect(mTable, &QAbstractItemModel::modelReset, this, [this] { invalidateIndex(); });
    connect(mTable, &QAbstractItemModel::layoutChanged, this, [this] { invalidateIndex(); });
    connect(mTable, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex &, int first, int) {
        if (first <= ColOp)
            invalidateIndex();
    });
    connect(mTable, &QAbstractItemModel::columnsRemoved, this, [this](const QModelIndex &, int first, int) {
        if (first <= ColOp)
            invalidateIndex();
    });
    connect(mTable, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                if (!mBulkInsert && topLeft.column() <= ColOp && bottomRight.column() >= ColCategory)
                    invalidateIndex();
            });
    connect(mTable, &QObject::destroyed, this, [this, table = mTable] {
        if (mTable != table)
            return;
        mTable = nullptr;
        invalidateIndex();
    });
}

void CommandCatalogue::invalidateIndex()
{
    mIndexValid = false;
}

void CommandCatalogue::ensureIndex() const
{
    if (mIndexValid)
        return;
    for (KeyIndex &k : mAllKeys)
        k = KeyIndex();
    mByAddress.clear();
    mIndexedRows = 0;
    mIndexValid = true;
    if (mTable && mTable->rowCount() > 0)
        indexRows(0, mTable->rowCount() - 1);
}

void CommandCatalogue::indexRows(int first, int last) const
{
    for (int r = first; r <= last; ++r) {
        const QString column0 = cell(r, ColCategory);
        AddressRows &address = mByAddress[addressOf(column0)];
        address.all.append(r);
        if (column0.contains(QLatin1Char(':')))
            address.block.append(r);
        for (int column : {int(ColFunction), int(ColOp)}) {
            const int slot = keySlot(column);
            const QString text = cell(r, column);
            if (!isAscii(text)) {
                mAllKeys[slot].odd.append(r);
                address.keys[slot].odd.append(r);
                continue;
            }
            QString folded = asciiLower(text);
            auto shared = mFolded.constFind(folded);
            if (shared == mFolded.constEnd())
                shared = mFolded.insert(folded, folded);
            mAllKeys[slot].rows[shared.value()].append(r);
            address.keys[slot].rows[shared.value()].append(r);
        }
    }
    mIndexedRows = last + 1;
}

QVector<int> CommandCatalogue::matchesIn(const KeyIndex &index, const QString &key, int keyColumn) const
{
    QVector<int> rows;
    if (isAscii(key))
        rows = index.rows.value(asciiLower(key));
    if (index.odd.isEmpty())
        return rows;
    // A few rows with other letters: merged in table order.
    QVector<int> odd;
    for (int r : index.odd)
        if (cell(r, keyColumn).compare(key, Qt::CaseInsensitive) == 0)
            odd.append(r);
    if (odd.isEmpty())
        return rows;
    QVector<int> merged;
    merged.reserve(rows.size() + odd.size());
    std::merge(rows.cbegin(), rows.cend(), odd.cbegin(), odd.cend(), std::back_inserter(merged));
    return merged;
}

const CommandCatalogue::AddressRows *CommandCatalogue::addressRows(const QString &ip) const
{
    if (!mTable)
        return nullptr;
    ensureIndex();
    const auto address = mByAddress.constFind(ip);
    return address == mByAddress.constEnd() ? nullptr : &address.value();
}

QVector<int> CommandCatalogue::rowsAt(const QString &ip, const QString &key, int keyColumn) const
{
    QVector<int> rows;
    const AddressRows *address = addressRows(ip);
    if (!address)
        return rows;
    const int slot = keySlot(keyColumn);
    if (slot >= 0 && isAscii(key))
        return matchesIn(address->keys[slot], key, keyColumn);
    for (int r : address->all)
        if (cell(r, keyColumn).compare(key, Qt::CaseInsensitive) == 0)
            rows.append(r);
    return rows;
}

QStandardItemModel *CommandCatalogue::readConsoleFile(const QString &path, QObject *tableParent)
{
    if (mTable)
        disconnect(mTable, nullptr, this, nullptr);
    mTable = new QStandardItemModel(tableParent ? tableParent : this);
    invalidateIndex();
    watchTable();
    mBlockModel.clear();
    mTable->setHorizontalHeaderLabels(QStringList()
                                      << QStringLiteral("IP:Category") << QStringLiteral("Function Name")
                                      << QStringLiteral("OP Command") << QStringLiteral("Value"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return mTable;
    Catalogue::QuotedCsvReader reader;
    reader.parse(file.readAll());
    if (!reader.problem().isEmpty()) {
        LOG_ERROR() << "Command file" << path << ":" << reader.problem();
    }
    const Catalogue::CsvRows rows = reader.takeRows();
    for (const QStringList &row : rows)
        mTable->appendRow(makeRow(row));
    return mTable;
}

bool CommandCatalogue::isSafeFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && !name.contains(QChar(0))
           && !Catalogue::isUpdateTagFile(name);
}

QString CommandCatalogue::catalogueFileForModel(const QString &pluginDir, const QString &model,
                                                const QMap<QString, QString> &modelMap)
{
    if (!isSafeFileName(model))
        return QString();
    const QString own = pluginDir + QLatin1Char('/') + model + QStringLiteral(".csv");
    if (QFileInfo(own).isFile())
        return own;
    qDebug() << "CSV file not exists: " << own;
    const QString mapped = modelMap.value(model);
    if (!isSafeFileName(mapped))
        return QString();
    const QString path = pluginDir + QLatin1Char('/') + mapped;
    qDebug() << "New CSV file: " << path;
    return QFileInfo(path).isFile() ? path : QString();
}

bool CommandCatalogue::loadBlock(const QString &ip, const QString &model, const QString &pluginDir,
                                 const QMap<QString, QString> &modelMap)
{
    if (!mTable || model.isEmpty())
        return false;
    if (hasBlock(ip))
        return false;
    if (!isSafeFileName(model)) {
        LOG_ERROR() << "Add CSV FAIL:" << "model name" << model << "of" << ip << "is not a catalogue name";
        return false;
    }
    const QString path = catalogueFileForModel(pluginDir, model, modelMap);
    qDebug() << "loadBlock" << ip << model << modelMap.value(model) << path;
    if (path.isEmpty()) {
        LOG_ERROR() << "Add CSV FAIL:" << pluginDir + QLatin1Char('/') + model + QStringLiteral(".csv")
                    << "(no catalogue for model" << model << ")";
        return false;
    }
    // The whole file is read before the first row goes into the table and
    // nothing yields in between, so a block is never seen half loaded and two
    // loads of one address cannot interleave.
    QString error;
    const ParsedFile *file = parsedFile(path, &error);
    if (!file) {
        LOG_ERROR() << "Add CSV FAIL:" << path << error;
        return false;
    }
    for (const QString &problem : file->problems) {
        LOG_ERROR() << "Catalogue" << path << ":" << problem;
    }
    appendBlock(ip, file->rows);
    mBlockModel.insert(ip, model);
    LOG_INFO() << "Add CSV:" << path;
    return true;
}

void CommandCatalogue::appendBlock(const QString &ip, const Catalogue::CsvRows &rows)
{
    if (rows.isEmpty())
        return;
    // The whole block goes in as one insertion: rows appended one by one
    // would each make the views and filters beside the table catch up with
    // a table of tens of thousands of rows.
    int columns = mTable->columnCount();
    for (const QStringList &fields : rows)
        columns = qMax(columns, fields.size());
    if (columns > mTable->columnCount())
        mTable->setColumnCount(columns);
    const int first = mTable->rowCount();
    const int last = first + rows.size() - 1;
    mBulkInsert = true;
    mTable->insertRows(first, rows.size());
    {
        // The texts are shared with the parsed file (and so with every other
        // address of the model); only column 0 is the address's own.
        const QString prefix = ip + QLatin1Char(':');
        const QSignalBlocker quiet(mTable);
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList &fields = rows.at(i);
            for (int c = 0; c < fields.size(); ++c)
                mTable->setItem(first + i, c, new QStandardItem(c == 0 ? prefix + fields.at(0) : fields.at(c)));
        }
    }
    emit mTable->dataChanged(mTable->index(first, 0), mTable->index(last, columns - 1));
    mBulkInsert = false;
    if (mIndexValid && first == mIndexedRows)
        indexRows(first, last);
    else
        invalidateIndex();
}

const CommandCatalogue::ParsedFile *CommandCatalogue::parsedFile(const QString &path, QString *error)
{
    // A file is parsed once; it is read again only when it changed on disk
    // (a plug-in update replaces the files while the program runs).
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    auto it = mParsed.find(path);
    if (it != mParsed.end() && it->modified == modified && it->size == size)
        return &it.value();
    ParsedFile parsed;
    if (!Catalogue::readCatalogueFile(path, &parsed.rows, error, &parsed.problems)) {
        mParsed.remove(path);
        return nullptr;
    }
    parsed.modified = modified;
    parsed.size = size;
    return &mParsed.insert(path, parsed).value();
}

QString CommandCatalogue::blockModel(const QString &ip) const
{
    return hasBlock(ip) ? mBlockModel.value(ip) : QString();
}

QString CommandCatalogue::addressOf(const QString &column0)
{
    return column0.section(QLatin1Char(':'), 0, 0);
}

QList<int> CommandCatalogue::blockRows(const QString &ip) const
{
    QList<int> rows;
    const AddressRows *address = addressRows(ip);
    if (!address)
        return rows;
    rows.reserve(address->block.size());
    for (int r : address->block)
        rows.append(r);
    return rows;
}

void CommandCatalogue::removeBlock(const QString &ip)
{
    const QList<int> rows = blockRows(ip);
    // Runs of neighbouring rows go in one step each (a block is one run).
    int i = rows.size() - 1;
    while (i >= 0) {
        int first = i;
        while (first > 0 && rows.at(first - 1) == rows.at(first) - 1)
            --first;
        mTable->removeRows(rows.at(first), rows.at(i) - rows.at(first) + 1);
        i = first - 1;
    }
    if (!rows.isEmpty())
        mBlockModel.remove(ip);
}

bool CommandCatalogue::hasBlock(const QString &ip) const
{
    return !blockRows(ip).isEmpty();
}

int CommandCatalogue::blockRowCount(const QString &ip) const
{
    return blockRows(ip).size();
}

QString CommandCatalogue::cell(int row, int column) const
{
    const QStandardItem *item = mTable ? mTable->item(row, column) : nullptr;
    if (!item || item->text().isNull())
        return emptyText();
    return item->text();
}

QList<int> CommandCatalogue::rowsMatching(const QString &key, int keyColumn) const
{
    QList<int> rows;
    if (!mTable)
        return rows;
    const int slot = keySlot(keyColumn);
    if (slot >= 0 && isAscii(key)) {
        ensureIndex();
        const QVector<int> found = matchesIn(mAllKeys[slot], key, keyColumn);
        rows.reserve(found.size());
        for (int r : found)
            rows.append(r);
        return rows;
    }
    for (int r = 0; r < mTable->rowCount(); ++r) {
        if (cell(r, keyColumn).compare(key, Qt::CaseInsensitive) == 0)
            rows.append(r);
    }
    return rows;
}

bool CommandCatalogue::anyRowMatches(const QString &key, int keyColumn) const
{
    if (!mTable)
        return false;
    const int slot = keySlot(keyColumn);
    if (slot < 0 || !isAscii(key))
        return !rowsMatching(key, keyColumn).isEmpty();
    ensureIndex();
    if (mAllKeys[slot].rows.contains(asciiLower(key)))
        return true;
    for (int r : mAllKeys[slot].odd)
        if (cell(r, keyColumn).compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString CommandCatalogue::itemByColumnKeyByIP(const QString &ip, int column, const QString &key,
                                              int keyColumn) const
{
    const QVector<int> rows = rowsAt(ip, key, keyColumn);
    return rows.isEmpty() ? QString() : cell(rows.first(), column);
}

QString CommandCatalogue::itemByColumnKey(int column, const QString &key, int keyColumn) const
{
    if (!anyRowMatches(key, keyColumn))
        return QString();
    const QString ip = mStatusRowIp ? mStatusRowIp() : QString();
    const QVector<int> rows = rowsAt(ip, key, keyColumn);
    if (rows.isEmpty())
        return QString();
    const int r = rows.first();
    const QString result = cell(r, column);
    qDebug() << cell(r, ColCategory) << "Found" << key << column << "=" << result;
    return result;
}

QString CommandCatalogue::valueByIP(const QString &ip, const QString &name) const
{
    return itemByColumnKeyByIP(ip, ColValue, name, ColFunction);
}

QString CommandCatalogue::cmdName2opByIP(const QString &name, const QString &ip) const
{
    const QString function = withoutParentheses(name);
    const QVector<int> rows = rowsAt(ip, function, ColFunction);
    if (!rows.isEmpty())
        return cell(rows.first(), ColOp);
    if (!anyRowMatches(function, ColFunction))
        qDebug() << "FuncName Not Found!" << function << ip;
    return QString();
}

QString CommandCatalogue::cmdName2opCurrentIP(const QString &name) const
{
    const QString ip = selectedIp();
    if (name.startsWith(QLatin1Char('(')) && name.endsWith(QLatin1Char(')')) && name.size() >= 2) {
        const QString key = cmdName2opByIP(name.mid(1, name.size() - 2), ip);
        return key.isNull() ? QString() : key.trimmed();
    }
    qDebug() << "!!! FuncName no ( ) " << name;
    return emptyText();
}

QString CommandCatalogue::cmdName2queryByIP(const QString &name, const QString &ip) const
{
    const QString key = cmdName2opByIP(name, ip);
    if (!key.isNull())
        return QStringLiteral("op ") + key + QStringLiteral(" ?");
    if (name == QLatin1String("Model Name"))
        return QStringLiteral("op model ?");
    return QString();
}

QStringList CommandCatalogue::itemListByIP(const QString &key, int keyColumn, const QString &ip) const
{
    if (!anyRowMatches(key, keyColumn))
        return QStringList() << QString();
    QStringList labels;
    for (int r : rowsAt(ip, key, keyColumn)) {
        const int max = cell(r, ColMax).toInt();
        for (int i = 0; i <= max; ++i)
            labels.append(cell(r, ColFirstLabel + i));
    }
    return labels;
}

QStringList CommandCatalogue::itemList(const QString &key, int keyColumn) const
{
    if (!anyRowMatches(key, keyColumn))
        return QStringList() << QString();
    return itemListByIP(key, keyColumn, mTreeIp ? mTreeIp() : QString());
}

QStringList CommandCatalogue::cmdOp2NameList(const QString &op) const
{
    const QList<int> rows = rowsMatching(op, ColOp);
    if (rows.isEmpty())
        return QStringList() << QString();
    QStringList names;
    for (int r : rows)
        names.append(cell(r, ColFunction));
    return names;
}

QString CommandCatalogue::fifthsRuleModelFragment()
{
    return QStringLiteral("QL-10");
}

void CommandCatalogue::convertCmdResultValue(const QString &ip, const QString &op, QString &value,
                                             const QString &currentModel)
{
    for (int r : rowsAt(ip, op, ColOp)) {
        const QString access = cell(r, ColAccess);
        const int max = cell(r, ColMax).toInt();

        bool hasList = !cell(r, ColFirstLabel).isEmpty();
        for (int c = ColFirstLabel + 1; !hasList && c <= ColFirstLabel + max; ++c) {
            QString label = cell(r, c);
            if (label == QLatin1String("\r\n"))
                break;
            if (label.endsWith(QLatin1String("\r\n")))
                label.chop(2);
            hasList = !label.isEmpty();
        }
        const bool readable = access.contains(QLatin1Char('?'));
        const bool convert = readable && hasList && value != QLatin1String("NA");

        if (convert && currentModel.contains(fifthsRuleModelFragment())) {
            const QString powerOffKey = cmdName2opByIP(QStringLiteral("Auto PowerOff"), ip);
            if (!powerOffKey.isEmpty() && op.contains(powerOffKey, Qt::CaseInsensitive))
                value = QString::number(value.toInt() / 5);
        }
        if (convert) {
            // Only a number names a list entry; any other text is kept as sent.
            bool isNumber = false;
            const int n = value.toInt(&isNumber);
            if (isNumber && n >= 0 && n <= max)
                value += QStringLiteral(" [") + cell(r, ColFirstLabel + n) + QLatin1Char(']');
        }
        QStandardItem *item = mTable->item(r, ColValue);
        if (!item) {
            item = new QStandardItem;
            mTable->setItem(r, ColValue, item);
        }
        item->setText(value);
    }
}

// --- model properties ---------------------------------------------------------

bool CommandCatalogue::opPresent(const QString &name, const QString &ip) const
{
    return !cmdName2opByIP(name, ip).isEmpty();
}

QString CommandCatalogue::modelNameByIP(const QString &ip) const
{
    const QString name = valueByIP(ip, QStringLiteral("Model Name"));
    if (!name.isEmpty())
        return name;
    return mDiscoveredModel ? mDiscoveredModel(ip) : QString();
}

bool CommandCatalogue::isModelFamilyMKII(const QString &ip) const
{
    return valueByIP(ip, QStringLiteral("Model Family")) == QLatin1String("MKII");
}

bool CommandCatalogue::isModelFamilyK1(const QString &ip) const
{
    return valueByIP(ip, QStringLiteral("Model Family")) == QLatin1String("K1");
}

bool CommandCatalogue::isTiAsic7451(const QString &ip) const
{
    return valueByIP(ip, QStringLiteral("TI ASIC")) == QLatin1String("7451");
}

QString CommandCatalogue::iChip(const QString &ip) const
{
    const QString chip = valueByIP(ip, QStringLiteral("I Chip"));
    return chip.isNull() ? emptyText() : chip;
}

int CommandCatalogue::dctVersion(const QString &ip) const
{
    return valueByIP(ip, QStringLiteral("DCT Version")).section(QLatin1Char('['), 0, 0).trimmed().toInt();
}

int CommandCatalogue::dctType(const QString &ip, int width, int height) const
{
    int type = (width == 3840 && (height == 2160 || height == 2400)) ? 3 : 1;
    if (iChip(ip).contains(QLatin1String("472")) && width == 1920 && (height == 1200 || height == 1080))
        type = 4;
    return type;
}

QString CommandCatalogue::cmdLeadingByIP(const QString &ip) const
{
    const QString value = valueByIP(ip, QStringLiteral("Leading"));
    if (value == QLatin1String("*"))
        return QStringLiteral("*");
    if (value == QLatin1String("&"))
        return QStringLiteral("&%1.").arg(ip);
    return QStringLiteral("op ");
}

QSize CommandCatalogue::nativeResolution(const QString &ip) const
{
    if (opPresent(QStringLiteral("Signal Format"), ip)) {
        const QString value = valueByIP(ip, QStringLiteral("Signal Format"));
        bool ok = false;
        const int width = value.section(QLatin1Char('x'), 0, 0).toInt(&ok);
        if (ok && width == 3840)
            return QSize(3840, 2160);
    }
    return QSize(1920, 1200);
}

int CommandCatalogue::smoothPictureValue(const QString &ip) const
{
    if (!opPresent(QStringLiteral("Smooth Picture"), ip))
        return -1;
    bool ok = false;
    const int value = valueByIP(ip, QStringLiteral("Smooth Picture"))
                          .section(QLatin1Char('['), 0, 0)
                          .trimmed()
                          .toInt(&ok);
    return ok ? value : -1;
}

QString CommandCatalogue::customPowerLevelOp(const QString &ip) const
{
    const QString op = cmdName2opByIP(QStringLiteral("Custom PowerLevel"), ip);
    return op.isNull() ? emptyText() : op;
}

QString CommandCatalogue::colorTemperatureOp(const QString &ip) const
{
    const QString op = cmdName2opByIP(QStringLiteral("ColorTemperature"), ip);
    return op.isNull() ? emptyText() : op;
}

QStringList CommandCatalogue::colorTemperatureList(const QString &ip) const
{
    const QString op = colorTemperatureOp(ip);
    if (op.isEmpty()) // an empty key would match every row without a command
        return QStringList();
    return itemListByIP(op, ColOp, ip);
}

bool CommandCatalogue::hasCustomWarpCmd(const QString &ip) const
{
    return opPresent(QStringLiteral("Custom Warp"), ip);
}

bool CommandCatalogue::hasLensUp3Cmd(const QString &ip) const
{
    return opPresent(QStringLiteral("Lens Up 3"), ip);
}

bool CommandCatalogue::hasLensZoomIn3Cmd(const QString &ip) const
{
    return opPresent(QStringLiteral("Lens ZoomIn 3"), ip);
}

bool CommandCatalogue::hasLensFocusNear3Cmd(const QString &ip) const
{
    return opPresent(QStringLiteral("Lens FocusNear 3"), ip);
}

static QString colourName(char colour)
{
    switch (colour) {
    case 'r': return QStringLiteral("Red");
    case 'g': return QStringLiteral("Green");
    case 'b': return QStringLiteral("Blue");
    case 'c': return QStringLiteral("Cyan");
    case 'm': return QStringLiteral("Magenta");
    case 'y': return QStringLiteral("Yellow");
    default: return QString();
    }
}

static QString hsgOp(const CommandCatalogue *catalogue, const QString &ip, const QString &function)
{
    if (function.isEmpty())
        return QStringLiteral("");
    const QString op = catalogue->cmdName2opByIP(function, ip);
    return op.isNull() ? QStringLiteral("") : op;
}

QString CommandCatalogue::hsgHueOp(const QString &ip, char colour) const
{
    const QString c = colourName(colour);
    return hsgOp(this, ip, c.isEmpty() ? QString() : QStringLiteral("HSG %1 Hue").arg(c));
}

QString CommandCatalogue::hsgSaturationOp(const QString &ip, char colour) const
{
    const QString c = colourName(colour);
    return hsgOp(this, ip, c.isEmpty() ? QString() : QStringLiteral("HSG %1 Saturation").arg(c));
}

QString CommandCatalogue::hsgGainOp(const QString &ip, char colour) const
{
    const QString c = colourName(colour);
    return hsgOp(this, ip, c.isEmpty() ? QString() : QStringLiteral("HSG %1 Gain").arg(c));
}

QString CommandCatalogue::hsgWhiteGainOp(const QString &ip, char colour) const
{
    const bool primary = colour == 'r' || colour == 'g' || colour == 'b';
    return hsgOp(this, ip, primary ? QStringLiteral("HSG White %1Gain").arg(colourName(colour)) : QString());
}
