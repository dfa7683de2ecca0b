/*
 * Runs a masking page around a view that is re-pointed at each new address instead of being looked
 * up. The constructor makes the view and enters it in mMaskViews, the list the other methods go
 * through. A new address arrives through selectProjector or init; both store it, let follow bind
 * the view and make it current, and then refresh the shared controls if the page is active. Theme
 * changes are kept in mTheme, restyle the tool bar and go on to the views.
 */
#include "masking/MaskSingleWidget.h"

#include <QDebug>
#include <QEvent>
#include <QVBoxLayout>

#include "geometry/ViewModeButtons.h"
#include "masking/MaskView.h"
#include "ui_MaskSingleWidget.h"
#include "widgets/HiddenLayouts.h"

MaskSingleWidget::MaskSingleWidget(MaskingHost *host, QWidget *parent)
    : MaskPage(host, parent), ui(new Ui::MaskSingleWidget)
{
    // Comes first: the lines below use the widgets that setupUi creates.
    ui->setupUi(this);
    ui->scrollArea->viewport()->installEventFilter(this);
    applyToolBarStyle();
    // In a narrow view (a small window, wide docks) the tool bar scrolls
    // sideways: its buttons are never squeezed over one another.
    scrollStripSideways(ui->scrollArea_ToolBar);
    MaskView *view = createMaskView(QString(), QStringLiteral("192.168.0.100"));
    view->setBorderless();
    auto *box = new QVBoxLayout(ui->frame_Widget);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(view);
    mMaskViews.append(view);
    // Hidden, not deleted: grid() and scroll() still hand out the scroll area and its layout, and
    // applyToolBarStyle still styles the group buttons.
    for (QWidget *w : {static_cast<QWidget *>(ui->scrollArea), static_cast<QWidget *>(ui->label_Group),
                       static_cast<QWidget *>(ui->toolButton_GroupRead),
                       static_cast<QWidget *>(ui->toolButton_GroupWrite)})
        w->hide();
}

MaskSingleWidget::~MaskSingleWidget() { delete ui; }

QGridLayout *MaskSingleWidget::grid() const { return ui->gridLayout; }
QScrollArea *MaskSingleWidget::scroll() const { return ui->scrollArea; }
QAbstractButton *MaskSingleWidget::singleButton() const { return ui->pushButton_Single; }
QAbstractButton *MaskSingleWidget::multiButton() const { return ui->pushButton_Multi; }

void MaskSingleWidget::applyToolBarStyle()
{
    ui->scrollArea->setStyleSheet(QStringLiteral("background: #32353A;"));
    ui->pushButton_Single->setStyleSheet(QString());
    ui->pushButton_Multi->setStyleSheet(QString());
    styleViewModeButtons(ui->pushButton_Single, ui->pushButton_Multi, mTheme);
    const QString sheet = QStringLiteral(
        "QToolButton {border: 0px;min-width: 24px;min-height: 24px;max-width: 24px;max-height: 24px;"
        "image: url(:/images/%1);}QToolButton:hover    {image: url(:/images/%2); }"
        "QToolButton:disabled {image: url(:/images/%3); }");
    ui->toolButton_GroupRead->setStyleSheet(sheet.arg("read.png", "read_hover.png", "read_disabled.png"));
    ui->toolButton_GroupWrite->setStyleSheet(sheet.arg("write.png", "write_hover.png", "write_disabled.png"));
}

void MaskSingleWidget::slotChangeTheme(int theme)
{
    // Stored before the styling, which reads mTheme.
    mTheme = theme;
    applyToolBarStyle();
    for (MaskView *view : qAsConst(mMaskViews))
        view->slotChangeTheme(theme);
}

void MaskSingleWidget::on_pushButton_Single_clicked()
{
    // A click on a checkable button that is already down would release it, so it is pressed again
    // here to keep showing the mode of this page. setChecked emits no clicked signal, so this slot
    // is not entered again.
    if (mTheme != 2)
        ui->pushButton_Single->setChecked(true);
}

void MaskSingleWidget::on_pushButton_Multi_clicked() { emit sigChangeViewMode(); }
void MaskSingleWidget::on_toolButton_GroupRead_clicked() { downloadMasks(); }
void MaskSingleWidget::on_toolButton_GroupWrite_clicked() { uploadMasks(); }

void MaskSingleWidget::slotMultiEditPoint_triggered(bool checked)
{
    if (MaskView *v = selectedView())
        v->setEditPoints(checked);
}

void MaskSingleWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    MaskPage::changeEvent(event);
}

void MaskSingleWidget::resizeEvent(QResizeEvent *event)
{
    ui->gridLayout->update();
    update();
    MaskPage::resizeEvent(event);
}

// ---- following the selected projector --------------------------------------------------------
//
// The view always shows the projector selected in the tree: the main window
// re-points it on every selection (selectProjector) and when the page comes
// forward (init).

void MaskSingleWidget::follow(const QString &ip)
{
    for (MaskView *v : qAsConst(mMaskViews)) {
        // Another projector: its own mask comes with it, never the last one's.
        v->followProjector(ip);
        // Reached even when followProjector returned early for an unchanged address, so the view
        // is made current on each call.
        setCurrent(v);
    }
}

void MaskSingleWidget::selectProjector(const QString &sIP)
{
    // A hidden page drops the selection altogether, mSelectedIP included; init brings the address
    // when the page comes forward.
    if (!isVisible())
        return;
    qDebug().noquote() << "MaskSingleWidget: selectProjector, sIP = " << sIP
                       << ", mMaskViews count = " << mMaskViews.size();
    mSelectedIP = sIP;
    for (MaskView *v : qAsConst(mMaskViews))
        qDebug().noquote() << "mv projIP = " << v->projectorIP() << ", objname = " << v->objectName();
    follow(sIP);
    if (isActive())
        updateCommonByView(mCurMaskView);
    update();
}

void MaskSingleWidget::init(const QString &sIP)
{
    mSelectedIP = sIP;
    MaskView *v = view();
    // Must be read before follow, which gives the view the new address; afterwards the two would
    // compare equal and a change could not be told.
    const bool other = v && v->projectorIP() != sIP;
    follow(sIP);
    // A view that changed its projector has already loaded the stored slot in follow. Otherwise,
    // with the view on slot 2, a stored slot 3 causes a slot change, while a stored 2, or no
    // stored slot at all, only syncs the mask.
    if (mCurMaskView && !other) {
        // The same projector: the slot the project keeps now and its mask,
        // unless the view shows them already (then its history stays).
        Masking::MaskingSlot slot = Masking::SlotNone;
        if (MaskView::storedSlot(mCurMaskView->projectorIP(), slot) && slot != mCurMaskView->slot())
            mCurMaskView->slotMaskingSlotChanged1(slot, QStringLiteral("comboboxMaskingMemory"));
        else
            mCurMaskView->syncFromProject();
    }
    if (isActive())
        updateCommonByView(mCurMaskView);
}

void MaskSingleWidget::slotOpenProject_clicked() { restoreMaskingSlots(); }
