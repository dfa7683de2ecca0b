// The basic warp panel against the projector simulator: its form, the
// links between sliders and spin boxes, the lines it sends per leading, the
// guard, the reset batches, the groups it shows, the enable rules and what
// lands in the project.
#include "GeoFixture.h"
#include "../support/GuardPause.h"
#include "../support/PanelContextStandIn.h"
#include "../support/WarpHostStandIns.h"

#include "geometry/BasicWarpWidget.h"
#include "widgets/CToolBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QtTest>

namespace {
// Counts the control changes that reach the command path.
class CountingPanel : public BasicWarpWidget
{
public:
    using BasicWarpWidget::BasicWarpWidget;
    // The name is noted before the base class decides what to do, so a change counts even if no
    // line goes out for it. A null widget is counted with an empty name.
    void slotCntrlPnl_Changed(QWidget *w) override
    {
        changes << (w ? w->objectName() : QString());
        BasicWarpWidget::slotCntrlPnl_Changed(w);
    }
    QStringList changes;
};

// The order matters: visibleGroups() walks this list, and the tests compare its result with
// expected lists in the same order, from Keystone first to Blanking last.
const QStringList kGroups{QStringLiteral("groupBox_Keystone"),   QStringLiteral("groupBox_Corner"),
                          QStringLiteral("groupBox_Rotation"),   QStringLiteral("groupBox_Pincushion"),
                          QStringLiteral("groupBox_Arc"),        QStringLiteral("groupBox_WallCorner"),
                          QStringLiteral("groupBox_Blanking")};

// What a panel that only shows its form works with.
PanelContextStandIn formHost;
GeometryHostStandIn formGeometry;
} // namespace

// One fixture and one panel are shared by the test functions. A test fills them through
// makePanel() and cleanup() empties them again, so no data row meets the controls or the simulator
// of the row before it.
class TstGeometryPanels : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void formInventory_data();
    void formInventory();
    void formTextsAndOrder();
    void links_data();
    void links();
    void reverseAndClippedTwin();
    void commandPathOncePerBlockedRowTwicePerPlainRow_data();
    void commandPathOncePerBlockedRowTwicePerPlainRow();
    void setAndQueryPerLeading_data();
    void setAndQueryPerLeading();
    void newestChangeWinsAndReachesTheProjector();
    void releaseSendsTheValueAgain();
    void fillKeepsAChangeOnItsWay();
    void languageChange();
    void noKeyNoLine();
    void resetBatches_data();
    void resetBatches();
    void heldResetStillGoesOut();
    void resetCommandTeachesTheCatalogue_data();
    void resetCommandTeachesTheCatalogue();
    void groupVisibility_data();
    void groupVisibility();
    void enableRules_data();
    void enableRules();
    void panelSizeOnSelection();
    void projectHoldsAdjustItems();
    void captionsKeepClearOfTheirSliders_data();
    void captionsKeepClearOfTheirSliders();

private:
    // Returns null when the fixture cannot start, so callers wrap it in QVERIFY. The panel stays
    // owned by the member of that name; the returned pointer is a plain view of it.
    CountingPanel *makePanel(const QString &model, const QStringList &simArgs = {}, bool withSim = true);
    QStringList visibleGroups() const;

    // The fixture stands before the panel so that it is destroyed after it: the panel holds
    // pointers to the hosts inside.
    GeoFixture fx;
    std::unique_ptr<CountingPanel> panel;
};

// QtTest calls this after each data row, also after one that failed. The panel goes first, while
// the simulator and the hosts it works with are still there.
void TstGeometryPanels::cleanup()
{
    panel.reset();
    fx.sim.stop();
}

// The old panel is dropped before start() replaces the hosts it points to. The selection comes
// last, when the geometry host and the previews are in place to record what it triggers.
// connectPanelControls() is left to the tests: those that move a control to send a line call it
// themselves or run refresh() first.
CountingPanel *TstGeometryPanels::makePanel(const QString &model, const QStringList &simArgs, bool withSim)
{
    panel.reset();
    if (!fx.start(model, simArgs, withSim))
        return nullptr;
    panel.reset(new CountingPanel(fx.host->context(), fx.geometry.get()));
    panel->setPreviews(fx.geometry.get());
    panel->slotIP_Selected(fx.ip);
    return panel.get();
}

// Asks isHidden() and not isVisible(), because most tests never show the panel and a child of an
// unshown window is not visible whatever its own flag says. mid(9) cuts "groupBox_", so
// "groupBox_Arc" is reported as "Arc".
QStringList TstGeometryPanels::visibleGroups() const
{
    QStringList shown;
    for (const QString &g : kGroups)
        if (!panel->findChild<QGroupBox *>(g)->isHidden())
            shown << g.mid(9);
    return shown;
}

// The slider and the spin box of one row may differ in range: keystone V is -400 to 400 on the
// slider and -600 to 600 in the spin box. The rows with 0 to 99 hold Qt's default range, which a
// control keeps when none is set.
void TstGeometryPanels::formInventory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::newRow("keystone H slider") << "sliderKeystoneH" << -600 << 600;
    QTest::newRow("keystone V slider") << "sliderKeystoneV" << -400 << 400;
    QTest::newRow("keystone V spin box") << "spinboxKeystoneV" << -600 << 600;
    QTest::newRow("keystone rotation") << "spinboxKeystoneRotation" << -10 << 10;
    QTest::newRow("corner") << "sliderCornerBottomRightV" << -100 << 100;
    QTest::newRow("linearity, no range") << "sliderCornerLinearityH" << 0 << 99;
    QTest::newRow("rotation") << "spinboxRotationH" << -100 << 100;
    QTest::newRow("pincushion keystone slider") << "sliderPincusionKeystoneH" << -30 << 30;
    QTest::newRow("pincushion keystone spin box") << "spinboxPincusionKeystoneH" << 0 << 99;
    QTest::newRow("pincushion rotation slider") << "sliderPincusionRotation" << -10 << 10;
    QTest::newRow("pincushion top") << "spinboxPincusionTop" << 0 << 99;
    QTest::newRow("arc") << "sliderArcLeft" << -100 << 100;
    QTest::newRow("wall corner") << "sliderWallCornerRightY" << 0 << 99;
    QTest::newRow("blanking") << "spinboxBlankingRight" << -600 << 600;
}

