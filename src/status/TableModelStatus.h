#pragma once

#include "status/TreeTableModel.h"

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QStringList>

#include <functional>

class QTableView;
class StatusTreeItem;

// Item model of the status table: one row per projector, 15 columns (see
// StatusColumns.h). Besides the stored cell texts it computes the state word
// and state icon of column 5 (and the icon of column 4) from the projector
// state code, the bold address of a selected row, the light hours of column 8
// reduced to their number, and the cell alignment.
//
// The model's parent must be the status table view; the model asks it for
// row heights and for the current selection.
class TableModelStatus : public TreeTableModel
{
    Q_OBJECT
public:
    // Returns the projector state code of an address (0 Standby, 1 Warm up,
    // 2 Imaging, 3 Cooling, 4 Error, 6 anything else).
    using StatusCodeProvider = std::function<int(const QString &ip)>;
    // Whether an address is one of the connected projectors.
    using ConnectedProvider = std::function<bool(const QString &ip)>;

    // `mainWindow` is the window whose sigChangeTheme(int) the model follows
    // (connected when the window has that signal). `lines` are the initial
    // rows; the first line is always skipped (see appendRows).
    TableModelStatus(QObject *mainWindow, const QStringList &headers, const QStringList &lines,
                     QObject *parent);
    ~TableModelStatus() override;

    // Where the state code of an address comes from. Without a provider every
    // address reads as 6 and column 4 decides.
    void setStatusCodeProvider(StatusCodeProvider provider);
    // Where it is known which projectors are connected (their rows can be
    // edited). Without one no row is connected.
    void setConnectedProvider(ConnectedProvider provider);

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // State code of a row: the provider's code for the row's address; when
    // that is 6 and column 4 is not empty, column 4 read as a decimal integer
    // (a text that is no number reads as 0).
    int rowStatusCode(int row) const;

    // Translated state word of a state code ("Standby" ... "Offline").
    static QString statusWord(int code);

    QString greyIconPath() const;
    QString greenIconPath() const;
    QString orangeIconPath() const;
    QString redIconPath() const;
    // Icon path of a state code for the current theme.
    QString iconPathForCode(int code) const;

    int theme() const { return mTheme; }

    // The number at the start of a light-hours text, as text: sign and
    // decimal point kept, thousands separators and anything after the number
    // (units) dropped; leading text before the first digit is skipped.
    // "1,234.5 h" gives "1234.5"; a text without digits gives "".
    static QString hoursNumberText(const QString &text);
    // The same number as a value; 0 when the text holds none.
    static double hoursNumber(const QString &text);

public slots:
    void slotChangeTheme(int theme);

private:
    QVariant statusIcon(const QModelIndex &index) const;
    static QString errorDescriptionShown(const StatusTreeItem *item);

    QPointer<QTableView> mView;
    StatusCodeProvider mStatusCode;
    ConnectedProvider mConnected;
    int mTheme = 0;
    mutable QHash<QString, QIcon> mIconCache;
};
