// The lens panel and view, the common settings panel and the group settings
// panel over a real catalogue, against the projector simulator: what goes
// over the wire and what the simulated projector does with it.
#include "CataloguePanelHost.h"
#include "../support/GuardPause.h"
#include "PanelSim.h"

#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"
#include "lens/LensWidget.h"
#include "lens/LensMainWidget.h"
#include "widgets/CMsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

class TstLensPanels : public QObject
{
    Q_OBJECT
private slots:
    void memoriesHitTheChosenMemory_data();
    void memoriesHitTheChosenMemory();
    void stopAfterNudgeBurstStopsTheLens_data();
    void stopAfterNudgeBurstStopsTheLens();
    void heldStepButtonSpeedsUp_data();
    void heldStepButtonSpeedsUp();
    void lensLockFromTheView();
    void commonSettingsSendOnlyWhatTheProjectorKnows();
    void commonSettingsPreviewAndPower();
    void groupPanelChoosesByCatalogueValues();

private:
    static bool startSim(SimProcess &sim, const QString &model, int count = 1, const QStringList &extra = {});
    static QStringList lensLines(SimProcess &sim, const QString &ip);
};

bool TstLensPanels::startSim(SimProcess &sim, const QString &model, int count, const QStringList &extra)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QStringList args{QStringLiteral("--model"), model, QStringLiteral("--state"), QStringLiteral("2"),
                               QStringLiteral("--no-discovery"), QStringLiteral("--first-address"),
                               SimProcess::randomBase() + QStringLiteral("2"), QStringLiteral("--count"),
                               QString::number(count), QStringLiteral("--port"),
                               QString::number(SimProcess::randomPort())};
        if (sim.startNoTftp(args + extra))
            return true;
        if (!sim.mayRetry())
            return false;
    }
    return false;
}

// The simulator's lens lines of one address, without "lens ADDR:PORT ".
QStringList TstLensPanels::lensLines(SimProcess &sim, const QString &ip)
{
    QStringList out;
    const QRegularExpression re(QStringLiteral("^lens ([0-9.]+):\\d+ (.*)$"));
    for (const QString &l : sim.lines()) {
        const auto m = re.match(l);
        if (m.hasMatch() && m.captured(1) == ip)
            out << m.captured(2);
    }
    return out;
}

void TstLensPanels::memoriesHitTheChosenMemory_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("memory");
    QTest::addColumn<QString>("firstEntry");
    QTest::addColumn<int>("timeout");
    QTest::newRow("list from 1") << "QT-4K750" << 2 << 3 << "Memory 1" << 40000;
    QTest::newRow("list from 0") << "QL-1080" << 2 << 2 << "Memory 0" << 40000;
    QTest::newRow("short time-out") << "QX-W9000" << 4 << 5 << "Memory 1" << 20000;
}

