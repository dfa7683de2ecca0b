// The projector tree offscreen: reading the project's "Projectors.csv",
// group and projector edits, drag and drop, the "Found" group and the
// follow-up steps that reach the main window.
#include "common/globals.h"
#include "projectors/DialogAddProjector.h"
#include "projectors/DialogRenameGroup.h"
#include "projectors/ProjectorMessages.h"
#include "projectors/ProjectorTreeHost.h"
#include "projectors/ProjectorTreeWidget.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusRowsEditor.h"
#include "settings/ProgramSettings.h"
#include "widgets/MyTreeIP.h"
#include "../support/TreeDrag.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QtTest>

#include <algorithm>
#include <functional>

#include <memory>

namespace {

// Has to be defined above kTwoGroups, which is built from it: constants of one file are
// initialised in the order they are written.
const QByteArray kHeader = "Group, Select, IP, Name, Col, Row, Port, Model\n";
const QByteArray kTwoGroups = kHeader
    + "Hall,1,,,2,1\n"
      " ,1,192.168.0.21,Left,0,0,7000,\n"
      " ,1,192.168.0.22,Right,1,0,23,\n"
      "Stage,1,,,1,1\n"
      " ,1,192.168.0.31,Center,0,0,7000,\n";

// The window's part played by the test, with the registry and the settings
// the tree reads: a state set here is what the registry knows of the address.
class FakeHost : public ProjectorTreeHost, public StatusRowsEditor
{
public:
    // Polling starts switched on so that readGroupSkipsOfflineProjectors can see it go off during
    // a read and come back afterwards.
    FakeHost()
    {
        settings.setStatusPollEnabled(true);
        // The registry's signal is logged in the same list as the host's own calls, so a test can
        // check what was forgotten and in which order with the rest.
        QObject::connect(&registry, &ProjectorRegistry::projectorForgotten,
                         [this](const QString &ip) { calls << "forgetProjector " + ip; });
    }
    ProjectorRegistry registry;
    ProgramSettings settings;
    // One line of text per call, in the order they came. Some tests compare the whole list, so
    // logging another call here changes their expected values.
    QStringList calls;
    // The polling setting as it was at each runReadDialog, one value per entry of reads.
    QList<bool> pollDuringRead;
    QList<QStringList> reads;
    QList<QStringList> writes;
    // What runLayoutEditor hands back. A test fills it before it triggers the editor.
    LayoutEditorOutcome layout;

    // Stores the code as text in the registry and remembers the address, so that clearCodes can
    // take back exactly the states set this way.
    void setCode(const QString &ip, int code)
    {
        registry.setLastStatus(ip, QString::number(code));
        mCoded << ip;
    }
    void clearCodes()
    {
        // An empty status stands for "nothing known", which the tree treats like code 6. An
        // address that was set twice is simply cleared twice.
        for (const QString &ip : qAsConst(mCoded))
            registry.setLastStatus(ip, QString());
        mCoded.clear();
    }
    // Selects a group with no projector address. The layout editor test uses it to say which group
    // is meant.
    void setGroup(const QString &group) { registry.select(QString(), group); }

    bool runSearchDialog(const QString &, const QStringList &, QString *, QString *) override { return false; }
    void searchProjectors(const QString &, const QString &) override {}
    void addRow(const QString &ip) override { calls << "addRow " + ip; }
    void removeRow(const QString &ip) override { calls << "removeRow " + ip; }
    void showName(const QString &ip, const QString &name) override { calls << "showName " + ip + " " + name; }
    void changeAddress(const QString &oldIP, const QString &newIP) override
    { calls << "changeAddress " + oldIP + " " + newIP; }
    void refreshConnectedProjectors() override { calls << "refreshConnectedProjectors"; }
    // Joins the commands with '|' so that their order, the address and the port can be checked as
    // one string.
    void sendCommands(const QString &ip, const QStringList &cmds, int port) override
    { calls << QString("sendCommands %1 %2 %3").arg(ip, cmds.join('|')).arg(port); }
    void refreshProjector(const QString &ip) override { calls << "refreshProjector " + ip; }
    void showSearchProgress(int percent, bool found) override
    { calls << QString("showSearchProgress %1 %2").arg(percent).arg(found); }
    // The real dialog would block at this point, so the setting read here is the one the whole
    // transfer would run under.
    void runReadDialog(const QStringList &ips) override { reads << ips; pollDuringRead << settings.statusPollEnabled(); }
    void runWriteDialog(const QStringList &ips) override { writes << ips; }
    std::function<void()> duringEditor; // runs while the editor is open
    // Stands for a modal editor: the hook runs in its place, as if something happened while it was
    // open, and then the prepared outcome is returned.
    LayoutEditorOutcome runLayoutEditor(const QString &, const QString &) override
    {
        if (duringEditor)
            duringEditor();
        return layout;
    }
    // Logs the number of cells only. The arguments are rows before columns, so "Hall 2 3 2" means
    // 2 rows, 3 columns and 2 cells.
    void addLayoutProjectors(const QString &g, int rows, int cols, const QList<LayoutCellInfo> &cells) override
    { calls << QString("addLayoutProjectors %1 %2 %3 %4").arg(g).arg(rows).arg(cols).arg(cells.size()); }

private:
    QStringList mCoded;
};

// Gives a marker text for a file that cannot be opened, so that a comparison with an empty or a
// short list cannot pass by accident.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Reads the addresses from column 1 in tree order. A null group gives an empty list, so a group
// that was not found fails the comparison instead of crashing the test.
QStringList childIPs(QTreeWidgetItem *group)
{
    QStringList ips;
    for (int i = 0; group && i < group->childCount(); ++i)
        ips << group->child(i)->text(1);
    return ips;
}

// Drags `dragged` onto `target` (see treeLinePoint for `where`); returns the
// number of sigDropped the drop emitted.
int dragTo(MyTreeIP *view, QTreeWidgetItem *dragged, QTreeWidgetItem *target, const QString &where = "on")
{
    // The drag helper moves whatever line is current, so the line to be dragged has to be made
    // current first.
    view->setCurrentItem(dragged);
    QSignalSpy dropped(view, &MyTreeIP::sigDropped);
    dropCurrentTreeLineAt(view, treeLinePoint(view, target, where));
    return dropped.count();
}

// QIcon has no comparison, so icons are rendered at a fixed 20 x 20 and compared pixel by pixel.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(20, 20).toImage();
}

// Runs fn on the next modal dialog of type T once it is shown.
template <typename T, typename Fn>
void whenModal(Fn fn)
{
    // Must be armed before the call that opens the dialog, because that call blocks in its own
    // event loop. The zero timer fires inside that loop, and fn has to close the dialog or the
    // blocked call never returns.
    QTimer::singleShot(0, [fn]() {
        T *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<T *>(QApplication::activeModalWidget())) != nullptr);
        fn(dialog);
    });
}

// Runs the event loop until the tree's deferred steps started so far have
// run. They are coarse timers, which may fire up to 5 % late (and two of one
// length started one after the other may swap), so the marker is a precise
// timer beyond that.
bool deferredStepsDone()
{
    // The timer is tied to this local object. If the wait below gives up, the object is destroyed
    // and takes the timer with it, so the lambda cannot write to a variable that no longer exists.
    QObject context;
    bool done = false;
    // Adds a tenth and 20 ms to the step's length. For a step of 200 ms this waits 240 ms, while
    // the coarse timer itself should fire by about 210 ms.
    QTimer::singleShot(ProjectorTreeWidget::kDeferredMs * 11 / 10 + 20, Qt::PreciseTimer, &context,
                       [&done] { done = true; });
    return QTest::qWaitFor([&done] { return done; }, 30000);
}

} // namespace

// The members belong to one test at a time: init makes them anew before each test function and
// each data row, and cleanup deletes them, so no test sees the tree or the file of another.
class TestProjectorTree : public QObject
{
    Q_OBJECT
private slots:
    // Signal spies keep arguments as QVariant, and that needs the pointer type registered under
    // the name used in the signal's signature.
    void initTestCase() { qRegisterMetaType<QTreeWidgetItem *>("QTreeWidgetItem*"); }
    void init();
    void cleanup();

