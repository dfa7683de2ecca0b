#pragma once

#include <QHostAddress>
#include <QMap>
#include <QString>
#include <QStringList>

// The items of one discovery reply ("ip=…;model=…;serial=…;mac=…;version=…"
// and a 7-character power item).
struct UdpReply
{
    QStringList parts;   // the text split at ";" (empty parts dropped)
    QString ip;
    QString model;
    QString serial;
    QString mac;
    QString version;
    QString power;       // last character of the power item, or empty
};

namespace Discovery {

// The four probe bytes "?ZZ?".
QByteArray probePayload();

// Longest datagram taken as a reply; a reply is one short line of items.
constexpr int MaxReplyBytes = 1024;

// The cheap first look at a datagram, before any text is made of it: a reply
// is at most MaxReplyBytes long (up to a NUL, where the text ends) and holds
// both an "ip=" and a "mac=" item. Anything else is no reply and costs no
// further work.
bool isPlausibleReply(const QByteArray &datagram);

// Splits and reads a reply text (the receiver's "UDP:" prefix included) by the
// item rules: the first of "ip=", "model=", "serial=", "mac=", "version="
// found anywhere in a part decides; the value is the text between the part's
// first and second "=" trimmed; a later part wins; a part without key of
// exactly 7 characters is the power item. "RW640N" is reported as "RW640".
UdpReply parseUdpReply(const QString &text);

// A reply is taken only when "ip=" is a valid IPv4 address equal to the
// datagram's sender and "mac=" is not empty. *why explains a refusal.
bool acceptUdpReply(const UdpReply &reply, const QHostAddress &sender, QString *why = nullptr);

// A model name that may name a catalogue file: not empty and without "/", "\"
// or "..". Other models are kept out of the tree and the catalogue.
bool isPlainModelName(const QString &model);

// Text that may reach a comma-separated file: "," CR and LF removed.
QString fileSafeText(const QString &text);

} // namespace Discovery
