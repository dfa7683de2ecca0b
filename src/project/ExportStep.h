#pragma once

#include <QDialog>

namespace Ui {
class ExportStep;
}

// A small modal window showing "Prepare Export" above "Step: N / M".
class ExportStep : public QDialog
{
    Q_OBJECT
public:
    explicit ExportStep(QWidget *parent = nullptr);
    ~ExportStep() override;

    void setStep(int step);
    void setTotal(int total);

private:
    Ui::ExportStep *ui;
};
