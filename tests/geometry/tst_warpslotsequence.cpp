// The warp slot sequence of the geometry views against projector simulators:
// the exact command lines in every prefix form, the gates (warp memory,
// network mode, active warp), and how refusals, silence, stray replies and
// Cancel leave the group loops.
#include "WarpViewFixture.h"
#include "../support/TestHelpers.h"

#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/WarpSlotSequence.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSignalSpy>

class TestWarpSlotSequence : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writeSequence_data();
    void writeSequence();
    void modelWithoutWarpMemorySendsNothing();
    void readWithoutReadBackGivesAddressesOnly();
    void groupReadTakesCustomWarpProjectorsOnly();
    void groupWriteChangesOnlyTheAnsweringEditor_data();
    void groupWriteChangesOnlyTheAnsweringEditor();
    void singleReadAsksForTheMemoryInUse();
    void slotQueryGivesTheTransferAddress();
    void lateAddressOfAProjectorNoLongerShownIsNotTaken();
    void failureEndsTheStepAndTheLoopMovesOn_data();
    void failureEndsTheStepAndTheLoopMovesOn();
    void strayReplyOfAnotherProjectorIsPassedOver();
    void cancelStopsBeforeTheNextProjector();
    void groupTransfersKeepTheWireOrder_data();
    void groupTransfersKeepTheWireOrder();
    void groupReadAsksForUnstoredMemoriesAndSaysWhatItDid();
    void networkModeIsLeftAsItWasFound_data();
    void networkModeIsLeftAsItWasFound();
    void writeOfChosenProjectorsSendsNothingToTheOthers();

private:
    std::unique_ptr<WarpViewFixture> f;
    std::unique_ptr<GeoMultiMain> multi;
    std::unique_ptr<CustomWarpSingleMain> single;

    // The multi view over a grid of the given projectors, all shown.
    GeoMultiMain *multiView(const QList<int> &projectors, const WarpSlotSequence::Timing &timing = {})
    {
        multi = std::make_unique<GeoMultiMain>(&f->host, f->host.parts());
        multi->resize(1400, 900);
        multi->show();
        QStringList ips;
        for (int n : projectors)
            ips << f->address(n);
        TreeRows rows(ips);
        multi->createProjectorItems(rows.items);
        f->routeTransfers(multi->editors());
        multi->sequence()->setTiming(timing);
        return multi.get();
    }
    CustomWarpSingleMain *singleView(int projector, const WarpSlotSequence::Timing &timing = {})
    {
        single = std::make_unique<CustomWarpSingleMain>(&f->host, f->host.parts());
        single->show();
        single->setProjectorIP(f->address(projector));
        f->routeTransfers(single->editors());
        single->sequence()->setTiming(timing);
        return single.get();
    }
    static void closeBoxes()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName().startsWith(QLatin1String("warpTransfer")))
                top->close();
    }
    // Starts a read or a write of `view` and waits until it is over.
    static bool whole(CustomWarpView *view, const std::function<void()> &start, int ms = 90000)
    {
        QSignalSpy ended(view->sequence(), &WarpSlotSequence::transferEnded);
        start();
        return !ended.isEmpty() || ended.wait(ms);
    }
    // The lines that follow a prefix's placeholder for the address.
    QStringList expand(const QStringList &lines, int n) const
    {
        QStringList r;
        for (const QString &l : lines)
            r << QString(l).replace(QStringLiteral("ADDR"), f->address(n));
        return r;
    }
};

void TestWarpSlotSequence::init()
{
    f = std::make_unique<WarpViewFixture>();
    QVERIFY(f->setUp());
}

void TestWarpSlotSequence::cleanup()
{
    multi.reset();
    single.reset();
    f.reset();
}

