/*
 * Forwards the status check's requests to the command link and the prober, testing before each
 * call that the object still exists. Without a link, queries report false and ports fall back to
 * the default.
 */
#include "status/ProjectorStatusLink.h"

#include "discovery/IPfinder.h"
#include "link/ProjectorLink.h"

ProjectorStatusLink::ProjectorStatusLink(ProjectorLink *link, IPfinder *prober) : mLink(link), mProber(prober) {}

bool ProjectorStatusLink::sendStatusQuery(const QString &ip, const QString &cmd)
{
    return mLink && mLink->sendMyTcpCmd(ip, cmd, mLink->configuredPort());
}

void ProjectorStatusLink::checkAll(const QTime &start, const QStringList &functions, std::function<void()> started)
{
    // Without a link nothing is sent and `started` is never called.
    if (mLink)
        mLink->sendMyTcpCmdsByNameAllIP(start, functions, std::move(started));
}

int ProjectorStatusLink::tcpPortByIP(const QString &ip)
{
    return mLink ? mLink->getTcpPortByIP(ip) : Defaults::CommandPort;
}

bool ProjectorStatusLink::proberBusy()
{
    // A missing prober counts as busy, because probe() would then do nothing and never call
    // `done`.
    return !mProber || mProber->isRunning();
}

void ProjectorStatusLink::probe(const QMap<QString, int> &ports, QObject *context,
                                std::function<void(const QStringList &)> done)
{
    if (mProber)
        mProber->find(ports, context, std::move(done));
}
