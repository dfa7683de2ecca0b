#include "warpeditor/EditorInput.h"

#include <QGuiApplication>
#include <QTime>

namespace {
std::function<Qt::KeyboardModifiers()> &modifierSource()
{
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

void setModifierSource(std::function<Qt::KeyboardModifiers()> source) { modifierSource() = std::move(source); }
void setClockSource(std::function<int()> source) { clockSource() = std::move(source); }

} // namespace EditorInput
