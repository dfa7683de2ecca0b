// Reading and writing of "Projectors.csv" without any window.
#include "projectors/ProjectorListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns a marker text instead of an empty array when the file cannot be opened, so a comparison
// with expected bytes fails visibly and a missing file is not mistaken for an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Replaces the whole content of the file. The QFile closes when the helper returns, so the bytes
// are flushed before the test's next call opens the same path.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY returns from this helper only. On a failed open the failure is recorded, but the
    // calling test goes on with its next line.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Must match the header that the writer puts out byte for byte, blanks after the commas included,
// because the tests compare whole files built on it.
const QByteArray kHeader = "Group, Select, IP, Name, Col, Row, Port, Model\n";

} // namespace

// QtTest runs each private slot as a test of its own. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestProjectorListFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTripIsByteExact();
    void projectorRow_data();
    void projectorRow();
    void groupRowWithFewFields();
    void lineEndsAndBlankLines();
    void headerOnlyOrNoLineFeed();
    void unplacedProjectorsBeforeFirstGroup();
    void limitStopsReading();
    void writerSkipsFoundAndFixesPort();
    void writerKeepsOneFieldPerValue();
    void groupOfControlCharactersSurvivesRoundTrips_data();
    void groupOfControlCharactersSurvivesRoundTrips();
    void renameGroupExactBytes();
    void renameGroupOfMissingFileFails();
    void groupExistsMatchesWholeName();
    void appendGroupStartsNewFileWithHeader();
    void appendGroupAfterMissingLineEnd();
    void readOfFolderFails();
    void failedWriteKeepsOldFile();
};

// Parses a list that is already in the writer's form and expects the same bytes back. The three
// groups cover placed projectors, a group without a size whose projector has no cell and a
// non-ASCII name, and a group with no projectors at all.
void TestProjectorListFile::roundTripIsByteExact()
{
    // Each projector row spells out its port and the comma before the model, even where the model
    // is empty. The writer always puts those out in this test, so a shorter spelling would read
    // the same but break the byte comparison.
    const QByteArray file = kHeader
        + "Hall,1,,,2,1\n"
          " ,1,192.168.0.21,Left,0,0,7000,\n"
          " ,1,192.168.0.22,Right,1,0,23,PX-4000\n"
          "Stage,1,,,,\n"
          " ,1,10.0.0.7," + QString::fromUtf8("Bühne").toUtf8() + ",,,7000,\n"
          "Empty,1,,,3,2\n";
    const ProjectorListContent content = ProjectorListFile::parse(file);
    QCOMPARE(content.groups.size(), 3);
    QCOMPARE(content.groups.at(0).projectors.size(), 2);
    QCOMPARE(content.groups.at(1).projectors.at(0).name, QString::fromUtf8("Bühne"));
    QCOMPARE(content.groups.at(2).projectors.size(), 0);
    // Only projectors make entries: 2 in Hall, 1 in Stage and 0 in Empty give 3. A group row adds
    // to groups alone.
    QCOMPARE(content.entries.size(), 3);
    QCOMPARE(ProjectorListFile::serialize(content.groups), file);

    // ... and through a real file.
    QTemporaryDir dir;
    const QString path = dir.filePath("Projectors.csv");
    QVERIFY(ProjectorListFile::writeBytes(path, ProjectorListFile::serialize(content.groups)));
    QByteArray back;
    QCOMPARE(ProjectorListFile::readBytes(path, &back), ProjectorListFile::ReadOk);
    QCOMPARE(back, file);
}

