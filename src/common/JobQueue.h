#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// Runs jobs that take a while (their steps go on from replies and timers)
// one after another: a job asked for while another runs waits its turn
// instead of being dropped. A job is handed the function it calls once it is
// over (calling it again does nothing); a job that is over before it returns
// lets the next one start at once.
class JobQueue : public QObject
{
public:
    using Done = std::function<void()>;
    using Job = std::function<void(const Done &done)>;

    explicit JobQueue(QObject *parent = nullptr) : QObject(parent) {}

    // Starts `job` now when none runs, else after the jobs before it. A job
    // with a `name` that is already waiting under that name is not added
    // again (the waiting one does the same work): false then.
    bool run(const QString &name, const Job &job)
    {
        if (!name.isEmpty()) {
            for (const Waiting &w : qAsConst(mWaiting))
                if (w.name == name)
                    return false;
        }
        mWaiting.append({name, job});
        if (!mBusy)
            next();
        return true;
    }
    bool busy() const { return mBusy; }
    int waiting() const { return mWaiting.size(); }

private:
    struct Waiting
    {
        QString name;
        Job job;
    };

    void next()
    {
        while (!mBusy && !mWaiting.isEmpty()) {
            const Waiting w = mWaiting.takeFirst();
            mBusy = true;
            const quint64 run = ++mRun;
            QPointer<JobQueue> self(this);
            mStarting = true;
            w.job([self, run] {
                if (!self || run != self->mRun || !self->mBusy)
                    return;
                self->mBusy = false;
                // A job that ends before it returns lets the loop below start
                // the next one; a later end starts it here.
                if (!self->mStarting)
                    self->next();
            });
            if (!self)
                return;
            mStarting = false;
        }
    }

    QList<Waiting> mWaiting;
    bool mBusy = false;
    bool mStarting = false;
    quint64 mRun = 0;
};
