// The others panel and its table of further settings, wired to the window.
#include "mainwindow/mainwindow.h"
#include "discovery/ProjectorDiscovery.h"

#include "others/OthersMainWidget.h"
#include "others/OthersWidget.h"

// Wires the others panel to the window, its table and the projector search. Slots run in the order
// they were connected, so a page change switches the window's stack first and fills the table
// after.
void MainWindow::connectOthersMainView()
{
    connect(mOthersWidget, &OthersWidget::sigPageChanged, this, &MainWindow::slotOthersPageChanged);
    // The cast gives null for any other kind of view, and the table connections are then left out.
    if (auto *table = qobject_cast<OthersMainWidget *>(mOthersMainView))
    {
        connect(mOthersWidget, &OthersWidget::sigPageChanged, table, &OthersMainWidget::slotSetTable);
        connect(mOthersWidget, &OthersWidget::sigPageTextsChanged, table, &OthersMainWidget::slotSetTable);
    }
    connect(mOthersWidget, &OthersWidget::sigRefreshStatus, this, &MainWindow::slotRefreshStatus);
    connect(mOthersWidget, &OthersWidget::sigSearchProjectors, mDiscovery,
            [this] { mDiscovery->slotSearchProjector(QString(), QString()); });
    connect(mOthersWidget, &OthersWidget::sigOpenCommandConsole, this, &MainWindow::openCmdWidget);
}
