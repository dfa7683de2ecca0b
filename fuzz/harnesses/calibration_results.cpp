// A stored calibration result read back (the blending file's four widths,
// the colour file's 24 values): any bytes are read without harm; what is
// taken is exactly `count` numbers, and the blending line written from it
// reads back to the same values.
#include "../FuzzSupport.h"

#include "calibration/CalibrationResults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray bytes = fuzz::bytes(data, size);
    for (const int count : {4, 24}) {
        const CalibrationResults::StoredValues v = CalibrationResults::parseNumbers(bytes, count, count == 24);
        if (!v.ok) {
            FUZZ_CHECK(v.values.isEmpty());
            continue;
        }
        FUZZ_CHECK(v.values.size() == count);
        for (const QString &value : v.values) {
            bool ok = false;
            const int n = value.toInt(&ok);
            FUZZ_CHECK(ok && (count == 24 || n >= 0));
        }
        if (count == 4) {
            const CalibrationResults::StoredValues again =
                CalibrationResults::parseNumbers(CalibrationResults::blendingLine(v.values), 4, false);
            FUZZ_CHECK(again.ok && again.values == v.values);
        }
    }
    return 0;
}
