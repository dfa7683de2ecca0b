#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// When the link re-checks projectors after a power command (ms after the
// command), and its wait before a power command.
struct PowerCheckSchedule
{
    QList<int> onByIP{3000, 15000, 30000, 45000};
    QList<int> offByIP{3000, 15000, 31000, 47000, 93000, 139000};
    QList<int> onAll{3000, 15000, 30000, 45000};
    QList<int> offAll{3000, 15000, 30000, 45000, 90000, 135000};
    int powerDelayMs = 300; // wait before a power command
};

namespace CommandLink {

// Input names compared in normal form: trimmed, lower case, without blanks
// and hyphens. "displayport" stands for "displayport1", in a label and in
// the requested name alike.
QString inputNormalForm(const QString &name);
// The position of the first label naming the requested input, -1 when none
// does.
int findInputLabel(const QStringList &labels, const QString &requested);

// The address of a time-out text ("... TargetIP:<address> Cmd:...").
QString timeoutTextAddress(const QString &text);
// The address a batch-end text begins with ("<address>>\r\n<replies>").
QString batchTextAddress(const QString &text);
// The lines of a projector's error record: header, "<address>>", and every
// non-empty reply line of the batch text after its first line.
QStringList errorRecordLines(const QString &address, const QString &batchText);

} // namespace CommandLink
