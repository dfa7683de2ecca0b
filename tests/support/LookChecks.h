#pragma once
// What a user would call unfinished in a window, found from the widgets
// themselves: a child that reaches past the part of its parent that is
// shown, a text wider or taller than its label or button, and text whose
// contrast to what lies behind it is below 4.5:1 (WCAG AA); for the walk
// through every page (walkFaults) also every entry of a choice, cells a
// view shortens, controls too small to use, needless scroll bars, and text
// or colour swatches below 3:1. Sizes come from font metrics and the
// geometry the layouts gave; colours from the palettes the style sheet put
// in force (or, for text on a style sheet's picture, from that picture's
// own pixels), never from rendered pixels.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QImage>
#include <QRegularExpression>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLayout>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace LookChecks {

// --- colours --------------------------------------------------------------------

inline double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of an opaque colour (sRGB).
inline double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A colour as a style sheet writes it: a name, "#RRGGBB" or "rgb(r, g, b)".
inline QColor cssColour(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    if (text.startsWith(QLatin1String("rgb("), Qt::CaseInsensitive) && text.endsWith(QLatin1Char(')'))) {
        const QStringList parts = text.mid(4, text.size() - 5).split(QLatin1Char(','));
        if (parts.size() == 3)
            return QColor(parts.at(0).trimmed().toInt(), parts.at(1).trimmed().toInt(), parts.at(2).trimmed().toInt());
        return QColor();
    }
    return QColor(text);
}

// `top` laid over the opaque colour `below`.
inline QColor over(const QColor &top, const QColor &below)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a), top.greenF() * a + below.greenF() * (1 - a),
                            top.blueF() * a + below.blueF() * (1 - a));
}

// Whether `w` paints a background of its own: a window, a widget that fills
// its background, or one the style sheet draws (which sets
// WA_StyledBackground and puts the rule's brush into the palette).
inline bool paintsBackground(const QWidget *w)
{
    // A see-through window (a frameless dialog with its shadow) paints
    // nothing itself: its panel must.
    if (w->isWindow() && w->testAttribute(Qt::WA_TranslucentBackground))
        return false;
    return w->isWindow() || w->autoFillBackground() || w->testAttribute(Qt::WA_StyledBackground);
}

inline QColor ownBackground(const QWidget *w)
{
    // A widget without a background role of its own (a scroll area's view)
    // is drawn with the window colour.
    const QPalette::ColorRole role = w->backgroundRole() == QPalette::NoRole ? QPalette::Window : w->backgroundRole();
    // The style sheet empties the brush of a see-through view.
    const QBrush brush = w->palette().brush(QPalette::Active, role);
    return brush.style() == Qt::NoBrush ? QColor(Qt::transparent) : brush.color();
}

// The colour seen behind `w`: the backgrounds of `w` and its ancestors laid
// over each other up to the first opaque one; invalid when there is none
// (the desktop shows through).
inline QColor backgroundBehind(const QWidget *w, QString *from = nullptr)
{
    QList<QColor> layers;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (!paintsBackground(p))
            continue;
        const QColor c = ownBackground(p);
        if (c.alpha() == 0)
            continue;
        layers.prepend(c);
        if (from)
            *from = QString::fromLatin1(p->metaObject()->className()) + QLatin1Char('#') + p->objectName();
        if (c.alpha() == 255)
            break;
    }
    if (layers.isEmpty() || layers.first().alpha() < 255)
        return QColor();
    QColor result = layers.takeFirst();
    for (const QColor &c : qAsConst(layers))
        result = over(c, result);
    return result;
}

inline QString describe(const QWidget *w)
{
    QString path;
    for (const QObject *o = w; o; o = o->parent()) {
        const QString name = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                       : o->objectName();
        path = path.isEmpty() ? name : name + QLatin1Char('/') + path;
        if (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow())
            break;
    }
    return path;
}

// Widgets the check walks: those shown on screen, below `root`, outside
// windows of their own.
inline QList<QWidget *> shownWidgets(QWidget *root)
{
    QList<QWidget *> out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || w->width() <= 0 || w->height() <= 0)
            continue;
        bool ownWindow = false;
        for (QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
            ownWindow = ownWindow || p->isWindow();
        if (!ownWindow)
            out << w;
    }
    return out;
}

inline QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// --- geometry -------------------------------------------------------------------

// Whether `w` lies in a dock or in a window other than a main window (a
// dialog): places of panels and forms, read top to bottom.
inline bool inDockOrDialog(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const QDockWidget *>(p))
            return true;
        if (p->isWindow())
            return !p->inherits("QMainWindow");
    }
    return false;
}

// Children that reach past what their parent shows. Inside a scroll area of
// a dock or dialog the content may be taller than the view (it scrolls),
// never wider: a panel that needs a sideways scroll bar hides its right
// part. The views of the window's centre (a grid of projectors) pan both
// ways.
inline QStringList overflows(QWidget *root)
{
    QStringList faults;
    const int slack = 1;
    for (QWidget *w : shownWidgets(root)) {
        QWidget *p = w->parentWidget();
        if (!p)
            continue;
        const QRect g = w->geometry();
        auto *area = qobject_cast<QScrollArea *>(p->parentWidget());
        if (area && area->viewport() == p) {
            // A strip that only scrolls sideways (a row of buttons) may.
            const bool strip = area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
            if (!strip && inDockOrDialog(area) && g.width() > p->width() + slack)
                faults << QStringLiteral("%1 is %2 px wide in a view %3 px wide")
                              .arg(describe(w))
                              .arg(g.width())
                              .arg(p->width());
            continue;
        }
        // Item views and text areas place their own editors and scroll.
        if (qobject_cast<QAbstractScrollArea *>(p->parentWidget()) && !area)
            continue;
        if (g.left() < -slack || g.top() < -slack || g.right() > p->width() - 1 + slack
            || g.bottom() > p->height() - 1 + slack)
            faults << QStringLiteral("%1 (%2,%3 %4x%5) reaches past %6 (%7x%8)")
                          .arg(describe(w))
                          .arg(g.x())
                          .arg(g.y())
                          .arg(g.width())
                          .arg(g.height())
                          .arg(describe(p))
                          .arg(p->width())
                          .arg(p->height());
    }
    return faults;
}

