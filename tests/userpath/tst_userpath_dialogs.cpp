// Every built dialog and message box, opened as the user opens it, at the
// normal, the largest and the smallest font size, looked at in the three
// themes: nothing reaches past what the dialog shows, no text is cut, every
// text stands out
// (see lookAtWindows). With BEAMDESK_SCREENSHOT_DIR set, each look is also
// saved as a picture. Clicks that cannot do their work say why.
#include "discovery/ProjectorDiscovery.h"
#include "UserPath.h"
#include "../support/LoopbackWiredInterface.h"

#include "layout/LayoutWidget.h"
#include "project/ProjectMessages.h"
#include "project/SettingsRunDialog.h"
#include "others/OthersWidget.h"
#include "ribbon/TaskSwitcher.h"
#include "widgets/CMsgBox.h"

#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTableView>

using namespace UserPath;

// Takes the URLs the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

namespace {

std::function<bool(QWidget *)> isA(const char *className)
{
    return [className](QWidget *w) { return w->inherits(className); };
}

// A message box whose text holds `part`.
std::function<bool(QWidget *)> boxSaying(const QString &part)
{
    return [part](QWidget *w) {
        if (!qobject_cast<CMsgBox *>(w) && !qobject_cast<QMessageBox *>(w))
            return false;
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->text().contains(part))
                return true;
        return false;
    };
}

QString textOf(QWidget *w)
{
    QString all;
    for (QLabel *l : w->findChildren<QLabel *>())
        all += l->text() + QLatin1Char('\n');
    return all;
}

} // namespace

class tst_UserPathDialogs : public QObject
{
    Q_OBJECT
private slots:
    void projectDialogs();
    void configAndHelpDialogs();
    void networkSavedSearchesFromTheConfiguredAddress();
    void helpOpensTheShippedGuide();
    void treeDialogs();
    void saveAsReadsTheProjectors();
    void commandConsoleAndLayoutEditor();
};

// A click on a ribbon button.
std::function<void()> ribbonClick(Session &s, const QString &page, const QString &button)
{
    return [&s, page, button] { QVERIFY2(s.clickRibbon(page, button), qPrintable(button)); };
}

