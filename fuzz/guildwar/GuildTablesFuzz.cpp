// Random table texts through the guild activities' readers of their list columns: the cart lists
// and per-quality costs, the guild lord's opening cost, the guild tasks' stage targets and award
// names, the position list of a cart, and the building table's level lists. The first byte picks the reader,
// the rest is the text. A reader answers or counts a bad entry absent, never a crash or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/GuildBuildingPo.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/escort/CashCarrierProxy.h"
#include "features/guildwar/tasks/GangTaskProxy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 6) {
        case 0:
            for (std::int32_t stage = -1; stage < 6; ++stage) (void)GangTaskProxy::StageTarget(text, stage);
            break;
        case 1:
            (void)CashCarrierProxy::GroundPoint(text);
            break;
        case 2:
            for (const std::string& entry : GuildTableText::Split(text, ','))
                for (std::size_t i = 0; i < 3; ++i) (void)GuildTableText::IntAt(entry, '|', i, "fuzz");
            break;
        case 3:
            (void)GuildTableText::Ints(text, '|', "fuzz");
            break;
        case 4:
            (void)GuildBuildingPo::ParseLevels(text);
            (void)GuildBuildingPo::SplitLevels(text);
            break;
        default:
            (void)GuildTableText::Int(text, "fuzz");
            break;
    }
    return 0;
}
