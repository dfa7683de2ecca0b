#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// IPv4 settings as a projector takes them: dotted quads of four octets.
namespace NetworkAddress {

// The text as four octets 0-255 in normal form ("127.000.0.09" gives
// "127.0.0.9"); empty when the text is not exactly four dot-separated
// decimal numbers of one to three digits, each at most 255.
QString normalAddress(const QString &text);

// True for a valid address whose bits are ones from the top followed only
// by zeros (255.255.240.0, 0.0.0.0, 255.255.255.255).
bool isContiguousMask(const QString &text);

// The addresses in the order of their numbers (127.0.0.9 before 127.0.0.10).
QStringList inAddressOrder(const QSet<QString> &addresses);

} // namespace NetworkAddress
