#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One leaderboard: its group (header) and the board id the server knows, the tab label, the
// filter labels, the five column titles, the own-place and own-score labels and the help texts,
// the bar-separated ones split on "|" by their readers.
struct RankPo : TableRecord<RankPo> {
    static constexpr StaticDataMapping Mapping{"Rank"};

#define RANK_PO_COLUMNS(COLUMN)             \
    COLUMN(std::int32_t, type)              \
    COLUMN(std::int32_t, rankId)            \
    COLUMN(std::string, typeName)           \
    COLUMN(std::string, name)               \
    COLUMN(std::string, subType)            \
    COLUMN(std::int32_t, total)             \
    COLUMN(std::string, description)        \
    COLUMN(std::string, myRankDescription)  \
    COLUMN(std::string, myScoreDescription) \
    COLUMN(std::string, helpDescription)    \
    COLUMN(std::int32_t, isCareer)
    TABLE_COLUMNS(RANK_PO_COLUMNS)
#undef RANK_PO_COLUMNS
};
