// The schedule store: what each operation leaves in the project file, what
// the readers make of hand-edited files, and that a file the store cannot
// read, or cannot write in full, is left exactly as it was.
#include "ScheduleFixtures.h"
#include "../project/TestSupport.h"

#include "project/Project.h"
#include "scheduler/ScheduleStore.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <functional>

using namespace ScheduleFixtures;

// Puts a small project file into a temporary directory, runs store functions on it, and checks
// both their results and the file left on disk. The store functions take no path: they work on the
// current project, so useProject() or an assignment to projectFile has to come before them. The
// table-driven tests keep their cases in the _data slots, and the editing cases carry the
// operation itself as a column. Qt Test accepts std::function<bool()> as a column type only once
// it is declared as a metatype, hence the macro here.
Q_DECLARE_METATYPE(std::function<bool()>)

namespace {

QDateTime utc(const QString &text)
{
    return parseScheduleDateTime(text);
}

// The Id is left at its default, since addSchedule() picks one and updateSchedule() takes it as an
// argument. Without lastRun the LastRunTime stays unset, which the case about keeping the last run
// depends on. The default start has to match the one task() writes, because rows compare added
// items with task() text that names no start.
ScheduleItem item(bool enable, int taskCode, int freq, const QString &content,
                  const QString &start = QStringLiteral("2024/05/01 00:30:00"), const QString &lastRun = QString())
{
    ScheduleItem i;
    i.Enable = enable;
    i.Task = taskCode;
    i.Freq = freq;
    i.Content = content;
    i.StartDateTime = utc(start);
    if (!lastRun.isEmpty())
        i.LastRunTime = utc(lastRun);
    return i;
}

// A null enable leaves the attribute out, while an empty one writes Enable="". Callers use both:
// group("A", t1) has no flag, and passing "" tests how an empty flag is read.
QString group(const QString &name, const QString &tasks, const QString &enable = QString())
{
    const QString attr = enable.isNull() ? QString() : QStringLiteral(" Enable=\"%1\"").arg(enable);
    // The three-argument arg() fills all places in one pass, so a percent sign inside a name or
    // the tasks is not taken for a placeholder.
    return QStringLiteral("<Group GroupName=\"%1\"%2>%3</Group>").arg(name, attr, tasks);
}

} // namespace

class tst_ScheduleStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void editing_data();
    void editing();
    void readsHandEditedValues();
    void groupState_data();
    void groupState();
    void unreadableFileIsLeftUntouched_data();
    void unreadableFileIsLeftUntouched();
    void failedWriteKeepsTheOldFile();
    void encodingAndLayoutOfTheFileAreKept();

private:
    // One directory serves the whole run and is removed with the test object.
    QTemporaryDir mDir;
    QString mPath;
};

// Qt Test calls this before each test function and again before each data row, so no case sees the
// file of the one before.
void tst_ScheduleStore::init()
{
    QVERIFY(mDir.isValid());
    mPath = mDir.filePath(QStringLiteral("p.bdk"));
    // The result is ignored because there may be nothing to remove. The "missing" row needs the
    // file to be really gone.
    QFile::remove(mPath);
}

