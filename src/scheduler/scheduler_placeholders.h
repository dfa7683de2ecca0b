/*
 * Lets the main window's code build and run with a panel that only traces its calls and a clock
 * that never ticks. The class names equal those in SchedulerWidget2.h and SchedulerTimer2.h, so
 * one source file cannot include both sets.
 */
#pragma once

// Stand-ins for the scheduler panel and clock, until they exist.

#include "mainwindow/placeholders/stubtrace.h"

class SchedulerWidget2 : public QWidget
{
    Q_OBJECT
public:
    explicit SchedulerWidget2(QWidget *parent = nullptr) : QWidget(parent) {}
    void initTable() { traceObject(this, "initTable"); }
    void retranslateHeaders() { traceObject(this, "retranslateHeaders"); }
public slots:
    void slotScheduleTableDataChanged() { traceObject(this, "slotScheduleTableDataChanged"); }
    void slotChangeTheme(int theme) { traceObject(this, "slotChangeTheme", QString::number(theme)); }
};

class SchedulerTimer2 : public QObject
{
    Q_OBJECT
public:
    explicit SchedulerTimer2(MainWindow *mainWindow) : mMainWindow(mainWindow) {}
signals:
    // Can be connected to, but nothing in this class emits it.
    void sigFireTask(int id);

private:
    MainWindow *mMainWindow;
};
