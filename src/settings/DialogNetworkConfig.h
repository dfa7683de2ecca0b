#pragma once

#include "widgets/CDialog.h"
#include <QString>
#include <QStringList>

#include <functional>

namespace Ui {
class DialogNetworkConfig;
}

// "Network Config": the local interface (by its IPv4 address) through which
// projectors are reached and the projectors' TCP command port; it also shows
// the fixed discovery ports. Values come from and go back to group "Default"
// of the settings file and are reloaded each time the dialog is shown.
class DialogNetworkConfig : public CDialog
{
    Q_OBJECT
public:
    explicit DialogNetworkConfig(QWidget *parent = nullptr);
    ~DialogNetworkConfig() override;

    // The settings file read and written; configIniPath() by default.
    void setConfigFile(const QString &path) { mConfigFile = path; }
    QString configFile() const;
    // Where the offered addresses come from; localIpv4Addresses() by default.
    void setAddressSource(std::function<QStringList()> source) { mAddresses = std::move(source); }

    // Fills the list with the machine's addresses and selects the one equal
    // to ip (none when it is not among them).
    void setLocalIP(const QString &ip);
    // The address projectors are reached through now, as the ribbon's
    // corner shows it: offered even when the machine lists no such
    // interface (a loopback-only machine), and shown as the current choice
    // in place of the one the file holds.
    void setAddressInUse(const QString &ip);

    void loadSettings();
    void saveSettings();

    // A TCP port text the dialog accepts: a decimal number from 1 to 65535.
    static bool isValidTcpPort(const QString &text);

public slots:
    void on_pushButtonApply_clicked();
    void on_pushButtonClose_clicked();
    void slotLineEdit_editingFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void selectAddress(const QString &ip);
    void fillAddresses();
    void updateApplyEnabled();

    Ui::DialogNetworkConfig *ui;
    QString mConfigFile;
    std::function<QStringList()> mAddresses;
    // A stored address that is not offered now is written back unchanged.
    QString mUnlistedLocalIP;
    QString mAddressInUse;
};