void tst_UserPathDialogs::projectDialogs()
{
    Session s;
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(2));
    // A project whose file is not a project, for the open-failure box.
    const QString broken = dataDir + QStringLiteral("/Project/Broken");
    QVERIFY(QDir().mkpath(broken));
    QFile file(broken + QStringLiteral("/Broken.bdk"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is no project <<<");
    file.close();

    // Opening the broken project: the program's box, 287 x 140, says so.
    const auto openBroken = [&s] {
        whenDialogOpensMatching(isA("DialogOpenProject"), [](QWidget *d) {
            auto *list = d->findChild<QListWidget *>();
            QList<QListWidgetItem *> items = list ? list->findItems(QStringLiteral("Broken.bdk"), Qt::MatchExactly)
                                                  : QList<QListWidgetItem *>();
            if (items.isEmpty()) {
                d->close();
                return;
            }
            list->scrollToItem(items.first());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
            if (QAbstractButton *ok = buttonByText(d, QStringLiteral("OK")))
                QTest::mouseClick(ok, Qt::LeftButton);
        });
        QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Open")));
    };
    QList<QSize> boxSizes;
    const QStringList faults = lookAtWindows(
        s.w.get(),
        {{QStringLiteral("new-project"), ribbonClick(s, QStringLiteral("Management"), QStringLiteral("New")),
          isA("DialogAddProject")},
         {QStringLiteral("open-project"), ribbonClick(s, QStringLiteral("Management"), QStringLiteral("Open")),
          isA("DialogOpenProject")},
         {QStringLiteral("save-as"), ribbonClick(s, QStringLiteral("Management"), QStringLiteral("Save as")),
          isA("DialogSaveasProject")},
         // "Refresh status": a notice that closes by itself.
         {QStringLiteral("refresh-notice"), ribbonClick(s, QStringLiteral("Management"), QStringLiteral("Refresh status")),
          boxSaying(QStringLiteral("Please wait"))},
         {QStringLiteral("invalid-project"), openBroken, boxSaying(QStringLiteral("Invalid file for Beamdesk project.")),
          [&boxSizes](QWidget *box) {
              boxSizes << box->size();
              return true;
          }}});
    // Asked for at 287 x 140 (it grows as far as its text and button need),
    // not at the 400 x 200 of the other boxes.
    QVERIFY(!boxSizes.isEmpty());
    QVERIFY2(boxSizes.first().width() < 400 && boxSizes.first().height() < 200,
             qPrintable(QStringLiteral("%1x%2").arg(boxSizes.first().width()).arg(boxSizes.first().height())));
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
}

void tst_UserPathDialogs::configAndHelpDialogs()
{
    Session s;
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(2));
    // The quiet update check after start-up (from 6 to 15 s after the first
    // show) answers an "OTA" click in the log only; this look is of a click
    // after it: past its end, and the quiet mode is off.
    QTRY_VERIFY_WITH_TIMEOUT(s.clock.elapsed() > 15500 && !s.w->silentUpdateCheck(), 60000);
    // Clicks that cannot do their work say why, in the window: the help
    // cannot be shown here (no viewer on this platform, or not installed),
    // no update server is configured.
    QStringList helpSaid;
    QStringList updateSaid;
    const auto remember = [](QStringList *said) {
        return [said](QWidget *box) {
            *said << textOf(box);
            return true;
        };
    };
    const QStringList faults = lookAtWindows(
        s.w.get(),
        {{QStringLiteral("users"), ribbonClick(s, QStringLiteral("Config"), QStringLiteral("Users")),
          isA("DialogUserConfig")},
         {QStringLiteral("network"), ribbonClick(s, QStringLiteral("Config"), QStringLiteral("Network")),
          isA("DialogNetworkConfig")},
         {QStringLiteral("about"), ribbonClick(s, QStringLiteral("Help"), QStringLiteral("About")), isA("About")},
         {QStringLiteral("contact"), ribbonClick(s, QStringLiteral("Help"), QStringLiteral("Contact Us")),
          boxSaying(QStringLiteral("Contact us with comments"))},
         {QStringLiteral("help-not-shown"), ribbonClick(s, QStringLiteral("Help"), QStringLiteral("Help")),
          boxSaying(QStringLiteral("help")), remember(&helpSaid)},
         {QStringLiteral("ota-none"), ribbonClick(s, QStringLiteral("Config"), QStringLiteral("OTA")),
          boxSaying(QStringLiteral("update server")), remember(&updateSaid)}});
    QVERIFY(!helpSaid.isEmpty() && !updateSaid.isEmpty());
    QVERIFY2(helpSaid.first().contains(appDir + QStringLiteral("/doc")), qPrintable(helpSaid.first()));
    QVERIFY2(updateSaid.first().contains(QLatin1String("No update server is configured")), qPrintable(updateSaid.first()));
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
}

// "Network" saved: the search that follows takes the saved local address,
// not the one the interfaces would offer (a wired one, on loopback, so
// that the probe stays on this machine).
void tst_UserPathDialogs::networkSavedSearchesFromTheConfiguredAddress()
{
    const LoopbackWiredInterface wired;
    Session s;
    QVERIFY(s.start({}));
    ProjectorDiscovery *discovery = s.w->discovery();
    QTRY_VERIFY_WITH_TIMEOUT(!discovery->isSearching(), 60000);
    QSignalSpy chosen(discovery, &ProjectorDiscovery::sigLocalAddressChosen);
    QString saved;
    whenDialogOpensMatching(isA("DialogNetworkConfig"), [&saved](QWidget *d) {
        auto *address = d->findChild<QComboBox *>(QStringLiteral("comboBoxLocalIP"));
        saved = address ? address->currentText() : QString();
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("pushButtonApply")), Qt::LeftButton);
    });
    QVERIFY(s.clickRibbon(QStringLiteral("Config"), QStringLiteral("Network")));
    QTRY_COMPARE_WITH_TIMEOUT(chosen.size(), 1, 30000);
    QVERIFY2(!saved.isEmpty() && saved != LoopbackWiredInterface::address(), qPrintable(saved));
    QCOMPARE(chosen.first().value(0).toString(), saved);
}

