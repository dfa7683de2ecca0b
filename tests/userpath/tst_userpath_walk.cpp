// Every page of the window, every task panel with its views and the dialogs
// a user opens from them, at the largest font in one language
// (BEAMDESK_TEST_LANGUAGE): in the three themes (walkInTheme: the dark and
// the light one switched live with the ribbon's theme button, the base
// style, which the button does not offer, from a start in it), or in the
// theme of a first start (walkInLanguage, for every other language the
// program offers). A look fails on
// - a shown text that does not fit its widget (labels, buttons, check
//   boxes, combo-box entries as chosen, column captions, item-view cells
//   the view shortens, fields, tabs, group titles, ribbon captions, rows of
//   buttons that scroll sideways),
// - a caption shortened with an ellipsis where it should show whole: a
//   column caption of a table of the window's centre, a multi-view cell's
//   name or state; a geometry preview's caption that names no warp, does
//   not fit above its picture or names the warp otherwise than the warp
//   panel beside it,
// - a label laid by hand across a border, a button lying on its frame's
//   border line, a switch drawn as a square block, an empty band kept
//   under a scrolled view while what it scrolls goes on below,
// - a control given less room than it needs to be used (a short slider, a
//   switch drawn as a plain check box, a widget below its layout minimum),
//   sliders of one box of different lengths, choices out of line, a caption
//   touching its control,
// - a scroll bar where the window has the room to show all (1920 x 1080), a
//   table whose columns are wider than its view,
// - text or a colour swatch standing out less than 3:1 from what is behind
//   it, disabled text less than 2:1; in the drawn picture: a part painted
//   on the far side of the theme (a dark block in a light theme), an icon
//   or a switch's track standing out less than 3:1 from what lies under it,
// - an icon-only button without a tool tip, a message box with minimise or
//   maximise buttons,
// - a caption, entry, tool tip or message left in English on a page in
//   another language (ShownTexts::EnglishLeftovers),
// - a page or view drawn otherwise on its second visit than on its first
//   (after a start, in the theme of the start): what shows live (status
//   line, console, a caret) is left out of the comparison.
// The walk also looks at every page with the dock sizes a user leaves: a
// dock opened and closed, the window made smaller and larger again; at the
// monitor after a wide task dock (the common settings, the blend panel);
// at the geometry multi view with custom-warp editors among its cells and
// with a group that has no layout.
// Each fault names its widget, the look's place, theme and language; the
// pictures of the looks with faults go to BEAMDESK_TEST_OUTPUT_DIR (every
// look, with BEAMDESK_SCREENSHOT_DIR), with both visits of a page drawn
// otherwise on its second.
// Faults known and being mended elsewhere are listed once, in the table
// expectedFailures(): they are reported, not failed on.
#include "RibbonTour.h"
#include "ShownTexts.h"

#include "../support/DrawnChecks.h"
#include "MainWindowTestAccess.h"
#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"
#include "layout/LayoutWidget.h"
#include "maskscene/CustomGraphicsToolButton.h"
#include "geometry/CustomWarpView.h"
#include "geometry/GeoMultiMain.h"
#include "warpeditor/DMeshWidget.h"
#include "geometry/WarpSlotSequence.h"
#include "status/StatusCheckCycle.h"

#include <QDateEdit>
#include <QDir>
#include <QDockWidget>
#include <QRadioButton>
#include <QTableView>
#include <QTimeEdit>
#include <QStackedWidget>
#include <QStatusBar>

using namespace UserPath;

namespace {

// A look is taken once the window has taken in what a click, a theme or a
// read changed: the checks are repeated until they pass or this time is up.
constexpr int SettleMs = 4000;

QString themeName(int theme)
{
    return theme == 1 ? QStringLiteral("light") : theme == 2 ? QStringLiteral("base") : QStringLiteral("dark");
}

// --- expected failures: faults known, being mended ----------------------------------

// The one table of faults the walk finds in the program as it is, each
// being mended on its own: reported, not failed on. An entry matches a
// fault of the look `place` (the page; a trailing '*' matches every place
// it begins), in `theme` ("" any) and `language` ("" any), whose text
// holds `widget` and `check` (the words of the check that fails). Delete an
// entry once its fault is mended; an entry no fault matched is named at
// the end of the run.
struct ExpectedFailure
{
    const char *place;
    const char *theme;
    const char *language;
    const char *widget;
    const char *check;
    const char *reason; // what a user sees
};

const QList<ExpectedFailure> &expectedFailures()
{
    static const QList<ExpectedFailure> list{
    };
    return list;
}

bool matches(const ExpectedFailure &k, const QString &place, const QString &theme, const QString &language,
             const QString &fault)
{
    const QString p = QLatin1String(k.place);
    const bool placeMatches = p.endsWith(QLatin1Char('*')) ? place.startsWith(p.chopped(1)) : place == p;
    return placeMatches && (!*k.theme || theme == QLatin1String(k.theme))
           && (!*k.language || language == QLatin1String(k.language)) && fault.contains(QLatin1String(k.widget))
           && fault.contains(QLatin1String(k.check));
}

// --- the walk -----------------------------------------------------------------------

// Seven projectors of four models: six, the first three imaging, in one
// group of three columns and two rows (the two QL-1080 on the custom warp,
// which their multi-view cells show as an editor), one in a group without
// a layout.
QStringList wallProjectors()
{
    return {QStringLiteral("127.0.0.2,model=QT-4K750,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2"),
            QStringLiteral("127.0.0.4,model=QT-4K750,state=2"), QStringLiteral("127.0.0.5,model=QX-W9000"),
            QStringLiteral("127.0.0.6,model=SIM-K1"),           QStringLiteral("127.0.0.7,model=QL-1080"),
            QStringLiteral("127.0.0.8,model=QT-4K750,state=2")};
}
QByteArray wallList()
{
    return "Group, Select, IP, Name, Col, Row, Port, Model\n"
           "Wall,1,,,3,2\n"
           " ,1,127.0.0.2,Left,0,0,7000,\n"
           " ,1,127.0.0.3,Centre,1,0,7000,\n"
           " ,1,127.0.0.4,Right,2,0,7000,\n"
           " ,1,127.0.0.5,Lower Left,0,1,7000,\n"
           " ,1,127.0.0.6,Lower Centre,1,1,7000,\n"
           " ,1,127.0.0.7,Lower Right,2,1,7000,\n"
           "Spare,1,,,2,1\n"
           " ,1,127.0.0.8,Spare,,,7000,\n";
}

class Walk : public RibbonTour
{
public:
    // How a page is visited: the first time after a start (its picture
    // kept), the second time (its picture compared with the first's), or
    // later (looked at only).
    enum class Visit { First, Second, Later };
    Visit visit = Visit::Later;

