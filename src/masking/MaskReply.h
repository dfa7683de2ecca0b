#pragma once

// What a projector's reply to one mask transfer line means: a refusal
// ("Unknown Command" at its head, the value "NA", or "nack"), or an
// acknowledgement with its value (the text after the first "=", white space
// simplified). Pure, so that any reply text can be put through it.

#include <QString>

namespace MaskReply {

enum Kind { Ack, UnknownCommand, Refused };

struct Reply
{
    Kind kind = Ack;
    QString value;
};

Reply classify(const QString &reply);

// The service address a reply's value names: four dotted decimal octets in
// normal form, or empty when the value is anything else.
QString serviceAddress(const QString &value);

} // namespace MaskReply
