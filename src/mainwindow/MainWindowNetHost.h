#pragma once

#include "discovery/DiscoveryHost.h"
#include "link/ProjectorLinkHost.h"
#include "status/StatusCheckHost.h"

class MainWindow;

// What the command link, the status check cycle and discovery ask of the
// main window beyond the projector registry, the settings, the console log
// and the status line (each handed to them directly): the projector list
// the window shows, a projector's refresh and the boxes it opens. One object
// serves the three: a question two of them ask (the listed projectors) has
// one answer.
class MainWindowNetHost : public ProjectorLinkHost, public StatusCheckHost, public DiscoveryHost
{
public:
    explicit MainWindowNetHost(MainWindow *window) : mWindow(window) {}

    // The projector list.
    QStringList listedIPs() const override;
    bool listShowsAddress(const QString &ip) const override;
    QMap<QString, int> listedPorts() const override;
    QString listedModel(const QString &ip) const override;
    QStringList groupIPs(const QString &group) override;
    bool groupHasEnabledSchedule(const QString &group) override;

    // A projector's refresh.
    void refreshClicked(const QString &ip, bool forced, const QStringList &queries) override;

    // Files and boxes.
    void saveLogFile(const QString &name, const QStringList &lines) override;
    void showSearchNotice() override;
    bool confirm(const QString &title, const QString &text) override;
    void notify(const QString &title, const QString &text) override;

private:
    // Only what the window offers everyone (its projector list, refresh
    // and boxes).
    MainWindow *mWindow;
};
