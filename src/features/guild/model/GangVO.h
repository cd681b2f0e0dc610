#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A guild as its record answer gives it: the player's own guild, or another one he looks at.
// A guild with `valid` 0 is still founding and gathers responders; 1 is an established guild.
struct GangVO {
    std::int32_t id = 0;
    std::string name{};
    std::string declaration{};
    std::int64_t leaderRoleId = 0;
    std::string leaderName{};
    std::int32_t createSec = 0;
    // Position id to the rights it holds, each right once, in the order they first arrived.
    std::map<std::int32_t, std::vector<std::int32_t>> powerDic{};
    std::int32_t memberAmount = 0;
    std::int32_t building1Lv = 0;
    std::int32_t building2Lv = 0;
    std::int32_t building3Lv = 0;
    std::int32_t building4Lv = 0;
    std::int32_t popularity = 0;
    std::int32_t popularityIncrease = 0;
    // Index: day of the week minus 1.
    std::vector<std::int32_t> dayPopulartityList{};
    std::int32_t prosperity = 0;
    // `gold` is the funds that guild features spend.
    std::int64_t gold = 0;
    std::int64_t wood = 0;
    std::int64_t silver = 0;
    std::int32_t valid = 0;
    std::string notice{};

    // The rights of a position; nullptr when the guild lists none for it.
    const std::vector<std::int32_t>* RightsOf(std::int32_t position) const {
        const auto found = powerDic.find(position);
        return found == powerDic.end() ? nullptr : &found->second;
    }
};
