// Settings transfer: the read and write dialogs the projector tree and the
// project actions open, and the backup and restore dialogs.
#include "common/globals.h"
#include "registry/ProjectorRegistry.h"
#include "mainwindow/mainwindow.h"
#include "link/ProjectorLink.h"
#include "mainwindow/MainWindowCustomWarpHost.h"
#include "mainwindow/MainWindowMaskingHost.h"
#include "mainwindow/MainWindowTransferHost.h"
#include "mainwindow/MainWindowTreeHost.h"

#include "project/DialogBackup.h"
#include "project/DialogReadProjector.h"
#include "project/DialogRestore.h"
#include "project/DialogWriteProjector.h"
#include "geometry/StoredWarpWrite.h"
#include "masking/StoredMaskWrite.h"

void MainWindowTransferHost::logMessage(const QString &line) { mWindow->displayLogMessage(line); }
void MainWindowTransferHost::statusMessage(const QString &text) { mWindow->displayStatusMessage(text); }
// A projector's warp goes before its mask: the mask page draws the warp's
// grid over the mask.
QList<StoredFileWrite *> MainWindowTransferHost::storedFileWrites(QObject *parent)
{
    MainWindowCustomWarpHost *warpHost = MainWindowCustomWarpHost::of(mWindow);
    return {new StoredWarpWrite(warpHost, warpHost->parts(), parent),
            new StoredMaskWrite(MainWindowMaskingHost::of(mWindow), parent)};
}

TransferParts MainWindow::transferParts()
{
    if (!mTransferHost)
        mTransferHost = std::make_unique<MainWindowTransferHost>(this);
    return {mRegistry, mCommandLink, &mSettings, mTransferHost.get()};
}

namespace {
// Runs a read or write dialog modally for these projectors.
template <class TransferDialog>
void runTransferDialog(MainWindow *window, const QStringList &ips)
{
    auto *dialog = new TransferDialog(window->transferParts(), nullptr);
    dialog->setProjectorIPs(ips);
    dialog->_sStyleSheet = window->styleSheet();
    dialog->exec();
    delete dialog;
}
} // namespace

void MainWindowTreeHost::runReadDialog(const QStringList &ips)
{
    runTransferDialog<DialogReadProjector>(mWindow, ips);
    emit mWindow->sigActionMonitor();
}

void MainWindowTreeHost::runWriteDialog(const QStringList &ips)
{
    runTransferDialog<DialogWriteProjector>(mWindow, ips);
}

void MainWindow::slotBackup()
{
    const bool polling = mSettings.statusPollEnabled();
    {
        DialogBackup dialog(transferParts(), this);
        dialog.exec();
    }
    mSettings.setStatusPollEnabled(polling);
}

void MainWindow::slotRestore()
{
    const bool polling = mSettings.statusPollEnabled();
    {
        DialogRestore dialog(transferParts(), this);
        dialog.exec();
    }
    mSettings.setStatusPollEnabled(polling);
}
