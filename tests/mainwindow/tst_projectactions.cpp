/*
 * Drives one real MainWindow through its project, settings and help actions and checks the files,
 * globals and signals that result. The folder globals point into a temporary directory, and
 * handlers installed before the window is built collect messages and opened URLs in lists instead
 * of showing them. A fresh ProjectHostStandIn for each test lets it replace host operations with
 * lambdas that count or log calls. Dialogs run modally inside the slot under test, so a test first
 * arms whenModal with the clicks to make and then calls the slot. The window, the globals and the
 * project files carry over from one test to the next.
 */
#include "common/DesktopUrl.h"
#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "../support/ProjectHostStandIn.h"
#include "project/Project.h"
#include "project/ProjectMessages.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/CMsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates, so the file holds exactly these bytes afterwards. QVERIFY returns from this helper
// only: on a failed open the test is marked failed, but the caller runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Runs f on the next modal dialog as soon as it is up.
void whenModal(std::function<void(QWidget *)> f)
{
    // A modal dialog blocks its caller in a nested event loop, so the check has to come from a
    // timer that this loop serves. Arm it before the call that opens the dialog.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before f runs, because f may itself spin the event loop and a further tick would
        // run it twice. deleteLater is used since this code is running inside the timer's own
        // signal.
        timer->stop();
        timer->deleteLater();
        f(modal);
    });
    timer->start();
}

// Finds a widget by object name at any depth. A missing one aborts the whole run through qFatal,
// so callers use the result without a null check.
template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("missing child %s", name);
    return c;
}

// Reads the setting back through a QSettings object of its own, so the tests see what was recorded
// in the configuration and not just the projectFile global.
QString lastProject()
{
    QSettings s(configDir + "/Config.ini", QSettings::IniFormat);
    return s.value("Default/LastProject").toString();
}

// A self-closing notice (the kit's box without buttons) shown over `window`.
CMsgBox *notice(QWidget *window, const QString &title)
{
    // The visibility check skips a box that has closed but still exists as a child of the window.
    // Null therefore means that no such notice is on screen, which is what the tests wait for.
    for (CMsgBox *box : window->findChildren<CMsgBox *>()) {
        if (box->windowTitle() == title && box->isVisible())
            return box;
    }
    return nullptr;
}

// Needs a non-null box, so callers verify it first. A box without the text label gives an empty
// string.
QString noticeText(CMsgBox *box)
{
    auto *label = box->findChild<QLabel *>("label_Text");
    return label ? label->text() : QString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init before and cleanup
// after each test. All of them share mWindow, so a test sets up the current project and the
// connected list it depends on.
class TestProjectActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setCurrentProjectRecordsEverywhere();
    void createProjectMakesFileAndList();
    void openProjectFileResults();
    void newProjectFromDialog();
    void saveAsRightAfterNewKeepsTheCopy();
    void openProjectFromDialogWritesLater();
    void openCancelledChangesNothing();
    void saveWithoutProjectIsSaveAs();
    void saveReadsProjectorsWithPollingOff();
    void saveAsMakesNewCurrentProject();
    void refreshStatusStaggersAddresses();
    void usersDialogRereadsSettings();
    void networkDialogRestartsSearchWhenAccepted();
    void networkDialogCancelled();
    void helpContactAboutAndUpdate();

private:
    // Makes a project on disk without making it current, and returns the path of its file.
    QString makeProject(const QString &name, const QByteArray &projectors = QByteArray());

    QTemporaryDir mTemp;
    MainWindow *mWindow = nullptr;
    // Holds the replaceable host operations in its played member. It is rebuilt for every test, so
    // no lambda that refers to a finished test's locals is left installed.
    std::unique_ptr<ProjectHostStandIn> mHost;
    QList<ProjectMessage> mMessages;
    QList<QUrl> mOpened;
    // What the desktop URL handler answers: false plays a desktop that has no program for the
    // file.
    bool mDesktopOpens = true;
    // The window's status poll switch, on before each test.
    bool polling() const { return mWindow->settings().statusPollEnabled(); }
};

