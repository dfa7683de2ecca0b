// The dialogs of the project and projector subsystems on the widget kit:
// frameless, on top, with a title bar that shows their title and closes them,
// and their message boxes shown as the program's own box.
#include "common/globals.h"
#include "project/DialogAddProject.h"
#include "project/DialogOpenProject.h"
#include "project/DialogSaveasProject.h"
#include "project/ProjectMessages.h"
#include "projectors/DialogAddProjector.h"
#include "projectors/DialogRenameGroup.h"
#include "projectors/DialogRenameProjector.h"
#include "projectors/ProjectorMessages.h"
#include "widgets/CMsgBox.h"
#include "widgets/CTitlebar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Builds a dialog from the class name in the data row, so that one test body serves all six
// through their common base CDialog.
std::unique_ptr<CDialog> makeDialog(const QString &kind)
{
    if (kind == QLatin1String("DialogAddProject"))
        return std::make_unique<DialogAddProject>();
    if (kind == QLatin1String("DialogSaveasProject"))
        return std::make_unique<DialogSaveasProject>();
    if (kind == QLatin1String("DialogOpenProject"))
        return std::make_unique<DialogOpenProject>();
    // Gets a list with one entry, "Hall", because this constructor takes its list as an argument.
    if (kind == QLatin1String("DialogAddProjector"))
        return std::make_unique<DialogAddProjector>(QStringList{QStringLiteral("Hall")});
    if (kind == QLatin1String("DialogRenameGroup"))
        return std::make_unique<DialogRenameGroup>();
    // Reached by every kind not matched above; among the rows of this file that is only
    // "DialogRenameProjector".
    return std::make_unique<DialogRenameProjector>();
}

// What a message box showed, read while it is open.
struct SeenBox
{
    // Stays false if no box was ever read, which tells a missing box from one with empty texts.
    bool found = false;
    QString title;
    QString text;
    Qt::Alignment alignment;
    QStringList buttons;
    bool centredButtons = false;
    // Both flags start as true, the value the tests reject, so a box that was never read cannot
    // pass for one with hidden buttons.
    bool minVisible = true;
    bool maxVisible = true;
    QSize size;
    QPoint pos;
};

// Once the next modal box is up, records it and ends it with `press`
// (a button text, or empty for the title bar's close button).
void answerNextBox(SeenBox *seen, const QString &press)
{
    // Call this before the code that opens the box, since that code blocks until the box is
    // closed. `seen` is written later from a timer, so it has to outlive the box; in the tests it
    // is a local of the function that waits.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [seen, press, poll]() {
        auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
        // No box yet, or another modal window is on top, such as the dialog that will open it:
        // look again in 20 ms.
        if (!box || !box->isVisible()) {
            QTimer::singleShot(20, *poll);
            return;
        }
        seen->found = true;
        seen->title = box->findChild<QLabel *>(QStringLiteral("label_WindowTitle"))->text();
        auto *label = box->findChild<QLabel *>(QStringLiteral("label_Text"));
        seen->text = label->text();
        seen->alignment = label->alignment();
        auto *buttonBox = box->findChild<QDialogButtonBox *>();
        for (QAbstractButton *b : buttonBox->buttons())
            seen->buttons << b->text();
        // The order of the buttons is not part of the check; sorted, Ok and Cancel always read
        // "Cancel", "Ok".
        seen->buttons.sort();
        seen->centredButtons = buttonBox->centerButtons();
        // isHidden() asks whether the button itself was hidden, whatever the state of its parents.
        seen->minVisible = !box->findChild<QToolButton *>(QStringLiteral("btnMinWin"))->isHidden();
        seen->maxVisible = !box->findChild<QToolButton *>(QStringLiteral("btnMaxWin"))->isHidden();
        // Everything is recorded before the click, because the click ends the box and the caller
        // may then destroy it.
        seen->size = box->size();
        seen->pos = box->pos();
        if (press.isEmpty()) {
            box->findChild<QToolButton *>(QStringLiteral("btnCloseWin"))->click();
            return;
        }
        // `press` has to be the exact text of a button in the box; with any other text nothing is
        // clicked and the box stays open.
        for (QAbstractButton *b : buttonBox->buttons()) {
            if (b->text() == press)
                b->click();
        }
    };
    // The first look waits for an event loop, which will be the one the box runs.
    QTimer::singleShot(0, *poll);
}

} // namespace

class TestKitDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogHasTitlebar_data();
    void dialogHasTitlebar();
    void projectMessageBox_data();
    void projectMessageBox();
    void projectorNotice();
    void addProjectorNoticeHasAnOkButton();
    void editProjectorNoticeIsOffset();

private:
    QTemporaryDir mDir;
};

void TestKitDialogs::initTestCase()
{
    // Runs once, ahead of all tests, so `dataDir` points into the temporary folder before any
    // dialog is built.
    QVERIFY(mDir.isValid());
    dataDir = mDir.path();
    QVERIFY(QDir().mkpath(mDir.path() + QStringLiteral("/Project")));
}

void TestKitDialogs::dialogHasTitlebar_data()
{
    // `kind` selects the class in makeDialog(), `title` is the text its title bar must show.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("new project") << "DialogAddProject" << "New Project";
    QTest::newRow("save as") << "DialogSaveasProject" << "Save as";
    QTest::newRow("open project") << "DialogOpenProject" << "Open Project";
    QTest::newRow("add projector") << "DialogAddProjector" << "Add a Projector";
    QTest::newRow("rename group") << "DialogRenameGroup" << "Rename Group";
    QTest::newRow("edit projector") << "DialogRenameProjector" << "Edit Projector";
}

void TestKitDialogs::dialogHasTitlebar()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    // Held by the base class pointer: closing the dialog only hides it, so its result can still be
    // read at the end.
    std::unique_ptr<CDialog> dialog = makeDialog(kind);
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);

    auto *frame = dialog->findChild<QFrame *>(QStringLiteral("frameTitlebar"));
    QVERIFY(frame);
    auto *bar = frame->findChild<CTitlebar *>();
    QVERIFY(bar);
    QCOMPARE(bar->parent(), frame); // laid out in the title frame
    QVERIFY(frame->layout());
    // Null margins let the bar fill the frame to its edges.
    QCOMPARE(frame->layout()->contentsMargins(), QMargins());

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *label = bar->findChild<QLabel *>(QStringLiteral("label_WindowTitle"));
    QCOMPARE(label->text(), title); // the form's title, set before the bar watched
    // A later change of the window title must reach the label as well, not just the title present
    // at the start.
    dialog->setWindowTitle(QStringLiteral("Other"));
    QCOMPARE(label->text(), QStringLiteral("Other"));
    QVERIFY(bar->findChild<QToolButton *>(QStringLiteral("btnMinWin"))->isHidden());
    QVERIFY(bar->findChild<QToolButton *>(QStringLiteral("btnMaxWin"))->isHidden());

    // Connected before the click, because click() runs the whole closing synchronously.
    QSignalSpy rejected(dialog.get(), &QDialog::rejected);
    bar->findChild<QToolButton *>(QStringLiteral("btnCloseWin"))->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // What counts is that the dialog was rejected; how often the signal comes is left open.
    QVERIFY(rejected.count() >= 1);
}

void TestKitDialogs::projectMessageBox_data()
{
    // The button set travels as an int and is turned back into StandardButtons in the test.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("shownButtons");
    const int okCancel = QMessageBox::Ok | QMessageBox::Cancel;
    QTest::newRow("ok") << int(QMessageBox::Ok) << false << "Ok" << int(QMessageBox::Ok)
                        << QStringList{"Ok"};
    QTest::newRow("ok cancel, ok") << okCancel << false << "Ok" << int(QMessageBox::Ok)
                                   << QStringList{"Cancel", "Ok"};
    QTest::newRow("ok cancel, cancel") << okCancel << false << "Cancel" << int(QMessageBox::Cancel)
                                       << QStringList{"Cancel", "Ok"};
    // An empty `press` closes the box by its title bar. The answer is then 0, not the value of
    // Cancel, although the box has a Cancel button.
    QTest::newRow("closed by title bar") << okCancel << false << "" << 0
                                         << QStringList{"Cancel", "Ok"};
    QTest::newRow("centred") << int(QMessageBox::Ok) << true << "Ok" << int(QMessageBox::Ok)
                             << QStringList{"Ok"};
}

