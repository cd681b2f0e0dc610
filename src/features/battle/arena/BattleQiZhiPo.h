#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One flag-capture step of the battlefield. The client reads only the two broadcast formats:
// `notice1` for text kind 1 ({0} camp name, {1} player name, {2} the flag monster's name) and
// `notice2` for any other ({0} the flag monster's name, {1} camp name).
struct BattleQiZhiPo : TableRecord<BattleQiZhiPo> {
    static constexpr StaticDataMapping Mapping{"BattleQiZhi"};

#define BATTLE_QI_ZHI_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, lastID)         \
    COLUMN(std::int32_t, nowID)          \
    COLUMN(std::int32_t, nextID)         \
    COLUMN(std::int32_t, playCamp)       \
    COLUMN(std::string, qiZhiResult1)    \
    COLUMN(std::string, qiZhiResult2)    \
    COLUMN(std::string, notice1)         \
    COLUMN(std::int32_t, autoID)         \
    COLUMN(std::int32_t, capture)        \
    COLUMN(std::string, notice2)
    TABLE_COLUMNS(BATTLE_QI_ZHI_PO_COLUMNS)
#undef BATTLE_QI_ZHI_PO_COLUMNS
};
