#pragma once

#include <QString>
#include <QStringList>

// The address range the search dialog offers first, free of widgets.
struct SearchRange
{
    QString first;
    QString last;
};

namespace SearchRanges {

// `base` is the local address the search starts from (`fallback` when it
// is no IPv4 address). Of `known` (the projectors of the group the search
// was asked for), those that share the base's first two octets give the
// smallest range that holds them all; when none does, the range is the
// base's whole /24 network, .1 to .254.
SearchRange preset(const QString &base, const QStringList &known, const QString &fallback);

// A dotted IPv4 address of exactly four decimal parts.
bool isIPv4(const QString &text);

} // namespace SearchRanges