void TestProjectActions::initTestCase()
{
    QVERIFY(mTemp.isValid());
    // The two names decide where a QSettings made without arguments stores its values, such as the
    // one in openProjectFileResults.
    QCoreApplication::setOrganizationName("Corvane");
    QCoreApplication::setApplicationName("Beamdesk");
    // Acts only on QSettings objects made later, so it comes before the window. Where Qt honours a
    // path for the native format, the user's own settings stay out of the test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mTemp.path() + "/native");
    // The folder globals have to be set, and the folders made, before MainWindow is constructed
    // further down.
    appDir = mTemp.path() + "/app";
    dataDir = mTemp.path() + "/data";
    logDir = mTemp.path() + "/log";
    configDir = mTemp.path() + "/config";
    for (const QString &d : {appDir, dataDir, logDir, configDir})
        QVERIFY(QDir().mkpath(d));
    // A list with only its header line: a project that takes its list from here starts without
    // groups or projectors.
    writeFile(appDir + "/Projectors.csv", "Group, Select, IP, Name, Col, Row, Port, Model\n");
    // No quiet update check after start-up: it would make the clicks of a
    // slow run quiet too.
    writeFile(configDir + "/Config.ini", "[Default]\nOTA_OnStartup=false\n");
    // Every message is recorded and answered with Ok at once. Nothing modal appears for it, so
    // whenModal only has to deal with real dialogs.
    setProjectMessageHandler([this](QWidget *, const ProjectMessage &m) {
        mMessages << m;
        return int(QMessageBox::Ok);
    });
    // The URL is recorded whatever the answer, so a refused open also counts in mOpened.
    setDesktopUrlHandler([this](const QUrl &url) {
        mOpened << url;
        return mDesktopOpens;
    });
    mWindow = new MainWindow;
}

void TestProjectActions::init()
{
    mMessages.clear();
    mOpened.clear();
    mDesktopOpens = true;
    mHost.reset();
    mHost = std::make_unique<ProjectHostStandIn>(mWindow, true);
    mWindow->settings().setStatusPollEnabled(true);
}