    void loadShowsSavedGroups();
    void namesByAddressTakeTheFirstLine();
    void addProjectorThroughDialog();
    void addProjectorFollowUps();
    void addGroupPicksFreeName();
    void renameGroupThroughDialogExactBytes();
    void menuEntriesActOnTheLineTheMenuWasOpenedOn_data();
    void menuEntriesActOnTheLineTheMenuWasOpenedOn();
    void inlineRenameRefusesBadNames();
    void inlineRenameProjector();
    void dragAndDropMovesProjector();
    void dropEventOnGroup();
    void deleteGroupNeverTheLast();
    void deleteProjector();
    void foundGroupRebuilt();
    void foundGroupGrowsReplyByReply();
    void cleanUpFoundGroup();
    void editProjectorSignals();
    void refreshStatusIcons_data();
    void refreshStatusIcons();
    void themeChangeRedrawsIcons();
    void followsTheRegistry();
    void probeResults();
    void linesMadeAgainShowTheRegisteredState_data();
    void linesMadeAgainShowTheRegisteredState();
    void serialNumberOfEitherReplyForm_data();
    void serialNumberOfEitherReplyForm();
    void noProjectNoFile();
    void projectorLimit();
    void readFailureNeverOverwritten();
    void readGroupSkipsOfflineProjectors();
    void layoutEditorFollowUp();
    void surviveRestartByteExactly();

private:
    void load(const QByteArray &bytes);
    QString filePath() const { return mDir->filePath("Projectors.csv"); }

    QTemporaryDir *mDir = nullptr;
    FakeHost *mHost = nullptr;
    ProjectorTreeWidget *mTree = nullptr;
    // Every message box the tree asks for lands here instead of on the screen, in order of
    // appearance.
    QList<ProjectorMessages::Request> mBoxes;
    // The reply given to each box. False stands for Cancel or No.
    bool mAnswer = true;
};

// Sets up the project folder, the fake window and an empty tree. The list file does not exist yet
// and nothing is loaded; tests do that through load or on their own.
void TestProjectorTree::init()
{
    mDir = new QTemporaryDir;
    QVERIFY(mDir->isValid());
    // The tree looks for "Projectors.csv" in this global folder, so it has to point at the
    // temporary folder before anything is loaded.
    projectDir = mDir->path();
    mHost = new FakeHost;
    // The fake is passed twice because it plays two parts, the tree's host and the editor of the
    // status rows. The tree keeps using the registry and settings inside it, so the fake must
    // outlive the tree.
    mTree = new ProjectorTreeWidget(mHost, &mHost->registry, mHost, &mHost->settings);
    mTree->resize(300, 400);
    // Shown so that its lines get real positions, which the drags and the context menu event need.
    mTree->show();
    mBoxes.clear();
    mAnswer = true;
    // Answers at once in place of a modal box, which would otherwise wait for a user forever.
    ProjectorMessages::setHandler([this](const ProjectorMessages::Request &r) {
        mBoxes << r;
        return mAnswer;
    });
}

void TestProjectorTree::cleanup()
{
    // The handler captures this object, so it is taken out first. The tree goes before the host
    // because it was given pointers into it.
    ProjectorMessages::setHandler({});
    delete mTree;
    delete mHost;
    delete mDir;
}

// Writes the bytes and then has the tree read them. The check on the path catches a tree that
// looked into another folder.
void TestProjectorTree::load(const QByteArray &bytes)
{
    writeFile(filePath(), bytes);
    mTree->loadProjectorFile();
    QCOMPARE(mTree->projectorFile(), filePath());
}

void TestProjectorTree::namesByAddressTakeTheFirstLine()
{
    // An address listed in two groups: its name is the one of its first line,
    // for the whole list read at once as for one address.
    load(kTwoGroups + " ,1,192.168.0.21,Again,1,0,7000,\n");
    const QHash<QString, QString> names = mTree->namesByIP();
    QCOMPARE(names.size(), 3);
    QCOMPARE(names.value("192.168.0.21"), QString("Left"));
    QCOMPARE(names.value("192.168.0.22"), QString("Right"));
    QCOMPARE(names.value("192.168.0.31"), QString("Center"));
    for (const QString &ip : mTree->getAllIPs())
        QCOMPARE(names.value(ip), mTree->getNameByIP(ip));
}

void TestProjectorTree::loadShowsSavedGroups()
{
    load(kTwoGroups);
    QCOMPARE(mTree->topLevelItemCount(), 2);
    QCOMPARE(mTree->topLevelItem(0)->text(0), QString("Hall"));
    QCOMPARE(mTree->topLevelItem(0)->text(6), QString("2"));
    QCOMPARE(childIPs(mTree->topLevelItem(0)), QStringList({"192.168.0.21", "192.168.0.22"}));
    QCOMPARE(mTree->findProjectorItem("192.168.0.22")->text(8), QString("23"));
    QVERIFY(mTree->treeView()->isHeaderHidden());
    QList<ProjectorEntry> entries;
    mTree->getEntries(entries);
    QCOMPARE(entries.size(), 3);
    // The list still holds the 3 entries of the call before and comes back with 1, so
    // getGroupEntries replaces its content rather than adding to it.
    mTree->getGroupEntries("Stage", entries);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0).ip, QString("192.168.0.31"));
    QCOMPARE(mTree->getNameByIP("192.168.0.31"), QString("Center"));

    mTree->setCurrentItem(mTree->findProjectorItem("192.168.0.22"));
    // With a projector current, its whole group is returned, the projector itself included.
    QCOMPARE(mTree->getCurrentGroupIPs(), QStringList({"192.168.0.21", "192.168.0.22"}));
    // This text stands in the address column of the "Found" line. It is no address and must not be
    // found as one.
    QVERIFY(mTree->findProjectorItem("(temporary)") == nullptr);
}

void TestProjectorTree::addProjectorThroughDialog()
{
    load(kTwoGroups);
    mTree->checkFoundGroup({"10.0.0.5"}); // order: Hall, Stage, Found
    // Move "Found" between the saved groups: Hall, Found, Stage.
    QTreeWidget *view = mTree->treeView();
    // "Found" moves from index 2 to index 1. The dialog leaves it out of its choice, so from here
    // on an index in the dialog is no longer the index in the tree.
    QTreeWidgetItem *found = view->takeTopLevelItem(2);
    view->insertTopLevelItem(1, found);
    mTree->setCurrentItem(mTree->topLevelItem(0));

    // An address of "Found" is taken.
    whenModal<DialogAddProjector>([](DialogAddProjector *d) {
        QTest::keyClicks(d->findChild<QLineEdit *>("lineeditIpIP"), "10.0.0.5");
        // Refused because the address is already in "Found". The dialog stays open, and the one
        // message box of this test comes from here.
        d->on_pushButtonOK_clicked();
        QVERIFY(d->isVisible());
        d->findChild<QLineEdit *>("lineeditIpIP")->clear();
        QTest::keyClicks(d->findChild<QLineEdit *>("lineeditIpIP"), "10.0.0.9");
        QTest::keyClicks(d->findChild<QLineEdit *>("lineeditName"), "Added");
        auto *groups = d->findChild<QComboBox *>("comboboxGroup");
        QCOMPARE(groups->count(), 2); // "Found" is not offered
        QCOMPARE(groups->currentText(), QString("Hall"));
        groups->setCurrentIndex(1);
        d->on_pushButtonOK_clicked();
    });
    // Blocks until the lambda above has closed the dialog, so the results can be checked right
    // after it.
    mTree->slotAddProjector();
    QCOMPARE(mBoxes.size(), 1);
    QCOMPARE(mBoxes.at(0).text, QString("IP already exist."));
    QCOMPARE(childIPs(mTree->findGroupItem("Stage")), QStringList({"192.168.0.31", "10.0.0.9"}));
    // The file is written by a deferred step, hence the wait. A new projector has no cell, so its
    // column and row are left empty.
    QTRY_VERIFY(readFile(filePath()).contains(" ,1,10.0.0.9,Added,,,7000,\n"));
}

