#pragma once

// Stand-ins for the picture view, until it exists.

#include "mainwindow/placeholders/stubtrace.h"

class PictureMainWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
public slots:
    void slotSetBri(int v) { trace("slotSetBri", QString::number(v)); }
    void slotSetCon(int v) { trace("slotSetCon", QString::number(v)); }
    void slotSetSat(int v) { trace("slotSetSat", QString::number(v)); }
    void slotSetHue(int v) { trace("slotSetHue", QString::number(v)); }
    void slotSetSha(int v) { trace("slotSetSha", QString::number(v)); }
};
