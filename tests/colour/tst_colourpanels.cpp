// The colour task panel and the colour-matching view against the projector
// simulator: forms, read sequences, colour modes, group sends, resets, the
// view's forwarding and what ends up in the project.
#include "CataloguePanelHost.h"
#include "PanelSim.h"
#include "../support/GuardPause.h"
#include "../support/Settle.h"

#include "common/globals.h"
#include "project/Project.h"
#include "colour/ColorWidget.h"
#include "widgets/CoordinateSpinBox.h"
#include "theme/ThemeManager.h"
#include "colour/ColorMainWidget.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Runs the colour panel and the colour-matching view as a pair against a simulated projector, and
// compares what the controls show, which commands the simulator received and what the project file
// holds. The fixture rebuilds the simulator, project and both widgets around each test function,
// so the command log that a test counts starts afresh. A change in the view travels through its
// forwarder into the panel, whose cycle sends the command; the panel's signals then bring the view
// up to date. Tests that call connectControls() start without the read sequence, while
// reconnectControls() on the panel sets it off.
class TstColourPanels : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for a data-driven
    // one before and after each row.
    void init();
    void cleanup();
    void panelForm();
    // Qt Test finds the table of a test by the suffix _data. The test then runs once a row, so
    // coordinateDigits() runs five times, each time on a newly built panel.
    void coordinateDigits_data();
    void coordinateDigits();
    void viewForm();
    void sliderStyles_data();
    void sliderStyles();
    void readSequenceFillsPanelViewAndProject();
    void colourModeChangeSwitchesPageAndReadsIt();
    void userModeGroups_data();
    void userModeGroups();
    void groupSendStoresEveryControl();
    void viewSliderDragEndsOnTheLastValue();
    void viewSpinBoxSendsOnce();
    void resetsAskAndReadBack();
    void noKeyNoCommand();
    void screenshots();
    void choicesStartInOneLine();

private:
    void wire();
    // Reads the project file anew on each call, which is what lets a retrying check such as
    // QTRY_COMPARE(stored()...) see a value written after the wait began.
    QMap<QString, QString> stored();
    // Answers the next confirmation box (one with an OK button).
    void answerConfirmation(QDialogButtonBox::StandardButton answer);
    int countByPrefix(QWidget *root, const QString &prefix) const;

    std::unique_ptr<QTemporaryDir> dir;
    SimProcess sim;
    QString ip;
    std::unique_ptr<CataloguePanelHost> host;
    std::unique_ptr<ColorWidget> panel;
    // Members are destroyed in reverse order of declaration, so view, panel and host go in the
    // same order here as in cleanup(). Keep the three declarations in this order.
    std::unique_ptr<ColorMainWidget> view;
};

// The steps depend on one another: the project file needs the folder, the host needs the
// simulator's address and port, and both widgets are built from the host's context.
void TstColourPanels::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    // dataDir and projectFile are shared state outside this class. They have to point into the
    // temporary folder before the widgets run, and stored() reads the project through the same
    // projectFile.
    dataDir = dir->path();
    projectFile = dir->filePath(QStringLiteral("colour.bdk"));
    QVERIFY(Project::createProjectFile(projectFile));
    QVERIFY(startImagingProjector(sim));
    ip = sim.addresses.first();
    host.reset(new CataloguePanelHost);
    QVERIFY(host->addProjector(ip, QStringLiteral("QT-4K750"), sim.port));
    panel.reset(new ColorWidget(host->context()));
    view.reset(new ColorMainWidget(host->context()));
    wire();
}

// Tears down against the order of construction. The view goes first because its forwarder holds a
// bare pointer to the panel, and the host outlives both widgets because they were built from its
// context.
void TstColourPanels::cleanup()
{
    view.reset();
    panel.reset();
    host.reset();
    sim.stop();
    dir.reset();
}

