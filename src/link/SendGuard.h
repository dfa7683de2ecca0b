#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

// The same-projector guard of a command sender. A call for the same address
// as the sender's previous call that comes less than the guard time after it
// is held back instead of sent; every call counts as the previous call, held
// or not. Of the held calls the newest one per address and slot (the caller's
// name for "the same setting") is kept and sent once the guard time is up, so
// the last value of a fast series always reaches the projector. While calls
// of an address are held, every later call of that address is held behind
// them, so calls go out in the order they were made. Time is taken from a
// monotonic clock.
class SendGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultGuardMs = 300;

    explicit SendGuard(QObject *parent = nullptr, int guardMs = DefaultGuardMs);

    // True: send now. False: the call was held; sendLater runs when the guard
    // time is up, unless a newer call of the same address and slot replaces it.
    // A held call whose payload equals the address's call that went out
    // last (same slot, nothing else of the address held) is not sent again.
    bool admit(const QString &address, const QString &slot, const QString &payload,
               std::function<void()> sendLater);

    int heldCount(const QString &address) const;
    // The address is another projector's from now on (its projector was
    // deleted): what is held for it is dropped, and nothing sent before
    // counts as a repeat.
    void forget(const QString &address);
    // Whether a call of this address and slot is held now.
    bool isHeld(const QString &address, const QString &slot) const;

    // Whether a held call counts as the sender's latest call (the default).
    // When it does not, the guard time runs from the last call that went
    // out, so a steady series of held calls never pushes it further away.
    void setHeldCallsCount(bool on) { mHeldCallsCount = on; }
    int guardMs() const { return mGuardMs; }
    // The clock the guard time is measured on, in milliseconds (default: a
    // monotonic clock started with the guard). Held calls still go out by a
    // timer of the guard time.
    void setClock(std::function<qint64()> clock) { mClockSource = std::move(clock); }

private:
    struct Held {
        QString slot;
        QString payload;
        std::function<void()> send;
    };
    void flush(const QString &address);
    qint64 now() const { return mClockSource ? mClockSource() : mClock.elapsed(); }

    int mGuardMs;
    QElapsedTimer mClock;
    std::function<qint64()> mClockSource;
    bool mHasLast = false;
    bool mHeldCallsCount = true;
    qint64 mLastTime = 0;
    QString mLastAddress;
    QHash<QString, QList<Held>> mHeld;
    QHash<QString, QTimer *> mTimers;
    QHash<QString, QString> mLastPayload; // address + "\n" + slot -> payload last sent
    QHash<QString, QString> mLastSlotOf;  // address -> slot of its call that went out last
};
