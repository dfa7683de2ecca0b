#pragma once
// What a user sees drawn in a window, read from a picture of it (Picture)
// and from the places the layouts gave its parts: a part painted on the far
// side of the theme (a dark block in a light theme), icons, switch tracks
// and disabled texts that hardly stand out from what lies under them,
// tables whose columns are wider than their view, fields, tabs, group
// titles, ribbon captions and button strips that cut their texts, controls
// of one row or column that do not line up, and icon-only buttons that say
// nothing when pointed at. Each fault names the widget (LookChecks::describe).

#include "LookChecks.h"
#include "PixelChecks.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLocale>
#include <QProgressBar>
#include <QSplitterHandle>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>

namespace DrawnChecks {

using LookChecks::describe;
using LookChecks::shownWidgets;

// A picture of a window (or a part of it) and where its widgets lie in it.
class Picture
{
public:
    // `under`: what shows through a see-through window (a dialog's shadow),
    // as a desktop of that colour would.
    explicit Picture(QWidget *root, QColor under = Qt::black)
        : mRoot(root)
    {
        // (Grabbed, then laid over: a window with a graphics effect, as a
        // dialog's shadow, renders into a pixmap only.)
        const QImage grab = root->grab().toImage();
        QImage image(root->size(), QImage::Format_RGB32);
        image.fill(under);
        QPainter(&image).drawImage(QRect(QPoint(0, 0), root->size()), grab);
        mImage = image;
    }
    QWidget *root() const { return mRoot; }
    const QImage &image() const { return mImage; }
    QRect rectOf(const QWidget *w) const { return QRect(w->mapTo(mRoot, QPoint(0, 0)), w->size()); }
    // What is seen of `w`: the part no parent clips and no sibling covers.
    QRegion shownOf(const QWidget *w) const
    {
        return w->visibleRegion().translated(w->mapTo(mRoot, QPoint(0, 0))) & mImage.rect();
    }
    // What `w` paints itself: what is seen of it without its shown children.
    QRegion ownOf(const QWidget *w) const
    {
        QRegion own = shownOf(w);
        for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (c->isVisible() && !c->isWindow())
                own -= rectOf(c);
        return own;
    }
    // `r`, in `w`'s own coordinates, as a part of the picture that is seen.
    QRegion shownPart(const QWidget *w, const QRect &r) const
    {
        return shownOf(w) & r.translated(w->mapTo(mRoot, QPoint(0, 0)));
    }

private:
    QWidget *mRoot;
    QImage mImage;
};

inline int pixelsIn(const QRegion &region)
{
    int n = 0;
    for (const QRect &r : region)
        n += r.width() * r.height();
    return n;
}

inline QString hex(QRgb c)
{
    return QColor(c).name();
}

// --- colours read from the picture ------------------------------------------------

// Parts that paint a block of one colour on the far side of the theme
// whose ground is `themeGround`, 4.5:1 from it: a dark block in a light
// theme, a light one in a dark theme. A block is a quarter or more of what
// the part paints itself (300 px at least) in one colour that fills four
// fifths of its bounds: not the strokes of an icon or of a text (which
// rightly stand out from the theme) nor a frame's border; nor a vivid
// accent colour. `keepsColours`
// names the parts whose colours are their content, with all they hold: a
// picture (a camera's, a projector's), a colour that says a state.
inline QStringList offThemeBlocks(const Picture &pic, QRgb themeGround,
                                  const std::function<bool(const QWidget *)> &keepsColours)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(pic.root())) {
        bool own = false;
        for (const QWidget *p = w; p && p != pic.root() && !own; p = p->parentWidget())
            own = keepsColours(p);
        // Scroll bars, sliders and progress bars draw grooves and handles in
        // colours of their own, check boxes and radio buttons their state;
        // a splitter's handle is a line; a colour swatch (a label with
        // neither text nor picture) shows its colour.
        auto *label = qobject_cast<QLabel *>(w);
        const bool swatch = label && label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull();
        if (own || swatch || qobject_cast<QScrollBar *>(w) || qobject_cast<QSlider *>(w)
            || qobject_cast<QProgressBar *>(w) || qobject_cast<QSplitterHandle *>(w) || qobject_cast<QCheckBox *>(w)
            || qobject_cast<QRadioButton *>(w))
            continue;
        const QRegion region = pic.ownOf(w);
        const QRect bounds = region.boundingRect();
        if (bounds.width() < 12 || bounds.height() < 12)
            continue;
        // A vivid colour is an accent (a chosen step, a selected row), not a
        // block of the wrong theme.
        const auto wrong = [themeGround](QRgb c) {
            const QColor colour(c);
            return PixelChecks::offTheme(c, themeGround) && !(colour.hsvSaturationF() >= 0.6 && colour.valueF() >= 0.5);
        };
        const PixelChecks::Dominant d = PixelChecks::dominantColour(pic.image(), region, wrong);
        if (d.share < 0.25 || d.share * d.pixels < 300)
            continue;
        const PixelChecks::Spread spread = PixelChecks::spreadOf(pic.image(), region, d.colour);
        if (spread.fill() >= 0.8)
            faults << QStringLiteral("%1 is painted %2 (%3% of it, a block of %4x%5) on a theme of %6 (%7:1)")
                          .arg(describe(w), hex(d.colour))
                          .arg(qRound(d.share * 100))
                          .arg(spread.bounds.width())
                          .arg(spread.bounds.height())
                          .arg(hex(themeGround))
                          .arg(PixelChecks::contrast(d.colour, themeGround), 0, 'f', 1);
    }
    return faults;
}