void TstGeometryPanels::formInventory()
{
    QFETCH(QString, name);
    QFETCH(int, min);
    QFETCH(int, max);
    // No projector is selected on this panel, so the zero values checked below are those of the
    // form itself and not of a catalogue.
    BasicWarpWidget p(formHost.context(), &formGeometry);
    QWidget *w = p.findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    if (auto *slider = qobject_cast<QSlider *>(w)) {
        QCOMPARE(slider->minimum(), min);
        QCOMPARE(slider->maximum(), max);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
    } else {
        auto *spin = qobject_cast<QSpinBox *>(w);
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), min);
        QCOMPARE(spin->maximum(), max);
        QCOMPARE(spin->value(), 0);
        QVERIFY(spin->alignment() & Qt::AlignRight);
    }
}

void TstGeometryPanels::formTextsAndOrder()
{
    BasicWarpWidget p(formHost.context(), &formGeometry);
    QCOMPARE(p.objectName(), QStringLiteral("BasicWarpWidget"));
    auto *box = p.findChild<CToolBox *>(QStringLiteral("toolBox"));
    QVERIFY(box);
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), QStringLiteral("General"));
    const QStringList titles{QStringLiteral("Keystone"), QStringLiteral("Corner Adjustment"), QStringLiteral("Rotation"),
                             QStringLiteral("Pincushion"), QStringLiteral("Arc"), QStringLiteral("Wall Corner"),
                             QStringLiteral("Blanking")};
    QWidget *page = box->widget(0);
    QStringList inOrder;
    // Collects the titles in layout order, which is the order on screen. Layout items without a
    // widget, such as spacers, give a null pointer, which qobject_cast passes on as null, so they
    // drop out.
    for (int i = 0; i < page->layout()->count(); ++i)
        if (auto *g = qobject_cast<QGroupBox *>(page->layout()->itemAt(i)->widget()))
            inOrder << g->title();
    QCOMPARE(inOrder, titles);
    // Seven reset buttons, every "Reverse" box unchecked.
    int resets = 0;
    // The prefix "pushbutton" tells the reset buttons from the step buttons, whose names start
    // with "pushbtn". The condition adds 1 or 0 to the count.
    for (QPushButton *b : p.findChildren<QPushButton *>())
        resets += b->objectName().startsWith(QLatin1String("pushbutton")) && b->text() == QLatin1String("Reset");
    QCOMPARE(resets, 7);
    for (QCheckBox *c : p.findChildren<QCheckBox *>()) {
        QCOMPARE(c->text(), QStringLiteral("Reverse"));
        QVERIFY(!c->isChecked());
    }
    // The step buttons: flat, repeating every 300 ms, icon 10 x 10.
    auto *step = p.findChild<QPushButton *>(QStringLiteral("pushbtnArcRight1_2"));
    QVERIFY(step);
    QVERIFY(step->autoRepeat());
    QCOMPARE(step->autoRepeatInterval(), 300);
    QCOMPARE(step->iconSize(), QSize(10, 10));
    QVERIFY(!step->icon().isNull());
    // The explicit focus order starts with the keystone steps.
    QWidget *first = p.findChild<QWidget *>(QStringLiteral("pushbtnKH0"));
    // Follows the tab order two steps on: both keystone H step buttons come first, then the spin
    // box they belong to.
    QCOMPARE(first->nextInFocusChain()->objectName(), QStringLiteral("pushbtnKH1"));
    QCOMPARE(first->nextInFocusChain()->nextInFocusChain()->objectName(), QStringLiteral("spinboxKeystoneH"));
    // After construction only Blanking shows, the read frame is hidden.
    panel.reset(new CountingPanel(formHost.context(), &formGeometry));
    // This second panel lives in the member because visibleGroups() reads it from there; cleanup()
    // removes it.
    QCOMPARE(visibleGroups(), QStringList{QStringLiteral("Blanking")});
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("frameBackground"))->isHidden());
}

// Each row names a control pair by its common suffix, the value it feeds and the preview call it
// causes. The value is given as a byte offset, since a test column can carry an int but the
// members have different names. Rows with -1 and an empty build text move their twin control and
// nothing else.
void TstGeometryPanels::links_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("member"); // offset into BasicWarpValues, -1: none
    QTest::addColumn<QString>("build");
    const BasicWarpValues v;
    // The parameter has to be a reference: the address of a copy would give an offset that has
    // nothing to do with the struct.
    auto off = [&v](const int &m) { return int(reinterpret_cast<const char *>(&m) - reinterpret_cast<const char *>(&v)); };
    struct Row { const char *suffix; int member; const char *build; };
    const Row rows[] = {
        {"KeystoneH", off(v.mKeystoneH), "buildKeystone"},
        {"KeystoneV", off(v.mKeystoneV), "buildKeystone"},
        {"KeystoneRotation", off(v.mKeystoneRotation), "buildKeystone"},
        {"CornerTopLeftH", off(v.mCornerTopLeftH), "buildCorner"},
        {"CornerTopLeftV", off(v.mCornerTopLeftV), "buildCorner"},
        {"CornerTopRightH", off(v.mCornerTopRightH), "buildCorner"},
        {"CornerTopRightV", off(v.mCornerTopRightV), "buildCorner"},
        {"CornerBottomLeftH", off(v.mCornerBottomLeftH), "buildCorner"},
        {"CornerBottomLeftV", off(v.mCornerBottomLeftV), "buildCorner"},
        {"CornerBottomRightH", off(v.mCornerBottomRightH), "buildCorner"},
        {"CornerBottomRightV", off(v.mCornerBottomRightV), "buildCorner"},
        {"RotationH", off(v.mRotation), "buildRotation"},
        {"PincusionH", off(v.mPinBarrelH), "buildPinBarel"},
        {"PincusionV", off(v.mPinBarrelV), "buildPinBarel"},
        {"PincusionKeystoneH", off(v.mPinBarrelKeystoneH), "buildPinBarel"},
        {"PincusionKeystoneV", off(v.mPinBarrelKeystoneV), "buildPinBarel"},
        {"PincusionRotation", off(v.mPinBarrelRotation), "buildPinBarel"},
        {"PincusionTop", -1, ""},
        {"PincusionBottom", -1, ""},
        {"PincusionLeft", -1, ""},
        {"PincusionRight", -1, ""},
        {"ArcTop", off(v.mArcTop), "buildArc"},
        {"ArcBottom", off(v.mArcBottom), "buildArc"},
        {"ArcLeft", off(v.mArcLeft), "buildArc"},
        {"ArcRight", off(v.mArcRight), "buildArc"},
        {"WallCornerTopX", -1, ""},
        {"WallCornerTopY", -1, ""},
        {"WallCornerBottomX", -1, ""},
        {"WallCornerBottomY", -1, ""},
        {"WallCornerLeftX", -1, ""},
        {"WallCornerLeftY", -1, ""},
        {"WallCornerRightX", -1, ""},
        {"WallCornerRightY", -1, ""},
        {"BlankingTop", off(v.mBlankingTop), "blanking"},
        {"BlankingBottom", off(v.mBlankingBottom), "blanking"},
        {"BlankingLeft", off(v.mBlankingLeft), "blanking"},
        {"BlankingRight", off(v.mBlankingRight), "blanking"},
    };
    for (const Row &r : rows)
        QTest::newRow(r.suffix) << QString::fromLatin1(r.suffix) << r.member << QString::fromLatin1(r.build);
}

