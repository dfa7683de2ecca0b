/*
 * Exercises the static Project functions that store projector settings in an XML file, by calling
 * them and then reading the file back, often with a plain QDomDocument so that the result does not
 * depend on Project's own reader. init() makes a temporary data folder and the current project
 * "Demo", whose folder exists while its file does not; tests needing a file call
 * createProjectFile() or writeRichProject(). The globals projectFile and projectDir choose the
 * project that most calls act on. Two rules recur: a refused or failed save leaves the old bytes
 * in place, and content a writer does not know survives it.
 */
#include "TestSupport.h"
#include "common/globals.h"
#include "project/Project.h"
#include "project/XmlElementName.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <unistd.h>

using namespace TestSupport;

namespace {

// In the rich project this address belongs to the second Adjust, so a lookup that took the first
// one without comparing addresses would be noticed.
const char kIp[] = "192.168.0.10";

// A project file as other subsystems leave it: the scheduler's elements, an
// element of an unknown kind, a comment, and records of two projectors.
const char kRichProject[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Beamdesk version="1.0" date="2020-01-02  03:04:05">
    <!-- kept comment -->
    <Group name="Hall" ips="192.168.0.10;192.168.0.11"/>
    <Adjust ip="192.168.0.11">
        <Picture>
            <Brightness>11</Brightness>
        </Picture>
    </Adjust>
    <Schedule id="1" action="Power On" repeat="Daily" time="08:00"/>
    <Future kind="x"><Deep a="1">text &amp; more</Deep></Future>
    <Adjust ip="192.168.0.10">
        <Picture>
            <Brightness>50</Brightness>
            <Contrast>40</Contrast>
        </Picture>
        <Color>
            <Brightness>7</Brightness>
        </Color>
    </Adjust>
    <CustomWarp ip="192.168.0.10"><CurrSlot slot="1"/></CustomWarp>
    <CustomWarp ip="192.168.0.10"><CurrSlot slot="2"/><Extra/></CustomWarp>
    <Projector ip="192.168.0.10"><Downloaded flag="1"/></Projector>
    <Projector ip="192.168.0.11"><Downloaded flag="0"/></Projector>
</Beamdesk>
)";

// Reads the file without Project. If it cannot be opened or parsed the result is an empty
// document, whose root has an empty tag name, so comparisons with "Beamdesk" fail.
QDomDocument parse(const QString &path)
{
    QDomDocument doc;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        doc.setContent(&f);
    return doc;
}

// Gives one element as text, so that its attributes and children can be compared before and after
// a save. An index past the last match gives an empty string.
QString elementXml(const QDomDocument &doc, const QString &tag, int index = 0)
{
    QString s;
    QTextStream ts(&s);
    doc.elementsByTagName(tag).item(index).save(ts, 0);
    return s;
}

// The superuser is not held back by permission bits, so tests that provoke errors with them have
// to skip in that case.
bool isRoot()
{
    return geteuid() == 0;
}

} // namespace

class TestProjectStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createProjectFile_writesBareRoot();
    void createProjectFile_existingOrMissingFolder();
    void touchVersionDate_restampsAndKeepsContent();
    void touchVersionDate_createsMissingFile();
    void projectFolderAndNames_data();
    void projectFolderAndNames();
    void copyProjectorList_neverReplaces();

    void adjust_saveAndLoad();
    void adjust_rules();
    void adjust_missingFileCreatesNothing();
    void loadAll_fileOrder();
    void customWarpSlot_lastMatchReplacedFirstMatchRead();
    void surfaceMesh_createsFileAndReplacesInPlace();
    void masking_roundTrip();
    void downloadedFlag();
    void emptyAddressMatchesMissingAttribute();

    void unknownElementsSurviveEveryWriter();
    void oddNames_roundTrip_data();
    void oddNames_roundTrip();
    void awkwardNames_storedOrRefused_data();
    void awkwardNames_storedOrRefused();
    void otherDeclaredEncoding_opensAfterEverySave_data();
    void otherDeclaredEncoding_opensAfterEverySave();
    void unparsableFile_clearErrorNothingOverwritten();
    void unwritableDocument_notWritten();
    void deepDocument_refusedBeforeTheDom_data();
    void deepDocument_refusedBeforeTheDom();
    void overlongName_refusedFileUnchanged();
    void failedWritePartWay_keepsPreviousFile();
    void failedWrite_changeKeptUntilWritten();
    void readOnlyFolder_keepsPreviousFile();
    void xmllintAcceptsWrittenFiles();

    void replaceProject_replacesFileAndList();
    void deleteProject_removesExactlyOneFolder();
    void deleteProject_strayFileAndOutsideRoot();
    void deleteProject_doesNotFollowSymlinkedFolder();
    void deleteProject_failureReported();

private:
    // Makes the named project the current one, as later calls without a path argument will see it.
    void useProject(const QString &name);
    QString writeRichProject();

    // Root of everything a test writes; a new one for each test and each data row.
    QTemporaryDir *m_tmp = nullptr;
};

void TestProjectStore::init()
{
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
    dataDir = m_tmp->filePath(QStringLiteral("data"));
    // Stands for the program's own folder. Its Projectors.csv, a header alone, is what
    // copyProjectorList() copies into a project.
    appDir = m_tmp->filePath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(appDir));
    QVERIFY(writeAll(appDir + "/Projectors.csv", "Group, Select, IP, Name, Col, Row, Port, Model\n"));
    // Creates the folder but no project file, which the tests on missing files depend on.
    useProject(QStringLiteral("Demo"));
}

void TestProjectStore::cleanup()
{
    // Comes before projectFile is cleared, because the path says whose changes to drop. Changes
    // kept after a failed write are held outside the test object and would otherwise reach into
    // the next test.
    Project::discardUnsavedChanges(projectFile);
    delete m_tmp;
    m_tmp = nullptr;
    projectFile.clear();
    projectDir.clear();
}

void TestProjectStore::useProject(const QString &name)
{
    // A failing QVERIFY returns from this helper alone; the calling test would carry on with the
    // previous project.
    QVERIFY(Project::createProjectFolder(name));
    projectFile = Project::projectFilePathFor(name);
    // Kept in step with projectFile: some calls take the file and others, such as
    // copyProjectorList(), the folder.
    projectDir = QFileInfo(projectFile).absolutePath();
}

QString TestProjectStore::writeRichProject()
{
    // Replaces whatever the project file held, so a test can also call this half way to start
    // again from known content.
    writeAll(projectFile, kRichProject);
    return projectFile;
}

void TestProjectStore::createProjectFile_writesBareRoot()
{
    QVERIFY(Project::createProjectFile(projectFile));
    const QByteArray bytes = readAll(projectFile);
    // Checked as raw bytes because a parser would hide the blanks around "=" in the declaration.
    QVERIFY2(bytes.startsWith("<?xml version = \"1.0\" encoding = \"UTF-8\"?>\n<Beamdesk "), bytes.constData());
    const QDomElement root = parse(projectFile).documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("Beamdesk"));
    QCOMPARE(root.attribute("version"), QStringLiteral("1.0"));
    // The date and the time are separated by two blanks.
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d  \\d\\d:\\d\\d:\\d\\d$").match(root.attribute("date")).hasMatch());
    QVERIFY(!root.hasChildNodes());
    QVERIFY(projectFile.endsWith("/data/Project/Demo/Demo.bdk"));

    // 4 blanks per level once there is content.
    QVERIFY(Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "50"}}));
    // Covers nesting at three depths: Adjust at 4 blanks, the category at 8 and the setting at 12.
    QVERIFY2(readAll(projectFile).contains("\n    <Adjust ip=\"192.168.0.10\">\n        <Picture>\n"
                                           "            <Brightness>50</Brightness>\n        </Picture>\n    </Adjust>\n"),
             readAll(projectFile).constData());
}

