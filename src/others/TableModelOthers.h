#pragma once

#include "status/TreeTableModel.h"

#include <QStringList>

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

    QStringList connectedIPs() const { return mConnectedIPs; }

public slots:
    void slotUpdateConnectedIP(QStringList slIP);

private:
    QStringList mConnectedIPs;
};
