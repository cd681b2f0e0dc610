#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The arena (20200-20212), battlefield (19470-19492) and peach-garden (17450-17458) messages as
// they travel. The decoder hands their fields to the battle model one entry at a time.
namespace Message {

// 20200: the team matched, clan before camp.
struct ArenaStartMember {
#define ARENA_START_MEMBER_FIELDS(FIELD)     \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::string, name, wire::Text)     \
    FIELD(std::int32_t, clan, wire::Varint)  \
    FIELD(std::int32_t, camp, wire::Varint)  \
    FIELD(std::int32_t, gender, wire::Varint)
    WIRE_FIELDS(ArenaStartMember, ARENA_START_MEMBER_FIELDS)
#undef ARENA_START_MEMBER_FIELDS
};
struct ArenaStartRecord {
#define ARENA_START_FIELDS(FIELD)             \
    FIELD(std::int32_t, teamId, wire::Varint) \
    FIELD(std::vector<ArenaStartMember>, members, wire::Int16List<ArenaStartMember>)
    WIRE_FIELDS(ArenaStartRecord, ARENA_START_FIELDS)
#undef ARENA_START_FIELDS
};

// 20201 (ready), 20206 (refused): the member's role id.
struct ArenaRoleRecord {
#define ARENA_ROLE_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(ArenaRoleRecord, ARENA_ROLE_FIELDS)
#undef ARENA_ROLE_FIELDS
};

// 20204: score and wins; type 0 also sets the shown score.
struct ArenaInfoRecord {
#define ARENA_INFO_FIELDS(FIELD)              \
    FIELD(std::int32_t, score, wire::Varint)  \
    FIELD(std::int32_t, winnum, wire::Varint) \
    FIELD(std::int32_t, type, wire::Int16)
    WIRE_FIELDS(ArenaInfoRecord, ARENA_INFO_FIELDS)
#undef ARENA_INFO_FIELDS
};

// 20205: 1 started, 0 getting ready, with the seconds.
struct ArenaStatusRecord {
#define ARENA_STATUS_FIELDS(FIELD)            \
    FIELD(std::int32_t, status, wire::Varint) \
    FIELD(std::int32_t, time, wire::Varint)
    WIRE_FIELDS(ArenaStatusRecord, ARENA_STATUS_FIELDS)
#undef ARENA_STATUS_FIELDS
};

// 20207: each side's deaths.
struct ArenaKillInfoRecord {
#define ARENA_KILL_INFO_FIELDS(FIELD)             \
    FIELD(std::int32_t, leftDieNum, wire::Varint) \
    FIELD(std::int32_t, rightDieNum, wire::Varint)
    WIRE_FIELDS(ArenaKillInfoRecord, ARENA_KILL_INFO_FIELDS)
#undef ARENA_KILL_INFO_FIELDS
};

// 20208: the match's outcome and each player's figures, camp before clan.
struct ArenaFinishMember {
#define ARENA_FINISH_MEMBER_FIELDS(FIELD)     \
    FIELD(std::int64_t, roleId, wire::Int64)  \
    FIELD(std::string, name, wire::Text)      \
    FIELD(std::int32_t, camp, wire::Varint)   \
    FIELD(std::int32_t, clan, wire::Varint)   \
    FIELD(std::int32_t, lv, wire::Varint)     \
    FIELD(std::int32_t, kill, wire::Varint)   \
    FIELD(std::int32_t, die, wire::Varint)    \
    FIELD(std::int32_t, award, wire::Varint)  \
    FIELD(std::int32_t, gender, wire::Varint) \
    FIELD(std::int32_t, zhangong, wire::Varint)
    WIRE_FIELDS(ArenaFinishMember, ARENA_FINISH_MEMBER_FIELDS)
#undef ARENA_FINISH_MEMBER_FIELDS
};
struct ArenaFinishRecord {
#define ARENA_FINISH_FIELDS(FIELD)                 \
    FIELD(std::int32_t, winCamp, wire::Varint)     \
    FIELD(std::int32_t, leftDieNum, wire::Varint)  \
    FIELD(std::int32_t, rightDieNum, wire::Varint) \
    FIELD(std::int64_t, hunId, wire::Int64)        \
    FIELD(std::int64_t, shenId, wire::Int64)       \
    FIELD(std::vector<ArenaFinishMember>, members, wire::Int16List<ArenaFinishMember>)
    WIRE_FIELDS(ArenaFinishRecord, ARENA_FINISH_FIELDS)
#undef ARENA_FINISH_FIELDS
};

// 20209: the three reward boxes' states (1 can be opened).
struct ArenaBoxInfoRecord {
#define ARENA_BOX_INFO_FIELDS(FIELD)        \
    FIELD(std::int32_t, type1, wire::Int32) \
    FIELD(std::int32_t, type2, wire::Int32) \
    FIELD(std::int32_t, type3, wire::Int32)
    WIRE_FIELDS(ArenaBoxInfoRecord, ARENA_BOX_INFO_FIELDS)
#undef ARENA_BOX_INFO_FIELDS
};

// 20211: read past; the client gives its fields no meaning.
struct PvpFinishRecord {
#define PVP_FINISH_FIELDS(FIELD)             \
    FIELD(bool, dropped1, wire::Bool)        \
    FIELD(std::string, dropped2, wire::Text) \
    FIELD(std::int32_t, dropped3, wire::Varint)
    WIRE_FIELDS(PvpFinishRecord, PVP_FINISH_FIELDS)
#undef PVP_FINISH_FIELDS
};

// One varint: 20212's arena event, 19475's team id.
struct BattleValueRecord {
#define BATTLE_VALUE_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(BattleValueRecord, BATTLE_VALUE_FIELDS)
#undef BATTLE_VALUE_FIELDS
};

// 19472: the ready check with the blue (left) and red (right) counts.
struct MingGuangReadyRecord {
#define MING_GUANG_READY_FIELDS(FIELD)        \
    FIELD(std::int32_t, roleId, wire::Varint) \
    FIELD(std::int32_t, lanNum, wire::Byte)   \
    FIELD(std::int32_t, hongNum, wire::Byte)
    WIRE_FIELDS(MingGuangReadyRecord, MING_GUANG_READY_FIELDS)
#undef MING_GUANG_READY_FIELDS
};

// 19474: the battlefield score and wins.
struct MingGuangMyScoreRecord {
#define MING_GUANG_MY_SCORE_FIELDS(FIELD)    \
    FIELD(std::int32_t, score, wire::Varint) \
    FIELD(std::int32_t, winnum, wire::Varint)
    WIRE_FIELDS(MingGuangMyScoreRecord, MING_GUANG_MY_SCORE_FIELDS)
#undef MING_GUANG_MY_SCORE_FIELDS
};

// 19476: as 20205, the status a byte.
struct MingGuangStatusRecord {
#define MING_GUANG_STATUS_FIELDS(FIELD)     \
    FIELD(std::int32_t, status, wire::Byte) \
    FIELD(std::int32_t, time, wire::Varint)
    WIRE_FIELDS(MingGuangStatusRecord, MING_GUANG_STATUS_FIELDS)
#undef MING_GUANG_STATUS_FIELDS
};

// 19477: a role's camp.
struct MingGuangCampRecord {
#define MING_GUANG_CAMP_FIELDS(FIELD)         \
    FIELD(std::int32_t, roleId, wire::Varint) \
    FIELD(std::int32_t, camp, wire::Byte)
    WIRE_FIELDS(MingGuangCampRecord, MING_GUANG_CAMP_FIELDS)
#undef MING_GUANG_CAMP_FIELDS
};

// 19478: the camps' scores (signed 16 bits) and captured points.
struct MingGuangTotalScoreRecord {
#define MING_GUANG_TOTAL_SCORE_FIELDS(FIELD)      \
    FIELD(std::int32_t, camp1score, wire::Int16)  \
    FIELD(std::int32_t, camp2score, wire::Int16)  \
    FIELD(std::int32_t, camp1capture, wire::Byte) \
    FIELD(std::int32_t, camp2capture, wire::Byte)
    WIRE_FIELDS(MingGuangTotalScoreRecord, MING_GUANG_TOTAL_SCORE_FIELDS)
#undef MING_GUANG_TOTAL_SCORE_FIELDS
};

// 19479: the player's own figures, then every player's row.
struct MingGuangPlayerEntry {
#define MING_GUANG_PLAYER_FIELDS(FIELD)        \
    FIELD(std::int32_t, camp, wire::Byte)      \
    FIELD(std::string, name, wire::Text)       \
    FIELD(std::int32_t, clan, wire::Byte)      \
    FIELD(std::int32_t, killnum, wire::Varint) \
    FIELD(std::int32_t, assist, wire::Varint)  \
    FIELD(std::int32_t, contrib, wire::Varint)
    WIRE_FIELDS(MingGuangPlayerEntry, MING_GUANG_PLAYER_FIELDS)
#undef MING_GUANG_PLAYER_FIELDS
};
struct MingGuangInfoListRecord {
#define MING_GUANG_INFO_LIST_FIELDS(FIELD)     \
    FIELD(std::int32_t, killnum, wire::Varint) \
    FIELD(std::int32_t, assist, wire::Varint)  \
    FIELD(std::int32_t, contrib, wire::Varint) \
    FIELD(std::vector<MingGuangPlayerEntry>, players, wire::ByteList<MingGuangPlayerEntry>)
    WIRE_FIELDS(MingGuangInfoListRecord, MING_GUANG_INFO_LIST_FIELDS)
#undef MING_GUANG_INFO_LIST_FIELDS
};

// 19480: the winning camp and the honour list.
struct MingGuangHonourEntry {
#define MING_GUANG_HONOUR_FIELDS(FIELD)     \
    FIELD(std::int32_t, type, wire::Byte)   \
    FIELD(std::int32_t, camp, wire::Byte)   \
    FIELD(std::string, name, wire::Text)    \
    FIELD(std::int32_t, clan, wire::Byte)   \
    FIELD(std::int32_t, gender, wire::Byte) \
    FIELD(std::int64_t, value, wire::Int64)
    WIRE_FIELDS(MingGuangHonourEntry, MING_GUANG_HONOUR_FIELDS)
#undef MING_GUANG_HONOUR_FIELDS
};
struct MingGuangRankResultRecord {
#define MING_GUANG_RANK_RESULT_FIELDS(FIELD) \
    FIELD(std::int32_t, winCamp, wire::Byte) \
    FIELD(std::vector<MingGuangHonourEntry>, honours, wire::ByteList<MingGuangHonourEntry>)
    WIRE_FIELDS(MingGuangRankResultRecord, MING_GUANG_RANK_RESULT_FIELDS)
#undef MING_GUANG_RANK_RESULT_FIELDS
};

// 19481: the player's own account.
struct MingGuangEndResultRecord {
#define MING_GUANG_END_RESULT_FIELDS(FIELD)           \
    FIELD(std::int32_t, mingguangScore, wire::Varint) \
    FIELD(std::int32_t, killnum, wire::Varint)        \
    FIELD(std::int32_t, assist, wire::Varint)         \
    FIELD(std::int32_t, contrib, wire::Varint)        \
    FIELD(std::int32_t, battleScore, wire::Varint)
    WIRE_FIELDS(MingGuangEndResultRecord, MING_GUANG_END_RESULT_FIELDS)
#undef MING_GUANG_END_RESULT_FIELDS
};

// 19482: the endorsement and its count.
struct MingGuangEndorseRecord {
#define MING_GUANG_ENDORSE_FIELDS(FIELD)  \
    FIELD(std::int32_t, type, wire::Byte) \
    FIELD(std::int32_t, num, wire::Varint)
    WIRE_FIELDS(MingGuangEndorseRecord, MING_GUANG_ENDORSE_FIELDS)
#undef MING_GUANG_ENDORSE_FIELDS
};

// 19483: a kill streak.
struct MingGuangKillStreakRecord {
#define MING_GUANG_KILL_STREAK_FIELDS(FIELD) \
    FIELD(std::string, name, wire::Text)     \
    FIELD(std::int32_t, killnum, wire::Byte)
    WIRE_FIELDS(MingGuangKillStreakRecord, MING_GUANG_KILL_STREAK_FIELDS)
#undef MING_GUANG_KILL_STREAK_FIELDS
};

// One byte: 19484's leading camp; the result of 19487 to 19490, whose fields follow only for 1.
struct BattleByteRecord {
#define BATTLE_BYTE_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Byte)
    WIRE_FIELDS(BattleByteRecord, BATTLE_BYTE_FIELDS)
#undef BATTLE_BYTE_FIELDS
};

// 19485: a flag captured; `id` is the flag table's row.
struct MingGuangCaptureRecord {
#define MING_GUANG_CAPTURE_FIELDS(FIELD)          \
    FIELD(std::int32_t, textId, wire::Byte)       \
    FIELD(std::string, name, wire::Text)          \
    FIELD(std::int32_t, treasureId, wire::Varint) \
    FIELD(std::int32_t, camp, wire::Byte)         \
    FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(MingGuangCaptureRecord, MING_GUANG_CAPTURE_FIELDS)
#undef MING_GUANG_CAPTURE_FIELDS
};

// 19486: the tasks taken today and the tasks held.
struct MingGuangTaskEntry {
#define MING_GUANG_TASK_FIELDS(FIELD)          \
    FIELD(std::int32_t, id, wire::Varint)      \
    FIELD(std::int32_t, taskid, wire::Varint)  \
    FIELD(std::int32_t, progress, wire::Int16) \
    FIELD(std::int32_t, state, wire::Byte)     \
    FIELD(std::int32_t, index, wire::Byte)
    WIRE_FIELDS(MingGuangTaskEntry, MING_GUANG_TASK_FIELDS)
#undef MING_GUANG_TASK_FIELDS
};
struct MingGuangTaskListRecord {
#define MING_GUANG_TASK_LIST_FIELDS(FIELD) \
    FIELD(std::int32_t, times, wire::Byte) \
    FIELD(std::vector<MingGuangTaskEntry>, tasks, wire::ByteList<MingGuangTaskEntry>)
    WIRE_FIELDS(MingGuangTaskListRecord, MING_GUANG_TASK_LIST_FIELDS)
#undef MING_GUANG_TASK_LIST_FIELDS
};

// After a result of 1: 19487's and 19490's task id.
struct MingGuangTaskIdTail {
#define MING_GUANG_TASK_ID_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(MingGuangTaskIdTail, MING_GUANG_TASK_ID_FIELDS)
#undef MING_GUANG_TASK_ID_FIELDS
};

// After a result of 1: 19488's tasks on offer.
struct MingGuangAcceptListTail {
#define MING_GUANG_ACCEPT_LIST_FIELDS(FIELD) \
    FIELD(std::vector<std::int32_t>, tasks, wire::ByteList<wire::Varint>)
    WIRE_FIELDS(MingGuangAcceptListTail, MING_GUANG_ACCEPT_LIST_FIELDS)
#undef MING_GUANG_ACCEPT_LIST_FIELDS
};

// After a result of 1: 19489's task accepted.
struct MingGuangAcceptOneTail {
#define MING_GUANG_ACCEPT_ONE_FIELDS(FIELD)   \
    FIELD(std::int32_t, times, wire::Byte)    \
    FIELD(std::int32_t, id, wire::Varint)     \
    FIELD(std::int32_t, taskid, wire::Varint) \
    FIELD(std::int32_t, index, wire::Varint)
    WIRE_FIELDS(MingGuangAcceptOneTail, MING_GUANG_ACCEPT_ONE_FIELDS)
#undef MING_GUANG_ACCEPT_ONE_FIELDS
};

// 19491: the map's points and the flags standing.
struct MingGuangPointEntry {
#define MING_GUANG_POINT_FIELDS(FIELD)      \
    FIELD(std::int32_t, x, wire::Varint)    \
    FIELD(std::int32_t, y, wire::Varint)    \
    FIELD(std::int32_t, z, wire::Varint)    \
    FIELD(std::int32_t, isTeam, wire::Byte) \
    FIELD(std::int32_t, isSelf, wire::Byte)
    WIRE_FIELDS(MingGuangPointEntry, MING_GUANG_POINT_FIELDS)
#undef MING_GUANG_POINT_FIELDS
};
struct MingGuangCampListPosRecord {
#define MING_GUANG_CAMP_LIST_POS_FIELDS(FIELD)                                           \
    FIELD(std::vector<MingGuangPointEntry>, points, wire::ByteList<MingGuangPointEntry>) \
    FIELD(std::vector<std::int32_t>, flags, wire::ByteList<wire::Varint>)
    WIRE_FIELDS(MingGuangCampListPosRecord, MING_GUANG_CAMP_LIST_POS_FIELDS)
#undef MING_GUANG_CAMP_LIST_POS_FIELDS
};

// 17451: from when the player may enter, and who of the team signed up already.
struct TaoYuanSignupRecord {
#define TAO_YUAN_SIGNUP_FIELDS(FIELD)          \
    FIELD(std::int32_t, joinTime, wire::Int32) \
    FIELD(std::vector<std::int64_t>, roleIds, wire::Int16List<wire::Int64>)
    WIRE_FIELDS(TaoYuanSignupRecord, TAO_YUAN_SIGNUP_FIELDS)
#undef TAO_YUAN_SIGNUP_FIELDS
};

// 17454: the peach garden's counters.
struct TaoYuanCreatureRecord {
#define TAO_YUAN_CREATURE_FIELDS(FIELD)            \
    FIELD(std::int32_t, monsterNum, wire::Varint)  \
    FIELD(std::int32_t, treasureNum, wire::Varint) \
    FIELD(std::int32_t, playerNum, wire::Varint)
    WIRE_FIELDS(TaoYuanCreatureRecord, TAO_YUAN_CREATURE_FIELDS)
#undef TAO_YUAN_CREATURE_FIELDS
};

// 17455: the server second the run started.
struct TaoYuanStartTimeRecord {
#define TAO_YUAN_START_TIME_FIELDS(FIELD) FIELD(std::int32_t, startTime, wire::Int32)
    WIRE_FIELDS(TaoYuanStartTimeRecord, TAO_YUAN_START_TIME_FIELDS)
#undef TAO_YUAN_START_TIME_FIELDS
};

// 17456: who gathered a key from which monster.
struct TaoYuanGatherKeyRecord {
#define TAO_YUAN_GATHER_KEY_FIELDS(FIELD)        \
    FIELD(std::int32_t, monsterId, wire::Varint) \
    FIELD(std::int64_t, roleId, wire::Int64)     \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(TaoYuanGatherKeyRecord, TAO_YUAN_GATHER_KEY_FIELDS)
#undef TAO_YUAN_GATHER_KEY_FIELDS
};

// 17458 told: a member's vote on the signup (1 agrees).
struct TaoYuanVoteRecord {
#define TAO_YUAN_VOTE_FIELDS(FIELD)        \
    FIELD(std::int32_t, agree, wire::Byte) \
    FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(TaoYuanVoteRecord, TAO_YUAN_VOTE_FIELDS)
#undef TAO_YUAN_VOTE_FIELDS
};

// 17458 asked: the player's vote (1 agree, 0 refuse).
struct TaoYuanVoteRequestRecord {
#define TAO_YUAN_VOTE_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, agree, wire::Byte)
    WIRE_FIELDS(TaoYuanVoteRequestRecord, TAO_YUAN_VOTE_REQUEST_FIELDS)
#undef TAO_YUAN_VOTE_REQUEST_FIELDS
};

// 1110 asked: the PK mode (0 peace, 1 fight).
struct PkModeRequestRecord {
#define PK_MODE_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, mode, wire::Int32)
    WIRE_FIELDS(PkModeRequestRecord, PK_MODE_REQUEST_FIELDS)
#undef PK_MODE_REQUEST_FIELDS
};

}  // namespace Message
