#pragma once

#include <cstdint>
#include <string>

// One role's personal information card, as the game server's 6010 tells it (fields in the
// message's order; `presentSlot` is not carried and stays empty).
struct PersonalInfoVO {
    std::int64_t roleId = 0;
    std::int32_t level = 0;
    std::int32_t clan = 0;
    std::int32_t gender = 0;
    std::int32_t certificate = 0;
    std::string constel;
    std::string appelation;
    std::string birthday;
    std::string gang;
    std::string headUrl;
    std::string homeTown;
    std::string liveCity;
    std::string mate;
    std::string oldName;
    std::string presentSlot;
    std::int32_t serverId = 0;
    std::string serverName;
    std::string thanksWords;
    std::string tags;
    std::int32_t popularDegree = 0;
    std::int32_t weeklyPopDegree = 0;
    std::int32_t starCoin = 0;
    std::string name;
};
