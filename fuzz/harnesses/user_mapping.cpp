// The "User Mappings" record: whatever the file holds, the writers either
// leave it byte for byte (no JSON object in it) or leave a JSON object whose
// entry of the address holds what was written; the restore steps read it
// without harm.
#include "../FuzzSupport.h"

#include "edgeblend/FileUtil.h"
#include "edgeblend/UserMappingRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QString record = fuzz::scratchDir() + QStringLiteral("/UserMapping.json");
    const QString bias = fuzz::scratchDir() + QStringLiteral("/bias.bin");
    const QString target = fuzz::scratchDir() + QStringLiteral("/restored.bin");
    const QByteArray input = fuzz::bytes(data, size);
    FUZZ_CHECK(fuzz::writeFile(record, input));
    FUZZ_CHECK(fuzz::writeFile(bias, "bias picture"));
    const UserMappingRecord mappings(record, fuzz::scratchDir() + QStringLiteral("/Show.bdk"));
    const QString ip = QStringLiteral("10.0.0.7");
    mappings.restoreGain(ip, target);
    mappings.restoreBias(ip, target);
    const bool wasObject = QJsonDocument::fromJson(input).isObject();
    mappings.saveBlendBiasXferFile(ip, bias);
    const QByteArray after = fuzz::readFile(record);
    if (!wasObject) {
        FUZZ_CHECK(after == input);
        return 0;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(after);
    FUZZ_CHECK(doc.isObject());
    bool found = false;
    for (const QJsonValue &entry : doc.object().value(QStringLiteral("User Mappings")).toArray()) {
        const QJsonObject e = entry.toObject();
        if (e.value(QStringLiteral("IP")).toString() != ip)
            continue;
        const QString stored = e.value(QStringLiteral("Blend Bias")).toObject().value(QStringLiteral("Transfer"))
                                   .toObject().value(QStringLiteral("Data")).toString();
        found = stored == QString::fromLatin1(QByteArray("bias picture").toBase64());
        break;
    }
    FUZZ_CHECK(found);
    FUZZ_CHECK(mappings.restoreBias(ip, target));
    FUZZ_CHECK(fuzz::readFile(target) == "bias picture");
    return 0;
}