// Adding works in two stages. The line, the status row and the first queries come at once; the
// file, the layout signal, showName and refreshProjector come with deferred steps.
void TestProjectorTree::addProjectorFollowUps()
{
    load(kTwoGroups);
    QSignalSpy renew(mTree, &ProjectorTreeWidget::sigLayoutRenew);
    QTreeWidgetItem *item = mTree->addProjector("Hall", "10.0.0.9", "New", 23);
    QVERIFY(item);
    QCOMPARE(item->text(8), QString("23"));
    QVERIFY(item->statusTip(0).isEmpty());
    // Compared as a whole because the order matters here: the connections are refreshed and the
    // row is made before the three queries go out. They go to port 23, the projector's own, not to
    // 7000.
    QCOMPARE(mHost->calls, QStringList({"refreshConnectedProjectors", "addRow 10.0.0.9",
                                        "sendCommands 10.0.0.9 op model ?|op model.name ?|op status ? 23"}));
    QList<ProjectorEntry> entries;
    mTree->getEntries(entries);
    QCOMPARE(entries.last().ip, QString("10.0.0.9"));
    QCOMPARE(entries.last().col, -1);
    QCOMPARE(entries.last().port, 23);
    QCOMPARE(renew.count(), 0); // the file follows later

    QTRY_COMPARE(renew.count(), 1);
    // The new row belongs inside Hall, in front of the Stage row, so this cannot be an append at
    // the end of the file.
    QCOMPARE(readFile(filePath()), kHeader
             + "Hall,1,,,2,1\n"
               " ,1,192.168.0.21,Left,0,0,7000,\n"
               " ,1,192.168.0.22,Right,1,0,23,\n"
               " ,1,10.0.0.9,New,,,23,\n"
               "Stage,1,,,1,1\n"
               " ,1,192.168.0.31,Center,0,0,7000,\n");
    QVERIFY(mHost->calls.contains("showName 10.0.0.9 New"));
    QVERIFY(mHost->calls.contains("refreshProjector 10.0.0.9"));
}

// The free number is sought without regard to case: "group2" already blocks "Group2", so the new
// group becomes "Group3". It starts with a grid of 1 x 1.
void TestProjectorTree::addGroupPicksFreeName()
{
    load(kHeader + "Group1,1,,,1,1\ngroup2,1,,,1,1\n");
    QTreeWidgetItem *group = mTree->addGroup();
    QCOMPARE(group->text(0), QString("Group3"));
    QTRY_COMPARE(readFile(filePath()), kHeader + "Group1,1,,,1,1\ngroup2,1,,,1,1\nGroup3,1,,,1,1\n");
    // entries lists projectors only, so three groups without any give an empty list.
    QList<ProjectorEntry> entries;
    mTree->getEntries(entries);
    QVERIFY(entries.isEmpty());
}

void TestProjectorTree::renameGroupThroughDialogExactBytes()
{
    load(kTwoGroups);
    QSignalSpy renamed(mTree, &ProjectorTreeWidget::sigGroupNameChanged);
    mTree->setCurrentItem(mTree->findGroupItem("Hall"));

    whenModal<DialogRenameGroup>([](DialogRenameGroup *d) {
        auto *edit = d->findChild<QLineEdit *>("lineeditName");
        QCOMPARE(edit->text(), QString("Hall"));
        // Two names are refused before a good one, each with a message and with the dialog left
        // open: one that is in the file already, and the reserved "found" in lower case.
        edit->setText("Stage"); // in the file already
        d->on_pushButtonOK_clicked();
        QVERIFY(d->isVisible());
        edit->setText("found"); // reserved
        d->on_pushButtonOK_clicked();
        QVERIFY(d->isVisible());
        edit->setText("Lobby");
        d->on_pushButtonOK_clicked();
    });
    mTree->slotRenameGroup();
    QCOMPARE(mBoxes.size(), 2);
    QCOMPARE(mBoxes.at(0).text, QString("Group already exist."));
    QCOMPARE(renamed.count(), 1);
    // The signal carries the old name first and then the new one.
    QCOMPARE(renamed.at(0), QVariantList({"Hall", "Lobby"}));
    QCOMPARE(mTree->topLevelItem(0)->text(0), QString("Lobby"));
    // Read without waiting: a rename through the dialog is in the file by the time the slot
    // returns. Only the name in Hall's row differs from the list loaded.
    QCOMPARE(readFile(filePath()), kHeader
             + "Lobby,1,,,2,1\n"
               " ,1,192.168.0.21,Left,0,0,7000,\n"
               " ,1,192.168.0.22,Right,1,0,23,\n"
               "Stage,1,,,1,1\n"
               " ,1,192.168.0.31,Center,0,0,7000,\n");
    QList<ProjectorEntry> entries;
    // The entries held in memory must follow the rename too, or a lookup by the new name would
    // find no projectors.
    mTree->getGroupEntries("Lobby", entries);
    QCOMPARE(entries.size(), 2);
}

void TestProjectorTree::menuEntriesActOnTheLineTheMenuWasOpenedOn_data()
{
    // The text is compared with the menu's own actions, so it must be spelled exactly as it is
    // shown there.
    QTest::addColumn<QString>("entry");
    QTest::newRow("rename") << "Rename Group";
    QTest::newRow("delete") << "Delete Group";
}

// A right click on "Hall" while a deferred click step makes "Stage" current
// before an entry is chosen: the entry still acts on "Hall".
void TestProjectorTree::menuEntriesActOnTheLineTheMenuWasOpenedOn()
{
    QFETCH(QString, entry);
    load(kTwoGroups);
    MyTreeIP *view = mTree->treeView();
    QTreeWidgetItem *hall = mTree->findGroupItem("Hall");
    QTreeWidgetItem *stage = mTree->findGroupItem("Stage");
    mTree->setCurrentItem(hall);
    QString renameShown;
    bool chosen = false;
    QTimer watch;
    watch.setInterval(10);
    // Sending the context menu event blocks while the menu is open, so the test acts from this
    // timer, which looks every 10 ms for an open popup.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            // Stopped before anything else, because the click below may open a dialog whose event
            // loop would let this timer fire again.
            watch.stop();
            // Plays the late click step: the current line is now Stage although the menu belongs
            // to Hall. An entry that asked for the current line would act on the wrong group.
            mTree->setCurrentItem(stage);
            for (QAction *a : menu->actions()) {
                if (a->text() == entry && a->isVisible()) {
                    chosen = true;
                    if (entry == "Rename Group")
                        whenModal<DialogRenameGroup>([&renameShown](DialogRenameGroup *d) {
                            renameShown = d->findChild<QLineEdit *>("lineeditName")->text();
                            d->reject();
                        });
                    // A real click at the entry's place in the menu, so the menu closes itself and
                    // the blocked call goes on.
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return;
                }
            }
            // Reached only when the entry was not found. Closing the menu lets the test fail at
            // the check of chosen instead of hanging.
            menu->close();
        }
    });
    watch.start();
    mAnswer = false; // a deletion is asked first: refused here
    const QPoint pos = view->visualItemRect(hall).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    // Returns only after the menu is closed, so chosen is final afterwards.
    QApplication::sendEvent(view->viewport(), &event);
    QVERIFY(chosen);
    if (entry == "Rename Group") {
        QTRY_COMPARE(renameShown, QString("Hall"));
    } else {
        QCOMPARE(mBoxes.size(), 1);
        QCOMPARE(mBoxes.at(0).text, QString("Are you sure you want to delete this group 'Hall' ?"));
    }
    // Both groups survive, since the rename dialog was rejected and the deletion was answered with
    // false.
    QVERIFY(mTree->findGroupItem("Hall") && mTree->findGroupItem("Stage"));
}

