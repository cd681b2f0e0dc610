#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// One row of a leaderboard answer: the place, then every other field as the server's text
// (numbers among them are parsed where a column needs one).
struct RankItemVO {
#define RANK_ITEM_FIELDS(FIELD)               \
    FIELD(std::int32_t, rank, wire::Int32)    \
    FIELD(std::string, roleId, wire::Text)    \
    FIELD(std::string, camp, wire::Text)      \
    FIELD(std::string, name, wire::Text)      \
    FIELD(std::string, iconType, wire::Text)  \
    FIELD(std::string, iconId, wire::Text)    \
    FIELD(std::string, level, wire::Text)     \
    FIELD(std::string, sex, wire::Text)       \
    FIELD(std::string, rankInfo2, wire::Text) \
    FIELD(std::string, rankInfo3, wire::Text) \
    FIELD(std::string, rankInfo4, wire::Text)
    WIRE_FIELDS(RankItemVO, RANK_ITEM_FIELDS)
#undef RANK_ITEM_FIELDS
};

// 20600 from the server: one board under one filter, the player's own place (negative: not on
// the board) and score (negative: none), and the rows from place 1 on.
struct RankVO {
#define RANK_VO_FIELDS(FIELD)                            \
    FIELD(std::int32_t, rankId, wire::Int32)             \
    FIELD(std::int32_t, filterId, wire::Int32)           \
    FIELD(std::int32_t, myRankDescription, wire::Int32)  \
    FIELD(std::int64_t, myScoreDescription, wire::Int64) \
    FIELD(std::vector<RankItemVO>, rankList, wire::Int16List<RankItemVO>)
    WIRE_FIELDS(RankVO, RANK_VO_FIELDS)
#undef RANK_VO_FIELDS
};

// 20600 to the server: the board, the filter (its position, or a career id) and whether the
// server sorts ascending.
struct FilterRankRequestVO {
#define FILTER_RANK_REQUEST_FIELDS(FIELD)      \
    FIELD(std::int32_t, rankId, wire::Int32)   \
    FIELD(std::int32_t, filterId, wire::Int32) \
    FIELD(std::int32_t, asc, wire::Int32)
    WIRE_FIELDS(FilterRankRequestVO, FILTER_RANK_REQUEST_FIELDS)
#undef FILTER_RANK_REQUEST_FIELDS
};
