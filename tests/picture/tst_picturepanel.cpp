// The picture task panel against the projector simulator: its form, the
// read sequence, slider and spin box changes with the values handed to the
// picture simulation, the rules of the "K1" and "MKII" families, the
// follow-ups after picture-mode, HDR, dynamic-black and smooth-picture
// changes, and the picture settings file.
#include "../panelcycle/CataloguePanelHost.h"
#include "../panelcycle/PanelSim.h"
#include "../support/GuardPause.h"

#include "common/globals.h"
#include "project/Project.h"
#include "picture/PictureRules.h"
#include "picture/PictureWidget.h"
#include "widgets/CToolBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A catalogue file of our own for the simulator and the panel: the shipped
// QT-4K750 file with a picture-mode list of eleven entries (3D at 4, HDR 10
// at 5), a gamma list with DICOM SIM, an HDR list of three entries, the
// given family and the given starting values.
bool writeFixture(const QString &dir, const QString &model, const QString &family,
                  const QMap<QString, QString> &values)
{
    // The source file is opened read-only; the changed copy goes to the temporary folder, so tests
    // cannot affect each other through the shipped catalogue.
    QFile in(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/QT-4K750.csv"));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Whole replacement rows, keyed by the text of the second cell. The fourth cell takes the
    // starting value through %1, and the captions begin at the eighth cell, so a caption's
    // position is its value: in the picture-mode row 3D is 4, DICOM SIM is 8 and Vivid is 10. A
    // caption added in the middle shifts the later values that tests rely on, and the upper bound
    // in the seventh cell must follow the number of captions.
    const QMap<QString, QString> lists{
        {QStringLiteral("PictureMode"),
         QStringLiteral("Picture,PictureMode,picturemode,%1,=?,0,10,Presentation,Bright,Cinema,sRGB,3D,HDR 10,User,"
                        "Game,DICOM SIM,Film,Vivid")},
        {QStringLiteral("Gamma"), QStringLiteral("Picture,Gamma,gamma,%1,=?,0,7,1.8,2.0,2.2,2.4,2.6,Film,DICOM SIM,Graphics")},
        {QStringLiteral("HDR"), QStringLiteral("Picture,HDR,hdr,%1,=?,0,2,Off,Auto,HDR10")},
    };
    QStringList out;
    for (const QString &line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char(','));
        // value(1) gives an empty text for a line with fewer than two cells, such as a blank last
        // line, which then falls through to the last branch and is copied as it stands.
        const QString function = cells.value(1);
        if (lists.contains(function)) {
            // A list without a starting value begins at 0, so start() with no values gives picture
            // mode Presentation, gamma 1.8 and HDR Off.
            out << lists.value(function).arg(values.value(function, QStringLiteral("0")));
        } else if (function == QLatin1String("Model Family")) {
            out << QStringLiteral("Property,Model Family,,%1,,,").arg(family);
        } else if (cells.size() > 3 && values.contains(function)) {
            // Any other row keeps its cells except the fourth, the current value. With {"Color
            // Mode", "3"} only that cell becomes 3. The size check in the condition guards this
            // index.
            QStringList changed = cells;
            changed[3] = values.value(function);
            out << changed.join(QLatin1Char(','));
        } else {
            out << line;
        }
    }
    QFile file(dir + QLatin1Char('/') + model + QStringLiteral(".csv"));
    // A short or unopened file gives false. The QFile is closed and flushed when the function
    // returns, so the catalogue is complete on disk before start() launches the simulator on it.
    return file.open(QIODevice::WriteOnly) && file.write(out.join(QLatin1Char('\n')).toUtf8()) > 0;
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList list;
    for (QWidget *w : widgets)
        list << w->objectName();
    return list;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so every
// row gets its own folder, project file, host and panel. Tests that need a projector call start()
// and then usually readAll(); the others work on the bare form or on PictureRules alone.
class TstPicturePanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void valueNumbers_data();
    void valueNumbers();
    void modeRuleTables_data();
    void modeRuleTables();

    void form();
    void languageChangeRefillsFixedLists();
    void readFillsControlsAndProject();
    void sliderAndSpinBoxFeedTheSimulation();
    void fillWaitingInTheQueueDoesNotUndoAChange();
    void familyRules_data();
    void familyRules();
    void greyedEntriesKeepTheirIndexes();
    void colourModeGates_data();
    void colourModeGates();
    void pictureModeEightSelectsDicomAndRereads();
    void hdrTwoReadsOnlyEnabledControls();
    void pictureModeWhileWarmingUpReadsNothing();
    void dynamicBlackRereadsAndSmoothPictureSignals();
    void statusTimeoutDisablesThePanel();
    void unreadableModeUnlocksNothing();

    void exportWritesTheSettingsFile();

private:
    bool start(const QString &model, const QMap<QString, QString> &values = {}, const QString &family = "K1",
               int state = 2, const QStringList &extra = {});
    bool readAll();
    QMap<QString, QString> stored();
    // Tests note the size of this list before an action and then look at mid(before), which leaves
    // just the commands that the action caused.
    QStringList received() { return commandsReceived(sim, ip); }
    // Finds a control by object name, and by type where one is given. The result is null when name
    // or type does not match, and callers use it unchecked, so a renamed control ends the test run
    // instead of failing one comparison.
    template <typename T = QWidget>
    T *w(const char *name) { return panel->findChild<T *>(QLatin1String(name)); }

    // The panel is declared after the host it is built on, so it is also destroyed first if
    // cleanup() did not run.
    std::unique_ptr<QTemporaryDir> dir;
    QString plugins;
    SimProcess sim;
    QString ip;
    std::unique_ptr<CataloguePanelHost> host;
    std::unique_ptr<PictureWidget> panel;
};

