/*
 * Shows edge-blend previews in two ways, as a multi view of several projectors and as one large
 * single item, on two pages of a stack switched by two buttons. Changes of theme, panel size,
 * serviceability and blend enable go to both views, so the hidden one is up to date when it is
 * shown. Project, layout and status operations go to the multi view alone. slotIP_Selected()
 * stores the address that later enable changes are meant for, so it has to come before them.
 */
#include "EdgeMainWidget.h"
#include "ui_EdgeMainWidget.h"

#include "EdgeBlendHost.h"
#include "EdgeMainItem.h"
#include "EdgeMultiMain.h"
#include "widgets/HiddenLayouts.h"

#include <QDebug>
#include <QEvent>
#include <QVBoxLayout>

EdgeMainWidget::EdgeMainWidget(EdgeBlendHost *host, QWidget *parent)
    : QWidget(parent), ui(new Ui::EdgeMainWidget), mHost(host)
{
    ui->setupUi(this);
    // The theme is read before applyButtonLook(), which depends on it. View mode 1 is the multi
    // view and 0 the single view, so the false passed below matches the starting mode.
    mTheme = host->themeIndex();
    mViewMode = 1;
    applyButtonLook(false);
    // In a narrow view (a small window, wide docks) the tool bar scrolls
    // sideways: its buttons are never squeezed over one another.
    scrollStripSideways(ui->scrollArea_Menu);
    // The widget listens to its own signal: the buttons only record the mode and emit, and the
    // slot turns the page.
    connect(this, &EdgeMainWidget::sigViewMode_clicked, this, &EdgeMainWidget::slotViewMode_clicked);

    mMulti = new EdgeMultiMain(host, this);
    connect(mMulti, &EdgeMultiMain::sigEdgeItemSelected, this, &EdgeMainWidget::sigEdgeItemSelected);
    auto *multiLayout = new QVBoxLayout(ui->frame_Multi);
    multiLayout->setContentsMargins(0, 0, 0, 0);
    multiLayout->addWidget(mMulti);

    mSingle = new EdgeMainItem(host, this);
    mSingle->setObjectName(QStringLiteral("InSingleView"));
    mSingle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The size at construction is provisional; it is worked out again on a visible resize and on
    // each change to the single view.
    mSingle->setFixedSize(EdgeBlend::singleItemSize(size()));
    connect(mSingle, &EdgeMainItem::sigEdgeItemSelected, this, &EdgeMainWidget::sigEdgeItemSelected);
    connect(mSingle, &EdgeMainItem::sigDBFGainReceived, this, &EdgeMainWidget::slotDBFGainReceived);
    connect(mSingle, &EdgeMainItem::sigDBFGainEmpty, this, &EdgeMainWidget::slotDBFGainEmpty);
    connect(mSingle, &EdgeMainItem::sigDBFBiasReceived, this, &EdgeMainWidget::slotDBFBiasReceived);
    connect(mSingle, &EdgeMainItem::sigDBFBiasEmpty, this, &EdgeMainWidget::slotDBFBiasEmpty);
    // The single item takes 0.9 of the page whenever the page resizes; its
    // fixed size must not in turn hold the page (and the multi view beside
    // it in the stack) at its old width.
    ui->page_Single->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *singleLayout = new QVBoxLayout(ui->frame_Single);
    singleLayout->setContentsMargins(0, 0, 0, 0);
    singleLayout->addWidget(mSingle, 0, Qt::AlignCenter);
}

EdgeMainWidget::~EdgeMainWidget()
{
    delete ui;
}

// Changes only the look of the two buttons, not the view mode, so callers pass the value that fits
// the mode. For example, with theme 2 and single true, the Single button becomes #0CC9E2 and the
// Multi button #B4B4B5, and neither is checkable.
void EdgeMainWidget::applyButtonLook(bool single)
{
    QPushButton *chosen = single ? ui->pushButton_Single : ui->pushButton_Multi;
    QPushButton *other = single ? ui->pushButton_Multi : ui->pushButton_Single;
    // The base style marks the chosen view by colour, the others by the
    // checked state; a theme's marks never outlive it.
    for (QPushButton *b : {chosen, other}) {
        b->setCheckable(mTheme != 2);
        b->setStyleSheet(QString());
    }
    if (mTheme == 2) {
        chosen->setStyleSheet(QStringLiteral("background: #0CC9E2;"));
        other->setStyleSheet(QStringLiteral("background: #B4B4B5;"));
    } else {
        chosen->setChecked(true);
        other->setChecked(false);
    }
}

void EdgeMainWidget::on_pushButton_Single_clicked()
{
    // Done even when the single view is already showing: a click can uncheck a checkable button,
    // and this checks it again. In that case no signal is sent.
    applyButtonLook(true);
    if (mViewMode != 0) {
        // The mode is stored before the signal goes out, because slotViewMode_clicked() reads it
        // to pick the page.
        mViewMode = 0;
        emit sigViewMode_clicked();
    }
}

void EdgeMainWidget::on_pushButton_Multi_clicked()
{
    applyButtonLook(false);
    if (mViewMode != 1) {
        mViewMode = 1;
        emit sigViewMode_clicked();
    }
}

