// The ribbon, the themes, the languages and the font sizes in the built main
// window: what the user sees change and what "Config.ini" keeps.
#include "common/globals.h"
#include "../support/Pictures.h"
#include "../support/ProgramFolders.h"
#include "../support/TaskHostStandIn.h"
#include "mainwindow/mainwindow.h"
#include "masking/MaskingState.h"
#include "mainwindow/StepTrace.h"
#include "ribbon/TabToolbar.h"
#include "ribbon/TaskSwitcher.h"
#include "theme/Theme.h"
#include "widgets/ThemeColors.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStackedWidget>
#include <QDockWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Both overloads draw at 64 by 64, so that a picture from an icon and one from a file can be
// compared pixel by pixel.
QImage imageOf(const QIcon &icon, QIcon::State state = QIcon::Off)
{
    return iconPicture(icon, QSize(64, 64), state);
}

QImage imageOf(const QString &path)
{
    return filePicture(path, QSize(64, 64));
}

} // namespace

class TstMainWindowRibbon : public QObject
{
    Q_OBJECT
private:
    // Holds the folder of the running test; init() makes a new one and cleanup() drops it, so no
    // settings pass from one test to the next.
    std::unique_ptr<QTemporaryDir> mDir;
    QString iniPath() const { return configDir + QStringLiteral("/Config.ini"); }
    // Replaces the whole file, so one call must hold all the keys a test needs, and it has to come
    // before the MainWindow is built. The file is closed when f goes out of scope. A failed
    // QVERIFY leaves only this helper, not the calling test.
    void writeIni(const QString &text)
    {
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    // A key that is not in the file gives an invalid QVariant, which languageChoice() uses to see
    // that nothing was saved.
    QVariant iniValue(const QString &key) const
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        return ini.value(QStringLiteral("Default/") + key);
    }
    // Looks for the code in the action's data rather than its text, so the caption does not
    // matter. Gives null for a code not in the menu, and the callers use the result unchecked.
    static QAction *languageAction(MainWindow &w, const QString &code)
    {
        auto *btn = w.findChild<QToolButton *>(QStringLiteral("btnLanguage"));
        for (QAction *a : btn->menu()->actions())
            if (a->data().toString() == code)
                return a;
        return nullptr;
    }

private slots:
    // init() and cleanup() run around each test function, and around each row of the ones with
    // data.
    void init();
    void cleanup();
    void pagesGroupsAndCorner();
    void firstLabelsFollowTheTheme_data();
    void firstLabelsFollowTheTheme();
    void themeActionCyclesAndIsRemembered();
    void languageChoice();
    void fontSizeLarge();
    void fontSizeLevelOutOfRange();
    void calibrationRefusedAsksOnce();
    void adjustShowsPictureTask();
    void othersTaskShowsTheCommandConsole();
    void othersPages_data();
    void othersPages();
    void updateTaskButtonsFromCatalogue();
};

void TstMainWindowRibbon::init()
{
    // If the folders cannot be set up, the failed QVERIFY here makes Qt Test skip the test
    // function itself.
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(useTemporaryProgramFolders(*mDir));
}

void TstMainWindowRibbon::cleanup()
{
    // The theme's style sheet sits on the application and outlives the window, so without this the
    // next test would start with it.
    qApp->setStyleSheet(QString());
    mDir.reset();
}

void TstMainWindowRibbon::pagesGroupsAndCorner()
{
    MainWindow w;
    tt::TabToolbar *bar = w.tabToolbar();
    QVERIFY(bar);
    QCOMPARE(w.toolBarArea(bar), Qt::TopToolBarArea);
    QStringList pages;
    for (int i = 0; i < bar->PageCount(); ++i)
        pages << bar->PageText(i);
    QCOMPARE(pages, (QStringList{"Management", "Adjust", "Config", "View", "Help"}));
    QStringList groups;
    for (int i = 0; i < bar->PageCount(); ++i)
        for (tt::Group *g : bar->PageAt(i)->Groups())
            groups << g->Name();
    // Six groups on five pages: the first page has two, and the second of them is the calibration
    // group that firstLabelsFollowTheTheme() reads by index.
    QCOMPARE(groups, (QStringList{"Management", "Roruz Uviruv", "Adjust", "Config", "View", "Help"}));
    // Buttons of the "Adjust" group in order.
    QStringList adjust;
    // The cast passes over items that are not buttons, so a label in the group does not disturb
    // the order. Action names are compared, as the captions change with the language.
    for (QWidget *item : bar->PageAt(1)->Groups().at(0)->Items())
        if (auto *b = qobject_cast<QToolButton *>(item))
            adjust << b->defaultAction()->objectName();
    QCOMPARE(adjust, (QStringList{"actionPicture", "actionLens", "actionEdgeBlend", "actionGeometry2",
                                  "actionMasking", "actionColor", "actionOthers"}));
    // Corner: local interface, language, theme, font size.
    const QList<QWidget *> corner = bar->CornerWidgets();
    // Must come before the at() calls below, which need all four entries.
    QCOMPARE(corner.size(), 4);
    QCOMPARE(qobject_cast<QToolButton *>(corner.at(0))->defaultAction()->objectName(),
             QStringLiteral("actionCornerWidget"));
    // Only the start is compared, because the rest depends on the machine.
    QVERIFY(qobject_cast<QToolButton *>(corner.at(0))->text().startsWith(QStringLiteral("Local IP Interface : ")));
    QCOMPARE(corner.at(1)->objectName(), QStringLiteral("btnLanguage"));
    QCOMPARE(qobject_cast<QToolButton *>(corner.at(2))->defaultAction()->objectName(), QStringLiteral("actionTheme"));
    QCOMPARE(corner.at(3)->objectName(), QStringLiteral("btnFontSize"));
    QCOMPARE(languageAction(w, QStringLiteral("en_US"))->isChecked(), true);
    QCOMPARE(w.ribbonAction(QStringLiteral("actionRefreshNetwork"))->text(), QStringLiteral("Refresh\nstatus"));
    // The window opens on the monitor view of the "Management" page.
    QCOMPARE(bar->CurrentTab(), 0);
    QVERIFY(w.ribbonAction(QStringLiteral("actionMonitor"))->isChecked());
}

