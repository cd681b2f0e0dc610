#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// The title a place range of a board's filter earns. Loaded with the other tables; the
// leaderboards themselves do not read it.
struct RankTitlePo : TableRecord<RankTitlePo> {
    static constexpr StaticDataMapping Mapping{"RankTitle"};

#define RANK_TITLE_PO_COLUMNS(COLUMN)  \
    COLUMN(std::int32_t, rankId)       \
    COLUMN(std::int32_t, subType)      \
    COLUMN(std::int32_t, minGainValue) \
    COLUMN(std::int32_t, maxGainValue) \
    COLUMN(std::int32_t, titleId)
    TABLE_COLUMNS(RANK_TITLE_PO_COLUMNS)
#undef RANK_TITLE_PO_COLUMNS
};
