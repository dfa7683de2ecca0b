#include "geometry/GeoMultiMain.h"
#include "catalogue/CatalogueLookup.h"
#include "ui_GeoMultiMain.h"
#include "widgets/HiddenLayouts.h"

#include "common/PollUntil.h"
#include "common/globals.h"
#include "customwarp/CustomWarpItem.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpViewHost.h"
#include "geometry/ViewModeButtons.h"
#include "geometry/WarpSlotSequence.h"
#include "geometry/WarpViewRules.h"
#include "log/QsLog.h"
#include "project/Project.h"
#include "projectors/ProjectorGroupGrid.h"
#include "registry/ProjectorRegistry.h"
#include "warpeditor/DMeshWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QTreeWidgetItem>

namespace {
const QString kMemory = QStringLiteral("comboboxWarpMemory");
const QString kActiveWarp = QStringLiteral("comboboxActiveWarp");
} // namespace

GeoMultiMain::GeoMultiMain(CustomWarpViewHost *host, const CustomWarpParts &parts, QWidget *parent)
    : CustomWarpView(host, parts, parent), ui(new Ui::GeoMultiMain)
{
    ui->setupUi(this);
    setChrome(chromeOf(ui));
    createSequence(false);
    initViewButtons();
    setCellSize(QSize(640, 420));
    // The cells of a wall fit side by side in the view, as the blend
    // view's do, whatever room the docks beside it leave.
    fitCellsToView(QSize(640, 420));
    if (QObject *notifier = mHost ? mHost->themeNotifier() : nullptr)
        connect(notifier, SIGNAL(sigChangeTheme(int)), this, SLOT(slotChangeTheme(int)));
    // The tool bar's pictures of the theme in force (the form's own are the
    // base theme's, unreadable on the light one).
    updateHitIcon();
    updateFullscreenIcon();
    // The layout tip leaves the tool bar for the view: a line of its own
    // above the grid, so that it never lies across a cell's or the view's
    // border, whatever room the docks leave.
    ui->label_LayoutTip->hide();
    ui->label_LayoutTip->setStyleSheet(QStringLiteral("color: red"));
    ui->label_LayoutTip->setWordWrap(true);
    ui->label_LayoutTip->setContentsMargins(15, 10, 15, 10);
    ui->label_LayoutTip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui->verticalLayout_3->insertWidget(0, ui->label_LayoutTip);
    // In a narrow view (a small window, wide docks) the tool bar scrolls
    // sideways: its buttons are never squeezed over one another.
    scrollStripSideways(ui->scrollArea_Menu);
}

GeoMultiMain::~GeoMultiMain()
{
    delete ui;
}

void GeoMultiMain::initViewButtons()
{
    // A theme change from 2 to another one takes the colours away again.
    ui->pushButton_Single->setStyleSheet(QString());
    ui->pushButton_Multi->setStyleSheet(QString());
    styleViewModeButtons(ui->pushButton_Multi, ui->pushButton_Single, mTheme);
    const QString hover = QStringLiteral("QToolButton:hover {   background: #54595D;   border: 0px;}QToolButton:checked {   "
                                         "border: 0px;}");
    ui->toolButton_Fullscreen->setStyleSheet(hover);
    ui->toolButton_Hit->setStyleSheet(hover);
    updateGroupButtons();
}

// ---------------------------------------------------------------- grid

void GeoMultiMain::updateLayoutTip(bool show)
{
    ui->label_LayoutTip->setVisible(show);
}

void GeoMultiMain::loadLayout()
{
    mLayoutPending = false;
    const QString group = mParts.registry->currentGroup();
    const ProjectorGroupGrid grid =
        ProjectorGroupGridReader::groupGridOfFile(projectDir + QStringLiteral("/Projectors.csv"), group);
    takeGridSize(grid);
    bool placed = false;
    for (const ProjectorGridRow &row : grid.placedProjectors()) {
        makeCell(row.ip, row.name, row.column, row.row);
        placed = true;
    }
    fillEmptyCells();
    refitCells();
    updateLayoutTip(!placed);
}

void GeoMultiMain::createProjectorItems(const QList<QTreeWidgetItem *> &items)
{
    mLayoutPending = false;
    for (int i = 0; i < items.size(); ++i) {
        QTreeWidgetItem *item = items.at(i);
        if (!item)
            continue;
        const int column = i % 2;
        const int row = i / 2;
        makeCell(item->text(1), item->text(2), column, row);
        setGridSize(column, row);
    }
    refitCells();
    updateLayoutTip(ui->gridLayout->isEmpty());
}

