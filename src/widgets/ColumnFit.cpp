#include "widgets/ColumnFit.h"

#include "widgets/NextTurn.h"
#include "widgets/WrappingHeader.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>

#include <numeric>

namespace {

const char WatcherName[] = "columnFitWatcher";

class FitWatcher : public QObject
{
public:
    FitWatcher(QTableView *view, const ColumnFit::Widths &widths)
        : QObject(view), mView(view), mWidths(widths), mFit(this, [this] {
              if (!mView)
                  return;
              watchModel();
              ColumnFit::fit(mView, mWidths);
          })
    {
        setObjectName(QLatin1String(WatcherName));
        view->viewport()->installEventFilter(this);
        view->horizontalHeader()->installEventFilter(this);
        connect(view->horizontalHeader(), &QHeaderView::sectionCountChanged, this, &FitWatcher::schedule);
        watchModel();
    }

    void schedule() { mFit.request(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
            // The view's own width: fitted at once, so that no scroll bar
            // flickers in for a turn of the event loop.
            if (mView && watched == mView->viewport())
                ColumnFit::fit(mView, mWidths);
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
        if (!model)
            return;
        connect(model, &QAbstractItemModel::headerDataChanged, this, &FitWatcher::schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, &FitWatcher::schedule);
        connect(model, &QAbstractItemModel::rowsInserted, this, &FitWatcher::schedule);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &FitWatcher::schedule);
        connect(model, &QAbstractItemModel::modelReset, this, &FitWatcher::schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, &FitWatcher::schedule);
    }

    QPointer<QTableView> mView;
    QPointer<QAbstractItemModel> mModel;
    ColumnFit::Widths mWidths;
    NextTurn mFit;
};

} // namespace

namespace ColumnFit {

void fit(QTableView *view, const Widths &widths)
{
    QHeaderView *header = view ? view->horizontalHeader() : nullptr;
    if (!header || !view->model())
        return;
    view->ensurePolished();
    header->ensurePolished();
    const int count = header->count();
    // A header whose captions may take two lines needs less; they take one
    // wherever the view has the room for all of them on one.
    auto *wrapping = qobject_cast<WrappingHeader *>(header);
    QVector<int> need(count, 0);
    QVector<int> oneLine(count, 0);
    QVector<int> prefer(count, 0);
    QVector<int> shown;
    for (int c = 0; c < count; ++c) {
        if (header->isSectionHidden(c))
            continue;
        shown << c;
        const int rest = qMax(static_cast<QAbstractItemView *>(view)->sizeHintForColumn(c), widths.least.value(c, 0));
        need[c] = qMax(header->sectionSizeHint(c), rest);
        oneLine[c] = wrapping ? qMax(wrapping->oneLineSectionSize(c), rest) : need[c];
    }
    if (shown.isEmpty())
        return;
    const int room = view->viewport()->width();
    const auto total = [&](const QVector<int> &w) {
        return std::accumulate(shown.begin(), shown.end(), 0, [&w](int sum, int c) { return sum + w[c]; });
    };
    if (total(oneLine) <= room)
        need = oneLine;
    for (int c : qAsConst(shown))
        prefer[c] = qMax(need[c], widths.preferred.value(c, 0));
    QVector<int> width = prefer;
    const int excess = total(prefer) - room;
    if (excess > 0) {
        // Each column gives up its share of what it has beyond its need.
        const int slack = total(prefer) - total(need);
        if (slack <= excess) {
            width = need;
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
    } else if (widths.stretch >= 0 && widths.stretch < count && !header->isSectionHidden(widths.stretch)) {
        width[widths.stretch] += -excess;
    }
    for (int c : qAsConst(shown)) {
        if (header->sectionResizeMode(c) != QHeaderView::Interactive)
            header->setSectionResizeMode(c, QHeaderView::Interactive);
        if (header->sectionSize(c) != width[c])
            header->resizeSection(c, width[c]);
    }
}

void keepFitted(QTableView *view, const Widths &widths)
{
    if (!view || view->findChild<QObject *>(QLatin1String(WatcherName), Qt::FindDirectChildrenOnly))
        return;
    view->horizontalHeader()->setStretchLastSection(false);
    new FitWatcher(view, widths);
    fit(view, widths);
}

void refit(QTableView *view)
{
    if (auto *watcher = view ? static_cast<FitWatcher *>(
                                   view->findChild<QObject *>(QLatin1String(WatcherName), Qt::FindDirectChildrenOnly))
                             : nullptr)
        watcher->schedule();
}

} // namespace ColumnFit
