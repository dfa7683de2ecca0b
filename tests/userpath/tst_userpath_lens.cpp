// The lens task, the common settings of one projector and the group
// settings, as the user reaches them: tree clicks, the ribbon's "Lens"
// button, the panels' buttons by their text and the keyboard on their lists.
#include "UserPath.h"

#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"
#include "lens/LensWidget.h"
#include "lens/LensMainWidget.h"

#include "widgets/CMsgBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>

using namespace UserPath;

class tst_UserPathLens : public QObject
{
    Q_OBJECT

    static bool simSaid(Session &s, const QString &line) { return s.sim.lines().contains(line); }

private slots:
    void lensMemoryAndNudgeStop();
    void loadingAnEmptyMemoryIsRefusedInABox();
    void commonSettingsOfOneProjector();
    void groupSettingsOfTheWall();
    void groupInputSendsEveryChoiceOfItsList();
};

void tst_UserPathLens::lensMemoryAndNudgeStop()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Lens")));

    auto *panel = s.w->findChild<LensWidget *>();
    auto *view = s.w->findChild<LensMainWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && view->isVisible(), 10000);
    // The panel reads the memory names of the projector when it opens.
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op lens.mem.1 ?")), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->cycle()->waitBoxVisible() && panel->isEnabled(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(view->isEnabled(), 10000);

    QAbstractButton *save = buttonByText(panel, QStringLiteral("Save"));
    QVERIFY(save && save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(
        simSaid(s, QStringLiteral("lens 127.0.0.2:7000 saved mem=1 h=500 v=500 zoom=500 focus=500")), 5000);

    // A nudge up, then the stop: the lens moves and stops where it is.
    auto *up = view->findChild<QPushButton *>(QStringLiteral("pushbuttonUpNudge"));
    auto *stop = view->findChild<QPushButton *>(QStringLiteral("pushbuttonNudgeStop"));
    // The view greys its buttons for a moment while the panel re-reads the
    // projector after the save; like a user, click again when a click fell
    // into that moment.
    const auto clickWhenEnabled = [](QPushButton *b) {
        if (b->isEnabled())
            QTest::mouseClick(b, Qt::LeftButton);
    };
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled() || (clickWhenEnabled(up), stop->isEnabled()), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(simSaid(s, QStringLiteral("lens 127.0.0.2:7000 move up continuous")),
                              qPrintable(s.received(QStringLiteral("127.0.0.2")).join('\n')), 5000);
    const auto stopped = [&] { return !s.sim.lines().filter(QStringLiteral("lens 127.0.0.2:7000 stop ")).isEmpty(); };
    QTRY_VERIFY_WITH_TIMEOUT(stopped() || (clickWhenEnabled(stop), stopped()), 10000);
    QVERIFY(s.sim.lines().filter(QStringLiteral("lens 127.0.0.2:7000 end ")).isEmpty());
}

// "Load" on a memory nothing was saved into: the projector refuses it, and
// the user is told which memory and what to do, not only the console.
void tst_UserPathLens::loadingAnEmptyMemoryIsRefusedInABox()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(openAdjustTask(s, QStringLiteral("Lens"), QStringLiteral("127.0.0.2")));
    auto *panel = s.w->findChild<LensWidget *>();
    auto *memories = panel->findChild<QComboBox *>(QStringLiteral("comboboxLensMem"));
    QVERIFY(memories);
    QTRY_VERIFY_WITH_TIMEOUT(memories->isVisible() && memories->isEnabled(), 10000);
    // Memory 3 with the arrow keys.
    memories->setFocus();
    QTest::keyClick(memories, Qt::Key_Down);
    QTest::keyClick(memories, Qt::Key_Down);
    QCOMPARE(memories->currentText(), QStringLiteral("Memory 3"));
    QAbstractButton *load = buttonByText(panel, QStringLiteral("Load"));
    QVERIFY(load);
    QTRY_VERIFY_WITH_TIMEOUT(load->isEnabled(), 10000);
    QTest::mouseClick(load, Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(simSaid(s, QStringLiteral("lens 127.0.0.2:7000 refused mem=3 reason=empty")), 10000);
    CMsgBox *said = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((said = panel->findChild<CMsgBox *>(QStringLiteral("lensMemoryBox"))) && said->isVisible(),
                             10000);
    QString text;
    for (QLabel *l : said->findChildren<QLabel *>())
        text += l->text() + QLatin1Char('|');
    QVERIFY2(text.contains(QLatin1String("127.0.0.2 refused to load the lens memory \"Memory 3\""))
                 && text.contains(QLatin1String("\"Save\"")),
             qPrintable(text));
    // The refused move does not keep the count-down box up.
    QVERIFY(!panel->lensLoadBox() || !panel->lensLoadBox()->isVisible());
    // The box reads whole in every theme and font size.
    const QStringList faults = lookInEveryTheme(s.w.get(), QStringLiteral("lens-memory-refused"), said);
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
}