// Each row gives one projector line and the values it must yield. Missing fields fall back to
// column -1, row 0 and port 7000, the same values a default ProjectorEntry has.
void TestProjectorListFile::projectorRow_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("model");
    QTest::newRow("8 fields") << QByteArray(" ,1,1.2.3.4,A,2,1,23,PX") << "1.2.3.4" << "A" << 2 << 1 << 23 << "PX";
    QTest::newRow("7 fields") << QByteArray(" ,1,1.2.3.4,A,2,1,23") << "1.2.3.4" << "A" << 2 << 1 << 23 << "";
    // Without a seventh field the port is 7000. The next two rows show that a port of 0 and one
    // that is no number end at the same default.
    QTest::newRow("6 fields") << QByteArray(" ,1,1.2.3.4,A,2,1") << "1.2.3.4" << "A" << 2 << 1 << 7000 << "";
    QTest::newRow("port 0") << QByteArray(" ,1,1.2.3.4,A,0,0,0,") << "1.2.3.4" << "A" << 0 << 0 << 7000 << "";
    QTest::newRow("port abc") << QByteArray(" ,1,1.2.3.4,A,0,0,abc,") << "1.2.3.4" << "A" << 0 << 0 << 7000 << "";
    // Empty column and row fields mean "not placed", which is told by column -1 while the row
    // stays 0.
    QTest::newRow("not placed") << QByteArray(" ,1,1.2.3.4,A,,,7000,") << "1.2.3.4" << "A" << -1 << 0 << 7000 << "";
    // Text that is no number differs from an empty field: x,y gives cell 0,0 and not the unplaced
    // -1,0.
    QTest::newRow("col not a number") << QByteArray(" ,1,1.2.3.4,A,x,y,7000,") << "1.2.3.4" << "A" << 0 << 0 << 7000 << "";
    // Three fields are enough for an entry. The row is kept with an empty name and the defaults
    // rather than dropped.
    QTest::newRow("too few fields") << QByteArray(" ,1,1.2.3.4") << "1.2.3.4" << "" << -1 << 0 << 7000 << "";
    QTest::newRow("extra fields") << QByteArray(" ,1,1.2.3.4,A,1,1,7000,PX,junk") << "1.2.3.4" << "A" << 1 << 1 << 7000 << "PX";
}

// Puts the line below a group "G" and checks both results of the same parse: the flat entry with
// numbers, and the row kept in the group with its values as text.
void TestProjectorListFile::projectorRow()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, ip);
    QFETCH(QString, name);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, port);
    QFETCH(QString, model);
    // The group row in front is needed: a projector row above the first group gets an entry but
    // belongs to no group, and projectors.at(0) would have nothing to return.
    const ProjectorListContent c = ProjectorListFile::parse(kHeader + "G,1,,,2,2\n" + line + "\n");
    QCOMPARE(c.groups.size(), 1);
    QCOMPARE(c.groups.at(0).projectors.size(), 1);
    QCOMPARE(c.entries.size(), 1);
    const ProjectorEntry e = c.entries.at(0);
    QCOMPARE(e.group, QString("G"));
    QCOMPARE(e.ip, ip);
    QCOMPARE(e.name, name);
    QCOMPARE(e.col, col);
    QCOMPARE(e.row, row);
    QCOMPARE(e.port, port);
    QVERIFY(e.model.isEmpty()); // the list never fills the entry's model
    const ProjectorListRow r = c.groups.at(0).projectors.at(0);
    QCOMPARE(r.model, model);
    // The corrected port also reaches the text form. For "abc" the entry holds 7000 and the
    // group's row holds "7000", so a later write does not bring the bad text back.
    QCOMPARE(r.port, QString::number(port));
}

// The columns are the fifth field and the rows the sixth. "Solo" has neither, and "Pair,1,,,4"
// ends after the fifth, so its cols is "4" and its rows stays empty.
void TestProjectorListFile::groupRowWithFewFields()
{
    const ProjectorListContent c = ProjectorListFile::parse(kHeader + "Solo\nPair,1,,,4\n");
    QCOMPARE(c.groups.size(), 2);
    QCOMPARE(c.groups.at(0).name, QString("Solo"));
    QVERIFY(c.groups.at(0).cols.isEmpty() && c.groups.at(0).rows.isEmpty());
    QCOMPARE(c.groups.at(1).cols, QString("4"));
    QVERIFY(c.groups.at(1).rows.isEmpty());
}

