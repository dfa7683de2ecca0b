// The test-pattern and input panels: what they hand to the command sender,
// the console and the status line (recorded), and on the wire through the real main
// window and the projector simulator.
#include "../userpath/UserPath.h"
#include "../support/PlayedModels.h"

#include "catalogue/CatalogueLookup.h"
#include "catalogue/commandcatalogue.h"
#include "../support/MainWindowTestAccess.h"
#include "../support/PanelContextStandIn.h"
#include "settings/InputWidget.h"
#include "settings/TestPatternWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The selected projector (127.0.0.2, connected) plays a model with the test
// pattern and input functions (keys "test.pattern", "input.select"), read
// through the registry's catalogue lookup; the sends go to the recording
// sender, on command port 7010.
class RecordingHost : public PanelContextStandIn
{
public:
    RecordingHost()
        : catalogue(*registry.commandCatalogue()), single(sender.single), batches(sender.batches),
          stateAsked(sender.stateAsked), console(PanelContextStandIn::console.lines), statusBars(statusLine.bars)
    {
        sender.port = 7010;
        registry.captions() = {{"comboboxTestPattern", "(Test Pattern)"}, {"comboboxInput", "(Input Select)"}};
        // The projector chosen in the tree and the status table's row are
        // the selected one unless a test makes them another.
        catalogue.setTreeIpSource([this] { return treeIp.isNull() ? registry.activeIP() : treeIp; });
        catalogue.setStatusRowIpSource([this] { return rowIp.isNull() ? registry.activeIP() : rowIp; });
        select(QStringLiteral("127.0.0.2"));
        setConnected(true);
        play({}, 0);
    }
    // The model's choices of both functions and the value it holds, played
    // by the selected projector or the one at "at".
    void play(const QStringList &labels, int value, const QString &at = QString())
    {
        const QString choices = QStringLiteral("%1,=?,0,%2,%3")
                                    .arg(labels.isEmpty() ? QString() : QStringLiteral("%1[%2]").arg(value).arg(labels.value(value)))
                                    .arg(qMax(0, labels.size() - 1))
                                    .arg(labels.join(QLatin1Char(',')));
        QVERIFY(models.play(catalogue, at.isNull() ? registry.activeIP() : at,
                            {QStringLiteral("Settings,Test Pattern,test.pattern,") + choices,
                             QStringLiteral("Settings,Input Select,input.select,") + choices}));
    }
    // The selected projector's model has neither function.
    void playWithoutKeys() { catalogue.removeBlock(registry.activeIP()); }
    // The projector the panels work on (none: empty), and whether the
    // selected one is connected.
    void select(const QString &ip) { registry.setActiveIP(ip); }
    void setConnected(bool on) { registry.setConnected(on ? QStringList{registry.activeIP()} : QStringList()); }
    void answerState(int index, int state) { sender.answerState(index, state); }

    QString treeIp; // null: the selected one
    QString rowIp;  // null: the selected one
    CommandCatalogue &catalogue;
    PlayedModels models;

    QStringList &single;     // "ip|cmd|port"
    QStringList &batches;    // "ip|cmd,cmd|port"
    QStringList &stateAsked; // "ip|port"
    QStringList &console;
    QStringList &statusBars;
};

} // namespace

class TstSelectedPanels : public QObject
{
    Q_OBJECT
private slots:
    void patternPictures_data();
    void patternPictures();
    void patternReadAndChange();
    void patternPreviewSizes();
    void patternLanguageChangeSendsNothing();
    void inputReadChangeAndState_data();
    void inputReadChangeAndState();
    void listsShowTheSelectedProjector_data();
    void listsShowTheSelectedProjector();
    void inputOnlyLatestStateCounts();
    void inputWithoutAddressOrConnection();
    void bothPanelsOnTheWire();
};

