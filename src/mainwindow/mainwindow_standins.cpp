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

// The slots here do no bitmap, mask or warp work: nearly all of them just hand their own name to
// one helper, which records it with the prefix "MainWindow::" in StubTrace and writes a debug
// line. The slots that choose a mask mode first set the shared flags maskSingleModeOn and
// maskAlignWarpOn, so the choice is remembered although nothing is drawn. The listing of local
// networks logs every usable interface before it records its step.
void MainWindow::stubStep(const char *name)
{
    StubTrace::record(QStringLiteral("MainWindow::") + QLatin1String(name));
    QLOG_DEBUG() << "[MainWindow] step not built yet:" << name;
}

// --- steps served by parts built elsewhere ---

void MainWindow::logLocalInterfaces()
{
    for (const LocalInterface &entry : usableLocalInterfaces()) {
        LOG_INFO() << QStringLiteral("Found Local Network: %1, ReadableName = %2, IP = @%3, MAC = [%4]")
                          .arg(entry.name, entry.readableName, entry.address, entry.mac);
    }
    stubStep("logLocalInterfaces");
}

// --- stand-ins for main-window slots of later work ---

void MainWindow::slotBitmapFullSize() { stubStep("slotBitmapFullSize"); }
void MainWindow::slotBitmapCenter() { stubStep("slotBitmapCenter"); }
void MainWindow::slotViewNodeEnabled(bool) { stubStep("slotViewNodeEnabled"); }
void MainWindow::slotRenewMaskControls() { stubStep("slotRenewMaskControls"); }
void MainWindow::slotUpdateNodeToProjector() { stubStep("slotUpdateNodeToProjector"); }
void MainWindow::slotMaskViewWarp(QString, bool) { stubStep("slotMaskViewWarp"); }
void MainWindow::slotMaskViewWarp2(bool) { stubStep("slotMaskViewWarp2"); }

void MainWindow::slotMaskAlignWarp(bool enabled)
{
    // Single mode keeps its value here, so both flags can be on together: slotMaskSingle, then
    // this slot with true.
    maskAlignWarpOn = enabled;
    stubStep("slotMaskAlignWarp");
}

void MainWindow::slotRenewAlignWarp() { stubStep("slotRenewAlignWarp"); }
void MainWindow::slotRefreshMaskControls() { stubStep("slotRefreshMaskControls"); }
void MainWindow::slotMaskWidgetIPSelected(QString) { stubStep("slotMaskWidgetIPSelected"); }

void MainWindow::slotMaskLayout()
{
    // Choosing a mode, layout or single, also ends aligning; slotMaskAlignWarp(true) has to come
    // after the mode slot to last.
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
// The vector list comes in by reference but goes back to the caller unchanged.
void MainWindow::slotSetWarpParm(QString, ScreenType, QSize, QSize, QList<QVector4D> &) { stubStep("slotSetWarpParm"); }
void MainWindow::slotSetDefWarpParm() { stubStep("slotSetDefWarpParm"); }