// The build ships the user guide and the release notes beside the program;
// "Help" opens the guide itself and About's "Release notes" link the notes,
// each a file that is there, and the guide covers every page and task of
// the ribbon.
void tst_UserPathDialogs::helpOpensTheShippedGuide()
{
    Session s;
    QVERIFY(s.start({}));
    // The program's folder as the build leaves it.
    const QDir shipped(QStringLiteral(BEAMDESK_BIN_DIR "/doc"));
    const QStringList documents = shipped.entryList({QStringLiteral("*.html")}, QDir::Files);
    QVERIFY2(!documents.isEmpty(), qPrintable(shipped.path()));
    QVERIFY(QDir().mkpath(appDir + QStringLiteral("/doc")));
    for (const QString &f : documents)
        QVERIFY(QFile::copy(shipped.filePath(f), appDir + QStringLiteral("/doc/") + f));

    // What the desktop is asked to open, caught where it would start a viewer.
    UrlCatcher desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    // No box says a document is missing.
    QStringList boxes;
    setProjectMessageHandler([&boxes](QWidget *, const ProjectMessage &m) {
        boxes << m.text;
        return int(QMessageBox::Ok);
    });
    QVERIFY(s.clickRibbon(QStringLiteral("Help"), QStringLiteral("Help")));
    QTRY_COMPARE(desktop.urls.size(), 1);
    setProjectMessageHandler({});
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
    const QUrl guideUrl = desktop.urls.first();
    QVERIFY2(guideUrl.isLocalFile() && QFileInfo(guideUrl.toLocalFile()).isFile(), qPrintable(guideUrl.toString()));
    QCOMPARE(QFileInfo(guideUrl.toLocalFile()).absolutePath(), QFileInfo(appDir + QStringLiteral("/doc")).absoluteFilePath());

    // About, its "Release notes" link clicked.
    QString aboutSaid;
    whenDialogOpensMatching(isA("About"), [&aboutSaid](QWidget *about) {
        auto *notes = about->findChild<QLabel *>(QStringLiteral("label_ReleaseNotes"));
        if (notes) {
            aboutSaid = notes->text();
            const QPoint onText(notes->contentsRect().left() + notes->fontMetrics().averageCharWidth() * 2,
                                notes->height() / 2);
            QTest::mouseClick(notes, Qt::LeftButton, {}, onText);
        }
        QTest::mouseClick(buttonByText(about, QStringLiteral("Ok")), Qt::LeftButton);
    });
    QVERIFY(s.clickRibbon(QStringLiteral("Help"), QStringLiteral("About")));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.urls.size(), 2, 10000);
    const QUrl notesUrl = desktop.urls.at(1);
    QVERIFY2(aboutSaid.contains(QLatin1String("Release notes")), qPrintable(aboutSaid));
    QVERIFY2(notesUrl.isLocalFile() && QFileInfo(notesUrl.toLocalFile()).isFile(), qPrintable(notesUrl.toString()));
    // Both are shipped: the build put them beside the program.
    for (const QUrl &url : qAsConst(desktop.urls))
        QVERIFY2(documents.contains(url.fileName()), qPrintable(url.fileName()));
    QFile notes(notesUrl.toLocalFile());
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(notes.readAll()).contains(QLatin1String("Release Notes")));

    // The guide names what the user meets: every page of the ribbon and
    // every button of the Adjust page, as the window shows them.
    QFile guide(guideUrl.toLocalFile());
    QVERIFY(guide.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(guide.readAll()).replace(QLatin1String("&amp;"), QLatin1String("&"));
    QVERIFY(text.contains(QLatin1String("<title>")));
    QStringList names;
    QTabBar *bar = s.w->tabToolbar()->TabBar();
    for (int i = 0; i < bar->count(); ++i)
        names << shown(bar->tabText(i));
    for (const char *task : {"actionPicture", "actionLens", "actionEdgeBlend", "actionGeometry2", "actionMasking",
                             "actionColor", "actionOthers", "actionCamera"})
        names << shown(s.w->ribbonAction(QLatin1String(task))->text());
    QCOMPARE(names.size(), bar->count() + 8);
    for (const QString &n : qAsConst(names))
        QVERIFY2(text.contains(QStringLiteral(">") + n + QStringLiteral("<")), qPrintable(n));
    for (const char *step : {"Found", "Add a Group", "Layout Editor", "Save & Close"})
        QVERIFY2(text.contains(QLatin1String(step)), step);
}

