// The console command file reader (quoted fields).
#include "../FuzzSupport.h"

#include "catalogue/cataloguecsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    Catalogue::QuotedCsvReader reader;
    const QByteArray bytes = fuzz::bytes(data, size);
    reader.parse(bytes);
    const Catalogue::CsvRows rows = reader.takeRows();
    int cells = 0;
    for (const QStringList &row : rows) {
        cells += row.size();
        for (const QString &cell : row)
            FUZZ_CHECK(!cell.contains(QLatin1Char('\r')));
    }
    // Every cell but the first of a row ends at a separator of the input.
    FUZZ_CHECK(cells <= bytes.size() + 1);
    return 0;
}
