// The per-projector catalogue reader.
#include "../FuzzSupport.h"

#include "catalogue/cataloguecsv.h"

// Runs the raw input through the line parser and checks only the rows, not the collected problems.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    QStringList problems;
    const QByteArray bytes = fuzz::bytes(data, size);
    const Catalogue::CsvRows rows = Catalogue::parseCatalogueLines(bytes, &problems);
    // "a\nb" has one line feed and may give two rows, hence the extra one.
    FUZZ_CHECK(rows.size() <= bytes.count('\n') + 1);
    for (const QStringList &row : rows) {
        // Comes first because at(1) below needs a second cell.
        FUZZ_CHECK(row.size() >= 2);
        FUZZ_CHECK(!row.first().isEmpty());
        FUZZ_CHECK(!row.first().startsWith(QLatin1Char('~')) && !row.at(1).startsWith(QLatin1Char('~')));
    }
    return 0;
}
