#pragma once

#include <cstdint>
#include <string>

// A copy of one party member for the dungeon screens, made fresh on every request so that a screen
// never holds the team model's own record.
struct TeamMemberInfo {
    std::string GuildName;
    std::string Name;
    std::int64_t RoleID = 0;
    std::int32_t Lv = 0;
    std::int32_t Clan = 0;
    std::int32_t Camp = 0;
    std::int32_t Gender = 0;
    bool IsFollow = false;
};