// The global paths are set and the project file is created before the host and the panel are
// built, so both see this test's own folder from the start. A failed QVERIFY here makes Qt Test
// skip the test function.
void TstPicturePanel::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    dataDir = dir->path();
    configDir = dir->path();
    projectFile = dir->filePath(QStringLiteral("picture.bdk"));
    QVERIFY(Project::createProjectFile(projectFile));
    plugins = dir->filePath(QStringLiteral("pluginPJ"));
    QVERIFY(QDir().mkpath(plugins));
    host.reset(new CataloguePanelHost);
    panel.reset(new PictureWidget(host->context()));
}

void TstPicturePanel::cleanup()
{
    // Teardown goes against the order of construction: the panel holds the host's context, and the
    // simulator was started on the catalogue folder inside the temporary directory, which
    // therefore goes last.
    panel.reset();
    host.reset();
    sim.stop();
    dir.reset();
}

// Brings up one projector and selects it in the panel. It does not start the read sequence;
// readAll() does that. It returns false when the fixture, the simulator or the registration with
// the host fails.
bool TstPicturePanel::start(const QString &model, const QMap<QString, QString> &values, const QString &family,
                            int state, const QStringList &extra)
{
    // The catalogue must exist first, because both the simulator and addProjector() are pointed at
    // the same folder and model name. That keeps the two sides in agreement on ranges and
    // captions.
    if (!writeFixture(plugins, model, family, values))
        return false;
    bool started = false;
    // Up to five starts, each with a newly drawn address base and port, so a collision with
    // something else on the machine does not fail the test. The loop ends at the first success.
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        started = sim.startArgs(QStringList{"--model", model, "--state", QString::number(state), "--no-discovery",
                                            "--no-tftp", "--plugin-dir", plugins, "--first-address",
                                            SimProcess::randomBase() + "2", "--count", "1", "--port",
                                            QString::number(SimProcess::randomPort())}
                                + extra);
        // A failure that the simulator helper does not call retryable ends the loop at once
        // instead of using up the remaining attempts.
        if (!started && !sim.mayRetry())
            break;
    }
    if (!started)
        return false;
    ip = sim.addresses.first();
    if (!host->addProjector(ip, model, sim.port, plugins))
        return false;
    // The selection comes after the projector is known to the host, and before readAll(), which
    // reads from the selected address.
    panel->slotIP_Selected(ip);
    return true;
}

// Runs the panel's first full read and waits until it is finished. The command for brilliant color
// serves as the sign that the sequence has got through, but it only shows that the simulator
// received it. The second wait covers the replies and the open batches. Each wait has its own ten
// seconds, and a timeout in either gives false. Earlier commands count for the first wait too, so
// it tells nothing when called again after a completed read.
bool TstPicturePanel::readAll()
{
    // The panel is shown before its controls are reconnected, the same order as in
    // statusTimeoutDisablesThePanel().
    panel->show();
    panel->reconnectControls();
    return waitUntil([this] { return received().contains(QStringLiteral("op brilliant.color ?")); }, 10000)
           && waitUntil([this] { return !panel->cycle()->waitBoxVisible() && panel->cycle()->openBatchCount() == 0; },
                        10000);
}

// Reads the project file afresh on each call, so a test can poll it with QTRY_COMPARE while the
// panel is still saving. Should an item occur twice, the later entry wins.
QMap<QString, QString> TstPicturePanel::stored()
{
    QMap<QString, QString> map;
    for (const AdjustItem &item : Project::loadAllAdjustSettings(projectFile, ip))
        map.insert(item.item, item.value);
    return map;
}

// ---- pure rules ----

void TstPicturePanel::valueNumbers_data()
{
    // A refused text also gives 0, so only the flag tells "[Video]" from the real mode in "0
    // [Presentation]".
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("list value") << "1 [Video]" << true << 1;
    QTest::newRow("two digits") << "10 [Film]" << true << 10;
    QTest::newRow("plain number, blanks") << "  9 " << true << 9;
    QTest::newRow("zero") << "0 [Presentation]" << true << 0;
    QTest::newRow("no number before the bracket") << "[Video]" << false << 0;
    QTest::newRow("text") << "abc [Video]" << false << 0;
    QTest::newRow("NA") << "NA" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    // Leading digits are not enough: the part before the bracket must be a number as a whole, or
    // the caption 3D would pass for mode 3.
    QTest::newRow("number and text") << "3D" << false << 0;
    // Only decimal text counts. With automatic base detection this would be read as 10, which is a
    // mode with rules and a lock of its own.
    QTest::newRow("hexadecimal") << "0x0A" << false << 0;
}

