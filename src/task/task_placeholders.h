#pragma once

// Stand-ins for the task panels of the settings docks, until those panels exist.

#include "mainwindow/placeholders/stubtrace.h"
#include "task/PictureWidget.h"

class LensWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
public slots:
    void slotLensMainChanged(QWidget *) { trace("slotLensMainChanged"); }
signals:
    void sigTriggerMainUpdateGUI();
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

class OthersLogo;

// Stand-in for the others panel; its custom-logo work is real (OthersLogo).
class OthersWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
    // The logo work the main window made; the panel forwards to it.
    void setLogo(OthersLogo *logo);
    OthersLogo *logo() const { return mLogo; }
public slots:
    void slotTableViewCmd_doubleClicked(QString sOpCmd) { trace("slotTableViewCmd_doubleClicked", sOpCmd); }
    void slotMainOpenLogo_clicked();
    void slotMainWriteLogo_clicked();
    void slotMainClearLogo_clicked();
signals:
    void sigPageChanged(QStringList header, QStringList data);
    void sigCustomLogo_selected(QString path);
    void sigUIServable_checked(int status);

private:
    OthersLogo *mLogo = nullptr;
};

class CommonSettingsWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
signals:
    void sigPowerButtonClicked(QString sip, bool on);
};

class GroupSettingsWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
public slots:
    void slotGroup_Selected(QString group) { trace("slotGroup_Selected", group); }
};

class CustomWarpWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
signals:
    void sigWarpParamChanged();
};
