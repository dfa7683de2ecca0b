// Clicks that must not end in silence: a group switched on with a projector
// that does not answer, a right click on the projector list while a task is
// open, an address the add-projector dialog refuses, the network settings
// opened from the ribbon's corner, the console asked for on a task page.
#include "UserPath.h"

#include "settings/GroupSettingsWidget.h"
#include "widgets/CMsgBox.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QPlainTextEdit>

using namespace UserPath;

namespace {

QString boxText(QWidget *box)
{
    QStringList shown;
    for (QLabel *l : box->findChildren<QLabel *>())
        if (l->isVisible() && !l->text().isEmpty())
            shown << l->text();
    return shown.join(QLatin1Char('|'));
}

// The next message box that says `part`: its text into *text and whether it
// offered a visible OK button into *hadOk; then OK (or, lacking one, its
// close).
void whenBoxSays(const QString &part, QString *text, bool *hadOk = nullptr, int timeoutMs = 30000)
{
    whenDialogOpensMatching(
        [part](QWidget *m) { return qobject_cast<CMsgBox *>(m) && boxText(m).contains(part); },
        [text, hadOk](QWidget *m) {
            *text = boxText(m);
            auto *buttons = m->findChild<QDialogButtonBox *>();
            QPushButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
            const bool usable = ok && ok->isVisible() && ok->isEnabled();
            if (hadOk)
                *hadOk = usable;
            if (usable)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                m->close();
        },
        timeoutMs);
}

} // namespace

class tst_UserPathSilences : public QObject
{
    Q_OBJECT
private slots:
    void groupPowerOnNamesWhoDidNotAnswer();
    void rightClickOnATaskPageSaysWhereTheListIsEdited();
    void invalidAddressBoxHasAnOkButton();
    void networkSettingsShowTheInterfaceInUse();
    void consoleComesBackOnATaskPage();
};

// "Power On" of the group settings for a group of which one projector does
// not answer: the others are switched on, and a box names the one that did
// not answer and the step (its state, asked before the command).
void tst_UserPathSilences::groupPowerOnNamesWhoDidNotAnswer()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750,state=0"), QStringLiteral("127.0.0.3,model=QT-4K750,state=0")},
                    "Group, Select, IP, Name, Col, Row, Port, Model\n"
                    "Wall,1,,,3,1\n"
                    " ,1,127.0.0.2,Left,0,0,7000,\n"
                    " ,1,127.0.0.3,Middle,1,0,7000,\n"
                    " ,1,127.0.0.6,Right,2,0,7000,\n"));
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    auto *group = s.w->findChild<GroupSettingsWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(group && group->isVisible(), 10000);
    QAbstractButton *powerOn = buttonByText(group, QStringLiteral("Power On"));
    QVERIFY(powerOn);
    QTRY_VERIFY_WITH_TIMEOUT(powerOn->isEnabled(), 10000);

    QString question;
    QString said;
    whenBoxSays(QStringLiteral("Do you want to switch on all projectors of this group ?"), &question);
    whenBoxSays(QStringLiteral("127.0.0.6"), &said, nullptr, 60000);
    QTest::mouseClick(powerOn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), 60000);
    QVERIFY2(said.contains(QLatin1String("did not answer when their state was asked before the command:\n127.0.0.6\n"))
                 && said.contains(QLatin1String("The command was sent to them anyway"))
                 && !said.contains(QLatin1String("127.0.0.2")) && !said.contains(QLatin1String("127.0.0.3")),
             qPrintable(said));
    // The projectors that answered were switched on.
    for (const QString &ip : {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")})
        QTRY_VERIFY2_WITH_TIMEOUT(s.received(ip).contains(QStringLiteral("op power.on")), qPrintable(ip), 10000);
}

// With a task of the "Adjust" page open, the projector list offers no menu
// (it is edited on the "Management" page): a right click on another
// projector says so in a notice, and the list keeps marking the projector
// the task works on.
void tst_UserPathSilences::rightClickOnATaskPageSaysWhereTheListIsEdited()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY(s.clickTree(ip));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(openAdjustTask(s, QStringLiteral("Picture"), ip));
    QTreeWidgetItem *marked = s.treeItem(ip);
    QTreeWidgetItem *other = s.treeItem(QStringLiteral("127.0.0.3"));
    QVERIFY(marked && other && s.tree()->currentItem() == marked);

    const QPoint pos = s.tree()->visualItemRect(other).center();
    QTest::mouseClick(s.tree()->viewport(), Qt::RightButton, {}, pos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, s.tree()->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(s.tree()->viewport(), &event);
    const auto shownNotice = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<CMsgBox *>(top))
                if (box->isVisible() && boxText(box).contains(QLatin1String("\"Management\" page")))
                    return box;
        return static_cast<CMsgBox *>(nullptr);
    };
    QPointer<CMsgBox> notice;
    QTRY_VERIFY_WITH_TIMEOUT((notice = shownNotice()) != nullptr, 5000);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(s.tree()->currentItem(), marked);
    QVERIFY(marked->isSelected() && !other->isSelected());
    QCOMPARE(s.w->registry()->activeIP(), ip);
    // A second right click while the notice shows adds none.
    QApplication::sendEvent(s.tree()->viewport(), &event);
    int shown = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        shown += qobject_cast<CMsgBox *>(top) && top->isVisible();
    QCOMPARE(shown, 1);
    // It stays until the user is done with it: it has an OK button and does
    // not hold up the window meanwhile...
    auto *buttons = notice->findChild<QDialogButtonBox *>();
    QPushButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    QVERIFY(ok && ok->isVisible() && ok->isEnabled());
    QVERIFY(!notice->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    const QStringList faults = lookInEveryTheme(s.w.get(), QStringLiteral("projector-list-notice"), notice);
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
    // ... OK closes it ...
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!notice || !notice->isVisible(), 5000);
    // ... and so does going where the list is edited.
    QApplication::sendEvent(s.tree()->viewport(), &event);
    QTRY_VERIFY_WITH_TIMEOUT((notice = shownNotice()) != nullptr, 5000);
    QVERIFY(s.openPage(QStringLiteral("Management")));
    QTRY_VERIFY_WITH_TIMEOUT(!notice || !notice->isVisible(), 5000);
}

