/*
 * Queues callbacks and runs them from the event loop in time-limited slices. post() appends and
 * schedules a drain; drain() runs from the front and schedules another while posts remain.
 * runNow() pulls part of the queue forward, and dropAddress() discards an address's posts without
 * running them.
 */
#include "link/ReplyPacer.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <algorithm>
#include <vector>

ReplyPacer::ReplyPacer(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("replyPacer"));
}

void ReplyPacer::post(QObject *owner, const QString &address, std::function<void()> take)
{
    mQueue.push_back({owner, address, std::move(take)});
    schedule();
}

int ReplyPacer::waiting(const QString &address) const
{
    int n = 0;
    for (const Post &p : mQueue)
        n += p.address == address ? 1 : 0;
    return n;
}

void ReplyPacer::schedule()
{
    if (mScheduled)
        return;
    mScheduled = true;
    // A posted call, not a timer: the events already waiting (another
    // socket's read, a paint, the user's input) come first.
    QMetaObject::invokeMethod(this, [this] { drain(); }, Qt::QueuedConnection);
}

void ReplyPacer::drain()
{
    // Cleared before the posts run, so that a post() made by one of them can schedule the next
    // drain.
    mScheduled = false;
    QElapsedTimer slice;
    slice.start();
    while (!mQueue.empty()) {
        // Taken off the queue before it runs, because the callback may itself change the queue.
        Post p = std::move(mQueue.front());
        mQueue.pop_front();
        if (p.owner && p.take)
            p.take();
        if (slice.elapsed() >= sliceMs)
            break;
    }
    if (!mQueue.empty())
        schedule();
}

bool ReplyPacer::runNow(QObject *owner)
{
    if (!owner)
        return false;
    // The owner's last post marks how far to run. With A1, B1, A2, A3 queued and A2 the owner's
    // last, A1 and A2 run; B1 and A3 stay in order.
    size_t last = mQueue.size();
    for (size_t i = 0; i < mQueue.size(); ++i)
        if (mQueue[i].owner == owner)
            last = i;
    if (last == mQueue.size())
        return false;
    const QString address = mQueue[last].address;
    std::deque<Post> due;
    std::deque<Post> kept;
    for (size_t i = 0; i < mQueue.size(); ++i) {
        if (i <= last && mQueue[i].address == address)
            due.push_back(std::move(mQueue[i]));
        else
            kept.push_back(std::move(mQueue[i]));
    }
    mQueue.swap(kept);
    for (Post &p : due)
        if (p.owner && p.take)
            p.take();
    return true;
}

void ReplyPacer::dropAddress(const QString &address, const std::function<void(QObject *)> &dropped)
{
    std::vector<QPointer<QObject>> owners;
    for (auto it = mQueue.begin(); it != mQueue.end();) {
        if (it->address != address) {
            ++it;
            continue;
        }
        if (it->owner && std::find(owners.begin(), owners.end(), it->owner) == owners.end())
            owners.push_back(it->owner);
        it = mQueue.erase(it);
    }
    if (!dropped)
        return;
    // Checked again here, as an earlier callback may have deleted a later owner.
    for (const QPointer<QObject> &o : owners)
        if (o)
            dropped(o);
}
