#pragma once

#include "catalogue/CatalogueLookup.h"
#include "common/ProjectorNetInfo.h"

#include <QHash>
#include <QMap>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class CommandCatalogue;

// What the program knows of the projectors, in one place: the connected
// ones; of each, its model with the catalogue of that model, its last state,
// its discovery record and its command port; and the current selection (the
// projector or group chosen last). The status check, discovery, the command
// link, the panels and the views ask here and follow the signals; none keeps
// a copy of its own. No widgets.
class ProjectorRegistry : public QObject
{
    Q_OBJECT
public:
    // The temporary group of projectors that answered discovery and belong
    // to no saved group, and the address text of its line.
    static QString foundGroup() { return QStringLiteral("Found"); }
    static QString foundAddress() { return QStringLiteral("(temporary)"); }

    explicit ProjectorRegistry(QObject *parent = nullptr);
    ~ProjectorRegistry() override;

    // ---- the catalogue ---------------------------------------------------
    // Its answers, the one object handed to every part that asks them.
    const CatalogueLookup &catalogue() const { return mLookup; }
    CommandCatalogue *commandCatalogue() const { return mCatalogue; }
    // Where the model catalogues lie, and which file serves a model that has
    // none of its own name.
    void setPluginFolder(const QString &dir) { mPluginFolder = dir; }
    QString pluginFolder() const { return mPluginFolder; }
    void setModelFiles(const QMap<QString, QString> &files) { mModelFiles = files; }
    const QMap<QString, QString> &modelFiles() const { return mModelFiles; }
    // The caption table: a control's object name -> "(Function Name)".
    QMap<QString, QString> &captions() { return mCaptions; }
    const QMap<QString, QString> &captions() const { return mCaptions; }
    // Its rows a settings read or backup takes: (function, text) in table order.
    QList<QPair<QString, QString>> &readableSettings() { return mReadable; }
    const QList<QPair<QString, QString>> &readableSettings() const { return mReadable; }
    // The model of the projector that answered discovery last or whose
    // status row was chosen last (the console's model button, the fifths rule).
    QString lastModel() const { return mLastModel; }
    void setLastModel(const QString &model) { mLastModel = model; }

    // ---- connected projectors ----------------------------------------------
    // The projectors that answered (discovery, a probe, a click's query), in
    // the order they came; no address twice. The one list of them: every
    // view that marks a projector connected asks here and follows
    // connectedChanged.
    const QStringList &connectedIPs() const { return mConnected; }
    bool isConnected(const QString &ip) const { return mConnected.contains(ip); }
    void addConnected(const QString &ip);
    void setConnected(const QStringList &ips);

    // ---- what is known of each projector -----------------------------------
    // The model a projector reports (its discovery reply or its model reply):
    // from now on its catalogue is that model's. When the address held
    // another model's catalogue, that one and the values stored in it are
    // gone and modelChanged tells who shows the projector.
    void reportModel(const QString &ip, const QString &model);
    // A model known for an address without the projector saying so (the
    // projector list, the status table): its catalogue unless the address
    // has one already.
    void assumeModel(const QString &ip, const QString &model);
    bool hasCatalogue(const QString &ip) const;
    // The model whose catalogue the address holds; empty without one.
    QString catalogueModel(const QString &ip) const;

    // The discovery record of a projector (by its MAC text): the newest reply
    // of an address replaces a record of another MAC at that address. True
    // when the address had no record before.
    bool recordDiscovery(const QString &mac, const ProjectorNetInfo &info);
    // The discovery record of an address (an empty record without one), and
    // the MAC text it was recorded under ("" without one).
    ProjectorNetInfo discovered(const QString &ip) const;
    QString discoveredMac(const QString &ip) const;
    int discoveredCount() const { return mDiscovered.size(); }
    void clearDiscoveryRecords() { mDiscovered.clear(); }
    void forgetDiscovery(const QString &ip);
    // Discovery replies received since the start (every datagram counts).
    void countDiscoveryReply() { ++mDiscoveryReplies; }
    int discoveryReplies() const { return mDiscoveryReplies; }

    // The command port a projector is listed with (0: none listed).
    void setListedPorts(const ProjectorNetMap &map) { mListed = map; }
    const ProjectorNetMap &listedProjectors() const { return mListed; }
    int listedPort(const QString &ip) const { return mListed.value(ip).port; }

    // A value a projector reported, under its reply key ("OP BRIGHTNESS"):
    // stored in its catalogue (keys of the "OP " form), kept as it came
    // (reportedValues) and told to whoever shows it (valueReported).
    void reportValue(const QString &ip, const QString &key, const QString &value);
    // The serial number a projector reported last, whichever form the reply
    // took (see isSerialNumberKey); "" while none came. A reply without a
    // number leaves the known one.
    QString serialNumber(const QString &ip) const { return mSerial.value(ip); }
    // Whether a reply key names the serial number: the discovery reply's
    // "OP SER.NO" and the catalogues' "OP SERIAL" (the query "op serial ?"),
    // in any case, the "OP " part left out too.
    static bool isSerialNumberKey(const QString &key);
    // The values a projector reported last, by reply key, for a view made
    // (or a row added) after they came: the model's first.
    QList<QPair<QString, QString>> reportedValues(const QString &ip) const;
    // The reply to "op status ?" split at "=": its state number is kept and
    // reported as "OP STATUS" ("-1" when no reply came or it carries no
    // number), and stateChanged tells it. Returns the state, -1 for none.
    int reportStatusReply(const QString &ip, const QStringList &parts);

