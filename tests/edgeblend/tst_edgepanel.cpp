// The edge-blend panel against the projector simulator: the command a
// control change sends, the all-colour black level, a quick drag, the
// read-back, the status check, the wait box over a silent projector and
// the group read with its bound and its Cancel.
#include "EdgeFixture.h"
#include "../support/GuardPause.h"

#include "edgeblend/EdgeWidget.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

class TstEdgePanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void changeSendsOneLine_data();
    void changeSendsOneLine();
    void lightPowerAsksTheLevelAfterwards();
    void allColourBlackLevel_data();
    void allColourBlackLevel();
    void quickDragEndsWithTheNewestValue();
    void readBackAsksEachFunctionOnce();
    void standbyDisablesThePanel();
    void panelSizeFollowsALaterKnownResolution();
    void refreshLeavesAnOpenBoxUsable();
    void heldChangeGoesToTheProjectorItWasMadeFor();
    void resetReadsBackUnderItsBox();
    void positionResetZeroesBothWidths();
    void waitBoxClosesAfterASilentProjector();
    void groupReadSkipsProjectorsNotConnected();
    void groupReadIsBoundedAndCancellable();
    void groupReadWaitsForASlowProjector();
    void blendStartSlidersAreAlike();

private:
    // A panel on the first projector of `sim`, its controls hooked up.
    EdgeWidget *panelOn(EdgeSim &sim, const QString &model, const QString &plugins);

    EdgeProject project;
    std::unique_ptr<EdgeTestHost> host;
    std::unique_ptr<EdgeWidget> panel;
};

void TstEdgePanel::init()
{
    QVERIFY(project.create());
    host.reset(new EdgeTestHost);
}

void TstEdgePanel::cleanup()
{
    panel.reset();
    host.reset();
    project = EdgeProject();
}

EdgeWidget *TstEdgePanel::panelOn(EdgeSim &sim, const QString &model, const QString &plugins)
{
    for (const QString &ip : sim.ips)
        host->addProjector(ip, model, sim.port, plugins);
    host->groupIPs = sim.ips;
    panel.reset(new EdgeWidget(host.get()));
    host->record(panel.get());
    panel->slotIP_Selected(sim.ips.first());
    panel->connectControls();
    return panel.get();
}

// A refresh while a confirmation box of the panel is open (the periodic
// status read does one) must not disable the box's buttons: the user could
// neither confirm nor cancel.
void TstEdgePanel::refreshLeavesAnOpenBoxUsable()
{
    EdgeSim sim;
    QVERIFY(sim.start(QStringLiteral("QL-1080"), shippedPlugins()));
    EdgeWidget *p = panelOn(sim, QStringLiteral("QL-1080"), shippedPlugins());
    QDialog box(p);
    auto *ok = new QPushButton(QStringLiteral("Ok"), &box);
    box.show();
    p->reconnectControls();
    QVERIFY(ok->isEnabled());
    QVERIFY(p->findChild<QPushButton *>(QStringLiteral("pushbuttonUniformityReset"))->isEnabled());
}

void TstEdgePanel::changeSendsOneLine_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("testModel");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line");
    QTest::newRow("combo box index") << "QL-1080" << false << "comboboxGamma_2" << 2 << "op gamma = 2";
    QTest::newRow("black level spin box") << "QL-1080" << false << "spinboxEB_BlackTop" << 12
                                          << "op edgeblend_blackleveltop = 12";
    QTest::newRow("width 1 jumps to 100") << "QL-1080" << false << "sliderEB_WhiteLeft" << 1
                                          << "op edgeblend_whitelevelleft = 100";
    QTest::newRow("width 40 drops to 0") << "QL-1080" << false << "spinboxEB_WhiteRight" << 40
                                         << "op edgeblend_whitelevelright = 0";
    QTest::newRow("key of another form") << "QX-W9000" << false << "spinboxEB_WhiteRight" << 140
                                         << "op edg.EdgeBlendWhiteLevelRight = 140";
    QTest::newRow("4K width, position layout") << "QT-4K750" << false << "spinboxEB_WhiteTop" << 150
                                               << "op edgeblend.whiteleveltop.4k = 150";
    QTest::newRow("4K width, general layout") << "Geo Wide" << true << "sliderEB_WhiteBottom" << 120
                                              << "op edgeblend.whitelevelbottom.4k = 120";
    QTest::newRow("horizontal width, no 4K") << "QT-4K750" << false << "spinboxEB_WhiteHori" << 400
                                             << "op edgeblend.whitelevelhori = 400";
    QTest::newRow("push button") << "QL-1080" << false << "pushbuttonUniformityReset" << 0 << "op uniformity_reset";
}