void TestWarpSlotSequence::writeSequence_data()
{
    QTest::addColumn<bool>("multiView");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("editorSend");
    // The last line: the network mode set back as it was found (none
    // without a network mode).
    QTest::addColumn<QString>("modeBack");
    // The multi view writes with the projector's own prefix; the address and
    // the network mode are always asked with "op".
    QTest::newRow("multi, op")
        << true << "QL-1080"
        << QStringList{"op network_mode ?", "op network_mode = 1", "op network_ip_address ?", "op custom_warp = 2"}
        << "op custom_warp_send = 2" << "op network_mode = 0";
    QTest::newRow("multi, star")
        << true << "QT-4K750"
        << QStringList{"op network.mode ?", "*network.mode = 1", "op network.ip.address ?", "*custom.warp = 2"}
        << "op custom.warp.send = 2" << "*network.mode = 0";
    QTest::newRow("multi, ampersand")
        << true << "QX-W9000"
        << QStringList{"op ins.NetworkMode ?", "&ADDR.ins.NetworkMode = 1", "op ins.NetworkIPAddress ?",
                       "&ADDR.geo.CustomWarp = 2"}
        << "op geo.CustomWarpSend = 2" << "&ADDR.ins.NetworkMode = 0";
    QTest::newRow("multi, no network mode")
        << true << "QL-1080 NoNet" << QStringList{"op network_ip_address ?", "op custom_warp = 2"}
        << "op custom_warp_send = 2" << QString();
    // The single view always writes "op" lines.
    QTest::newRow("single, ampersand")
        << false << "QX-W9000"
        << QStringList{"op ins.NetworkMode ?", "op ins.NetworkMode = 1", "op ins.NetworkIPAddress ?", "op geo.CustomWarp = 2"}
        << "op geo.CustomWarpSend = 2" << "op ins.NetworkMode = 0";
    QTest::newRow("single, no network mode")
        << false << "QL-1080 NoNet" << QStringList{"op network_ip_address ?", "op custom_warp = 2"}
        << "op custom_warp_send = 2" << QString();
}

void TestWarpSlotSequence::writeSequence()
{
    QFETCH(bool, multiView);
    QFETCH(QString, model);
    QFETCH(QStringList, lines);
    QFETCH(QString, editorSend);
    QFETCH(QString, modeBack);
    QVERIFY(f->startSim({{2, model}}));
    const QString ip = f->address(2);
    QVERIFY(WarpViewFixture::storeSlot(ip, 2));
    CustomWarpView *view = multiView ? static_cast<CustomWarpView *>(this->multiView({2}))
                                     : static_cast<CustomWarpView *>(singleView(2));
    QVERIFY(whole(view, [&] {
        if (multiView)
            multi->uploadWarp(ip);
        else
            single->uploadWarp(ip);
    }));

    // The view's lines, then the editor's upload of memory 2 to the address
    // the projector gave.
    const QStringList got = f->received(2);
    QVERIFY2(got.size() > lines.size(), qPrintable(got.join('\n')));
    QCOMPARE(got.mid(0, lines.size()), expand(lines, 2));
    QCOMPARE(got.at(lines.size()), editorSend);
    // Once the editor's own lines are over, the projector's network mode
    // goes back to normal, as it was found.
    if (modeBack.isEmpty())
        QVERIFY2(got.filter(QStringLiteral("etwork")).filter(QStringLiteral("ode")).isEmpty(), qPrintable(got.join('\n')));
    else
        QCOMPARE(got.last(), expand({modeBack}, 2).first());
    CustomWarpItem *editor = view->findEditor(ip);
    QCOMPARE(editor->data().mTransferIP, ip);
    QCOMPARE(editor->data().mWarpSlot, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!f->memoryLines(2).filter(QStringLiteral(" written slot=2 ")).isEmpty(), 15000);
    QCOMPARE(view->sequence()->writeStep(), 0);
    QVERIFY(!view->sequence()->progressDialog()->isVisible());
    QVERIFY2(f->host.console.lines.filter(QStringLiteral("<WarpMain>")).isEmpty(), qPrintable(f->host.console.lines.join('\n')));
}

void TestWarpSlotSequence::modelWithoutWarpMemorySendsNothing()
{
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080 NoMem")}}));
    GeoMultiMain *view = multiView({2});
    int shows = 0;
    struct Counter : QObject
    {
        int *n;
        explicit Counter(int *c) : n(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                ++*n;
            return false;
        }
    } counter(&shows);
    view->sequence()->progressDialog()->installEventFilter(&counter);
    QVERIFY(whole(view, [&] { view->uploadWarp(f->address(2)); }));
    // The dialog came and went; the projector heard nothing and the user
    // is told why.
    QCOMPARE(shows, 1);
    QVERIFY(!view->sequence()->progressDialog()->isVisible());
    // The refusal comes before any connection is opened: a bounded look that
    // nothing reaches the projector.
    QTest::qWait(300);
    QCOMPARE(f->received(2), QStringList());
    QCOMPARE(f->host.console.lines.filter(f->address(2) + QStringLiteral(": the projector has no custom warp memory")).size(), 1);
}

