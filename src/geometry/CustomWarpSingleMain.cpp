#include "geometry/CustomWarpSingleMain.h"
#include "ui_CustomWarpSingleMain.h"

#include "common/globals.h"
#include "customwarp/CustomWarpItem.h"
#include "geometry/CustomWarpViewHost.h"
#include "geometry/ViewModeButtons.h"
#include "geometry/WarpSlotSequence.h"
#include "project/Project.h"
#include "projectors/ProjectorGroupGrid.h"
#include "registry/ProjectorRegistry.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {
const QString kMemoryKey = QStringLiteral("comboboxWarpMemory");
} // namespace

CustomWarpSingleMain::CustomWarpSingleMain(CustomWarpViewHost *host, const CustomWarpParts &parts, QWidget *parent)
    : CustomWarpView(host, parts, parent), ui(new Ui::CustomWarpSingleMain)
{
    ui->setupUi(this);
    setChrome(chromeOf(ui));
    createSequence(true);
    initViewButtons();
    setCellSize(QSize(768, 504));
    // The tool bar's pictures of the theme in force.
    updateHitIcon();
    updateFullscreenIcon();
    auto *layout = new QVBoxLayout(ui->frame_Widget);
    layout->setContentsMargins(0, 0, 0, 0);
    // The group grid is never shown here, and the group buttons belong to
    // the multi view's tool bar.
    ui->scrollArea->hide();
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
    updateGroupButtons();
}

QString CustomWarpSingleMain::projectorIP() const
{
    return mEditor ? mEditor->data().mProjIP : QString();
}

int CustomWarpSingleMain::queryStep() const
{
    return mSequence->queryStep();
}

CustomWarpItem *CustomWarpSingleMain::findEditor(const QString &ip) const
{
    // The shown editor holds the user's work on its projector: reads land
    // in it and writes send it, never a hidden copy of the grid.
    if (mEditor && !ip.isEmpty() && mEditor->data().mProjIP == ip)
        return mEditor;
    return CustomWarpView::findEditor(ip);
}

CustomWarpItem *CustomWarpSingleMain::bindEditor(const QString &ip)
{
    if (!mEditor) {
        // Made as the multi view makes its editors: what the page shows the
        // first time is what it would have shown had it been made with the
        // window and followed the selection since.
        mEditor = newEditor(ui->frame_Widget, ip);
        mEditor->slotGenIdentityWarp();
        ui->frame_Widget->layout()->addWidget(mEditor);
        addEditor(mEditor, -1, -1);
        return mEditor;
    }
    const bool another = mEditor->data().mProjIP != ip;
    // Named after its projector, as an editor made for it would be.
    mEditor->setObjectName(ip);
    mEditor->setProjectorIP(ip);
    // Another projector's warp is not this one's: until its stored warp is
    // loaded the editor shows the flat warp of its panel, so that nothing
    // of the projector before is shown, played or written as this one's.
    if (another)
        mEditor->slotGenIdentityWarp();
    return mEditor;
}

void CustomWarpSingleMain::setProjectorIP(QString ip)
{
    bindEditor(ip);
}

void CustomWarpSingleMain::startWarpSlotQuery()
{
    // The address the editor's files go to is asked of the projector the
    // editor was just bound to.
    const QString ip = mEditor ? mEditor->data().mProjIP : mSelectedIP;
    mSequence->startWarpSlotQuery(ip);
}

void CustomWarpSingleMain::slotIP_Selected(QString ip)
{
    mSelectedIP = ip;
    if (mEditor)
        bindEditor(ip);
}

void CustomWarpSingleMain::slotOpenProject_clicked()
{
    // The editor follows the selected projector; the panel then refreshes
    // its warp memory for it.
    if (mEditor && !mSelectedIP.isEmpty() && mSelectedIP != mEditor->data().mProjIP)
        bindEditor(mSelectedIP);
    clearProjectors();
    // A project opened while the page is unused builds its grid when the
    // grid is first needed.
    if (isVisible())
        loadLayout();
    else
        mLayoutPending = true;
    if (mEditor)
        emit sigCusomWarpMainRefreshed();
}

