#include "MainWindowEdgeBlendHost.h"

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

bool MainWindowEdgeBlendHost::hasConnectedProjector() const
{
    return mWindow->hasConnectedProjector();
}

QString MainWindowEdgeBlendHost::modelNameByIP(const QString &ip)
{
    return mWindow->getModelNameByIP(ip);
}

QSize MainWindowEdgeBlendHost::effectiveResolution(const QString &ip)
{
    return mWindow->getEffectiveResolution(ip);
}

bool MainWindowEdgeBlendHost::isTiAsic7451(const QString &ip)
{
    return mWindow->isTiAsic7451(ip);
}

QString MainWindowEdgeBlendHost::cmdLeadingByIP(const QString &ip)
{
    return mWindow->getCmdLeadingByIP(ip);
}

QStringList MainWindowEdgeBlendHost::currentGroupIPs() const
{
    return mWindow->getCurrentGroupIPs();
}

QString MainWindowEdgeBlendHost::currentGroup() const
{
    return mWindow->_currGroup;
}

int MainWindowEdgeBlendHost::themeIndex() const
{
    return mWindow->settings().theme();
}

QWidget *MainWindowEdgeBlendHost::dialogParent()
{
    return mWindow;
}

void MainWindowEdgeBlendHost::levelChanged(EdgeBlend::Side side, int level)
{
    switch (side) {
    case EdgeBlend::Top:
        mWindow->slotEB_LevelTop(level);
        break;
    case EdgeBlend::Right:
        mWindow->slotEB_LevelRight(level);
        break;
    case EdgeBlend::Bottom:
        mWindow->slotEB_LevelBottom(level);
        break;
    case EdgeBlend::Left:
        mWindow->slotEB_LevelLeft(level);
        break;
    }
}

void MainWindowEdgeBlendHost::gainChanged(int colour, int gain)
{
    if (colour == 0)
        mWindow->slotEB_GainRed(gain);
    else if (colour == 1)
        mWindow->slotEB_GainGreen(gain);
    else if (colour == 2)
        mWindow->slotEB_GainBlue(gain);
}

void MainWindowEdgeBlendHost::cornerLevelChanged(int corner, const QPointF &level)
{
    switch (corner) {
    case 0:
        mWindow->slotEB_LevelTopLeft(level);
        break;
    case 1:
        mWindow->slotEB_LevelTopRight(level);
        break;
    case 2:
        mWindow->slotEB_LevelBottomLeft(level);
        break;
    case 3:
        mWindow->slotEB_LevelBottomRight(level);
        break;
    default:
        break;
    }
}