void GeoMultiMain::clearProjectors()
{
    clearGrid();
    QLOG_DEBUG() << "[GeoMultiMain::clearProjectors()]   gridLayout->isEmpty() = "
                 << (ui->gridLayout->isEmpty() ? "true" : "false");
    mPreviews.clear();
    mCurrentEditor = nullptr;
    mCurrentPreview = nullptr;
}

void GeoMultiMain::makeCell(const QString &ip, const QString &name, int column, int row)
{
    const QString active = mParts.catalogue->getCmdValueByObjectName(ip, kActiveWarp);

    CustomWarpItem *editor = newEditor(ui->scrollAreaWidgetContents, ip, name);
    editor->slotGenIdentityWarp();
    // In the grid each editor names its projector and its warp, as the
    // previews do.
    editor->setGridWarp(active);
    if (QWidget *title = editor->findChild<QWidget *>(QStringLiteral("frameTitle")))
        title->show();
    editor->hide();
    addEditor(editor, column, row);

    auto *preview = new DMeshWidget(ui->scrollAreaWidgetContents);
    preview->mIp = ip;
    preview->mText = active;
    const QSize panel = mParts.catalogue->getEffectiveResolution(ip);
    preview->setPanelGeometry(panel.width(), panel.height(),
                              WarpViewRules::previewPitch(panel.width(), panel.height()));
    preview->hide();
    addPreview(preview, column, row);

    // Framed from the start as the selection frames the cells once the
    // grid is read, so that the first picture is the settled one.
    const QString frame = WarpViewRules::frameStyle(ip == mSelectedIP ? WarpViewRules::selectionColour(mTheme)
                                                                       : WarpViewRules::plainFrameColour());
    editor->setStyleSheet(frame);
    preview->setStyleSheet(frame);

    if (WarpViewRules::isCustomWarp(active))
        editor->show();
    else
        preview->show();
}

void GeoMultiMain::addPreview(DMeshWidget *preview, int column, int row)
{
    preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    preview->setFixedSize(cellSize());
    connect(preview, &DMeshWidget::sigWidgetSelected, this, &GeoMultiMain::sigCustWarpItemSelected);
    if (QObject *notifier = mHost ? mHost->themeNotifier() : nullptr)
        connect(notifier, SIGNAL(sigChangeTheme(int)), preview, SLOT(slotChangeTheme(int)));
    preview->slotChangeTheme(mTheme);
    ui->gridLayout->addWidget(preview, row, column);
    mPreviews.append(preview);
}

// ---------------------------------------------------------------- selection

void GeoMultiMain::selectProjector(QString ip)
{
    const QString chosen = WarpViewRules::frameStyle(WarpViewRules::selectionColour(mTheme));
    const QString plain = WarpViewRules::frameStyle(WarpViewRules::plainFrameColour());
    mCurrentEditor = nullptr;
    for (const QPointer<CustomWarpItem> &e : mEditors) {
        if (!e)
            continue;
        const bool match = e->data().mProjIP == ip;
        if (match)
            mCurrentEditor = e;
        e->setStyleSheet(match ? chosen : plain);
    }
    if (mCurrentEditor && mCurrentEditor->isVisible())
        mCurrentEditor->updateControlPanel();
    mCurrentPreview = nullptr;
    for (const QPointer<DMeshWidget> &p : mPreviews) {
        if (!p)
            continue;
        const bool match = p->mIp == ip;
        if (match)
            mCurrentPreview = p;
        p->setStyleSheet(match ? chosen : plain);
    }
}

void GeoMultiMain::setPanelSize(const QString &ip, int width, int height, int pitch)
{
    // The panel is that projector's, whichever cell is selected meanwhile.
    for (const QPointer<DMeshWidget> &p : mPreviews) {
        if (p && p->mIp == ip)
            p->setPanelGeometry(width, height, pitch);
    }
}

void GeoMultiMain::slotIP_Selected(QString ip)
{
    mSelectedIP = ip;
}

void GeoMultiMain::slotOpenProject_clicked()
{
    clearProjectors();
    // A hidden page builds its grid when it is next shown (the main window
    // asks for it): opening a project at start-up builds no editors.
    if (!isVisible()) {
        mLayoutPending = true;
        return;
    }
    loadLayout();
}

// ---------------------------------------------------------------- status

