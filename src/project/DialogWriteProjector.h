#pragma once

#include "project/SettingsRunDialog.h"
#include "project/SettingsCommands.h"

class StoredFileWrite;

namespace Ui {
class DialogWriteProjector;
}

// Writes the settings the current project holds for the chosen projectors
// back to them, then the files it keeps for each (its custom warp, its mask;
// each file before the memory that holds it is chosen again). Network,
// input, test-pattern and shutter settings are never written; values holding
// control characters are refused. The run ends with what was written to
// each projector.
class DialogWriteProjector : public SettingsRunDialog
{
    Q_OBJECT
public:
    explicit DialogWriteProjector(const TransferParts &parts, QWidget *parent = nullptr);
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
    void runRowSteps(const TransferRowResult &result) override;
    void cancelRowSteps() override;
    QString rowSummary(const TransferRowResult &result, const QStringList &written) const override;
    QString failureHeading() const override;
    QString writtenHeading() const override;

private:
    void startFile(int index);
    void onFileFinished(int outcome, const QString &step, const QString &why);

    Ui::DialogWriteProjector *ui;
    QList<StoredFileWrite *> mFileWrites; // made with the first row that needs them
    bool mFileWritesMade = false;
    QString mFileIp;          // the projector whose files are written
    int mFileIndex = -1;      // the writer at work (-1: none)
    QStringList mFilesWritten;
    QStringList mFileFailures;
};
