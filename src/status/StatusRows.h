#pragma once

#include "status/StatusRowsEditor.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QStringList>

class ProjectorRegistry;
class QTableView;
class StatusBarDelegate;
class TableModelStatus;

// The status table's rows and cells, in one place: one row per projector,
// found by its address. The rows the projector list adds, renames and reads
// anew come through StatusRowsEditor; discovery's new addresses and the
// connected projectors that have no row yet are added here too; a projector
// the registry forgets leaves the table. What each row shows of its
// projector (state, model, serial number, hours ...) follows the registry
// (StatusTableFeed). Lives as long as the view (its parent).
class StatusRows : public QObject, public StatusRowsEditor
{
    Q_OBJECT
public:
    StatusRows(ProjectorRegistry *registry, QTableView *view);

    // Builds the table's model, delegate and feed with one row per address
    // (StatusTable::setup). Until then every row operation does nothing.
    void setUp(QObject *window, const QStringList &addresses);
    TableModelStatus *model() const { return mModel; }
    StatusBarDelegate *delegate() const { return mDelegate; }

    // StatusRowsEditor
    void addRow(const QString &ip) override;
    void removeRow(const QString &ip) override;
    void showName(const QString &ip, const QString &name) override;
    void changeAddress(const QString &oldIP, const QString &newIP) override;

    // A projector discovery found at an address new to it: its row, named
    // after its model.
    void showFound(const QString &ip, const QString &model);
    // A row for every connected projector that has none, in the registry's
    // order.
    void addConnectedRows();
    // Every row's name: the one `names` holds for its address, else its model.
    void showNames(const QHash<QString, QString> &names);
    // The captions in the language in force.
    void retranslateHeaders();

    // The row of an address (column 0; invalid without one), the address of
    // the current row ("" without one).
    QModelIndex rowOf(const QString &ip) const;
    QString currentIP() const;
    // (address, model name) of every row, in row order.
    QList<QPair<QString, QString>> shownModels() const;

private:
    ProjectorRegistry *mRegistry;
    QPointer<QTableView> mView;
    TableModelStatus *mModel = nullptr;
    StatusBarDelegate *mDelegate = nullptr;
};
