/*
 * Paints two special columns of a table and turns mouse releases over the painted buttons into
 * signals carrying the row's Id. Painting comes first: it creates or updates a cell's button
 * options, rectangles included, in a cache keyed by model and cell position. Mouse events then
 * look up that cache, mark a button sunken on press, and clear the mark and emit on release. The
 * cache is mutable because the const paint path fills it. Other columns are drawn by the base
 * class.
 */
#include "SchedulerItemDelegate2.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <cmath>

namespace {

// Both pointers refer to string literals, so copies stay valid for the whole run.
struct ThemePictures
{
    const char *edit;
    const char *del;
};

ThemePictures picturesFor(int theme)
{
    switch (theme) {
    case 0:
        return {":/images/layout_edit1_bb.png", ":/images/scheduler_del1_bb.png"};
    case 1:
        return {":/images/layout_edit1_wb.png", ":/images/scheduler_del1_wb.png"};
    default:
        return {":/images/layout_edit.png", ":/images/scheduler_del.png"};
    }
}

// Used once per cached cell; later paints keep the option, and with it the sunken mark, instead of
// starting afresh.
QStyleOptionButton newButton()
{
    QStyleOptionButton b;
    b.state = QStyle::State_Enabled;
    b.features = QStyleOptionButton::Flat;
    b.iconSize = QSize(26, 26);
    return b;
}

// A mouse position on whole pixels, halves rounded up.
QPoint pixelOf(const QMouseEvent *event)
{
    const QPointF p = event->localPos();
    return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5)));
}

} // namespace

SchedulerItemDelegate2::SchedulerItemDelegate2(QObject *parent) : QStyledItemDelegate(parent) {}

// Only stores the value: pictures are chosen during painting, so cells show the new theme at their
// next repaint.
void SchedulerItemDelegate2::setTheme(int value)
{
    theme = value;
}

// Looks up with find rather than operator[], so asking about an unpainted cell adds no empty
// entry. The pointer leads into the cache and is lost once the model's entries are removed.
SchedulerItemDelegate2::RowButtons *SchedulerItemDelegate2::findButtons(const QModelIndex &index) const
{
    auto model = buttons.find(index.model());
    if (model == buttons.end())
        return nullptr;
    auto cell = model->find(qMakePair(index.row(), index.column()));
    return cell == model->end() ? nullptr : &cell.value();
}

const SchedulerItemDelegate2::RowButtons *SchedulerItemDelegate2::buttonsOf(const QModelIndex &index) const
{
    return findButtons(index);
}

void SchedulerItemDelegate2::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    // The base class is skipped for the two special columns, so their values are not also written
    // as text.
    if (index.isValid() && index.column() == EnableColumn)
        paintEnable(painter, option, index);
    else if (index.isValid() && index.column() == ButtonColumn)
        paintButtons(painter, option, index);
    else
        QStyledItemDelegate::paint(painter, option, index);
}

void SchedulerItemDelegate2::paintEnable(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    // The on/off switch the task's dialog shows for the same setting, in the
    // theme's colours, centred in the cell over the row's own colours
    // (plain, alternate or selected).
    // The empty row after the tasks has none.
    const QVariant enabled = index.data(Qt::DisplayRole);
    // The type must be exactly Bool: an integer 1 or the text "true" draws nothing either.
    if (enabled.type() != QVariant::Bool)
        return;
    const char *suffix = theme == 0 ? "bb" : theme == 1 ? "wb" : "base";
    const bool on = enabled.toBool();
    const QIcon picture(QStringLiteral(":/theme/qss/switch_%1_%2.svg")
                            .arg(on ? QLatin1String("on") : QLatin1String("off"), QLatin1String(suffix)));
    QRect place(QPoint(), SwitchSize);
    place.moveCenter(option.rect.center());
    painter->save();
    // Keeps a switch larger than a small cell from spilling over its neighbours, within any clip
    // already set.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    picture.paint(painter, place);
    painter->restore();
}

void SchedulerItemDelegate2::paintButtons(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    RowButtons *row = findButtons(index);
    if (!row) {
        const QAbstractItemModel *model = index.model();
        // The insert below creates the model's entry, so this connection is made once per model.
        // Without the removal, a later model at the same address would inherit old buttons.
        if (!buttons.contains(model)) {
            // The entries of a model go with it.
            connect(model, &QObject::destroyed, this, [this, model] { buttons.remove(model); });
        }
        row = &buttons[model].insert(qMakePair(index.row(), index.column()), {newButton(), newButton()}).value();
    }
    const ThemePictures pictures = picturesFor(theme);
    // Set on each paint, also for cached buttons, so that a theme change reaches them.
    row->editButton.icon = QIcon(QLatin1String(pictures.edit));
    row->deleteButton.icon = QIcon(QLatin1String(pictures.del));
    const QRect r = option.rect;
    const int half = r.width() / 2;
    const int right = r.x() + r.width() - 1;
    const int bottom = r.y() + r.height() - 1;
    // For a cell at 0,0 of 100 by 30, half is 50, right 99 and bottom 29: edit spans x 4 to 45,
    // delete 46 to 95, both y 4 to 25. The rectangles share no pixel, so a click matches one
    // button at most.
    row->editButton.rect = QRect(QPoint(r.x() + 4, r.y() + 4), QPoint(right - half - 4, bottom - 4));
    row->deleteButton.rect =
        QRect(QPoint(row->editButton.rect.right() + 1, r.y() + 4), QPoint(right - 4, bottom - 4));
    QStyle *style = QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &row->editButton, painter);
    style->drawControl(QStyle::CE_PushButton, &row->deleteButton, painter);
}

QWidget *SchedulerItemDelegate2::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void SchedulerItemDelegate2::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
}

void SchedulerItemDelegate2::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool SchedulerItemDelegate2::editorEvent(QEvent *event, QAbstractItemModel *model,
                                         const QStyleOptionViewItem &option, const QModelIndex &index)
{
    Q_UNUSED(model);
    Q_UNUSED(option);
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // Other events end here without reaching the base class, so its own handling, such as toggling
    // a check box, does not take place.
    if (!press && !release)
        return false;
    RowButtons *row = index.isValid() ? findButtons(index) : nullptr;
    if (!row)
        return false;
    const QPoint pos = pixelOf(static_cast<QMouseEvent *>(event));
    if (press) {
        if (row->editButton.rect.contains(pos))
            row->editButton.state |= QStyle::State_Sunken;
        else if (row->deleteButton.rect.contains(pos))
            row->deleteButton.state |= QStyle::State_Sunken;
        // False leaves the event unconsumed, so the view still does its own work, such as
        // selecting the row.
        return false;
    }
    // Cached buttons know their cell but not their task, so the Id is read from the row at
    // release.
    const int id = index.sibling(index.row(), 0).data(Qt::DisplayRole).toInt();
    if (row->editButton.rect.contains(pos)) {
        // Cleared before the signal, because a slot may destroy the model and with it the entry
        // that row points to.
        row->editButton.state &= ~QStyle::State_Sunken;
        emit sigEditClicked(id);
    } else if (row->deleteButton.rect.contains(pos)) {
        row->deleteButton.state &= ~QStyle::State_Sunken;
        emit sigDeleteClicked(id);
    }
    return false;
}
