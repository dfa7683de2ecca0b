#pragma once

#include "common/ProjectorNetInfo.h"
#include "discovery/netLocalInfo.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class DiscoveryHost;
class IPfinder;
class MyUdpRX;
class QTimer;

// Finding the projectors: the UDP probe and its replies with the discovery
// records (mapUdpPJ), the tree and connected-list update of each reply, the
// address-range search with its finish, and the choice of the local
// interface the probe leaves from.
class ProjectorDiscovery : public QObject
{
    Q_OBJECT
public:
    explicit ProjectorDiscovery(DiscoveryHost *host, QObject *parent = nullptr);

    // The window's side; null restores the default one.
    void setHost(DiscoveryHost *host);
    DiscoveryHost *host() const { return mHost; }

    // The receiver of the replies, made anew (bound to the reply port), or gone.
    void newUdpReceiver();
    void deleteUdpReceiver();
    // Tree and connected-list update for one reply.
    void UdpFoundIP(QString ip, QString model, QString serial, QString mac);
    // Forgets the discovery record of an address (the first one by MAC text).
    void removeUdpPJ(QString ip);
    // Address-range search: the probe runs in the event loop; the rest of the
    // search follows when it ends (sigSearchFinished). cancelSearch() stops it.
    void searchAddressRange(QString ip1, QString ip2);
    static QStringList addressRange(const QString &ip1, const QString &ip2);
    void cancelSearch();
    bool isSearching() const { return mSearchRunning; }
    // The local address in use, chosen from the interfaces and the settings.
    void chooseLocalIP();

    // The prober of addresses (searches, the tree's own probes).
    IPfinder *ipFinder() const { return mIpFinder; }
    const netLocalInfo &localInfo() const { return mLocalInfo; }

    MyUdpRX *mUdpRx = nullptr;
    int mUdpReplyCount = 0;
    QMap<QString, ProjectorNetInfo> mapUdpPJ; // by MAC address text
    QString lastProbeTarget; // broadcast address of the last probe
    // The next choice of the local interface takes the configured address
    // (set while the network settings' search runs).
    bool mUseIniLocalIP = false;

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
    void sigUpdateConnectedIP(QStringList slConnectedIP);
    // The power state a reply reports ("2" imaging, "0" standby).
    void sigGotReturnStatusValue(QString ip, QString status);
    // The status check of all connected projectors after a search.
    void sigNewCheckStatus(bool force);

public slots:
    void slotStartUdpBroadcast();
    void slotUdpRX(QString text, QString sender);
    void slotSearchProjector(QString ip1, QString ip2);
    // The projector tree was saved: search its projectors behind a notice.
    void slotTreeSavedSearch();

private:
    void finishAddressRange(const QStringList &found, bool cancelled);
    void finishSearch(const QStringList &found, bool cancelled);
    // The model of each listed address ("Found" projectors) is filled in
    // from its record modelFillMs later. Fills that are due together (a
    // burst of replies) run as one pass over their addresses.
    void scheduleModelFill(const QStringList &addresses);
    void runDueModelFills();

    DiscoveryHost *mHost = nullptr;
    IPfinder *mIpFinder = nullptr;
    netLocalInfo mLocalInfo;
    bool mSearchRunning = false;
    struct PendingFill
    {
        qint64 dueMs;
        QStringList addresses;
    };
    QList<PendingFill> mPendingFills; // in the order they fall due
    QTimer *mFillTimer = nullptr;
    QElapsedTimer mFillClock;
};
