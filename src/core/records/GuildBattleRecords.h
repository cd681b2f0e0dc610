#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"

// What the guild war's messages leave in its model, in wire order. They live below the HUD, which
// draws the war's panels, and the guild-war feature, which decodes and fills them. Every int is a
// 32-bit signed int whatever its width on the wire.

namespace wire {
// An unsigned 16-bit value (a player's level in a match result).
struct UShort : Kind<std::uint16_t, 2> {
    static Value Read(ByteArray& in) { return in.ReadUShort(); }
    static void Write(ByteArray& out, Value value) { out.WriteUShort(value); }
};
}  // namespace wire

// 19540: the answer to the entry request; 2 to 4 are refusals with a tip.
struct GuildBattlePreWaitEnterVo {
#define GUILD_BATTLE_PRE_WAIT_ENTER_FIELDS(FIELD) FIELD(std::int32_t, errorResult, wire::Byte)
    WIRE_FIELDS(GuildBattlePreWaitEnterVo, GUILD_BATTLE_PRE_WAIT_ENTER_FIELDS)
#undef GUILD_BATTLE_PRE_WAIT_ENTER_FIELDS
};

// 19541: the waiting count of the preliminaries: `second` is the time to the next pairing.
struct GuildBattlePreWaitCountVo {
#define GUILD_BATTLE_PRE_WAIT_COUNT_FIELDS(FIELD)  \
    FIELD(std::int32_t, playerCount, wire::Int16)  \
    FIELD(std::int32_t, score, wire::Varint)       \
    FIELD(std::int32_t, preMatchCount, wire::Byte) \
    FIELD(std::int32_t, second, wire::Varint)
    WIRE_FIELDS(GuildBattlePreWaitCountVo, GUILD_BATTLE_PRE_WAIT_COUNT_FIELDS)
#undef GUILD_BATTLE_PRE_WAIT_COUNT_FIELDS
};

// One guild of the preliminaries' ranking; `rank` is its 1-based place in the list.
struct GuildBattlePreGuildScoreVo {
#define GUILD_BATTLE_PRE_GUILD_SCORE_FIELDS(FIELD) \
    FIELD(std::string, guildName, wire::Text)      \
    FIELD(std::int32_t, score, wire::Varint)
    WIRE_FIELDS(GuildBattlePreGuildScoreVo, GUILD_BATTLE_PRE_GUILD_SCORE_FIELDS)
#undef GUILD_BATTLE_PRE_GUILD_SCORE_FIELDS
    std::int32_t rank = 0;
};

// 19542: the preliminaries' score window.
struct GuildBattlePreWaitViewVo {
#define GUILD_BATTLE_PRE_WAIT_VIEW_FIELDS(FIELD)                   \
    FIELD(std::int32_t, preMatchCount, wire::Byte)                 \
    FIELD(std::int32_t, nextTime, wire::Varint)                    \
    FIELD(std::vector<GuildBattlePreGuildScoreVo>, guildScoreList, \
          wire::ByteList<GuildBattlePreGuildScoreVo>)              \
    FIELD(std::int32_t, myRank, wire::Byte)                        \
    FIELD(std::int32_t, score, wire::Varint)                       \
    FIELD(std::int32_t, playerCount, wire::Int16)                  \
    FIELD(std::int32_t, honor, wire::Varint)                       \
    FIELD(std::int32_t, contrib, wire::Varint)
    WIRE_FIELDS(GuildBattlePreWaitViewVo, GUILD_BATTLE_PRE_WAIT_VIEW_FIELDS)
#undef GUILD_BATTLE_PRE_WAIT_VIEW_FIELDS
};

