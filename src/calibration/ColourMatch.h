#pragma once

// One automatic colour match of a projector wall, without widgets or
// sockets: what the screens must show, what the camera must measure, and
// what each measurement changes.
//
// The run goes through these phases:
//  1. White reference: white on every screen, measured at each region's
//     sample points until two measurements in a row agree and every region
//     is lit. The points within a region tell the camera's fall-off.
//  2. Dark reference: black on every screen. With the white it tells
//     whether a picture shows the colour asked for (a late output still
//     shows the colour before) and what each projector's own light is.
//  3. The loop: per colour (White, then red to yellow) the correction step
//     changes one value per measurement until the colour is balanced or no
//     value in its window can close the rest. The step's first measurement
//     is its "before".
//  4. The check: every colour measured again with everything in place. A
//     colour whose difference did not shrink gets its values back (White
//     back takes every colour back: they were matched on the new white) and
//     is measured once more.
// A measurement that clips is never used: the caller lowers the camera's
// light and starts again (restart()), or stops (restoreAll()).

#include "calibration/ColourMeasurement.h"

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QVector>

#include <array>

class ColourMatch
{
    Q_DECLARE_TR_FUNCTIONS(ColourMatch)

public:
    static constexpr int Black = 7; // the colour of the dark reference

    enum class Phase { WhiteReference, DarkReference, Loop, Check, Done, Failed };
    enum class Failure {
        None,
        NoLight,       // a region stays dark in white (a closed shutter, a projector off)
        NoContrast,    // a projector's white hardly differs from its black
        ColourNotShown // the screens never showed the colour asked for
    };

    struct Setup
    {
        ColourMeasurement::CameraPath path = ColourMeasurement::CameraPath::Network;
        ColourMeasurement::HsgTable table; // the values at the start, one entry per projector
        QVector<ColourMeasurement::ProjectorWindows> windows;
        QList<std::array<QPoint, 4>> quads; // each projector's region in the camera picture
        QList<QPoint> centres;              // the point measured of each region
        cv::Size frame{1920, 1080};         // the camera picture the points lie in
        int windowHalfSide = 50;            // half the side of the camera's measurement window
        int maxChangesPerStep = 48;
        int maxNotShown = 10;               // measurements in a row that do not show the colour
    };

    struct Change
    {
        int projector = 0;
        int entry = 0;      // 0 White, 1..6 the colours
        int valueIndex = 0;
        int value = 0;
        char letter = 0;    // 'r' 'g' 'b' for white gains, else the colour's letter
        bool whiteGain = false;
    };

    struct Result
    {
        enum Kind {
            Taken,    // used; `changes` to be sent before the next measurement
            Again,    // fine, but one more is needed (the white reference settling)
            NotShown, // the picture does not show the colour yet
            Clipped,  // the camera clipped: not used
            Failed    // the run cannot go on (failure())
        };
        Kind kind = Taken;
        QList<Change> changes;
    };

    // How far apart the projectors were in one colour, in percent (-1: not
    // measured).
    struct Figure
    {
        double before = -1;     // at the first measurement of its step
        double after = -1;      // at the check, with every value in place
        bool changed = false;   // the loop changed a value of it
        bool restored = false;  // its values were put back
        bool limited = false;   // a difference was left that no value in its window closes
        ColourMeasurement::CorrectionLimit limit; // when limited: the setting and the windows that held it
        bool balancedAtCheck = false; // the check found every quantity within the step's threshold
        bool unsettled = false; // the loop stopped after its most changes
    };

    struct Report
    {
        std::array<Figure, 7> colours;
        ColourMeasurement::Falloff falloff;
        double falloffPercent = 0; // most light the camera's fall-off takes from one region
    };

    explicit ColourMatch(Setup setup);

    // The box at the end of a match, line by line: per colour how far apart
    // the projectors were before and after, what is left and what holds it,
    // then the camera's fall-off. `projectors` names the projectors in the
    // order of the table.
    static QStringList reportLines(const Report &report, const QStringList &projectors);
    // The setting a limit names, as the report says it ("the red gain of white").
    static QString settingName(const ColourMeasurement::CorrectionLimit &limit);
    // What the report adds after one colour's figures ("" when nothing).
    static QString figureNote(const Figure &figure, const QStringList &projectors);
    // A difference is told as one the matching windows cannot close: the
    // loop ended with a setting at the end of its window, and the check
    // still found the colour beyond the step's threshold.
    static bool leftOpen(const Figure &figure)
    {
        return figure.limited && !(figure.after >= 0 && figure.balancedAtCheck);
    }

    Phase phase() const { return mPhase; }
    int step() const { return mStep; }
    bool finished() const { return mPhase == Phase::Done || mPhase == Phase::Failed; }
    // What the screens must show for the next measurement: 0 White to 6
    // Yellow, or Black; -1 when the run is over.
    int colour() const;
    // The points to measure next, in camera pixels.
    QList<QPoint> points() const;
    Result take(const QVector<ColourMeasurement::Levels> &levels);

    // The camera's settings changed: every value back at its start (the
    // changes to send) and the run from the white reference again.
    QList<Change> restart();
    // Every value back at its start (the changes to send); the run ends.
    QList<Change> restoreAll();

    const ColourMeasurement::HsgTable &table() const { return mTable; }
    const ColourMeasurement::HsgTable &startTable() const { return mSetup.table; }
    Report report() const { return mReport; }
    Failure failure() const { return mFailure; }
    int failedProjector() const { return mFailedProjector; }
    int failedColour() const { return mFailedColour; }

private:
    QVector<ColourMeasurement::Levels> centresOf(const QVector<ColourMeasurement::Levels> &samples) const;
    Result takeWhiteReference(const QVector<ColourMeasurement::Levels> &levels);
    Result takeDarkReference(const QVector<ColourMeasurement::Levels> &levels);
    Result takeLoop(const QVector<ColourMeasurement::Levels> &light);
    Result takeCheck(const QVector<ColourMeasurement::Levels> &light);
    Result notShown(const QVector<ColourMeasurement::Levels> &levels);
    Result fail(Failure failure, int projector);
    bool stepChanged(int step) const;
    // The changes that put the values of `step` back at their start.
    QList<Change> restoreStep(int step);
    Change changeFor(int projector, int entry, int valueIndex) const;
    void nextStep();

    Setup mSetup;
    ColourMeasurement::HsgTable mTable;
    Phase mPhase = Phase::WhiteReference;
    int mStep = 0;
    QList<QList<QPoint>> mSamples; // per region: its centre, then the fall-off points
    QVector<ColourMeasurement::Levels> mPreviousWhite;
    QVector<ColourMeasurement::Levels> mWhite;
    QVector<ColourMeasurement::Levels> mDark;
    QVector<double> mKept; // per region: the share of light the camera keeps there
    int mNotShown = 0;
    int mChangesInStep = 0;
    bool mMeasureAfterRestore = false;
    Report mReport;
    Failure mFailure = Failure::None;
    int mFailedProjector = -1;
    int mFailedColour = -1;
};
