// Every page of the window, every task panel with its views and the dialogs
// a user opens from them, at the largest font in one language
// (BEAMDESK_TEST_LANGUAGE), in the three themes: the dark and the light one
// switched live with the ribbon's theme button, the base style (which the
// button does not offer) from a start in it. A look fails on
// - a shown text that does not fit its widget (labels, buttons, check
//   boxes, combo-box entries as chosen, column captions, item-view cells
//   the view shortens),
// - a control given less room than it needs to be used (a short slider, a
//   switch drawn as a plain check box, a widget below its layout minimum),
// - a scroll bar where the window has the room to show all (1920 x 1080),
// - text or a colour swatch standing out less than 3:1 from what is behind it,
// - a message box with minimise or maximise buttons.
// Each fault names its widget, the look's place, theme and language; the
// pictures of the looks with faults go to BEAMDESK_TEST_OUTPUT_DIR (every
// look, with BEAMDESK_SCREENSHOT_DIR).
#include "RibbonTour.h"

#include "MainWindowTestAccess.h"
#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"
#include "layout/LayoutWidget.h"

#include <QDir>
#include <QDockWidget>
#include <QStackedWidget>

using namespace UserPath;

namespace {

// A look is taken once the window has taken in what a click, a theme or a
// read changed: the checks are repeated until they pass or this time is up.
constexpr int SettleMs = 4000;

class Walk : public RibbonTour
{
public:
    QString language;
    QString outDir;
    QString shotsDir;
    QStringList faults;
    QStringList looked;

    Walk(Session &session, const QString &code)
        : RibbonTour(session)
        , language(code)
    {
        outDir = qEnvironmentVariable("BEAMDESK_TEST_OUTPUT_DIR");
        shotsDir = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    }

    MainWindow *w() const { return s.w.get(); }

    // The checks of one look at `root` (the window or a window it opened).
    void look(const QString &place, QWidget *root)
    {
        MainWindow *window = w();
        const QString tag = QStringLiteral("%1 theme %2 %3: ").arg(place).arg(window->settings().theme()).arg(language);
        const QStringList found = settledFaults(
            window, [root, window] { return LookChecks::walkFaults(root, root == window ? window : nullptr); },
            SettleMs);
        looked << place;
        const QString file = QStringLiteral("%1-%2-theme%3.png").arg(language, place).arg(window->settings().theme());
        if (!found.isEmpty() && !outDir.isEmpty())
            root->grab().save(outDir + QLatin1Char('/') + file);
        if (!shotsDir.isEmpty())
            root->grab().save(shotsDir + QLatin1Char('/') + file);
        for (const QString &f : qAsConst(found))
            faults << tag + f;
    }

    void seen(const QString &name, QWidget *window) override
    {
        if (auto *box = qobject_cast<CMsgBox *>(window))
            faults += LookChecks::titleBarButtons(box, name + QStringLiteral(" theme %1 %2: ").arg(w()->settings().theme()).arg(language));
        look(name, window);
    }

    // Waits until no task panel has a command batch on its way or a wait
    // box open, after the batches a click started (`since`: completed
    // batches counted before the click).
    bool panelsIdle(int ms = 15000)
    {
        return QTest::qWaitFor(
            [this] {
                for (TaskPanel *p : w()->findChildren<TaskPanel *>()) {
                    const PanelCommandCycle *c = p->cycle();
                    if (c->openBatchCount() > 0 || c->waitBoxVisible()
                        || (!p->currentIP().isEmpty() && c->heldCount(p->currentIP()) > 0))
                        return false;
                }
                return !QApplication::activeModalWidget();
            },
            ms);
    }

    // A task of the "Adjust" page, shown and read.
    bool openTask(const char *action)
    {
        if (!clickRibbon(1, action))
            return false;
        QAction *a = w()->ribbonAction(QLatin1String(action));
        if (!QTest::qWaitFor([a] { return a->isChecked(); }, 10000)) {
            trouble << QLatin1String(action) + QStringLiteral(" not shown");
            return false;
        }
        settle(500);
        if (!panelsIdle())
            trouble << QLatin1String(action) + QStringLiteral(": its panel did not settle");
        // The task dock has shown: the right column is split as on a
        // first start.
        if (!splitDone) {
            splitDone = true;
            MainWindowTestAccess::splitDocksAsOnFirstStart(*w(), false);
            settleLayout();
        }
        return true;
    }
    bool splitDone = false;

    // The visible button of the window's centre named `objectName` (the
    // views' "Single View" and "Multi View").
    QAbstractButton *viewButton(const QString &objectName) const
    {
        for (QAbstractButton *b : w()->centralWidget()->findChildren<QAbstractButton *>(objectName))
            if (b->isVisible())
                return b;
        return nullptr;
    }

