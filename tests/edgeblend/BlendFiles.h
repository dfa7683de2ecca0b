#pragma once
// Files for the blend-file tests: whole files in and out, and a well-formed
// gain file whose pixels come from a formula (a seed makes another one).
#include "edgeblend/DbfFile.h"
#include "edgeblend/EdgeBlendRules.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray gainFile(int width, int rows, int seed = 0)
{
    QImage picture(width, rows, QImage::Format_RGB30);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            const quint32 v = quint32((x * 7 + y * 3 + seed) % 1024);
            reinterpret_cast<quint32 *>(picture.scanLine(y))[x] = 0xC0000000u | v | v << 10 | v << 20;
        }
    return DbfFile::pack(EdgeBlend::splitTenBitImage(picture));
}
