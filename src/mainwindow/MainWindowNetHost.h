#pragma once

#include "discovery/DiscoveryHost.h"
#include "link/ProjectorLinkHost.h"
#include "status/StatusCheckHost.h"

class MainWindow;

// What the command link, the status check cycle and discovery ask of the
// main window beyond the projector registry and each other: the settings
// it holds, the projector list and the status table it shows, its console
// and status bar, and the questions it asks in boxes. One object serves the
// three: a question two of them ask (the listed projectors, the console)
// has one answer.
class MainWindowNetHost : public ProjectorLinkHost, public StatusCheckHost, public DiscoveryHost
{
public:
    explicit MainWindowNetHost(MainWindow *window) : mWindow(window) {}

    // Settings.
    int tcpPort() const override;
    QString localIP() const override;
    QString configuredLocalIP() const override;
    void setLocalIP(const QString &ip) override;
    bool statusPollEnabled() const override;

    // The projector list.
    QStringList listedIPs() const override;
    bool listShowsAddress(const QString &ip) const override;
    QMap<QString, int> listedPorts() const override;
    QString listedModel(const QString &ip) const override;
    QStringList groupIPs(const QString &group) override;
    bool groupHasEnabledSchedule(const QString &group) override;

    // The status table and a projector's refresh.
    void ensureStatusRows() override;
    void refreshClicked(const QString &ip, bool forced, const QStringList &queries) override;

    // Console and log files.
    void displayLogMessage(const QString &line) override;
    void logFile(const QString &tag) override;
    void saveLogFile(const QString &name, const QStringList &lines) override;
    QTime addConsoleTask(const QTime &start) override;
    bool consoleTaskOpen(const QTime &start) const override;
    void clearTaskLogLines() override;

    // Status bar and boxes.
    void displayStatusMessage(const QString &text) override;
    void showStatusBarMessage(const QString &text, int timeoutMs) override;
    void showStatusBar(const QString &name, const QStringList &items) override;
    void hideBatchProgress() override;
    void statusProgressStep() override;
    void beginSearchProgress() override;
    void setSearchProgress(int percent) override;
    void endSearchProgress(const QString &message) override;
    void showSearchNotice() override;
    bool confirm(const QString &title, const QString &text) override;
    void notify(const QString &title, const QString &text) override;

private:
    // Only what the window offers everyone (its settings, its projector
    // list, console log, status table and status bar).
    MainWindow *mWindow;
};