void TestWarpSlotSequence::readWithoutReadBackGivesAddressesOnly()
{
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080")}, {3, QStringLiteral("QL-1080")}}));
    for (int n : {2, 3}) {
        f->host.setActiveWarp(f->address(n), QStringLiteral("5"));
        QVERIFY(WarpViewFixture::storeSlot(f->address(n), 1));
    }
    GeoMultiMain *view = multiView({2, 3});
    QVERIFY(whole(view, [&] { view->downloadWarps(false); }));
    for (int n : {2, 3}) {
        QCOMPARE(f->received(n), (QStringList{"op network_mode = 1", "op network_ip_address ?"}));
        QCOMPARE(view->findEditor(f->address(n))->data().mTransferIP, f->address(n));
    }
    QCOMPARE(view->sequence()->readStep(), 0);
}

void TestWarpSlotSequence::groupReadTakesCustomWarpProjectorsOnly()
{
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080")}, {3, QStringLiteral("QL-1080")}}));
    f->host.setActiveWarp(f->address(2), QStringLiteral("5")); // Custom Warp
    f->host.setActiveWarp(f->address(3), QStringLiteral("0")); // Keystone
    for (int n : {2, 3})
        QVERIFY(WarpViewFixture::storeSlot(f->address(n), 1));
    GeoMultiMain *view = multiView({2, 3});
    QVERIFY(whole(view, [&] { view->downloadWarps(true); }));
    const QStringList first = f->received(2);
    QVERIFY2(first.size() > 4, qPrintable(first.join('\n')));
    QCOMPARE(first.mid(0, 4), (QStringList{"op network_mode ?", "op network_mode = 1", "op network_ip_address ?",
                                           "op custom_warp = 1"}));
    QCOMPARE(first.at(4), QStringLiteral("op custom_warp_receive = 1"));
    QCOMPARE(first.last(), QStringLiteral("op network_mode = 0"));
    QCOMPARE(f->received(3), QStringList());

    // A group write takes every projector with a warp memory.
    QVERIFY(whole(view, [&] { view->uploadWarps(); }));
    QCOMPARE(f->received(3).mid(0, 4), (QStringList{"op network_mode ?", "op network_mode = 1",
                                                    "op network_ip_address ?", "op custom_warp = 1"}));
}

void TestWarpSlotSequence::groupWriteChangesOnlyTheAnsweringEditor_data()
{
    QTest::addColumn<bool>("multiView");
    QTest::newRow("multi view") << true;
    QTest::newRow("single view") << false;
}