void TstPicturePanel::valueNumbers()
{
    QFETCH(QString, stored);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // The flag starts as the opposite of the expected result, so a parser that never writes to it
    // fails the comparison.
    bool parsed = !ok;
    QCOMPARE(PictureRules::valueNumber(stored, &parsed), value);
    QCOMPARE(parsed, ok);
}

void TstPicturePanel::modeRuleTables_data()
{
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<bool>("inputBalance");
    // Shared by picture mode 10 and HDR value 2, which must give the same result. The lists are
    // compared as they stand, so the order of the names matters as well as the names.
    const QStringList mode10{"sliderBrightness",     "spinboxBrightness",     "sliderContrast",
                             "spinboxContrast",      "sliderSharpness",       "spinboxSharpness",
                             "sliderNoiseReduction", "spinboxNoiseReduction", "sliderBrilliantColor",
                             "spinboxBrilliantColor", "comboboxColorTemp",    "comboboxGamma",
                             "comboboxSmoothPicture", "comboboxAspectRatio_Info"};
    QTest::newRow("mode 7") << false << 7 << QStringList{"comboboxGamma", "comboboxHDRPQ"} << false;
    QTest::newRow("mode 9") << false << 9
                            << QStringList{"sliderSharpness",       "spinboxSharpness",     "sliderNoiseReduction",
                                           "spinboxNoiseReduction", "sliderBrilliantColor", "spinboxBrilliantColor",
                                           "comboboxColorTemp",     "comboboxGamma",        "comboboxDynamicBlack",
                                           "comboboxSmoothPicture", "comboboxAspectRatio_Info", "comboboxHDR",
                                           "comboboxHDRPQ"}
                            << true;
    QTest::newRow("mode 10") << false << 10 << mode10 << true;
    // Modes 0 and 8 stand for the modes without a rule of their own: they still disable the HDR PQ
    // list, but not the input balance.
    QTest::newRow("mode 0") << false << 0 << QStringList{"comboboxHDRPQ"} << false;
    QTest::newRow("mode 8") << false << 8 << QStringList{"comboboxHDRPQ"} << false;
    QTest::newRow("hdr 2: as mode 10") << true << 2 << mode10 << true;
    QTest::newRow("hdr 1") << true << 1 << QStringList{"comboboxHDRPQ"} << false;
    // HDR value 0 disables nothing by itself, so the HDR PQ list is then decided by the picture
    // mode's rule.
    QTest::newRow("hdr 0") << true << 0 << QStringList{} << false;
}

void TstPicturePanel::modeRuleTables()
{
    QFETCH(bool, hdr);
    QFETCH(int, value);
    QFETCH(QStringList, disabled);
    QFETCH(bool, inputBalance);
    // The same number means different things in the two tables: 2 as an HDR value gives the long
    // list, while as a picture mode it has no special row here.
    const PictureRules::Disabled d = hdr ? PictureRules::byHdrMode(value) : PictureRules::byPictureMode(value);
    QCOMPARE(d.controls, disabled);
    QCOMPARE(d.inputBalance, inputBalance);
    // The lock is asked with the bare number. The HDR rows use only 0 to 2, so false is the right
    // answer for them whichever kind of value is meant.
    QCOMPARE(PictureRules::locksPictureMode(value), !hdr && (value == 9 || value == 10));
}

// ---- form ----

void TstPicturePanel::form()
{
    // No projector is started here, so these are the form's own defaults, before a catalogue has
    // changed any range or list.
    QCOMPARE(panel->objectName(), QStringLiteral("PictureWidget"));
    int sliders = 0;
    for (QSlider *s : panel->findChildren<QSlider *>()) {
        ++sliders;
        // These tops hold only until a read: readFillsControlsAndProject() finds brightness
        // running from -50 to 50 afterwards.
        const int top = s->objectName() == QLatin1String("sliderBrilliantColor") ? 10 : 99;
        QCOMPARE(s->maximum(), top);
        QCOMPARE(s->accessibleName(), QStringLiteral("slider"));
        // Cutting the six letters of "slider" pairs the controls by name: sliderHue belongs to
        // spinboxHue. A new slider needs a spin box named the same way and with the same maximum.
        auto *spin = panel->findChild<QSpinBox *>(QStringLiteral("spinbox") + s->objectName().mid(6));
        QVERIFY2(spin, qPrintable(s->objectName()));
        QCOMPARE(spin->maximum(), top);
    }
    // Guards against a loop that passes because it found too few sliders.
    QCOMPARE(sliders, 13);
    // The panel is not shown yet, so isVisible() would be false for every child. isHidden() tells
    // apart the ones that stay hidden when the panel is shown.
    QVERIFY(w("pushbuttonExportPicture")->isHidden());
    QVERIFY(w("pushbuttonImportPicture")->isHidden());
    QVERIFY(w("frameBackground")->isHidden());
    QVERIFY(w("label_Blanking_Info")->isHidden());
    QVERIFY(w("comboboxBlanking_Info")->isHidden());
    // The form's built-in caption at index 6. After a read of the fixture the same index carries
    // DICOM SIM.
    QCOMPARE(w<QComboBox>("comboboxGamma")->itemText(6), QStringLiteral("S-Curve"));
    // The HDR list has no built-in entries and is filled by a read, which is also why the exported
    // file below has -1 for it.
    QCOMPARE(w<QComboBox>("comboboxHDR")->count(), 0);
    // The channel captions take their colour, readable on each theme, from
    // the theme's style sheet.
    QCOMPARE(w<QLabel>("label_29")->property("channel").toString(), QStringLiteral("red"));
    QVERIFY(w<QLabel>("label_29")->styleSheet().isEmpty());
    panel->show();
    QCOMPARE(panel->toolBox()->count(), 2);
    QCOMPARE(panel->toolBox()->itemText(0), QStringLiteral("General"));
    QCOMPARE(panel->toolBox()->itemText(1), QStringLiteral("Input Balance"));
    // The hidden page's colour mode list is still there to be read.
    QVERIFY(w<QComboBox>("comboboxColorMode"));
    // The panel is shown by now, so this means that the control itself is out of sight, not merely
    // that its window is.
    QVERIFY(!w("comboboxColorMode")->isVisible());
}

