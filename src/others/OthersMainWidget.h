#pragma once

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

#include <functional>

class ConsoleHost;
class OthersDelegate;
class QTableView;
class TableModelOthers;

namespace Ui {
class OthersMainWidget;
}

// The table of further settings: for the projector selected in the main
// window, one row with its address and the values of the others panel's
// current page, under the captions of that page's fields.
class OthersMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OthersMainWidget(ConsoleHost *host, QWidget *parent = nullptr);
    // For use without a main window: where the selected address comes from.
    explicit OthersMainWidget(std::function<QString()> selectedIp, QWidget *parent = nullptr);
    ~OthersMainWidget() override;

    QModelIndex findRowIndex(int column, const QString &text);
    QTableView *tableView() const;
    TableModelOthers *tableModel() const { return mModel; }

public slots:
    void slotSetTable(QStringList slHeader, QStringList slData);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setup();
    // A table of few columns shares the view's width out evenly, one of
    // many gives each column what its contents need; either way the columns
    // fit the view while their captions and values have the room, and fit
    // it again whenever the view, its font or its rows change.
    void fitColumns();
    void initTable();
    void setModel(TableModelOthers *model);

    Ui::OthersMainWidget *ui = nullptr;
    std::function<QString()> mSelectedIp;
    TableModelOthers *mModel = nullptr;
    OthersDelegate *mDelegate = nullptr;
};
