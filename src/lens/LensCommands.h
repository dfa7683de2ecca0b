#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The lens commands and rules, free of widgets: nudge batches, memory
// numbers and the speed levels of a held step button.
namespace LensCommands {

// Command key of a catalogue function for the panel's projector ("" when none).
using KeyOf = std::function<QString(const QString &function)>;

// The direction function of a nudge control's object name ("Lens Up" for
// "pushbuttonUpNudge"); empty when the name names none.
QString nudgeFunction(const QString &objectName);

// A nudge press: the nudge mode set to 10 (when the model has one), then the
// direction's action. A nudge stop: the stop action, then the nudge mode back
// to 1. Lines whose function has no key are left out.
QStringList nudgeBatch(const QString &objectName, const KeyOf &keyOf);
QStringList nudgeStopBatch(const KeyOf &keyOf);

// The memory number of a list entry: the list starts at `first`, the
// catalogue's lowest memory number.
inline int memoryNumber(int first, int index) { return first + index; }

// Lowest and highest memory number from the catalogue's minimum and maximum
// texts of "Lens MemoryLoad"; 1 and 10 when a text is not a number.
void memoryRange(const QString &minimum, const QString &maximum, int *lowest, int *highest);

// The shown name of memory n: its stored name, or "Memory n" in the
// language in use.
QString memoryLabel(int n, const QString &storedName);

// What a lens-memory button does, by its object name.
enum class MemoryAction { None, Load, Save, Clear, Rename };
MemoryAction memoryActionOf(const QString &objectName);
// The memory number a memory command carries ("op lens.load = 3" gives 3);
// -1 when it carries none.
int memoryNumberOf(const QString &command);

// Speed levels of a held step button. press() takes one press (the first, or
// an auto-repeat tick) and returns the level (1 to 3) of its move.
class SpeedLevels
{
public:
    explicit SpeedLevels(bool nudgeMode) : mNudgeMode(nudgeMode) {}
    void setNudgeMode(bool on) { mNudgeMode = on; }
    int press();
    void release()
    {
        mCount = 0;
        mLevel = 0;
    }
    int level() const { return mLevel; }

private:
    bool mNudgeMode;
    int mCount = 0;
    int mLevel = 0;
};

// The object name of a step move at a level: "pushbuttonUp1" at level 2
// gives "pushbuttonUp2".
QString levelObjectName(const QString &stepButtonName, int level);

} // namespace LensCommands
