/*
 * Presents one flat item model whose rows are stored in segments. A segment either owns its cells
 * or refers to a range of a parsed block that several addresses share, adding only its address and
 * its own Value texts. locate() turns a table row into a segment and a local row, and cellOf()
 * reads a cell from either kind. After the segments change, restructured() has to renumber them
 * and mark the key index stale; the next lookup rebuilds it in ensureIndex(). Lookups return table
 * rows in ascending order.
 */
#include "catalogue/commandtable.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

constexpr int ColValue = 3;

const QString &emptyText()
{
    static const QString text = QStringLiteral("");
    return text;
}

// Splits texts the hash can handle from those it cannot: for ASCII, lower-casing and a
// case-insensitive comparison always agree, while beyond it they can differ.
bool isAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Meant for ASCII texts. One without capitals is returned as it is, which spares a conversion.
QString asciiLower(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            return text.toLower();
    }
    return text;
}

// Index slot of a key column: 0 function name, 1 command key, -1 none.
int keySlot(int keyColumn)
{
    return keyColumn == 1 ? 0 : keyColumn == 2 ? 1 : -1;
}

// Non-ASCII texts go to the odd list, whose rows are compared one by one during a lookup. Rows
// must be added in ascending order to keep each list sorted.
void addToIndex(Catalogue::KeyIndex &index, const QString &text, int row)
{
    if (isAscii(text))
        index.rows[asciiLower(text)].append(row);
    else
        index.odd.append(row);
}

bool sameKey(const QString &text, const QString &key)
{
    return text.compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

namespace Catalogue {

// Row numbers in the index count from the start of the block, not of the table, which lets one
// index serve every address. A row too short to have a key cell is indexed under the empty text.
// The block is handed out as const because its users share it.
std::shared_ptr<const SharedBlock> makeSharedBlock(const CsvRows &rows)
{
    auto block = std::make_shared<SharedBlock>();
    block->rows = rows;
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList &fields = rows.at(r);
        block->columns = qMax(block->columns, int(fields.size()));
        addToIndex(block->keys[0], fields.value(1, emptyText()), r);
        addToIndex(block->keys[1], fields.value(2, emptyText()), r);
    }
    return block;
}

} // namespace Catalogue

CommandTable::CommandTable(QObject *parent) : QAbstractTableModel(parent) {}

// "A:Lamp" gives "A"; a text without a colon is returned whole.
QString CommandTable::addressOf(const QString &column0)
{
    return column0.section(QLatin1Char(':'), 0, 0);
}

// ------------------------------------------------------------------ cells

int CommandTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mRows;
}

int CommandTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mColumns;
}

bool CommandTable::locate(int row, int *segment, int *local) const
{
    if (row < 0 || row >= mRows)
        return false;
    // Finds the last segment that starts at or before the row. With starts 0, 10 and 25, row 12
    // gives segment 1 and local row 2. The starts must be current, so restructured() has to follow
    // any change in segment sizes.
    const auto it = std::upper_bound(mStarts.cbegin(), mStarts.cend(), row);
    int s = int(it - mStarts.cbegin()) - 1;
    // Empty segments share their start with the next one.
    while (mSegments.at(s).size() <= row - mStarts.at(s))
        ++s;
    *segment = s;
    *local = row - mStarts.at(s);
    return true;
}

// present tells a missing cell from an empty one. In owned rows a null string marks a missing
// cell; in shared rows it is a column past the end of the row. The Value column of a shared
// segment comes from the segment, never from the block.
QString CommandTable::cellOf(const Segment &s, int local, int column, bool *present) const
{
    *present = false;
    if (!s.shared) {
        const QString &text = s.cells.at(local).value(column);
        *present = !text.isNull();
        return text;
    }
    if (column == ColValue) {
        const QString &value = s.values.at(local);
        *present = !value.isNull();
        return value;
    }
    const QStringList &fields = s.shared->rows.at(s.begin + local);
    if (column < 0 || column >= fields.size())
        return QString();
    *present = true;
    // The address is put in front on reading, so the shared rows stay free of it: category "Lamp"
    // reads "A:Lamp" at address A.
    return column == 0 ? s.ip + QLatin1Char(':') + fields.at(0) : fields.at(column);
}

