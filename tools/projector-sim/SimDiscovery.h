#pragma once

#include "common/ProgramDefaults.h"

#include <QHostAddress>
#include <QList>
#include <QObject>

class QUdpSocket;
class SimProjector;

// The UDP discovery responder of the simulated projectors of one process.
// It listens on the discovery port of every address (shared, so that several
// simulators can run side by side) and answers the probe "?ZZ?" once per
// projector, from the projector's own address, to the prober's address and
// reply port: "ip=…;model=…;serial=…;mac=…;version=…;power=N" (N = 1 while
// imaging). A probe sent to one projector's address is answered by that one.
class SimDiscovery : public QObject
{
    Q_OBJECT
public:
    explicit SimDiscovery(QObject *parent = nullptr);

    void addProjector(SimProjector *projector);
    // replyPort 0 answers to the probe's own source port.
    bool listen(quint16 probePort, quint16 replyPort, QString *error);

    static QString replyText(SimProjector *projector);
    static QString macFor(const QString &address);

private:
    void readProbes();

    QUdpSocket *mListen = nullptr;
    QList<QPair<SimProjector *, QUdpSocket *>> mProjectors;
    quint16 mReplyPort = Defaults::DiscoveryReplyPort;
};
