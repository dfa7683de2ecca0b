// The "Common Settings" dock's two panels and the lens panel: how the main
// window feeds them and what they call back.
#include "mainwindow.h"

#include "mainwindow/BuiltPart.h"
#include "mainwindow/MainWindowPanelHost.h"

#include "projectors/ProjectorEntry.h"
#include "projectors/ProjectorTreeWidget.h"
#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

void MainWindow::connectPowerButton()
{
    traceStep("connectPowerButton");
    connect(mCommonSettingsWidget, &CommonSettingsWidget::sigPowerButtonClicked, this, &MainWindow::slotSetPower);
    connect(this, &MainWindow::sigChangeTheme, mCommonSettingsWidget, &CommonSettingsWidget::slotChangeTheme);
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mGroupSettingsWidget,
                       &GroupSettingsWidget::slotChangeTheme);

    // A status check that timed out for the clicked projector.
    linkHooks.setSignalControlsEnabled = [this](bool on) {
        if (mCommonSettingsWidget)
            mCommonSettingsWidget->setSignalControlsEnabled(on);
    };
    // The clicked projector is imaging: read its values, then refill.
    discoveryHooks.refreshCommonPanel = [this](const QString &ip) {
        if (!mCommonSettingsWidget || ip != clickedIP)
            return;
        CommonSettingsWidget *panel = mCommonSettingsWidget;
        panel->reconnectControls();
        // The wait turns the event loop: the window may be gone after it.
        QPointer<MainWindow> self(this);
        for (int i = 0; i < 20 && self && panel->isBusy(); ++i)
            delayMs(300);
        if (self && mCommonSettingsWidget)
            mCommonSettingsWidget->updateGUI();
    };
}

// Shown when a group is selected in the tree; built then, behind the common
// settings panel, with the theme in force.
GroupSettingsWidget *MainWindow::groupSettingsWidget()
{
    if (mGroupSettingsWidget || !mCommonSettingsStack)
        return mGroupSettingsWidget;
    auto *panel = new GroupSettingsWidget(MainWindowPanelHost::of(this), mCommonSettingsStack);
    mCommonSettingsStack->addWidget(panel);
    mGroupSettingsWidget = panel;
    panel->slotChangeTheme(mSettings.theme());

    GroupSettingsWidget::Actions actions;
    // The projectors the group's power and input act on: its lines in the
    // tree ("Found" included), as the group operations take them.
    actions.members = [this](const QString &group) {
        QList<QPair<QString, QString>> members;
        if (!mProjectorTree)
            return members;
        for (const QString &ip : mProjectorTree->getGroupIPs(group))
            members << qMakePair(ip, getModelNameByIP(ip));
        return members;
    };
    actions.powerOn = [this] { powerOnCurrentGroup(); };
    actions.powerOff = [this] { powerOffCurrentGroup(); };
    actions.setInput = [this](const QString &name) { setInputOfSelectedIPs(name); };
    actions.setShutter = [this](int value) { setShutterOfSelectedIPs(value); };
    panel->setActions(actions);
    return mGroupSettingsWidget;
}

void MainWindow::updateCommonSettingsByStatus()
{
    if (mCommonSettingsWidget)
        mCommonSettingsWidget->updateEnabledByStatus();
}
