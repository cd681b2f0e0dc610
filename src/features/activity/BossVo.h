#pragma once

#include <cstdint>
#include <string>

struct WorldBossPo;

// A world boss as the boss panel shows it: its row's facts and what the boss messages said.
struct BossVo {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::string name;
    std::string tiaojian;
    std::string postion;
    // Seconds, from 19450; the panel counts it down in states 2 and 3.
    std::int32_t time = 0;
    std::int32_t scene = 0;
    std::int32_t monsterId = 0;
    // 1: the boss is up.
    std::int32_t state = 0;
    std::string showAward;
    std::string image;
    std::int32_t miniLevel = 0;
    std::int32_t maxLevel = 0;
    // Fraction of full health, 0 to 1.
    float HP = 0.0f;
    bool isAlive = false;

    static BossVo Of(const WorldBossPo& row);
    void SetData(std::int32_t newState, std::int32_t newTime) {
        state = newState;
        time = newTime;
    }
};

// One entry of 19450.
struct ResponseBossVo {
    std::int32_t id = 0;
    std::int32_t state = 0;
    std::int32_t time = 0;
};
