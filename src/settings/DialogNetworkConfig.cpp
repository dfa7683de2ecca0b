/*
 * Lets the user pick the local IPv4 address and the TCP command port, and keeps both in an INI
 * file. Each showing reloads the fields, so edits dropped by closing are gone at the next opening;
 * applying writes them. The load does not fill the address list: setLocalIP() or setAddressInUse()
 * has to run before the dialog is shown for there to be choices. One check of the port text guards
 * the button, the click and the save alike.
 */
#include "DialogNetworkConfig.h"
#include "ui_DialogNetworkConfig.h"

#include "common/ProgramDefaults.h"
#include "widgets/CTitlebar.h"
#include "widgets/DialogTitlebar.h"

#include <QToolButton>

#include "common/globals.h"

#include <QIntValidator>
#include <QPushButton>
#include <QSettings>

DialogNetworkConfig::DialogNetworkConfig(QWidget *parent) : CDialog(parent), ui(new Ui::DialogNetworkConfig)
{
    // Besides building the form, this connects on_pushButtonApply_clicked() and
    // on_pushButtonClose_clicked() by object name, so renaming a button in the form silently cuts
    // off its handler.
    ui->setupUi(this);
    CTitlebar *titleBar = installDialogTitlebar(this, ui->frameTitlebar);
    connect(titlebarCloseButton(titleBar), &QToolButton::clicked, this, &QDialog::reject);

    // The validators admit more than the real limit because editingFinished is held back for text
    // a validator does not accept. The "max" property carries the limit, and
    // slotLineEdit_editingFinished() cuts the number down to it.
    ui->lineEdit_IpTotal->setValidator(new QIntValidator(0, 9999, this));
    ui->lineEdit_IpTotal->setProperty("max", 255);
    ui->lineEdit_TcpPort->setValidator(new QIntValidator(0, 99999, this));
    ui->lineEdit_TcpPort->setProperty("max", 65535);

    connect(ui->lineEdit_IpTotal, &QLineEdit::editingFinished, this,
            &DialogNetworkConfig::slotLineEdit_editingFinished);
    connect(ui->lineEdit_TcpPort, &QLineEdit::editingFinished, this,
            &DialogNetworkConfig::slotLineEdit_editingFinished);
    // "Save && Close" stays disabled while the port is empty or 0.
    connect(ui->lineEdit_TcpPort, &QLineEdit::textChanged, this, &DialogNetworkConfig::updateApplyEnabled);

    // Hidden but still loaded and saved, so the stored IpTotal survives a save.
    ui->label_IpTotal->hide();
    ui->lineEdit_IpTotal->hide();
}

DialogNetworkConfig::~DialogNetworkConfig()
{
    delete ui;
}

QString DialogNetworkConfig::configFile() const
{
    return mConfigFile.isEmpty() ? configIniPath() : mConfigFile;
}

bool DialogNetworkConfig::isValidTcpPort(const QString &text)
{
    bool ok = false;
    // Empty or non-numeric text leaves ok false; "0" and "65536" parse but fail the range.
    const int port = text.toInt(&ok, 10);
    return ok && port >= 1 && port <= 65535;
}

void DialogNetworkConfig::showEvent(QShowEvent *event)
{
    loadSettings();
    CDialog::showEvent(event);
}

void DialogNetworkConfig::selectAddress(const QString &ip)
{
    // Exact match: 10.0.0.1 must not select 10.0.0.10.
    const int index = ui->comboBoxLocalIP->findText(ip.trimmed(), Qt::MatchFixedString);
    ui->comboBoxLocalIP->setCurrentIndex(index);
    // Kept only while nothing is selected, for saveSettings() to write back; a match clears it so
    // that an old address cannot return.
    mUnlistedLocalIP = index < 0 ? ip : QString();
}

