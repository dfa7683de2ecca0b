#include "geometry/CustomWarpSingleMain.h"
#include "ui_CustomWarpSingleMain.h"

#include "customwarp/CustomWarpItem.h"
#include "customwarp/CustomWarpLink.h"
#include "geometry/CustomWarpViewHost.h"
#include "geometry/ViewModeButtons.h"
#include "mainwindow/placeholders/stubtrace.h"
#include "project/Project.h"

#include <QVBoxLayout>

namespace {
const QString kMemoryKey = QStringLiteral("comboboxWarpMemory");
constexpr int kTransferWaits = 25;
constexpr int kTransferWaitMs = 500;
} // namespace

CustomWarpSingleMain::CustomWarpSingleMain(CustomWarpViewHost *host, int theme, QWidget *parent)
    : CustomWarpView(host, parent), ui(new Ui::CustomWarpSingleMain), mTheme(theme)
{
    ui->setupUi(this);
    initViewButtons();
    auto *layout = new QVBoxLayout(ui->frame_Widget);
    layout->setContentsMargins(0, 0, 0, 0);
    // The group buttons belong to the multi view's tool bar.
    ui->label_Group->hide();
    ui->toolButton_GroupRead->hide();
    ui->toolButton_GroupWrite->hide();
}

CustomWarpSingleMain::~CustomWarpSingleMain()
{
    delete ui;
}

void CustomWarpSingleMain::initViewButtons()
{
    // A theme change from 2 to another one takes the colours away again.
    ui->pushButton_Single->setStyleSheet(QString());
    ui->pushButton_Multi->setStyleSheet(QString());
    styleViewModeButtons(ui->pushButton_Single, ui->pushButton_Multi, mTheme);
}

QString CustomWarpSingleMain::projectorIP() const
{
    return mEditor ? mEditor->data().mProjIP : QString();
}

CustomWarpItem *CustomWarpSingleMain::ensureEditor()
{
    if (!mEditor) {
        mEditor = new CustomWarpItem(mHost, ui->frame_Widget);
        ui->frame_Widget->layout()->addWidget(mEditor);
        attachEditor(mEditor);
    }
    return mEditor;
}

void CustomWarpSingleMain::setProjectorIP(QString ip)
{
    ensureEditor()->setProjectorIP(ip);
}

void CustomWarpSingleMain::startWarpSlotQuery()
{
    if (!mEditor)
        return;
    // Our projectors take files on their command address.
    mEditor->setTransferIP(mEditor->data().mProjIP);
}

void CustomWarpSingleMain::slotIP_Selected(QString ip)
{
    mSelectedIP = ip;
    if (mEditor)
        mEditor->setProjectorIP(ip);
}

void CustomWarpSingleMain::slotOpenProject_clicked()
{
    // The editor follows the selected projector; the panel then refreshes
    // its warp memory for it.
    if (!mEditor)
        return;
    if (!mSelectedIP.isEmpty() && mSelectedIP != mEditor->data().mProjIP)
        mEditor->setProjectorIP(mSelectedIP);
    emit sigCusomWarpMainRefreshed();
}

void CustomWarpSingleMain::loadSlotFromProject()
{
    if (!mEditor)
        return;
    const QString ip = mEditor->data().mProjIP;
    const auto slot = CustomWarp::WarpSlot(Project::loadCustomWarpSlot(ip));
    mEditor->slotWarpSlotChanged(slot, kMemoryKey, false, false);
    const bool quiet = mEditor->data().mSuppressGridCmd;
    if (loadingFromProject)
        mEditor->data().mSuppressGridCmd = true;
    mEditor->openFromProject();
    mEditor->data().mSuppressGridCmd = quiet;
}

void CustomWarpSingleMain::slotChangeTheme(int theme)
{
    mTheme = theme;
    initViewButtons();
}

void CustomWarpSingleMain::slotWarpParamChanged()
{
    traceObject(this, "slotWarpParamChanged");
}

void CustomWarpSingleMain::downloadWarps(bool download)
{
    if (mEditor)
        transfer(mEditor->data().mProjIP, download);
}

void CustomWarpSingleMain::downloadWarp(QString ip)
{
    transfer(ip, true);
}

void CustomWarpSingleMain::uploadWarps()
{
    if (mEditor)
        transfer(mEditor->data().mProjIP, false);
}

void CustomWarpSingleMain::uploadWarp(QString ip)
{
    transfer(ip, false);
}

void CustomWarpSingleMain::transfer(const QString &ip, bool download)
{
    if (mHost)
        mHost->displayLogMessage(QStringLiteral("[CustomWarpSingleMain] %1 - ip = %2")
                                     .arg(download ? QStringLiteral("downloadWarp") : QStringLiteral("uploadWarp"), ip));
    if (!mHost || !mEditor || ip.isEmpty() || !mHost->hasFunction(ip, kMemoryKey))
        return;
    if (mEditor->data().mProjIP != ip)
        mEditor->setProjectorIP(ip);
    mEditor->setTransferIP(ip);
    const auto slot = CustomWarp::WarpSlot(Project::loadCustomWarpSlot(ip));
    CustomWarpLink *link = mEditor->link();
    if (download) {
        if (!mHost->catalogueValue(ip, QStringLiteral("Active Warp")).contains(QLatin1String("Custom"), Qt::CaseInsensitive)
            || slot == CustomWarp::SlotOff)
            return;
        mEditor->slotWarpSlotChanged(slot, kMemoryKey, false, false);
        mEditor->slotDownloadWarpProject(slot);
    } else {
        if (slot == CustomWarp::SlotOff)
            return;
        mEditor->slotUploadWarpFile(slot);
    }
    QPointer<CustomWarpSingleMain> self(this);
    for (int i = 0; i < kTransferWaits; ++i) {
        if (!self || !mEditor || (download ? link->downloadState() : link->uploadState()) == 0)
            break;
        mHost->delayMs(kTransferWaitMs);
    }
}

void CustomWarpSingleMain::on_pushButton_Single_clicked()
{
    if (mTheme != 2)
        ui->pushButton_Single->setChecked(true);
}

void CustomWarpSingleMain::on_pushButton_Multi_clicked()
{
    emit sigChangeViewMode();
}

void CustomWarpSingleMain::on_toolButton_Fullscreen_toggled(bool checked)
{
    ui->pushButton_Multi->setEnabled(!checked);
    emit sigFullScreen(checked);
}

void CustomWarpSingleMain::on_toolButton_GroupRead_clicked()
{
    emit sigCustomWarp_ReadGropu_clicked();
}

void CustomWarpSingleMain::on_toolButton_GroupWrite_clicked()
{
    emit sigCustomWarp_WriteGropu_clicked();
}
