/*
 * Turns key presses and releases into held modes and the action an arrow key then takes; modes
 * last between calls until released, displaced or reset.
 */
#include "calibration/FineTuneState.h"

#include <Qt>

FineTuneState::KeyResult FineTuneState::key(int key, bool press, double step)
{
    if (!press) {
        if (key == Qt::Key_Shift)
            mChoose = false;
        else if (key == Qt::Key_Control)
            mMove = false;
        else if (key == Qt::Key_Alt)
            mFine = false;
        return {};
    }
    if (key == Qt::Key_Control) {
        mMove = true;
        mChoose = false;
    } else if (key == Qt::Key_Alt) {
        mFine = true;
        mChoose = false;
    } else if (key == Qt::Key_Shift) {
        mChoose = true;
        mFine = false;
        mMove = false;
    }
    KeyResult r;
    // With Alt held a step of 5 becomes 0.5, and the step is filled in even when the action stays
    // None.
    r.step = mFine ? step * 0.1 : step;
    if (mMove)
        r.action = KeyAction::Move;
    else if (mChoose)
        r.action = KeyAction::Choose;
    return r;
}

void FineTuneState::reset()
{
    *this = FineTuneState();
}