    QString language;
    QString outDir;
    QString shotsDir;
    QStringList faults;
    // Known faults seen: by entry, how often and the first as named.
    QMap<int, QPair<int, QString>> expectedMatched;
    QStringList looked;

    Walk(Session &session, const QString &code)
        : RibbonTour(session)
        , language(code)
    {
        outDir = qEnvironmentVariable("BEAMDESK_TEST_OUTPUT_DIR");
        shotsDir = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
        readLanguageFile();
    }

    MainWindow *w() const { return s.w.get(); }
    QString theme() const { return themeName(w()->settings().theme()); }
    // The themes the walk looked in.
    QSet<QString> themesSeen;

    // Parts whose colours are their content: a blend cell's preview of
    // what its projector projects (dark when it projects nothing), the logo
    // being made, a layout tile in its projector's status colour.
    static bool keepsColours(const QWidget *w)
    {
        return w->inherits("EdgeMainItem") || w->inherits("ImgProcWidget") || w->inherits("LayoutPreviewIconWidget");
    }
    // The buttons a view's cells draw in their scenes, when a user can
    // click them.
    static bool sceneButton(QGraphicsItem *item)
    {
        auto *button = dynamic_cast<CustomGraphicsToolButton *>(item);
        return button && button->state() != 5;
    }

    // The captions of a multi view's basic-warp previews: each names its
    // projector and the warp it stands for, whole (in the room above the
    // picture), the selected projector's in the words of the warp panel
    // beside it.
    QStringList previewCaptions(QWidget *root) const
    {
        QStringList faults;
        auto *multi = w()->findChild<GeoMultiMain *>();
        QComboBox *warp = nullptr;
        for (QComboBox *c : w()->findChildren<QComboBox *>(QStringLiteral("comboboxActiveWarp")))
            if (c->isVisible() && c->isEnabled())
                warp = c;
        for (DMeshWidget *p : root->findChildren<DMeshWidget *>()) {
            if (!p->isVisible() || p->mIp.isEmpty())
                continue;
            const QString text = p->caption();
            const QRect room = p->captionRect();
            const QString tag = LookChecks::describe(p) + QStringLiteral(": caption \"%1\"").arg(text);
            if (text.trimmed() == p->mIp)
                faults << tag + QStringLiteral(" names no warp");
            const QRect need = p->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                             Qt::AlignLeft | Qt::TextWordWrap, text);
            // The picture starts at the first row (under the cell's 1 px
            // frame) that holds an unbroken line a quarter of the cell long
            // on the preview's ground (the margin under the picture): no
            // caption's letters draw one.
            const QImage drawn = p->grab().toImage();
            const QRgb ground = drawn.pixel(drawn.width() / 2, drawn.height() - 3);
            int pictureTop = drawn.height();
            for (int y = 2; y < drawn.height() && pictureTop == drawn.height(); ++y) {
                int run = 0;
                for (int x = 2; x < drawn.width() - 2 && pictureTop == drawn.height(); ++x) {
                    run = drawn.pixel(x, y) != ground ? run + 1 : 0;
                    if (run >= drawn.width() / 4)
                        pictureTop = y;
                }
            }
            if (need.width() > room.width() || need.height() > room.height() || !p->rect().contains(room)
                || room.bottom() >= pictureTop)
                faults << tag + QStringLiteral(" needs %1x%2 px, has %3x%4 px above the picture at %5")
                                    .arg(need.width())
                                    .arg(need.height())
                                    .arg(room.width())
                                    .arg(room.height())
                                    .arg(pictureTop);
            if (multi && warp && p->mIp == multi->selectedIP() && !warp->currentText().isEmpty()
                && !text.endsWith(warp->currentText()))
                faults << tag + QStringLiteral(" does not say \"%1\" as the warp panel does").arg(warp->currentText());
        }
        return faults;
    }