// Never returns null, even for a row out of range. data() differs: it gives an invalid QVariant
// for a missing cell.
QString CommandTable::text(int row, int column) const
{
    int s = 0;
    int local = 0;
    if (!locate(row, &s, &local))
        return emptyText();
    bool present = false;
    const QString text = cellOf(mSegments.at(s), local, column, &present);
    return text.isNull() ? emptyText() : text;
}

QVariant CommandTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    int s = 0;
    int local = 0;
    if (!locate(index.row(), &s, &local))
        return QVariant();
    bool present = false;
    const QString text = cellOf(mSegments.at(s), local, index.column(), &present);
    return present ? QVariant(text) : QVariant();
}

bool CommandTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    int s = 0;
    int local = 0;
    if (!locate(index.row(), &s, &local))
        return false;
    const int column = index.column();
    // Values belong to one address. Writing them to the segment leaves the block untouched, so
    // other projectors of the same model do not see the change.
    if (mSegments.at(s).shared && column == ColValue) {
        mSegments[s].values[local] = value.toString();
    } else {
        // Any other column would alter the shared block, so the whole segment first becomes owned
        // rows.
        if (mSegments.at(s).shared)
            ownRows(s);
        QStringList &cells = mSegments[s].cells[local];
        // The cells filled in up to the column are null and therefore still count as missing.
        while (cells.size() <= column)
            cells.append(QString());
        cells[column] = value.toString();
        // Only the address, function and command columns feed the key index, so storing a Value
        // does not cost a rebuild.
        if (column <= 2)
            mIndexValid = false;
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags CommandTable::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant CommandTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
        && section < mHeader.size() && mHeader.at(section).isValid()) {
        // Header texts are kept as given and shown in the user's language.
        if (role == Qt::DisplayRole && mHeader.at(section).type() == QVariant::String)
            return QCoreApplication::translate("CmdWidget", mHeader.at(section).toString().toUtf8().constData());
        return mHeader.at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool CommandTable::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    // A header beyond the last column widens the table, which is how setHeaderLabels() gives an
    // empty table its columns.
    growColumns(section + 1);
    if (mHeader.size() <= section)
        mHeader.resize(section + 1);
    mHeader[section] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

void CommandTable::setHeaderLabels(const QStringList &labels)
{
    for (int c = 0; c < labels.size(); ++c)
        setHeaderData(c, Qt::Horizontal, labels.at(c));
}

// The column count only ever grows. Call it before beginInsertRows(), because the model's begin
// and end calls must not be nested.
void CommandTable::growColumns(int columns)
{
    if (columns <= mColumns)
        return;
    beginInsertColumns(QModelIndex(), mColumns, columns - 1);
    mColumns = columns;
    endInsertColumns();
}

// ------------------------------------------------------------------ rows

void CommandTable::restructured()
{
    // Segment sizes 3, 0 and 4 give starts 0, 3 and 3, and seven rows in all.
    mStarts.resize(mSegments.size());
    int row = 0;
    for (int s = 0; s < mSegments.size(); ++s) {
        mStarts[s] = row;
        row += mSegments.at(s).size();
    }
    mRows = row;
    mIndexValid = false;
}

// Returns the segment that begins exactly at the row, cutting one in two if needed, or the segment
// count for a row at or past the end. A cut changes storage but no visible row, so it needs no
// model signals. It does raise the indexes of later segments.
int CommandTable::segmentAt(int row)
{
    if (row >= mRows)
        return mSegments.size();
    int s = 0;
    int local = 0;
    locate(row, &s, &local);
    if (local == 0)
        return s;
    // The tail is copied before the head is shortened. Cutting a shared range 0 to 10 at local row
    // 4 leaves 0 to 4 and 4 to 10, ends excluded, and the Value texts are divided at the same
    // place.
    Segment tail = mSegments.at(s);
    Segment &head = mSegments[s];
    if (head.shared) {
        head.end = head.begin + local;
        head.values.resize(local);
        tail.begin = head.end;
        tail.values.remove(0, local);
    } else {
        head.cells.resize(local);
        tail.cells.remove(0, local);
    }
    // The insertion can move the segments in memory, so the head reference must not be used after
    // it.
    mSegments.insert(s + 1, tail);
    restructured();
    return s + 1;
}

// Turns a shared range into owned cells, with the address and current values written in. The
// number of rows stays the same, so the starts remain right and only the index has to be rebuilt.
void CommandTable::ownRows(int segment)
{
    Segment &s = mSegments[segment];
    QVector<QStringList> cells;
    cells.reserve(s.size());
    for (int local = 0; local < s.size(); ++local) {
        QStringList row;
        // A row shorter than four fields is still copied up to the Value column, otherwise a value
        // stored for it would be lost.
        const int columns = qMax(int(s.shared->rows.at(s.begin + local).size()), ColValue + 1);
        for (int c = 0; c < columns; ++c) {
            bool present = false;
            const QString text = cellOf(s, local, c, &present);
            row.append(present ? text : QString());
        }
        cells.append(row);
    }
    // The block may be released only now, since cellOf() read from it during the copy.
    s.shared.reset();
    s.values.clear();
    s.cells = cells;
    mIndexValid = false;
}

bool CommandTable::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > mRows || count < 1)
        return false;
    const int s = segmentAt(row);
    beginInsertRows(QModelIndex(), row, row + count - 1);
    const QVector<QStringList> empty(count);
    // New rows join an owned segment just before or just after the place, which keeps the list of
    // segments short. Between shared segments they get one of their own, as a shared block cannot
    // take rows.
    if (s > 0 && !mSegments.at(s - 1).shared) {
        mSegments[s - 1].cells += empty;
    } else if (s < mSegments.size() && !mSegments.at(s).shared) {
        mSegments[s].cells = empty + mSegments.at(s).cells;
    } else {
        Segment own;
        own.cells = empty;
        mSegments.insert(s, own);
    }
    restructured();
    endInsertRows();
    return true;
}