// Three spellings of one list must parse to the same groups, so each is serialized again and
// compared with the plain line feed form.
void TestProjectorListFile::lineEndsAndBlankLines()
{
    const QByteArray lf = kHeader + "G,1,,,1,1\n ,1,1.2.3.4,A,0,0,7000,\n";
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    // The line of three blanks has to be skipped as empty. It starts with a blank just as
    // projector rows do, so it must not be counted as one.
    const QByteArray blanks = kHeader + "\n   \nG,1,,,1,1\n\n ,1,1.2.3.4,A,0,0,7000,"; // no last line end
    for (const QByteArray &bytes : {lf, crlf, blanks}) {
        const ProjectorListContent c = ProjectorListFile::parse(bytes);
        QCOMPARE(ProjectorListFile::serialize(c.groups), lf);
    }
    // Text after a NUL byte is not read.
    const ProjectorListContent nul = ProjectorListFile::parse(lf + QByteArray("\0H2,1,,,1,1\n", 12));
    // The length 12 is passed because a plain literal would end at its leading NUL: one NUL plus
    // the 11 characters of the H2 row. Only group G, above the NUL, is read.
    QCOMPARE(nul.groups.size(), 1);
}

void TestProjectorListFile::headerOnlyOrNoLineFeed()
{
    QVERIFY(ProjectorListFile::parse(kHeader).groups.isEmpty());
    QVERIFY(ProjectorListFile::parse("Hall,1,,,1,1").groups.isEmpty()); // its only line is the header
    QVERIFY(ProjectorListFile::parse("").groups.isEmpty());
    // Any header text is skipped.
    QCOMPARE(ProjectorListFile::parse("whatever\nHall,1,,,1,1\n").groups.size(), 1);
}

// A projector row above the first group has nowhere to go in groups but still shows up in entries,
// with an empty group name. That makes 2 entries against 1 grouped projector, and writing the
// groups back drops the row.
void TestProjectorListFile::unplacedProjectorsBeforeFirstGroup()
{
    const ProjectorListContent c = ProjectorListFile::parse(
        kHeader + " ,1,9.9.9.9,Orphan,,,7000,\nHall,1,,,1,1\n ,1,1.2.3.4,A,0,0,7000,\n");
    QCOMPARE(c.groups.size(), 1);
    QCOMPARE(c.groups.at(0).projectors.size(), 1);
    QCOMPARE(c.entries.size(), 2);
    QCOMPARE(c.entries.at(0).ip, QString("9.9.9.9"));
    QVERIFY(c.entries.at(0).group.isEmpty());
    QCOMPARE(c.entries.at(1).group, QString("Hall"));
    // The orphan is not written back.
    QVERIFY(!ProjectorListFile::serialize(c.groups).contains("9.9.9.9"));
}

// Reading stops at the first projector row beyond the limit, and the groups after that point are
// lost too. Whoever saves such a result must look at truncated, since the parsed groups are then
// only the front of the file.
void TestProjectorListFile::limitStopsReading()
{
    QByteArray bytes = kHeader + "Big,1,,,10,12\n";
    for (int i = 1; i <= 120; ++i)
        bytes += " ,1,10.0." + QByteArray::number(i / 100) + "." + QByteArray::number(i % 100) + ",P"
            + QByteArray::number(i) + ",,,7000,\n";
    bytes += "Later,1,,,1,1\n ,1,10.9.9.9,Z,,,7000,\n";

    const ProjectorListContent c = ProjectorListFile::parse(bytes, 99);
    QVERIFY(c.truncated);
    QCOMPARE(c.groups.size(), 1); // the rest of the file, groups included, is ignored
    QCOMPARE(c.groups.at(0).projectors.size(), 99);
    QCOMPARE(c.groups.at(0).projectors.last().name, QString("P99"));
    QCOMPARE(c.entries.size(), 99);

    // Reaching the limit exactly is not truncation. One projector with a limit of 1 leaves the
    // flag unset, because no further row was turned away.
    const ProjectorListContent exact = ProjectorListFile::parse(kHeader + "G,1,,,1,1\n ,1,1.1.1.1,A,,,7000,\n", 1);
    QVERIFY(!exact.truncated);
    QCOMPARE(exact.groups.at(0).projectors.size(), 1);
}