void EdgeMainWidget::slotViewMode_clicked()
{
    // Mode numbers and page indexes run opposite ways: mode 1 (multi) is page 0, mode 0 (single)
    // is page 1.
    if (mViewMode == 1) {
        ui->stackedWidget->setCurrentIndex(0);
    } else {
        ui->stackedWidget->setCurrentIndex(1);
        // Catches up with a resize that arrived while the widget was hidden, which resizeEvent()
        // does not apply to the item.
        mSingle->setFixedSize(EdgeBlend::singleItemSize(size()));
    }
}

void EdgeMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        mSingle->setFixedSize(EdgeBlend::singleItemSize(size()));
}

void EdgeMainWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        ui->pushButton_Single->setText(tr("Single View"));
        ui->pushButton_Multi->setText(tr("Multi View"));
    }
    QWidget::changeEvent(event);
}

// The panel's values go to the multi view's selected item, then to the single item.
QVector<EdgeMainItem *> EdgeMainWidget::relayTargets() const
{
    // Built afresh on each call because the multi view's selection can change. With nothing
    // selected the list holds just the single item, so it is never empty.
    QVector<EdgeMainItem *> targets;
    if (EdgeMainItem *selected = mMulti->selectedItem())
        targets << selected;
    targets << mSingle;
    return targets;
}

void EdgeMainWidget::slotChangeTheme(int theme)
{
    mTheme = theme;
    // The argument is derived from the current mode, so a theme change restyles the buttons
    // without switching views. mTheme must already hold the new theme here.
    applyButtonLook(mViewMode == 0);
    mMulti->slotChangeTheme(theme);
    mSingle->slotChangeTheme(theme);
}

void EdgeMainWidget::slotChangeDimensions(const QString &ip, QSize dimensions)
{
    mMulti->slotChangeDimensions(ip, dimensions);
    // The single item takes the size whatever the address. Setting a panel size also puts its
    // blend widths to 0, so blend values have to be sent after the dimensions, not before.
    mSingle->setPanelSize(dimensions.width(), dimensions.height());
}

void EdgeMainWidget::slotUIServable_checked(QString sIP, int status, int ebMode, int DBFSetupMode, int curTaskPage)
{
    mMulti->slotUIServable_checked(sIP, status, ebMode, DBFSetupMode, curTaskPage);
    mSingle->slotUIServable_checked(status, ebMode, DBFSetupMode, curTaskPage);
}

void EdgeMainWidget::slotEdgeBlendEnable_changed(bool enabled, int pjStatus, int ebMode, int DBFSetupMode,
                                                 int curTaskPage)
{
    // The caller gives no address, so the one last stored by slotIP_Selected() tells the multi
    // view which projector is meant.
    mMulti->slotEdgeBlendEnable_changed(mSelectedIP, enabled, pjStatus, ebMode, DBFSetupMode, curTaskPage);
    mSingle->slotEdgeBlendEnable_changed(enabled, pjStatus, ebMode, DBFSetupMode, curTaskPage);
}

void EdgeMainWidget::slotIP_Selected(QString ip)
{
    qDebug() << "[EdgeMainWidget] slotIP_Selected: ip = " << ip;
    mSelectedIP = ip;
    mSingle->setProjectorIP(ip);
}

void EdgeMainWidget::slotOpenProject_clicked()
{
    // The old items are cleared before the layout is loaded, so that the two projects do not mix.
    mMulti->clearProjectors();
    mMulti->loadLayout();
}

void EdgeMainWidget::slotTriggerMainUpdateGUI()
{
    qDebug() << "[EdgeMainWidget]  slotTriggerMainUpdateGUI";
}

void EdgeMainWidget::slotUpdateDbfGainGraphic(QString sIP)
{
    // The picture loaded here is for the single item; the multi view is handed neither picture nor
    // address and refreshes by its own means.
    mSingle->showBlendGainPicture(loadBlendGainUIDrawing(sIP));
    mMulti->updateDbfGainGraphic();
}

void EdgeMainWidget::slotUpdateDbfBiasGraphic(QString sIP)
{
    mSingle->showBlendBiasPicture(loadBlendBiasUIDrawing(sIP));
    mMulti->updateDbfBiasGraphic();
}

// --- operations of the main window ---

void EdgeMainWidget::updateGUI()
{
    qDebug() << "[EdgeMainWidget]  updateGUI";
}

void EdgeMainWidget::clearProjectors() { mMulti->clearProjectors(); }
void EdgeMainWidget::loadLayout() { mMulti->loadLayout(); }
void EdgeMainWidget::clearStatus() { mMulti->clearStatus(); }

void EdgeMainWidget::refreshStatus(const QString &ip, const QString &key, const QString &value)
{
    // The single item is left out here; its projector state comes through slotUIServable_checked()
    // and slotEdgeBlendEnable_changed().
    mMulti->refreshStatus(ip, key, value);
}

// Acts on the multi view alone; mSelectedIP and the single item's address are set in
// slotIP_Selected().
void EdgeMainWidget::selectProjector(const QString &ip) { mMulti->selectProjector(ip); }
void EdgeMainWidget::updateGUI_FromProject() { mMulti->updateGUI_FromProject(); }

void EdgeMainWidget::createProjectorItems(const QList<QTreeWidgetItem *> &items)
{
    mMulti->createProjectorItems(items);
}
