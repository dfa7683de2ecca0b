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
    CMsgBox box(parent);
    box.setTitle(request.title);
    box.setText(request.text);
    if (request.noButtons) {
        box.setStandardButtons(QDialogButtonBox::NoButton);
        box.setTextAlignment(Qt::AlignCenter);
    } else {
        box.setStandardButtons(request.question ? (QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
                                                : QDialogButtonBox::Ok);
    }
    box.setMinimizeButtonVisible(false);
    box.setMaximizeButtonVisible(false);
    box.resize(request.size.isValid() ? request.size : QSize(540, 200));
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

bool ask(QWidget *parent, const QString &title, const QString &text, const QSize &size)
{
    return show(parent, Request{title, text, true, size});
}

} // namespace ProjectorMessages
