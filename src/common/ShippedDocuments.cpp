/*
 * Builds the paths of the documents in the doc folder and opens one through openDesktopUrl(),
 * turning each failure into a translated sentence.
 */
#include "common/ShippedDocuments.h"

#include "common/DesktopUrl.h"
#include "common/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace ShippedDocuments {

namespace {

QString docFolder()
{
    // An empty appDir gives way to the folder Qt reports for the executable.
    const QString base = appDir.isEmpty() ? QCoreApplication::applicationDirPath() : appDir;
    return base + QStringLiteral("/doc");
}

} // namespace

QString userGuidePath()
{
    return docFolder() + QStringLiteral("/Beamdesk-User-Guide.html");
}

QString releaseNotesPath()
{
    return docFolder() + QStringLiteral("/_Release_Notes.html");
}

QString open(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Tested first so that a missing file gets a message of its own; a folder at that path counts
    // as missing too.
    if (!QFileInfo(path).isFile())
        return QCoreApplication::translate("ShippedDocuments", "The document %1 is missing.").arg(shown);
    if (!openDesktopUrl(QUrl::fromLocalFile(path)))
        return QCoreApplication::translate("ShippedDocuments", "No program on this computer can show %1.").arg(shown);
    return QString();
}

} // namespace ShippedDocuments