// The smallest size a layout gives a widget of its own accord (what
// QLayout takes as its minimum): below it the widget is squeezed.
inline QSize layoutMinimum(const QWidget *w)
{
    const QSizePolicy policy = w->sizePolicy();
    const QSize hint = w->sizeHint();
    const QSize minHint = w->minimumSizeHint();
    QSize s(0, 0);
    if (policy.horizontalPolicy() != QSizePolicy::Ignored)
        s.setWidth(policy.horizontalPolicy() & QSizePolicy::ShrinkFlag ? minHint.width()
                                                                       : qMax(hint.width(), minHint.width()));
    if (policy.verticalPolicy() != QSizePolicy::Ignored)
        s.setHeight(policy.verticalPolicy() & QSizePolicy::ShrinkFlag ? minHint.height()
                                                                      : qMax(hint.height(), minHint.height()));
    s = s.boundedTo(w->maximumSize());
    if (w->minimumWidth() > 0)
        s.setWidth(w->minimumWidth());
    if (w->minimumHeight() > 0)
        s.setHeight(w->minimumHeight());
    return s.expandedTo(QSize(0, 0));
}

inline bool inLayout(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && inLayout(item->layout(), w)))
            return true;
    }
    return false;
}

// Widgets a layout had to give less room than their minimum because their
// parent was too small for them (a dock, a dialog of fixed size): their
// content is cut.
inline QStringList squeezed(QWidget *root)
{
    QStringList faults;
    const int slack = 1;
    for (QWidget *w : shownWidgets(root)) {
        QWidget *p = w->parentWidget();
        // Laid out by a layout (scroll area contents and free-placed
        // children are left to the other checks).
        // (The main window's own layout places docks and bars by rules of
        // its own and cannot be walked.)
        if (!p || p->inherits("QMainWindow") || !inLayout(p->layout(), w))
            continue;
        // Labels and buttons: their texts are measured to the pixel below.
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w))
            continue;
        const QSize need = layoutMinimum(w);
        if (w->width() + slack < need.width() || w->height() + slack < need.height())
            faults << QStringLiteral("%1 is squeezed to %2x%3, needs %4x%5")
                          .arg(describe(w))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(need.width())
                          .arg(need.height());
    }
    return faults;
}

// Whether a shown child of `w` draws anything: a bare container (a plain
// widget, a stack or a frame without border or style of its own) counts only
// through what it holds.
inline bool showsContent(const QWidget *w)
{
    for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!c->isVisible() || c->width() <= 0 || c->height() <= 0)
            continue;
        const QMetaObject *m = c->metaObject();
        const bool container = m == &QWidget::staticMetaObject || m == &QStackedWidget::staticMetaObject
                               || m == &QFrame::staticMetaObject;
        const bool drawsItself = !c->styleSheet().isEmpty()
                                 || (qobject_cast<const QFrame *>(c) && static_cast<QFrame *>(c)->frameWidth() > 0);
        if (!container || drawsItself || showsContent(c))
            return true;
    }
    return false;
}

// A framed box with nothing in it: a plain frame, a stack or a group box
// that draws a border yet shows nothing inside (no child, or only empty
// containers, as a stack on an empty page).
inline QStringList emptyFrames(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        const QMetaObject *m = w->metaObject();
        if (m != &QFrame::staticMetaObject && m != &QStackedWidget::staticMetaObject && !qobject_cast<QGroupBox *>(w))
            continue;
        // A group box draws its border without being a frame.
        if (const auto *f = qobject_cast<const QFrame *>(w)) {
            const bool lined = f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine;
            if (lined || f->frameWidth() <= 0)
                continue;
        }
        // A border laid over the whole of a widget of the program's own that
        // paints its picture itself (a preview) frames that picture.
        const QWidget *p = w->parentWidget();
        const bool ownClass = p && !QByteArray(p->metaObject()->className()).startsWith('Q');
        if (ownClass && w->geometry() == p->rect())
            continue;
        if (!showsContent(w))
            faults << QStringLiteral("%1 is an empty framed box (%2x%3)")
                          .arg(describe(w))
                          .arg(w->width())
                          .arg(w->height());
    }
    return faults;
}

// Framed boxes with an empty stretch in them: under a box's shown children
// more than `slack` px of nothing, or beside a framed child box more than
// `slack` px of the outer box with nothing in it (it reads as a second,
// empty box). Only for the given `boxes` (strips whose rows are laid out
// by the program; a dock's panel may rightly keep room under its rows).
inline QStringList emptyStretches(const QList<QWidget *> &boxes, int slack)
{
    QStringList faults;
    const auto framed = [](const QWidget *w) {
        auto *f = qobject_cast<const QFrame *>(w);
        return w->isVisible() && (qobject_cast<const QGroupBox *>(w) || (f && f->frameWidth() > 0))
               && !(f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine));
    };
    for (QWidget *box : boxes) {
        for (QWidget *w : QList<QWidget *>{box} + shownWidgets(box)) {
            if (!framed(w) || qobject_cast<QAbstractScrollArea *>(w) || !w->layout())
                continue;
            QRect used;
            QList<QWidget *> children;
            for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (c->isVisible() && c->width() > 0 && c->height() > 0) {
                    used |= c->geometry();
                    children << c;
                }
            if (used.isEmpty())
                continue;
            const QRect inside = w->contentsRect();
            if (inside.bottom() - used.bottom() > slack)
                faults << QStringLiteral("%1 is %2 px high (its layout asks %3) with %4 px of nothing under its rows")
                              .arg(describe(w))
                              .arg(w->height())
                              .arg(w->sizeHint().height())
                              .arg(inside.bottom() - used.bottom());
            for (QWidget *c : qAsConst(children)) {
                if (!framed(c))
                    continue;
                // What lies right of the child box, as high as it is.
                const QRect beside(c->geometry().right() + 1, c->y(), inside.right() - c->geometry().right(), c->height());
                if (beside.width() <= slack)
                    continue;
                const bool filled = std::any_of(children.begin(), children.end(), [&](QWidget *o) {
                    return o != c && o->geometry().intersects(beside);
                });
                if (!filled)
                    faults << QStringLiteral("%1 leaves %2 px of %3 empty right of it")
                                  .arg(describe(c))
                                  .arg(beside.width())
                                  .arg(describe(w));
            }
        }
    }
    return faults;
}

