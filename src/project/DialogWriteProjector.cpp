/*
 * Writes stored settings to projectors and then, for each projector, the files the host offers
 * writers for. The settings go out as commands built from the project file shown in the folder
 * field. After that runRowSteps() works through the file writers one at a time: startFile() starts
 * one, onFileFinished() notes its outcome and schedules the next, and rowStepsDone() ends the row.
 * mFileIndex carries the state of that chain, and cancelRowSteps() breaks it.
 */
#include "project/DialogWriteProjector.h"
#include "ui_DialogWriteProjector.h"

#include "catalogue/commandcatalogue.h"
#include "common/globals.h"
#include "project/Project.h"
#include "project/StoredFileWrite.h"
#include "project/TransferHost.h"
#include "registry/ProjectorRegistry.h"

#include <QTimer>

DialogWriteProjector::DialogWriteProjector(const TransferParts &parts, QWidget *parent)
    : SettingsRunDialog(parts, parent), ui(new Ui::DialogWriteProjector)
{
    ui->setupUi(this);
    setupForm(formOf(ui, 186));
    ui->lineEdit_Folder->setText(projectFile);
    transferRow()->startText = tr("--- Restore Settings. ---");
    connect(this, &DialogWriteProjector::sigDoRestore, this, &DialogWriteProjector::slotRestore,
            Qt::DirectConnection);
}

DialogWriteProjector::~DialogWriteProjector()
{
    delete ui;
}

void DialogWriteProjector::slotRestore(int row)
{
    runRow(row);
}

QStringList DialogWriteProjector::buildRestoreCommands(const QString &ip, QString *problem)
{
    const QList<AdjustItem> items = Project::loadAllAdjustSettings(ui->lineEdit_Folder->text(), ip);
    // The load returns an empty list both for a failure and for a projector without settings; only
    // the error text tells them apart. It must be read before another Project call clears it.
    const QString error = Project::lastError();
    QStringList problems;
    if (!error.isEmpty())
        problems << tr("the project could not be read (%1)").arg(error);
    QStringList refused;
    QStringList commands;
    if (const CommandCatalogue *catalogue = mParts.registry->commandCatalogue())
        commands = SettingsTransfer::writeCommands(items, *catalogue, ip, &refused);
    if (!refused.isEmpty())
        problems << tr("values with control characters refused: %1").arg(refused.join(QStringLiteral(", ")));
    if (problem)
        *problem = problems.join(QStringLiteral(", "));
    return commands;
}

QStringList DialogWriteProjector::commandsFor(const QString &ip, QString *problem)
{
    return buildRestoreCommands(ip, problem);
}

QString DialogWriteProjector::rowDone(const TransferRowResult &)
{
    return QString();
}

void DialogWriteProjector::runRowSteps(const TransferRowResult &result)
{
    mFileIp = result.ip;
    mFilesWritten.clear();
    mFileFailures.clear();
    // A projector that took no connection gets no file either: its failure
    // is already said.
    if (result.unreachable || result.cancelled) {
        rowStepsDone({}, {});
        return;
    }
    // The writers are made once and reused for later rows, so each finished signal is connected
    // only once.
    if (!mFileWritesMade) {
        mFileWritesMade = true;
        mFileWrites = mHost->storedFileWrites(this);
        for (StoredFileWrite *write : qAsConst(mFileWrites))
            connect(write, &StoredFileWrite::finished, this, &DialogWriteProjector::onFileFinished);
    }
    startFile(0);
}

void DialogWriteProjector::startFile(int index)
{
    mFileIndex = index;
    // Reached after the last file, and at once when there are no writers, so the row ends in both
    // cases.
    if (index >= mFileWrites.size()) {
        mFileIndex = -1;
        rowStepsDone(mFilesWritten, mFileFailures);
        return;
    }
    mFileWrites.at(index)->start(mFileIp);
}

void DialogWriteProjector::onFileFinished(int outcome, const QString &step, const QString &why)
{
    // Drops a signal that comes when no writer is at work or from a writer other than the current
    // one.
    if (mFileIndex < 0 || sender() != mFileWrites.value(mFileIndex))
        return;
    if (outcome == StoredFileWrite::Written) {
        mFilesWritten << step;
    } else if (outcome == StoredFileWrite::Failed) {
        // An outcome that is neither Written nor Failed adds no line, and the chain simply goes
        // on.
        const QString line = why.isEmpty() ? tr("%1 not written").arg(step)
                                           : tr("%1 not written (%2)").arg(step, why);
        mFileFailures << line;
        mHost->logMessage(mFileIp + QStringLiteral(": ") + line);
    }
    // The next file starts from the event loop, not inside the end of this one.
    const int next = mFileIndex + 1;
    // -2 means "between two files". After file 0 ends, next is 1 and the index is -2 until the
    // timer runs; a cancel in between sets -1, and the timer then starts nothing.
    mFileIndex = -2;
    QTimer::singleShot(0, this, [this, next] {
        if (mFileIndex == -2)
            startFile(next);
    });
}

void DialogWriteProjector::cancelRowSteps()
{
    if (mFileIndex >= 0 && mFileIndex < mFileWrites.size())
        mFileWrites.at(mFileIndex)->cancel();
    // Set after cancel(), so that a finished signal sent from inside cancel() cannot carry the
    // chain on: its timer finds -1.
    mFileIndex = -1;
}

QString DialogWriteProjector::rowSummary(const TransferRowResult &result, const QStringList &written) const
{
    QStringList parts;
    if (result.answered > 0)
        parts << tr("settings (%1)").arg(result.answered);
    parts << written;
    // A row with no answered setting and no written file gives no summary line at all.
    if (parts.isEmpty())
        return QString();
    return result.ip + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

QString DialogWriteProjector::failureHeading() const
{
    return tr("Some settings could not be written to the projectors:");
}

QString DialogWriteProjector::writtenHeading() const
{
    return tr("Written:");
}
