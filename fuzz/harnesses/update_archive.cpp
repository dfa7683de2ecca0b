// A downloaded setup archive: whatever its bytes, unpacking either refuses
// it and leaves the target folder empty, or puts every file inside the
// target folder, none of them a link, and nothing anywhere beside it.
#include "../FuzzSupport.h"

#include "update/SafeArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Every entry below `folder`, links included, as absolute paths.
QStringList everything(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    // The archive and the target share a parent that holds nothing else, so
    // that anything landing beside the target shows up.
    const QString root = fuzz::scratchDir() + QStringLiteral("/archive");
    QDir(root).removeRecursively();
    FUZZ_CHECK(QDir().mkpath(root + QStringLiteral("/box")));
    const QString archive = root + QStringLiteral("/box/Setup.zip");
    FUZZ_CHECK(fuzz::writeFile(archive, fuzz::bytes(data, size)));

    const QString target = SafeArchive::makeFreshFolder(root + QStringLiteral("/box"), QStringLiteral("Setup.zip"));
    FUZZ_CHECK(!target.isEmpty() && QFileInfo(target).isDir());
    QString error;
    const QStringList files = SafeArchive::extract(archive, target, &error);
    if (files.isEmpty()) {
        FUZZ_CHECK(!error.isEmpty());
    } else {
        const QString inside = QFileInfo(target).canonicalFilePath() + QLatin1Char('/');
        for (const QString &path : everything(target)) {
            const QFileInfo info(path);
            FUZZ_CHECK(!info.isSymLink());
            FUZZ_CHECK(info.canonicalFilePath().startsWith(inside));
        }
    }
    // Beside the target only the archive itself.
    const QStringList beside = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    FUZZ_CHECK(beside == QStringList{QStringLiteral("box")});
    const QStringList inBox =
        QDir(root + QStringLiteral("/box")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    FUZZ_CHECK(inBox.size() == 2 && inBox.contains(QStringLiteral("Setup.zip")));
    return 0;
}
