#include "widgets/WrappingHeader.h"

#include "widgets/TwoLineText.h"

#include <QTableView>

WrappingHeader::WrappingHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // The captions are drawn whole, broken at a space where the column is
    // too narrow for one line; never shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // A column's width decides whether its caption takes a second line:
    // the table lays out its header again.
    connect(this, &QHeaderView::sectionResized, this, [this] {
        if (sizeHint().height() != height())
            emit geometriesChanged();
    });
}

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

int WrappingHeader::oneLineSectionSize(int logicalIndex) const
{
    return QHeaderView::sectionSizeFromContents(logicalIndex).width();
}

QSize WrappingHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!model())
        return size;
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QFontMetrics metrics = captionMetrics(logicalIndex);
    size.setWidth(size.width() - metrics.horizontalAdvance(text) + twoLineWidth(metrics, text));
    return size;
}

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

QSize WrappingHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (anyCaptionWraps())
        size.setHeight(size.height() + fontMetrics().lineSpacing());
    return size;
}