// Joins the two widgets by hand: view to panel through the forwarder, panel to view through two
// signals. The projector is selected last, so whatever the selection makes the panel emit already
// reaches the view.
void TstColourPanels::wire()
{
    ColorWidget *p = panel.get();
    // The lambda keeps a plain pointer and no ownership, so the view must not forward anything
    // once the panel is gone.
    view->setForwarder([p](QWidget *w) { p->slotColorMainChanged(w); });
    connect(p, &ColorWidget::sigTriggerMainUpdateGUI, view.get(), &ColorMainWidget::slotTriggerMainUpdateGUI);
    connect(p, &ColorWidget::sigUIServable_checked, view.get(), &ColorMainWidget::slotUIServable_checked);
    panel->slotIP_Selected(ip);
    view->slotIP_Selected(ip);
}

QMap<QString, QString> TstColourPanels::stored()
{
    QMap<QString, QString> map;
    for (const AdjustItem &item : Project::loadAllAdjustSettings(projectFile, ip))
        map.insert(item.item, item.value);
    return map;
}

// Has to be called before the click that opens the box, since a modal box holds that click until
// it is answered. The timer looks every 20 ms, passes over ticks where no fitting box is active,
// and removes itself after pressing one button. One call therefore answers one box.
void TstColourPanels::answerConfirmation(QDialogButtonBox::StandardButton answer)
{
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [timer, answer] {
        auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
        auto *buttons = box ? box->findChild<QDialogButtonBox *>() : nullptr;
        // A CMsgBox without an OK button, or one whose buttons are not there yet, is left alone
        // and looked at again on the next tick.
        if (!buttons || !buttons->button(QDialogButtonBox::Ok))
            return;
        buttons->button(answer)->click();
        timer->deleteLater();
    });
    timer->start();
}

// Counts through the whole widget tree, not just direct children. The match is case-sensitive and
// starts at the first letter, so "spinbox" does not take in the names that begin with
// "doublespinbox".
int TstColourPanels::countByPrefix(QWidget *root, const QString &prefix) const
{
    int n = 0;
    for (QWidget *w : root->findChildren<QWidget *>())
        n += w->objectName().startsWith(prefix) ? 1 : 0;
    return n;
}

void TstColourPanels::panelForm()
{
    QCOMPARE(panel->objectName(), QStringLiteral("ColorWidget"));
    QCOMPARE(countByPrefix(panel.get(), QStringLiteral("combobox")), 9);
    QCOMPARE(countByPrefix(panel.get(), QStringLiteral("slider")), 27);
    QCOMPARE(countByPrefix(panel.get(), QStringLiteral("spinbox")), 63);
    QCOMPARE(countByPrefix(panel.get(), QStringLiteral("doublespinbox")), 17);
    QCOMPARE(countByPrefix(panel.get(), QStringLiteral("pushbutton")), 4);
    QVERIFY(!panel->findChild<QWidget *>(QStringLiteral("doublespinboxMCGDWG")));
    // Every gain steps by a thousandth, the MCGD green one too.
    for (auto *gain : panel->findChildren<QDoubleSpinBox *>()) {
        QCOMPARE(gain->singleStep(), 0.001);
        QCOMPARE(gain->decimals(), 3);
        QCOMPARE(gain->maximum(), 1.999);
    }
    auto *stack = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    // Before anything is read the stack stands on page 3, which is none of the pages 0 to 2 that
    // go with a colour mode. The read sequence test later finds it on page 0.
    QCOMPARE(stack->currentIndex(), 3);
    panel->show();
    // The "Hide" pages leave the tool box; their controls stay reachable.
    QCOMPARE(panel->toolBox()->count(), 1);
    QCOMPARE(panel->toolBox()->itemText(0), QStringLiteral("General"));
    QVERIFY(panel->findChild<QSlider *>(QStringLiteral("sliderHSG_WhiteBlueGain")));
    QVERIFY(panel->findChild<QComboBox *>(QStringLiteral("comboboxBlanking_Info")));
    // isHidden() tells whether the widget itself was hidden, whatever its parents do. So the send
    // button counts as not hidden although its page is not the current one, where isVisible()
    // would say false.
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("frameBackground"))->isHidden());
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("pushButtonGetMCGD"))->isHidden());
    QVERIFY(!panel->findChild<QWidget *>(QStringLiteral("pushButtonSendMCGD"))->isHidden());
}

