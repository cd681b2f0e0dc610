#pragma once

#include <cstdint>
#include <string>

// What the client knows of another player: the friend list's record, and what a query about a
// player fills (the operation menu's 1102).
struct FriendVO {
    std::int64_t id = 0;
    std::string name;
    std::int32_t camp = 0;
    std::int32_t clan = 0;
    std::int32_t lv = 0;
    // The player's guild name; empty without a guild.
    std::string team;
    std::int32_t isOnline = 0;
    std::int32_t sex = 0;
    std::int32_t guildId = 0;
    std::int32_t fzGender = 0;
    std::string thanks;
    std::string tags;
    std::int32_t friendly = 0;
    // The relation the friend list gives: -1 a stranger, 1 a friend, 2 black-listed, 3 a friend
    // in a group of the player's own.
    std::int32_t status = -1;
};