// Renaming in the line itself has the same rules as the dialog. After a refusal the editor stays
// open over the line and the old name stays below it, so the user can correct the text.
void TestProjectorTree::inlineRenameRefusesBadNames()
{
    load(kTwoGroups);
    QSignalSpy saved(mTree, &ProjectorTreeWidget::sigTreeSaved);
    QSignalSpy renamed(mTree, &ProjectorTreeWidget::sigGroupNameChanged);
    QTreeWidgetItem *hall = mTree->findGroupItem("Hall");
    mTree->on_treeWidget_itemDoubleClicked(hall, 0);
    QLineEdit *edit = mTree->inlineEditor();
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), 20);

    // One name for each kind of refusal: reserved, empty, with a comma, and taken by another
    // group. Each must give exactly one message, 4 in all.
    for (const QString &bad : {QString("FOUND"), QString(""), QString("A,B"), QString("Stage")}) {
        edit->setText(bad);
        mTree->slotFinishEdit();
        QCOMPARE(mTree->treeView()->itemWidget(hall, 0), edit); // stays open
        QCOMPARE(hall->text(0), QString("Hall"));
    }
    QCOMPARE(mBoxes.size(), 4);
    QCOMPARE(mBoxes.last().text, QString("Group already exist."));
    QCOMPARE(mBoxes.last().title, QString("Rename Failed"));

    edit->setText("Lobby");
    mTree->slotFinishEdit();
    QVERIFY(mTree->treeView()->itemWidget(hall, 0) == nullptr);
    QCOMPARE(hall->text(0), QString("Lobby"));
    QCOMPARE(renamed.count(), 1);
    // The rename signal is already there, but the file is saved by a deferred step that ends with
    // sigTreeSaved.
    QTRY_COMPARE(saved.count(), 1);
    QVERIFY(readFile(filePath()).contains("\nLobby,1,,,2,1\n"));
    QList<ProjectorEntry> entries;
    mTree->getGroupEntries("Lobby", entries);
    QCOMPARE(entries.size(), 2);

    // "Found" and a projector's own column 0 never open an editor.
    mTree->checkFoundGroup({"10.0.0.5"});
    mTree->on_treeWidget_itemDoubleClicked(mTree->findGroupItem("Found"), 0);
    mTree->on_treeWidget_itemDoubleClicked(mTree->findProjectorItem("192.168.0.31"), 0);
    QVERIFY(mTree->treeView()->itemWidget(mTree->findGroupItem("Found"), 0) == nullptr);
    QVERIFY(mTree->treeView()->itemWidget(mTree->findProjectorItem("192.168.0.31"), 0) == nullptr);
}

// A projector is renamed in column 2. The comma is refused because it would split the name into
// two fields of the file, and the same editor then takes the next text.
void TestProjectorTree::inlineRenameProjector()
{
    load(kTwoGroups);
    QSignalSpy renamed(mTree, &ProjectorTreeWidget::sigProjectorRenamed);
    QTreeWidgetItem *item = mTree->findProjectorItem("192.168.0.21");
    mTree->on_treeWidget_itemDoubleClicked(item, 2);
    QLineEdit *edit = mTree->inlineEditor();
    edit->setText("Left,Top");
    mTree->slotFinishEdit();
    QCOMPARE(mBoxes.size(), 1);
    QCOMPARE(item->text(2), QString("Left"));
    edit->setText("West");
    mTree->slotFinishEdit();
    QCOMPARE(item->text(2), QString("West"));
    QCOMPARE(renamed.count(), 1);
    QTRY_VERIFY(readFile(filePath()).contains(" ,1,192.168.0.21,West,0,0,7000,\n"));
    // The status row in the main window gets the new name through the host, also in a deferred
    // step.
    QTRY_VERIFY(mHost->calls.contains("showName 192.168.0.21 West"));
}

// Each successful drop changes the tree, saves the file and emits sigLayoutRenew once. The file is
// therefore read right after each drop, without waiting.
void TestProjectorTree::dragAndDropMovesProjector()
{
    load(kTwoGroups);
    mTree->checkFoundGroup({"10.0.0.5"});
    QSignalSpy renew(mTree, &ProjectorTreeWidget::sigLayoutRenew);
    MyTreeIP *view = mTree->treeView();

    // Onto another group: appended there, grid position dropped.
    QCOMPARE(dragTo(view, mTree->findProjectorItem("192.168.0.21"), mTree->findGroupItem("Stage")), 1);
    QCOMPARE(renew.count(), 1);
    QCOMPARE(childIPs(mTree->findGroupItem("Hall")), QStringList({"192.168.0.22"}));
    QCOMPARE(childIPs(mTree->findGroupItem("Stage")), QStringList({"192.168.0.31", "192.168.0.21"}));
    // Left had the cell 0,0 in Hall. That cell means nothing in Stage's grid, so its column and
    // row are now empty, while name and port move along.
    QCOMPARE(readFile(filePath()), kHeader
             + "Hall,1,,,2,1\n"
               " ,1,192.168.0.22,Right,1,0,23,\n"
               "Stage,1,,,1,1\n"
               " ,1,192.168.0.31,Center,0,0,7000,\n"
               " ,1,192.168.0.21,Left,,,7000,\n");
    QList<ProjectorEntry> entries;
    mTree->getGroupEntries("Stage", entries);
    QCOMPARE(entries.size(), 2);

    // Onto the upper part of a projector of the same group: takes its row,
    // position kept.
    QCOMPARE(dragTo(view, mTree->findProjectorItem("192.168.0.21"), mTree->findProjectorItem("192.168.0.31"), "upper"),
             1);
    QCOMPARE(childIPs(mTree->findGroupItem("Stage")), QStringList({"192.168.0.21", "192.168.0.31"}));

    // Into "Found": no longer saved; out of "Found" below a projector: saved
    // with that group, just after it.
    QCOMPARE(dragTo(view, mTree->findProjectorItem("192.168.0.22"), mTree->findGroupItem("Found")), 1);
    QCOMPARE(dragTo(view, mTree->findProjectorItem("10.0.0.5"), mTree->findProjectorItem("192.168.0.21"), "lower"), 1);
    QCOMPARE(childIPs(mTree->findGroupItem("Stage")), QStringList({"192.168.0.21", "10.0.0.5", "192.168.0.31"}));
    const QByteArray bytes = readFile(filePath());
    // "Found" is never saved, so a projector dragged into it disappears from the file although it
    // is still in the tree.
    QVERIFY(!bytes.contains("192.168.0.22"));
    // A projector from "Found" has no name and no cell, so its row holds only the address and port
    // 7000. Center keeps its 0,0 because it did not change its group.
    QVERIFY(bytes.endsWith(" ,1,192.168.0.21,Left,,,7000,\n ,1,10.0.0.5,,,,7000,\n ,1,192.168.0.31,Center,0,0,7000,\n"));

    // Groups are not moved.
    QCOMPARE(dragTo(view, mTree->findGroupItem("Hall"), mTree->findGroupItem("Stage")), 0);
    QCOMPARE(mTree->topLevelItemCount(), 3);
    // Four projector drops gave four signals. The attempt to drag a group gave none.
    QCOMPARE(renew.count(), 4);
}

// Takes the last projector out of Stage. The group stays in the tree and its row stays in the
// file, now with no projectors below it.
void TestProjectorTree::dropEventOnGroup()
{
    load(kTwoGroups);
    MyTreeIP *view = mTree->treeView();
    QCOMPARE(dragTo(view, mTree->findProjectorItem("192.168.0.31"), mTree->findGroupItem("Hall")), 1);
    QCOMPARE(childIPs(mTree->findGroupItem("Hall")).last(), QString("192.168.0.31"));
    QVERIFY(childIPs(mTree->findGroupItem("Stage")).isEmpty());
    QVERIFY(readFile(filePath()).endsWith("Stage,1,,,1,1\n"));
}

