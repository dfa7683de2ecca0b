#pragma once

#include "common/ProjectorNetInfo.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

#include <functional>

// The answers the main window gives about one projector, computed from plain
// inputs so that they can be checked without a window or a catalogue.
namespace Lookups {

// A catalogue value as a decimal integer; the default when the text is empty
// or not a number. No range check.
int intValue(const QString &text, int defaultValue);

// The model's panel size from its "Native Resolution Width/Height" texts;
// 1920 x 1200 unless both convert.
QSize modelNativeResolution(const QString &widthText, const QString &heightText);

// What the effective resolution of a 4K panel needs besides the native size.
// Each source is asked only when the rule gets that far.
struct EffectiveResolutionSources
{
    std::function<int()> smoothPicture;     // number before "[" of "Smooth Picture", -1 when none
    std::function<QSize()> signalResolution; // (3840, 2160) for a 3840-wide signal, else (1920, 1200)
    std::function<QString()> modelName;
};

// The size that warp grids, masks, blend images, logos and calibration output
// are made for.
QSize effectiveResolution(const QString &widthText, const QString &heightText,
                          const EffectiveResolutionSources &sources);

// The model whose 4K panel without a "Smooth Picture" command works at 1920 x 1200.
QString halfResolutionModelFragment();

// The effective resolution while the projector shows a picture (state code 2),
// else 100 x 100.
QSize activeResolution(int statusCode, const std::function<QSize()> &effective);

// Address -> record from the tree's (address, port) entries in tree order; a
// later entry of the same address replaces the earlier one.
ProjectorNetMap buildProjectorMap(const QList<QPair<QString, int>> &entries);

// The (address, port) pairs to probe, in ascending order of the address text;
// a port below 23 or above 7000 is replaced by the configured port.
QList<QPair<QString, int>> probeList(const ProjectorNetMap &map, int configuredTcpPort);

// Whether the layout grid of a group in a projector list file (its bytes) is
// completely filled: the group's row gives at least one column and one row and
// every cell (column 0..cols-1, row 0..rows-1) holds exactly one projector of
// the group. Projector rows without a position, or with one outside the grid,
// occupy no cell. A group without a group row, or whose size does not convert,
// is not full. A group row of four fields or fewer stands for a 1 x 1 grid.
bool isGroupLayoutFull(const QByteArray &projectorListBytes, const QString &group);
// The same for the file at path; a file that cannot be read counts as empty.
bool isGroupLayoutFullFile(const QString &projectorListPath, const QString &group);

// The layout view's Edit button: the state it gets, given its current one.
bool layoutEditEnabled(bool statusTableVisible, bool calibrationActive, const QString &currentGroup,
                       bool currentlyEnabled);

} // namespace Lookups
