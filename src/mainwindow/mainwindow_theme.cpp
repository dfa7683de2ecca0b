// Themes, languages and font sizes of the main window.
#include "mainwindow.h"
#include "status/StatusBarDelegate.h"
#include "status/StatusRows.h"
#include "projectors/ProjectorTreeWidget.h"
#include "ui_mainwindow.h"

#include "catalogue/cataloguelabels.h"
#include "common/globals.h"
#include "ribbon/TabToolbar.h"
#include "scheduler/SchedulerTimer2.h"
#include "scheduler/SchedulerWidget2.h"
#include "ribbon/TaskSwitcher.h"
#include "theme/Theme.h"
#include "theme/ThemeManager.h"
#include "widgets/HiddenLayouts.h"
#include "widgets/ThemeColors.h"

#include <QAction>
#include <QAbstractButton>
#include <QDockWidget>
#include <QMenu>
#include <QLocale>
#include <QTimer>
#include <QToolButton>

void MainWindow::loadApplicationFonts()
{
    traceStep("loadApplicationFonts");
    Theme::loadApplicationFonts(Theme::applicationFontFiles());
}

void MainWindow::loadTranslators()
{
    traceStep("loadTranslators");
    if (ThemeManager::loadTranslator(mTranslator, mSettings.language()))
        retranslateForm();
}

void MainWindow::retranslateForm()
{
    if (ui)
        ui->retranslateUi(this);
    // The title bar's buttons are the window's own.
    if (btnMinWin)
        btnMinWin->setToolTip(tr("Minimize"));
    if (btnMaxWin)
        btnMaxWin->setToolTip(tr("Maximize"));
    if (btnCloseWin)
        btnCloseWin->setToolTip(tr("Close"));
    retranslateRibbonPages();
}

QString MainWindow::fontFamilyForLanguage() const
{
    return Theme::fontFamilyForLanguage(mSettings.language());
}

// --- font size ---------------------------------------------------------------

void MainWindow::on_actionFontSizeSmall_triggered()
{
    emit sigChangeFontSizeLevel(0);
}

void MainWindow::on_actionFontSizeNormal_triggered()
{
    emit sigChangeFontSizeLevel(1);
}

void MainWindow::on_actionFontSizeLarge_triggered()
{
    emit sigChangeFontSizeLevel(2);
}

void MainWindow::slotChangeFontSizeLevel(int level)
{
    mSettings.setFontSizeLevel(level);
    const QStringList names{QStringLiteral("actionFontSizeSmall"), QStringLiteral("actionFontSizeNormal"),
                            QStringLiteral("actionFontSizeLarge")};
    for (const QString &name : names) {
        if (QAction *a = ribbonAction(name))
            a->setChecked(false);
    }
    if (level >= 0 && level < names.size()) {
        if (QAction *a = ribbonAction(names.at(level)))
            a->setChecked(true);
    }
    emit sigSaveFontSizeLevel(level);
    emit sigChangeFont();
    emit sigSetFontSizeIcon();
}

void MainWindow::slotChangeFont()
{
    traceStep("slotChangeFont");
    _sFontStyleSheet = ThemeManager::applyFontStyleSheet(this, mSettings.fontFamily(), mSettings.fontSizeLevel());
    emit sigChangeTheme(mSettings.theme());
    // The projector tree and the status table's numbers take their own sizes.
    const Theme::FontSizes sizes = Theme::fontSizesForLevel(mSettings.fontSizeLevel());
    if (mProjectorTree)
        mProjectorTree->setFontPixelSize(sizes.tree);
    if (StatusBarDelegate *delegate = mStatusRows ? mStatusRows->delegate() : nullptr) {
        delegate->mFontPixelSize = sizes.statusTable;
        if (ui && ui->tableViewStatus)
            ui->tableViewStatus->viewport()->update();
    }
}

void MainWindow::slotSetFontSizeIcon()
{
    if (btnFontSize)
        btnFontSize->setIcon(ThemeManager::fontSizeIcon(mSettings.fontSizeLevel(), mSettings.theme()));
}

// --- language ------------------------------------------------------------------

void MainWindow::on_actionLanguage_triggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString code = action->data().toString();
    if (code == mSettings.language())
        return;
    if (mLanguageMenu) {
        for (QAction *a : mLanguageMenu->actions())
            a->setChecked(false);
    }
    action->setChecked(true);
    mSettings.setLanguage(code);
    emit sigSaveLanguage(code);
    emit sigChangeLanguage(code);
}

