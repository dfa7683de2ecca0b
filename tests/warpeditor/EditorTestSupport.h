#pragma once

// Small helpers shared by the mesh editor tests: modifier and clock seams
// that a test sets, and key events.

#include <QKeyEvent>
#include <QTest>

#include "warpeditor/EditorInput.h"

// Sets the keyboard modifiers the editors read while it lives.
class ModifierScope
{
public:
    explicit ModifierScope(Qt::KeyboardModifiers *mods)
    {
        EditorInput::setModifierSource([mods]() { return *mods; });
    }
    ~ModifierScope() { EditorInput::setModifierSource({}); }
};

// A clock the test advances by hand.
class ClockScope
{
public:
    explicit ClockScope(int *now)
    {
        EditorInput::setClockSource([now]() { return *now; });
    }
    ~ClockScope() { EditorInput::setClockSource({}); }
};

inline QKeyEvent keyPress(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyPress, key, mods);
}

inline QKeyEvent keyRelease(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyRelease, key, mods);
}
