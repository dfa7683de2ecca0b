#pragma once

#include "project/SettingsFileDialog.h"
#include "project/SettingsCommands.h"

class QComboBox;
class QFileInfo;

namespace Ui {
class DialogRestore;
}

// Sends the settings of backup files back to the connected projectors: each
// checked row sends its chosen file with the keys of its own projector's
// model. A row preselects the file made for its address; a file made for
// another projector is sent only after the user agreed.
class DialogRestore : public SettingsFileDialog
{
    Q_OBJECT
public:
    explicit DialogRestore(const TransferParts &parts, QWidget *parent = nullptr);
    ~DialogRestore() override;

    // Fills every row's source box with the folder's backup files.
    void refreshSourceFiles();
    // The set commands of one backup file for one projector.
    SettingsTransfer::RestorePlan buildRestoreCommandList(const QString &fileName, const QString &ip) const;
    // The files of a folder, hidden ones included, links left out.
    static QList<QFileInfo> listFiles(const QString &folder, bool recurse);

public slots:
    void on_pushButton_Restore_clicked();
    void on_pushButton_Cancel_clicked();
    void on_toolButtonFolder_clicked();

protected:
    QWidget *makeMiddleCell(const QString &ip, QWidget *parent) override;
    bool confirmRun() override;
    QStringList commandsFor(const Row &row, QString *problem) override;
    QString rowDone(const Row &row, const TransferRowResult &result) override;
    QString failureHeading() const override;

private:
    QComboBox *sourceBox(const Row &row) const;

    Ui::DialogRestore *ui;
};
