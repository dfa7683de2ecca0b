// The edge-blend task in the main window: the panel and its page, built on
// first use and wired together then; the rebuild of the page's multi view
// for the current group; the forwarders of black levels and gains.
#include "mainwindow.h"
#include "ui_mainwindow.h"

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
    connect(this, &MainWindow::sigTreeItemIPSelected, panel, &EdgeWidget::slotIP_Selected);
    connect(this, &MainWindow::sigTreeItemIPSelected, page, &EdgeMainWidget::slotIP_Selected);
    // A group changed while the single view was shown reaches the multi view
    // when the user turns to it.
    connect(page, &EdgeMainWidget::sigViewMode_clicked, this, [this] { rebuildStaleEdgeLayout(); });
    // The group read has stored every projector's values: each preview of
    // the multi view shows its own (restored before the read, it showed what
    // the project held then), the selected one as the panel shows it.
    connect(panel, &EdgeWidget::groupReadFinished, this, [this] {
        if (!mEdgeMainWidget || !mEdgeWidget)
            return;
        mEdgeMainWidget->updateGUI_FromProject();
        mEdgeWidget->updateGUI();
    });
    connectEdgeBlendSignals();
    if (mTreeItemIP) {
        panel->slotIP_Selected(*mTreeItemIP);
        page->slotIP_Selected(*mTreeItemIP);
    }
}

void MainWindow::connectEdgeBlendSignals()
{
    EdgeWidget *panel = mEdgeWidget;
    EdgeMainWidget *page = mEdgeMainWidget;
    if (!panel || !page)
        return;
    connect(panel, &EdgeWidget::sigChangeDimensions, page, &EdgeMainWidget::slotChangeDimensions);
    // The value slots are the page's relay base's; as the page's members
    // they connect like its own.
    using WidthSlot = void (EdgeMainWidget::*)(int, bool);
    connect(panel, &EdgeWidget::sigBlendTop, page, WidthSlot(&EdgeMainWidget::slotBlendTop));
    connect(panel, &EdgeWidget::sigBlendLeft, page, WidthSlot(&EdgeMainWidget::slotBlendLeft));
    connect(panel, &EdgeWidget::sigBlendRight, page, WidthSlot(&EdgeMainWidget::slotBlendRight));
    connect(panel, &EdgeWidget::sigBlendBottom, page, WidthSlot(&EdgeMainWidget::slotBlendBottom));
    connect(panel, &EdgeWidget::sigEdgeBlendEnable_changed, page, &EdgeMainWidget::slotEdgeBlendEnable_changed);
    connect(panel, &EdgeWidget::sigLevelMode_changed, page,
            static_cast<void (EdgeMainWidget::*)(int)>(&EdgeMainWidget::slotLevelMode_changed));
    connect(panel, &EdgeWidget::sigAlignPattern_changed, page,
            static_cast<void (EdgeMainWidget::*)(bool)>(&EdgeMainWidget::slotAlignPattern_changed));
    connect(panel, &EdgeWidget::sigStartTop, page, WidthSlot(&EdgeMainWidget::slotStartTop));
    connect(panel, &EdgeWidget::sigStartLeft, page, WidthSlot(&EdgeMainWidget::slotStartLeft));
    connect(panel, &EdgeWidget::sigStartRight, page, WidthSlot(&EdgeMainWidget::slotStartRight));
    connect(panel, &EdgeWidget::sigStartBottom, page, WidthSlot(&EdgeMainWidget::slotStartBottom));
    connect(page, &EdgeMainWidget::sigEdgeItemSelected, panel, &EdgeWidget::slotIP_Selected);
    connect(page, &EdgeMainWidget::sigEdgeItemSelected, this, &MainWindow::slotSelectProjectorTreeItem);
    connect(panel, &EdgeWidget::sigTriggerMainUpdateGUI, page, &EdgeMainWidget::slotTriggerMainUpdateGUI);
    connect(panel, &EdgeWidget::sigUpdateDbfGainGraphic, page, &EdgeMainWidget::slotUpdateDbfGainGraphic);
    connect(panel, &EdgeWidget::sigUpdateDbfBiasGraphic, page, &EdgeMainWidget::slotUpdateDbfBiasGraphic);
    connect(panel, &EdgeWidget::sigDbfDownloadFromProjector, page, &EdgeMainWidget::slotDbfDownloadFromProjector);
    connect(panel, &EdgeWidget::sigDbfUploadToProjector, page, &EdgeMainWidget::slotDbfUploadToProjector);
    connect(panel, &EdgeWidget::sigDbfDeleteInProjector, page, &EdgeMainWidget::slotDbfDeleteInProjector);
    connect(panel, &EdgeWidget::sigDbfGainOpenFile, page, &EdgeMainWidget::slotDbfGainOpenFile);
    connect(panel, &EdgeWidget::sigDbfBiasOpenFile, page, &EdgeMainWidget::slotDbfBiasOpenFile);
    connect(panel, &EdgeWidget::sigDbfGainSaveFile, page, &EdgeMainWidget::slotDbfGainSaveFile);
    connect(panel, &EdgeWidget::sigDbfBiasSaveFile, page, &EdgeMainWidget::slotDbfBiasSaveFile);
    connect(panel, QOverload<QString, int, int, int, int>::of(&EdgeWidget::sigUIServable_checked), page,
            &EdgeMainWidget::slotUIServable_checked);
}