// Whether the marks in `area` (an icon, a text) stand out less than
// `minimum` from the ground the area is mostly painted with: then the
// fault, `what` followed by the marks' colour, ground and contrast.
inline QString faintOnOwnGround(const Picture &pic, const QRegion &area, double minimum, const QString &what)
{
    const PixelChecks::Marks m = PixelChecks::marksOnOwnGround(pic.image(), area);
    if (m.contrast >= minimum)
        return QString();
    return QStringLiteral("%1 %2 on %3 (%4:1)")
        .arg(what, hex(m.strongest), hex(m.ground), QString::number(m.contrast, 'f', 2));
}

// Whether a button shows an icon and no caption.
inline bool iconOnly(const QAbstractButton *b)
{
    if (b->icon().isNull())
        return false;
    if (auto *tool = qobject_cast<const QToolButton *>(b))
        return tool->toolButtonStyle() == Qt::ToolButtonIconOnly || tool->text().isEmpty();
    return b->text().isEmpty();
}

// Icon-only buttons whose icon stands out less than `minimum` from the
// face it is drawn on (the icon's square, centred in the button). Disabled
// buttons are drawn faint on purpose.
inline QStringList faintIcons(const Picture &pic, double minimum = 3.0)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(pic.root())) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        if (!b || !b->isEnabled() || !iconOnly(b))
            continue;
        const QSize size = b->iconSize().boundedTo(b->size());
        QRect square(QPoint(0, 0), size);
        square.moveCenter(b->rect().center());
        const QRegion area = pic.shownPart(b, square);
        if (pixelsIn(area) < size.width() * size.height() / 2)
            continue;
        const QString faint = faintOnOwnGround(pic, area, minimum, describe(w) + QStringLiteral(": its icon is"));
        if (!faint.isEmpty())
            faults << faint;
    }
    return faults;
}

// Buttons drawn inside graphics scenes (a view cell's own buttons) whose
// icon stands out less than `minimum` from what lies under it;
// `enabledButton` tells the items that are buttons a user can click.
inline QStringList faintSceneIcons(const Picture &pic, const std::function<bool(QGraphicsItem *)> &enabledButton,
                                   double minimum = 3.0)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(pic.root())) {
        auto *view = qobject_cast<QGraphicsView *>(w);
        if (!view || !view->scene())
            continue;
        for (QGraphicsItem *item : view->items()) {
            if (!item->isVisible() || !enabledButton(item))
                continue;
            const QRect r = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
            const QRegion area = pic.shownPart(view->viewport(), r);
            if (pixelsIn(area) < r.width() * r.height() / 2 || r.width() < 6 || r.height() < 6)
                continue;
            const QString faint = faintOnOwnGround(pic, area, minimum,
                                                   QStringLiteral("%1: its button at %2,%3 (%4x%5) draws its icon")
                                                       .arg(describe(view))
                                                       .arg(r.x())
                                                       .arg(r.y())
                                                       .arg(r.width())
                                                       .arg(r.height()));
            if (!faint.isEmpty())
                faults << faint;
        }
    }
    return faults;
}

// The indicator of a check box in its own coordinates.
inline QRect indicatorOf(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}

// Switches (check boxes drawn as on/off switches) whose track stands out
// less than `minimum` from the page around it: measured in the third of the
// switch at either end, one of which holds the knob, the other the track
// alone.
inline QStringList faintSwitches(const Picture &pic, double minimum = 2.0)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(pic.root())) {
        auto *box = qobject_cast<QCheckBox *>(w);
        if (!box || box->accessibleName() != QLatin1String("checkbox_switch"))
            continue;
        const QRect indicator = indicatorOf(box);
        const QRegion track = pic.shownPart(box, indicator);
        // The page: the box's own pixels beside the indicator (its caption
        // is a small part of them).
        const QRegion page = pic.shownOf(box) - track;
        if (track.isEmpty() || pixelsIn(page) < 50)
            continue;
        const QRgb ground = PixelChecks::dominantColour(pic.image(), page).colour;
        const int third = indicator.width() / 3;
        PixelChecks::Marks weakest;
        weakest.contrast = 1e9;
        for (const QRect &end : {QRect(indicator.left(), indicator.top(), third, indicator.height()),
                                 QRect(indicator.right() + 1 - third, indicator.top(), third, indicator.height())}) {
            const PixelChecks::Marks m = PixelChecks::marksOn(pic.image(), pic.shownPart(box, end), ground);
            if (m.contrast < weakest.contrast)
                weakest = m;
        }
        if (weakest.contrast < minimum)
            faults << QStringLiteral("%1: its switch's track (%2) is %3 on %4 (%5:1)")
                          .arg(describe(w), box->isChecked() ? QStringLiteral("on") : QStringLiteral("off"),
                               hex(weakest.strongest), hex(ground))
                          .arg(weakest.contrast, 0, 'f', 2);
    }
    return faults;
}

