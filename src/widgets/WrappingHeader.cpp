/*
 * Sizes and paints a table header around the width its captions need on two lines. The base class
 * still measures a section for one line; the difference to the bare text is taken as the style's
 * overhead, and the other widths are built from it or from the close padding. Painting stays with
 * the base class until a section falls below its padded two-line width; from there the option is
 * filled in here with lines already broken and shortened. The tool tip follows the same widths,
 * and the height follows the sections as they are resized.
 */
#include "widgets/WrappingHeader.h"

#include "widgets/TwoLineText.h"

#include <QCursor>
#include <QHelpEvent>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <QToolTip>

namespace {

// The letters a shortened caption keeps at the least.
constexpr int LeastLetters = 3;

} // namespace

WrappingHeader::WrappingHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // The captions are drawn whole, broken at a space where the column is
    // too narrow for one line; never shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    // The wrap flag travels with the alignment to the base class's drawing; paintSection takes it
    // out again for the lines it has broken itself.
    setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // A column's width decides whether its caption takes a second line:
    // the table lays out its header again.
    connect(this, &QHeaderView::sectionResized, this, [this] {
        // Compared first, so that dragging a column edge lays the table out again only when the
        // header gains or loses its second line, not at every step.
        if (sizeHint().height() != height())
            emit geometriesChanged();
    });
}

// A second call for the same view returns the header already there. Otherwise a new one replaces
// the view's header, and settings made on the former one are not carried over, so call this before
// setting up the sections.
WrappingHeader *WrappingHeader::install(QTableView *view)
{
    if (auto *own = qobject_cast<WrappingHeader *>(view->horizontalHeader()))
        return own;
    auto *header = new WrappingHeader(view);
    // As a table's own header is made.
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    view->setHorizontalHeader(header);
    return header;
}

int WrappingHeader::twoLineWidth(const QFontMetrics &metrics, const QString &text)
{
    return TwoLineText::width(metrics, text);
}

// The font the model gives a section is completed from the header's own: one that sets only bold
// keeps the header's family and size. Measuring with the header's font alone would give such a
// section too little width.
QFontMetrics WrappingHeader::captionMetrics(int logicalIndex) const
{
    QFont font = this->font();
    if (model()) {
        const QVariant own = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
        if (own.canConvert<QFont>())
            font = qvariant_cast<QFont>(own).resolve(font);
    }
    return QFontMetrics(font);
}

QString WrappingHeader::caption(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

// The base class is named on purpose: a plain call would reach the override below and return the
// two-line width.
int WrappingHeader::oneLineSectionSize(int logicalIndex) const
{
    return QHeaderView::sectionSizeFromContents(logicalIndex).width();
}

// Found by subtraction, as the style does not state it directly: a section of 116 for a caption
// measuring 100 has an overhead of 16.
int WrappingHeader::sectionOverhead(int logicalIndex) const
{
    return oneLineSectionSize(logicalIndex) - captionMetrics(logicalIndex).horizontalAdvance(caption(logicalIndex));
}

// Only the text's share of the width is exchanged; the overhead stays. With 116 for a caption of
// 100 whose longer half measures 55, the section needs 116 - 100 + 55 = 71. The base class asks
// this override for its size hints, so resizing to contents also uses the two-line width.
QSize WrappingHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!model())
        return size;
    const QString text = caption(logicalIndex);
    const QFontMetrics metrics = captionMetrics(logicalIndex);
    size.setWidth(size.width() - metrics.horizontalAdvance(text) + twoLineWidth(metrics, text));
    return size;
}

// Counts whole graphemes, so an accent or a surrogate pair is not cut from its letter. A caption
// with fewer than three ends the loop early and is measured with what it has; "Projector" is
// measured as "Pro" and the ellipsis.
int WrappingHeader::leastSectionSize(int logicalIndex) const
{
    const QString text = caption(logicalIndex).simplified();
    const QFontMetrics metrics = captionMetrics(logicalIndex);
    int letters = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int n = 0; n < LeastLetters && finder.toNextBoundary() > 0; ++n)
        letters = finder.position();
    const int least = sectionOverhead(logicalIndex)
                      + metrics.horizontalAdvance(text.left(letters) + QChar(0x2026));
    // For a short caption the letters and the ellipsis can be wider than the caption itself; the
    // size hint caps the result there.
    return qBound(minimumSectionSize(), least, sectionSizeHint(logicalIndex));
}

