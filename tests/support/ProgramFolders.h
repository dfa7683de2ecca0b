#pragma once

// Points the program-wide folders (app, data, log, configuration) at a fresh
// temporary folder, so that a test's main window never touches the user's
// own files, and resets the state that earlier windows of the run left.
#include "common/globals.h"
#include "mainwindow/placeholders/stubtrace.h"
#include "masking/masking_placeholders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

inline bool useTemporaryProgramFolders(const QTemporaryDir &dir)
{
    if (!dir.isValid())
        return false;
    appDir = dir.filePath(QStringLiteral("app"));
    dataDir = dir.filePath(QStringLiteral("data"));
    logDir = dataDir + QStringLiteral("/Log");
    configDir = dir.filePath(QStringLiteral("config"));
    projectDir.clear();
    projectFile.clear();
    for (const QString &d : {appDir, dataDir, logDir, configDir})
        QDir().mkpath(d);
    maskAlignWarpOn = false;
    maskSingleModeOn = false;
    StubTrace::clear();
    return true;
}

// The catalogues the build puts beside the program, copied into a test's own
// plug-in folder; true when the default model's file is there.
inline bool copyShippedCatalogues(const QString &toDir)
{
    QDir().mkpath(toDir);
    const QDir from(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"));
    for (const QString &name : from.entryList(QDir::Files))
        if (!QFile::copy(from.filePath(name), toDir + QLatin1Char('/') + name))
            return false;
    return QFile::exists(toDir + QStringLiteral("/QT-4K750.csv"));
}