// Switches whose track is drawn as a square block (its corners painted):
// a switch is a rounded track, on and off, wherever it shows. The track is
// the box of the marks the indicator draws on the page around it; a
// rounded one leaves its corners to the page.
inline QStringList squareSwitches(const Picture &pic)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(pic.root())) {
        auto *box = qobject_cast<QCheckBox *>(w);
        if (!box || box->accessibleName() != QLatin1String("checkbox_switch"))
            continue;
        const QRect indicator = indicatorOf(box).translated(box->mapTo(pic.root(), QPoint(0, 0)));
        const QRegion page = pic.shownOf(box) - indicator;
        if (!(QRegion(indicator) - pic.shownOf(box)).isEmpty() || pixelsIn(page) < 50)
            continue;
        const QRgb ground = PixelChecks::dominantColour(pic.image(), page).colour;
        QRect track;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                if (PixelChecks::contrast(pic.image().pixel(x, y), ground) >= 1.5)
                    track |= QRect(x, y, 1, 1);
        if (track.width() < 8 || track.height() < 6)
            continue;
        int painted = 0;
        for (const QPoint &corner : {track.topLeft(), track.topRight(), track.bottomLeft(), track.bottomRight()})
            if (PixelChecks::contrast(pic.image().pixel(corner), ground) >= 1.5)
                ++painted;
        if (painted == 4)
            faults << QStringLiteral("%1: its switch (%2) is drawn as a square block of %3x%4 px")
                          .arg(describe(w), box->isChecked() ? QStringLiteral("on") : QStringLiteral("off"))
                          .arg(track.width())
                          .arg(track.height());
    }
    return faults;
}

// Buttons laid on the border line a framed box draws around them (no room
// between the button's drawn edge and the frame's line): the two borders
// run into one and the button looks cut. Seen where the frame's outer ring
// stands out from the frame's inside and the button paints its own edge
// next to it.
inline QStringList buttonsOnFrameBorders(const Picture &pic)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(pic.root())) {
        auto *button = qobject_cast<QPushButton *>(w);
        auto *frame = qobject_cast<QFrame *>(w->parentWidget());
        if (!button || button->isFlat() || !frame || frame->frameShape() == QFrame::NoFrame || frame->frameWidth() <= 0
            || qobject_cast<QAbstractScrollArea *>(frame))
            continue;
        const QRect inside = frame->contentsRect();
        const QRect g = button->geometry();
        const QRect f = frame->rect();
        const QRect b = button->rect();
        // Each side the button touches: the frame's ring there and the
        // button's own edge beside it (the middle half of the side).
        struct Side
        {
            QRect ring;
            QRect edge;
        };
        QVector<Side> sides;
        const int h4 = g.height() / 4, w4 = g.width() / 4;
        if (g.left() <= inside.left())
            sides.append({QRect(f.left(), g.top() + h4, 1, g.height() / 2), QRect(b.left(), h4, 1, b.height() / 2)});
        if (g.right() >= inside.right())
            sides.append({QRect(f.right(), g.top() + h4, 1, g.height() / 2), QRect(b.right(), h4, 1, b.height() / 2)});
        if (g.top() <= inside.top())
            sides.append({QRect(g.left() + w4, f.top(), g.width() / 2, 1), QRect(w4, b.top(), b.width() / 2, 1)});
        if (g.bottom() >= inside.bottom())
            sides.append({QRect(g.left() + w4, f.bottom(), g.width() / 2, 1), QRect(w4, b.bottom(), b.width() / 2, 1)});
        if (sides.isEmpty())
            continue;
        const QRegion own = pic.ownOf(frame);
        if (pixelsIn(own) < 50)
            continue;
        const QRgb ground = PixelChecks::dominantColour(pic.image(), own).colour;
        for (const Side &side : qAsConst(sides)) {
            const QRegion line = pic.shownPart(frame, side.ring);
            const QRegion edge = pic.shownPart(button, side.edge);
            if (pixelsIn(line) < 4 || pixelsIn(edge) < 4)
                continue;
            if (PixelChecks::contrast(PixelChecks::dominantColour(pic.image(), line).colour, ground) < 1.2
                || PixelChecks::contrast(PixelChecks::dominantColour(pic.image(), edge).colour, ground) < 1.2)
                continue;
            faults << QStringLiteral("%1 (%2,%3 %4x%5) lies on the border line of %6 (inside %7,%8 %9x%10)")
                          .arg(describe(w))
                          .arg(g.x())
                          .arg(g.y())
                          .arg(g.width())
                          .arg(g.height())
                          .arg(describe(frame))
                          .arg(inside.x())
                          .arg(inside.y())
                          .arg(inside.width())
                          .arg(inside.height());
            break;
        }
    }
    return faults;
}