bool CommandTable::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > mRows)
        return false;
    const int first = segmentAt(row);
    // The second cut lies behind the first, so the first index stays valid. Removing rows 4 to 6
    // of a ten-row segment cuts at 4 and at 7 and drops the middle piece.
    const int last = segmentAt(row + count);
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    mSegments.remove(first, last - first);
    restructured();
    endRemoveRows();
    return true;
}

void CommandTable::appendRowTexts(const Catalogue::CsvRows &rows)
{
    if (rows.isEmpty())
        return;
    int columns = 0;
    for (const QStringList &row : rows)
        columns = qMax(columns, int(row.size()));
    growColumns(columns);
    beginInsertRows(QModelIndex(), mRows, mRows + rows.size() - 1);
    // Rows are added to the last segment if it is owned; behind a shared block a new one is
    // started.
    if (mSegments.isEmpty() || mSegments.constLast().shared)
        mSegments.append(Segment());
    for (const QStringList &row : rows)
        mSegments.last().cells.append(row);
    restructured();
    endInsertRows();
}

void CommandTable::insertRowTexts(int row, const QStringList &cells)
{
    growColumns(cells.size());
    if (!insertRows(row, 1))
        return;
    int s = 0;
    int local = 0;
    locate(row, &s, &local);
    mSegments[s].cells[local] = cells;
    // insertRows() announced the row while it was still empty, and a listener may have looked
    // something up and so rebuilt the index without these texts.
    mIndexValid = false;
    emit dataChanged(index(row, 0), index(row, mColumns - 1));
}

