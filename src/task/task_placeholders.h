#pragma once

// Stand-ins for the task panels of the settings docks, until those panels exist.

#include "customwarp/CustomWarpWidget.h"
#include "mainwindow/placeholders/stubtrace.h"

class PictureWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
signals:
    void sigBriChanged(int);
    void sigConChanged(int);
    void sigSatChanged(int);
    void sigHueChanged(int);
    void sigShaChanged(int);
    void sigUIServable_checked(int status);
};

class EdgeWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
signals:
    void sigUIServable_checked(QString sIP, int status, int ebMode, int mDBFSetupMode, int curTaskPage);
};