// Labels that shorten their text themselves ("…") where it is a caption,
// not a file path: a name or a state a cell cuts.
inline QStringList shortenedCaptions(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || !label->inherits("ElidedLabel") || label->text().isEmpty())
            continue;
        const QString text = label->text();
        if (text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')))
            continue;
        const int need = QFontMetrics(label->font()).horizontalAdvance(text);
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (need > room + 1)
            faults << QStringLiteral("%1: caption \"%2\" is shortened: it needs %3 px, the label shows %4 px")
                          .arg(describe(w), text)
                          .arg(need)
                          .arg(room);
    }
    return faults;
}

// Disabled labels, check boxes and radio buttons whose text stands out
// less than `minimum` from what it is drawn on: grey, yet to be read.
inline QStringList faintDisabledTexts(const Picture &pic, double minimum = 2.0)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(pic.root())) {
        if (w->isEnabled())
            continue;
        QRect textArea;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            textArea = label->contentsRect();
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            auto *b = static_cast<QAbstractButton *>(w);
            if (b->text().trimmed().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            textArea = b->style()->subElementRect(qobject_cast<QCheckBox *>(b) ? QStyle::SE_CheckBoxContents
                                                                              : QStyle::SE_RadioButtonContents,
                                                 &option, b);
        } else {
            continue;
        }
        const QRegion area = pic.shownPart(w, textArea);
        if (pixelsIn(area) < 50)
            continue;
        const QString faint = faintOnOwnGround(pic, area, minimum, describe(w) + QStringLiteral(": its disabled text is"));
        if (!faint.isEmpty())
            faults << faint;
    }
    return faults;
}

// Whether a button draws an on/off switch: a check box the style sheet
// draws as one, or a checkable picture button whose picture is a switch
// (wider than high by half).
inline bool drawsSwitch(const Picture &pic, QWidget *w)
{
    auto *b = qobject_cast<QAbstractButton *>(w);
    if (!b)
        return false;
    if (qobject_cast<QCheckBox *>(b))
        return b->accessibleName() == QLatin1String("checkbox_switch");
    if (!b->isCheckable() || !iconOnly(b))
        return false;
    const QRegion area = pic.shownOf(b);
    const QRgb ground = PixelChecks::dominantColour(pic.image(), area).colour;
    QRect marks;
    for (const QRect &r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (PixelChecks::contrast(pic.image().pixel(x, y), ground) >= 1.5)
                    marks |= QRect(x, y, 1, 1);
    return !marks.isEmpty() && marks.width() >= marks.height() * 3 / 2;
}

// On/off cells of item views (a check state or a true/false value,
// without a text) drawn as plain check boxes in a window part that draws
// its other on/off choices as switches: the drawn mark is about as wide as
// high.
inline QStringList plainCheckCells(const Picture &pic)
{
    QStringList faults;
    const QList<QWidget *> shown = shownWidgets(pic.root());
    if (!std::any_of(shown.begin(), shown.end(), [&pic](QWidget *w) { return drawsSwitch(pic, w); }))
        return faults;
    for (QWidget *w : shown) {
        auto *view = qobject_cast<QAbstractItemView *>(w);
        if (!view || !view->model() || qobject_cast<QHeaderView *>(w))
            continue;
        QSet<int> reported;
        LookChecks::forEachCell(view, [&](const QModelIndex &index, int, int col) {
            const QVariant value = index.data();
            const bool checkState = (view->model()->flags(index) & Qt::ItemIsUserCheckable)
                                    && index.data(Qt::CheckStateRole).isValid() && value.toString().isEmpty();
            if (reported.contains(col) || !(checkState || value.userType() == QMetaType::Bool))
                return;
            const QRect cell = view->visualRect(index);
            const QRegion area = pic.shownPart(view->viewport(), cell);
            if (pixelsIn(area) < cell.width() * cell.height() / 2)
                return;
            const QRgb ground = PixelChecks::dominantColour(pic.image(), area).colour;
            QRect marks;
            for (const QRect &r : area)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        if (PixelChecks::contrast(pic.image().pixel(x, y), ground) >= 1.5)
                            marks |= QRect(x, y, 1, 1);
            if (!marks.isEmpty() && marks.width() < marks.height() * 3 / 2) {
                reported << col;
                faults << QStringLiteral("%1: column %2 \"%3\" draws its on/off cells as %4x%5 check boxes, "
                                         "the window's other on/off choices are switches")
                              .arg(describe(view))
                              .arg(col)
                              .arg(view->model()->headerData(col, Qt::Horizontal).toString())
                              .arg(marks.width())
                              .arg(marks.height());
            }
        });
    }
    return faults;
}

// --- what the layouts gave ----------------------------------------------------------

// Tables and trees whose columns are wider than the view shows them: the
// last ones cut or behind a sideways scroll bar.
inline QStringList cutColumns(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        QHeaderView *header = nullptr;
        if (auto *table = qobject_cast<QTableView *>(w))
            header = table->horizontalHeader();
        else if (auto *tree = qobject_cast<QTreeView *>(w))
            header = tree->header();
        if (!header || !header->model() || header->count() == 0)
            continue;
        auto *view = static_cast<QAbstractItemView *>(w);
        const int shown = view->viewport()->width();
        const int need = header->length();
        if (need <= shown + 1)
            continue;
        int last = -1;
        for (int i = header->count() - 1; i >= 0 && last < 0; --i)
            if (!header->isSectionHidden(header->logicalIndex(i)))
                last = header->logicalIndex(i);
        faults << QStringLiteral("%1: its columns need %2 px, the view shows %3 px (the last, \"%4\", is cut%5)")
                      .arg(describe(w))
                      .arg(need)
                      .arg(shown)
                      .arg(last >= 0 ? header->model()->headerData(last, Qt::Horizontal).toString() : QString())
                      .arg(view->horizontalScrollBar()->isVisible() ? QStringLiteral(", a sideways scroll bar shows")
                                                                    : QString());
    }
    return faults;
}

