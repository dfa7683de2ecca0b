// The add, rename-group and edit-projector dialogs, driven offscreen.
#include "projectors/DialogAddProjector.h"
#include "projectors/DialogRenameGroup.h"
#include "projectors/DialogRenameProjector.h"
#include "projectors/ProjectorMessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

class TestProjectorDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void addDialogStartsEmpty();
    void tabOrder();
    void addDialogChecks_data();
    void addDialogChecks();
    void addDialogPresetsGroupAndPort();

    void renameGroup_data();
    void renameGroup();

    void editProjector_data();
    void editProjector();
    void editAddressFieldIsCanonical();

private:
    // Filled in step by the handler: entry n of both lists belongs to the same message.
    QStringList mMessages;
    QStringList mTitles;
};

// Runs before each data row too, so the lists hold just that row's messages and can be compared
// whole.
void TestProjectorDialogs::init()
{
    mMessages.clear();
    mTitles.clear();
    ProjectorMessages::setHandler([this](const ProjectorMessages::Request &r) {
        mTitles << r.title;
        mMessages << r.text;
        return true;
    });
}

// The handler captures this object, so it is removed after each test, also after a failed one.
void TestProjectorDialogs::cleanup()
{
    ProjectorMessages::setHandler({});
}

void TestProjectorDialogs::addDialogStartsEmpty()
{
    DialogAddProjector dialog({"Hall", "Stage"});
    auto *name = dialog.findChild<QLineEdit *>("lineeditName");
    auto *ip = dialog.findChild<QLineEdit *>("lineeditIpIP");
    QVERIFY(name && ip);
    QVERIFY(name->text().isEmpty());
    QCOMPARE(name->maxLength(), 30);
    QVERIFY(dialog.findChild<QRadioButton *>("radioButton_7000")->isChecked());
    QCOMPARE(dialog.windowTitle(), QString("Add a Projector"));
    auto *groups = dialog.findChild<QComboBox *>("comboboxGroup");
    QCOMPARE(groups->count(), 2);
    // Only digits and dots go into the address field, shown as typed.
    QTest::keyClicks(ip, "ab1");
    QVERIFY(!ip->text().contains('a'));
    ip->clear();
    // The trailing x is dropped, and the three-digit last part still fits.
    QTest::keyClicks(ip, "10.1.12.200x");
    QCOMPARE(ip->displayText(), QString("10.1.12.200"));
    // A projector's address shows as written, without blanks for the digit
    // places it does not use.
    DialogRenameProjector rename;
    rename.setIP("127.0.0.2");
    QCOMPARE(rename.findChild<QLineEdit *>("lineeditIpAddress")->displayText(), QString("127.0.0.2"));
}

// Collects the object names of the next tab stops, beginning with the given widget itself and
// passing over widgets that are disabled or not reached by Tab. The focus chain is a ring, so the
// count alone ends the loop: at least one widget in it must be a tab stop, and a count above their
// number repeats names.
static QStringList tabChain(QWidget *first, int count)
{
    QStringList names;
    QWidget *w = first;
    while (names.size() < count) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
            names << w->objectName();
        w = w->nextInFocusChain();
    }
    return names;
}

void TestProjectorDialogs::tabOrder()
{
    DialogAddProjector add({"Hall"});
    // The five must follow each other directly; another tab stop between them, such as a radio
    // button, would shift the list.
    QCOMPARE(tabChain(add.findChild<QLineEdit *>("lineeditName"), 5),
             QStringList({"lineeditName", "lineeditIpIP", "comboboxGroup", "pushButtonOK", "pushButtonCancel"}));
    DialogRenameGroup group;
    QCOMPARE(tabChain(group.findChild<QLineEdit *>("lineeditName"), 3),
             QStringList({"lineeditName", "pushButtonOK", "pushButtonCancel"}));
}

void TestProjectorDialogs::addDialogChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("ip");
    QTest::newRow("valid") << "Left" << "192.168.0.21" << "" << "192.168.0.21";
    // Leading zeros may be typed but are dropped from the result: 010 becomes 10 and 000 becomes
    // 0.
    QTest::newRow("valid with zeros") << "Left" << "010.000.000.009" << "" << "10.0.0.9";
    QTest::newRow("three parts") << "Left" << "192.168.1" << "Invalid IP Address." << "";
    QTest::newRow("empty address") << "Left" << "" << "Invalid IP Address." << "";
    QTest::newRow("part above 255") << "Left" << "192.168.0.300" << "Invalid IP Address." << "";
    QTest::newRow("in Found") << "Left" << "10.0.0.5" << "IP already exist." << "";
    // The address is valid here, so the message can only come from the name.
    QTest::newRow("comma in name") << "Left,Right" << "192.168.0.21"
                                   << "Names must not contain a comma or a line break." << "";
}

