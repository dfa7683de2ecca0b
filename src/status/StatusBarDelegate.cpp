#include "status/StatusBarDelegate.h"

#include "status/StatusColumns.h"
#include "status/TableModelStatus.h"

#include <QApplication>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <climits>

namespace {
// The bar: in from the cell's sides, up from its foot, and its height.
constexpr int BarInset = 8;
constexpr int BarBottom = 4;
constexpr int BarHeight = 5;
} // namespace

StatusBarDelegate::StatusBarDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

StatusBarDelegate::~StatusBarDelegate() = default;

void StatusBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const int column = index.column();
    if (column != StatusColumns::LightHours1 && column != StatusColumns::LightHours2) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The cell itself as every other cell of its row draws it (selection,
    // hover), without its text: the hours are written above a slim bar.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);

    // Hours and life may carry units or thousands separators; the bar uses
    // the number they start with.
    const double hours = TableModelStatus::hoursNumber(index.data(Qt::DisplayRole).toString());
    const double life = TableModelStatus::hoursNumber(
        index.siblingAtColumn(StatusColumns::Life).data(Qt::DisplayRole).toString());
    const int sources =
        index.siblingAtColumn(StatusColumns::LightSources).data(Qt::DisplayRole).toString().toInt();

    if (column == StatusColumns::LightHours2 && sources <= 1)
        return;
    if (life <= 0)
        return;
    if (hours * 100 / life < 0)
        return;

    const QString text = column == StatusColumns::LightHours1
        ? index.data(Qt::DisplayRole).toString()
        : TableModelStatus::hoursNumberText(index.data(Qt::DisplayRole).toString());

    // A slim bar along the foot of the cell, so that the cell reads as a
    // value of the row, not as a field to type into.
    const QRect area = option.rect;
    QStyleOptionProgressBar bar;
    if (option.widget)
        bar.initFrom(option.widget);
    bar.rect = QRect(area.left() + BarInset, area.bottom() + 1 - BarBottom - BarHeight, area.width() - 2 * BarInset,
                     BarHeight);
    bar.minimum = 0;
    bar.maximum = int(qMin(life, double(INT_MAX)));
    bar.progress = int(qBound(0.0, hours, double(INT_MAX)));
    bar.text = text.isEmpty() ? QStringLiteral("0") : text;
    bar.textVisible = false;

    // A real widget, so that the style sheet's progress-bar rules apply.
    QProgressBar styled;
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, &styled);

    painter->save();
    QFont font;
    font.setPixelSize(mFontPixelSize > 0 ? mFontPixelSize : 13);
    painter->setFont(font);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(selected ? cell.palette.color(QPalette::HighlightedText) : numberColour());
    painter->drawText(area.adjusted(0, 0, 0, -(BarBottom + BarHeight)), Qt::AlignCenter, bar.text);
    painter->restore();
}

QSize StatusBarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

QWidget *StatusBarDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void StatusBarDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
}

void StatusBarDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool StatusBarDelegate::editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &,
                                    const QModelIndex &)
{
    return false;
}

QColor StatusBarDelegate::numberColour() const
{
    // White numbers on the dark theme only; both light themes take dark ones.
    return QColor(mTheme == 0 ? "#FFFFFF" : "#222222");
}

void StatusBarDelegate::slotChangeTheme(int theme)
{
    mTheme = theme;
}
