#include "HiddenLayouts.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVariant>

namespace {
void invalidateTree(QLayout *layout)
{
    for (int i = 0; QLayoutItem *item = layout->itemAt(i); ++i) {
        if (QLayout *sub = item->layout()) {
            invalidateTree(sub);
        } else if (QWidget *w = item->widget()) {
            if (w->isHidden())
                continue;
            if (w->layout())
                invalidateTree(w->layout());
            w->updateGeometry();
        }
    }
    layout->invalidate();
}

const char OwnPolicy[] = "beamdeskOwnHorizontalPolicy";

// Puts the size policies in force for the stack's current page.
void applyCurrentPage(QStackedWidget *stack)
{
    for (int i = 0; i < stack->count(); ++i) {
        QWidget *page = stack->widget(i);
        QSizePolicy policy = page->sizePolicy();
        QVariant own = page->property(OwnPolicy);
        if (!own.isValid()) {
            own = int(policy.horizontalPolicy());
            page->setProperty(OwnPolicy, own);
        }
        const auto wanted = page == stack->currentWidget() ? QSizePolicy::Policy(own.toInt()) : QSizePolicy::Ignored;
        if (policy.horizontalPolicy() != wanted) {
            policy.setHorizontalPolicy(wanted);
            page->setSizePolicy(policy);
        }
    }
}

// Pages added later are held to the same rule once they are in the stack.
class PageWatcher : public QObject
{
public:
    explicit PageWatcher(QStackedWidget *stack) : QObject(stack), mStack(stack) { stack->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mStack && event->type() == QEvent::ChildAdded) {
            QPointer<QStackedWidget> stack = mStack;
            QTimer::singleShot(0, this, [stack] {
                if (stack)
                    applyCurrentPage(stack);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QStackedWidget *mStack;
};
} // namespace

void refreshHiddenLayouts(QWidget *root)
{
    if (root && !root->isVisible() && root->layout())
        invalidateTree(root->layout());
}

void sizeStackByCurrentPage(QStackedWidget *stack)
{
    QObject::connect(stack, &QStackedWidget::currentChanged, stack, [stack] { applyCurrentPage(stack); });
    new PageWatcher(stack);
    applyCurrentPage(stack);
}

void refreshAllLayouts(QWidget *root)
{
    if (!root)
        return;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (!w->isWindow())
            w->updateGeometry();
    for (QLayout *layout : root->findChildren<QLayout *>())
        layout->invalidate();
}