// The room a line edit gives its text: inside its frame and text margins,
// less the 2 px it keeps free on either side.
inline int textRoom(QLineEdit *edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QMargins margins = edit->textMargins();
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width() - margins.left()
           - margins.right() - 4;
}

inline bool ownedField(const QLineEdit *edit)
{
    const QWidget *owner = edit->parentWidget();
    return qobject_cast<const QAbstractSpinBox *>(owner) || qobject_cast<const QComboBox *>(owner)
           || (owner && qobject_cast<const QAbstractItemView *>(owner->parentWidget()));
}

// Line edits whose text is wider than the field (a path shown by its tail,
// a name cut), and fields that show the blanks of their input mask between
// the characters typed ("127.0  .0  .2").
inline QStringList cutFields(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit || ownedField(edit) || edit->displayText().isEmpty())
            continue;
        const QString text = edit->displayText();
        const int need = QFontMetrics(edit->font()).horizontalAdvance(text);
        const int room = textRoom(edit);
        if (need > room + 1)
            faults << QStringLiteral("%1: its text \"%2\" needs %3 px, the field shows %4 px")
                          .arg(describe(w), text.left(60))
                          .arg(need)
                          .arg(room);
        // (An empty field shows its mask's separators between blanks.)
        static const QRegularExpression typed(QStringLiteral("\\w"));
        if (!edit->inputMask().isEmpty() && typed.match(edit->text()).hasMatch()) {
            static const QRegularExpression blanksInside(QStringLiteral("\\S\\s+\\S"));
            if (blanksInside.match(text).hasMatch())
                faults << QStringLiteral("%1: it shows the blanks of its input mask: \"%2\"").arg(describe(w), text);
        }
    }
    return faults;
}

// The style's option for a group box's title.
inline QRect groupTitleRect(QGroupBox *box)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = box->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) {
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        opt.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    if (box->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
}

// Whether a widget draws something of its own: a text, a control, a view
// (not a bare container that only holds others).
inline bool drawsContent(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QGroupBox *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// Group box titles cut by their box, or drawn over by a widget outside the
// box (a note of the section above reaching into the title of the next).
inline QStringList groupTitles(QWidget *root)
{
    QStringList faults;
    const QList<QWidget *> shown = shownWidgets(root);
    for (QWidget *w : shown) {
        auto *box = qobject_cast<QGroupBox *>(w);
        if (!box || box->title().isEmpty())
            continue;
        const QRect title = groupTitleRect(box);
        const QString text = LookChecks::shownText(box->title());
        const int need = QFontMetrics(box->font()).horizontalAdvance(text);
        if (need > title.width() + 1 || !box->rect().contains(title))
            faults << QStringLiteral("%1: title \"%2\" needs %3 px, its place is %4x%5 at %6,%7 in a box of %8x%9")
                          .arg(describe(w), text)
                          .arg(need)
                          .arg(title.width())
                          .arg(title.height())
                          .arg(title.x())
                          .arg(title.y())
                          .arg(box->width())
                          .arg(box->height());
        const QRect inRoot(box->mapTo(root, title.topLeft()), title.size());
        for (QWidget *other : shown) {
            if (other == box || box->isAncestorOf(other) || other->isAncestorOf(box) || !drawsContent(other))
                continue;
            const QRect overlap = QRect(other->mapTo(root, QPoint(0, 0)), other->size()) & inRoot;
            if (overlap.width() > 1 && overlap.height() > 1)
                faults << QStringLiteral("%1 lies over the title \"%2\" of %3 (%4x%5 px of it)")
                              .arg(describe(other), text, describe(box))
                              .arg(overlap.width())
                              .arg(overlap.height());
        }
    }
    return faults;
}

// The size a tab bar asks for a tab (a protected member of the bar, read
// through a member pointer).
inline QSize tabHint(const QTabBar *bar, int index)
{
    struct Access : QTabBar
    {
        using QTabBar::tabSizeHint;
    };
    QSize (QTabBar::*hint)(int) const = &Access::tabSizeHint;
    return (bar->*hint)(index);
}

// Tab bars whose tabs do not fit: a tab narrower than its caption needs
// (cut or shortened) or scroll arrows to reach the others.
inline QStringList cutTabs(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        auto *bar = qobject_cast<QTabBar *>(w);
        if (!bar)
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QRect tab = bar->tabRect(i);
            const int need = QFontMetrics(bar->font()).horizontalAdvance(LookChecks::shownText(bar->tabText(i)));
            const bool vertical = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast
                                  || bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
            const int length = vertical ? tab.height() : tab.width();
            const int hint = vertical ? tabHint(bar, i).height() : tabHint(bar, i).width();
            const bool pastEnd = vertical ? tab.top() < 0 || tab.bottom() > bar->height()
                                          : tab.left() < 0 || tab.right() > bar->width();
            if (length + 1 < hint || length < need || pastEnd)
                faults << QStringLiteral("%1: tab \"%2\" is %3 px long, it needs %4 px (its caption %5 px)")
                              .arg(describe(w), bar->tabText(i))
                              .arg(length)
                              .arg(hint)
                              .arg(need);
        }
        for (QToolButton *arrow : bar->findChildren<QToolButton *>())
            if (arrow->isVisible()) {
                faults << QStringLiteral("%1: its tabs do not fit, it shows scroll arrows").arg(describe(w));
                break;
            }
    }
    return faults;
}

