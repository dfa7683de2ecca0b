#pragma once

#include "common/ProgramDefaults.h"

#include <QString>

// One projector of a saved group, as the projector tree hands it out.
struct ProjectorEntry
{
    QString group;    // name of the group the projector belongs to
    QString ip;       // IPv4 address in dotted form
    QString name;     // name shown in the tree
    int col = -1;     // column of its cell in the group's grid, -1 when not placed
    int row = 0;      // row of that cell
    int port = Defaults::CommandPort;  // TCP port of the command server
    QString model;    // model name (never filled by the tree itself)
};
