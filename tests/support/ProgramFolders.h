#pragma once

// Points the program-wide folders (app, data, log, configuration) at a fresh
// temporary folder, so that a test's main window never touches the user's
// own files, and resets the state that earlier windows of the run left.
#include "common/globals.h"
#include "mainwindow/StepTrace.h"
#include "masking/MaskingCommon.h"
#include "ShippedCatalogues.h"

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
    maskingCommon() = MaskingCommon();
    StepTrace::clear();
    return true;
}
