#pragma once

#include "common/ProgramDefaults.h"
#include "projectors/ProjectorEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One projector row of "Projectors.csv".
struct ProjectorListRow
{
    QString select = QStringLiteral("1"); // field 1, as read
    QString ip;
    QString name;
    QString col;                 // grid column as text, empty when not placed
    QString row;                 // grid row as text, empty when not placed
    QString port;                // written as "7000" when empty or "0"
    QString model;
};

// One group row with the projector rows below it.
struct ProjectorListGroup
{
    QString name;
    QString cols;                // grid size as text (may be empty)
    QString rows;
    QList<ProjectorListRow> projectors;
};

// What a read of the file yields.
struct ProjectorListContent
{
    QList<ProjectorListGroup> groups;   // in file order
    QList<ProjectorEntry> entries;      // one per projector row read, in file order;
                                        // rows above the first group get an empty group
    bool truncated = false;             // reading stopped at the projector limit
};

// Reading and writing of the projector list file "Projectors.csv": UTF-8,
// a header line, then group rows ("Hall,1,,,2,1") and projector rows
// (" ,1,192.168.0.21,Left,0,0,7000,") that belong to the group row above.
// Fields are separated by "," without quoting. Every write goes through
// QSaveFile, so the old file stays whole when a write fails.
class ProjectorListFile
{
public:
    static QByteArray header();          // "Group, Select, IP, Name, Col, Row, Port, Model"

    enum ReadStatus {
        ReadOk,       // the file was read
        ReadMissing,  // there is no file: it reads as empty
        ReadFailed    // the file exists but could not be read
    };

    static ReadStatus readBytes(const QString &path, QByteArray *bytes, QString *error = nullptr);

    // Parses the file's bytes. At most maxProjectors projectors are taken into
    // groups; the rest of the file is then ignored (truncated is set). Group
    // names come as a save would write them (see serialize), so that a list
    // read, saved and read again holds the same groups.
    static ProjectorListContent parse(const QByteArray &bytes, int maxProjectors = Defaults::MaxProjectors);

    // The file's bytes for these groups; a group named "Found" is skipped.
    // Commas, line breaks and other control characters inside values are
    // replaced by blanks, so that every value stays one field. A group name
    // loses its leading blanks; one made only of control characters and
    // blanks keeps its control characters as U+FFFD, since a blank name would
    // read back as a projector row.
    static QByteArray serialize(const QList<ProjectorListGroup> &groups);

    static QByteArray groupLine(const QString &name, const QString &cols, const QString &rows);
    static QByteArray projectorLine(const ProjectorListRow &row);

    // Writes the bytes through QSaveFile; false with a message on failure.
    static bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

    // True when a group row of the file has exactly this name; false also
    // when the file cannot be read.
    static bool groupExists(const QString &path, const QString &name);

    // Rewrites the group row of oldName with newName, every other line as it
    // was (line ends become LF). Fails without writing when the file cannot
    // be read.
    static bool renameGroup(const QString &path, const QString &oldName, const QString &newName,
                            QString *error = nullptr);

    // Appends one group row; a missing or empty file gets the header first.
    // Fails without writing when an existing file cannot be read.
    static bool appendGroup(const QString &path, const QString &name, const QString &cols,
                            const QString &rows, QString *error = nullptr);

    // The file's text as lines: UTF-8 up to the first NUL byte, split at
    // "\n" with empty lines kept (a CR before the "\n" stays on the line).
    static QStringList lines(const QByteArray &bytes);

    // A group row's first field as the group's name: as a save writes it
    // (see serialize), so that every reader finds the group by the name
    // parse gives it.
    static QString storedGroupName(const QString &name);
};