void TestProjectorDialogs::addDialogChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, ip);

    // With a single group and no port chosen, an accepted dialog must report index 0 and the
    // preselected port 7000.
    DialogAddProjector dialog({"Hall"});
    dialog.setExistingIPs({"10.0.0.5"}); // e.g. a projector of "Found"
    dialog.show();
    QTest::keyClicks(dialog.findChild<QLineEdit *>("lineeditName"), name);
    QTest::keyClicks(dialog.findChild<QLineEdit *>("lineeditIpIP"), typed);
    QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonOK"), Qt::LeftButton);

    if (message.isEmpty()) {
        QVERIFY(mMessages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.ip(), ip);
        QCOMPARE(dialog.name(), name);
        QCOMPARE(dialog.port(), 7000);
        QCOMPARE(dialog.groupIndex(), 0);
    } else {
        // Comparing the whole list also proves that one press of OK gives one message, not
        // several.
        QCOMPARE(mMessages, QStringList{message});
        QCOMPARE(mTitles, QStringList{"Add a Projector"});
        QVERIFY(dialog.isVisible()); // stays open for another try
    }
}

void TestProjectorDialogs::addDialogPresetsGroupAndPort()
{
    DialogAddProjector dialog({"Hall", "Stage"});
    dialog.setGroup("Stage");
    dialog.setGroup("Nowhere"); // not listed: unchanged
    dialog.show();
    // The name stays empty and the dialog is still accepted: only the address is required.
    QTest::keyClicks(dialog.findChild<QLineEdit *>("lineeditIpIP"), "10.1.1.1");
    dialog.findChild<QRadioButton *>("radioButton_23")->click();
    dialog.on_pushButtonOK_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.groupIndex(), 1);
    QCOMPARE(dialog.port(), 23);
}

void TestProjectorDialogs::renameGroup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");   // empty: no message
    QTest::addColumn<bool>("accepted");
    // Leaving the name as it was closes the dialog as rejected, without a message, so the caller
    // has nothing to rename.
    QTest::newRow("unchanged") << "Hall" << "" << false;
    QTest::newRow("new name") << "Lobby" << "" << true;
    QTest::newRow("other case is a change") << "HALL" << "" << true;
    QTest::newRow("in file") << "Stage" << "Group already exist." << false;
    QTest::newRow("empty") << "" << "Group name must not be empty." << false;
    // Blanks alone count as an empty name.
    QTest::newRow("blanks") << "  " << "Group name must not be empty." << false;
    QTest::newRow("Found") << "Found" << "\"Found\" is reserved for discovered projectors." << false;
    // The reserved name is matched without regard to case, unlike the comparison with the current
    // name, where HALL differs from Hall.
    QTest::newRow("fOUND") << "fOUND" << "\"Found\" is reserved for discovered projectors." << false;
    QTest::newRow("comma") << "A,B" << "Names must not contain a comma or a line break." << false;
}

void TestProjectorDialogs::renameGroup()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, accepted);

    DialogRenameGroup dialog;
    // The current name "Hall" is reported as existing as well. The unchanged row thus fails with
    // "Group already exist." if the dialog asks this function before comparing with the old name.
    dialog.setGroupExists([](const QString &name) { return name == "Stage" || name == "Hall"; });
    dialog.setGroupName("Hall");
    QCOMPARE(dialog.findChild<QLineEdit *>("lineeditName")->maxLength(), 20);
    dialog.show();
    // result() is 0 both for a rejected dialog and for one still open, so the signal is needed to
    // tell that the unchanged name really closed it.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    auto *edit = dialog.findChild<QLineEdit *>("lineeditName");
    edit->clear();
    QTest::keyClicks(edit, typed);
    dialog.on_pushButtonOK_clicked();

    QCOMPARE(mMessages, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(mTitles, QStringList{"Rename Failed"});
        QVERIFY(dialog.isVisible());
        // After a refusal name() still gives the old name, not the text in the field.
        QCOMPARE(dialog.name(), QString("Hall"));
    }
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    if (accepted)
        QCOMPARE(dialog.name(), typed);
    if (typed == "Hall")
        QCOMPARE(rejected.count(), 1);
}

