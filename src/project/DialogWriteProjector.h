#pragma once

#include "project/SettingsRunDialog.h"
#include "project/SettingsCommands.h"

namespace Ui {
class DialogWriteProjector;
}

// Writes the settings the current project holds for the chosen projectors
// back to them. Network, input, test-pattern and shutter settings are never
// written; values holding control characters are refused.
class DialogWriteProjector : public SettingsRunDialog
{
    Q_OBJECT
public:
    explicit DialogWriteProjector(SettingsTransferHost *host, QWidget *parent = nullptr);
    ~DialogWriteProjector() override;

    // The set commands of one projector, from the project file shown.
    QStringList buildRestoreCommands(const QString &ip, QString *problem = nullptr);

signals:
    void sigDoRestore(int row);

public slots:
    void slotRestore(int row);

protected:
    QStringList commandsFor(const QString &ip, QString *problem) override;
    QString rowDone(const TransferRowResult &result) override;
    QString failureHeading() const override;

private:
    Ui::DialogWriteProjector *ui;
};
