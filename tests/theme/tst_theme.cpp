/*
 * Checks the lookup rules in Theme and the way ThemeManager applies them to widgets, actions and
 * the application. Most tests are table-driven: a _data function lists inputs with the expected
 * result, including values outside the normal range, and its partner looks them up. Icons are
 * compared as pictures, with the icon and the expected resource file both drawn at 64 by 64
 * pixels, and a test of its own makes sure that this comparison can tell the pictures apart. Style
 * sheets are checked as text and also by their effect on real widgets. The application's style
 * sheet is shared by the tests, so those that set it clear it at the end.
 */
#include "theme/Theme.h"
#include "theme/ThemeManager.h"
#include "../support/Pictures.h"
#include "../support/LookChecks.h"

#include <QAction>
#include <QCheckBox>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

namespace {

// Draws one state of an icon. The size is the same as in the overload for files, so that the two
// results can be compared directly.
QImage imageOf(const QIcon &icon, QIcon::State state = QIcon::Off)
{
    return iconPicture(icon, QSize(64, 64), state);
}

QImage imageOf(const QString &path)
{
    return filePicture(path, QSize(64, 64));
}

} // namespace

class TstTheme : public QObject
{
    Q_OBJECT
private slots:
    void familyForLanguage_data();
    void familyForLanguage();
    void languageMenuAndTranslations();
    void fontStyleSheet_data();
    void fontStyleSheet();
    void styleSheetOfTheme_data();
    void styleSheetOfTheme();
    void greyedTextAndOffSwitchesRead_data();
    void greyedTextAndOffSwitchesRead();
    void iconSuffix_data();
    void iconSuffix();
    void everyThemedImageExists();
    void fontSizeIcon_data();
    void fontSizeIcon();
    void taskRule_data();
    void taskRule();
    void themedIconsFollowTheTheme();
    void iconComparisonTellsPicturesApart();
    void translatorLoadsAndGoes();
    void applicationFonts();
};

void TstTheme::familyForLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("family");
    const QString sans = QStringLiteral("Open Sans");
    const QString inter = QStringLiteral("Inter");
    QTest::newRow("en_US") << "en_US" << sans;
    QTest::newRow("fr_FR") << "fr_FR" << inter;
    QTest::newRow("es_ES") << "es_ES" << sans;
    QTest::newRow("de_DE") << "de_DE" << inter;
    QTest::newRow("it_IT") << "it_IT" << inter;
    QTest::newRow("sv_SE") << "sv_SE" << sans;
    QTest::newRow("sv_FI") << "sv_FI" << sans;
    QTest::newRow("ru_RU") << "ru_RU" << inter;
    QTest::newRow("zh_CN") << "zh_CN" << "Noto Sans CJK SC";
    QTest::newRow("zh_TW") << "zh_TW" << "Noto Sans CJK TC";
    QTest::newRow("ja_JP") << "ja_JP" << "Noto Sans CJK JP";
    QTest::newRow("ko_KR") << "ko_KR" << "Noto Sans CJK KR";
    // Vietnamese has a translation but no entry in the language menu, so it gets the default
    // family.
    QTest::newRow("vi_VN, no menu entry") << "vi_VN" << sans;
    // Codes are matched exactly: "de_de" does not find the entry for "de_DE", which would give
    // Inter.
    QTest::newRow("case matters") << "de_de" << sans;
    QTest::newRow("empty") << "" << sans;
}

void TstTheme::familyForLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, family);
    QCOMPARE(Theme::fontFamilyForLanguage(code), family);
}