void TstEdgePanel::changeSendsOneLine()
{
    QFETCH(QString, model);
    QFETCH(bool, testModel);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, line);
    EdgeSim sim;
    const QString plugins = testModel ? testPlugins() : shippedPlugins();
    QVERIFY(sim.start(model, plugins));
    EdgeWidget *p = panelOn(sim, model, plugins);
    QWidget *w = p->findChild<QWidget *>(control);
    QVERIFY(w);
    if (auto *box = qobject_cast<QComboBox *>(w))
        box->setCurrentIndex(value);
    else if (auto *slider = qobject_cast<QSlider *>(w))
        slider->setValue(value);
    else if (auto *spin = qobject_cast<QSpinBox *>(w))
        spin->setValue(value);
    else
        qobject_cast<QPushButton *>(w)->click();
    QVERIFY2(sim.waitReceived(line), qPrintable(sim.received().join('\n')));
    // A width between 1 and 99 never reaches the projector.
    // The guard holds a change that follows another within 300 ms and sends
    // it then: a bounded look past that for a narrow width.
    QTest::qWait(400);
    for (const QString &l : sim.received()) {
        const int v = l.section(QLatin1Char('='), 1).trimmed().toInt();
        if (l.contains(QLatin1String("whitelevel"), Qt::CaseInsensitive))
            QVERIFY2(v == 0 || v >= 100, qPrintable(l));
    }
}

void TstEdgePanel::lightPowerAsksTheLevelAfterwards()
{
    EdgeSim sim;
    QVERIFY(sim.start(QStringLiteral("QL-1080"), shippedPlugins(), 1, {QStringLiteral("--preset"),
                                                                       QStringLiteral("custom_powerlevel=77")}));
    EdgeWidget *p = panelOn(sim, QStringLiteral("QL-1080"), shippedPlugins());
    p->findChild<QComboBox *>(QStringLiteral("comboboxLightPower"))->setCurrentIndex(2);
    QVERIFY(sim.waitReceived(QStringLiteral("op light_power = 2")));
    QVERIFY(sim.waitReceived(QStringLiteral("op custom_powerlevel ?")));
    // Its answer is stored with every other setting and shown.
    auto *level = p->findChild<QSpinBox *>(QStringLiteral("spinboxCustomPowerLevel"));
    QTRY_COMPARE_WITH_TIMEOUT(level->value(), 77, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(project.stored(sim.ips.first()).value(QStringLiteral("Custom_PowerLevel")),
                              QStringLiteral("77"), 5000);
}

void TstEdgePanel::allColourBlackLevel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("plugins");
    QTest::addColumn<bool>("split");
    QTest::newRow("one batch") << "QL-1080" << shippedPlugins() << false;
    QTest::newRow("blue a second later") << "Astrion Kestrel 7300 UX" << testPlugins() << true;
}

