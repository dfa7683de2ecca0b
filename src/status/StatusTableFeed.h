#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ProjectorRegistry;
class QTableView;

// The status table as a view of the registry: each projector's row shows
// the state and the values (model, serial number, hours, error, input,
// signal) the registry is told, a row added later (a list read again, a
// projector found again) shows what is known of its projector at once, and
// the row of the chosen projector is the marked one. Rows come and go with
// the projector list (StatusTable's row operations).
class StatusTableFeed : public QObject
{
    Q_OBJECT
public:
    // Lives as long as the view (its parent).
    StatusTableFeed(ProjectorRegistry *registry, QTableView *view);

    // A reply value ("OP SER.NO" ...) into its column.
    void showValue(const QString &ip, const QString &key, const QString &value);
    // A state the registry took in.
    void showState(const QString &ip, const QString &status);
    // The chosen projector's row marked (none for a group or "Found").
    void showSelection(const QString &ip);
    // A row shows what the registry knows of its projector.
    void fillRow(const QString &ip);

private:
    void setCell(const QString &ip, int column, const QString &text);
    QString cell(int row, int column) const;

    ProjectorRegistry *mRegistry;
    QPointer<QTableView> mView;
};