// With a longer line of 55 this gives 55 + 6 = 61, where the style's padding asks for 71. The
// upper bound matters for a style that pads by less than the close padding: the tight width must
// not exceed the padded one.
int WrappingHeader::tightSectionSize(int logicalIndex) const
{
    const int padded = sectionSizeFromContents(logicalIndex).width();
    if (!model())
        return padded;
    const int tight = twoLineWidth(captionMetrics(logicalIndex), caption(logicalIndex)) + 2 * TightPadding;
    return qBound(minimumSectionSize(), tight, padded);
}

// Measured against the tight width, not the padded one: between 61 and 71 in the example above,
// the caption is drawn closer to the edges but still whole, and needs no tool tip.
bool WrappingHeader::isShortened(int logicalIndex) const
{
    if (!model() || isSectionHidden(logicalIndex) || sectionSize(logicalIndex) <= 0)
        return false;
    return sectionSize(logicalIndex) < tightSectionSize(logicalIndex);
}

QStringList WrappingHeader::shortenedCaption(int logicalIndex) const
{
    const int padding = qMin(sectionOverhead(logicalIndex), 2 * TightPadding);
    return TwoLineText::shortened(captionMetrics(logicalIndex), caption(logicalIndex),
                                  sectionSize(logicalIndex) - padding);
}

void WrappingHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // Drawn by the style while the caption has its padding; narrower, its
    // lines are fitted here (closely padded, shortened where even that
    // does not do).
    if (!rect.isValid() || !model() || sectionSize(logicalIndex) >= sectionSizeFromContents(logicalIndex).width()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // Drawn as a section is by default, its caption shortened line by line.
    QStyleOptionHeader opt;
    // Sets what holds for the header as a whole, its rectangle included; the section's state,
    // rectangle and texts are put over it below.
    initStyleOption(&opt);
    if (isEnabled())
        opt.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        opt.state |= QStyle::State_Active;
    QItemSelectionModel *selection = selectionModel();
    const auto selected = [this, selection](int logical) {
        return logical >= 0 && selection && selection->isColumnSelected(logical, rootIndex());
    };
    if (sectionsClickable()) {
        // The pointer's place is asked only with the pointer over the
        // header (on X it is a round trip to the server).
        if (viewport()->underMouse() && logicalIndexAt(viewport()->mapFromGlobal(QCursor::pos())) == logicalIndex)
            opt.state |= QStyle::State_MouseOver;
        // A pressed section looks sunken whatever is selected. Otherwise one selected cell in the
        // column highlights it, and only a fully selected column sinks it.
        if (mPressed == logicalIndex) {
            opt.state |= QStyle::State_Sunken;
        } else if (highlightSections()) {
            if (selection && selection->columnIntersectsSelection(logicalIndex, rootIndex()))
                opt.state |= QStyle::State_On;
            if (selected(logicalIndex))
                opt.state |= QStyle::State_Sunken;
        }
    }
    // The same pairing of order and arrow as in QHeaderView, so the mark does not turn round when
    // a column becomes narrow enough to be painted here.
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        opt.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                       : QStyleOptionHeader::SortUp;
    const QVariant alignment = model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
    opt.rect = rect;
    opt.section = logicalIndex;
    // The lines are broken and fitted here: the style must not break them again.
    opt.textAlignment = Qt::Alignment(alignment.isValid() ? alignment.toInt() : int(defaultAlignment()))
                        & ~Qt::Alignment(Qt::TextWordWrap);
    opt.iconAlignment = Qt::AlignVCenter;
    opt.text = shortenedCaption(logicalIndex).join(QLatin1Char('\n'));
    const QVariant decoration = model()->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    opt.icon = qvariant_cast<QIcon>(decoration);
    // A model may give its decoration as a pixmap instead of an icon; the second cast picks that
    // up.
    if (opt.icon.isNull())
        opt.icon = qvariant_cast<QPixmap>(decoration);
    const QVariant foreground = model()->headerData(logicalIndex, orientation(), Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        opt.palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(foreground));
    // Kept because the origin may be moved to the section's corner, where a textured background
    // has to start. That happens before the save() below, so restore() does not undo it and the
    // last line does.
    const QPointF brushOrigin = painter->brushOrigin();
    const QVariant background = model()->headerData(logicalIndex, orientation(), Qt::BackgroundRole);
    if (background.canConvert<QBrush>()) {
        opt.palette.setBrush(QPalette::Button, qvariant_cast<QBrush>(background));
        opt.palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(background));
        painter->setBrushOrigin(opt.rect.topLeft());
    }
    // Its place among the shown sections.
    const int visual = visualIndex(logicalIndex);
    // Hidden sections are passed over, so with the first column hidden the second one gets the
    // look of the header's beginning.
    int firstShown = -1;
    int lastShown = -1;
    for (int v = 0; v < count(); ++v) {
        if (isSectionHidden(this->logicalIndex(v)))
            continue;
        if (firstShown < 0)
            firstShown = v;
        lastShown = v;
    }
    // The first shown section lies at the right edge in a right-to-left layout, so beginning and
    // end change places.
    const bool reverse = isRightToLeft();
    if (visual == firstShown && visual == lastShown)
        opt.position = QStyleOptionHeader::OnlyOneSection;
    else if (visual == firstShown)
        opt.position = reverse ? QStyleOptionHeader::End : QStyleOptionHeader::Beginning;
    else if (visual == lastShown)
        opt.position = reverse ? QStyleOptionHeader::Beginning : QStyleOptionHeader::End;
    else
        opt.position = QStyleOptionHeader::Middle;
    opt.orientation = orientation();
    // Past either end logicalIndex() gives -1, which the lambda answers with false, so the
    // outermost sections need no case of their own.
    const bool previous = selected(this->logicalIndex(visual - 1));
    const bool next = selected(this->logicalIndex(visual + 1));
    if (previous && next)
        opt.selectedPosition = QStyleOptionHeader::NextAndPreviousAreSelected;
    else if (previous)
        opt.selectedPosition = QStyleOptionHeader::PreviousIsSelected;
    else if (next)
        opt.selectedPosition = QStyleOptionHeader::NextIsSelected;
    else
        opt.selectedPosition = QStyleOptionHeader::NotAdjacent;
    // The section, then its caption in a rectangle the style's padding
    // leaves as wide as the close padding leaves the section.
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    // With an overhead of 16 each side grows by (16 - 6) / 2 = 5. A section of 50 then has a label
    // rectangle of 60, and the style's 16 leave the 44 that shortenedCaption fitted the lines to.
    const int widen = qMax(0, (sectionOverhead(logicalIndex) - 2 * TightPadding) / 2);
    QStyleOptionHeader label = opt;
    label.rect = rect.adjusted(-widen, 0, widen, 0);
    painter->save();
    // The widened rectangle reaches over the neighbouring sections; the clip keeps the caption out
    // of them and respects a clip already set.
    painter->setClipRect(rect, Qt::IntersectClip);
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    painter->restore();
    painter->setBrushOrigin(brushOrigin);
}

