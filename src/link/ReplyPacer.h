#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>

// Hands the replies of many connections to their handlers a few at a time.
// A connection reads its bytes at once (that is cheap) and posts the taking
// of its replies here; the posts run from the event loop in the order they
// were made, in slices of about sliceMs, the loop taking its turn (input,
// painting, other sockets) between two slices. So a wall of projectors
// answering together never holds the window for the sum of their handlers,
// and every projector's replies are handled in the order they came in.
//
// A post runs only while its owner lives, and not once its address was
// dropped.
class ReplyPacer : public QObject
{
    Q_OBJECT
public:
    explicit ReplyPacer(QObject *parent = nullptr);

    // Runs `take` from the event loop after everything posted before it,
    // unless `owner` is gone or `address` is dropped first.
    void post(QObject *owner, const QString &address, std::function<void()> take);
    // Runs now what `owner` posted, after what was posted before it for the
    // same address (a connection that must know its replies before it
    // decides on a time-out or a close). False when `owner` had nothing
    // waiting.
    bool runNow(QObject *owner);
    // Forgets what waits for the address; `dropped` gets each owner of a
    // dropped post (still alive) once.
    void dropAddress(const QString &address, const std::function<void(QObject *owner)> &dropped = {});
    // Posts waiting (for an address: only its own).
    int waiting() const { return int(mQueue.size()); }
    int waiting(const QString &address) const;

    // The time one slice may take; at least one post runs per slice.
    int sliceMs = 4;

private:
    struct Post
    {
        QPointer<QObject> owner;
        QString address;
        std::function<void()> take;
    };
    void schedule();
    void drain();

    std::deque<Post> mQueue;
    bool mScheduled = false;
};