void TestProjectStore::createProjectFile_existingOrMissingFolder()
{
    writeRichProject();
    const QByteArray before = readAll(projectFile);
    // An existing file counts as success and is left alone, so the call cannot reset a project by
    // accident.
    QVERIFY(Project::createProjectFile(projectFile));
    QCOMPARE(readAll(projectFile), before);

    const QString missing = dataDir + "/Project/Nowhere/Nowhere.bdk";
    // The file is not created without its folder, and the folder is not made on the way;
    // createProjectFolder() has to come first.
    QVERIFY(!Project::createProjectFile(missing));
    QVERIFY(!QFileInfo::exists(QFileInfo(missing).path()));
    QVERIFY(!Project::createProjectFile(QString()));
}

void TestProjectStore::touchVersionDate_restampsAndKeepsContent()
{
    writeRichProject();
    QVERIFY(Project::touchVersionDate(projectFile));
    const QDomDocument doc = parse(projectFile);
    // The rich project carries a fixed date in the past, so any new stamp differs from it.
    QVERIFY(doc.documentElement().attribute("date") != QLatin1String("2020-01-02  03:04:05"));
    QCOMPARE(doc.documentElement().attribute("version"), QStringLiteral("1.0"));
    QCOMPARE(doc.elementsByTagName("Adjust").size(), 2);
    QCOMPARE(doc.elementsByTagName("Schedule").size(), 1);
}

void TestProjectStore::touchVersionDate_createsMissingFile()
{
    QVERIFY(!QFileInfo::exists(projectFile));
    // Stamping a project whose file is absent creates it, in contrast to the setting writers,
    // which refuse.
    QVERIFY(Project::touchVersionDate(projectFile));
    QCOMPARE(parse(projectFile).documentElement().tagName(), QStringLiteral("Beamdesk"));
}

void TestProjectStore::projectFolderAndNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // The blank makes this one invalid, although folders with blanks can exist and can be deleted.
    QTest::newRow("plain") << "Hall A1" << false; // blank refused
    QTest::newRow("word") << "HallA1" << true;
    QTest::newRow("hidden-like") << ".hall" << true;
    QTest::newRow("dots inside") << "a..b" << true;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    // Names made up of dots alone are refused, while dots next to other characters are fine, as in
    // "a..b".
    QTest::newRow("three dots") << "..." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("parent escape") << "../x" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("empty") << "" << false;
}

void TestProjectStore::projectFolderAndNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(Project::isValidProjectName(name), valid);
    // Hidden entries are included, otherwise the folder ".hall" would not be counted.
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    const QStringList before = QDir(Project::projectRoot()).entryList(filter);
    QCOMPARE(Project::createProjectFolder(name), valid);
    const QStringList after = QDir(Project::projectRoot()).entryList(filter);
    if (valid) {
        QVERIFY(QFileInfo(Project::projectRoot() + "/" + name).isDir());
        QCOMPARE(after.size(), before.size() + 1);
    } else {
        QCOMPARE(after, before);
        // The project root is dataDir + "/Project", so this is where "../x" would have landed.
        QVERIFY(!QFileInfo::exists(dataDir + "/x"));
    }
}

void TestProjectStore::copyProjectorList_neverReplaces()
{
    QVERIFY(Project::copyProjectorList());
    QCOMPARE(readAll(projectDir + "/Projectors.csv"), readAll(appDir + "/Projectors.csv"));
    writeAll(projectDir + "/Projectors.csv", "mine\n");
    // The return value says whether a copy was made: false for a list already there, as for an
    // empty projectDir.
    QVERIFY(!Project::copyProjectorList());
    QCOMPARE(readAll(projectDir + "/Projectors.csv"), QByteArray("mine\n"));

    projectDir.clear();
    QVERIFY(!Project::copyProjectorList());
}

void TestProjectStore::adjust_saveAndLoad()
{
    QVERIFY(Project::createProjectFile(projectFile));
    QVERIFY(Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "50"},
                                              {"Picture", "Contrast", "40"},
                                              {"Color", "Red_Gain", "512"}}));
    // A second call changes one value in place and adds one.
    QVERIFY(Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "55"}, {"Color", "Blue_Gain", "500"}}));

    const auto map = Project::loadAdjustSettings(kIp, {"Brightness", "Red_Gain", "Blue_Gain", "Missing"});
    // For a known address each requested name gets an entry. One that was not found carries its
    // name with an empty category and value.
    QCOMPARE(map.size(), 4);
    QCOMPARE(map["Brightness"].category, QStringLiteral("Picture"));
    QCOMPARE(map["Brightness"].value, QStringLiteral("55"));
    QCOMPARE(map["Red_Gain"].value, QStringLiteral("512"));
    QCOMPARE(map["Blue_Gain"].category, QStringLiteral("Color"));
    QCOMPARE(map["Missing"].item, QStringLiteral("Missing"));
    QVERIFY(map["Missing"].category.isEmpty() && map["Missing"].value.isEmpty());

    const QDomDocument doc = parse(projectFile);
    QCOMPARE(doc.elementsByTagName("Adjust").size(), 1);
    // The second save found the existing Brightness and changed its text instead of adding
    // another.
    QCOMPARE(doc.elementsByTagName("Brightness").size(), 1);

    // An unknown address gives an empty map, which tells it apart from a known address without the
    // setting.
    QVERIFY(Project::loadAdjustSettings("10.9.9.9", {"Brightness"}).isEmpty());

    // A setting named as its category is the setting, not the category.
    QVERIFY(Project::saveAdjustSettings(kIp, {{"EdgeBlend", "EdgeBlend_WhiteLevelTop", "120"},
                                              {"EdgeBlend", "EdgeBlend", "1 [On]"}}));
    // The category element EdgeBlend holds a setting that is also called EdgeBlend. Searching by
    // tag name alone would meet the category first and return the text of everything inside it.
    const auto blend = Project::loadAdjustSettings(kIp, {"EdgeBlend", "EdgeBlend_WhiteLevelTop"});
    QCOMPARE(blend["EdgeBlend"].value, QStringLiteral("1 [On]"));
    QCOMPARE(blend["EdgeBlend"].category, QStringLiteral("EdgeBlend"));
    QCOMPARE(blend["EdgeBlend_WhiteLevelTop"].value, QStringLiteral("120"));
}