void TstEdgePanel::allColourBlackLevel()
{
    QFETCH(QString, model);
    QFETCH(QString, plugins);
    QFETCH(bool, split);
    EdgeSim sim;
    QVERIFY(sim.start(model, plugins));
    EdgeWidget *p = panelOn(sim, model, plugins);
    QElapsedTimer clock;
    clock.start();
    p->findChild<QSpinBox *>(QStringLiteral("spinboxEB_GainAll"))->setValue(40);
    QVERIFY2(sim.waitReceived(QStringLiteral("op eb.green = 40")), qPrintable(sim.received().join('\n')));
    QVERIFY(sim.received().contains(QStringLiteral("op eb.red = 40")));
    QVERIFY(sim.waitReceived(QStringLiteral("op eb.blue = 40")));
    // Blue follows a second after red and green (their order is checked
    // below). Measured from the change, which came before red and green
    // went out: when the test notices a line depends on the machine's load,
    // when a line can have come at the earliest does not.
    const qint64 blue = clock.elapsed();
    if (split)
        QVERIFY2(blue >= 900, qPrintable(QString::number(blue)));
    // The lines came in this order, and no per-colour command was sent.
    const QStringList got = sim.received();
    QCOMPARE(got.size(), 3);
    QCOMPARE(got, (QStringList{"op eb.red = 40", "op eb.green = 40", "op eb.blue = 40"}));
    // The colour controls show the value and the page heard of the three.
    for (const char *name : {"spinboxEB_GainRed", "spinboxEB_GainGreen", "spinboxEB_GainBlue", "sliderEB_GainAll"}) {
        auto *w = p->findChild<QWidget *>(QLatin1String(name));
        const int v = qobject_cast<QSpinBox *>(w) ? qobject_cast<QSpinBox *>(w)->value()
                                                   : qobject_cast<QSlider *>(w)->value();
        QCOMPARE(v, 40);
    }
    for (const char *f : {"gain 0 40", "gain 1 40", "gain 2 40"})
        QVERIFY(host->forwarded.contains(QLatin1String(f)));
    // The projector took the colours.
    QTRY_VERIFY_WITH_TIMEOUT(sim.sim.lines().filter(QRegularExpression("^set \\S+ \\S+blacklevelblue = 40$")).size() == 1,
                             5000);
}

void TstEdgePanel::quickDragEndsWithTheNewestValue()
{
    EdgeSim sim;
    QVERIFY(sim.start(QStringLiteral("QL-1080"), shippedPlugins()));
    EdgeWidget *p = panelOn(sim, QStringLiteral("QL-1080"), shippedPlugins());
    auto *slider = p->findChild<QSlider *>(QStringLiteral("sliderEB_BlackRight"));
    for (int v = 10; v <= 90; v += 10)
        slider->setValue(v);
    const QString last = QStringLiteral("op edgeblend_blacklevelright = 90");
    QVERIFY(sim.waitReceived(last));
    // Held-back steps go out one guard time (300 ms) after each other: a
    // bounded look past two of them that none follows the last value.
    QTest::qWait(700);
    const QStringList got = sim.received().filter(QStringLiteral("blacklevelright"));
    QCOMPARE(got.last(), last);
    // Held-back steps were replaced by newer ones, not queued.
    QVERIFY2(got.size() <= 3, qPrintable(got.join('\n')));
    QCOMPARE(host->forwarded.last(), QStringLiteral("level 1 90"));
}

