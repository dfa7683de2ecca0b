// "Projectors.csv": read, written again and read back; the name rules.
#include "../FuzzSupport.h"

#include "projectors/ProjectorGroupGrid.h"
#include "projectors/ProjectorListFile.h"
#include "projectors/ProjectorNameRules.h"

namespace {

bool sameContent(const ProjectorListContent &a, const ProjectorListContent &b)
{
    if (a.groups.size() != b.groups.size())
        return false;
    for (int g = 0; g < a.groups.size(); ++g) {
        const ProjectorListGroup &x = a.groups.at(g);
        const ProjectorListGroup &y = b.groups.at(g);
        if (x.name != y.name || x.cols != y.cols || x.rows != y.rows || x.projectors.size() != y.projectors.size())
            return false;
        for (int p = 0; p < x.projectors.size(); ++p) {
            const ProjectorListRow &r = x.projectors.at(p);
            const ProjectorListRow &s = y.projectors.at(p);
            if (r.ip != s.ip || r.name != s.name || r.col != s.col || r.row != s.row || r.port != s.port
                || r.model != s.model)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray bytes = fuzz::bytes(data, size);
    const ProjectorListContent first = ProjectorListFile::parse(bytes);
    int placed = 0;
    for (const ProjectorListGroup &g : first.groups)
        placed += g.projectors.size();
    FUZZ_CHECK(placed <= 99);

    // What the program saves of a list it read reads back the same (the
    // temporary group "Found" is never saved), and saving it again gives
    // the same bytes.
    QList<ProjectorListGroup> kept;
    for (const ProjectorListGroup &g : first.groups) {
        if (g.name != ProjectorNameRules::foundGroupName())
            kept << g;
    }
    const QByteArray saved = ProjectorListFile::serialize(kept);
    const ProjectorListContent second = ProjectorListFile::parse(saved);
    // Every group read survives the save with its name and its projectors.
    FUZZ_CHECK(second.groups.size() == kept.size());
    for (int g = 0; g < kept.size(); ++g) {
        FUZZ_CHECK(second.groups.at(g).name == kept.at(g).name);
        FUZZ_CHECK(second.groups.at(g).projectors.size() == kept.at(g).projectors.size());
    }
    const QByteArray savedAgain = ProjectorListFile::serialize(second.groups);
    FUZZ_CHECK(ProjectorListFile::parse(savedAgain).groups.size() == second.groups.size());
    FUZZ_CHECK(savedAgain == ProjectorListFile::serialize(ProjectorListFile::parse(savedAgain).groups));
    FUZZ_CHECK(sameContent(second, ProjectorListFile::parse(savedAgain)));

    // The grid of each group the file names (and of the rows above the
    // first group) stays within the layout limit, and every placed cell
    // lies inside it.
    QStringList names{QString()};
    for (const ProjectorListGroup &g : first.groups)
        names << g.name;
    for (const QString &groupName : names) {
        const ProjectorGroupGrid grid = ProjectorGroupGridReader::groupGrid(bytes, groupName);
        FUZZ_CHECK(grid.columns >= 0 && grid.rows >= 0);
        FUZZ_CHECK(grid.columns <= ProjectorGroupGridReader::maxExtent && grid.rows <= ProjectorGroupGridReader::maxExtent);
        for (const ProjectorGridRow &r : grid.projectors) {
            if (r.placed)
                FUZZ_CHECK(r.column >= 0 && r.row >= 0 && r.column < ProjectorGroupGridReader::maxExtent
                           && r.row < ProjectorGroupGridReader::maxExtent);
            else
                FUZZ_CHECK(r.column == -1 && r.row == -1);
        }
    }

    // A name the rules accept is stored as it is.
    const QString name = QString::fromUtf8(bytes.left(64));
    if (ProjectorNameRules::projectorNameError(name).isEmpty() && name.trimmed() == name) {
        ProjectorListRow row;
        row.ip = QStringLiteral("10.0.0.1");
        row.name = name;
        row.port = QStringLiteral("7000");
        ProjectorListGroup group{QStringLiteral("Hall"), QStringLiteral("1"), QStringLiteral("1"), {row}};
        const ProjectorListContent back = ProjectorListFile::parse(ProjectorListFile::serialize({group}));
        FUZZ_CHECK(back.entries.size() == 1 && back.entries.first().name == name);
    }
    if (ProjectorNameRules::groupNameError(name).isEmpty())
        FUZZ_CHECK(!name.contains(QChar(0)) && !name.contains(QLatin1Char(',')));
    ProjectorNameRules::parseIpv4(name);
    return 0;
}
