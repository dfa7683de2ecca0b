#pragma once

// Applies a colour theme, a language and a font size to the application and
// to the main window's actions: the application style sheet, the themed
// icons, the translator and the font style sheet. The main window keeps its
// settings members and calls these with them.

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <functional>

class QAction;
class QWidget;

class ThemeManager : public QObject
{
    Q_OBJECT
public:
    explicit ThemeManager(QObject *parent = nullptr);

    // Sets the style sheet of `theme` on the application (empty when it
    // cannot be read).
    static void applyApplicationStyleSheet(int theme);

    // The icon of a themed action or button for a theme suffix.
    static QIcon themedIcon(const QString &objectName, const QString &suffix);
    // Sets the themed icons, in table order, on the objects (actions or tool
    // buttons) among `targets` whose object names the table lists. Task
    // actions take their suffix from their enabled state.
    static void applyThemedIcons(int theme, const QList<QObject *> &targets);
    // The font-size button's icon: "on" the enable image, "off" the checked one.
    static QIcon fontSizeIcon(int level, int theme);
    // Enables each task action from the catalogue value of its task entry
    // (`valueOf` gives the value for a function name) and sets its icon.
    static void updateTaskButtons(const QList<QAction *> &actions, int theme,
                                  const std::function<QString(const QString &function)> &valueOf);

    // The main window's font style sheet, set on `window`.
    static QString applyFontStyleSheet(QWidget *window, const QString &family, int level);

    // Loads the translation of `code` into `translator` and installs it;
    // true when installing succeeded (an empty or missing translation does
    // not install, and leaves the translator empty).
    static bool loadTranslator(QTranslator &translator, const QString &code);
    // Removes `translator` from the application; true when it had been installed.
    static bool removeTranslator(QTranslator &translator);
};
