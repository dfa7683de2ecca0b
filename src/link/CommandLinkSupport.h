#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Services the main window's command senders and power operations need from
// parts of the program that are built elsewhere (command catalogue, projector
// tree, scheduler, settings panels, message box). Each hook has a minimal
// default; the owners of those parts set the real ones.
struct CommandLinkHooks
{
    // Command key of a catalogue function for one projector ("" when none).
    std::function<QString(const QString &funcName, const QString &ip)> cmdName2opByIP;
    // Value labels of a command key for one projector (index = value).
    std::function<QStringList(const QString &key, const QString &ip)> valueLabelsByIP;
    // Every reply of a connection the main window opened.
    std::function<void(const QString &ip, const QString &reply)> cmdResult;
    // Ok/Cancel question; true for Ok.
    std::function<bool(const QString &title, const QString &text)> confirm;
    // True when the group has schedules and at least one of them is enabled.
    std::function<bool(const QString &group)> groupHasEnabledSchedule;
    // Projector tree: the addresses of the current group, of a named group,
    // and the first-column text of the current item.
    std::function<QStringList()> currentGroupIPs;
    std::function<QStringList(const QString &group)> groupIPs;
    std::function<QString()> currentTreeItemText;
    // Common settings panel: enable or disable its signal controls.
    std::function<void(bool)> setSignalControlsEnabled;
    // Makes the current task panel read its values again from a projector.
    std::function<void(const QString &ip)> refreshTaskPanel;
};

// When the main window re-checks projectors after a power command (ms after
// the command), and its short follow-up pauses.
struct PowerCheckSchedule
{
    QList<int> onByIP{3000, 15000, 30000, 45000};
    int onRefreshAfterMs = 1000;
    QList<int> offByIP{3000, 15000, 31000, 47000, 93000, 139000};
    int offRefreshAfterMs = 500;
    QList<int> onAll{3000, 15000, 30000, 45000};
    QList<int> offAll{3000, 15000, 30000, 45000, 90000, 135000};
    int powerDelayMs = 300;    // wait before a power command
    int followUpMs = 300;      // status re-query and state reset after a time-out
};

namespace CommandLink {

// Input names compared in normal form: trimmed, lower case, without blanks
// and hyphens. A label whose normal form is "displayport" stands for
// "displayport1"; the requested name is taken as it is.
QString inputNormalForm(const QString &name);
int findInputLabel(const QStringList &labels, const QString &requested);

// The address of a time-out text ("... TargetIP:<address> Cmd:...").
QString timeoutTextAddress(const QString &text);
// The address a batch-end text begins with ("<address>>\r\n<replies>").
QString batchTextAddress(const QString &text);
// The lines of a projector's error record: header, "<address>>", and every
// non-empty reply line of the batch text after its first line.
QStringList errorRecordLines(const QString &address, const QString &batchText);

} // namespace CommandLink
