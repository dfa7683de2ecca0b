#include "widgets/ColumnCaptions.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTimer>

namespace {

// Refits the header's columns once the event that changed its captions'
// room has been handled by every widget (a font reaches the header after
// the view).
class CaptionWatcher : public QObject
{
public:
    static constexpr const char *Name = "columnCaptionsWatcher";

    CaptionWatcher(QTableView *view, QHeaderView *header) : QObject(header), mView(view)
    {
        setObjectName(QLatin1String(Name));
        header->installEventFilter(this);
        connect(header, &QHeaderView::sectionCountChanged, this, &CaptionWatcher::schedule);
        if (header->model())
            connect(header->model(), &QAbstractItemModel::headerDataChanged, this, &CaptionWatcher::schedule);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LanguageChange:
        case QEvent::Polish:
            schedule();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void schedule()
    {
        if (mPending)
            return;
        mPending = true;
        QTimer::singleShot(0, this, [this] {
            mPending = false;
            if (mView)
                ColumnCaptions::fit(mView);
        });
    }

    QPointer<QTableView> mView;
    bool mPending = false;
};

} // namespace

namespace ColumnCaptions {

void fit(QTableView *view)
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
        const int need = header->sectionSizeHint(column);
        if (width < need)
            header->resizeSection(column, need);
    }
}

void keepFitted(QTableView *view)
{
    if (!view || !view->horizontalHeader() || view->horizontalHeader()->findChild<QObject *>(QLatin1String(CaptionWatcher::Name),
                                                                              Qt::FindDirectChildrenOnly))
        return;
    new CaptionWatcher(view, view->horizontalHeader());
    fit(view);
}

} // namespace ColumnCaptions
