#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TableRecord.h"

// A guild building (the id, 1 to 4): its picture, texts, levels, and per level what the next one
// needs and costs and what each level gives.
struct GuildBuildingPo : TableRecord<GuildBuildingPo> {
    static constexpr StaticDataMapping Mapping{"GuildBuilding"};

    void Load() override;

#define GUILD_BUILDING_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)             \
    COLUMN(std::int32_t, resource)        \
    COLUMN(std::string, description)      \
    COLUMN(std::int32_t, initLv)          \
    COLUMN(std::int32_t, maxLv)           \
    COLUMN(std::string, needGuildLv)      \
    COLUMN(std::string, needBuildingLv)   \
    COLUMN(std::string, costGold)         \
    COLUMN(std::string, costWood)         \
    COLUMN(std::string, effectParam)
    TABLE_COLUMNS(GUILD_BUILDING_PO_COLUMNS)
#undef GUILD_BUILDING_PO_COLUMNS

    // The texts split at "|": the description, the effect format and the requirement format.
    std::vector<std::string> descriptionList;
    // One value per current level, indexed by that level: what the next level needs and costs.
    std::vector<std::int32_t> needGuildLvList;
    std::vector<std::int32_t> needBuildingLvList;
    std::vector<std::int32_t> costGoldList;
    std::vector<std::int32_t> costWoodList;
    // One value per level from level 0, indexed by the building's own level (building 2's: the member
    // cap).
    std::vector<std::string> effectParamList;

    // Values separated by "|", every piece kept in its place; an empty text is no value.
    static std::vector<std::string> SplitLevels(std::string_view text);
    // The same as int32s: an entry that is no int32 (an empty one too) is logged and reads as 0,
    // an absent value, in its place, so the other levels keep theirs.
    static std::vector<std::int32_t> ParseLevels(std::string_view text);
};
