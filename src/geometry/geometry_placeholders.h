#pragma once

// Stand-ins for the geometry panels and views, until those exist.

#include "mainwindow/placeholders/stubtrace.h"
#include "warp/BasicWarpValues.h"
#include "warp/warp_placeholders.h"

#include <QList>
#include <QSize>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVector4D>

// Keeps the warp values that the basic warp models read.
class BasicWarpWidget : public PlaceholderWidget, public BasicWarpValues
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
};

class GeoWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    GeoWidget(MainWindow *mainWindow, QWidget *parent) : PlaceholderWidget(mainWindow, parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        mPages = new QStackedWidget(this);
        layout->addWidget(mPages);
    }
    // Basic and custom warp panels live in this panel's own stack.
    void addWarpPage(QWidget *page, QString name)
    {
        trace("addWarpPage", name);
        mPages->addWidget(page);
    }
    bool needWrite() const { return mNeedWrite; }
public slots:
    void slotSetNeedWrite(bool v) { mNeedWrite = v; }

private:
    QStackedWidget *mPages = nullptr;
    bool mNeedWrite = false;
};

// Shared by the two custom-warp views.
class WarpViewPlaceholder : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
public slots:
    void slotWarpParamChanged() { trace("slotWarpParamChanged"); }
signals:
    void sigSetWarpParm(QString prjIP, ScreenType screenType, QSize dimension, QSize grid,
                        QList<QVector4D> &correctionList);
    void sigSetDefWarpParm();
    void sigCustWarpItemSelected(QString);
};

class GeoMultiMain : public WarpViewPlaceholder
{
    Q_OBJECT
public:
    using WarpViewPlaceholder::WarpViewPlaceholder;
};

class CustomWarpSingleMain : public WarpViewPlaceholder
{
    Q_OBJECT
public:
    using WarpViewPlaceholder::WarpViewPlaceholder;
};

class BasicWarpSingleMain : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
};

class GeometryMain2 : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
};