void TstPicturePanel::languageChangeRefillsFixedLists()
{
    auto *mode = w<QComboBox>("comboboxPictureMode");
    auto *hdr = w<QComboBox>("comboboxHDR");
    // Five made-up entries differ from the three fixed ones in number and text, so a refill cannot
    // be mistaken for an untouched list.
    mode->clear();
    mode->addItems({"A", "B", "C", "D", "E"});
    hdr->addItems({"Off", "Auto"});
    QEvent change(QEvent::LanguageChange);
    // Without the caption table a language change is dropped.
    const Catalogue::WidgetFuncMap table = host->map;
    host->map.clear();
    QApplication::sendEvent(panel.get(), &change);
    QCOMPARE(mode->count(), 5);
    host->map = table;
    QApplication::sendEvent(panel.get(), &change);
    // The fixed captions replace the five entries instead of being added to them.
    QCOMPARE(mode->count(), 3);
    QCOMPARE(mode->itemText(0), QStringLiteral("High Bright"));
    QCOMPARE(w<QComboBox>("comboboxAspectRatio_Info")->count(), 9);
    // The HDR list has no fixed captions to return to, so its two entries must survive the
    // language change.
    QCOMPARE(hdr->count(), 2);
}

// ---- reading and changing ----

void TstPicturePanel::readFillsControlsAndProject()
{
    QVERIFY(start(QStringLiteral("SIMPIC-K1")));
    QVERIFY(readAll());
    const QStringList got = received();
    // The status question leads; without an answer to it the panel is disabled, as
    // statusTimeoutDisablesThePanel() shows.
    QCOMPARE(got.first(), QStringLiteral("op status ?"));
    for (const char *read : {"op picturemode ?", "op brightness ?", "op hdr.mode ?", "op color.mode ?",
                             "op inputbalance.b.gain ?", "op smooth.picture ?"})
        QVERIFY2(got.contains(QLatin1String(read)), read);
    // A slider and its spin box share one read.
    QCOMPARE(got.count(QStringLiteral("op brightness ?")), 1);
    QVERIFY(panel->isEnabled());
    auto *brightness = w<QSlider>("sliderBrightness");
    QCOMPARE(brightness->minimum(), -50);
    QCOMPARE(brightness->maximum(), 50);
    QCOMPARE(w<QSpinBox>("spinboxSharpness")->value(), 15);
    QCOMPARE(w<QComboBox>("comboboxPictureMode")->count(), 11);
    // Saving may lag behind the controls, so the first look at the project file polls. Once this
    // item is there, the next one is compared directly.
    QTRY_COMPARE(stored().value(QStringLiteral("Sharpness")), QStringLiteral("15"));
    // List values are kept as number and caption in brackets, the form that
    // PictureRules::valueNumber() takes apart again. Sharpness is kept as a bare number.
    QCOMPARE(stored().value(QStringLiteral("PictureMode")), QStringLiteral("0 [Presentation]"));
    // One line for the whole read, not one per control or batch.
    QCOMPARE(host->console.filter(QStringLiteral("--- Update Picture Info. ---@")).size(), 1);
}

void TstPicturePanel::fillWaitingInTheQueueDoesNotUndoAChange()
{
    // A read answered just before the user's change waits in the event
    // queue; its fill from the catalogue comes after the change is on its
    // way, waits for its answer, and shows the new value.
    QVERIFY(start(QStringLiteral("SIMPIC-K1")));
    QVERIFY(readAll());
    auto *slider = w<QSlider>("sliderBrightness");
    const int want = slider->value() + 5;
    // The timer's call only runs once the event loop turns, inside the first QTRY below, while
    // setValue() takes effect at once. The fill is thus queued before the change and runs after
    // it.
    QTimer::singleShot(0, panel.get(), [this] { panel->updateGUI(); });
    slider->setValue(want);
    QTRY_COMPARE(valuesSet(sim, ip, QStringLiteral("brightness")), QStringList{QString::number(want)});
    // Comparing earlier would prove little: the old value could still be put back while the
    // command is waiting for its answer.
    QTRY_VERIFY(!panel->cycle()->hasPendingControl(ip));
    QCOMPARE(slider->value(), want);
    QCOMPARE(w<QSpinBox>("spinboxBrightness")->value(), want);
}

