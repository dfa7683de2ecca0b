/*
 * Drives the new, open and save-as project dialogs through their widgets, found by object name,
 * and checks both what they show and what ends up on disk. init() points the global dataDir and
 * configDir at a fresh temporary folder and clears projectFile and projectDir, so each test starts
 * with no open project; a test that needs one sets these itself. makeProject() puts project files
 * in place without going through a dialog. MessageRecorder answers in place of the message boxes
 * and has to exist before the action that raises one.
 */
#include "TestSupport.h"
#include "common/globals.h"
#include "project/DialogAddProject.h"
#include "project/DialogOpenProject.h"
#include "project/DialogSaveasProject.h"
#include "project/Project.h"
#include "project/ProjectMessages.h"

#include "../support/TestHelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace TestSupport;

namespace {

// Answers every message box with a chosen button and records what it showed.
struct MessageRecorder
{
    explicit MessageRecorder(int answer = QMessageBox::Ok)
    {
        // The handler keeps a pointer to this recorder, so the recorder must stay at its address
        // until its destructor has removed the handler.
        setProjectMessageHandler([this, answer](QWidget *, const ProjectMessage &m) {
            shown.append(m);
            return answer;
        });
    }
    // Sets an empty handler instead of restoring an earlier one, so recorders must not overlap:
    // the end of the inner one would cut off the outer one.
    ~MessageRecorder() { setProjectMessageHandler({}); }
    QList<ProjectMessage> shown;
};

// Sorted so that tests do not depend on the order in which the dialog fills its list. The sort is
// by character code: "Current.bdk" comes before "a.b.bdk".
QStringList listedNames(QWidget *dialog)
{
    QStringList names;
    auto *list = child<QListWidget>(dialog, "listWidget_Project");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    names.sort();
    return names;
}

// Looks an item up by the full path stored under Qt::UserRole, since the visible text is just the
// file name and two folders may hold the same one. The comparison is an exact string match, so
// pass an absolute path. Returns nullptr when the path is not listed.
QListWidgetItem *findItem(QWidget *dialog, const QString &path)
{
    auto *list = child<QListWidget>(dialog, "listWidget_Project");
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == path)
            return list->item(i);
    }
    return nullptr;
}

// Selects an item as a user would. The scroll comes first because a click on a rectangle outside
// the visible area would hit nothing, and the click goes to the viewport because that is the
// widget whose coordinates visualItemRect() uses. The item must not be null, and the dialog should
// already be shown so that the list has its layout.
void clickItem(QWidget *dialog, QListWidgetItem *item)
{
    auto *list = child<QListWidget>(dialog, "listWidget_Project");
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace

class TestProjectDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each data row of
    // one that has rows.
    void init();
    void cleanup();

    // A slot ending in _data is no test of its own: Qt Test runs it to collect the rows for the
    // slot with the same name.
    void nameEntry_data();
    void nameEntry();
    void nameEntry_saveAsUsesSameRules();
    void addProject_createsFolder();
    void addProject_existingProjectRefused();
    void saveAs_existingAsksAndCancelKeepsTarget();
    void saveAs_overwriteReplacesFileAndList();
    void saveAs_overwriteCurrentKeepsContent();

    void open_listsEveryProject();
    void open_selectionAndDeleteButton();
    void open_deleteRemovesExactlyOneProject();
    void open_deleteCancelledRemovesNothing();
    void open_deleteStrayFileKeepsFolder();
    void open_okAndDoubleClick();
    void open_missingFile();
    void open_themeAndWriteOption();

private:
    // The default content is a bare root element, enough for tests that care about the file's
    // presence and not its settings.
    QString makeProject(const QString &name, const QByteArray &content = "<Beamdesk/>\n");
    QTemporaryDir *m_tmp = nullptr;
};

