#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One row of the calibration's display-output list: the output's name
// ("DISPLAY1", counted from 1), its left and top edge and its size in
// pixels, as texts. An empty row stands for an output grid the layout
// tool's answer did not describe.
struct DisplayRow
{
    QString display;
    QString x;
    QString y;
    QString width;
    QString height;

    QStringList texts() const { return {display, x, y, width, height}; }
    bool operator==(const DisplayRow &o) const { return texts() == o.texts(); }
};

// The display outputs of the PC and what the layout tool says about them.
struct DisplayListing
{
    QList<DisplayRow> rows;
    bool fromTool = false;    // rows from the layout tool (their rows keep the default flags)
    bool toolAvailable = false;
    bool spanning = false;    // a tool grid joins more than one output
    int gridSize = 1;         // the largest row or column count of a grid
    int displayCount = 1;     // the larger of the summed rows and the summed columns
};

namespace DisplayOutputs {

// The rows of the layout tool's grids ("listconfigcmd") placed by its
// current configuration ("query current"). Grid texts follow each
// "nextgrid"; the first one starts with the program name and a command word.
// A grid text of fewer than eight blank-separated tokens gives an empty row.
DisplayListing parseToolListing(const QString &grids, const QString &positions);

// True when the tool's grid listing reports an error ("error" or "ERROR").
bool toolReportsError(const QString &grids);

// The operating system's outputs as rows "DISPLAY1", "DISPLAY2", ... in the
// order given.
DisplayListing screenListing(const QList<QRect> &outputs);

} // namespace DisplayOutputs

// Runs the display-layout tool: a configured program started with an
// argument list (never through a shell), waited for at most `timeoutMs`.
// Its standard output is its answer; a program that does not start, does
// not finish in time, or exits with a code other than 0 counts as absent.
class DisplayLayoutTool
{
public:
    static QString defaultProgram() { return QStringLiteral("configureMosaic.exe"); }

    explicit DisplayLayoutTool(QString program = defaultProgram(), int timeoutMs = 30000)
        : mProgram(std::move(program)), mTimeoutMs(timeoutMs)
    {
    }

    QString program() const { return mProgram; }
    std::optional<QString> run(const QStringList &arguments) const;

private:
    QString mProgram;
    int mTimeoutMs;
};
