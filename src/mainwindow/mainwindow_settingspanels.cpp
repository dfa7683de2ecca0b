// The "Common Settings" dock's two panels and the lens panel: how the main
// window feeds them and what they call back.
#include "mainwindow.h"
#include "link/ProjectorLink.h"

#include "mainwindow/BuiltPart.h"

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
    connect(mCommonSettingsWidget, &CommonSettingsWidget::sigPowerButtonClicked, mCommandLink,
            &ProjectorLink::slotSetPower);
    connect(this, &MainWindow::sigChangeTheme, mCommonSettingsWidget, &CommonSettingsWidget::slotChangeTheme);
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mGroupSettingsWidget,
                       &GroupSettingsWidget::slotChangeTheme);
}

// Shown when a group is selected in the tree; built then, behind the common
// settings panel, with the theme in force.
GroupSettingsWidget *MainWindow::groupSettingsWidget()
{
    if (mGroupSettingsWidget || !mCommonSettingsStack)
        return mGroupSettingsWidget;
    auto *panel = new GroupSettingsWidget(mPanelContext, mCommonSettingsStack);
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
            members << qMakePair(ip, catalogueLookup().getModelNameByIP(ip));
        return members;
    };
    ProjectorLink *link = mCommandLink;
    actions.powerOn = [link] { link->powerOnCurrentGroup(); };
    actions.powerOff = [link] { link->powerOffCurrentGroup(); };
    actions.setInput = [link](const QString &name) { link->setInputOfSelectedIPs(name); };
    actions.setShutter = [link](int value) { link->setShutterOfSelectedIPs(value); };
    panel->setActions(actions);
    return mGroupSettingsWidget;
}