void TstEdgePanel::readBackAsksEachFunctionOnce()
{
    EdgeSim sim;
    QVERIFY(sim.start(QStringLiteral("QL-1080"), shippedPlugins(), 1,
                      {QStringLiteral("--preset"), QStringLiteral("edgeblend_blackleveltop=7"), QStringLiteral("--preset"),
                       QStringLiteral("edgeblend_whitelevelleft=150"), QStringLiteral("--preset"),
                       QStringLiteral("edgeblend=1")}));
    EdgeWidget *p = panelOn(sim, QStringLiteral("QL-1080"), shippedPlugins());
    QSignalSpy blendLeft(p, &EdgeWidget::sigBlendLeft);
    QSignalSpy mode(p, &EdgeWidget::sigEdgeBlendEnable_changed);
    QCOMPARE(p->request(CmdProcReadAll), PanelCommandCycle::Sent);
    QTRY_COMPARE_WITH_TIMEOUT(p->findChild<QSpinBox *>(QStringLiteral("spinboxEB_BlackTop"))->value(), 7, 8000);
    const QStringList got = sim.received();
    QCOMPARE(got.count(QStringLiteral("op edgeblend_blackleveltop ?")), 1);
    QVERIFY(got.contains(QStringLiteral("op edgeblend ?")));
    QVERIFY(got.contains(QStringLiteral("op gamma ?")));
    QVERIFY(!got.contains(QStringLiteral("op edgeblend_reset ?")));
    for (const QString &l : got)
        QVERIFY2(l.endsWith(QLatin1String(" ?")), qPrintable(l));
    // Completed on its last reply: stored, shown, passed to the page.
    QTRY_COMPARE_WITH_TIMEOUT(project.stored(sim.ips.first()).value(QStringLiteral("EdgeBlend_BlackLevelTop")),
                              QStringLiteral("7"), 5000);
    QCOMPARE(project.stored(sim.ips.first()).value(QStringLiteral("EdgeBlend_WhiteLevelLeft")), QStringLiteral("150"));
    QVERIFY(host->forwarded.contains(QStringLiteral("level 0 7")));
    QVERIFY(!blendLeft.isEmpty());
    QCOMPARE(blendLeft.last().at(0).toInt(), 150);
    QVERIFY(!mode.isEmpty());
    QCOMPARE(mode.last().at(2).toInt(), 1);
    QVERIFY(p->findChild<QCheckBox *>(QStringLiteral("checkBox_EdgeBlend"))->isChecked());
    QVERIFY(p->findChild<QPushButton *>(QStringLiteral("pushButton_Read"))->isEnabled());
}

void TstEdgePanel::standbyDisablesThePanel()
{
    EdgeSim sim;
    QVERIFY(sim.start(QStringLiteral("QL-1080"), shippedPlugins(), 2, {}, 0));
    EdgeWidget *p = panelOn(sim, QStringLiteral("QL-1080"), shippedPlugins());
    QSignalSpy servable(p, QOverload<QString, int, int, int, int>::of(&EdgeWidget::sigUIServable_checked));
    p->reconnectControls();
    QTRY_COMPARE_WITH_TIMEOUT(servable.size(), 1, 8000);
    QCOMPARE(servable.first().at(1).toInt(), 0);
    QVERIFY(!p->isEnabled());
    // A panel that cannot be served sends nothing after its status check,
    // neither at once nor when the guard (300 ms) lets go: a bounded look.
    QTest::qWait(600);
    QCOMPARE(sim.received(), QStringList{QStringLiteral("op status ?")});
}

// A projector selected before its model's values are known shows the default
// size; the next status check, once they are in, gives the previews the
// projector's own panel size.
void TstEdgePanel::panelSizeFollowsALaterKnownResolution()
{
    const QString ip = QStringLiteral("127.9.9.2");
    panel.reset(new EdgeWidget(host.get()));
    QSignalSpy dimensions(panel.get(), &EdgeWidget::sigChangeDimensions);
    panel->slotIP_Selected(ip);
    QCOMPARE(panel->panelSize(), QSize(1920, 1200));
    QVERIFY(host->addProjector(ip, QStringLiteral("QT-4K750"), 7000));
    panel->checkUIServable();
    QCOMPARE(panel->panelSize(), QSize(3840, 2160));
    QCOMPARE(dimensions.last().at(0).toString(), ip);
    QCOMPARE(dimensions.last().at(1).toSize(), QSize(3840, 2160));
    // Nothing new to tell: no second signal.
    const int signalled = dimensions.size();
    panel->checkUIServable();
    QCOMPARE(dimensions.size(), signalled);
}

void TstEdgePanel::heldChangeGoesToTheProjectorItWasMadeFor()
{
    EdgeSim sim;
    QVERIFY(sim.start(QStringLiteral("QL-1080"), shippedPlugins(), 2));
    EdgeWidget *p = panelOn(sim, QStringLiteral("QL-1080"), shippedPlugins());
    auto *level = p->findChild<QSpinBox *>(QStringLiteral("spinboxEB_BlackLeft"));
    level->setValue(5);
    level->setValue(6); // held back by the same-projector guard
    p->slotIP_Selected(sim.ips.at(1));
    QVERIFY(sim.waitReceived(QStringLiteral("op edgeblend_blacklevelleft = 6"), 0));
    // A change for the first projector held by the guard goes out 300 ms
    // later at the latest: a bounded look that it never reaches the second.
    QTest::qWait(500);
    QVERIFY2(sim.received(1).isEmpty(), qPrintable(sim.received(1).join('\n')));
}