// Buttons showing an icon with a caption (the ribbon's) whose caption is
// wider than the room the button gives it.
inline QStringList cutIconCaptions(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        auto *tool = qobject_cast<QToolButton *>(w);
        if (!tool || tool->icon().isNull() || tool->text().isEmpty()
            || tool->toolButtonStyle() == Qt::ToolButtonIconOnly || tool->toolButtonStyle() == Qt::ToolButtonTextOnly)
            continue;
        const QFontMetrics fm(tool->font());
        const QString text = LookChecks::shownText(tool->text());
        const QSize caption = fm.size(Qt::TextShowMnemonic, text);
        const int blanks = 2 * fm.horizontalAdvance(QLatin1Char(' '));
        const QSize hint = tool->sizeHint();
        int room = 0;
        if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
            // The hint is the wider of icon and caption (with two blanks)
            // and the frame around; the caption is drawn across the
            // button less that frame.
            const int content = qMax(tool->iconSize().width(), caption.width() + blanks);
            room = tool->width() - (hint.width() - content) - blanks;
        } else {
            room = tool->width() - (hint.width() - caption.width() - blanks) - blanks;
        }
        if (caption.width() > room + 1)
            faults << QStringLiteral("%1: caption \"%2\" needs %3 px, the button gives it %4 px (%5 px wide)")
                          .arg(describe(w), text)
                          .arg(caption.width())
                          .arg(room)
                          .arg(tool->width());
    }
    return faults;
}

// Strips (a row that scrolls only sideways: a row of buttons) wider than
// their view: the buttons at the end are cut.
inline QStringList cutStrips(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area || !area->widget() || area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            continue;
        const int need = qMax(area->widget()->width(), area->widget()->minimumSizeHint().width());
        const int shown = area->viewport()->width();
        if (need <= shown + 1)
            continue;
        QString cut;
        for (QAbstractButton *b : area->widget()->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->mapTo(area->viewport(), QPoint(b->width(), 0)).x() > shown + 1) {
                cut = LookChecks::shownText(b->text());
                break;
            }
        faults << QStringLiteral("%1: its row needs %2 px, it shows %3 px%4")
                      .arg(describe(w))
                      .arg(need)
                      .arg(shown)
                      .arg(cut.isEmpty() ? QString() : QStringLiteral(" (\"%1\" is cut)").arg(cut));
    }
    return faults;
}

// Icon-only buttons that say nothing about what they do when pointed at
// (no tool tip).
inline QStringList silentIconButtons(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        // A tab bar's scroll arrows and a dock's title buttons are Qt's own.
        if (!b || !iconOnly(b) || !b->toolTip().trimmed().isEmpty() || b->objectName().startsWith(QLatin1String("qt_"))
            || qobject_cast<QTabBar *>(b->parentWidget()))
            continue;
        faults << QStringLiteral("%1: an icon-only button without a tool tip").arg(describe(w));
    }
    return faults;
}