void CustomWarpSingleMain::ensureGroupGrid()
{
    if (mLayoutPending)
        loadLayout();
}

void CustomWarpSingleMain::loadLayout()
{
    mLayoutPending = false;
    const ProjectorGroupGrid grid = ProjectorGroupGridReader::groupGridOfFile(
        projectDir + QStringLiteral("/Projectors.csv"), mParts.registry->currentGroup());
    takeGridSize(grid);
    for (const ProjectorGridRow &row : grid.placedProjectors()) {
        CustomWarpItem *editor = newEditor(ui->scrollAreaWidgetContents, row.ip, row.name);
        addEditor(editor, row.column, row.row);
        // A group write sends what the project holds for each projector.
        loadStoredWarp(editor, true);
    }
    fillEmptyCells();
}

void CustomWarpSingleMain::clearProjectors()
{
    clearGrid();
}

void CustomWarpSingleMain::loadStoredWarp(CustomWarpItem *editor, bool quiet)
{
    const int stored = Project::loadCustomWarpSlot(editor->data().mProjIP);
    const int slot = stored == CustomWarp::SlotUser1 || stored == CustomWarp::SlotUser2 ? stored : 0;
    editor->slotWarpSlotChanged(CustomWarp::WarpSlot(slot), kMemoryKey, false, false);
    const bool before = editor->data().mSuppressGridCmd;
    if (quiet)
        editor->data().mSuppressGridCmd = true;
    editor->openFromProject();
    editor->data().mSuppressGridCmd = before;
}

void CustomWarpSingleMain::reloadFromProject()
{
    slotOpenProject_clicked();
    loadingFromProject = true;
    loadSlotFromProject();
    loadingFromProject = false;
}

void CustomWarpSingleMain::loadSlotFromProject()
{
    if (mEditor)
        loadStoredWarp(mEditor, loadingFromProject);
}

void CustomWarpSingleMain::slotChangeTheme(int theme)
{
    mTheme = theme;
    initViewButtons();
    updateHitIcon();
    updateFullscreenIcon();
}

// ---------------------------------------------------------------- transfers

void CustomWarpSingleMain::downloadWarps(bool readBack, const std::function<void()> &then)
{
    ensureGroupGrid();
    // Without a group layout the group is the shown projector.
    QList<QPointer<CustomWarpItem>> editors = mEditors;
    if (editors.isEmpty() && mEditor)
        editors << mEditor;
    mSequence->downloadWarps(editors, readBack, {}, then);
}

void CustomWarpSingleMain::downloadWarp(QString ip, const std::function<void()> &then)
{
    mSequence->downloadWarp(ip, then);
}

void CustomWarpSingleMain::uploadWarps(const std::function<void()> &then)
{
    ensureGroupGrid();
    QList<QPointer<CustomWarpItem>> editors = mEditors;
    if (editors.isEmpty() && mEditor)
        editors << mEditor;
    mSequence->uploadWarps(editors, then);
}

void CustomWarpSingleMain::uploadWarp(QString ip, const std::function<void()> &then)
{
    mSequence->uploadWarp(ip, then);
}

void CustomWarpSingleMain::uploadWarpsOf(const QStringList &ips, const std::function<void()> &then)
{
    // A projector edited here and no longer shown is written by its editor
    // in the group's grid, made from the project (which each play keeps the
    // edits in) whenever another projector is shown.
    ensureGroupGrid();
    mSequence->uploadWarpsOf(ips, then);
}

// ---------------------------------------------------------------- tool bar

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
    updateFullscreenIcon();
    ui->pushButton_Multi->setEnabled(!checked);
    emit sigFullScreen(checked);
}

void CustomWarpSingleMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    CustomWarpView::changeEvent(event);
}