    // Every check of one look at `root` (the window or a window it opened).
    QStringList checks(QWidget *root)
    {
        QWidget *window = root == w() ? w() : nullptr;
        const DrawnChecks::Picture pic(root, ThemeColors::background());
        const QRgb ground = ThemeColors::background().rgb();
        return LookChecks::walkFaults(root, window) + DrawnChecks::offThemeBlocks(pic, ground, keepsColours)
               + DrawnChecks::faintIcons(pic) + DrawnChecks::faintSceneIcons(pic, sceneButton)
               + DrawnChecks::faintSwitches(pic) + DrawnChecks::squareSwitches(pic)
               + DrawnChecks::faintDisabledTexts(pic)
               + DrawnChecks::plainCheckCells(pic) + DrawnChecks::cutColumns(root) + DrawnChecks::cutFields(root)
               + DrawnChecks::groupTitles(root) + DrawnChecks::cutTabs(root) + DrawnChecks::cutIconCaptions(root)
               + DrawnChecks::cutStrips(root) + DrawnChecks::silentIconButtons(root)
               + DrawnChecks::unevenSliders(root) + DrawnChecks::misalignedControls(root)
               + DrawnChecks::touchingLabels(root) + DrawnChecks::cutTextLines(root)
               + DrawnChecks::shortenedCaptions(root) + DrawnChecks::buttonsOnFrameBorders(pic)
               + DrawnChecks::labelsAcrossEdges(root)
               + previewCaptions(root)
               + englishCaptions(root);
    }

    // --- English left on a page in another language ---

    // What the language's translation file says of the English texts.
    std::unique_ptr<ShownTexts::EnglishLeftovers> english;
    void readLanguageFile()
    {
        if (language == QLatin1String("en_US"))
            return;
        english = std::make_unique<ShownTexts::EnglishLeftovers>(ShownTexts::readLanguageFile(
            QStringLiteral(BEAMDESK_SOURCE_DIR "/resources/translations/Beamdesk_") + language + QStringLiteral(".ts")));
    }
    // Every text of the look (captions, entries, tool tips, a box's message)
    // that is still English.
    QStringList englishCaptions(QWidget *root) const
    {
        QStringList found;
        if (!english)
            return found;
        QSet<QString> named;
        for (const ShownTexts::Text &t : ShownTexts::collect(root)) {
            if (named.contains(t.text) || !english->contains(t))
                continue;
            named.insert(t.text);
            found << QStringLiteral("%1: \"%2\" left in English").arg(t.path, t.text);
        }
        return found;
    }

    // The faults of a look (`found`) that no entry of expectedFailures() names.
    QStringList unknown(const QString &place, const QStringList &found) const
    {
        QStringList rest;
        for (const QString &f : found)
            if (expectedEntry(place, f) < 0)
                rest << f;
        return rest;
    }
    int expectedEntry(const QString &place, const QString &fault) const
    {
        for (int i = 0; i < expectedFailures().size(); ++i)
            if (matches(expectedFailures().at(i), place, theme(), language, fault))
                return i;
        return -1;
    }
    // Notes the faults of a look: the known ones by their entry, the others
    // as faults of the run.
    void note(const QString &place, const QStringList &found)
    {
        for (const QString &f : found) {
            const int entry = expectedEntry(place, f);
            if (entry < 0) {
                faults << tagOf(place) + f;
                continue;
            }
            QPair<int, QString> &seen = expectedMatched[entry];
            if (seen.first++ == 0)
                seen.second = tagOf(place) + f;
        }
    }

    QString tagOf(const QString &place) const
    {
        return QStringLiteral("%1 theme %2 %3: ").arg(place, theme(), language);
    }
    QString fileOf(const QString &place, const QString &suffix = QString()) const
    {
        return QStringLiteral("%1-%2-%3%4.png").arg(language, place, theme(), suffix);
    }

    // The checks of one look, repeated while they find faults not known
    // (the window may still be taking in the click), the look's picture
    // kept when any were found.
    void look(const QString &place, QWidget *root, bool compare = true)
    {
        QStringList found;
        QStringList fresh;
        QElapsedTimer clock;
        clock.start();
        do {
            if (root == w())
                keepLookSize(w());
            still(root);
            found = checks(root);
            fresh = unknown(place, found);
        } while (!fresh.isEmpty() && clock.elapsed() < SettleMs);
        looked << place;
        themesSeen << theme();
        note(place, found);
        if (!found.isEmpty() && !outDir.isEmpty())
            root->grab().save(outDir + QLatin1Char('/') + fileOf(place));
        if (!shotsDir.isEmpty())
            root->grab().save(shotsDir + QLatin1Char('/') + fileOf(place));
        if (root == w() && compare)
            compareVisits(place);
    }

    // --- first and second visits ---