void TestProjectStore::adjust_rules()
{
    QVERIFY(Project::createProjectFile(projectFile));
    // Empty category skipped; an item given twice ends with the later value;
    // an empty value reads back empty.
    QVERIFY(Project::saveAdjustSettings(kIp, {{"", "Skipped", "1"},
                                              {"Picture", "Sharpness", "1"},
                                              {"Picture", "Sharpness", "2"},
                                              {"Picture", "Empty", ""}}));
    auto map = Project::loadAdjustSettings(kIp, {"Skipped", "Sharpness", "Empty"});
    QVERIFY(map["Skipped"].category.isEmpty());
    QCOMPARE(map["Sharpness"].value, QStringLiteral("2"));
    // An empty value still has a category, and this is how it differs from a setting that is not
    // there.
    QCOMPARE(map["Empty"].category, QStringLiteral("Picture"));
    QVERIFY(map["Empty"].value.isEmpty());

    // An empty list still adds the address.
    QVERIFY(Project::saveAdjustSettings("10.0.0.2", {}));
    QCOMPARE(parse(projectFile).elementsByTagName("Adjust").size(), 2);

    // An item present in two categories is answered from the first one.
    writeRichProject();
    // The address has Brightness 50 under Picture and 7 under Color; file order decides, so
    // Picture answers.
    map = Project::loadAdjustSettings(kIp, {"Brightness"});
    QCOMPARE(map["Brightness"].category, QStringLiteral("Picture"));
    QCOMPARE(map["Brightness"].value, QStringLiteral("50"));
    // The first "Adjust" with the address is the one written to.
    QVERIFY(Project::saveAdjustSettings("192.168.0.11", {{"Picture", "Brightness", "12"}}));
    QCOMPARE(Project::loadAdjustSettings("192.168.0.11", {"Brightness"})["Brightness"].value, QStringLiteral("12"));
    // Writing to the other projector must not spill over to this address, although both use the
    // same category and item.
    QCOMPARE(Project::loadAdjustSettings(kIp, {"Brightness"})["Brightness"].value, QStringLiteral("50"));
}

// The writers for settings, warp slots and masking need an existing file and do not create one.
// The readers answer with their neutral values: an empty map, slot 0 and false.
void TestProjectStore::adjust_missingFileCreatesNothing()
{
    QVERIFY(!Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "1"}}));
    QVERIFY(!Project::saveCustomWarpSlot({kIp, 1}));
    QVERIFY(!Project::saveMaskingProject(kIp, {{"CurrSlot", "1"}}));
    QVERIFY(!Project::saveMaskingSlotJson(kIp, 1, {{"StrJson", "{}"}}));
    QVERIFY(!QFileInfo::exists(projectFile));
    QVERIFY(Project::loadAdjustSettings(kIp, {"Brightness"}).isEmpty());
    QCOMPARE(Project::loadCustomWarpSlot(kIp), 0);
    QVERIFY(!Project::loadDownloadedFlag(kIp));
}

void TestProjectStore::loadAll_fileOrder()
{
    writeRichProject();
    // Takes a path instead of using the current project, so other project files can be read too.
    // The three results follow the file's order, and the other projector's Brightness of 11 is not
    // among them.
    const QList<AdjustItem> all = Project::loadAllAdjustSettings(projectFile, kIp);
    QCOMPARE(all.size(), 3);
    QCOMPARE(all[0].category + "/" + all[0].item + "=" + all[0].value, QStringLiteral("Picture/Brightness=50"));
    QCOMPARE(all[1].category + "/" + all[1].item + "=" + all[1].value, QStringLiteral("Picture/Contrast=40"));
    QCOMPARE(all[2].category + "/" + all[2].item + "=" + all[2].value, QStringLiteral("Color/Brightness=7"));
    QVERIFY(Project::loadAllAdjustSettings(projectFile, "10.1.1.1").isEmpty());
    // A missing file gives an empty list, the same as an address without settings.
    QVERIFY(Project::loadAllAdjustSettings(projectFile + ".missing", kIp).isEmpty());
}

void TestProjectStore::customWarpSlot_lastMatchReplacedFirstMatchRead()
{
    writeRichProject();
    QCOMPARE(Project::loadCustomWarpSlot(kIp), 1); // the first match is read
    // The rich project has two CustomWarp elements for this address, slots 1 and 2. Reading took
    // the first, but saving replaces the last, so the file keeps two elements and the second now
    // says 0.
    QVERIFY(Project::saveCustomWarpSlot({kIp, 0}));
    QDomDocument doc = parse(projectFile);
    // The last match was replaced in place; its extra content is gone.
    QCOMPARE(doc.elementsByTagName("CustomWarp").size(), 2);
    QCOMPARE(doc.elementsByTagName("Extra").size(), 0);
    QCOMPARE(doc.elementsByTagName("CurrSlot").item(1).toElement().attribute("slot"), QStringLiteral("0"));
    // The neighbour after the replaced element is still the Projector, so it was exchanged in
    // place and not moved to the end.
    QCOMPARE(doc.elementsByTagName("CustomWarp").item(1).nextSiblingElement().tagName(), QStringLiteral("Projector"));

    // A new address: stored twice, one element with the last slot.
    QVERIFY(Project::saveCustomWarpSlot({"10.0.0.5", 1}));
    // Saving again for the same address replaces its one element: the two from the rich project
    // plus this one make three.
    QVERIFY(Project::saveCustomWarpSlot({"10.0.0.5", 2}));
    doc = parse(projectFile);
    QCOMPARE(doc.elementsByTagName("CustomWarp").size(), 3);
    QCOMPARE(Project::loadCustomWarpSlot("10.0.0.5"), 2);
    QCOMPARE(Project::loadCustomWarpSlot("10.0.0.6"), 0);

    // A memory the projector does not have reads as none.
    for (const char *stored : {"7", "-1", "3"}) {
        // Writes slot 1 again in each round so that the text replaced below is present. That
        // replacement also hits the first element of the other address, which does no harm because
        // just this address is read afterwards.
        QVERIFY(Project::saveCustomWarpSlot({"10.0.0.7", 1}));
        QByteArray bytes = readAll(projectFile);
        bytes.replace("<CurrSlot slot=\"1\"/>", QByteArray("<CurrSlot slot=\"") + stored + "\"/>");
        writeAll(projectFile, bytes);
        // Slots 1 and 2 read back above, while 7, -1 and 3 all come back as 0.
        QCOMPARE(Project::loadCustomWarpSlot("10.0.0.7"), 0);
    }
}