void tst_ScheduleStore::editing_data()
{
    QTest::addColumn<QString>("before");
    // The operations run after this function has returned, so the lambdas below capture by copy; a
    // reference to daily would dangle.
    QTest::addColumn<std::function<bool()>>("operation");
    QTest::addColumn<QString>("after");

    const QString t1 = task(1, "1", 0, 1, "");
    const QString t2 = task(2, "1", 1, 2, "7;3");
    const QString t3 = task(3, "0", 0, 3, "1;16;31");
    const QString t4 = task(4, "1", 0, 0, "");
    // Equals t1 apart from the id, so a row that adds it expects task(n, "1", 0, 1, "") with n the
    // id the store should choose.
    const ScheduleItem daily = item(true, 0, 1, QString());

    QTest::newRow("first task of a file makes its group last in the root")
        << "<Adjust ip=\"10.0.0.1\"><Picture><Brightness>50</Brightness></Picture></Adjust>"
        << std::function<bool()>([=] { return addSchedule("Hall A", daily); })
        << "<Adjust ip=\"10.0.0.1\"><Picture><Brightness>50</Brightness></Picture></Adjust>" + group("Hall A", t1);
    // Group B is new, yet its task gets 4 and not 1, because ids 1 to 3 are taken in group A.
    QTest::newRow("ids count over the whole file")
        << group("A", t1 + t2 + t3) << std::function<bool()>([=] { return addSchedule("B", daily); })
        << group("A", t1 + t2 + t3) + group("B", task(4, "1", 0, 1, ""));
    // The next id is the largest present plus one: with 4 deleted the largest is 3, so 4 is given
    // out again.
    QTest::newRow("the largest id comes back after its task is deleted")
        << group("A", t1 + t2 + t3 + t4)
        << std::function<bool()>([=] { return deleteSchedule(4) && addSchedule("A", daily); })
        << group("A", t1 + t2 + t3 + task(4, "1", 0, 1, ""));
    // Deleting 2 leaves 4 as the largest, so the new task gets 5 and the gap stays.
    QTest::newRow("a smaller deleted id is not reused")
        << group("A", t1 + t2 + t3 + t4)
        << std::function<bool()>([=] { return deleteSchedule(2) && addSchedule("A", daily); })
        << group("A", t1 + t3 + t4 + task(5, "1", 0, 1, ""));
    // With -7 and "x" ignored the count starts from nothing, so the first id is 1. The odd entries
    // themselves stay in the file.
    QTest::newRow("negative and unreadable ids do not count")
        << group("A", task(-7, "1", 0, 1, "") + "<Schedule Id=\"x\"/>")
        << std::function<bool()>([=] { return addSchedule("A", daily); })
        << group("A", task(-7, "1", 0, 1, "") + "<Schedule Id=\"x\"></Schedule>" + task(1, "1", 0, 1, ""));
    // 2147483647 plus one would overflow an int. The search then starts from the bottom: 1 is
    // taken, so 2 is used.
    QTest::newRow("past the largest int the smallest free id")
        << group("A", task(2147483647, "1", 0, 1, "") + t1)
        << std::function<bool()>([=] { return addSchedule("A", daily); })
        << group("A", task(2147483647, "1", 0, 1, "") + t1 + task(2, "1", 0, 1, ""));
    QTest::newRow("empty content is replaced in place")
        << group("A", t1)
        << std::function<bool()>([=] { return updateSchedule(1, item(false, 1, 2, "7;3", "2024/06/02 10:00:00")); })
        << group("A", task(1, "0", 1, 2, "7;3", "2024/06/02 10:00:00"));
    QTest::newRow("a run appends the last run after the start")
        << group("A", t2)
        << std::function<bool()>([=] { return updateSchedule(2, item(true, 1, 2, "7;3", "2024/05/01 00:30:00", "2024/05/05 00:30:04")); })
        << group("A", task(2, "1", 1, 2, "7;3", "2024/05/01 00:30:00", "2024/05/05 00:30:04"));
    QTest::newRow("a later run replaces it")
        << group("A", task(2, "1", 1, 2, "7;3", "2024/05/01 00:30:00", "2024/05/05 00:30:04"))
        << std::function<bool()>([=] { return updateSchedule(2, item(true, 1, 2, "7;3", "2024/05/01 00:30:00", "2024/05/12 00:30:01")); })
        << group("A", task(2, "1", 1, 2, "7;3", "2024/05/01 00:30:00", "2024/05/12 00:30:01"));
    // The item has no LastRunTime, and the store takes that as nothing to write, not as a request
    // to clear it. The run of 2024/05/05 survives while task, frequency and content change.
    QTest::newRow("an edit without a run keeps the last run")
        << group("A", task(2, "1", 1, 2, "7;3", "2024/05/01 00:30:00", "2024/05/05 00:30:04"))
        << std::function<bool()>([=] { return updateSchedule(2, item(true, 0, 3, "1;16;31")); })
        << group("A", task(2, "1", 0, 3, "1;16;31", "2024/05/01 00:30:00", "2024/05/05 00:30:04"));
    // The operation must still return true, so a caller cannot learn from the result that the id
    // was not there.
    QTest::newRow("an update of an unknown id writes the file unchanged")
        << group("A", t1) << std::function<bool()>([=] { return updateSchedule(9, item(false, 1, 2, "1")); })
        << group("A", t1);
    // The empty group keeps its Enable="0", so the choice still holds for tasks added later.
    QTest::newRow("deleting the last task leaves the group")
        << group("A", t1, "0") << std::function<bool()>([=] { return deleteSchedule(1); })
        << group("A", QString(), "0");
    QTest::newRow("rename onto a new name")
        << group("A", t1, "0") + group("B", t2)
        << std::function<bool()>([=] { return renameScheduleGroup("A", "C"); })
        << group("C", t1, "0") + group("B", t2);
    // The moved tasks keep their ids and follow those already in B. B's flag "0" wins over A's
    // "1", and the A element disappears.
    QTest::newRow("rename onto another group moves the tasks there")
        << group("A", t1 + t3, "1") + group("B", t2, "0")
        << std::function<bool()>([=] { return renameScheduleGroup("A", "B"); })
        << group("B", t2 + t1 + t3, "0");
    // Renaming a group that does not exist counts as success and leaves the content as it was.
    QTest::newRow("names compare with their letter case")
        << group("A", t1) << std::function<bool()>([=] { return renameScheduleGroup("a", "B"); })
        << group("A", t1);
    // The last value in the braces is the wanted state of the switch; false becomes Enable="0" on
    // the named group only.
    QTest::newRow("the switch writes the group's flag")
        << group("A", t1) + group("B", t2)
        << std::function<bool()>([=] { return setScheduleGroupEnabled({false, "A", false}); })
        << group("A", t1, "0") + group("B", t2);
    // Off before the group's first task: kept for the tasks added later.
    QTest::newRow("switching off a group without tasks keeps the choice")
        << group("A", t1)
        << std::function<bool()>([=] { return setScheduleGroupEnabled({false, "Z", false}) && addSchedule("Z", daily); })
        << group("A", t1) + group("Z", task(2, "1", 0, 1, ""), "0");
    // A group without the attribute already reads as on, so there is nothing to record and no
    // empty Z element appears.
    QTest::newRow("switching on a group without tasks changes nothing")
        << group("A", t1) << std::function<bool()>([=] { return setScheduleGroupEnabled({false, "Z", true}); })
        << group("A", t1);
    // Group A is split over two elements around B; both go, and B keeps its place.
    QTest::newRow("deleting a group takes every element of the name")
        << group("A", t1) + group("B", t2) + group("A", t3)
        << std::function<bool()>([=] { return deleteScheduleGroup("A"); }) << group("B", t2);
}