void TstEdgePanel::resetReadsBackUnderItsBox()
{
    EdgeSim sim;
    QVERIFY(sim.start(QStringLiteral("QL-1080"), shippedPlugins()));
    EdgeWidget *p = panelOn(sim, QStringLiteral("QL-1080"), shippedPlugins());
    bool seen = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] { seen = seen || p->cycle()->waitBoxVisible(); });
    watch.start(20);
    p->findChild<QPushButton *>(QStringLiteral("pushbuttonEdgeBlendReset"))->click();
    QVERIFY(sim.waitReceived(QStringLiteral("op edgeblend_reset")));
    // The whole panel is read back, and its end closes the box.
    QVERIFY(sim.waitReceived(QStringLiteral("op edgeblend_whiteleveltop ?")));
    QVERIFY(seen);
    QTRY_VERIFY_WITH_TIMEOUT(!p->cycle()->waitBoxVisible() && !p->busy(), 8000);
    QVERIFY(!project.stored(sim.ips.first()).isEmpty());
}

void TstEdgePanel::positionResetZeroesBothWidths()
{
    EdgeSim sim;
    QVERIFY(sim.start(QStringLiteral("QT-4K750"), shippedPlugins()));
    EdgeWidget *p = panelOn(sim, QStringLiteral("QT-4K750"), shippedPlugins());
    QVERIFY(p->positionLayout());
    p->findChild<QSpinBox *>(QStringLiteral("spinboxEB_WhiteVert"))->setValue(300);
    QVERIFY(sim.waitReceived(QStringLiteral("op edgeblend.whitelevelvert = 300")));
    passSendGuard();
    QSignalSpy top(p, &EdgeWidget::sigBlendTop);
    p->findChild<QPushButton *>(QStringLiteral("pushbuttonEdgeBlendResetForK1"))->click();
    QVERIFY(sim.waitReceived(QStringLiteral("op edgeblend.whitelevelhori = 0")));
    QVERIFY(sim.waitReceived(QStringLiteral("op edgeblend.whitelevelvert = 0")));
    QCOMPARE(p->findChild<QSpinBox *>(QStringLiteral("spinboxEB_WhiteVert"))->value(), 0);
    QCOMPARE(top.size(), 1);
    QCOMPARE(top.first().at(0).toInt(), 0);
}

void TstEdgePanel::waitBoxClosesAfterASilentProjector()
{
    EdgeSim sim;
    QVERIFY(sim.start(QStringLiteral("QL-1080"), shippedPlugins(), 1, {QStringLiteral("--silent")}));
    EdgeWidget *p = panelOn(sim, QStringLiteral("QL-1080"), shippedPlugins());
    p->setWatchdogMs(400);
    p->updateGUI(); // the mode selector's entries come from the catalogue
    // The box runs its own loop: a timer watches it from inside.
    bool seen = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] { seen = seen || p->cycle()->waitBoxVisible(); });
    watch.start(20);
    p->findChild<QCheckBox *>(QStringLiteral("checkBox_EdgeBlend"))->setChecked(true);
    QVERIFY(sim.waitReceived(QStringLiteral("op edgeblend = 1")));
    QTRY_VERIFY_WITH_TIMEOUT(seen, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!p->cycle()->waitBoxVisible(), 8000);

    // Without a connected projector nothing is sent and no box opens.
    host->registry.setConnected({});
    p->findChild<QCheckBox *>(QStringLiteral("checkBox_EdgeBlend"))->setChecked(false);
    // The box would open with the change itself: a bounded look that none does.
    QTest::qWait(300);
    QVERIFY(!p->cycle()->waitBoxVisible());
}

