// The geometry page controller against the projector simulator: the page it
// shows for each active warp, the fixed list of two families, the value a
// custom warp needs on some chips, the repairs after an "NA" answer, a
// refused change and the "Offline" outcome.
#include "GeoFixture.h"
#include "../support/GuardPause.h"

#include "catalogue/modelref.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/GeoWidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

class TstGeoWidget : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void activeWarpChoosesThePage_data();
    void activeWarpChoosesThePage();
    void fixedListFamilies();
    void customWarpValue_data();
    void customWarpValue();
    void everyShippedModelGetsTheWarpChosen_data();
    void everyShippedModelGetsTheWarpChosen();
    void naAnswerRepairs_data();
    void naAnswerRepairs();
    void refusedChangeIsReadAgain();
    void offlineInSingleView();
    void activeWarpOfAnotherProjector_data();
    void activeWarpOfAnotherProjector();
    void basicPageReadsAgainForFamilyOne_data();
    void basicPageReadsAgainForFamilyOne();
    void chosenWhileHiddenIsReadWhenShown();

private:
    bool build(const QString &model, const QStringList &simArgs = {}, const QString &dir = geoPluginDir());
    QString currentPage() const;

    GeoFixture fx;
    std::unique_ptr<GeoWidget> page;
    BasicWarpWidget *basic = nullptr;
};

void TstGeoWidget::cleanup()
{
    page.reset();
    basic = nullptr;
    fx.sim.stop();
}

bool TstGeoWidget::build(const QString &model, const QStringList &simArgs, const QString &dir)
{
    page.reset();
    if (!fx.start(model, simArgs, true, dir))
        return false;
    page.reset(new GeoWidget(fx.host->context(), fx.geometry.get()));
    basic = new BasicWarpWidget(fx.host->context(), fx.geometry.get());
    basic->setPreviews(fx.geometry.get());
    auto *custom = new QWidget;
    page->addWarpPage(basic, QStringLiteral("BasicWarp"));
    page->addWarpPage(custom, QStringLiteral("CustomWarp"));
    page->slotIP_Selected(fx.ip);
    basic->slotIP_Selected(fx.ip);
    return true;
}

QString TstGeoWidget::currentPage() const
{
    return page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

void TstGeoWidget::activeWarpChoosesThePage_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("group");
    QTest::newRow("corner adjustment") << "1" << "Corner Adjustment" << "BasicWarp" << "groupBox_Corner";
    QTest::newRow("arc") << "3" << "Arc" << "BasicWarp" << "groupBox_Arc";
    QTest::newRow("wall corner") << "6" << "Wall Corner" << "BasicWarp" << "groupBox_WallCorner";
    QTest::newRow("custom warp") << "5" << "Custom Warp" << "CustomWarp" << "";
    QTest::newRow("free form") << "7" << "Free Form (OSD)" << "page_SingleFree" << "";
}

void TstGeoWidget::activeWarpChoosesThePage()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QString, pageName);
    QFETCH(QString, group);
    QVERIFY(build(QStringLiteral("Geo Plain"), {QStringLiteral("--preset"), QStringLiteral("active.warp=") + value}));
    QSignalSpy outcome(page.get(), &GeoWidget::sigGetSetActiveWarpCompleted);
    page->refresh();
    QVERIFY(fx.waitReceived(QStringLiteral("op active.warp ?")));
    QTRY_COMPARE(outcome.size(), 1);
    QCOMPARE(outcome.first().at(0).toString(), fx.ip);
    QCOMPARE(outcome.first().at(1).toString(), text);
    QCOMPARE(currentPage(), pageName);
    QCOMPARE(page->activeWarp(), text);
    if (!group.isEmpty()) {
        QVERIFY(!basic->findChild<QGroupBox *>(group)->isHidden());
        // The basic page reads its own values afterwards.
        QVERIFY(fx.waitReceived(QStringLiteral("op blanking.top ?")));
    }
    // The answer is in the project.
    QTRY_COMPARE(fx.stored().value(QStringLiteral("Active_Warp")).section(QLatin1Char(' '), 0, 0), value);
}

