#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/circle/tips/CircleTips.h"
#include "features/friends/friend/FriendList.h"

// Another player as the friend messages describe him. One record can sit in several lists at once
// (the friend list, a group, the recent contacts), so the lists hold it by shared pointer and a
// change made through one list shows in all.
struct FriendVO {
    std::int64_t id = 0;
    std::int32_t clan = 0;
    std::string name;
    std::int32_t lv = 0;
    std::string team;
    std::int32_t guildId = 0;
    std::int32_t camp = 0;
    std::string birthDay;
    std::string constel;
    std::int32_t sex = 0;
    std::string place;
    std::string msg;
    std::int32_t friendly = 0;
    // 1 friend, 2 blacklisted, 3 recent contact, another value the custom group; -1 unknown.
    std::int32_t status = -1;
    std::int32_t isOnline = 0;
    std::int32_t fzGender = 0;
    std::string thanks;
    std::string tags;

    bool M_IsOnLine() const { return isOnline == 1; }
    // "男", "女" or "保密"; another value throws std::invalid_argument.
    std::string M_Sex() const;
    // The title of the friendliness points.
    std::string M_FriendLy() const;
    static std::string FriendlyTitle(std::int32_t friendly);
    // The personal tags, cut at the underscores as the circle shows them.
    std::vector<CircleTips> ParseTags() const;
};