// An address the add-projector dialog refuses is said in a box the user
// closes with its OK button; the dialog stays open for a correction.
void tst_UserPathSilences::invalidAddressBoxHasAnOkButton()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QString said;
    bool hadOk = false;
    bool dialogStayed = false;
    whenDialogOpens([&](QWidget *dialog) {
        auto *address = dialog->findChild<QLineEdit *>(QStringLiteral("lineeditIpIP"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("lineeditName"));
        if (!address || !name) {
            dialog->close();
            return;
        }
        QTest::keyClicks(address, QStringLiteral("192.168.1"));
        QTest::keyClicks(name, QStringLiteral("Spare"));
        whenBoxSays(QStringLiteral("Invalid IP Address."), &said, &hadOk);
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        dialogStayed = dialog->isVisible();
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    });
    QVERIFY(s.treeMenu(QStringLiteral("Wall"), QStringLiteral("Add a Projector")));
    QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), 20000);
    QVERIFY(hadOk);
    QVERIFY(dialogStayed);
}

// The network settings, opened from the ribbon's corner, show as chosen the
// interface the corner names as in use (on a machine whose only network is
// loopback too), not "No interface found".
void tst_UserPathSilences::networkSettingsShowTheInterfaceInUse()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QToolButton *corner = nullptr;
    for (QWidget *c : s.w->tabToolbar()->CornerWidgets())
        if (auto *b = qobject_cast<QToolButton *>(c))
            if (b->text().startsWith(QLatin1String("Local IP Interface : ")))
                corner = b;
    QVERIFY(corner);
    const QString inUse = corner->text().section(QStringLiteral(" : "), 1);
    QVERIFY(!inUse.isEmpty());
    QString shown;
    QString placeholder;
    QStringList faults;
    bool seen = false;
    whenDialogOpens([&](QWidget *d) {
        auto *box = d->findChild<QComboBox *>(QStringLiteral("comboBoxLocalIP"));
        if (box) {
            shown = box->currentText();
            placeholder = box->placeholderText();
        }
        faults = lookInEveryTheme(s.w.get(), QStringLiteral("network-settings-in-use"), d);
        seen = true;
        QTest::mouseClick(buttonByText(d, QStringLiteral("Cancel")), Qt::LeftButton);
    });
    QTest::mouseClick(corner, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(seen, 10000);
    QCOMPARE(shown, inUse);
    QVERIFY2(placeholder.isEmpty(), qPrintable(placeholder));
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
}

// "View" > "Console" on a task page shows the console with room to read
// it, also beside a task panel that takes every row it can, and also after
// the user closed the console.
void tst_UserPathSilences::consoleComesBackOnATaskPage()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY(s.clickTree(ip));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    // A window of a common screen's size, the task with the tallest panel.
    keepLookSize(s.w.get());
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Common")));
    auto *console = s.w->findChild<QDockWidget *>(QStringLiteral("Console"));
    QVERIFY(console);
    auto *text = console->findChild<QPlainTextEdit *>(QStringLiteral("plainTextConsole"));
    QVERIFY(text);
    // Room for a good many lines: a fifth of the window's height (beside
    // this panel the console kept only what the panel left over).
    const auto shows = [&s, console, text] {
        return console->isVisible() && text->isVisible() && text->viewport()->height() >= s.w->height() / 5;
    };
    const auto sizes = [console, text] {
        return QStringLiteral("console %1 x %2, its text %3 px high")
            .arg(console->width())
            .arg(console->height())
            .arg(text->viewport()->height());
    };
    for (int round = 0; round < 2; ++round) {
        QVERIFY(s.clickRibbon(QStringLiteral("View"), QStringLiteral("Console")));
        QTRY_VERIFY2_WITH_TIMEOUT(shows(), qPrintable(QString::number(round) + QLatin1Char(' ') + sizes()), 5000);
        // And stays so once the task panel has laid out beside it.
        settleLayout();
        QVERIFY2(shows(), qPrintable(QString::number(round) + QLatin1Char(' ') + sizes()));
        if (round == 0) {
            const QStringList faults = lookInEveryTheme(s.w.get(), QStringLiteral("console-beside-common"));
            QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
        }
        // Closed with its title bar's close button.
        QAbstractButton *close = console->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
        QVERIFY(close && close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!console->isVisible(), 5000);
        // Back on the task's ribbon page in between, as a user goes.
        QVERIFY(s.openPage(QStringLiteral("Adjust")));
    }
}

QTEST_MAIN(tst_UserPathSilences)
#include "tst_userpath_silences.moc"
