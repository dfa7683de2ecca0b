#pragma once

// Stand-in for the lens view, until it exists.

#include "mainwindow/placeholders/stubtrace.h"
#include "views/PictureMainWidget.h"

class LensMainWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
};