void TestKitDialogs::projectMessageBox()
{
    QFETCH(int, buttons);
    QFETCH(bool, centred);
    QFETCH(QString, press);
    QFETCH(int, result);
    QFETCH(QStringList, shownButtons);
    QWidget parent;
    SeenBox seen;
    answerNextBox(&seen, press);
    // Returns only after answerNextBox() has pressed a button, so `seen` is complete from here on.
    const int answer = showProjectMessage(
        &parent, {QStringLiteral("Delete Project"), QStringLiteral("Sure?"),
                  QMessageBox::StandardButtons(buttons), centred});
    QVERIFY(seen.found);
    QCOMPARE(answer, result);
    QCOMPARE(seen.title, QStringLiteral("Delete Project"));
    QCOMPARE(seen.text, QStringLiteral("Sure?"));
    QCOMPARE(seen.buttons, shownButtons);
    QCOMPARE(seen.size, QSize(400, 200));
    QVERIFY(!seen.minVisible);
    QVERIFY(!seen.maxVisible);
    QCOMPARE(seen.centredButtons, centred);
    // Works in both directions: a centred message has exactly AlignCenter, any other must have a
    // different alignment.
    QCOMPARE(seen.alignment == Qt::AlignCenter, centred);
}

void TestKitDialogs::projectorNotice()
{
    QWidget parent;
    SeenBox seen;
    answerNextBox(&seen, QStringLiteral("Cancel"));
    // ask() reduces the answer to a bool: Cancel gives false here and Ok gives true below.
    QVERIFY(!ProjectorMessages::ask(&parent, QStringLiteral("Delete Group"), QStringLiteral("Sure?")));
    QCOMPARE(seen.buttons, (QStringList{"Cancel", "Ok"}));
    // These boxes are wider than those of showProjectMessage(), which are 400 x 200.
    QCOMPARE(seen.size, QSize(540, 200));
    QVERIFY(!seen.minVisible && !seen.maxVisible);

    // A fresh record, because the button texts are appended: reusing `seen` would collect four of
    // them.
    SeenBox seenOk;
    answerNextBox(&seenOk, QStringLiteral("Ok"));
    QVERIFY(ProjectorMessages::ask(&parent, QStringLiteral("Delete Group"), QStringLiteral("Sure?")));
}

void TestKitDialogs::addProjectorNoticeHasAnOkButton()
{
    DialogAddProjector dialog({QStringLiteral("Hall")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Only the name is filled in, the other fields stay as the dialog set them, and that is enough
    // for OK to be refused.
    dialog.findChild<QLineEdit *>(QStringLiteral("lineeditName"))->setText(QStringLiteral("P1"));
    SeenBox seen;
    // The refusal is read and closed with its own button.
    answerNextBox(&seen, QStringLiteral("Ok"));
    // click() blocks while the refusal is open, so the checks below see the finished record.
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    QVERIFY(seen.found);
    QCOMPARE(seen.title, QStringLiteral("Add a Projector"));
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("Ok")});
    QCOMPARE(seen.size, QSize(400, 200));
    QVERIFY(dialog.isVisible()); // stays open for another try
}

void TestKitDialogs::editProjectorNoticeIsOffset()
{
    DialogRenameProjector dialog;
    dialog.setIP(QStringLiteral("192.168.0.10"));
    // The list holds the projector's own IP and that of another one. Switching to the other one
    // below is the clash that gets refused.
    dialog.setExistingIPs({QStringLiteral("192.168.0.10"), QStringLiteral("192.168.0.11")});
    dialog.setName(QStringLiteral("P1"));
    dialog.setPort(7000);
    // Larger than the 540 x 200 box in both directions, so the offset worked out below is
    // positive.
    dialog.resize(600, 260);
    dialog.move(100, 80);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *ip = dialog.findChild<QLineEdit *>(QStringLiteral("lineeditIpAddress"));
    ip->setText(QStringLiteral("192.168.0.11"));
    SeenBox seen;
    answerNextBox(&seen, QStringLiteral("Ok"));
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    QVERIFY(seen.found);
    QCOMPARE(seen.title, QStringLiteral("Edit Failed"));
    QCOMPARE(seen.size, QSize(540, 200));
    // A third of the spare room, not half: (600 - 540) / 3 = 20 and (260 - 200) / 3 = 20, where
    // centring would give 30 and 30. Taking dialog.pos() keeps this right even if the window was
    // not placed at (100, 80).
    QCOMPARE(seen.pos, dialog.pos() + QPoint((600 - 540) / 3, (260 - 200) / 3));
    // A refused edit leaves the dialog open, so the input can be corrected.
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TestKitDialogs)
#include "tst_kitdialogs.moc"
