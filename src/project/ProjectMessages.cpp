#include "ProjectMessages.h"

#include "widgets/CMsgBox.h"

static_assert(int(QMessageBox::Ok) == int(QDialogButtonBox::Ok)
                  && int(QMessageBox::Cancel) == int(QDialogButtonBox::Cancel),
              "message-box and button-box values differ");

namespace {
ProjectMessageHandler &handlerSlot()
{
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
    CMsgBox box(parent);
    box.setTitle(message.title);
    box.setText(message.text);
    box.setStandardButtons(QDialogButtonBox::StandardButtons(int(message.buttons)));
    box.setMinimizeButtonVisible(false);
    box.setMaximizeButtonVisible(false);
    box.resize(400, 200);
    if (message.centred) {
        box.setTextAlignment(Qt::AlignCenter);
        box.setCenterButtons(true);
    }
    return box.exec();
}
