/*
 * Passes what the selected-projector panels ask on to the main window, one call for one call, so
 * results and failures are the window's own. The host is reached through of(), which makes it on
 * the first call and afterwards finds it among the window's children. It caches nothing: lookups
 * read the window's table, selection and port at the moment of the call.
 */
#include "MainWindowSelectedHost.h"

#include "mainwindow/mainwindow.h"

MainWindowSelectedHost::MainWindowSelectedHost(MainWindow *window) : QObject(window), mWindow(window)
{
    // of() searches for this exact name; with another one here it would miss the existing host and
    // make a new one on each call.
    setObjectName(QStringLiteral("selectedProjectorHost"));
}

MainWindowSelectedHost *MainWindowSelectedHost::of(MainWindow *window)
{
    if (auto *host = window->findChild<MainWindowSelectedHost *>(QStringLiteral("selectedProjectorHost"),
                                                                 Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowSelectedHost(window);
}

QString MainWindowSelectedHost::functionOfObject(const QString &objectName) const
{
    // value() gives an empty string for a name the table lacks, and adds no entry.
    // hasCaptionTable() tells an unfilled table from an unknown name.
    return mWindow->objectName2FuncName.value(objectName);
}

bool MainWindowSelectedHost::hasCaptionTable() const
{
    return !mWindow->objectName2FuncName.isEmpty();
}

QString MainWindowSelectedHost::selectedIP() const
{
    return mWindow->getSelectedIP();
}

bool MainWindowSelectedHost::hasConnectedProjector() const
{
    return mWindow->hasConnectedProjector();
}

QString MainWindowSelectedHost::cmdName2opCurrentIP(const QString &function)
{
    return mWindow->cmdName2opCurrentIP(function);
}

int MainWindowSelectedHost::configuredTcpPort() const
{
    return mWindow->_iTcpPort;
}

void MainWindowSelectedHost::sendMyTcpCmd(const QString &ip, const QString &cmd, int port)
{
    mWindow->sendMyTcpCmd(ip, cmd, port);
}

void MainWindowSelectedHost::sendMyTcpCmds(const QTime &start, const QString &ip, const QStringList &cmds, int port)
{
    mWindow->sendMyTcpCmds(start, ip, cmds, port);
}

void MainWindowSelectedHost::updateComboBoxForCurrent(const char *context, QComboBox *box, const QString &key)
{
    mWindow->tabWidgetControlPanel_updateComboBoxFromCMDCSV(context, box, key);
}

int MainWindowSelectedHost::queryStatusBlocking(const QString &ip, int port)
{
    return mWindow->queryStatusBlocking(ip, port);
}

void MainWindowSelectedHost::refreshStatus()
{
    mWindow->slotRefreshStatus();
}

void MainWindowSelectedHost::displayLogMessage(const QString &line)
{
    mWindow->displayLogMessage(line);
}

void MainWindowSelectedHost::showStatusBar(const QString &name, const QStringList &items)
{
    mWindow->showStatusBar(name, items);
}