// The order of the codes is checked too, and the names are sampled at three positions of that same
// order.
void TstTheme::languageMenuAndTranslations()
{
    QStringList codes, names;
    for (const Theme::Language &l : Theme::menuLanguages()) {
        codes << l.code;
        names << l.name;
    }
    QCOMPARE(codes, (QStringList{"en_US", "fr_FR", "es_ES", "de_DE", "it_IT", "sv_SE", "sv_FI", "ru_RU", "zh_CN",
                                 "zh_TW", "ja_JP", "ko_KR"}));
    // The literal is split after \xa7 because a hex escape takes in as many hex digits as follow,
    // and the "a" of "ais" would become part of it.
    QCOMPARE(names.at(1), QString::fromUtf8("Fran\xc3\xa7" "ais"));
    QCOMPARE(names.at(8), QString::fromUtf8("\xe7\xae\x80\xe4\xbd\x93\xe4\xb8\xad\xe6\x96\x87"));
    QCOMPARE(names.at(11), QString::fromUtf8("\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4"));

    // Every translated code has its compiled translation; English has none.
    const QStringList translated = Theme::translatedCodes();
    QVERIFY(!translated.contains(QStringLiteral("en_US")));
    QVERIFY(translated.contains(QStringLiteral("vi_VN")));
    // Twelve matches the eleven menu languages besides English plus Vietnamese, which is not in
    // the menu.
    QCOMPARE(translated.size(), 12);
    // translationResource() returns the path without its extension, so ".qm" is added for the
    // check.
    for (const QString &code : translated)
        QVERIFY2(QFile::exists(Theme::translationResource(code) + QStringLiteral(".qm")), qPrintable(code));
    QVERIFY(!QFile::exists(Theme::translationResource(QStringLiteral("en_US")) + QStringLiteral(".qm")));
}

void TstTheme::fontStyleSheet_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("sizes"); // general, compact, dialog title, tree, status table
    QTest::newRow("small") << 0 << QList<int>{14, 13, 16, 13, 11};
    QTest::newRow("normal") << 1 << QList<int>{16, 15, 18, 15, 13};
    QTest::newRow("large") << 2 << QList<int>{18, 17, 20, 17, 15};
    // Levels outside 0 to 2 fall back to the sizes of the normal level.
    QTest::newRow("level 5") << 5 << QList<int>{16, 15, 18, 15, 13};
    QTest::newRow("level -1") << -1 << QList<int>{16, 15, 18, 15, 13};
}

void TstTheme::fontStyleSheet()
{
    QFETCH(int, level);
    QFETCH(QList<int>, sizes);
    const Theme::FontSizes s = Theme::fontSizesForLevel(level);
    QCOMPARE((QList<int>{s.general, s.compact, s.dialogTitle, s.tree, s.statusTable}), sizes);

    const QString sheet = Theme::fontStyleSheet(QStringLiteral("Inter"), level);
    // The whole text is compared, so a change to a selector or even to the spacing in the template
    // has to be repeated here. Only the first three sizes appear in it; the tree and status table
    // sizes are checked through the struct above.
    const QString expected =
        QStringLiteral("*,QDockWidget{    font: %1px 'Inter';}"
                       "QTabBar[TTTab=true]::tab,QLabel[TTGroupName=true],QToolButton[TTInternal=true],"
                       "QPlainTextEdit#plainTextConsole,QProgressBar,QProgressBar[accessibleName=progressBar_Backup],"
                       "QProgressBar[accessibleName=progressBar_Scheduling],QTableView{    font: %2px 'Inter', "
                       "'Open Sans';}"
                       "QDialog #label_WindowTitle{    font: %3px 'Inter';}"
                       "QHeaderView,QToolTip,QDialog QTableView#tableViewCmd QHeaderView{    font-family: 'Inter';}")
            .arg(sizes.at(0))
            .arg(sizes.at(1))
            .arg(sizes.at(2));
    QCOMPARE(sheet, expected);

    // The filled template is a style sheet Qt accepts: the general size reaches a widget.
    QWidget w;
    w.setStyleSheet(sheet);
    QLabel label(&w);
    // Polishing applies the style sheet without showing the widget.
    w.ensurePolished();
    label.ensurePolished();
    // The sheet gives the size in px, so it has to come back as a pixel size and not as a point
    // size.
    QCOMPARE(label.font().pixelSize(), sizes.at(0));
}

void TstTheme::styleSheetOfTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("background");
    QTest::newRow("dark") << 0 << ":/qss/style_black.qss" << "#222222";
    QTest::newRow("light") << 1 << ":/qss/style_white.qss" << "#F2F2F2";
    // Theme numbers other than 0 and 1 get the base sheet, negative ones included.
    QTest::newRow("base 2") << 2 << ":/qss/style.qss" << "#E6E6E6";
    QTest::newRow("base -1") << -1 << ":/qss/style.qss" << "#E6E6E6";
}

