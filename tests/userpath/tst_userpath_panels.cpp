// The docks of the main window as the user reaches them, looked at in the
// three themes at the normal, the largest and the smallest font size
// (lookInEveryTheme): the pages of the others panel with their table, the console and the
// common settings around it, and the panel dock's title through a language
// switch.
#include "UserPath.h"

#include "consolelog/ConsoleLog.h"
#include "settings/CommonSettingsWidget.h"
#include "others/OthersWidget.h"
#include "widgets/CToolBox.h"

#include <QDockWidget>

using namespace UserPath;

namespace {

const QStringList kFour = fourProjectors();

QString joined(const QStringList &faults)
{
    return listFaults(faults);
}

QDockWidget *dock(MainWindow *w, const QString &objectName)
{
    return w->findChild<QDockWidget *>(objectName);
}

} // namespace

class tst_UserPathPanels : public QObject
{
    Q_OBJECT
private slots:
    void othersPages();
    void consoleDockAndCommonSettings();
    void languageSwitchKeepsTheTaskTitle();
};

void tst_UserPathPanels::othersPages()
{
    Session s;
    QVERIFY(s.start(kFour, fourList()));
    QVERIFY(s.waitConnected(4));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Common")));
    auto *panel = s.w->findChild<OthersWidget *>();
    QVERIFY(panel);
    const PanelReads reads(panel);
    QTRY_VERIFY(panel->isVisible());
    // The pages show the projector's values.
    QVERIFY(reads.wait(QStringLiteral("127.0.0.2")));
    QStringList faults;
    QToolBox *box = panel->toolBox();
    for (int i = 0; i < box->count(); ++i) {
        const QString title = box->itemText(i);
        QAbstractButton *page = buttonByText(panel, title);
        QVERIFY2(page, qPrintable(title));
        QTest::mouseClick(page, Qt::LeftButton);
        QTRY_VERIFY(box->currentIndex() == i && box->currentWidget()->isVisible());
        faults += lookInEveryTheme(s.w.get(), QStringLiteral("others-%1").arg(i));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
}

void tst_UserPathPanels::consoleDockAndCommonSettings()
{
    Session s;
    QVERIFY(s.start(kFour, fourList()));
    QVERIFY(s.waitConnected(4));
    // The click's status check and the common settings' reads leave their
    // lines in the console.
    auto *common = s.w->findChild<CommonSettingsWidget *>();
    QVERIFY(common);
    const PanelReads commonReads(common);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QVERIFY(commonReads.wait(QStringLiteral("127.0.0.2")));
    // View -> Console: the console with its lines.
    QVERIFY(s.clickRibbon(QStringLiteral("View"), QStringLiteral("Console")));
    QDockWidget *console = dock(s.w.get(), QStringLiteral("Console"));
    QTRY_VERIFY(console->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!s.consoleText().trimmed().isEmpty(), 10000);
    QStringList faults = lookInEveryTheme(s.w.get(), QStringLiteral("console"));

    // The console's lines stand out from its background in every theme:
    // the echo of a sent command and an ordinary line.
    auto *text = console->findChild<QPlainTextEdit *>(QStringLiteral("plainTextConsole"));
    QVERIFY(text);
    for (int theme = 0; theme < 3; ++theme) {
        putThemeInForce(s.w.get(), theme);
        // The new style reaches the console through posted events: the
        // check is repeated until it passes or the window has had its time
        // to settle, and what is left is reported.
        QStringList found;
        QElapsedTimer clock;
        clock.start();
        do {
            QTest::qWait(20); // polling step
            found.clear();
            const QColor back = text->palette().color(QPalette::Active, QPalette::Base);
            for (const QString &line : {QStringLiteral(">op status ?"), QStringLiteral("--- <END> ---")}) {
                const QColor colour = ConsoleLog::lineColour(line, theme);
                const double ratio = LookChecks::contrast(colour, back);
                if (ratio < 4.5)
                    found << QStringLiteral("console theme %1: \"%2\" %3 on %4 is %5:1")
                                 .arg(theme)
                                 .arg(line, colour.name(), back.name())
                                 .arg(ratio, 0, 'f', 2);
            }
        } while (!found.isEmpty() && clock.elapsed() < 5000);
        faults += found;
    }

    // Closed again, the common settings take their room back whole.
    console->close();
    QTRY_VERIFY(!console->isVisible());
    faults += lookInEveryTheme(s.w.get(), QStringLiteral("console-closed"));
    QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
}

// A language switch and back retitles the docks in the new language and
// keeps the task's own title on the panel dock.
void tst_UserPathPanels::languageSwitchKeepsTheTaskTitle()
{
    Session s;
    QVERIFY(s.start(kFour, fourList()));
    QVERIFY(s.waitConnected(4));
    putThemeInForce(s.w.get(), 2);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    QDockWidget *panelDock = dock(s.w.get(), QStringLiteral("Settings"));
    QTRY_COMPARE(panelDock->windowTitle(), QStringLiteral("Geometry"));
    // An entry of the language button's menu, as a click on it picks it.
    // Done once the window has retitled and retranslated (its change signal).
    auto pick = [&s](const QString &entry) {
        auto *b = s.w->findChild<QToolButton *>(QStringLiteral("btnLanguage"));
        for (QAction *a : b->menu()->actions()) {
            if (a->text() == entry && a->isEnabled()) {
                QSignalSpy changed(s.w.get(), &MainWindow::sigLanguageChanged);
                a->trigger();
                return changed.count() > 0 || changed.wait(10000);
            }
        }
        return false;
    };
    QVERIFY(pick(QStringLiteral("Deutsch")));
    QVERIFY(panelDock->isVisible());
    QVERIFY2(panelDock->windowTitle() != QLatin1String("Settings"), qPrintable(panelDock->windowTitle()));
    QVERIFY(pick(QStringLiteral("English")));
    QCOMPARE(panelDock->windowTitle(), QStringLiteral("Geometry"));
    // Back on the monitor view the panel dock is hidden; shown from "View"
    // it carries its own name.
    QVERIFY(s.openPage(QStringLiteral("Management")));
    QTRY_VERIFY(!panelDock->isVisible());
    QVERIFY(pick(QStringLiteral("Deutsch")));
    QVERIFY(pick(QStringLiteral("English")));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Lens")));
    QTRY_COMPARE(panelDock->windowTitle(), QStringLiteral("Lens"));
}

QTEST_MAIN(tst_UserPathPanels)
#include "tst_userpath_panels.moc"