// Moves the pair from both ends, 7 through the slider and 5 through the spin box, and looks at the
// twin, the stored value and the preview calls each time. The numbers differ from the starting 0
// and from each other because Qt emits no change for a value already set.
void TstGeometryPanels::links()
{
    QFETCH(QString, suffix);
    QFETCH(int, member);
    QFETCH(QString, build);
    QVERIFY(makePanel(QStringLiteral("Geo Plain"), {}, false));
    auto *slider = panel->findChild<QSlider *>(QStringLiteral("slider") + suffix);
    auto *spin = panel->findChild<QSpinBox *>(QStringLiteral("spinbox") + suffix);
    QVERIFY(slider && spin);
    // The offsets count from the start of the BasicWarpValues part, which need not be the start of
    // the panel object. The conversion to this reference finds the right address.
    const BasicWarpValues &values = *panel;
    // Reads the member afresh on each call. It may be used just for rows with an offset; with -1
    // it would read in front of the struct.
    auto stored = [&] { return *reinterpret_cast<const int *>(reinterpret_cast<const char *>(&values) + member); };
    // Selecting the projector in makePanel() may already have recorded calls, which would spoil
    // the count below.
    fx.geometry->calls.clear();

    slider->setValue(7);
    QCOMPARE(spin->value(), 7);
    if (member >= 0)
        QCOMPARE(stored(), 7);
    spin->setValue(5);
    QCOMPARE(slider->value(), 5);
    if (member >= 0)
        QCOMPARE(stored(), 5);
    if (build.isEmpty()) {
        // The two prefixes together cover the whole set of build calls and the blanking call, so a
        // sum of 0 means no preview was touched.
        QCOMPARE(fx.geometry->count(QStringLiteral("build")) + fx.geometry->count(QStringLiteral("blanking")), 0);
    } else {
        // One rebuild per change, for the panel's projector.
        QCOMPARE(fx.geometry->count(build), 2);
        QVERIFY(fx.geometry->calls.last().contains(fx.ip));
    }
}

// Checks where the shown number and the stored one part: through a Reverse box, through a slider
// narrower than its spin box, and in rows that have no link at all.
void TstGeometryPanels::reverseAndClippedTwin()
{
    QVERIFY(makePanel(QStringLiteral("Geo Plain"), {}, false));
    fx.geometry->calls.clear();
    panel->findChild<QCheckBox *>(QStringLiteral("checkBoxKeystoneHRev"))->setChecked(true);
    panel->findChild<QSlider *>(QStringLiteral("sliderKeystoneH"))->setValue(100);
    QCOMPARE(panel->findChild<QSpinBox *>(QStringLiteral("spinboxKeystoneH"))->value(), 100);
    QCOMPARE(panel->mKeystoneH, -100);
    // The list holds exactly one call, so ticking the box while the value was 0 asked for no
    // rebuild. The 1 and 50 are the scale and the axis passed along with it.
    QCOMPARE(fx.geometry->calls, QStringList{QStringLiteral("buildKeystone %1 1 50").arg(fx.ip)});

    // The narrower slider keeps its clipped value; the member the spin box's.
    panel->findChild<QSpinBox *>(QStringLiteral("spinboxKeystoneV"))->setValue(500);
    // 500 is beyond the slider's maximum of 400, so it stops there. The clipped value must not
    // travel back, or the spin box and the member would drop from 500 to 400.
    QCOMPARE(panel->findChild<QSlider *>(QStringLiteral("sliderKeystoneV"))->value(), 400);
    QCOMPARE(panel->mKeystoneV, 500);

    // Blanking goes out as top, bottom, left, right.
    fx.geometry->calls.clear();
    panel->findChild<QSlider *>(QStringLiteral("sliderBlankingTop"))->setValue(1);
    panel->findChild<QSlider *>(QStringLiteral("sliderBlankingBottom"))->setValue(2);
    panel->findChild<QSlider *>(QStringLiteral("sliderBlankingLeft"))->setValue(3);
    // The last call carries the four amounts together: 1, 2 and 3 as just set, and 0 for the right
    // side, which was not moved.
    QCOMPARE(fx.geometry->calls.last(), QStringLiteral("blanking %1 1 2 3 0").arg(fx.ip));

    // Linearity rows have no link.
    panel->findChild<QSlider *>(QStringLiteral("sliderCornerLinearityH"))->setValue(9);
    QCOMPARE(panel->findChild<QSpinBox *>(QStringLiteral("spinboxCornerLinearityH"))->value(), 0);
}

