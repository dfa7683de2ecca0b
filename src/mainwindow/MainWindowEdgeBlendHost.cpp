#include "MainWindowEdgeBlendHost.h"
#include "catalogue/CatalogueLookup.h"
#include "registry/ProjectorRegistry.h"

#include "mainwindow/MainWindowPanelHost.h"
#include "mainwindow/mainwindow.h"

MainWindowEdgeBlendHost::MainWindowEdgeBlendHost(MainWindow *window) : QObject(window), mWindow(window)
{
    setObjectName(QStringLiteral("edgeBlendHost"));
}

MainWindowEdgeBlendHost *MainWindowEdgeBlendHost::of(MainWindow *window)
{
    if (auto *host =
            window->findChild<MainWindowEdgeBlendHost *>(QStringLiteral("edgeBlendHost"), Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowEdgeBlendHost(window);
}

PanelHost *MainWindowEdgeBlendHost::panelHost()
{
    return MainWindowPanelHost::of(mWindow);
}

QStringList MainWindowEdgeBlendHost::currentGroupIPs() const
{
    return mWindow->getCurrentGroupIPs();
}

QString MainWindowEdgeBlendHost::currentGroup() const
{
    return mWindow->registry()->currentGroup();
}

int MainWindowEdgeBlendHost::themeIndex() const
{
    return mWindow->settings().theme();
}

QWidget *MainWindowEdgeBlendHost::dialogParent()
{
    return mWindow;
}
