#pragma once

// Stand-in for the custom-logo view, until it exists.

#include "mainwindow/placeholders/stubtrace.h"

class CustomLogoMainWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
public slots:
    void slotCustomLogo_selected(QString path) { trace("slotCustomLogo_selected", path); }
signals:
    void sigOpenLogo_clicked();
    void sigWriteLogo_clicked();
    void sigClearLogo_clicked();
};
