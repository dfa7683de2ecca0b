/*
 * Adapts the main window to the ProjectorTreeHost interface, so that the tree can ask for
 * refreshes, commands, searches and dialogs without knowing MainWindow. The object adds no state
 * of its own beyond the window pointer.
 */
#pragma once

#include "projectors/ProjectorTreeHost.h"

class MainWindow;

// What the projector tree asks of the main window, answered by the window.
class MainWindowTreeHost : public ProjectorTreeHost
{
public:
    explicit MainWindowTreeHost(MainWindow *window) : mWindow(window) {}

    void refreshConnectedProjectors() override;
    void sendCommands(const QString &ip, const QStringList &commands, int port) override;
    void refreshProjector(const QString &ip) override;
    bool runSearchDialog(const QString &localIP, const QStringList &known, QString *first, QString *last) override;
    void searchProjectors(const QString &first, const QString &last) override;
    void showSearchProgress(int percent, bool somethingFound) override;
    void runReadDialog(const QStringList &ips) override;
    void runWriteDialog(const QStringList &ips) override;
    LayoutEditorOutcome runLayoutEditor(const QString &projectorFile, const QString &group) override;
    void addLayoutProjectors(const QString &group, int rows, int cols,
                             const QList<LayoutCellInfo> &cells) override;

private:
    // Borrowed from the constructor's caller and not deleted here; it must stay valid for as long
    // as the tree may call this host.
    MainWindow *mWindow;
};