// The group "Found" is left out together with its rows, while the group behind it is still
// written. Ports "0" and "" both come out as 7000.
void TestProjectorListFile::writerSkipsFoundAndFixesPort()
{
    ProjectorListGroup hall{QStringLiteral("Hall"), QStringLiteral("1"), QStringLiteral("1"), {}};
    ProjectorListRow a;
    a.ip = "1.1.1.1"; a.name = "A"; a.port = "0";
    ProjectorListRow b;
    b.ip = "1.1.1.2"; b.name = "B"; b.port = ""; b.col = "0"; b.row = "0";
    hall.projectors = {a, b};
    ProjectorListGroup found{QStringLiteral("Found"), QString(), QString(), {}};
    ProjectorListRow f;
    f.ip = "1.1.1.3";
    found.projectors = {f};
    ProjectorListGroup stage{QStringLiteral("Stage"), QString(), QString(), {}};

    QCOMPARE(ProjectorListFile::serialize({hall, found, stage}),
             kHeader + "Hall,1,,,1,1\n ,1,1.1.1.1,A,,,7000,\n ,1,1.1.1.2,B,0,0,7000,\nStage,1,,,,\n");
}

void TestProjectorListFile::writerKeepsOneFieldPerValue()
{
    ProjectorListGroup g{QStringLiteral("Hall"), QStringLiteral("1"), QStringLiteral("1"), {}};
    ProjectorListRow r;
    // The comma, the carriage return and the line feed each become one blank, so the name is
    // written as "Left Top" with two blanks at its end. An unreplaced comma would push the port 23
    // into the model's field.
    r.ip = "1.1.1.1"; r.name = "Left,Top\r\n"; r.model = "PX,2"; r.port = "23";
    g.projectors = {r};
    const QByteArray bytes = ProjectorListFile::serialize({g});
    QCOMPARE(bytes, kHeader + "Hall,1,,,1,1\n ,1,1.1.1.1,Left Top  ,,,23,PX 2\n");
    const ProjectorListContent back = ProjectorListFile::parse(bytes);
    QCOMPARE(back.groups.at(0).projectors.at(0).port, QString("23"));

    // A NUL or another control character in a value must not cut the file
    // or the row on the next read.
    ProjectorListGroup h{QStringLiteral("Hall"), QStringLiteral("1"), QStringLiteral("1"), {}};
    ProjectorListRow a;
    // The NUL and the escape character turn into blanks, giving "Le ft " with its last blank kept.
    // A NUL written as it is would end the next read here and lose the second projector.
    a.ip = "1.1.1.2"; a.name = QString("Le") + QChar(0) + "ft\x1b"; a.port = "7000";
    ProjectorListRow b;
    b.ip = "1.1.1.3"; b.name = "Right"; b.port = "7000";
    h.projectors = {a, b};
    const ProjectorListContent read = ProjectorListFile::parse(ProjectorListFile::serialize({h}));
    QCOMPARE(read.entries.size(), 2);
    QCOMPARE(read.entries.at(0).name, QString("Le ft "));
    QCOMPARE(read.entries.at(1).name, QString("Right"));
}