void TstTheme::styleSheetOfTheme()
{
    QFETCH(int, theme);
    QFETCH(QString, resource);
    QFETCH(QString, background);
    QCOMPARE(Theme::styleSheetResource(theme), resource);
    const QString sheet = Theme::readStyleSheet(theme);
    QVERIFY(sheet.contains(QStringLiteral("background-color: ") + background));
    // Every sheet styles the ribbon, the docks, the switch and the dialog frame.
    for (const char *part : {"QTabBar[TTTab=true]::tab:selected", "QToolButton[TTInternal=true]:checked",
                             "QDockWidget::title", "checkbox_switch", "QFrame#frameRadius", "QSlider::handle",
                             "QProgressBar::chunk", "QStatusBar"})
        QVERIFY2(sheet.contains(QLatin1String(part)), part);
    // Every picture a sheet names is there.
    QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    // Group 1 of the pattern is the text between the brackets, so url(:/a.png) yields ":/a.png".
    auto it = url.globalMatch(sheet);
    int pictures = 0;
    while (it.hasNext()) {
        const QString path = it.next().captured(1);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        ++pictures;
    }
    // Without this, a pattern that matched nothing would let the loop above pass unnoticed.
    QVERIFY(pictures > 0);
    // Applied to the application, a widget takes the theme's background.
    ThemeManager::applyApplicationStyleSheet(theme);
    QWidget w;
    // Lets a plain QWidget draw the background that the style sheet gives it.
    w.setAttribute(Qt::WA_StyledBackground);
    w.ensurePolished();
    // QColor::name() writes hex digits in lower case, so "#F2F2F2" has to be lowered before the
    // comparison.
    QCOMPARE(w.palette().color(QPalette::Window).name(), background.toLower());
    // The sheet applies to the whole application and would otherwise reach the widgets of later
    // tests.
    qApp->setStyleSheet(QString());
}

void TstTheme::greyedTextAndOffSwitchesRead_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("base") << 2;
}

namespace {
// The strongest contrast of a pixel of `area` in `shot` against `ground`.
double strongest(const QImage &shot, const QRect &area, const QColor &ground)
{
    // 1.0 is the contrast of a colour with itself, so an area that shows nothing but the ground
    // returns exactly that.
    double best = 1.0;
    // bottom() and right() of a QRect are the last row and column inside it, which is why the
    // loops include them.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = qMax(best, LookChecks::contrast(shot.pixelColor(x, y), ground));
    return best;
}
} // namespace

// As drawn with the theme's style sheet: a label greyed because its
// control does not apply (a colour mode that leaves it out) still reads at
// 3:1 on the page, and a switch that is off shows its track, not only its
// knob (the track's far end, where the knob is not, stands out 3:1).
void TstTheme::greyedTextAndOffSwitchesRead()
{
    QFETCH(int, theme);
    ThemeManager::applyApplicationStyleSheet(theme);
    QWidget page;
    page.setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(&page);
    auto *label = new QLabel(QStringLiteral("Saturation"));
    QFont big = label->font();
    // Thick strokes have pixels in the full text colour. With thin ones, smoothing could blend
    // each pixel with the ground and the measured contrast would come out too low.
    big.setPixelSize(22);
    big.setBold(true);
    label->setFont(big);
    label->setEnabled(false);
    auto *off = new QCheckBox;
    // The sheets pick out switches by this accessible name. Without it an ordinary check box would
    // be drawn.
    off->setAccessibleName(QStringLiteral("checkbox_switch"));
    off->setChecked(false);
    layout->addWidget(label);
    layout->addWidget(off);
    // Keeps both widgets at the top, so that the lower part of the page stays empty for the ground
    // sample.
    layout->addStretch();
    page.resize(300, 200);
    page.show();
    // The picture is taken only once the window is on screen, when the layout has placed the
    // widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage shot = page.grab().toImage();
    // Taken three pixels in from the bottom right corner, clear of the widgets and of the page's
    // very edge.
    const QColor ground = shot.pixelColor(page.width() - 3, page.height() - 3);

    // The label is a direct child of the page, so its geometry is already in the coordinates of
    // the picture.
    const double text = strongest(shot, label->geometry(), ground);
    QVERIFY2(text >= 3.0, qPrintable(QStringLiteral("greyed text %1:1").arg(text, 0, 'f', 2)));

    QStyleOptionButton option;
    option.initFrom(off);
    QRect indicator = off->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, off);
    // The style gives the rectangle in the check box's own coordinates, and adding the position
    // moves it into those of the page.
    indicator.translate(off->pos());
    QVERIFY(!indicator.isEmpty());
    // The right two fifths of the switch. An indicator 50 pixels wide at x = 10 is measured from x
    // = 40 to 59, away from the knob, which rests on the left when off.
    const QRect farEnd(indicator.left() + indicator.width() * 3 / 5, indicator.top(), indicator.width() * 2 / 5,
                       indicator.height());
    const double track = strongest(shot, farEnd, ground);
    QVERIFY2(track >= 3.0, qPrintable(QStringLiteral("track of an off switch %1:1").arg(track, 0, 'f', 2)));
    qApp->setStyleSheet(QString());
}

