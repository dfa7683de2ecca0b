#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QWidget;

// The message boxes of the projector list, in one place so that the box
// class can be exchanged and tests can answer them.
namespace ProjectorMessages {

struct Request
{
    QString title;
    QString text;
    bool question = false; // OK and Cancel; otherwise a notice with OK
    QSize size;
    // Placed inside the parent, a third of the size difference from its
    // top-left corner, instead of centred on it.
    bool offsetInParent = false;
};

// Shows a notice (one OK button).
void notify(QWidget *parent, const QString &title, const QString &text,
            const QSize &size = QSize(540, 200));
// Shows a notice with an OK button that stays until the user closes it,
// without holding up the user meanwhile; the notice's window.
QWidget *notice(QWidget *parent, const QString &title, const QString &text);
// Asks a question; true on OK.
bool ask(QWidget *parent, const QString &title, const QString &text,
         const QSize &size = QSize(540, 200));

// Shows the box a request describes; true when OK was pressed.
bool show(QWidget *parent, const Request &request);

// Replaces the boxes, e.g. in tests: the handler returns the answer
// (true = OK). An empty function restores the boxes.
using Handler = std::function<bool(const Request &)>;
void setHandler(Handler handler);

} // namespace ProjectorMessages