// --- texts -----------------------------------------------------------------------

inline int linesHeight(const QFontMetrics &fm, int lines)
{
    return fm.height() + (lines - 1) * fm.lineSpacing();
}

// Where the ink of a text block lies, from the top of its line boxes: the
// glyphs' own bounds from the font, not the font's full ascent and descent
// (which leave room for marks few texts carry).
struct InkBand
{
    int top;    // first ink row below the block's top
    int bottom; // last ink row, from the block's top
};
inline InkBand inkBand(const QFontMetrics &fm, const QString &firstLine, const QString &lastLine, int blockHeight)
{
    const QRect first = fm.tightBoundingRect(firstLine.isEmpty() ? QStringLiteral("x") : firstLine);
    const QRect last = fm.tightBoundingRect(lastLine.isEmpty() ? QStringLiteral("x") : lastLine);
    const int lastBaseline = blockHeight - fm.descent();
    return {fm.ascent() + first.top(), lastBaseline + last.bottom()};
}

// The block's top inside `area` for a vertical alignment.
inline int blockTop(const QRect &area, Qt::Alignment align, int blockHeight)
{
    if (align & Qt::AlignTop)
        return area.top();
    if (align & Qt::AlignBottom)
        return area.bottom() + 1 - blockHeight;
    return area.top() + (area.height() - blockHeight) / 2;
}

// What is wrong with `shown` as the entry a combo box shows (its edit field
// clips it), or nothing when it fits.
inline QString clippedComboEntry(QComboBox *combo, const QString &shown, const QIcon &icon = QIcon())
{
    const int slack = 1;
    if (shown.isEmpty() || combo->isEditable())
        return QString();
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.currentText = shown;
    opt.editable = false;
    opt.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics fm(combo->font());
    const int width = fm.horizontalAdvance(shown) + (icon.isNull() ? 0 : combo->iconSize().width() + 4);
    const int blockHeight = fm.height();
    const InkBand ink = inkBand(fm, shown, shown, blockHeight);
    const int top = blockTop(field, Qt::AlignVCenter, blockHeight);
    if (width <= field.width() + slack && top + ink.top >= field.top() - slack
        && top + ink.bottom <= field.bottom() + slack)
        return QString();
    return QStringLiteral("%1: entry \"%2\" needs %3 px wide, ink rows %4..%5; field shows %6 px, rows %7..%8 of %9x%10")
        .arg(describe(combo), shown)
        .arg(width)
        .arg(top + ink.top)
        .arg(top + ink.bottom)
        .arg(field.width())
        .arg(field.top())
        .arg(field.bottom())
        .arg(combo->width())
        .arg(combo->height());
}

