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

// An arrow-key press as the mesh editors read it. Every arrow press renews
// `lastArrowMs` (the editor's shared stamp), whatever it then does.
struct ArrowPress
{
    bool arrow = false;     // Left, Up, Right or Down
    bool navigate = false;  // exactly Shift: move the selection
    int distance = 0;       // exactly Ctrl 1, Alt 2, Ctrl+Alt 3, else 0
    int elapsedMs = 0;      // since the previous arrow press
    // The distance of the press among the three; negative for none.
    double pick(double d1, double d2, double d3) const
    {
        return distance == 1 ? d1 : distance == 2 ? d2 : distance == 3 ? d3 : -1.0;
    }
    // Auto-repeat and quick presses closer than half a second move nothing.
    bool soonAfterLast() const { return elapsedMs <= 499; }
};
ArrowPress readArrowPress(int key, Qt::KeyboardModifiers modifiers, int &lastArrowMs);

// Replace the sources; an empty function restores the default.
void setModifierSource(std::function<Qt::KeyboardModifiers()> source);
void setClockSource(std::function<int()> source);

} // namespace EditorInput