void TstLensPanels::memoriesHitTheChosenMemory()
{
    QFETCH(QString, model);
    QFETCH(int, index);
    QFETCH(int, memory);
    QFETCH(QString, firstEntry);
    QFETCH(int, timeout);
    SimProcess sim;
    QVERIFY(startSim(sim, model));
    const QString ip = sim.addresses.first();
    CataloguePanelHost host;
    QVERIFY(host.addProjector(ip, model, sim.port));

    LensWidget panel(host.context());
    panel.show();
    panel.slotIP_Selected(ip);
    QCOMPARE(panel.lensLoadTimeout(), timeout);
    panel.connectControls();
    panel.checkUIServable();
    panel.updateGUI();
    auto *list = panel.findChild<QComboBox *>(QStringLiteral("comboboxLensMem"));
    QVERIFY(list->isEnabled());
    QCOMPARE(list->itemText(0), firstEntry);
    list->setCurrentIndex(index);
    QCOMPARE(panel.currentMemoryNumber(), memory);
    passSendGuard();

    const auto press = [&](const char *name) {
        auto *b = panel.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    };
    press("pushbuttonSave");
    QTRY_VERIFY_WITH_TIMEOUT(lensLines(sim, ip).filter(QStringLiteral("saved ")).size() == 1, 5000);
    QVERIFY2(lensLines(sim, ip).filter(QStringLiteral("saved ")).first().startsWith(
                 QStringLiteral("saved mem=%1 ").arg(memory)),
             qPrintable(lensLines(sim, ip).join('\n')));

    // A load is a lens move: the count-down box stays until the projector answers.
    passSendGuard();
    press("pushbuttonLoad");
    QVERIFY(panel.lensLoadBox() && panel.lensLoadBox()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(lensLines(sim, ip).contains(QStringLiteral("loaded mem=%1 h=500 v=500 zoom=500 focus=500")
                                                             .arg(memory)),
                             5000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.lensLoadBox()->isVisible(), 5000);

    passSendGuard();
    press("pushbuttonClear");
    QTRY_VERIFY_WITH_TIMEOUT(lensLines(sim, ip).contains(QStringLiteral("cleared mem=%1").arg(memory)), 5000);
    QVERIFY(lensLines(sim, ip).filter(QStringLiteral("refused")).isEmpty());
}

void TstLensPanels::stopAfterNudgeBurstStopsTheLens_data()
{
    QTest::addColumn<int>("answerMs");
    QTest::newRow("quick answers") << 0;
    // Each nudge writes its move only once the nudge mode is answered; the
    // stop comes long before that answer, and a lens that moved until the
    // stop's turn would reach an end of its travel.
    QTest::newRow("slow answers") << 3000;
}

void TstLensPanels::stopAfterNudgeBurstStopsTheLens()
{
    QFETCH(int, answerMs);
    SimProcess sim;
    QVERIFY(startSim(sim, QStringLiteral("QT-4K750"), 1,
                     answerMs > 0 ? QStringList{QStringLiteral("--delay"), QString::number(answerMs)} : QStringList()));
    const QString ip = sim.addresses.first();
    CataloguePanelHost host;
    QVERIFY(host.addProjector(ip, QStringLiteral("QT-4K750"), sim.port));

    LensWidget panel(host.context());
    LensMainWidget view(host.context());
    view.setForwarder([&panel](QWidget *w) { panel.slotLensMainChanged(w); });
    panel.slotIP_Selected(ip);
    view.slotIP_Selected(ip);
    panel.connectControls();
    view.reconnectControls();
    view.updateGUI();
    view.resize(900, 800);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.nudgeCmdSupported());

    auto *up = view.findChild<QPushButton *>(QStringLiteral("pushbuttonUpNudge"));
    auto *zoom = view.findChild<QPushButton *>(QStringLiteral("pushbuttonZoomInNudge"));
    auto *stop = view.findChild<QPushButton *>(QStringLiteral("pushbuttonNudgeStop"));
    QVERIFY(up && up->isEnabled() && zoom && zoom->isEnabled());
    // A burst of nudges, and the stop right after: all within the panel's
    // same-projector guard time.
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(zoom, Qt::LeftButton);
    }
    QVERIFY(stop->isEnabled());
    // The window's periodic refresh of the task checks the controls again
    // while the lens moves: the Stop button must stay usable.
    view.reconnectControls();
    QVERIFY(stop->isEnabled());
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(!stop->isEnabled());

    // A nudge's two lines and the stop's two, each answered late.
    const int waitMs = 5000 + 4 * answerMs;
    const auto stopAt = [&] { return lensLines(sim, ip).indexOf(QRegularExpression(QStringLiteral("stop .*"))); };
    QTRY_VERIFY_WITH_TIMEOUT(stopAt() >= 0, waitMs);
    // The last command the projector took is the nudge mode back to 1.
    QTRY_COMPARE_WITH_TIMEOUT(commandsReceived(sim, ip).last(), QStringLiteral("op lens.nudge.mode = 1"), waitMs);
    const QStringList lines = lensLines(sim, ip);
    // Nothing moved the lens after the stop: a nudge either reached the
    // projector before it or was dropped.
    QVERIFY2(stopAt() == lines.size() - 1, qPrintable(lines.join('\n')));
    QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^move (up|zoomin) continuous$"))).size() == lines.size() - 1,
             qPrintable(lines.join('\n')));
    // Stopped before either end of travel, and it stays where it stopped.
    QVERIFY2(lines.filter(QStringLiteral("end ")).isEmpty(), qPrintable(lines.join('\n')));
    // A nudge the guard still held would go out within its 300 ms and move the
    // simulated lens, which prints every move and its end of travel: a
    // bounded look that nothing more comes.
    QTest::qWait(500);
    QCOMPARE(lensLines(sim, ip), lines);
}

