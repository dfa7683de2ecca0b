/*
 * Shows the warp preview of one projector at a time, with the buttons that switch between single
 * and multi view. The five build slots all end in showModel, which hands the model to the mesh
 * widget and remembers whose it is; slotIP_Selected remembers which projector is wanted. Both then
 * apply the same test, so the preview is visible when the two addresses agree or none is selected,
 * whichever call came first.
 */
#include "BasicWarpSingleMain.h"
#include "ui_BasicWarpSingleMain.h"
#include "geometry/ViewModeButtons.h"
#include "ui_GeometryMain2.h"

#include "warp/WarpModel.h"
#include "warpeditor/DMeshWidget.h"

#include <QVBoxLayout>

BasicWarpSingleMain::BasicWarpSingleMain(int theme, QWidget *parent)
    : QWidget(parent), ui(new Ui::BasicWarpSingleMain), mTheme(theme)
{
    ui->setupUi(this);
    // Needs the buttons setupUi has made and the theme already stored by the initialiser list.
    initViewButtons();
    mPreview = new DMeshWidget(this);
    mPreview->slotChangeTheme(theme);
    auto *layout = new QVBoxLayout(ui->frame_Widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPreview);
}

BasicWarpSingleMain::~BasicWarpSingleMain()
{
    // ui is a plain pointer to the form's helper object; the widgets, mPreview among them, go with
    // their Qt parent.
    delete ui;
}

void BasicWarpSingleMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void BasicWarpSingleMain::initViewButtons()
{
    styleViewModeButtons(ui->pushButton_Single, ui->pushButton_Multi, mTheme);
}

// The view shows the projector a model was built for: that projector's
// panel with it.
void BasicWarpSingleMain::showModel(const QString &ip, WarpModel *warpModel)
{
    // Without a model the last panel size stays, and the preview is still handed the null.
    if (warpModel)
        mPreview->setPanelGeometry(warpModel->panelWidth(), warpModel->panelHeight(), warpModel->pitch());
    mPreview->setWarpModel(warpModel);
    mShownIP = ip;
    mPreview->setVisible(mSelectedIP.isEmpty() || ip == mSelectedIP);
}

void BasicWarpSingleMain::slotIP_Selected(QString ip)
{
    mSelectedIP = ip;
    mPreview->setVisible(ip.isEmpty() || ip == mShownIP);
}

void BasicWarpSingleMain::setPanelSize(int width, int height, int pitch)
{
    mPreview->setPanelGeometry(width, height, pitch);
}

void BasicWarpSingleMain::slotBuildKeystone(QString ip, WarpModel *warpModel)
{
    showModel(ip, warpModel);
}

void BasicWarpSingleMain::slotBuildCorner(QString ip, WarpModel *warpModel)
{
    showModel(ip, warpModel);
}

void BasicWarpSingleMain::slotBuildRotation(QString ip, WarpModel *warpModel)
{
    showModel(ip, warpModel);
}

void BasicWarpSingleMain::slotBuildPinBarel(QString ip, WarpModel *warpModel)
{
    showModel(ip, warpModel);
}

void BasicWarpSingleMain::slotBuildArc(QString ip, WarpModel *warpModel)
{
    showModel(ip, warpModel);
}

void BasicWarpSingleMain::slotBlankingChanged(QString, int top, int right, int bottom, int left)
{
    // The second parameter carries the bottom amount, the third the left, the
    // fourth the right: they go on in the order they came.
    mPreview->setBlanking(top, right, bottom, left);
    mPreview->update();
}

void BasicWarpSingleMain::slotChangeTheme(int theme)
{
    mTheme = theme;
}

void BasicWarpSingleMain::on_pushButton_Single_clicked()
{
    // The click may have unchecked the button. This page already is the single view, so the button
    // is put back to checked, except under theme 2.
    if (mTheme != 2)
        ui->pushButton_Single->setChecked(true);
}

void BasicWarpSingleMain::on_pushButton_Multi_clicked()
{
    emit sigChangeViewMode();
}

GeometryMain2::GeometryMain2(QWidget *parent) : QWidget(parent), ui(new Ui::GeometryMain2)
{
    ui->setupUi(this);
    mPreview = new DMeshWidget(this);
    ui->stackedWidget->addWidget(mPreview);
}

GeometryMain2::~GeometryMain2()
{
    delete ui;
}