// Every entry of a combo box as it shows when chosen: the entries whose
// text its edit field clips.
inline QStringList clippedComboEntries(QComboBox *combo)
{
    QStringList faults;
    for (int i = 0; i < combo->count(); ++i) {
        const QString fault = clippedComboEntry(combo, combo->itemText(i), combo->itemIcon(i));
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

// Whether a column header that shortens a caption too long for its column
// itself (with an ellipsis) shows the whole caption as the section's tool
// tip: asked as a user's mouse resting on the section asks.
inline bool shortenedWithToolTip(QHeaderView *header, int logical, const QString &caption)
{
    if (!header->inherits("WrappingHeader"))
        return false;
    QWidget *port = header->viewport();
    const QPoint at(header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2, port->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, port->mapToGlobal(at));
    QCoreApplication::sendEvent(port, &help);
    const bool whole = QToolTip::isVisible() && QToolTip::text() == caption;
    QToolTip::hideText();
    return whole;
}

// Labels whose text is wider or taller than the label, and buttons whose
// caption does not fit between their borders and padding.
inline QStringList clippedTexts(QWidget *root)
{
    QStringList faults;
    const int slack = 1;
    for (QWidget *w : shownWidgets(root)) {
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty())
                continue;
            const int m = label->margin();
            const QRect cr = label->contentsRect().adjusted(m, m, -m, -m);
            const QFontMetrics fm(label->font());
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            int width = 0;
            int blockHeight = 0;
            QStringList lines;
            if (rich || label->wordWrap()) {
                QTextDocument doc;
                doc.setDefaultFont(label->font());
                doc.setDocumentMargin(0);
                if (rich)
                    doc.setHtml(label->text());
                else
                    doc.setPlainText(label->text());
                if (label->wordWrap())
                    doc.setTextWidth(cr.width());
                width = label->wordWrap() ? 0 : qCeil(doc.idealWidth());
                blockHeight = qCeil(doc.size().height());
                lines = doc.toPlainText().split(QChar::ParagraphSeparator).join(QLatin1Char('\n')).split(QLatin1Char('\n'));
            } else {
                lines = shownText(label->text()).split(QLatin1Char('\n'));
                for (const QString &l : qAsConst(lines))
                    width = qMax(width, fm.horizontalAdvance(l));
                int indent = label->indent();
                if (indent < 0 && label->frameWidth() > 0)
                    indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
                width += qMax(indent, 0);
                // A label that shortens its text itself is never too narrow.
                if (label->inherits("ElidedLabel"))
                    width = 0;
                blockHeight = linesHeight(fm, lines.size());
            }
            // The text is drawn over the whole label; its ink must stay in it.
            const InkBand ink = inkBand(fm, lines.first(), lines.last(), blockHeight);
            const int top = blockTop(cr, label->alignment(), blockHeight);
            const bool cutAbove = top + ink.top < -slack;
            const bool cutBelow = top + ink.bottom > label->height() - 1 + slack;
            if (width > cr.width() + slack || cutAbove || cutBelow)
                faults << QStringLiteral("%1: text \"%2\" needs %3 px wide, ink rows %4..%5; label is %6x%7")
                              .arg(describe(w), label->text().left(40))
                              .arg(width)
                              .arg(top + ink.top)
                              .arg(top + ink.bottom)
                              .arg(cr.width())
                              .arg(label->height());
            continue;
        }
        // The captions of a table's column header: centred, so a caption
        // wider than its column loses both ends.
        if (auto *header = qobject_cast<QHeaderView *>(w)) {
            if (header->orientation() != Qt::Horizontal || !header->model())
                continue;
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i) || header->sectionSize(i) <= 0)
                    continue;
                const QString caption = header->model()->headerData(i, Qt::Horizontal).toString();
                if (caption.isEmpty())
                    continue;
                // (A header that wraps its captions draws them closely
                // padded before it shortens them.)
                int need = header->sectionSizeHint(i);
                if (header->inherits("WrappingHeader"))
                    QMetaObject::invokeMethod(header, "tightSectionSize", Q_RETURN_ARG(int, need), Q_ARG(int, i));
                if (header->sectionSize(i) + slack < need && !shortenedWithToolTip(header, i, caption))
                    faults << QStringLiteral("%1: column caption \"%2\" needs %3 px, its column is %4 px")
                                  .arg(describe(w), caption)
                                  .arg(need)
                                  .arg(header->sectionSize(i));
            }
            continue;
        }
        // A spin box's value: its field shows all of it.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            auto *edit = spin->findChild<QLineEdit *>();
            if (!edit || edit->displayText().isEmpty())
                continue;
            QStyleOptionFrame opt;
            opt.initFrom(edit);
            opt.rect = edit->rect();
            opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
            const QMargins margins = edit->textMargins();
            // QLineEdit keeps 2 px free on either side of its text.
            const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width()
                - margins.left() - margins.right() - 4;
            const int width = QFontMetrics(edit->font()).horizontalAdvance(edit->displayText());
            if (width > room + slack)
                faults << QStringLiteral("%1: value \"%2\" needs %3 px, its field shows %4 px")
                              .arg(describe(w), edit->displayText())
                              .arg(width)
                              .arg(room);
            continue;
        }
        // A line edit's text (or its placeholder), clipped above or below
        // when the field is lower than its font. (The fields of spin boxes
        // and combo boxes are measured with their owners.)
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            QWidget *owner = edit->parentWidget();
            if (qobject_cast<QAbstractSpinBox *>(owner) || qobject_cast<QComboBox *>(owner))
                continue;
            const QString text = edit->displayText().isEmpty() ? edit->placeholderText() : edit->displayText();
            if (text.isEmpty())
                continue;
            QStyleOptionFrame opt;
            opt.initFrom(edit);
            opt.rect = edit->rect();
            opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
            const QRect field = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
                                    .marginsRemoved(edit->textMargins());
            const QFontMetrics fm(edit->font());
            const InkBand ink = inkBand(fm, text, text, fm.height());
            // The line is centred in the field and drawn clipped to it.
            const int top = field.top() + (field.height() - fm.height() + 1) / 2;
            if (top + ink.top < field.top() - slack || top + ink.bottom > field.bottom() + slack)
                faults << QStringLiteral("%1: text \"%2\" has ink rows %3..%4; its field shows rows %5..%6 of %7 "
                                         "(its size hint is %8 high)")
                              .arg(describe(w), text.left(40))
                              .arg(top + ink.top)
                              .arg(top + ink.bottom)
                              .arg(field.top())
                              .arg(field.bottom())
                              .arg(edit->height())
                              .arg(edit->sizeHint().height());
            continue;
        }
        // A combo box's current entry, clipped to its edit field.
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // With no entry chosen the box shows its placeholder, if any.
            const QString shown = combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
            const QString fault = clippedComboEntry(combo, shown, combo->itemIcon(combo->currentIndex()));
            if (!fault.isEmpty())
                faults << fault;
            continue;
        }
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (!button || button->text().isEmpty())
            continue;
        const QString text = shownText(button->text());
        const QFontMetrics fm(button->font());
        int available = -1;
        QRect area = button->rect();
        if (qobject_cast<QPushButton *>(button)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            opt.icon = button->icon();
            opt.iconSize = button->iconSize();
            area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
            available = area.width() - (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        } else if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            const QStyle::SubElement e = qobject_cast<QCheckBox *>(button) ? QStyle::SE_CheckBoxContents
                                                                         : QStyle::SE_RadioButtonContents;
            area = button->style()->subElementRect(e, &opt, button);
            available = area.width();
        } else if (auto *tool = qobject_cast<QToolButton *>(button)) {
            if (tool->toolButtonStyle() != Qt::ToolButtonTextOnly && !tool->icon().isNull())
                continue;
            // The hint is the caption, two blanks of slack, and the padding
            // and borders the style sheet adds.
            const int slackBlanks = 2 * fm.horizontalAdvance(QLatin1Char(' '));
            const int frame = tool->sizeHint().width() - slackBlanks - fm.size(Qt::TextShowMnemonic, text).width();
            available = tool->width() - frame;
        }
        if (available < 0)
            continue;
        int width = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &l : lines)
            width = qMax(width, fm.horizontalAdvance(l));
        const int blockHeight = linesHeight(fm, lines.size());
        const InkBand ink = inkBand(fm, lines.first(), lines.last(), blockHeight);
        const int top = blockTop(area, Qt::AlignVCenter, blockHeight);
        if (width > available + slack || top + ink.top < -slack || top + ink.bottom > button->height() - 1 + slack)
            faults << QStringLiteral("%1: caption \"%2\" needs %3 px wide, ink rows %4..%5; button shows %6 px of %7x%8")
                          .arg(describe(w), text)
                          .arg(width)
                          .arg(top + ink.top)
                          .arg(top + ink.bottom)
                          .arg(available)
                          .arg(button->width())
                          .arg(button->height());
    }
    return faults;
}

