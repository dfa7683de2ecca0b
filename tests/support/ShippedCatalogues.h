#pragma once
// Copies the catalogue files the build puts beside the program into a test's
// own plug-in folder; true when the default model's file is there.
#include <QDir>
#include <QFile>
#include <QString>

inline bool copyShippedCatalogues(const QString &toDir)
{
    QDir().mkpath(toDir);
    const QDir from(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"));
    for (const QString &name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), toDir + QLatin1Char('/') + name);
    return QFile::exists(toDir + QStringLiteral("/QT-4K750.csv"));
}