// Sliders of one box that differ in length (one drawn half as long as the
// others beside it).
inline QStringList unevenSliders(QWidget *root)
{
    QStringList faults;
    QMap<QWidget *, QList<QSlider *>> byBox;
    for (QWidget *w : shownWidgets(root))
        if (auto *s = qobject_cast<QSlider *>(w))
            byBox[s->parentWidget()] << s;
    for (auto it = byBox.cbegin(); it != byBox.cend(); ++it) {
        QMap<Qt::Orientation, QList<QSlider *>> byWay;
        for (QSlider *s : it.value())
            byWay[s->orientation()] << s;
        for (const QList<QSlider *> &sliders : qAsConst(byWay)) {
            if (sliders.size() < 2)
                continue;
            const auto length = [](QSlider *s) { return s->orientation() == Qt::Horizontal ? s->width() : s->height(); };
            QSlider *shortest = sliders.first();
            QSlider *longest = sliders.first();
            for (QSlider *s : sliders) {
                if (length(s) < length(shortest))
                    shortest = s;
                if (length(s) > length(longest))
                    longest = s;
            }
            if (length(longest) * 4 > length(shortest) * 5)
                faults << QStringLiteral("%1 is %2 px long, %3 beside it %4 px")
                              .arg(describe(shortest))
                              .arg(length(shortest))
                              .arg(describe(longest))
                              .arg(length(longest));
        }
    }
    return faults;
}

// Whether `w` is a check box the style sheet draws as an on/off switch.
inline bool isSwitch(const QWidget *w)
{
    return qobject_cast<const QCheckBox *>(w) && w->accessibleName() == QLatin1String("checkbox_switch");
}

// Controls of one column (choices, fields, lists to choose from) that do
// not line up: one starting 4 px or more left of the two controls above it (or below
// it, or of the one above and the one below) where those two line up.
// Controls are compared within one scrolled panel or window, across the
// boxes and pages that hold them.
inline QStringList misalignedControls(QWidget *root)
{
    QStringList faults;
    QMap<QWidget *, QList<QWidget *>> byPanel;
    for (QWidget *w : shownWidgets(root)) {
        auto *edit = qobject_cast<QLineEdit *>(w);
        // (A switch is drawn narrower than its box: it is not checked, but a
        // control lining up with one stands in its column.)
        const bool control = qobject_cast<QRadioButton *>(w) || qobject_cast<QComboBox *>(w)
                             || qobject_cast<QAbstractSpinBox *>(w) || (edit && !ownedField(edit))
                             || qobject_cast<QCheckBox *>(w);
        if (!control)
            continue;
        QWidget *panel = root;
        for (QWidget *p = w->parentWidget(); p && p != root && panel == root; p = p->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
                area && area->widget() == p)
                panel = p;
        byPanel[panel] << w;
    }
    const auto rectIn = [root](QWidget *w) { return QRect(w->mapTo(root, QPoint(0, 0)), w->size()); };
    for (const QList<QWidget *> &controls : qAsConst(byPanel)) {
        for (QWidget *c : controls) {
            if (isSwitch(c))
                continue;
            const QRect r = rectIn(c);
            // The nearest controls above and below that share some of its
            // width, nearest first.
            QList<QRect> above;
            QList<QRect> below;
            // The nearest control above or below, switches too: one starting
            // where `c` starts puts `c` in its column (a choice under a
            // switch, above rows of slider and field).
            QRect nearestAbove;
            QRect nearestBelow;
            for (QWidget *o : controls) {
                const QRect q = rectIn(o);
                if (o == c || q.right() < r.left() || q.left() > r.right())
                    continue;
                if (q.bottom() < r.top() && (nearestAbove.isNull() || q.top() > nearestAbove.top()))
                    nearestAbove = q;
                if (q.top() > r.bottom() && (nearestBelow.isNull() || q.top() < nearestBelow.top()))
                    nearestBelow = q;
                if (isSwitch(o))
                    continue;
                if (q.bottom() < r.top())
                    above << q;
                else if (q.top() > r.bottom())
                    below << q;
            }
            const auto inColumn = [&r](const QRect &q) { return !q.isNull() && qAbs(q.left() - r.left()) <= 3; };
            if (inColumn(nearestAbove) || inColumn(nearestBelow))
                continue;
            std::sort(above.begin(), above.end(), [](const QRect &a, const QRect &b) { return a.top() > b.top(); });
            std::sort(below.begin(), below.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
            int edge = -1;
            if (above.size() >= 2 && above.at(0).left() == above.at(1).left())
                edge = above.at(0).left();
            else if (below.size() >= 2 && below.at(0).left() == below.at(1).left())
                edge = below.at(0).left();
            else if (!above.isEmpty() && !below.isEmpty() && above.first().left() == below.first().left())
                edge = above.first().left();
            const int left = edge - r.left();
            if (edge >= 0 && left > 3 && left <= 60)
                faults << QStringLiteral("%1 starts %2 px left of the controls above and below it")
                              .arg(describe(c))
                              .arg(left);
        }
    }
    return faults;
}

// Labels whose text reaches within 2 px of the widget beside it (a caption
// touching its slider).
inline QStringList touchingLabels(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text())
            || !label->pixmap(Qt::ReturnByValue).isNull() || !label->parentWidget())
            continue;
        const QFontMetrics fm(label->font());
        int width = 0;
        for (const QString &line : LookChecks::shownText(label->text()).split(QLatin1Char('\n')))
            width = qMax(width, fm.horizontalAdvance(line));
        const QRect cr = label->contentsRect();
        const Qt::Alignment h = QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignHorizontal_Mask;
        const int left = h & Qt::AlignRight ? cr.right() + 1 - width
                         : h & Qt::AlignHCenter ? cr.left() + (cr.width() - width) / 2
                                                : cr.left() + qMax(label->indent(), 0);
        const QRect ink(label->mapToParent(QPoint(left, cr.top())), QSize(width, cr.height()));
        for (QWidget *other : label->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other == label || !other->isVisible() || qobject_cast<QLabel *>(other))
                continue;
            const QRect o = other->geometry();
            const bool sameRow = o.top() < ink.bottom() && o.bottom() > ink.top();
            if (!sameRow)
                continue;
            const int gap = o.left() > ink.left() ? o.left() - (ink.right() + 1) : ink.left() - (o.right() + 1);
            if (gap < 3 && gap > -ink.width())
                faults << QStringLiteral("%1: text \"%2\" comes within %3 px of %4")
                              .arg(describe(w), label->text().left(40))
                              .arg(gap)
                              .arg(describe(other));
        }
    }
    return faults;
}