void TestProjectActions::cleanup()
{
    // Waits for a dialog that is still closing; otherwise the next test's whenModal could catch it
    // in place of its own.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

QString TestProjectActions::makeProject(const QString &name, const QByteArray &projectors)
{
    // The folder comes first, since the project file is written inside it.
    Project::createProjectFolder(name);
    const QString path = Project::projectFilePathFor(name);
    Project::createProjectFile(path);
    // An empty argument leaves the project's list alone; otherwise these bytes replace it.
    if (!projectors.isEmpty())
        writeFile(QFileInfo(path).path() + "/Projectors.csv", projectors);
    return path;
}

void TestProjectActions::setCurrentProjectRecordsEverywhere()
{
    // No file is made at this path: recording a current project works from the path alone. The
    // project folder is the file's folder, and the label shows only the file name.
    const QString path = dataDir + "/Project/One/One.bdk";
    mWindow->setCurrentProject(path);
    QCOMPARE(projectFile, path);
    QCOMPARE(projectFile, path);
    QCOMPARE(projectDir, dataDir + "/Project/One");
    QCOMPARE(lastProject(), path);
    QCOMPARE(mWindow->findChild<QLabel *>("label_ProjectFile")->text(), QStringLiteral("One.bdk"));
}

void TestProjectActions::createProjectMakesFileAndList()
{
    Project::createProjectFolder("Untitled");
    const QString path = Project::projectFilePathFor("Untitled");
    QVERIFY(mWindow->createProject(path));
    QVERIFY(QFile::exists(path));
    // The new project starts with a byte for byte copy of the application folder's list, put in
    // the folder that projectDir now names.
    QCOMPARE(readAll(projectDir + "/Projectors.csv"), readAll(appDir + "/Projectors.csv"));
    QCOMPARE(lastProject(), path);
}

void TestProjectActions::openProjectFileResults()
{
    const QString good = makeProject("Good");
    const QString bad = dataDir + "/notxml.bdk";
    writeFile(bad, "this is not XML");
    // A known good project is current first, so each failed open below can be shown to leave it in
    // place.
    mWindow->setCurrentProject(good);
    QSignalSpy loaded(mWindow, &MainWindow::sigProjectLoaded);

    QVERIFY(!mWindow->openProjectFile(bad));
    QCOMPARE(mMessages.size(), 1);
    QCOMPARE(mMessages.last().title, QStringLiteral("Error"));
    QCOMPARE(mMessages.last().text, QStringLiteral("Invalid file for Beamdesk project."));
    QCOMPARE(lastProject(), good);
    QCOMPARE(projectFile, good);
    QCOMPARE(loaded.count(), 0);
    // The path of the file last tried is remembered even though the open failed. The value is the
    // full file path.
    QSettings native;
    QCOMPARE(native.value("defaultBDK_Dir").toString(), QFileInfo(bad).absoluteFilePath());

    QVERIFY(!mWindow->openProjectFile(dataDir + "/missing.bdk"));
    QCOMPARE(mMessages.last().title, QStringLiteral("Open Beamdesk Project file"));
    QCOMPARE(mMessages.last().text, QStringLiteral("Open file fail."));
    QCOMPARE(projectFile, good);

    // Well-formed but nested far too deep for the project store.
    const QString deep = dataDir + "/deep.bdk";
    // Each run of three x becomes an opening tag and each run of four a closing one. 36000 and
    // 48000 characters thus give 12000 of each, a balanced document nested 12000 elements deep.
    writeFile(deep, "<Beamdesk>" + QByteArray(12000 * 3, 'x').replace("xxx", "<a>")
                        + QByteArray(12000 * 4, 'x').replace("xxxx", "</a>") + "</Beamdesk>");
    QVERIFY(!mWindow->openProjectFile(deep));
    QCOMPARE(mMessages.last().text, QStringLiteral("Invalid file for Beamdesk project."));
    QCOMPARE(projectFile, good);

    const QString other = makeProject("Other");
    QVERIFY(mWindow->openProjectFile(other));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(projectFile, other);
    QCOMPARE(lastProject(), other);
    // One message for each of the three failed opens and none for the good one.
    QCOMPARE(mMessages.size(), 3);
}

void TestProjectActions::newProjectFromDialog()
{
    QSignalSpy opened(mWindow, &MainWindow::sigOpenProject_clicked);
    QList<bool> pollingSeen; // in the dialog, at the open
    connect(mWindow, &MainWindow::sigOpenProject_clicked, this, [&] { pollingSeen << polling(); });
    // The dialog runs inside slotNewProject, so the locals captured by reference are still alive
    // when this is called.
    whenModal([&](QWidget *dialog) {
        pollingSeen << polling();
        QTest::keyClicks(child<QLineEdit>(dialog, "lineeditName"), "Alpha");
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
    });
    mWindow->slotNewProject();
    const QString path = dataDir + "/Project/Alpha/Alpha.bdk";
    QCOMPARE(projectFile, path);
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::exists(dataDir + "/Project/Alpha/Projectors.csv"));
    QCOMPARE(opened.count(), 0); // the project is opened 300 ms later
    QTRY_COMPARE(opened.count(), 1);
    // The lambda refers to a local list, while the window and this object both outlive the test. A
    // later open would write into a dead variable if the connection stayed.
    disconnect(mWindow, &MainWindow::sigOpenProject_clicked, this, nullptr);
    // The first value was taken in the dialog, the second at the deferred open: making a new
    // project does not pause polling at either point.
    QCOMPARE(pollingSeen, (QList<bool>{true, true}));
    QVERIFY(polling());
    QCOMPARE(lastProject(), path);
}

void TestProjectActions::saveAsRightAfterNewKeepsTheCopy()
{
    // The new project opens a moment after its dialog; a project saved under
    // another name before that stays the current one.
    QSignalSpy opened(mWindow, &MainWindow::sigOpenProject_clicked);
    whenModal([](QWidget *dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, "lineeditName"), "Fresh");
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
    });
    mWindow->slotNewProject();
    // The new project is already current here, though its deferred open is still pending. The save
    // below has to overtake that open.
    QCOMPARE(projectFile, dataDir + "/Project/Fresh/Fresh.bdk");
    whenModal([](QWidget *dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, "lineeditName"), "FreshCopy");
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
    });
    int reads = 0;
    mHost->played.readAllProjectors = [&reads] { ++reads; };
    QVERIFY(mWindow->slotSaveAsProject());
    const QString copy = dataDir + "/Project/FreshCopy/FreshCopy.bdk";
    QCOMPARE(projectFile, copy);
    // A timer started now runs after the deferred open was due (a coarse
    // 300 ms timer fires at most 5 % late).
    bool past = false;
    // 300 * 11 / 10 + 20 is 350 ms. The deferred open, started earlier, would be due by 315 ms at
    // the latest, so once this fires it has had its chance.
    QTimer::singleShot(300 * 11 / 10 + 20, Qt::PreciseTimer, this, [&past] { past = true; });
    QTRY_VERIFY(past);
    QCOMPARE(projectFile, copy);
    QCOMPARE(lastProject(), copy);
    // No signal at all: the pending open was dropped and did not run for the copy either.
    QCOMPARE(opened.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!notice(mWindow, "Save"), 15000);
    // The read into the copy follows the notice.
    QTRY_COMPARE(reads, 1);
}