void tst_UserPathLens::commonSettingsOfOneProjector()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    auto *panel = s.w->findChild<CommonSettingsWidget *>();
    QTRY_VERIFY(panel->isVisible());
    auto *blanking = panel->findChild<QComboBox *>(QStringLiteral("comboboxBlanking_Info"));
    auto *pattern = panel->findChild<QComboBox *>(QStringLiteral("comboboxTestPattern"));
    // The imaging projector's values are read and shown.
    QTRY_VERIFY_WITH_TIMEOUT(blanking->isEnabled() && blanking->currentText() == QStringLiteral("Open"), 15000);
    blanking->setFocus();
    QTest::keyClick(blanking, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(simSaid(s, QStringLiteral("set 127.0.0.2:7000 shutter = 1")), 5000);
    QTRY_VERIFY(pattern->isEnabled());
    pattern->setFocus();
    QTest::keyClick(pattern, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(simSaid(s, QStringLiteral("set 127.0.0.2:7000 test.pattern = 1")), 5000);
    QAbstractButton *resync = panel->findChild<QPushButton *>(QStringLiteral("pushbuttonResync"));
    QTest::mouseClick(resync, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op resync")), 5000);

    // A projector in standby: the signal controls are not usable.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QTRY_VERIFY_WITH_TIMEOUT(!blanking->isEnabled(), 10000);
    QVERIFY(buttonByText(panel, QStringLiteral("Power On"))->isEnabled());
}

void tst_UserPathLens::groupSettingsOfTheWall()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    auto *panel = s.w->findChild<GroupSettingsWidget *>();
    QTRY_VERIFY(panel->isVisible());
    auto *input = panel->findChild<QComboBox *>(QStringLiteral("comboboxInput"));
    auto *blanking = panel->findChild<QComboBox *>(QStringLiteral("comboboxBlanking_Info"));
    QTRY_VERIFY_WITH_TIMEOUT(input->isEnabled() && blanking->isEnabled(), 10000);
    QCOMPARE(input->currentText(), QStringLiteral("HDMI 1"));

    blanking->setFocus();
    QTest::keyClick(blanking, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(simSaid(s, QStringLiteral("set 127.0.0.2:7000 shutter = 1"))
                                 && simSaid(s, QStringLiteral("set 127.0.0.3:7000 shutter = 1")),
                             5000);
    input->setFocus();
    QTest::keyClick(input, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(simSaid(s, QStringLiteral("set 127.0.0.2:7000 input.select = 1"))
                                 && simSaid(s, QStringLiteral("set 127.0.0.3:7000 input.select = 1")),
                             5000);

    // Power on asks first; on OK both projectors are switched on.
    whenDialogOpens([](QWidget *d) {
        if (QAbstractButton *ok = buttonByText(d, QStringLiteral("Ok")))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    QAbstractButton *powerOn = buttonByText(panel, QStringLiteral("Power On"));
    QVERIFY(powerOn);
    QTest::mouseClick(powerOn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.3")).contains(QStringLiteral("op power.on")), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.states(QStringLiteral("127.0.0.3")).contains(2), 15000);
}

// Every input the group's list offers (the catalogue's labels of the
// group's model) goes to every projector of the group, each entry in turn
// picked from the opened list; nothing else is sent, and no box says a
// projector could not take it.
void tst_UserPathLens::groupInputSendsEveryChoiceOfItsList()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750,state=2"), QStringLiteral("127.0.0.3,model=QT-4K750")}));
    QVERIFY(s.waitConnected(2));
    UnansweredBoxes unanswered(3000);
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    auto *panel = s.w->findChild<GroupSettingsWidget *>();
    QTRY_VERIFY(panel && panel->isVisible());
    auto *input = panel->findChild<QComboBox *>(QStringLiteral("comboboxInput"));
    QTRY_VERIFY_WITH_TIMEOUT(input->isEnabled() && input->isVisible(), 10000);
    QStringList offered;
    for (int i = 0; i < input->count(); ++i)
        offered << input->itemText(i);
    QCOMPARE(offered, (QStringList{QStringLiteral("HDMI 1"), QStringLiteral("HDMI 2"), QStringLiteral("DisplayPort"),
                                   QStringLiteral("HDBaseT"), QStringLiteral("12G-SDI")}));

    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    const auto inputWrites = [&s](const QString &ip) {
        return s.received(ip).filter(QRegularExpression(QStringLiteral("^op input\\.select = ")));
    };
    // The last entry first, so that every pick changes the box.
    QStringList order = offered;
    order.move(order.size() - 1, 0);
    for (const QString &entry : order) {
        const int value = offered.indexOf(entry);
        QMap<QString, int> before;
        for (const QString &ip : ips)
            before[ip] = inputWrites(ip).size();
        QVERIFY2(pickFromList(input, entry), qPrintable(entry));
        for (const QString &ip : ips) {
            const QString said = QStringLiteral("set %1:7000 input.select = %2").arg(ip).arg(value);
            QTRY_VERIFY2_WITH_TIMEOUT(inputWrites(ip).size() > before[ip] && simSaid(s, said),
                                      qPrintable(entry + QLatin1Char(' ') + ip + QLatin1Char('\n')
                                                 + s.received(ip).join(QLatin1Char('\n'))),
                                      10000);
            // One command per pick, the entry's own value.
            QCOMPARE(inputWrites(ip).mid(before[ip]), QStringList{QStringLiteral("op input.select = %1").arg(value)});
        }
    }
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
}

QTEST_MAIN(tst_UserPathLens)
#include "tst_userpath_lens.moc"
