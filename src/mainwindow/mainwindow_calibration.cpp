// The calibration task of the main window: its panel, built on first use in
// its place at the end of the central stack, and the wiring that reaches it.
// The panel lives in the calibration library, loaded then.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "calibration/CalibrationPanel.h"
#include "layout/LayoutWidget.h"
#include "log/QsLog.h"
#include "mainwindow/MainWindowCalibrationHost.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/CMsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPluginLoader>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include <dlfcn.h>

namespace {

// The folder of the library that holds this code: the calibration library
// is built and installed beside it.
QString ownFolder()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&MainWindow::calibrationPlugin), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

} // namespace

CalibrationPlugin *MainWindow::calibrationPlugin(QString *problem)
{
    // Loaded once for the life of the process: the panels it makes live as long.
    static QString failure;
    static CalibrationPlugin *const loaded = []() -> CalibrationPlugin * {
        QPluginLoader loader(QDir(ownFolder()).filePath(QStringLiteral("libbeamdesk_calibration.so")));
        auto *plugin = qobject_cast<CalibrationPlugin *>(loader.instance());
        if (!plugin) {
            failure = loader.errorString();
            QLOG_ERROR() << "The calibration cannot be loaded:" << failure;
        }
        return plugin;
    }();
    if (problem)
        *problem = failure;
    return loaded;
}

CalibrationPanel *MainWindow::calibrationPanel()
{
    if (!mCalibrationPanel && ui) {
        CalibrationPlugin *plugin = calibrationPlugin();
        if (!plugin)
            return nullptr;
        MainWindowCalibrationHost *host = MainWindowCalibrationHost::of(this);
        CalibrationPanel *panel = plugin->createPanel(host, host->parts(), ui->stackedWidget);
        mCalibrationPanel = panel;
        insertCentralPage(panel->widget());
        panel->setTheme(mSettings.theme());
        QPointer<LayoutWidget> layout = mLayoutWidget;
        panel->setRequests([this](const QString &group) { slotClickGroupTreeItem(group); },
                           [layout](bool editable) {
                               if (layout)
                                   layout->setEditEnabled(editable);
                           });
    }
    return mCalibrationPanel;
}

void MainWindow::enterCalibration()
{
    CalibrationPanel *panel = calibrationPanel();
    if (!panel) {
        QString problem;
        calibrationPlugin(&problem);
        QMessageBox::warning(this, tr("Roruz Uviruv"), tr("The calibration cannot be loaded: %1").arg(problem));
        return;
    }
    panel->prepareToShow();
    ui->stackedWidget->setCurrentWidget(panel->widget());
    panel->shown();
}

void MainWindow::leaveCalibration()
{
    if (mCalibrationPanel)
        mCalibrationPanel->leave();
}

bool MainWindow::calibrationHoldsClose()
{
    // Asked already, or left and waiting for the projectors' answers.
    if (mLeaveCalibrationQuestion || mClosingAfterCalibration)
        return true;
    if (!mCalibrationPanel || !mCalibrationPanel->runInProgress())
        return false;
    // The question of leaving the task; its answer is a continuation.
    auto *box = new CMsgBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setUp(tr("Attention"), tr("Please make sure leaving Roruz Uviruv."),
               QDialogButtonBox::Yes | QDialogButtonBox::No, QSize());
    box->setModal(true);
    mLeaveCalibrationQuestion = box;
    connect(box, &QDialog::finished, this, [this](int answer) {
        mLeaveCalibrationQuestion.clear();
        if (answer != QDialogButtonBox::Yes || !mCalibrationPanel)
            return;
        mClosingAfterCalibration = true;
        leaveCalibration();
        // Closed from the event loop: also when nothing was waited for, the
        // question's own answer is over by then.
        mCalibrationPanel->whenLeft([this] {
            QTimer::singleShot(0, this, [this] {
                mClosingAfterCalibration = false;
                close();
            });
        });
    });
    box->open();
    return true;
}
