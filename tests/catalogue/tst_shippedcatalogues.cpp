/*
 * Runs the catalogue code and the main window against the plug-in folder the build delivers, so an
 * edit to a shipped CSV, reference file or translation can fail here without any code change.
 * initTestCase() first points the global data and settings folders at a temporary place and starts
 * the log capture, which later tests read. The first tests load catalogues directly into a
 * CommandCatalogue; the last two build a MainWindow and go through its registry and lookup, with
 * loopback addresses standing for projectors.
 */
#include "catalogue/captiontable.h"
#include "catalogue/cataloguecsv.h"
#include "catalogue/commandcatalogue.h"
#include "catalogue/modelref.h"
#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "theme/Theme.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

// The plug-in folder that the build puts beside the program.
static QString shippedPluginDir()
{
    // The macro must be a string literal, since it is joined to the path at compile time.
    return QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ");
}

class TestShippedCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPanelFunctionResolves_data();
    void everyPanelFunctionResolves();
    void modelsDiffer();
    void networkModeNamesTheServiceMode();
    void referenceFiles();
    void mainWindowStartsWithTheCatalogue();
    void hostileModelNamesFromProjectors();

private:
    QTemporaryDir mTemp;
};

void TestShippedCatalogues::initTestCase()
{
    // Must come before the paths below, which are built from this folder, and before a MainWindow
    // is created.
    QVERIFY(mTemp.isValid());
    // The windows' settings and projects in this test's own folders (not in
    // "/", shared with every other test).
    dataDir = mTemp.path() + QStringLiteral("/data");
    configDir = mTemp.path() + QStringLiteral("/config");
    QVERIFY(QDir().mkpath(dataDir) && QDir().mkpath(configDir));
    // Stops early with a clear message when the plug-in folder was not copied; the tests after it
    // would otherwise fail in less obvious ways.
    QVERIFY2(QFileInfo(shippedPluginDir() + "/default.csv").isFile(), "the build copies data/pluginPJ");
    LogCapture::install();
}

void TestShippedCatalogues::everyPanelFunctionResolves_data()
{
    QTest::addColumn<QString>("model");
    const QStringList models = Catalogue::listCmdCsvFiles(shippedPluginDir());
    int count = 0;
    for (const QString &model : models) {
        // default.csv is the console table, not a projector model, so it gets no row.
        if (model == QLatin1String("default"))
            continue;
        QTest::newRow(qPrintable(model)) << model;
        ++count;
    }
    // Guards against an empty or wrong folder, which would leave no rows and so nothing to check.
    QVERIFY(count >= 3);
}

void TestShippedCatalogues::everyPanelFunctionResolves()
{
    QFETCH(QString, model);
    CommandCatalogue cat;
    cat.readConsoleFile(shippedPluginDir() + "/default.csv", &cat);
    const QString ip = QStringLiteral("127.0.0.2");
    // Console table first, then the model's block, in a fresh catalogue for each data row, so one
    // model can't supply a function that another lacks.
    QVERIFY(cat.loadBlock(ip, model, shippedPluginDir(), Catalogue::buildModelRef(shippedPluginDir())));
    QVERIFY(!LogCapture::contains(LogCapture::install().take(), "Catalogue"));

    Catalogue::WidgetFuncMap map;
    Catalogue::ReadableSettings readable;
    // The caption table links widget names to function names. The loop collects all unresolved
    // pairs before failing, so one run lists every gap of a model as "widget=(function)".
    Catalogue::parseCaptionTable(QString::fromLatin1(Catalogue::captionTableText()), &map, &readable);
    QStringList missing;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!it.value().startsWith(QLatin1Char('(')))
            continue; // category rows and the rename button stand for no function
        if (cat.cmdName2opByIP(it.value(), ip).isEmpty())
            missing << it.key() + "=" + it.value();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    QCOMPARE(cat.modelNameByIP(ip), model);
    QCOMPARE(cat.cmdName2queryByIP("Model Name", ip), QStringLiteral("op model ?"));
}

