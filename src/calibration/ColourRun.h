#pragma once

// Progress of a colour apply or colour reset run: steps 0 to the last, each
// sent to every projector, the next step going out when every projector has
// answered or been given up for the step in progress.
//
// A projector that refuses the step ("Unknown Command", "nack") or to which
// nothing could be sent (its model has no key for the step) is skipped for
// that step. A projector that answers "NA" or does not answer in time gets
// the same step again, at most maxResends times, then is given up for the
// step. Skipped and given-up projectors are listed at the end.

#include <QList>
#include <QVector>

class ColourRun
{
public:
    enum class Outcome {
        Done,    // the projector took the step
        Refused, // "Unknown Command", "nack", or nothing sent
        Retry    // "NA" or no answer in time
    };

    struct Action
    {
        enum Kind {
            Wait,     // nothing to send
            SendStep, // send `step` to `projectors` (all of them)
            Resend,   // send `step` again to `projectors` (one)
            Finished  // the run is over
        };
        Kind kind = Wait;
        int step = -1;
        QList<int> projectors;
    };

    struct Miss
    {
        int projector;
        int step;
        bool refused; // true: refused or nothing sent; false: no answer after the re-sends
    };

    ColourRun(int projectorCount, int lastStep, int maxResends = 3);

    // Step 0 to every projector (Finished at once without projectors).
    Action start();
    // One projector's outcome for the step in progress. An outcome of a
    // projector that is not awaited (already answered, unknown, run over) is
    // ignored.
    Action reply(int projector, Outcome outcome);

    int step() const { return mStep; }
    bool finished() const { return mFinished; }
    bool awaiting(int projector) const;
    const QList<Miss> &misses() const { return mMisses; }

private:
    Action advance();

    int mCount;
    int mLastStep;
    int mMaxResends;
    int mStep = -1;
    bool mFinished = false;
    QVector<bool> mOutstanding;
    QVector<int> mResends;
    QList<Miss> mMisses;
};
