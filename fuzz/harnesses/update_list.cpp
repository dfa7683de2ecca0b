// The update server's package list and the plug-in reference files: whatever
// they hold, a check offers only plain file names from https addresses, a
// body passes only when it keeps every listed promise, the setup program of
// a plain package name is a plain name, and the reference maps name files
// of the folder by plain names.
#include "../FuzzSupport.h"

#include "catalogue/modelref.h"
#include "update/UpdateLists.h"

#include <QCryptographicHash>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray input = fuzz::bytes(data, size);
    const QString text = Update::bodyText(input);

    if (const auto files = Update::createUpdateFileList(text)) {
        const QVector<Update::UpdateFileEntry> local = {Update::UpdateFileEntry{
            QStringLiteral("QT-4K750.csv"), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC), QUrl(), {}}};
        const Update::Comparison c = Update::compareFileLists(*files, local);
        FUZZ_CHECK(c.toDownload.size() + c.refused.size() <= files->size());
        for (const Update::UpdateFileEntry &e : c.toDownload) {
            FUZZ_CHECK(Update::isPlainFileName(e.name));
            FUZZ_CHECK(!e.name.contains(QLatin1Char('/')) && !e.name.contains(QLatin1String("..")));
            FUZZ_CHECK(Update::isHttpsUrl(e.url));
            FUZZ_CHECK(e.promise.problem.isEmpty());
            // A body passes only when it keeps what is listed.
            const QByteArray body = input.left(int(size % 64));
            if (Update::bodyProblem(body, e.promise, body.size()).isEmpty()) {
                FUZZ_CHECK(e.promise.size < 0 || e.promise.size == body.size());
                FUZZ_CHECK(e.promise.sha256.isEmpty()
                           || e.promise.sha256 == QCryptographicHash::hash(body, QCryptographicHash::Sha256));
            }
        }
    }

    QVector<Update::UpdatePackage> packages;
    if (Update::parsePackageList(text, &packages) && !packages.isEmpty()) {
        const Update::UpdatePackage &last = packages.last();
        last.isNewerThan(3, 1, 10, 9749);
        if (Update::entryProblem(last.name, last.url, last.promise).isEmpty())
            FUZZ_CHECK(Update::isPlainFileName(Update::setupFileName(last.name)));
    }

    const QString folder = fuzz::scratchDir();
    FUZZ_CHECK(fuzz::writeFile(folder + QStringLiteral("/modelref.json"), input));
    FUZZ_CHECK(fuzz::writeFile(folder + QStringLiteral("/photoref.json"), input));
    for (const QMap<QString, QString> &map : {Catalogue::buildModelRef(folder), Catalogue::buildPhotoRef(folder)}) {
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            FUZZ_CHECK(!it.key().isEmpty() && !it.value().isEmpty());
    }
    return 0;
}