void TstMainWindowRibbon::firstLabelsFollowTheTheme_data()
{
    // The number is the value of "Theme" in the settings. Five labels fit the six groups less the
    // calibration group; theme 2 has none.
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("labels");
    QTest::newRow("dark") << 0 << 5;
    QTest::newRow("light") << 1 << 5;
    QTest::newRow("base") << 2 << 0;
}

void TstMainWindowRibbon::firstLabelsFollowTheTheme()
{
    QFETCH(int, theme);
    QFETCH(int, labels);
    writeIni(QStringLiteral("[Default]\nTheme=%1\n").arg(theme));
    MainWindow w;
    int found = 0;
    // The search goes through all pages, not just the open one. A label without the property reads
    // as false and adds 0.
    for (QLabel *l : w.tabToolbar()->findChildren<QLabel *>())
        found += l->property("TTInternal_First").toBool() ? 1 : 0;
    QCOMPARE(found, labels);
    // The calibration group never starts with one.
    const QList<QWidget *> calibration = w.tabToolbar()->PageAt(0)->Groups().at(1)->Items();
    QVERIFY(!calibration.first()->property("TTInternal_First").toBool());
    QCOMPARE(qApp->styleSheet(), Theme::readStyleSheet(theme));
}

void TstMainWindowRibbon::themeActionCyclesAndIsRemembered()
{
    // Starting from 2, the three triggers give 0, 1 and 0: the first one leaves the base theme,
    // and after that the action only switches between dark and light.
    writeIni(QStringLiteral("[Default]\nTheme=2\n"));
    MainWindow w;
    QCOMPARE(qApp->styleSheet(), Theme::readStyleSheet(2));
    QCOMPARE(ThemeColors::index(), 2); // the painted colours follow the stored theme
    QAction *theme = w.ribbonAction(QStringLiteral("actionTheme"));
    QAction *open = w.ribbonAction(QStringLiteral("actionOpen"));
    // Icons are compared as drawn pictures, since QIcon has no comparison of its own. The open
    // icon uses the "_wb" file under theme 2 and the "_bb" file under theme 0.
    COMPARE_PICTURE(imageOf(open->icon()), imageOf(QStringLiteral(":/images/rbbtn_Open_wb.png")));

    QSignalSpy saved(&w, &MainWindow::sigSaveTheme);
    theme->trigger(); // base -> dark
    QCOMPARE(saved.count(), 1); // one handler, even though the form also connects by name
    QCOMPARE(iniValue(QStringLiteral("Theme")).toInt(), 0);
    QCOMPARE(qApp->styleSheet(), Theme::readStyleSheet(0));
    QCOMPARE(ThemeColors::text(), QColor(QStringLiteral("#FFFFFF")));
    COMPARE_PICTURE(imageOf(open->icon()), imageOf(QStringLiteral(":/images/rbbtn_Open_bb.png")));
    theme->trigger(); // dark -> light
    QCOMPARE(iniValue(QStringLiteral("Theme")).toInt(), 1);
    QCOMPARE(qApp->styleSheet(), Theme::readStyleSheet(1));
    QCOMPARE(ThemeColors::index(), 1);
    QCOMPARE(ThemeColors::background(), QColor(QStringLiteral("#F2F2F2")));
    theme->trigger(); // light -> dark
    QCOMPARE(iniValue(QStringLiteral("Theme")).toInt(), 0);
    // Three triggers, three signals: the count also shows that no later trigger was handled twice.
    QCOMPARE(saved.count(), 3);
}