void MainWindow::slotBuildEdgeLayout()
{
    EdgeMainWidget *page = edgeMainWidget();
    if (!page || page->viewMode() == 0)
        return;
    page->clearProjectors();
    if (_currGroup != QLatin1String("Found")) {
        page->loadLayout();
        page->selectProjector(mSelectedIP);
    } else {
        const QList<QTreeWidgetItem *> found =
            mProjectorTree ? mProjectorTree->findItems(QStringLiteral("Found"), Qt::MatchFixedString, 0)
                           : QList<QTreeWidgetItem *>();
        if (!found.isEmpty() && found.first()->childCount() > 0) {
            QList<QTreeWidgetItem *> children;
            for (int i = 0; i < found.first()->childCount(); ++i)
                children << found.first()->child(i);
            page->createProjectorItems(children);
            page->selectProjector(mSelectedIP);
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

// --- forwarders of the panel's black levels and gains to the page ---

void MainWindow::slotEB_LevelTop(int top) { if (mEdgeMainWidget) mEdgeMainWidget->slotLevelTop(top); }
void MainWindow::slotEB_LevelRight(int right) { if (mEdgeMainWidget) mEdgeMainWidget->slotLevelRight(right); }
void MainWindow::slotEB_LevelBottom(int bottom) { if (mEdgeMainWidget) mEdgeMainWidget->slotLevelBottom(bottom); }
void MainWindow::slotEB_LevelLeft(int left) { if (mEdgeMainWidget) mEdgeMainWidget->slotLevelLeft(left); }
void MainWindow::slotEB_GainRed(int red) { if (mEdgeMainWidget) mEdgeMainWidget->slotGainRed(red); }
void MainWindow::slotEB_GainGreen(int green) { if (mEdgeMainWidget) mEdgeMainWidget->slotGainGreen(green); }
void MainWindow::slotEB_GainBlue(int blue) { if (mEdgeMainWidget) mEdgeMainWidget->slotGainBlue(blue); }

void MainWindow::slotEB_LevelTopLeft(QPointF topLeft)
{
    if (mEdgeMainWidget)
        mEdgeMainWidget->slotLevelTopLeft(topLeft);
}

void MainWindow::slotEB_LevelTopRight(QPointF topRight)
{
    if (mEdgeMainWidget)
        mEdgeMainWidget->slotLevelTopRight(topRight);
}

void MainWindow::slotEB_LevelBottomLeft(QPointF bottomLeft)
{
    if (mEdgeMainWidget)
        mEdgeMainWidget->slotLevelBottomLeft(bottomLeft);
}

void MainWindow::slotEB_LevelBottomRight(QPointF bottomRight)
{
    if (mEdgeMainWidget)
        mEdgeMainWidget->slotLevelBottomRight(bottomRight);
}
