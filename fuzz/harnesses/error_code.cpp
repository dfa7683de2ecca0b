// The error-code decoder: any text gives "<unit> <index> <kind>" with both
// blanks, and only hex digits count.
#include "../FuzzSupport.h"

#include "status/ErrorCodeDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString text = ErrorCodeDecoder::decode(code);
    FUZZ_CHECK(text.count(QLatin1Char(' ')) >= 2);
    const ErrorCodeDecoder::Fields f = ErrorCodeDecoder::parse(code);
    FUZZ_CHECK(f.unit >= 0 && f.unit <= 0xFF);
    FUZZ_CHECK(f.index >= 0 && f.index <= 0xF);
    FUZZ_CHECK(f.kind >= 0 && f.kind <= 0xF);
    return 0;
}
