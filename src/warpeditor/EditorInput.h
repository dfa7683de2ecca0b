#pragma once

#include <Qt>

#include <functional>

// Where the mesh editors read the keyboard modifiers and the time of day.
// Both come from the running application by default; tests replace them
// (an offscreen platform has no keyboard state to set).
namespace EditorInput {

// Modifiers the application last saw (QGuiApplication::keyboardModifiers).
Qt::KeyboardModifiers applicationModifiers();
// Modifiers of the live keyboard (QGuiApplication::queryKeyboardModifiers).
Qt::KeyboardModifiers liveModifiers();
// Milliseconds since midnight; 0 when the clock gives no valid time.
int msecsOfDay();

// Replace the sources; an empty function restores the default.
void setModifierSource(std::function<Qt::KeyboardModifiers()> source);
void setClockSource(std::function<int()> source);

} // namespace EditorInput
