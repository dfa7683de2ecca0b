/*
 * Forwards the edge-blend code's questions to the window, its registry and its settings, keeping
 * no copy of the answers. The host is created by the first of() call and lives as long as the
 * window, its parent.
 */
#include "MainWindowEdgeBlendHost.h"
#include "catalogue/CatalogueLookup.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"

#include "mainwindow/mainwindow.h"

MainWindowEdgeBlendHost::MainWindowEdgeBlendHost(MainWindow *window) : QObject(window), mWindow(window)
{
    // The key of() finds the host by; both strings must change together.
    setObjectName(QStringLiteral("edgeBlendHost"));
}

MainWindowEdgeBlendHost *MainWindowEdgeBlendHost::of(MainWindow *window)
{
    if (auto *host =
            window->findChild<MainWindowEdgeBlendHost *>(QStringLiteral("edgeBlendHost"), Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowEdgeBlendHost(window);
}

const PanelContext &MainWindowEdgeBlendHost::panelContext() const
{
    // A reference to the window's own context, not a copy: it must not be used after the window is
    // gone.
    return mWindow->mPanelContext;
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
