#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One group of "Projectors.csv" read as a grid, the way the multi-projector
// pages (geometry, edge blend, masking) lay out their cells.
//
// groupGrid(bytes, group) returns:
// - sizeGiven, columns, rows: set by the group's own row. A group row of six
//   or more fields whose Col and Row (fields 4 and 5) are both integers gives
//   that size; a group row of fewer than six fields gives 1 x 1; a group row
//   whose Col or Row is no integer gives nothing. With sizeGiven false (no
//   row of that group, or no usable size) a page keeps the size it had.
//   When the group has several group rows, the last one that gives a size holds.
//   Each count is bounded to 0 .. maxExtent, so a damaged file cannot ask a
//   page for millions of empty cells.
// - projectors: every projector row of the group with six or more fields, in
//   file order: address (field 2), name (field 3), and column and row
//   (fields 4, 5) with placed true when both are integers in 0 .. maxExtent - 1;
//   column and row are -1 and placed false otherwise. A page usually makes cells of the
//   placed rows only.
// Lines are trimmed, the header line is skipped, fields are split at "," with
// empty fields kept and not trimmed. Projector rows above the first group row
// belong to the group with the empty name. The group name is compared exactly.
struct ProjectorGridRow
{
    QString ip;
    QString name;
    int column = -1;
    int row = -1;
    bool placed = false;
};

struct ProjectorGroupGrid
{
    bool sizeGiven = false;
    int columns = 0;
    int rows = 0;
    QList<ProjectorGridRow> projectors;

    // The placed rows only.
    QList<ProjectorGridRow> placedProjectors() const;
};

namespace ProjectorGroupGridReader {

// The layout editor's own limit of cells in either direction.
constexpr int maxExtent = 100;

ProjectorGroupGrid groupGrid(const QByteArray &bytes, const QString &group);
// Reads the file at path; a missing or unreadable file reads as empty (no
// size, no projectors).
ProjectorGroupGrid groupGridOfFile(const QString &path, const QString &group);

} // namespace ProjectorGroupGridReader