void TestProjectStore::surfaceMesh_createsFileAndReplacesInPlace()
{
    SurfaceMeshInfo mesh;
    mesh.ip = kIp;
    mesh.slot = 1;
    mesh.dctType = 0;
    mesh.rows = 9;
    mesh.columns = 9;
    mesh.width = 1920;
    mesh.height = 1200;
    mesh.type = "flat";
    mesh.dctHead = "H0";
    mesh.dctData = "1 2 3\n4 5 6";
    mesh.coordinate = "0,0;1,1";
    QVERIFY(!QFileInfo::exists(projectFile));
    // Unlike the setting writers, this one creates the project file when it is missing.
    QVERIFY(Project::saveSurfaceMesh(mesh));

    mesh.dctType = 1;
    QVERIFY(Project::saveSurfaceMesh(mesh)); // another DCT type: a second element
    // Adds an element after the two meshes. If a later save removed its mesh and appended it
    // again, Adjust would no longer be the last child.
    QVERIFY(Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "1"}}));
    mesh.dctType = 0;
    mesh.type = "curve";
    // The address and the DCT type match the first mesh, so "curve" replaces "flat" there and the
    // count stays at two.
    QVERIFY(Project::saveSurfaceMesh(mesh)); // same key: replaced in place

    const QDomDocument doc = parse(projectFile);
    const QDomNodeList meshes = doc.elementsByTagName("SurfaceMesh");
    QCOMPARE(meshes.size(), 2);
    const QDomElement first = meshes.item(0).toElement();
    QCOMPARE(first.attribute("version"), QStringLiteral("2.0"));
    QCOMPARE(first.attribute("dct_type"), QStringLiteral("0"));
    QCOMPARE(first.firstChildElement("ScreenGeo").attribute("type"), QStringLiteral("curve"));
    QCOMPARE(first.firstChildElement("ScreenGeo").attribute("width"), QStringLiteral("1920"));
    QCOMPARE(first.firstChildElement("Grids").attribute("rows"), QStringLiteral("9"));
    // The data contains a line break, which has to come back as it was stored.
    QCOMPARE(first.firstChildElement("DCT_Data").text(), mesh.dctData);
    QStringList order;
    for (QDomElement e = first.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        order << e.tagName();
    // The children are expected in this fixed order, also after a replacement.
    QCOMPARE(order, QStringList({"ScreenGeo", "Grids", "DCT_Head", "DCT_Data", "Coordinate"}));
    QCOMPARE(doc.documentElement().lastChildElement().tagName(), QStringLiteral("Adjust"));
}

void TestProjectStore::masking_roundTrip()
{
    QVERIFY(Project::createProjectFile(projectFile));
    // Contains the characters <, > and &, which must be escaped in XML text and restored on
    // reading.
    const QString json = R"({"edges":[1,2],"name":"a<b>&c"})";
    QVERIFY(Project::saveMaskingProject(kIp, {{"CurrSlot", "2"}}));
    QVERIFY(Project::saveMaskingSlotJson(kIp, 1, {{"StrJson", json}}));
    QVERIFY(Project::saveMaskingSlotJson(kIp, 2, {{"StrJson", "second"}}));
    // Same address and slot as before: the text is replaced. The added trailing blank shows both
    // that the new text won and that blanks at the end are kept.
    QVERIFY(Project::saveMaskingSlotJson(kIp, 1, {{"StrJson", json + " "}}));
    QCOMPARE(Project::loadMaskingProject(kIp, "CurrSlot"), QStringLiteral("2"));
    // The slot is a number when saving and a string when loading.
    QCOMPARE(Project::loadMaskingSlotJson(kIp, "1", "StrJson"), json + " ");
    QCOMPARE(Project::loadMaskingSlotJson(kIp, "2", "StrJson"), QStringLiteral("second"));
    QVERIFY(Project::loadMaskingSlotJson(kIp, "3", "StrJson").isEmpty());
    QVERIFY(Project::loadMaskingProject("10.0.0.1", "CurrSlot").isEmpty());

    const QDomDocument doc = parse(projectFile);
    // One Masking element per address holds the project values and the slots together, whichever
    // was saved first.
    QCOMPARE(doc.elementsByTagName("Masking").size(), 1);
    QCOMPARE(doc.elementsByTagName("MaskingSlot").size(), 2);
    QCOMPARE(doc.elementsByTagName("MaskingProj").item(0).parentNode().nodeName(), QStringLiteral("Masking"));
}

void TestProjectStore::downloadedFlag()
{
    writeRichProject();
    QVERIFY(Project::loadDownloadedFlag(kIp));
    QVERIFY(!Project::loadDownloadedFlag("192.168.0.11"));
    // An address without a record reads as not downloaded, the same as a stored 0.
    QVERIFY(!Project::loadDownloadedFlag("192.168.0.12"));
}

void TestProjectStore::emptyAddressMatchesMissingAttribute()
{
    writeAll(projectFile, "<Beamdesk><Adjust><Picture><Gamma>2.2</Gamma></Picture></Adjust></Beamdesk>");
    // QDom returns an empty string for an attribute that is not there, so an empty address finds
    // an Adjust without "ip".
    QCOMPARE(Project::loadAdjustSettings("", {"Gamma"})["Gamma"].value, QStringLiteral("2.2"));
}

// Takes the text of elements that no writer here deals with, runs each kind of writer over the
// file and compares. The writers share one file, so dropping content they do not recognise would
// lose other parts of the project.
void TestProjectStore::unknownElementsSurviveEveryWriter()
{
    writeRichProject();
    const QDomDocument before = parse(projectFile);
    const QString group = elementXml(before, "Group");
    const QString schedule = elementXml(before, "Schedule");
    const QString future = elementXml(before, "Future");
    // The first Adjust belongs to the other projector and must not change when this address is
    // saved.
    const QString other = elementXml(before, "Adjust", 0);

    SurfaceMeshInfo mesh;
    mesh.ip = kIp;
    QVERIFY(Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "1"}}));
    QVERIFY(Project::saveCustomWarpSlot({kIp, 2}));
    QVERIFY(Project::saveSurfaceMesh(mesh));
    QVERIFY(Project::saveMaskingProject(kIp, {{"CurrSlot", "1"}}));
    QVERIFY(Project::saveMaskingSlotJson(kIp, 1, {{"StrJson", "{}"}}));
    QVERIFY(Project::touchVersionDate(projectFile));

    const QDomDocument after = parse(projectFile);
    QCOMPARE(elementXml(after, "Group"), group);
    QCOMPARE(elementXml(after, "Schedule"), schedule);
    QCOMPARE(elementXml(after, "Future"), future);
    QCOMPARE(elementXml(after, "Adjust", 0), other);
    QVERIFY(readAll(projectFile).contains("<!-- kept comment -->"));
    // The order of the existing children is kept as well, not just their content.
    QCOMPARE(after.documentElement().firstChildElement().tagName(), QStringLiteral("Group"));
}

// Categories and items become element names, yet XML names cannot start with a digit or contain a
// slash, a blank or markup. These rows need an encoding that can be undone without loss.
void TestProjectStore::oddNames_roundTrip_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("item");
    QTest::newRow("3D") << "3D" << "C3D_Format";
    QTest::newRow("slash") << "In/Out" << "A/B";
    QTest::newRow("ampersand plus") << "R&D" << "a+b";
    QTest::newRow("leading digit item") << "Picture" << "1st_Value";
    QTest::newRow("blank") << "Edge Blend" << "Black Level";
    QTest::newRow("markup") << "<x>" << "\"q\"'";
    // Already looks like an encoded name. It must come back as typed and not be decoded into other
    // characters.
    QTest::newRow("escape look-alike") << "a_x0041_b" << "_x0020_";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Größe") << QString::fromUtf8("亮度");
}