void TstGeoWidget::fixedListFamilies()
{
    QVERIFY(build(QStringLiteral("QT-4K750"), {}, shippedPluginDir()));
    QSignalSpy outcome(page.get(), &GeoWidget::sigGetSetActiveWarpCompleted);
    page->refresh();
    QCOMPARE(outcome.size(), 1);
    QCOMPARE(outcome.first().at(1).toString(), QStringLiteral("Keystone"));
    auto *box = page->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, (QStringList{"Keystone", "Corner Adjustment", "Pincushion", "Arc", "Rotation"}));
    QCOMPARE(box->currentText(), QStringLiteral("Keystone"));
    QCOMPARE(fx.host->value(fx.ip, QStringLiteral("Active Warp")).section(QLatin1Char(' '), 0, 0),
             QStringLiteral("0"));
    QCOMPARE(currentPage(), QStringLiteral("BasicWarp"));
    // No query of the active warp goes out; the basic page reads its values.
    QVERIFY(fx.waitReceived(QStringLiteral("*blanking.top ?")));
    QVERIFY(!fx.received().contains(QStringLiteral("*active.warp ?")));
}

void TstGeoWidget::customWarpValue_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("line");
    QTest::newRow("chip 472 sends 6") << "Geo Chip472" << "op active.warp = 6";
    QTest::newRow("Talvora sends 6") << "Talvora Laser 5K" << "op active.warp = 6";
    QTest::newRow("others send the index") << "Geo Plain" << "op active.warp = 5";
}

void TstGeoWidget::customWarpValue()
{
    QFETCH(QString, model);
    QFETCH(QString, line);
    QVERIFY(build(model));
    page->refresh();
    QVERIFY(fx.waitReceived(QStringLiteral("op active.warp ?")));
    QTRY_COMPARE(page->cmdMode(), int(GeoWidget::CmdModeNone));
    QSignalSpy outcome(page.get(), &GeoWidget::sigGetSetActiveWarpCompleted);
    auto *box = page->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    box->setCurrentIndex(box->findText(QStringLiteral("Custom Warp")));
    QVERIFY(fx.waitReceived(line));
    QTRY_COMPARE(outcome.size(), 1);
    QCOMPARE(outcome.first().at(1).toString(), QStringLiteral("Custom Warp"));
    QCOMPARE(currentPage(), QStringLiteral("CustomWarp"));
}

void TstGeoWidget::everyShippedModelGetsTheWarpChosen_data()
{
    QTest::addColumn<QString>("model");
    for (const QString &model : Catalogue::listCmdCsvFiles(shippedPluginDir())) {
        if (model != QLatin1String("default"))
            QTest::newRow(qPrintable(model)) << model;
    }
}

void TstGeoWidget::everyShippedModelGetsTheWarpChosen()
{
    // Every warp the selector offers on a shipped model sets the projector
    // to the value its catalogue gives that warp, and reading the projector
    // again shows that warp (the families of the fixed list are not read).
    QFETCH(QString, model);
    QVERIFY(build(model, {}, shippedPluginDir()));
    page->setProjectorIP(fx.ip);
    page->refresh();
    auto *box = page->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    QTRY_VERIFY(page->cmdMode() == GeoWidget::CmdModeNone && box->isEnabled() && box->count() > 0);
    const bool fixedList = fx.host->lookup().isModelFamilyK1(fx.ip) || fx.host->lookup().isModelFamilyMKII(fx.ip);
    const QString key = fx.host->lookup().cmdName2opByIP(QStringLiteral("Active Warp"), fx.ip);
    QVERIFY(!key.isEmpty());
    const QRegularExpression set(QRegularExpression::escape(key) + QStringLiteral(" = (\\d+)$"));
    // Each entry in turn, the one shown first last.
    QList<int> order;
    for (int i = 1; i <= box->count(); ++i)
        order << (box->currentIndex() + i) % box->count();
    for (int index : order) {
        const QString chosen = box->itemText(index);
        QSignalSpy outcome(page.get(), &GeoWidget::sigGetSetActiveWarpCompleted);
        const int before = fx.received().size();
        box->setCurrentIndex(index);
        QTRY_VERIFY(!fx.received().mid(before).filter(set).isEmpty());
        const int value = set.match(fx.received().mid(before).filter(set).first()).captured(1).toInt();
        QCOMPARE(fx.host->lookup().getCMDitemByColumnKeyByIP(fx.ip, 7 + value, QStringLiteral("Active Warp"), 1), chosen);
        QTRY_COMPARE(outcome.size(), 1);
        QCOMPARE(outcome.first().at(1).toString(), chosen);
        if (fixedList)
            continue;
        page->refresh();
        QTRY_COMPARE(outcome.size(), 2);
        QCOMPARE(outcome.at(1).at(1).toString(), chosen);
        QCOMPARE(page->activeWarp(), chosen);
    }
}