void TstPicturePanel::sliderAndSpinBoxFeedTheSimulation()
{
    QVERIFY(start(QStringLiteral("SIMPIC-K1")));
    QVERIFY(readAll());
    QSignalSpy bri(panel.get(), &PictureWidget::sigBriChanged);
    QSignalSpy con(panel.get(), &PictureWidget::sigConChanged);
    QSignalSpy sat(panel.get(), &PictureWidget::sigSatChanged);
    QSignalSpy hue(panel.get(), &PictureWidget::sigHueChanged);
    QSignalSpy sha(panel.get(), &PictureWidget::sigShaChanged);
    // Taken after the full read, so the exact comparison below sees nothing but the change.
    const int before = received().size();

    w<QSlider>("sliderBrightness")->setValue(40);
    QCOMPARE(w<QSpinBox>("spinboxBrightness")->value(), 40);
    QCOMPARE(bri.size(), 1);
    QCOMPARE(bri.first().first().toInt(), 40);
    // The change passes from slider to spin box and out to the projector. The partner control
    // follows at once, but the command leaves later, hence the polling.
    QTRY_COMPARE(valuesSet(sim, ip, QStringLiteral("brightness")), QStringList{"40"});
    // The spin box's own change is not sent a second time.
    QCOMPARE(received().mid(before), QStringList{"op brightness = 40"});

    // Changes that follow another in the same test wait with passSendGuard() first. Keep that when
    // adding one.
    passSendGuard();
    w<QSpinBox>("spinboxHue")->setValue(-12);
    QCOMPARE(w<QSlider>("sliderHue")->value(), -12);
    QCOMPARE(hue.size(), 1);
    QCOMPARE(hue.first().first().toInt(), -12);
    // A change in the spin box hands the focus to its slider. QWidget::focusWidget() works for an
    // inactive window too, so the check does not depend on the test window being in front.
    QCOMPARE(panel->focusWidget(), w("sliderHue"));
    QTRY_COMPARE(valuesSet(sim, ip, QStringLiteral("hue")), QStringList{"-12"});

    // Noise reduction and the input balance are not simulated.
    passSendGuard();
    w<QSlider>("sliderNoiseReduction")->setValue(4);
    passSendGuard();
    w<QSlider>("sliderRedGain")->setValue(7);
    // Noise reduction was set first, so once the red gain has arrived its value can be compared
    // without another wait.
    QTRY_COMPARE(valuesSet(sim, ip, QStringLiteral("inputbalance.r.gain")), QStringList{"7"});
    QCOMPARE(valuesSet(sim, ip, QStringLiteral("noise.reduction")), QStringList{"4"});
    // The two are the brightness and hue signals from above; the later changes must add none.
    QCOMPARE(bri.size() + con.size() + sat.size() + hue.size() + sha.size(), 2);
    // What the user changed is kept in the project.
    QTRY_COMPARE(stored().value(QStringLiteral("InputBalance_R_Gain")), QStringLiteral("7"));
}

void TstPicturePanel::familyRules_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("enabled");
    // A sample of offsets and gains over the three colours, taking both sliders and spin boxes.
    const QStringList inputBalance{"sliderRedOffset", "spinboxBlueOffset", "sliderGreenGain", "spinboxBlueGain"};
    // Mode 10 leaves the HDR lists, dynamic black, saturation and hue in use, but locks the mode
    // list itself.
    QTest::newRow("K1, mode 10")
        << "K1" << "10"
        << (QStringList{"sliderBrightness", "spinboxContrast", "sliderSharpness", "sliderNoiseReduction",
                        "spinboxBrilliantColor", "comboboxGamma", "comboboxSmoothPicture", "comboboxAspectRatio_Info",
                        "comboboxPictureMode"}
            + inputBalance)
        << QStringList{"comboboxDynamicBlack", "comboboxHDR", "comboboxHDRPQ", "sliderSaturation", "sliderHue"};
    // Mode 9 is nearly the reverse for these controls: brightness and contrast stay in use while
    // the HDR lists and dynamic black are disabled.
    QTest::newRow("MKII, mode 9")
        << "MKII" << "9"
        << (QStringList{"sliderSharpness", "comboboxDynamicBlack", "comboboxHDR", "comboboxHDRPQ",
                        "comboboxPictureMode"}
            + inputBalance)
        << QStringList{"sliderBrightness", "sliderContrast", "sliderSaturation", "spinboxHue"};
    QTest::newRow("K1, mode 7") << "K1" << "7" << QStringList{"comboboxGamma", "comboboxHDRPQ"}
                                << (QStringList{"comboboxPictureMode", "sliderSharpness"} + inputBalance);
    QTest::newRow("K1, mode 3") << "K1" << "3" << QStringList{"comboboxHDRPQ"}
                                << (QStringList{"comboboxPictureMode", "comboboxGamma", "sliderBrightness"}
                                    + inputBalance);
    // A family other than the two with rules has neither disabled controls nor a lock, even in
    // mode 10.
    QTest::newRow("other family, mode 10")
        << "Q2" << "10" << QStringList{}
        << (QStringList{"comboboxPictureMode", "sliderBrightness", "comboboxGamma", "comboboxHDRPQ"} + inputBalance);
}

