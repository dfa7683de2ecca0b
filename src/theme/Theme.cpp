/*
 * Lookup tables and pure mapping rules that turn a theme number, language code or font-size level
 * into resource paths, style sheets, font names and icon suffixes. Nothing here keeps the current
 * choice: callers pass it in and apply what comes back. The tables are joined by plain strings, so
 * an object name or language code has to be spelled the same wherever it appears. Numbers and
 * codes outside the known ones fall back to a default instead of failing. Registering the font
 * files is the one step that changes application state.
 */
#include "Theme.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPair>

namespace Theme {

QString styleSheetName(int theme)
{
    switch (theme) {
    case 0:
        return QStringLiteral("style_black");
    case 1:
        return QStringLiteral("style_white");
    default:
        return QStringLiteral("style");
    }
}

QString styleSheetResource(int theme)
{
    // Theme 1 gives ":/qss/style_white.qss", and an unknown theme such as 7 gives
    // ":/qss/style.qss".
    return QStringLiteral(":/qss/") + styleSheetName(theme) + QStringLiteral(".qss");
}

QString readStyleSheet(int theme)
{
    QFile file(styleSheetResource(theme));
    // A missing resource gives an empty sheet, which a caller cannot tell from an empty file;
    // setting it clears the styling.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Latin-1 maps each byte to one character, so a character stored as several UTF-8 bytes would
    // come out as several wrong ones. Keep the sheets to ASCII or Latin-1.
    return QString::fromLatin1(file.readAll());
}

QString iconSuffix(int theme)
{
    // Themes other than 0 share "wb", so the base style uses the same images as the light theme.
    return theme == 0 ? QStringLiteral("bb") : QStringLiteral("wb");
}

QString taskIconSuffix(int theme, bool enabled)
{
    // Theme 0 gives "bb" for an enabled task and "wb" for a disabled one. In the other themes both
    // states give "wb", so the image alone does not tell them apart there.
    return enabled ? iconSuffix(theme) : QStringLiteral("wb");
}

int nextTheme(int theme)
{
    // Starting from the base style, say 2, the first switch leads to 0 and later ones alternate
    // between 1 and 0; the base style is not reached again this way.
    return theme == 0 ? 1 : 0;
}

const QList<ThemedIcon> &themedIcons()
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // returned reference. The rows marked true are the same seven object names that taskEntries
    // lists; a new task action needs a row in both tables, or its icon and its enabled state will
    // follow different rules.
    static const QList<ThemedIcon> icons = {
        {QStringLiteral("actionNew"), QStringLiteral(":/images/rbbtn_New_%1.png"), false},
        {QStringLiteral("actionOpen"), QStringLiteral(":/images/rbbtn_Open_%1.png"), false},
        {QStringLiteral("actionSave"), QStringLiteral(":/images/rbbtn_Save_%1.png"), false},
        {QStringLiteral("actionSaveas"), QStringLiteral(":/images/rbbtn_Saveas_%1.png"), false},
        {QStringLiteral("actionMonitor"), QStringLiteral(":/images/rbbtn_Monitor_%1.png"), false},
        {QStringLiteral("actionCamera"), QStringLiteral(":/images/rbbtn_Roruz Uviruv_%1.png"), false},
        {QStringLiteral("btnLanguage"), QStringLiteral(":images/language_%1.png"), false},
        {QStringLiteral("actionTheme"), QStringLiteral(":images/theme_%1.png"), false},
        {QStringLiteral("actionPicture"), QStringLiteral(":/images/rbbtn_Picture_%1.png"), true},
        {QStringLiteral("actionLens"), QStringLiteral(":/images/rbbtn_Lens_%1.png"), true},
        {QStringLiteral("actionEdgeBlend"), QStringLiteral(":/images/rbbtn_Blend_%1.png"), true},
        {QStringLiteral("actionGeometry2"), QStringLiteral(":/images/rbbtn_Geometry_%1.png"), true},
        {QStringLiteral("actionMasking"), QStringLiteral(":/images/rbbtn_Masking_%1.png"), true},
        {QStringLiteral("actionColor"), QStringLiteral(":/images/rbbtn_Color_%1.png"), true},
        {QStringLiteral("actionOthers"), QStringLiteral(":/images/rbbtn_Others_%1.png"), true},
        {QStringLiteral("actionUsers"), QStringLiteral(":images/rbbtn_Users_%1.png"), false},
        {QStringLiteral("actionNetwork"), QStringLiteral(":images/rbbtn_Network_%1.png"), false},
        {QStringLiteral("actionOTA_2"), QStringLiteral(":images/rbbtn_OTA_%1.png"), false},
        {QStringLiteral("actionUndoUpdate"), QStringLiteral(":images/rbbtn_UndoUpdate_%1.png"), false},
        {QStringLiteral("actionViewProjectors"), QStringLiteral(":images/rbbtn_Proj.List_%1.png"), false},
        {QStringLiteral("actionLayout"), QStringLiteral(":images/rbbtn_Layout_%1.png"), false},
        {QStringLiteral("actionViewTask"), QStringLiteral(":images/rbbtn_Settings_%1.png"), false},
        {QStringLiteral("actionViewConsole"), QStringLiteral(":images/rbbtn_Console_%1.png"), false},
        {QStringLiteral("actionHelp"), QStringLiteral(":images/rbbtn_Instruction_%1.png"), false},
        {QStringLiteral("actionContact"), QStringLiteral(":images/rbbtn_Contact US_%1.png"), false},
        {QStringLiteral("actionAbout"), QStringLiteral(":images/rbbtn_About_%1.png"), false},
        {QStringLiteral("actionRefreshNetwork"), QStringLiteral(":images/dp_refresh_1_enable_%1.png"), false},
    };
    return icons;
}

