#pragma once
// Project files for the scheduler tests: a root element with the given
// children, the file made the current project, and a canonical text of what
// a file holds (attributes sorted, whitespace between elements dropped), so
// that files compare by content whatever the attribute order.

#include "../support/TestHelpers.h"
#include "common/globals.h"
#include "project/Project.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QString>

namespace ScheduleFixtures {

inline QByteArray projectBytes(const QString &body)
{
    return QByteArray("<?xml version = \"1.0\" encoding = \"UTF-8\"?>\n<Beamdesk version=\"1.0\" date=\"d\">")
           + body.toUtf8() + QByteArray("</Beamdesk>\n");
}

// Writes the file and makes it the current project, as a fresh project:
// changes an earlier case could not write to the same path are given up.
inline bool useProject(const QString &path, const QByteArray &bytes)
{
    Project::discardUnsavedChanges(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    projectFile = path;
    return true;
}

inline void canonical(const QDomNode &node, QString &out)
{
    if (node.isText()) {
        out += node.nodeValue();
        return;
    }
    if (!node.isElement())
        return;
    const QDomElement e = node.toElement();
    QMap<QString, QString> attributes;
    const QDomNamedNodeMap map = e.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes.insert(map.item(i).nodeName(), map.item(i).nodeValue());
    out += QLatin1Char('<') + e.tagName();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        out += QStringLiteral(" %1=\"%2\"").arg(it.key(), it.value());
    out += QLatin1Char('>');
    for (QDomNode c = e.firstChild(); !c.isNull(); c = c.nextSibling())
        canonical(c, out);
    out += QStringLiteral("</") + e.tagName() + QLatin1Char('>');
}

// The children of the root element in canonical text ("" when unreadable).
inline QString body(const QByteArray &bytes)
{
    QDomDocument doc;
    if (!doc.setContent(bytes))
        return QStringLiteral("<unreadable>");
    QString out;
    for (QDomNode c = doc.documentElement().firstChild(); !c.isNull(); c = c.nextSibling())
        canonical(c, out);
    return out;
}

// A task as addSchedule writes it.
inline QString task(int id, const QString &enable, int task, int freq, const QString &content,
                    const QString &start = QStringLiteral("2024/05/01 00:30:00"), const QString &lastRun = QString())
{
    QString s = QStringLiteral("<Schedule Id=\"%1\"><Enable>%2</Enable><Task>%3</Task><Freq>%4</Freq>"
                               "<Content>%5</Content><StartDateTime>%6</StartDateTime>")
                    .arg(id)
                    .arg(enable)
                    .arg(task)
                    .arg(freq)
                    .arg(content, start);
    if (!lastRun.isNull())
        s += QStringLiteral("<LastRunTime>%1</LastRunTime>").arg(lastRun);
    return s + QStringLiteral("</Schedule>");
}

} // namespace ScheduleFixtures
