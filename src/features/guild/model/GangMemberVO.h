#pragma once

#include <cstdint>
#include <string>

// A member of the player's own guild, or an applicant to it (then `joinSec` is when he applied).
struct GangMemberVO {
    std::int64_t roleId = 0;
    std::string name{};
    std::int32_t gender = 0;
    std::int32_t level = 0;
    std::int32_t clan = 0;
    std::int64_t power = 0;
    std::int32_t lastLoginDttm = 0;
    std::int32_t lastLogoffDttm = 0;
    std::int32_t joinSec = 0;
    // 0 none, 1 leave asked and waiting for approval, 2 on leave.
    std::int32_t off = 0;
    std::int64_t gold = 0;
    std::int64_t cumulateGold = 0;
    std::int32_t popularity = 0;
    std::int32_t position = 0;
    std::int32_t buildCount = 0;
    std::int32_t campCount = 0;
    // 1 once the first-join reward was taken.
    std::int32_t getReward = 0;
    // The member lists' row state; never on the wire.
    bool isSelected = false;
    bool isShowBack = false;

    // A login at the same second as the last logoff counts as online.
    bool IsOnline() const { return lastLoginDttm >= lastLogoffDttm; }
};
