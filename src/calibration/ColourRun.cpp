/*
 * Takes a fixed number of projectors through numbered steps in lockstep, without sending or timing
 * anything itself. start() and reply() return the Action the caller has to carry out, and
 * advance() opens the next step once mOutstanding holds no true entry.
 */
#include "calibration/ColourRun.h"

#include <algorithm>

ColourRun::ColourRun(int projectorCount, int lastStep, int maxResends)
    : mCount(std::max(0, projectorCount)), mLastStep(lastStep), mMaxResends(std::max(0, maxResends))
{
}

ColourRun::Action ColourRun::start()
{
    mStep = -1;
    mFinished = false;
    mMisses.clear();
    return advance();
}

bool ColourRun::awaiting(int projector) const
{
    return !mFinished && projector >= 0 && projector < mOutstanding.size() && mOutstanding[projector];
}

ColourRun::Action ColourRun::advance()
{
    Action a;
    if (mStep >= mLastStep || mCount == 0) {
        mFinished = true;
        a.kind = Action::Finished;
        return a;
    }
    ++mStep;
    mOutstanding.fill(true, mCount);
    mResends.fill(0, mCount);
    a.kind = Action::SendStep;
    a.step = mStep;
    for (int p = 0; p < mCount; ++p)
        a.projectors << p;
    return a;
}

ColourRun::Action ColourRun::reply(int projector, Outcome outcome)
{
    // An outcome for a projector already settled in this step ends here with Wait, so it cannot
    // record a second miss.
    if (!awaiting(projector))
        return Action();
    // With mMaxResends 3, three Retry outcomes each give Resend; the fourth falls through and is
    // recorded as a miss with refused false.
    if (outcome == Outcome::Retry && mResends[projector] < mMaxResends) {
        ++mResends[projector];
        Action a;
        a.kind = Action::Resend;
        a.step = mStep;
        a.projectors << projector;
        return a;
    }
    if (outcome != Outcome::Done)
        mMisses.append({projector, mStep, outcome == Outcome::Refused});
    mOutstanding[projector] = false;
    if (std::any_of(mOutstanding.cbegin(), mOutstanding.cend(), [](bool b) { return b; }))
        return Action();
    return advance();
}
