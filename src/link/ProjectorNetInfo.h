#pragma once

#include <QString>

// What the program knows of a projector's network identity.
struct ProjectorNetInfo
{
    QString lead;   // leading text (name or group) of the record
    QString ip;
    int port = 0;   // TCP command port; 0 when unknown
    QString model;
    QString serial;
};