void TestWarpSlotSequence::groupWriteChangesOnlyTheAnsweringEditor()
{
    // The user works on the first projector (memory 1); the second one,
    // written after it, keeps its warp in memory 2.
    QFETCH(bool, multiView);
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080")}, {3, QStringLiteral("QL-1080")}}));
    const QString first = f->address(2), second = f->address(3);
    for (int n : {2, 3})
        f->host.setActiveWarp(f->address(n), QStringLiteral("5"));
    QVERIFY(WarpViewFixture::storeSlot(first, 1));
    QVERIFY(WarpViewFixture::storeSlot(second, 2));
    CustomWarpView *view = nullptr;
    if (multiView) {
        GeoMultiMain *m = this->multiView({2, 3});
        m->loadSlotsFromProject();
        m->selectProjector(first);
        view = m;
    } else {
        QFile list(projectDir + QStringLiteral("/Projectors.csv"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(QStringLiteral("Group, Select, IP, Name, Col, Row, Port, Model\n"
                                  "Wall,1,,,2,1\n"
                                  " ,1,%1,Left,0,0,7000,\n"
                                  " ,1,%2,Right,1,0,7000,\n")
                       .arg(first, second)
                       .toLatin1());
        list.close();
        f->host.showGroup(QStringLiteral("Wall"));
        CustomWarpSingleMain *s = singleView(2);
        s->slotOpenProject_clicked();
        f->routeTransfers(s->editors());
        s->loadSlotFromProject();
        view = s;
    }
    CustomWarpItem *selected = view->currentEditor();
    QVERIFY(selected);
    QCOMPARE(selected->data().mProjIP, first);
    QCOMPARE(selected->data().mWarpSlot, 1);

    QVERIFY(whole(view, [&] {
        if (multiView)
            multi->uploadWarps();
        else
            single->uploadWarps();
    }));

    // Each projector's memory got its own projector's file.
    QTRY_VERIFY_WITH_TIMEOUT(!f->memoryLines(2).filter(QStringLiteral(" written slot=1 ")).isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!f->memoryLines(3).filter(QStringLiteral(" written slot=2 ")).isEmpty(), 15000);
    QVERIFY2(f->memoryLines(2).filter(QStringLiteral(" bad ")).isEmpty() && f->memoryLines(3).filter(QStringLiteral(" bad ")).isEmpty()
                 && f->memoryLines(2).filter(QStringLiteral("refused")).isEmpty(),
             qPrintable((f->memoryLines(2) + f->memoryLines(3)).join('\n')));
    QVERIFY(!f->received(2).contains(QStringLiteral("op custom_warp_send = 2")));
    // The selected editor keeps its projector's memory and file address.
    QCOMPARE(view->currentEditor(), selected);
    QCOMPARE(selected->data().mWarpSlot, 1);
    QCOMPARE(selected->data().mTransferIP, first);
    CustomWarpItem *other = view->findEditor(second);
    QVERIFY(other && other != selected);
    QCOMPARE(other->data().mWarpSlot, 2);
    QCOMPARE(other->data().mTransferIP, second);
}

void TestWarpSlotSequence::singleReadAsksForTheMemoryInUse()
{
    // No memory is stored in the project: the single view asks the
    // projector which one it uses and reads that one.
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080")}}, {QStringLiteral("--preset"), QStringLiteral("custom_warp=2")}));
    CustomWarpSingleMain *view = singleView(2);
    QVERIFY(whole(view, [&] { view->downloadWarp(f->address(2)); }));
    const QStringList got = f->received(2);
    QVERIFY2(got.size() > 4, qPrintable(got.join('\n')));
    QCOMPARE(got.mid(0, 5), (QStringList{"op network_mode ?", "op network_mode = 1", "op network_ip_address ?",
                                         "op custom_warp ?", "op custom_warp_receive = 2"}));
    QCOMPARE(got.last(), QStringLiteral("op network_mode = 0"));
    QCOMPARE(view->currentEditor()->data().mWarpSlot, 2);
    QCOMPARE(view->sequence()->readStep(), 0);
}

void TestWarpSlotSequence::slotQueryGivesTheTransferAddress()
{
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080 NoNet")}}));
    CustomWarpSingleMain *view = singleView(2);
    view->startWarpSlotQuery();
    // Without a network mode the address is asked a moment later.
    QCOMPARE(view->queryStep(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(view->queryStep(), 0, 10000);
    QCOMPARE(f->received(2), QStringList{"op network_ip_address ?"});
    QCOMPARE(view->currentEditor()->data().mTransferIP, f->address(2));
}

void TestWarpSlotSequence::lateAddressOfAProjectorNoLongerShownIsNotTaken()
{
    // The single view asks projector 3 for its file service address, and
    // shows projector 2 before the answer comes: projector 2's files still
    // go to projector 2.
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080")}, {3, QStringLiteral("QL-1080")}},
                        {QStringLiteral("--delay"), QStringLiteral("300")}));
    CustomWarpSingleMain *view = singleView(3);
    view->startWarpSlotQuery();
    view->setProjectorIP(f->address(2));
    QTRY_VERIFY_WITH_TIMEOUT(f->received(3).contains(QStringLiteral("op network_ip_address ?")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(view->queryStep(), 0, 10000);
    QCOMPARE(view->currentEditor()->data().mProjIP, f->address(2));
    QCOMPARE(view->currentEditor()->data().mTransferIP, f->address(2));
}

void TestWarpSlotSequence::failureEndsTheStepAndTheLoopMovesOn_data()
{
    QTest::addColumn<QStringList>("misbehaviour");
    QTest::addColumn<QString>("report");
    // What the user is told about the projector: the step and what happened.
    QTest::addColumn<QString>("why");
    // The projector's last line: its network mode set back (none when it
    // never answered).
    QTest::addColumn<QString>("last");
    QTest::newRow("silent") << QStringList{"--silent"} << "Command Timeout <WarpMain>"
                            << "The projector did not answer the \"Network Mode\" command." << "op network_mode ?";
    QTest::newRow("memory not available") << QStringList{"--warp-fault", "Custom Warp=na"} << "Command Error <WarpMain>"
                                          << "The projector refused the \"Custom Warp\" command." << "op network_mode = 0";
    QTest::newRow("memory refused") << QStringList{"--warp-fault", "Custom Warp=nack"} << "Command Error <WarpMain>"
                                    << "The projector refused the \"Custom Warp\" command." << "op network_mode = 0";
    QTest::newRow("memory unknown") << QStringList{"--warp-fault", "Custom Warp=unknown"} << "Unknown Command <WarpMain>"
                                    << "The projector does not know the \"Custom Warp\" command." << "op network_mode = 0";
}

void TestWarpSlotSequence::failureEndsTheStepAndTheLoopMovesOn()
{
    QFETCH(QStringList, misbehaviour);
    QFETCH(QString, report);
    QFETCH(QString, why);
    QFETCH(QString, last);
    // The first projector fails, the second answers.
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080")}}, misbehaviour));
    QVERIFY(f->startSim({{3, QStringLiteral("QL-1080")}}));
    for (int n : {2, 3})
        QVERIFY(WarpViewFixture::storeSlot(f->address(n), 1));
    WarpSlotSequence::Timing timing;
    timing.watchdogMs = 800;
    GeoMultiMain *view = multiView({2, 3}, timing);
    QElapsedTimer clock;
    clock.start();
    bool secondStartedEarly = false;
    // The loop would wait 25 x 500 ms for a step that stayed where it was.
    const auto look = [&] {
        if (!f->received(3).isEmpty() && clock.elapsed() < 10000)
            secondStartedEarly = true;
    };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, look);
    watch.start(50);
    QVERIFY(whole(view, [&] { view->uploadWarps(); }));
    watch.stop();
    // A run that ended between two looks started the second one by now.
    look();
    QVERIFY(secondStartedEarly);
    QVERIFY2(f->host.console.lines.contains(report), qPrintable(f->host.console.lines.join('\n')));
    QVERIFY(f->host.console.lines.contains(f->address(2) + QStringLiteral(": the custom warp was not written.")));
    // Nothing was sent to the failed projector's memory; its network mode
    // went back as it was.
    QVERIFY2(f->received(2).filter(QStringLiteral("custom_warp_send")).isEmpty() && f->received(2).last() == last,
             qPrintable(f->received(2).join('\n')));
    QCOMPARE(f->received(3).mid(0, 4), (QStringList{"op network_mode ?", "op network_mode = 1", "op network_ip_address ?",
                                                    "op custom_warp = 1"}));
    QCOMPARE(view->sequence()->writeStep(), 0);
    const QList<WarpSlotSequence::Outcome> outcomes = view->sequence()->report();
    QCOMPARE(outcomes.size(), 2);
    QCOMPARE(outcomes.first().ip, f->address(2));
    QCOMPARE(outcomes.first().result, WarpSlotSequence::Outcome::Failed);
    QCOMPARE(outcomes.first().why, why);
}

void TestWarpSlotSequence::strayReplyOfAnotherProjectorIsPassedOver()
{
    // The first projector answers its address query late: the loop has gone
    // on to the second, which waits for the answer to its memory command,
    // when the first one's address comes in.
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080 NoNet")}}, {QStringLiteral("--delay"), QStringLiteral("2200")}));
    QVERIFY(f->startSim({{3, QStringLiteral("QL-1080 NoNet")}}, {QStringLiteral("--silent-key"), QStringLiteral("custom_warp")}));
    for (int n : {2, 3})
        QVERIFY(WarpViewFixture::storeSlot(f->address(n), 1));
    WarpSlotSequence::Timing timing;
    timing.loopWaits = 3;
    timing.watchdogMs = 6000;
    GeoMultiMain *view = multiView({2, 3}, timing);
    // The loop waits for the second projector past the first one's answer.
    QVERIFY(whole(view, [&] { view->uploadWarps(); }));
    QCOMPARE(f->received(2), QStringList{"op network_ip_address ?"});
    // The late address is not taken for the memory's answer: the second
    // projector's step waited on, and its failure is reported; nothing was
    // refused.
    QCOMPARE(f->received(3), (QStringList{"op network_ip_address ?", "op custom_warp = 1"}));
    QVERIFY2(f->host.console.lines.contains(f->address(3) + QStringLiteral(": the custom warp was not written.")),
             qPrintable(f->host.console.lines.join('\n')));
    QVERIFY2(f->host.console.lines.filter(QStringLiteral("<WarpMain>")).isEmpty(), qPrintable(f->host.console.lines.join('\n')));
    QCOMPARE(view->sequence()->writeStep(), 0);
}

void TestWarpSlotSequence::cancelStopsBeforeTheNextProjector()
{
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080")}, {3, QStringLiteral("QL-1080")}, {4, QStringLiteral("QL-1080")}}));
    for (int n : {2, 3, 4})
        QVERIFY(WarpViewFixture::storeSlot(f->address(n), 1));
    GeoMultiMain *view = multiView({2, 3, 4});
    QProgressDialog *dialog = view->sequence()->progressDialog();
    // Cancel once the first projector's upload is under way.
    bool cancelled = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (cancelled || !f->received(2).contains(QStringLiteral("op custom_warp_send = 1")))
            return;
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
            if (b->isVisible() && b->text() == QLatin1String("Cancel")) {
                QTest::mouseClick(b, Qt::LeftButton);
                cancelled = true;
            }
        }
    });
    watch.start(20);
    QVERIFY(whole(view, [&] { view->uploadWarps(); }));
    watch.stop();
    QVERIFY(cancelled);
    QVERIFY(!dialog->isVisible());
    // The first projector's upload ran to its end; the others heard nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!f->memoryLines(2).filter(QStringLiteral(" written slot=1 ")).isEmpty(), 15000);
    // The next projector's upload would start at once after the first one's
    // end: a bounded look that it never does.
    QTest::qWait(300);
    QCOMPARE(f->received(3), QStringList());
    QCOMPARE(f->received(4), QStringList());
    QVERIFY2(f->host.console.lines.contains(QStringLiteral("Stopped: the custom warp of 2 projectors was not written.")),
             qPrintable(f->host.console.lines.join('\n')));
}

