// The controls' side of the task panels, shared by every panel: the command
// a control's value sends, a slider and its spin box showing one value, and
// a view's control handed to the panel. No projector is needed: nothing is
// sent here.
#include "CataloguePanelHost.h"

#include "panelcycle/TaskPanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace {
const QString kIP = QStringLiteral("10.77.0.2");

// Sets just the panel class; the other settings keep their defaults.
PanelCommandCycle::Settings probeSettings()
{
    PanelCommandCycle::Settings s;
    s.panelClass = QStringLiteral("ProbePanel");
    return s;
}

// A panel with a few controls the catalogue knows, recording the changes
// that reach it.
class ProbePanel : public TaskPanel
{
public:
    // The base class takes the context and settings first, then the body creates the controls as
    // children of the panel, so Qt deletes them with it.
    explicit ProbePanel(const PanelContext &context) : TaskPanel(context, probeSettings())
    {
        mode = add<QComboBox>(QStringLiteral("comboboxPictureMode"));
        mode->addItems({QStringLiteral("Presentation"), QStringLiteral("Bright"), QStringLiteral("Cinema")});
        // Slider and spin box share the name part "Brightness" after their own prefix, and further
        // down the same range, so a value set on one always fits the other.
        slider = add<QSlider>(QStringLiteral("sliderBrightness"));
        spin = add<QSpinBox>(QStringLiteral("spinboxBrightness"));
        gain = add<QDoubleSpinBox>(QStringLiteral("doublespinboxMCGDRG"));
        button = add<QPushButton>(QStringLiteral("pushbuttonPictureMode_Reset"));
        slider->setRange(-50, 50);
        spin->setRange(-50, 50);
        gain->setRange(0, 2);
        // The default of two decimals would round a thousandth away.
        gain->setDecimals(3);
    }

    // Creates a control the way a panel's form would hold it: a child of the panel, known by its
    // object name. The tests also call it later to add controls with names of their own.
    template <typename T>
    T *add(const QString &name)
    {
        auto *w = new T(this);
        w->setObjectName(name);
        return w;
    }

    // Records the pointer instead of acting on the change, so a test can check which widget was
    // reported, how often and in what order.
    void slotCntrlPnl_Changed(QWidget *widget) override { changes << widget; }

    QString leading = QStringLiteral("op ");
    // While empty, comboValue falls back to the base class; once set, it replaces that value
    // altogether.
    std::function<QString(const QComboBox *)> comboRule;
    QList<QWidget *> changes;
    QComboBox *mode;
    QSlider *slider;
    QSpinBox *spin;
    QDoubleSpinBox *gain;
    QPushButton *button;

protected:
    void onBatchCompleted(const PanelBatch &) override {}
    QString updateInfoLine() const override { return QStringLiteral("--- Update Probe Info. ---"); }
    QString commandLeading() const override { return leading; }
    QString comboValue(const QComboBox *box) const override
    {
        return comboRule ? comboRule(box) : TaskPanel::comboValue(box);
    }
};
} // namespace

// The probe panel working on a QT-4K750 of the catalogue.
struct Probe
{
    Probe() : panel(host.context())
    {
        // The projector is added before it is selected, so the panel finds its model when the
        // address arrives.
        host.addProjector(kIP, QStringLiteral("QT-4K750"), 7000);
        panel.slotIP_Selected(kIP);
    }
    // Must stay declared before the panel: the panel is built from the host's context and has to
    // be destroyed first.
    CataloguePanelHost host;
    ProbePanel panel;
};

class TstTaskPanel : public QObject
{
    Q_OBJECT
private slots:
    void valueCommands();
    void twinShowsTheValueWithoutAChangeOfItsOwn();
    void viewControlReachesThePanel();
};