void TstTheme::iconSuffix_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("next");
    QTest::newRow("dark") << 0 << "bb" << 1;
    QTest::newRow("light") << 1 << "wb" << 0;
    // Only theme 0 uses "bb", and only theme 0 is followed by 1. Other numbers behave like the
    // light theme and lead back to dark.
    QTest::newRow("base") << 2 << "wb" << 0;
    QTest::newRow("negative") << -3 << "wb" << 0;
}

void TstTheme::iconSuffix()
{
    QFETCH(int, theme);
    QFETCH(QString, suffix);
    QFETCH(int, next);
    QCOMPARE(Theme::iconSuffix(theme), suffix);
    QCOMPARE(Theme::nextTheme(theme), next);
}

void TstTheme::everyThemedImageExists()
{
    for (const QString &suffix : {QStringLiteral("bb"), QStringLiteral("wb")}) {
        for (const Theme::ThemedIcon &t : Theme::themedIcons()) {
            const QString path = Theme::themedIconPath(t.pathTemplate, suffix);
            // A QImage is null when the file is missing and also when it cannot be decoded, so
            // this checks more than QFile::exists() would.
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        }
        // Three levels in two states make six pictures for a suffix. The path function wants a
        // theme number, so "bb" is turned into 0 and "wb" into 1.
        for (int level : {0, 1, 2})
            for (bool checked : {false, true})
                QVERIFY(!QImage(Theme::fontSizeIconPath(level, suffix == QLatin1String("bb") ? 0 : 1, checked))
                             .isNull());
    }
    // Pins both ends of the table, so an entry added before the first or after the last is
    // noticed.
    QCOMPARE(Theme::themedIcons().first().objectName, QStringLiteral("actionNew"));
    QCOMPARE(Theme::themedIcons().last().objectName, QStringLiteral("actionRefreshNetwork"));
}

void TstTheme::fontSizeIcon_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("onPath");
    QTest::addColumn<QString>("offPath");
    QTest::newRow("large dark") << 2 << 0 << ":images/fontsize_l_enable_bb.png" << ":images/fontsize_l_checked_bb.png";
    QTest::newRow("small light") << 0 << 1 << ":images/fontsize_s_enable_wb.png" << ":images/fontsize_s_checked_wb.png";
    // Both fallbacks at once: level 5 takes the medium picture, and theme 2 takes the "wb" suffix.
    QTest::newRow("level 5 base") << 5 << 2 << ":images/fontsize_m_enable_wb.png"
                                  << ":images/fontsize_m_checked_wb.png";
}

void TstTheme::fontSizeIcon()
{
    QFETCH(int, level);
    QFETCH(int, theme);
    QFETCH(QString, onPath);
    QFETCH(QString, offPath);
    QCOMPARE(Theme::fontSizeIconPath(level, theme, false), onPath);
    QCOMPARE(Theme::fontSizeIconPath(level, theme, true), offPath);
    // The states cross over: the path for checked = false is the icon's On picture, and the path
    // for checked = true is its Off picture.
    const QIcon icon = ThemeManager::fontSizeIcon(level, theme);
    COMPARE_PICTURE(imageOf(icon, QIcon::On), imageOf(onPath));
    COMPARE_PICTURE(imageOf(icon, QIcon::Off), imageOf(offPath));
}

void TstTheme::taskRule_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("false") << "false" << false;
    QTest::newRow("true") << "true" << true;
    // Only the exact text "false" disables a task. An entry that is missing, padded or in another
    // case leaves it enabled.
    QTest::newRow("missing entry") << "" << true;
    QTest::newRow("False, other case") << "False" << true;
    QTest::newRow("padded") << " false" << true;
}

