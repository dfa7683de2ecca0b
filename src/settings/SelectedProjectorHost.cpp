/*
 * Performs the selected-projector steps for panels that reach the program through a
 * SelectedProjectorHost pointer. The host supplies the catalogue lookup, the selected address, the
 * port, the console and status bar output, and the sending itself. Control names are resolved to
 * command keys by keyOfControl, which the read, set and refresh steps all use. The functions store
 * nothing, and they use the host without a null check, so callers must pass a valid one.
 */
#include "SelectedProjectorHost.h"

#include "catalogue/CatalogueLookup.h"
#include "panelcycle/PanelCommands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QSignalMapper>
#include <QWidget>

namespace {

// The command key of a control's function for the selected projector ("" when
// the caption table names no function for it or the projector has no key).
QString keyOfControl(const SelectedProjectorHost *host, const QString &objectName)
{
    // An object name leads to a function first and only then to a key, because the key depends on
    // the selected projector while the function does not.
    const QString function = PanelCommands::functionName(host->lookup().functionOfObject(objectName));
    return function.isEmpty() ? QString() : host->lookup().cmdName2opByIP(function, host->selectedIP()).trimmed();
}

} // namespace

namespace SelectedPanel {

void hookControls(QWidget *root, QSignalMapper *mapper, const QStringList &buttonClasses, bool hideUnderscoreLabels)
{
    // findChildren searches the whole tree below root, so controls nested in group boxes or tool
    // box pages are found as well.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        // Only an exact "QComboBox" gets here, which is what makes the static_cast valid.
        if (cls == QLatin1String("QComboBox")) {
            QObject::connect(static_cast<QComboBox *>(w), QOverload<int>::of(&QComboBox::currentIndexChanged), mapper,
                             QOverload<>::of(&QSignalMapper::map));
        } else if (buttonClasses.contains(cls)) {
            QObject::connect(static_cast<QAbstractButton *>(w), &QAbstractButton::clicked, mapper,
                             QOverload<>::of(&QSignalMapper::map));
        } else {
            // Hiding applies to plain QLabel objects alone; another widget whose name starts with
            // an underscore stays as it is.
            if (hideUnderscoreLabels && cls == QLatin1String("QLabel") && w->objectName().startsWith(QLatin1Char('_')))
                w->hide();
            continue;
        }
        // Without this mapping the mapper would receive the signal but emit nothing for the
        // control.
        mapper->setMapping(w, w);
    }
}

QStringList readCommands(QWidget *root, SelectedProjectorHost *host, const QStringList &prefixes)
{
    QStringList commands;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        bool named = false;
        // The flag only ever turns true, so the order of the prefixes does not matter and an empty
        // prefix list selects nothing.
        for (const QString &prefix : prefixes)
            named = named || name.startsWith(prefix);
        if (!named)
            continue;
        const QString command = PanelCommands::readCommand(keyOfControl(host, name));
        // Controls without a command are left out, so the list can be shorter than the number of
        // matching controls.
        if (!command.isEmpty())
            commands << command;
    }
    return commands;
}

void sendReads(SelectedProjectorHost *host, const QString &consoleLine, const QString &batchName,
               const QStringList &commands)
{
    qDebug().noquote() << consoleLine << commands;
    host->displayLogMessage(consoleLine + QStringLiteral("@") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    const QString ip = host->selectedIP();
    // With nothing selected, neither a status bar batch is begun nor a command sent.
    if (ip.isEmpty())
        return;
    host->showStatusBar(batchName, commands);
    host->sendMyTcpCmds(QTime::currentTime(), ip, commands, host->configuredTcpPort());
}

void sendChoice(SelectedProjectorHost *host, QComboBox *box)
{
    qDebug().noquote() << box->objectName() << box->currentText();
    // The choice is dropped, not queued, when no projector is connected; the box keeps showing it
    // until the next refresh.
    if (!host->hasConnectedProjector())
        return;
    // Without a key for the selected projector there is no command to send.
    const QString command = PanelCommands::setCommand(keyOfControl(host, box->objectName()), box->currentIndex());
    if (!command.isEmpty())
        host->sendMyTcpCmd(host->selectedIP(), command, host->configuredTcpPort());
}

void refreshComboBoxes(QWidget *root, SelectedProjectorHost *host, const char *context,
                       const std::function<void(QComboBox *)> &after)
{
    // Choices and value both of the selected projector, the one the panel shows.
    const QString ip = host->selectedIP();
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // The cast also accepts subclasses of QComboBox, unlike the exact class test in
        // hookControls.
        auto *box = qobject_cast<QComboBox *>(w);
        if (!box || !w->objectName().startsWith(QLatin1String("combobox")))
            continue;
        // Signals are not blocked here, so a hooked mapper must be silenced by the caller if a
        // refill is not to be taken for a choice.
        host->lookup().refreshComboBoxForProjector(ip, context, box, keyOfControl(host, w->objectName()));
        // Runs after the box is refilled, so the callback sees the new entries; it is skipped when
        // no function is given.
        if (after)
            after(box);
    }
}

} // namespace SelectedPanel
