#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// The cash-cart escort of one escort map, keyed by the map's scene id: the two camps' six carts,
// and per quality the upgrade and start costs and the run's rewards.
struct GuildDartsPo : TableRecord<GuildDartsPo> {
    static constexpr StaticDataMapping Mapping{"GuildDarts"};

#define GUILD_DARTS_PO_COLUMNS(COLUMN)    \
    COLUMN(std::string, campNpc)          \
    COLUMN(std::int32_t, lv)              \
    COLUMN(std::string, dartsList)        \
    COLUMN(std::string, dartsPro)         \
    COLUMN(std::string, bluePath)         \
    COLUMN(std::string, redPath)          \
    COLUMN(std::string, upCostRmb)        \
    COLUMN(std::string, upCostCoin)       \
    COLUMN(std::int32_t, startCD)         \
    COLUMN(std::string, startMoney)       \
    COLUMN(std::string, rewardCoin)       \
    COLUMN(std::string, rewardExp)        \
    COLUMN(std::string, rewardContribute) \
    COLUMN(std::string, rewardRandom)     \
    COLUMN(std::string, lossConditions)   \
    COLUMN(std::string, lossMonsterList)
    TABLE_COLUMNS(GUILD_DARTS_PO_COLUMNS)
#undef GUILD_DARTS_PO_COLUMNS
};
