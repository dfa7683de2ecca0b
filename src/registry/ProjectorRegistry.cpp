/*
 * Keeps what is known of projectors by address (discoveries by MAC) and signals the changes.
 * Reports of models, values and states are stored before their signal goes out, so a receiver that
 * asks back gets the new data. A reported model decides which catalogue block is loaded for the
 * address; statusCode() asks the lookup first and falls back on the last status number. forget()
 * drops the records of one address and tells the listeners last.
 */
#include "registry/ProjectorRegistry.h"

#include "catalogue/commandcatalogue.h"
#include "log/QsLog.h"
#include "projectors/ProjectorStatusCode.h"

// Members are initialised in the order of their declaration, so mCatalogue has to be declared
// before mLookup, which takes its pointer here.
ProjectorRegistry::ProjectorRegistry(QObject *parent)
    : QObject(parent), mCatalogue(new CommandCatalogue(this)), mLookup(mCatalogue, &mCaptions, &mLastModel)
{
    setObjectName(QStringLiteral("projectorRegistry"));
}

ProjectorRegistry::~ProjectorRegistry() = default;

// ---------------------------------------------------------------- connected

void ProjectorRegistry::addConnected(const QString &ip)
{
    if (ip.isEmpty() || mConnected.contains(ip))
        return;
    mConnected.append(ip);
    emit connectedChanged(mConnected);
}

void ProjectorRegistry::setConnected(const QStringList &ips)
{
    QStringList list;
    // Empty and repeated addresses are dropped but the order is kept, and the comparison below
    // respects it: the same addresses in another order count as a change.
    for (const QString &ip : ips)
        if (!ip.isEmpty() && !list.contains(ip))
            list.append(ip);
    if (list == mConnected)
        return;
    mConnected = list;
    emit connectedChanged(mConnected);
}

// ---------------------------------------------------------------- models

bool ProjectorRegistry::loadCatalogue(const QString &ip, const QString &model)
{
    return mCatalogue->loadBlock(ip, model, mPluginFolder, mModelFiles);
}

void ProjectorRegistry::reportModel(const QString &ip, const QString &model)
{
    if (ip.isEmpty() || model.isEmpty())
        return;
    const QString held = catalogueModel(ip);
    // Read before the insert overwrites it. When no catalogue can be loaded for "A", `held` stays
    // empty: the first report of "A" finds another `before` and signals, the second finds "A" and
    // stays silent.
    const QString before = mReportedModel.value(ip);
    mReportedModel.insert(ip, model);
    if (held == model)
        return;
    if (!held.isEmpty()) {
        LOG_INFO() << ip << "reports model" << model << "in place of" << held << ": its catalogue follows";
        mCatalogue->removeBlock(ip);
        // What the other projector reported is not this one's.
        mValues.remove(ip);
        mSerial.remove(ip);
    }
    loadCatalogue(ip, model);
    // A model without a catalogue is told once, not at every reply.
    if (!held.isEmpty() || before != model)
        emit modelChanged(ip, model);
}

// Loads a catalogue for a model nobody has reported yet. It never replaces a loaded one and leaves
// mReportedModel alone, so a later reportModel() with a different model still takes over.
void ProjectorRegistry::assumeModel(const QString &ip, const QString &model)
{
    if (!ip.isEmpty() && !hasCatalogue(ip))
        loadCatalogue(ip, model);
}

bool ProjectorRegistry::hasCatalogue(const QString &ip) const
{
    return mCatalogue->hasBlock(ip);
}

QString ProjectorRegistry::catalogueModel(const QString &ip) const
{
    return mCatalogue->blockModel(ip);
}

// ---------------------------------------------------------------- records

bool ProjectorRegistry::recordDiscovery(const QString &mac, const ProjectorNetInfo &info)
{
    bool known = false;
    // Keeps one MAC per address: an entry with this address under another MAC is erased, while the
    // insert below replaces what this MAC had before, even at another address. The result is true
    // only when the address was in no entry.
    for (auto it = mDiscovered.begin(); it != mDiscovered.end();) {
        if (it.value().ip == info.ip) {
            known = true;
            if (it.key() != mac) {
                it = mDiscovered.erase(it);
                continue;
            }
        }
        ++it;
    }
    mDiscovered.insert(mac, info);
    emit discoveryRecorded(info.ip);
    return !known;
}

ProjectorNetInfo ProjectorRegistry::discovered(const QString &ip) const
{
    for (const ProjectorNetInfo &info : mDiscovered)
        if (info.ip == ip)
            return info;
    return ProjectorNetInfo();
}

QString ProjectorRegistry::discoveredMac(const QString &ip) const
{
    for (auto it = mDiscovered.cbegin(); it != mDiscovered.cend(); ++it)
        if (it.value().ip == ip)
            return it.key();
    return QString();
}