// Every cell of a view's model (rows of subtrees too, four levels deep, at
// most 200 rows under one parent) with its row and column under its parent.
inline void forEachCell(const QAbstractItemView *view,
                        const std::function<void(const QModelIndex &index, int row, int column)> &visit)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    std::function<void(const QModelIndex &, int)> walk = [&](const QModelIndex &parent, int depth) {
        for (int row = 0; row < model->rowCount(parent) && row < 200; ++row) {
            for (int col = 0; col < model->columnCount(parent); ++col)
                visit(model->index(row, col, parent), row, col);
            const QModelIndex first = model->index(row, 0, parent);
            if (depth < 4 && model->hasChildren(first))
                walk(first, depth + 1);
        }
    };
    walk(view->rootIndex(), 0);
}

// --- contrast --------------------------------------------------------------------

inline QString contrastFault(const QString &what, const QColor &text, const QColor &back, double ratio)
{
    return QStringLiteral("%1: %2 on %3 is %4:1").arg(what, text.name(), back.name()).arg(ratio, 0, 'f', 2);
}

// The widget at or above `w` whose style sheet lays a picture behind it (a
// border or background image), with that picture's resource path; null
// when there is none.
inline const QWidget *pictureBehind(const QWidget *w, QString *path)
{
    static const QRegularExpression url(QStringLiteral("(?:border|background)-image\\s*:\\s*url\\(\\s*([^)\\s]+)\\s*\\)"));
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        const QRegularExpressionMatch m = url.match(p->styleSheet());
        if (m.hasMatch()) {
            *path = m.captured(1);
            return p;
        }
    }
    return nullptr;
}

// The colours a stretched picture (a border image fills its widget) shows
// under the text band of `w`: at the middle height of its contents, at the
// centre and a quarter of the text's width either side. Empty when the
// picture cannot be read.
inline QList<QColor> pictureColoursUnder(const QWidget *w, const QWidget *holder, const QString &path,
                                         int textWidth)
{
    QList<QColor> colours;
    const QImage picture(path);
    if (picture.isNull() || holder->width() <= 0 || holder->height() <= 0)
        return colours;
    const QRect r = w->contentsRect();
    const QPoint centre = w->mapTo(holder, r.center());
    const int quarter = qMin(textWidth, r.width()) / 4;
    for (int dx : {-quarter, 0, quarter}) {
        const int x = qBound(0, (centre.x() + dx) * picture.width() / holder->width(), picture.width() - 1);
        const int y = qBound(0, centre.y() * picture.height() / holder->height(), picture.height() - 1);
        const QColor c = picture.pixelColor(x, y);
        if (c.alpha() == 255)
            colours << c;
    }
    return colours;
}

