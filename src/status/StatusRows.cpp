/*
 * Forwards row operations to the StatusTable functions, with the projector's address as the key.
 * setUp has to run first: it creates the model and delegate, gives the model its lookups into the
 * registry and starts the feed that fills the cells. From then on edits, discovery and the
 * registry's forget signal all change the same view.
 */
#include "status/StatusRows.h"

#include "registry/ProjectorRegistry.h"
#include "status/StatusColumns.h"
#include "status/StatusTable.h"
#include "status/StatusTableFeed.h"
#include "status/TableModelStatus.h"

#include <QTableView>

using namespace StatusColumns;

StatusRows::StatusRows(ProjectorRegistry *registry, QTableView *view)
    : QObject(view), mRegistry(registry), mView(view)
{
    setObjectName(QStringLiteral("statusRows"));
    // A deleted projector is forgotten: its row goes with what was known of it.
    connect(registry, &ProjectorRegistry::projectorForgotten, this, &StatusRows::removeRow);
}

void StatusRows::setUp(QObject *window, const QStringList &addresses)
{
    // A second call changes nothing, so the view keeps one model and one feed.
    if (!mView || mModel)
        return;
    // Must come before the feed is created, whose constructor connects to the model it finds in
    // the view.
    const StatusTable::Parts parts = StatusTable::setup(mView, window, headerTexts(), addresses);
    mModel = parts.model;
    mDelegate = parts.delegate;
    // The lookups keep this plain pointer, so the registry must outlive their use by the model.
    ProjectorRegistry *registry = mRegistry;
    mModel->setStatusCodeProvider([registry](const QString &ip) { return registry->statusCode(ip); });
    mModel->setConnectedProvider([registry](const QString &ip) { return registry->isConnected(ip); });
    // What the registry is told of each projector shows in its row.
    new StatusTableFeed(registry, mView);
}

void StatusRows::addRow(const QString &ip)
{
    StatusTable::appendRow(mView, ip);
}

void StatusRows::removeRow(const QString &ip)
{
    StatusTable::removeRow(mView, ip);
}

void StatusRows::showName(const QString &ip, const QString &name)
{
    StatusTable::setCell(mView, ip, Name, name);
}

void StatusRows::changeAddress(const QString &oldIP, const QString &newIP)
{
    // The row is searched by the old address, then its key cell is overwritten; later calls must
    // use the new address.
    StatusTable::setCell(mView, oldIP, IpAddress, newIP);
}

void StatusRows::showFound(const QString &ip, const QString &model)
{
    // The row must exist first, because writing a name to an address without a row does nothing.
    StatusTable::ensureRow(mView, ip);
    showName(ip, model);
}

void StatusRows::addConnectedRows()
{
    StatusTable::tableIPs(mView, mRegistry->connectedIPs());
}

void StatusRows::showNames(const QHash<QString, QString> &names)
{
    // An address missing from the hash gives an empty name, which makes refreshNames fall back to
    // the model name.
    StatusTable::refreshNames(mView, [&names](const QString &ip) { return names.value(ip); });
}

void StatusRows::retranslateHeaders()
{
    if (!mModel)
        return;
    const QStringList headers = headerTexts();
    for (int i = 0; i < headers.size(); ++i)
        mModel->setHeaderData(i, Qt::Horizontal, headers.at(i), Qt::EditRole);
}

QModelIndex StatusRows::rowOf(const QString &ip) const
{
    // An empty address is refused here, as the search would otherwise match a row whose address
    // cell is still empty.
    return ip.isEmpty() ? QModelIndex() : StatusTable::findIndex(mView, IpAddress, ip);
}

QString StatusRows::currentIP() const
{
    if (!mView || !mView->model())
        return QString();
    const QModelIndex current = mView->currentIndex();
    // The current cell may lie in any column, so the address is read from its row.
    return current.isValid() ? mView->model()->index(current.row(), IpAddress).data().toString() : QString();
}

QList<QPair<QString, QString>> StatusRows::shownModels() const
{
    QList<QPair<QString, QString>> rows;
    const QAbstractItemModel *model = mView ? mView->model() : nullptr;
    // The null test in the loop condition makes a missing view or model give an empty list.
    for (int row = 0; model && row < model->rowCount(); ++row)
        rows.append({model->index(row, IpAddress).data().toString(), model->index(row, ModelName).data().toString()});
    return rows;
}