void TestProjectActions::openProjectFromDialogWritesLater()
{
    const QString path = makeProject("Beta");
    mWindow->setCurrentProject(makeProject("Current"));
    int writes = 0;
    // Stays at -1 until the write happens, a value that would fail the lower bound checked at the
    // end.
    qint64 writtenAfterMs = -1;
    QElapsedTimer sinceOpen;
    // Starts with the value that fails the check, so a signal that never comes cannot pass for a
    // paused poll. The tests below use the same pattern.
    bool pollingDuringOpen = true;
    mHost->played.writeAllProjectors = [&] {
        ++writes;
        writtenAfterMs = sinceOpen.elapsed();
    };
    QSignalSpy opened(mWindow, &MainWindow::sigOpenProject_clicked);
    connect(mWindow, &MainWindow::sigOpenProject_clicked, this, [&] { pollingDuringOpen = polling(); });
    whenModal([path](QWidget *dialog) {
        auto *list = child<QListWidget>(dialog, "listWidget_Project");
        for (int i = 0; i < list->count(); ++i) {
            // The row is found by the path stored with the item and not by position, as projects
            // made by earlier tests lie in the same data folder.
            if (list->item(i)->data(Qt::UserRole).toString() == QFileInfo(path).absoluteFilePath()) {
                list->setCurrentRow(i);
                // List items are not widgets, so the click goes to the viewport at the centre of
                // the item's rectangle.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(i)).center());
            }
        }
        child<QCheckBox>(dialog, "checkBox_Write")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
    });
    // Started before the dialog opens, so the measured time also includes the time spent in it.
    sinceOpen.start();
    mWindow->slotOpenProject();
    QCOMPARE(projectFile, QFileInfo(path).absoluteFilePath());
    // Opening from the dialog is finished when the slot returns, unlike a new project, which opens
    // later. Only the write to the projectors is put off.
    QCOMPARE(opened.count(), 1);
    QVERIFY(!pollingDuringOpen);
    QVERIFY(polling());
    QCOMPARE(writes, 0);
    QTRY_COMPARE_WITH_TIMEOUT(writes, 1, 15000);
    // Not before three seconds (a timer this long may run out up to 5 % early).
    QVERIFY2(writtenAfterMs >= 2800, qPrintable(QString::number(writtenAfterMs)));
    disconnect(mWindow, &MainWindow::sigOpenProject_clicked, this, nullptr);
}

void TestProjectActions::openCancelledChangesNothing()
{
    const QString current = makeProject("Stay");
    mWindow->setCurrentProject(current);
    bool pollingInDialog = false;
    whenModal([&](QWidget *dialog) {
        // The open dialog leaves polling on; the pause belongs to the open itself, which a cancel
        // never reaches.
        pollingInDialog = polling();
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonCancel"), Qt::LeftButton);
    });
    mWindow->slotOpenProject();
    QCOMPARE(projectFile, current);
    QVERIFY(pollingInDialog);
    QVERIFY(polling());
}

void TestProjectActions::saveWithoutProjectIsSaveAs()
{
    // With the global empty there is no current project, so a plain save has no file to go to and
    // has to ask for a name.
    projectFile.clear();
    int reads = 0;
    mHost->played.readAllProjectors = [&reads] { ++reads; };
    bool sawSaveAs = false;
    bool pollingInDialog = true;
    whenModal([&](QWidget *dialog) {
        sawSaveAs = dialog->objectName() == "DialogSaveasProject";
        pollingInDialog = polling();
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonCancel"), Qt::LeftButton);
    });
    QVERIFY(!mWindow->slotSaveProject());
    QVERIFY(sawSaveAs);
    // A cancelled save must not start reading from the projectors.
    QCOMPARE(reads, 0);
    QVERIFY(!pollingInDialog); // paused under the dialog
    QVERIFY(polling());        // on stays on
}

