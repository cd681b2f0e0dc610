#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The hundred-weapons raid's records: what each window is shown, one fresh record per message,
// owned by the notification that carries it.

// One entry of a rank list (name, score) or of a match list (name, clan for the portrait).
struct ActivityHundredRankVO {
    std::string name;
    std::int32_t score = 0;
    std::int32_t clan = 0;
};

// 24001: the camp scores and the count-down of the waiting raid.
struct ActivityHundredCampInfoVO {
    std::int32_t camp = 0;
    std::int32_t leftTime = 0;
    std::int32_t shadowScore = 0;
    std::int32_t windyScore = 0;
    std::int32_t wave = 0;
    std::int32_t allWave = 0;
};

// 24002: a wave's result; the times are seconds, -1 for a wave not cleared.
struct ActivityHundredWaveInfoVO {
    std::int32_t success = 0;
    std::int32_t myWave = 0;
    std::int32_t myTime = 0;
    std::int32_t oppositeWave = 0;
    std::int32_t oppositeTime = 0;
    std::int32_t allWave = 0;
    std::int32_t score = 0;
    std::string award;
    std::int32_t finish = 0;
};

// 24003: the monsters left on both sides during a wave.
struct ActivityHundredRaidMonsterInfoVO {
    std::int32_t leftTime = 0;
    std::int32_t myWave = 0;
    std::int32_t opppositeWave = 0;
    std::int32_t myMonsterNum = 0;
    std::int32_t myAllMonsterNum = 0;
    std::int32_t oppositeMonsterNum = 0;
    std::int32_t oppositeAllMonsterNumve = 0;
};

// 24004: both camps' scores and rank lists, the player's score and the award.
struct ActivityHundredRankInfoVO {
    std::int32_t shdowScore = 0;
    std::vector<ActivityHundredRankVO> shadowScoreRankList;
    std::int32_t windyScore = 0;
    std::vector<ActivityHundredRankVO> windyScoreRankList;
    std::int32_t myScore = 0;
    std::string award;
};

// 24005: the members of the two matched raids.
struct ActivityHundredRaidMatchVO {
    std::vector<ActivityHundredRankVO> shawodMatchList;
    std::vector<ActivityHundredRankVO> windyMatchList;
    std::int32_t shadowRaidId = 0;
    std::int32_t windyRaidId = 0;
};

