// What the window looks like as the user changes it: start-up splash,
// languages, font sizes, and the ribbon corner after a new search.
#include "discovery/ProjectorDiscovery.h"
#include "UserPath.h"

#include "mainwindow/StepTrace.h"
#include "layout/LayoutWidget.h"
#include "catalogue/cataloguelabels.h"
#include "status/StatusBarDelegate.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QSettings>
#include <QSplashScreen>
#include <QTableView>
#include <QTranslator>

using namespace UserPath;

namespace {

// The shipped translations are still empty; this one stands for a finished
// German translation of a few texts the window sets itself.
class GermanTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        static const QHash<QString, QString> texts{
            {QStringLiteral("Local IP Interface"), QStringLiteral("Lokale IP-Schnittstelle")},
            {QStringLiteral("IP Address"), QStringLiteral("IP-Adresse")},
            {QStringLiteral("Serial Number"), QStringLiteral("Seriennummer")},
        };
        return texts.value(QString::fromUtf8(source));
    }
};

QString cornerAddressText(MainWindow *w)
{
    for (QWidget *c : w->tabToolbar()->CornerWidgets())
        if (auto *b = qobject_cast<QToolButton *>(c))
            if (b->text().contains(QLatin1String(" : 127.")))
                return b->text();
    return {};
}

QString iniValue(const QString &key)
{
    QSettings ini(configIniPath(), QSettings::IniFormat);
    return ini.value(QStringLiteral("Default/") + key).toString();
}

QTableView *statusTable(MainWindow *w)
{
    return w->findChild<QTableView *>(QStringLiteral("tableViewStatus"));
}

// Picks `entry` from the menu of a corner button.
bool pickFromCornerMenu(MainWindow *w, const QString &button, const QString &entry)
{
    QToolButton *b = cornerButton(w, button);
    if (!b)
        return false;
    const auto pick = whenMenuOpens(entry);
    QTest::mouseClick(b, Qt::LeftButton);
    return pick->wait();
}

// The ribbon button of the action named `action` on page `page`, whatever
// language its text is in.
QToolButton *ribbonButtonOf(Session &s, int page, const char *action)
{
    QTabBar *bar = s.w->tabToolbar()->TabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    if (!QTest::qWaitFor([bar, page] { return bar->currentIndex() == page; }, 5000))
        return nullptr;
    for (QToolButton *b : s.w->tabToolbar()->findChildren<QToolButton *>())
        if (b->isVisible() && b->defaultAction() && b->defaultAction()->objectName() == QLatin1String(action))
            return b;
    return nullptr;
}

} // namespace

class tst_UserPathLooks : public QObject
{
    Q_OBJECT
private slots:
    void splashFollowsTheStartUpSearch();
    void languageChangeRetranslatesHeadersAndCorner();
    void fontSizeReachesTreeAndStatusNumbers();
    void newSearchSetsTheCornerAgain();
    void translatedTextsFitAtTheLargestFont_data();
    void translatedTextsFitAtTheLargestFont();
};

void tst_UserPathLooks::splashFollowsTheStartUpSearch()
{
    Session s;
    QVERIFY(s.start());
    QSplashScreen *splash = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *sp = qobject_cast<QSplashScreen *>(top))
            splash = sp;
    QVERIFY(splash);
    // The start-up probe of the listed projectors reports its progress there
    // (the probe runs from the event loop).
    QTRY_VERIFY2(QRegularExpression(QStringLiteral("^Searching : \\d+%\\n$")).match(splash->message()).hasMatch(),
                 qPrintable(splash->message()));
}