void TstColourPanels::coordinateDigits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // The number of decimals follows the maximum: 99 gives two digits, so 5 shows as 0.05, while
    // 999 gives three, so the same 5 shows as 0.005.
    QTest::addColumn<QString>("shown");
    QTest::newRow("5 of 99") << "spinboxMCGDRX" << 99 << 5 << "0.05";
    QTest::newRow("50 of 99") << "spinboxMCGDRX" << 99 << 50 << "0.50";
    QTest::newRow("31 of 99") << "spinboxTCGD2GY" << 99 << 31 << "0.31";
    QTest::newRow("cyan x, 7 of 99") << "spinboxTCGD1CX" << 99 << 7 << "0.07";
    QTest::newRow("5 of 999") << "spinboxMCGDWY" << 999 << 5 << "0.005";
}

void TstColourPanels::coordinateDigits()
{
    QFETCH(QString, name);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, shown);
    auto *spin = panel->findChild<CoordinateSpinBox *>(name);
    QVERIFY(spin);
    // The maximum comes before the value, because it decides the digits and because a spin box
    // cuts a value down to the range it has at that moment.
    spin->setMaximum(maximum);
    spin->setValue(value);
    QCOMPARE(spin->findChild<QLineEdit *>()->text(), shown);
    // Typed back, the text gives the same value.
    spin->findChild<QLineEdit *>()->selectAll();
    // The leading "0." is left out of the typing: for "0.05" the keys are 0 and 5, and they
    // replace the selected text. Enter commits it, and the value must be 5 again.
    QTest::keyClicks(spin, shown.mid(2));
    QTest::keyClick(spin, Qt::Key_Enter);
    QCOMPARE(spin->value(), value);
}

void TstColourPanels::viewForm()
{
    QCOMPARE(view->objectName(), QStringLiteral("ColorMainWidget"));
    QCOMPARE(view->size(), QSize(790, 536));
    QCOMPARE(countByPrefix(view.get(), QStringLiteral("sliderHSG_")), 21);
    QCOMPARE(countByPrefix(view.get(), QStringLiteral("spinboxHSG_")), 21);
    QCOMPARE(view->findChildren<QToolButton *>().size(), 42);
    // Walks the view's own table of rows, so a row added there is checked too: its slider and spin
    // box must exist under the names given, and the catalogue must know a function for the slider.
    for (const ColorMainWidget::Row &row : ColorMainWidget::rows()) {
        auto *slider = view->findChild<QSlider *>(QLatin1String(row.slider));
        QVERIFY2(slider, row.slider);
        QCOMPARE(slider->accessibleName(), QStringLiteral("sliderColor"));
        QVERIFY(view->findChild<QSpinBox *>(QLatin1String(row.spinBox)));
        QVERIFY(!host->lookup().functionOfObject(QLatin1String(row.slider)).isEmpty());
    }
    // The view has to be shown before the checks below. Children of a hidden window report
    // isVisible() as false, so the tool button check would pass without proving anything.
    view->show();
    view->reconnectControls();
    for (QToolButton *b : view->findChildren<QToolButton *>())
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    QVERIFY(view->findChild<QPushButton *>(QStringLiteral("pushbuttonHSG_Reset"))->isVisible());
    QVERIFY(view->findChild<QPushButton *>(QStringLiteral("pushbuttonPictureMode_Reset"))->isVisible());
}

void TstColourPanels::sliderStyles_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("groove");
    QTest::addColumn<QString>("handle");
    QTest::newRow("dark") << 0 << "rgb(34, 34, 34)" << ":/images/diamond3_bb.png";
    QTest::newRow("light") << 1 << "#F2F2F2" << ":/images/diamond3_wb.png";
    QTest::newRow("third") << 2 << "#E6E6E6" << ":/images/diamond2.png";
    // A theme number outside 0 to 2 must fall back to the look of the third theme.
    QTest::newRow("any other") << 7 << "#E6E6E6" << ":/images/diamond2.png";
}

