// Reply lines of the panels, the settings transfers and the warp memory
// query: keys come without surrounding blanks, values simplified, and an
// answer to the memory query names one of the three memories or none.
#include "../FuzzSupport.h"

#include "customwarp/CustomWarp.h"
#include "panelcycle/PanelCommands.h"
#include "project/SettingsCommands.h"

namespace {

void checkMemory(const QString &answer)
{
    // A refusal leaves the memory as it was.
    CustomWarp::WarpSlot memory = CustomWarp::SlotUser2;
    if (!CustomWarp::memoryOfAnswer(answer, &memory)) {
        FUZZ_CHECK(memory == CustomWarp::SlotUser2);
        memory = CustomWarp::SlotUser1;
        FUZZ_CHECK(!CustomWarp::memoryOfAnswer(answer, &memory) && memory == CustomWarp::SlotUser1);
        return;
    }
    FUZZ_CHECK(memory >= CustomWarp::SlotOff && memory <= CustomWarp::SlotUser2);
    CustomWarp::WarpSlot again = CustomWarp::SlotOff;
    FUZZ_CHECK(CustomWarp::memoryOfAnswer(QString::number(int(memory)), &again) && again == memory);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QStringList lines = QString::fromUtf8(fuzz::bytes(data, size)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const PanelCommands::Reply panel = PanelCommands::parseReply(line);
        FUZZ_CHECK(panel.hasValue == line.contains(QLatin1Char('=')));
        FUZZ_CHECK(panel.key == panel.key.trimmed() && !panel.key.contains(QLatin1Char('\r')));
        FUZZ_CHECK(panel.value == panel.value.simplified());
        if (!panel.hasValue)
            FUZZ_CHECK(panel.key.isEmpty() && panel.value.isEmpty());
        checkMemory(panel.value);

        const SettingsTransfer::Reply transfer = SettingsTransfer::parseReply(line);
        FUZZ_CHECK(transfer.hasEquals == line.contains(QLatin1Char('=')));
        if (transfer.isValue) {
            FUZZ_CHECK(transfer.key == transfer.key.trimmed());
            FUZZ_CHECK(transfer.value == transfer.value.simplified());
        } else {
            FUZZ_CHECK(transfer.key.isEmpty() && transfer.value.isEmpty());
        }
        checkMemory(line);
    }
    return 0;
}
