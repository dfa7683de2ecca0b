#pragma once

#include <QAbstractItemModel>
#include <QStringList>

class OthersTreeItem;

// Model of the table of further settings: the root item holds the header
// texts; each further line of the data becomes one row (the first line is a
// header line and is skipped). Only rows of a connected projector's address
// (column 0) can be selected and edited.
class TableModelOthers : public QAbstractItemModel
{
    Q_OBJECT
public:
    TableModelOthers(const QStringList &headers, const QString &data, QObject *parent = nullptr);
    TableModelOthers(const QStringList &headers, const QStringList &lines, QObject *parent = nullptr);
    ~TableModelOthers() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QStringList connectedIPs() const { return mConnectedIPs; }

public slots:
    void slotUpdateConnectedIP(QStringList slIP);

private:
    void build(const QStringList &headers, const QStringList &lines);
    void setupModelData(const QStringList &lines, OthersTreeItem *parent);
    OthersTreeItem *getItem(const QModelIndex &index) const;

    OthersTreeItem *rootItem = nullptr;
    QStringList mConnectedIPs;
};