void TestProjectDialogs::init()
{
    // Owned by the fixture and deleted in cleanup(), which also removes the folder with everything
    // the test wrote.
    m_tmp = new QTemporaryDir;
    dataDir = m_tmp->filePath("data");
    configDir = m_tmp->filePath("config");
    // The dialogs expect the project root to exist; individual project folders are made by
    // makeProject() or by the dialog under test.
    QDir().mkpath(dataDir + "/Project");
    QDir().mkpath(configDir);
    projectFile.clear();
    projectDir.clear();
}

void TestProjectDialogs::cleanup()
{
    delete m_tmp;
    projectFile.clear();
    projectDir.clear();
}

QString TestProjectDialogs::makeProject(const QString &name, const QByteArray &content)
{
    // Uses the same path rule as the dialogs, so the returned string can be compared directly with
    // projectPath().
    const QString path = Project::projectFilePathFor(name);
    // The folder has to exist before the file can be written into it.
    QDir().mkpath(QFileInfo(path).path());
    writeAll(path, content);
    return path;
}

// Each row gives what is typed, what the field then holds and whether OK is enabled. Refused
// characters are dropped one by one and not replaced, so "a\b/c:d" leaves "abcd".
void TestProjectDialogs::nameEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("plain") << "Hall1" << "Hall1" << true;
    QTest::newRow("blank dropped") << "Hall 1" << "Hall1" << true;
    QTest::newRow("separators dropped") << "a\\b/c:d" << "abcd" << true;
    QTest::newRow("wildcards dropped") << "x*?\"<>|y" << "xy" << true;
    // A dot is a permitted character, so it stays in the field, but "." and ".." name folders that
    // already have a meaning; these two rows keep OK disabled instead.
    QTest::newRow("dot") << "." << "." << false;
    QTest::newRow("dot dot") << ".." << ".." << false;
    QTest::newRow("leading dot name") << ".x" << ".x" << true;
    // The field stops at 40 characters: the 41st key press has no effect and the name stays
    // usable.
    QTest::newRow("41 characters") << QString(41, QLatin1Char('n')) << QString(40, QLatin1Char('n')) << true;
}

void TestProjectDialogs::nameEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, okEnabled);
    DialogAddProject dialog;
    dialog.show();
    auto *edit = child<QLineEdit>(&dialog, "lineeditName");
    auto *ok = child<QPushButton>(&dialog, "pushButtonOK");
    auto *path = child<QLabel>(&dialog, "label_Path");
    QVERIFY(!ok->isEnabled());
    QCOMPARE(path->text(), Project::projectRoot() + "/");

    // Sends one key event per character, so the validator judges each of them separately and the
    // rest of the name still gets in.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(ok->isEnabled(), okEnabled);
    // Without a usable name the label falls back to the project root with a slash, the same text
    // as for an empty field.
    QCOMPARE(path->text(), okEnabled ? Project::projectFilePathFor(shown) : Project::projectRoot() + "/");
    QCOMPARE(path->toolTip(), path->text());

    // OK on a refused name does nothing, whatever calls it.
    dialog.on_pushButtonOK_clicked();
    // Rejected is also the result of a QDialog that has not been closed, so for a refused name
    // this means that OK did not accept it.
    QCOMPARE(dialog.result(), okEnabled ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // Hidden entries are counted because ".x" makes a hidden folder on Unix. An accepted name
    // leaves exactly one folder, a refused one none.
    QCOMPARE(QDir(Project::projectRoot()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             okEnabled ? 1 : 0);
}

void TestProjectDialogs::nameEntry_saveAsUsesSameRules()
{
    DialogSaveasProject dialog;
    auto *edit = child<QLineEdit>(&dialog, "lineeditName");
    // The blank is dropped and the dots stay, since a name may contain dots as long as it is not
    // just ".." as typed next.
    QTest::keyClicks(edit, "a b..");
    QCOMPARE(edit->text(), QStringLiteral("ab.."));
    edit->clear();
    QTest::keyClicks(edit, "..");
    QVERIFY(!child<QPushButton>(&dialog, "pushButtonOK")->isEnabled());
    QCOMPARE(dialog.projectPath(), Project::projectRoot() + "/");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save as"));

    // Pasted text passes the same validator; non-ASCII letters are welcome.
    edit->clear();
    edit->insert(QString::fromUtf8("Säle"));
    QCOMPARE(edit->text(), QString::fromUtf8("Säle"));
    // An insertion is judged as a whole: "Säle 2" would contain a blank, so the "2" is refused
    // along with it. Typed key by key, the "2" would have been taken, as in "Hall 1" giving
    // "Hall1".
    edit->insert(QStringLiteral(" 2"));
    QCOMPARE(edit->text(), QString::fromUtf8("Säle"));
    QVERIFY(child<QPushButton>(&dialog, "pushButtonOK")->isEnabled());
}

void TestProjectDialogs::addProject_createsFolder()
{
    MessageRecorder messages;
    DialogAddProject dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Project"));
    QTest::keyClicks(child<QLineEdit>(&dialog, "lineeditName"), "Stage");
    QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonOK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.projectPath(), Project::projectFilePathFor("Stage"));
    // Accepting the dialog creates the project's folder, named after the project.
    QVERIFY(QFileInfo(Project::projectRoot() + "/Stage").isDir());
    QVERIFY(messages.shown.isEmpty());
}

