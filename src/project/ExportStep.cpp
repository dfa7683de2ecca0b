/*
 * Shows a step counter in a frameless modal dialog; the current step and the total are set
 * independently, as plain numbers without a range check.
 */
#include "project/ExportStep.h"
#include "ui_ExportStep.h"

ExportStep::ExportStep(QWidget *parent) : QDialog(parent), ui(new Ui::ExportStep)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
}

ExportStep::~ExportStep()
{
    delete ui;
}

void ExportStep::setStep(int step)
{
    ui->label_Step->setText(QString::number(step));
}

void ExportStep::setTotal(int total)
{
    ui->label_Total->setText(QString::number(total));
}