void TstSelectedPanels::patternPictures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("Off") << "Off" << "";
    QTest::newRow("White") << "White" << ":/images/TP_White.png";
    QTest::newRow("Black") << "Black" << ":/images/TP_Black.png";
    QTest::newRow("Red") << "Red" << ":/images/TP_Red.png";
    QTest::newRow("Green") << "Green" << ":/images/TP_Green.png";
    QTest::newRow("Blue") << "Blue" << ":/images/TP_Blue.png";
    QTest::newRow("Checkboard") << "Checkboard" << ":/images/TP_Checkboard.png";
    QTest::newRow("CrossHatch") << "CrossHatch" << ":/images/TP_CrossHatch.png";
    QTest::newRow("V Burst") << "V Burst" << ":/images/TP_V_Burst1.png";
    QTest::newRow("H Burst") << "H Burst" << ":/images/TP_H_Burst1.png";
    QTest::newRow("ColorBar") << "ColorBar" << ":/images/TP_ColorBar.png";
    // Catalogue texts: the first keyword in the order of the lookup wins.
    QTest::newRow("Color Bar") << "Color Bar" << ":/images/TP_ColorBar.png";
    QTest::newRow("Checkerboard") << "Checkerboard" << ":/images/TP_Checkboard.png";
    QTest::newRow("white cross") << "White Cross" << ":/images/TP_CrossHatch.png";
    QTest::newRow("Grid") << "Grid" << "";
}

void TstSelectedPanels::patternPictures()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QCOMPARE(TestPatternWidget::patternImagePath(text), path);
    RecordingHost host;
    TestPatternWidget panel(host.context());
    panel.loadPatternPixmap(text);
    QCOMPARE(panel.patternPixmap().isNull(), path.isEmpty());
}

void TstSelectedPanels::patternReadAndChange()
{
    RecordingHost host;
    TestPatternWidget panel(host.context());
    auto *box = panel.findChild<QComboBox *>(QStringLiteral("comboboxTestPattern"));
    QCOMPARE(box->count(), 11);
    QCOMPARE(box->maxVisibleItems(), 20);
    panel.reconnectControls();
    QCOMPARE(host.batches, QStringList{"127.0.0.2|op test.pattern ?|7010"});
    QCOMPARE(host.statusBars, QStringList{"Update Info.Test Pattern"});
    QCOMPARE(host.console.size(), 1);
    QVERIFY(host.console.first().startsWith(QStringLiteral("--- Update Pattern Info. ---@")));
    // Hooked up once: a second call only reads again.
    panel.reconnectControls();
    box->setCurrentIndex(7);
    QCOMPARE(host.single, QStringList{"127.0.0.2|op test.pattern = 7|7010"});
    host.setConnected(false);
    box->setCurrentIndex(2);
    QCOMPARE(host.single.size(), 1);
    // Without a key for the selected projector there is nothing to send or read.
    host.setConnected(true);
    host.playWithoutKeys();
    box->setCurrentIndex(3);
    QCOMPARE(host.single.size(), 1);
    host.batches.clear();
    panel.requestNewData();
    QCOMPARE(host.batches, QStringList{"127.0.0.2||7010"});
    // Without a selected projector: the console line, no batch.
    host.select(QString());
    host.batches.clear();
    panel.requestNewData();
    QVERIFY(host.batches.isEmpty());
    QCOMPARE(host.console.size(), 4);
}

void TstSelectedPanels::patternPreviewSizes()
{
    RecordingHost host;
    host.play({"Off", "Grid", "White", "Black", "Red"}, 4);
    TestPatternWidget panel(host.context());
    auto *label = panel.findChild<QLabel *>(QStringLiteral("label_TestPattern"));
    auto *box = panel.findChild<QComboBox *>(QStringLiteral("comboboxTestPattern"));
    panel.reconnectControls();
    host.single.clear();
    // The refresh takes the catalogue's list and shows the large preview, sending nothing.
    panel.updateGUI();
    QCOMPARE(box->currentText(), QStringLiteral("Red"));
    QVERIFY(host.single.isEmpty());
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(240, 180));
    QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(100, 100), QColor(Qt::red));
    // Moving through the open list: small, on the left.
    // What the open list reports while the user moves through it.
    QMetaObject::invokeMethod(box, "highlighted", Q_ARG(int, box->findText(QStringLiteral("White"))));
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(140, 115));
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Leaving the list shows the current pattern large again.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(240, 180));
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(100, 100), QColor(Qt::red));
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, box->findText(QStringLiteral("Grid"))));
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
}

void TstSelectedPanels::patternLanguageChangeSendsNothing()
{
    RecordingHost host;
    TestPatternWidget panel(host.context());
    panel.reconnectControls();
    auto *box = panel.findChild<QComboBox *>(QStringLiteral("comboboxTestPattern"));
    box->setCurrentIndex(5);
    host.single.clear();
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&panel, &change);
    QCOMPARE(box->count(), 11);
    QCOMPARE(box->itemText(10), QStringLiteral("ColorBar"));
    QVERIFY(host.single.isEmpty());
}