namespace Message {

// 24001.
struct BaiqiCampInfoRecord {
#define BAIQI_CAMP_INFO_FIELDS(FIELD)              \
    FIELD(std::int32_t, camp, wire::Varint)        \
    FIELD(std::int32_t, leftTime, wire::Varint)    \
    FIELD(std::int32_t, shadowScore, wire::Varint) \
    FIELD(std::int32_t, windyScore, wire::Varint)  \
    FIELD(std::int32_t, wave, wire::Varint)        \
    FIELD(std::int32_t, allWave, wire::Varint)
    WIRE_FIELDS(BaiqiCampInfoRecord, BAIQI_CAMP_INFO_FIELDS)
#undef BAIQI_CAMP_INFO_FIELDS
};

// 24002.
struct BaiqiWaveInfoRecord {
#define BAIQI_WAVE_INFO_FIELDS(FIELD)               \
    FIELD(std::int32_t, success, wire::Varint)      \
    FIELD(std::int32_t, myWave, wire::Varint)       \
    FIELD(std::int32_t, myTime, wire::Varint)       \
    FIELD(std::int32_t, oppositeWave, wire::Varint) \
    FIELD(std::int32_t, oppositeTime, wire::Varint) \
    FIELD(std::int32_t, allWave, wire::Varint)      \
    FIELD(std::int32_t, score, wire::Varint)        \
    FIELD(std::string, award, wire::Text)           \
    FIELD(std::int32_t, finish, wire::Varint)
    WIRE_FIELDS(BaiqiWaveInfoRecord, BAIQI_WAVE_INFO_FIELDS)
#undef BAIQI_WAVE_INFO_FIELDS
};

// 24003.
struct BaiqiRaidMonsterInfoRecord {
#define BAIQI_RAID_MONSTER_INFO_FIELDS(FIELD)             \
    FIELD(std::int32_t, leftTime, wire::Varint)           \
    FIELD(std::int32_t, myWave, wire::Varint)             \
    FIELD(std::int32_t, opppositeWave, wire::Varint)      \
    FIELD(std::int32_t, myMonsterNum, wire::Varint)       \
    FIELD(std::int32_t, myAllMonsterNum, wire::Varint)    \
    FIELD(std::int32_t, oppositeMonsterNum, wire::Varint) \
    FIELD(std::int32_t, oppositeAllMonsterNumve, wire::Varint)
    WIRE_FIELDS(BaiqiRaidMonsterInfoRecord, BAIQI_RAID_MONSTER_INFO_FIELDS)
#undef BAIQI_RAID_MONSTER_INFO_FIELDS
};

// A rank list's entry: the name, then the score.
struct BaiqiRankEntry {
#define BAIQI_RANK_ENTRY_FIELDS(FIELD)   \
    FIELD(std::string, name, wire::Text) \
    FIELD(std::int32_t, score, wire::Varint)
    WIRE_FIELDS(BaiqiRankEntry, BAIQI_RANK_ENTRY_FIELDS)
#undef BAIQI_RANK_ENTRY_FIELDS
};

// 24004; the trailing kind says whether it is the ranking asked for (0) or the final result (1).
struct BaiqiRankInfoRecord {
#define BAIQI_RANK_INFO_FIELDS(FIELD)                                                 \
    FIELD(std::int32_t, shadowScore, wire::Varint)                                    \
    FIELD(std::vector<BaiqiRankEntry>, shadowRanks, wire::VarintList<BaiqiRankEntry>) \
    FIELD(std::int32_t, windyScore, wire::Varint)                                     \
    FIELD(std::vector<BaiqiRankEntry>, windyRanks, wire::VarintList<BaiqiRankEntry>)  \
    FIELD(std::int32_t, myScore, wire::Varint)                                        \
    FIELD(std::string, award, wire::Text)                                             \
    FIELD(std::int32_t, kind, wire::Varint)
    WIRE_FIELDS(BaiqiRankInfoRecord, BAIQI_RANK_INFO_FIELDS)
#undef BAIQI_RANK_INFO_FIELDS
};

// A match list's entry: the clan, then the name (the other way round from a rank entry).
struct BaiqiMatchEntry {
#define BAIQI_MATCH_ENTRY_FIELDS(FIELD)     \
    FIELD(std::int32_t, clan, wire::Varint) \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(BaiqiMatchEntry, BAIQI_MATCH_ENTRY_FIELDS)
#undef BAIQI_MATCH_ENTRY_FIELDS
};

// 24005.
struct BaiqiRaidMatchRecord {
#define BAIQI_RAID_MATCH_FIELDS(FIELD)                                                    \
    FIELD(std::vector<BaiqiMatchEntry>, shadowMembers, wire::VarintList<BaiqiMatchEntry>) \
    FIELD(std::vector<BaiqiMatchEntry>, windyMembers, wire::VarintList<BaiqiMatchEntry>)  \
    FIELD(std::int32_t, shadowRaidId, wire::Varint)                                       \
    FIELD(std::int32_t, windyRaidId, wire::Varint)
    WIRE_FIELDS(BaiqiRaidMatchRecord, BAIQI_RAID_MATCH_FIELDS)
#undef BAIQI_RAID_MATCH_FIELDS
};

// 24007: the player's camp in this raid.
struct BaiqiRaidCampRecord {
#define BAIQI_RAID_CAMP_FIELDS(FIELD) FIELD(std::int32_t, camp, wire::Varint)
    WIRE_FIELDS(BaiqiRaidCampRecord, BAIQI_RAID_CAMP_FIELDS)
#undef BAIQI_RAID_CAMP_FIELDS
};

// 24004 asked: the camp whose ranking is wanted.
struct BaiqiRankRequestRecord {
#define BAIQI_RANK_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, camp, wire::Int32)
    WIRE_FIELDS(BaiqiRankRequestRecord, BAIQI_RANK_REQUEST_FIELDS)
#undef BAIQI_RANK_REQUEST_FIELDS
};

}  // namespace Message
