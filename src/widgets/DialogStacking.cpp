#include "DialogStacking.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace {

// True when `dialog` belongs to `window`: its parent, or its parent's
// dialog's parent, and so on, lies in `window`.
bool belongsTo(QWidget *dialog, QWidget *window)
{
    for (QWidget *parent = dialog->parentWidget(); parent; parent = parent->window()->parentWidget()) {
        if (parent->window() == window)
            return true;
    }
    return false;
}

// Waits for one dialog to be hidden or deleted (answered, closed, or hidden
// by its owner), then asks again whether a step may run.
class DialogWait : public QObject
{
public:
    DialogWait(QDialog *dialog, QWidget *window, QObject *context, std::function<void()> step)
        : QObject(context), mWindow(window), mStep(std::move(step))
    {
        setObjectName(QString::fromLatin1(kDialogWaitName));
        dialog->installEventFilter(this);
        connect(dialog, &QObject::destroyed, this, &DialogWait::gone);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            gone();
        }
        return false;
    }

private:
    void gone()
    {
        if (mDone)
            return;
        mDone = true;
        // The next turn: the closing is over then, and a box its answer
        // opened is shown.
        QTimer::singleShot(0, this, [this] {
            if (mWindow)
                afterOpenDialogs(mWindow, parent(), std::move(mStep));
            deleteLater();
        });
    }

    QPointer<QWidget> mWindow;
    std::function<void()> mStep;
    bool mDone = false;
};

} // namespace

QDialog *openDialogOf(QWidget *window, bool modalOnly)
{
    if (!window)
        return nullptr;
    window = window->window();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(top);
        if (!dialog || dialog == window || !dialog->isVisible() || (modalOnly && !dialog->isModal()))
            continue;
        if (belongsTo(dialog, window))
            return dialog;
    }
    return nullptr;
}

void afterOpenDialogs(QWidget *window, QObject *context, std::function<void()> step)
{
    if (!context)
        return;
    if (QDialog *open = openDialogOf(window, true))
        new DialogWait(open, window, context, std::move(step));
    else
        step();
}