void GeoMultiMain::refreshStatus(QString ip, QString item, QString value)
{
    for (CustomWarpItem *editor : findChildren<CustomWarpItem *>()) {
        if (editor->objectName() != ip)
            continue;
        if (item.contains(QLatin1String("Projector Status")))
            editor->setStatus(value.toInt());
        else
            QLOG_DEBUG() << "LayoutWidget::refreshStatus(), " + item + "=" + value;
    }
}

void GeoMultiMain::clearStatus()
{
    for (CustomWarpItem *editor : findChildren<CustomWarpItem *>())
        editor->clearStatus();
}

// ---------------------------------------------------------------- basic warps

void GeoMultiMain::initBasicWarps(const std::function<void()> &then, const std::function<bool()> &goOn)
{
    QPointer<BasicWarpWidget> panel = mHost ? mHost->basicWarpPanel() : nullptr;
    // A rebuild of the grid during the reads removes previews: the walk
    // goes over a copy and passes removed ones over.
    readBasicWarps(mPreviews, 0, panel ? panel->selectedIP() : QString(), panel ? panel->activeWarp() : QString(),
                   false, then, goOn);
}

void GeoMultiMain::readBasicWarps(const QList<QPointer<DMeshWidget>> &previews, int index, const QString &panelIP,
                                  const QString &panelWarp, bool moved, const std::function<void()> &then,
                                  const std::function<bool()> &goOn)
{
    BasicWarpWidget *panel = mHost ? mHost->basicWarpPanel() : nullptr;
    const QStringList connected = mParts.registry->connectedIPs();
    for (int i = goOn && !goOn() ? previews.size() : index; i < previews.size(); ++i) {
        const QPointer<DMeshWidget> &preview = previews.at(i);
        if (!preview || !connected.contains(preview->mIp))
            continue;
        const QString ip = preview->mIp;
        const QString active =
            WarpViewRules::activeWarpOfValue(mParts.catalogue->getCMDitemByColumnKeyByIP(ip, 3, QStringLiteral("Active Warp"), 1));
        QLOG_DEBUG() << "[GeoMultiMain] initBasicWarps - ip = " + ip + ", activeWarp = " + active;
        if (WarpViewRules::isCustomWarp(active) || active == QLatin1String("NA") || !panel)
            continue;
        panel->slotIP_Selected(ip);
        panel->setActiveWarp(active);
        panel->refresh();
        // The next projector is asked once the panel's batch for this one is
        // over (at most 20 x 300 ms).
        QPointer<BasicWarpWidget> watched(panel);
        pollUntil(this, 300, 20, [watched] { return !watched || watched->cmdMode() == BasicWarpWidget::CmdModeNone; },
                  [this, previews, i, panelIP, panelWarp, then, watched, goOn](bool, int) {
                      if (!watched) {
                          if (then)
                              then();
                          return;
                      }
                      readBasicWarps(previews, i + 1, panelIP, panelWarp, true, then, goOn);
                  });
        return;
    }
    // The panel goes back to the projector it showed, its groups and values
    // with it (the last read filled them for the projector read).
    if (moved && panel && !panelIP.isEmpty()) {
        panel->slotIP_Selected(panelIP);
        panel->setActiveWarp(panelWarp);
        if (connected.contains(panelIP))
            panel->updateGUI();
    }
    if (then)
        then();
}

void GeoMultiMain::slotGetSetActiveWarpCompleted(QString ip, QString activeWarp)
{
    QLOG_DEBUG() << "[GeoMultiMain] slotGetSetActiveWarpCompleted(), ip = " + ip + ", activateWarp = " + activeWarp;
    // Hidden too: a warp chosen in a single view is the one this view shows
    // when it comes back.
    const bool custom = WarpViewRules::isCustomWarp(activeWarp);
    for (const QPointer<DMeshWidget> &p : mPreviews) {
        if (!p || p->mIp != ip)
            continue;
        if (custom) {
            p->hide();
        } else {
            if (p->isHidden())
                p->show();
            if (p->mText != activeWarp) {
                p->mText = activeWarp;
                p->update();
            }
        }
    }
    for (const QPointer<CustomWarpItem> &e : mEditors) {
        if (!e || e->data().mProjIP != ip)
            continue;
        e->setGridWarp(activeWarp);
        if (custom)
            e->show();
        else if (!e->isHidden())
            e->hide();
    }
}