// In a blocked row the twin follows silently and one change gets through. In a plain row the twin
// reports its own move as well, so the same action gets through twice.
void TstGeometryPanels::commandPathOncePerBlockedRowTwicePerPlainRow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("reaches");
    QTest::newRow("keystone spin box") << "spinboxKeystoneH" << 1;
    QTest::newRow("rotation slider") << "sliderRotationH" << 1;
    QTest::newRow("wall corner spin box") << "spinboxWallCornerTopX" << 2;
    QTest::newRow("pincushion top slider") << "sliderPincusionTop" << 2;
}

void TstGeometryPanels::commandPathOncePerBlockedRowTwicePerPlainRow()
{
    QFETCH(QString, control);
    QFETCH(int, reaches);
    QVERIFY(makePanel(QStringLiteral("Geo Plain"), {}, false));
    // Connected just before the move, so the list counts what follows from this one setValue(4).
    panel->connectPanelControls();
    if (auto *slider = panel->findChild<QSlider *>(control))
        slider->setValue(4);
    else
        panel->findChild<QSpinBox *>(control)->setValue(4);
    QCOMPARE(panel->changes.size(), reaches);
}

// ADDR is a placeholder: the simulator's address is picked at random in start(), so the test puts
// the real one in before comparing.
void TstGeometryPanels::setAndQueryPerLeading_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("leading");
    QTest::newRow("op") << "Geo Plain" << "op ";
    QTest::newRow("star") << "Geo Star" << "*";
    QTest::newRow("ampersand") << "Geo Amp" << "&ADDR.";
}

// Follows one value the whole way for each kind of leading: from the slider to a line, to the
// simulator, back into the catalogue with the answer, and on to the project file.
void TstGeometryPanels::setAndQueryPerLeading()
{
    QFETCH(QString, model);
    QFETCH(QString, leading);
    QVERIFY(makePanel(model));
    leading.replace(QLatin1String("ADDR"), fx.ip);
    QCOMPARE(panel->cmdLeading(), leading);

    // A read of the active warp's controls and of blanking, with the leading.
    panel->setActiveWarp(QStringLiteral("Arc"));
    panel->refresh();
    QVERIFY(fx.waitReceived(leading + QStringLiteral("warp.arc.top ?")));
    QVERIFY(fx.waitReceived(leading + QStringLiteral("blanking.right ?")));
    // Looked at only after the arc and blanking queries have arrived; right after refresh() the
    // missing line would prove nothing. Keystone is not asked because Arc is the active warp.
    QVERIFY(!fx.received().contains(leading + QStringLiteral("warp.keystoneh ?")));
    // Waits until the read is done, so that the set below starts from an idle panel.
    QTRY_COMPARE(panel->cmdMode(), int(BasicWarpWidget::CmdModeNone));

    // A set: the projector takes it, its answer reaches the catalogue, the
    // value the project.
    passSendGuard();
    panel->findChild<QSlider *>(QStringLiteral("sliderArcTop"))->setValue(12);
    QVERIFY(fx.waitReceived(leading + QStringLiteral("warp.arc.top = 12")));
    QTRY_COMPARE(valuesSet(fx.sim, fx.ip, QStringLiteral("warp.arc.top")), QStringList{QStringLiteral("12")});
    // The catalogue knows the value as "Warp Arc Top"; the project stores it with underscores, as
    // "Warp_Arc_Top".
    QTRY_COMPARE(fx.host->value(fx.ip, QStringLiteral("Warp Arc Top")), QStringLiteral("12"));
    QTRY_COMPARE(fx.stored().value(QStringLiteral("Warp_Arc_Top")), QStringLiteral("12"));
}

