#pragma once

// Unpacking a downloaded ZIP archive only when none of its entries could
// land outside the target folder (no absolute path, no "..", no link) and
// what it unpacks to fits on the disk.

#include <QString>
#include <QStringList>

namespace SafeArchive {

// Why the archive at `path` may not be unpacked; empty when it may.
// `unpackedSize` receives the sum of the sizes its entries declare.
QString problem(const QString &path, qint64 *unpackedSize = nullptr);

// Unpacks the archive into `folder` after the check, and only when what it
// declares fits in the free space there; the unpacked files, or an empty
// list with `error` set.
QStringList extract(const QString &path, const QString &folder, QString *error);

// A new, empty folder beside the archive named after it ("Setup_3.2.0" for
// "Setup_3.2.0.zip", then "Setup_3.2.0-2", ...); empty when none can be made.
QString makeFreshFolder(const QString &parent, const QString &archiveName);

} // namespace SafeArchive