void TstPicturePanel::familyRules()
{
    QFETCH(QString, family);
    QFETCH(QString, mode);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, enabled);
    // Colour mode "Gains and Lifts": the input balance is in use.
    QVERIFY(start(QStringLiteral("SIMPIC-RULES"), {{"PictureMode", mode}, {"Color Mode", "3"}}, family));
    QVERIFY(readAll());
    for (const QString &name : disabled)
        QVERIFY2(!panel->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    for (const QString &name : enabled)
        QVERIFY2(panel->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
}

void TstPicturePanel::greyedEntriesKeepTheirIndexes()
{
    // Both families run inside one test function, so init() does not come between them, and the
    // loop has to renew the simulator and the panel itself.
    for (const QString &family : {QStringLiteral("K1"), QStringLiteral("Q2")}) {
        QVERIFY(start(QStringLiteral("SIMPIC-") + family, {}, family));
        QVERIFY(readAll());
        auto *mode = w<QComboBox>("comboboxPictureMode");
        auto *gamma = w<QComboBox>("comboboxGamma");
        // An entry that is missing, or a list on another kind of model, counts as not selectable
        // instead of crashing the test.
        auto selectable = [](QComboBox *box, int i) {
            auto *model = qobject_cast<QStandardItemModel *>(box->model());
            return model && model->item(i) && model->item(i)->isEnabled();
        };
        QCOMPARE(mode->itemText(4), QStringLiteral("3D"));
        QCOMPARE(mode->itemText(5), QStringLiteral("HDR 10"));
        QCOMPARE(gamma->itemText(6), QStringLiteral("DICOM SIM"));
        // The captions are checked first for both families: the entries are greyed, not removed.
        // Removing 3D would move HDR 10 from 5 to 4, and the index would no longer be the value
        // sent.
        const bool ruled = family == QLatin1String("K1");
        QCOMPARE(selectable(mode, 4), !ruled);
        QCOMPARE(selectable(mode, 5), !ruled);
        QCOMPARE(selectable(gamma, 6), !ruled);
        // The direct neighbours of the greyed entries must stay selectable, which catches an index
        // that is off by one.
        QVERIFY(selectable(mode, 3));
        QVERIFY(selectable(mode, 6));
        QVERIFY(selectable(gamma, 5));
        sim.stop();
        // The new panel starts without the first round's selection and greyed entries. The host
        // stays and gets a second projector.
        panel.reset(new PictureWidget(host->context()));
    }
}

void TstPicturePanel::colourModeGates_data()
{
    QTest::addColumn<QString>("colourMode");
    QTest::addColumn<bool>("colourTemp");
    QTest::addColumn<bool>("inputBalance");
    // Colour temperature and input balance exclude each other: 2 opens the first, 3 the second,
    // and 0 neither.
    QTest::newRow("Color Temperature") << "2" << true << false;
    QTest::newRow("Gains and Lifts") << "3" << false << true;
    QTest::newRow("ColorMax") << "0" << false << false;
}

void TstPicturePanel::colourModeGates()
{
    QFETCH(QString, colourMode);
    QFETCH(bool, colourTemp);
    QFETCH(bool, inputBalance);
    // The family Q2 has no picture-mode rules, so what is disabled here comes from the colour mode
    // alone.
    QVERIFY(start(QStringLiteral("SIMPIC-CM"), {{"Color Mode", colourMode}}, QStringLiteral("Q2")));
    QVERIFY(readAll());
    QCOMPARE(w("comboboxColorTemp")->isEnabled(), colourTemp);
    // The captions beside the controls are greyed together with them.
    for (const char *name : {"sliderRedOffset", "spinboxGreenGain", "label_29", "label_37"})
        QVERIFY2(w(name)->isEnabled() == inputBalance, name);
}

void TstPicturePanel::pictureModeEightSelectsDicomAndRereads()
{
    QVERIFY(start(QStringLiteral("SIMPIC-MKII"), {}, QStringLiteral("MKII")));
    QVERIFY(readAll());
    auto *gamma = w<QComboBox>("comboboxGamma");
    // The selection of DICOM SIM is passing: the fixture starts gamma at 0, and the reread puts
    // the projector's own value back. The end state alone could not show it.
    bool sawDicom = false;
    // The reread's replies fill the controls only when its batch completes:
    // each reply before that still finds the mode's own gamma selected, which
    // a poll alone may miss when the replies come quicker than its ticks.
    const auto look = [&] { sawDicom = sawDicom || gamma->currentText() == "DICOM SIM"; };
    connect(panel->cycle(), &PanelCommandCycle::replyReceived, this, look);
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, look);
    poll.start(5);
    const int before = received().size();
    QTimer::singleShot(0, this, [this] { w<QComboBox>("comboboxPictureMode")->setCurrentIndex(8); });
    // Searching only behind the old commands matters here, because the first full read had already
    // sent this question once.
    QTRY_VERIFY_WITH_TIMEOUT(received().mid(before).contains(QStringLiteral("op brilliant.color ?")), 10000);
    QTRY_VERIFY(!panel->cycle()->waitBoxVisible());
    QVERIFY(sawDicom);
    const QStringList after = received().mid(before);
    QCOMPARE(after.first(), QStringLiteral("op picturemode = 8"));
    QVERIFY(after.contains(QStringLiteral("op gamma ?")));
    QCOMPARE(valuesSet(sim, ip, QStringLiteral("picturemode")), QStringList{"8"});
    QCOMPARE(stored().value(QStringLiteral("PictureMode")), QStringLiteral("8 [DICOM SIM]"));
}