void TestProjectDialogs::addProject_existingProjectRefused()
{
    makeProject("Stage");
    MessageRecorder messages;
    DialogAddProject dialog;
    auto *edit = child<QLineEdit>(&dialog, "lineeditName");
    auto *tip = child<QLabel>(&dialog, "label_Name_Tip");
    auto *ok = child<QPushButton>(&dialog, "pushButtonOK");
    QTest::keyClicks(edit, "Stage");
    QCOMPARE(tip->text(), QStringLiteral("Project already exist."));
    QVERIFY(!ok->isEnabled());
    // Calls the slot although the button is disabled, to show that the check sits in the slot too
    // and does not rest on the button state alone.
    dialog.on_pushButtonOK_clicked();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].title, QStringLiteral("New Project Failed"));
    QCOMPARE(messages.shown[0].text, "Project already exist.\n" + Project::projectFilePathFor("Stage"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Clearing the name keeps the tip and shows the bare root.
    edit->clear();
    QCOMPARE(tip->text(), QStringLiteral("Project already exist."));
    QCOMPARE(dialog.projectPath(), Project::projectRoot() + "/");
    // The tip goes away once the typed name no longer matches an existing project.
    QTest::keyClicks(edit, "Other");
    QVERIFY(tip->text().isEmpty());
    QVERIFY(ok->isEnabled());
}

void TestProjectDialogs::saveAs_existingAsksAndCancelKeepsTarget()
{
    const QByteArray old = "<Beamdesk><Adjust ip=\"1\"/></Beamdesk>\n";
    const QString target = makeProject("Old", old);
    MessageRecorder messages(QMessageBox::Cancel);
    DialogSaveasProject dialog;
    QTest::keyClicks(child<QLineEdit>(&dialog, "lineeditName"), "Old");
    // Unlike the new-project dialog, this one leaves OK enabled for an existing name and puts the
    // decision in a question.
    QVERIFY(child<QPushButton>(&dialog, "pushButtonOK")->isEnabled());
    QCOMPARE(child<QLabel>(&dialog, "label_Name_Tip")->text(), QStringLiteral("Project already exist."));
    QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonOK"), Qt::LeftButton);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].title, QStringLiteral("Overwrite?"));
    QCOMPARE(messages.shown[0].text, QStringLiteral("Project already exist.\nDo you want to overwrite it?"));
    QCOMPARE(messages.shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Byte for byte the same: cancelling must not touch the target, not even its date.
    QCOMPARE(readAll(target), old);
}

void TestProjectDialogs::saveAs_overwriteReplacesFileAndList()
{
    // The current project and its list.
    projectFile = makeProject("Current", "<Beamdesk><Adjust ip=\"2\"/></Beamdesk>\n");
    // Both globals are set together, because the projector list to carry over is looked up in the
    // current project's folder.
    projectDir = QFileInfo(projectFile).absolutePath();
    writeAll(projectDir + "/Projectors.csv", "current\n");
    // The project to overwrite.
    const QString target = makeProject("Old", "<Beamdesk><Adjust ip=\"1\"/><Schedule/></Beamdesk>\n");
    writeAll(QFileInfo(target).path() + "/Projectors.csv", "old\n");

    MessageRecorder messages(QMessageBox::Ok);
    DialogSaveasProject dialog;
    QTest::keyClicks(child<QLineEdit>(&dialog, "lineeditName"), "Old");
    QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonOK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.projectPath(), target);

    // What the main window then does with the path.
    QVERIFY(Project::touchVersionDate(target));
    QDomDocument doc;
    QVERIFY(doc.setContent(readAll(target)));
    // The old Adjust and Schedule are gone, and the current project's Adjust is not copied here
    // either: overwriting leaves an empty project.
    QVERIFY(!doc.documentElement().hasChildNodes());
    // The target's own list gives way to a copy of the current project's list, while the source
    // list stays where it was.
    QCOMPARE(readAll(QFileInfo(target).path() + "/Projectors.csv"), QByteArray("current\n"));
    QCOMPARE(readAll(projectDir + "/Projectors.csv"), QByteArray("current\n"));
}

// Here the source and the target are the same project. Clearing the target as in the ordinary
// overwrite would wipe the open project, so its file and list must come through unchanged.
void TestProjectDialogs::saveAs_overwriteCurrentKeepsContent()
{
    const QByteArray content = "<Beamdesk><Adjust ip=\"2\"/></Beamdesk>\n";
    projectFile = makeProject("Current", content);
    projectDir = QFileInfo(projectFile).absolutePath();
    writeAll(projectDir + "/Projectors.csv", "current\n");
    MessageRecorder messages(QMessageBox::Ok);
    DialogSaveasProject dialog;
    QTest::keyClicks(child<QLineEdit>(&dialog, "lineeditName"), "Current");
    dialog.on_pushButtonOK_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(readAll(projectFile), content);
    QCOMPARE(readAll(projectDir + "/Projectors.csv"), QByteArray("current\n"));
}

void TestProjectDialogs::open_listsEveryProject()
{
    makeProject("A");
    // The name contains a dot, so cutting it at the first dot would lose ".v2".
    makeProject("B.v2");
    writeAll(Project::projectRoot() + "/loose.bdk", "<Beamdesk/>");
    QDir().mkpath(Project::projectRoot() + "/deep/er");
    // Two levels down, to show that the search goes through subfolders at any depth and not just
    // one folder per project.
    writeAll(Project::projectRoot() + "/deep/er/nested.bdk", "<Beamdesk/>");
    // Missing from the expected list: the extension is matched with its letter case.
    writeAll(Project::projectRoot() + "/A/Capital.BDK", "<Beamdesk/>");
    writeAll(Project::projectRoot() + "/A/Projectors.csv", "x");
    // Hidden files are listed too, unlike in a default directory listing.
    writeAll(Project::projectRoot() + "/A/.hidden.bdk", "<Beamdesk/>");

    DialogOpenProject dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Open Project"));
    dialog.fillProjectList();
    QCOMPARE(listedNames(&dialog), (QStringList{".hidden.bdk", "A.bdk", "B.v2.bdk", "loose.bdk", "nested.bdk"}));
    QCOMPARE(child<QLabel>(&dialog, "label_Path")->text(), QDir(Project::projectRoot()).absolutePath());
    QListWidgetItem *item = findItem(&dialog, QFileInfo(Project::projectFilePathFor("A")).absoluteFilePath());
    QVERIFY(item);
    QCOMPARE(item->toolTip(), item->data(Qt::UserRole).toString());
    QVERIFY(child<QCheckBox>(&dialog, "checkBox_Write")->isChecked());
    // Filling the list selects nothing, so there is neither a project to open nor one to delete.
    QVERIFY(!child<QPushButton>(&dialog, "pushButtonOK")->isEnabled());
    QVERIFY(!child<QToolButton>(&dialog, "toolButton_BitmapDel")->isEnabled());
}

void TestProjectDialogs::open_selectionAndDeleteButton()
{
    projectFile = makeProject("Current");
    projectDir = QFileInfo(projectFile).absolutePath();
    const QString other = makeProject("Other");
    // A file in the open project's folder: deleting it alone is allowed.
    const QString sibling = projectDir + "/Sibling.bdk";
    writeAll(sibling, "<Beamdesk/>");

    DialogOpenProject dialog;
    dialog.show();
    // Clicks are aimed at item rectangles, which can be relied on once the window is up and laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.fillProjectList();
    auto *del = child<QToolButton>(&dialog, "toolButton_BitmapDel");
    auto *ok = child<QPushButton>(&dialog, "pushButtonOK");

    clickItem(&dialog, findItem(&dialog, projectFile));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.projectPath(), projectFile);
    // The open project can be chosen and opened again but not deleted, since its folder is still
    // in use.
    QVERIFY(!del->isEnabled());

    clickItem(&dialog, findItem(&dialog, other));
    QCOMPARE(dialog.projectPath(), other);
    QVERIFY(del->isEnabled());

    clickItem(&dialog, findItem(&dialog, sibling));
    QVERIFY(del->isEnabled());
}

