#include "SendGuard.h"

#include <QDebug>

#include <algorithm>
#include <QTimer>

SendGuard::SendGuard(QObject *parent, int guardMs) : QObject(parent), mGuardMs(guardMs)
{
    mClock.start();
}

bool SendGuard::admit(const QString &address, const QString &slot, const QString &payload,
                      std::function<void()> sendLater)
{
    const QString slotId = address + QLatin1Char('\n') + slot;
    const qint64 t = now();
    const qint64 diff = t - mLastTime;
    const bool close = mHasLast && diff < mGuardMs;
    // While calls of this address wait, a later call never overtakes them
    // (a held timer that runs late on a busy machine would otherwise let a
    // read go out before the write it must see).
    const bool waiting = !mHeld.value(address).isEmpty();
    const bool holdBack = (close && address == mLastAddress) || waiting;
    if (!holdBack || mHeldCallsCount) {
        mHasLast = true;
        mLastTime = t;
    }

    QList<Held> &held = mHeld[address];
    auto sameSlot = [&slot](const Held &h) { return h.slot == slot; };

    if (holdBack) {
        qDebug() << "[SendGuard] TimeDiff held:" << diff << address << slot;
        auto it = std::find_if(held.begin(), held.end(), sameSlot);
        // A repeat: the same as the call of this address that went out last,
        // with nothing of the address held before it. A call equal to one
        // sent before another setting of the address is no repeat: that
        // setting may have changed what it asks or sets (a read after a
        // write must go out).
        const bool othersHeld = std::any_of(held.begin(), held.end(), [&slot](const Held &h) { return h.slot != slot; });
        if (!othersHeld && mLastSlotOf.value(address) == slot && payload == mLastPayload.value(slotId)) {
            // The same as what just went out: nothing newer to send.
            if (it != held.end())
                held.erase(it);
            if (held.isEmpty())
                mHeld.remove(address);
            return false;
        }
        if (it != held.end()) {
            it->payload = payload;
            it->send = std::move(sendLater);
        } else {
            held.append(Held{slot, payload, std::move(sendLater)});
        }
        QTimer *&timer = mTimers[address];
        if (!timer) {
            timer = new QTimer(this);
            timer->setSingleShot(true);
            connect(timer, &QTimer::timeout, this, [this, address] { flush(address); });
        }
        // Held calls that do not count leave the window where the last sent
        // call put it: what is held goes out when that window ends.
        if (!timer->isActive())
            timer->start(mHeldCallsCount ? mGuardMs : int(qMax<qint64>(0, mGuardMs - diff)));
        return false;
    }

    mLastAddress = address;
    mLastSlotOf.insert(address, slot);
    mLastPayload.insert(slotId, payload);
    // This call is newer than anything held for the same setting.
    held.erase(std::remove_if(held.begin(), held.end(), sameSlot), held.end());
    if (held.isEmpty())
        mHeld.remove(address);
    return true;
}

void SendGuard::flush(const QString &address)
{
    auto it = mHeld.find(address);
    if (it == mHeld.end() || it->isEmpty()) {
        mHeld.remove(address);
        return;
    }
    const Held h = it->takeFirst();
    const bool more = !it->isEmpty();
    if (!more)
        mHeld.erase(it);
    // Sending counts as the sender's latest call.
    mHasLast = true;
    mLastTime = now();
    mLastAddress = address;
    mLastSlotOf.insert(address, h.slot);
    mLastPayload.insert(address + QLatin1Char('\n') + h.slot, h.payload);
    if (more)
        mTimers.value(address)->start(mGuardMs);
    if (h.send)
        h.send();
}

void SendGuard::forget(const QString &address)
{
    mHeld.remove(address);
    if (QTimer *timer = mTimers.value(address))
        timer->stop();
    mLastSlotOf.remove(address);
    const QString prefix = address + QLatin1Char('\n');
    for (auto it = mLastPayload.begin(); it != mLastPayload.end();) {
        if (it.key().startsWith(prefix))
            it = mLastPayload.erase(it);
        else
            ++it;
    }
}

int SendGuard::heldCount(const QString &address) const
{
    return mHeld.value(address).size();
}

bool SendGuard::isHeld(const QString &address, const QString &slot) const
{
    const QList<Held> held = mHeld.value(address);
    return std::any_of(held.begin(), held.end(), [&slot](const Held &h) { return h.slot == slot; });
}