QString themedIconPath(const QString &pathTemplate, const QString &suffix)
{
    // The suffix replaces %1: ":/images/rbbtn_Lens_%1.png" with "bb" becomes
    // ":/images/rbbtn_Lens_bb.png".
    return pathTemplate.arg(suffix);
}

const QList<TaskEntry> &taskEntries()
{
    // Links the catalogue's function name to the action's object name.
    // ThemeManager::updateTaskButtons passes the first to its value lookup and finds the action by
    // the second.
    static const QList<TaskEntry> entries = {
        {QStringLiteral("Task Picture"), QStringLiteral("actionPicture")},
        {QStringLiteral("Task Lens"), QStringLiteral("actionLens")},
        {QStringLiteral("Task Blend"), QStringLiteral("actionEdgeBlend")},
        {QStringLiteral("Task Geometry"), QStringLiteral("actionGeometry2")},
        {QStringLiteral("Task Masking"), QStringLiteral("actionMasking")},
        {QStringLiteral("Task Color"), QStringLiteral("actionColor")},
        {QStringLiteral("Task Others"), QStringLiteral("actionOthers")},
    };
    return entries;
}

bool taskEnabledByValue(const QString &catalogueValue)
{
    // The comparison is exact and case-sensitive: an empty value, "False" or "0" leaves the task
    // enabled. A function the catalogue says nothing about is therefore offered.
    return catalogueValue != QLatin1String("false");
}

const QList<Language> &menuLanguages()
{
    static const QList<Language> languages = {
        {QStringLiteral("en_US"), QStringLiteral("English")},
        {QStringLiteral("fr_FR"), QStringLiteral("Fran\u00e7ais")},
        {QStringLiteral("es_ES"), QStringLiteral("Espa\u00f1ol")},
        {QStringLiteral("de_DE"), QStringLiteral("Deutsch")},
        {QStringLiteral("it_IT"), QStringLiteral("Italiana")},
        {QStringLiteral("sv_SE"), QStringLiteral("Swedish")},
        {QStringLiteral("sv_FI"), QStringLiteral("Finnish")},
        {QStringLiteral("ru_RU"), QStringLiteral("Russian")},
        {QStringLiteral("zh_CN"), QStringLiteral("\u7b80\u4f53\u4e2d\u6587")},
        {QStringLiteral("zh_TW"), QStringLiteral("\u7e41\u9ad4\u4e2d\u6587")},
        {QStringLiteral("ja_JP"), QStringLiteral("\u65e5\u672c\u8a9e")},
        {QStringLiteral("ko_KR"), QStringLiteral("\ud55c\uad6d\uc5b4")},
    };
    return languages;
}

QStringList translatedCodes()
{
    // Derived from the menu table so that a language added there is included here too. The result
    // is the eleven menu codes other than "en_US", in menu order, followed by "vi_VN".
    QStringList codes;
    for (const Language &l : menuLanguages()) {
        if (l.code != QLatin1String("en_US"))
            codes << l.code;
    }
    // Appended by hand because this code has no row in the menu table. It has none in the font
    // table either, so fontFamilyForLanguage gives it the default family.
    codes << QStringLiteral("vi_VN");
    return codes;
}

QString translationResource(const QString &code)
{
    // The name carries no extension because QTranslator::load tries ".qm" by itself. "de_DE" gives
    // ":/translations/Beamdesk_de_DE".
    return QStringLiteral(":/translations/Beamdesk_") + code;
}

QString defaultFontFamily()
{
    return QStringLiteral("Open Sans");
}

QString fontFamilyForLanguage(const QString &code)
{
    // Searched from the top for an exact code: "de_DE" finds "Inter", while "de" or "DE_de" finds
    // nothing and gets the default family.
    static const QList<QPair<QString, QString>> table = {
        {QStringLiteral("en_US"), QStringLiteral("Open Sans")},
        {QStringLiteral("fr_FR"), QStringLiteral("Inter")},
        {QStringLiteral("es_ES"), QStringLiteral("Open Sans")},
        {QStringLiteral("de_DE"), QStringLiteral("Inter")},
        {QStringLiteral("it_IT"), QStringLiteral("Inter")},
        {QStringLiteral("sv_SE"), QStringLiteral("Open Sans")},
        {QStringLiteral("sv_FI"), QStringLiteral("Open Sans")},
        {QStringLiteral("ru_RU"), QStringLiteral("Inter")},
        {QStringLiteral("zh_CN"), QStringLiteral("Noto Sans CJK SC")},
        {QStringLiteral("zh_TW"), QStringLiteral("Noto Sans CJK TC")},
        {QStringLiteral("ja_JP"), QStringLiteral("Noto Sans CJK JP")},
        {QStringLiteral("ko_KR"), QStringLiteral("Noto Sans CJK KR")},
    };
    for (const auto &row : table) {
        if (row.first == code)
            return row.second;
    }
    return defaultFontFamily();
}

