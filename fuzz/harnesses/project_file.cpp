// The project file: the check every read goes through, the readers, and a
// save into the file, which must keep it readable.
#include "../FuzzSupport.h"

#include "common/globals.h"
#include "project/Project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString path = fuzz::scratchDir() + QStringLiteral("/fuzz.bdk");
    projectFile = path;
    dataDir = fuzz::scratchDir();
    FUZZ_CHECK(fuzz::writeFile(path, bytes));
    const bool wellFormed = Project::checkDocument(bytes);

    const QString ip = QStringLiteral("10.0.0.1");
    Project::loadAllAdjustSettings(path, ip);
    Project::loadAdjustSettings(ip, {QStringLiteral("Brightness")});
    Project::loadCustomWarpSlot(ip);
    Project::loadMaskingProject(ip, QStringLiteral("CurrSlot"));
    Project::loadMaskingSlotJson(ip, QStringLiteral("1"), QStringLiteral("Points"));
    Project::loadDownloadedFlag(ip);

    const bool saved = Project::saveAdjustSettings(ip, {{QStringLiteral("Picture"), QStringLiteral("Brightness"),
                                                         QStringLiteral("42")}});
    if (!saved) {
        // Refused: the file is as it was.
        FUZZ_CHECK(fuzz::readFile(path) == bytes);
        return 0;
    }
    FUZZ_CHECK(wellFormed);
    FUZZ_CHECK(Project::checkDocument(fuzz::readFile(path)));
    // A record of its own reads back what was saved. (In a hand-made file
    // with several records or items of the name, reads take the first one
    // found, which need not be the one written.)
    if (!bytes.contains("Adjust") && !bytes.contains("Brightness")) {
        const QMap<QString, AdjustItem> back = Project::loadAdjustSettings(ip, {QStringLiteral("Brightness")});
        FUZZ_CHECK(back.value(QStringLiteral("Brightness")).value == QLatin1String("42"));
    }
    return 0;
}
