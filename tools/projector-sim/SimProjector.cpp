/*
 * Answers the command lines of one simulated projector and keeps its power state and its catalogue
 * of keys. handleCommand() strips the line's prefix, handleOp() splits the rest into key, kind and
 * value, and handleKey() offers it to the attached modules in a fixed order before the catalogue
 * answers. Calibration is asked ahead of them and is shown the outcome of writes and actions it
 * did not take. An answer can be put off with deferReply() and sent later through releaseReply().
 */
#include "SimProjector.h"

#include "SimBlend.h"
#include "SimCalibration.h"
#include "SimLens.h"
#include "SimLogo.h"
#include "SimWarpMemory.h"
#include "SimMaskMemory.h"
#include "SimNetwork.h"

SimProjector::SimProjector(const SimProjectorConfig &config, QObject *parent)
    : QObject(parent), mConfig(config), mCatalogue(SimCatalogue::forModel(config.model, config.pluginDir)),
      mAddress(config.address)
{
    mState = PowerState(qBound(0, config.initialState, 4));
    // Every projector has a serial number of its own: the model's sample
    // number followed by the last part of the address.
    const QString suffix = QStringLiteral("%1").arg(config.address.section(QLatin1Char('.'), 3, 3).toInt(), 3, 10,
                                                    QLatin1Char('0'));
    for (const char *key : {"serial", "ser.no"}) {
        if (SimKey *k = mCatalogue.find(QLatin1String(key)))
            k->value += suffix;
    }
    // A projector that starts in Error says what failed (system fan 1
    // locked), unless a preset names another code.
    if (mState == Error) {
        for (const char *key : {"error.code", "error_code", "ser.ErrorCode"}) {
            if (SimKey *k = mCatalogue.find(QLatin1String(key)))
                k->value = QStringLiteral("0612");
        }
    }
    // Presets come last so that they win over the serial number and error code set above. A key
    // the model lacks is added to the catalogue instead of being dropped.
    for (const auto &preset : config.presets) {
        if (SimKey *k = mCatalogue.find(preset.first)) {
            k->value = preset.second;
        } else {
            SimKey extra;
            extra.key = preset.first;
            extra.value = preset.second;
            mCatalogue.add(extra);
        }
    }
    mTransition.setSingleShot(true);
    connect(&mTransition, &QTimer::timeout, this, [this] {
        if (mState == WarmingUp)
            setPowerState(Imaging);
        else if (mState == Cooling)
            setPowerState(Standby);
    });
}

void SimProjector::setAddress(const QString &address)
{
    if (address == mAddress)
        return;
    const QString old = mAddress;
    mAddress = address;
    emit addressChanged(old, address);
}

void SimProjector::setPowerState(PowerState s)
{
    // Stopping first keeps a pending end of warm-up from firing into the new state: a power.off
    // halfway through warm-up must run the whole cool-down time.
    mTransition.stop();
    mState = s;
    if (s == WarmingUp)
        mTransition.start(mConfig.warmUpMs);
    else if (s == Cooling)
        mTransition.start(mConfig.coolDownMs);
    emit powerStateChanged(int(s));
}

QString SimProjector::valueOf(const QString &key)
{
    if (key.compare(QLatin1String("status"), Qt::CaseInsensitive) == 0)
        return QString::number(int(mState));
    if (SimKey *k = mCatalogue.find(key))
        return k->value;
    return QString();
}