void MainWindow::slotChangeLanguage(QString)
{
    if (mSettings.language() != QLatin1String("en_US")) {
        loadTranslators();
    } else if (ThemeManager::removeTranslator(mTranslator)) {
        retranslateForm();
    }
    retranslateWindowTexts();
    emit sigLanguageChanged();
}

// The docks' title bar buttons, pictures only, say what they do.
void MainWindow::setDockButtonTips()
{
    for (QDockWidget *dock : findChildren<QDockWidget *>()) {
        if (auto *undock = dock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_floatbutton")))
            undock->setToolTip(tr("Undock"));
        if (auto *close = dock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton")))
            close->setToolTip(tr("Close"));
    }
}

// Every text the window sets itself, from the translators now installed.
void MainWindow::retranslateWindowTexts()
{
    const QList<QPair<QDockWidget *, const char *>> docks = {
        {mDockProjectorList, QT_TR_NOOP("Projector List")}, {mDockLayout, QT_TR_NOOP("Layout")},
        {mDockSettings, QT_TR_NOOP("Settings")},           {mDockCommonSettings, QT_TR_NOOP("Common Settings")},
        {mDockConsole, QT_TR_NOOP("Console")}};
    // A dock whose title a task set (the panel dock) keeps that title.
    for (const auto &d : docks) {
        if (!d.first)
            continue;
        const QByteArray source = d.first->property(TaskSwitcher::DockTitleSourceProperty).toByteArray();
        d.first->setWindowTitle(tr(source.isEmpty() ? d.second : source.constData()));
    }
    setDockButtonTips();
    retranslateRibbonPages();
    retranslateRibbonLabels();
    wrapRefreshNetworkText();
    retranslateStatusHeader();
    if (mSchedulerWidget) {
        mSchedulerWidget->setLocale(QLocale(mSettings.language()));
        mSchedulerWidget->retranslateHeaders();
    }
    // Choices filled from the catalogue keep their selection and values.
    CatalogueLabels::retranslateCombos(this);
}

// Any translator put in or taken out (not only through the language menu):
// the form and the texts the window sets itself follow.
void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        retranslateForm();
        retranslateWindowTexts();
        // The panels retranslate their forms on the same change, which
        // resets the texts of the form's own items: the catalogue's choices
        // get their words back once every widget has had the change.
        QTimer::singleShot(0, this, [this] { CatalogueLabels::retranslateCombos(this); });
    }
    // A window manager may report the maximised state after the resize that
    // brought the maximised size: the first-start split follows it then.
    // (Kept pending for the resize, which may also come after the state.)
    if (event->type() == QEvent::WindowStateChange && mFirstStartSplitPending && isMaximized())
        applyFirstStartSplit();
    // The maximise button shows the state also when it comes without a
    // resize (a window as large as the screen when not maximised).
    if (event->type() == QEvent::WindowStateChange && mShownOnce && btnMaxWin)
        btnMaxWin->setChecked(isMaximized());
    MainWindowBase::changeEvent(event);
}

void MainWindow::slotLanguageChanged()
{
    mSettings.setFontFamily(fontFamilyForLanguage());
    emit sigChangeFont();
}

// --- theme ---------------------------------------------------------------------

void MainWindow::slotChangeTheme(int)
{
    traceStep("slotChangeTheme");
    ThemeManager::applyApplicationStyleSheet(mSettings.theme());
    ThemeManager::applyThemedIcons(mSettings.theme(), themedTargets());
    slotSetFontSizeIcon();
    // Once the new style has reached every widget, every size is measured
    // anew: a row that keeps its old height cuts its letters.
    QTimer::singleShot(0, this, [this] { refreshAllLayouts(this); });
}

void MainWindow::on_actionTheme_triggered()
{
    const int theme = Theme::nextTheme(mSettings.theme());
    mSettings.setTheme(theme);
    ThemeColors::apply(theme);
    emit sigSaveTheme(theme);
    emit sigChangeTheme(theme);
}

QList<QObject *> MainWindow::themedTargets() const
{
    QList<QObject *> targets;
    for (const Theme::ThemedIcon &t : Theme::themedIcons()) {
        if (t.objectName == QLatin1String("btnLanguage"))
            targets << btnLanguage;
        else if (QAction *a = ribbonAction(t.objectName))
            targets << a;
    }
    targets.removeAll(nullptr);
    return targets;
}

void MainWindow::updateTaskButtons(QString ip)
{
    ThemeManager::updateTaskButtons(taskActions(), mSettings.theme(), [this, &ip](const QString &function) {
        return catalogueLookup().getCMDitemByColumnKeyByIP(ip, 3, function, 1);
    });
}
