// The blend gain file: any bytes are read without harm; a file that passes
// the check unpacks to its geometry and packs back to the same bytes but for
// the header's unused bytes.
#include "../FuzzSupport.h"

#include "edgeblend/DbfFile.h"
#include "edgeblend/EdgeBlendRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray bytes = fuzz::bytes(data, size);
    const DbfFile::Check check = DbfFile::check(bytes);
    const QImage image = DbfFile::unpack(bytes);
    FUZZ_CHECK(check.ok == !image.isNull());
    if (!check.ok) {
        FUZZ_CHECK(!check.reason.isEmpty());
        return 0;
    }
    FUZZ_CHECK(image.width() == check.width && image.height() == check.rows);
    const QByteArray again = DbfFile::pack(EdgeBlend::splitTenBitImage(image));
    FUZZ_CHECK(again.size() == bytes.size());
    FUZZ_CHECK(again.mid(DbfFile::HeaderSize) == bytes.mid(DbfFile::HeaderSize));
    FUZZ_CHECK(again.left(13) == bytes.left(13));
    return 0;
}