void TstLensPanels::heldStepButtonSpeedsUp_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("sent"); // per press: the lines it sends
    const QString up1 = QStringLiteral("op lens.up");
    const QString up2 = QStringLiteral("op lens.up.2");
    const QString up3 = QStringLiteral("op lens.up.3");
    const QString m = QStringLiteral("op lens.nudge.mode = %1");
    QStringList withMode{m.arg(0) + "|" + up1, up1, up1, m.arg(1) + "|" + up2};
    for (int i = 5; i <= 12; ++i)
        withMode << up2;
    withMode << m.arg(2) + "|" + up3 << up3;
    QTest::newRow("nudge mode") << "QT-4K750" << withMode;
    QStringList plain{"op len.LensUp", "op len.LensUp", "op len.LensUp"};
    for (int i = 4; i <= 7; ++i)
        plain << "op len.LensUp2";
    plain << "op len.LensUp3" << "op len.LensUp3";
    QTest::newRow("no nudge mode") << "QX-W9000" << plain;
}

void TstLensPanels::heldStepButtonSpeedsUp()
{
    QFETCH(QString, model);
    QFETCH(QStringList, sent);
    const QString ip = QStringLiteral("127.0.0.2");
    CataloguePanelHost host;
    QVERIFY(host.addProjector(ip, model, 7000));
    LensMainWidget view(host.context());
    QStringList wire;
    view.setSender([&wire](const QString &, const QString &cmd) { wire << cmd; });
    view.slotIP_Selected(ip);
    auto *up = view.findChild<QPushButton *>(QStringLiteral("pushbuttonUp1"));
    // The test makes the auto-repeat ticks itself.
    up->setAutoRepeat(false);
    up->setDown(true);
    for (const QString &expected : sent) {
        wire.clear();
        emit up->pressed();
        // A move that follows an announcement goes out 310 ms later.
        if (expected.contains(QLatin1Char('|')))
            QTRY_COMPARE(wire.size(), 2);
        QCOMPARE(wire.join(QLatin1Char('|')), expected);
        // An auto-repeat release while held changes nothing.
        emit up->released();
    }
    up->setDown(false);
    emit up->released();
    QCOMPARE(view.speedLevel(), 0);
    // The next hold starts at level 1; its mode is announced again.
    wire.clear();
    up->setDown(true);
    emit up->pressed();
    if (model == QLatin1String("QT-4K750")) {
        QTRY_COMPARE(wire.size(), 2);
        QCOMPARE(wire.first(), QStringLiteral("op lens.nudge.mode = 0"));
    } else {
        QCOMPARE(wire, QStringList{"op len.LensUp"});
    }
    up->setDown(false);
}

void TstLensPanels::lensLockFromTheView()
{
    SimProcess sim;
    QVERIFY(startSim(sim, QStringLiteral("QT-4K750")));
    const QString ip = sim.addresses.first();
    CataloguePanelHost host;
    QVERIFY(host.addProjector(ip, QStringLiteral("QT-4K750"), sim.port));
    LensWidget panel(host.context());
    LensMainWidget view(host.context());
    view.setForwarder([&panel](QWidget *w) { panel.slotLensMainChanged(w); });
    panel.slotIP_Selected(ip);
    view.slotIP_Selected(ip);
    panel.connectControls();
    panel.updateGUI();
    view.reconnectControls();
    view.updateGUI();
    auto *lockSwitch = view.findChild<QCheckBox *>(QStringLiteral("checkBox_LensLock"));
    auto *centre = view.findChild<QPushButton *>(QStringLiteral("pushbuttonCenterLens"));
    QVERIFY(lockSwitch->isEnabled() && !lockSwitch->isChecked() && centre->isEnabled());

    lockSwitch->setChecked(true);
    QTRY_COMPARE(valuesSet(sim, ip, QStringLiteral("lens.lock")), QStringList{"1"});
    // Locked: no lens move can be started from the view.
    QVERIFY(!centre->isEnabled());
    QVERIFY(!view.findChild<QPushButton *>(QStringLiteral("pushbuttonUpNudge"))->isEnabled());
    // Both lock boxes say "On" for index 1, in the catalogue's order.
    QCOMPARE(view.findChild<QComboBox *>(QStringLiteral("comboboxLensLock"))->currentText(), QStringLiteral("On"));
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("comboboxLensLock"))->currentText(), QStringLiteral("On"));
    // The same setting again sends nothing.
    passSendGuard();
    const int before = commandsReceived(sim, ip).size();
    view.slotLensMainChanged(view.findChild<QComboBox *>(QStringLiteral("comboboxLensLock")));
    // A repeat would go out at once (the guard time has run out): a bounded
    // look for it.
    QTest::qWait(400);
    QCOMPARE(commandsReceived(sim, ip).size(), before);

    // Unlocked, "Center Lens" asks first; only Ok sends it.
    lockSwitch->setChecked(false);
    QTRY_COMPARE(valuesSet(sim, ip, QStringLiteral("lens.lock")), (QStringList{"1", "0"}));
    QVERIFY(centre->isEnabled());
    bool answer = false;
    panel.confirmCenter = [&answer] { return answer; };
    passSendGuard();
    QTest::mouseClick(centre, Qt::LeftButton);
    // A refused question sends nothing: a centre would go out at once (the
    // guard time has run out), so a bounded look for it.
    QTest::qWait(400);
    QVERIFY(!commandsReceived(sim, ip).contains(QStringLiteral("op lens.center")));
    answer = true;
    QTest::mouseClick(centre, Qt::LeftButton);
    QTRY_VERIFY(lensLines(sim, ip).contains(QStringLiteral("centered h=500 v=500")));
    QTRY_VERIFY(!panel.lensLoadBox()->isVisible());
}