    // What rightly changes between two visits of a page: the status line,
    // the console's and the logs' texts, a field's blinking caret.
    QRegion liveParts(QWidget *root = nullptr) const
    {
        if (!root)
            root = w();
        QRegion live;
        const auto add = [&](QWidget *part) {
            if (part && part->isVisible() && root->isAncestorOf(part))
                live += QRect(part->mapTo(root, QPoint(0, 0)), part->size());
        };
        add(w()->statusBar());
        // The status table's cells, which fill as the projectors answer
        // (serial numbers, light hours), its columns widening to them.
        if (auto *status = w()->findChild<QTableView *>(QStringLiteral("tableViewStatus"))) {
            add(status->viewport());
            add(status->horizontalHeader());
        }
        // The camera's status dot, which follows the camera's search.
        for (QWidget *dot : root->findChildren<QWidget *>(QStringLiteral("label_CamStatus")))
            add(dot);
        for (QPlainTextEdit *e : root->findChildren<QPlainTextEdit *>())
            add(e);
        for (QTextEdit *e : root->findChildren<QTextEdit *>())
            add(e);
        if (QWidget *focus = QApplication::focusWidget())
            if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus->parentWidget()))
                add(focus);
        return live;
    }

    struct Seen
    {
        QImage picture;
        QRegion live;
    };
    QMap<QString, Seen> firstVisits;

    // Waits until `root` (the window, by default) holds still: what was
    // posted to it taken in and two pictures of it a moment apart alike
    // (what shows live left out). Returns the last picture; `holds` tells
    // whether it held still within `ms`.
    Seen still(QWidget *root = nullptr, int ms = 15000, bool *holds = nullptr)
    {
        if (!root)
            root = w();
        const auto picture = [&] {
            settleLayout();
            return Seen{PixelChecks::readable(root->grab().toImage()), liveParts(root)};
        };
        Seen last = picture();
        bool alike = false;
        QElapsedTimer clock;
        clock.start();
        while (!alike && clock.elapsed() < ms) {
            // The next picture a moment later, so that a change a timer
            // brings shows between the two.
            QTest::qWait(100);
            Seen now = picture();
            alike = !PixelChecks::compare(last.picture, now.picture, last.live + now.live).differs();
            last = now;
        }
        if (holds)
            *holds = alike;
        return last;
    }
    // The window once its panels have no command on the way and it holds
    // still.
    void settled()
    {
        panelsIdle();
        still();
    }

    // The picture of a page at `place` once it holds still: kept on its
    // first visit, compared with that on the second.
    void compareVisits(const QString &place)
    {
        if (visit == Visit::First) {
            firstVisits.insert(place, still());
            return;
        }
        if (visit != Visit::Second || !firstVisits.contains(place))
            return;
        const Seen &first = firstVisits.value(place);
        PixelChecks::Difference d;
        Seen second;
        QElapsedTimer clock;
        clock.start();
        do {
            second = still();
            d = PixelChecks::compare(first.picture, second.picture, first.live + second.live);
        } while (d.differs() && clock.elapsed() < 3000);
        if (!d.differs())
            return;
        QString what;
        if (d.sizeDiffers()) {
            what = QStringLiteral("the window is drawn %1x%2 on the first visit, %3x%4 on the second")
                       .arg(d.firstSize.width())
                       .arg(d.firstSize.height())
                       .arg(d.secondSize.width())
                       .arg(d.secondSize.height());
        } else {
            QStringList places;
            for (const QRect &r : d.clusters().mid(0, 3)) {
                QWidget *at = w()->childAt(r.center());
                places << QStringLiteral("%1 (%2x%3 px at %4,%5)")
                              .arg(at ? LookChecks::describe(at) : QStringLiteral("the window"))
                              .arg(r.width())
                              .arg(r.height())
                              .arg(r.x())
                              .arg(r.y());
            }
            what = QStringLiteral("drawn otherwise on its second visit than on its first: %1")
                       .arg(places.join(QStringLiteral(", ")));
        }
        note(place, {what});
        if (!outDir.isEmpty()) {
            first.picture.save(outDir + QLatin1Char('/') + fileOf(place, QStringLiteral("-visit1")));
            PixelChecks::marked(second.picture, d, first.live + second.live)
                .save(outDir + QLatin1Char('/') + fileOf(place, QStringLiteral("-visit2")));
        }
    }

    // The views of the window's centre that the program draws itself (a
    // projector's grid, a masking cell's scene), each as it is drawn, by
    // its place in the window; not those showing a picture of their own
    // (keepsColours), whose picture may come later.
    QMap<QString, QImage> drawnViews() const
    {
        QMap<QString, QImage> views;
        const QImage window = PixelChecks::readable(w()->grab().toImage());
        for (QWidget *v : LookChecks::shownWidgets(w()->centralWidget())) {
            bool own = false;
            for (const QWidget *p = v; p && !own; p = p->parentWidget())
                own = keepsColours(p);
            const bool sceneView = v->parentWidget() && qobject_cast<QGraphicsView *>(v->parentWidget())
                                   && static_cast<QGraphicsView *>(v->parentWidget())->viewport() == v;
            // A widget of the program's own that paints: what it holds, if
            // anything, are bare frames (a border laid over it).
            const QList<QWidget *> inside = v->findChildren<QWidget *>();
            const bool programs = !QByteArray(v->metaObject()->className()).startsWith('Q')
                                  && std::all_of(inside.begin(), inside.end(), [](QWidget *c) {
                                         return !c->isVisible() || c->metaObject() == &QFrame::staticMetaObject
                                                || c->metaObject() == &QWidget::staticMetaObject;
                                     });
            if (own || !(sceneView || programs))
                continue;
            // A warp preview in a grid cell by the projector and the warp
            // it shows: on the first visit a cell shows "Not read" until its
            // warp is read, on the second what the first visit read (or an
            // editor); what differs in knowledge is left to the settled
            // page's look, and the cells after it are not compared with
            // their neighbours. Other views of one name by their order.
            QString key = LookChecks::describe(v);
            if (auto *preview = qobject_cast<DMeshWidget *>(v); preview && !preview->mIp.isEmpty())
                key += QLatin1Char(' ') + preview->mIp + QStringLiteral(" (") + preview->mText + QLatin1Char(')');
            for (int n = 2; views.contains(key); ++n)
                key = LookChecks::describe(v) + QStringLiteral(" #%1").arg(n);
            views.insert(key, window.copy(QRect(v->mapTo(w(), QPoint(0, 0)), v->size())));
        }
        return views;
    }
    QMap<QString, QMap<QString, QImage>> firstViews;

    // The views of a page as they are first drawn after the click that
    // brought it (its posted layouts taken in), before its panel has read
    // its projector: kept on the first visit, compared on the second. A
    // view drawn for another size than it has (a grid in a quarter of its
    // cell until a later event) differs.
    void asShown(const QString &place)
    {
        if (visit == Visit::Later)
            return;
        settleLayout();
        const QMap<QString, QImage> now = drawnViews();
        if (visit == Visit::First) {
            firstViews.insert(place, now);
            return;
        }
        const QMap<QString, QImage> first = firstViews.value(place);
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const QImage before = first.value(it.key());
            // A view laid out to another size is left to the look at the
            // settled page.
            if (before.isNull() || before.size() != it.value().size())
                continue;
            const PixelChecks::Difference d = PixelChecks::compare(before, it.value());
            const QVector<QRect> where = d.clusters();
            if (where.isEmpty())
                continue;
            const QString what = QStringLiteral("%1 is drawn otherwise as the page shows on its second visit than on "
                                                "its first (%2x%3 px at %4,%5)")
                                     .arg(it.key())
                                     .arg(where.first().width())
                                     .arg(where.first().height())
                                     .arg(where.first().x())
                                     .arg(where.first().y());
            note(place, {what});
            if (!outDir.isEmpty()) {
                const QString name = it.key().section(QLatin1Char('/'), -2).replace(QLatin1Char('/'), QLatin1Char('-'));
                before.save(outDir + QLatin1Char('/') + fileOf(place, QStringLiteral("-%1-shown-visit1").arg(name)));
                PixelChecks::marked(it.value(), d)
                    .save(outDir + QLatin1Char('/') + fileOf(place, QStringLiteral("-%1-shown-visit2").arg(name)));
            }
        }
    }

    void seen(const QString &name, QWidget *window) override
    {
        if (auto *box = qobject_cast<CMsgBox *>(window))
            faults += LookChecks::titleBarButtons(box, tagOf(name));
        look(name, window);
    }

    // Waits until the pages have read what their projectors hold: no task
    // panel busy (a batch on its way or held, a wait box open, a follow-up
    // read or a view's refresh from what was read still due), no geometry
    // layout build or warp read or write under way, no box open. A read of
    // a whole group takes as long as the machine makes it: the wait goes on
    // while the work moves on (another projector read, another batch, a job
    // done) and fails once nothing moved for `stallMs`, or at `ms`.
    bool panelsIdle(int stallMs = 15000, int ms = 180000)
    {
        QElapsedTimer all;
        all.start();
        QElapsedTimer quiet;
        quiet.start();
        QString was = whatIsBusy();
        while (!was.isEmpty()) {
            if (QTest::qWaitFor([this] { return whatIsBusy().isEmpty(); }, 100))
                return true;
            const QString now = whatIsBusy();
            if (now != was)
                quiet.restart();
            else if (quiet.elapsed() > stallMs || all.elapsed() > ms)
                return false;
            was = now;
        }
        return true;
    }
    // What keeps the pages from having settled, as it moves on (empty when
    // nothing does).
    QString whatIsBusy() const
    {
        QStringList busy;
        const auto panel = [](TaskPanel *p) {
            return QStringLiteral("%1 of %2 busy (%3 batches open)")
                .arg(LookChecks::describe(p), p->currentIP())
                .arg(p->cycle()->openBatchCount());
        };
        for (TaskPanel *p : w()->findChildren<TaskPanel *>())
            if (p->busy())
                busy << panel(p);
        // A group read's panel of the projector being read, never shown.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<TaskPanel *>(t); p && p->busy())
                busy << panel(p);
        for (CustomWarpView *v : w()->findChildren<CustomWarpView *>())
            if (v->sequence()->running())
                busy << LookChecks::describe(v) + QStringLiteral(" reading or writing its warp");
        if (const int jobs = MainWindowTestAccess::geometryJobsLeft(*w()))
            busy << QStringLiteral("%1 geometry jobs left").arg(jobs);
        if (QWidget *box = QApplication::activeModalWidget())
            busy << LookChecks::describe(box) + QStringLiteral(" open");
        return busy.join(QStringLiteral(", "));
    }

    // The centre's grid of views (a multi view's cells) in place: every
    // shown grid of a multi view holds a shown cell. Its cells come once the
    // projectors' warps or blends are read.
    bool cellsInPlace() const
    {
        for (QScrollArea *a : w()->centralWidget()->findChildren<QScrollArea *>()) {
            bool multi = false;
            for (const QWidget *p = a; p && !multi; p = p->parentWidget())
                multi = QByteArray(p->metaObject()->className()).contains("Multi");
            if (!multi || !a->isVisible() || !a->widget())
                continue;
            const QList<QWidget *> cells = a->widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            if (std::none_of(cells.begin(), cells.end(), [](QWidget *c) { return c->isVisible(); }))
                return false;
        }
        return true;
    }
    void waitForCells(const QString &place)
    {
        if (!QTest::qWaitFor([this] { return cellsInPlace(); }, 20000))
            trouble << place + QStringLiteral(": the view's cells not shown");
    }

    // A task of the "Adjust" page, shown (looked at as it shows, as
    // `place`) and read.
    bool openTask(const char *action, const QString &place)
    {
        if (!clickRibbon(1, action))
            return false;
        QAction *a = w()->ribbonAction(QLatin1String(action));
        if (!QTest::qWaitFor([a] { return a->isChecked(); }, 10000)) {
            trouble << QLatin1String(action) + QStringLiteral(" not shown");
            return false;
        }
        asShown(place);
        if (!panelsIdle())
            trouble << QLatin1String(action) + QStringLiteral(": its panel did not settle: ") + whatIsBusy();
        waitForCells(place);
        panelsIdle();
        still();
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

    bool switchView(const QString &objectName, const QString &place = QString())
    {
        QAbstractButton *b = viewButton(objectName);
        if (!b || !b->isEnabled()) {
            trouble << objectName + QStringLiteral(" not in the view");
            return false;
        }
        QTest::mouseClick(b, Qt::LeftButton);
        if (!place.isEmpty())
            asShown(place);
        const bool idle = panelsIdle();
        waitForCells(place.isEmpty() ? objectName : place);
        panelsIdle();
        still();
        return idle;
    }

    // The sections of the task dock's tool box, each opened by a click on
    // its title and looked at as `place`-<index> (all of them with
    // `everyOne`, else those not open when the task showed, which its own
    // look saw), then the one open before opened again. Not on the second
    // visit, which compares the pages as they show.
    void sections(const QString &place, bool everyOne = false)
    {
        if (visit == Visit::Second)
            return;
        auto *stack = w()->findChild<QStackedWidget *>(QStringLiteral("stackedWidgetSettings"));
        CToolBox *box = nullptr;
        for (CToolBox *b : stack ? stack->currentWidget()->findChildren<CToolBox *>() : QList<CToolBox *>())
            if (b->isVisible() && !box)
                box = b;
        if (!box)
            return;
        QList<QAbstractButton *> titles;
        for (QAbstractButton *b : box->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (b->inherits("QToolBoxButton"))
                titles << b;
        const int before = box->currentIndex();
        const auto open = [&](int i) {
            QTest::mouseClick(titles.at(i), Qt::LeftButton);
            if (!QTest::qWaitFor([box, i] { return box->currentIndex() == i; }, 3000))
                trouble << QStringLiteral("section %1 of the %2 panel not opened").arg(i).arg(place);
            settled();
        };
        for (int i = 0; i < titles.size(); ++i) {
            if ((i == before && !everyOne) || !titles.at(i)->isVisible() || !titles.at(i)->isEnabled())
                continue;
            open(i);
            look(QStringLiteral("%1-%2").arg(place).arg(i), w(), false);
        }
        if (before >= 0 && before < titles.size() && box->currentIndex() != before)
            open(before);
    }

    // The first projector clicked in the tree, its panels read.
    void chooseProjector()
    {
        s.clickTree(QStringLiteral("127.0.0.2"));
        if (!QTest::qWaitFor([this] { return w()->tabToolbar()->IsPageEnabled(1); }, 10000))
            trouble << QStringLiteral("the Adjust page not enabled");
        settled();
    }

    // The console dock opened from the ribbon and closed with its title
    // bar's button; `looked`, when given, sees it open.
    void consoleOpenedAndClosed(const std::function<void()> &looked = {})
    {
        if (!clickRibbon(3, "actionViewConsole"))
            return;
        auto *console = w()->findChild<QDockWidget *>(QStringLiteral("Console"));
        if (!console || !QTest::qWaitFor([console] { return console->isVisible(); }, 5000))
            trouble << QStringLiteral("the console dock not shown");
        still();
        if (looked)
            looked();
        auto *close = console ? console->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"))
                              : nullptr;
        if (close)
            QTest::mouseClick(close, Qt::LeftButton);
        if (!console || !QTest::qWaitFor([console] { return !console->isVisible(); }, 3000))
            trouble << QStringLiteral("the console dock not closed");
    }

    // The dock sizes a user leaves: the console opened and closed, the
    // window made smaller and larger again.
    void sizesAUserLeaves()
    {
        consoleOpenedAndClosed();
        w()->resize(1280, 800);
        // (No smaller than the window's least size at the largest font.)
        const QSize smaller = QSize(1280, 800).expandedTo(w()->minimumSize());
        if (!QTest::qWaitFor([this, smaller] { return w()->size() == smaller; }, 5000))
            trouble << QStringLiteral("the window not made smaller: %1x%2")
                           .arg(w()->width())
                           .arg(w()->height());
        still();
        keepLookSize(w());
        if (!QTest::qWaitFor([this] { return w()->size() == QSize(1920, 1080); }, 5000))
            trouble << QStringLiteral("the window not made larger again");
        still();
    }

    // The window's pages, docks, task panels and views, as the user goes
    // from one to the next.
    void pages(Visit how)
    {
        visit = how;
        MainWindow *mw = w();
        // The monitor with a projector chosen, as every later visit finds it.
        if (clickRibbon(0, "actionMonitor"))
            settled();
        chooseProjector();
        look(QStringLiteral("monitor"), mw);

        // A group line brings the group's settings into the common dock.
        if (s.clickTree(QStringLiteral("Wall"))) {
            auto *group = mw->findChild<GroupSettingsWidget *>();
            if (!QTest::qWaitFor([&] { return (group = mw->findChild<GroupSettingsWidget *>()) && group->isVisible(); },
                                 10000))
                trouble << QStringLiteral("group settings not shown");
            settled();
            look(QStringLiteral("group"), mw);
        }
        chooseProjector();

        if (openTask("actionPicture", QStringLiteral("picture"))) {
            look(QStringLiteral("picture"), mw);
            sections(QStringLiteral("picture"));
        }
        if (openTask("actionLens", QStringLiteral("lens"))) {
            look(QStringLiteral("lens"), mw);
            sections(QStringLiteral("lens"));
        }
        if (openTask("actionEdgeBlend", QStringLiteral("blend"))) {
            look(QStringLiteral("blend"), mw);
            sections(QStringLiteral("blend"));
            if (switchView(QStringLiteral("pushButton_Single"), QStringLiteral("blend-single")))
                look(QStringLiteral("blend-single"), mw);
            switchView(QStringLiteral("pushButton_Multi"));
        }
        if (openTask("actionGeometry2", QStringLiteral("geometry"))) {
            look(QStringLiteral("geometry"), mw);
            sections(QStringLiteral("geometry"));
            if (switchView(QStringLiteral("pushButton_Single"), QStringLiteral("geometry-single")))
                look(QStringLiteral("geometry-single"), mw);
            switchView(QStringLiteral("pushButton_Multi"));
        }
        // A group without a projector laid out: the multi view asks for a
        // layout.
        if (clickRibbon(0, "actionMonitor") && s.clickTree(QStringLiteral("127.0.0.8"))
            && openTask("actionGeometry2", QStringLiteral("geometry-no-layout"))) {
            look(QStringLiteral("geometry-no-layout"), mw);
            if (clickRibbon(0, "actionMonitor"))
                settled();
            chooseProjector();
        }
        if (openTask("actionMasking", QStringLiteral("masking"))) {
            look(QStringLiteral("masking"), mw);
            sections(QStringLiteral("masking"));
            if (switchView(QStringLiteral("pushButton_Single"), QStringLiteral("masking-single")))
                look(QStringLiteral("masking-single"), mw);
            switchView(QStringLiteral("pushButton_Multi"));
        }
        if (openTask("actionColor", QStringLiteral("colour"))) {
            look(QStringLiteral("colour"), mw);
            sections(QStringLiteral("colour"));
        }
        if (openTask("actionOthers", QStringLiteral("common")))
            sections(QStringLiteral("common"), true);
        // The monitor after the wide task dock of the common settings.
        if (clickRibbon(0, "actionMonitor")) {
            settled();
            look(QStringLiteral("monitor-after-common"), mw);
        }
        // Back to the blend page after the wide colour panel.
        if (openTask("actionEdgeBlend", QStringLiteral("blend-after-colour")))
            look(QStringLiteral("blend-after-colour"), mw);
        if (clickRibbon(0, "actionMonitor")) {
            settled();
            look(QStringLiteral("monitor-after-blend"), mw);
        }

        consoleOpenedAndClosed([this, mw] { look(QStringLiteral("console"), mw); });
        // The calibration page, left through its question.
        if (clickRibbon(0, "actionCamera")) {
            QAction *camera = w()->ribbonAction(QStringLiteral("actionCamera"));
            if (!QTest::qWaitFor([camera] { return camera && camera->isChecked(); }, 10000))
                trouble << QStringLiteral("the calibration page not shown");
            settled();
            look(QStringLiteral("calibration"), mw);
            window(QStringLiteral("leave-calibration"), [this] { clickRibbon(0, "actionMonitor"); },
                   [](QWidget *box) { answer(box, QDialogButtonBox::Yes); });
        }
        visit = Visit::Later;
    }

    // The dialogs and boxes of the ribbon and of the projector tree.
    void dialogs()
    {
        // (Each named after its action: "actionNew" looks as "new".)
        const auto lookName = [](const char *action) { return QString::fromLatin1(action).mid(6).toLower(); };
        for (const RibbonDialog &d : ribbonDialogs())
            window(lookName(d.action), [this, d] { clickRibbon(d.page, d.action); });
        openPage(0);
        still();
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

    // What the run found: trouble on the way fails it, as does every fault
    // not known; known faults are named, and entries no fault matched.
    void report() const
    {
        for (auto it = expectedMatched.cbegin(); it != expectedMatched.cend(); ++it)
            std::fprintf(stderr, "expected failure (%s), %d times, first: %s\n", expectedFailures().at(it.key()).reason,
                         it.value().first, it.value().second.toUtf8().constData());
        // Only entries this run could have matched: of a theme and a language
        // it walked.
        for (int i = 0; i < expectedFailures().size(); ++i) {
            const ExpectedFailure &k = expectedFailures().at(i);
            if (expectedMatched.contains(i) || (*k.theme && !themesSeen.contains(QLatin1String(k.theme)))
                || (*k.language && language != QLatin1String(k.language)))
                continue;
            std::fprintf(stderr, "expected failure not seen in this run (mended? delete its entry): %s\n", k.reason);
        }
    }
};

// A power-off task for the group at 20:48, a year ahead (so that it never
// runs while the walk looks), made through "Add Job" as a user makes it: the
// schedule table shows a task row.
bool addEveningTask(Session &s)
{
    if (!s.clickTree(QStringLiteral("Wall")))
        return false;
    const QString tip = QCoreApplication::translate("SchedulerWidget2", "Add Job");
    QAbstractButton *add = nullptr;
    if (!QTest::qWaitFor([&] { return (add = buttonByToolTip(s.w.get(), tip)) && add->isEnabled(); }, 10000))
        return false;
    bool done = false;
    whenDialogOpens([&done](QWidget *d) {
        auto *date = d->findChild<QDateEdit *>(QStringLiteral("dateEdit"));
        auto *time = d->findChild<QTimeEdit *>(QStringLiteral("timeEdit"));
        auto *off = d->findChild<QRadioButton *>(QStringLiteral("radioButton_PowerOff"));
        auto *ok = d->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK"));
        if (date && time && off && ok) {
            QTest::mouseClick(off, Qt::LeftButton);
            date->setDate(QDate::currentDate().addYears(1));
            time->setTime(QTime(20, 48));
            QTest::mouseClick(ok, Qt::LeftButton);
            done = true;
        } else {
            d->close();
        }
    });
    QTest::mouseClick(add, Qt::LeftButton);
    auto *table = s.w->findChild<QTableView *>(QStringLiteral("tableViewScheduler"));
    return QTest::qWaitFor([&] { return done && table && table->model() && table->model()->rowCount() > 0; }, 15000);
}

// A start at the largest font in `language` and `theme`.
bool startIn(Session &s, const QString &language, int theme)
{
    s.configLines << QStringLiteral("Language=") + language << QStringLiteral("FontSizeLevel=2")
                  << QStringLiteral("Theme=%1").arg(theme);
    s.simExtra = QStringList{QStringLiteral("--preset"), QStringLiteral("active_warp=5")};
    if (!s.start(wallProjectors(), wallList()) || !s.waitConnected(7))
        return false;
    // The start-up status check has ended for all: the status table is
    // filled as on every later visit.
    const bool checked = QTest::qWaitFor(
        [&s] {
            for (int i = 2; i <= 8; ++i)
                if (s.w->statusCheck()->checkState(QStringLiteral("127.0.0.%1").arg(i))
                    != StatusCheckCycle::CheckState::Ended)
                    return false;
            return true;
        },
        30000);
    if (!checked || !addEveningTask(s))
        return false;
    keepLookSize(s.w.get());
    settleLayout();
    MainWindowTestAccess::splitDocksAsOnFirstStart(*s.w, true);
    return s.w->settings().theme() == theme && s.w->settings().fontSizeLevel() == 2;
}

} // namespace

class tst_UserPathWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void walkInTheme_data();
    void walkInTheme();
    void walkInLanguage();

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
    QVERIFY(startIn(s, mLanguage, theme));
    Walk walk(s, mLanguage);
    walk.pages(Walk::Visit::First);
    walk.pages(Walk::Visit::Second);
    walk.dialogs();
    if (switchToo) {
        // The other theme with the dock sizes a user leaves.
        walk.sizesAUserLeaves();
        QVERIFY(walk.nextTheme());
        walk.pages(Walk::Visit::Later);
        walk.dialogs();
    }
    walk.report();
    QVERIFY2(walk.trouble.isEmpty(), qPrintable(walk.trouble.join(QLatin1String("; "))));
    QVERIFY2(walk.faults.isEmpty(), qPrintable(listFaults(walk.faults)));
}

// The pages and dialogs in the theme of a first start. (How pages show on
// a second visit does not depend on the language: walkInTheme compares.)
void tst_UserPathWalk::walkInLanguage()
{
    Session s;
    QVERIFY(startIn(s, mLanguage, 0));
    Walk walk(s, mLanguage);
    walk.pages(Walk::Visit::Later);
    walk.dialogs();
    walk.report();
    QVERIFY2(walk.trouble.isEmpty(), qPrintable(walk.trouble.join(QLatin1String("; "))));
    QVERIFY2(walk.faults.isEmpty(), qPrintable(listFaults(walk.faults)));
}

QTEST_MAIN(tst_UserPathWalk)
#include "tst_userpath_walk.moc"