void TestProjectActions::saveReadsProjectorsWithPollingOff()
{
    mWindow->setCurrentProject(makeProject("Saved"));
    bool pollingDuringRead = true;
    // Sampled inside the read itself, since polling is back on by the time the slot returns.
    mHost->played.readAllProjectors = [&] { pollingDuringRead = polling(); };
    QVERIFY(mWindow->slotSaveProject());
    QVERIFY(!pollingDuringRead);
    QVERIFY(polling());
}

void TestProjectActions::saveAsMakesNewCurrentProject()
{
    // One group of one column and one row, with a single projector in it. Its address is the key
    // for the records saved below.
    const QByteArray list = "Group, Select, IP, Name, Col, Row, Port, Model\nHall,1,,,1,1\n ,1,127.0.0.2,A,0,0,7000,\n";
    const QString old = makeProject("Source", list);
    mWindow->setCurrentProject(old);
    // Records the open project holds: a setting, the projector's custom
    // warp memory and its mesh.
    QVERIFY(Project::saveAdjustSettings("127.0.0.2", {{"Picture", "Brightness", "42"}}));
    QVERIFY(Project::saveCustomWarpSlot({"127.0.0.2", 2}));
    SurfaceMeshInfo mesh;
    mesh.ip = "127.0.0.2";
    mesh.slot = 2;
    mesh.dctType = 1;
    // The mesh only has to be a record that can be found again in the copy.
    mesh.rows = mesh.columns = 5;
    mesh.dctHead = "CWF20270066000000000000000000007";
    QVERIFY(Project::saveSurfaceMesh(mesh));
    int reads = 0;
    mHost->played.readAllProjectors = [&reads] { ++reads; };
    whenModal([](QWidget *dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, "lineeditName"), "Gamma");
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
    });
    QVERIFY(mWindow->slotSaveAsProject());
    const QString path = dataDir + "/Project/Gamma/Gamma.bdk";
    QCOMPARE(projectFile, path);
    QCOMPARE(lastProject(), path);
    // The list comes from the open project and not from the application folder, whose list has
    // only a header.
    QCOMPARE(readAll(dataDir + "/Project/Gamma/Projectors.csv"), list);
    QDomDocument doc;
    QVERIFY(doc.setContent(readAll(path)));
    QCOMPARE(doc.documentElement().attribute("version"), QStringLiteral("1.0"));
    QVERIFY(!doc.documentElement().attribute("date").isEmpty());
    // The projectors are read into it once the notice that it was saved is
    // closed, not under it.
    QCOMPARE(reads, 0);
    // The new project keeps every record of the open one.
    QCOMPARE(Project::loadCustomWarpSlot("127.0.0.2"), 2);
    // These loads take no project path. Gamma is current by now, so the values have to be found
    // there.
    QCOMPARE(Project::loadAdjustSettings("127.0.0.2", {"Brightness"}).value("Brightness").value, QStringLiteral("42"));
    QCOMPARE(doc.elementsByTagName("SurfaceMesh").size(), 1);
    QCOMPARE(doc.elementsByTagName("DCT_Head").item(0).toElement().text(), mesh.dctHead);
    QVERIFY(polling());
    CMsgBox *box = notice(mWindow, "Save");
    QVERIFY(box);
    // The notice ends with the path of the new file on a line of its own.
    QVERIFY(noticeText(box).endsWith("\n" + path));
    QTRY_VERIFY_WITH_TIMEOUT(!notice(mWindow, "Save"), 8000); // closes itself
    QTRY_COMPARE(reads, 1);
    // Dropping the last part of the path gives the source project's folder. Its list must be
    // unchanged by the save.
    QCOMPARE(readAll(old.section('/', 0, -2) + "/Projectors.csv"), list);
}