void TestWarpSlotSequence::groupTransfersKeepTheWireOrder_data()
{
    QTest::addColumn<bool>("write");
    // Per projector: the view's commands, then the editor's own transfer
    // sequence; the second projector starts after the first one's last line.
    QTest::newRow("group write") << true;
    QTest::newRow("group read") << false;
}

void TestWarpSlotSequence::groupTransfersKeepTheWireOrder()
{
    QFETCH(bool, write);
    // Both projectors in one simulator, which prints every line it receives
    // in the order it came.
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080")}, {3, QStringLiteral("QL-1080")}}));
    for (int n : {2, 3})
        f->host.setActiveWarp(f->address(n), QStringLiteral("5"));
    QVERIFY(WarpViewFixture::storeSlot(f->address(2), 1));
    QVERIFY(WarpViewFixture::storeSlot(f->address(3), 2));
    GeoMultiMain *view = multiView({2, 3});
    // The read finds a warp in each memory.
    if (!write)
        QVERIFY(whole(view, [&] { view->uploadWarps(); }));
    const int before = f->sims.front()->lines().size();
    QVERIFY(whole(view, [&] {
        if (write)
            view->uploadWarps();
        else
            view->downloadWarps(true);
    }));
    QStringList heard;
    static const QRegularExpression rx(QStringLiteral("^rx ([0-9.]+):\\d+ \"(.*)\"$"));
    for (const QString &line : f->sims.front()->lines().mid(before)) {
        const QRegularExpressionMatch m = rx.match(line);
        if (m.hasMatch())
            heard << m.captured(1).section(QLatin1Char('.'), 3) + QLatin1Char(' ')
                         + QString::fromLatin1(SimProcess::unescape(m.captured(2))).trimmed();
    }
    QStringList expected;
    for (const auto &p : {qMakePair(2, 1), qMakePair(3, 2)}) {
        const QString at = QString::number(p.first) + QLatin1Char(' ');
        const int slot = p.second;
        expected << at + "op network_mode ?" << at + "op network_mode = 1" << at + "op network_ip_address ?"
                 << at + QStringLiteral("op custom_warp = %1").arg(slot);
        if (write)
            expected << at + QStringLiteral("op custom_warp_send = %1").arg(slot)
                     << at + QStringLiteral("op custom_warp_write = %1").arg(slot)
                     << at + QStringLiteral("op custom_warp_send = %1").arg(slot + 100)
                     << at + QStringLiteral("op custom_warp_write = %1").arg(slot + 100)
                     << at + "op custom_warp_send = 0" << at + QStringLiteral("op custom_warp = %1").arg(slot);
        else // the editor takes the received warp's grid (3 x 3) and tells the projector
            expected << at + QStringLiteral("op custom_warp_receive = %1").arg(slot)
                     << at + QStringLiteral("op custom_warp_receive = %1").arg(slot + 100)
                     << at + "op custom_warp_grid = 2" << at + "op custom_warp_receive = 0";
        // The network mode goes back before the next projector starts.
        expected << at + "op network_mode = 0";
    }
    QVERIFY2(heard == expected, qPrintable(heard.join(QLatin1Char('\n'))));
}