// Labels, check boxes, radio buttons and the cells of item views whose text
// stands out less than `minimum` from what lies behind it. Disabled widgets
// are left out, as the guideline does.
inline QStringList lowContrast(QWidget *root, double minimum = 4.5)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        // A table shows its rows to be read whether they can be changed or
        // not; other disabled widgets are left out.
        if (!w->isEnabled() && !qobject_cast<QAbstractItemView *>(w))
            continue;
        const bool textWidget = (qobject_cast<QLabel *>(w) && !static_cast<QLabel *>(w)->text().isEmpty())
            || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
        if (textWidget) {
            if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->text().isEmpty())
                continue;
            const QColor text = w->palette().color(QPalette::Active, w->foregroundRole());
            // Text on a picture: read against the picture's colours under it.
            QString path;
            if (const QWidget *holder = pictureBehind(w, &path)) {
                const QString caption = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                                  : static_cast<QAbstractButton *>(w)->text();
                const int textWidth = QFontMetrics(w->font()).horizontalAdvance(caption.trimmed());
                const QList<QColor> under = pictureColoursUnder(w, holder, path, textWidth);
                if (under.isEmpty())
                    faults << QStringLiteral("%1: its picture %2 cannot be read").arg(describe(w), path);
                for (const QColor &back : under) {
                    const double r = contrast(over(text, back), back);
                    if (r < minimum) {
                        faults << contrastFault(describe(w), text, back, r) + QStringLiteral(" (picture %1)").arg(path);
                        break;
                    }
                }
                continue;
            }
            QString from;
            const QColor back = backgroundBehind(w, &from);
            if (!back.isValid()) {
                faults << QStringLiteral("%1: nothing is painted behind its text (the desktop shows through)")
                              .arg(describe(w));
                continue;
            }
            const double r = contrast(over(text, back), back);
            if (r < minimum)
                faults << contrastFault(describe(w), text, back, r) + QStringLiteral(" (background of %1)").arg(from);
            continue;
        }
        // A combo box's entries, as its list shows them when it opens.
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QAbstractItemView *list = combo->view();
            list->ensurePolished();
            list->viewport()->ensurePolished();
            const QColor back = list->palette().color(QPalette::Active, QPalette::Base);
            for (int row = 0; row < combo->count() && row < 200; ++row) {
                const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
                if (!(combo->model()->flags(index) & Qt::ItemIsEnabled) || combo->itemText(row).isEmpty())
                    continue;
                const QVariant fg = index.data(Qt::ForegroundRole);
                const QColor text = fg.isValid() ? qvariant_cast<QBrush>(fg).color()
                                                 : list->palette().color(QPalette::Active, QPalette::Text);
                const double r = contrast(over(text, back), back);
                if (r < minimum)
                    faults << contrastFault(QStringLiteral("%1 entry \"%2\"").arg(describe(combo), combo->itemText(row)),
                                            text, back, r);
            }
            continue;
        }
        auto *view = qobject_cast<QAbstractItemView *>(w);
        if (!view || !view->model() || qobject_cast<QHeaderView *>(w))
            continue;
        const QColor viewBack = backgroundBehind(view->viewport());
        if (!viewBack.isValid()) {
            faults << QStringLiteral("%1: nothing is painted behind its cells").arg(describe(view));
            continue;
        }
        const QAbstractItemModel *model = view->model();
        forEachCell(view, [&](const QModelIndex &index, int row, int col) {
            const QRect cell = view->visualRect(index);
            if (cell.isEmpty() || !view->viewport()->rect().intersects(cell))
                return;
            if (index.data(Qt::DisplayRole).toString().isEmpty())
                return;
            if (view->selectionModel() && view->selectionModel()->isSelected(index))
                return;
            const QVariant fg = index.data(Qt::ForegroundRole);
            const QVariant bg = index.data(Qt::BackgroundRole);
            QColor back = viewBack;
            if (bg.isValid())
                back = over(qvariant_cast<QBrush>(bg).color(), viewBack);
            else if (view->alternatingRowColors() && row % 2)
                back = over(view->palette().color(QPalette::Active, QPalette::AlternateBase), viewBack);
            const bool enabled = view->isEnabled() && (model->flags(index) & Qt::ItemIsEnabled);
            const QColor text = fg.isValid() ? qvariant_cast<QBrush>(fg).color()
                                             : view->palette().color(enabled ? QPalette::Active : QPalette::Disabled,
                                                                     QPalette::Text);
            const double r = contrast(over(text, back), back);
            if (r < minimum)
                faults << contrastFault(QStringLiteral("%1 cell %2,%3 \"%4\"")
                                            .arg(describe(view))
                                            .arg(row)
                                            .arg(col)
                                            .arg(index.data().toString().left(30)),
                                        text, back, r);
        });
    }
    return faults;
}

// All three checks of one window part.
inline QStringList allFaults(QWidget *root)
{
    return overflows(root) + squeezed(root) + emptyFrames(root) + clippedTexts(root) + lowContrast(root);
}

// --- the walk's further checks ----------------------------------------------------

// Cells of item views (tables, trees, lists) whose text the view shortens
// ("Проеци…") or cuts: the width the cell's delegate asks for (text in the
// cell's font, icon, check mark, padding) against the cell's width.
inline QStringList shortenedCells(QWidget *root)
{
    QStringList faults;
    const int slack = 1;
    for (QWidget *w : shownWidgets(root)) {
        auto *view = qobject_cast<QAbstractItemView *>(w);
        if (!view || !view->model() || qobject_cast<QHeaderView *>(w))
            continue;
        const QRect shown = view->viewport()->rect();
        forEachCell(view, [&](const QModelIndex &index, int row, int col) {
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect cell = view->visualRect(index);
            if (text.isEmpty() || cell.isEmpty() || !shown.intersects(cell))
                return;
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            option.widget = view;
            option.font = view->font();
            option.rect = cell;
            option.textElideMode = view->textElideMode();
            option.decorationSize = view->iconSize().isValid() ? view->iconSize()
                : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view),
                        view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view));
            option.showDecorationSelected = true;
            const int need = view->itemDelegate(index)->sizeHint(option, index).width();
            if (need > cell.width() + slack)
                faults << QStringLiteral("%1 cell %2,%3 \"%4\" needs %5 px, the cell is %6 px")
                              .arg(describe(view))
                              .arg(row)
                              .arg(col)
                              .arg(text.left(40))
                              .arg(need)
                              .arg(cell.width());
        });
    }
    return faults;
}

// Every entry of every shown combo box as it shows when chosen.
inline QStringList clippedComboLists(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root))
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable())
            faults += clippedComboEntries(combo);
    return faults;
}

// A slider shorter than this hardly moves: its handle takes most of it.
constexpr int UsefulSliderLength = 100;

// Controls given less room than they need to be used: a slider shorter
// than UsefulSliderLength, a check box the program draws as a switch shown
// as a plain box (the switch's name reached it after its style did).
inline QStringList unusableControls(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        if (auto *slider = qobject_cast<QSlider *>(w)) {
            const int length = slider->orientation() == Qt::Horizontal ? slider->width() : slider->height();
            if (length < UsefulSliderLength)
                faults << QStringLiteral("%1 is a slider %2 px long").arg(describe(w)).arg(length);
            continue;
        }
        auto *box = qobject_cast<QCheckBox *>(w);
        if (!box || box->accessibleName() != QLatin1String("checkbox_switch"))
            continue;
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        if (indicator.width() < indicator.height() * 3 / 2)
            faults << QStringLiteral("%1 is a switch drawn as a plain check box (%2x%3)")
                          .arg(describe(w))
                          .arg(indicator.width())
                          .arg(indicator.height());
    }
    return faults;
}

// How far a view's rows (or a text's lines) reach down from its top: the
// lowest row shown when the rows begin at the top, or -1 when they fill
// the view (it scrolls).
inline int rowsBottom(QAbstractScrollArea *view)
{
    if (view->verticalScrollBar()->maximum() > view->verticalScrollBar()->minimum())
        return -1;
    if (auto *text = qobject_cast<QPlainTextEdit *>(view))
        return int(text->document()->size().height() * QFontMetrics(text->font()).lineSpacing());
    auto *items = qobject_cast<QAbstractItemView *>(view);
    if (!items || !items->model())
        return -1;
    int bottom = 0;
    forEachCell(items, [&](const QModelIndex &index, int, int col) {
        const QRect r = col == 0 ? items->visualRect(index) : QRect();
        if (!r.isEmpty())
            bottom = qMax(bottom, r.bottom() + 1);
    });
    return bottom;
}

