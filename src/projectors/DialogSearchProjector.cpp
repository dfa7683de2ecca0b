/*
 * Asks for a range of IPv4 addresses and returns it as two dotted texts. The constructor takes a
 * suggested range from SearchRanges::preset and splits it into a prefix label and two spin boxes
 * for each end; OK joins these parts again, checks them and stores the result. run wraps the whole
 * exchange for a caller that needs just the two ends.
 */
#include "projectors/DialogSearchProjector.h"
#include "ui_DialogSearchProjector.h"

#include "projectors/SearchRange.h"

#include "widgets/CMsgBox.h"
#include "widgets/CTitlebar.h"
#include "widgets/DialogTitlebar.h"

#include <QToolButton>

using SearchRanges::isIPv4;

DialogSearchProjector::DialogSearchProjector(const QString &localIP, QWidget *parent, const QStringList &known)
    : CDialog(parent), ui(new Ui::DialogSearchProjector)
{
    ui->setupUi(this);

    mTitleBar = installDialogTitlebar(this, ui->frameTitlebar);
    // The form's slots were connected before the title bar existed.
    if (auto *close = titlebarCloseButton(mTitleBar))
        connect(close, &QToolButton::clicked, this, &DialogSearchProjector::on_btnCloseWin_clicked);

    mMsgBox = new CMsgBox(this);

    // Both ends share the local address's first two octets.
    const SearchRange range = SearchRanges::preset(localIP, known, defaultStartAddress());
    const QStringList first = range.first.split(QLatin1Char('.'));
    const QStringList last = range.last.split(QLatin1Char('.'));
    const QString prefix = QStringLiteral("%1.%2.").arg(first.at(0), first.at(1));
    ui->label_IP1->setText(prefix);
    ui->label_IP2->setText(prefix);
    ui->spinBox_IP1_3->setValue(first.at(2).toInt());
    ui->spinBox_IP1_4->setValue(first.at(3).toInt());
    ui->spinBox_IP2_3->setValue(last.at(2).toInt());
    ui->spinBox_IP2_4->setValue(last.at(3).toInt());
}

DialogSearchProjector::~DialogSearchProjector()
{
    delete ui;
}

bool DialogSearchProjector::run(QWidget *parent, const QString &localIP, const QStringList &known, QString *first,
                                QString *last)
{
    // The dialog lives on the stack for one modal run. After a cancel the outputs are left
    // untouched, and either pointer may be null when that end is not wanted.
    DialogSearchProjector dialog(localIP, parent, known);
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
    // Answered with its OK button.
    mMsgBox->setStandardButtons(QDialogButtonBox::Ok);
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
    // The prefix is shared, so the last two octets decide the order, the third one first: 2.200 to
    // 3.5 is ordered because 3 is greater than 2, although 5 is less than 200. Equal ends pass and
    // give a range of one address.
    const bool ordered = last3 > first3 || (last3 == first3 && last4 >= first4);
    if (!ordered) {
        showMessage(tr("Discover"),
                    tr("Invalid IP Range : Second IP should greater than or equal to the first IP."));
        return;
    }
    // The ends are stored only after both checks, so startIP() and endIP() stay empty until an OK
    // succeeds.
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
