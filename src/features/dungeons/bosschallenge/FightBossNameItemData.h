#pragma once

#include <cstdint>
#include <vector>

struct ChallengeBossPo;
struct NewMonsterPo;

// One boss of the boss window's list: its row, whether it is the selected one, its monster and
// its daily show windows (their starts as seconds of the day, and their length).
struct FightBossNameItemData {
    explicit FightBossNameItemData(const ChallengeBossPo& row);

    // The whole seconds left of the show window that holds the server clock's time of day; 0
    // outside every window and at a window's first second.
    std::int32_t GetCurrentInTimeSpanDelay() const;
    // The same at a time of day given in seconds.
    std::int32_t InTimeSpanDelayAt(double secondOfDay) const;

    const ChallengeBossPo* Po = nullptr;
    bool Select = false;
    const NewMonsterPo* Monster = nullptr;
    // Seconds; the dungeon's time limit is kept in milliseconds.
    double DuringSp = 0;
    std::vector<std::int32_t> RefreshTimeSecondOfDay;
};