// Deletes "a" while "ab" and "a.b" lie next to it. Both neighbours start with the same letter, so
// matching by prefix, or taking the name up to the first dot, would remove one of them as well.
void TestProjectDialogs::open_deleteRemovesExactlyOneProject()
{
    projectFile = makeProject("Current");
    const QString a = makeProject("a");
    writeAll(QFileInfo(a).path() + "/Projectors.csv", "x");
    makeProject("ab");
    makeProject("a.b");

    MessageRecorder messages(QMessageBox::Ok);
    DialogOpenProject dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.fillProjectList();
    clickItem(&dialog, findItem(&dialog, a));
    QTest::mouseClick(child<QToolButton>(&dialog, "toolButton_BitmapDel"), Qt::LeftButton);

    // One box asks before the deletion and a second reports the outcome; the recorder answers Ok
    // to both.
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown[0].title, QStringLiteral("Delete Project"));
    QCOMPARE(messages.shown[0].text, "Are you sure you want to delete this project ?\n" + a);
    QCOMPARE(messages.shown[1].text, QStringLiteral("\nSuccess"));
    QVERIFY(messages.shown[1].centred);

    QCOMPARE(QDir(Project::projectRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"Current", "a.b", "ab"}));
    // The dialog rereads its list after deleting, and with the selection gone both buttons are
    // disabled again.
    QCOMPARE(listedNames(&dialog), (QStringList{"Current.bdk", "a.b.bdk", "ab.bdk"}));
    QVERIFY(!child<QPushButton>(&dialog, "pushButtonOK")->isEnabled());
    QVERIFY(!child<QToolButton>(&dialog, "toolButton_BitmapDel")->isEnabled());
}