// The room a dock shows beyond what its contents need, in one direction:
// what its scroll areas show beyond their contents' least size, the empty
// rows under a list or text that does not fill its view, or, for a dock
// without either, its size beyond its own least size.
inline int spareRoomOf(QDockWidget *dock, Qt::Orientation orientation)
{
    int spare = 0;
    bool scrolls = false;
    for (QAbstractScrollArea *view : dock->findChildren<QAbstractScrollArea *>()) {
        if (!view->isVisible())
            continue;
        if (auto *area = qobject_cast<QScrollArea *>(view)) {
            if (!area->widget())
                continue;
            scrolls = true;
            const QSize least = area->widget()->minimumSizeHint().expandedTo(area->widget()->minimumSize());
            spare += qMax(0, orientation == Qt::Horizontal ? area->viewport()->width() - least.width()
                                                           : area->viewport()->height() - least.height());
            continue;
        }
        // Lists and texts give up only the empty rows under their last one.
        scrolls = true;
        if (orientation == Qt::Vertical) {
            const int bottom = rowsBottom(view);
            if (bottom >= 0)
                spare += qMax(0, view->viewport()->height() - bottom);
        }
    }
    if (scrolls)
        return spare;
    const QSize need = dock->minimumSizeHint().expandedTo(dock->minimumSize());
    return qMax(0, orientation == Qt::Horizontal ? dock->width() - need.width() : dock->height() - need.height());
}

// The room the docks of `window` around `area` could give it without going
// below what their own contents need: above and below it in its own dock
// column, or, for the window's centre, beside it.
inline int spareDockRoom(QWidget *window, QWidget *area, Qt::Orientation orientation)
{
    QDockWidget *own = nullptr;
    for (QWidget *p = area; p && !own; p = p->parentWidget())
        own = qobject_cast<QDockWidget *>(p);
    // Sideways a dock gives room to the window's centre only.
    if (orientation == Qt::Horizontal && own)
        return 0;
    int room = 0;
    // Sideways, a column of docks narrows only as far as its widest member
    // lets it: the least spare of each column counts.
    QMap<int, int> columns;
    for (QDockWidget *dock : window->findChildren<QDockWidget *>()) {
        if (dock == own || !dock->isVisible() || dock->isFloating())
            continue;
        if (orientation == Qt::Horizontal) {
            const int spare = spareRoomOf(dock, orientation);
            columns[dock->x()] = columns.contains(dock->x()) ? qMin(columns.value(dock->x()), spare) : spare;
            continue;
        }
        // Vertically only the docks in the same column share their room.
        if (!own || dock->x() >= own->geometry().right() || dock->geometry().right() <= own->x())
            continue;
        room += spareRoomOf(dock, orientation);
    }
    for (int spare : qAsConst(columns))
        room += spare;
    return room;
}

// Scroll bars the window shows although what they scroll would fit: the
// scrolled contents need no more than the view shows, or no more than the
// docks around could give it (a dock left wider or taller than its own
// contents need). Views of many rows (tables, lists) and the warp editors'
// canvases scroll as they must.
inline QStringList needlessScrollBars(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area || !area->widget())
            continue;
        QWidget *contents = area->widget();
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
            QScrollBar *bar = o == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
            if (!bar->isVisible() || bar->maximum() <= bar->minimum())
                continue;
            const QSize least = contents->minimumSizeHint().expandedTo(contents->minimumSize());
            int need = o == Qt::Horizontal ? least.width() : least.height();
            // Contents whose height follows their width (a note whose lines
            // wrap) need the height they take at the width they would have
            // without this bar.
            // (A layout's height for a width is the height it would like,
            // spacers' wishes counted: the rows end where the lowest shown
            // part ends.)
            if (o == Qt::Vertical && contents->hasHeightForWidth()) {
                int lowest = 0;
                for (QWidget *part : contents->findChildren<QWidget *>())
                    if (!part->isWindow() && part->isVisibleTo(contents))
                        lowest = qMax(lowest, part->mapTo(contents, QPoint(0, part->height())).y());
                if (contents->layout())
                    lowest += contents->layout()->contentsMargins().bottom();
                need = qMax(need, qMin(lowest, contents->heightForWidth(area->viewport()->width() + bar->width())));
            }
            // The view as it would be without the scroll bars: the viewport
            // and any margin kept empty around it (a view ended above a row
            // it would cut).
            const QRect whole = area->contentsRect();
            const int view = o == Qt::Horizontal ? whole.width() : whole.height();
            const int room = window ? spareDockRoom(window, area, o) : 0;
            if (need <= view + room)
                faults << QStringLiteral("%1 shows a %2 scroll bar: its contents need %3 px, the view shows %4 px "
                                         "and the docks around have %5 px to spare")
                              .arg(describe(area))
                              .arg(o == Qt::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"))
                              .arg(need)
                              .arg(view)
                              .arg(room);
        }
    }
    return faults;
}

// Scrolled views that keep an empty band under their last row shown, two
// lines of text high or more, while what they scroll goes on below: the
// rest (a note, a button) hidden behind the scroll bar while room for it
// stays empty.
inline QStringList emptyBandsUnderScrolledViews(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(root)) {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area || !area->widget() || !area->verticalScrollBar()->isVisible()
            || area->verticalScrollBar()->value() >= area->verticalScrollBar()->maximum())
            continue;
        const int band = area->contentsRect().bottom() - area->viewport()->geometry().bottom()
                         - (area->horizontalScrollBar()->isVisible() ? area->horizontalScrollBar()->height() : 0);
        const int lines = 2 * QFontMetrics(area->widget()->font()).lineSpacing();
        if (band >= lines)
            faults << QStringLiteral("%1 keeps %2 px empty under its view while %3 px of what it holds lie below")
                          .arg(describe(area))
                          .arg(band)
                          .arg(area->verticalScrollBar()->maximum() - area->verticalScrollBar()->value());
    }
    return faults;
}