namespace {
// What a box shows: the texts of its labels.
QString shownText(QWidget *box)
{
    QStringList texts;
    for (QLabel *label : box->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}
} // namespace

void TstEdgePanel::groupReadSkipsProjectorsNotConnected()
{
    EdgeSim sim;
    QVERIFY(sim.start(QStringLiteral("QL-1080"), shippedPlugins(), 3, {QStringLiteral("--preset"),
                                                                       QStringLiteral("edgeblend_blacklevelright=9")}));
    EdgeWidget *p = panelOn(sim, QStringLiteral("QL-1080"), shippedPlugins());
    QStringList stillConnected = host->registry.connectedIPs();
    stillConnected.removeAll(sim.ips.at(1));
    host->registry.setConnected(stillConnected);
    QSignalSpy finished(p, &EdgeWidget::groupReadFinished);
    p->startGroupRead();
    QVERIFY(p->groupReadRunning());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(finished.first().at(0).toBool(), false);
    QCOMPARE(project.stored(sim.ips.at(0)).value(QStringLiteral("EdgeBlend_BlackLevelRight")), QStringLiteral("9"));
    QCOMPARE(project.stored(sim.ips.at(2)).value(QStringLiteral("EdgeBlend_BlackLevelRight")), QStringLiteral("9"));
    QVERIFY(project.stored(sim.ips.at(1)).isEmpty());
    QVERIFY(sim.received(1).isEmpty());
    // Each read projector's levels reached the page.
    QCOMPARE(host->forwarded.count(QStringLiteral("level 1 9")) >= 2, true);
    QVERIFY(!p->findChild<CMsgBox *>(QStringLiteral("groupReadBox"))->isVisible());
    // The one not connected is named, alone, in the box and on the console.
    const QString line = sim.ips.at(1) + QStringLiteral(": not connected");
    QCOMPARE(p->groupReadUnread(), QStringList{line});
    auto *unread = p->findChild<CMsgBox *>(QStringLiteral("groupReadUnreadBox"));
    QVERIFY(unread);
    QTRY_VERIFY(unread->isVisible());
    QCOMPARE(unread->windowTitle(), QStringLiteral("Read from projectors"));
    const QString shown = shownText(unread);
    QVERIFY2(shown.contains(QStringLiteral("These projectors were not read:\n") + line), qPrintable(shown));
    QVERIFY2(!shown.contains(sim.ips.at(0)) && !shown.contains(sim.ips.at(2)), qPrintable(shown));
    QCOMPARE(host->console.filter(QStringLiteral("Group read:")),
             QStringList{QStringLiteral("Group read: %1 not read").arg(line)});
}

void TstEdgePanel::groupReadIsBoundedAndCancellable()
{
    EdgeSim silent;
    QVERIFY(silent.start(QStringLiteral("QL-1080"), shippedPlugins(), 3, {QStringLiteral("--silent")}));
    EdgeWidget *p = panelOn(silent, QStringLiteral("QL-1080"), shippedPlugins());

    // With every projector silent, the read of each ends when its
    // connection times out, and the user is told which projector did not
    // answer which command.
    p->setWatchdogMs(200);
    p->setGroupReadStepMs(50);
    QSignalSpy finished(p, &EdgeWidget::groupReadFinished);
    p->startGroupRead();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(finished.first().at(0).toBool(), false);
    auto *unread = p->findChild<CMsgBox *>(QStringLiteral("groupReadUnreadBox"));
    QVERIFY(unread);
    QTRY_VERIFY(unread->isVisible());
    const QString shown = shownText(unread);
    for (int i = 0; i < 3; ++i) {
        const QStringList got = silent.received(i);
        QVERIFY(!got.isEmpty());
        // The command it was asked and did not answer.
        const QString line = QStringLiteral("%1: no answer to \"%2\" (command 1 of ").arg(silent.ips.at(i), got.first());
        QVERIFY2(shown.contains(line), qPrintable(shown));
    }
    unread->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(!unread->isVisible());

    // Cancel on the box ends the loop at the projector being read.
    p->setWatchdogMs(0);
    p->setGroupReadStepMs(300);
    finished.clear();
    const int before = silent.received(2).size();
    const int firstBefore = silent.received(0).size();
    p->startGroupRead();
    auto *box = p->findChild<CMsgBox *>(QStringLiteral("groupReadBox"));
    QTRY_VERIFY(box->isVisible());
    // The first projector is being read.
    QTRY_VERIFY(silent.received(0).size() > firstBefore);
    box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 2000);
    QCOMPARE(finished.first().at(0).toBool(), true);
    QVERIFY(!p->groupReadRunning());
    // A cancelled read sends its next query at once if at all: a bounded
    // look that none reaches the projectors.
    QTest::qWait(500);
    QCOMPARE(silent.received(2).size(), before);
    // Cancelled is not failed: nothing to report.
    QVERIFY(!unread->isVisible());
}

