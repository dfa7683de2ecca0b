// Panels and views that are not on screen when the window opens and cost
// much to build: they are built on first use (an accessor, a selection or a
// task switch that reaches them), or else one per pass of the event loop
// right after the window's first frame, so that the window shows sooner.
// A part built later takes the same place in its stack and the same theme
// as if it had been built with the window; every selection signal builds it
// before handing it on, so none is missed.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "common/SteppedLoop.h"
#include "edgeblend/edgeblend_placeholders.h"
#include "mainwindow/MainWindowPanelHost.h"
#include "task/ColorWidget.h"
#include "task/OthersWidget.h"
#include "task/PictureWidget.h"
#include "update/update_placeholders.h"
#include "views/ColorMainWidget.h"
#include "views/LensMainWidget.h"
#include "views/PictureMainWidget.h"

#include <QEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include <functional>

namespace {

// Runs `then` once from the event loop after `window` got its first paint event.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> then) : QObject(window), mThen(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent() && mThen) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), std::move(mThen));
            mThen = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> mThen;
};

// Puts `page` into `stack` right before `before` (at the end when `before`
// is not in it), the place it had when every page was built at once.
void insertBefore(QStackedWidget *stack, QWidget *page, QWidget *before)
{
    const int at = before ? stack->indexOf(before) : -1;
    stack->insertWidget(at, page);
}

} // namespace

void MainWindow::buildDeferredPanelsAfterFirstFrame()
{
    new AfterFirstPaint(this, [this] {
        // The view first: each step builds one part, so that no step holds
        // the event loop for long.
        runStepped(this,
                   {QStringLiteral("picture view"), QStringLiteral("picture panel"), QStringLiteral("colour view"),
                    QStringLiteral("colour panel"), QStringLiteral("others panel"), QStringLiteral("lens view")},
                   [this](const QString &part) {
                       if (part == QLatin1String("picture view"))
                           pictureMainWidget();
                       else if (part == QLatin1String("picture panel"))
                           pictureWidget();
                       else if (part == QLatin1String("colour view"))
                           colorMainWidget();
                       else if (part == QLatin1String("colour panel"))
                           colorWidget();
                       else if (part == QLatin1String("others panel"))
                           othersWidget();
                       else
                           lensMainWidget();
                   });
    });
}

// The panel drives its view: building the panel builds the view first.
PictureWidget *MainWindow::pictureWidget()
{
    if (!mPictureWidget && mSettingsStack && pictureMainWidget()) {
        auto *panel = new PictureWidget(MainWindowPanelHost::of(this), mSettingsStack);
        mSettingsStack->insertWidget(0, panel);
        mPictureWidget = panel;
        panel->slotChangeTheme(_iTheme);
        connectPicturePair();
        connect(panel, &PictureWidget::sigRefreshSP, this, &MainWindow::slotRefreshSp);
    }
    return mPictureWidget;
}

PictureMainWidget *MainWindow::pictureMainWidget()
{
    if (!mPictureMainWidget && ui) {
        auto *view = new PictureMainWidget(MainWindowPanelHost::of(this), ui->stackedWidget);
        insertBefore(ui->stackedWidget, view, mLensMainWidget ? static_cast<QWidget *>(mLensMainWidget) : mEdgeMainWidget);
        mPictureMainWidget = view;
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
        connectOthersMainView();
        createLogoWork();
        connect(panel, &OthersWidget::sigCustomLogo_selected, mCustomLogoMainWidget,
                &CustomLogoMainWidget::slotCustomLogo_selected);
        connect(panel, &OthersWidget::sigUIServable_checked, mCustomLogoMainWidget,
                &CustomLogoMainWidget::slotUIServable_checked);
    }
    return mOthersWidget;
}

LensMainWidget *MainWindow::lensMainWidget()
{
    if (!mLensMainWidget && ui) {
        auto *view = new LensMainWidget(MainWindowPanelHost::of(this), _iTheme, ui->stackedWidget);
        view->setForwarder([this](QWidget *w) { slotLensMainChanged(w); });
        view->setSender([this](const QString &ip, const QString &cmd) { sendMyTcpCmd(ip, cmd, _iTcpPort); });
        insertBefore(ui->stackedWidget, view, mEdgeMainWidget);
        mLensMainWidget = view;
        view->slotChangeTheme(_iTheme);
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