void tst_ScheduleStore::editing()
{
    QFETCH(QString, before);
    QFETCH(std::function<bool()>, operation);
    QFETCH(QString, after);
    QVERIFY(useProject(mPath, projectBytes(before)));
    QVERIFY(operation());
    // The expected side is built by the same projectBytes() as the input and both pass through
    // body(), so a row has to spell out only the groups.
    QCOMPARE(body(readAll(mPath)), body(projectBytes(after)));
}

void tst_ScheduleStore::readsHandEditedValues()
{
    // Tasks 5 to 7 mix spellings a person might type: "true" and "FALSE" for the flag, a one-digit
    // month, a day that does not exist, and missing elements. The three groups do the same for the
    // Enable attribute.
    QVERIFY(useProject(mPath, projectBytes(group("A", "<Schedule Id=\"5\"><Enable>true</Enable><Task>1</Task>"
                                                       "<Freq>x</Freq><Content>1;3;5</Content>"
                                                       "<StartDateTime>2024/5/01 00:30:00</StartDateTime></Schedule>"
                                                       "<Schedule Id=\"6\"><Enable>FALSE</Enable>"
                                                       "<StartDateTime>2024/05/01 07:30:00</StartDateTime>"
                                                       "<LastRunTime>2024/02/30 07:30:00</LastRunTime></Schedule>"
                                                       "<Schedule Id=\"7\"><Enable></Enable></Schedule>",
                                                  "")
                                            + group("B", "", "false") + group("C", "", "yes"))));
    const QList<ScheduleItem> tasks = listGroupSchedules("A");
    QCOMPARE(tasks.size(), 3);
    QCOMPARE(tasks[0].Id, 5);
    QVERIFY(tasks[0].Enable);
    QCOMPARE(tasks[0].Task, 1);
    QCOMPARE(tasks[0].Freq, 0);                // not a number
    QVERIFY(tasks[0].StartDateTime.isNull());  // not the pattern
    QCOMPARE(tasks[0].Content, QStringLiteral("1;3;5"));
    QVERIFY(!tasks[1].Enable);
    QCOMPARE(tasks[1].StartDateTime, QDateTime(QDate(2024, 5, 1), QTime(7, 30), Qt::UTC));
    // QDateTime compares moments in time, so the line above would also accept a local time for the
    // same instant. The time spec needs its own check.
    QCOMPARE(tasks[1].StartDateTime.timeSpec(), Qt::UTC);
    QVERIFY(tasks[1].LastRunTime.isNull());    // no such day
    QVERIFY(!tasks[2].Enable);                 // empty text
    QVERIFY(tasks[2].Content.isEmpty());

    const QList<ScheduleGroup> groups = listScheduleGroups();
    QCOMPARE(groups.size(), 3);
    // Groups and tasks differ in their default: an empty flag leaves a group on, but the empty
    // text of task 7 reads as off. For a group even "yes" counts as on, and "false" switches it
    // off.
    QVERIFY(groups[0].Enable && !groups[0].notFound); // empty attribute
    QVERIFY(!groups[1].Enable);
    QVERIFY(groups[2].Enable);

    QDomDocument doc;
    // These readers work on a document the caller has already parsed, not on the current project
    // file.
    QVERIFY(Project::readDocument(mPath, doc));
    QCOMPARE(readGroupOfSchedule(doc, 6).GroupName, QStringLiteral("A"));
    QVERIFY(!readGroupOfSchedule(doc, 6).notFound);
    QVERIFY(readGroupOfSchedule(doc, 99).notFound);
    // An unknown task is reported by the Id -1, an unknown group by notFound.
    QCOMPARE(readSchedule(doc, 99).Id, -1);
}

