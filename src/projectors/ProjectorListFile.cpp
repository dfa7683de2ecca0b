/*
 * Reads and writes the comma-separated projector list, in which a row with text in its first field
 * opens a group and a row with a blank first field is a projector of the group above it. parse
 * turns the bytes into nested groups and a flat list of entries, and serialize writes groups back;
 * the functions that look up, rename or append a group work on the file's text directly. Group
 * names pass through storedGroupName on reading and writing, so they still match after a save and
 * load. Fields have no quoting, so separators inside values are replaced before writing.
 */
#include "projectors/ProjectorListFile.h"

#include "common/ProgramDefaults.h"
#include "projectors/ProjectorNameRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

QByteArray ProjectorListFile::header()
{
    return QByteArrayLiteral("Group, Select, IP, Name, Col, Row, Port, Model");
}

// The result tells a missing file from an unreadable one, because appendGroup starts a new list
// for the first and gives up on the second. The bytes are emptied up front, and error is left
// untouched for a missing file.
ProjectorListFile::ReadStatus ProjectorListFile::readBytes(const QString &path, QByteArray *bytes,
                                                           QString *error)
{
    bytes->clear();
    const QFileInfo info(path);
    if (!info.exists())
        return ReadMissing;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = info.isDir() ? QCoreApplication::translate("ProjectorListFile", "is a folder") : file.errorString();
        return ReadFailed;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return ReadFailed;
    }
    *bytes = data;
    return ReadOk;
}

QStringList ProjectorListFile::lines(const QByteArray &bytes)
{
    // The text ends at the first NUL byte.
    const int nul = bytes.indexOf('\0');
    // A "\r" before a line end stays in the text, so callers trim or chop it. A text ending in
    // "\n" gives an empty last element.
    const QString text = QString::fromUtf8(nul >= 0 ? bytes.left(nul) : bytes);
    return text.split(QLatin1Char('\n'));
}