void TstMainWindowRibbon::languageChoice()
{
    MainWindow w;
    QSignalSpy saved(&w, &MainWindow::sigSaveLanguage);
    QAction *english = languageAction(w, QStringLiteral("en_US"));
    english->trigger(); // the language in use: nothing happens
    QCOMPARE(saved.count(), 0);
    // The key must be missing altogether; comparing with an empty text would not tell "not saved"
    // from "saved empty".
    QVERIFY(!iniValue(QStringLiteral("Language")).isValid());

    languageAction(w, QStringLiteral("de_DE"))->trigger();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(iniValue(QStringLiteral("Language")).toString(), QStringLiteral("de_DE"));
    QVERIFY(languageAction(w, QStringLiteral("de_DE"))->isChecked());
    QVERIFY(!english->isChecked());
    // The interface font follows the language.
    QVERIFY(w.fontStyleSheet().contains(QStringLiteral("font: 16px 'Inter'")));
    QCOMPARE(w.tabToolbar()->PageText(1), QStringLiteral("Anpassen")); // the ribbon switched to German live

    languageAction(w, QStringLiteral("zh_CN"))->trigger();
    QVERIFY(w.fontStyleSheet().contains(QStringLiteral("'Noto Sans CJK SC'")));
    // This is the pointer taken at the start, so changing the language must keep the menu's
    // actions and not build new ones.
    english->trigger();
    QCOMPARE(iniValue(QStringLiteral("Language")).toString(), QStringLiteral("en_US"));
    QVERIFY(w.fontStyleSheet().contains(QStringLiteral("'Open Sans'")));
}

void TstMainWindowRibbon::fontSizeLarge()
{
    MainWindow w;
    QSignalSpy changed(&w, &MainWindow::sigChangeFontSizeLevel);
    w.ribbonAction(QStringLiteral("actionFontSizeLarge"))->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(iniValue(QStringLiteral("FontSizeLevel")).toInt(), 2);
    QVERIFY(w.ribbonAction(QStringLiteral("actionFontSizeLarge"))->isChecked());
    QVERIFY(!w.ribbonAction(QStringLiteral("actionFontSizeNormal"))->isChecked());
    QCOMPARE(w.fontStyleSheet(), Theme::fontStyleSheet(QStringLiteral("Open Sans"), 2));
    // The font sheet is set on the window and the theme's on the application, so changing one does
    // not overwrite the other.
    QCOMPARE(w.styleSheet(), w.fontStyleSheet());
    auto *btn = w.findChild<QToolButton *>(QStringLiteral("btnFontSize"));
    // The picture named "enable" belongs to the On state and the one named "checked" to Off. Both
    // are compared, so a swap would show.
    COMPARE_PICTURE(imageOf(btn->icon(), QIcon::On), imageOf(QStringLiteral(":/images/fontsize_l_enable_bb.png")));
    COMPARE_PICTURE(imageOf(btn->icon(), QIcon::Off), imageOf(QStringLiteral(":/images/fontsize_l_checked_bb.png")));
}

void TstMainWindowRibbon::fontSizeLevelOutOfRange()
{
    // Level 5 is no valid size: the fonts and the button picture fall back to level 1, but none of
    // the three size actions gets checked. Theme 1 is why the picture below is a "_wb" one.
    writeIni(QStringLiteral("[Default]\nFontSizeLevel=5\nTheme=1\n"));
    MainWindow w;
    QCOMPARE(w.fontStyleSheet(), Theme::fontStyleSheet(QStringLiteral("Open Sans"), 1));
    for (const char *name : {"actionFontSizeSmall", "actionFontSizeNormal", "actionFontSizeLarge"})
        QVERIFY2(!w.ribbonAction(QString::fromLatin1(name))->isChecked(), name);
    auto *btn = w.findChild<QToolButton *>(QStringLiteral("btnFontSize"));
    COMPARE_PICTURE(imageOf(btn->icon(), QIcon::On), imageOf(QStringLiteral(":/images/fontsize_m_enable_wb.png")));
}

void TstMainWindowRibbon::calibrationRefusedAsksOnce()
{
    MainWindow w;
    TaskSwitcher *sw = w.taskSwitcher();
    QStringList questions;
    // Answers the window's questions in place of a message box, which would otherwise wait for a
    // user. The list is declared before it because the answer function keeps a reference to it.
    TaskHostStandIn host(&w);
    host.answer = [&questions](const QString &, const QString &text) {
        questions << text;
        return int(QMessageBox::No);
    };
    w.ribbonAction(QStringLiteral("actionCamera"))->trigger();
    QVERIFY(sw->calibrationActive());
    w.tabToolbar()->SetCurrentTab(1); // "Adjust": the question, answered No
    // Exactly one entry: going back to the first page after the No must not bring up the question
    // a second time.
    QCOMPARE(questions, QStringList{QStringLiteral("Please make sure leaving Roruz Uviruv.")});
    QCOMPARE(w.tabToolbar()->CurrentTab(), 0);
    // Besides the page, the calibration itself and its checked button must be as they were before
    // the refused change.
    QVERIFY(sw->calibrationActive());
    QVERIFY(w.ribbonAction(QStringLiteral("actionCamera"))->isChecked());
}