void TestWarpSlotSequence::groupReadAsksForUnstoredMemoriesAndSaysWhatItDid()
{
    // Four projectors: two on the custom warp with a warp in memory (the
    // project stores the memory of the first only), one on keystone, one
    // that never answers.
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080")}, {3, QStringLiteral("QL-1080")}, {4, QStringLiteral("QL-1080")}}));
    QVERIFY(f->startSim({{5, QStringLiteral("QL-1080")}}, {QStringLiteral("--silent")}));
    for (int n : {2, 3, 5})
        f->host.setActiveWarp(f->address(n), QStringLiteral("5"));
    f->host.setActiveWarp(f->address(4), QStringLiteral("0"));
    QVERIFY(WarpViewFixture::storeSlot(f->address(2), 1));
    QVERIFY(WarpViewFixture::storeSlot(f->address(3), 2));
    QVERIFY(WarpViewFixture::storeSlot(f->address(5), 1));
    WarpSlotSequence::Timing timing;
    timing.watchdogMs = 800;
    GeoMultiMain *view = multiView({2, 3, 4, 5}, timing);
    QVERIFY(whole(view, [&] { view->uploadWarps(); }));
    QVERIFY(!f->memoryLines(3).filter(QStringLiteral(" written slot=2 ")).isEmpty());
    // The projector left out heard nothing: no network mode, no address.
    QCOMPARE(f->received(4), QStringList());
    // The write's box names the projectors written, left out and failed.
    const QString written = shownBoxText(QStringLiteral("warpTransfer"), 10000);
    QVERIFY2(written.contains(QStringLiteral("Written to the projectors: %1, %2.").arg(f->address(2), f->address(3)))
                 && written.contains(QStringLiteral("Left out %1: No custom warp memory is chosen for it in the project.")
                                         .arg(f->address(4)))
                 && written.contains(QStringLiteral("Not written to %1: ").arg(f->address(5))),
             qPrintable(written));
    // The project forgets the second projector's memory.
    QVERIFY(WarpViewFixture::storeSlot(f->address(3), 0));
    closeBoxes();

    QVERIFY(whole(view, [&] { view->downloadWarps(true); }));
    // The second projector was asked which memory it uses, and read from it.
    QCOMPARE(f->received(3).mid(f->received(3).lastIndexOf(QStringLiteral("op network_mode = 1")), 4),
             (QStringList{"op network_mode = 1", "op network_ip_address ?", "op custom_warp ?", "op custom_warp_receive = 2"}));
    QTRY_VERIFY_WITH_TIMEOUT(!f->memoryLines(3).filter(QStringLiteral("serving file=CWF2.txt")).isEmpty(), 5000);
    // The project keeps that memory with the warp read from it.
    QCOMPARE(Project::loadCustomWarpSlot(f->address(3)), 2);
    QCOMPARE(view->findEditor(f->address(3))->data().mWarpSlot, 2);
    // The keystone projector was not asked anything.
    QVERIFY(!f->received(4).contains(QStringLiteral("op custom_warp ?")));

    // One box says what was read, what was left out and why, what failed and where.
    const QString said = shownBoxText(QStringLiteral("warpTransfer"), 10000);
    QVERIFY2(said.contains(QStringLiteral("Read from the projectors: %1, %2.").arg(f->address(2), f->address(3))),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Left out %1: Its active warp is Keystone, not the custom warp.").arg(f->address(4))),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Not read from %1: The projector did not answer the \"Network Mode\" command.")
                               .arg(f->address(5))),
             qPrintable(said));
}

