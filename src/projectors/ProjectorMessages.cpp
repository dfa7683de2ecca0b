/*
 * Runs the modal boxes of the projector list through show, which notify and ask call with a filled
 * request. A handler set through setHandler answers instead of the box, so no window opens then.
 * notice goes its own way: its box is not modal, does not consult the handler, and deletes itself
 * when closed.
 */
#include "projectors/ProjectorMessages.h"

#include "widgets/CMsgBox.h"

namespace ProjectorMessages {

static Handler &handler()
{
    static Handler h;
    return h;
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

bool show(QWidget *parent, const Request &request)
{
    if (handler())
        return handler()(request);
    QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok;
    if (request.question)
        buttons |= QDialogButtonBox::Cancel;
    CMsgBox box(parent);
    box.setUp(request.title, request.text, buttons, request.size.isValid() ? request.size : QSize(540, 200));
    // With a window 1000 pixels wide and a box 540 wide, the box starts (1000 - 540) / 3 = 153
    // pixels from the window's left edge.
    if (request.offsetInParent && parent) {
        const QWidget *win = parent->window();
        const QPoint corner = win->isWindow() ? win->pos() : win->mapToGlobal(QPoint(0, 0));
        box.move(corner + QPoint((win->width() - box.width()) / 3,
                                 (win->height() - box.height()) / 3));
    }
    return box.exec() == QDialogButtonBox::Ok;
}

void notify(QWidget *parent, const QString &title, const QString &text, const QSize &size)
{
    show(parent, Request{title, text, false, size});
}

QWidget *notice(QWidget *parent, const QString &title, const QString &text)
{
    auto *box = new CMsgBox(parent ? parent->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setUp(title, text, QDialogButtonBox::Ok, QSize(400, 200));
    box->setTextAlignment(Qt::AlignCenter);
    box->show();
    return box;
}

bool ask(QWidget *parent, const QString &title, const QString &text, const QSize &size)
{
    return show(parent, Request{title, text, true, size});
}

} // namespace ProjectorMessages
