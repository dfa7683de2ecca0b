/*
 * Turns the parsed projector list into calibration groups, keeping the file's order, and derives a
 * folder tag from a group's addresses.
 */
#include "calibration/CalibrationGroups.h"

#include "projectors/ProjectorListFile.h"

#include <limits>

namespace CalibrationGroups {

QList<CalibrationGroup> parse(const QByteArray &projectorList)
{
    QList<CalibrationGroup> groups;
    const ProjectorListContent content =
        ProjectorListFile::parse(projectorList, std::numeric_limits<int>::max());
    for (const ProjectorListGroup &g : content.groups) {
        CalibrationGroup group;
        group.name = g.name;
        group.cols = g.cols.trimmed().toInt();
        group.rows = g.rows.trimmed().toInt();
        for (const ProjectorListRow &row : g.projectors) {
            bool colOk = false;
            bool rowOk = false;
            row.col.toInt(&colOk);
            row.row.toInt(&rowOk);
            // Both cell texts must be numbers: a projector with column "3" and an empty row is not
            // placed, so its address is left out while the group itself stays.
            if (colOk && rowOk)
                group.addresses << row.ip;
        }
        groups << group;
    }
    return groups;
}

// The order of the addresses counts: the same two projectors swapped give "17-5" instead of
// "5-17", which is another folder.
QString groupTag(const QStringList &addresses)
{
    QStringList parts;
    for (const QString &address : addresses) {
        const QStringList octets = address.split(QLatin1Char('.'));
        if (octets.size() == 4)
            parts << octets.at(3);
    }
    return parts.join(QLatin1Char('-'));
}

} // namespace CalibrationGroups
