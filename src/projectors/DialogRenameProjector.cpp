/*
 * Edits one projector's address, name and port. The setters store the starting values and show
 * them; OK compares the widgets with these values, runs the checks and only then overwrites them,
 * so the getters still give the old values after a cancel or a refused edit.
 */
#include "projectors/DialogRenameProjector.h"
#include "ui_DialogRenameProjector.h"
#include "widgets/AddressField.h"

#include "common/ProgramDefaults.h"
#include "widgets/DialogTitlebar.h"

#include <QToolButton>

#include "projectors/ProjectorMessages.h"
#include "projectors/ProjectorNameRules.h"

DialogRenameProjector::DialogRenameProjector(QWidget *parent)
    : CDialog(parent), ui(new Ui::DialogRenameProjector)
{
    ui->setupUi(this);
    AddressField::setUp(ui->lineeditIpAddress);
    m_titleBar = installDialogTitlebar(this, ui->frameTitlebar);
    connect(titlebarCloseButton(m_titleBar), &QToolButton::clicked, this,
            &DialogRenameProjector::on_btnCloseWin_clicked);
}

DialogRenameProjector::~DialogRenameProjector()
{
    delete ui;
}

void DialogRenameProjector::setIP(const QString &ip)
{
    mIP = ip;
    ui->lineeditIpAddress->setText(ip);
}

void DialogRenameProjector::setName(const QString &name)
{
    mName = name;
    ui->lineeditName->setText(name);
}

void DialogRenameProjector::setPort(int port)
{
    mPort = port;
    // Only an exact TelnetCommandPort selects radioButton_23; every other value falls to
    // radioButton_7000.
    if (port == Defaults::TelnetCommandPort)
        ui->radioButton_23->setChecked(true);
    else
        ui->radioButton_7000->setChecked(true);
}

void DialogRenameProjector::on_lineeditIpAddress_editingFinished()
{
    // Leaving the field rewrites a valid address in its canonical form and clears text that does
    // not parse.
    QString canonical;
    if (!ProjectorNameRules::parseIpv4(ui->lineeditIpAddress->text(), &canonical))
        canonical.clear();
    if (canonical != ui->lineeditIpAddress->text())
        ui->lineeditIpAddress->setText(canonical);
}

void DialogRenameProjector::on_pushButtonOK_clicked()
{
    QString address = ui->lineeditIpAddress->text();
    const QString name = ui->lineeditName->text().trimmed();
    const int port = ui->radioButton_7000->isChecked() ? Defaults::CommandPort : Defaults::TelnetCommandPort;

    // Normalizing comes before the comparison, so another spelling of the same address does not
    // count as a change. Text that does not parse stays as typed and is left for addressError to
    // judge.
    QString canonical;
    if (ProjectorNameRules::parseIpv4(address, &canonical))
        address = canonical;
    if (address == mIP && name == mName && port == mPort) {
        reject();
        return;
    }

    QString error;
    // An unchanged address skips this check, because the projector's own address may be in
    // mExistingIPs and would then count as taken.
    if (address != mIP)
        error = ProjectorNameRules::addressError(address, mExistingIPs, &address);
    if (error.isEmpty())
        error = ProjectorNameRules::projectorNameError(name);
    if (!error.isEmpty()) {
        ProjectorMessages::Request request{tr("Edit Failed"), error, false, QSize(540, 200)};
        request.offsetInParent = true;
        ProjectorMessages::show(this, request);
        return;
    }
    mIP = address;
    mName = name;
    mPort = port;
    accept();
}

void DialogRenameProjector::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogRenameProjector::on_btnCloseWin_clicked()
{
    reject();
}