// One participant of the own guild with its contribution; `isShowBG` marks every other row.
struct GuildBattlePrePlayerVo {
#define GUILD_BATTLE_PRE_PLAYER_FIELDS(FIELD)  \
    FIELD(std::string, playerName, wire::Text) \
    FIELD(std::int32_t, clan, wire::Byte)      \
    FIELD(std::int32_t, sex, wire::Byte)       \
    FIELD(std::int64_t, power, wire::Int64)    \
    FIELD(std::int32_t, honor, wire::Varint)   \
    FIELD(std::int32_t, contrib, wire::Varint)
    WIRE_FIELDS(GuildBattlePrePlayerVo, GUILD_BATTLE_PRE_PLAYER_FIELDS)
#undef GUILD_BATTLE_PRE_PLAYER_FIELDS
    bool isShowBG = false;
};

// 19543: the own guild's contribution list; only result 1 is kept.
struct GuildBattlePreWaitViewAllScoreVo {
#define GUILD_BATTLE_PRE_ALL_SCORE_FIELDS(FIELD) \
    FIELD(std::int32_t, result, wire::Byte)      \
    FIELD(std::vector<GuildBattlePrePlayerVo>, playerList, wire::Int16List<GuildBattlePrePlayerVo>)
    WIRE_FIELDS(GuildBattlePreWaitViewAllScoreVo, GUILD_BATTLE_PRE_ALL_SCORE_FIELDS)
#undef GUILD_BATTLE_PRE_ALL_SCORE_FIELDS
    std::int32_t playerCount = 0;
};

// One player of a pairing: career, gender and name only.
struct GuildBattlePrePkPlayerVo {
#define GUILD_BATTLE_PRE_PK_PLAYER_FIELDS(FIELD) \
    FIELD(std::int32_t, clan, wire::Byte)        \
    FIELD(std::int32_t, sex, wire::Byte)         \
    FIELD(std::string, playerName, wire::Text)
    WIRE_FIELDS(GuildBattlePrePkPlayerVo, GUILD_BATTLE_PRE_PK_PLAYER_FIELDS)
#undef GUILD_BATTLE_PRE_PK_PLAYER_FIELDS
};

// 19544: a pairing of two guilds for one match of the series.
struct GuildBattlePrePkInfoVo {
#define GUILD_BATTLE_PRE_PK_INFO_FIELDS(FIELD)                                                          \
    FIELD(std::int32_t, matchCount, wire::Byte)                                                         \
    FIELD(std::string, guildName1, wire::Text)                                                          \
    FIELD(std::string, guildName2, wire::Text)                                                          \
    FIELD(std::vector<GuildBattlePrePkPlayerVo>, playerList1, wire::ByteList<GuildBattlePrePkPlayerVo>) \
    FIELD(std::vector<GuildBattlePrePkPlayerVo>, playerList2, wire::ByteList<GuildBattlePrePkPlayerVo>)
    WIRE_FIELDS(GuildBattlePrePkInfoVo, GUILD_BATTLE_PRE_PK_INFO_FIELDS)
#undef GUILD_BATTLE_PRE_PK_INFO_FIELDS
};

// 19545: both guilds of the running match and their kills.
struct GuildBattlePreEnterInfoVo {
#define GUILD_BATTLE_PRE_ENTER_INFO_FIELDS(FIELD) \
    FIELD(std::string, guildName1, wire::Text)    \
    FIELD(std::string, guildName2, wire::Text)    \
    FIELD(std::int32_t, killNum1, wire::Byte)     \
    FIELD(std::int32_t, killNum2, wire::Byte)
    WIRE_FIELDS(GuildBattlePreEnterInfoVo, GUILD_BATTLE_PRE_ENTER_INFO_FIELDS)
#undef GUILD_BATTLE_PRE_ENTER_INFO_FIELDS
};

