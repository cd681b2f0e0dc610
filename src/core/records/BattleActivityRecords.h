#pragma once

#include <cstdint>
#include <string>

// What the arena, battlefield and peach-garden messages leave in the battle-activity model. They
// live below the HUD, which draws them, and the battle feature, which fills them.

// One player of an arena team: the matching list (the first five fields) or the result list.
struct TeamInfo {
    std::int64_t roleId = 0;
    std::string name;
    std::int32_t clan = 0;
    std::int32_t camp = 0;
    std::int32_t lv = 0;
    std::int32_t kill = 0;
    std::int32_t die = 0;
    // The points gained in the match, the result panel's score column.
    std::int32_t award = 0;
    std::int32_t gender = 0;
    std::int32_t zhangong = 0;
};

// One arena match's outcome; the two role ids carry the result panel's honour badges.
struct ArenaFinishInfo {
    std::int32_t winCamp = 0;
    std::int32_t leftDieNum = 0;
    std::int32_t rightDieNum = 0;
    std::int64_t hunId = 0;
    std::int64_t shenId = 0;
};

// The camp scores and captured points of the battlefield.
struct MingGuangInfo {
    std::int32_t camp1score = 0;
    std::int32_t camp2score = 0;
    std::int32_t camp1capture = 0;
    std::int32_t camp2capture = 0;
};

// One player's standing in the battlefield; the player's own row has only the three figures.
struct MingGuangListInfo {
    std::int32_t camp = 0;
    std::string name;
    std::int32_t clan = 0;
    std::int32_t killnum = 0;
    std::int32_t assist = 0;
    std::int32_t contrib = 0;
};

// One entry of the battlefield's honour list: the honour kind and its figure.
struct MingGuangResultInfo {
    std::int32_t type = 0;
    std::int32_t camp = 0;
    std::string name;
    std::int32_t clan = 0;
    std::int32_t gender = 0;
    std::int64_t value = 0;
};

// The player's own battlefield account.
struct MingGuangEndInfo {
    std::int32_t mingguangScore = 0;
    std::int32_t killnum = 0;
    std::int32_t assist = 0;
    std::int32_t contrib = 0;
    std::int32_t battleScore = 0;
};

// A battlefield task the player holds: `id` for the reward and drop requests, `taskid` the task
// table's row, `state` 0 running and anything else done with its reward to claim, `index` the
// task panel's 1-based slot.
struct MingGuangTaskInfo {
    std::int32_t id = 0;
    std::int32_t taskid = 0;
    std::int32_t progress = 0;
    std::int32_t state = 0;
    std::int32_t index = 0;
};

// One position on the battlefield's map, world coordinates times 100; self wins over team, and a
// point that is neither is a camp member.
struct MiniMapPointInfo {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t isTeam = 0;
    std::int32_t isSelf = 0;
};

// The peach garden's counters.
struct PeachRobberyCreatureInfo {
    std::int32_t monsterNum = 0;
    std::int32_t treasureNum = 0;
    std::int32_t playerNum = 0;
};
