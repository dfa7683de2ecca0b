// The online update of the program and of the plug-in files: thin
// forwarders to OTA, PluginFileUpdate and the plug-in folder's tag files.
#include "mainwindow.h"

#include "common/globals.h"
#include "log/QsLog.h"
#include "update/OTA.h"
#include "update/PluginFileUpdate.h"
#include "update/PluginFolderTags.h"
#include "update/ProgramStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

int askMain(QWidget *parent, const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons)
{
    return Update::messageBoxAsker(parent, QSize(400, 200))(title, text, buttons);
}

} // namespace

Update::ServerSettings MainWindow::updateServer() const
{
    // A relative certificate path is taken from the settings folder.
    QString certificate = mSettings.updateCaCertificate();
    if (!certificate.isEmpty() && QFileInfo(certificate).isRelative())
        certificate = QDir(configDir).filePath(certificate);
    return Update::ServerSettings{mSettings.updateServer(), certificate};
}

// Without a server there is nothing to ask: the user's click says so, the
// quiet check after start-up only logs it.
bool MainWindow::updateServerReady()
{
    if (updateServer().configured())
        return true;
    LOG_INFO() << "Online update: no update server is configured.";
    if (!mSilentUpdateCheck)
        askMain(this, QCoreApplication::translate("MainWindow", "Online update"),
                QCoreApplication::translate("MainWindow", "No update server is configured, so Beamdesk cannot look for a newer version.") + QLatin1Char('\n')
                    + QCoreApplication::translate("MainWindow", "Nothing was downloaded or changed."),
                QDialogButtonBox::Ok);
    return false;
}

void MainWindow::startApplicationUpdate()
{
    if (!updateServerReady())
        return;
    // One object per check, kept with the window.
    auto *ota = new OTA(this);
    ota->mUseDpList = 0;
    ota->mSilentCheck = mSilentUpdateCheck;
    ota->setServer(updateServer());
    connect(ota, &OTA::sigNoNeedUpdate, ota, [this] { checkPluginFilesUpdate(); }, Qt::DirectConnection);
    ota->checkUpdate();
}

PluginFileUpdate *MainWindow::pluginFileUpdate()
{
    if (!mPluginFileUpdate) {
        mPluginFileUpdate = new PluginFileUpdate(this, this);
        mPluginFileUpdate->setSilent([this] { return mSilentUpdateCheck; });
    }
    return mPluginFileUpdate;
}

void MainWindow::checkPluginFilesUpdate()
{
    if (!updateServerReady())
        return;
    PluginFileUpdate *update = pluginFileUpdate();
    update->setPluginFolder(pluginFolder());
    update->setServer(updateServer());
    update->checkPluginFilesUpdate();
}

void MainWindow::completeUpdatePluginFiles()
{
    PluginTags::completeUpdatePluginFiles(pluginFolder());
}

void MainWindow::slotUndoUpdate()
{
    undoCheckUpdate();
}

void MainWindow::undoCheckUpdate()
{
    const QString folder = pluginFolder();
    const PluginTags::UndoState state = PluginTags::undoState(folder);
    if (state.nothingToUndo()) {
        askMain(this, QCoreApplication::translate("MainWindow", "Check file undo"), QCoreApplication::translate("MainWindow", "No files can be undo."), QDialogButtonBox::Ok);
        return;
    }
    // Only a yes undoes: closing the question leaves everything as it is.
    if (askMain(this, QCoreApplication::translate("MainWindow", "Undo Update Files"), QCoreApplication::translate("MainWindow", "Are you sure to remove updated files?"),
                QDialogButtonBox::Yes | QDialogButtonBox::No)
        != QDialogButtonBox::Yes)
        return;
    if (!state.update.isEmpty()) {
        // Downloads not applied yet: dropping them is the whole undo.
        if (!PluginTags::removePendingUpdates(folder))
            askMain(this, QCoreApplication::translate("MainWindow", "Failed"), QCoreApplication::translate("MainWindow", "Unable to open file,check file permission"), QDialogButtonBox::Ok);
        return;
    }
    PluginTags::markUndo(folder);
    if (askMain(this, QCoreApplication::translate("MainWindow", "Update Files"),
                QCoreApplication::translate("MainWindow", "All Updating finish. You need to restart this application.\nDo you want to restart now?"),
                QDialogButtonBox::Yes | QDialogButtonBox::No)
            == QDialogButtonBox::Yes
        && !ProgramStart::restartProgram())
        askMain(this, QCoreApplication::translate("MainWindow", "Failed"), QCoreApplication::translate("MainWindow", "Beamdesk could not be started again. Please start it yourself."),
                QDialogButtonBox::Ok);
}
