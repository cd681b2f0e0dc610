#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The waiting count of the preliminaries: `second` is the time to the next pairing.
struct GuildBattlePreWaitCountVo {
    std::int32_t playerCount = 0;
    std::int32_t score = 0;
    std::int32_t preMatchCount = 0;
    std::int32_t second = 0;
};

struct GuildBattlePreEnterInfoVo {
    std::string guildName1;
    std::int32_t killNum1 = 0;
    std::string guildName2;
    std::int32_t killNum2 = 0;
};

// `status` 0 is the ready phase, 1 the fight; `time` is in seconds.
struct GuildBattlePreStatusVo {
    std::int32_t time = 0;
    std::int32_t status = 0;
};

// `campKiller` 1 is the left side, anything else the right; the killer is `playerName1`, the
// killed player `playerName2`, each with career and gender.
struct GuildBattlePreKillInfoVo {
    std::int32_t campKiller = 0;
    std::int32_t teamKillNum = 0;
    std::int32_t continueKillNum = 0;
    std::string playerName1;
    std::string playerName2;
    std::int32_t clan1 = 0;
    std::int32_t sex1 = 0;
    std::int32_t clan2 = 0;
    std::int32_t sex2 = 0;
};

struct GuildBattleFinalInfoVo {
    std::int32_t matchCount = 0;
    std::string guildNameSelf;
    std::int32_t guildCountSelf = 0;
    std::string guildNameTarget;
    std::int32_t guildCountTarget = 0;
    std::int32_t nextMatchTime = 0;
};

struct GuildBattleFinalWaitPlayerCountVo {
    std::int32_t guildId = 0;
    std::int32_t guildCount = 0;
};

struct GuildBattleFinalBattleSceneEnterVo {
    std::string guildNameBlue;
    std::int32_t guildPlusBlue = 0;
    std::string guildNameRed;
    std::int32_t guildPlusRed = 0;
    std::int32_t canReliveNum = 0;
    std::int32_t debuffNumBlue = 0;
    std::int32_t debuffNum = 0;
    std::int32_t nextShenZhangTime = 0;
    std::int32_t nextZuZhouHuaTime = 0;
};

struct GuildBattleFinalBattleSceneInfo {
    std::int32_t debuffNumBlue = 0;
    std::int32_t debuffNum = 0;
    std::int32_t nextShenZhangTime = 0;
    std::int32_t nextZuZhouHuaTime = 0;
};

struct GuildBattleFinalBattlePlayerCountVo {
    std::int32_t guildPlusBlue = 0;
    std::int32_t guildPlusRed = 0;
};

struct GuildBattleFinalBattleMapCastInfoVo {
    std::string guildName;
};

// One row of the finals kill ranking.
struct GuildBattleFinalBattleKillerRankItemVo {
    std::int64_t roleid = 0;
    std::string name;
    std::int32_t clan = 0;
    std::string guildName;
    std::int32_t killerNum = 0;
    std::int32_t praise = 0;
};

// The finals kill ranking that ends a finals match: the own guild's outcome and the ranked rows.
struct GuildBattleFinalBattleKillerRankVo {
    std::int32_t isWin = 0;
    std::int32_t finalMatchCount = 0;
    std::int32_t topRank = 0;
    std::string guildName;
    std::vector<GuildBattleFinalBattleKillerRankItemVo> rankList;
};

// The praise count of one ranked player, as the praise answer gives it.
struct GuildBattleFinalPraiseVo {
    std::int64_t roleid = 0;
    std::int32_t praise = 0;
};

// What the HUD reads of the guild-war model: each record replaced when its message arrives, none
// before; and which phase of the war the activity model says is open.
struct GuildBattleModel {
    std::optional<GuildBattlePreWaitCountVo> guildBattlePreWaitCountVo;
    std::optional<GuildBattlePreEnterInfoVo> guildBattlePreEnterInfoVo;
    std::optional<GuildBattlePreStatusVo> guildBattlePreStatusVo;
    std::optional<GuildBattlePreKillInfoVo> guildBattlePreKillInfoVo;
    std::optional<GuildBattleFinalInfoVo> guildBattleFinalInfoVo;
    std::optional<GuildBattleFinalWaitPlayerCountVo> guildBattleFinalWaitPlayerCountVo;
    std::optional<GuildBattleFinalBattleSceneEnterVo> guildBattleFinalBattleSceneEnterVo;
    std::optional<GuildBattleFinalBattleSceneInfo> guildBattleFinalBattleSceneInfo;
    std::optional<GuildBattleFinalBattlePlayerCountVo> guildBattleFinalBattlePlayerCountVo;
    std::optional<GuildBattleFinalBattleMapCastInfoVo> guildBattleFinalBattleMapCastInfoVo;
    std::optional<GuildBattleFinalBattleKillerRankVo> guildBattleFinalBattleKillerRankVo;
    std::optional<GuildBattleFinalPraiseVo> guildBattleFinalPraiseVo;
    std::string guildBattleFinalBattleKillerName;
    bool isOpenGangWarsPre = false;
    bool isOpenGangWarsFinal = false;
};