const QList<FontFile> &applicationFontFiles()
{
    // Debian's font packages: fonts-open-sans, fonts-inter, fonts-noto-cjk.
    static const QList<FontFile> files = {
        {QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Light.ttf"), QStringLiteral("Open Sans")},
        {QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"), QStringLiteral("Open Sans")},
        {QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf"), QStringLiteral("Open Sans")},
        {QStringLiteral("/usr/share/fonts/opentype/inter/Inter-Light.otf"), QStringLiteral("Inter")},
        {QStringLiteral("/usr/share/fonts/opentype/inter/Inter-Regular.otf"), QStringLiteral("Inter")},
        {QStringLiteral("/usr/share/fonts/opentype/inter/Inter-SemiBold.otf"), QStringLiteral("Inter")},
        {QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"), QStringLiteral("Noto Sans CJK SC")},
        {QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"), QStringLiteral("Noto Sans CJK SC")},
    };
    return files;
}

int loadApplicationFonts(const QList<FontFile> &files)
{
    // Taken once, before the loop, on purpose. Asking again for each file would find "Open Sans"
    // known as soon as its Light file was added, and the Regular and Semibold files would be
    // skipped. With no listed family installed and all eight files present and loadable the result
    // is 8; with Open Sans already installed it is 5.
    const QStringList known = QFontDatabase().families();
    int added = 0;
    for (const FontFile &file : files) {
        if (known.contains(file.family) || !QFileInfo::exists(file.path))
            continue;
        // addApplicationFont returns an id from 0 upwards, or -1 when the file cannot be loaded,
        // so 0 counts as success.
        if (QFontDatabase::addApplicationFont(file.path) >= 0)
            ++added;
    }
    return added;
}

FontSizes fontSizesForLevel(int level)
{
    // The values fill FontSizes in its declaration order, so reordering that struct's fields would
    // silently swap sizes. Small is 2 below normal in each field and large 2 above: general is 14,
    // 16 or 18.
    switch (level) {
    case 0:
        return {14, 13, 16, 13, 11};
    case 2:
        return {18, 17, 20, 17, 15};
    default:
        return {16, 15, 18, 15, 13};
    }
}

QString fontStyleSheet(const QString &family, int level)
{
    // The sheet uses three of the five sizes; tree and statusTable do not appear in it, so a
    // change to them has no effect here.
    const FontSizes s = fontSizesForLevel(level);
    // %5 is the family that stands in when the first one lacks a glyph.
    static const QString tmpl = QStringLiteral(
        "*,QDockWidget{    font: %2px '%1';}"
        "QTabBar[TTTab=true]::tab,QLabel[TTGroupName=true],QToolButton[TTInternal=true],"
        "QPlainTextEdit#plainTextConsole,QProgressBar,QProgressBar[accessibleName=progressBar_Backup],"
        "QProgressBar[accessibleName=progressBar_Scheduling],QTableView{    font: %3px '%1', '%5';}"
        "QDialog #label_WindowTitle{    font: %4px '%1';}"
        "QHeaderView,QToolTip,QDialog QTableView#tableViewCmd QHeaderView{    font-family: '%1';}");
    // Each arg call fills the lowest-numbered marker left, at all its places, so the calls must
    // stay in the order %1 to %5. "Inter" at level 0 gives "font: 14px 'Inter'" for the general
    // rule, "font: 13px 'Inter', 'Open Sans'" for the compact one and 16px for dialog titles.
    return tmpl.arg(family)
        .arg(s.general)
        .arg(s.compact)
        .arg(s.dialogTitle)
        .arg(defaultFontFamily());
}

QString fontSizeLetter(int level)
{
    // Must treat levels as fontSizesForLevel does, or the icon would show another size than the
    // one applied.
    if (level == 0)
        return QStringLiteral("s");
    if (level == 2)
        return QStringLiteral("l");
    return QStringLiteral("m");
}

QString fontSizeIconPath(int level, int theme, bool checked)
{
    // Level 2, theme 0 and checked give ":images/fontsize_l_checked_bb.png".
    return QStringLiteral(":images/fontsize_") + fontSizeLetter(level)
           + (checked ? QStringLiteral("_checked_") : QStringLiteral("_enable_"))
           + (theme == 0 ? QStringLiteral("bb") : QStringLiteral("wb")) + QStringLiteral(".png");
}

} // namespace Theme
