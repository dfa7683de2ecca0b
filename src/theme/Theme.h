#pragma once

// Colour themes, languages and font sizes of the interface: the tables and
// rules behind the main window's theme, language and font-size choices.

#include <QList>
#include <QString>
#include <QStringList>

namespace Theme {

// --- themes ---------------------------------------------------------------

// 0 dark, 1 light, any other value the base style.
QString styleSheetName(int theme);     // "style_black", "style_white", "style"
QString styleSheetResource(int theme); // ":/qss/" + name + ".qss"
// The application style sheet of `theme`, decoded as Latin-1; empty when the
// resource cannot be read.
QString readStyleSheet(int theme);
// Suffix of the themed images: "bb" for the dark theme, else "wb".
QString iconSuffix(int theme);
// A task action shows the theme's image while enabled and always "wb" while disabled.
QString taskIconSuffix(int theme, bool enabled);
// The theme the theme action switches to: 1 after 0, 0 after anything else.
int nextTheme(int theme);

// A themed image: the object name of the action or button and its path with
// %1 where the suffix goes.
struct ThemedIcon
{
    QString objectName;
    QString pathTemplate;
    bool taskRule; // suffix by taskIconSuffix
};
// Every themed action, in the order the theme switch sets them.
const QList<ThemedIcon> &themedIcons();
QString themedIconPath(const QString &pathTemplate, const QString &suffix);

// --- tasks ------------------------------------------------------------------

// The catalogue entry that decides whether a task action is offered.
struct TaskEntry
{
    QString function;   // e.g. "Task Lens"
    QString objectName; // e.g. "actionLens"
};
const QList<TaskEntry> &taskEntries();
// A task is offered unless its catalogue value is exactly "false".
bool taskEnabledByValue(const QString &catalogueValue);

// --- languages ----------------------------------------------------------------

struct Language
{
    QString code; // locale code, e.g. "de_DE"
    QString name; // name shown in the language menu
};
// The twelve languages of the language menu, in menu order.
const QList<Language> &menuLanguages();
// Locale codes that have a compiled translation (all menu codes except the
// source language "en_US", and "vi_VN").
QStringList translatedCodes();
// ":/translations/Beamdesk_" + code
QString translationResource(const QString &code);

// Font family of a language (letter case significant). The families are the
// ones the program ships with: "Open Sans" for the Latin and Cyrillic
// languages of one group, "Inter" for the other, Noto Sans CJK for Chinese,
// Japanese and Korean.
QString fontFamilyForLanguage(const QString &code);
// The family used when a code is not in the table.
QString defaultFontFamily();

// --- fonts ------------------------------------------------------------------------

// A font file the program registers, with the family it holds.
struct FontFile
{
    QString path;
    QString family;
};
// Font files registered at start-up, in order.
const QList<FontFile> &applicationFontFiles();
// Adds each file whose family the font database does not know yet (fonts
// installed for the whole system are known already); a file that is missing
// or fails to load is skipped. Returns the number of files added.
int loadApplicationFonts(const QList<FontFile> &files);

struct FontSizes
{
    int general;     // every widget and dock
    int compact;     // ribbon, console, progress bars, tables
    int dialogTitle; // dialog titles
    int tree;        // projector tree items
    int statusTable; // numbers of the status table
};
// 0 small, 2 large, anything else normal.
FontSizes fontSizesForLevel(int level);
// The main window's font style sheet for a family and size level.
QString fontStyleSheet(const QString &family, int level);
// "s", "m" or "l".
QString fontSizeLetter(int level);
// ":images/fontsize_<letter>_<enable|checked>_<bb|wb>.png"
QString fontSizeIconPath(int level, int theme, bool checked);

} // namespace Theme
