#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

struct ArmoryPo;

// 20110: the server's answer to a card pick. `idx` is the card it resolved (1 to 3); `drop1` is
// the picked card's content, `drop2` and `drop3` the two others', lower card number first. Each
// content is an item id, "|" and a count.
struct DreamlandEndData {
#define DREAMLAND_END_FIELDS(FIELD)        \
    FIELD(std::int32_t, idx, wire::Varint) \
    FIELD(std::string, drop1, wire::Text)  \
    FIELD(std::string, drop2, wire::Text)  \
    FIELD(std::string, drop3, wire::Text)
    WIRE_FIELDS(DreamlandEndData, DREAMLAND_END_FIELDS)
#undef DREAMLAND_END_FIELDS
};

// The requests that carry one number: the activity whose points are asked (20111), the card to
// turn (20110).
struct DreamlandNumberRequest {
#define DREAMLAND_NUMBER_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Int32)
    WIRE_FIELDS(DreamlandNumberRequest, DREAMLAND_NUMBER_FIELDS)
#undef DREAMLAND_NUMBER_FIELDS
};

// One challenge row split for the menu: per difficulty, easy first, its dungeon, its preview
// rewards (three item ids joined by "|") and its team target (decimal text).
struct DreamlandOfHeavenlyHostVO {
    std::vector<std::int32_t> m_dungeonIdList;
    std::vector<std::string> m_dropRewardList;
    std::vector<std::string> m_target;

    static DreamlandOfHeavenlyHostVO FromRow(const ArmoryPo& row);
};