void tst_ScheduleStore::groupState_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("noSchedules");
    QTest::addColumn<bool>("anyEnabled");
    // Scheduling is on: the group's switch is on and a task would run.
    QTest::addColumn<bool>("on");
    QTest::newRow("no group") << group("B", task(1, "1", 0, 1, "")) << true << false << false;
    QTest::newRow("empty group") << group("A", "") << true << false << false;
    QTest::newRow("all tasks off") << group("A", task(1, "0", 0, 1, "") + task(2, "false", 0, 1, "")) << false << false
                                   << false;
    QTest::newRow("one task on") << group("A", task(1, "0", 0, 1, "") + task(2, "1", 0, 1, "")) << false << true << true;
    // anyEnabled looks at the tasks alone and ignores the group's flag; only the last column
    // combines the two.
    QTest::newRow("group off, task on") << group("A", task(1, "1", 0, 1, ""), "0") << false << true << false;
    QTest::newRow("group on, task on") << group("A", task(1, "1", 0, 1, ""), "1") << false << true << true;
    // Of two groups of one name the first counts, as in the table and the clock.
    QTest::newRow("first of two groups off") << group("A", task(1, "0", 0, 1, ""), "0") + group("A", task(2, "1", 0, 1, ""))
                                             << false << false << false;
}

void tst_ScheduleStore::groupState()
{
    QFETCH(QString, before);
    QFETCH(bool, noSchedules);
    QFETCH(bool, anyEnabled);
    QFETCH(bool, on);
    QVERIFY(useProject(mPath, projectBytes(before)));
    const ScheduleGroupState state = readScheduleGroupState("A");
    // The name is filled in even when the file has no such group, as in the first row.
    QCOMPARE(state.GroupName, QStringLiteral("A"));
    QCOMPARE(state.noSchedules, noSchedules);
    QCOMPARE(state.anyScheduleEnabled, anyEnabled);
    QCOMPARE(state.schedulingOn(), on);
    // The switch shows the group's flag, whatever its tasks.
    QCOMPARE(readScheduleGroupEnabled("A"), !before.contains(QLatin1String("Enable=\"0\"")));
}

void tst_ScheduleStore::unreadableFileIsLeftUntouched_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Dropping the closing tag leaves Group open, so the parser fails at the end tag of the root.
    QTest::newRow("not well-formed") << projectBytes(group("A", task(1, "1", 0, 1, ""))).replace("</Group>", "");
    QTest::newRow("no root element") << QByteArray("<?xml version=\"1.0\"?>\n");
    QTest::newRow("missing") << QByteArray();
}