// Three changes follow each other without the event loop running in between. The 1 goes out, the 2
// is held by the guard, and the 3 takes the place of the 2. The projector therefore gets 1 and 3,
// and ends on the newest value.
void TstGeometryPanels::newestChangeWinsAndReachesTheProjector()
{
    QVERIFY(makePanel(QStringLiteral("Geo Plain")));
    panel->connectPanelControls();
    auto *slider = panel->findChild<QSlider *>(QStringLiteral("sliderBlankingTop"));
    slider->setValue(1);
    slider->setValue(2);
    slider->setValue(3);
    QTRY_COMPARE(valuesSet(fx.sim, fx.ip, QStringLiteral("blanking.top")),
                 (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    // Checks the raw lines as well, so a 2 that was sent but not taken over by the simulator would
    // still be noticed.
    QVERIFY(!fx.received().contains(QStringLiteral("op blanking.top = 2")));
    QTRY_COMPARE(panel->cmdMode(), int(BasicWarpWidget::CmdModeNone));
}

void TstGeometryPanels::releaseSendsTheValueAgain()
{
    // After a drag the released value goes out once more, so that it is the
    // last one the projector gets.
    QVERIFY(makePanel(QStringLiteral("Geo Plain")));
    panel->connectPanelControls();
    auto *slider = panel->findChild<QSlider *>(QStringLiteral("sliderArcLeft"));
    slider->setValue(5);
    QVERIFY(fx.waitReceived(QStringLiteral("op warp.arc.left = 5")));
    passSendGuard(); // else the repeat would be held and dropped as the same value
    // Emitted by hand because setValue() moves the slider without a drag and so gives no release
    // signal. The value is still 5, so the second line can come only from the release.
    emit slider->sliderReleased();
    QTRY_COMPARE(fx.received().count(QStringLiteral("op warp.arc.left = 5")), 2);
}

void TstGeometryPanels::fillKeepsAChangeOnItsWay()
{
    // A fill from the catalogue (a read answered, the active warp confirmed,
    // the layout rebuilt) that comes while the user's change has not been
    // answered yet would put back the value from before it: the fill waits
    // until the projector has answered, then runs.
    QVERIFY(makePanel(QStringLiteral("Geo Plain")));
    panel->setActiveWarp(QStringLiteral("Arc"));
    panel->connectPanelControls();
    panel->refresh();
    QVERIFY(fx.waitReceived(QStringLiteral("op warp.arc.bottom ?")));
    QTRY_COMPARE(panel->cmdMode(), int(BasicWarpWidget::CmdModeNone));
    // The catalogue holds 0 before anything is moved. The 12, 13 and 7 used below can therefore
    // not be mistaken for values a fill has put there.
    QCOMPARE(fx.host->value(fx.ip, QStringLiteral("Warp Arc Top")), QStringLiteral("0"));
    auto *top = panel->findChild<QSlider *>(QStringLiteral("sliderArcTop"));
    auto *topSpin = panel->findChild<QSpinBox *>(QStringLiteral("spinboxArcTop"));
    auto *bottom = panel->findChild<QSlider *>(QStringLiteral("sliderArcBottom"));

    // A change on its way (sent or held, unanswered: the event loop has not
    // run), and a newer one the guard holds.
    top->setValue(12);
    top->setValue(13);
    QVERIFY(panel->cycle()->hasPendingControl(fx.ip));
    {
        // With its signals blocked the slider shows 7 and sends nothing. It serves as a tell-tale:
        // a fill would set it back to the catalogue's 0, so 7 means that no fill has run yet.
        const QSignalBlocker quiet(bottom);
        bottom->setValue(7); // shows what the catalogue does not hold
    }
    // Asks for a fill while 13 is still unanswered. Nothing may move now: the top pair keeps the
    // user's 13 and the tell-tale keeps its 7.
    panel->updateGUI();
    QCOMPARE(top->value(), 13);
    QCOMPARE(topSpin->value(), 13);
    QCOMPARE(bottom->value(), 7);

    // Once the projector took the last change the fill runs with its values.
    QVERIFY(fx.waitReceived(QStringLiteral("op warp.arc.top = 13")));
    QTRY_COMPARE(panel->cmdMode(), int(BasicWarpWidget::CmdModeNone));
    // The return to 0 shows that the postponed fill has run. It is polled because the fill comes
    // through the event loop, at a moment the test does not control.
    QTRY_COMPARE(bottom->value(), 0);
    QCOMPARE(top->value(), 13);
    QCOMPARE(fx.host->value(fx.ip, QStringLiteral("Warp Arc Top")), QStringLiteral("13"));
    QVERIFY(!panel->cycle()->hasPendingControl(fx.ip));

    // With nothing on its way a fill runs at once.
    {
        const QSignalBlocker quiet(bottom);
        bottom->setValue(5);
    }
    // This time the result is compared at once, without polling: with no change pending the fill
    // has to be finished when the call returns.
    panel->updateGUI();
    QCOMPARE(bottom->value(), 0);
}

// Sends the same event in three situations and counts one query over all of them. The event goes
// through sendEvent(), so the panel has handled it when the call returns.
void TstGeometryPanels::languageChange()
{
    QVERIFY(makePanel(QStringLiteral("Geo Plain")));
    panel->setActiveWarp(QStringLiteral("Arc"));
    // Hidden: the texts only.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(panel.get(), &change);
    // Visible: the texts, then a read of the panel's values.
    panel->show();
    QCoreApplication::sendEvent(panel.get(), &change);
    QVERIFY(fx.waitReceived(QStringLiteral("op warp.arc.top ?")));
    // A count of 1 covers both events so far: the visible panel asked once and the hidden one
    // before it did not ask.
    QCOMPARE(fx.received().count(QStringLiteral("op warp.arc.top ?")), 1);
    // Before the caption table exists the event is not passed on.
    fx.host->map.clear();
    QCoreApplication::sendEvent(panel.get(), &change);
    // The marker is a known line sent after the event. Once it has arrived, a query sent before it
    // would have arrived too, so the unchanged count means something.
    QVERIFY(sendMarker(fx.sim, panel->cycle(), fx.ip));
    QCOMPARE(fx.received().count(QStringLiteral("op warp.arc.top ?")), 1);
}

void TstGeometryPanels::noKeyNoLine()
{
    QVERIFY(makePanel(QStringLiteral("Geo Bare")));
    panel->connectPanelControls();
    // This model has no key for keystone H but has one for arc top. The two values differ, so a
    // stray " = 5" in any line can be traced to the control without a key.
    panel->findChild<QSlider *>(QStringLiteral("sliderKeystoneH"))->setValue(5);
    panel->findChild<QSlider *>(QStringLiteral("sliderArcTop"))->setValue(6);
    QVERIFY(fx.waitReceived(QStringLiteral("op warp.arc.top = 6")));
    // The control without a key sent nothing, not even a line without a key.
    for (const QString &l : fx.received())
        QVERIFY2(!l.contains(QLatin1String(" = 5")), qPrintable(l));
}

// Each row gives the exact lines of one reset button in the order they go out. Where a model knows
// a reset command, that command is sent; otherwise the row expects zeros for the single values or
// a fixed list. An empty list means the button sends nothing for that model.
void TstGeometryPanels::resetBatches_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("moved"); // a slider that shows non-zero before the reset
    QTest::addColumn<QStringList>("lines");
    // Seventeen lines: the reset, then eight corner offsets under the names starting ul, ur, ll
    // and lr, and eight more under tl, tr, bl and br.
    const QStringList corner17{"op 4corner.reset", "op 4corner.ulx = 0", "op 4corner.uly = 0", "op 4corner.urx = 0",
                               "op 4corner.ury = 0", "op 4corner.llx = 0", "op 4corner.lly = 0", "op 4corner.lrx = 0",
                               "op 4corner.lry = 0", "op 4corner.tlx = 0", "op 4corner.tly = 0", "op 4corner.trx = 0",
                               "op 4corner.try = 0", "op 4corner.blx = 0", "op 4corner.bly = 0", "op 4corner.brx = 0",
                               "op 4corner.bry = 0"};
    // These seven zeros follow in both pincushion cases: after the one reset command, making 8
    // lines, and after the fixed six, making 13.
    const QStringList pinSliders{"op warp.pinbarrelkeystonev = 0", "op warp.pinbarrelkeystoneh = 0",
                                 "op warp.pinbarrelrotation = 0", "op warp.pinbarreltop = 0",
                                 "op warp.pinbarrelbottom = 0",    "op warp.pinbarrelleft = 0",
                                 "op warp.pinbarrelright = 0"};
    const QStringList pin6{"op rotation = 0",     "op h.keystone = 0",   "op v.keystone = 0",
                           "op pin.barrel.reset", "op h.pin.barrel = 0", "op v.pin.barrel = 0"};
    QTest::newRow("keystone, reset command") << "RM1100 Test" << "pushbuttonKeystoneReset" << "sliderKeystoneH"
                                             << QStringList{"op warp.keystone.reset"};
    QTest::newRow("keystone, zeros") << "Geo Plain" << "pushbuttonKeystoneReset" << "sliderKeystoneH"
                                     << QStringList{"op warp.keystoneh = 0", "op warp.keystonev = 0",
                                                    "op warp.keystone.rotation = 0"};
    // Without keys no line can be built, yet the slider still has to return to 0 on screen.
    QTest::newRow("keystone, no keys") << "Geo Bare" << "pushbuttonKeystoneReset" << "sliderKeystoneH" << QStringList{};
    QTest::newRow("corner, reset command") << "RM1100 Test" << "pushbuttonCornerReset" << "sliderCornerTopLeftH"
                                           << QStringList{"op 4.corner.reset"};
    QTest::newRow("corner, fixed list") << "Geo Plain" << "pushbuttonCornerReset" << "sliderCornerTopLeftH" << corner17;
    QTest::newRow("pincushion, reset command") << "RM1100 Test" << "pushbuttonPincusionReset" << "sliderPincusionH"
                                               << QStringList{"op warp.pinbarrel.reset"} + pinSliders;
    QTest::newRow("pincushion, fixed list") << "Geo Plain" << "pushbuttonPincusionReset" << "sliderPincusionH"
                                            << pin6 + pinSliders;
    QTest::newRow("rotation") << "Geo Plain" << "pushbuttonRotationReset" << "sliderRotationH"
                              << QStringList{"op warp.rotation = 0"};
    QTest::newRow("arc") << "RM1100 Test" << "pushbuttonArcReset" << "sliderArcTop" << QStringList{"op warp.arc.reset"};
    QTest::newRow("blanking, zeros") << "Geo Plain" << "pushbuttonBlankingReset" << "sliderBlankingLeft"
                                     << QStringList{"op blanking.top = 0", "op blanking.bottom = 0",
                                                    "op blanking.left = 0", "op blanking.right = 0"};
    // The wall corner group relies on the general warp reset. A model that lacks it gets no line,
    // as the next row shows.
    QTest::newRow("wall corner, warp reset") << "RM1100 Test" << "pushbuttonWallCornerReset"
                                             << "sliderWallCornerTopX" << QStringList{"op warp.reset"};
    QTest::newRow("wall corner, nothing") << "Geo Plain" << "pushbuttonWallCornerReset" << "sliderWallCornerTopX"
                                          << QStringList{};
}

// The lines are compared as one complete list, so a missing, additional or swapped command fails
// the row. The slider has to show 0 as soon as the click returns, before any answer.
void TstGeometryPanels::resetBatches()
{
    QFETCH(QString, model);
    QFETCH(QString, button);
    QFETCH(QString, moved);
    QFETCH(QStringList, lines);
    QVERIFY(makePanel(model));
    auto *slider = panel->findChild<QSlider *>(moved);
    {
        // Blocking the signals keeps the 9 from going out as a set, which would put a foreign line
        // in front of the expected ones. The blocker ends with its scope, so the slider works
        // normally when the button is clicked.
        const QSignalBlocker noSend(slider);
        slider->setValue(9);
    }
    panel->connectPanelControls();
    panel->findChild<QPushButton *>(button)->click();
    QCOMPARE(slider->value(), 0);
    if (lines.isEmpty()) {
        // An empty expectation cannot be waited for. The marker closes the sequence instead: if it
        // is the sole line received, the reset sent nothing.
        QVERIFY(sendMarker(fx.sim, panel->cycle(), fx.ip));
        QCOMPARE(fx.received(), QStringList{kPanelMarker});
        // Stops here because the wait for stored values below belongs to resets that reach the
        // projector.
        return;
    }
    // Waits for the number of lines first and compares their content afterwards, so a wrong line
    // is reported as a difference and not as a timeout.
    QVERIFY(waitUntil([&] { return fx.received().size() >= lines.size(); }, 8000));
    QCOMPARE(fx.received(), lines);
    // After a reset the whole panel lands in the project.
    QTRY_VERIFY_WITH_TIMEOUT(fx.stored().contains(QStringLiteral("Blanking_Top")), 8000);
}

void TstGeometryPanels::heldResetStillGoesOut()
{
    // A reset right after a change to the same projector is held by the
    // guard and sent once its time is up, not lost.
    QVERIFY(makePanel(QStringLiteral("RM1100 Test")));
    panel->connectPanelControls();
    panel->findChild<QSlider *>(QStringLiteral("sliderBlankingTop"))->setValue(8);
    auto *reset = panel->findChild<QPushButton *>(QStringLiteral("pushbuttonBlankingReset"));
    // click() does nothing on a disabled button. Checked here, that case fails with its real cause
    // and not as a timeout further down.
    QVERIFY(reset->isEnabled());
    reset->click();
    QVERIFY(fx.waitReceived(QStringLiteral("op blanking.reset")));
    // The 8 has to come first and the 0 last. The opposite order would mean that the reset had
    // overtaken the change and the projector was left at 8.
    QTRY_COMPARE(valuesSet(fx.sim, fx.ip, QStringLiteral("blanking.top")),
                 (QStringList{QStringLiteral("8"), QStringLiteral("0")}));
}

// The refused row starts the simulator with --nack, so the same click is answered with a refusal.
void TstGeometryPanels::resetCommandTeachesTheCatalogue_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("taken") << false;
    QTest::newRow("refused") << true;
}

