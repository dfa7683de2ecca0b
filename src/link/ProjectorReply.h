#pragma once

#include <QString>

// One reply line of a projector, taken apart the same way by every sequence
// that waits for the answer to a command it sent.
//
// Replies name the command key after a head that depends on how the command
// was sent: "OP KEY = VALUE" for "op " lines, "ack KEY = VALUE" for "*" lines
// and "ack ADDRESS.KEY = VALUE" for "&ADDRESS." lines; refusals read
// "nack KEY = VALUE", "nack" or "Unknown Command ...".
struct ProjectorReply
{
    QString key;           // command key the reply names, simplified; empty when none
    QString value;         // text after the first "=", simplified; empty without one
    bool hasValue = false; // the line has an "="
    bool refused = false;  // a "nack" head
    bool unknownCommand = false; // the line begins with "Unknown Command"

    // The projector answered the command key `op` (compared without case).
    bool names(const QString &op) const
    {
        return !key.isEmpty() && !op.isEmpty() && key.compare(op, Qt::CaseInsensitive) == 0;
    }
};

// A reply weighed against the command it is expected to answer.
struct ReplyCheck
{
    ProjectorReply reply;
    // The reply answers the awaited command: it names the command's key, or
    // it is a refusal that names none ("nack", "Unknown Command"), which on
    // a connection of its own answers whatever was sent on it.
    bool matches = false;
    // A refusal: "nack", "Unknown Command" or the value "NA".
    bool failed = false;
    bool accepted() const { return matches && !failed; }
};

namespace ProjectorReplies {

// Takes a reply apart. `leading` is the prefix the command went out with
// ("op ", "*" or "&ADDRESS."): under "&" the key is what follows "ADDRESS."
// in the head (the address being the text between "&" and the final "."),
// and an "ack" head naming another address names no key; after an "op "
// line an "ack" head names no key either.
ProjectorReply parse(const QString &reply, const QString &leading);

// The address of a projector's file service as an address query answers it:
// the value when it is a dotted IPv4 address other than 0.0.0.0, in its
// usual form; empty otherwise (then nothing may be transferred).
QString transferAddress(const QString &value);

// The key a command line awaits an answer for: the text after its leading
// ("op ", "*" or "&ADDRESS.") up to "=" or "?", or the whole rest for an
// action ("op warp.reset" -> "warp.reset"); simplified.
QString awaitedKey(const QString &command, const QString &leading = QStringLiteral("op "));

// Weighs a reply against the awaited key. The reply's key is the text after
// its head ("OP ", "ack ", ...) up to "=", or the whole line when it has no
// "=" (the answer to an action, "OP WARP.RESET"). An empty awaited key
// matches any reply that names a key.
ReplyCheck check(const QString &reply, const QString &awaitedKey, const QString &leading = QStringLiteral("op "));

} // namespace ProjectorReplies
