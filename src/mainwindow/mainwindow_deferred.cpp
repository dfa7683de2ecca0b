// Panels and views that are not on screen when the window opens and cost
// much to build: they are built on first use (the task switch that shows
// them, or an accessor that something else reaches them through), so that
// the window shows sooner and nothing holds up the event loop while
// discovery's replies come in. A part built later takes the same place in
// its stack, the theme in force and the latest projector selection, as if
// it had been built with the window and had followed every selection.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "mainwindow/MainWindowPanelHost.h"
#include "task/ColorWidget.h"
#include "task/OthersWidget.h"
#include "task/PictureWidget.h"
#include "update/CustomLogoMainWidget.h"
#include "views/ColorMainWidget.h"
#include "views/LensMainWidget.h"
#include "views/PictureMainWidget.h"

#include <QStackedWidget>

namespace {

// Puts `page` into `stack` right before `before` (at the end when `before`
// is not in it), the place it had when every page was built at once.
void insertBefore(QStackedWidget *stack, QWidget *page, QWidget *before)
{
    const int at = before ? stack->indexOf(before) : -1;
    stack->insertWidget(at, page);
}

} // namespace

// The panel drives its view: building the panel builds the view first.
PictureWidget *MainWindow::pictureWidget()
{
    if (!mPictureWidget && mSettingsStack && pictureMainWidget()) {
        auto *panel = new PictureWidget(MainWindowPanelHost::of(this), mSettingsStack);
        mSettingsStack->insertWidget(0, panel);
        mPictureWidget = panel;
        panel->slotChangeTheme(_iTheme);
        if (mTreeItemIP)
            panel->slotIP_Selected(*mTreeItemIP);
        connectPicturePair();
        connect(panel, &PictureWidget::sigRefreshSP, this, &MainWindow::slotRefreshSp);
    }
    return mPictureWidget;
}

PictureMainWidget *MainWindow::pictureMainWidget()
{
    if (!mPictureMainWidget && ui) {
        auto *view = new PictureMainWidget(MainWindowPanelHost::of(this), ui->stackedWidget);
        QWidget *const next = mLensMainWidget ? static_cast<QWidget *>(mLensMainWidget)
                              : mEdgeMainWidget ? static_cast<QWidget *>(mEdgeMainWidget)
                                                : static_cast<QWidget *>(mMaskLayoutWidget);
        insertBefore(ui->stackedWidget, view, next);
        mPictureMainWidget = view;
        if (mTreeItemIP)
            view->slotIP_Selected(*mTreeItemIP);
    }
    return mPictureMainWidget;
}

ColorWidget *MainWindow::colorWidget()
{
    if (!mColorWidget && mSettingsStack) {
        auto *panel = new ColorWidget(MainWindowPanelHost::of(this), mSettingsStack);
        insertBefore(mSettingsStack, panel, mOthersWidget);
        mColorWidget = panel;
        panel->slotChangeTheme(_iTheme);
        if (mTreeItemIP)
            panel->slotIP_Selected(*mTreeItemIP);
        connectColourPair();
    }
    return mColorWidget;
}

ColorMainWidget *MainWindow::colorMainWidget()
{
    if (!mColorMainWidget && ui) {
        auto *view = new ColorMainWidget(MainWindowPanelHost::of(this), ui->stackedWidget);
        view->setForwarder([this](QWidget *w) { slotColorMainChanged(w); });
        insertBefore(ui->stackedWidget, view, mOthersMainView);
        mColorMainWidget = view;
        view->slotChangeTheme(_iTheme);
        if (mTreeItemIP)
            view->slotIP_Selected(*mTreeItemIP);
        connectColourPair();
    }
    return mColorMainWidget;
}

OthersWidget *MainWindow::othersWidget()
{
    if (!mOthersWidget && mSettingsStack) {
        auto *panel = new OthersWidget(MainWindowPanelHost::of(this), mSettingsStack);
        mSettingsStack->addWidget(panel);
        mOthersWidget = panel;
        panel->slotChangeTheme(_iTheme);
        if (mTreeItemIP)
            panel->slotIP_Selected(*mTreeItemIP);
        connectOthersMainView();
        createLogoWork();
        connect(panel, &OthersWidget::sigCustomLogo_selected, this, [this](QString path) {
            if (CustomLogoMainWidget *view = customLogoMainWidget())
                view->slotCustomLogo_selected(path);
        });
        connect(panel, &OthersWidget::sigUIServable_checked, this, [this](int status) {
            mLogoServable = status;
            if (mCustomLogoMainWidget)
                mCustomLogoMainWidget->slotUIServable_checked(status);
        });
    }
    return mOthersWidget;
}