void TestProjectActions::refreshStatusStaggersAddresses()
{
    QStringList refreshed;
    // Deliberately not in numerical order: the refreshes have to follow the connected list, and a
    // sorted run would give .2 before .3 and fail.
    mWindow->registry()->setConnected({"127.0.0.3", "127.0.0.2", "127.0.0.4"});
    mHost->played.refreshAddressStatus = [&refreshed](const QString &ip) { refreshed << ip; };
    mWindow->on_actionRefreshNetwork_triggered();
    // The slot only schedules the refreshes; none runs before it returns.
    QVERIFY(refreshed.isEmpty());
    CMsgBox *box = notice(mWindow, "Refresh all status");
    QVERIFY(box);
    QVERIFY(!box->isModal());
    QTRY_COMPARE_WITH_TIMEOUT(refreshed, (QStringList{"127.0.0.3", "127.0.0.2", "127.0.0.4"}), 15000);

    refreshed.clear();
    mWindow->registry()->setConnected({});
    mWindow->on_actionRefreshNetwork_triggered();
    // The first refresh would come 500 ms after the click, by its timer: a
    // bounded look past it.
    QTest::qWait(700);
    QVERIFY(refreshed.isEmpty());
}

void TestProjectActions::usersDialogRereadsSettings()
{
    // A known start value that differs from the 20 entered below, so that the first pass has a
    // change to report.
    mWindow->settings().setStatusPollMinutes(9);
    int rereads = 0;
    QList<int> intervals;
    QList<bool> searches; // with the configured address
    auto &h = mHost->played;
    // Plays the window's re-read by taking the poll interval from the file into the settings.
    // Without it the value written by the dialog would not reach the window.
    h.readIni = [&] {
        ++rereads;
        QSettings s(configDir + "/Config.ini", QSettings::IniFormat);
        mWindow->settings().setStatusPollMinutes(s.value("Default/StatusPoll", 9).toInt());
    };
    h.setStatusPollMinutes = [&intervals](int m) { intervals << m; };
    h.searchNetwork = [&searches](bool configured) { searches << configured; };

    whenModal([](QWidget *dialog) {
        child<QSpinBox>(dialog, "spinBox_StatusPoll")->setValue(20);
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonApply"), Qt::LeftButton);
    });
    mWindow->on_actionUsers_triggered();
    QCOMPARE(rereads, 1);
    QCOMPARE(intervals, QList<int>{20});
    // One search, asked for without the configured address.
    QCOMPARE(searches, QList<bool>{false});

    // Cancelled: re-read all the same, no new search, no interval change.
    whenModal([](QWidget *dialog) { QTest::mouseClick(child<QPushButton>(dialog, "pushButtonClose"), Qt::LeftButton); });
    mWindow->on_actionUsers_triggered();
    QCOMPARE(rereads, 2);
    // The list still holds only the first pass's 20: the file and the window agreed on that value
    // before the second dialog opened.
    QCOMPARE(intervals, QList<int>{20});
    QCOMPARE(searches.size(), 1);
}

void TestProjectActions::networkDialogRestartsSearchWhenAccepted()
{
    // Replaces the whole file, so the port field has a known value to start from.
    writeFile(configDir + "/Config.ini", "[Default]\nTcpPort=7000\n");
    QStringList events;
    auto &h = mHost->played;
    // The hooks append to one list, so comparing it checks the order of the calls as well as their
    // number.
    h.readIni = [&events] { events << "readIni"; };
    h.searchNetwork = [&](bool configured) { events << QStringLiteral("search configured=%1").arg(configured); };
    h.retranslateRibbonLabels = [&events] { events << "ribbon"; };
    whenModal([](QWidget *dialog) {
        auto *port = child<QLineEdit>(dialog, "lineEdit_TcpPort");
        // keyClicks adds to what the field holds; without the clear, 4352 would be typed into the
        // existing 7000.
        port->clear();
        QTest::keyClicks(port, "4352");
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonApply"), Qt::LeftButton);
    });
    mWindow->on_actionNetwork_triggered();
    QCOMPARE(events, (QStringList{"readIni", "search configured=1", "ribbon"}));
    QSettings s(configDir + "/Config.ini", QSettings::IniFormat);
    QCOMPARE(s.value("Default/TcpPort").toString(), QStringLiteral("4352"));
}