void TestProjectStore::oddNames_roundTrip()
{
    QFETCH(QString, category);
    QFETCH(QString, item);
    writeRichProject();
    QVERIFY(Project::saveAdjustSettings(kIp, {{category, item, "v1"}}));
    // The second save has to find the element made by the first. If the name were encoded
    // differently, or compared without decoding, a second element would appear and the count below
    // would be 2.
    QVERIFY(Project::saveAdjustSettings(kIp, {{category, item, "v2"}, {"Picture", "Later", "x"}}));

    QDomDocument doc;
    QFile f(projectFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString error;
    // A plain QDom parse, with its error text as the failure message, shows that the encoded name
    // is valid XML by itself.
    QVERIFY2(doc.setContent(&f, &error), qPrintable(error));

    const auto map = Project::loadAdjustSettings(kIp, {item, "Later"});
    QCOMPARE(map[item].category, category);
    QCOMPARE(map[item].value, QStringLiteral("v2"));
    // "Later" goes into the same save as the odd name, so that one cannot push out the other.
    QCOMPARE(map["Later"].value, QStringLiteral("x"));
    // Walks the decoded names, the opposite direction to the lookup by name above.
    const QList<AdjustItem> all = Project::loadAllAdjustSettings(projectFile, kIp);
    int found = 0;
    for (const AdjustItem &a : all) {
        if (a.category == category && a.item == item) {
            QCOMPARE(a.value, QStringLiteral("v2"));
            ++found;
        }
    }
    QCOMPARE(found, 1);

    // The masking writers turn keys into element names too and have to follow the same encoding.
    QVERIFY(Project::saveMaskingProject(kIp, {{item, "m"}}));
    QCOMPARE(Project::loadMaskingProject(kIp, item), QStringLiteral("m"));
    QVERIFY(Project::saveMaskingSlotJson(kIp, 1, {{category, "s"}}));
    QCOMPARE(Project::loadMaskingSlotJson(kIp, "1", category), QStringLiteral("s"));
}

void TestProjectStore::awkwardNames_storedOrRefused_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("stored");
    // Line breaks and tabs are not allowed in an element name either, so these rows depend on
    // being escaped. Names made of nothing but a line break must not be taken for empty.
    QTest::newRow("line break in the category") << "Picture\nMain" << "Level_A" << true;
    QTest::newRow("CR LF in the category") << "A\r\nB" << "Level_B" << true;
    QTest::newRow("category of a line break alone") << "\n" << "Level_C" << true;
    QTest::newRow("category of a CR alone") << "\r" << "Level_D" << true;
    QTest::newRow("category ending in a line break") << "Picture\n" << "Level_E" << true;
    QTest::newRow("tab in the item") << "Picture" << "Gain\tRed" << true;
    QTest::newRow("line break in the item") << "Picture" << "Gain\nRed" << true;
    // No element can stand for an empty name: refused with a reason.
    QTest::newRow("empty item") << "Picture" << "" << false;
}

// A setting is either stored so that it reads back, or refused with a reason
// and the file left as it was; never reported as stored while lost.
void TestProjectStore::awkwardNames_storedOrRefused()
{
    QFETCH(QString, category);
    QFETCH(QString, item);
    QFETCH(bool, stored);
    writeRichProject();
    const QByteArray before = readAll(projectFile);
    // The odd setting travels with an ordinary one. When it is refused, Sharpness must not be
    // written either: a save takes the whole list or leaves the file as it was.
    const bool saved = Project::saveAdjustSettings(kIp, {{"Picture", "Sharpness", "3"}, {category, item, "7"}});
    QCOMPARE(saved, stored);
    if (!stored) {
        // lastError() is where the caller finds the reason for a false result.
        QVERIFY2(!Project::lastError().isEmpty(), "no reason given");
        QCOMPARE(readAll(projectFile), before);
        return;
    }
    // Checked in two ways: the full listing proves the decoded names, the lookup below proves that
    // the name can be asked for again.
    const QList<AdjustItem> all = Project::loadAllAdjustSettings(projectFile, kIp);
    bool found = false;
    for (const AdjustItem &a : all)
        found = found || (a.category == category && a.item == item && a.value == QLatin1String("7"));
    QVERIFY(found);
    const auto map = Project::loadAdjustSettings(kIp, {item});
    QCOMPARE(map[item].category, category);
    QCOMPARE(map[item].value, QStringLiteral("7"));
}

void TestProjectStore::otherDeclaredEncoding_opensAfterEverySave_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("text");
    // Each text uses characters that its encoding can hold, but whose bytes differ from UTF-8, so
    // a wrong encoding on either side garbles it or breaks the parse.
    QTest::newRow("CP949") << QByteArray("CP949") << QString::fromUtf8("강당 왼쪽");
    QTest::newRow("GBK") << QByteArray("GBK") << QString::fromUtf8("左侧投影机");
    QTest::newRow("windows-1252") << QByteArray("windows-1252") << QString::fromUtf8("Bühne größer");
}

// A file that declares another encoding opens, and still opens with its
// text intact after every save (which used to write UTF-8 bytes under the
// old declaration).
void TestProjectStore::otherDeclaredEncoding_opensAfterEverySave()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QString, text);
    QTextCodec *codec = QTextCodec::codecForName(encoding);
    QVERIFY(codec);
    // Builds the bytes by hand so that the declaration and the encoded text agree. The other parts
    // are ASCII, which looks the same in these encodings.
    const QByteArray file = "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<Beamdesk version=\"1.0\">\n"
                            "    <Adjust ip=\"" + QByteArray(kIp) + "\">\n        <Picture>\n            <Name>"
                            + codec->fromUnicode(text) + "</Name>\n        </Picture>\n    </Adjust>\n</Beamdesk>\n";
    writeAll(projectFile, file);
    QCOMPARE(Project::loadAdjustSettings(kIp, {"Name"})["Name"].value, text);
    // Repeated because a save that mixes up encodings does its damage unseen: the next read is
    // what fails, and a second round would then start from spoiled text.
    for (int round = 1; round <= 3; ++round) {
        QVERIFY2(Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", QString::number(round)},
                                                   {"Picture", "Label", text + QString::number(round)}}),
                 qPrintable(Project::lastError()));
        QString problem;
        // Checks the bytes on disk, not a document that may still be held in memory.
        QVERIFY2(Project::checkDocument(readAll(projectFile), &problem), qPrintable(problem));
        const auto map = Project::loadAdjustSettings(kIp, {"Name", "Brightness", "Label"});
        // "Name" was never saved here, so it shows that untouched text survives, while "Label"
        // does the same for newly added text.
        QCOMPARE(map["Name"].value, text);
        QCOMPARE(map["Brightness"].value, QString::number(round));
        QCOMPARE(map["Label"].value, text + QString::number(round));
    }
    // Other readers agree: the file keeps its declared encoding, and its
    // text is in that encoding.
    const QByteArray written = readAll(projectFile);
    QDomDocument doc;
    // Given as bytes, so QDom picks the decoder from the declaration as another program would.
    QVERIFY(doc.setContent(written));
    QCOMPARE(doc.elementsByTagName("Name").item(0).toElement().text(), text);
    QVERIFY2(written.left(written.indexOf('\n')).contains(encoding), written.left(80).constData());
    // Looks for the encoded bytes themselves; a file rewritten in UTF-8 would fail here although
    // it could be read.
    QVERIFY(written.contains(codec->fromUnicode(text)));
}

