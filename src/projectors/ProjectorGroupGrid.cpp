/*
 * Turns one group of the projector list into a grid size and a list of cells. groupGridOfFile
 * fetches the bytes, and groupGrid walks the lines once, remembering the name from the latest
 * group row so that it can pass over the rows of other groups.
 */
#include "projectors/ProjectorGroupGrid.h"

#include "projectors/ProjectorListFile.h"

#include <QStringList>

QList<ProjectorGridRow> ProjectorGroupGrid::placedProjectors() const
{
    QList<ProjectorGridRow> placed;
    for (const ProjectorGridRow &r : projectors) {
        if (r.placed)
            placed << r;
    }
    return placed;
}

namespace ProjectorGroupGridReader {

ProjectorGroupGrid groupGrid(const QByteArray &bytes, const QString &group)
{
    ProjectorGroupGrid grid;
    const QStringList all = ProjectorListFile::lines(bytes);
    QString current;
    for (int i = 1; i < all.size(); ++i) {
        const QString line = all.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(','));
        if (!f.at(0).isEmpty()) {
            // The name is compared in its stored form, so the caller has to pass the group in that
            // form too.
            current = ProjectorListFile::storedGroupName(f.at(0));
            if (current != group)
                continue;
            if (f.size() < 6) {
                grid.sizeGiven = true;
                grid.columns = 1;
                grid.rows = 1;
                continue;
            }
            bool okCol = false;
            bool okRow = false;
            const int cols = f.at(4).toInt(&okCol);
            const int rows = f.at(5).toInt(&okRow);
            // Both numbers must parse, or an earlier size is kept. A count of 250 becomes 100 and
            // -1 becomes 0.
            if (okCol && okRow) {
                grid.sizeGiven = true;
                grid.columns = qBound(0, cols, maxExtent);
                grid.rows = qBound(0, rows, maxExtent);
            }
            continue;
        }
        if (current != group || f.size() < 6)
            continue;
        ProjectorGridRow row;
        row.ip = f.at(2);
        row.name = f.at(3);
        bool okCol = false;
        bool okRow = false;
        const int column = f.at(4).toInt(&okCol);
        const int r = f.at(5).toInt(&okRow);
        // Positions count from 0, so 99 is the last that fits. A position outside is not clamped
        // like the size, which would move the projector onto another cell; the row is listed as
        // not placed.
        if (okCol && okRow && column >= 0 && r >= 0 && column < maxExtent && r < maxExtent) {
            row.column = column;
            row.row = r;
            row.placed = true;
        }
        grid.projectors << row;
    }
    return grid;
}

ProjectorGroupGrid groupGridOfFile(const QString &path, const QString &group)
{
    QByteArray bytes;
    if (ProjectorListFile::readBytes(path, &bytes) != ProjectorListFile::ReadOk)
        return ProjectorGroupGrid();
    return groupGrid(bytes, group);
}

} // namespace ProjectorGroupGridReader