// 19546, both stages: `campKiller` 1 is the left side, anything else the right; the killer is
// `playerName1`, the killed player `playerName2`, each with career and gender.
struct GuildBattlePreKillInfoVo {
#define GUILD_BATTLE_PRE_KILL_INFO_FIELDS(FIELD)     \
    FIELD(std::int32_t, campKiller, wire::Byte)      \
    FIELD(std::int32_t, teamKillNum, wire::Byte)     \
    FIELD(std::int32_t, continueKillNum, wire::Byte) \
    FIELD(std::string, playerName1, wire::Text)      \
    FIELD(std::string, playerName2, wire::Text)      \
    FIELD(std::int32_t, clan1, wire::Byte)           \
    FIELD(std::int32_t, sex1, wire::Byte)            \
    FIELD(std::int32_t, clan2, wire::Byte)           \
    FIELD(std::int32_t, sex2, wire::Byte)
    WIRE_FIELDS(GuildBattlePreKillInfoVo, GUILD_BATTLE_PRE_KILL_INFO_FIELDS)
#undef GUILD_BATTLE_PRE_KILL_INFO_FIELDS
};

// One player row of a match result.
struct GuildBattlePreResultPlayerVo {
#define GUILD_BATTLE_PRE_RESULT_PLAYER_FIELDS(FIELD) \
    FIELD(std::string, playerName, wire::Text)       \
    FIELD(std::int32_t, level, wire::UShort)         \
    FIELD(std::int32_t, clan, wire::Byte)            \
    FIELD(std::int32_t, sex, wire::Byte)             \
    FIELD(std::int32_t, killNum, wire::Byte)         \
    FIELD(std::int32_t, deadNum, wire::Byte)
    WIRE_FIELDS(GuildBattlePreResultPlayerVo, GUILD_BATTLE_PRE_RESULT_PLAYER_FIELDS)
#undef GUILD_BATTLE_PRE_RESULT_PLAYER_FIELDS
};

// 19547: one match's result; `isWin` 2 is a loss, any other value a win.
struct GuildBattlePreThisTimeResultInfoVo {
#define GUILD_BATTLE_PRE_MATCH_RESULT_FIELDS(FIELD)                   \
    FIELD(std::int32_t, isWin, wire::Byte)                            \
    FIELD(std::int32_t, bangGong, wire::Varint)                       \
    FIELD(std::int32_t, guildGold, wire::Varint)                      \
    FIELD(std::int32_t, honor, wire::Varint)                          \
    FIELD(std::int32_t, score, wire::Varint)                          \
    FIELD(std::int32_t, addExp, wire::Varint)                         \
    FIELD(std::vector<GuildBattlePreResultPlayerVo>, winPlayerList,   \
          wire::ByteList<GuildBattlePreResultPlayerVo>)               \
    FIELD(std::vector<GuildBattlePreResultPlayerVo>, loserPlayerList, \
          wire::ByteList<GuildBattlePreResultPlayerVo>)
    WIRE_FIELDS(GuildBattlePreThisTimeResultInfoVo, GUILD_BATTLE_PRE_MATCH_RESULT_FIELDS)
#undef GUILD_BATTLE_PRE_MATCH_RESULT_FIELDS
};

// One guild of the day's result; `order` is its 1-based place in the list, `camp` 1 blue.
struct GuildBattlePreGuildResultVo {
#define GUILD_BATTLE_PRE_GUILD_RESULT_FIELDS(FIELD) \
    FIELD(std::string, guildName, wire::Text)       \
    FIELD(std::int32_t, camp, wire::Byte)           \
    FIELD(std::int32_t, score, wire::Varint)
    WIRE_FIELDS(GuildBattlePreGuildResultVo, GUILD_BATTLE_PRE_GUILD_RESULT_FIELDS)
#undef GUILD_BATTLE_PRE_GUILD_RESULT_FIELDS
    std::int32_t order = 0;
};

// 19548: the day's result; `islast` is non-zero on the last day of the preliminaries.
struct GuildBattlePreDayResultVo {
#define GUILD_BATTLE_PRE_DAY_RESULT_FIELDS(FIELD)                    \
    FIELD(std::int32_t, islast, wire::Byte)                          \
    FIELD(std::int32_t, rank, wire::Byte)                            \
    FIELD(std::int32_t, score, wire::Varint)                         \
    FIELD(std::int32_t, honor, wire::Varint)                         \
    FIELD(std::int32_t, winTimes, wire::Varint)                      \
    FIELD(std::int32_t, streakWinTimes, wire::Varint)                \
    FIELD(std::int32_t, killNum, wire::Varint)                       \
    FIELD(std::int32_t, totalAddExp, wire::Varint)                   \
    FIELD(std::int32_t, totalAddBangGong, wire::Varint)              \
    FIELD(std::vector<GuildBattlePreGuildResultVo>, guildResultList, \
          wire::ByteList<GuildBattlePreGuildResultVo>)
    WIRE_FIELDS(GuildBattlePreDayResultVo, GUILD_BATTLE_PRE_DAY_RESULT_FIELDS)
#undef GUILD_BATTLE_PRE_DAY_RESULT_FIELDS
};