void TestProjectorTree::deleteGroupNeverTheLast()
{
    load(kHeader + "Hall,1,,,1,1\n ,1,192.168.0.21,Left,0,0,7000,\n");
    mTree->checkFoundGroup({"10.0.0.5"});
    QSignalSpy deleted(mTree, &ProjectorTreeWidget::sigGroupDeleted);
    // "Found" is in the tree too but does not count as a group here, so Hall is the last one and
    // is refused with a message, not a question.
    QVERIFY(!mTree->deleteGroup(mTree->findGroupItem("Hall")));
    QCOMPARE(mBoxes.size(), 1);
    QCOMPARE(mBoxes.at(0).title, QString("Delete Failed"));
    QCOMPARE(mBoxes.at(0).text, QString("Requires at least one group."));
    QVERIFY(!mTree->deleteGroup(mTree->findGroupItem("Found")));
    QCOMPARE(deleted.count(), 0);

    // With two saved groups, one can go; Cancel keeps it.
    mTree->addGroup();
    // Waits for the new group's own append, so that no earlier step can touch the file while the
    // deletion is being checked.
    QTRY_VERIFY(readFile(filePath()).contains("Group1,1,,,1,1"));
    mBoxes.clear();
    mAnswer = false;
    QVERIFY(!mTree->deleteGroup(mTree->findGroupItem("Hall")));
    QCOMPARE(mBoxes.size(), 1);
    QVERIFY(mBoxes.at(0).question);
    QCOMPARE(mBoxes.at(0).text, QString("Are you sure you want to delete this group 'Hall' ?"));
    QVERIFY(mTree->findGroupItem("Hall"));

    mAnswer = true;
    // These spies start only now, so they count what the one successful deletion causes.
    QSignalSpy clicked(mTree, &ProjectorTreeWidget::sigItemClicked);
    QSignalSpy renew(mTree, &ProjectorTreeWidget::sigLayoutRenew);
    QVERIFY(mTree->deleteGroup(mTree->findGroupItem("Hall")));
    QCOMPARE(deleted.count(), 1);
    QVERIFY(!mTree->findGroupItem("Hall"));
    // The whole log holds just this line: deleting the group makes the registry forget its
    // projector, and the refused attempts before it told the host nothing.
    QCOMPARE(mHost->calls, QStringList({"forgetProjector 192.168.0.21"}));
    QTRY_COMPARE(renew.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(readFile(filePath()), kHeader + "Group1,1,,,1,1\n");
    QList<ProjectorEntry> entries;
    mTree->getEntries(entries);
    QVERIFY(entries.isEmpty());
}

// A group line is turned down without a question, which is why the first box already belongs to
// the projector. Signal, registry and file follow the confirmed deletion.
void TestProjectorTree::deleteProjector()
{
    load(kTwoGroups);
    QSignalSpy deleted(mTree, &ProjectorTreeWidget::sigProjectorDeleted);
    QVERIFY(!mTree->deleteProjector(mTree->findGroupItem("Hall")));
    QVERIFY(mTree->deleteProjector(mTree->findProjectorItem("192.168.0.22")));
    QCOMPARE(mBoxes.at(0).text, QString("Are you sure you want to delete this projector '192.168.0.22' ?"));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0), QVariantList({"192.168.0.22", "Right"}));
    QTRY_VERIFY(mHost->calls.contains("forgetProjector 192.168.0.22"));
    QTRY_VERIFY(!readFile(filePath()).contains("192.168.0.22"));
    QList<ProjectorEntry> entries;
    mTree->getEntries(entries);
    QCOMPARE(entries.size(), 2);
}

void TestProjectorTree::foundGroupRebuilt()
{
    load(kTwoGroups);
    mTree->checkFoundGroup({"10.0.0.5", "192.168.0.21", "10.0.0.6"});
    QTreeWidgetItem *found = mTree->findGroupItem("Found");
    QVERIFY(found);
    QCOMPARE(found->text(1), QString("(temporary)"));
    QCOMPARE(childIPs(found), QStringList({"10.0.0.5", "10.0.0.6"})); // saved ones stay out
    // The 3 saved projectors plus the 2 new ones. The address that is saved already is not counted
    // twice.
    QCOMPARE(mTree->getProjectorCount(), 5);
    // "Found" is never offered for renaming or deleting.
    QCOMPARE(mTree->contextMenuFor(found)->objectName(), QString("groupMenu"));
    // contextMenuFor sets what is visible for the line it is given, so the menu has to be asked
    // for again before it is checked for another line.
    for (QAction *a : mTree->contextMenuFor(found)->actions())
        if (a->objectName() == "actionRenameGroup" || a->objectName() == "actionDelGroup")
            QVERIFY(!a->isVisible());
    for (QAction *a : mTree->contextMenuFor(mTree->findGroupItem("Hall"))->actions())
        if (a->objectName() == "actionRenameGroup" || a->objectName() == "actionDelGroup")
            QVERIFY(a->isVisible());
    QCOMPARE(mTree->contextMenuFor(found->child(0))->objectName(), QString("projMenu"));

    // The list passed is the complete one, so an address missing from it leaves the group. The
    // group is replaced and does not appear a second time.
    mTree->checkFoundGroup({"10.0.0.6"});
    QCOMPARE(mTree->topLevelItemCount(), 3);
    QCOMPARE(childIPs(mTree->findGroupItem("Found")), QStringList({"10.0.0.6"}));

    // "Found" is never written, and a reload drops it.
    QVERIFY(mTree->saveTree());
    // The group is in the tree during the save, yet the file is the same as the one loaded.
    QCOMPARE(readFile(filePath()), kTwoGroups);
    mTree->loadProjectorFile();
    QVERIFY(!mTree->findGroupItem("Found"));
    // Dropping the group on a reload also takes its projector's row out of the status list.
    QVERIFY(mHost->calls.contains("removeRow 10.0.0.6"));
}

void TestProjectorTree::foundGroupGrowsReplyByReply()
{
    // 99 discovery replies one after the other (one of them a saved
    // projector), then the same list again, then another order.
    load(kTwoGroups);
    QStringList ips;
    QStringList expected;
    QList<QTreeWidgetItem *> items;
    for (int i = 1; i <= 99; ++i) {
        // Reply 50 is an address that is already saved in Hall. It is in the list passed to the
        // tree but must not appear under "Found", so expected leaves it out.
        const QString ip = i == 50 ? QStringLiteral("192.168.0.22") : QStringLiteral("10.1.0.%1").arg(i);
        ips << ip;
        if (i != 50)
            expected << ip;
        // The whole list so far is passed every time, one address longer than before. The group
        // has to grow at its end instead of being built again.
        mTree->checkFoundGroup(ips);
        QTreeWidgetItem *found = mTree->findGroupItem("Found");
        QVERIFY(found);
        QCOMPARE(childIPs(found), expected);
        QVERIFY(found->isExpanded());
        // Items listed before stay the same items, with what was filled in.
        for (int c = 0; c < items.size(); ++c)
            QCOMPARE(found->child(c), items.at(c));
        // False for reply 50, which adds no line. Otherwise the new line is the one behind those
        // already known.
        if (items.size() < expected.size()) {
            QTreeWidgetItem *added = found->child(items.size());
            // A mark in the serial number column. Comparing pointers alone could be fooled by a
            // new item at a freed address, but the text would be gone.
            added->setText(4, QStringLiteral("serial ") + added->text(1));
            items << added;
        }
    }
    QCOMPARE(mTree->topLevelItemCount(), 3);
    // The 3 saved projectors and 98 found ones: 99 replies less the one that was saved already.
    QCOMPARE(mTree->getProjectorCount(), 3 + 98);
    mTree->checkFoundGroup(ips);
    QTreeWidgetItem *found = mTree->findGroupItem("Found");
    QCOMPARE(childIPs(found), expected);
    // Index 97 is the last of the 98 lines and belongs to reply 99. Its mark is still there, so
    // passing the same list again rebuilt nothing.
    QCOMPARE(found->child(97)->text(4), QStringLiteral("serial 10.1.0.99"));
    QCOMPARE(found->child(0)->text(0), QString());
    // A line of "Found" shows the state the registry holds: none yet, then
    // the one reported.
    QCOMPARE(found->child(0)->icon(0).pixmap(16).toImage(), ProjectorTreeWidget::statusIcon(6, 0).pixmap(16).toImage());
    mHost->registry.reportState(found->child(0)->text(1), QStringLiteral("2"));
    QCOMPARE(found->child(0)->icon(0).pixmap(16).toImage(), ProjectorTreeWidget::statusIcon(2, 0).pixmap(16).toImage());

    // Another order: the group lists that order, with fresh items.
    std::reverse(ips.begin(), ips.end());
    std::reverse(expected.begin(), expected.end());
    mTree->checkFoundGroup(ips);
    found = mTree->findGroupItem("Found");
    QCOMPARE(childIPs(found), expected);
    // The mark is gone because a changed order cannot be made by adding at the end, so the lines
    // are made anew.
    QCOMPARE(found->child(0)->text(4), QString());
    QCOMPARE(mTree->topLevelItemCount(), 3);
}