// Its buttons reach the others panel, which does the logo work.
CustomLogoMainWidget *MainWindow::customLogoMainWidget()
{
    if (!mCustomLogoMainWidget && ui) {
        auto *view = new CustomLogoMainWidget(MainWindowPanelHost::of(this), ui->stackedWidget);
        // Right after the others view, the place it had when every page was built at once.
        const int others = ui->stackedWidget->indexOf(mOthersMainView);
        ui->stackedWidget->insertWidget(others < 0 ? ui->stackedWidget->count() : others + 1, view);
        mCustomLogoMainWidget = view;
        if (mTreeItemIP)
            view->slotIP_Selected(*mTreeItemIP);
        if (mLogoServable)
            view->slotUIServable_checked(*mLogoServable);
        connect(view, &CustomLogoMainWidget::sigOpenLogo_clicked, this, [this] {
            if (OthersWidget *panel = othersWidget())
                panel->slotMainOpenLogo_clicked();
        });
        connect(view, &CustomLogoMainWidget::sigWriteLogo_clicked, this, [this] {
            if (OthersWidget *panel = othersWidget())
                panel->slotMainWriteLogo_clicked();
        });
        connect(view, &CustomLogoMainWidget::sigClearLogo_clicked, this, [this] {
            if (OthersWidget *panel = othersWidget())
                panel->slotMainClearLogo_clicked();
        });
    }
    return mCustomLogoMainWidget;
}

LensMainWidget *MainWindow::lensMainWidget()
{
    if (!mLensMainWidget && ui) {
        auto *view = new LensMainWidget(MainWindowPanelHost::of(this), _iTheme, ui->stackedWidget);
        view->setForwarder([this](QWidget *w) { slotLensMainChanged(w); });
        view->setSender([this](const QString &ip, const QString &cmd) { sendMyTcpCmd(ip, cmd, _iTcpPort); });
        insertBefore(ui->stackedWidget, view,
                     mEdgeMainWidget ? static_cast<QWidget *>(mEdgeMainWidget) : mMaskLayoutWidget);
        mLensMainWidget = view;
        view->slotChangeTheme(_iTheme);
        if (mTreeItemIP)
            view->slotIP_Selected(*mTreeItemIP);
    }
    return mLensMainWidget;
}

void MainWindow::connectPicturePair()
{
    if (!mPictureWidget || !mPictureMainWidget)
        return;
    connect(mPictureWidget, &PictureWidget::sigBriChanged, mPictureMainWidget, &PictureMainWidget::slotSetBri);
    connect(mPictureWidget, &PictureWidget::sigConChanged, mPictureMainWidget, &PictureMainWidget::slotSetCon);
    connect(mPictureWidget, &PictureWidget::sigSatChanged, mPictureMainWidget, &PictureMainWidget::slotSetSat);
    connect(mPictureWidget, &PictureWidget::sigHueChanged, mPictureMainWidget, &PictureMainWidget::slotSetHue);
    connect(mPictureWidget, &PictureWidget::sigShaChanged, mPictureMainWidget, &PictureMainWidget::slotSetSha);
    connect(mPictureWidget, &PictureWidget::sigUIServable_checked, mPictureMainWidget,
            &PictureMainWidget::slotUIServable_checked);
}

// The panel drives its view; connected once both exist.
void MainWindow::connectColourPair()
{
    if (!mColorWidget || !mColorMainWidget)
        return;
    connect(mColorWidget, &ColorWidget::sigTriggerMainUpdateGUI, mColorMainWidget,
            &ColorMainWidget::slotTriggerMainUpdateGUI);
    connect(mColorWidget, &ColorWidget::sigUIServable_checked, mColorMainWidget,
            &ColorMainWidget::slotUIServable_checked);
}