void TestWarpSlotSequence::networkModeIsLeftAsItWasFound_data()
{
    // The projector (with its own simulator options after the model).
    QTest::addColumn<QString>("projector");
    // Every network mode line it heard, in order.
    QTest::addColumn<QStringList>("modeLines");
    // The write's box says the mode could not be set back.
    QTest::addColumn<bool>("saysNotSetBack");
    const QString ask = QStringLiteral("op network_mode ?");
    const QString on = QStringLiteral("op network_mode = 1");
    const QString off = QStringLiteral("op network_mode = 0");
    QTest::newRow("normal") << "QL-1080" << QStringList{ask, on, off} << false;
    QTest::newRow("already in the service mode") << "QL-1080,preset=network_mode=1" << QStringList{ask} << false;
    QTest::newRow("mode not readable") << "QL-1080 SetMode" << QStringList{ask, on, off} << false;
    QTest::newRow("set back refused") << "QL-1080,refuse=network_mode=0:nack" << QStringList{ask, on, off} << true;
}

void TestWarpSlotSequence::networkModeIsLeftAsItWasFound()
{
    QFETCH(QString, projector);
    QFETCH(QStringList, modeLines);
    QFETCH(bool, saysNotSetBack);
    QVERIFY(f->startSim({{2, projector}}));
    const QString ip = f->address(2);
    QVERIFY(WarpViewFixture::storeSlot(ip, 1));
    GeoMultiMain *view = multiView({2});
    QVERIFY(whole(view, [&] { view->uploadWarps(); }));
    QTRY_VERIFY_WITH_TIMEOUT(!f->memoryLines(2).filter(QStringLiteral(" written slot=1 ")).isEmpty(), 15000);
    const QStringList got = f->received(2);
    QCOMPARE(got.filter(QStringLiteral("network_mode")), modeLines);
    // A mode switched is set back after the editor's last line.
    if (modeLines.size() > 1)
        QCOMPARE(got.last(), modeLines.last());
    const QList<WarpSlotSequence::Outcome> outcomes = view->sequence()->report();
    QCOMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first().result, WarpSlotSequence::Outcome::Done);
    QCOMPARE(!outcomes.first().after.isEmpty(), saysNotSetBack);
    const QString said = shownBoxText(QStringLiteral("warpTransfer"), 10000);
    QVERIFY2(said.contains(QStringLiteral("Written to the projectors: %1.").arg(ip)), qPrintable(said));
    QCOMPARE(said.contains(QStringLiteral("%1: Its network mode could not be set back").arg(ip)), saysNotSetBack);
    closeBoxes();
}