void TstColourPanels::sliderStyles()
{
    QFETCH(int, theme);
    QFETCH(QString, groove);
    QFETCH(QString, handle);
    view->slotChangeTheme(theme);
    const QString sheet = view->findChild<QSlider *>(QStringLiteral("sliderHSG_GreenSaturation"))->styleSheet();
    // The colour run is the same in every theme. Its middle stop lies halfway between the ends:
    // red and blue go from 7F to 00 by way of 3F, green from 7F to FF by way of BF.
    QVERIFY(sheet.contains(QStringLiteral("stop:0 #7F7F7F, stop:0.5 #3FBF3F, stop:1 #00FF00")));
    // The closing semicolon, like the bracket in the next check, makes the whole value match and
    // not just its beginning.
    QVERIFY(sheet.contains(QStringLiteral("::groove:horizontal { background: ") + groove + QLatin1Char(';')));
    QVERIFY(sheet.contains(QStringLiteral("border-image: url(") + handle + QLatin1Char(')')));
    // A style sheet naming a missing picture still contains the right text, so the picture is
    // loaded here to show that the resource is really built in.
    QVERIFY(!QImage(handle).isNull());
}

void TstColourPanels::readSequenceFillsPanelViewAndProject()
{
    panel->show();
    view->show();
    view->reconnectControls();
    panel->reconnectControls();
    // Status, the two colour-mode controls, the ColorMax page, then its MCGD group.
    QTRY_VERIFY_WITH_TIMEOUT(commandsReceived(sim, ip).contains(QStringLiteral("op color.mcgd.wy ?")), 10000);
    // The last question reaching the simulator does not mean its answer has been taken in. The
    // wait box closing marks the end of the cycle, and the values are compared after that.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->cycle()->waitBoxVisible(), 5000);
    const QStringList got = commandsReceived(sim, ip);
    QCOMPARE(got.mid(0, 4), (QStringList{"op status ?", "op color.space ?", "op color.mode ?", "op color.max ?"}));
    // Four single questions and the 11 of the MCGD group make 15. The exact count also shows that
    // no user group was read.
    QCOMPARE(got.size(), 4 + 11);
    QVERIFY(!got.contains(QStringLiteral("op color.tcgd.1.rx ?")));
    QVERIFY(panel->isEnabled());
    auto *stack = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    // Colour mode 0 was read, so the stack has moved to page 0.
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(!panel->findChild<QGroupBox *>(QStringLiteral("groupBox_TCGD1"))->isVisibleTo(panel.get()));
    QCOMPARE(panel->findChild<QSpinBox *>(QStringLiteral("spinboxMCGDRX"))->value(), 33);
    QCOMPARE(panel->findChild<QDoubleSpinBox *>(QStringLiteral("doublespinboxMCGDRG"))->value(), 1.0);
    // The project holds what was read.
    QTRY_VERIFY(stored().value(QStringLiteral("Color_Mode")) == QStringLiteral("0 [ColorMax]"));
    QCOMPARE(stored().value(QStringLiteral("HSG_Red_Hue")), QStringLiteral("0"));
    // The view refreshes 300 ms after the finish; its colour-mode gate
    // disables it while the mode is not manual colour matching.
    auto *hue = view->findChild<QSlider *>(QStringLiteral("sliderHSG_RedHue"));
    // The range of -99 to 99 is the sign that the delayed refresh has reached the view, so this is
    // waited for before the gate is checked.
    QTRY_COMPARE(hue->minimum(), -99);
    QCOMPARE(hue->maximum(), 99);
    QTRY_VERIFY(!view->isEnabled());
}