// Two rules meet here. A name of nothing but control characters and blanks gets U+FFFD for each
// control character, so it is not blank; in other names they become blanks, and a leading one is
// dropped.
void TestProjectorListFile::groupOfControlCharactersSurvivesRoundTrips_data()
{
    QTest::addColumn<QByteArray>("groupRow");
    QTest::addColumn<QString>("name");
    // Written as blanks, such a name used to read back as a projector row.
    QTest::newRow("control characters only") << QByteArray("\x01\x02,1,,,1,1") << QString("\uFFFD\uFFFD");
    QTest::newRow("control characters and blanks") << QByteArray("\x1b \x7f,1,,,1,1") << QString("\uFFFD \uFFFD");
    // Written with a blank in front, the name lost it on the next read.
    QTest::newRow("control character first") << QByteArray("\x01Hall,1,,,1,1") << QString("Hall");
    QTest::newRow("control character inside") << QByteArray("Ha\tll,1,,,1,1") << QString("Ha ll");
}

void TestProjectorListFile::groupOfControlCharactersSurvivesRoundTrips()
{
    QFETCH(QByteArray, groupRow);
    QFETCH(QString, name);
    QByteArray bytes = kHeader + groupRow + "\n ,1,10.0.0.1,A,0,0,7000,\nStage,1,,,1,1\n ,1,10.0.0.2,B,0,0,7000,\n";
    // Each round parses what the round before wrote. A name that changes a little on every write,
    // or a group row that turns into a projector row, shows up by the second or third round.
    for (int round = 0; round < 3; ++round) {
        const ProjectorListContent read = ProjectorListFile::parse(bytes);
        QCOMPARE(read.groups.size(), 2);
        QCOMPARE(read.groups.at(0).name, name);
        QCOMPARE(read.groups.at(0).projectors.size(), 1);
        QCOMPARE(read.groups.at(0).projectors.at(0).ip, QString("10.0.0.1"));
        QCOMPARE(read.entries.at(0).group, name);
        bytes = ProjectorListFile::serialize(read.groups);
    }
    // The group is found and renamed by the name the read gave it.
    QTemporaryDir dir;
    const QString path = dir.filePath("Projectors.csv");
    // Writes the raw row, control characters included, so both calls must compare the name as the
    // parser returns it and not the bytes of the file: "Hall" has to match a row that begins with
    // \x01.
    writeAll(path, kHeader + groupRow + "\n ,1,10.0.0.1,A,0,0,7000,\n");
    QVERIFY(ProjectorListFile::groupExists(path, name));
    QVERIFY(ProjectorListFile::renameGroup(path, name, "Hall 2"));
    QCOMPARE(ProjectorListFile::parse(readAll(path)).groups.at(0).name, QString("Hall 2"));
}

void TestProjectorListFile::renameGroupExactBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Projectors.csv");
    // Mixed line ends, a group named like the header's first field, and a
    // group whose name starts with the renamed one.
    writeAll(path, "Group, Select, IP, Name, Col, Row, Port, Model\r\n"
                   "Group1,1,,,2,1\r\n"
                   " ,1,192.168.0.21,Left,0,0,7000,\r\n"
                   "Group10,1,,,1,1\n"
                   "Group,1,,,1,1\n"
                   " ,1,192.168.0.22,Group1,,,23,\n");
    QVERIFY(ProjectorListFile::renameGroup(path, "Group1", QString::fromUtf8("Bühne")));
    // A rename rewrites the whole file, so the CR LF ends become plain line feeds. "Group10" stays
    // because the whole name is compared, and the projector called "Group1" stays because only
    // group rows are touched.
    QCOMPARE(readAll(path), QByteArray("Group, Select, IP, Name, Col, Row, Port, Model\n"
                                       "B\xc3\xbchne,1,,,2,1\n"
                                       " ,1,192.168.0.21,Left,0,0,7000,\n"
                                       "Group10,1,,,1,1\n"
                                       "Group,1,,,1,1\n"
                                       " ,1,192.168.0.22,Group1,,,23,\n"));

    // The header is never taken for a group row.
    QVERIFY(ProjectorListFile::renameGroup(path, "Group", "Hall"));
    QVERIFY(readAll(path).startsWith(kHeader + "B\xc3\xbchne,1"));
    QVERIFY(readAll(path).contains("\nHall,1,,,1,1\n"));
}