// An "op" line gets the reply of handleOp() as it is. With "*" the leading "OP " becomes "ack ",
// so "*lamp ?" answered by "OP LAMP = 3" leaves as "ack LAMP = 3". A nack is passed on unchanged.
QString SimProjector::handleCommand(const QString &rawLine)
{
    const QString line = rawLine.trimmed();
    if (line.startsWith(QLatin1String("op "), Qt::CaseInsensitive))
        return handleOp(line.mid(3).trimmed());
    QString ackPrefix;
    QString rest;
    if (line.startsWith(QLatin1Char('*'))) {
        ackPrefix = QStringLiteral("ack ");
        rest = line.mid(1).trimmed();
    } else if (line.startsWith(QLatin1Char('&'))) {
        const QString own = mConfig.address + QLatin1Char('.');
        if (!line.mid(1).startsWith(own))
            return QStringLiteral("nack");
        ackPrefix = QStringLiteral("ack ") + own;
        rest = line.mid(1 + own.size()).trimmed();
    } else {
        return QStringLiteral("nack");
    }
    QString reply = handleOp(rest);
    // A tag here means the answer comes later, so the prefix is kept under the tag for
    // releaseReply(). Lines with "op" return earlier and leave no entry.
    if (!mDeferredTag.isEmpty())
        mDeferredAck.insert(mDeferredTag, ackPrefix);
    if (reply.startsWith(QLatin1String("OP ")))
        reply = ackPrefix + reply.mid(3);
    return reply;
}

QString SimProjector::handleOp(const QString &restIn)
{
    QString rest = restIn;

    // The order must match the enum in handleKey(), since the kind is passed there as an int.
    enum { Read, Write, Action } kind = Action;
    QString key;
    QString newValue;
    // The first "=" decides, and it is looked for before "?": "a.b = x=1?" writes "x=1?" to "a.b",
    // and "a.b =" writes an empty value.
    const int eq = rest.indexOf(QLatin1Char('='));
    if (eq >= 0) {
        kind = Write;
        key = rest.left(eq).trimmed();
        newValue = rest.mid(eq + 1).trimmed();
    } else if (rest.endsWith(QLatin1Char('?'))) {
        kind = Read;
        key = rest.left(rest.size() - 1).trimmed();
    } else {
        key = rest;
    }
    if (key.isEmpty() || key.contains(QLatin1Char(' ')))
        return QStringLiteral("nack");

    if (mCalibration && !mNackAll) {
        QString reply;
        if (mCalibration->handle(key, kind == Write, kind == Read, newValue, &reply))
            return reply;
    }
    const QString reply = handleKey(int(kind), key, newValue);
    // The reply is passed along, so an accepted change can be told from a refused one. This call
    // is made even when mNackAll is set.
    if (mCalibration && kind != Read)
        mCalibration->observe(key, kind == Write, newValue, reply);
    return reply;
}