void TestProjectActions::networkDialogCancelled()
{
    QStringList events;
    auto &h = mHost->played;
    h.readIni = [&events] { events << "readIni"; };
    h.searchNetwork = [&](bool) { events << "search"; };
    whenModal([](QWidget *dialog) { QTest::mouseClick(child<QPushButton>(dialog, "pushButtonClose"), Qt::LeftButton); });
    mWindow->on_actionNetwork_triggered();
    // Settings are re-read after a cancel too, but no search starts. The ribbon hook is not set in
    // this test, so the list says nothing about it.
    QCOMPARE(events, QStringList{"readIni"});
}

void TestProjectActions::helpContactAboutAndUpdate()
{
    // Help: the user guide in the desktop's viewer; when it is missing or
    // nothing can show it, the user is told which and where.
    const QString doc = appDir + "/doc";
    const QString guide = doc + "/Beamdesk-User-Guide.html";
    // Start-up makes this folder, so it is removed to begin with nothing there at all.
    QDir(doc).removeRecursively();
    mWindow->on_actionHelp_triggered();
    QVERIFY(mOpened.isEmpty());
    QCOMPARE(mMessages.size(), 1);
    QCOMPARE(mMessages.last().title, QStringLiteral("Help"));
    QVERIFY2(mMessages.last().text.contains("is missing") && mMessages.last().text.contains(guide),
             qPrintable(mMessages.last().text));
    // The folder alone (start-up makes it) holds no guide either.
    QVERIFY(QDir().mkpath(doc));
    // Another HTML page in the folder must not be taken for the guide.
    writeFile(doc + "/index.html", "<html></html>");
    mWindow->on_actionHelp_triggered();
    QVERIFY(mOpened.isEmpty());
    QCOMPARE(mMessages.size(), 2);
    QVERIFY2(mMessages.last().text.contains("is missing"), qPrintable(mMessages.last().text));
    // Brings the count back to one, so the next message makes it two again.
    mMessages.removeLast();
    writeFile(guide, "<html></html>");
    mDesktopOpens = false;
    mWindow->on_actionHelp_triggered();
    // The open was tried and recorded, and then refused by the handler. That is why a message
    // follows although the guide exists.
    QCOMPARE(mOpened, QList<QUrl>{QUrl::fromLocalFile(guide)});
    QCOMPARE(mMessages.size(), 2);
    QVERIFY2(mMessages.last().text.contains("No program") && mMessages.last().text.contains(guide),
             qPrintable(mMessages.last().text));
    mDesktopOpens = true;
    mWindow->on_actionHelp_triggered();
    // The second open succeeds: one more URL and no further message.
    QCOMPARE(mOpened.size(), 2);
    QCOMPARE(mMessages.size(), 2);
    mMessages.clear();

    mWindow->on_actionContact_triggered();
    QCOMPARE(mMessages.size(), 1);
    QCOMPARE(mMessages.first().title, QStringLiteral("Contact us"));
    const QString text = mMessages.first().text;
    QVERIFY(text.startsWith("Contact us with comments, suggestions, and feedback <br>on how we can make things "
                            "better for our customers.<br><br>URL Link : <a href="));
    QCOMPARE(text.count("https://www.corvane.com"), 2);

    bool aboutShown = false;
    whenModal([&aboutShown](QWidget *dialog) {
        // The object name tells that the right dialog came up, not just some modal one.
        aboutShown = dialog->objectName() == "About";
        QTest::mouseClick(child<QPushButton>(dialog, "pushButton_Ok"), Qt::LeftButton);
    });
    mWindow->on_actionAbout_triggered();
    QVERIFY(aboutShown);

    // No updater: the click says that no update server is configured.
    mMessages.clear();
    mWindow->on_actionOTA_2_triggered();
    QCOMPARE(mMessages.size(), 1);
    QCOMPARE(mMessages.last().title, QStringLiteral("Online update"));
    QVERIFY2(mMessages.last().text.contains("No update server is configured"), qPrintable(mMessages.last().text));
    int updates = 0;
    // With a start function in place the same action calls it once.
    mHost->played.startUpdater = [&updates] { ++updates; };
    mWindow->on_actionOTA_2_triggered();
    QCOMPARE(updates, 1);
}

QTEST_MAIN(TestProjectActions)
#include "tst_projectactions.moc"
