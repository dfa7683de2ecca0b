#include "projectors/ProjectorMessages.h"

#include <QMessageBox>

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

static bool show(QWidget *parent, const Request &request)
{
    if (handler())
        return handler()(request);
    QMessageBox box(parent);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setStandardButtons(request.question ? (QMessageBox::Ok | QMessageBox::Cancel)
                                            : QMessageBox::Ok);
    if (request.size.isValid())
        box.resize(request.size);
    return box.exec() == QMessageBox::Ok;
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