// 19549, both stages: `status` 0 is the count-down before a match, 1 the match; `time` seconds.
struct GuildBattlePreStatusVo {
#define GUILD_BATTLE_PRE_STATUS_FIELDS(FIELD) \
    FIELD(std::int32_t, status, wire::Byte)   \
    FIELD(std::int32_t, time, wire::Varint)   \
    FIELD(bool, isFinal, wire::Bool)
    WIRE_FIELDS(GuildBattlePreStatusVo, GUILD_BATTLE_PRE_STATUS_FIELDS)
#undef GUILD_BATTLE_PRE_STATUS_FIELDS
};

// 19550, both stages: the local player's side, 1 blue, otherwise red.
struct GuildBattlePreCampVo {
#define GUILD_BATTLE_PRE_CAMP_FIELDS(FIELD) \
    FIELD(std::int32_t, uid, wire::Varint)  \
    FIELD(std::int32_t, camp, wire::Byte)
    WIRE_FIELDS(GuildBattlePreCampVo, GUILD_BATTLE_PRE_CAMP_FIELDS)
#undef GUILD_BATTLE_PRE_CAMP_FIELDS
};

// 19553: the answer to the finals' entry request; `time` is read whatever the code.
struct GuildBattleFinalWaitEnterVo {
#define GUILD_BATTLE_FINAL_WAIT_ENTER_FIELDS(FIELD) \
    FIELD(std::int32_t, errorResult, wire::Byte)    \
    FIELD(std::int32_t, time, wire::Varint)
    WIRE_FIELDS(GuildBattleFinalWaitEnterVo, GUILD_BATTLE_FINAL_WAIT_ENTER_FIELDS)
#undef GUILD_BATTLE_FINAL_WAIT_ENTER_FIELDS
};

// 19554: the finals' waiting room: both guilds and their members present.
struct GuildBattleFinalInfoVo {
#define GUILD_BATTLE_FINAL_INFO_FIELDS(FIELD)        \
    FIELD(std::int32_t, nextMatchTime, wire::Varint) \
    FIELD(std::int32_t, matchCount, wire::Byte)      \
    FIELD(std::string, guildNameSelf, wire::Text)    \
    FIELD(std::int32_t, guildCountSelf, wire::Byte)  \
    FIELD(std::string, guildNameTarget, wire::Text)  \
    FIELD(std::int32_t, guildCountTarget, wire::Byte)
    WIRE_FIELDS(GuildBattleFinalInfoVo, GUILD_BATTLE_FINAL_INFO_FIELDS)
#undef GUILD_BATTLE_FINAL_INFO_FIELDS
};

// One member of the own guild's finals list; `iskick` above 0: the player may remove this one.
struct GuildBattleFinalInfoPlayerVo {
#define GUILD_BATTLE_FINAL_PLAYER_FIELDS(FIELD) \
    FIELD(std::int32_t, uid, wire::Varint)      \
    FIELD(std::string, playerName, wire::Text)  \
    FIELD(std::int32_t, clan, wire::Byte)       \
    FIELD(std::int64_t, power, wire::Int64)     \
    FIELD(std::int32_t, position, wire::Byte)   \
    FIELD(std::int32_t, iskick, wire::Byte)
    WIRE_FIELDS(GuildBattleFinalInfoPlayerVo, GUILD_BATTLE_FINAL_PLAYER_FIELDS)
#undef GUILD_BATTLE_FINAL_PLAYER_FIELDS
};