void TestProjectorTree::cleanUpFoundGroup()
{
    load(kTwoGroups);
    mTree->checkFoundGroup({"10.0.0.5", "10.0.0.6", "10.0.0.7"});
    QSignalSpy deleted(mTree, &ProjectorTreeWidget::sigProjectorDeleted);
    // Kept: a connected projector whose state is known; .6 is connected but
    // stopped answering, .5 is no longer connected.
    mHost->setCode("10.0.0.7", 2);
    mHost->setCode("10.0.0.5", 0);
    mTree->cleanUpFoundGroup({"10.0.0.6", "10.0.0.7"});
    QCOMPARE(childIPs(mTree->findGroupItem("Found")), QStringList({"10.0.0.7"}));
    QCOMPARE(deleted.count(), 2);
}

// Which signal follows depends on what was changed: a new name asks for the layout to be renewed,
// while a new port or address reports a saved tree.
void TestProjectorTree::editProjectorSignals()
{
    load(kTwoGroups);
    QSignalSpy saved(mTree, &ProjectorTreeWidget::sigTreeSaved);
    QSignalSpy renew(mTree, &ProjectorTreeWidget::sigLayoutRenew);
    QSignalSpy ipRenamed(mTree, &ProjectorTreeWidget::sigProjectorIPRenamed);
    QTreeWidgetItem *item = mTree->findProjectorItem("192.168.0.21");

    mTree->editProjector(item, "192.168.0.21", "West", 7000); // name only
    QTRY_COMPARE(renew.count(), 1);
    QCOMPARE(saved.count(), 0);

    mTree->editProjector(item, "192.168.0.21", "West", 23); // port only
    QTRY_COMPARE(saved.count(), 1);
    QCOMPARE(renew.count(), 1);

    mTree->editProjector(item, "192.168.0.40", "West", 23);
    QCOMPARE(ipRenamed.count(), 1);
    QTRY_COMPARE(saved.count(), 2);
    // The projector stays in Hall, so unlike a move to another group a changed address keeps the
    // cell 0,0.
    QVERIFY(readFile(filePath()).contains(" ,1,192.168.0.40,West,0,0,23,\n"));
    QVERIFY(mHost->calls.contains("changeAddress 192.168.0.21 192.168.0.40"));
    QList<ProjectorEntry> entries;
    mTree->getGroupEntries("Hall", entries);
    QCOMPARE(entries.at(0).ip, QString("192.168.0.40"));
    QCOMPARE(entries.at(0).port, 23);
    QCOMPARE(entries.at(0).name, QString("West"));
}

// A known state in the registry wins over the value of the reply: code 4 with value "0" still
// shows 4. Only with code 6 does the value decide, and an empty value leaves it at 6. Items other
// than "Projector Status" do not touch the icon.
void TestProjectorTree::refreshStatusIcons_data()
{
    QTest::addColumn<int>("code");      // what the command table yields
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("iconCode");  // -100: unchanged
    QTest::newRow("imaging") << 2 << "Projector Status" << "2" << 2;
    QTest::newRow("standby") << 0 << "Projector Status" << "0" << 0;
    QTest::newRow("error") << 4 << "Projector Status" << "4" << 4;
    QTest::newRow("error, reply says standby") << 4 << "Projector Status" << "0" << 4;
    QTest::newRow("offline, value 2") << 6 << "Projector Status" << "2" << 2;
    QTest::newRow("offline, empty value") << 6 << "Projector Status" << "" << 6;
    QTest::newRow("offline, value -1") << 6 << "Projector Status" << "-1" << -1;
    // Using -100 as the mark for "unchanged" keeps it apart from real results, as -1 is one of the
    // icon codes tested above.
    QTest::newRow("other item") << 2 << "Lamp1 Hours" << "2" << -100;
}

void TestProjectorTree::refreshStatusIcons()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, iconCode);
    load(kTwoGroups);
    QTreeWidgetItem *item = mTree->findProjectorItem("192.168.0.21");
    // Taken before the state is set, so that the row for another item compares with the icon as it
    // was after loading.
    const QImage before = iconImage(item->icon(0));
    mHost->setCode("192.168.0.21", code);
    mTree->refreshStatus("192.168.0.21", name, value);
    if (iconCode == -100)
        QCOMPARE(iconImage(item->icon(0)), before);
    else
        QCOMPARE(iconImage(item->icon(0)), iconImage(ProjectorTreeWidget::statusIcon(iconCode, 0)));
}

// What the registry is told of a projector shows on its line at once: its
// state and a model it reports.
void TestProjectorTree::followsTheRegistry()
{
    load(kTwoGroups);
    QTreeWidgetItem *item = mTree->findProjectorItem("192.168.0.21");
    // No refresh is called on the tree. Reporting to the registry alone has to redraw the line.
    mHost->registry.reportState("192.168.0.21", "2");
    QCOMPARE(iconImage(item->icon(0)), iconImage(ProjectorTreeWidget::statusIcon(2, 0)));
    mHost->registry.reportModel("192.168.0.21", "QW-5300");
    QCOMPARE(item->text(3), QStringLiteral("QW-5300"));
    // The neighbour's model stays empty: a report reaches only the lines with its address.
    QCOMPARE(mTree->findProjectorItem("192.168.0.22")->text(3), QString());
}

// Icons depend on the state and on the theme. After a change of theme each line must be redrawn
// with its own state, 2 for the one known and 6 for the one without any.
void TestProjectorTree::themeChangeRedrawsIcons()
{
    load(kTwoGroups);
    mHost->setCode("192.168.0.21", 2);
    QTreeWidgetItem *online = mTree->findProjectorItem("192.168.0.21");
    QTreeWidgetItem *offline = mTree->findProjectorItem("192.168.0.22");
    mTree->slotChangeTheme(1);
    QCOMPARE(iconImage(online->icon(0)), iconImage(ProjectorTreeWidget::statusIcon(2, 1)));
    QCOMPARE(iconImage(offline->icon(0)), iconImage(ProjectorTreeWidget::statusIcon(6, 1)));
    QCOMPARE(ProjectorTreeWidget::statusIconPath(3, 2), QString(":/images/network_yellow.png"));
    // Codes below zero have an image as well, so a path is returned for -3.
    QCOMPARE(ProjectorTreeWidget::statusIconPath(-3, 0), QString(":/images/network1_grey_bb.png"));
    QVERIFY(!ProjectorTreeWidget::statusIcon(4, 0).isNull());
}

// A probe's result moves the search's progress; the state a line shows is
// the registry's (discovery reports the probe's answer there), never the
// probe's own: a line does not show Imaging while the registry holds Error.
void TestProjectorTree::probeResults()
{
    load(kTwoGroups);
    // The arguments are the address, the result and the progress in percent. An address that is
    // not in the tree is ignored, its progress included.
    mTree->slotFoundIP("10.9.9.9", 2, 10); // not in the tree: nothing at all
    QVERIFY(mHost->calls.isEmpty());
    QTreeWidgetItem *item = mTree->findProjectorItem("192.168.0.21");
    const auto shows = [item](int code) { return iconImage(item->icon(0)) == iconImage(ProjectorTreeWidget::statusIcon(code, 0)); };
    // Result 0 means no answer, logged as "20 0". A later answer of 2 gives "30 1", since the host
    // is only told whether something was found.
    mTree->slotFoundIP("192.168.0.21", 0, 20); // no answer: only the progress
    QCOMPARE(mHost->calls, QStringList({"showSearchProgress 20 0"}));
    QVERIFY(shows(6));
    mHost->registry.reportState("192.168.0.21", "4");
    // The probe brings 2 while the registry holds 4, so the line has to stay with the error icon.
    mTree->slotFoundIP("192.168.0.21", 2, 30);
    QVERIFY(shows(4));
    QCOMPARE(mHost->calls.last(), QString("showSearchProgress 30 1"));
    mHost->registry.reportState("192.168.0.21", "2");
    QVERIFY(shows(2));
    // Clears the stored state. Redrawing for a new search must then show the unknown icon and not
    // the last one drawn.
    mHost->registry.setLastStatus("192.168.0.21", QString());
    mTree->clearIPtreeConnection();
    QVERIFY(shows(6));
}