bool ProjectorRegistry::isSerialNumberKey(const QString &key)
{
    // Spacing and case do not matter: " op  ser.no" becomes "op ser.no", loses its first three
    // characters and matches.
    QString name = key.simplified();
    if (name.startsWith(QLatin1String("OP "), Qt::CaseInsensitive))
        name = name.mid(3);
    return name.compare(QLatin1String("SER.NO"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("SERIAL"), Qt::CaseInsensitive) == 0;
}

void ProjectorRegistry::reportValue(const QString &ip, const QString &key, const QString &value)
{
    if (key.startsWith(QLatin1String("OP "), Qt::CaseInsensitive)) {
        // The lookup gets a copy and the key without its prefix ("OP STATUS" becomes "STATUS"), so
        // mValues and the signal carry the value as it was reported.
        QString stored = value;
        mLookup.convertCmdResultValue(ip, key.mid(3), stored);
    }
    if (!ip.isEmpty()) {
        mValues[ip].insert(key, value);
        if (!value.trimmed().isEmpty() && isSerialNumberKey(key))
            mSerial.insert(ip, value.trimmed());
    }
    emit valueReported(ip, key, value);
}

QList<QPair<QString, QString>> ProjectorRegistry::reportedValues(const QString &ip) const
{
    QList<QPair<QString, QString>> out;
    const QMap<QString, QString> values = mValues.value(ip);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // The model first: what the others mean follows from its catalogue.
        if (it.key().contains(QLatin1String("MODEL"), Qt::CaseInsensitive))
            out.prepend({it.key(), it.value()});
        else
            out.append({it.key(), it.value()});
    }
    return out;
}

void ProjectorRegistry::reportState(const QString &ip, const QString &status)
{
    // "-2" leaves the last state untouched and signals nothing.
    if (status == QLatin1String("-2") || ip.isEmpty())
        return;
    QString stored = status;
    mLookup.convertCmdResultValue(ip, QStringLiteral("STATUS"), stored);
    keepState(ip, status, mLastStatus.value(ip));
}

void ProjectorRegistry::keepState(const QString &ip, const QString &status, const QString &before)
{
    mLastStatus.insert(ip, status);
    emit stateChanged(ip, status);
    bool ok = false;
    // Only a step from "-1" to a number of 0 or more counts; an address without an earlier state
    // does not. toInt() gives 0 for text that is no number, hence the check of `ok` as well.
    if (before == QLatin1String("-1") && status.trimmed().toInt(&ok) >= 0 && ok)
        emit answeringAgain(ip);
}

bool ProjectorRegistry::reportPowerFlag(const QString &ip, const QString &status)
{
    // A held error state wins over the power flag; the caller learns from false that the flag was
    // not taken.
    if (statusCode(ip) == StateError)
        return false;
    reportState(ip, status);
    return true;
}

int ProjectorRegistry::reportStatusReply(const QString &ip, const QStringList &parts)
{
    QString text = QStringLiteral("-1");
    int status = -1;
    if (parts.size() >= 2) {
        // A reply that carries no number is no state: it reads as no reply,
        // not as standby.
        bool ok = false;
        const int value = parts.at(1).trimmed().toInt(&ok);
        if (ok) {
            text = QString::number(value);
            status = value;
        }
    }
    // The old state has to be fetched first: mLastStatus is already overwritten when reportValue()
    // signals, so that statusCode() can fall back on the new number, and keepState() still needs
    // the old one to notice a projector answering again. A second part of " 03" is stored as "3"
    // and returned as 3.
    const QString before = mLastStatus.value(ip);
    mLastStatus.insert(ip, text);
    reportValue(ip, QStringLiteral("OP STATUS"), text);
    if (!ip.isEmpty())
        keepState(ip, text, before);
    return status;
}

void ProjectorRegistry::forgetDiscovery(const QString &ip)
{
    for (auto it = mDiscovered.begin(); it != mDiscovered.end();) {
        if (it.value().ip == ip)
            it = mDiscovered.erase(it);
        else
            ++it;
    }
}

int ProjectorRegistry::statusCode(const QString &ip) const
{
    const QString stored = mLookup.getCmdValueByIP(ip, QStringLiteral("Projector Status"));
    if (!stored.isEmpty())
        return projectorStatusCodeFromValue(stored);
    // No catalogue for the address yet: the number of its last status reply.
    bool ok = false;
    const int v = mLastStatus.value(ip).trimmed().toInt(&ok);
    // Only 0 to 4 pass as they are; "-1", "7", or no reply at all give StateOther.
    return (ok && v >= 0 && v <= 4) ? v : StateOther;
}

void ProjectorRegistry::forget(const QString &ip)
{
    if (ip.isEmpty())
        return;
    mCatalogue->removeBlock(ip);
    forgetDiscovery(ip);
    mLastStatus.remove(ip);
    mReportedModel.remove(ip);
    mValues.remove(ip);
    mSerial.remove(ip);
    mListed.remove(ip);
    // The records above are gone before the first signal, so no receiver finds remains of the
    // projector. projectorForgotten comes last, after the connected list and the active address
    // have let go of it.
    if (mConnected.removeAll(ip) > 0)
        emit connectedChanged(mConnected);
    // The panels no longer act on it.
    if (mActiveIP == ip)
        setActiveIP(QString());
    emit projectorForgotten(ip);
}

// ---------------------------------------------------------------- selection

QString ProjectorRegistry::selectedProjector() const
{
    // The selection can hold foundAddress(), which is no projector; callers get an empty string
    // for it.
    return mSelectedIP == foundAddress() ? QString() : mSelectedIP;
}

void ProjectorRegistry::select(const QString &ip, const QString &group)
{
    // The same address in another group is a new selection. Both fields are set before the signal,
    // so a receiver never sees a new address with the old group.
    if (ip == mSelectedIP && group == mCurrentGroup)
        return;
    mSelectedIP = ip;
    mCurrentGroup = group;
    emit selectionChanged(ip, group);
}

void ProjectorRegistry::setActiveIP(const QString &ip)
{
    if (ip == mActiveIP)
        return;
    mActiveIP = ip;
    emit activeChanged(ip);
}