// 19555: the own guild's finals participants.
struct GuildBattleFinalPlayerListVo {
#define GUILD_BATTLE_FINAL_PLAYER_LIST_FIELDS(FIELD) \
    FIELD(std::vector<GuildBattleFinalInfoPlayerVo>, rows, wire::ByteList<GuildBattleFinalInfoPlayerVo>)
    WIRE_FIELDS(GuildBattleFinalPlayerListVo, GUILD_BATTLE_FINAL_PLAYER_LIST_FIELDS)
#undef GUILD_BATTLE_FINAL_PLAYER_LIST_FIELDS
};

// 19557: the pairing before a finals match; `guildCamp` is the own guild's colour, 1 blue.
struct GuildBattleFinalPKInfoVo {
#define GUILD_BATTLE_FINAL_PK_INFO_FIELDS(FIELD)      \
    FIELD(std::int32_t, startTime, wire::Byte)        \
    FIELD(std::int32_t, matchCount, wire::Byte)       \
    FIELD(std::int32_t, guildCamp, wire::Byte)        \
    FIELD(std::string, guildNameSelf, wire::Text)     \
    FIELD(std::string, guildLeaderSelf, wire::Text)   \
    FIELD(std::int32_t, guildCountSelf, wire::Byte)   \
    FIELD(std::string, guildNameTarget, wire::Text)   \
    FIELD(std::string, guildLeaderTarget, wire::Text) \
    FIELD(std::int32_t, guildCountTarget, wire::Byte)
    WIRE_FIELDS(GuildBattleFinalPKInfoVo, GUILD_BATTLE_FINAL_PK_INFO_FIELDS)
#undef GUILD_BATTLE_FINAL_PK_INFO_FIELDS
};

// 19558: the local player's revives left.
struct GuildBattleFinalReliveNumVo {
#define GUILD_BATTLE_FINAL_RELIVE_NUM_FIELDS(FIELD) FIELD(std::int32_t, reliveNum, wire::Byte)
    WIRE_FIELDS(GuildBattleFinalReliveNumVo, GUILD_BATTLE_FINAL_RELIVE_NUM_FIELDS)
#undef GUILD_BATTLE_FINAL_RELIVE_NUM_FIELDS
};

// A world position in hundredths of a world unit, with a mark.
struct GuildBattleFinalBattlePlayerPositionInfoVo {
#define GUILD_BATTLE_FINAL_POSITION_FIELDS(FIELD) \
    FIELD(std::int32_t, x, wire::Varint)          \
    FIELD(std::int32_t, y, wire::Varint)          \
    FIELD(std::int32_t, z, wire::Varint)          \
    FIELD(std::int32_t, flag, wire::Byte)
    WIRE_FIELDS(GuildBattleFinalBattlePlayerPositionInfoVo, GUILD_BATTLE_FINAL_POSITION_FIELDS)
#undef GUILD_BATTLE_FINAL_POSITION_FIELDS
};

// 19559: the revive points; the counts and rows follow only for a `result` of 2 or more.
struct GuildBattleFinalBattlePositionInfoVo {
    std::int32_t result = 0;
    std::int32_t mySelfCount = 0;
    std::int32_t targetCount = 0;
    std::vector<GuildBattleFinalBattlePlayerPositionInfoVo> infoList;

    static GuildBattleFinalBattlePositionInfoVo Read(ByteArray& in) {
        GuildBattleFinalBattlePositionInfoVo record;
        record.result = in.ReadByte();
        if (record.result < 2) return record;
        record.mySelfCount = in.ReadByte();
        record.targetCount = in.ReadByte();
        const std::int32_t rows = record.mySelfCount + record.targetCount;
        record.infoList.reserve(
            in.ReservableEntries(rows, wire::MinBytes<GuildBattleFinalBattlePlayerPositionInfoVo>()));
        for (std::int32_t i = 0; i < rows; ++i)
            record.infoList.push_back(GuildBattleFinalBattlePlayerPositionInfoVo::Read(in));
        return record;
    }
    void Write(ByteArray& out) const {
        out.WriteByte(static_cast<std::uint8_t>(result));
        if (result < 2) return;
        out.WriteByte(static_cast<std::uint8_t>(mySelfCount));
        out.WriteByte(static_cast<std::uint8_t>(targetCount));
        for (const GuildBattleFinalBattlePlayerPositionInfoVo& row : infoList) row.Write(out);
    }
};

