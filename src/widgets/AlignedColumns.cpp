/*
 * Measures the captions in the first columns of several grids and gives the largest width to all
 * of those columns as their minimum. One object, owned by the widget around the grids, does this
 * at once when set up and asks for another pass when an event it filters may have changed a
 * caption's width or visibility.
 */
#include "widgets/AlignedColumns.h"

#include "widgets/NextTurn.h"

#include <QEvent>
#include <QGridLayout>
#include <QPointer>
#include <QWidget>

namespace {

class ColumnAligner : public QObject
{
public:
    ColumnAligner(QWidget *owner, const QList<QGridLayout *> &grids) : QObject(owner), mAlign(this, [this] { align(); })
    {
        for (QGridLayout *grid : grids) {
            mGrids << grid;
            // Room to spare goes to the controls, never to the captions.
            bool stretches = false;
            // With three columns and no stretch set, the last gets 1; a grid of one column holds
            // captions only and is left as it is.
            for (int c = 0; c < grid->columnCount(); ++c)
                stretches = stretches || grid->columnStretch(c) > 0;
            if (!stretches && grid->columnCount() > 1)
                grid->setColumnStretch(grid->columnCount() - 1, 1);
            // A caption shown or hidden (a row the projector's model has or
            // has not) changes the widest one.
            for (QWidget *caption : captions(grid))
                caption->installEventFilter(this);
        }
        owner->installEventFilter(this);
        align();
    }

    // Takes only widgets that lie in column 0 alone: a heading across two columns would widen the
    // captions for nothing. A deleted grid gives an empty list, which align() relies on.
    static QList<QWidget *> captions(const QGridLayout *grid)
    {
        QList<QWidget *> list;
        for (int i = 0; grid && i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            if (column == 0 && columnSpan == 1)
                if (QWidget *w = grid->itemAt(i)->widget())
                    list << w;
        }
        return list;
    }

    void align()
    {
        int widest = 0;
        for (const QPointer<QGridLayout> &grid : qAsConst(mGrids)) {
            for (QWidget *caption : captions(grid)) {
                // isHidden() tells of the caption itself, so captions on a stack page that is not
                // in front still count and the columns do not jump when pages change.
                if (caption->isHidden())
                    continue;
                // Before the first show the style sheet's font may not be applied yet, and the
                // size hint would be too small.
                caption->ensurePolished();
                widest = qMax(widest, caption->sizeHint().width());
            }
        }
        // Widths of 80 and 120 give 120 in every grid; once the wider caption is hidden, the next
        // pass goes back to 80. Equal widths are skipped to spare the layout a needless update.
        for (const QPointer<QGridLayout> &grid : qAsConst(mGrids))
            if (grid && grid->columnMinimumWidth(0) != widest)
                grid->setColumnMinimumWidth(0, widest);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LanguageChange:
        case QEvent::Show:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            // Once every caption has taken the change in.
            mAlign.request();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Guarded pointers, since a grid may be deleted before the owner.
    QList<QPointer<QGridLayout>> mGrids;
    NextTurn mAlign;
};

} // namespace

namespace AlignedColumns {

void alignFirstColumns(QWidget *owner, const QList<QGridLayout *> &grids)
{
    if (owner)
        new ColumnAligner(owner, grids);
}

} // namespace AlignedColumns