void TstSelectedPanels::inputReadChangeAndState_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("console"); // after the read's own line
    QTest::newRow("standby") << 0 << false << QStringList();
    QTest::newRow("warming up") << 1 << true << QStringList();
    QTest::newRow("imaging") << 2 << true << QStringList();
    QTest::newRow("cooling") << 3 << false << QStringList();
    QTest::newRow("error") << 4 << false << QStringList();
    QTest::newRow("no answer") << -1 << false << QStringList{"No Answer@127.0.0.2"};
    QTest::newRow("none connected") << -2 << false << QStringList();
}

void TstSelectedPanels::inputReadChangeAndState()
{
    QFETCH(int, status);
    QFETCH(bool, enabled);
    QFETCH(QStringList, console);
    RecordingHost host;
    host.play({"HDMI 1", "HDMI 2", "DVI"}, 0);
    InputWidget panel(host.context());
    QSignalSpy refreshes(&panel, &InputWidget::sigRefreshStatus);
    QCOMPARE(panel.objectName(), QStringLiteral("InputWidget"));
    auto *box = panel.findChild<QComboBox *>(QStringLiteral("comboboxInput"));
    panel.reconnectControls();
    QCOMPARE(host.batches, QStringList{"127.0.0.2|op input.select ?|7010"});
    QCOMPARE(host.statusBars, QStringList{"Update Info.Input"});
    QVERIFY(host.console.first().startsWith(QStringLiteral("--- Update Input Info. ---@")));
    panel.updateGUI();
    QCOMPARE(box->count(), 3);
    // The state is asked, not waited for: the list takes no input until the
    // answer is in.
    QCOMPARE(host.stateAsked, QStringList{"127.0.0.2|7010"});
    QVERIFY(!box->isEnabled());
    host.answerState(0, status);
    QCOMPARE(box->isEnabled(), enabled);
    QCOMPARE(host.console.mid(1), console);
    QVERIFY(host.single.isEmpty());
    box->setCurrentIndex(2);
    QCOMPARE(host.single, QStringList{"127.0.0.2|op input.select = 2|7010"});
    QTRY_COMPARE(refreshes.count(), 1);
}

void TstSelectedPanels::listsShowTheSelectedProjector_data()
{
    QTest::addColumn<bool>("pattern"); // else the input panel
    QTest::addColumn<bool>("otherInTree");
    QTest::addColumn<bool>("otherInRow");
    for (const bool pattern : {true, false}) {
        const char *panel = pattern ? "pattern" : "input";
        QTest::addRow("%s, another in the tree", panel) << pattern << true << false;
        QTest::addRow("%s, another in the status row", panel) << pattern << false << true;
        QTest::addRow("%s, another in both", panel) << pattern << true << true;
    }
}

// The tree's projector and the status table's row may name another projector
// than the selected one (of another model, holding another value): both the
// choices and the value shown are the selected projector's.
void TstSelectedPanels::listsShowTheSelectedProjector()
{
    QFETCH(bool, pattern);
    QFETCH(bool, otherInTree);
    QFETCH(bool, otherInRow);
    RecordingHost host;
    const QString other = QStringLiteral("127.0.0.3");
    host.play({"Off", "White", "Red"}, 2);
    host.play({"Off", "Grid"}, 1, other);
    if (otherInTree)
        host.treeIp = other;
    if (otherInRow)
        host.rowIp = other;
    std::unique_ptr<QWidget> panel;
    if (pattern) {
        auto *widget = new TestPatternWidget(host.context());
        panel.reset(widget);
        widget->updateGUI();
    } else {
        auto *widget = new InputWidget(host.context());
        panel.reset(widget);
        widget->updateGUI();
    }
    auto *box = panel->findChild<QComboBox *>(pattern ? QStringLiteral("comboboxTestPattern")
                                                      : QStringLiteral("comboboxInput"));
    QVERIFY(box);
    QStringList labels;
    for (int i = 0; i < box->count(); ++i)
        labels << box->itemData(i).toString();
    QCOMPARE(labels, (QStringList{"Off", "White", "Red"}));
    QCOMPARE(box->currentData().toString(), QStringLiteral("Red"));
    if (pattern)
        QVERIFY(box->isEnabled()); // the input list waits for the state answer
}