// Three models are loaded side by side in one catalogue, so the checks also show that answers are
// kept per address. Between them they cover both model families and a model that belongs to
// neither.
void TestShippedCatalogues::modelsDiffer()
{
    CommandCatalogue cat;
    cat.readConsoleFile(QString(), &cat);
    const QMap<QString, QString> map = Catalogue::buildModelRef(shippedPluginDir());
    QVERIFY(cat.loadBlock("127.0.0.11", "QT-4K750", shippedPluginDir(), map));
    QVERIFY(cat.loadBlock("127.0.0.12", "QX-W9000", shippedPluginDir(), map));
    QVERIFY(cat.loadBlock("127.0.0.13", "QL-1080", shippedPluginDir(), map));

    QVERIFY(cat.isModelFamilyK1("127.0.0.11"));
    QVERIFY(cat.isModelFamilyMKII("127.0.0.12"));
    QVERIFY(!cat.isModelFamilyK1("127.0.0.13") && !cat.isModelFamilyMKII("127.0.0.13"));
    QCOMPARE(cat.nativeResolution("127.0.0.11"), QSize(3840, 2160));
    QCOMPARE(cat.nativeResolution("127.0.0.12"), QSize(1920, 1200));
    // The start of a command depends on the model, and for the second one it contains the
    // projector's own address, so it can't be stored as one fixed text per family.
    QCOMPARE(cat.cmdLeadingByIP("127.0.0.11"), QStringLiteral("*"));
    QCOMPARE(cat.cmdLeadingByIP("127.0.0.12"), QStringLiteral("&127.0.0.12."));
    QCOMPARE(cat.cmdLeadingByIP("127.0.0.13"), QStringLiteral("op "));
    QVERIFY(cat.cmdName2opByIP("Brightness", "127.0.0.11") != cat.cmdName2opByIP("Brightness", "127.0.0.12"));
    QVERIFY(cat.colorTemperatureList("127.0.0.11") != cat.colorTemperatureList("127.0.0.12"));
    // The same resolution gives different results, because the address, and with it the model,
    // takes part in the choice.
    QCOMPARE(cat.dctType("127.0.0.12", 1920, 1200), 4);
    QCOMPARE(cat.dctType("127.0.0.11", 1920, 1200), 1);

    // The family that answers in minutes: 15 minutes is list entry 3.
    const QString op = cat.cmdName2opByIP("Auto PowerOff", "127.0.0.13");
    // The value is converted in place: the projector's answer goes in and the catalogue's "number
    // [label]" form comes out.
    QString value = QStringLiteral("15");
    cat.convertCmdResultValue("127.0.0.13", op, value, QStringLiteral("QL-1080"));
    QCOMPARE(value, QStringLiteral("3 [15 min]"));
}

