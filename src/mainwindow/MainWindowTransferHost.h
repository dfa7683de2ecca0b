#pragma once

#include "project/TransferHost.h"

class MainWindow;

// What the settings-transfer dialogs ask of the main window, answered by it.
class MainWindowTransferHost : public SettingsTransferHost
{
public:
    explicit MainWindowTransferHost(MainWindow *window) : mWindow(window) {}

    void logMessage(const QString &line) override;
    void statusMessage(const QString &text) override;
    QList<StoredFileWrite *> storedFileWrites(QObject *parent) override;

private:
    MainWindow *mWindow;
};