void tst_UserPathLooks::languageChangeRetranslatesHeadersAndCorner()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QTableView *table = statusTable(s.w.get());
    QVERIFY(table);
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IP Address"));

    GermanTexts german;
    QCoreApplication::installTranslator(&german);
    QVERIFY(pickFromCornerMenu(s.w.get(), QStringLiteral("btnLanguage"), QStringLiteral("Deutsch")));
    QTRY_COMPARE(iniValue(QStringLiteral("Language")), QStringLiteral("de_DE"));
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IP-Adresse"));
    QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Seriennummer"));
    QCOMPARE(cornerAddressText(s.w.get()), QStringLiteral("Lokale IP-Schnittstelle : 127.0.0.1"));
    // German is drawn in its own family.
    QVERIFY(s.w->styleSheet().contains(QLatin1String("'Inter'")));

    // Back to English: the source texts again.
    QCoreApplication::removeTranslator(&german);
    QVERIFY(pickFromCornerMenu(s.w.get(), QStringLiteral("btnLanguage"), QStringLiteral("English")));
    QTRY_COMPARE(iniValue(QStringLiteral("Language")), QStringLiteral("en_US"));
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IP Address"));
    QCOMPARE(cornerAddressText(s.w.get()), QStringLiteral("Local IP Interface : 127.0.0.1"));
}

void tst_UserPathLooks::fontSizeReachesTreeAndStatusNumbers()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    auto *delegate = qobject_cast<StatusBarDelegate *>(statusTable(s.w.get())->itemDelegate());
    QVERIFY(delegate);

    struct Step
    {
        const char *entry;
        int level;
        int general;
        int tree;
        int numbers;
    };
    for (const Step &step : {Step{"Large", 2, 18, 17, 15}, Step{"Small", 0, 14, 13, 11}, Step{"Normal", 1, 16, 15, 13}}) {
        QVERIFY2(pickFromCornerMenu(s.w.get(), QStringLiteral("btnFontSize"), QLatin1String(step.entry)), step.entry);
        QTRY_COMPARE(iniValue(QStringLiteral("FontSizeLevel")), QString::number(step.level));
        QVERIFY2(s.w->styleSheet().contains(QStringLiteral("font: %1px").arg(step.general)), step.entry);
        QTreeWidgetItem *projector = s.treeItem(QStringLiteral("127.0.0.2"));
        QVERIFY(projector);
        QCOMPARE(projector->font(1).pixelSize(), step.tree);
        QCOMPARE(delegate->mFontPixelSize, step.numbers);
    }
}

void tst_UserPathLooks::newSearchSetsTheCornerAgain()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    // The start-up search has ended: what follows comes from "Discover".
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching(), 20000);
    StepTrace::clear();
    const int before = s.probes();
    // "Discover" on a group, with the dialog's preset range (one address).
    whenDialogOpens([](QWidget *d) {
        if (QAbstractButton *ok = buttonByText(d, QStringLiteral("OK")))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    QVERIFY(s.treeMenu(QStringLiteral("Wall"), QStringLiteral("Discover")));
    QTRY_VERIFY_WITH_TIMEOUT(s.probes() > before, 15000);
    QTRY_VERIFY(StepTrace::entries().contains(QStringLiteral("MainWindow::retranslateRibbonLabels")));
    QCOMPARE(cornerAddressText(s.w.get()), QStringLiteral("Local IP Interface : 127.0.0.1"));
}

void tst_UserPathLooks::translatedTextsFitAtTheLargestFont_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP");
}