void TstGeoWidget::naAnswerRepairs_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("sent");
    // The custom-warp reset falls due with the active-warp reset; the guard
    // holds it and sends it next, then the stored slot follows.
    QTest::newRow("Kestrel NA") << "Astrion Kestrel 7300 UX" << "NA"
                                << QStringList{"op active.warp = 0", "op custom.warp = 0", "op custom.warp = 2"};
    QTest::newRow("Laser Q4 NA") << "Astrion Laser Q4" << "NA"
                                 << QStringList{"op active.warp = 0", "op custom.warp = 2"};
    QTest::newRow("Talvora 0") << "Talvora Laser 5K" << "0" << QStringList{};
    QTest::newRow("Talvora other") << "Talvora Laser 5K" << "3" << QStringList{"op custom.warp = 0"};
    QTest::newRow("plain model NA") << "Geo Plain" << "NA" << QStringList{};
}

void TstGeoWidget::naAnswerRepairs()
{
    QFETCH(QString, model);
    QFETCH(QString, value);
    QFETCH(QStringList, sent);
    QVERIFY(build(model, {QStringLiteral("--preset"), QStringLiteral("active.warp=") + value}));
    QVERIFY(Project::saveCustomWarpSlot({fx.ip, 2}));
    page->refresh();
    QVERIFY(fx.waitReceived(QStringLiteral("op active.warp ?")));
    // Only the controller's lines: the basic page's reads are queries.
    const auto sets = [this] {
        QStringList lines;
        for (const QString &l : fx.received())
            if (!l.endsWith(QLatin1String(" ?")))
                lines << l;
        return lines;
    };
    // The corrections follow the answer a moment later, however late; once
    // none is due and none on its way, nothing more goes out.
    QTRY_COMPARE_WITH_TIMEOUT(page->pendingCorrections() + (page->cmdMode() != GeoWidget::CmdModeNone), 0, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(sets(), sent, 15000);
}

void TstGeoWidget::refusedChangeIsReadAgain()
{
    QVERIFY(build(QStringLiteral("Geo Plain"), {QStringLiteral("--nack")}));
    page->refresh();
    QVERIFY(fx.waitReceived(QStringLiteral("op active.warp ?")));
    QTRY_COMPARE(page->cmdMode(), int(GeoWidget::CmdModeNone));
    passSendGuard();
    const QString before = fx.stored().value(QStringLiteral("Active_Warp"));
    auto *box = page->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    QSignalSpy outcome(page.get(), &GeoWidget::sigGetSetActiveWarpCompleted);
    box->setCurrentIndex(box->findText(QStringLiteral("Arc")));
    QVERIFY(fx.waitReceived(QStringLiteral("op active.warp = 3")));
    // The refusal is logged and the active warp read again, which shows
    // what the projector kept.
    QTRY_COMPARE(fx.received().count(QStringLiteral("op active.warp ?")), 2);
    QTRY_COMPARE(outcome.size(), 1);
    QCOMPARE(outcome.first().at(1).toString(), QStringLiteral("Keystone"));
    QCOMPARE(box->currentText(), QStringLiteral("Keystone"));
    QVERIFY(fx.host->console.join(QLatin1Char('\n')).contains(QLatin1String("refused")));
    QCOMPARE(fx.stored().value(QStringLiteral("Active_Warp")), before);
}

void TstGeoWidget::offlineInSingleView()
{
    QVERIFY(build(QStringLiteral("Geo Plain")));
    fx.host->registry.setConnected({});
    fx.geometry->multiView = false;
    QSignalSpy outcome(page.get(), &GeoWidget::sigGetSetActiveWarpCompleted);
    page->refresh();
    QCOMPARE(outcome.size(), 1);
    QCOMPARE(outcome.first().at(1).toString(), QStringLiteral("Offline"));
    QCOMPARE(currentPage(), QStringLiteral("BasicWarp"));
    // The multi view queries all the same.
    fx.geometry->multiView = true;
    page->refresh();
    QVERIFY(fx.waitReceived(QStringLiteral("op active.warp ?")));
}

void TstGeoWidget::activeWarpOfAnotherProjector_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("rotation") << "4" << "Rotation";
    QTest::newRow("custom warp") << "5" << "Custom Warp";
    QTest::newRow("free form") << "7" << "Free Form (OSD)";
}

