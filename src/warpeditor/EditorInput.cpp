/*
 * Gives the mesh editors one place to read modifiers and time from, and turns a raw arrow press
 * into a decision they can share. A replacement source wins over the running application while it
 * is set. readArrowPress takes its time from msecsOfDay, so a replaced clock also governs the gap
 * between presses.
 */
#include "warpeditor/EditorInput.h"

#include <QGuiApplication>
#include <QTime>

namespace {
std::function<Qt::KeyboardModifiers()> &modifierSource()
{
    // Returned by reference, so that the setter below assigns the same object the readers test; it
    // is empty until then.
    static std::function<Qt::KeyboardModifiers()> source;
    return source;
}
std::function<int()> &clockSource()
{
    static std::function<int()> source;
    return source;
}
} // namespace

namespace EditorInput {

Qt::KeyboardModifiers applicationModifiers()
{
    if (modifierSource())
        return modifierSource()();
    return QGuiApplication::keyboardModifiers();
}

Qt::KeyboardModifiers liveModifiers()
{
    if (modifierSource())
        return modifierSource()();
    return QGuiApplication::queryKeyboardModifiers();
}

int msecsOfDay()
{
    if (clockSource())
        return clockSource()();
    const QTime now = QTime::currentTime();
    return now.isValid() ? now.msecsSinceStartOfDay() : 0;
}

ArrowPress readArrowPress(int key, Qt::KeyboardModifiers modifiers, int &lastArrowMs)
{
    ArrowPress press;
    press.arrow = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    if (!press.arrow)
        return press;
    const int now = msecsOfDay();
    press.elapsedMs = now - lastArrowMs;
    lastArrowMs = now;
    // The keypad flag is dropped because the tests below want exact matches: Ctrl+Shift, for
    // example, neither navigates nor gets a distance.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    press.navigate = mods == Qt::ShiftModifier;
    if (mods == Qt::ControlModifier)
        press.distance = 1;
    else if (mods == Qt::AltModifier)
        press.distance = 2;
    else if (mods == (Qt::ControlModifier | Qt::AltModifier))
        press.distance = 3;
    return press;
}

void setModifierSource(std::function<Qt::KeyboardModifiers()> source) { modifierSource() = std::move(source); }
void setClockSource(std::function<int()> source) { clockSource() = std::move(source); }

} // namespace EditorInput