void TstColourPanels::colourModeChangeSwitchesPageAndReadsIt()
{
    panel->show();
    view->show();
    panel->reconnectControls();
    QTRY_VERIFY_WITH_TIMEOUT(commandsReceived(sim, ip).contains(QStringLiteral("op color.mcgd.wy ?")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->cycle()->waitBoxVisible(), 5000);
    // Marks where the log stands after the first read, so that mid(before) further down holds just
    // the commands caused by the mode change.
    const int before = commandsReceived(sim, ip).size();
    auto *mode = panel->findChild<QComboBox *>(QStringLiteral("comboboxColorMode"));
    auto *stack = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(mode->itemText(1), QStringLiteral("Manual Color Matching"));
    // In another colour mode the view takes no hue, saturation or gain: it
    // is greyed and says which mode does.
    auto *note = view->findChild<QLabel *>(QStringLiteral("label_ModeNote"));
    QTRY_VERIFY(!view->isEnabled() && note->isVisible());
    QVERIFY(note->text().contains(QStringLiteral("\"Manual Color Matching\"")));
    bool pageAtOnce = false;
    QString boxTitle;
    // The change is made from the event loop, which the wait below keeps running. The second timer
    // looks in 50 ms later, while the change is still under way, to catch the page and the box
    // title of that moment.
    QTimer::singleShot(0, this, [&] { mode->setCurrentIndex(1); });
    QTimer::singleShot(50, this, [&] {
        pageAtOnce = stack->currentIndex() == 1;
        boxTitle = panel->cycle()->waitBox()->windowTitle();
    });
    QTRY_VERIFY_WITH_TIMEOUT(stored().value(QStringLiteral("Color_Mode")) == QStringLiteral("1 [Manual Color Matching]"),
                             10000);
    QVERIFY(pageAtOnce);
    QCOMPARE(boxTitle, QStringLiteral("Apply"));
    QTRY_VERIFY(!panel->cycle()->waitBoxVisible());
    const QStringList after = commandsReceived(sim, ip).mid(before);
    QCOMPARE(after.first(), QStringLiteral("op color.mode = 1"));
    // The page of manual colour matching: its test pattern and the hue,
    // saturation and gain values.
    QVERIFY(after.contains(QStringLiteral("op auto.test.pattern ?")));
    QVERIFY(after.contains(QStringLiteral("op hsg.white.bluegain ?")));
    // A single entry shows that the new mode was sent once, and that reading the page back did not
    // send it again.
    QCOMPARE(valuesSet(sim, ip, QStringLiteral("color.mode")), QStringList{"1"});
    // Now the view may be served.
    QTRY_VERIFY(view->isEnabled());
    QVERIFY(!note->isVisible());
}

void TstColourPanels::userModeGroups_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("tcgd1");
    QTest::addColumn<bool>("tcgd2");
    QTest::addColumn<QString>("lastRead");
    QTest::newRow("Off") << 0 << false << false << "op color.mcgd.wy ?";
    QTest::newRow("User 1") << 1 << true << false << "op color.tcgd.1.yg ?";
    QTest::newRow("User 2") << 2 << false << true << "op color.tcgd.2.yg ?";
}

void TstColourPanels::userModeGroups()
{
    QFETCH(int, index);
    QFETCH(bool, tcgd1);
    QFETCH(bool, tcgd2);
    QFETCH(QString, lastRead);
    panel->show();
    // Here the panel is filled and connected without the read sequence, so the first command in
    // the log is the one the test causes.
    panel->updateGUI();
    auto *max = panel->findChild<QComboBox *>(QStringLiteral("comboboxColorMax"));
    panel->connectControls();
    // Start from another user mode, so that the change is one.
    {
        // Setting a combo box to the index it already has emits no change signal. For row 0 the
        // box is first put on 1, for rows 1 and 2 on 0, with signals blocked so that this
        // preparation sends nothing.
        const QSignalBlocker block(max);
        max->setCurrentIndex(index == 0 ? 1 : 0);
    }
    max->setCurrentIndex(index);
    // Checked straight after the change with no wait: the group must appear or vanish at once, not
    // when the projector answers.
    QCOMPARE(panel->findChild<QGroupBox *>(QStringLiteral("groupBox_TCGD1"))->isVisibleTo(panel.get()), tcgd1);
    QCOMPARE(panel->findChild<QGroupBox *>(QStringLiteral("groupBox_TCGD2"))->isVisibleTo(panel.get()), tcgd2);
    QTRY_VERIFY_WITH_TIMEOUT(commandsReceived(sim, ip).contains(lastRead), 5000);
    QTRY_VERIFY(!panel->cycle()->waitBoxVisible());
    const QStringList got = commandsReceived(sim, ip);
    QCOMPARE(got.first(), QStringLiteral("op color.max = %1").arg(index));
    // One batch: 11 MCGD values and, for a user mode, its 21 group values.
    QCOMPARE(got.size() - 1, index == 0 ? 11 : 32);
}