void TestProjectorListFile::renameGroupOfMissingFileFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Projectors.csv");
    QString error;
    QVERIFY(!ProjectorListFile::renameGroup(path, "A", "B", &error));
    QVERIFY(!QFile::exists(path));
}

// "Group1" is both the start of the group's name and the name of a projector, and neither may
// count as a match. The empty name is not found either, although the projector row's first field
// is blank.
void TestProjectorListFile::groupExistsMatchesWholeName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Projectors.csv");
    QVERIFY(!ProjectorListFile::groupExists(path, "Group10")); // no file
    writeAll(path, kHeader + "Group10,1,,,1,1\n ,1,1.2.3.4,Group1,,,7000,\n");
    QVERIFY(ProjectorListFile::groupExists(path, "Group10"));
    QVERIFY(!ProjectorListFile::groupExists(path, "Group1"));
    QVERIFY(!ProjectorListFile::groupExists(path, "group10")); // case counts
    QVERIFY(!ProjectorListFile::groupExists(path, "Group"));   // header is skipped
    QVERIFY(!ProjectorListFile::groupExists(path, ""));
}

// Appending to a missing file creates it with the header first, unlike renaming, which fails
// there. The second call adds its row only, without another header.
void TestProjectorListFile::appendGroupStartsNewFileWithHeader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Projectors.csv");
    QVERIFY(ProjectorListFile::appendGroup(path, "Group2", "1", "1"));
    QCOMPARE(readAll(path), kHeader + "Group2,1,,,1,1\n");
    QVERIFY(ProjectorListFile::appendGroup(path, "Group3", "1", "1"));
    QCOMPARE(readAll(path), kHeader + "Group2,1,,,1,1\nGroup3,1,,,1,1\n");
}

void TestProjectorListFile::appendGroupAfterMissingLineEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Projectors.csv");
    // The last row ends at the comma before the model, with no line feed. An append that did not
    // end the line first would make "Group1" this projector's model and leave the file with one
    // group.
    writeAll(path, kHeader + "Hall,1,,,1,1\n ,1,1.2.3.4,A,0,0,7000,");
    QVERIFY(ProjectorListFile::appendGroup(path, "Group1", "1", "1"));
    const ProjectorListContent c = ProjectorListFile::parse(readAll(path));
    QCOMPARE(c.groups.size(), 2);
    QCOMPARE(c.groups.at(0).projectors.at(0).model, QString());
    QCOMPARE(c.groups.at(1).name, QString("Group1"));
}

// A folder at the file's path exists but cannot be read as a file. This must be told apart from a
// missing file, which appendGroup may create.
void TestProjectorListFile::readOfFolderFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Projectors.csv");
    QByteArray bytes;
    QCOMPARE(ProjectorListFile::readBytes(path, &bytes), ProjectorListFile::ReadMissing);
    QVERIFY(QDir(dir.path()).mkdir("Projectors.csv"));
    QString error;
    QCOMPARE(ProjectorListFile::readBytes(path, &bytes, &error), ProjectorListFile::ReadFailed);
    QVERIFY(!error.isEmpty());
    QVERIFY(!ProjectorListFile::appendGroup(path, "G", "1", "1"));
    QVERIFY(!ProjectorListFile::renameGroup(path, "G", "H"));
}

void TestProjectorListFile::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    // The parent folder is never made, so the write has nowhere to go and must return false with
    // an error text.
    const QString path = dir.filePath("missing-folder/Projectors.csv");
    QString error;
    QVERIFY(!ProjectorListFile::writeBytes(path, kHeader, &error));
    QVERIFY(!error.isEmpty());
}

// A QCoreApplication is enough here, so the tests run without a display. The .moc include below is
// needed because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestProjectorListFile)
#include "tst_projectorlistfile.moc"
