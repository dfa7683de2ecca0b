/*
 * Gives the page's slot and signals something to connect to; the slot only passes a label and sIP
 * to trace().
 */
#pragma once

// Stand-in for the edge-blend page, until it exists.

#include "mainwindow/placeholders/stubtrace.h"

class EdgeMainWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
public slots:
    void slotEdgeUIServable_checked(QString sIP, int, int, int, int) { trace("slotUIServable_checked", sIP); }
signals:
    void sigEdgeMainViewMode_changed(int viewMode);
    void sigEdgeItemSelected();
};