void TstTaskPanel::valueCommands()
{
    Probe probe;
    ProbePanel &p = probe.panel;
    // Without a key for the slider the catalogue would not know the control, and the cases that
    // expect an empty command could pass for the wrong reason.
    QVERIFY(!p.keyOf(p.slider->objectName()).isEmpty());
    struct Case
    {
        const char *what;
        std::function<QWidget *()> set; // sets the panel up, returns the control
        QString expected;
    };
    // The cases share one panel and run in this order. Their functions run inside the loop below,
    // not while the list is built.
    const QList<Case> cases{
        {"combo box sends its index",
         [&p] {
             p.mode->setCurrentIndex(2);
             return p.mode;
         },
         QStringLiteral("op picturemode = 2")},
        {"combo box sends the panel's choice value",
         [&p] {
             p.mode->setItemData(1, QStringLiteral("4"));
             p.mode->setCurrentIndex(1);
             p.comboRule = [](const QComboBox *box) { return box->currentData().toString(); };
             return p.mode;
         },
         QStringLiteral("op picturemode = 4")},
        {"combo box whose choice has no value sends nothing",
         [&p] {
             // Item 0 never gets item data, so the rule returns an empty text, and an empty value
             // must give an empty command rather than "op picturemode = ".
             p.mode->setCurrentIndex(0);
             p.comboRule = [](const QComboBox *box) { return box->currentData().toString(); };
             return p.mode;
         },
         QString()},
        {"slider",
         [&p] {
             p.slider->setValue(-12);
             return p.slider;
         },
         QStringLiteral("op brightness = -12")},
        {"spin box",
         [&p] {
             p.spin->setValue(7);
             return p.spin;
         },
         QStringLiteral("op brightness = 7")},
        {"gain goes out in thousandths",
         [&p] {
             // 0.64 * 1000 = 640, sent as a whole number.
             p.gain->setValue(0.64);
             return p.gain;
         },
         QStringLiteral("op color.mcgd.rg = 640")},
        {"another leading",
         [&p] {
             // The leading is put before the key as it stands. This one ends in a dot, so no blank
             // separates it from "brightness".
             p.leading = QStringLiteral("&ADDR.");
             p.slider->setValue(3);
             return p.slider;
         },
         QStringLiteral("&ADDR.brightness = 3")},
        {"a button has no value",
         [&p] { return p.button; },
         QString()},
        {"a function the projector lacks sends nothing",
         [&p] { return p.add<QSlider>(QStringLiteral("sliderNoSuchFunction")); },
         QString()},
        {"no projector chosen, nothing sent",
         [&p] {
             p.slotIP_Selected(QString());
             return p.slider;
         },
         QString()},
    };
    for (const Case &c : cases) {
        // Puts back what a case may have changed: the selection, the leading and the combo rule.
        // Control values and item data carry over, so a case that depends on a value sets it
        // itself.
        p.slotIP_Selected(kIP);
        p.leading = QStringLiteral("op ");
        p.comboRule = nullptr;
        // Has to run before valueCommand, because it also prepares the panel's state.
        QWidget *control = c.set();
        const QString command = p.valueCommand(control);
        QVERIFY2(command == c.expected,
                 qPrintable(QStringLiteral("%1: \"%2\"").arg(QLatin1String(c.what), command)));
    }
}

void TstTaskPanel::twinShowsTheValueWithoutAChangeOfItsOwn()
{
    Probe probe;
    ProbePanel &p = probe.panel;
    QVERIFY(!p.keyOf(p.slider->objectName()).isEmpty());
    QSignalSpy spinChanged(p.spin, QOverload<int>::of(&QSpinBox::valueChanged));
    QSignalSpy sliderChanged(p.slider, &QSlider::valueChanged);

    p.slider->setValue(21);
    // The return value is the twin that was written to. It shows 21 without emitting valueChanged;
    // a signal from it would count as a second change by the user.
    QCOMPARE(p.mirrorToTwin(p.slider), p.spin);
    QCOMPARE(p.spin->value(), 21);
    QCOMPARE(spinChanged.count(), 0);

    // Drops the slider's own signal from setValue(21), so the count below covers the mirroring
    // alone.
    sliderChanged.clear();
    p.spin->setValue(-8);
    spinChanged.clear();
    QCOMPARE(p.mirrorToTwin(p.spin), p.slider);
    QCOMPARE(p.slider->value(), -8);
    QCOMPARE(sliderChanged.count(), 0);

    // A control without a twin leaves every other control alone.
    auto *lone = p.add<QSlider>(QStringLiteral("brightnessFine"));
    // Same range as the pair, so a 40 wrongly mirrored would fit there and replace the -8 checked
    // below.
    lone->setRange(-50, 50);
    lone->setValue(40);
    QCOMPARE(p.mirrorToTwin(lone), nullptr);
    QCOMPARE(p.mirrorToTwin(p.mode), nullptr);
    QCOMPARE(p.spin->value(), -8);
    QCOMPARE(p.slider->value(), -8);
}

void TstTaskPanel::viewControlReachesThePanel()
{
    Probe probe;
    ProbePanel &p = probe.panel;
    QVERIFY(!p.keyOf(p.slider->objectName()).isEmpty());
    // From here on a change of the panel's own controls arrives in slotCntrlPnl_Changed and so in
    // the list of changes.
    p.connectControls();
    QWidget view;
    auto *viewMode = new QComboBox(&view);
    // The view's controls are separate widgets with the panel's object names, which is what pairs
    // them up.
    viewMode->setObjectName(p.mode->objectName());
    viewMode->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    auto *viewSlider = new QSlider(&view);
    viewSlider->setObjectName(p.slider->objectName());
    viewSlider->setRange(-50, 50);
    auto *viewButton = new QPushButton(&view);
    viewButton->setObjectName(p.button->objectName());

    // The panel's box takes the choice and sends it as its own change.
    viewMode->setCurrentIndex(2);
    p.followViewControl(viewMode, false);
    QCOMPARE(p.mode->currentIndex(), 2);
    // The entry is the panel's box, not the view's, and it appears once.
    QCOMPARE(p.changes, QList<QWidget *>{p.mode});

    // The panel's slider shows the value; the view's slider is the change,
    // once.
    p.changes.clear();
    viewSlider->setValue(-30);
    p.followViewControl(viewSlider, false);
    QCOMPARE(p.slider->value(), -30);
    // A second entry here would be the panel's slider reporting the mirrored value as well.
    QCOMPARE(p.changes, QList<QWidget *>{viewSlider});

    // Buttons only where the panel takes them.
    p.changes.clear();
    // With false the view's button is dropped; with true it is passed on as the change itself.
    p.followViewControl(viewButton, false);
    QVERIFY(p.changes.isEmpty());
    p.followViewControl(viewButton, true);
    QCOMPARE(p.changes, QList<QWidget *>{viewButton});
}

QTEST_MAIN(TstTaskPanel)
#include "tst_taskpanel.moc"
