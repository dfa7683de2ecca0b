// Construction and wiring steps whose subsystems are built elsewhere, and
// main-window slots of later work. Each records that it ran and logs it; the
// owners of those subsystems fill them in.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "log/QsLog.h"
#include "mainwindow/placeholders/stubtrace.h"
#include "warp/warp_placeholders.h"

#include <QDockWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

void MainWindow::stubStep(const char *name)
{
    StubTrace::record(QStringLiteral("MainWindow::") + QLatin1String(name));
    QLOG_DEBUG() << "[MainWindow] step not built yet:" << name;
}

// --- steps served by parts built elsewhere ---

void MainWindow::logLocalInterfaces()
{
    for (const LocalInterface &entry : usableLocalInterfaces()) {
        LOG_INFO() << QStringLiteral("Found Local Network: %1, ReadableName = %2, IP = @%3")
                          .arg(entry.name, entry.readableName, entry.address);
    }
    stubStep("logLocalInterfaces");
}

void MainWindow::completeUpdatePluginFilesStep() { stubStep("completeUpdatePluginFiles"); }

QWidget *MainWindow::createProjectorTree(QDockWidget *dock)
{
    stubStep("createProjectorTree");
    auto *area = new QWidget(dock);
    area->setObjectName(QStringLiteral("projectorTreeArea"));
    return area;
}

QWidget *MainWindow::createLayoutView(QDockWidget *dock)
{
    stubStep("createLayoutView");
    auto *area = new QWidget(dock);
    area->setObjectName(QStringLiteral("layoutViewArea"));
    return area;
}



void MainWindow::connectPowerButton() { stubStep("connectPowerButton"); }
void MainWindow::initProject() { stubStep("initProject"); }
void MainWindow::initProjectorTree() { stubStep("initProjectorTree"); }

QStringList MainWindow::refreshProjectorMapStep()
{
    stubStep("refreshProjectorMap");
    return {};
}

void MainWindow::createStatusTableStep() { stubStep("createStatusTable"); }
void MainWindow::loadTreeModelCataloguesStep() { stubStep("loadTreeModelCatalogues"); }
void MainWindow::connectStatusTableRow() { stubStep("connectStatusTableRow"); }
void MainWindow::createStatusColumnMenuStep() { stubStep("createStatusColumnMenu"); }
void MainWindow::refreshStatusNamesAndSelectTree() { stubStep("refreshStatusNamesAndSelectTree"); }
void MainWindow::startupStatusSweep() { stubStep("startupStatusSweep"); }
void MainWindow::connectProjectorTreeAndLayout() { stubStep("connectProjectorTreeAndLayout"); }
void MainWindow::connectProjectorTreeEdits() { stubStep("connectProjectorTreeEdits"); }
void MainWindow::connectLayoutAndCamera() { stubStep("connectLayoutAndCamera"); }
void MainWindow::connectOthersMainView() { stubStep("connectOthersMainView"); }
void MainWindow::connectOpenProjectTreeAndLayout() { stubStep("connectOpenProjectTreeAndLayout"); }
void MainWindow::connectStatusColumns() { stubStep("connectStatusColumns"); }
void MainWindow::connectLayoutEditDecision() { stubStep("connectLayoutEditDecision"); }
void MainWindow::connectStatusDelegateTheme() { stubStep("connectStatusDelegateTheme"); }
void MainWindow::connectEdgeBlendSignals() { stubStep("connectEdgeBlendSignals"); }
void MainWindow::connectWarpWidgets() { stubStep("connectWarpWidgets"); }
void MainWindow::selectProjectorTreeItem(const QString &) { stubStep("slotSelectProjectorTreeItem"); }
void MainWindow::triggerEditLayout() { stubStep("triggerEditLayout"); }

// --- stand-ins for main-window slots of later work ---

void MainWindow::slotFireTask(int) { stubStep("slotFireTask"); }
void MainWindow::slotBitmapFullSize() { stubStep("slotBitmapFullSize"); }
void MainWindow::slotBitmapCenter() { stubStep("slotBitmapCenter"); }
void MainWindow::slotViewNodeEnabled(bool) { stubStep("slotViewNodeEnabled"); }
void MainWindow::slotRenewMaskControls() { stubStep("slotRenewMaskControls"); }
void MainWindow::slotUpdateNodeToProjector() { stubStep("slotUpdateNodeToProjector"); }
void MainWindow::slotMaskViewWarp(QString, bool) { stubStep("slotMaskViewWarp"); }
void MainWindow::slotMaskViewWarp2(bool) { stubStep("slotMaskViewWarp2"); }

void MainWindow::slotMaskAlignWarp(bool enabled)
{
    maskAlignWarpOn = enabled;
    stubStep("slotMaskAlignWarp");
}

void MainWindow::slotRenewAlignWarp() { stubStep("slotRenewAlignWarp"); }
void MainWindow::slotRefreshMaskControls() { stubStep("slotRefreshMaskControls"); }
void MainWindow::slotMaskWidgetIPSelected(QString) { stubStep("slotMaskWidgetIPSelected"); }

void MainWindow::slotMaskLayout()
{
    maskSingleModeOn = false;
    maskAlignWarpOn = false;
    stubStep("slotMaskLayout");
}

void MainWindow::slotMaskSingle()
{
    maskSingleModeOn = true;
    maskAlignWarpOn = false;
    stubStep("slotMaskSingle");
}

void MainWindow::slotUploadMasks() { stubStep("slotUploadMasks"); }
void MainWindow::slotUploadWarps() { stubStep("slotUploadWarps"); }
void MainWindow::slotSetWarpParm(QString, ScreenType, QSize, QSize, QList<QVector4D> &) { stubStep("slotSetWarpParm"); }
void MainWindow::slotSetDefWarpParm() { stubStep("slotSetDefWarpParm"); }
