/*
 * Answers the masking code from the window's state and its active mask page. Questions about one
 * projector's mask first settle which view shows that projector, then pass to that view, so asking
 * about unkept edits and keeping them follow the same choice.
 */
#include "mainwindow/MainWindowMaskingHost.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"

#include "mainwindow/mainwindow.h"
#include "masking/MaskPage.h"
#include "masking/MaskView.h"

MainWindowMaskingHost::MainWindowMaskingHost(MainWindow *window) : QObject(window), mWindow(window)
{
    // Has to match the name searched in of(), which otherwise makes a second host.
    setObjectName(QStringLiteral("maskingHost"));
}

MainWindowMaskingHost *MainWindowMaskingHost::of(MainWindow *window)
{
    if (auto *host =
            window->findChild<MainWindowMaskingHost *>(QStringLiteral("maskingHost"), Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowMaskingHost(window);
}

const PanelContext &MainWindowMaskingHost::panelContext() const { return mWindow->mPanelContext; }
QWidget *MainWindowMaskingHost::dialogParent() { return mWindow; }
bool MainWindowMaskingHost::singleMaskViewActive() const { return mWindow->mMaskingState.singleViewActive; }
int MainWindowMaskingHost::themeIndex() const { return mWindow->settings().theme(); }
QSize MainWindowMaskingHost::editedMaskPanel()
{
    // The alignment view is given the panel of the active page's current
    // view; without one, the default panel.
    MaskView *view = mWindow->activeMaskPage()->currentView();
    return view ? view->panelSize() : Defaults::PanelSize;
}
QString MainWindowMaskingHost::currentGroup() const { return mWindow->registry()->currentGroup(); }

namespace {
// The view the panel edits when it shows the projector, else the active page's view of it.
MaskView *shownView(MainWindow *window, const QString &ip)
{
    MaskPage *page = window->activeMaskPage();
    MaskView *view = page->currentView();
    // With the current view on projector A, asking for A gives that view, while asking for B
    // searches the page. The result can be null, so both callers test it.
    return view && view->projectorIP() == ip ? view : page->findMaskViewByIP(ip);
}
} // namespace

bool MainWindowMaskingHost::hasUnkeptMask(const QString &ip)
{
    MaskView *view = shownView(mWindow, ip);
    // No view of the projector counts as nothing unkept.
    return view && view->hasUnkeptMask();
}

void MainWindowMaskingHost::keepMask(const QString &ip, int slot)
{
    // Without a view nothing is kept and the caller is not told. The slot number is cast as it
    // stands, so it must be a valid MaskingSlot value.
    if (MaskView *view = shownView(mWindow, ip))
        view->keepMaskIn(Masking::MaskingSlot(slot));
}