// The longest texts of a language at the largest font: the colour page's
// colour modes, the status table's captions and the layout editor's
// buttons, after the language and the font are switched as a user does
// (the colour page was shown before, in English).
void tst_UserPathLooks::translatedTextsFitAtTheLargestFont()
{
    QFETCH(QString, code);
    Session s;
    // A look by hand in another theme than the dark one (BEAMDESK_TEST_THEME=1 or 2).
    if (const QString theme = qEnvironmentVariable("BEAMDESK_TEST_THEME"); !theme.isEmpty())
        s.configLines << QStringLiteral("Theme=") + theme;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");

    // The colour page, first seen in English at the normal font.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(openAdjustTask(s, QStringLiteral("Color"), QStringLiteral("127.0.0.2")));
    auto *modes = s.w->findChild<ColorWidget *>()->findChild<QComboBox *>(QStringLiteral("comboboxColorMode"));
    QVERIFY(modes);
    QTRY_VERIFY(modes->isVisible() && CatalogueLabels::findLabel(modes, QStringLiteral("Manual Color Matching")) >= 0);

    const auto pick = whenMenuOpens([code](QAction *a) { return a->data().toString() == code; });
    QTest::mouseClick(cornerButton(s.w.get(), QStringLiteral("btnLanguage")), Qt::LeftButton);
    QVERIFY(pick->wait());
    QTRY_COMPARE(iniValue(QStringLiteral("Language")), code);
    putFontSizeInForce(s.w.get(), 2);
    QTRY_COMPARE(iniValue(QStringLiteral("FontSizeLevel")), QStringLiteral("2"));
    keepLookSize(s.w.get());
    settleLayout();

    QStringList faults;

    // The colour modes, each as the box shows it when chosen, in every
    // theme; the box lies whole inside the dock that shows it.
    QToolButton *colourTask = ribbonButtonOf(s, 1, "actionColor");
    QVERIFY(colourTask && colourTask->isEnabled());
    QTest::mouseClick(colourTask, Qt::LeftButton);
    QTRY_VERIFY(modes->isVisible());
    QDockWidget *dock = nullptr;
    for (QWidget *p = modes->parentWidget(); p && !dock; p = p->parentWidget())
        dock = qobject_cast<QDockWidget *>(p);
    QVERIFY(dock);
    const int startTheme = s.w->settings().theme();
    const QList<int> themes{0, 1, 2, startTheme};
    for (int i = 0; i < themes.size(); ++i) {
        const int theme = themes.at(i);
        putThemeInForce(s.w.get(), theme);
        settleLayout();
        QStringList found;
        const auto fits = [&] {
            keepLookSize(s.w.get());
            found = LookChecks::clippedComboEntries(modes) + LookChecks::overflows(dock);
            const QRect inDock(modes->mapTo(dock, QPoint(0, 0)), modes->size());
            if (!shownWhole(modes) || !dock->rect().contains(inDock))
                found << QStringLiteral("the colour modes (%1,%2 %3x%4) are cut off by the dock (%5x%6)")
                             .arg(inDock.x())
                             .arg(inDock.y())
                             .arg(inDock.width())
                             .arg(inDock.height())
                             .arg(dock->width())
                             .arg(dock->height());
            if (!shownWhole(dock))
                found << QStringLiteral("the dock is cut off by the window");
            return found.isEmpty();
        };
        QTest::qWaitFor(fits, 5000);
        for (const QString &f : qAsConst(found))
            faults << QStringLiteral("theme %1: ").arg(theme) + f;
        if (!shots.isEmpty() && i < 3)
            s.w->grab().save(QStringLiteral("%1/colour-%2-theme%3.png").arg(shots, code).arg(theme));
    }

    // The status table's captions (the monitor page).
    QToolButton *monitor = ribbonButtonOf(s, 0, "actionMonitor");
    QVERIFY(monitor);
    QTest::mouseClick(monitor, Qt::LeftButton);
    QTableView *table = statusTable(s.w.get());
    QTRY_VERIFY(table->isVisible());
    settleLayout();
    QStringList tableFaults;
    QTest::qWaitFor([&] { return (tableFaults = LookChecks::clippedTexts(table)).isEmpty(); }, 3000);
    faults += tableFaults;
    if (!shots.isEmpty())
        table->grab().save(shots + QStringLiteral("/status-") + code + QStringLiteral(".png"));

    // The layout editor's buttons.
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    auto *edit = s.w->layoutView()->findChild<QToolButton *>(QStringLiteral("toolButton_Edit"));
    QVERIFY(edit);
    QTRY_VERIFY(edit->isEnabled());
    QStringList editorFaults;
    bool looked = false;
    whenDialogOpens([&](QWidget *d) {
        settleLayout();
        QTest::qWaitFor([&] { return (editorFaults = LookChecks::clippedTexts(d)).isEmpty(); }, 3000);
        if (!shots.isEmpty())
            d->grab().save(shots + QStringLiteral("/editor-") + code + QStringLiteral(".png"));
        looked = true;
        if (auto *cancel = d->findChild<QPushButton *>(QStringLiteral("pushButtonCancel")))
            QTest::mouseClick(cancel, Qt::LeftButton);
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(looked, 10000);
    faults += editorFaults;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

QTEST_MAIN(tst_UserPathLooks)
#include "tst_userpath_looks.moc"