// Column captions of the window's centre tables shortened (an ellipsis,
// the whole caption in a tool tip): the window at its full size shows a
// page's table whole; the room the docks beside the centre have to spare
// is named.
inline QStringList shortenedCentreCaptions(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        auto *header = qobject_cast<QHeaderView *>(w);
        if (!header || header->orientation() != Qt::Horizontal || !header->model() || inDockOrDialog(header))
            continue;
        QStringList cut;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) <= 0)
                continue;
            bool shortened = header->sectionSize(i) + 1 < header->sectionSizeHint(i);
            if (header->inherits("WrappingHeader"))
                QMetaObject::invokeMethod(header, "isShortened", Q_RETURN_ARG(bool, shortened), Q_ARG(int, i));
            if (shortened)
                cut << QStringLiteral("\"%1\" (%2 px)")
                           .arg(header->model()->headerData(i, Qt::Horizontal).toString().simplified())
                           .arg(header->sectionSize(i));
        }
        if (!cut.isEmpty())
            faults << QStringLiteral("%1: column captions %2 are shortened; the docks beside have %3 px to spare")
                          .arg(describe(w), cut.join(QStringLiteral(", ")))
                          .arg(spareDockRoom(window, header, Qt::Horizontal));
    }
    return faults;
}

// Colour swatches (widgets without text that the program fills with a
// colour of their own) that stand out less than `minimum` from what is
// behind them, unless a border of their own does.
inline QStringList faintSwatches(QWidget *root, double minimum)
{
    QStringList faults;
    // "border: 1px solid COLOUR" or "border-color: COLOUR".
    static const QRegularExpression border(
        QStringLiteral("border(?:-color)?\\s*:\\s*(?:\\d+px\\s+)?(?:solid\\s+)?([^;}]+)"));
    for (QWidget *w : shownWidgets(root)) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        if (!w->testAttribute(Qt::WA_StyledBackground) && !w->autoFillBackground())
            continue;
        const QColor own = ownBackground(w);
        if (own.alpha() < 255 || !w->parentWidget())
            continue;
        const QColor back = backgroundBehind(w->parentWidget());
        if (!back.isValid())
            continue;
        double best = contrast(own, back);
        const QColor edge = cssColour(border.match(w->styleSheet()).captured(1));
        if (edge.isValid() && edge.alpha() == 255)
            best = qMax(best, contrast(edge, back));
        if (best < minimum)
            faults << contrastFault(describe(w) + QStringLiteral(" (a colour swatch)"), own, back, best);
    }
    return faults;
}

// Minimise and maximise buttons on a message box's title bar.
inline QStringList titleBarButtons(QWidget *box, const QString &tag)
{
    QStringList faults;
    for (QAbstractButton *b : box->findChildren<QAbstractButton *>()) {
        const QString name = b->objectName();
        if (b->isVisible() && (name.contains(QLatin1String("Min"), Qt::CaseInsensitive)
                               || name.contains(QLatin1String("Max"), Qt::CaseInsensitive)))
            faults << tag + QStringLiteral("the box \"%1\" has a button %2").arg(box->windowTitle(), name);
    }
    return faults;
}

// What the walk through every page checks (see tst_userpath_walk): texts
// that do not fit, controls too small to use, needless scroll bars (for a
// look at the main window `window`), and text or swatches below 3:1.
inline QStringList walkFaults(QWidget *root, QWidget *window)
{
    return overflows(root) + squeezed(root) + clippedTexts(root) + clippedComboLists(root) + shortenedCells(root)
           + unusableControls(root) + needlessScrollBars(window ? window : root) + lowContrast(root, 3.0)
           + faintSwatches(root, 3.0) + emptyBandsUnderScrolledViews(root)
           + (window ? shortenedCentreCaptions(window) : QStringList());
}

// What is wrong with a view's tool bar: buttons over one another, a caption
// cut, a part reaching past what shows, or a part that neither shows nor can
// be scrolled to (a bar in a sideways strip: its scroll bar reaches the rest
// and leaves the row whole in height).
inline QStringList toolBarFaults(QWidget *bar)
{
    QStringList faults;
    QList<QWidget *> parts;
    for (QWidget *w : bar->findChildren<QWidget *>())
        if (w->isVisible() && (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)))
            parts << w;
    for (int i = 0; i < parts.size(); ++i)
        for (int j = i + 1; j < parts.size(); ++j)
            if (parts.at(i)->geometry().intersects(parts.at(j)->geometry()))
                faults << QStringLiteral("%1 over %2").arg(parts.at(i)->objectName(), parts.at(j)->objectName());
    faults += clippedTexts(bar);
    faults += overflows(bar);
    const QRect seen = bar->visibleRegion().boundingRect();
    auto *strip = qobject_cast<QScrollArea *>(bar->parentWidget() ? bar->parentWidget()->parentWidget() : nullptr);
    QScrollBar *sideways = strip ? strip->horizontalScrollBar() : nullptr;
    if (seen.height() < bar->height())
        faults << QStringLiteral("the bar shows %1 of its %2 px in height").arg(seen.height()).arg(bar->height());
    if (seen.width() < bar->width()
        && !(sideways && sideways->isVisible() && sideways->maximum() >= bar->width() - seen.width()))
        faults << QStringLiteral("the bar shows %1 of its %2 px, the rest out of reach").arg(seen.width()).arg(bar->width());
    return faults;
}

} // namespace LookChecks
