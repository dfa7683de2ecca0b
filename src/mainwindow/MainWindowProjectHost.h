/*
 * Adapts the main window to the ProjectActionHost interface, so that callers need the interface
 * alone and not MainWindow. It keeps no state besides the window pointer, which the constructor
 * stores as given.
 */
#pragma once

#include "mainwindow/ProjectActionHost.h"

class MainWindow;

// The main window's answers to what its project actions, settings dialogs,
// status refresh, projector map and layout-edit decision ask.
class MainWindowProjectHost : public ProjectActionHost
{
public:
    explicit MainWindowProjectHost(MainWindow *window) : mWindow(window) {}

    void readIni() override;
    void setStatusPollMinutes(int minutes) override;
    void searchNetwork(bool configuredAddress) override;
    void retranslateRibbonLabels() override;
    void readAllProjectors() override;
    void writeAllProjectors() override;
    QList<QPair<QString, int>> treeEntries() const override;
    void probeAddresses(const QList<QPair<QString, int>> &probes,
                        std::function<void(const QStringList &)> done) override;
    void refreshAddressStatus(const QString &ip) override;
    bool statusTableVisible() const override;
    bool startUpdater() override;
    bool calibrationActive() const override;
    bool layoutEditEnabled() const override;
    void setLayoutEditEnabled(bool on) override;

private:
    // Borrowed, not owned: nothing here deletes it, so the window must outlive the last call made
    // through this object.
    MainWindow *mWindow;
};