// The first module that claims the key gives the reply, so the order of the blocks decides who
// owns a key that two of them know. mNackAll skips them all, which lets the refusal further down
// answer.
QString SimProjector::handleKey(int kindValue, const QString &key, const QString &value)
{
    enum { Read, Write, Action };
    const int kind = kindValue;
    QString newValue = value;
    const QString shownKey = key.toUpper();

    // The blend files, except while the logo uses the blend-data channel.
    if (mBlend && !mNackAll && !(mLogo && mLogo->activeWarp() == 6)) {
        QString reply;
        int delay = 0;
        if (mBlend->handle(key, kind == Write, kind == Read, newValue, &reply, &delay)) {
            mReplyDelay = delay;
            return reply;
        }
    }

    if (mLogo && !mNackAll) {
        QString reply;
        int delay = 0;
        if (mLogo->handle(key, kind == Write, kind == Read, newValue, &reply, &delay)) {
            mReplyDelay = delay;
            // The active warp chosen through the logo channel, and the USB
            // mode, are what the projector reports afterwards.
            SimKey *k = mCatalogue.find(key);
            const bool kept = (k
                               && (k->function.compare(QLatin1String("Active Warp"), Qt::CaseInsensitive) == 0
                                   || k->function.compare(QLatin1String("USB Mode"), Qt::CaseInsensitive) == 0))
                              || key.compare(QLatin1String("active.warp"), Qt::CaseInsensitive) == 0
                              || key.compare(QLatin1String("usb.mode"), Qt::CaseInsensitive) == 0;
            // The catalogue follows only an accepted write that changes something, so a refused
            // one leaves the old value to be reported.
            if (k && kind == Write && reply.startsWith(QLatin1String("OP ")) && kept && k->value != newValue) {
                k->value = newValue;
                emit valueChanged(k->key, k->value);
            }
            return reply;
        }
    }

    if (mMask && !mNackAll) {
        QString reply;
        if (mMask->handle(key,
                          kind == Read ? SimMaskMemory::Read : kind == Write ? SimMaskMemory::Write : SimMaskMemory::Action,
                          newValue, &reply))
            return reply;
    }
    if (mWarp && !mNackAll) {
        QString reply;
        if (mWarp->handle(key,
                          kind == Read ? SimWarpMemory::Read : kind == Write ? SimWarpMemory::Write : SimWarpMemory::Action,
                          newValue, &reply))
            return reply;
    }
    if (mLens && !mNackAll) {
        QString reply;
        int delay = 0;
        if (mLens->handle(key, kind == Write, kind == Read, newValue, &reply, &delay)) {
            mReplyDelay = delay;
            return reply;
        }
    }

    if (mNetwork && !mNackAll) {
        QString reply;
        // Reads and the DHCP key come back as false and are left to the catalogue code below.
        if (mNetwork->handle(key, kind == Write, kind == Read, newValue, &reply))
            return reply;
    }

    // The all-colour black level: "eb.red", "eb.green" and "eb.blue" set the
    // edge-blend black-level colour of the catalogue (its own key and range).
    if (!mNackAll) {
        static const char *const colours[][2] = {{"eb.red", "EdgeBlend BlackLevelRed"},
                                                 {"eb.green", "EdgeBlend BlackLevelGreen"},
                                                 {"eb.blue", "EdgeBlend BlackLevelBlue"}};
        for (const auto &colour : colours) {
            if (key.compare(QLatin1String(colour[0]), Qt::CaseInsensitive) != 0)
                continue;
            SimKey *level = mCatalogue.findFunction(QLatin1String(colour[1]));
            if (!level || kind == Action)
                return QStringLiteral("nack ") + shownKey;
            if (kind == Write) {
                bool ok = false;
                const int v = newValue.toInt(&ok);
                // Text that is no whole number is refused even when the level is not marked
                // numeric; the range counts only when it is. The nack carries the value still in
                // force.
                if (!ok || (level->numeric && (v < level->min || v > level->max)))
                    return QStringLiteral("nack %1 = %2").arg(shownKey, level->value);
                level->value = QString::number(v);
                emit valueChanged(level->key, level->value);
            }
            // Shared by reads and accepted writes. The reply names the key that was asked for,
            // while the signal carries the catalogue's own key.
            return QStringLiteral("OP %1 = %2").arg(shownKey, level->value);
        }
    }

    const bool isStatus = key.compare(QLatin1String("status"), Qt::CaseInsensitive) == 0;
    const bool isPowerOn = key.compare(QLatin1String("power.on"), Qt::CaseInsensitive) == 0;
    const bool isPowerOff = key.compare(QLatin1String("power.off"), Qt::CaseInsensitive) == 0;
    SimKey *k = mCatalogue.find(key);
    // Status and the two power keys need no catalogue entry. Past this point k can be null only
    // for those three.
    if (!isStatus && !isPowerOn && !isPowerOff && !k)
        return QStringLiteral("nack ") + shownKey;

    // Placed after the unknown-key test, so a known key is refused with its current value, reads
    // included, and an unknown one without.
    if (mNackAll)
        return QStringLiteral("nack %1 = %2").arg(shownKey, valueOf(key));

    switch (kind) {
    case Read:
        if (isPowerOn || isPowerOff || (k && !k->readable))
            return QStringLiteral("nack ") + shownKey;
        return QStringLiteral("OP %1 = %2").arg(shownKey, valueOf(key));
    case Write: {
        if (isStatus || isPowerOn || isPowerOff || !k->writable)
            return QStringLiteral("nack %1 = %2").arg(shownKey, valueOf(key));
        // A write to a reset key runs the reset whatever the value, which is echoed but not
        // stored.
        if (isResetKey(key)) {
            applyReset(key);
            return QStringLiteral("OP %1 = %2").arg(shownKey, newValue);
        }
        if (k->numeric) {
            bool ok = false;
            const int v = newValue.toInt(&ok);
            if (!ok || v < k->min || v > k->max)
                return QStringLiteral("nack %1 = %2").arg(shownKey, k->value);
            newValue = QString::number(v);
        }
        k->value = newValue;
        emit valueChanged(k->key, k->value);
        return QStringLiteral("OP %1 = %2").arg(shownKey, k->value);
    }
    case Action:
        if (isPowerOn) {
            if (mState == Error)
                return QStringLiteral("nack ") + shownKey;
            // A projector that is imaging or warming up answers OP but is left alone, so repeating
            // power.on does not restart the warm-up time. Cooling may turn straight back to
            // warming up.
            if (mState == Standby || mState == Cooling)
                setPowerState(WarmingUp);
            return QStringLiteral("OP ") + shownKey;
        }
        if (isPowerOff) {
            if (mState == Error)
                return QStringLiteral("nack ") + shownKey;
            if (mState == Imaging || mState == WarmingUp)
                setPowerState(Cooling);
            return QStringLiteral("OP ") + shownKey;
        }
        if (k && k->writable && isResetKey(key)) {
            applyReset(key);
            return QStringLiteral("OP ") + shownKey;
        }
        // An action on any other writable key is taken as it comes.
        if (k && k->writable) {
            emit actionRun(k->key);
            return QStringLiteral("OP ") + shownKey;
        }
        return QStringLiteral("nack ") + shownKey;
    }
    return QStringLiteral("nack");
}