void DialogNetworkConfig::fillAddresses()
{
    // Clearing drops the selection too, so callers follow with selectAddress().
    ui->comboBoxLocalIP->clear();
    ui->comboBoxLocalIP->addItems(mAddresses ? mAddresses() : localIpv4Addresses());
    if (!mAddressInUse.isEmpty() && ui->comboBoxLocalIP->findText(mAddressInUse, Qt::MatchFixedString) < 0)
        ui->comboBoxLocalIP->addItem(mAddressInUse);
    // Loopback is never listed: on a machine whose only network is loopback
    // the box says so instead of standing empty.
    ui->comboBoxLocalIP->setPlaceholderText(ui->comboBoxLocalIP->count() == 0 ? tr("No interface found")
                                                                              : QString());
}

void DialogNetworkConfig::setLocalIP(const QString &ip)
{
    fillAddresses();
    selectAddress(ip);
}

void DialogNetworkConfig::setAddressInUse(const QString &ip)
{
    mAddressInUse = ip.trimmed();
    fillAddresses();
    selectAddress(mAddressInUse);
}

void DialogNetworkConfig::loadSettings()
{
    QSettings settings(configFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Default"));
    // The address in use, when known, is the one the ribbon shows.
    selectAddress(mAddressInUse.isEmpty()
                      ? settings.value(QStringLiteral("LocalIP"), QStringLiteral("127.0.0.1")).toString()
                      : mAddressInUse);
    ui->lineEdit_IpTotal->setText(settings.value(QStringLiteral("IpTotal"), 25).toString());
    ui->lineEdit_TcpPort->setText(settings.value(QStringLiteral("TcpPort"), Defaults::CommandPort).toString());
    ui->lineEdit_UdpPortRX->setText(QString::number(Defaults::DiscoveryReplyPort));
    ui->lineEdit_UdpPortTX->setText(QString::number(Defaults::DiscoveryProbePort));
    settings.endGroup();
    updateApplyEnabled();
}

void DialogNetworkConfig::saveSettings()
{
    // This method is public, so it checks for itself: with a bad port nothing is written, not even
    // the address.
    if (!isValidTcpPort(ui->lineEdit_TcpPort->text()))
        return;
    {
        QSettings settings(configFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Default"));
        const QString localIp =
            ui->comboBoxLocalIP->currentIndex() >= 0 ? ui->comboBoxLocalIP->currentText() : mUnlistedLocalIP;
        settings.setValue(QStringLiteral("LocalIP"), localIp);
        settings.setValue(QStringLiteral("IpTotal"), ui->lineEdit_IpTotal->text());
        settings.setValue(QStringLiteral("TcpPort"), ui->lineEdit_TcpPort->text());
        settings.setValue(QStringLiteral("UdpPort"), ui->lineEdit_UdpPortRX->text());
        settings.endGroup();
        // In the file when this returns: whoever reads it next finds it.
        settings.sync();
    }
}

void DialogNetworkConfig::on_pushButtonApply_clicked()
{
    // Checked here as well, since saveSettings() returns no result and the dialog would otherwise
    // close with nothing saved.
    if (!isValidTcpPort(ui->lineEdit_TcpPort->text()))
        return;
    saveSettings();
    accept();
}

void DialogNetworkConfig::on_pushButtonClose_clicked()
{
    reject();
}

void DialogNetworkConfig::slotLineEdit_editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    bool ok = false;
    const int value = edit->text().toInt(&ok, 10);
    const int max = edit->property("max").toInt();
    // With 70000 in the port field, max is 65535 and the text becomes 65535; that setText() fires
    // textChanged, which enables the button again. Text that is not a number stays as typed.
    if (ok && value > max)
        edit->setText(QString::number(max));
}

void DialogNetworkConfig::updateApplyEnabled()
{
    const bool valid = isValidTcpPort(ui->lineEdit_TcpPort->text());
    ui->pushButtonApply->setEnabled(valid);
    ui->lineEdit_TcpPort->setToolTip(valid ? QString() : tr("Enter a port from 1 to 65535"));
}