void TstTheme::taskRule()
{
    QFETCH(QString, value);
    QFETCH(bool, enabled);
    QCOMPARE(Theme::taskEnabledByValue(value), enabled);

    // A disabled task always shows "wb"; an enabled one the theme's suffix.
    QCOMPARE(Theme::taskIconSuffix(0, enabled), enabled ? QStringLiteral("bb") : QStringLiteral("wb"));
    // The light theme uses "wb" anyway, so there the suffix does not tell a disabled task from an
    // enabled one.
    QCOMPARE(Theme::taskIconSuffix(1, enabled), QStringLiteral("wb"));

    // Through the task buttons: "Task Lens" decides actionLens, dark theme.
    QList<QAction *> actions;
    // Owns the actions created below and deletes them when the test returns.
    QObject owner;
    for (const Theme::TaskEntry &e : Theme::taskEntries()) {
        auto *a = new QAction(&owner);
        a->setObjectName(e.objectName);
        actions << a;
    }
    // The lookup answers with the row's value for one task and with an empty string for the rest,
    // which counts as a missing entry. The other actions must therefore stay enabled in each row.
    ThemeManager::updateTaskButtons(actions, 0, [&](const QString &function) {
        return function == QLatin1String("Task Lens") ? value : QString();
    });
    for (QAction *a : actions) {
        const bool isLens = a->objectName() == QLatin1String("actionLens");
        QCOMPARE(a->isEnabled(), isLens ? enabled : true);
    }
    // updateTaskButtons() gets the actions in the order of taskEntries(), and the next line makes
    // sure that the second one is the lens.
    QAction *lens = actions.at(1);
    QCOMPARE(lens->objectName(), QStringLiteral("actionLens"));
    COMPARE_PICTURE(imageOf(lens->icon()),
             imageOf(enabled ? QStringLiteral(":/images/rbbtn_Lens_bb.png") : QStringLiteral(":/images/rbbtn_Lens_wb.png")));
    // A neighbouring task keeps the dark theme's picture, even in the row that disables the lens.
    COMPARE_PICTURE(imageOf(actions.at(0)->icon()), imageOf(QStringLiteral(":/images/rbbtn_Picture_bb.png")));
}

void TstTheme::themedIconsFollowTheTheme()
{
    QObject owner;
    auto *open = new QAction(&owner);
    open->setObjectName(QStringLiteral("actionOpen"));
    auto *color = new QAction(&owner);
    color->setObjectName(QStringLiteral("actionColor"));
    // Disabled before the icons are applied, because the choice of picture depends on this state:
    // the dark theme would otherwise give it "bb".
    color->setEnabled(false);
    auto *theme = new QAction(&owner);
    theme->setObjectName(QStringLiteral("actionTheme"));
    QToolButton language;
    language.setObjectName(QStringLiteral("btnLanguage"));
    // Actions and the tool button share only QObject as a base, and applyThemedIcons() finds the
    // icon of each by its object name.
    const QList<QObject *> targets{open, color, theme, &language};

    ThemeManager::applyThemedIcons(0, targets);
    COMPARE_PICTURE(imageOf(open->icon()), imageOf(QStringLiteral(":/images/rbbtn_Open_bb.png")));
    COMPARE_PICTURE(imageOf(color->icon()), imageOf(QStringLiteral(":/images/rbbtn_Color_wb.png"))); // disabled
    COMPARE_PICTURE(imageOf(language.icon(), QIcon::On), imageOf(QStringLiteral(":/images/language_bb.png")));
    // value(0) returns an invalid size if the icon has no picture at all, so that case fails the
    // comparison instead of reading past the list.
    QCOMPARE(theme->icon().availableSizes().value(0), QSize(28, 28));

    // The same objects get a second theme, which shows that icons already set are replaced. Theme
    // 2 is the base theme and uses the light pictures.
    ThemeManager::applyThemedIcons(2, targets);
    COMPARE_PICTURE(imageOf(open->icon()), imageOf(QStringLiteral(":/images/rbbtn_Open_wb.png")));
    COMPARE_PICTURE(imageOf(language.icon(), QIcon::On), imageOf(QStringLiteral(":/images/language_wb.png")));
}

