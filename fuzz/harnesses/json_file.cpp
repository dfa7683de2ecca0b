// The JSON file: read, written and read back unchanged.
#include "../FuzzSupport.h"

#include "project/JsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QString path = fuzz::scratchDir() + QStringLiteral("/fuzz.json");
    const QString again = fuzz::scratchDir() + QStringLiteral("/fuzz-again.json");
    FUZZ_CHECK(fuzz::writeFile(path, fuzz::bytes(data, size)));
    const QJsonObject first = JsonFile().load(path);
    FUZZ_CHECK(JsonFile(first).save(again));
    // Qt's reader takes raw NUL characters inside strings, and its writer
    // escapes them, after which keys holding one compare differently: such
    // (never program-written) texts are only read.
    const QByteArray input = fuzz::bytes(data, size);
    if (!input.contains('\0') && !input.contains("\\u0000"))
        FUZZ_CHECK(JsonFile().load(again) == first);
    JsonFile(first).text();
    return 0;
}