void TestProjectorDialogs::editProjector_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("port23");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("result"); // 1 accepted, 0 rejected, -1 stays open
    // With address, name and port all as they were, OK ends in a rejection; a change to any one of
    // them, as in the next three rows, is accepted.
    QTest::newRow("unchanged") << "192.168.0.21" << "Left" << false << "" << 0;
    QTest::newRow("only port") << "192.168.0.21" << "Left" << true << "" << 1;
    QTest::newRow("only name") << "192.168.0.21" << "Right" << false << "" << 1;
    QTest::newRow("new address") << "192.168.0.30" << "Left" << false << "" << 1;
    QTest::newRow("address taken") << "192.168.0.22" << "Left" << false << "IP already exist." << -1;
    QTest::newRow("address invalid") << "192.168.0" << "Left" << false << "Invalid IP Address." << -1;
    QTest::newRow("address empty") << "" << "Left" << false << "Invalid IP Address." << -1;
    QTest::newRow("comma in name") << "192.168.0.21" << "L,R" << false
                                   << "Names must not contain a comma or a line break." << -1;
}

void TestProjectorDialogs::editProjector()
{
    QFETCH(QString, ip);
    QFETCH(QString, name);
    QFETCH(bool, port23);
    QFETCH(QString, message);
    QFETCH(int, result);

    DialogRenameProjector dialog;
    dialog.setIP("192.168.0.21");
    dialog.setExistingIPs({"192.168.0.21", "192.168.0.22"});
    dialog.setName("Left");
    dialog.setPort(7000);
    dialog.show();
    auto *ipEdit = dialog.findChild<QLineEdit *>("lineeditIpAddress");
    // Typed keys are added to what the field holds, so the preset address has to go first.
    ipEdit->clear();
    QTest::keyClicks(ipEdit, ip);
    auto *nameEdit = dialog.findChild<QLineEdit *>("lineeditName");
    nameEdit->clear();
    QTest::keyClicks(nameEdit, name);
    if (port23)
        dialog.findChild<QRadioButton *>("radioButton_23")->click();
    dialog.on_pushButtonOK_clicked();

    QCOMPARE(mMessages, message.isEmpty() ? QStringList() : QStringList{message});
    // A refused edit leaves the dialog open with the old address in ip(). The result code is not
    // compared, as -1 is only this table's mark and no QDialog value.
    if (result < 0) {
        QCOMPARE(mTitles, QStringList{"Edit Failed"});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.ip(), QString("192.168.0.21"));
        return;
    }
    QCOMPARE(dialog.result(), result);
    if (result == 1) {
        QCOMPARE(dialog.ip(), ip);
        QCOMPARE(dialog.name(), name);
        QCOMPARE(dialog.port(), port23 ? 23 : 7000);
    }
}

void TestProjectorDialogs::editAddressFieldIsCanonical()
{
    DialogRenameProjector dialog;
    // Port 23 is set first so that the 7000 button is not already checked when 8000, which has no
    // button, falls back to it.
    dialog.setPort(23);
    QVERIFY(dialog.findChild<QRadioButton *>("radioButton_23")->isChecked());
    dialog.setPort(8000);
    QVERIFY(dialog.findChild<QRadioButton *>("radioButton_7000")->isChecked());

    auto *ipEdit = dialog.findChild<QLineEdit *>("lineeditIpAddress");
    ipEdit->setText("010.001.000.009");
    dialog.on_lineeditIpAddress_editingFinished();
    QCOMPARE(ipEdit->text(), QString("10.1.0.9"));
    // With only three parts there is no address to normalize, and the field is cleared instead of
    // keeping the digits.
    ipEdit->setText("1.2.3");
    dialog.on_lineeditIpAddress_editingFinished();
    QVERIFY(!ipEdit->text().contains(QRegularExpression("[0-9]"))); // only the mask's dots remain
}

// The dialogs are widgets and need a QApplication, which the guiless main does not create.
QTEST_MAIN(TestProjectorDialogs)
#include "tst_projectordialogs.moc"
