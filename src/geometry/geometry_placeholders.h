#pragma once

// Stand-in for the multi-projector geometry view, until it exists. Its calls
// are recorded (StubTrace), so the routing of the main window's geometry
// slots can be checked. The custom single view is real (CustomWarpSingleMain).

#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/CustomWarpView.h"
#include "geometry/GeoWidget.h"
#include "mainwindow/placeholders/stubtrace.h"
#include "warp/warp_placeholders.h"

#include <QHBoxLayout>
#include <QList>
#include <QPushButton>
#include <QSize>
#include <QTreeWidgetItem>
#include <QVBoxLayout>
#include <QVector4D>

class WarpModel;

// The multi-projector view stands in: it builds no editors or previews, so
// the panel's relays (CustomWarpView) find no current editor here, and its
// layout, transfer and preview calls are recorded.
class GeoMultiMain : public CustomWarpView
{
    Q_OBJECT
public:
    GeoMultiMain(CustomWarpViewHost *host, QWidget *parent) : CustomWarpView(host, parent)
    {
        // The view's own view-mode button, so that the mode can be switched
        // as a user does.
        auto *layout = new QVBoxLayout(this);
        auto *bar = new QHBoxLayout;
        auto *button = new QPushButton(tr("Single View"), this);
        button->setObjectName(QStringLiteral("pushButton_ViewMode"));
        button->setMinimumWidth(120);
        bar->addWidget(button);
        bar->addStretch();
        layout->addLayout(bar);
        layout->addStretch();
        connect(button, &QPushButton::clicked, this, &GeoMultiMain::sigChangeViewMode);
    }

    bool loadingFromProject = false;

    void downloadWarps(bool download) { trace("downloadWarps", download ? QStringLiteral("true") : QStringLiteral("false")); }
    void downloadWarp(QString ip) { trace("downloadWarp", ip); }
    void uploadWarps() { trace("uploadWarps"); }
    void uploadWarp(QString ip) { trace("uploadWarp", ip); }

    void setPanelSize(int width, int height, int pitch)
    {
        trace("setPanelSize", QStringLiteral("%1x%2/%3").arg(width).arg(height).arg(pitch));
    }
    void clearProjectors() { trace("clearProjectors"); }
    void loadLayout() { trace("loadLayout"); }
    void createProjectorItems(QList<QTreeWidgetItem *> items)
    {
        QStringList ips;
        for (QTreeWidgetItem *item : items)
            ips << item->text(0);
        trace("createProjectorItems", ips.join(QLatin1Char(',')));
    }
    void initBasicWarps() { trace("initBasicWarps"); }
    void loadSlotsFromProject()
    {
        trace("loadSlotsFromProject", loadingFromProject ? QStringLiteral("loading") : QStringLiteral("sending"));
    }
    void selectProjector(QString ip) { trace("selectProjector", ip); }

public slots:
    void slotBuildKeystone(QString ip, WarpModel *) { trace("slotBuildKeystone", ip); }
    void slotBuildCorner(QString ip, WarpModel *) { trace("slotBuildCorner", ip); }
    void slotBuildRotation(QString ip, WarpModel *) { trace("slotBuildRotation", ip); }
    void slotBuildPinBarel(QString ip, WarpModel *) { trace("slotBuildPinBarel", ip); }
    void slotBuildArc(QString ip, WarpModel *) { trace("slotBuildArc", ip); }
    void slotBlankingChanged(QString ip, int top, int right, int bottom, int left)
    {
        trace("slotBlankingChanged", QStringLiteral("%1 %2 %3 %4 %5").arg(ip).arg(top).arg(right).arg(bottom).arg(left));
    }
    void slotViewModeChanged() { trace("slotViewModeChanged"); }
    void slotWarpParamChanged() { trace("slotWarpParamChanged"); }
    void slotIP_Selected(QString ip) { trace("slotIP_Selected", ip); }
    void slotOpenProject_clicked() { trace("slotOpenProject_clicked"); }
    void slotGetSetActiveWarpCompleted(QString ip, QString activeWarp)
    {
        trace("slotGetSetActiveWarpCompleted", ip + QLatin1Char(' ') + activeWarp);
    }

private:
    void trace(const char *method, const QString &arg = QString()) const { traceObject(this, method, arg); }
};
