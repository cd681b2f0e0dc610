#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/GuildBattleRecords.h"

// The guild war's model as the HUD and the battle panels read it: the last record of each kind
// the server sent, none before its first message; and the stage flags of the activity model,
// which the war's model mirrors whenever the HUD asks for it.
struct GuildBattleModel {
    std::optional<GuildBattlePreWaitCountVo> guildBattlePreWaitCountVo;
    std::optional<GuildBattlePreWaitViewVo> guildBattlePreWaitViewVo;
    std::optional<GuildBattlePreWaitViewAllScoreVo> guildBattlePreWaitViewAllScoreVo;
    std::optional<GuildBattlePrePkInfoVo> guildBattlePrePkInfoVo;
    std::optional<GuildBattlePreEnterInfoVo> guildBattlePreEnterInfoVo;
    std::optional<GuildBattlePreStatusVo> guildBattlePreStatusVo;
    std::optional<GuildBattlePreCampVo> guildBattlePreCampVo;
    std::optional<GuildBattlePreKillInfoVo> guildBattlePreKillInfoVo;
    std::optional<GuildBattlePreThisTimeResultInfoVo> guildBattlePreThisTimeResultInfoVo;
    std::optional<GuildBattlePreDayResultVo> guildBattlePreDayResultVo;
    std::optional<GuildBattleFinalInfoVo> guildBattleFinalInfoVo;
    std::optional<std::vector<GuildBattleFinalInfoPlayerVo>> guildBattleFinalPlayerList;
    std::optional<GuildBattleFinalPKInfoVo> guildBattleFinalPKInfoVo;
    std::optional<GuildBattleFinalBattleWinResultVo> guildBattleFinalBattleWinResultVo;
    std::optional<GuildBattleFinalWaitPlayerCountVo> guildBattleFinalWaitPlayerCountVo;
    std::optional<GuildBattleFinalPraiseVo> guildBattleFinalPraiseVo;
    std::optional<GuildBattleFinalFinalRefreshBoxVo> guildBattleFinalFinalRefreshBoxVo;
    std::optional<GuildBattleFinalBattleKillerRankVo> guildBattleFinalBattleKillerRankVo;
    std::optional<GuildBattleFinalBattleSceneEnterVo> guildBattleFinalBattleSceneEnterVo;
    std::optional<GuildBattleFinalBattleMapCastInfoVo> guildBattleFinalBattleMapCastInfoVo;
    std::optional<GuildBattleFinalBattlePositionInfoVo> guildBattleFinalBattlePositionInfoVo;
    std::optional<GuildBattleFinalBattlePlayerCountVo> guildBattleFinalBattlePlayerCountVo;
    std::optional<GuildBattleFinalBattleSceneInfo> guildBattleFinalBattleSceneInfo;
    std::optional<GuildBattleFinalBattleMapInfoVo> guildBattleFinalBattleMapInfoVo;
    std::string guildBattleFinalBattleKillerName;
    bool isOpenGangWarsPre = false;
    bool isOpenGangWarsFinal = false;
};
