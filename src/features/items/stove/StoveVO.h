#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/net/WireRecord.h"

// An item id of the item table with a count: a material the stove needs, or a candidate reward.
struct StoveIDandCount {
#define STOVE_ID_AND_COUNT_FIELDS(FIELD)      \
    FIELD(std::int32_t, itemId, wire::Varint) \
    FIELD(std::int32_t, itemCount, wire::Varint)
    WIRE_FIELDS(StoveIDandCount, STOVE_ID_AND_COUNT_FIELDS)
#undef STOVE_ID_AND_COUNT_FIELDS
};

// The stove's state as the server last told it. A level of 0 means no state has arrived.
struct StoveVO {
    std::int32_t StoveLevel = 0;
    std::int32_t StoveEXP = 0;
    std::int32_t ResetTimes = 0;
    std::int32_t stepPerCount = 0;
    std::int32_t StoveCount = 0;
    std::int32_t RoundItemId = 0;
    std::int32_t RoundItemQuantity = 0;
    // 1 while a material list waits to be filled.
    std::int32_t isOpen = 0;
    // Absent until the server first names the materials, or the rewards.
    std::optional<std::vector<StoveIDandCount>> needItemList;
    std::optional<std::vector<StoveIDandCount>> rewardItemList;
    // The place in the reward list of the reward won.
    std::int32_t index = 0;
};