void TstGeometryPanels::resetCommandTeachesTheCatalogue()
{
    // A reset command is answered without values. Once the projector has
    // taken it, the catalogue, the project and any later fill hold the zeros
    // the panel shows, not the values from before; a refused reset leaves
    // the projector's values, which a fill then shows again.
    QFETCH(bool, refused);
    QVERIFY(makePanel(QStringLiteral("RM1100 Test"), refused ? QStringList{QStringLiteral("--nack")} : QStringList{}));
    panel->setActiveWarp(QStringLiteral("Keystone"));
    panel->connectPanelControls();
    // Puts 9 into the catalogue as an answered query would, without sending one. The fill that
    // follows brings the slider to 9, which gives the reset something to clear.
    QString known = QStringLiteral("9"); // what the projector said it has
    fx.host->lookup().convertCmdResultValue(fx.ip, QStringLiteral("warp.keystoneh"), known);
    panel->updateGUI();
    auto *slider = panel->findChild<QSlider *>(QStringLiteral("sliderKeystoneH"));
    QCOMPARE(slider->value(), 9);

    panel->findChild<QPushButton *>(QStringLiteral("pushbuttonKeystoneReset"))->click();
    // The slider goes to 0 at once in both rows, before the panel can know whether the projector
    // takes the reset.
    QCOMPARE(slider->value(), 0);
    QVERIFY(fx.waitReceived(QStringLiteral("op warp.keystone.reset")));
    // The answer has been dealt with once the panel is idle again. Reading the catalogue earlier
    // would find 9 in the accepted row as well.
    QTRY_COMPARE(panel->cmdMode(), int(BasicWarpWidget::CmdModeNone));
    const QString kept = refused ? QStringLiteral("9") : QStringLiteral("0");
    QCOMPARE(fx.host->value(fx.ip, QStringLiteral("Warp KeystoneH")), kept);
    // The fill makes the catalogue's view visible: the slider stays at 0 after an accepted reset
    // and jumps back from 0 to 9 after a refused one.
    panel->updateGUI();
    QCOMPARE(slider->value(), kept.toInt());
    if (!refused)
        QTRY_COMPARE_WITH_TIMEOUT(fx.stored().value(QStringLiteral("Warp_KeystoneH")), QStringLiteral("0"), 8000);
}

