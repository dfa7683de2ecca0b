#pragma once
// Fake display-layout tools for the tests: small shell scripts that print a
// chosen grid listing and current configuration, fail, or hang.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace FakeLayoutTool {

// Two grids: 1 x 2 outputs (DISPLAY1 at 0,0) and 1 x 1 (DISPLAY3 at 3840,0).
inline QByteArray twoGrids()
{
    return "configureMosaic.exe set rows=1 cols=2 width=1,920 height=1,200 rate=60 out=0,0 out=0,1 "
           "nextgrid rows=1 cols=1 width=1,920 height=1,200 rate=60 out=0,2 ";
}
inline QByteArray twoPositions()
{
    return "grid position x=\"0\" y=\"0\" /> grid position x=\"3840\" y=\"0\" />";
}

// Writes an executable script into `dir` that answers "listconfigcmd" with
// `grids` and "query current" with `positions`, exiting with `code` after
// `sleepSeconds`. Returns its path.
inline QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &grids,
                     const QByteArray &positions = twoPositions(), int code = 0, int sleepSeconds = 0)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n");
    if (sleepSeconds > 0)
        f.write("sleep " + QByteArray::number(sleepSeconds) + "\n");
    f.write("case \"$1\" in\n  listconfigcmd) printf '%s' '" + grids + "' ;;\n  query) printf '%s' '" + positions
            + "' ;;\nesac\nexit " + QByteArray::number(code) + "\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return path;
}

} // namespace FakeLayoutTool
