#include "widgets/ColumnCaptions.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QTimer>

#include <utility>

namespace {

// Refits the header's columns once the event that changed its captions'
// room has been handled by every widget (a font reaches the header after
// the view).
class CaptionWatcher : public QObject
{
public:
    static constexpr const char *Name = "columnCaptionsWatcher";

    CaptionWatcher(QTableView *view, QHeaderView *header, ColumnCaptions::Room room)
        : QObject(header), mView(view), mRoom(room)
    {
        setObjectName(QLatin1String(Name));
        header->installEventFilter(this);
        connect(header, &QHeaderView::sectionCountChanged, this, &CaptionWatcher::schedule);
        QAbstractItemModel *model = header->model();
        if (!model)
            return;
        connect(model, &QAbstractItemModel::headerDataChanged, this, &CaptionWatcher::schedule);
        if (room == ColumnCaptions::Room::CaptionsAndCells) {
            // Changed cells only ask for their own room: a table of many rows
            // that takes a stream of replies measures each changed cell once
            // per turn of the event loop, not every cell of every column.
            connect(model, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                        if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid())
                            return;
                        for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                            mChangedRows.insert(row);
                        for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
                            mChangedColumns.insert(column);
                        scheduleCells();
                    });
            connect(model, &QAbstractItemModel::rowsInserted, this,
                    [this](const QModelIndex &parent, int first, int last) {
                        if (parent.isValid())
                            return;
                        for (int row = first; row <= last; ++row)
                            mChangedRows.insert(row);
                        mAllColumns = true;
                        scheduleCells();
                    });
            // Rows that move or go take the recorded row numbers with them.
            connect(model, &QAbstractItemModel::rowsRemoved, this, &CaptionWatcher::forgetCells);
            connect(model, &QAbstractItemModel::rowsMoved, this, &CaptionWatcher::forgetCells);
            connect(model, &QAbstractItemModel::layoutChanged, this, &CaptionWatcher::schedule);
            connect(model, &QAbstractItemModel::modelReset, this, &CaptionWatcher::schedule);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LanguageChange:
        case QEvent::Polish:
        case QEvent::Resize:
            schedule();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Everything is measured again (a font, a style, captions, a new model).
    void schedule()
    {
        mWhole = true;
        post();
    }

    void scheduleCells() { post(); }

    void forgetCells()
    {
        // Rows shifted: what was recorded no longer names the changed cells.
        if (!mChangedRows.isEmpty())
            mWhole = true;
        post();
    }

    void post()
    {
        if (mPending)
            return;
        mPending = true;
        QTimer::singleShot(0, this, [this] {
            mPending = false;
            const bool whole = mWhole;
            const bool allColumns = mAllColumns;
            const QSet<int> rows = std::exchange(mChangedRows, {});
            const QSet<int> columns = std::exchange(mChangedColumns, {});
            mWhole = false;
            mAllColumns = false;
            if (!mView)
                return;
            if (whole)
                ColumnCaptions::fit(mView, mRoom);
            else if (!rows.isEmpty())
                ColumnCaptions::fitCells(mView, rows, allColumns ? QSet<int>() : columns);
        });
    }

    QPointer<QTableView> mView;
    ColumnCaptions::Room mRoom;
    bool mPending = false;
    bool mWhole = false;
    bool mAllColumns = false;
    QSet<int> mChangedRows;
    QSet<int> mChangedColumns;
};

const char StretchesLast[] = "columnCaptionsStretchesLast";

int lastShownColumn(const QHeaderView *header)
{
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column) && header->sectionSize(column) > 0)
            return column;
    }
    return -1;
}

int roomNeeded(QTableView *view, QHeaderView *header, int column, ColumnCaptions::Room room)
{
    int need = header->sectionSizeHint(column);
    if (room == ColumnCaptions::Room::CaptionsAndCells)
        need = qMax(need, static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column));
    return need;
}

// The stretched last column fills what the others leave. When that is less
// than its caption (or cells) need, it takes what it needs and the table
// scrolls sideways instead of cutting the text; once the others leave room
// again it stretches again.
void fitStretchedSection(QTableView *view, QHeaderView *header, ColumnCaptions::Room room)
{
    if (header->stretchLastSection())
        header->setProperty(StretchesLast, true);
    // A table not on screen has no width to judge yet; it is fitted when shown.
    if (!header->property(StretchesLast).toBool() || !header->isVisible())
        return;
    const int column = lastShownColumn(header);
    if (column < 0)
        return;
    const int need = roomNeeded(view, header, column, room);
    const int others = header->length() - header->sectionSize(column);
    const int left = header->viewport()->width() - others;
    if (left >= need) {
        if (!header->stretchLastSection())
            header->setStretchLastSection(true);
    } else {
        if (header->stretchLastSection())
            header->setStretchLastSection(false);
        if (header->sectionSize(column) < need)
            header->resizeSection(column, need);
    }
}

} // namespace

namespace ColumnCaptions {

void fit(QTableView *view, Room room)
{
    QHeaderView *header = view ? view->horizontalHeader() : nullptr;
    if (!header || !view->model())
        return;
    view->ensurePolished();
    header->ensurePolished();
    const int last = header->stretchLastSection() ? header->count() - 1 : header->count();
    for (int column = 0; column < last; ++column) {
        const int width = header->sectionSize(column);
        if (width <= 0 || header->isSectionHidden(column)
            || header->sectionResizeMode(column) == QHeaderView::Stretch)
            continue;
        const int need = roomNeeded(view, header, column, room);
        if (width < need)
            header->resizeSection(column, need);
    }
    fitStretchedSection(view, header, room);
}

void fitCells(QTableView *view, const QSet<int> &rows, const QSet<int> &columns)
{
    QHeaderView *header = view ? view->horizontalHeader() : nullptr;
    QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!header || !model)
        return;
    view->ensurePolished();
    const int count = header->count();
    const int rowCount = model->rowCount();
    const int stretched = header->stretchLastSection() ? count - 1 : count;
    const int lastShown = lastShownColumn(header);
    const int grid = view->showGrid() ? 1 : 0;
    bool lastTouched = false;
    for (int column = 0; column < count; ++column) {
        if (!columns.isEmpty() && !columns.contains(column))
            continue;
        lastTouched = lastTouched || column == lastShown;
        const int width = header->sectionSize(column);
        if (column >= stretched || width <= 0 || header->isSectionHidden(column)
            || header->sectionResizeMode(column) == QHeaderView::Stretch)
            continue;
        int need = 0;
        for (int row : rows) {
            if (row < rowCount && !view->isRowHidden(row))
                need = qMax(need, view->sizeHintForIndex(model->index(row, column)).width() + grid);
        }
        if (width < need) {
            header->resizeSection(column, need);
            lastTouched = true; // the stretched column has less room now
        }
    }
    if (lastTouched)
        fitStretchedSection(view, header, Room::CaptionsAndCells);
}

void keepFitted(QTableView *view, Room room)
{
    if (!view || !view->horizontalHeader() || view->horizontalHeader()->findChild<QObject *>(QLatin1String(CaptionWatcher::Name),
                                                                              Qt::FindDirectChildrenOnly))
        return;
    new CaptionWatcher(view, view->horizontalHeader(), room);
    fit(view, room);
}

} // namespace ColumnCaptions
