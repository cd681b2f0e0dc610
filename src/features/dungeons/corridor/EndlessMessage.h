#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

namespace endless {

// 19502, sent: the mode and the layers of the four blessings.
struct ChallengeRequest {
#define ENDLESS_CHALLENGE_FIELDS(FIELD)    \
    FIELD(std::int32_t, type, wire::Byte)  \
    FIELD(std::int32_t, buff1, wire::Byte) \
    FIELD(std::int32_t, buff2, wire::Byte) \
    FIELD(std::int32_t, buff3, wire::Byte) \
    FIELD(std::int32_t, buff4, wire::Byte)
    WIRE_FIELDS(ChallengeRequest, ENDLESS_CHALLENGE_FIELDS)
#undef ENDLESS_CHALLENGE_FIELDS
};

// 19509, sent: the daily offer claimed.
struct RewardRequest {
#define ENDLESS_REWARD_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, itemId, wire::Int32)
    WIRE_FIELDS(RewardRequest, ENDLESS_REWARD_REQUEST_FIELDS)
#undef ENDLESS_REWARD_REQUEST_FIELDS
};

// 19501: the corridor screen's record.
struct GuanKaCountRecord {
#define ENDLESS_GUANKA_FIELDS(FIELD)                \
    FIELD(std::int32_t, chuangGuanNum, wire::Int16) \
    FIELD(std::int32_t, jingSuNum, wire::Int16)     \
    FIELD(std::int32_t, jiFen, wire::Int32)         \
    FIELD(std::string, randomReward, wire::Text)    \
    FIELD(std::int32_t, exp, wire::Int32)           \
    FIELD(std::int32_t, maxBraveCount, wire::Int16)
    WIRE_FIELDS(GuanKaCountRecord, ENDLESS_GUANKA_FIELDS)
#undef ENDLESS_GUANKA_FIELDS
};

// 19502 to 19504, 19508 to 19510: an answer's code, and for 19508 and 19509 what a success adds.
struct CodeRecord {
#define ENDLESS_CODE_FIELDS(FIELD) FIELD(std::int32_t, code, wire::Byte)
    WIRE_FIELDS(CodeRecord, ENDLESS_CODE_FIELDS)
#undef ENDLESS_CODE_FIELDS
};
struct RewardChangeRecord {
#define ENDLESS_REWARD_CHANGE_FIELDS(FIELD)      \
    FIELD(std::string, randomReward, wire::Text) \
    FIELD(std::int32_t, jiFen, wire::Int32)
    WIRE_FIELDS(RewardChangeRecord, ENDLESS_REWARD_CHANGE_FIELDS)
#undef ENDLESS_REWARD_CHANGE_FIELDS
};

// 19505: the stage and floor entered; the first byte means nothing to the client.
struct PlayerEnterRecord {
#define ENDLESS_PLAYER_ENTER_FIELDS(FIELD)            \
    FIELD(std::int32_t, unused, wire::Byte)           \
    FIELD(std::int32_t, guanKaNum, wire::Byte)        \
    FIELD(std::int32_t, layerNum, wire::Byte)         \
    FIELD(std::int32_t, currentProgress, wire::Int16) \
    FIELD(std::int32_t, totalProgress, wire::Int16)
    WIRE_FIELDS(PlayerEnterRecord, ENDLESS_PLAYER_ENTER_FIELDS)
#undef ENDLESS_PLAYER_ENTER_FIELDS
};

// 19506: the stage's progress.
struct ProgressRecord {
#define ENDLESS_PROGRESS_FIELDS(FIELD) FIELD(std::int32_t, currentProgress, wire::Int16)
    WIRE_FIELDS(ProgressRecord, ENDLESS_PROGRESS_FIELDS)
#undef ENDLESS_PROGRESS_FIELDS
};

// 19511: a speed run won; 19512 and 19513: a speed run lost, a stage timed out.
struct JingSuWinRecord {
#define ENDLESS_JINGSU_WIN_FIELDS(FIELD)      \
    FIELD(std::int32_t, level, wire::Byte)    \
    FIELD(std::int32_t, seconds, wire::Int16) \
    FIELD(std::int32_t, best, wire::Byte)     \
    FIELD(std::int32_t, rank, wire::Byte)
    WIRE_FIELDS(JingSuWinRecord, ENDLESS_JINGSU_WIN_FIELDS)
#undef ENDLESS_JINGSU_WIN_FIELDS
};
struct RunEndRecord {
#define ENDLESS_RUN_END_FIELDS(FIELD)      \
    FIELD(std::int32_t, level, wire::Byte) \
    FIELD(std::int32_t, seconds, wire::Int16)
    WIRE_FIELDS(RunEndRecord, ENDLESS_RUN_END_FIELDS)
#undef ENDLESS_RUN_END_FIELDS
};

}  // namespace endless

// Decoder of the endless corridor's messages (19501 to 19515): each writes the corridor's model or
// tells the screens, and every refusal the server sends is a tip.
class EndlessMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void GetGuanKaCount(ByteArray& msg);    // 19501
    static void Enter(ByteArray& msg);             // 19502
    static void EnterNextFloor(ByteArray& msg);    // 19503
    static void EnterPraviaFloor(ByteArray& msg);  // 19504
    static void PlayerEnter(ByteArray& msg);       // 19505
    static void GetProgress(ByteArray& msg);       // 19506
    static void ChangeReward(ByteArray& msg);      // 19508
    static void GetDailyReward(ByteArray& msg);    // 19509
    static void OpenDailyReward(ByteArray& msg);   // 19510
    static void JingSuWin(ByteArray& msg);         // 19511
    static void JingSuFail(ByteArray& msg);        // 19512
    static void TimeIsUp(ByteArray& msg);          // 19513
    // 19514, without fields: the next floor comes in three seconds.
    static void GoToTheNextFloor(ByteArray& msg);
    // 19515, without fields: the corridor's boss is coming, "OPEN_BOSS_COMING".
    static void BossComing(ByteArray& msg);

    // The corridor's clock from the dungeon information message: whole seconds left of the
    // milliseconds given and of the dungeon row's limit.
    static void SetDungeonTime(std::int32_t millisLeft, std::int32_t limitMillis);
};

}  // namespace Message
