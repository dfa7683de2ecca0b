// What the calibration reads from outside: the display-layout tool's grid
// listing and current configuration, the output rectangles of the settings,
// and the projector groups of the projector list.
#include "../FuzzSupport.h"

#include "calibration/CalibrationGroups.h"
#include "calibration/DisplayOutputs.h"
#include "widgets/OperatorScreen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray bytes = fuzz::bytes(data, size);
    // The tool's two answers are cut at the first NUL.
    const int cut = bytes.indexOf('\0');
    const QString grids = QString::fromUtf8(cut >= 0 ? bytes.left(cut) : bytes);
    const QString positions = cut >= 0 ? QString::fromUtf8(bytes.mid(cut + 1)) : QString();

    const DisplayListing listing = DisplayOutputs::parseToolListing(grids, positions);
    FUZZ_CHECK(listing.rows.size() == grids.count(QStringLiteral("nextgrid")) + 1);
    FUZZ_CHECK(listing.fromTool && listing.toolAvailable);
    for (const DisplayRow &row : listing.rows)
        FUZZ_CHECK(row.display.isEmpty() || row.display.startsWith(QLatin1String("DISPLAY")));
    FUZZ_CHECK(listing.spanning || listing.gridSize <= 1);

    if (const auto outputs = OperatorScreen::parseOutputs(grids)) {
        FUZZ_CHECK(!outputs->isEmpty());
        for (const QRect &r : *outputs)
            FUZZ_CHECK(r.width() > 0 && r.height() > 0);
        FUZZ_CHECK(DisplayOutputs::screenListing(*outputs).rows.size() == outputs->size());
        // The operator's area never reaches over a named output.
        const QRect screen(0, 0, 5760, 2400);
        const QRect free = OperatorScreen::freeArea(screen, *outputs);
        FUZZ_CHECK(free.isEmpty() || screen.contains(free));
        for (const QRect &r : *outputs)
            FUZZ_CHECK(!free.intersects(r));
    }

    for (const CalibrationGroup &g : CalibrationGroups::parse(bytes)) {
        FUZZ_CHECK(!g.name.isEmpty());
        for (const QString &address : g.addresses)
            FUZZ_CHECK(!address.contains(QLatin1Char(',')) && !address.contains(QLatin1Char('\n')));
        const QString tag = CalibrationGroups::groupTag(g.addresses);
        FUZZ_CHECK(!tag.contains(QLatin1Char('.')));
    }
    return 0;
}