// A position of the mini-map, hundredths of a world unit.
struct GuildBattleFinalMapPointVo {
#define GUILD_BATTLE_FINAL_MAP_POINT_FIELDS(FIELD) \
    FIELD(std::int32_t, x, wire::Varint)           \
    FIELD(std::int32_t, y, wire::Varint)           \
    FIELD(std::int32_t, z, wire::Varint)
    WIRE_FIELDS(GuildBattleFinalMapPointVo, GUILD_BATTLE_FINAL_MAP_POINT_FIELDS)
#undef GUILD_BATTLE_FINAL_MAP_POINT_FIELDS
};

// 19560: the finals' mini-map: the own side's players, the next ZuZhouHua and ShenZhang, and where
// the ShenZhang is (`ShenZhangTmp` 0 nobody holds it, 1 the own side, 2 the other).
struct GuildBattleFinalBattleMapInfoVo {
#define GUILD_BATTLE_FINAL_MAP_FIELDS(FIELD)                                                             \
    FIELD(std::vector<GuildBattleFinalMapPointVo>, infoList, wire::ByteList<GuildBattleFinalMapPointVo>) \
    FIELD(std::int32_t, nextZuZhouHuaTime, wire::Varint)                                                 \
    FIELD(std::int32_t, nextZuZhouHuaPos, wire::Byte)                                                    \
    FIELD(std::int32_t, nextShenZhangTime, wire::Varint)                                                 \
    FIELD(std::int32_t, ShenZhangTmp, wire::Byte)                                                        \
    FIELD(std::int32_t, x, wire::Varint)                                                                 \
    FIELD(std::int32_t, y, wire::Varint)                                                                 \
    FIELD(std::int32_t, z, wire::Varint)
    WIRE_FIELDS(GuildBattleFinalBattleMapInfoVo, GUILD_BATTLE_FINAL_MAP_FIELDS)
#undef GUILD_BATTLE_FINAL_MAP_FIELDS
    std::int32_t mySelfCount() const { return static_cast<std::int32_t>(infoList.size()); }
};

// 19561: a ShenZhang or ZuZhouHua event of the finals map.
struct GuildBattleFinalBattleMapCastInfoVo {
#define GUILD_BATTLE_FINAL_CAST_FIELDS(FIELD) \
    FIELD(std::int32_t, type, wire::Byte)     \
    FIELD(std::string, guildName, wire::Text) \
    FIELD(std::string, playerName, wire::Text)
    WIRE_FIELDS(GuildBattleFinalBattleMapCastInfoVo, GUILD_BATTLE_FINAL_CAST_FIELDS)
#undef GUILD_BATTLE_FINAL_CAST_FIELDS
};

// 19562: entering the finals battle map; `canReliveNum` is the local player's revives left.
struct GuildBattleFinalBattleSceneEnterVo {
#define GUILD_BATTLE_FINAL_SCENE_ENTER_FIELDS(FIELD)     \
    FIELD(std::string, guildNameBlue, wire::Text)        \
    FIELD(std::int32_t, guildPlusBlue, wire::Byte)       \
    FIELD(std::int32_t, debuffNumBlue, wire::Byte)       \
    FIELD(std::string, guildNameRed, wire::Text)         \
    FIELD(std::int32_t, guildPlusRed, wire::Byte)        \
    FIELD(std::int32_t, debuffNum, wire::Byte)           \
    FIELD(std::int32_t, nextShenZhangTime, wire::Varint) \
    FIELD(std::int32_t, ShenZhangTmp, wire::Byte)        \
    FIELD(std::int32_t, nextZuZhouHuaTime, wire::Varint) \
    FIELD(std::int32_t, canReliveNum, wire::Byte)
    WIRE_FIELDS(GuildBattleFinalBattleSceneEnterVo, GUILD_BATTLE_FINAL_SCENE_ENTER_FIELDS)
#undef GUILD_BATTLE_FINAL_SCENE_ENTER_FIELDS
};

