#include "calibration/LensRepeat.h"

LensRepeat::LensRepeat(QObject *parent) : QObject(parent)
{
    // The repeat keeps its interval (a coarse timer may fire 5 % early).
    mTimer.setTimerType(Qt::PreciseTimer);
    connect(&mTimer, &QTimer::timeout, this, &LensRepeat::repeat);
}

void LensRepeat::hold(int repeatMs)
{
    if (mHeld)
        return;
    mHeld = true;
    if (repeatMs > 0)
        mTimer.start(repeatMs);
}

void LensRepeat::release()
{
    mTimer.stop();
    mHeld = false;
}