// Every transfer of a warp, mask or logo file sets "Network Mode" to 1, the
// projector's network service mode: the catalogues call the values what
// they are, and every language the program offers has their names.
void TestShippedCatalogues::networkModeNamesTheServiceMode()
{
    const QStringList models = Catalogue::listCmdCsvFiles(shippedPluginDir());
    for (const QString &model : models) {
        if (model == QLatin1String("default"))
            continue;
        Catalogue::CsvRows rows;
        QVERIFY(Catalogue::readCatalogueFile(shippedPluginDir() + "/" + model + ".csv", &rows));
        QStringList labels;
        // Column 1 holds the function name and the labels start at column 7. value(1) gives an
        // empty string for a short row instead of failing. Without a matching row labels stays
        // empty and the comparison below fails.
        for (const QStringList &row : qAsConst(rows))
            if (row.value(1).trimmed() == QLatin1String("Network Mode"))
                labels = row.mid(7);
        QCOMPARE(labels, (QStringList{"Normal", "Service"}));
    }
    const QDir translations(QStringLiteral(BEAMDESK_SOURCE_DIR "/resources/translations"));
    QStringList files;
    for (const Theme::Language &language : Theme::menuLanguages())
        if (language.code != QLatin1String("en_US"))
            files << QStringLiteral("Beamdesk_%1.ts").arg(language.code);
    // Keeps the loop below from passing because the language list is empty or has shrunk.
    QVERIFY(files.size() >= 11);
    for (const QString &name : qAsConst(files)) {
        QFile file(translations.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString ts = QString::fromUtf8(file.readAll());
        // Cuts out the CatalogueLabel context alone, from its name to the next closing tag, so the
        // same words translated in another context don't count. If the context is absent the
        // result is empty and the match below fails.
        const QString labelContext = ts.section(QStringLiteral("<name>CatalogueLabel</name>"), 1).section(QStringLiteral("</context>"), 0, 0);
        for (const char *label : {"Normal", "Service"}) {
            // An unfinished entry has a type attribute inside its translation tag, so the bare tag
            // matches only finished ones, and the + demands some text.
            const QRegularExpression finished(QStringLiteral("<source>%1</source>\\s*<translation>[^<]+</translation>")
                                                  .arg(QLatin1String(label)));
            QVERIFY2(finished.match(labelContext).hasMatch(), qPrintable(name + ": " + label));
        }
        QVERIFY2(!labelContext.contains(QStringLiteral("<source>Ethernet</source>")), qPrintable(name));
    }
}

void TestShippedCatalogues::referenceFiles()
{
    const QMap<QString, QString> models = Catalogue::buildModelRef(shippedPluginDir());
    QCOMPARE(models.value("QT-4K750"), QStringLiteral("QT-4K750.csv"));
    // An alias: this model has no catalogue under its own name in the map but shares that of
    // another.
    QCOMPARE(models.value("QX-W8500"), QStringLiteral("QX-W9000.csv"));
    QCOMPARE(models.value("default"), QStringLiteral("default.csv"));
    // Iterating a QMap yields its values, so this walks the file names and catches a reference to
    // a file that was not delivered.
    for (const QString &file : models)
        QVERIFY2(QFileInfo(shippedPluginDir() + "/" + file).isFile(), qPrintable(file));

    const QMap<QString, QString> photos = Catalogue::buildPhotoRef(shippedPluginDir());
    QCOMPARE(photos.value("QL-1080S"), QStringLiteral("QL-Series.png"));
    QCOMPARE(photos.value("default"), QStringLiteral("default.png"));
    // Loads each picture instead of just looking for the file, so a damaged or unsupported image
    // fails too.
    for (const QString &file : photos)
        QVERIFY2(!QImage(shippedPluginDir() + "/" + file).isNull(), qPrintable(file));

    // A broken reference file leaves the model map empty (the catalogue
    // loader still finds a model by its own file name) and names the problem
    // in the log; with a good one, the folder's CSV files but tag files join.
    const QString dir = mTemp.path() + "/broken";
    // The outer brackets are never closed, so this is not valid JSON.
    writeFile(dir + "/modelref.json", "{\"models\": [ {\"A.csv\": [\"A\"] ");
    writeFile(dir + "/B.csv", "h\n");
    writeFile(dir + "/$undo$C.csv", "h\n");
    // Takes out the messages logged so far, so the check below is about the broken file.
    LogCapture::install().take();
    QVERIFY(Catalogue::buildModelRef(dir).isEmpty());
    QVERIFY(LogCapture::contains(LogCapture::install().take(), "Cannot parse"));
    writeFile(dir + "/modelref.json", "{\"models\": [{\"X.csv\": [\"A\", \"B\"]}, {\"Y.csv\": [\"A\"]}]}");
    // A is listed twice and the later entry wins, giving Y.csv. B is listed under X.csv, but the
    // folder has a B.csv, and the folder's own file wins. The $undo$ file adds no entry. X.csv and
    // Y.csv don't exist, so entries are not checked against the disk here.
    QCOMPARE(Catalogue::buildModelRef(dir), (QMap<QString, QString>{{"A", "Y.csv"}, {"B", "B.csv"}}));

    // Pictures: the folder's own names first, the reference file over them.
    writeFile(dir + "/P1.png", "x");
    writeFile(dir + "/Series.png", "x");
    writeFile(dir + "/photoref.json", "{\"photos\": [{\"Series.png\": [\"P1\"]}]}");
    const QMap<QString, QString> pictures = Catalogue::buildPhotoRef(dir);
    // The order is the reverse of the model map: P1.png exists, yet the reference file's
    // Series.png replaces it. Series keeps its own picture. The files hold only "x", so the map is
    // built from names, not image contents.
    QCOMPARE(pictures.value("P1"), QStringLiteral("Series.png"));
    QCOMPARE(pictures.value("Series"), QStringLiteral("Series.png"));
}

void TestShippedCatalogues::mainWindowStartsWithTheCatalogue()
{
    // Both globals must be set before the window is built, as the catalogue is expected to be
    // loaded once the constructor returns.
    appDir = QStringLiteral(BEAMDESK_BIN_DIR);
    logDir = mTemp.path();
    MainWindow window;
    QVERIFY(window.mCmdModel);
    QCOMPARE(window.mCmdModel->rowCount(), 12);
    // Model indexes count from 0, so this is the seventh row and tenth column.
    QCOMPARE(window.mCmdModel->index(6, 9).data().toString(), QStringLiteral("Other, see model"));
    // Exact counts: adding or removing a caption entry or a readable setting means changing these
    // numbers as well.
    QCOMPARE(window.registry()->captions().size(), 572);
    QCOMPARE(window.registry()->readableSettings().size(), 498);
    QVERIFY(window._slAvailablePJ.contains("QL-1080"));
    QCOMPARE(window.registry()->modelFiles().value("QT-4K700"), QStringLiteral("QT-4K750.csv"));

    // An alias of modelref.json loads the catalogue it names.
    window.registry()->assumeModel("127.0.0.5", "QX-W8500");
    QVERIFY(window.registry()->hasCatalogue("127.0.0.5"));
    QVERIFY(window.catalogueLookup().isModelFamilyMKII("127.0.0.5"));
    QCOMPARE(window.catalogueLookup().getCmdLeadingByIP("127.0.0.5"), QStringLiteral("&127.0.0.5."));
    QCOMPARE(window.catalogueLookup().cmdName2queryByIP("Brightness", "127.0.0.5"), QStringLiteral("op pic.Brightness ?"));
    // The name comes from the catalogue that was loaded, not from the alias that was asked for.
    QCOMPARE(window.catalogueLookup().getCmdValueByObjectName("127.0.0.5", "textModelName_Info"), QStringLiteral("QX-W9000"));
    // Three cases: a widget with a function, a button that is in the caption table but stands for
    // no function, and a name the table doesn't have. The last two must both count as not found.
    QVERIFY(!window.catalogueLookup().cmdNameNotFoundByIP("sliderBrightness", "127.0.0.5"));
    QVERIFY(window.catalogueLookup().cmdNameNotFoundByIP("pushbuttonRename", "127.0.0.5"));
    QVERIFY(window.catalogueLookup().cmdNameNotFoundByIP("noSuchWidget", "127.0.0.5"));

    // The conversion below is called without a model name, unlike the one in modelsDiffer(), so
    // the last model is set beforehand.
    window.registry()->setLastModel(QStringLiteral("QL-1080"));
    window.registry()->assumeModel("127.0.0.6", "QL-1080");
    QString value = QStringLiteral("60");
    window.catalogueLookup().convertCmdResultValue("127.0.0.6", window.catalogueLookup().cmdName2opByIP("(Auto PowerOff)", "127.0.0.6"), value);
    // 60 minutes is list entry 12, in line with 15 minutes being entry 3 in modelsDiffer().
    QCOMPARE(value, QStringLiteral("12 [60 min]"));

    // Removing a block in the catalogue must show in the registry at once, and must leave the
    // other projector's block alone.
    window.commandCatalogue()->removeBlock("127.0.0.5");
    QVERIFY(!window.registry()->hasCatalogue("127.0.0.5"));
    QVERIFY(window.registry()->hasCatalogue("127.0.0.6"));
}

// A model name reported by a projector ends up in a file lookup, so names with path parts must not
// load anything. The first one would lead back to an existing catalogue if it were simply joined
// to the plug-in folder, so it fails only if the name itself is refused. NoSuchModel is the plain
// case of a harmless but unknown name.
void TestShippedCatalogues::hostileModelNamesFromProjectors()
{
    appDir = QStringLiteral(BEAMDESK_BIN_DIR);
    logDir = mTemp.path();
    MainWindow window;
    // Sizes before the failed lookups, compared again at the end.
    const int models = window.registry()->modelFiles().size();
    const int functions = window.registry()->captions().size();
    for (const QString &model : {QStringLiteral("../pluginPJ/QT-4K750"), QStringLiteral("..\\QT-4K750"),
                                 QStringLiteral("/etc/passwd"), QStringLiteral("NoSuchModel")}) {
        window.registry()->assumeModel("127.0.0.7", model);
        QVERIFY2(!window.registry()->hasCatalogue("127.0.0.7"), qPrintable(model));
        // With no block loaded the lookup must give a null string, which is stricter than an empty
        // one.
        QVERIFY(window.catalogueLookup().cmdName2opByIP("Brightness", "127.0.0.7").isNull());
    }
    QVERIFY(LogCapture::contains(LogCapture::install().take(), "Add CSV FAIL:"));
    // The result is ignored; the call is made for its possible side effect. Reading a QMap with
    // operator[] inserts a missing key, and the size checks below would notice such growth.
    window.catalogueLookup().getCmdValueByObjectName("127.0.0.7", "noSuchWidget");
    // Failed lookups leave the maps as they were: an unknown model stays unknown.
    QCOMPARE(window.registry()->modelFiles().size(), models);
    QVERIFY(!window.registry()->modelFiles().contains("NoSuchModel"));
    QCOMPARE(window.registry()->captions().size(), functions);
}

QTEST_MAIN(TestShippedCatalogues)
#include "tst_shippedcatalogues.moc"
