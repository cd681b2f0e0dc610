#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;

namespace Message {

// 19301 told: the camps' shares in percent, the role's camp, rank, rank experience and kill reward.
struct CampBasicInfoRecord {
#define CAMP_BASIC_INFO_FIELDS(FIELD)             \
    FIELD(std::int32_t, zhangJianNum, wire::Byte) \
    FIELD(std::int32_t, yinRenNum, wire::Byte)    \
    FIELD(std::int32_t, camp, wire::Byte)         \
    FIELD(std::int32_t, grade, wire::Varint)      \
    FIELD(std::int32_t, exp, wire::Int32)         \
    FIELD(std::int32_t, killNum, wire::Varint)    \
    FIELD(std::int32_t, maxKillNum, wire::Varint)
    WIRE_FIELDS(CampBasicInfoRecord, CAMP_BASIC_INFO_FIELDS)
#undef CAMP_BASIC_INFO_FIELDS
};

// 19302 and 19303 told: the result, and the camp joined only when it is 1.
struct CampJoinAnswerRecord {
    std::int32_t result = 0;
    std::int32_t camp = 0;

    static CampJoinAnswerRecord Read(ByteArray& msg);
};

// 19304 told: the rank-up result; rank and experience are there whatever the result.
struct CampJunJieUpRecord {
#define CAMP_JUNJIE_UP_FIELDS(FIELD)         \
    FIELD(std::int32_t, result, wire::Byte)  \
    FIELD(std::int32_t, grade, wire::Varint) \
    FIELD(std::int32_t, exp, wire::Int32)
    WIRE_FIELDS(CampJunJieUpRecord, CAMP_JUNJIE_UP_FIELDS)
#undef CAMP_JUNJIE_UP_FIELDS
};

// 19305 told: the camp closed for joining and the camp recommended.
struct CampRecommendRecord {
#define CAMP_RECOMMEND_FIELDS(FIELD)           \
    FIELD(std::int32_t, limitCamp, wire::Byte) \
    FIELD(std::int32_t, recommendCamp, wire::Byte)
    WIRE_FIELDS(CampRecommendRecord, CAMP_RECOMMEND_FIELDS)
#undef CAMP_RECOMMEND_FIELDS
};

// 19307 told: the kill-reward result, with the new kill count and target only when it is 1.
struct CampKillRewardRecord {
    std::int32_t result = 0;
    std::int32_t killNum = 0;
    std::int32_t maxKillNum = 0;

    static CampKillRewardRecord Read(ByteArray& msg);
};

// 19308 told: the camp closed for joining and the gold ingots a change costs.
struct CampChangeInfoRecord {
#define CAMP_CHANGE_INFO_FIELDS(FIELD)         \
    FIELD(std::int32_t, limitCamp, wire::Byte) \
    FIELD(std::int32_t, needGold, wire::Int16)
    WIRE_FIELDS(CampChangeInfoRecord, CAMP_CHANGE_INFO_FIELDS)
#undef CAMP_CHANGE_INFO_FIELDS
};

// 19309 told: whether the role may enter the camp ground, and its scene when it may.
struct CampEnterRecord {
    std::int32_t result = 0;
    std::int32_t sceneId = 0;

    static CampEnterRecord Read(ByteArray& msg);
};

// 18428 told: the capture progress of the three strongholds, then their three owners.
struct CampPvpScoreRecord {
#define CAMP_PVP_SCORE_FIELDS(FIELD)             \
    FIELD(std::int32_t, progress1, wire::Varint) \
    FIELD(std::int32_t, progress2, wire::Varint) \
    FIELD(std::int32_t, progress3, wire::Varint) \
    FIELD(std::int32_t, owner1, wire::Varint)    \
    FIELD(std::int32_t, owner2, wire::Varint)    \
    FIELD(std::int32_t, owner3, wire::Varint)
    WIRE_FIELDS(CampPvpScoreRecord, CAMP_PVP_SCORE_FIELDS)
#undef CAMP_PVP_SCORE_FIELDS
};

// 18429 told: who killed the role in a camp PvP scene, and the items lost ("id|count,id|count").
struct CampDieLostRecord {
#define CAMP_DIE_LOST_FIELDS(FIELD)            \
    FIELD(std::string, killerName, wire::Text) \
    FIELD(std::string, lostItems, wire::Text)
    WIRE_FIELDS(CampDieLostRecord, CAMP_DIE_LOST_FIELDS)
#undef CAMP_DIE_LOST_FIELDS
};

// 19302 asked: the camp to join and whether it is the recommended one (1) or not (0).
struct CampJoinRequestRecord {
#define CAMP_JOIN_REQUEST_FIELDS(FIELD)   \
    FIELD(std::int32_t, camp, wire::Byte) \
    FIELD(std::int32_t, recommended, wire::Byte)
    WIRE_FIELDS(CampJoinRequestRecord, CAMP_JOIN_REQUEST_FIELDS)
#undef CAMP_JOIN_REQUEST_FIELDS
};

// 19303 asked: the camp to change to.
struct CampChangeRequestRecord {
#define CAMP_CHANGE_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, camp, wire::Byte)
    WIRE_FIELDS(CampChangeRequestRecord, CAMP_CHANGE_REQUEST_FIELDS)
#undef CAMP_CHANGE_REQUEST_FIELDS
};

}  // namespace Message