void TstColourPanels::groupSendStoresEveryControl()
{
    panel->updateGUI();
    auto *gain = panel->findChild<QDoubleSpinBox *>(QStringLiteral("doublespinboxTCGD1RG"));
    auto *x = panel->findChild<QSpinBox *>(QStringLiteral("spinboxTCGD1RX"));
    QVERIFY(gain->isEnabled());
    QCOMPARE(gain->maximum(), 1.999);
    // The controls are not connected in this test, so the two edits send nothing by themselves;
    // the log must begin with the group's first value, sent by the button.
    gain->setValue(0.875);
    x->setValue(64);
    panel->findChild<QPushButton *>(QStringLiteral("pushButtonSendTCGD1"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(commandsReceived(sim, ip).size(), 21, 5000);
    const QStringList got = commandsReceived(sim, ip);
    QCOMPARE(got.at(0), QStringLiteral("op color.tcgd.1.rx = 64"));
    // Gains travel as whole thousandths: 0.875 goes out as 875 and an untouched 1.000 as 1000.
    // Coordinates go out as the spin box's integer, here 64.
    QCOMPARE(got.at(2), QStringLiteral("op color.tcgd.1.rg = 875"));
    QCOMPARE(got.last(), QStringLiteral("op color.tcgd.1.yg = 1000"));
    QCOMPARE(valuesSet(sim, ip, QStringLiteral("color.tcgd.1.rg")), QStringList{"875"});
    // Every control of the group is stored, not only its last one.
    QTRY_COMPARE(stored().value(QStringLiteral("Color_TCGD_1_RG")), QStringLiteral("875"));
    const QMap<QString, QString> map = stored();
    QCOMPARE(map.value(QStringLiteral("Color_TCGD_1_RX")), QStringLiteral("64"));
    QCOMPARE(map.value(QStringLiteral("Color_TCGD_1_YG")), QStringLiteral("1000"));
    int tcgd1 = 0;
    for (const QString &k : map.keys())
        tcgd1 += k.startsWith(QStringLiteral("Color_TCGD_1_")) ? 1 : 0;
    QCOMPARE(tcgd1, 21);
}

void TstColourPanels::viewSliderDragEndsOnTheLastValue()
{
    view->show();
    panel->connectControls();
    view->reconnectControls();
    view->updateGUI();
    auto *slider = view->findChild<QSlider *>(QStringLiteral("sliderHSG_RedHue"));
    auto *spin = view->findChild<QSpinBox *>(QStringLiteral("spinboxHSG_RedHue"));
    QVERIFY(slider->isEnabled());
    // Holding the slider down makes the following changes count as a drag. Its 40 steps at 15 ms
    // take about 600 ms, and letting go must still bring the last value through.
    slider->setSliderDown(true);
    for (int v = 1; v <= 40; ++v) {
        slider->setValue(v);
        QTest::qWait(15); // the pace of a hand's drag, not a wait for anything
    }
    slider->setSliderDown(false); // released
    // value(0) gives an empty string while the list is empty, whereas last() needs at least one
    // entry. This wait therefore has to come before the one below.
    QTRY_VERIFY_WITH_TIMEOUT(valuesSet(sim, ip, QStringLiteral("hsg.red.hue")).value(0) == QStringLiteral("1"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(valuesSet(sim, ip, QStringLiteral("hsg.red.hue")).last(), QStringLiteral("40"), 5000);
    // The marker is a command of the test's own, sent behind the drag. The list is read again once
    // it has gone through, so that a late value would still show up in it.
    QVERIFY(sendMarker(sim, panel->cycle(), ip));
    const QStringList values = valuesSet(sim, ip, QStringLiteral("hsg.red.hue"));
    QCOMPARE(values.last(), QStringLiteral("40"));
    // Fewer than 10 of the 40 steps may go out: values in between are dropped, while the first and
    // the last are kept.
    QVERIFY2(values.size() < 10, qPrintable(values.join(QLatin1Char(' '))));
    QCOMPARE(spin->value(), 40);
    // View and panel use the same object names for matching controls; the forwarded change must
    // have moved the panel's own slider as well.
    QCOMPARE(panel->findChild<QSlider *>(QStringLiteral("sliderHSG_RedHue"))->value(), 40);
    QTRY_COMPARE(stored().value(QStringLiteral("HSG_Red_Hue")), QStringLiteral("40"));
}

void TstColourPanels::viewSpinBoxSendsOnce()
{
    view->show();
    panel->connectControls();
    view->reconnectControls();
    view->updateGUI();
    auto *spin = view->findChild<QSpinBox *>(QStringLiteral("spinboxHSG_RedGain"));
    spin->setValue(150);
    // The spin box moves its slider along. That second change must not send a command of its own,
    // which is why the log below has to hold exactly one value and the marker.
    QCOMPARE(view->findChild<QSlider *>(QStringLiteral("sliderHSG_RedGain"))->value(), 150);
    QTRY_COMPARE_WITH_TIMEOUT(valuesSet(sim, ip, QStringLiteral("hsg.red.gain")), QStringList{"150"}, 10000);
    QVERIFY(sendMarker(sim, panel->cycle(), ip));
    QCOMPARE(commandsReceived(sim, ip), (QStringList{"op hsg.red.gain = 150", kPanelMarker}));
}

void TstColourPanels::resetsAskAndReadBack()
{
    view->show();
    panel->show();
    panel->connectControls();
    view->reconnectControls();
    view->updateGUI();
    auto *pictureReset = view->findChild<QPushButton *>(QStringLiteral("pushbuttonPictureMode_Reset"));
    // Cancelled: nothing goes out.
    answerConfirmation(QDialogButtonBox::Cancel);
    pictureReset->click();
    // Shows that nothing was sent without waiting for a fixed time: a command from the cancelled
    // reset would stand in the list beside the marker.
    QVERIFY(sendMarker(sim, panel->cycle(), ip));
    QCOMPARE(commandsReceived(sim, ip), QStringList{kPanelMarker});

    // In manual colour matching, a value first, then the colour reset: the
    // projector goes back to its default and the panel reads everything again.
    auto *mode = panel->findChild<QComboBox *>(QStringLiteral("comboboxColorMode"));
    panel->updateGUI();
    QTimer::singleShot(0, this, [mode] { mode->setCurrentIndex(1); });
    QTRY_VERIFY_WITH_TIMEOUT(commandsReceived(sim, ip).contains(QStringLiteral("op hsg.white.bluegain ?")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->cycle()->waitBoxVisible(), 5000);
    passSendGuard();
    view->findChild<QSpinBox *>(QStringLiteral("spinboxHSG_CyanHue"))->setValue(20);
    QTRY_COMPARE_WITH_TIMEOUT(valuesSet(sim, ip, QStringLiteral("hsg.cyan.hue")), QStringList{"20"}, 10000);
    passSendGuard();
    // No answer is prepared for this reset: its command has to go out without a confirmation box,
    // unlike that of the picture-mode reset.
    QTimer::singleShot(0, this, [&] {
        view->findChild<QPushButton *>(QStringLiteral("pushbuttonHSG_Reset"))->click();
    });
    QTRY_VERIFY_WITH_TIMEOUT(commandsReceived(sim, ip).contains(QStringLiteral("op hsg.reset")), 10000);
    // The test sets 20 and nothing else, so the 0 that follows is the default brought back by the
    // reset.
    QCOMPARE(valuesSet(sim, ip, QStringLiteral("hsg.cyan.hue")), (QStringList{"20", "0"}));
    // The page of manual colour matching is read again.
    QTRY_COMPARE_WITH_TIMEOUT(commandsReceived(sim, ip).count(QStringLiteral("op hsg.white.bluegain ?")), 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->cycle()->waitBoxVisible(), 5000);
    QTRY_COMPARE(view->findChild<QSlider *>(QStringLiteral("sliderHSG_CyanHue"))->value(), 0);
    QTRY_COMPARE(stored().value(QStringLiteral("HSG_Cyan_Hue")), QStringLiteral("0"));

    // The picture-mode reset, confirmed: "op KEY = 0".
    passSendGuard();
    answerConfirmation(QDialogButtonBox::Ok);
    QTimer::singleShot(0, this, [pictureReset] { pictureReset->click(); });
    QTRY_VERIFY_WITH_TIMEOUT(commandsReceived(sim, ip).contains(QStringLiteral("op picture.mode.reset = 0")), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->cycle()->waitBoxVisible(), 10000);
}

void TstColourPanels::noKeyNoCommand()
{
    // A projector whose catalogue is not loaded: no function has a key.
    panel->slotIP_Selected(QStringLiteral("127.0.0.1"));
    panel->connectControls();
    panel->findChild<QSlider *>(QStringLiteral("sliderRedGain"))->setValue(12);
    panel->findChild<QComboBox *>(QStringLiteral("comboboxColorTemp"))->setCurrentIndex(2);
    panel->findChild<QPushButton *>(QStringLiteral("pushbuttonGinOffset_Reset"))->click();
    // With no key to send under, not even an empty batch may be opened. This is checked for a
    // slider, a combo box and a reset button together.
    QCOMPARE(panel->cycle()->openBatchCount(), 0);
    // A command would go out at once: a bounded look that none does.
    QTest::qWait(200);
    QVERIFY(commandsReceived(sim, ip).isEmpty());
}

void TstColourPanels::screenshots()
{
    // Pictures of both colour views in the three themes, for a look by eye.
    const QString out = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (out.isEmpty())
        QSKIP("BEAMDESK_SCREENSHOT_DIR not set");
    // Fixed size and filled controls make the pictures comparable from one run to the next.
    panel->resize(380, 900);
    panel->updateGUI();
    view->reconnectControls();
    view->updateGUI();
    for (int theme = 0; theme < 3; ++theme) {
        ThemeManager::applyApplicationStyleSheet(theme);
        view->slotChangeTheme(theme);
        panel->slotChangeTheme(theme);
        view->show();
        panel->show();
        // The new style sheet can change sizes, so the layout has to settle before the widgets are
        // grabbed.
        settleLayout();
        QVERIFY(view->grab().save(QStringLiteral("%1/colour-view-theme%2.png").arg(out).arg(theme)));
        QVERIFY(panel->grab().save(QStringLiteral("%1/colour-panel-theme%2.png").arg(out).arg(theme)));
    }
}

// The choice of the colour mode's page starts in line with the choices
// above it (its caption is shorter or longer than theirs), at every font
// size, on each page that has one.
void TstColourPanels::choicesStartInOneLine()
{
    panel->resize(420, 900);
    panel->show();
    // Positions are compared below, so the window must really be on the screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    auto *stack = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *mode = panel->findChild<QComboBox *>(QStringLiteral("comboboxColorMode"));
    const QMap<int, QString> pageChoice{{0, QStringLiteral("comboboxColorMax")},
                                        {1, QStringLiteral("comboboxAutoPattern")},
                                        {2, QStringLiteral("comboboxColorTemp")}};
    for (int pixels : {13, 16, 20}) {
        QFont font = panel->font();
        font.setPixelSize(pixels);
        panel->setFont(font);
        for (auto it = pageChoice.begin(); it != pageChoice.end(); ++it) {
            // The page is switched directly, not through the colour mode, so the test needs no
            // answer from the projector.
            stack->setCurrentIndex(it.key());
            auto *choice = panel->findChild<QComboBox *>(it.value());
            // Gives the left edge in the panel's coordinates. The two combo boxes have different
            // parents, so their own x() values could not be compared.
            const auto left = [&](QWidget *w) { return w->mapTo(panel.get(), QPoint(0, 0)).x(); };
            // Retried because a new font or page takes effect in the layout only after events have
            // run. Both edges are measured again on each try, and isVisible() makes sure that the
            // choice is on the current page.
            QTRY_VERIFY2(choice->isVisible() && left(choice) == left(mode),
                         qPrintable(QStringLiteral("%1 px font: %2 at %3, the colour mode at %4")
                                        .arg(pixels)
                                        .arg(it.value())
                                        .arg(left(choice))
                                        .arg(left(mode))));
        }
    }
}

QTEST_MAIN(TstColourPanels)
#include "tst_colourpanels.moc"
