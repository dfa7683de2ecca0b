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

    // What another projector holds must read the same after the save.
    const QString other = QStringLiteral("10.0.0.2");
    const QList<AdjustItem> otherBefore = Project::loadAllAdjustSettings(path, other);

    const bool saved = Project::saveAdjustSettings(ip, {{QStringLiteral("Picture"), QStringLiteral("Brightness"),
                                                         QStringLiteral("42")}});
    if (!saved) {
        // Refused: the file is as it was.
        FUZZ_CHECK(fuzz::readFile(path) == bytes);
        return 0;
    }
    FUZZ_CHECK(wellFormed);
    FUZZ_CHECK(Project::checkDocument(fuzz::readFile(path)));
    const QList<AdjustItem> otherAfter = Project::loadAllAdjustSettings(path, other);
    FUZZ_CHECK(otherAfter.size() == otherBefore.size());
    for (int i = 0; i < otherBefore.size(); ++i) {
        FUZZ_CHECK(otherAfter.at(i).category == otherBefore.at(i).category);
        FUZZ_CHECK(otherAfter.at(i).item == otherBefore.at(i).item);
        FUZZ_CHECK(otherAfter.at(i).value == otherBefore.at(i).value);
    }
    // A stored memory is always one the projector has.
    FUZZ_CHECK(Project::loadCustomWarpSlot(ip) >= 0 && Project::loadCustomWarpSlot(ip) <= 2);
    // A record of its own reads back what was saved. (In a hand-made file
    // with several records or items of the name, reads take the first one
    // found, which need not be the one written.)
    if (!bytes.contains("Adjust") && !bytes.contains("Brightness")) {
        const QMap<QString, AdjustItem> back = Project::loadAdjustSettings(ip, {QStringLiteral("Brightness")});
        FUZZ_CHECK(back.value(QStringLiteral("Brightness")).value == QLatin1String("42"));
    }
    return 0;
}
