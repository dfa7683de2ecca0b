#pragma once

#include "catalogue/cataloguecsv.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace Catalogue {

// Rows indexed by the folded text of one key column (function name or
// command key). Plain-ASCII texts are folded to ASCII lower case, so two
// texts share an entry exactly when a case-insensitive comparison calls them
// equal; rows holding other letters are kept apart and compared one by one.
struct KeyIndex
{
    QHash<QString, QVector<int>> rows;
    QVector<int> odd;
};

// A model's catalogue as read once from its file: the rows and their index
// by function name and by command key. Every address whose projector is of
// that model shows these rows; nothing in here belongs to one address.
struct SharedBlock
{
    CsvRows rows;
    KeyIndex keys[2]; // function name, command key
    int columns = 0;  // cells of the longest row
};

std::shared_ptr<const SharedBlock> makeSharedBlock(const CsvRows &rows);

} // namespace Catalogue

// The command table as an item model: rows of its own (the console file's,
// rows added later) and one block of rows per projector address. A block
// row is a row of its model's shared catalogue shown with "address:" before
// the category; the block keeps only what is the address's own, the Value
// column. Lookups by address and by function name or command key go
// through the shared indexes and a small index of the own rows, and answer
// in table order exactly as a scan of the cells would.
//
// Any cell can be changed through setData. Changing a block row's other
// columns than Value turns that block into rows of its own first.
class CommandTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CommandTable(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // The text of a cell; an empty (non-null) text when the cell is empty
    // or outside the table.
    QString text(int row, int column) const;

    void setHeaderLabels(const QStringList &labels);
    void appendRowTexts(const Catalogue::CsvRows &rows);
    void insertRowTexts(int row, const QStringList &cells);
    // Appends a block of rows for an address (one insertion).
    void appendBlock(const QString &ip, const std::shared_ptr<const Catalogue::SharedBlock> &block);

    // --- lookups (rows in table order) ----------------------------------------
    // Rows of an address (column 0 up to its first ':' equal to ip) whose key
    // column equals key case-insensitively.
    QVector<int> rowsAt(const QString &ip, const QString &key, int keyColumn) const;
    // Rows of the whole table whose key column equals key case-insensitively.
    QVector<int> rowsMatching(const QString &key, int keyColumn) const;
    bool anyRowMatches(const QString &key, int keyColumn) const;
    // Rows of an address whose column 0 holds a ':' (its catalogue block).
    QVector<int> blockRows(const QString &ip) const;
    bool hasBlockRows(const QString &ip) const;

    static QString addressOf(const QString &column0);

private:
    struct Segment
    {
        // Rows of its own: their cells (a null text is an empty cell).
        QVector<QStringList> cells;
        // Or rows [begin, end) of a shared catalogue shown for an address.
        std::shared_ptr<const Catalogue::SharedBlock> shared;
        QString ip;
        QString address;
        int begin = 0;
        int end = 0;
        QVector<QString> values; // the Value column of those rows
        int size() const { return shared ? end - begin : cells.size(); }
    };
    struct AddressRows
    {
        QVector<int> own;      // own rows of the address
        QVector<int> ownBlock; // those whose column 0 holds a ':'
        Catalogue::KeyIndex ownKeys[2];
        QVector<int> segments; // its block segments, in table order
    };

    bool locate(int row, int *segment, int *local) const;
    QString cellOf(const Segment &s, int local, int column, bool *present) const;
    int segmentAt(int row);            // makes row the first row of a segment
    void restructured();               // segment starts and index out of date
    void growColumns(int columns);
    void ownRows(int segment);         // turns a block segment into own rows
    void ensureIndex() const;
    QVector<int> sharedMatches(int segment, const QString &key, int slot, int keyColumn) const;
    QVector<int> scan(const QVector<int> &rows, const QString &key, int keyColumn) const;
    void segmentRows(int segment, QVector<int> *out) const;

    QVector<Segment> mSegments;
    QVector<int> mStarts; // first row of each segment
    int mRows = 0;
    int mColumns = 0;
    QVector<QVariant> mHeader;
    mutable bool mIndexValid = false;
    mutable QHash<QString, AddressRows> mByAddress;
    mutable Catalogue::KeyIndex mOwnKeys[2];
};
