#pragma once

#include "status/TreeTableModel.h"

#include <QStringList>

#include <functional>

// Model of the table of further settings: the root item holds the header
// texts; each further line of the data becomes one row (the first line is a
// header line and is skipped). Only rows of a connected projector's address
// (column 0) can be selected and edited.
class TableModelOthers : public TreeTableModel
{
    Q_OBJECT
public:
    TableModelOthers(const QStringList &headers, const QString &data, QObject *parent = nullptr);
    TableModelOthers(const QStringList &headers, const QStringList &lines, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Whether an address is one of the connected projectors; without it
    // (as the command page makes the table) no row is.
    void setConnectedProvider(std::function<bool(const QString &ip)> provider) { mConnected = std::move(provider); }

private:
    std::function<bool(const QString &ip)> mConnected;
};
