#include "common/globals.h"
#include "mainwindow/MainWindowGeometryHost.h"
#include "mainwindow/MainWindowProjectHost.h"
#include "mainwindow/mainwindow.h"
#include "projectors/ProjectorStatusCode.h"
#include "registry/ProjectorRegistry.h"
#include "../support/ProjectHostStandIn.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A row may run on past the Labels column: Smooth Picture gives 0 and 2 as its range and then Off,
// On and Auto in three fields.
const char kHeader[] = "Category,Function Name,OP Command,Value,Access,Minimum,Maximum,Labels\n";

// QVERIFY leaves the enclosing function with a plain return when it fails, so this helper has to
// return void. The folder must exist beforehand, since QFile creates the file but no directories.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// The main window's lookups over a real command table loaded from a fixture
// plug-in folder.
class TestMainWindowLookups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void catalogueValues();
    void resolutions();
    void activeResolutionFollowsState();
    void everyHostTellsTheSameState_data();
    void everyHostTellsTheSameState();
    void basicWarpReadAgainForFamilyOne_data();
    void basicWarpReadAgainForFamilyOne();
    void projectorMapAndProbe();
    void groupLayoutOfCurrentProject();
    void layoutEditButton();

private:
    QTemporaryDir mTemp;
    MainWindow *mWindow = nullptr;
    // Tests replace the callbacks in its played member to decide what the window is told; a
    // replaced callback stays in place until another test sets it.
    std::unique_ptr<ProjectHostStandIn> mHost;
};

void TestMainWindowLookups::initTestCase()
{
    QVERIFY(mTemp.isValid());
    // The folder globals point into the temporary directory before the window is built, so the
    // tables come from the fixtures and not from an installed program.
    appDir = mTemp.path() + "/app";
    dataDir = mTemp.path() + "/data";
    logDir = mTemp.path() + "/log";
    configDir = mTemp.path() + "/config";
    for (const QString &d : {appDir + "/pluginPJ", dataDir, logDir, configDir})
        QVERIFY(QDir().mkpath(d));
    // The native size of 3840x2400, Smooth Picture 2 and the 3840x2160 signal belong together:
    // they let the effective size stay at 3840x2400. The value 12abc is there to fail as a number.
    writeFile(appDir + "/pluginPJ/K4.csv", QByteArray(kHeader)
                                               + "Property,Model Name,model,K4,?,,\n"
                                                 "Property,Native Resolution Width,,3840,,,\n"
                                                 "Property,Native Resolution Height,,2400,,,\n"
                                                 "Status,Signal Format,sig,3840x2160@60Hz,?,,\n"
                                                 "Picture,Smooth Picture,smooth,2[Auto],=?,0,2,Off,On,Auto\n"
                                                 "Property,Lens Load Timeout,,40000,,,\n"
                                                 "Property,Logo Compressed,,12abc,,,\n"
                                                 "Property,TI ASIC,,7451,,,\n");
    // This table has no Smooth Picture row, so the model name decides its effective size. The
    // absent Lens Load Timeout and TI ASIC rows serve the fallback checks.
    writeFile(appDir + "/pluginPJ/Half.csv", QByteArray(kHeader)
                                                 + "Property,Model Name,model,Norrak Lumen 27500 4K-UHD,?,,\n"
                                                   "Property,Native Resolution Width,,3840,,,\n"
                                                   "Property,Native Resolution Height,,2160,,,\n");
    // The empty width beside a valid height tells the two size lookups apart: the native one wants
    // both numbers, the effective one fills in the number that is lacking.
    writeFile(appDir + "/pluginPJ/Hd.csv", QByteArray(kHeader)
                                               + "Property,Native Resolution Width,,,,,\n"
                                                 "Property,Native Resolution Height,,1080,,,\n");
    mWindow = new MainWindow;
    mHost = std::make_unique<ProjectHostStandIn>(mWindow, false);
    // The names given here are the base names of the table files. Hd has no Model Name row at all
    // and must still get its catalogue.
    mWindow->registry()->assumeModel("127.0.0.2", "K4");
    mWindow->registry()->assumeModel("127.0.0.3", "Half");
    mWindow->registry()->assumeModel("127.0.0.4", "Hd");
    QVERIFY(mWindow->registry()->hasCatalogue("127.0.0.4"));
}