    // A projector's state as a check learnt it ("2", "0", "-1" for none;
    // "-2", not asked, changes nothing): kept, stored in its catalogue and
    // told (stateChanged).
    void reportState(const QString &ip, const QString &status);
    // The power flag of a discovery reply as a state ("2" on, "0" off): the
    // same, except over a known Error, which only the projector's own state
    // reply ends (an Error projector says it is off). False when it was not
    // taken.
    bool reportPowerFlag(const QString &ip, const QString &status);

    // The state text of the projector's last status reply ("-1": none came).
    QString lastStatus(const QString &ip) const { return mLastStatus.value(ip); }
    void setLastStatus(const QString &ip, const QString &status) { mLastStatus.insert(ip, status); }
    // The state code (0 Standby, 1 Warm up, 2 Imaging, 3 Cooling, 4 Error,
    // 6 other): from the catalogue's stored "Projector Status", else from the
    // last status reply.
    int statusCode(const QString &ip) const;

    // A projector deleted from the list: everything kept for its address
    // goes (catalogue, discovery record, state, values, listed port, its
    // place in the connected list), so that a projector found there later
    // starts from what it reports and no command for all projectors reaches
    // the address meanwhile.
    void forget(const QString &ip);

    // ---- the selection -----------------------------------------------------
    // The line chosen last in the projector list: the projector's address
    // (empty for a group, foundAddress() for "Found") and its group.
    QString selectedIP() const { return mSelectedIP; }
    QString currentGroup() const { return mCurrentGroup; }
    // The selected projector when it is connected: the one the panels read
    // and write. Empty while a group or an unconnected projector is chosen.
    QString activeIP() const { return mActiveIP; }
    // The selected projector, or empty for a group or "Found".
    QString selectedProjector() const;
    void select(const QString &ip, const QString &group);
    void setActiveIP(const QString &ip);

signals:
    void connectedChanged(const QStringList &ips);
    // A projector reports another model than its catalogue's.
    void modelChanged(const QString &ip, const QString &model);
    // A state was reported for a projector (every report, the same state
    // again too): its state text ("2", "-1" for no answer); statusCode()
    // gives the code the views show.
    void stateChanged(const QString &ip, const QString &status);
    // A projector whose last state report was "no answer" answered again
    // (it may be another projector, put in its place meanwhile).
    void answeringAgain(const QString &ip);
    // A reply value, as the projector sent it (the catalogue keeps its label).
    void valueReported(const QString &ip, const QString &key, const QString &value);
    void projectorForgotten(const QString &ip);
    // A discovery reply of the address was recorded (discovered(), discoveredMac()).
    void discoveryRecorded(const QString &ip);
    // The chosen line changed (address or group).
    void selectionChanged(const QString &ip, const QString &group);
    void activeChanged(const QString &ip);

private:
    bool loadCatalogue(const QString &ip, const QString &model);
    // Keeps a state text and tells it (and an answer after none).
    void keepState(const QString &ip, const QString &status, const QString &before);

    CommandCatalogue *mCatalogue = nullptr;
    CatalogueLookup mLookup;
    QString mPluginFolder;
    QMap<QString, QString> mModelFiles;
    QMap<QString, QString> mCaptions;
    QList<QPair<QString, QString>> mReadable;
    QString mLastModel;

    QStringList mConnected;
    QMap<QString, ProjectorNetInfo> mDiscovered; // by MAC text
    int mDiscoveryReplies = 0;
    ProjectorNetMap mListed;
    QHash<QString, QString> mLastStatus;
    QHash<QString, QString> mReportedModel;
    // The values reported last, per address: reply key -> value.
    QHash<QString, QMap<QString, QString>> mValues;
    QHash<QString, QString> mSerial;

    QString mSelectedIP;
    QString mCurrentGroup;
    QString mActiveIP;
};

// Makes a panel or view follow the projector the panels act on: its
// slotIP_Selected(QString) gets every change of the registry's active
// projector, the projector again when it reports another model (what the
// part keeps of its model, its command leading, its panel size, is the new
// one's), and at once the one in force (a part built on first use shows the
// projector chosen before it was built).
template <typename Part>
void followActiveProjector(ProjectorRegistry *registry, Part *part)
{
    QObject::connect(registry, &ProjectorRegistry::activeChanged, part, &Part::slotIP_Selected);
    QObject::connect(registry, &ProjectorRegistry::modelChanged, part, [registry, part](const QString &ip) {
        if (ip == registry->activeIP())
            part->slotIP_Selected(ip);
    });
    if (!registry->activeIP().isEmpty())
        part->slotIP_Selected(registry->activeIP());
}

// Makes a panel follow the chosen line: its slotSelectedIP_Changed(QString)
// gets the line's address (empty for a group) at every change.
template <typename Part>
void followChosenLine(ProjectorRegistry *registry, Part *part)
{
    QObject::connect(registry, &ProjectorRegistry::selectionChanged, part, &Part::slotSelectedIP_Changed);
}
