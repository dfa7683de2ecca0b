/*
 * Declares the adapter that lets the status check use the program's command link and prober
 * through the StatusCheckLink interface.
 */
#pragma once

#include "status/StatusCheckHost.h"

#include <QPointer>

class IPfinder;
class ProjectorLink;

// The status check's link: the program's own command link and prober.
class ProjectorStatusLink : public StatusCheckLink
{
public:
    ProjectorStatusLink(ProjectorLink *link, IPfinder *prober);

    bool sendStatusQuery(const QString &ip, const QString &cmd) override;
    void checkAll(const QTime &start, const QStringList &functions, std::function<void()> started) override;
    int tcpPortByIP(const QString &ip) override;
    bool proberBusy() override;
    void probe(const QMap<QString, int> &ports, QObject *context,
               std::function<void(const QStringList &)> done) override;

private:
    // Neither object is owned. QPointer turns null when its object is destroyed, so the link and
    // the prober may go away before this adapter.
    QPointer<ProjectorLink> mLink;
    QPointer<IPfinder> mProber;
};
