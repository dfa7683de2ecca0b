/*
 * Splits an IPv4 address over four number boxes and joins them again on OK, next to a list of the
 * machine's own addresses. The constructor fills the boxes, chains them and loads the list; the OK
 * slot checks the joined text and stores it before the dialog closes. The second dialog is a plain
 * yes/no question answered through accept and reject.
 */
#include "camera/CameraAddressDialog.h"
#include "ui_CameraAddressDialog.h"
#include "ui_CameraSettingsDialog.h"

#include "widgets/AddressField.h"
#include "widgets/DialogTitlebar.h"

#include <QHostAddress>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QToolButton>

_dialogAddress::_dialogAddress(const QString &address, QWidget *parent, bool fastCompute)
    : CDialog(parent), fastCompute(fastCompute), ui(new Ui::_dialogAddress)
{
    ui->setupUi(this);
    titleBar = installDialogTitlebar(this, ui->frameTitlebar);
    // The close handler is not declared as a slot, so connection by name in setupUi does not reach
    // it.
    connect(titlebarCloseButton(titleBar), &QToolButton::clicked, this, &_dialogAddress::on_btnCloseWin_clicked);
    // The whole address comes back, not only its last part.
    QHostAddress current;
    const bool valid = current.setAddress(address.trimmed()) && current.protocol() == QAbstractSocket::IPv4Protocol;
    const quint32 value = valid ? current.toIPv4Address() : 0;
    if (valid) {
        ui->spinBox_IP1->setValue(int(value >> 24));
        ui->spinBox_IP2->setValue(int((value >> 16) & 0xff));
        ui->spinBox_IPThird->setValue(int((value >> 8) & 0xff));
    }
    // Runs for an unusable address too: value is then 0, while the first three boxes keep what the
    // form gave them.
    ui->spinBox->setValue(int(value & 0xff));
    ui->checkBox_Remote->setChecked(fastCompute);
    AddressField::chainBoxes({ui->spinBox_IP1, ui->spinBox_IP2, ui->spinBox_IPThird, ui->spinBox});
    fillAddressList();
}

_dialogAddress::~_dialogAddress()
{
    delete ui;
}

void _dialogAddress::fillAddressList()
{
    // Emptied first, because the refresh button calls this again and would otherwise double the
    // rows.
    ui->treeWidget_IPData->clear();
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() != QAbstractSocket::IPv4Protocol || ip.toString().isEmpty())
                continue;
            auto *row = new QTreeWidgetItem(ui->treeWidget_IPData);
            row->setText(0, iface.humanReadableName());
            row->setText(1, ip.toString());
        }
    }
}

void _dialogAddress::on_pushButtonOK_clicked()
{
    const QString text = QStringLiteral("%1.%2.%3.%4")
                             .arg(ui->spinBox_IP1->value())
                             .arg(ui->spinBox_IP2->value())
                             .arg(ui->spinBox_IPThird->value())
                             .arg(ui->spinBox->value());
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        QMessageBox::information(this, tr("Add a Projector"), tr("Invalid IP Address."), QMessageBox::Ok);
        // The dialog stays open with the boxes unchanged, and ipAddress keeps its former value.
        return;
    }
    ipAddress = text;
    accept();
}

void _dialogAddress::on_pushButtonCancel_clicked()
{
    reject();
}

void _dialogAddress::on_btnCloseWin_clicked()
{
    reject();
}

void _dialogAddress::on_checkBox_Remote_clicked(bool checked)
{
    // Follows clicks alone: setChecked in the constructor does not emit clicked.
    fastCompute = checked;
}

void _dialogAddress::on_pushButton_clicked()
{
    fillAddressList();
}

_dialogCamSettings::_dialogCamSettings(QWidget *parent) : QDialog(parent), ui(new Ui::_dialogCamSettings)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

_dialogCamSettings::~_dialogCamSettings()
{
    delete ui;
}

void _dialogCamSettings::on_pushButtonOK_clicked()
{
    accept();
}

void _dialogCamSettings::on_pushButtonCancel_clicked()
{
    reject();
}

void _dialogCamSettings::on_btnCloseWin_clicked()
{
    reject();
}