void TstMainWindowRibbon::adjustShowsPictureTask()
{
    MainWindow w;
    auto *stack = w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *settings = w.findChild<QDockWidget *>(QStringLiteral("Settings"));
    QVERIFY(stack && settings);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageProjListView"));
    // isHidden() and not isVisible(): the window is never shown in this test, so isVisible() would
    // be false whatever the state of the panel.
    QVERIFY(settings->isHidden());
    w.tabToolbar()->SetCurrentTab(1);
    QCOMPARE(w.taskSwitcher()->currentTask(), int(TaskSwitcher::Picture));
    QVERIFY(!settings->isHidden());
    QCOMPARE(settings->windowTitle(), QStringLiteral("Picture"));
    // The two actions belong to different pages, yet opening the task has to uncheck the monitor
    // one, and going back reverses this.
    QVERIFY(w.ribbonAction(QStringLiteral("actionPicture"))->isChecked());
    QVERIFY(!w.ribbonAction(QStringLiteral("actionMonitor"))->isChecked());
    QVERIFY(stack->currentWidget()->objectName() != QStringLiteral("pageProjListView"));
    // Back to "Management": the monitor view again, the task panel hidden.
    w.tabToolbar()->SetCurrentTab(0);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageProjListView"));
    QVERIFY(settings->isHidden());
    QVERIFY(w.ribbonAction(QStringLiteral("actionMonitor"))->isChecked());
    QVERIFY(!w.ribbonAction(QStringLiteral("actionPicture"))->isChecked());
}

void TstMainWindowRibbon::othersTaskShowsTheCommandConsole()
{
    MainWindow w;
    // This test does show the window, and waits until it is on screen before it opens the task.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *stack = w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    // The others panel opens on its command page, which brings the command table.
    w.ribbonAction(QStringLiteral("actionOthers"))->trigger();
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageCmd"));
    // The search starts at the current page, so the table must sit inside that page and not merely
    // somewhere in the window.
    QVERIFY(stack->currentWidget()->findChild<QWidget *>(QStringLiteral("tableViewCmd")));
}

void TstMainWindowRibbon::othersPages_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QString>("page");
    // The header alone decides: exactly these two entries open the command page, while a third one
    // leads elsewhere. "othersMain" only picks the branch in othersPages() and is not compared
    // with a page name.
    QTest::newRow("command table") << QStringList{"Others", "CommandTable"} << "pageCmd";
    QTest::newRow("three entries") << QStringList{"Others", "CommandTable", "x"} << "othersMain";
}

void TstMainWindowRibbon::othersPages()
{
    QFETCH(QStringList, header);
    QFETCH(QString, page);
    MainWindow w;
    auto *stack = w.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    // Called directly, without the ribbon or the others panel, so only the choice of page from the
    // header is tested.
    w.slotOthersPageChanged(header, {});
    // For the other row it is enough that neither the command page nor the projector list is open;
    // which page it is stays unchecked.
    if (page == QLatin1String("pageCmd"))
        QCOMPARE(stack->currentWidget()->objectName(), page);
    else
        QVERIFY(stack->currentWidget()->objectName() != QStringLiteral("pageCmd")
                && stack->currentWidget()->objectName() != QStringLiteral("pageProjListView"));
}

void TstMainWindowRibbon::updateTaskButtonsFromCatalogue()
{
    MainWindow w;
    // An address without a catalogue: every task is offered.
    w.updateTaskButtons(QStringLiteral("127.0.0.9"));
    // Goes through the theme's own table, so a task added there is tested without a change here.
    // The message names the task that failed.
    for (const Theme::TaskEntry &e : Theme::taskEntries())
        QVERIFY2(w.ribbonAction(e.objectName)->isEnabled(), qPrintable(e.objectName));
    // No theme was written, so the "_bb" picture also shows that the window starts with the dark
    // icons.
    COMPARE_PICTURE(imageOf(w.ribbonAction(QStringLiteral("actionLens"))->icon()),
             imageOf(QStringLiteral(":/images/rbbtn_Lens_bb.png")));
}

// These tests build widgets and so need the full QApplication that QTEST_MAIN sets up, and a
// display platform to run on.
QTEST_MAIN(TstMainWindowRibbon)
#include "tst_mainwindow_ribbon.moc"
