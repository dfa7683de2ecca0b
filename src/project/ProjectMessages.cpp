#include "ProjectMessages.h"

#include <QDialogButtonBox>
#include <QLabel>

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
    QMessageBox box(parent);
    box.setWindowTitle(message.title);
    box.setText(message.text);
    box.setStandardButtons(message.buttons);
    box.setIcon(message.icon);
    box.resize(400, 200);
    if (message.centred) {
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            label->setAlignment(Qt::AlignCenter);
        if (auto *buttons = box.findChild<QDialogButtonBox *>())
            buttons->setCenterButtons(true);
    }
    const int result = box.exec();
    return box.clickedButton() ? result : 0;
}
