#include "widgets/ColumnFit.h"

#include "widgets/NextTurn.h"
#include "widgets/WrappingHeader.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

const char WatcherName[] = "columnFitWatcher";

// Rows measured one by one for a column's need; a longer table is measured
// by the rows in sight.
constexpr int MeasuredRows = 1000;

// Whether fit() is at work: the sections it resizes are not the user's.
bool sFitting = false;

// The width the cells of a column need (see cellNeed()).
using CellNeed = std::function<int(int column)>;
void fitColumns(QTableView *view, const ColumnFit::Widths &widths, const CellNeed &cellNeedOf);
int cellNeed(QTableView *view, int column);

// The widths the cells of a table need, kept between two fits: a cell whose
// data changed is measured again, the others are not (a wall's replies
// change a few cells at a time). Anything else that may change a cell's
// width (rows, model, font, style) has every cell measured again.
class CellWidths
{
public:
    void clear() { mByColumn.clear(); }
    void changed(const QModelIndex &topLeft, const QModelIndex &bottomRight)
    {
        for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
            auto it = mByColumn.find(c);
            if (it == mByColumn.end())
                continue;
            for (int r = topLeft.row(); r <= bottomRight.row() && r < it->size(); ++r)
                (*it)[r] = -1;
        }
    }
    int need(QTableView *view, int column)
    {
        const QAbstractItemModel *model = view->model();
        const int rows = model->rowCount(view->rootIndex());
        if (rows > MeasuredRows)
            return cellNeed(view, column);
        QVector<int> &widths = mByColumn[column];
        if (widths.size() != rows)
            widths = QVector<int>(rows, -1);
        const int grid = view->showGrid() ? 1 : 0;
        int need = static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column);
        for (int row = 0; row < rows; ++row) {
            if (view->isRowHidden(row))
                continue;
            if (widths[row] < 0)
                widths[row] = view->sizeHintForIndex(model->index(row, column, view->rootIndex())).width() + grid;
            need = qMax(need, widths[row]);
        }
        return need;
    }

private:
    QHash<int, QVector<int>> mByColumn; // by column, by row; -1: to be measured
};

