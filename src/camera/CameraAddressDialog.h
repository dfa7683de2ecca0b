#pragma once

#include "widgets/CDialog.h"

#include <QString>

class CTitlebar;

namespace Ui {
class _dialogAddress;
}

// Asks for the IPv4 address of the network camera. It lists the PC's own
// IPv4 addresses, so that the user can check that phone and PC share a
// network, and carries the "Fast Compute" switch with which the camera
// computes regions and colour sums itself. Accepted only through a valid OK.
class _dialogAddress : public CDialog
{
    Q_OBJECT
public:
    // address: the current camera address, shown in the four boxes (one that
    // is no IPv4 address shows 192.168.0.0); fastCompute: the switch's start.
    explicit _dialogAddress(const QString &address, QWidget *parent = nullptr, bool fastCompute = false);
    ~_dialogAddress() override;

    // Read by the caller after the dialog was accepted.
    QString ipAddress;
    bool fastCompute = false;

    // For the close button of the title bar.
    void on_btnCloseWin_clicked();

private slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();
    void on_checkBox_Remote_clicked(bool checked);
    void on_pushButton_clicked();

private:
    void fillAddressList();

    Ui::_dialogAddress *ui;
    CTitlebar *titleBar = nullptr;
};

namespace Ui {
class _dialogCamSettings;
}

// "Do you want to set the mosaic automatically ?": Yes accepts, No and the
// close button reject.
class _dialogCamSettings : public QDialog
{
    Q_OBJECT
public:
    explicit _dialogCamSettings(QWidget *parent = nullptr);
    ~_dialogCamSettings() override;

private slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();
    void on_btnCloseWin_clicked();

private:
    Ui::_dialogCamSettings *ui;
};
