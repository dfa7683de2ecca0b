#pragma once

#include "widgets/CDialog.h"

class CMsgBox;
class CTitlebar;

namespace Ui {
class DialogSearchProjector;
}

// Asks for the IPv4 range in which to look for projectors. Both ends share
// the first two octets of the address the caller gives; the user sets the
// third and fourth octet of each end. It opens on the range of the known
// projectors the caller names (those of the group the search is for), or on
// the caller's whole /24 network (SearchRanges::preset). OK accepts only a
// valid, ordered range, which startIP() and endIP() then hand back.
class DialogSearchProjector : public CDialog
{
    Q_OBJECT
public:
    explicit DialogSearchProjector(const QString &localIP, QWidget *parent = nullptr,
                                   const QStringList &known = QStringList());
    ~DialogSearchProjector() override;

    // Runs the dialog for the projector tree (ProjectorTreeHost::runSearchDialog):
    // true with the range when it was accepted.
    static bool run(QWidget *parent, const QString &localIP, const QStringList &known, QString *first,
                    QString *last);

    // Used when the caller's address is not an IPv4 address.
    static QString defaultStartAddress() { return QStringLiteral("192.168.0.100"); }

    QString startIP() const { return mStartIP; }
    QString endIP() const { return mEndIP; }

    // The dialog's message box: modal, the text centred, answered with OK.
    void showMessage(const QString &title, const QString &text);

public slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

public:
    // The title bar's close button (connected in the constructor).
    void on_btnCloseWin_clicked();

private:
    Ui::DialogSearchProjector *ui;
    CTitlebar *mTitleBar;
    CMsgBox *mMsgBox;
    QString mStartIP;
    QString mEndIP;
};