void TestWarpSlotSequence::writeOfChosenProjectorsSendsNothingToTheOthers()
{
    // Three projectors, each with a memory in the project: the write of the
    // middle one (and of one the view does not show) leaves the others
    // without a single line.
    QVERIFY(f->startSim({{2, QStringLiteral("QL-1080")}, {3, QStringLiteral("QL-1080")}, {4, QStringLiteral("QL-1080")}}));
    for (int n : {2, 3, 4})
        QVERIFY(WarpViewFixture::storeSlot(f->address(n), 1));
    GeoMultiMain *view = multiView({2, 3, 4});
    const QString absent = f->address(9);
    QVERIFY(whole(view, [&] { view->uploadWarpsOf({f->address(3), absent}); }));
    QTRY_VERIFY_WITH_TIMEOUT(!f->memoryLines(3).filter(QStringLiteral(" written slot=1 ")).isEmpty(), 15000);
    QCOMPARE(f->received(2), QStringList());
    QCOMPARE(f->received(4), QStringList());
    const QList<WarpSlotSequence::Outcome> outcomes = view->sequence()->report();
    QCOMPARE(outcomes.size(), 2);
    QCOMPARE(outcomes.at(0).ip, absent);
    QCOMPARE(outcomes.at(0).result, WarpSlotSequence::Outcome::LeftOut);
    QCOMPARE(outcomes.at(1).ip, f->address(3));
    QCOMPARE(outcomes.at(1).result, WarpSlotSequence::Outcome::Done);
    const QString said = shownBoxText(QStringLiteral("warpTransfer"), 10000);
    QVERIFY2(said.contains(QStringLiteral("Written to the projectors: %1.").arg(f->address(3)))
                 && said.contains(QStringLiteral("Left out %1: ").arg(absent)),
             qPrintable(said));
    closeBoxes();
}

QTEST_MAIN(TestWarpSlotSequence)
#include "tst_warpslotsequence.moc"