// 19563: a finals match's result; `isWin` 0 or 1 won, 2 or more lost; `topRank` 0 first to 3 fourth.
struct GuildBattleFinalBattleWinResultVo {
#define GUILD_BATTLE_FINAL_WIN_RESULT_FIELDS(FIELD)  \
    FIELD(std::int32_t, isWin, wire::Byte)           \
    FIELD(std::int32_t, finalMatchCount, wire::Byte) \
    FIELD(std::int32_t, topRank, wire::Byte)         \
    FIELD(std::int32_t, getExp, wire::Varint)        \
    FIELD(std::string, guildNameBlue, wire::Text)    \
    FIELD(std::int32_t, guildPlusBlue, wire::Byte)   \
    FIELD(std::string, guildLeaderBlue, wire::Text)  \
    FIELD(std::string, guildNameRed, wire::Text)     \
    FIELD(std::int32_t, guildPlusRed, wire::Byte)    \
    FIELD(std::string, guildLeaderRed, wire::Text)
    WIRE_FIELDS(GuildBattleFinalBattleWinResultVo, GUILD_BATTLE_FINAL_WIN_RESULT_FIELDS)
#undef GUILD_BATTLE_FINAL_WIN_RESULT_FIELDS
};

// One row of the finals' kill ranking; the byte after `clan` is not used.
struct GuildBattleFinalBattleKillerRankInfoVo {
#define GUILD_BATTLE_FINAL_KILLER_ROW_FIELDS(FIELD) \
    FIELD(std::int64_t, roleid, wire::Int64)        \
    FIELD(std::string, name, wire::Text)            \
    FIELD(std::int32_t, clan, wire::Byte)           \
    FIELD(std::int32_t, dropped1, wire::Byte)       \
    FIELD(std::string, guildName, wire::Text)       \
    FIELD(std::int32_t, killerNum, wire::Int16)     \
    FIELD(std::int32_t, praise, wire::Int16)
    WIRE_FIELDS(GuildBattleFinalBattleKillerRankInfoVo, GUILD_BATTLE_FINAL_KILLER_ROW_FIELDS)
#undef GUILD_BATTLE_FINAL_KILLER_ROW_FIELDS
};

// 19564: the finals' kill ranking, which the battle result panel lists with praise buttons.
struct GuildBattleFinalBattleKillerRankVo {
#define GUILD_BATTLE_FINAL_KILLER_RANK_FIELDS(FIELD)                     \
    FIELD(std::int32_t, isWin, wire::Byte)                               \
    FIELD(std::int32_t, finalMatchCount, wire::Byte)                     \
    FIELD(std::int32_t, topRank, wire::Byte)                             \
    FIELD(std::string, guildName, wire::Text)                            \
    FIELD(std::vector<GuildBattleFinalBattleKillerRankInfoVo>, rankList, \
          wire::ByteList<GuildBattleFinalBattleKillerRankInfoVo>)
    WIRE_FIELDS(GuildBattleFinalBattleKillerRankVo, GUILD_BATTLE_FINAL_KILLER_RANK_FIELDS)
#undef GUILD_BATTLE_FINAL_KILLER_RANK_FIELDS
};

