#pragma once

// Stand-ins for the task panels of the settings docks, until those panels exist.

#include "customwarp/CustomWarpWidget.h"
#include "mainwindow/placeholders/stubtrace.h"
#include "task/PictureWidget.h"

class EdgeWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
signals:
    void sigUIServable_checked(QString sIP, int status, int ebMode, int mDBFSetupMode, int curTaskPage);
};

