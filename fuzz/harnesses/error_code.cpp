// The error-code decoder: any text gives "<unit> <index> <kind>" with both
// blanks, and only hex digits count (a sign made "-611" unit -6).
#include "../FuzzSupport.h"

#include "status/ErrorCodeDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString text = ErrorCodeDecoder::decode(code);
    FUZZ_CHECK(text.count(QLatin1Char(' ')) >= 2);
    const ErrorCodeDecoder::Fields f = ErrorCodeDecoder::parse(code);
    // A field is a number of its own hex digits, or -1 when it has others.
    FUZZ_CHECK(f.unit >= -1 && f.unit <= 0xFF);
    FUZZ_CHECK(f.index >= -1 && f.index <= 0xF);
    FUZZ_CHECK(f.kind >= -1 && f.kind <= 0xF);
    return 0;
}
