#include "mainwindow/MainWindowMaskingHost.h"

#include "mainwindow/MainWindowPanelHost.h"
#include "mainwindow/mainwindow.h"

MainWindowMaskingHost::MainWindowMaskingHost(MainWindow *window) : QObject(window), mWindow(window)
{
    setObjectName(QStringLiteral("maskingHost"));
}

MainWindowMaskingHost *MainWindowMaskingHost::of(MainWindow *window)
{
    if (auto *host =
            window->findChild<MainWindowMaskingHost *>(QStringLiteral("maskingHost"), Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowMaskingHost(window);
}

PanelHost *MainWindowMaskingHost::panelHost() { return MainWindowPanelHost::of(mWindow); }
QWidget *MainWindowMaskingHost::dialogParent() { return mWindow; }
int MainWindowMaskingHost::themeIndex() const { return mWindow->_iTheme; }
QSize MainWindowMaskingHost::effectiveResolution(const QString &ip) { return mWindow->getEffectiveResolution(ip); }
QString MainWindowMaskingHost::currentGroup() const { return mWindow->_currGroup; }
QStringList MainWindowMaskingHost::discoveredIPs() const { return mWindow->slConnectedIP; }
