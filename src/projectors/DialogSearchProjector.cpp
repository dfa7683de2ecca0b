#include "projectors/DialogSearchProjector.h"
#include "ui_DialogSearchProjector.h"

#include "widgets/CMsgBox.h"
#include "widgets/CTitlebar.h"
#include "widgets/DialogTitlebar.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QToolButton>

namespace {

// A dotted IPv4 address of exactly four decimal parts.
bool isIPv4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

DialogSearchProjector::DialogSearchProjector(const QString &localIP, QWidget *parent)
    : CDialog(parent), ui(new Ui::DialogSearchProjector)
{
    ui->setupUi(this);

    mTitleBar = installDialogTitlebar(this, ui->frameTitlebar);
    // The form's slots were connected before the title bar existed.
    if (auto *close = titlebarCloseButton(mTitleBar))
        connect(close, &QToolButton::clicked, this, &DialogSearchProjector::on_btnCloseWin_clicked);

    mMsgBox = new CMsgBox(this);

    const QString address = isIPv4(localIP.trimmed()) ? localIP.trimmed() : defaultStartAddress();
    const QStringList parts = address.split(QLatin1Char('.'));
    const QString prefix = QStringLiteral("%1.%2.").arg(parts.at(0), parts.at(1));
    ui->label_IP1->setText(prefix);
    ui->label_IP2->setText(prefix);
    bool ok = false;
    int third = parts.at(2).toInt(&ok, 10);
    if (!ok)
        third = 0;
    ui->spinBox_IP1_3->setValue(third);
    ui->spinBox_IP2_3->setValue(third);
    ui->spinBox_IP1_4->setValue(100);
    ui->spinBox_IP2_4->setValue(100);
}

DialogSearchProjector::~DialogSearchProjector()
{
    delete ui;
}

bool DialogSearchProjector::run(QWidget *parent, const QString &localIP, QString *first, QString *last)
{
    DialogSearchProjector dialog(localIP, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (first)
        *first = dialog.startIP();
    if (last)
        *last = dialog.endIP();
    return true;
}

void DialogSearchProjector::showMessage(const QString &title, const QString &text)
{
    mMsgBox->setModal(true);
    mMsgBox->setTitle(title);
    mMsgBox->setText(text);
    mMsgBox->setTextAlignment(Qt::AlignCenter);
    mMsgBox->setStandardButtons(QDialogButtonBox::NoButton);
    mMsgBox->setMinimizeButtonVisible(false);
    mMsgBox->setMaximizeButtonVisible(false);
    mMsgBox->resize(400, 200);
    mMsgBox->exec();
}

void DialogSearchProjector::on_pushButtonOK_clicked()
{
    const QString first = QStringLiteral("%1%2.%3")
                              .arg(ui->label_IP1->text())
                              .arg(ui->spinBox_IP1_3->value())
                              .arg(ui->spinBox_IP1_4->value());
    const QString last = QStringLiteral("%1%2.%3")
                             .arg(ui->label_IP2->text())
                             .arg(ui->spinBox_IP2_3->value())
                             .arg(ui->spinBox_IP2_4->value());
    if (!isIPv4(first) || !isIPv4(last)) {
        showMessage(tr("Discover"), tr("Invalid IP Address."));
        return;
    }
    const int first3 = ui->spinBox_IP1_3->value();
    const int first4 = ui->spinBox_IP1_4->value();
    const int last3 = ui->spinBox_IP2_3->value();
    const int last4 = ui->spinBox_IP2_4->value();
    const bool ordered = last3 > first3 || (last3 == first3 && last4 >= first4);
    if (!ordered) {
        showMessage(tr("Discover"),
                    tr("Invalid IP Range : Second IP should greater than or equal to the first IP."));
        return;
    }
    mStartIP = first;
    mEndIP = last;
    accept();
}

void DialogSearchProjector::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogSearchProjector::on_btnCloseWin_clicked()
{
    reject();
}