void TstPicturePanel::hdrTwoReadsOnlyEnabledControls()
{
    // The picture mode is 0 here, which by itself disables only the HDR PQ list. The controls left
    // out below are therefore left out because of the HDR value.
    QVERIFY(start(QStringLiteral("SIMPIC-K1")));
    QVERIFY(readAll());
    const int before = received().size();
    QTimer::singleShot(0, this, [this] { w<QComboBox>("comboboxHDR")->setCurrentIndex(2); });
    QTRY_VERIFY_WITH_TIMEOUT(received().mid(before).contains(QStringLiteral("op hdr.mode ?")), 10000);
    // The checks for commands that must not come only count once the reread is over.
    QTRY_VERIFY(!panel->cycle()->waitBoxVisible());
    const QStringList after = received().mid(before);
    QCOMPARE(after.first(), QStringLiteral("op hdr = 2"));
    // The rules of picture mode 10 hold: brightness, gamma and the input
    // balance are left out; saturation and the HDR PQ list are read.
    QVERIFY(after.contains(QStringLiteral("op saturation ?")));
    QVERIFY(!after.contains(QStringLiteral("op brightness ?")));
    QVERIFY(!after.contains(QStringLiteral("op gamma ?")));
    QVERIFY(!after.contains(QStringLiteral("op inputbalance.r.gain ?")));
}

void TstPicturePanel::pictureModeWhileWarmingUpReadsNothing()
{
    QVERIFY(start(QStringLiteral("SIMPIC-K1")));
    QVERIFY(readAll());
    QSignalSpy servable(panel.get(), &PictureWidget::sigUIServable_checked);
    // The window's status poll learnt that the projector is warming up.
    QString warming = QStringLiteral("1");
    // Only the stored status changes; the simulator still runs in the state given to start(). The
    // panel must therefore act on what the lookup holds.
    host->lookup().convertCmdResultValue(ip, QStringLiteral("status"), warming);
    const int before = received().size();
    w<QComboBox>("comboboxPictureMode")->setCurrentIndex(2);
    QTRY_VERIFY(!panel->isEnabled());
    // The signal carries the status number, here 1 for warming up; a status that times out gives
    // -1.
    QCOMPARE(servable.last().first().toInt(), 1);
    // The user's change still goes out although the panel is disabled; just the read after it is
    // dropped.
    QTRY_VERIFY_WITH_TIMEOUT(received().mid(before).contains(QStringLiteral("op picturemode = 2")), 15000);
    // The panel's follow-up read comes 1200 ms after a set, by its timer, when
    // the projector is imaging: a bounded look past it that none comes.
    QTest::qWait(1600);
    QCOMPARE(received().mid(before), QStringList{"op picturemode = 2"});
}

void TstPicturePanel::dynamicBlackRereadsAndSmoothPictureSignals()
{
    QVERIFY(start(QStringLiteral("SIMPIC-Q2"), {}, QStringLiteral("Q2")));
    QVERIFY(readAll());
    int before = received().size();
    QTimer::singleShot(0, this, [this] { w<QComboBox>("comboboxDynamicBlack")->setCurrentIndex(1); });
    // Dynamic black leads to a full reread. The family here has no rules, so this does not depend
    // on one.
    QTRY_VERIFY_WITH_TIMEOUT(received().mid(before).contains(QStringLiteral("op brilliant.color ?")), 10000);
    QCOMPARE(received().mid(before).first(), QStringLiteral("op dynamic.black = 1"));
    QTRY_VERIFY(!panel->cycle()->waitBoxVisible());

    QSignalSpy refreshSp(panel.get(), &PictureWidget::sigRefreshSP);
    passSendGuard();
    before = received().size();
    w<QComboBox>("comboboxSmoothPicture")->setCurrentIndex(0);
    // wait() counts only signals that come after it is called, so the signal has to follow the
    // change later, not from within setCurrentIndex().
    QVERIFY(refreshSp.wait(10000));
    QCOMPARE(received().mid(before), QStringList{"op smooth.picture = 0"});
}