void TstLensPanels::commonSettingsSendOnlyWhatTheProjectorKnows()
{
    SimProcess sim;
    QVERIFY(startSim(sim, QStringLiteral("QT-4K750"), 2));
    const QString ip = sim.addresses.at(0);
    const QString unknown = sim.addresses.at(1); // no catalogue block: no keys
    CataloguePanelHost host;
    QVERIFY(host.addProjector(ip, QStringLiteral("QT-4K750"), sim.port));
    host.ports[unknown] = sim.port;

    CommonSettingsWidget panel(host.context());
    panel.connectControls();
    auto *blanking = panel.findChild<QComboBox *>(QStringLiteral("comboboxBlanking_Info"));
    auto *pattern = panel.findChild<QComboBox *>(QStringLiteral("comboboxTestPattern"));
    auto *resync = panel.findChild<QPushButton *>(QStringLiteral("pushbuttonResync"));
    QCOMPARE(blanking->itemText(0), QStringLiteral("Off"));

    // A projector without these functions, and the form's own items: nothing goes out.
    panel.slotIP_Selected(unknown);
    pattern->setCurrentIndex(3);
    QTest::mouseClick(resync, Qt::LeftButton);
    panel.slotIP_Selected(ip);
    blanking->setCurrentIndex(1);
    // A wrong command would go out at once, or at the latest when the
    // same-projector guard (300 ms) lets it go: a bounded look for it.
    QTest::qWait(500);
    QVERIFY(commandsReceived(sim, unknown).isEmpty());
    QVERIFY(commandsReceived(sim, ip).isEmpty());

    // Filled from the catalogue, the items carry the projector's values.
    panel.reconnectControls();
    QTRY_VERIFY(!panel.isBusy());
    QVERIFY(commandsReceived(sim, ip).contains(QStringLiteral("op shutter ?")));
    panel.updateGUI();
    QCOMPARE(blanking->currentText(), QStringLiteral("Open"));
    passSendGuard();
    blanking->setCurrentIndex(1);
    QTRY_COMPARE(valuesSet(sim, ip, QStringLiteral("shutter")), QStringList{"1"});
    passSendGuard();
    QTest::mouseClick(resync, Qt::LeftButton);
    QTRY_VERIFY(commandsReceived(sim, ip).contains(QStringLiteral("op resync")));
    passSendGuard();
    pattern->setCurrentIndex(pattern->findText(QStringLiteral("Color Bar")));
    QTRY_COMPARE(valuesSet(sim, ip, QStringLiteral("test.pattern")), QStringList{"7"});
    const QStringList received = commandsReceived(sim, ip);
    QVERIFY2(received.filter(QRegularExpression(QStringLiteral("^op\\s*(=|$)"))).isEmpty(), qPrintable(received.join('\n')));
}