void TestProjectStore::unparsableFile_clearErrorNothingOverwritten()
{
    // Adjust is opened on the third line of this text and never closed, so the parser stumbles
    // over the closing Beamdesk on the fourth. That is the position the message has to name.
    const QByteArray broken = "<?xml version=\"1.0\"?>\n<Beamdesk>\n    <Adjust ip=\"1\">\n</Beamdesk>\n";
    writeAll(projectFile, broken);
    QVERIFY(!Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "1"}}));
    QVERIFY2(Project::lastError().contains("not valid XML") && Project::lastError().contains("line 4"),
             qPrintable(Project::lastError()));
    // The message names the file as well, so the user knows which project is damaged.
    QVERIFY(Project::lastError().contains(projectFile));
    QVERIFY(!Project::saveCustomWarpSlot({kIp, 1}));
    // saveSurfaceMesh() and touchVersionDate() create a missing file, so they in particular must
    // tell "damaged" from "missing" and not start afresh over it.
    QVERIFY(!Project::saveSurfaceMesh(SurfaceMeshInfo{}));
    QVERIFY(!Project::saveMaskingProject(kIp, {{"CurrSlot", "1"}}));
    QVERIFY(!Project::touchVersionDate(projectFile));
    QVERIFY(Project::loadAdjustSettings(kIp, {"Brightness"}).isEmpty());
    QVERIFY(Project::loadMaskingProject(kIp, "CurrSlot").isEmpty());
    // Compared after the whole series, so none of the refused writers changed a byte.
    QCOMPARE(readAll(projectFile), broken);
}

void TestProjectStore::deepDocument_refusedBeforeTheDom_data()
{
    QTest::addColumn<int>("levels"); // elements nested, the root included
    QTest::addColumn<bool>("accepted");
    QTest::newRow("12000 levels") << 12000 << false;
    // The rows on either side of MaxElementDepth fix the bound itself as still accepted.
    QTest::newRow("one over the bound") << Project::MaxElementDepth + 1 << false;
    QTest::newRow("at the bound") << Project::MaxElementDepth << true;
    QTest::newRow("usual") << 4 << true;
}

// A document nested deeper than the bound is refused by the check every read
// goes through, with a clear error, before the recursive DOM sees it; the
// file is never overwritten.
void TestProjectStore::deepDocument_refusedBeforeTheDom()
{
    QFETCH(int, levels);
    QFETCH(bool, accepted);
    // The root is the first level, so the loops add levels - 1 elements: for 4 levels that is
    // three nested "a" inside Beamdesk.
    QByteArray deep = "<?xml version=\"1.0\"?>\n<Beamdesk>";
    for (int i = 1; i < levels; ++i)
        deep += "<a>";
    for (int i = 1; i < levels; ++i)
        deep += "</a>";
    deep += "</Beamdesk>\n";
    QString problem;
    QCOMPARE(Project::checkDocument(deep, &problem), accepted);
    writeAll(projectFile, deep);
    QCOMPARE(Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "1"}}), accepted);
    // One name is asked for, so an accepted file gives one entry and a refused one an empty map.
    QCOMPARE(Project::loadAdjustSettings(kIp, {"Brightness"}).size(), accepted ? 1 : 0);
    if (accepted) {
        QVERIFY(problem.isEmpty());
        const QByteArray saved = readAll(projectFile);
        // The innermost "a" has no content and is written in the short form. With 4 levels that
        // makes two "<a>" and one "<a/>", together 3.
        QCOMPARE(saved.count("<a>") + saved.count("<a/>"), levels - 1); // the innermost one is written empty
        return;
    }
    // The text names the bound, so the reason can be told from an ordinary syntax error.
    QVERIFY2(problem.contains(QStringLiteral("deeper than %1").arg(Project::MaxElementDepth)), qPrintable(problem));
    QVERIFY2(Project::lastError().contains("not valid XML") && Project::lastError().contains(projectFile),
             qPrintable(Project::lastError()));
    QVERIFY(!Project::touchVersionDate(projectFile));
    QVERIFY(!Project::saveMaskingProject(kIp, {{"CurrSlot", "1"}}));
    QCOMPARE(readAll(projectFile), deep);
}

// A name whose element name is longer than the reader takes: the save is
// refused with a clear error, the file stays as it was; a name at the limit
// is stored and read back.
void TestProjectStore::overlongName_refusedFileUnchanged()
{
    QVERIFY(Project::createProjectFile(projectFile));
    QVERIFY(Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "1"}}));
    const QByteArray before = readAll(projectFile);
    // The letter "n" needs no encoding, so the element name is exactly as long as the setting
    // name.
    const QString atLimit = QString(XmlElementName::MaxLength, QLatin1Char('n'));
    // Encoded this gives 586 * 7 = 4102 characters, though the name itself is far shorter: the
    // limit applies to the encoded form.
    const QString over = QString(586, QLatin1Char('/')); // each "/" becomes seven characters
    QVERIFY(XmlElementName::encode(over).size() > XmlElementName::MaxLength);
    QVERIFY(!Project::saveAdjustSettings(kIp, {{"Picture", over, "2"}}));
    QVERIFY2(Project::lastError().contains("left unchanged"), qPrintable(Project::lastError()));
    // The earlier project content, Brightness included, is still there byte for byte.
    QCOMPARE(readAll(projectFile), before);
    QVERIFY(Project::saveAdjustSettings(kIp, {{"Picture", atLimit, "3"}}));
    QCOMPARE(Project::loadAdjustSettings(kIp, {atLimit}).value(atLimit).value, QStringLiteral("3"));
}

void TestProjectStore::unwritableDocument_notWritten()
{
    writeRichProject();
    const QByteArray before = readAll(projectFile);
    // A control character cannot stand in an XML document.
    QVERIFY(!Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", QString("a") + QChar(1)}}));
    QVERIFY(!Project::lastError().isEmpty());
    QCOMPARE(readAll(projectFile), before);
    QVERIFY(Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "ok"}}));
    // A save that succeeds clears the previous error, so callers may read lastError() after each
    // call.
    QVERIFY(Project::lastError().isEmpty());
}

void TestProjectStore::failedWritePartWay_keepsPreviousFile()
{
    QVERIFY(Project::createProjectFile(projectFile));
    QList<AdjustItem> items;
    for (int i = 0; i < 300; ++i)
        items.append({"Picture", QStringLiteral("Item%1").arg(i), QString(20, QLatin1Char('x'))});
    QVERIFY(Project::saveAdjustSettings(kIp, items));
    const QByteArray before = readAll(projectFile);
    // Makes sure the file is large enough for the next write to be cut off well into its content
    // and not at the very start.
    QVERIFY(before.size() > 8000);

    items.append({"Picture", "OneMore", QString(4000, QLatin1Char('y'))});
    {
        // Leaves room for 1000 more bytes while the new value alone needs 4000, so the write
        // begins and then fails part way.
        FileSizeLimit limit(before.size() + 1000);
        QVERIFY(limit.active());
        QVERIFY(!Project::saveAdjustSettings(kIp, items));
    }
    QCOMPARE(readAll(projectFile), before);
    QVERIFY(Project::lastError().contains(projectFile));
    // No temporary file left behind.
    const QStringList entries = QDir(projectDir).entryList(QDir::Files);
    // The project file is the sole entry, which rules out a leftover from the interrupted write.
    QCOMPARE(entries, QStringList{"Demo.bdk"});
    // The same list goes through once the limit is gone, so the failure left no lasting state that
    // blocks later saves.
    QVERIFY(Project::saveAdjustSettings(kIp, items));
}