// Only the Value column is copied per address; the other fields stay in the block. An empty block
// adds no segment, so the address then has no block rows.
void CommandTable::appendBlock(const QString &ip, const std::shared_ptr<const Catalogue::SharedBlock> &block)
{
    if (!block || block->rows.isEmpty())
        return;
    growColumns(block->columns);
    Segment s;
    s.shared = block;
    s.ip = ip;
    // Derived by the same rule as for owned rows, so that both kinds meet under one key in
    // mByAddress.
    s.address = addressOf(ip + QLatin1Char(':'));
    s.begin = 0;
    s.end = block->rows.size();
    s.values.reserve(s.end);
    // A row without a Value field gets a null string, which reads as a missing cell until a value
    // is set.
    for (const QStringList &fields : block->rows)
        s.values.append(fields.size() > ColValue ? fields.at(ColValue) : QString());
    beginInsertRows(QModelIndex(), mRows, mRows + s.end - 1);
    mSegments.append(s);
    restructured();
    endInsertRows();
}

// ------------------------------------------------------------------ lookups

void CommandTable::ensureIndex() const
{
    if (mIndexValid)
        return;
    mByAddress.clear();
    for (Catalogue::KeyIndex &k : mOwnKeys)
        k = Catalogue::KeyIndex();
    for (int s = 0; s < mSegments.size(); ++s) {
        const Segment &segment = mSegments.at(s);
        // The block brings its own key index, so noting the segment under its address is enough.
        // This keeps a rebuild cheap even with many projectors.
        if (segment.shared) {
            if (segment.size() > 0)
                mByAddress[segment.address].segments.append(s);
            continue;
        }
        for (int local = 0; local < segment.cells.size(); ++local) {
            const int row = mStarts.at(s) + local;
            const QStringList &cells = segment.cells.at(local);
            const QString column0 = cells.value(0);
            AddressRows &address = mByAddress[addressOf(column0.isNull() ? emptyText() : column0)];
            address.own.append(row);
            // A row without a colon can be looked up under its whole category text but does not
            // count as part of a block, so removing a block leaves it alone.
            if (column0.contains(QLatin1Char(':')))
                address.ownBlock.append(row);
            for (int slot = 0; slot < 2; ++slot) {
                const QString key = cells.value(slot + 1);
                const QString &text = key.isNull() ? emptyText() : key;
                addToIndex(mOwnKeys[slot], text, row);
                addToIndex(address.ownKeys[slot], text, row);
            }
        }
    }
    mIndexValid = true;
}

QVector<int> CommandTable::sharedMatches(int segment, const QString &key, int slot, int keyColumn) const
{
    const Segment &s = mSegments.at(segment);
    QVector<int> rows;
    const Catalogue::KeyIndex &index = s.shared->keys[slot];
    // Converts block rows to table rows. For a segment starting at table row 100 with begin 20 the
    // offset is 80, so block row 25 becomes 105.
    const int offset = mStarts.at(segment) - s.begin;
    auto take = [&](int r) {
        // The index covers the whole block, while a segment that was cut holds only a part of it.
        if (r >= s.begin && r < s.end)
            rows.append(r + offset);
    };
    for (int r : index.rows.value(asciiLower(key)))
        take(r);
    // These rows need checking even for an ASCII key, because a non-ASCII letter can fold to an
    // ASCII one: the Kelvin sign compares equal to "k".
    for (int r : index.odd)
        if (sameKey(s.shared->rows.at(r).value(keyColumn, emptyText()), key))
            take(r);
    return rows;
}

QVector<int> CommandTable::scan(const QVector<int> &rows, const QString &key, int keyColumn) const
{
    QVector<int> out;
    for (int r : rows)
        if (sameKey(text(r, keyColumn), key))
            out.append(r);
    return out;
}

void CommandTable::segmentRows(int segment, QVector<int> *out) const
{
    const int first = mStarts.at(segment);
    for (int r = 0; r < mSegments.at(segment).size(); ++r)
        out->append(first + r);
}

