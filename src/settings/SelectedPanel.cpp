/*
 * Carries the shared work of small panels that act on the registry's active projector. Controls
 * are tied to functions by object name: keyOfControl turns a name into a command key, from which
 * readCommands builds queries and sendChoice builds a set command. hookControls routes user
 * actions to a mapper, and refreshComboBoxes fills the boxes from the catalogue. No state is kept
 * here; each call takes the active address from the registry anew.
 */
#include "SelectedPanel.h"

#include "catalogue/CatalogueLookup.h"
#include "consolelog/ConsoleSink.h"
#include "link/CommandSender.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/StatusLine.h"
#include "panelcycle/PanelCommands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QSignalMapper>
#include <QTime>
#include <QWidget>

namespace {

// The command key of a control's function for the selected projector ("" when
// the caption table names no function for it or the projector has no key).
QString keyOfControl(const PanelContext &context, const QString &objectName)
{
    const QString function = PanelCommands::functionName(context.registry->catalogue().functionOfObject(objectName));
    // Trimming makes a key of blanks count as no key.
    return function.isEmpty() ? QString() : context.registry->catalogue().cmdName2opByIP(function, context.registry->activeIP()).trimmed();
}

} // namespace

namespace SelectedPanel {

void hookControls(QWidget *root, QSignalMapper *mapper, const QStringList &buttonClasses, bool hideUnderscoreLabels)
{
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // The class name is compared exactly, so a subclass with its own meta-object is not hooked
        // as its base class. For buttons, the casts below rely on buttonClasses naming only
        // classes derived from QAbstractButton.
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        if (cls == QLatin1String("QComboBox")) {
            // currentIndexChanged also fires when code changes the index, so a caller that refills
            // a box must block the mapper meanwhile.
            QObject::connect(static_cast<QComboBox *>(w), QOverload<int>::of(&QComboBox::currentIndexChanged), mapper,
                             QOverload<>::of(&QSignalMapper::map));
        } else if (buttonClasses.contains(cls)) {
            QObject::connect(static_cast<QAbstractButton *>(w), &QAbstractButton::clicked, mapper,
                             QOverload<>::of(&QSignalMapper::map));
        } else {
            if (hideUnderscoreLabels && cls == QLatin1String("QLabel") && w->objectName().startsWith(QLatin1Char('_')))
                w->hide();
            // Skips the mapping below, which is only for controls that were connected.
            continue;
        }
        // With the control mapped to itself, mappedWidget hands the slot the very control that was
        // used.
        mapper->setMapping(w, w);
    }
}

QStringList readCommands(QWidget *root, const PanelContext &context, const QStringList &prefixes)
{
    QStringList commands;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        bool named = false;
        // One matching prefix is enough: "comboboxInput" passes with "combobox". The comparison is
        // case-sensitive.
        for (const QString &prefix : prefixes)
            named = named || name.startsWith(prefix);
        if (!named)
            continue;
        const QString command = PanelCommands::readCommand(keyOfControl(context, name));
        if (!command.isEmpty())
            commands << command;
    }
    return commands;
}

void sendReads(const PanelContext &context, const QString &consoleLine, const QString &batchName,
               const QStringList &commands)
{
    qDebug().noquote() << consoleLine << commands;
    // Comes before the address check, so the console shows the line even when no projector is
    // selected.
    context.console->displayLogMessage(consoleLine + QStringLiteral("@") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    const QString ip = context.registry->activeIP();
    if (ip.isEmpty())
        return;
    // The status line gets the same list as the sender, before sending starts. An empty list is
    // passed on too.
    context.statusLine->showStatusBar(batchName, commands);
    context.sender->sendMyTcpCmds(QTime::currentTime(), ip, commands, context.sender->configuredPort());
}

void sendChoice(const PanelContext &context, QComboBox *box)
{
    qDebug().noquote() << box->objectName() << box->currentText();
    if (context.registry->connectedIPs().isEmpty())
        return;
    // Without a key for the selected projector there is no command to send.
    const QString command = PanelCommands::setCommand(keyOfControl(context, box->objectName()), box->currentIndex());
    if (!command.isEmpty())
        context.sender->sendMyTcpCmd(context.registry->activeIP(), command, context.sender->configuredPort());
}

void refreshComboBoxes(QWidget *root, const PanelContext &panel, const char *context,
                       const std::function<void(QComboBox *)> &after)
{
    // Choices and value both of the selected projector, the one the panel shows.
    const QString ip = panel.registry->activeIP();
    for (QWidget *w : root->findChildren<QWidget *>()) {
        auto *box = qobject_cast<QComboBox *>(w);
        // The name must start with "combobox" in lower case; a box named otherwise is hooked by
        // hookControls but never refilled here.
        if (!box || !w->objectName().startsWith(QLatin1String("combobox")))
            continue;
        panel.registry->catalogue().refreshComboBoxForProjector(ip, context, box, keyOfControl(panel, w->objectName()));
        // An empty function is allowed; InputWidget passes nullptr.
        if (after)
            after(box);
    }
}

} // namespace SelectedPanel
