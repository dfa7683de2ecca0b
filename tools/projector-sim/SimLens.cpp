/*
 * Moves four lens positions on command and prints what it did. handle turns a key into a catalogue
 * function name and acts on that name: a nudge either changes a position at once or sets a
 * direction that tick keeps applying, while centring, saving and loading first stop a running
 * move. Centring and loading set the new positions immediately; the travel time is only handed
 * back as a delay for the reply. A direction of 0 means the axis rests, and the timer stops once
 * no axis moves.
 */
#include "SimLens.h"

#include "SimProjector.h"

#include <QTextStream>
#include <QVector>

namespace {
// Indexed by Axis, so the order has to follow that enum.
const char *const kAxisNames[] = {"h", "v", "zoom", "focus"};

QString functionOfKey(SimProjector *p, const QString &key)
{
    // A key the catalogue lists ends the search here, even when its function is empty; the fixed
    // names below serve unlisted keys only.
    if (SimKey *k = p->catalogue().find(key))
        return k->function;
    // Fixed memory keys of projectors whose catalogue names none.
    if (key.compare(QLatin1String("lens.save"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Lens MemorySave");
    if (key.compare(QLatin1String("lens.load"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Lens MemoryLoad");
    if (key.compare(QLatin1String("lens.clear"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Lens MemoryClear");
    return QString();
}
} // namespace

SimLens::SimLens(SimProjector *projector, QObject *parent) : QObject(parent), mProjector(projector)
{
    // With 5 units per 20 ms tick a continuous move covers 250 units a second, so the way from the
    // middle to either end takes 2 seconds.
    mTimer.setInterval(TickMs);
    connect(&mTimer, &QTimer::timeout, this, &SimLens::tick);
}

bool SimLens::moveOf(const QString &function, Move *move)
{
    static const struct
    {
        const char *stem;
        Axis axis;
        int sign;
        const char *name;
    } table[] = {
        {"Lens Up", ShiftV, 1, "up"},          {"Lens Down", ShiftV, -1, "down"},
        {"Lens Right", ShiftH, 1, "right"},    {"Lens Left", ShiftH, -1, "left"},
        {"Lens ZoomIn", Zoom, 1, "zoomin"},    {"Lens ZoomOut", Zoom, -1, "zoomout"},
        {"Lens FocusFar", Focus, 1, "focusfar"}, {"Lens FocusNear", Focus, -1, "focusnear"},
    };
    // The whole name is compared, so "Lens Up" is level 1 and "Lens Up 2" level 2, while "Lens Up
    // 4" matches no row. *move is written only on a match.
    for (const auto &row : table) {
        const QString stem = QLatin1String(row.stem);
        int level = 0;
        if (function.compare(stem, Qt::CaseInsensitive) == 0)
            level = 1;
        else if (function.compare(stem + QStringLiteral(" 2"), Qt::CaseInsensitive) == 0)
            level = 2;
        else if (function.compare(stem + QStringLiteral(" 3"), Qt::CaseInsensitive) == 0)
            level = 3;
        if (level == 0)
            continue;
        move->axis = row.axis;
        move->sign = row.sign;
        move->level = level;
        move->name = QLatin1String(row.name);
        return true;
    }
    return false;
}

bool SimLens::continuousMode()
{
    SimKey *mode = mProjector->catalogue().findFunction(QStringLiteral("Lens Nudge Mode"));
    // A catalogue without this function leaves the lens in step mode.
    return mode && mode->value.trimmed() == QLatin1String("10");
}

QString SimLens::positions() const
{
    return QStringLiteral("h=%1 v=%2 zoom=%3 focus=%4").arg(mPos[ShiftH]).arg(mPos[ShiftV]).arg(mPos[Zoom]).arg(mPos[Focus]);
}

void SimLens::print(const QString &text) const
{
    QTextStream o(stdout);
    o << "lens " << mEndpoint << ' ' << text << '\n';
    o.flush();
}

void SimLens::tick()
{
    bool any = false;
    for (int a = 0; a < AxisCount; ++a) {
        if (mDir[a] == 0)
            continue;
        // Clamped to the travel: 998 moving up would be 1003 and becomes 1000, which ends the move
        // of this axis.
        mPos[a] = qBound(MinPos, mPos[a] + mDir[a] * UnitsPerTick, MaxPos);
        if (mPos[a] == MinPos || mPos[a] == MaxPos) {
            print(QStringLiteral("end %1 %2=%3").arg(mDirName[a], QLatin1String(kAxisNames[a])).arg(mPos[a]));
            mDir[a] = 0;
            // An axis that has arrived doesn't count as moving, but the others go on and keep the
            // timer alive.
            continue;
        }
        any = true;
    }
    if (!any)
        mTimer.stop();
}

void SimLens::stopAll()
{
    for (int a = 0; a < AxisCount; ++a)
        mDir[a] = 0;
    mTimer.stop();
}

bool SimLens::memoryNumber(const QString &function, const QString &value, int *n, QString *why)
{
    bool ok = false;
    *n = value.trimmed().toInt(&ok);
    if (!ok) {
        *why = QStringLiteral("not-a-number");
        return false;
    }
    // This range holds when the catalogue lacks the function or its key isn't numeric.
    int lo = 1;
    int hi = 10;
    if (SimKey *k = mProjector->catalogue().findFunction(function)) {
        if (k->numeric) {
            lo = k->min;
            hi = k->max;
        }
    }
    if (*n < lo || *n > hi) {
        *why = QStringLiteral("out-of-range");
        return false;
    }
    return true;
}

int SimLens::travelMs(const int target[AxisCount]) const
{
    int longest = 0;
    for (int a = 0; a < AxisCount; ++a)
        longest = qMax(longest, qAbs(target[a] - mPos[a]));
    // All axes travel at the same time, so the longest way decides. It is rounded up to whole
    // ticks: 12 units make (12 + 4) / 5 = 3 ticks, or 60 ms.
    return (longest + UnitsPerTick - 1) / UnitsPerTick * TickMs;
}

bool SimLens::handle(const QString &key, bool isWrite, bool isRead, const QString &value, QString *reply,
                     int *delayMs)
{
    if (isRead)
        return false;
    const QString function = functionOfKey(mProjector, key);
    if (function.isEmpty())
        return false;
    const QString shownKey = key.toUpper();
    *delayMs = 0;

    Move move;
    if (!isWrite && moveOf(function, &move)) {
        if (continuousMode()) {
            // A new direction replaces the old one of the same axis only, so shift and zoom, for
            // example, can run together. A move is also accepted at the end of travel; the next
            // tick then prints the end.
            mDir[move.axis] = move.sign;
            mDirName[move.axis] = move.name;
            print(QStringLiteral("move %1 continuous").arg(move.name));
            if (!mTimer.isActive())
                mTimer.start();
        } else {
            // Indexed by level, which starts at 1, so entry 0 is a filler. "Lens Up 2" adds 10
            // units: 995 would be 1005 and is clamped to 1000.
            static const int stepOfLevel[] = {0, 2, 10, 40};
            mPos[move.axis] = qBound(MinPos, mPos[move.axis] + move.sign * stepOfLevel[move.level], MaxPos);
            print(QStringLiteral("step %1 level=%2 %3=%4")
                      .arg(move.name)
                      .arg(move.level)
                      .arg(QLatin1String(kAxisNames[move.axis]))
                      .arg(mPos[move.axis]));
        }
        *reply = QStringLiteral("OP ") + shownKey;
        return true;
    }
    if (!isWrite && function.compare(QLatin1String("Lens Stop"), Qt::CaseInsensitive) == 0) {
        stopAll();
        print(QStringLiteral("stop ") + positions());
        *reply = QStringLiteral("OP ") + shownKey;
        return true;
    }
    if (!isWrite && function.compare(QLatin1String("Lens Center"), Qt::CaseInsensitive) == 0) {
        stopAll();
        // Zoom and focus are given their present positions and so add no travel. The time has to
        // be worked out before mPos is overwritten, or it would be 0.
        const int target[AxisCount] = {Centre, Centre, mPos[Zoom], mPos[Focus]};
        *delayMs = travelMs(target);
        mPos[ShiftH] = Centre;
        mPos[ShiftV] = Centre;
        print(QStringLiteral("centered h=%1 v=%2").arg(mPos[ShiftH]).arg(mPos[ShiftV]));
        *reply = QStringLiteral("OP ") + shownKey;
        return true;
    }
    const bool save = function.compare(QLatin1String("Lens MemorySave"), Qt::CaseInsensitive) == 0;
    const bool load = function.compare(QLatin1String("Lens MemoryLoad"), Qt::CaseInsensitive) == 0;
    const bool clear = function.compare(QLatin1String("Lens MemoryClear"), Qt::CaseInsensitive) == 0;
    if (!save && !load && !clear)
        return false;
    // A memory command needs a number, so one sent as an action is refused here instead of being
    // passed on.
    if (!isWrite) {
        *reply = QStringLiteral("nack ") + shownKey;
        return true;
    }
    int n = 0;
    QString why;
    if (!memoryNumber(function, value, &n, &why)) {
        print(QStringLiteral("refused mem=%1 reason=%2").arg(value.trimmed(), why));
        *reply = QStringLiteral("nack %1 = %2").arg(shownKey, value.trimmed());
        return true;
    }
    if (save) {
        // Saving ends a running move, so that the lens rests at the positions just stored.
        stopAll();
        mMemories[n] = QVector<int>{mPos[ShiftH], mPos[ShiftV], mPos[Zoom], mPos[Focus]};
        print(QStringLiteral("saved mem=%1 ").arg(n) + positions());
    } else if (clear) {
        // Clearing a memory that was never saved is answered as done too.
        mMemories.remove(n);
        print(QStringLiteral("cleared mem=%1").arg(n));
    } else {
        // Tested before the lookup below, because operator[] would insert an empty vector for a
        // missing number and m[0] would read past its end. A refused load also leaves a running
        // move alone.
        if (!mMemories.contains(n)) {
            print(QStringLiteral("refused mem=%1 reason=empty").arg(n));
            *reply = QStringLiteral("nack %1 = %2").arg(shownKey).arg(n);
            return true;
        }
        stopAll();
        const QVector<int> &m = mMemories[n];
        // The same order as in the save: horizontal, vertical, zoom, focus.
        const int target[AxisCount] = {m[0], m[1], m[2], m[3]};
        *delayMs = travelMs(target);
        for (int a = 0; a < AxisCount; ++a)
            mPos[a] = target[a];
        print(QStringLiteral("loaded mem=%1 ").arg(n) + positions());
    }
    *reply = QStringLiteral("OP %1 = %2").arg(shownKey).arg(n);
    return true;
}