void tst_ScheduleStore::unreadableFileIsLeftUntouched()
{
    QFETCH(QByteArray, bytes);
    // Empty bytes stand for a file that does not exist; reading a missing path has to give the
    // same empty bytes for the comparison below to hold.
    const bool missing = bytes.isEmpty();
    if (missing)
        projectFile = mPath;
    else
        QVERIFY(useProject(mPath, bytes));
    // One call for each kind of edit, so that each has to refuse by returning false when the
    // project cannot be read.
    const std::function<bool()> edits[] = {
        [] { return addSchedule("A", ScheduleItem()); },
        [] { return updateSchedule(1, ScheduleItem()); },
        [] { return deleteSchedule(1); },
        [] { return renameScheduleGroup("A", "B"); },
        [] { return setScheduleGroupEnabled({false, "A", false}); },
        [] { return deleteScheduleGroup("A"); },
    };
    for (const auto &edit : edits) {
        QVERIFY(!edit());
        // Checked apart from the content, since an edit that created an empty file would still
        // match the empty bytes of the missing case.
        QCOMPARE(QFile::exists(mPath), !missing);
        QCOMPARE(readAll(mPath), bytes);
    }
    // The readers have no error result here: an unreadable project looks like one without groups
    // or tasks.
    QVERIFY(listScheduleGroups().isEmpty());
    QVERIFY(listGroupSchedules("A").isEmpty());
    QVERIFY(readScheduleGroupState("A").noSchedules);
}

void tst_ScheduleStore::failedWriteKeepsTheOldFile()
{
    // A project big enough that a disk filling up stops its rewrite part way.
    QString tasks;
    for (int i = 1; i <= 200; ++i)
        tasks += task(i, "1", 0, 1, "");
    const QByteArray bytes = projectBytes(group("A", tasks));
    QVERIFY(useProject(mPath, bytes));
    {
        // Half the old size is certain to be too small, because the rewrite holds all 200 tasks
        // and one more. The inner block ends the limit's lifetime before the file is examined.
        TestSupport::FileSizeLimit limit(bytes.size() / 2);
        // Without a working limit the write would go through and the case would say nothing about
        // failures.
        QVERIFY(limit.active());
        QVERIFY(!addSchedule("A", item(true, 0, 1, QString())));
    }
    QCOMPARE(readAll(mPath), bytes);
    // A partly written temporary file left beside the project would show up as a second entry.
    QCOMPARE(QDir(mDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("p.bdk")});
}

void tst_ScheduleStore::encodingAndLayoutOfTheFileAreKept()
{
    // A file that names its own encoding, with a letter outside ASCII in the
    // data of another part of the program.
    QTextCodec *latin1 = QTextCodec::codecForName("ISO-8859-1");
    // In Latin-1 the letter é is the single byte E9, so the input is not valid UTF-8 and can only
    // be read by following its declaration.
    const QByteArray bytes = latin1->fromUnicode(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Beamdesk version=\"1.0\">"
                       "<Projector ip=\"10.0.0.1\" name=\"Salle d'été\"/></Beamdesk>\n"));
    QVERIFY(useProject(mPath, bytes));
    QVERIFY(addSchedule(QStringLiteral("Hall 日本"), item(true, 0, 1, QString())));

    const QByteArray written = readAll(mPath);
    // The input declares its encoding in double quotes and the written file uses single ones; what
    // has to survive is the encoding's name.
    QVERIFY2(written.left(written.indexOf('\n')).contains("encoding='ISO-8859-1'"), written.constData());
    // Latin-1 bytes stay Latin-1; what Latin-1 lacks becomes a character reference.
    QVERIFY(written.contains("Salle d'\xe9t\xe9"));
    // C3 A9 is é in UTF-8 and would mean the file was written in another encoding than it
    // declares.
    QVERIFY(!written.contains("\xc3\xa9"));
    // Four spaces for each level: Group sits one level below the root, and Schedule two, hence
    // eight in the next check.
    QVERIFY(written.contains("    <Group "));
    QVERIFY(written.contains("\n        <Schedule Id=\"1\">"));
    QDomDocument doc;
    // Parsing the bytes again shows that declaration and content agree, which the byte searches
    // above cannot prove.
    QVERIFY(doc.setContent(written));
    QCOMPARE(doc.documentElement().firstChildElement("Projector").attribute("name"), QStringLiteral("Salle d'été"));
    // The group name has to come back from its character references. value(0) gives a default
    // group for an empty list, so a lost group fails the comparison instead of reading out of
    // range.
    QCOMPARE(listScheduleGroups().value(0).GroupName, QStringLiteral("Hall 日本"));
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_ScheduleStore)
#include "tst_schedulestore.moc"
