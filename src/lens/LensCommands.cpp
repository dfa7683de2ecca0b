/*
 * Turns lens button object names into catalogue functions and command batches, and reads numbers
 * back out of command and catalogue texts. Keys come in through the caller's KeyOf, so nothing
 * here knows a projector. The one piece of state is the press count in SpeedLevels, which the
 * caller must clear with release() at the end of a hold.
 */
#include "LensCommands.h"

#include "panelcycle/PanelCommands.h"

#include <QCoreApplication>

namespace LensCommands {

QString nudgeFunction(const QString &objectName)
{
    static const struct
    {
        const char *part;
        const char *function;
    } table[] = {
        {"UpNudge", "Lens Up"},           {"RightNudge", "Lens Right"},       {"DownNudge", "Lens Down"},
        {"LeftNudge", "Lens Left"},       {"ZoomOutNudge", "Lens ZoomOut"},   {"ZoomInNudge", "Lens ZoomIn"},
        {"FocusNearNudge", "Lens FocusNear"}, {"FocusFarNudge", "Lens FocusFar"},
    };
    for (const auto &row : table) {
        if (objectName.contains(QLatin1String(row.part)))
            return QLatin1String(row.function);
    }
    return QString();
}

QStringList nudgeBatch(const QString &objectName, const KeyOf &keyOf)
{
    QStringList batch;
    batch << PanelCommands::setCommand(keyOf(QStringLiteral("Lens Nudge Mode")), 10);
    const QString function = nudgeFunction(objectName);
    if (!function.isEmpty())
        batch << PanelCommands::actionCommand(keyOf(function));
    // A function without a key leaves an empty line in the batch; with no key at all the batch
    // ends up empty.
    batch.removeAll(QString());
    return batch;
}

QStringList nudgeStopBatch(const KeyOf &keyOf)
{
    QStringList batch;
    batch << PanelCommands::actionCommand(keyOf(QStringLiteral("Lens Stop")))
          << PanelCommands::setCommand(keyOf(QStringLiteral("Lens Nudge Mode")), 1);
    batch.removeAll(QString());
    return batch;
}

void memoryRange(const QString &minimum, const QString &maximum, int *lowest, int *highest)
{
    bool ok = false;
    const int lo = minimum.trimmed().toInt(&ok);
    *lowest = ok ? lo : 1;
    const int hi = maximum.trimmed().toInt(&ok);
    *highest = ok ? hi : 10;
}

QString memoryLabel(int n, const QString &storedName)
{
    // A memory without a name of its own is named in the user's language
    // (the name the projector keeps is shown as it is).
    return storedName.isEmpty() ? QCoreApplication::translate("LensWidget", "Memory %1").arg(n) : storedName;
}

MemoryAction memoryActionOf(const QString &objectName)
{
    if (objectName == QLatin1String("pushbuttonLoad"))
        return MemoryAction::Load;
    if (objectName == QLatin1String("pushbuttonSave"))
        return MemoryAction::Save;
    if (objectName == QLatin1String("pushbuttonClear"))
        return MemoryAction::Clear;
    if (objectName == QLatin1String("pushbuttonRename"))
        return MemoryAction::Rename;
    return MemoryAction::None;
}

int memoryNumberOf(const QString &command)
{
    const int eq = command.indexOf(QLatin1Char('='));
    if (eq < 0)
        return -1;
    bool ok = false;
    // A rename names the memory in its key ("op lens.mem.3 = Hall").
    static const QString renameKey = QStringLiteral("lens.mem.");
    // For "op lens.mem.3 = Hall" the key is "op lens.mem.3" and the 3 after the prefix is the
    // number. The right side is not read in that case, so a memory renamed to "7" still gives 3.
    const QString key = command.left(eq).trimmed();
    const int at = key.lastIndexOf(renameKey, -1, Qt::CaseInsensitive);
    if (at >= 0) {
        const int n = key.mid(at + renameKey.size()).toInt(&ok);
        return ok ? n : -1;
    }
    const int n = command.mid(eq + 1).trimmed().toInt(&ok);
    return ok ? n : -1;
}

int SpeedLevels::press()
{
    // The level feeds the count, so the climb speeds up: presses 1 to 3 give level 1, presses 4 to
    // 7 level 2 (counts 3, 5, 7, 9). Press 8 makes the count 11, which is level 3 without nudge
    // mode; with it the level stays 2 until press 13 reaches 21.
    mCount += mLevel;
    if (mCount <= 2)
        mLevel = 1;
    else if (mCount <= 9)
        mLevel = 2;
    else if (!mNudgeMode || mCount >= 20)
        mLevel = 3;
    return mLevel;
}

QString levelObjectName(const QString &stepButtonName, int level)
{
    // Only the last character is swapped, so the name must end in a one-digit level.
    return stepButtonName.left(stepButtonName.size() - 1) + QString::number(level);
}

} // namespace LensCommands