// 19565 in both directions: the request names the praised role; the answer adds the new count.
struct GuildBattleFinalPraiseRequest {
#define GUILD_BATTLE_FINAL_PRAISE_REQUEST_FIELDS(FIELD) FIELD(std::int64_t, roleid, wire::Int64)
    WIRE_FIELDS(GuildBattleFinalPraiseRequest, GUILD_BATTLE_FINAL_PRAISE_REQUEST_FIELDS)
#undef GUILD_BATTLE_FINAL_PRAISE_REQUEST_FIELDS
};
struct GuildBattleFinalPraiseVo {
#define GUILD_BATTLE_FINAL_PRAISE_FIELDS(FIELD) \
    FIELD(std::int64_t, roleid, wire::Int64)    \
    FIELD(std::int32_t, praise, wire::Int16)
    WIRE_FIELDS(GuildBattleFinalPraiseVo, GUILD_BATTLE_FINAL_PRAISE_FIELDS)
#undef GUILD_BATTLE_FINAL_PRAISE_FIELDS
};

// 19556: the member to remove from the finals list.
struct GuildBattleFinalKickOutRequest {
#define GUILD_BATTLE_FINAL_KICK_OUT_FIELDS(FIELD) FIELD(std::int32_t, uid, wire::Int32)
    WIRE_FIELDS(GuildBattleFinalKickOutRequest, GUILD_BATTLE_FINAL_KICK_OUT_FIELDS)
#undef GUILD_BATTLE_FINAL_KICK_OUT_FIELDS
};

// 19566: a treasure-box refresh of the finals map.
struct GuildBattleFinalFinalRefreshBoxVo {
#define GUILD_BATTLE_FINAL_REFRESH_BOX_FIELDS(FIELD) \
    FIELD(std::int32_t, result, wire::Byte)          \
    FIELD(std::int32_t, treasureCount, wire::Byte)   \
    FIELD(std::int32_t, time, wire::Int16)
    WIRE_FIELDS(GuildBattleFinalFinalRefreshBoxVo, GUILD_BATTLE_FINAL_REFRESH_BOX_FIELDS)
#undef GUILD_BATTLE_FINAL_REFRESH_BOX_FIELDS
};

// 19567: the players of each side in the finals battle.
struct GuildBattleFinalBattlePlayerCountVo {
#define GUILD_BATTLE_FINAL_PLAYER_COUNT_FIELDS(FIELD) \
    FIELD(std::int32_t, guildPlusBlue, wire::Byte)    \
    FIELD(std::int32_t, guildPlusRed, wire::Byte)
    WIRE_FIELDS(GuildBattleFinalBattlePlayerCountVo, GUILD_BATTLE_FINAL_PLAYER_COUNT_FIELDS)
#undef GUILD_BATTLE_FINAL_PLAYER_COUNT_FIELDS
};

// 19568: one guild's members in the finals' waiting room.
struct GuildBattleFinalWaitPlayerCountVo {
#define GUILD_BATTLE_FINAL_WAIT_PLAYER_COUNT_FIELDS(FIELD) \
    FIELD(std::int32_t, guildId, wire::Varint)             \
    FIELD(std::int32_t, guildCount, wire::Int16)
    WIRE_FIELDS(GuildBattleFinalWaitPlayerCountVo, GUILD_BATTLE_FINAL_WAIT_PLAYER_COUNT_FIELDS)
#undef GUILD_BATTLE_FINAL_WAIT_PLAYER_COUNT_FIELDS
};

// 19569: the debuffs and the next ShenZhang and ZuZhouHua of the finals battle.
struct GuildBattleFinalBattleSceneInfo {
#define GUILD_BATTLE_FINAL_SCENE_INFO_FIELDS(FIELD)      \
    FIELD(std::int32_t, debuffNumBlue, wire::Byte)       \
    FIELD(std::int32_t, debuffNum, wire::Byte)           \
    FIELD(std::int32_t, nextShenZhangTime, wire::Varint) \
    FIELD(std::int32_t, ShenZhangTmp, wire::Byte)        \
    FIELD(std::int32_t, nextZuZhouHuaTime, wire::Varint)
    WIRE_FIELDS(GuildBattleFinalBattleSceneInfo, GUILD_BATTLE_FINAL_SCENE_INFO_FIELDS)
#undef GUILD_BATTLE_FINAL_SCENE_INFO_FIELDS
};
