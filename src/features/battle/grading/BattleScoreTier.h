#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Where a score stands on the score ladder, read in table order: the last row whose lowest score
// the score reaches is its tier, and the first row after that one which lies above the score is
// the next limit. The grading list, the battle tab's cards and the personal account all rank by it.
struct BattleScoreTier {
    std::string name;
    // 0 without a tier.
    std::int32_t groupId = 0;
    bool reached = false;
    std::optional<std::int32_t> nextLimit;

    static BattleScoreTier Of(std::int32_t score);
    // The part of the way to the next limit, from 0 to 1; a full bar without a next limit (the top
    // tier, or a score below every tier).
    float BarRate(std::int32_t score) const;
};