void TstPicturePanel::statusTimeoutDisablesThePanel()
{
    // readAll() is of no use here, since without a status answer the sequence never gets as far as
    // its last questions. The test triggers the read itself.
    QVERIFY(start(QStringLiteral("SIMPIC-K1"), {}, QStringLiteral("K1"), 2, {QStringLiteral("--silent")}));
    QSignalSpy servable(panel.get(), &PictureWidget::sigUIServable_checked);
    panel->show();
    panel->reconnectControls();
    QTRY_VERIFY_WITH_TIMEOUT(!servable.isEmpty(), 30000);
    QCOMPARE(servable.last().first().toInt(), -1);
    QVERIFY(!panel->isEnabled());
}

void TstPicturePanel::unreadableModeUnlocksNothing()
{
    QVERIFY(start(QStringLiteral("SIMPIC-K1")));
    QVERIFY(readAll());
    bool ok = false;
    // The number alone would be ambiguous, since an unreadable mode may give 0 as well. The flag
    // makes it a real mode 0.
    QCOMPARE(panel->currentPictureMode(&ok), 0);
    QVERIFY(ok);
    // Mode 0 disables the HDR PQ list.
    QVERIFY(!w("comboboxHDRPQ")->isEnabled());
    // Mode 9 locks the mode list.
    QString nine = QStringLiteral("9");
    // The value is put straight into the lookup, so updateGUI() applies the rules without any
    // command to the projector.
    host->lookup().convertCmdResultValue(ip, QStringLiteral("picturemode"), nine);
    panel->updateGUI();
    QVERIFY(!w("comboboxPictureMode")->isEnabled());
    // A stored text without a number is no mode at all, not mode 0: no rule
    // and no lock applies.
    QString odd = QStringLiteral("Video");
    host->lookup().convertCmdResultValue(ip, QStringLiteral("picturemode"), odd);
    panel->currentPictureMode(&ok);
    QVERIFY(!ok);
    panel->updateGUI();
    // The list was disabled in mode 0 and is enabled now: HDR value 0 does not disable it, and
    // there is no mode left that would.
    QVERIFY(w("comboboxHDRPQ")->isEnabled());
}

// ---- settings file ----

void TstPicturePanel::exportWritesTheSettingsFile()
{
    // No projector is selected, so the export is tested on the controls' own values: 40 and 3 must
    // turn up in the file, and the rest stays at the form's defaults.
    w<QSlider>("sliderBrightness")->setValue(40);
    w<QComboBox>("comboboxGamma")->setCurrentIndex(3);
    const QString path = dir->filePath(QStringLiteral("picture.json"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old content is longer than the expected text, so a writer that did not cut the file
    // would leave a tail of x behind.
    old.write(QByteArray(4000, 'x'));
    old.close();
    QVERIFY(panel->exportPictureSettings(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The keys stand in alphabetical order with four blanks per level. Only lists and sliders
    // appear, as a spin box would repeat its slider. A list gives its index, and -1 means that
    // nothing is selected, as in a list without entries.
    const QByteArray expected = "{\n"
                                "    \"Picture\": {\n"
                                "        \"comboboxAspectRatio_Info\": 0,\n"
                                "        \"comboboxBlanking_Info\": 0,\n"
                                "        \"comboboxColorMode\": -1,\n"
                                "        \"comboboxColorTemp\": 0,\n"
                                "        \"comboboxDynamicBlack\": 0,\n"
                                "        \"comboboxFreeze\": -1,\n"
                                "        \"comboboxGamma\": 3,\n"
                                "        \"comboboxHDR\": -1,\n"
                                "        \"comboboxHDRPQ\": -1,\n"
                                "        \"comboboxLightOffTimer\": -1,\n"
                                "        \"comboboxPictureMode\": 0,\n"
                                "        \"comboboxSmoothPicture\": -1,\n"
                                "        \"sliderBlueGain\": 0,\n"
                                "        \"sliderBlueOffset\": 0,\n"
                                "        \"sliderBrightness\": 40,\n"
                                "        \"sliderBrilliantColor\": 0,\n"
                                "        \"sliderContrast\": 0,\n"
                                "        \"sliderGreenGain\": 0,\n"
                                "        \"sliderGreenOffset\": 0,\n"
                                "        \"sliderHue\": 0,\n"
                                "        \"sliderNoiseReduction\": 0,\n"
                                "        \"sliderRedGain\": 0,\n"
                                "        \"sliderRedOffset\": 0,\n"
                                "        \"sliderSaturation\": 0,\n"
                                "        \"sliderSharpness\": 0\n"
                                "    }\n"
                                "}\n";
    const QByteArray first = file.readAll();
    QCOMPARE(first, expected);
    file.close();
    // A second export over the first must give the same bytes: it replaces the file, and nothing
    // in it varies between runs.
    QVERIFY(panel->exportPictureSettings(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), first);
    // A folder cannot be written as the file.
    QVERIFY(!panel->exportPictureSettings(dir->path()));
}

// Supplies main() with the application object that must exist before init() builds a widget. The
// moc file is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstPicturePanel)
#include "tst_picturepanel.moc"