// A line made or redrawn after the registry last reported its address (the
// list read again on an open, a search starting, "Found" made anew by a
// discovery reply) shows what the registry holds: its state, not one of its
// own (the registry will not report an unchanged Error again soon), its
// serial number and the MAC of its discovery reply (a list read again
// forgets the records of its projectors).
void TestProjectorTree::linesMadeAgainShowTheRegisteredState_data()
{
    // The second column names the way the line is made or redrawn: the list is loaded again, a
    // search clears the tree, or "Found" is built in a new order.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("made");
    QTest::newRow("error, list read again") << 4 << "reload";
    QTest::newRow("error, search starts") << 4 << "search";
    QTest::newRow("standby, list read again") << 0 << "reload";
    QTest::newRow("imaging, search starts") << 2 << "search";
    QTest::newRow("unknown, list read again") << 6 << "reload";
    QTest::newRow("error, found") << 4 << "found";
    QTest::newRow("standby, found") << 0 << "found";
    QTest::newRow("unknown, found") << 6 << "found";
}

void TestProjectorTree::linesMadeAgainShowTheRegisteredState()
{
    QFETCH(int, code);
    QFETCH(QString, made);
    load(kTwoGroups);
    // The "found" rows need an address that is not in the saved list, or it would never get a line
    // in that group.
    const QString ip = made == "found" ? "10.0.0.5" : "192.168.0.21";
    const QString mac = "02:53:49:00:00:05";
    if (made == "found")
        mTree->checkFoundGroup({ip});
    ProjectorNetInfo record;
    record.ip = ip;
    // Discovery records are kept by MAC, and the record carries the address. That is how the line
    // for this address gets its MAC.
    mHost->registry.recordDiscovery(mac, record);
    mHost->registry.reportState(ip, QString::number(code));
    mHost->registry.reportValue(ip, "OP SERIAL", "SN-5");
    // Nothing is reported after this point. What the line shows afterwards can only have been
    // fetched from the registry while it was made or redrawn.
    if (made == "reload")
        mTree->loadProjectorFile();
    else if (made == "search")
        mTree->clearIPtreeConnection();
    else
        mTree->checkFoundGroup({"10.0.0.6", ip}); // "Found" made anew, in another order
    QTreeWidgetItem *line = mTree->findProjectorItem(ip);
    QVERIFY(line);
    QCOMPARE(iconImage(line->icon(0)), iconImage(ProjectorTreeWidget::statusIcon(code, 0)));
    QCOMPARE(line->text(4), QString("SN-5"));
    // Loading the list again forgets the discovery records of its projectors, so the MAC is empty
    // there. State and serial number are kept in all three cases.
    QCOMPARE(line->text(5), made == "reload" ? QString() : mac);
    // The others know nothing yet.
    const QString other = made == "found" ? "10.0.0.6" : "192.168.0.22";
    QCOMPARE(iconImage(mTree->findProjectorItem(other)->icon(0)), iconImage(ProjectorTreeWidget::statusIcon(6, 0)));
    QCOMPARE(mTree->findProjectorItem(other)->text(4), QString());
}

// The serial number a projector reports, in the discovery reply's form or in
// the reply to the catalogue's query, reaches every line of it, in a saved
// group and in "Found".
void TestProjectorTree::serialNumberOfEitherReplyForm_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("key");
    QTest::newRow("saved, catalogue query") << "192.168.0.31" << "OP SERIAL";
    QTest::newRow("saved, discovery reply") << "192.168.0.31" << "OP SER.NO";
    QTest::newRow("found, catalogue query") << "10.0.0.5" << "OP SERIAL";
    QTest::newRow("found, discovery reply") << "10.0.0.5" << "OP SER.NO";
}

void TestProjectorTree::serialNumberOfEitherReplyForm()
{
    QFETCH(QString, ip);
    QFETCH(QString, key);
    load(kTwoGroups);
    // Made for the rows about saved projectors too, so both kinds of line are present whichever
    // address is tested.
    mTree->checkFoundGroup({"10.0.0.5"});
    mHost->registry.reportValue(ip, key, "SN-31");
    QCOMPARE(mTree->findProjectorItem(ip)->text(4), QString("SN-31"));
    // A reply without a number leaves the one shown.
    mHost->registry.reportValue(ip, key, QString());
    QCOMPARE(mTree->findProjectorItem(ip)->text(4), QString("SN-31"));
}

// With an empty project folder there is no list path. Loading leaves an empty tree without
// complaint, but saving fails and says so in a box.
void TestProjectorTree::noProjectNoFile()
{
    projectDir.clear();
    mTree->loadProjectorFile();
    QVERIFY(mTree->projectorFile().isEmpty());
    QCOMPARE(mTree->topLevelItemCount(), 0);
    QVERIFY(!mTree->saveTree());
    QCOMPARE(mBoxes.size(), 1);
}

void TestProjectorTree::projectorLimit()
{
    QByteArray bytes = kHeader + "Big,1,,,10,10\n";
    for (int i = 1; i <= 99; ++i)
        bytes += " ,1,10.0.0." + QByteArray::number(i) + ",P,,,7000,\n";
    bytes += " ,1,10.0.1.1,Extra,,,7000,\n";
    load(bytes);
    // The file lists 100 projectors. The one beyond the limit of 99 is not taken into the tree.
    QCOMPARE(mTree->getProjectorCount(), 99);
    QMenu *menu = mTree->contextMenuFor(mTree->findGroupItem("Big"));
    QVERIFY(menu);
    QAction *add = nullptr;
    for (QAction *a : menu->actions())
        if (a->objectName() == "actionAddProjector")
            add = a;
    // At 99 projectors the entry for adding another is switched off.
    QVERIFY(add && !add->isEnabled());

    // Deleting one projector makes room again.
    QVERIFY(mTree->deleteProjector(mTree->findProjectorItem("10.0.0.99")));
    // The entry is brought up to date when a menu is asked for, not when the projector is deleted.
    // The action is shared, so asking for a projector's menu also updates the one found in the
    // group's menu.
    mTree->contextMenuFor(mTree->findProjectorItem("10.0.0.1"));
    QVERIFY(add->isEnabled());
    // "Found" counts as well.
    mTree->checkFoundGroup({"10.0.2.1"});
    mTree->contextMenuFor(mTree->findProjectorItem("10.0.0.1"));
    // 98 saved and 1 found make 99 again, so the entry is off once more.
    QVERIFY(!add->isEnabled());
}