// The groups are listed in the order of kGroups. An empty build text stands for no preview call,
// which is the case when just Blanking shows.
void TstGeometryPanels::groupVisibility_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("activeWarp");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("build");
    QTest::newRow("start") << "Geo Plain" << "" << QStringList{"Blanking"} << "";
    QTest::newRow("custom") << "Geo Plain" << "Custom Warp" << QStringList{"Blanking"} << "";
    QTest::newRow("keystone") << "Geo Plain" << "Keystone" << QStringList{"Keystone", "Blanking"} << "buildKeystone";
    QTest::newRow("corner adjustment") << "Geo Plain" << "Corner Adjustment" << QStringList{"Corner", "Blanking"}
                                       << "buildCorner";
    QTest::newRow("wall corner") << "Geo Plain" << "Wall Corner" << QStringList{"WallCorner", "Blanking"}
                                 << "buildCorner";
    QTest::newRow("pincushion") << "Geo Plain" << "Pincushion" << QStringList{"Pincushion", "Blanking"}
                                << "buildPinBarel";
    QTest::newRow("rotation") << "Geo Plain" << "Rotation" << QStringList{"Rotation", "Blanking"} << "buildRotation";
    QTest::newRow("arc") << "Geo Plain" << "Arc" << QStringList{"Arc", "Blanking"} << "buildArc";
    // With "NA" the model decides: Geo Plain shows the corner group next to keystone, while Geo
    // Bare, in the next row, shows keystone alone.
    QTest::newRow("NA with corners") << "Geo Plain" << "NA" << QStringList{"Keystone", "Corner", "Blanking"}
                                     << "buildKeystone";
    QTest::newRow("NA without corners") << "Geo Bare" << "NA" << QStringList{"Keystone", "Blanking"}
                                        << "buildKeystone";
    // For this model and the ones below, the model fixes the groups and the active warp is not
    // followed: "Arc" is set here and keystone shows.
    QTest::newRow("RM1400 whatever the warp") << "RM1400 Test" << "Arc" << QStringList{"Keystone", "Blanking"}
                                              << "buildKeystone";
    QTest::newRow("Q-UHD") << "Astrion Q-UHD Test" << "Rotation" << QStringList{"Keystone", "Blanking"}
                           << "buildKeystone";
    QTest::newRow("RM1100 keystone and corner") << "RM1100 Test" << "Arc"
                                                << QStringList{"Keystone", "Corner", "Blanking"} << "buildKeystone";
    QTest::newRow("2900 keystone and corner") << "Astrion 2900 Test" << ""
                                              << QStringList{"Keystone", "Corner", "Blanking"} << "buildKeystone";
}

void TstGeometryPanels::groupVisibility()
{
    QFETCH(QString, model);
    QFETCH(QString, activeWarp);
    QFETCH(QStringList, groups);
    QFETCH(QString, build);
    QVERIFY(makePanel(model, {}, false));
    // Drops what the selection in makePanel() recorded, so that the size below counts this page
    // update alone.
    fx.geometry->calls.clear();
    panel->setActiveWarp(activeWarp);
    panel->updateWarpPages();
    QCOMPARE(visibleGroups(), groups);
    // One call at most, even when two groups show: keystone together with corner asks for
    // buildKeystone and for no second build.
    QCOMPARE(fx.geometry->calls.size(), build.isEmpty() ? 0 : 1);
    if (!build.isEmpty())
        QVERIFY(fx.geometry->calls.first().startsWith(build));
}

// Rotation depends on keystone: it is off while H and V are 0 and on as soon as V is 3. In the
// pincushion group the top value can enable the keystone controls, but a model without the key for
// them keeps them disabled even when H is 4.
void TstGeometryPanels::enableRules_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("watched");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("keystone rotation off at 0") << "Geo Plain" << "spinboxKeystoneH" << 0 << "sliderKeystoneRotation" << false;
    QTest::newRow("keystone rotation on") << "Geo Plain" << "spinboxKeystoneV" << 3 << "spinboxKeystoneRotation" << true;
    QTest::newRow("pincushion keystone off") << "Geo Plain" << "spinboxPincusionTop" << 0 << "sliderPincusionKeystoneH" << false;
    QTest::newRow("pincushion keystone on by top") << "Geo Plain" << "spinboxPincusionTop" << 4 << "spinboxPincusionKeystoneV" << true;
    QTest::newRow("pincushion without keystone key") << "Geo Bare" << "spinboxPincusionH" << 4 << "sliderPincusionKeystoneH" << false;
    QTest::newRow("pincushion rotation without top, both 0") << "Geo Bare" << "spinboxPincusionH" << 0 << "sliderPincusionRotation" << false;
}