void TstTheme::iconComparisonTellsPicturesApart()
{
    // The icon checks above allow for rounding only: every picture they could
    // mistake for the right one (the other theme's, the other state's, the
    // other size's) fails the comparison.
    for (const Theme::ThemedIcon &t : Theme::themedIcons()) {
        const QString dark = Theme::themedIconPath(t.pathTemplate, QStringLiteral("bb"));
        const QString light = Theme::themedIconPath(t.pathTemplate, QStringLiteral("wb"));
        // The first check guards against a comparison that never matches, the second against one
        // that always does.
        QVERIFY2(samePicture(imageOf(dark), imageOf(dark)), qPrintable(dark));
        QVERIFY2(!samePicture(imageOf(dark), imageOf(light)), qPrintable(dark));
    }
    QStringList fontSizePictures;
    for (int theme : {0, 1})
        for (int level : {0, 1, 2})
            for (bool checked : {false, true})
                fontSizePictures << Theme::fontSizeIconPath(level, theme, checked);
    // Starting at i + 1 compares each pair once. Two themes, three levels and two states give 12
    // pictures and so 66 pairs.
    for (int i = 0; i < fontSizePictures.size(); ++i)
        for (int j = i + 1; j < fontSizePictures.size(); ++j)
            QVERIFY2(!samePicture(imageOf(fontSizePictures.at(i)), imageOf(fontSizePictures.at(j))),
                     qPrintable(fontSizePictures.at(i) + QStringLiteral(" / ") + fontSizePictures.at(j)));
    // An icon drawn through its pixmap matches its file; a blank one does not.
    const QString open = QStringLiteral(":/images/rbbtn_Open_bb.png");
    QVERIFY(samePicture(imageOf(QIcon(open)), imageOf(open)));
    QImage blank(64, 64, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    // An icon that failed to load would be drawn empty, so an empty picture must not count as a
    // match.
    QVERIFY(!samePicture(blank, imageOf(open)));
}

void TstTheme::translatorLoadsAndGoes()
{
    QTranslator t;
    // Removing a translator that was never installed reports false, which makes the result usable
    // as a test for "was installed".
    QVERIFY(!ThemeManager::removeTranslator(t));
    // A code without a translation leaves the translator empty.
    QVERIFY(!ThemeManager::loadTranslator(t, QStringLiteral("en_US")));
    QVERIFY(t.isEmpty());
    // The compiled translations load (and install once they hold any text).
    QVERIFY(t.load(Theme::translationResource(QStringLiteral("de_DE"))));
    const bool installed = ThemeManager::loadTranslator(t, QStringLiteral("de_DE"));
    // A .qm file can load properly and still hold no text. In that case loadTranslator() must
    // return false.
    QCOMPARE(installed, !t.isEmpty());
    // This has to succeed whatever `installed` says, because even an empty translator was put in
    // the list.
    QVERIFY(ThemeManager::removeTranslator(t)); // it was in the application's list
    QVERIFY(!ThemeManager::removeTranslator(t));
    // A failed load takes the translator out and leaves it empty.
    ThemeManager::loadTranslator(t, QStringLiteral("de_DE"));
    // The German translation is in place when this unknown code is tried. The two checks below
    // show that the failed load did not leave it active.
    QVERIFY(!ThemeManager::loadTranslator(t, QStringLiteral("xx_XX")));
    QVERIFY(t.isEmpty());
    QVERIFY(!ThemeManager::removeTranslator(t));
}
void TstTheme::applicationFonts()
{
    const QList<Theme::FontFile> &files = Theme::applicationFontFiles();
    QVERIFY(!files.isEmpty());
    QList<Theme::FontFile> withMissing = files;
    // The missing file goes in at position 1 and not at the end, so the fonts after it are loaded
    // only if the function carries on past it.
    withMissing.insert(1, {QStringLiteral("/nonexistent/font.ttf"), QStringLiteral("No Such Family")});
    // The returned count is not checked here, since it depends on which families the machine
    // already had.
    Theme::loadApplicationFonts(withMissing);
    // Loading twice adds nothing: every family is known by then.
    QCOMPARE(Theme::loadApplicationFonts(files), 0);
    const QStringList families = QFontDatabase().families();
    QVERIFY(!families.contains(QStringLiteral("No Such Family")));
    // The font files may be absent on the machine that runs the test. If even one is, the check of
    // the families below is left out.
    bool allPresent = true;
    for (const Theme::FontFile &f : files)
        allPresent = allPresent && QFile::exists(f.path);
    // The families the languages name are known to the font database.
    for (const Theme::Language &l : Theme::menuLanguages()) {
        const QString family = Theme::fontFamilyForLanguage(l.code);
        if (allPresent)
            QVERIFY2(families.contains(family), qPrintable(family));
    }
}

// Creates a full QApplication, which the widgets, icons and the font database used above need.
QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