class FitWatcher : public QObject
{
public:
    FitWatcher(QTableView *view, const ColumnFit::Widths &widths)
        : QObject(view), mView(view), mWidths(widths), mFit(this, [this] { fitNow(); })
    {
        setObjectName(QLatin1String(WatcherName));
        QHeaderView *header = view->horizontalHeader();
        view->viewport()->installEventFilter(this);
        header->installEventFilter(this);
        header->viewport()->installEventFilter(this);
        connect(header, &QHeaderView::sectionCountChanged, this, &FitWatcher::schedule);
        // A column shown or hidden, or one the user drags: the others share
        // the room again.
        connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
            if (sFitting)
                return;
            if (mHandOnHeader && size > 0)
                mChosen.insert(column, size);
            schedule();
        });
        watchModel();
    }

    void schedule()
    {
        mCells.clear();
        mFit.request();
    }
    // Only cells' data changed: those cells are measured again.
    void scheduleCells(const QModelIndex &topLeft, const QModelIndex &bottomRight)
    {
        mCells.changed(topLeft, bottomRight);
        mFit.request();
    }

    void setWidths(const ColumnFit::Widths &widths)
    {
        mWidths = widths;
        fitNow();
    }

    void fitNow()
    {
        if (!mView)
            return;
        if (sFitting) {
            // A resize the fit itself caused (a scroll bar came or went).
            schedule();
            return;
        }
        watchModel();
        ColumnFit::Widths widths = mWidths;
        for (auto it = mChosen.cbegin(); it != mChosen.cend(); ++it)
            widths.chosen.insert(it.key(), it.value());
        fitColumns(mView, widths, [this](int column) { return mCells.need(mView, column); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
            // The view's own width: fitted at once, so that no scroll bar
            // flickers in for a turn of the event loop.
            if (mView && watched == mView->viewport())
                fitNow();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A section resized from here on is sized by the user (a drag
            // of its edge, a double click on it).
            if (mView && watched == mView->horizontalHeader()->viewport())
                mHandOnHeader = true;
            break;
        case QEvent::MouseButtonRelease:
            if (mView && watched == mView->horizontalHeader()->viewport())
                mHandOnHeader = false;
            break;
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LanguageChange:
        case QEvent::Polish:
        case QEvent::Show:
            schedule();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watchModel()
    {
        QAbstractItemModel *model = mView ? mView->model() : nullptr;
        if (model == mModel)
            return;
        if (mModel)
            disconnect(mModel, nullptr, this, nullptr);
        mModel = model;
        // Other columns: the widths the user gave the old ones mean nothing.
        mChosen.clear();
        mCells.clear();
        if (!model)
            return;
        connect(model, &QAbstractItemModel::headerDataChanged, this, &FitWatcher::schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, &FitWatcher::scheduleCells);
        connect(model, &QAbstractItemModel::rowsInserted, this, &FitWatcher::schedule);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &FitWatcher::schedule);
        connect(model, &QAbstractItemModel::modelReset, this, &FitWatcher::schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, &FitWatcher::schedule);
    }

    QPointer<QTableView> mView;
    QPointer<QAbstractItemModel> mModel;
    ColumnFit::Widths mWidths;
    QMap<int, int> mChosen;
    bool mHandOnHeader = false;
    CellWidths mCells;
    NextTurn mFit;
};

FitWatcher *watcherOf(QTableView *view)
{
    return view ? static_cast<FitWatcher *>(
                      view->findChild<QObject *>(QLatin1String(WatcherName), Qt::FindDirectChildrenOnly))
                : nullptr;
}

// The width the cells of a column need: every row's where the table is not
// too long for it, else those in sight.
int cellNeed(QTableView *view, int column)
{
    auto *items = static_cast<QAbstractItemView *>(view);
    int need = items->sizeHintForColumn(column);
    const QAbstractItemModel *model = view->model();
    const int rows = model->rowCount(view->rootIndex());
    if (rows > MeasuredRows)
        return need;
    const int grid = view->showGrid() ? 1 : 0;
    for (int row = 0; row < rows; ++row)
        if (!view->isRowHidden(row))
            need = qMax(need, view->sizeHintForIndex(model->index(row, column, view->rootIndex())).width() + grid);
    return need;
}

// Widths for columns whose needs are wider than `room`: the columns
// needing the most give up what they need beyond a common width, down to
// their least, so that as few captions as possible are shortened and each
// as little; what the rounding leaves goes a pixel each to those. Where
// even the least widths are wider than the room, they are what is given.
QVector<int> shortenCaptions(const QVector<int> &shown, const QVector<int> &need, const QVector<int> &least,
                             int room)
{
    const auto capped = [&](int cap) {
        QVector<int> width = need;
        for (int c : shown)
            width[c] = qMax(least[c], qMin(need[c], cap));
        return width;
    };
    const auto total = [&shown](const QVector<int> &w) {
        return std::accumulate(shown.begin(), shown.end(), 0, [&w](int sum, int c) { return sum + w[c]; });
    };
    // The widest cap that fits: 0 always does (the least widths), unless
    // nothing does.
    int fits = 0;
    int tooWide = 0;
    for (int c : shown)
        tooWide = qMax(tooWide, need[c]);
    if (total(capped(fits)) > room)
        return capped(fits);
    while (tooWide - fits > 1) {
        const int cap = fits + (tooWide - fits) / 2;
        if (total(capped(cap)) <= room)
            fits = cap;
        else
            tooWide = cap;
    }
    QVector<int> width = capped(fits);
    int left = room - total(width);
    for (int c : shown) {
        if (left > 0 && width[c] == fits && width[c] < need[c]) {
            ++width[c];
            --left;
        }
    }
    return width;
}

} // namespace

namespace ColumnFit {

void fit(QTableView *view, const Widths &widths)
{
    fitColumns(view, widths, [view](int column) { return cellNeed(view, column); });
}

} // namespace ColumnFit

namespace {

void fitColumns(QTableView *view, const ColumnFit::Widths &widths, const CellNeed &cellNeedOf)
{
    using namespace ColumnFit;
    QHeaderView *header = view ? view->horizontalHeader() : nullptr;
    // A table not on screen has no width of its own yet: it is fitted when
    // it shows.
    if (!header || !view->model() || !view->isVisible())
        return;
    const bool outer = !sFitting;
    sFitting = true;
    view->ensurePolished();
    header->ensurePolished();
    const int count = header->count();
    // A header whose captions may take two lines needs less; they take one
    // wherever the view has the room for all of them on one.
    auto *wrapping = qobject_cast<WrappingHeader *>(header);
    QVector<int> need(count, 0);
    QVector<int> oneLine(count, 0);
    // The least a column is given where the view lacks the room even for
    // the captions on two lines: a wrapping header shortens a caption
    // (whole as its tool tip), cells are never cut.
    QVector<int> least(count, 0);
    // Before that, the captions are drawn whole more closely padded.
    QVector<int> tight(count, 0);
    QVector<int> prefer(count, 0);
    QVector<int> shown;
    int stretch = widths.stretch;
    for (int visual = 0; visual < count; ++visual) {
        const int c = header->logicalIndex(visual);
        if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
            continue;
        shown << c;
        if (widths.stretch == LastShown)
            stretch = c;
        if (widths.chosen.contains(c)) {
            need[c] = oneLine[c] = least[c] = widths.chosen.value(c);
            continue;
        }
        // The header makes no section narrower than its least size (its own
        // size hint says so, a caption's width on one line does not).
        const int rest = std::max({cellNeedOf(c), widths.least.value(c, 0), header->minimumSectionSize()});
        need[c] = qMax(header->sectionSizeHint(c), rest);
        oneLine[c] = wrapping ? qMax(wrapping->oneLineSectionSize(c), rest) : need[c];
        tight[c] = wrapping ? qMax(wrapping->tightSectionSize(c), rest) : need[c];
        least[c] = wrapping ? qMax(wrapping->leastSectionSize(c), rest) : need[c];
    }
    if (shown.isEmpty()) {
        sFitting = !outer;
        return;
    }
    const int room = view->viewport()->width();
    const auto total = [&](const QVector<int> &w) {
        return std::accumulate(shown.begin(), shown.end(), 0, [&w](int sum, int c) { return sum + w[c]; });
    };
    if (total(oneLine) <= room)
        need = oneLine;
    const int share = room / shown.size();
    for (int c : qAsConst(shown)) {
        const int own = widths.preferred.value(c, 0);
        const int wanted = own > 0 ? own : widths.evenShare ? share : 0;
        prefer[c] = widths.chosen.contains(c) ? need[c] : qMax(need[c], wanted);
    }
    QVector<int> width = prefer;
    const int excess = total(prefer) - room;
    if (excess > 0) {
        // Each column gives up its share of what it has beyond its need.
        const int slack = total(prefer) - total(need);
        if (slack <= excess) {
            width = need;
            // Captions more closely padded first; shortened only where that
            // does not do.
            if (total(need) > room)
                width = shortenCaptions(shown, need, tight, room);
            if (total(width) > room)
                width = shortenCaptions(shown, tight, least, room);
        } else {
            int given = 0;
            for (int c : qAsConst(shown)) {
                const int part = int((qint64(prefer[c] - need[c]) * excess) / slack);
                width[c] -= part;
                given += part;
            }
            // What the rounding left: a pixel more from each column that
            // still has some to give.
            while (given < excess) {
                for (int c : qAsConst(shown)) {
                    if (given < excess && width[c] > need[c]) {
                        --width[c];
                        ++given;
                    }
                }
            }
        }
    } else if (stretch >= 0 && stretch < count && shown.contains(stretch) && !widths.chosen.contains(stretch)) {
        width[stretch] += -excess;
    }
    for (int c : qAsConst(shown)) {
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(c);
        if (mode != QHeaderView::Interactive && mode != QHeaderView::Fixed)
            header->setSectionResizeMode(c, QHeaderView::Interactive);
        if (header->sectionSize(c) != width[c])
            header->resizeSection(c, width[c]);
    }
    sFitting = !outer;
}

} // namespace

namespace ColumnFit {

void keepFitted(QTableView *view, const Widths &widths)
{
    if (!view)
        return;
    if (FitWatcher *watcher = watcherOf(view)) {
        watcher->setWidths(widths);
        return;
    }
    view->horizontalHeader()->setStretchLastSection(false);
    auto *watcher = new FitWatcher(view, widths);
    watcher->fitNow();
}

void refit(QTableView *view)
{
    if (FitWatcher *watcher = watcherOf(view))
        watcher->schedule();
}

} // namespace ColumnFit
