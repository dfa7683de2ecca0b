// The others panel and its table of further settings, wired to the window.
#include "mainwindow/mainwindow.h"
#include "discovery/ProjectorDiscovery.h"

#include "others/OthersMainWidget.h"
#include "others/OthersWidget.h"

void MainWindow::connectOthersMainView()
{
    connect(mOthersWidget, &OthersWidget::sigPageChanged, this, &MainWindow::slotOthersPageChanged);
    if (auto *table = qobject_cast<OthersMainWidget *>(mOthersMainView))
    {
        connect(mOthersWidget, &OthersWidget::sigPageChanged, table, &OthersMainWidget::slotSetTable);
        connect(mOthersWidget, &OthersWidget::sigPageTextsChanged, table, &OthersMainWidget::slotSetTable);
    }
    OthersPanelHooks hooks;
    hooks.refreshStatus = [this] { slotRefreshStatus(); };
    hooks.searchProjectors = [this] { mDiscovery->slotSearchProjector(QString(), QString()); };
    hooks.openCommandConsole = [this] { openCmdWidget(); };
    mOthersWidget->setHooks(hooks);
}
