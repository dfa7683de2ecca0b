#pragma once

#include "customwarp/CustomWarpPanelHost.h"
#include "settings/SelectedProjectorHost.h"
#include "update/CustomLogoHost.h"

#include <QObject>

class MainWindow;

// What the task panels and views ask of the main window, answered by the
// window; also the senders and lookups of the window's selected projector
// for the panels that work on it. One object per window (a child of it),
// found with of().
class MainWindowPanelHost : public QObject,
                            public CustomWarpPanelHost,
                            public SelectedProjectorHost,
                            public CustomLogoHost
{
    Q_OBJECT
public:
    static MainWindowPanelHost *of(MainWindow *window);

    const CatalogueLookup &lookup() const override;
    int tcpPortByIP(const QString &ip) override;
    int projectorStatusCode(const QString &ip) override;
    QStringList connectedIPs() const override;
    void displayLogMessage(const QString &line) override;
    void logFile(const QString &tag) override;
    void displayStatusMessage(const QString &text) override;

    // The custom warp panel's further needs.
    int themeIndex() const override;

    // The selected projector (SelectedProjectorHost), and the window's
    // senders (the custom warp panel's too).
    QString selectedIP() const override;
    bool hasConnectedProjector() const override;
    int configuredTcpPort() const override;
    void sendMyTcpCmd(const QString &ip, const QString &cmd, int port) override;
    void sendMyTcpCmds(const QTime &start, const QString &ip, const QStringList &cmds, int port) override;
    void queryStatus(const QString &ip, int port, std::function<void(int)> done) override;
    void refreshStatus() override;
    void showStatusBar(const QString &name, const QStringList &items) override;

private:
    explicit MainWindowPanelHost(MainWindow *window);
    MainWindow *mWindow;
};