void TstGeometryPanels::enableRules()
{
    QFETCH(QString, model);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, watched);
    QFETCH(bool, enabled);
    QVERIFY(makePanel(model, {}, false));
    panel->connectPanelControls();
    auto *spin = panel->findChild<QSpinBox *>(control);
    // Goes through a different value first, because setValue() with the value already shown emits
    // nothing and the rule would not run. A target of 0 is reached by way of 1, a target of 3 by
    // way of 0.
    spin->setValue(value == 0 ? 1 : 0);
    spin->setValue(value);
    QCOMPARE(panel->findChild<QWidget *>(watched)->isEnabled(), enabled);
}

// The list of calls is deliberately not cleared: makePanel() has already selected the projector
// once, and that selection accounts for the single setWarpPanel call.
void TstGeometryPanels::panelSizeOnSelection()
{
    QVERIFY(makePanel(QStringLiteral("Geo Wide"), {}, false));
    QCOMPARE(panel->panelSize(), QSize(3840, 2160));
    QCOMPARE(fx.geometry->count(QStringLiteral("setWarpPanel")), 1);
    // The same size again emits nothing.
    panel->slotIP_Selected(fx.ip);
    // Still 1 after the second selection, so the preview is told about a size only when it
    // changes.
    QCOMPARE(fx.geometry->count(QStringLiteral("setWarpPanel")), 1);
}

void TstGeometryPanels::projectHoldsAdjustItems()
{
    QVERIFY(makePanel(QStringLiteral("Geo Plain")));
    panel->setActiveWarp(QStringLiteral("Keystone"));
    panel->refresh();
    // Waits until the values read by refresh() are stored, so the later -7 is a change to an
    // existing project entry set and not part of the first save.
    QTRY_VERIFY_WITH_TIMEOUT(fx.stored().contains(QStringLiteral("Warp_KeystoneH")), 8000);
    passSendGuard();
    // A negative number also checks that the sign survives the way through the command, the answer
    // and the file.
    panel->findChild<QSpinBox *>(QStringLiteral("spinboxKeystoneV"))->setValue(-7);
    QTRY_COMPARE(fx.stored().value(QStringLiteral("Warp_KeystoneV")), QStringLiteral("-7"));
    // The file is well-formed XML with the value under its category.
    QProcess xmllint;
    // Reads the file with an external tool and not with the program's own loader, so an error
    // shared by writing and reading cannot hide. The xmllint program has to be installed where the
    // tests run.
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"),
                                              QStringLiteral("string(//Adjust[@ip='%1']/Geometry/Warp_KeystoneV)").arg(fx.ip),
                                              projectFile});
    QVERIFY(xmllint.waitForFinished(10000));
    // The exit code alone is not enough: string() of a path that matches nothing is an empty text
    // and no error. The comparison with -7 shows that the element is in its place.
    QCOMPARE(xmllint.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(xmllint.readAllStandardOutput()).trimmed(), QStringLiteral("-7"));
}

// The warps are given as a number with the name in brackets, the form in which a projector's value
// is stored, while groupVisibility passes bare names.
void TstGeometryPanels::captionsKeepClearOfTheirSliders_data()
{
    QTest::addColumn<QString>("activeWarp");
    QTest::newRow("keystone") << "0 [Keystone]";
    QTest::newRow("rotation") << "2 [Rotation]";
    QTest::newRow("pincushion") << "3 [Pincushion/Barrel]";
}

// The step buttons between a caption and its slider are hidden: a long
// caption (Russian "По горизонтали") keeps a gap to its slider all the same.
void TstGeometryPanels::captionsKeepClearOfTheirSliders()
{
    QFETCH(QString, activeWarp);
    QVERIFY(makePanel(QStringLiteral("Geo Plain"), {}, false));
    panel->connectPanelControls();
    panel->setActiveWarp(activeWarp);
    panel->updateWarpPages();
    // A narrow panel makes caption and slider compete for the width; in a wide one the gap would
    // come by itself.
    panel->resize(320, 900);
    panel->show();
    // Visibility and positions below depend on a window that is really on screen with its layout
    // done.
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    int checked = 0;
    for (QGridLayout *grid : panel->findChildren<QGridLayout *>()) {
        for (int i = 0; i < grid->count(); ++i) {
            // Layout items without a widget give null here and are skipped, as are sliders in
            // groups that the active warp hides.
            auto *slider = qobject_cast<QSlider *>(grid->itemAt(i)->widget());
            if (!slider || !slider->isVisible())
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            // The item index says nothing about the place in the grid, so the row is looked up;
            // the caption is then expected in column 0 of that row.
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QLayoutItem *first = grid->itemAtPosition(row, 0);
            auto *caption = first ? qobject_cast<QLabel *>(first->widget()) : nullptr;
            if (!caption || !caption->isVisible())
                continue;
            // The long text is set directly, which makes the check independent of whether a
            // translation is loaded.
            caption->setText(QStringLiteral("По горизонтали"));
            // Both edges are mapped to the panel so that they share one coordinate system. A
            // caption ending at x = 96 needs its slider to start at 100 or later. The check is
            // polled because the layout reacts to the new text through the event loop.
            QTRY_VERIFY2(caption->mapTo(panel.get(), QPoint(caption->width(), 0)).x() + 4
                             <= slider->mapTo(panel.get(), QPoint(0, 0)).x(),
                         qPrintable(caption->objectName() + QStringLiteral(" touches ") + slider->objectName()));
            ++checked;
        }
    }
    // Keeps the test from passing when the loops found no visible caption and slider pair to
    // compare.
    QVERIFY(checked > 0);
}

// Supplies main() with an application object and runs the private slots. As the Q_OBJECT class
// sits in this source file, the generated moc code has to be included after it.
QTEST_MAIN(TstGeometryPanels)
#include "tst_geometrypanels.moc"
