#pragma once

#include "project/SettingsFileDialog.h"

namespace Ui {
class DialogBackup;
}

// Backs the settings of the connected projectors up, one JSON file per
// checked projector ("ADDRESS.json", or "PREFIX_ADDRESS.json" once a prefix
// was typed), each projector queried with the keys of its own model. A row
// whose projector did not answer every query writes no file.
class DialogBackup : public SettingsFileDialog
{
    Q_OBJECT
public:
    explicit DialogBackup(const TransferParts &parts, QWidget *parent = nullptr);
    ~DialogBackup() override;

    // The query list of one projector.
    QStringList buildQueryList(const QString &ip) const;

public slots:
    void on_pushButton_Backup_clicked();
    void on_pushButton_Cancel_clicked();
    void on_toolButtonFolder_clicked();
    void on_lineEdit_Prefix_textChanged(const QString &text);

protected:
    QWidget *makeMiddleCell(const QString &ip, QWidget *parent) override;
    QStringList commandsFor(const Row &row, QString *problem) override;
    QString rowDone(const Row &row, const TransferRowResult &result) override;
    void afterRun(const std::function<void()> &done) override;
    QString failureHeading() const override;

private:
    bool writeBackupFile(const Row &row, const TransferRowResult &result, QString *error);

    Ui::DialogBackup *ui;
    int mFilesWritten = 0;
};
