/*
 * Serves several panel interfaces with one object, so a question they share has one answer. Calls
 * are passed on to the window, its registry, settings, console log, status line or command link,
 * and no state is held besides the window pointer. Sending takes the port from the caller, who can
 * look it up here first.
 */
#include "MainWindowPanelHost.h"
#include "registry/ProjectorRegistry.h"

#include "mainwindow/mainwindow.h"
#include "status/StatusCheckCycle.h"
#include "link/ProjectorLink.h"
#include "consolelog/ConsoleLog.h"
#include "widgets/StatusBarLine.h"

MainWindowPanelHost::MainWindowPanelHost(MainWindow *window) : QObject(window), mWindow(window)
{
    // The name of() searches for; a mismatch would give the window a new host at each call.
    setObjectName(QStringLiteral("panelHost"));
}

MainWindowPanelHost *MainWindowPanelHost::of(MainWindow *window)
{
    if (auto *host = window->findChild<MainWindowPanelHost *>(QStringLiteral("panelHost"), Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowPanelHost(window);
}

const CatalogueLookup &MainWindowPanelHost::lookup() const
{
    // Refers to the registry's own catalogue, so it is valid only as long as the registry is.
    return mWindow->registry()->catalogue();
}

int MainWindowPanelHost::tcpPortByIP(const QString &ip)
{
    // The port the command link holds for this one projector, unlike configuredTcpPort(), which
    // reads the general setting.
    return mWindow->commandLink()->getTcpPortByIP(ip);
}

int MainWindowPanelHost::projectorStatusCode(const QString &ip)
{
    return mWindow->getProjectorStatusCode(ip);
}

QStringList MainWindowPanelHost::connectedIPs() const
{
    return mWindow->registry()->connectedIPs();
}

void MainWindowPanelHost::displayLogMessage(const QString &line)
{
    mWindow->displayLogMessage(line);
}

void MainWindowPanelHost::logFile(const QString &tag)
{
    mWindow->consoleLog()->writeTaskLog(tag);
}

void MainWindowPanelHost::displayStatusMessage(const QString &text)
{
    mWindow->displayStatusMessage(text);
}

QString MainWindowPanelHost::selectedIP() const
{
    return mWindow->getSelectedIP();
}

bool MainWindowPanelHost::hasConnectedProjector() const
{
    return mWindow->hasConnectedProjector();
}

int MainWindowPanelHost::configuredTcpPort() const
{
    return mWindow->settings().tcpPort();
}

void MainWindowPanelHost::sendMyTcpCmd(const QString &ip, const QString &cmd, int port)
{
    mWindow->commandLink()->sendMyTcpCmd(ip, cmd, port);
}

void MainWindowPanelHost::sendMyTcpCmds(const QTime &start, const QString &ip, const QStringList &cmds, int port)
{
    mWindow->commandLink()->sendMyTcpCmds(start, ip, cmds, port);
}

void MainWindowPanelHost::queryStatus(const QString &ip, int port, std::function<void(int)> done)
{
    // The callback is moved on to the link and is empty here afterwards, so it must not be used
    // after this line.
    mWindow->commandLink()->queryStatus(ip, port, std::move(done));
}

void MainWindowPanelHost::refreshStatus()
{
    mWindow->slotRefreshStatus();
}

void MainWindowPanelHost::showStatusBar(const QString &name, const QStringList &items)
{
    // Goes straight to the status line, which createProjectorServices() creates; it must have run
    // before this is called.
    mWindow->mStatusLine->showStatusBar(name, items);
}

int MainWindowPanelHost::themeIndex() const
{
    return mWindow->settings().theme();
}
