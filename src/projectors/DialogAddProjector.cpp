/*
 * Collects a new projector's details and stores them only once the checks in the OK handler have
 * passed. The caller supplies the known addresses, and if wanted a group, before running the
 * dialog, and reads the getters after it was accepted; cancelling stores nothing.
 */
#include "projectors/DialogAddProjector.h"
#include "ui_DialogAddProjector.h"
#include "widgets/AddressField.h"

#include "common/ProgramDefaults.h"
#include "widgets/DialogTitlebar.h"

#include <QToolButton>

#include "projectors/ProjectorMessages.h"
#include "projectors/ProjectorNameRules.h"

DialogAddProjector::DialogAddProjector(const QStringList &groups, QWidget *parent)
    : CDialog(parent), ui(new Ui::DialogAddProjector)
{
    ui->setupUi(this);
    AddressField::setUp(ui->lineeditIpIP);
    m_titleBar = installDialogTitlebar(this, ui->frameTitlebar);
    // The close handler is not declared as a slot, so the form's connection by name does not reach
    // it and it is wired here.
    connect(titlebarCloseButton(m_titleBar), &QToolButton::clicked, this,
            &DialogAddProjector::on_btnCloseWin_clicked);
    ui->comboboxGroup->addItems(groups);
}

DialogAddProjector::~DialogAddProjector()
{
    delete ui;
}

void DialogAddProjector::setGroup(const QString &group)
{
    // An unknown group gives -1, and the current choice then stays.
    const int index = ui->comboboxGroup->findText(group, Qt::MatchExactly);
    if (index >= 0)
        ui->comboboxGroup->setCurrentIndex(index);
}

void DialogAddProjector::on_pushButtonOK_clicked()
{
    QString address;
    QString error = ProjectorNameRules::addressError(ui->lineeditIpIP->text(), mExistingIPs, &address);
    const QString name = ui->lineeditName->text().trimmed();
    if (error.isEmpty())
        error = ProjectorNameRules::projectorNameError(name);
    // The index is -1 while the combo box is empty. Each check runs only if the ones before it
    // passed, so the user sees one message at a time.
    if (error.isEmpty() && ui->comboboxGroup->currentIndex() < 0)
        error = tr("Add a group first.");
    if (!error.isEmpty()) {
        ProjectorMessages::notify(this, tr("Add a Projector"), error, QSize(400, 200));
        return;
    }
    mGroupIndex = ui->comboboxGroup->currentIndex();
    mName = name;
    mIP = address;
    mPort = ui->radioButton_7000->isChecked() ? Defaults::CommandPort : Defaults::TelnetCommandPort;
    accept();
}

void DialogAddProjector::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogAddProjector::on_btnCloseWin_clicked()
{
    reject();
}
