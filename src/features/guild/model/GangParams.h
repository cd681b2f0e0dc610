#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The guild's tuning rows of SystemParam, read from their "|"-separated texts. Each reading comes
// in two forms: over a row's text (what tests and the fuzz target feed), and over the table. A
// missing row, a missing field or a field that is no number reads as none.
struct GangParams {
    static constexpr std::int32_t kFounding = 29;
    static constexpr std::int32_t kMaintenance = 31;
    static constexpr std::int32_t kGuildWar = 205;
    static constexpr std::int32_t kSevenDays = 242;

    // The text between every "|", empty pieces included.
    static std::vector<std::string_view> Fields(std::string_view text);
    static std::optional<std::int32_t> IntField(std::string_view text, std::size_t index);
    // The row's text; none without the row.
    static std::optional<std::string> Row(std::int32_t id);

    // Row 29: the least role level to found a guild, its cost in gold ingots, the responders a
    // founding guild needs, and (its last field) the response period in seconds.
    static std::optional<std::int32_t> FoundingLevel(std::string_view text) { return IntField(text, 0); }
    static std::optional<std::int32_t> FoundingCost(std::string_view text) { return IntField(text, 1); }
    static std::optional<std::int32_t> FoundingNeeded(std::string_view text) { return IntField(text, 2); }
    static std::optional<std::int32_t> ResponsePeriod(std::string_view text);
    // Row 31: the daily upkeep of a guild of that level (the field of index level - 1).
    static std::optional<std::int32_t> Maintenance(std::string_view text, std::int32_t guildLevel);
    // Row 205: whether the scene is one of the two guild-war maps (fields 7 and 8).
    static bool IsGuildWarScene(std::string_view text, std::int32_t sceneId);
    // Row 242: the seven-days guild raid (the first field).
    static std::optional<std::int32_t> SevenDaysRaid(std::string_view text) { return IntField(text, 0); }
};
