/*
 * Tells from a control's type and state whether the user is in the middle of an input, and holds
 * back a refresh until that ends. The waiting state is a dynamic property on the root widget, set
 * before the first timer starts and cleared just before the refresh runs, so separate calls for
 * one root share it.
 */
#include "widgets/ControlInUse.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>

bool userIsWorking(const QWidget *control)
{
    if (!control)
        return false;
    if (auto *box = qobject_cast<const QComboBox *>(control))
        return box->view() && box->view()->isVisible();
    if (auto *slider = qobject_cast<const QAbstractSlider *>(control))
        return slider->isSliderDown();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(control)) {
        const QLineEdit *edit = spin->findChild<QLineEdit *>();
        // Typing sets the modified flag and setText() clears it, so focus alone does not count.
        return spin->hasFocus() && edit && edit->isModified();
    }
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->hasFocus() && edit->isModified();
    return false;
}

bool userIsWorkingIn(const QWidget *root)
{
    if (!root)
        return false;
    if (userIsWorking(root))
        return true;
    const QList<QWidget *> controls = root->findChildren<QWidget *>();
    for (const QWidget *w : controls)
        if (userIsWorking(w))
            return true;
    return false;
}

namespace {
const char *const kPendingRefresh = "refreshWaitsForLetGo";

void retryWhenLetGo(QPointer<QWidget> root, std::function<void()> refresh)
{
    QTimer::singleShot(300, root, [root, refresh] {
        if (!root)
            return;
        if (userIsWorkingIn(root)) {
            retryWhenLetGo(root, refresh);
            return;
        }
        // Cleared first, so that a request made from within the refresh is not taken for one
        // already waiting.
        root->setProperty(kPendingRefresh, false);
        refresh();
    });
}
} // namespace

void refreshWhenLetGo(QWidget *root, const std::function<void()> &refresh)
{
    if (!root)
        return;
    // The function passed here is dropped and the one already waiting runs, so callers need to
    // pass equivalent work for one root.
    if (root->property(kPendingRefresh).toBool())
        return;
    if (!userIsWorkingIn(root)) {
        refresh();
        return;
    }
    root->setProperty(kPendingRefresh, true);
    retryWhenLetGo(QPointer<QWidget>(root), refresh);
}

bool refreshWaitsForLetGo(const QWidget *root)
{
    return root && root->property(kPendingRefresh).toBool();
}
