#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/circle/feed/CircleRecordFields.h"

// One row of the circle's popularity ranking.
struct RankData {
#define RANK_DATA_FIELDS(FIELD)   \
    FIELD(std::int64_t, roleId)   \
    FIELD(std::int32_t, serverId) \
    FIELD(std::int32_t, clan)     \
    FIELD(std::string, name)      \
    FIELD(std::int32_t, score)    \
    FIELD(std::int32_t, giftNum)  \
    FIELD(std::string, signAddr)  \
    FIELD(std::int32_t, voiceSeconds)
    CIRCLE_RECORD_FIELDS(RankData, RANK_DATA_FIELDS)
#undef RANK_DATA_FIELDS
};

// The ranking with the player's own place and hits.
struct RankDataVO {
    std::vector<RankData> rankDataList;
    std::int32_t myRank = 0;
    std::int32_t myWeekHits = 0;
    std::int32_t myAllHits = 0;
};
