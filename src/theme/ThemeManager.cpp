/*
 * Applies the rules of the Theme namespace to live Qt objects: the application and window style
 * sheets, icons on actions and buttons, and the installed translator. The functions work on what
 * they are handed and keep no state of their own. Objects are matched to table rows by object
 * name, so renaming an action in the UI detaches it from its icon without an error.
 */
#include "ThemeManager.h"

#include "theme/Theme.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

ThemeManager::ThemeManager(QObject *parent) : QObject(parent) {}


void ThemeManager::applyApplicationStyleSheet(int theme)
{
    // Setting a sheet restyles every widget; the same sheet again changes nothing.
    const QString sheet = Theme::readStyleSheet(theme);
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);
}

QIcon ThemeManager::themedIcon(const QString &objectName, const QString &suffix)
{
    for (const Theme::ThemedIcon &t : Theme::themedIcons()) {
        if (t.objectName != objectName)
            continue;
        const QString path = Theme::themedIconPath(t.pathTemplate, suffix);
        if (objectName == QLatin1String("btnLanguage")) {
            QIcon icon;
            // The picture is registered for the On state alone; QIcon derives what it needs for
            // other modes and states from it.
            icon.addPixmap(QPixmap(path), QIcon::Normal, QIcon::On);
            return icon;
        }
        if (objectName == QLatin1String("actionTheme")) {
            const QPixmap pix(path);
            // A missing image is passed on unscaled and yields a null icon. The aspect ratio is
            // kept, so a 56 x 28 picture becomes 28 x 14, not 28 x 28.
            return QIcon(pix.isNull() ? pix : pix.scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        return QIcon(path);
    }
    return QIcon();
}

void ThemeManager::applyThemedIcons(int theme, const QList<QObject *> &targets)
{
    for (const Theme::ThemedIcon &t : Theme::themedIcons()) {
        for (QObject *o : targets) {
            if (!o || o->objectName() != t.objectName)
                continue;
            if (auto *a = qobject_cast<QAction *>(o)) {
                // Reads the action's enabled state at this moment. If that state changes later the
                // icon goes stale until this or updateTaskButtons runs again.
                const QString suffix = t.taskRule ? Theme::taskIconSuffix(theme, a->isEnabled())
                                                  : Theme::iconSuffix(theme);
                a->setIcon(themedIcon(t.objectName, suffix));
            } else if (auto *b = qobject_cast<QToolButton *>(o)) {
                b->setIcon(themedIcon(t.objectName, Theme::iconSuffix(theme)));
            }
        }
    }
}

QIcon ThemeManager::fontSizeIcon(int level, int theme)
{
    QIcon icon;
    icon.addPixmap(QPixmap(Theme::fontSizeIconPath(level, theme, false)), QIcon::Normal, QIcon::On);
    icon.addPixmap(QPixmap(Theme::fontSizeIconPath(level, theme, true)), QIcon::Normal, QIcon::Off);
    return icon;
}

void ThemeManager::updateTaskButtons(const QList<QAction *> &actions, int theme,
                                     const std::function<QString(const QString &function)> &valueOf)
{
    for (const Theme::TaskEntry &e : Theme::taskEntries()) {
        for (QAction *a : actions) {
            if (!a || a->objectName() != e.objectName)
                continue;
            // Without a lookup function the value is an empty string, which counts as enabled.
            const bool enabled = Theme::taskEnabledByValue(valueOf ? valueOf(e.function) : QString());
            a->setEnabled(enabled);
            a->setIcon(themedIcon(e.objectName, Theme::taskIconSuffix(theme, enabled)));
        }
    }
}

QString ThemeManager::applyFontStyleSheet(QWidget *window, const QString &family, int level)
{
    const QString sheet = Theme::fontStyleSheet(family, level);
    if (window && window->styleSheet() != sheet)
        window->setStyleSheet(sheet);
    return sheet;
}

bool ThemeManager::loadTranslator(QTranslator &translator, const QString &code)
{
    // Removed before loading so that a failed load does not leave the previous language installed.
    // Installing and removing both send LanguageChange events, to which widgets respond in
    // changeEvent.
    QCoreApplication::removeTranslator(&translator);
    if (!translator.load(Theme::translationResource(code))) {
        translator.load(QString()); // leave it empty
        return false;
    }
    return QCoreApplication::installTranslator(&translator);
}

bool ThemeManager::removeTranslator(QTranslator &translator)
{
    return QCoreApplication::removeTranslator(&translator);
}
