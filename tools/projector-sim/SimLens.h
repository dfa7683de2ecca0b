#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

class SimProjector;

// The motorised lens of a simulated projector: lens shift (horizontal and
// vertical), zoom and focus, each a position from 0 to 1000 that starts in
// the middle. It recognises its commands by the catalogue's function names:
//  - a move ("Lens Up", "Lens Up 2", ... "Lens FocusFar 3") is one step whose
//    size grows with the level, or, while "Lens Nudge Mode" holds 10, a
//    continuous move that runs until "Lens Stop" or the end of travel;
//  - "Lens Center" brings the shift back to the middle;
//  - "Lens MemorySave", "Lens MemoryLoad", "Lens MemoryClear" (or the fixed
//    keys lens.save, lens.load, lens.clear) with a memory number within the
//    catalogue's range keep, restore and forget the four positions. A load
//    or centring answers only when the lens has arrived.
// Every change is printed as one line a test can read:
//   lens ADDR:PORT move DIR continuous / step DIR level=L AXIS=P
//   lens ADDR:PORT stop h=H v=V zoom=Z focus=F / end DIR AXIS=P
//   lens ADDR:PORT saved|loaded mem=N h=H v=V zoom=Z focus=F / cleared mem=N
//   lens ADDR:PORT centered h=H v=V / refused mem=N reason=TEXT
class SimLens : public QObject
{
    Q_OBJECT
public:
    enum Axis { ShiftH = 0, ShiftV = 1, Zoom = 2, Focus = 3, AxisCount = 4 };
    static constexpr int MinPos = 0;
    static constexpr int MaxPos = 1000;
    static constexpr int Centre = 500;
    static constexpr int TickMs = 20;
    static constexpr int UnitsPerTick = 5;

    explicit SimLens(SimProjector *projector, QObject *parent = nullptr);

    void setEndpoint(const QString &endpoint) { mEndpoint = endpoint; }

    // Takes a lens command: true with the reply (and the delay before it).
    bool handle(const QString &key, bool isWrite, bool isRead, const QString &value, QString *reply, int *delayMs);

    int position(Axis a) const { return mPos[a]; }
    bool moving() const { return mTimer.isActive(); }

private:
    struct Move
    {
        Axis axis = ShiftV;
        int sign = 1;
        int level = 1;
        QString name; // "up", "down", ...
    };
    static bool moveOf(const QString &function, Move *move);
    bool continuousMode();
    void tick();
    void stopAll();
    QString positions() const;
    void print(const QString &text) const;
    // Memory number of a save, load or clear within the catalogue's range.
    bool memoryNumber(const QString &function, const QString &value, int *n, QString *why);
    int travelMs(const int target[AxisCount]) const;

    SimProjector *mProjector;
    QString mEndpoint;
    int mPos[AxisCount] = {Centre, Centre, Centre, Centre};
    int mDir[AxisCount] = {0, 0, 0, 0};
    QString mDirName[AxisCount];
    QMap<int, QVector<int>> mMemories;
    QTimer mTimer;
};