void TstSelectedPanels::inputOnlyLatestStateCounts()
{
    RecordingHost host;
    host.play({"HDMI 1", "HDMI 2"}, 0);
    InputWidget panel(host.context());
    auto *box = panel.findChild<QComboBox *>(QStringLiteral("comboboxInput"));
    panel.updateGUI();
    // Another projector is selected before the first one answered.
    host.select(QStringLiteral("127.0.0.3"));
    panel.updateGUI();
    QCOMPARE(host.stateAsked, (QStringList{"127.0.0.2|7010", "127.0.0.3|7010"}));
    host.answerState(1, 0);
    QVERIFY(!box->isEnabled());
    // The first projector's late answer is not the selected one's state.
    host.answerState(0, 2);
    QVERIFY(!box->isEnabled());
    QVERIFY(host.console.isEmpty());
    // The panel gone before the answer: nothing is touched.
    auto *gone = new InputWidget(host.context());
    gone->updateGUI();
    delete gone;
    host.answerState(2, -1);
    QVERIFY(host.console.isEmpty());
}

void TstSelectedPanels::inputWithoutAddressOrConnection()
{
    RecordingHost host;
    host.setConnected(false);
    host.play({"HDMI 1", "HDMI 2"}, 0);
    InputWidget panel(host.context());
    QSignalSpy refreshes(&panel, &InputWidget::sigRefreshStatus);
    panel.reconnectControls();
    panel.updateGUI();
    panel.findChild<QComboBox *>(QStringLiteral("comboboxInput"))->setCurrentIndex(1);
    QVERIFY(host.single.isEmpty());
    // The status is still refreshed 300 ms later.
    QTRY_COMPARE(refreshes.count(), 1);
    host.select(QString());
    host.batches.clear();
    panel.requestNewData();
    QVERIFY(host.batches.isEmpty());
    QCOMPARE(host.console.size(), 2);
}

void TstSelectedPanels::bothPanelsOnTheWire()
{
    UserPath::Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    const PanelContext window = MainWindowTestAccess::panelContext(*s.w);
    QTRY_VERIFY_WITH_TIMEOUT(window.registry->activeIP() == QStringLiteral("127.0.0.2")
                                 && !window.registry->connectedIPs().isEmpty(),
                             10000);
    const QString ip = QStringLiteral("127.0.0.2");

    TestPatternWidget pattern(window);
    pattern.reconnectControls();
    QTRY_VERIFY_WITH_TIMEOUT(s.received(ip).contains(QStringLiteral("op test.pattern ?")), 10000);
    auto *box = pattern.findChild<QComboBox *>(QStringLiteral("comboboxTestPattern"));
    // A choice made within the window's send guard after the read is held
    // and goes out when the guard time is up.
    box->setCurrentIndex(7);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(ip).contains(QStringLiteral("op test.pattern = 7")), 10000);
    // A second choice right after the first: the projector ends on it.
    box->setCurrentIndex(8);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(ip).contains(QStringLiteral("op test.pattern = 8")), 10000);
    QTRY_VERIFY(s.sim.lines().contains(QStringLiteral("set %1:7000 test.pattern = 8").arg(ip)));
    // The window stores the reply when it comes (the simulator reports the
    // line before it answers): a refresh then shows the catalogue's list
    // and value.
    QTRY_COMPARE_WITH_TIMEOUT((pattern.updateGUI(), box->currentText()), QStringLiteral("Checkerboard"), 10000);
    QVERIFY(!pattern.patternPixmap().isNull());

    InputWidget input(window);
    input.reconnectControls();
    QTRY_VERIFY_WITH_TIMEOUT(s.received(ip).contains(QStringLiteral("op input.select ?")), 10000);
    auto *inputBox = input.findChild<QComboBox *>(QStringLiteral("comboboxInput"));
    // The state question goes out on a connection of its own and the window
    // goes on meanwhile: the list takes input once the answer has come in
    // through the event loop, never within the refresh itself.
    input.updateGUI();
    QVERIFY(!inputBox->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(inputBox->isEnabled(), 10000);
    QCOMPARE(inputBox->itemText(2), QStringLiteral("DisplayPort"));
    inputBox->setCurrentIndex(2);
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("set %1:7000 input.select = 2").arg(ip)), 10000);
}

QTEST_MAIN(TstSelectedPanels)
#include "tst_selectedpanels.moc"
