// The edge-blend task in the main window: the panel and its page, built on
// first use and wired together then; the rebuild of the page's multi view
// for the current group.
#include "mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "ui_mainwindow.h"

#include "edgeblend/EdgeBlendPair.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "geometry/GeoWidget.h"
#include "mainwindow/MainWindowEdgeBlendHost.h"
#include "projectors/ProjectorTreeWidget.h"

#include <QStackedWidget>
#include <QTreeWidgetItem>

// The panel drives its page: both are built together, on first use.
EdgeWidget *MainWindow::edgeWidget()
{
    buildEdgeBlendPair();
    return mEdgeWidget;
}

EdgeMainWidget *MainWindow::edgeMainWidget()
{
    buildEdgeBlendPair();
    return mEdgeMainWidget;
}

void MainWindow::buildEdgeBlendPair()
{
    if (mEdgeWidget || mEdgeMainWidget || !ui || !mSettingsStack)
        return;
    EdgeBlendHost *host = MainWindowEdgeBlendHost::of(this);
    auto *page = new EdgeMainWidget(host, ui->stackedWidget);
    mEdgeMainWidget = page;
    insertCentralPage(page);
    auto *panel = new EdgeWidget(host, mSettingsStack);
    mEdgeWidget = panel;
    insertSettingsPanel(panel);
    panel->slotChangeTheme(mSettings.theme());
    page->slotChangeTheme(mSettings.theme());
    connect(this, &MainWindow::sigChangeTheme, panel, &EdgeWidget::slotChangeTheme);
    connect(this, &MainWindow::sigChangeTheme, page, &EdgeMainWidget::slotChangeTheme);
    connect(this, &MainWindow::sigOpenProject_clicked, page, &EdgeMainWidget::slotOpenProject_clicked);
    // A group changed while the single view was shown reaches the multi view
    // when the user turns to it.
    connect(page, &EdgeMainWidget::sigViewMode_clicked, this, [this] { rebuildStaleEdgeLayout(); });
    EdgeBlend::connectPanelAndPage(panel, page);
    // A preview clicked selects its projector in the tree too.
    connect(page, &EdgeMainWidget::sigEdgeItemSelected, this, &MainWindow::slotSelectProjectorTreeItem);
    followActiveProjector(mRegistry, panel);
    followActiveProjector(mRegistry, page);
    // Its previews show each projector's state as the registry is told it.
    connect(mRegistry, &ProjectorRegistry::stateChanged, page, [page](const QString &ip, const QString &status) {
        page->refreshStatus(ip, QStringLiteral("Projector Status"), status);
    });
}

void MainWindow::slotBuildEdgeLayout()
{
    EdgeMainWidget *page = edgeMainWidget();
    if (!page || page->viewMode() == 0)
        return;
    page->clearProjectors();
    if (mRegistry->currentGroup() != QLatin1String("Found")) {
        page->loadLayout();
        page->selectProjector(mRegistry->selectedIP());
    } else {
        const QList<QTreeWidgetItem *> found =
            mProjectorTree ? mProjectorTree->findItems(QStringLiteral("Found"), Qt::MatchFixedString, 0)
                           : QList<QTreeWidgetItem *>();
        if (!found.isEmpty() && found.first()->childCount() > 0) {
            QList<QTreeWidgetItem *> children;
            for (int i = 0; i < found.first()->childCount(); ++i)
                children << found.first()->child(i);
            page->createProjectorItems(children);
            page->selectProjector(mRegistry->selectedIP());
        }
    }
    if (EdgeWidget *panel = edgeWidget())
        panel->startGroupRead();
    page->updateGUI_FromProject();
}

void MainWindow::rebuildEdgeLayoutIfShown()
{
    mEdgeLayoutStale = true;
    rebuildStaleEdgeLayout();
}

bool MainWindow::rebuildStaleEdgeLayout()
{
    // The single view builds no grid: the flag stays for the multi view.
    if (!mEdgeLayoutStale || !mEdgeMainWidget || !mEdgeMainWidget->isVisible() || mEdgeMainWidget->viewMode() == 0)
        return false;
    mEdgeLayoutStale = false;
    slotBuildEdgeLayout();
    return true;
}

void MainWindow::showEdgeBlendTask()
{
    EdgeMainWidget *page = edgeMainWidget();
    EdgeWidget *panel = edgeWidget();
    if (!page || !panel)
        return;
    if (page->viewMode() != 0 && mEdgeLayoutStale) {
        mEdgeLayoutStale = false;
        slotBuildEdgeLayout();
    }
    // However the page is reached, the panel follows the projector's state:
    // the one known now at once (a projector not imaging gets no command
    // before its answer), then the answer to the status check.
    panel->checkUIServable();
    panel->reconnectControls();
}
