#pragma once

#include "project/TransferHost.h"

class MainWindow;

// What the settings-transfer dialogs ask of the main window, answered by it.
class MainWindowTransferHost : public SettingsTransferHost
{
public:
    explicit MainWindowTransferHost(MainWindow *window) : mWindow(window) {}

    const CommandCatalogue *catalogue() const override;
    const Catalogue::WidgetFuncMap &widgetFunctions() const override;
    const Catalogue::ReadableSettings &readableSettings() const override;
    QString convertReplyValue(const QString &ip, const QString &key, const QString &value) override;
    int tcpPort(const QString &ip) const override;
    void logMessage(const QString &line) override;
    void statusMessage(const QString &text) override;
    QString projectFilePath() const override;
    QList<StoredFileWrite *> storedFileWrites(QObject *parent) override;
    QStringList connectedIPs() const override;
    bool statusPollEnabled() const override;
    void setStatusPollEnabled(bool on) override;

private:
    MainWindow *mWindow;
};