// A value as one field: commas, line breaks and other control characters
// (a NUL would end the text on the next read) become blanks.
static QByteArray field(const QString &value)
{
    QString v = value;
    for (QChar &c : v) {
        if (c == QLatin1Char(',') || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return v.toUtf8();
}

// Without its leading white space, which a read of the line drops.
static QString withoutLeadingSpace(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

// A group name as the file keeps it: control characters (and commas) become
// blanks and leading white space goes, as the next read would see it. A
// name made only of control characters and blanks would be written as a
// blank field, which reads back as a projector row: its control characters
// become U+FFFD instead, so that the group and its projectors survive every
// save and load. Applying it twice changes nothing more.
QString ProjectorListFile::storedGroupName(const QString &name)
{
    // A tab followed by "A,B" first becomes " A B" and then "A B".
    const QString blanked = withoutLeadingSpace(QString::fromUtf8(field(name)));
    // The marking below is for a name that is not blank to trimmed() but was blanked by field(),
    // such as a single 0x01, which becomes U+FFFD. A name of white space alone ends here as an
    // empty text.
    if (!blanked.trimmed().isEmpty() || name.trimmed().isEmpty())
        return blanked.trimmed().isEmpty() ? QString() : blanked;
    QString marked = name;
    for (QChar &c : marked) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
        else if (c == QLatin1Char(','))
            c = QLatin1Char(' ');
    }
    return withoutLeadingSpace(marked);
}

ProjectorListContent ProjectorListFile::parse(const QByteArray &bytes, int maxProjectors)
{
    ProjectorListContent content;
    const QStringList all = lines(bytes);
    QString currentGroup;
    bool inGroup = false;
    int placed = 0;

    // The first line is skipped as the header without a look at its text.
    for (int i = 1; i < all.size(); ++i) {
        // Trimming drops the blank that projectorLine puts in front, and a "\r" at the end, so
        // field(0) is empty for a projector row.
        const QString line = all.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(','));
        auto field = [&f](int n) { return n < f.size() ? f.at(n) : QString(); };

        if (!field(0).isEmpty()) {
            ProjectorListGroup group;
            group.name = storedGroupName(field(0));
            group.cols = field(4);
            group.rows = field(5);
            content.groups.append(group);
            currentGroup = group.name;
            inGroup = true;
            continue;
        }

        // Only rows inside a group count against the limit, which is tested before a row is added.
        // With a limit of 2 the third such row sets truncated and ends the reading, so later
        // groups are left out too; exactly 2 rows do not set it.
        if (inGroup && placed >= maxProjectors) {
            content.truncated = true;
            break;
        }

        // A missing port, one that is no number, and 0 all become CommandPort. The row gets the
        // resulting number too, so the next save writes it.
        int port = Defaults::CommandPort;
        if (f.size() > 6) {
            bool ok = false;
            port = f.at(6).toInt(&ok);
            if (!ok || port == 0)
                port = Defaults::CommandPort;
        }

        ProjectorListRow row;
        row.select = field(1);
        row.ip = field(2);
        row.name = field(3);
        row.col = field(4);
        row.row = field(5);
        row.port = QString::number(port);
        row.model = f.size() > 7 ? f.at(7) : QString();

        ProjectorEntry entry;
        entry.group = currentGroup;
        entry.ip = row.ip;
        entry.name = row.name;
        // An empty column means not placed. Text that is no number gives 0 here, because toInt
        // returns 0 on failure, while row.col keeps the text.
        entry.col = row.col.isEmpty() ? -1 : row.col.toInt();
        entry.row = row.row.toInt();
        entry.port = port;
        content.entries.append(entry);

        // Rows above the first group row belong to no group and are not shown.
        if (inGroup) {
            content.groups.last().projectors.append(row);
            ++placed;
        }
    }
    return content;
}

QByteArray ProjectorListFile::groupLine(const QString &name, const QString &cols, const QString &rows)
{
    // The extra commas keep the IP and Name fields empty, so that the size lands in fields 4 and
    // 5: a group Hall with 3 columns and 2 rows becomes "Hall,1,,,3,2".
    return storedGroupName(name).toUtf8() + ",1," + ",," + field(cols) + "," + field(rows) + "\n";
}

QByteArray ProjectorListFile::projectorLine(const ProjectorListRow &row)
{
    QString port = row.port;
    if (port.isEmpty() || port == QLatin1String("0"))
        port = QString::number(Defaults::CommandPort);
    // The leading blank stands in the group field and marks the line as a projector row when it is
    // read back.
    return " ,1," + field(row.ip) + "," + field(row.name) + "," + field(row.col) + ","
        + field(row.row) + "," + field(port) + "," + field(row.model) + "\n";
}

QByteArray ProjectorListFile::serialize(const QList<ProjectorListGroup> &groups)
{
    QByteArray out = header() + "\n";
    for (const ProjectorListGroup &group : groups) {
        // The group of this name is left out together with its projectors.
        if (group.name == ProjectorNameRules::foundGroupName())
            continue;
        out += groupLine(group.name, group.cols, group.rows);
        for (const ProjectorListRow &row : group.projectors)
            out += projectorLine(row);
    }
    return out;
}

bool ProjectorListFile::writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes to a temporary file and commit puts it in place of the old one, so a failed
    // write leaves the old list as it was. A short write counts as a failure too.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool ProjectorListFile::groupExists(const QString &path, const QString &name)
{
    QByteArray bytes;
    if (readBytes(path, &bytes) != ReadOk)
        return false;
    const QStringList all = lines(bytes);
    for (int i = 1; i < all.size(); ++i) {
        const QString line = all.at(i).trimmed();
        if (line.isEmpty())
            continue;
        // The field is brought to its stored form but name is not, so the caller passes a stored
        // name. Upper and lower case differ.
        const QString first = storedGroupName(line.section(QLatin1Char(','), 0, 0));
        if (!first.isEmpty() && first == name)
            return true;
    }
    return false;
}

bool ProjectorListFile::renameGroup(const QString &path, const QString &oldName,
                                    const QString &newName, QString *error)
{
    QByteArray bytes;
    const ReadStatus status = readBytes(path, &bytes, error);
    if (status != ReadOk) {
        // readBytes gives no text for a missing file, so it is supplied here.
        if (error && status == ReadMissing)
            *error = QCoreApplication::translate("ProjectorListFile", "no such file");
        return false;
    }
    QStringList all = lines(bytes);
    if (!all.isEmpty() && all.last().isEmpty())
        all.removeLast(); // the file ended with a line end

    QByteArray out;
    for (int i = 0; i < all.size(); ++i) {
        QString line = all.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The header is never a group row, even for a group called "Group".
        const int comma = line.indexOf(QLatin1Char(','));
        const QString first = comma < 0 ? line : line.left(comma);
        // Every row with the old name is changed, since a group may have several, and the text
        // from the comma on is carried over as it stands. The blank test keeps projector rows out,
        // which an empty oldName would otherwise match.
        if (i > 0 && !first.trimmed().isEmpty() && storedGroupName(first) == oldName)
            line = storedGroupName(newName) + (comma < 0 ? QString() : line.mid(comma));
        out += line.toUtf8() + "\n";
    }
    return writeBytes(path, out, error);
}

bool ProjectorListFile::appendGroup(const QString &path, const QString &name, const QString &cols,
                                    const QString &rows, QString *error)
{
    QByteArray bytes;
    // A missing file is no failure here: bytes stays empty and a new list is begun below.
    if (readBytes(path, &bytes, error) == ReadFailed)
        return false;
    // The header has to come first because readers skip the first line. Without the added line end
    // the new group would run on in the last row.
    if (bytes.trimmed().isEmpty())
        bytes = header() + "\n";
    else if (!bytes.endsWith('\n'))
        bytes += "\n";
    bytes += groupLine(name, cols, rows);
    return writeBytes(path, bytes, error);
}
