#pragma once
// A wall of six projectors of three models in one group of 3 x 2, one of
// them in standby and one in error, for the programs that follow a day's
// work on one projector of it: the simulator's printout of every other
// projector is read for lines that set something.
#include "UserPath.h"

#include <QMap>
#include <QRegularExpression>

namespace UserPath {

namespace Wall {

// The addresses, left to right, top row first.
inline QStringList addresses()
{
    QStringList ips;
    for (int n = 2; n <= 7; ++n)
        ips << QStringLiteral("127.0.0.%1").arg(n);
    return ips;
}

// The simulator's projector entries: .2 to .5 imaging (QL-1080, QL-1080,
// QT-4K750, QW-5300), .6 a QL-1080 in standby, .7 a QW-5300 in error.
// `extra` adds options of one projector (",preset=KEY=VALUE", ...).
inline QStringList projectors(const QMap<QString, QString> &extra = {})
{
    static const char *const models[] = {"QL-1080", "QL-1080", "QT-4K750", "QW-5300", "QL-1080", "QW-5300"};
    static const int states[] = {2, 2, 2, 2, 0, 4};
    QStringList entries;
    const QStringList ips = addresses();
    for (int i = 0; i < ips.size(); ++i)
        entries << QStringLiteral("%1,model=%2,state=%3%4")
                       .arg(ips[i], QLatin1String(models[i]))
                       .arg(states[i])
                       .arg(extra.value(ips[i]));
    return entries;
}

// The projector list the program finds at its first start: one group
// "Wall", three columns, two rows.
inline QByteArray list()
{
    QByteArray csv = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                     "Wall,1,,,3,2\n";
    const QStringList ips = addresses();
    for (int i = 0; i < ips.size(); ++i)
        csv += QStringLiteral(" ,1,%1,PJ%2,%3,%4,7000,\n").arg(ips[i]).arg(i + 1).arg(i % 3).arg(i / 3).toLatin1();
    return csv;
}

// Starts the program on the wall (with TFTP: warps and masks go as files)
// and waits until it has found the projectors that answer.
inline bool start(Session &s, const QMap<QString, QString> &extra = {})
{
    s.simTftp = true;
    return s.start(projectors(extra), list()) && s.waitConnected(addresses().size());
}

// A command line that sets something or starts an action: every line but a
// query ("... ?").
inline bool isWrite(const QString &line)
{
    return !line.isEmpty() && !line.endsWith(QLatin1Char('?'));
}

// The lines that set something an address received, from its `from`-th
// command line on.
inline QStringList writes(Session &s, const QString &ip, int from = 0)
{
    QStringList out;
    for (const QString &line : s.received(ip).mid(from))
        if (isWrite(line))
            out << line;
    return out;
}

// Where each projector's printout stood at mark(); what the projectors not
// named wrote since, as "ADDRESS: line".
class Writes
{
public:
    void mark(Session &s)
    {
        for (const QString &ip : addresses())
            mFrom[ip] = s.received(ip).size();
    }
    QStringList byOthersThan(Session &s, const QStringList &edited) const
    {
        QStringList out;
        for (const QString &ip : addresses()) {
            if (edited.contains(ip))
                continue;
            for (const QString &line : writes(s, ip, mFrom.value(ip)))
                out << ip + QStringLiteral(": ") + line;
        }
        return out;
    }
    QStringList by(Session &s, const QString &ip) const { return writes(s, ip, mFrom.value(ip)); }

private:
    QMap<QString, int> mFrom;
};

} // namespace Wall

} // namespace UserPath