// The last argument of getCmdIntValueByIP is the default, returned when the row is absent or its
// value is no whole number: 12abc gives 1 and not 12, No Such Function gives 9. Function names
// match without regard to case. The text lookup has no default and gives an empty string instead.
void TestMainWindowLookups::catalogueValues()
{
    QCOMPARE(mWindow->catalogueLookup().getCmdIntValueByIP("127.0.0.2", "Lens Load Timeout", 1), 40000);
    QCOMPARE(mWindow->catalogueLookup().getCmdIntValueByIP("127.0.0.2", "lens load TIMEOUT", 1), 40000);
    QCOMPARE(mWindow->catalogueLookup().getCmdIntValueByIP("127.0.0.2", "Logo Compressed", 1), 1);
    QCOMPARE(mWindow->catalogueLookup().getCmdIntValueByIP("127.0.0.2", "No Such Function", 9), 9);
    QCOMPARE(mWindow->catalogueLookup().getCmdIntValueByIP("127.0.0.3", "Lens Load Timeout", 40000), 40000);
    QCOMPARE(mWindow->catalogueLookup().getCmdValueTextByIP("127.0.0.2", "TI ASIC"), QStringLiteral("7451"));
    QVERIFY(mWindow->catalogueLookup().getCmdValueTextByIP("127.0.0.3", "TI ASIC").isEmpty());
    // The address must match exactly: 127.0.0.2 is not 127.0.0.20.
    QVERIFY(mWindow->catalogueLookup().getCmdValueTextByIP("127.0.0.20", "TI ASIC").isEmpty());
}

void TestMainWindowLookups::resolutions()
{
    QCOMPARE(mWindow->catalogueLookup().getModelNativeResolution("127.0.0.2"), QSize(3840, 2400));
    QCOMPARE(mWindow->catalogueLookup().getEffectiveResolution("127.0.0.2"), QSize(3840, 2400));
    QCOMPARE(mWindow->catalogueLookup().getModelNativeResolution("127.0.0.3"), QSize(3840, 2160));
    // Native 3840x2160 drops to 1920x1200 here because the table has no Smooth Picture row and its
    // model name is one of the reduced kind.
    QCOMPARE(mWindow->catalogueLookup().getEffectiveResolution("127.0.0.3"), QSize(1920, 1200));
    // With the width empty the native lookup discards the height 1080 too and gives 1920x1200,
    // while the effective lookup keeps 1080 and fills in just the width.
    QCOMPARE(mWindow->catalogueLookup().getModelNativeResolution("127.0.0.4"), QSize(1920, 1200));
    QCOMPARE(mWindow->catalogueLookup().getEffectiveResolution("127.0.0.4"), QSize(1920, 1080));
    QCOMPARE(mWindow->catalogueLookup().getModelNativeResolution("10.9.9.9"), QSize(1920, 1200));
    QCOMPARE(mWindow->catalogueLookup().getEffectiveResolution("10.9.9.9"), QSize(1920, 1200));
}

// State 2 gives the effective resolution, and the other states tried give the 100x100 placeholder.
// The second projector shows that the effective size is meant: it gets 1920x1200, not its native
// 3840x2160.
void TestMainWindowLookups::activeResolutionFollowsState()
{
    ProjectorRegistry *registry = mWindow->registry();
    registry->setLastStatus("127.0.0.2", "2");
    registry->setLastStatus("127.0.0.3", "0");
    QCOMPARE(mWindow->getActiveResolution("127.0.0.2"), QSize(3840, 2400));
    QCOMPARE(mWindow->getActiveResolution("127.0.0.3"), QSize(100, 100));
    registry->setLastStatus("127.0.0.3", "2");
    QCOMPARE(mWindow->getActiveResolution("127.0.0.3"), QSize(1920, 1200));
    registry->setLastStatus("127.0.0.2", QString()); // no state known
    QCOMPARE(mWindow->getActiveResolution("127.0.0.2"), QSize(100, 100));
}

void TestMainWindowLookups::everyHostTellsTheSameState_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("reply"); // split at "="; empty: no answer
    QTest::addColumn<int>("code");
    // Each row has an address of its own, because a reply reported for one row stays in the shared
    // registry.
    QTest::newRow("never asked") << "10.9.9.8" << false << QStringList() << int(StateOther);
    QTest::newRow("no answer") << "10.9.9.7" << true << QStringList() << int(StateOther);
    // The parts keep the blanks around the equals sign, so " 2" has to be read as the number 2.
    QTest::newRow("imaging") << "10.9.9.6" << true << QStringList{"OP STATUS ", " 2"} << int(StateImaging);
    QTest::newRow("error") << "10.9.9.5" << true << QStringList{"OP STATUS ", " 4"} << int(StateError);
}

// The registry tells a projector's state (the panels, the custom logo view,
// the project actions and the projector tree all ask it): one answer, with
// one code for "no state known".
void TestMainWindowLookups::everyHostTellsTheSameState()
{
    QFETCH(QString, ip);
    QFETCH(bool, asked);
    QFETCH(QStringList, reply);
    QFETCH(int, code);
    // An empty reply is still reported, which is a different path from a projector that was never
    // asked; both must end in StateOther.
    if (asked)
        mWindow->registry()->reportStatusReply(ip, reply);
    QCOMPARE(mWindow->registry()->statusCode(ip), code);
}

void TestMainWindowLookups::basicWarpReadAgainForFamilyOne_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("again");
    QTest::newRow("family 1 model number") << "QW-5300" << true;
    QTest::newRow("family 1 series") << "R9T_Series 12" << true;
    QTest::newRow("family 0") << "RW640 Pro" << false;
    QTest::newRow("other") << "QT-4K750" << false;
    QTest::newRow("none yet") << "" << false;
}