void TestProjectDialogs::open_deleteCancelledRemovesNothing()
{
    const QString a = makeProject("a");
    MessageRecorder messages(QMessageBox::Cancel);
    DialogOpenProject dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.fillProjectList();
    clickItem(&dialog, findItem(&dialog, a));
    dialog.on_toolButton_BitmapDel_clicked();
    // Just the question was shown: after Cancel there is no outcome to report.
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(QFileInfo::exists(a));
    QCOMPARE(listedNames(&dialog), QStringList{"a.bdk"});
}

void TestProjectDialogs::open_deleteStrayFileKeepsFolder()
{
    // A file directly in the project root: before, its folder (the root of all
    // projects) would have been removed.
    makeProject("Keep");
    const QString loose = QFileInfo(Project::projectRoot() + "/loose.bdk").absoluteFilePath();
    writeAll(loose, "<Beamdesk/>");
    MessageRecorder messages(QMessageBox::Ok);
    DialogOpenProject dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.fillProjectList();
    clickItem(&dialog, findItem(&dialog, loose));
    QVERIFY(child<QToolButton>(&dialog, "toolButton_BitmapDel")->isEnabled());
    dialog.on_toolButton_BitmapDel_clicked();
    QVERIFY(!QFileInfo::exists(loose));
    // Deleting the loose file must leave the other projects in the root untouched.
    QVERIFY(QFileInfo::exists(Project::projectFilePathFor("Keep")));
    QCOMPARE(messages.shown.last().text, QStringLiteral("\nSuccess"));
}