QString SimProjector::deferReply()
{
    mDeferredTag = QStringLiteral("%1#%2").arg(mAddress).arg(++mDeferredCount);
    return mDeferredTag;
}

void SimProjector::releaseReply(const QString &tag, const QString &reply)
{
    // take() removes the entry, so a tag gets its prefix once. Without a stored prefix the reply
    // goes out as it stands.
    const QString ack = mDeferredAck.take(tag);
    emit deferredReply(tag, !ack.isEmpty() && reply.startsWith(QLatin1String("OP ")) ? ack + reply.mid(3) : reply);
}

bool SimProjector::isResetKey(const QString &key)
{
    // The ending alone decides, so a key that ends in "rest" is handled as a reset too, not as a
    // plain setting.
    return key.endsWith(QLatin1String("reset"), Qt::CaseInsensitive)
           || key.endsWith(QLatin1String("rest"), Qt::CaseInsensitive);
}

QStringList SimProjector::keysResetBy(const QString &resetKey)
{
    const SimKey *reset = mCatalogue.find(resetKey);
    if (!reset)
        return {};
    const int cut = resetKey.endsWith(QLatin1String("reset"), Qt::CaseInsensitive) ? 5 : 4;
    // "warp.keystone.reset" resets "warp.keystoneh" and "warp.keystone.rotation"
    // alike: the prefix is taken without its trailing separator.
    QString prefix = resetKey.left(resetKey.size() - cut);
    while (prefix.endsWith(QLatin1Char('.')) || prefix.endsWith(QLatin1Char('_')))
        prefix.chop(1);
    QStringList byPrefix;
    QStringList byCategory;
    for (const SimKey &k : mCatalogue.keys()) {
        // The reset key itself, other reset keys, and keys that cannot be both read and written
        // keep their values.
        if (k.key.compare(reset->key, Qt::CaseInsensitive) == 0 || !k.writable || !k.readable || isResetKey(k.key))
            continue;
        // A key that is just "reset" leaves an empty prefix, which would match every name, so the
        // category decides instead.
        if (!prefix.isEmpty() && k.key.startsWith(prefix, Qt::CaseInsensitive))
            byPrefix << k.key;
        else if (!reset->category.isEmpty() && k.category == reset->category)
            byCategory << k.key;
    }
    // The category counts only when no key shares the prefix; the two lists are never merged.
    return byPrefix.isEmpty() ? byCategory : byPrefix;
}

void SimProjector::applyReset(const QString &resetKey)
{
    for (const QString &name : keysResetBy(resetKey)) {
        SimKey *k = mCatalogue.find(name);
        // A key already at its default gives no signal, so listeners hear of real changes only.
        if (!k || k->value == k->defaultValue)
            continue;
        k->value = k->defaultValue;
        emit valueChanged(k->key, k->value);
    }
}