// After the geometry page read a projector's active warp, the basic warp
// panel reads its own values again only for a model of family 1, the
// family of the latest discovery reply.
void TestMainWindowLookups::basicWarpReadAgainForFamilyOne()
{
    QFETCH(QString, model);
    QFETCH(bool, again);
    // No address is passed: the answer follows the model set last, whichever projector is
    // selected.
    mWindow->registry()->setLastModel(model);
    QCOMPARE(MainWindowGeometryHost::of(mWindow)->lastDiscoveredModelFamilyOne(), again);
}

void TestMainWindowLookups::projectorMapAndProbe()
{
    QList<QPair<QString, int>> probed;
    mHost->played.treeEntries = [] {
        return QList<QPair<QString, int>>{{"127.0.0.9", 7000}, {"127.0.0.10", 0}, {"127.0.0.9", 23}};
    };
    mWindow->settings().setTcpPort(4352);
    mHost->played.probeAddresses = [&probed](const QList<QPair<QString, int>> &list) {
        probed = list;
        // Answering with the first address alone shows that the callback gets the probe's result
        // and not the whole list.
        return QStringList{list.first().first};
    };
    QStringList answered;
    mWindow->refreshProjectorMap([&answered](const QStringList &found) { answered = found; });
    QCOMPARE(answered, QStringList{"127.0.0.10"});
    const ProjectorNetMap stored = mWindow->registry()->listedProjectors();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.value("127.0.0.9").port, 23);
    QCOMPARE(stored.value("127.0.0.10").port, 0); // the map keeps the tree's port
    const QList<QPair<QString, int>> expected{{"127.0.0.10", 4352}, {"127.0.0.9", 23}};
    QCOMPARE(probed, expected);

    // The entry x is not in the tree; its absence afterwards shows that the passed map is replaced
    // and not added to.
    ProjectorNetMap own{{"x", ProjectorNetInfo()}};
    mWindow->buildProjectorMap(own);
    QCOMPARE(own.keys(), (QStringList{"127.0.0.10", "127.0.0.9"}));
}

void TestMainWindowLookups::groupLayoutOfCurrentProject()
{
    const QString folder = mTemp.path() + "/project";
    QVERIFY(QDir().mkpath(folder));
    projectDir = folder;
    // Both groups are two columns by one row with two projectors. Wall fills columns 0 and 1;
    // Holes puts both in column 0, so column 1 stays empty although the number of projectors is
    // right.
    writeFile(folder + "/Projectors.csv", "Group, Select, IP, Name, Col, Row, Port, Model\n"
                                          "Wall,1,,,2,1\n"
                                          " ,1,127.0.0.2,L,0,0,7000,\n"
                                          " ,1,127.0.0.3,R,1,0,7000,\n"
                                          "Holes,1,,,2,1\n"
                                          " ,1,127.0.0.4,L,0,0,7000,\n"
                                          " ,1,127.0.0.5,R,0,0,7000,\n");
    QVERIFY(mWindow->isGroupLayoutFull("Wall"));
    QVERIFY(!mWindow->isGroupLayoutFull("Holes"));
    QVERIFY(!mWindow->isGroupLayoutFull("Missing"));
    // Wall was full a moment ago, so a false answer here shows that the file is looked up in the
    // current projectDir on each call.
    projectDir = mTemp.path() + "/nowhere";
    QVERIFY(!mWindow->isGroupLayoutFull("Wall"));
}

// The callbacks hold references to the locals, so each emit sees their values at that moment and
// leaves its decision in enabled. The steps build on each other: the kept value in the third one
// is the true set by the second.
void TestMainWindowLookups::layoutEditButton()
{
    bool enabled = true;
    bool tableVisible = true;
    bool calibration = false;
    mWindow->registry()->select(QString(), "Found");
    auto &h = mHost->played;
    h.layoutEditEnabled = [&enabled] { return enabled; };
    h.setLayoutEditEnabled = [&enabled](bool on) { enabled = on; };
    h.statusTableVisible = [&tableVisible] { return tableVisible; };
    h.calibrationActive = [&calibration] { return calibration; };

    emit mWindow->sigDecideLayoutEditEnable();
    QVERIFY(!enabled);
    calibration = true;
    emit mWindow->sigDecideLayoutEditEnable();
    QVERIFY(enabled);
    tableVisible = false;
    emit mWindow->sigDecideLayoutEditEnable();
    QVERIFY(enabled); // kept
    calibration = false;
    emit mWindow->sigDecideLayoutEditEnable();
    QVERIFY(!enabled);
    tableVisible = true;
    // Outside the group Found a visible table is enough to enable the button, without calibration.
    mWindow->registry()->select(QString(), "Hall");
    emit mWindow->sigDecideLayoutEditEnable();
    QVERIFY(enabled);
}

QTEST_MAIN(TestMainWindowLookups)
#include "tst_mainwindowlookups.moc"