    bool switchView(const QString &objectName)
    {
        QAbstractButton *b = viewButton(objectName);
        if (!b || !b->isEnabled()) {
            trouble << objectName + QStringLiteral(" not in the view");
            return false;
        }
        QTest::mouseClick(b, Qt::LeftButton);
        settle(500);
        return panelsIdle();
    }

    // The window's pages, docks, task panels and views, as the user goes
    // from one to the next.
    void pages()
    {
        MainWindow *mw = w();
        if (clickRibbon(0, "actionMonitor"))
            settle(500);
        look(QStringLiteral("monitor"), mw);

        // A group line brings the group's settings into the common dock.
        if (s.clickTree(QStringLiteral("Wall"))) {
            auto *group = mw->findChild<GroupSettingsWidget *>();
            if (!QTest::qWaitFor([&] { return (group = mw->findChild<GroupSettingsWidget *>()) && group->isVisible(); },
                                 10000))
                trouble << QStringLiteral("group settings not shown");
            settle(500);
            look(QStringLiteral("group"), mw);
        }
        s.clickTree(QStringLiteral("127.0.0.2"));
        if (!QTest::qWaitFor([mw] { return mw->tabToolbar()->IsPageEnabled(1); }, 10000))
            trouble << QStringLiteral("the Adjust page not enabled");
        panelsIdle();

        if (openTask("actionPicture"))
            look(QStringLiteral("picture"), mw);
        if (openTask("actionLens"))
            look(QStringLiteral("lens"), mw);
        if (openTask("actionEdgeBlend")) {
            look(QStringLiteral("blend"), mw);
            if (switchView(QStringLiteral("pushButton_Single")))
                look(QStringLiteral("blend-single"), mw);
            switchView(QStringLiteral("pushButton_Multi"));
        }
        if (openTask("actionGeometry2")) {
            look(QStringLiteral("geometry"), mw);
            if (switchView(QStringLiteral("pushButton_Single")))
                look(QStringLiteral("geometry-single"), mw);
            switchView(QStringLiteral("pushButton_Multi"));
        }
        if (openTask("actionMasking")) {
            look(QStringLiteral("masking"), mw);
            if (switchView(QStringLiteral("pushButton_Single")))
                look(QStringLiteral("masking-single"), mw);
            switchView(QStringLiteral("pushButton_Multi"));
        }
        if (openTask("actionColor"))
            look(QStringLiteral("colour"), mw);
        if (openTask("actionOthers")) {
            auto *stack = mw->findChild<QStackedWidget *>(QStringLiteral("stackedWidgetSettings"));
            CToolBox *box = stack ? stack->currentWidget()->findChild<CToolBox *>() : nullptr;
            // Each section opened by a click on its title.
            QList<QAbstractButton *> titles;
            for (QAbstractButton *b : box ? box->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly)
                                          : QList<QAbstractButton *>())
                if (b->inherits("QToolBoxButton"))
                    titles << b;
            for (int i = 0; i < titles.size(); ++i) {
                if (!titles.at(i)->isVisible() || !titles.at(i)->isEnabled())
                    continue;
                QTest::mouseClick(titles.at(i), Qt::LeftButton);
                if (!QTest::qWaitFor([box, i] { return box->currentIndex() == i; }, 3000))
                    trouble << QStringLiteral("section %1 of the common panel not opened").arg(i);
                settle(300);
                panelsIdle();
                look(QStringLiteral("common-%1").arg(i), mw);
            }
        }
        // Back to the blend page after the wide colour panel.
        if (openTask("actionEdgeBlend"))
            look(QStringLiteral("blend-after-colour"), mw);

        // The console dock.
        if (clickRibbon(3, "actionViewConsole")) {
            auto *console = mw->findChild<QDockWidget *>(QStringLiteral("Console"));
            settle(500);
            look(QStringLiteral("console"), mw);
            // Closed again with its title bar's button.
            auto *close = console ? console->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"))
                                  : nullptr;
            if (close)
                QTest::mouseClick(close, Qt::LeftButton);
            if (!console || !QTest::qWaitFor([console] { return !console->isVisible(); }, 3000))
                trouble << QStringLiteral("the console dock not closed");
        }
        // The calibration page, left through its question.
        if (clickRibbon(0, "actionCamera")) {
            settle(1500);
            look(QStringLiteral("calibration"), mw);
            window(QStringLiteral("leave-calibration"), [this] { clickRibbon(0, "actionMonitor"); },
                   [](QWidget *box) { answer(box, QDialogButtonBox::Yes); });
        }
    }