void tst_UserPathDialogs::treeDialogs()
{
    Session s;
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching(), 20000);
    auto menu = [&s](const QString &line, const QString &entry) {
        return [&s, line, entry] { QVERIFY2(s.treeMenu(line, entry), qPrintable(entry)); };
    };
    const QStringList faults = lookAtWindows(
        s.w.get(),
        {{QStringLiteral("rename-group"), menu(QStringLiteral("Wall"), QStringLiteral("Rename Group")),
          isA("DialogRenameGroup")},
         {QStringLiteral("add-projector"), menu(QStringLiteral("Wall"), QStringLiteral("Add a Projector")),
          isA("DialogAddProjector")},
         {QStringLiteral("discover"), menu(QStringLiteral("Wall"), QStringLiteral("Discover")),
          isA("DialogSearchProjector")},
         {QStringLiteral("edit-projector"), menu(QStringLiteral("127.0.0.2"), QStringLiteral("Edit Projector")),
          isA("DialogRenameProjector")}});
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
}

// Save as: the new project's notice, the question about the projectors in
// standby, then the read of the imaging one, which hangs up before it has
// answered everything: its row ends as failed, not as finished.
void tst_UserPathDialogs::saveAsReadsTheProjectors()
{
    // A fifth projector (of the short built-in table), imaging, that hangs up
    // after three answers: its status checks get through, a read of all its
    // settings does not.
    SimProcess hangsUp;
    QVERIFY(hangsUp.startNoTftp({QStringLiteral("--projector"), QStringLiteral("127.0.0.6,model=SIM-K1,state=2"),
                                 QStringLiteral("--close-after"), QStringLiteral("3")}));
    Session s;
    QByteArray list = fourList();
    list.replace("Wall,1,,,2,2", "Wall,1,,,3,2");
    list += " ,1,127.0.0.6,Extra,2,0,7000,\n";
    // The four others in standby: the read (which takes a while per
    // projector) is of the fifth alone.
    QStringList standby = fourProjectors();
    for (QString &p : standby)
        p.remove(QStringLiteral(",state=2"));
    QVERIFY(s.start(standby, list));
    QVERIFY(s.waitConnected(5));
    // The start-up search is over and every projector's state is known (the
    // question about those in standby depends on it).
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching(), 20000);
    for (int last = 2; last <= 6; ++last) {
        const QString ip = QStringLiteral("127.0.0.%1").arg(last);
        QTRY_COMPARE_WITH_TIMEOUT(s.w->registry()->statusCode(ip), last == 6 ? 2 : 0, 20000);
    }
    // The notice of the new project and the question about the projectors
    // in standby are looked at as they come; the question is answered with
    // "Ok": on with the imaging projectors.
    QStringList faults;
    int saved = 0;
    const auto saveAs = [&] {
        whenDialogOpensMatching(isA("DialogSaveasProject"), [&saved](QWidget *d) {
            if (QLineEdit *name = firstLineEdit(d))
                QTest::keyClicks(name, QStringLiteral("Looks%1").arg(++saved));
            if (QAbstractButton *ok = buttonByText(d, QStringLiteral("OK")))
                QTest::mouseClick(ok, Qt::LeftButton);
        });
        whenShown(boxSaying(QStringLiteral("The project is saved as file:")),
                  [&](QWidget *box) { faults += lookNow(s.w.get(), QStringLiteral("save-notice"), box); }, 30000);
        whenShown(boxSaying(QStringLiteral("offline or standby")),
                  [&](QWidget *box) {
                      faults += lookNow(s.w.get(), QStringLiteral("read-standby-question"), box);
                      if (QAbstractButton *ok = buttonByText(box, QStringLiteral("Ok")))
                          QTest::mouseClick(ok, Qt::LeftButton);
                  },
                  30000);
        QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Save as")));
    };
    QStringList rows;
    const auto finished = [&rows](QWidget *w) {
        auto *dialog = qobject_cast<SettingsRunDialog *>(w);
        if (!dialog || dialog->isRunning() || dialog->results().isEmpty())
            return false;
        rows.clear();
        for (QProgressBar *bar : dialog->findChildren<QProgressBar *>())
            rows << bar->text() + QLatin1Char('|') + bar->property("failed").toString();
        return true;
    };
    faults += lookAtWindows(s.w.get(), {{QStringLiteral("read-settings"), saveAs, isA("DialogReadProjector"), finished}});
    // The projector that hangs up: its row failed and says so.
    QVERIFY2(rows.join(QLatin1Char(' ')).contains(QLatin1String("Failed")), qPrintable(rows.join(' ')));
    QVERIFY2(rows.join(QLatin1Char(' ')).contains(QLatin1String("|true")), qPrintable(rows.join(' ')));
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
}

