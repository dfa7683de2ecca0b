/*
 * Shows a project message in a box and returns the box's result, unless a handler set beforehand
 * answers in its place.
 */
#include "ProjectMessages.h"

#include "widgets/CMsgBox.h"

// showProjectMessage casts one flag type to the other by number; only Ok and Cancel are checked
// here.
static_assert(int(QMessageBox::Ok) == int(QDialogButtonBox::Ok)
                  && int(QMessageBox::Cancel) == int(QDialogButtonBox::Cancel),
              "message-box and button-box values differ");

namespace {
ProjectMessageHandler &handlerSlot()
{
    // Built on first call, so it is ready even during another file's static initialisation.
    static ProjectMessageHandler handler;
    return handler;
}
} // namespace

void setProjectMessageHandler(const ProjectMessageHandler &handler)
{
    handlerSlot() = handler;
}

int showProjectMessage(QWidget *parent, const ProjectMessage &message)
{
    if (handlerSlot())
        return handlerSlot()(parent, message);
    // Messages with an icon use Qt's own box, which ignores size and centred.
    if (message.icon != QMessageBox::NoIcon) {
        QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
        return box.exec();
    }
    CMsgBox box(parent);
    box.setUp(message.title, message.text, QDialogButtonBox::StandardButtons(int(message.buttons)), message.size);
    if (message.centred) {
        box.setTextAlignment(Qt::AlignCenter);
        box.setCenterButtons(true);
    }
    return box.exec();
}