// Labels in a scrolled view whose text the view's edge cuts through: a
// line shown in part (the rest of the view holding the line below, or the
// next section's title).
inline QStringList cutTextLines(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        QScrollArea *area = nullptr;
        for (QWidget *p = w->parentWidget(); p && !area; p = p->parentWidget())
            area = qobject_cast<QScrollArea *>(p);
        if (!area)
            continue;
        const QRect shown = w->visibleRegion().boundingRect();
        if (shown.isEmpty() || shown == w->rect())
            continue;
        // The lines as the label lays them out, top to bottom.
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            doc.setHtml(label->text());
        else
            doc.setPlainText(LookChecks::shownText(label->text()));
        const int m = label->margin();
        const QRect cr = label->contentsRect().adjusted(m, m, -m, -m);
        if (label->wordWrap())
            doc.setTextWidth(cr.width());
        const int height = qCeil(doc.size().height());
        const int top = LookChecks::blockTop(cr, label->alignment(), height);
        const QFontMetrics fm(label->font());
        // Where the layout puts each line (paragraphs keep a gap between
        // them): its baseline from the block's top.
        QVector<qreal> baselines;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int l = 0; l < layout->lineCount(); ++l)
                baselines << layout->position().y() + layout->lineAt(l).y() + layout->lineAt(l).ascent();
        }
        for (int i = 0; i < baselines.size(); ++i) {
            // The line's ink: from its x-height's top to its baseline.
            const int inkBottom = top + qRound(baselines.at(i));
            const int inkTop = inkBottom - fm.xHeight();
            const bool cutBelow = inkTop <= shown.bottom() && inkBottom > shown.bottom() + 1;
            const bool cutAbove = inkTop < shown.top() - 1 && inkBottom >= shown.top();
            if (cutBelow || cutAbove) {
                faults << QStringLiteral("%1: the edge of %2 cuts through line %3 of its text \"%4\"")
                              .arg(describe(w), describe(area))
                              .arg(i + 1)
                              .arg(doc.toPlainText().left(40));
                break;
            }
        }
    }
    return faults;
}

// Labels placed by hand over a view (in no layout of their parent) whose
// text lies across the edge of another part drawn there (a cell, a frame):
// the text crosses a border line.
inline QStringList labelsAcrossEdges(QWidget *root)
{
    QStringList faults;
    const QList<QWidget *> shown = shownWidgets(root);
    for (QWidget *w : shown) {
        auto *label = qobject_cast<QLabel *>(w);
        QWidget *parent = w->parentWidget();
        if (!label || label->text().isEmpty() || !parent || LookChecks::inLayout(parent->layout(), w)
            || qobject_cast<QAbstractScrollArea *>(parent->parentWidget()))
            continue;
        const QRect text = QRect(label->mapTo(root, QPoint(0, 0)), label->size());
        for (QWidget *other : shown) {
            if (other == w || other->isAncestorOf(w) || w->isAncestorOf(other) || !(drawsContent(other) || (qobject_cast<QFrame *>(other) && static_cast<QFrame *>(other)->frameWidth() > 0)))
                continue;
            const QRect r = QRect(other->mapTo(root, QPoint(0, 0)), other->size());
            if (r.intersects(text) && !r.contains(text) && !text.contains(r)) {
                faults << QStringLiteral("%1 (\"%2\") lies across the edge of %3")
                              .arg(describe(w), label->text().left(40), describe(other));
                break;
            }
        }
    }
    return faults;
}

} // namespace DrawnChecks
