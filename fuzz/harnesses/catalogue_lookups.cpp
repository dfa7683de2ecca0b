// A catalogue file loaded as a projector's block, then every lookup run on
// it the way replies and panels do: value conversion, value lists, keys,
// model properties.
#include "../FuzzSupport.h"

#include "catalogue/commandcatalogue.h"


// Turns the input into a one-projector catalogue on disk, loads it and calls the lookups with
// cells taken from the loaded table itself. Most results are thrown away: those calls only have to
// return on whatever text the input put there. The block has to load before any lookup means
// anything, so a refused file ends the run early, and removing the block comes last.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QString plugin = fuzz::scratchDir() + QStringLiteral("/plugin");
    // Static, so the folder is created once per process; only the file inside it is rewritten for
    // each input.
    static const bool made = QDir().mkpath(plugin);
    (void)made;
    // The header line the reader skips, then the input.
    QByteArray file = "Category,Function Name,OP Command,Value,Access,Minimum,Maximum,Labels\n";
    file += fuzz::bytes(data, size);
    FUZZ_CHECK(fuzz::writeFile(plugin + QStringLiteral("/Fuzz.csv"), file));

    CommandCatalogue catalogue;
    // Nothing here creates none.csv, so the outcome is left unchecked.
    catalogue.readConsoleFile(plugin + QStringLiteral("/none.csv"), &catalogue);
    const QString ip = QStringLiteral("10.0.0.1");
    if (!catalogue.loadBlock(ip, QStringLiteral("Fuzz"), plugin, {}))
        return 0;
    CommandTable *table = catalogue.table();
    const int rows = table->rowCount();
    // The cap of 64 rows bounds the time one large input can take.
    for (int r = 0; r < rows && r < 64; ++r) {
        const auto text = [&](int c) { return table->index(r, c).data().toString(); };
        const QString op = text(CommandCatalogue::ColOp);
        const QString name = text(CommandCatalogue::ColFunction);
        // Fixed edge values, including the largest 32-bit int, are mixed with the row's own cells,
        // so input text also arrives as a reply.
        for (const QString &reply : {QStringLiteral("0"), QStringLiteral("1"), text(CommandCatalogue::ColMax),
                                     QStringLiteral("2147483647"), QStringLiteral("-1"), text(7)}) {
            // The loop's reply is const, so each conversion gets its own modifiable copy.
            QString value = reply;
            catalogue.convertCmdResultValue(ip, op, value, QStringLiteral("QL-1080"));
        }
        const QStringList labels = catalogue.itemListByIP(op, CommandCatalogue::ColOp, ip);
        FUZZ_CHECK(labels.size() <= 65536 * rows + 1);
        catalogue.itemListByIP(name, CommandCatalogue::ColFunction, ip);
        catalogue.cmdName2opByIP(name, ip);
        catalogue.cmdName2queryByIP(name, ip);
        catalogue.cmdOp2NameList(op);
    }
    catalogue.modelNameByIP(ip);
    catalogue.dctVersion(ip);
    catalogue.dctType(ip, 3840, 2160);
    catalogue.cmdLeadingByIP(ip);
    catalogue.nativeResolution(ip);
    catalogue.smoothPictureValue(ip);
    catalogue.colorTemperatureList(ip);
    for (char c : {'r', 'g', 'b', 'c', 'm', 'y'}) {
        catalogue.hsgHueOp(ip, c);
        catalogue.hsgWhiteGainOp(ip, c);
    }
    catalogue.removeBlock(ip);
    FUZZ_CHECK(!catalogue.hasBlock(ip));
    return 0;
}