void tst_UserPathDialogs::commandConsoleAndLayoutEditor()
{
    Session s;
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));

    // The layout editor, from the calibration page's layout view.
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")));
    QWidget *edit = s.w->layoutView()->findChild<QWidget *>(QStringLiteral("toolButton_Edit"));
    QTRY_VERIFY(edit->isEnabled());
    QStringList faults = lookAtWindows(
        s.w.get(),
        {{QStringLiteral("layout-editor"), [edit] { QTest::mouseClick(edit, Qt::LeftButton); }, isA("LayoutEditor")}});
    // Leaving the calibration page asks first.
    whenDialogOpens([](QWidget *d) {
        if (QAbstractButton *yes = buttonByText(d, QStringLiteral("Yes")))
            QTest::mouseClick(yes, Qt::LeftButton);
    });
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Monitor")));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->taskSwitcher()->calibrationActive() && !QApplication::activeModalWidget(), 10000);

    // The command console: "Advanced" of the others panel's command page.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Common")));
    auto *panel = s.w->findChild<OthersWidget *>();
    QTRY_VERIFY(panel && panel->isVisible());
    QAbstractButton *page = buttonByText(panel, QStringLiteral("Projector Command Control"));
    QVERIFY(page);
    QTest::mouseClick(page, Qt::LeftButton);
    QAbstractButton *advanced = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((advanced = buttonByText(panel, QStringLiteral("Advanced"))) && advanced->isEnabled(), 10000);
    faults += lookAtWindows(s.w.get(), {{QStringLiteral("command-console"),
                                         [advanced] { QTest::mouseClick(advanced, Qt::LeftButton); },
                                         [](QWidget *w) {
                                             return w->findChild<QTableView *>(QStringLiteral("tableViewCmd")) != nullptr;
                                         }}});
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
}

QTEST_MAIN(tst_UserPathDialogs)
#include "tst_userpath_dialogs.moc"