// The address has to match exactly, whereas the key is compared without regard to case.
QVector<int> CommandTable::rowsAt(const QString &ip, const QString &key, int keyColumn) const
{
    ensureIndex();
    const auto found = mByAddress.constFind(ip);
    if (found == mByAddress.constEnd())
        return {};
    const AddressRows &address = found.value();
    const int slot = keySlot(keyColumn);
    QVector<int> rows;
    // Columns without an index and non-ASCII keys are answered by comparing every row of the
    // address.
    if (slot < 0 || !isAscii(key)) {
        QVector<int> all = address.own;
        for (int s : address.segments)
            segmentRows(s, &all);
        std::sort(all.begin(), all.end());
        return scan(all, key, keyColumn);
    }
    rows = address.ownKeys[slot].rows.value(asciiLower(key));
    rows += scan(address.ownKeys[slot].odd, key, keyColumn);
    for (int s : address.segments)
        rows += sharedMatches(s, key, slot, keyColumn);
    // Matches arrive in groups from owned and shared rows. Callers take the first entry as the
    // topmost row, so the order has to be restored.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Same search over the whole table, console rows included; the slow path reads every row.
QVector<int> CommandTable::rowsMatching(const QString &key, int keyColumn) const
{
    const int slot = keySlot(keyColumn);
    if (slot < 0 || !isAscii(key)) {
        QVector<int> rows;
        for (int r = 0; r < mRows; ++r)
            if (sameKey(text(r, keyColumn), key))
                rows.append(r);
        return rows;
    }
    ensureIndex();
    QVector<int> rows = mOwnKeys[slot].rows.value(asciiLower(key));
    rows += scan(mOwnKeys[slot].odd, key, keyColumn);
    for (int s = 0; s < mSegments.size(); ++s)
        if (mSegments.at(s).shared)
            rows += sharedMatches(s, key, slot, keyColumn);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Gives the same answer as a non-empty rowsMatching() but stops at the first hit and builds no
// full list on the indexed path.
bool CommandTable::anyRowMatches(const QString &key, int keyColumn) const
{
    const int slot = keySlot(keyColumn);
    if (slot < 0 || !isAscii(key))
        return !rowsMatching(key, keyColumn).isEmpty();
    ensureIndex();
    if (mOwnKeys[slot].rows.contains(asciiLower(key)) || !scan(mOwnKeys[slot].odd, key, keyColumn).isEmpty())
        return true;
    const Catalogue::SharedBlock *checked = nullptr;
    for (int s = 0; s < mSegments.size(); ++s) {
        const Segment &segment = mSegments.at(s);
        if (!segment.shared || segment.size() == 0)
            continue;
        // Whole blocks of one model give the same answer: asked once.
        const bool whole = segment.begin == 0 && segment.end == segment.shared->rows.size();
        if (whole && segment.shared.get() == checked)
            continue;
        if (!sharedMatches(s, key, slot, keyColumn).isEmpty())
            return true;
        // Only the last block without a match is remembered. Blocks of one model with another
        // model between them are asked again, which costs time but does not change the result.
        if (whole)
            checked = segment.shared.get();
    }
    return false;
}

// Unlike rowsAt(), leaves out owned rows without a colon in the first column. The result is
// sorted, which removeBlock() needs to find runs of neighbouring rows.
QVector<int> CommandTable::blockRows(const QString &ip) const
{
    ensureIndex();
    const auto found = mByAddress.constFind(ip);
    if (found == mByAddress.constEnd())
        return {};
    QVector<int> rows = found->ownBlock;
    for (int s : found->segments)
        segmentRows(s, &rows);
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool CommandTable::hasBlockRows(const QString &ip) const
{
    ensureIndex();
    const auto found = mByAddress.constFind(ip);
    // Tests the two lists blockRows() is made from without collecting rows. Empty segments are
    // never entered in the index, so a listed segment means at least one row.
    return found != mByAddress.constEnd() && (!found->ownBlock.isEmpty() || !found->segments.isEmpty());
}
