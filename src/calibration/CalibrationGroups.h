#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The projector groups a calibration can work on, as "Projectors.csv" holds
// them: per group its layout (columns x rows of the group row) and the
// addresses of the projectors placed in a cell (projector rows with a
// numeric column and row), in file order. A group's projectors are the rows
// up to the next group row or the end of the file, whether or not the file
// ends with a line break.
struct CalibrationGroup
{
    QString name;
    int cols = 0;  // text that is not a number counts as 0
    int rows = 0;
    QStringList addresses;

    int cells() const { return cols * rows; }
};

namespace CalibrationGroups {

QList<CalibrationGroup> parse(const QByteArray &projectorList);

// The group's folder name for its calibration files: the last number of
// every four-part address, joined by "-" ("10.0.0.5", "10.0.0.17" give
// "5-17"); an address without four dot-separated parts adds nothing.
QString groupTag(const QStringList &addresses);

} // namespace CalibrationGroups