bool WrappingHeader::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && model()) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int logical = logicalIndexAt(help->pos());
        // A tool tip of the model's own comes first.
        if (logical >= 0 && !model()->headerData(logical, orientation(), Qt::ToolTipRole).isValid()) {
            if (isShortened(logical)) {
                // Given to the tool tip as its area, so that it goes away when the pointer moves
                // to another section.
                const QRect section(sectionViewportPosition(logical), 0, sectionSize(logical), viewport()->height());
                QToolTip::showText(help->globalPos(), caption(logical), viewport(), section);
            } else {
                // Takes down a tip that may still be showing for a shortened neighbour.
                QToolTip::hideText();
                event->ignore();
            }
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}

void WrappingHeader::mousePressEvent(QMouseEvent *event)
{
    QHeaderView::mousePressEvent(event);
    // Not where the press grabbed a section's edge to resize it (the header
    // shows the resize cursor there).
    const bool onEdge = testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::SplitHCursor;
    // Kept for paintSection, which has no access to the base class's own record of the pressed
    // section. A press beyond the last section gives -1 as well.
    mPressed = sectionsClickable() && !onEdge ? logicalIndexAt(event->pos()) : -1;
}

void WrappingHeader::mouseReleaseEvent(QMouseEvent *event)
{
    QHeaderView::mouseReleaseEvent(event);
    // Cleared before the repaint is asked for, so the section is no longer drawn sunken; a release
    // without a recorded press repaints nothing here.
    if (mPressed >= 0) {
        mPressed = -1;
        viewport()->update();
    }
}

// Compares with the one-line width, so a single narrow column is enough to make the whole header
// taller. Hidden and zero-width sections show no caption and do not count.
bool WrappingHeader::anyCaptionWraps() const
{
    for (int i = 0; i < count(); ++i) {
        if (isSectionHidden(i) || sectionSize(i) <= 0)
            continue;
        if (sectionSize(i) < oneLineSectionSize(i))
            return true;
    }
    return false;
}

// Adds one line however many captions wrap, since none takes more than two. The constructor's
// resize handler compares this height with the current one.
QSize WrappingHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (anyCaptionWraps())
        size.setHeight(size.height() + fontMetrics().lineSpacing());
    return size;
}