// A projector that answers slowly, each answer well within the connection's
// time-out, is read whole however long its read takes in all.
void TstEdgePanel::groupReadWaitsForASlowProjector()
{
    EdgeSim slow;
    QVERIFY(slow.start(QStringLiteral("QL-1080"), shippedPlugins(), 2,
                       {QStringLiteral("--delay"), QStringLiteral("400"), QStringLiteral("--preset"),
                        QStringLiteral("edgeblend_blacklevelright=9")}));
    EdgeWidget *p = panelOn(slow, QStringLiteral("QL-1080"), shippedPlugins());
    p->setWatchdogMs(2000);
    QSignalSpy finished(p, &EdgeWidget::groupReadFinished);
    p->startGroupRead();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 120000);
    QCOMPARE(finished.first().at(0).toBool(), false);
    for (int i = 0; i < 2; ++i) {
        // More answers than fit the six seconds an older bound allowed.
        QVERIFY2(slow.received(i).size() * 400 > 6000, qPrintable(QString::number(slow.received(i).size())));
        QCOMPARE(project.stored(slow.ips.at(i)).value(QStringLiteral("EdgeBlend_BlackLevelRight")), QStringLiteral("9"));
    }
    QVERIFY2(p->groupReadUnread().isEmpty(), qPrintable(p->groupReadUnread().join(QLatin1Char('\n'))));
    auto *unread = p->findChild<CMsgBox *>(QStringLiteral("groupReadUnreadBox"));
    QVERIFY(!unread || !unread->isVisible());
}

// The four sliders of "Blend Start Position" set the same 0..300 range:
// they are drawn equally long, at every font size.
void TstEdgePanel::blendStartSlidersAreAlike()
{
    panel.reset(new EdgeWidget(host.get()));
    CToolBox *box = panel->toolBox();
    QWidget *page = panel->findChild<QWidget *>(QStringLiteral("pageBlendStart"));
    QVERIFY(box && page);
    box->setCurrentWidget(page);
    panel->resize(420, 900);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    for (int pixels : {13, 16, 20}) {
        QFont font = panel->font();
        font.setPixelSize(pixels);
        panel->setFont(font);
        QList<QSlider *> sliders;
        for (const char *name : {"sliderEB_TopStart", "sliderEB_BottomStart", "sliderEB_LeftStart", "sliderEB_RightStart"})
            sliders << page->findChild<QSlider *>(QLatin1String(name));
        QTRY_VERIFY2(std::all_of(sliders.begin(), sliders.end(),
                                 [&](QSlider *s) { return s->isVisible() && s->width() == sliders.first()->width(); }),
                     qPrintable(QStringLiteral("%1 px font: %2 %3 %4 %5")
                                    .arg(pixels)
                                    .arg(sliders.at(0)->width())
                                    .arg(sliders.at(1)->width())
                                    .arg(sliders.at(2)->width())
                                    .arg(sliders.at(3)->width())));
    }
}

QTEST_MAIN(TstEdgePanel)
#include "tst_edgepanel.moc"