void TstGeoWidget::activeWarpOfAnotherProjector()
{
    // The answer of another projector (a multi view reading the group) is
    // stored and reported for that one; the page keeps showing the warp of
    // the projector it shows.
    QFETCH(QString, value);
    QFETCH(QString, text);
    QVERIFY(build(QStringLiteral("Geo Plain"), {QStringLiteral("--preset"), QStringLiteral("active.warp=") + value}));
    page->slotIP_Selected(QStringLiteral("127.0.0.99"));
    const QString shown = currentPage();
    const QString basicWarp = basic->activeWarp();
    QSignalSpy outcome(page.get(), &GeoWidget::sigGetSetActiveWarpCompleted);
    page->refreshActiveWarp(fx.ip);
    QTRY_COMPARE(outcome.size(), 1);
    QCOMPARE(outcome.first().at(0).toString(), fx.ip);
    QCOMPARE(outcome.first().at(1).toString(), text);
    QTRY_COMPARE(fx.stored().value(QStringLiteral("Active_Warp")).section(QLatin1Char(' '), 0, 0), value);
    QCOMPARE(currentPage(), shown);
    QCOMPARE(basic->activeWarp(), basicWarp);
}

void TstGeoWidget::basicPageReadsAgainForFamilyOne_data()
{
    QTest::addColumn<bool>("familyOne");
    QTest::newRow("family 1") << true;
    QTest::newRow("other family") << false;
}

void TstGeoWidget::basicPageReadsAgainForFamilyOne()
{
    // The page's own projector's active warp read for the multi view: the
    // basic page it shows reads its values again only when the latest
    // discovered model is of family 1.
    QFETCH(bool, familyOne);
    QVERIFY(build(QStringLiteral("Geo Plain"), {QStringLiteral("--preset"), QStringLiteral("active.warp=1")}));
    fx.geometry->familyOne = familyOne;
    bool readAgain = false;
    int outcomes = 0;
    // Connected after the page's own handler: runs once the page has shown
    // the answer.
    connect(page.get(), &GeoWidget::sigGetSetActiveWarpCompleted, this, [&](const QString &, const QString &) {
        readAgain = basic->busy();
        ++outcomes;
    });
    page->refreshActiveWarp(fx.ip);
    QTRY_COMPARE(outcomes, 1);
    QCOMPARE(currentPage(), QStringLiteral("BasicWarp"));
    QCOMPARE(readAgain, familyOne);
    if (familyOne)
        QVERIFY(fx.waitReceived(QStringLiteral("op blanking.top ?")));
}

void TstGeoWidget::chosenWhileHiddenIsReadWhenShown()
{
    // The page's projector changes while the page is hidden (its dock
    // closed, the window full screen): nothing reads it then. Once shown
    // the page reads it and takes input; it is not left busy.
    QVERIFY(build(QStringLiteral("Geo Plain"), {QStringLiteral("--preset"), QStringLiteral("active.warp=1")}));
    page->slotIP_Selected(QStringLiteral("127.0.0.99"));
    page->slotIP_Selected(fx.ip);
    auto *note = page->findChild<QLabel *>(QStringLiteral("labelBusy"));
    QVERIFY(note);
    QVERIFY(!page->isEnabled());
    const int asked = fx.received().count(QStringLiteral("op active.warp ?"));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()) || page->isVisible());
    QVERIFY2(waitUntil([&] { return fx.received().count(QStringLiteral("op active.warp ?")) > asked; }, 10000),
             "the projector chosen while hidden is not read once the page shows");
    QTRY_VERIFY_WITH_TIMEOUT(page->isEnabled() && !note->isVisible(), 10000);
    QCOMPARE(currentPage(), QStringLiteral("BasicWarp"));
}

QTEST_MAIN(TstGeoWidget)
#include "tst_geowidget.moc"