    // The dialogs and boxes of the ribbon and of the projector tree.
    void dialogs()
    {
        // (Each named after its action: "actionNew" looks as "new".)
        const auto lookName = [](const char *action) { return QString::fromLatin1(action).mid(6).toLower(); };
        for (const RibbonDialog &d : ribbonDialogs())
            window(lookName(d.action), [this, d] { clickRibbon(d.page, d.action); });
        openPage(0);
        settle();
        for (const TreeDialog &t : treeDialogs())
            window(lookName(t.action), [this, t] { treeMenu(QLatin1String(t.line), t.action); });

        // The group's schedule dialog and layout editor.
        if (!s.clickTree(QStringLiteral("Wall")))
            trouble << QStringLiteral("Wall not in the tree");
        const auto cancel = [](const char *name) {
            return [name](QWidget *d) {
                if (auto *b = d->findChild<QAbstractButton *>(QLatin1String(name)))
                    QTest::mouseClick(b, Qt::LeftButton);
                else
                    d->close();
            };
        };
        const QString addJob = QCoreApplication::translate("SchedulerWidget2", "Add Job");
        QAbstractButton *add = nullptr;
        if (!QTest::qWaitFor([&] { return (add = buttonByToolTip(w(), addJob)) && add->isEnabled(); }, 10000))
            trouble << QStringLiteral("no button \"%1\"").arg(addJob);
        else
            window(QStringLiteral("schedule"), [add] { QTest::mouseClick(add, Qt::LeftButton); },
                   cancel("pushButton_Cancel"));
        QWidget *edit = w()->layoutView()->findChild<QWidget *>(QStringLiteral("toolButton_Edit"));
        if (!edit || !QTest::qWaitFor([edit] { return edit->isVisible() && edit->isEnabled(); }, 10000))
            trouble << QStringLiteral("the layout's edit button not there");
        else
            window(QStringLiteral("layout-editor"), [edit] { QTest::mouseClick(edit, Qt::LeftButton); },
                   cancel("pushButtonCancel"));
    }

    // The ribbon's theme button: the dark and the light theme take turns.
    bool nextTheme()
    {
        QToolButton *button = nullptr;
        for (QWidget *c : w()->tabToolbar()->CornerWidgets())
            if (auto *b = qobject_cast<QToolButton *>(c))
                if (b->defaultAction() && named(b->defaultAction(), "actionTheme"))
                    button = b;
        if (!button)
            return false;
        const int before = w()->settings().theme();
        QTest::mouseClick(button, Qt::LeftButton);
        settleLayout();
        return w()->settings().theme() != before;
    }
};

} // namespace

class tst_UserPathWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void walkInTheme_data();
    void walkInTheme();

private:
    QString mLanguage;
};

void tst_UserPathWalk::initTestCase()
{
    mLanguage = qEnvironmentVariable("BEAMDESK_TEST_LANGUAGE", QStringLiteral("de_DE"));
    // The pictures of the last run only.
    const QString out = qEnvironmentVariable("BEAMDESK_TEST_OUTPUT_DIR");
    if (!out.isEmpty()) {
        QDir(out).removeRecursively();
        QVERIFY(QDir().mkpath(out));
    }
}

void tst_UserPathWalk::walkInTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("switchToo");
    // A start in the dark or the light theme (Japanese starts in the light
    // one, so that both are seen fresh from a start), then the other one
    // through the theme button; the base style from a start in it.
    // (BEAMDESK_TEST_START_THEME chooses, for a look by hand at a start in
    // the other one.)
    int first = mLanguage == QLatin1String("ja_JP") ? 1 : 0;
    if (qEnvironmentVariableIsSet("BEAMDESK_TEST_START_THEME"))
        first = qEnvironmentVariableIntValue("BEAMDESK_TEST_START_THEME");
    QTest::newRow("switched") << first << true;
    QTest::newRow("base") << 2 << false;
}

void tst_UserPathWalk::walkInTheme()
{
    QFETCH(int, theme);
    QFETCH(bool, switchToo);
    Session s;
    s.configLines << QStringLiteral("Language=") + mLanguage << QStringLiteral("FontSizeLevel=2")
                  << QStringLiteral("Theme=%1").arg(theme);
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    QCOMPARE(s.w->settings().theme(), theme);
    QCOMPARE(s.w->settings().fontSizeLevel(), 2);
    keepLookSize(s.w.get());
    settleLayout();
    MainWindowTestAccess::splitDocksAsOnFirstStart(*s.w, true);
    Walk walk(s, mLanguage);
    walk.pages();
    walk.dialogs();
    if (switchToo) {
        QVERIFY(walk.nextTheme());
        walk.pages();
        walk.dialogs();
    }
    QVERIFY2(walk.trouble.isEmpty(), qPrintable(walk.trouble.join(QLatin1String("; "))));
    QVERIFY2(walk.faults.isEmpty(), qPrintable(listFaults(walk.faults)));
}

QTEST_MAIN(tst_UserPathWalk)
#include "tst_userpath_walk.moc"
