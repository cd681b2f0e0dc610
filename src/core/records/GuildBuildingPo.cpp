#include "core/records/GuildBuildingPo.h"

#include <charconv>

#include "base/log/DebugUtil.h"

std::vector<std::string> GuildBuildingPo::SplitLevels(std::string_view text) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t bar = text.find('|', from);
        pieces.emplace_back(text.substr(from, bar == std::string_view::npos ? bar : bar - from));
        if (bar == std::string_view::npos) return pieces;
        from = bar + 1;
    }
}

std::vector<std::int32_t> GuildBuildingPo::ParseLevels(std::string_view text) {
    std::vector<std::int32_t> values;
    for (const std::string& piece : SplitLevels(text)) {
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) {
            // A bad cell must not take the table (and every guild screen) down with it.
            DebugUtil::log("GuildBuildingPo: '" + piece + "' is not a level value", DebugUtil::ERROR);
            value = 0;
        }
        values.push_back(value);
    }
    return values;
}

void GuildBuildingPo::Load() {
    descriptionList = SplitLevels(description);
    needGuildLvList = ParseLevels(needGuildLv);
    needBuildingLvList = ParseLevels(needBuildingLv);
    costGoldList = ParseLevels(costGold);
    costWoodList = ParseLevels(costWood);
    effectParamList = SplitLevels(effectParam);
}