// A change of the current project that its file cannot take is kept: later
// reads and changes build on it, a copy ("Save as") carries it, the first
// write that succeeds puts everything in the file, and a change given up
// leaves what the file holds.
void TestProjectStore::failedWrite_changeKeptUntilWritten()
{
    QVERIFY(Project::createProjectFile(projectFile));
    // Large enough that a write goes past the file's write buffer, where the
    // file-size limit stops it.
    QList<AdjustItem> items;
    // With Brightness added below, the list holds 401 settings; the counts further down build on
    // that number.
    for (int i = 0; i < 400; ++i)
        items.append({"Picture", QStringLiteral("Item%1").arg(i), QString(20, QLatin1Char('x'))});
    items.append({"Picture", "Brightness", "10"});
    QVERIFY(Project::saveAdjustSettings(kIp, items));
    const QByteArray before = readAll(projectFile);
    QVERIFY(before.size() > 16384);
    // Both spies are set up before the first failing save, so they see each signal from the start.
    QSignalSpy kept(Project::events(), &ProjectEvents::writeKept);
    QSignalSpy unsaved(Project::events(), &ProjectEvents::unsavedChanged);
    {
        FileSizeLimit limit(before.size() + 1000);
        QVERIFY(limit.active());
        // 5000 characters against 1000 spare bytes: the write fails, but the changed document is
        // kept because this is the current project.
        QVERIFY(!Project::saveAdjustSettings(kIp, {{"Picture", "Contrast", QString(5000, QLatin1Char('c'))}}));
        QVERIFY(Project::lastWriteKept());
        // Replacing 10 with 11 would not make the file any longer. It fails because the kept
        // Contrast is written along with it, which shows that the second change builds on the
        // first.
        QVERIFY(!Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "11"}}));
    }
    QCOMPARE(readAll(projectFile), before);
    QVERIFY(Project::hasUnsavedChanges(projectFile));
    // writeKept comes once for each failed save, whereas unsavedChanged comes just when the state
    // flips, hence 2 and 1.
    QCOMPARE(kept.size(), 2);
    QCOMPARE(unsaved.size(), 1);
    // The second argument of the signal is the new state: true when changes are waiting, false
    // once they have been written.
    QCOMPARE(unsaved.first().value(1).toBool(), true);
    const auto map = Project::loadAdjustSettings(kIp, {"Brightness", "Contrast"});
    // Reading answers from the kept document; the file still says 10, as the byte comparison above
    // shows.
    QCOMPARE(map.value("Brightness").value, QStringLiteral("11"));
    QCOMPARE(map.value("Contrast").value, QString(5000, QLatin1Char('c')));

    // Saved under another name: the copy holds both changes.
    const QString other = Project::projectFilePathFor(QStringLiteral("Other"));
    QVERIFY(Project::createProjectFolder(QStringLiteral("Other")));
    QVERIFY(Project::copyProject(projectFile, other));
    // 401 settings plus the new Contrast; Brightness was changed and not added, so it does not
    // count again.
    QCOMPARE(Project::loadAllAdjustSettings(other, kIp).size(), items.size() + 1);
    QVERIFY(!Project::hasUnsavedChanges(other));

    // The next write that succeeds puts all of it in the file.
    QVERIFY(Project::saveAdjustSettings(kIp, {{"Picture", "Sharpness", "3"}}));
    QVERIFY(!Project::hasUnsavedChanges(projectFile));
    QCOMPARE(unsaved.size(), 2);
    QCOMPARE(unsaved.last().value(1).toBool(), false);
    // Contrast and Sharpness are the two additions to the list saved at the start.
    QCOMPARE(Project::loadAllAdjustSettings(projectFile, kIp).size(), items.size() + 2);
    // Looks at the raw bytes, so that a value still held in memory cannot pass for a written one.
    QVERIFY(readAll(projectFile).contains(">11<"));

    // A kept change given up: the file is what the project is again.
    const QByteArray written = readAll(projectFile);
    {
        FileSizeLimit limit(written.size() + 1000);
        QVERIFY(limit.active());
        QVERIFY(!Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", QString(5000, QLatin1Char('b'))}}));
    }
    Project::discardUnsavedChanges(projectFile);
    QVERIFY(!Project::hasUnsavedChanges(projectFile));
    // Back to the last written value, with the 5000 characters given up.
    QCOMPARE(Project::loadAdjustSettings(kIp, {"Brightness"}).value("Brightness").value, QStringLiteral("11"));

    // A file other than the current project keeps nothing.
    {
        // The copy holds some 400 settings and is well over 1000 bytes, so even a new date stamp
        // cannot be written.
        FileSizeLimit limit(1000);
        QVERIFY(limit.active());
        // Keeping changes is meant for the current project; for another file the caller gets the
        // failure and nothing is held back.
        QVERIFY(!Project::touchVersionDate(other));
    }
    QVERIFY(!Project::hasUnsavedChanges(other));
}

