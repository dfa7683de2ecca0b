#pragma once

#include "project/SettingsRunDialog.h"
#include "project/SettingsCommands.h"

namespace Ui {
class DialogReadProjector;
}

// Reads every readable setting of the chosen projectors into the current
// project. Only values answered in this run are stored.
class DialogReadProjector : public SettingsRunDialog
{
    Q_OBJECT
public:
    explicit DialogReadProjector(const TransferParts &parts, QWidget *parent = nullptr);
    ~DialogReadProjector() override;

    // The query list of one projector.
    QStringList collectReadableCommands(const QString &ip);

signals:
    void sigDoBackup(int row);

public slots:
    void slotBackup(int row);

protected:
    QStringList commandsFor(const QString &ip, QString *problem) override;
    QString rowDone(const TransferRowResult &result) override;
    int lastRowWaitMs() const override { return 500; }
    QString failureHeading() const override;

private:
    Ui::DialogReadProjector *ui;
    QMap<QString, QList<SettingsTransfer::Query>> mQueries;
};
