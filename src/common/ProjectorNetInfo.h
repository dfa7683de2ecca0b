#pragma once

#include <QMap>
#include <QString>

// One projector address as the command senders and the discovery records see
// it. A default-constructed record (a map lookup of a missing address) has all
// texts empty and port 0.
struct ProjectorNetInfo
{
    QString reserved; // kept empty; nothing reads it
    QString ip;
    int port = 0;     // TCP command port as listed in the projector tree
    QString model;    // from the discovery reply
    QString serial;   // from the discovery reply
};

// Address text -> record, ordered by the address text.
using ProjectorNetMap = QMap<QString, ProjectorNetInfo>;