void TestProjectDialogs::open_okAndDoubleClick()
{
    const QString a = makeProject("a");
    DialogOpenProject dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.fillProjectList();
    auto *list = child<QListWidget>(&dialog, "listWidget_Project");
    QListWidgetItem *item = findItem(&dialog, a);
    clickItem(&dialog, item);
    // The earlier click selected the item; the double click accepts the dialog just as OK does.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.projectPath(), a);
    QVERIFY(dialog.isWriteToProjectorChecked());
}

void TestProjectDialogs::open_missingFile()
{
    const QString a = makeProject("a");
    MessageRecorder messages;
    DialogOpenProject dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.fillProjectList();
    clickItem(&dialog, findItem(&dialog, a));
    // Removes the file after it was listed and selected, so that the dialog finds out at the
    // moment of opening and cannot rely on its list.
    QVERIFY(QFile::remove(a));
    QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonOK"), Qt::LeftButton);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].title, QStringLiteral("Open Project"));
    QCOMPARE(messages.shown[0].text, QStringLiteral("File not found."));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The result alone cannot tell a dialog still open from a rejected one, hence the check that
    // it stays on screen for another choice.
    QVERIFY(dialog.isVisible());
}

void TestProjectDialogs::open_themeAndWriteOption()
{
    DialogOpenProject dialog;
    auto *del = child<QToolButton>(&dialog, "toolButton_BitmapDel");
    // No item is selected, so the button starts out with its disabled picture.
    QVERIFY(del->styleSheet().contains("url(:/images/scheduler_del1_disabled_bb.png)"));
    dialog.slotChangeTheme(1);
    QVERIFY(del->styleSheet().contains("url(:/images/scheduler_del1_wb.png)"));
    dialog.slotChangeTheme(2);
    // Compared as literal text, so a change in the spacing of the style rule fails here.
    QVERIFY(del->styleSheet().contains(":hover { image: url(:/images/scheduler_del_hover.png); }"));
    QCOMPARE(child<QCheckBox>(&dialog, "checkBox_Write")->accessibleName(), QStringLiteral("checkbox_switch"));

    child<QCheckBox>(&dialog, "checkBox_Write")->setChecked(false);
    // Stores the tick in Config.ini. A new dialog does not pick it up in its constructor;
    // loadWriteOption() has to be called for that.
    dialog.saveWriteOption();
    DialogOpenProject second;
    QVERIFY(second.isWriteToProjectorChecked()); // checked on every opening
    second.loadWriteOption();
    QVERIFY(!second.isWriteToProjectorChecked());
    // Reads the value under its full key, group "Default" included, so renaming either part would
    // lose the stored choice.
    QSettings settings(configDir + "/Config.ini", QSettings::IniFormat);
    QCOMPARE(settings.value("Default/OpenProjectWithWrite").toBool(), false);
}

// The dialogs need a QApplication, which this macro creates.
QTEST_MAIN(TestProjectDialogs)
#include "tst_projectdialogs.moc"
