/*
 * Takes projector reply lines apart and decides whether one answers a given command. awaitedKey()
 * reduces a command line to its key, and check() compares that key with what parse() finds in the
 * reply. Nothing is kept between calls, so the caller must pass the leading the command was sent
 * with, as it decides which heads name a key.
 */
#include "link/ProjectorReply.h"

#include <QHostAddress>

namespace ProjectorReplies {

ProjectorReply parse(const QString &reply, const QString &leading)
{
    ProjectorReply r;
    const int eq = reply.indexOf(QLatin1Char('='));
    const QString head = (eq >= 0 ? reply.left(eq) : reply).simplified();
    r.hasValue = eq >= 0;
    if (r.hasValue) {
        // The value stops at a second "=", so "OP A = 1 = 2" yields "1".
        const int next = reply.indexOf(QLatin1Char('='), eq + 1);
        r.value = reply.mid(eq + 1, next < 0 ? -1 : next - eq - 1).simplified();
    }
    if (head.startsWith(QLatin1String("Unknown Command"))) {
        r.unknownCommand = true;
        return r;
    }
    // The blank in the prefix keeps longer words from matching; a bare "nack", its blank lost to
    // simplified(), still matches with an empty rest.
    auto after = [&head](const char *prefix, QString *rest) {
        const QLatin1String p(prefix);
        if (head.compare(QString(p).trimmed(), Qt::CaseInsensitive) == 0) {
            rest->clear();
            return true;
        }
        if (!head.startsWith(p, Qt::CaseInsensitive))
            return false;
        *rest = head.mid(p.size()).trimmed();
        return true;
    };
    QString rest;
    if (after("nack ", &rest)) {
        r.refused = true;
        r.key = rest;
        return r;
    }
    if (after("OP ", &rest)) {
        r.key = rest;
        return r;
    }
    if (!after("ack ", &rest))
        return r;
    const QString lead = leading.trimmed();
    if (lead == QLatin1String("*")) {
        r.key = rest;
        return r;
    }
    if (lead.startsWith(QLatin1Char('&'))) {
        if (!lead.endsWith(QLatin1Char('.')) || lead.size() < 3)
            return r;
        const QString address = lead.mid(1, lead.size() - 2);
        if (rest.startsWith(QLatin1Char('&')))
            rest = rest.mid(1);
        // Comparing with the dot included keeps address "1" from accepting "12.KEY".
        if (rest.startsWith(address + QLatin1Char('.')))
            r.key = rest.mid(address.size() + 1).trimmed();
        return r;
    }
    // An "op " line is answered "OP ...": an "ack" names nothing of it.
    return r;
}

QString transferAddress(const QString &value)
{
    const QString v = value.trimmed();
    QHostAddress address;
    // QHostAddress also accepts short forms such as "10.1", hence the separate count of dots.
    if (v.count(QLatin1Char('.')) != 3 || !address.setAddress(v)
        || address.protocol() != QAbstractSocket::IPv4Protocol || address.toIPv4Address() == 0)
        return QString();
    return address.toString();
}

QString awaitedKey(const QString &command, const QString &leading)
{
    QString rest = command.trimmed();
    const QString lead = leading.trimmed();
    if (rest.startsWith(QLatin1String("op "), Qt::CaseInsensitive))
        rest = rest.mid(3);
    else if (!lead.isEmpty() && lead.compare(QLatin1String("op"), Qt::CaseInsensitive) != 0 && rest.startsWith(lead))
        rest = rest.mid(lead.size());
    else if (rest.startsWith(QLatin1Char('*')))
        rest = rest.mid(1);
    // The earlier of "=" and "?" ends the key: "op status ?" gives "status".
    int end = rest.size();
    for (QChar c : {QLatin1Char('='), QLatin1Char('?')}) {
        const int at = rest.indexOf(c);
        if (at >= 0 && at < end)
            end = at;
    }
    return rest.left(end).simplified();
}

ReplyCheck check(const QString &reply, const QString &awaited, const QString &leading)
{
    ReplyCheck c;
    c.reply = parse(reply, leading);
    const ProjectorReply &r = c.reply;
    if (r.unknownCommand) {
        c.matches = c.failed = true;
        return c;
    }
    if (r.refused) {
        c.failed = true;
        // A refusal naming another key is marked failed but does not match.
        c.matches = r.key.isEmpty() || awaited.isEmpty() || r.names(awaited);
        return c;
    }
    if (r.key.isEmpty())
        return c;
    c.matches = awaited.isEmpty() || r.names(awaited);
    // This is set even when the key differs, so failed alone does not concern the awaited command.
    c.failed = r.hasValue && r.value == QLatin1String("NA");
    return c;
}

} // namespace ProjectorReplies
