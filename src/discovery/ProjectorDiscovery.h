#pragma once

#include "discovery/netLocalInfo.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class DiscoveryHost;
class ProgramSettings;
class StatusLine;
class IPfinder;
class MyUdpRX;
class ProjectorRegistry;
class QTimer;

// Finding the projectors: the UDP probe and its replies (each recorded in
// the registry, with its model, state and the connected list), the
// address-range search with its finish, the probe of saved projectors no
// search found, and the choice of the local interface the probe leaves from.
// What it learns of a projector is the registry's to tell; its signals give
// the projector list its lines and groups.
class ProjectorDiscovery : public QObject
{
    Q_OBJECT
public:
    // The command port and the local address (configured and in use) are
    // the `settings`' (discovery sets the one in use); replies and a
    // search's progress go to `statusLine` (none null).
    ProjectorDiscovery(ProjectorRegistry *registry, DiscoveryHost *host, ProgramSettings *settings,
                       StatusLine *statusLine, QObject *parent = nullptr);

    // The window's side.
    DiscoveryHost *host() const { return mHost; }

    // The receiver of the replies, made anew (bound to the reply port), or gone.
    void newUdpReceiver();
    void deleteUdpReceiver();
    bool isListening() const;
    const MyUdpRX *receiver() const { return mUdpRx; }
    // Address-range search: the probe runs in the event loop; the rest of the
    // search follows when it ends (sigSearchFinished). cancelSearch() stops it.
    void searchAddressRange(QString ip1, QString ip2);
    static QStringList addressRange(const QString &ip1, const QString &ip2);
    void cancelSearch();
    bool isSearching() const { return mSearchRunning; }
    // The local address in use, chosen from the interfaces and the settings.
    void chooseLocalIP();
    // The next choice of the local interface takes the configured address
    // (after the network settings were accepted). The choice comes a little
    // after a search starts; it uses the flag once and clears it.
    void setUseConfiguredLocalIP(bool on) { mUseIniLocalIP = on; }
    // The saved projectors that are not connected yet probed on their ports;
    // each that answers joins the connected list (sigProjectorReached).
    void probeListedProjectors(std::function<void()> then = {});

    // The prober of addresses (searches, the list's own probes).
    IPfinder *ipFinder() const { return mIpFinder; }
    const netLocalInfo &localInfo() const { return mLocalInfo; }
    // The broadcast address of the last probe.
    QString lastProbeTarget() const { return mLastProbeTarget; }

    // The delays of the search's follow-ups, in ms (tests shorten them).
    struct Timings
    {
        int modelFillMs = 100;      // model of a "Found" projector filled in
        int receiverRestartMs = 300;
        int followUpChecksMs = 2000;
        int clickAgainMs = 2500;
    };
    Timings timings;

signals:
    void sigSearchFinished(QStringList found, bool cancelled);
    // The status check of all connected projectors after a search.
    void sigNewCheckStatus(bool force);
    // A discovered projector without a model in the list: its state is asked.
    void sigAskStatus(QString ip);
    // The first reply of an address: its status row, named after its model.
    void sigNewAddress(QString ip, QString model);
    // The connected list is complete: a search has ended, or the listed
    // projectors it did not find were probed after it. Each connected
    // projector gets its status row.
    void sigConnectedListComplete();
    // The projectors that answered and belong to no saved group: the "Found" group.
    void sigFoundGroup(QStringList ips);
    // A projector in "Found" gets its model (its name when it has none).
    void sigFoundModel(QString ip, QString model);
    // A search starts: the connected projectors of before (the list forgets
    // them, "Found" keeps only those), every projector drawn unconnected.
    void sigSearchStarting(QStringList connectedBefore);
    // The local address in use was chosen among so many interfaces.
    void sigLocalAddressChosen(QString ip, int interfaces);
    // A projector whose polled values are to be asked: a saved one that no
    // search found answered a probe, or a search found one the program knew
    // nothing of.
    void sigProjectorReached(QString ip);
    // The search has settled: the list's current line is clicked again.
    void sigSearchSettled();

public slots:
    void slotStartUdpBroadcast();
    void slotUdpRX(QString text, QString sender);
    void slotSearchProjector(QString ip1, QString ip2);
    // The projector list was saved: search its projectors behind a notice.
    void slotTreeSavedSearch();

private:
    // Connected list and list lines for one reply.
    void projectorFound(const QString &ip, const QString &model, const QString &serial);
    void finishAddressRange(const QStringList &found, bool cancelled);
    void finishSearch(const QStringList &found, bool cancelled);
    // The model of each listed address ("Found" projectors) is filled in
    // from its record modelFillMs later. Fills that are due together (a
    // burst of replies) run as one pass over their addresses.
    void scheduleModelFill(const QStringList &addresses);
    void runDueModelFills();

    ProjectorRegistry *mRegistry = nullptr;
    DiscoveryHost *mHost = nullptr;
    ProgramSettings *mSettings = nullptr;
    StatusLine *mStatusLine = nullptr;
    IPfinder *mIpFinder = nullptr;
    MyUdpRX *mUdpRx = nullptr;
    netLocalInfo mLocalInfo;
    QString mLastProbeTarget;
    bool mUseIniLocalIP = false;
    bool mSearchRunning = false;
    struct PendingFill
    {
        qint64 dueMs;
        QStringList addresses;
    };
    QList<PendingFill> mPendingFills; // in the order they fall due
    QTimer *mFillTimer = nullptr;
    QElapsedTimer mFillClock;
    // Found again, asked before its model was known: asked again once it is.
    QSet<QString> mAwaitingModel;
};