void TstLensPanels::commonSettingsPreviewAndPower()
{
    const QString ip = QStringLiteral("127.0.0.2");
    CataloguePanelHost host;
    QVERIFY(host.addProjector(ip, QStringLiteral("QT-4K750"), 7000));
    CommonSettingsWidget panel(host.context());
    panel.slotIP_Selected(ip);
    panel.connectControls();
    auto *pattern = panel.findChild<QComboBox *>(QStringLiteral("comboboxTestPattern"));
    auto *preview = panel.findChild<QLabel *>(QStringLiteral("label_TestPattern"));
    // The form's own items are named in English; so is the catalogue's list.
    const QStringList expected{QStringLiteral("TP_CrossHatch4"), QStringLiteral("TP_ColorBar")};
    // Without a pattern's picture the preview takes no room in the dock.
    QVERIFY(preview->isHidden());
    pattern->setCurrentIndex(pattern->findText(QStringLiteral("CrossHatch")));
    emit pattern->activated(pattern->currentIndex());
    QVERIFY(!preview->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!preview->isHidden());
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(200, 150));
    {
        const QSignalBlocker block(panel.findChild<QObject *>(QStringLiteral("comboboxTestPattern")));
        panel.updateGUI();
    }
    const int bar = pattern->findText(QStringLiteral("Color Bar"));
    QVERIFY(bar > 0);
    // Shown in another language, the item still finds its picture.
    pattern->setItemText(bar, QStringLiteral("Farbbalken"));
    QCOMPARE(panel.patternName(bar), QStringLiteral("Color Bar"));
    emit pattern->highlighted(bar);
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(140, 115));
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(QStringLiteral(":/images/%1.png").arg(expected.at(1)))
                 .scaled(140, 115, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .toImage());
    emit pattern->highlighted(pattern->findText(QStringLiteral("Off")));
    QVERIFY(preview->pixmap(Qt::ReturnByValue).isNull());

    QSignalSpy power(&panel, &CommonSettingsWidget::sigPowerButtonClicked);
    panel.show();
    QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("pushbuttonPowerOff")), Qt::LeftButton);
    QCOMPARE(power.size(), 1);
    QCOMPARE(power.first().at(0).toString(), ip);
    QCOMPARE(power.first().at(1).toBool(), false);
    QCOMPARE(panel.cycle()->openBatchCount(), 0);
}

void TstLensPanels::groupPanelChoosesByCatalogueValues()
{
    CataloguePanelHost host;
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.4")};
    for (const QString &ip : ips)
        QVERIFY(host.addProjector(ip, QStringLiteral("QT-4K750"), 7000));
    QVERIFY(host.addProjector(QStringLiteral("127.0.0.9"), QStringLiteral("QX-W9000"), 7000));
    QMap<QString, QList<QPair<QString, QString>>> groups;
    for (const QString &ip : ips)
        groups[QStringLiteral("Wall")] << qMakePair(ip, QStringLiteral("QT-4K750"));
    groups[QStringLiteral("Mixed")] = groups[QStringLiteral("Wall")];
    groups[QStringLiteral("Mixed")] << qMakePair(QStringLiteral("127.0.0.9"), QStringLiteral("QX-W9000"));

    GroupSettingsWidget panel(host.context());
    QStringList inputs;
    QList<int> shutters;
    GroupSettingsWidget::Actions a;
    a.members = [&groups](const QString &g) { return groups.value(g); };
    a.setInput = [&inputs](const QString &name) { inputs << name; };
    a.setShutter = [&shutters](int v) { shutters << v; };
    panel.setActions(a);
    auto *input = panel.findChild<QComboBox *>(QStringLiteral("comboboxInput"));
    auto *blanking = panel.findChild<QComboBox *>(QStringLiteral("comboboxBlanking_Info"));

    // Before any group: the form's items, blanking in the catalogue's order.
    emit blanking->activated(1);
    QCOMPARE(shutters, QList<int>{1});
    emit input->activated(input->findText(QStringLiteral("DisplayPort 1")));
    QCOMPARE(inputs, QStringList{"DisplayPort 1"});

    panel.slotGroup_Selected(QStringLiteral("Mixed"));
    QVERIFY(panel.groupModel().isEmpty());
    QVERIFY(!input->isEnabled() && !blanking->isEnabled());

    panel.slotGroup_Selected(QStringLiteral("Wall"));
    QCOMPARE(panel.groupModel(), QStringLiteral("QT-4K750"));
    QCOMPARE(panel.refIP(), ips.first());
    QVERIFY(input->isEnabled() && blanking->isEnabled());
    QCOMPARE(input->itemText(2), QStringLiteral("DisplayPort"));
    // Whatever language the item is shown in, the catalogue's name goes out.
    input->setItemText(2, QStringLiteral("Anzeige-Anschluss"));
    emit input->activated(2);
    QCOMPARE(inputs.last(), QStringLiteral("DisplayPort"));
    emit blanking->activated(blanking->findText(QStringLiteral("Closed")));
    QCOMPARE(shutters.last(), 1);

    // A language change puts the form's items back until the next group.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&panel, &change);
    QCOMPARE(input->itemText(0), QStringLiteral("HDMI 1"));
    QCOMPARE(blanking->count(), 2);
    QCOMPARE(blanking->itemText(1), QStringLiteral("On"));
}

QTEST_MAIN(TstLensPanels)
#include "tst_lenspanels.moc"