void TestProjectStore::readOnlyFolder_keepsPreviousFile()
{
    if (isRoot())
        QSKIP("read-only folders do not stop root; the file-size limit test covers failed writes");
    QVERIFY(Project::createProjectFile(projectFile));
    const QByteArray before = readAll(projectFile);
    // Takes away write permission on the folder, not on the file. New files can then not be
    // created in it, while the project file itself keeps its own permissions.
    QFile::setPermissions(projectDir, QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = Project::saveAdjustSettings(kIp, {{"Picture", "Brightness", "1"}});
    // Restored before any check. A failing QVERIFY returns at once, and the temporary folder could
    // then not be cleared away.
    QFile::setPermissions(projectDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    QCOMPARE(readAll(projectFile), before);
}

// Has a parser other than Qt's judge the files, so that a mistake Qt makes both when writing and
// when reading does not go unnoticed.
void TestProjectStore::xmllintAcceptsWrittenFiles()
{
    const QString xmllint = QStringLiteral("/usr/bin/xmllint");
    if (!QFileInfo(xmllint).isExecutable())
        QSKIP("xmllint is not installed");
    QStringList files;
    // Pairs of category and item whose names all need encoding or care: a leading digit, a slash,
    // markup, a sign alone, non-ASCII letters and an escape look-alike.
    const QList<QPair<QString, QString>> names = {
        {"3D", "3D_Mode"}, {"a/b", "&x"}, {"+", "1"}, {QString::fromUtf8("Größe"), "a_x0041_"}};
    int n = 0;
    for (const auto &name : names) {
        // A project of its own for each pair, numbered from Lint0, so that the files can be handed
        // over together at the end.
        useProject(QStringLiteral("Lint%1").arg(n++));
        QVERIFY(Project::createProjectFile(projectFile));
        QVERIFY(Project::saveAdjustSettings(kIp, {{name.first, name.second, "<v&>"}}));
        // Here the odd name serves as a masking key and its value holds both quotes and markup.
        QVERIFY(Project::saveMaskingSlotJson(kIp, 1, {{name.second, R"({"a":"<b>"})"}}));
        SurfaceMeshInfo mesh;
        mesh.ip = kIp;
        mesh.dctData = "1\n2";
        QVERIFY(Project::saveSurfaceMesh(mesh));
        files << projectFile;
    }
    writeRichProject();
    QVERIFY(Project::touchVersionDate(projectFile));
    files << projectFile;

    QProcess lint;
    // With --noout xmllint parses the files and prints just its errors; one run takes them all.
    lint.start(xmllint, QStringList{"--noout"} + files);
    QVERIFY(lint.waitForFinished(30000));
    // A crash is told apart from a bad file, and the error output shows which file and place
    // failed.
    QVERIFY2(lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0,
             lint.readAllStandardError().constData());
}

void TestProjectStore::replaceProject_replacesFileAndList()
{
    // The current project, whose list is to be carried over.
    writeAll(projectDir + "/Projectors.csv", "current list\n");
    // Remembers the list's path now, because useProject() below moves projectDir to the target.
    const QString sourceList = projectDir + "/Projectors.csv";

    // The existing target project with settings and a list of its own.
    useProject(QStringLiteral("Target"));
    writeRichProject();
    writeAll(projectDir + "/Projectors.csv", "old list\n");
    writeAll(projectDir + "/UserMapping.json", "{}\n");

    // Takes the list by path, so the source does not have to be the current project at the time of
    // the call.
    QVERIFY(Project::replaceProject(projectFile, sourceList));
    const QDomDocument doc = parse(projectFile);
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("Beamdesk"));
    // The target is reset to a bare root with a new date; the settings of the rich project must
    // not linger.
    QVERIFY(!doc.documentElement().hasChildNodes());
    QVERIFY(doc.documentElement().attribute("date") != QLatin1String("2020-01-02  03:04:05"));
    QCOMPARE(readAll(projectDir + "/Projectors.csv"), QByteArray("current list\n"));
    // The list is copied and not moved, so the source project keeps its own.
    QCOMPARE(readAll(sourceList), QByteArray("current list\n"));

    // Without a list to carry over, the target keeps none of its old one.
    QVERIFY(Project::replaceProject(projectFile, m_tmp->filePath("none.csv")));
    // The old list goes even when there is no replacement, since it would describe the projectors
    // of the project that was overwritten.
    QVERIFY(!QFileInfo::exists(projectDir + "/Projectors.csv"));
}

// Uses "a" next to "ab" so that a match by prefix would show up as a missing neighbour. The root
// and the Demo folder from init() have to stay as well.
void TestProjectStore::deleteProject_removesExactlyOneFolder()
{
    useProject(QStringLiteral("a"));
    QVERIFY(Project::createProjectFile(projectFile));
    writeAll(projectDir + "/Projectors.csv", "x\n");
    useProject(QStringLiteral("ab"));
    QVERIFY(Project::createProjectFile(projectFile));

    QString error;
    QVERIFY(Project::deleteProject(Project::projectFilePathFor("a"), &error));
    QVERIFY(!QFileInfo::exists(Project::projectRoot() + "/a"));
    QVERIFY(QFileInfo::exists(Project::projectFilePathFor("ab")));
    QVERIFY(QFileInfo::exists(Project::projectRoot() + "/Demo"));
    QVERIFY(QFileInfo(Project::projectRoot()).isDir());
    // A folder made by hand with a name the dialogs would refuse.
    const QString spaced = Project::projectRoot() + "/Old Hall/Old Hall.bdk";
    QDir().mkpath(QFileInfo(spaced).path());
    writeAll(spaced, "<Beamdesk/>");
    QVERIFY(Project::deleteProject(spaced, &error));
    QVERIFY(!QFileInfo::exists(Project::projectRoot() + "/Old Hall"));
    QVERIFY(QFileInfo::exists(Project::projectFilePathFor("ab")));

    // Already gone: still a success.
    QVERIFY(Project::deleteProject(Project::projectFilePathFor("a"), &error));
}

void TestProjectStore::deleteProject_strayFileAndOutsideRoot()
{
    // A project file lying directly in the project root, or in a folder of
    // another name: only the file goes.
    const QString inRoot = Project::projectRoot() + "/loose.bdk";
    writeAll(inRoot, "<Beamdesk/>");
    // deletionTarget() tells what would be removed. For a file directly in the root that is the
    // file itself, since its folder is the root of all projects.
    QCOMPARE(Project::deletionTarget(inRoot), QFileInfo(inRoot).absoluteFilePath());
    QVERIFY(Project::deleteProject(inRoot));
    QVERIFY(!QFileInfo::exists(inRoot));
    QVERIFY(QFileInfo(Project::projectRoot() + "/Demo").isDir());

    // Lies in the Demo folder under another name. The folder is removed as a whole just when it
    // carries the project's name; here the list next to the file must remain.
    const QString other = projectDir + "/Other.bdk";
    writeAll(other, "<Beamdesk/>");
    writeAll(projectDir + "/Projectors.csv", "x\n");
    QVERIFY(Project::deleteProject(other));
    QVERIFY(!QFileInfo::exists(other));
    QVERIFY(QFileInfo::exists(projectDir + "/Projectors.csv"));

    // Outside the project root nothing is removed.
    const QString outside = m_tmp->filePath("elsewhere/elsewhere.bdk");
    QDir().mkpath(QFileInfo(outside).path());
    writeAll(outside, "<Beamdesk/>");
    QString error;
    QVERIFY(!Project::deleteProject(outside, &error));
    QVERIFY(error.contains("not inside"));
    QVERIFY(QFileInfo::exists(outside));

    // "<root>/../Project.bdk"-like paths do not reach the data folder.
    const QString parentFile = dataDir + "/Project.bdk";
    writeAll(parentFile, "<Beamdesk/>");
    // As text this path starts with the project root, so a comparison of prefixes would let it
    // through; it has to be resolved first, and then it points to the data folder.
    QVERIFY(!Project::deleteProject(Project::projectRoot() + "/../Project.bdk"));
    QVERIFY(QFileInfo::exists(parentFile));
    QVERIFY(QFileInfo(Project::projectRoot()).isDir());
}

void TestProjectStore::deleteProject_doesNotFollowSymlinkedFolder()
{
    // Lies outside the project root and becomes reachable from inside it through the link made
    // below.
    const QString precious = m_tmp->filePath("precious");
    QDir().mkpath(precious);
    writeAll(precious + "/Link.bdk", "<Beamdesk/>");
    writeAll(precious + "/keep.txt", "keep");
    // The link and the file behind it are both called "Link", so the path has the shape of an
    // ordinary project that would be removed with its folder.
    QVERIFY(QFile::link(precious, Project::projectRoot() + "/Link"));

    QString error;
    // The return value is left open on purpose of the check: what counts is that the folder behind
    // the link keeps its content.
    Project::deleteProject(Project::projectFilePathFor("Link"), &error);
    QVERIFY(QFileInfo::exists(precious + "/keep.txt"));
}

void TestProjectStore::deleteProject_failureReported()
{
    if (isRoot())
        QSKIP("permissions do not stop root");
    QVERIFY(Project::createProjectFile(projectFile));
    const QString root = Project::projectRoot();
    // Removing a folder needs write permission on its parent, so the project root is the one to
    // lock.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    // The result is stored and the permissions are put back before the checks, for a failing check
    // would return and leave the root locked.
    const bool removed = Project::deleteProject(projectFile, &error);
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!removed);
    // The caller gets a reason along with false, as the dialog needs one to show.
    QVERIFY2(error.contains("Cannot remove"), qPrintable(error));
}

// No widget is used here, so the tests can run without a display.
QTEST_GUILESS_MAIN(TestProjectStore)
#include "tst_projectstore.moc"