// A list that could not be read leaves an empty tree. Saving that tree would wipe the real file,
// so saving stays blocked until a load succeeds.
void TestProjectorTree::readFailureNeverOverwritten()
{
    // The list is a folder at load time, as if it could not be read.
    QVERIFY(QDir(mDir->path()).mkdir("Projectors.csv"));
    mTree->loadProjectorFile();
    QVERIFY(mTree->fileReadFailed());
    QCOMPARE(mTree->topLevelItemCount(), 0);

    // It becomes a readable file again; the empty tree must not replace it.
    QVERIFY(QDir(mDir->path()).rmdir("Projectors.csv"));
    writeFile(filePath(), kTwoGroups);
    // Gives the tree something to save and also queues an append of its own, which is waited for
    // further down.
    mTree->addGroup();
    QVERIFY(!mTree->saveTree());
    QCOMPARE(mBoxes.size(), 1);
    QCOMPARE(mBoxes.at(0).title, QString("Error"));
    QVERIFY(mBoxes.at(0).text.startsWith("Save failed\n" + filePath()));
    QSignalSpy saved(mTree, &ProjectorTreeWidget::sigTreeSaved);
    QVERIFY(!mTree->saveTreeAndNotify());
    // A refused save must not announce itself as saved.
    QCOMPARE(saved.count(), 0);
    QVERIFY(deferredStepsDone()); // the new group's own append
    // Checks only the beginning, because the append may add the new group behind the old text.
    // What must not happen is the loss of the old rows.
    QVERIFY(readFile(filePath()).startsWith(kTwoGroups));

    // A successful reload lifts the guard.
    mTree->loadProjectorFile();
    QVERIFY(!mTree->fileReadFailed());
    QVERIFY(mTree->saveTree());
}

void TestProjectorTree::readGroupSkipsOfflineProjectors()
{
    load(kTwoGroups);
    // One projector that is running and one in standby: only the first can be read from.
    mHost->setCode("192.168.0.21", 2);
    mHost->setCode("192.168.0.22", 0);
    mTree->setCurrentItem(mTree->findGroupItem("Hall"));

    mAnswer = false;
    QVERIFY(!mTree->slotReadGroup());
    QVERIFY(mHost->reads.isEmpty());
    // Names only the projector that would be left out, with its state. The answer is no here, so
    // no dialog is opened at all.
    QCOMPARE(mBoxes.at(0).text, QString("The projector is offline or standby.\nDo you want to continue anyway?"
                                         "\n\n192.168.0.22 (Standby)\n"));
    // One in Error is named so: it is no projector in standby.
    mHost->setCode("192.168.0.22", 4);
    mBoxes.clear();
    QVERIFY(!mTree->slotReadGroup());
    QVERIFY(mBoxes.at(0).text.endsWith(QStringLiteral("\n\n192.168.0.22 (Error)\n")));

    mAnswer = true;
    QVERIFY(mTree->slotReadGroup());
    // One dialog with one address: after a yes the group is read without the projector in Error.
    QCOMPARE(mHost->reads, QList<QStringList>({{"192.168.0.21"}}));
    // Polling is off while the dialog runs and is switched back on afterwards.
    QCOMPARE(mHost->pollDuringRead, QList<bool>({false}));
    QVERIFY(mHost->settings.statusPollEnabled()); // restored

    mHost->clearCodes();
    mBoxes.clear();
    // With no states known there is nobody left to write to, so the tree reports that and gives
    // up, although the handler would answer yes.
    QVERIFY(!mTree->slotWriteAllProjectors());
    QCOMPARE(mBoxes.at(0).text, QString("The operation was skipped because all projectors are offline or standby"));
    QVERIFY(mHost->writes.isEmpty());
}

void TestProjectorTree::layoutEditorFollowUp()
{
    load(kTwoGroups);
    mHost->setGroup("Hall");
    mHost->layout.saved = true;
    mHost->layout.rows = 2;
    mHost->layout.cols = 3;
    // A cell gives its row before its column: 1, 2 is row 1 and column 2. The second cell is empty
    // and has no projector.
    mHost->layout.cells = {LayoutCellInfo{"192.168.0.22", "Right", 1, 2}, LayoutCellInfo{}};
    QSignalSpy layoutSaved(mTree, &ProjectorTreeWidget::sigLayoutSaved);
    // The saved layout is announced within the click, and nothing else runs
    // inside it: an event queued while the editor was open (a reply, a
    // timer, another click) comes after it.
    enum { NotRun, InsideClick, AfterClick } queued = NotRun;
    bool inClick = false;
    mHost->duringEditor = [&] {
        // Queued while the editor is open, then notes whether it ran before or after
        // triggerEditLayout returned.
        QTimer::singleShot(0, mTree, [&] { queued = inClick ? InsideClick : AfterClick; });
    };
    inClick = true;
    mTree->triggerEditLayout();
    inClick = false;
    // Any handling of events inside the click would have set InsideClick. The signal for the saved
    // layout, on the other hand, has to be out already.
    QVERIFY(queued != InsideClick);
    QCOMPARE(layoutSaved.count(), 1);
    QTRY_COMPARE(queued, AfterClick);
    // The hook captures locals of this test and must not queue anything again when the editor is
    // opened a second time below.
    mHost->duringEditor = nullptr;
    QVERIFY(mHost->calls.contains("addLayoutProjectors Hall 2 3 2"));
    QTreeWidgetItem *hall = mTree->findGroupItem("Hall");
    QCOMPARE(hall->text(6), QString("3"));
    QCOMPARE(hall->text(7), QString("2"));
    QVERIFY(mTree->findProjectorItem("192.168.0.21")->text(6).isEmpty()); // not placed
    QVERIFY(mTree->findProjectorItem("192.168.0.21")->text(7).isEmpty());
    // Column 6 holds the grid column and column 7 the row, the reverse of their order in the cell.
    QCOMPARE(mTree->findProjectorItem("192.168.0.22")->text(6), QString("2"));
    QCOMPARE(mTree->findProjectorItem("192.168.0.22")->text(7), QString("1"));
    QList<ProjectorEntry> entries;
    mTree->getGroupEntries("Hall", entries);
    QCOMPARE(entries.at(1).col, 2);
    QCOMPARE(entries.at(1).row, 1);

    // Cancelled: the layout goes to the main window, the tree stays.
    mHost->layout.saved = false;
    // A value that would show on the group's line if the cancelled outcome were taken over. The
    // line must still say 3.
    mHost->layout.cols = 9;
    mTree->triggerEditLayout();
    QCOMPARE(layoutSaved.count(), 1);
    QCOMPARE(hall->text(6), QString("3"));
}

// Runs several edits one after the other and checks that a second tree reads the result and writes
// it back without a single byte of difference.
void TestProjectorTree::surviveRestartByteExactly()
{
    load(kTwoGroups);
    mTree->addProjector("Stage", "10.0.0.9", QString::fromUtf8("Bühne"), 23);
    QTreeWidgetItem *g = mTree->addGroup();
    // The projector's save writes the whole tree with the new group in it;
    // the group's own append that follows adds no second line of it.
    QVERIFY(deferredStepsDone());
    // The leading line feed makes sure that only a row starting with the name is counted.
    QCOMPARE(readFile(filePath()).count("\nGroup1,"), 1);
    mTree->renameGroup(g, "Lobby");
    QCOMPARE(dragTo(mTree->treeView(), mTree->findProjectorItem("192.168.0.22"), g), 1);
    QVERIFY(deferredStepsDone());
    // Taken after all deferred steps have run, so no late write can change the file while the
    // second tree uses it.
    const QByteArray first = readFile(filePath());

    // A second tree reads it back and writes the same bytes.
    FakeHost host;
    // Has a host and registry of its own and so knows only what the file says. It finds the file
    // through the same global project folder.
    ProjectorTreeWidget again(&host, &host.registry, &host, &host.settings);
    again.loadProjectorFile();
    QCOMPARE(again.getAllIPs(), mTree->getAllIPs());
    QVERIFY(again.saveTree());
    QCOMPARE(readFile(filePath()), first);
    QCOMPARE(first, kHeader
             + "Hall,1,,,2,1\n"
               " ,1,192.168.0.21,Left,0,0,7000,\n"
               "Stage,1,,,1,1\n"
               " ,1,192.168.0.31,Center,0,0,7000,\n"
               " ,1,10.0.0.9," + QString::fromUtf8("Bühne").toUtf8() + ",,,23,\n"
               "Lobby,1,,,1,1\n"
               " ,1,192.168.0.22,Right,,,23,\n");
}

// Widgets, icons and menus need a full QApplication, so this file cannot use the main without a
// GUI that the other projector tests have.
QTEST_MAIN(TestProjectorTree)
#include "tst_projectortree.moc"