void GeoMultiMain::buildModel(const QString &ip, WarpModel *warpModel, bool firstOnly)
{
    for (const QPointer<DMeshWidget> &p : mPreviews) {
        if (p && p->mIp == ip) {
            p->setWarpModel(warpModel);
            if (firstOnly)
                return;
        }
    }
}

void GeoMultiMain::slotBuildKeystone(QString ip, WarpModel *warpModel) { buildModel(ip, warpModel, false); }
void GeoMultiMain::slotBuildCorner(QString ip, WarpModel *warpModel) { buildModel(ip, warpModel, false); }
void GeoMultiMain::slotBuildRotation(QString ip, WarpModel *warpModel) { buildModel(ip, warpModel, true); }
void GeoMultiMain::slotBuildPinBarel(QString ip, WarpModel *warpModel) { buildModel(ip, warpModel, false); }
void GeoMultiMain::slotBuildArc(QString ip, WarpModel *warpModel) { buildModel(ip, warpModel, false); }

void GeoMultiMain::slotBlankingChanged(QString ip, int top, int right, int bottom, int left)
{
    for (const QPointer<DMeshWidget> &p : mPreviews) {
        if (p && p->mIp == ip) {
            // The amounts go on in the order they came (see the single view).
            p->setBlanking(top, right, bottom, left);
            p->update();
            return;
        }
    }
}

// ---------------------------------------------------------------- transfers

bool GeoMultiMain::storedCustomWarp(const QString &ip) const
{
    return WarpViewRules::isCustomWarp(mParts.catalogue->getCmdValueByObjectName(ip, kActiveWarp));
}

void GeoMultiMain::downloadWarps(bool readBack, const std::function<void()> &then)
{
    // Only projectors on the custom warp are read; the others are named with
    // the warp they use.
    mSequence->downloadWarps(
        mEditors, readBack,
        [this](const QString &ip) {
            if (storedCustomWarp(ip))
                return QString();
            const QString active =
                WarpViewRules::activeWarpOfValue(mParts.catalogue->getCmdValueByObjectName(ip, kActiveWarp));
            return active.isEmpty() || active == QLatin1String("NA")
                       ? tr("Its active warp is not known: it is not the custom warp.")
                       : tr("Its active warp is %1, not the custom warp.").arg(active);
        },
        then);
}

void GeoMultiMain::downloadWarp(QString ip, const std::function<void()> &then)
{
    mSequence->downloadWarp(ip, then);
}

void GeoMultiMain::uploadWarps(const std::function<void()> &then)
{
    mSequence->uploadWarps(mEditors, then);
}

void GeoMultiMain::uploadWarp(QString ip, const std::function<void()> &then)
{
    mSequence->uploadWarp(ip, then);
}

void GeoMultiMain::loadSlotsFromProject()
{
    for (CustomWarpItem *editor : findChildren<CustomWarpItem *>()) {
        const int stored = Project::loadCustomWarpSlot(editor->data().mProjIP);
        const int slot = stored == CustomWarp::SlotUser1 || stored == CustomWarp::SlotUser2 ? stored : 0;
        editor->slotWarpSlotChanged(CustomWarp::WarpSlot(slot), kMemory, false, false);
        const bool quiet = editor->data().mSuppressGridCmd;
        if (loadingFromProject)
            editor->data().mSuppressGridCmd = true;
        editor->openFromProject();
        editor->data().mSuppressGridCmd = quiet;
    }
}

// ---------------------------------------------------------------- tool bar

void GeoMultiMain::slotChangeTheme(int theme)
{
    mTheme = theme;
    initViewButtons();
    updateHitIcon();
    updateFullscreenIcon();
    updateGroupButtons();
    const QString chosen = WarpViewRules::frameStyle(WarpViewRules::selectionColour(mTheme));
    if (mCurrentEditor)
        mCurrentEditor->setStyleSheet(chosen);
    if (mCurrentPreview)
        mCurrentPreview->setStyleSheet(chosen);
}

void GeoMultiMain::slotViewModeChanged()
{
    if (mTheme != 2)
        ui->pushButton_Multi->setChecked(true);
}

void GeoMultiMain::on_pushButton_Multi_clicked()
{
    slotViewModeChanged();
}

void GeoMultiMain::on_pushButton_Single_clicked()
{
    emit sigChangeViewMode();
}

void GeoMultiMain::on_toolButton_Fullscreen_toggled(bool checked)
{
    updateFullscreenIcon();
    ui->pushButton_Single->setEnabled(!checked);
    emit sigFullScreen(checked);
}

void GeoMultiMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    CustomWarpView::changeEvent(event);
}
