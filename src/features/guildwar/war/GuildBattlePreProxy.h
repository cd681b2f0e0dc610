#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "hud/guildwar/GuildBattleModel.h"

// The guild war, preliminaries and finals: the last record of each kind the server sent, the
// requests of both stages, and the tips and notifications each message gives. The stage itself is
// the activity model's pair of flags; every 19549 overwrites them.
class GuildBattlePreProxy : public host::Proxy, public IDataModel, public GuildBattleModel {
public:
    static constexpr const char* NAME = "GangProxyGuildBattlePreProxy";

    GuildBattlePreProxy();
    static GuildBattlePreProxy* Current();

    // The preliminaries' requests.
    void sendWaitEnter();
    void sendWaitView();
    void sendWaitViewAllScore();
    void sendLeaveWaitMap();
    void sendLeave();
    // The finals' requests; the overload with a role id praises that player.
    void sendFinalWaitEnter();
    void sendFinalWaitView();
    void sendFinalWaitKickOut(std::int32_t uid);
    void sendFinalGetRelivePoint();
    void sendFinalGetSmallMap();
    void sendFinalGetSmallMap(std::int64_t roleid);
    void ShowNetwork();
    void HideNetwork();

    // What each message hands on, by the decoder's name.
    void waitEnter(const GuildBattlePreWaitEnterVo& vo);
    void waitCount(const GuildBattlePreWaitCountVo& vo);
    void waitView(const GuildBattlePreWaitViewVo& vo);
    void waitViewAllScore(const GuildBattlePreWaitViewAllScoreVo& vo);
    void pkInfo(const GuildBattlePrePkInfoVo& vo);
    void enterInfo(const GuildBattlePreEnterInfoVo& vo);
    void killInfo(const GuildBattlePreKillInfoVo& vo);
    void thisTimeResultInfo(const GuildBattlePreThisTimeResultInfoVo& vo);
    void dayResult(const GuildBattlePreDayResultVo& vo);
    void status(const GuildBattlePreStatusVo& vo);
    void camp(const GuildBattlePreCampVo& vo);
    void FinalWaitEnter(const GuildBattleFinalWaitEnterVo& vo);
    void FinalWaitCount(const GuildBattleFinalInfoVo& vo);
    void FinalWaitView(const std::vector<GuildBattleFinalInfoPlayerVo>& rows);
    void FinalPkInfo(const GuildBattleFinalPKInfoVo& vo);
    void FinalReliveNum(std::int32_t reliveNum);
    void FinalGetRelivePoint(const GuildBattleFinalBattlePositionInfoVo& vo);
    void FinalGetSmallMap(const GuildBattleFinalBattleMapInfoVo& vo);
    void FinalCast(const GuildBattleFinalBattleMapCastInfoVo& vo);
    void FinalEnter(const GuildBattleFinalBattleSceneEnterVo& vo);
    void FinalWinResult(const GuildBattleFinalBattleWinResultVo& vo);
    void FinalKillerRank(const GuildBattleFinalBattleKillerRankVo& vo);
    void FinalPraise(const GuildBattleFinalPraiseVo& vo);
    void FinalRefreshBox(const GuildBattleFinalFinalRefreshBoxVo& vo);
    void FinalPlayerCount(const GuildBattleFinalBattlePlayerCountVo& vo);
    void FinalWaitPlayerCount(const GuildBattleFinalWaitPlayerCountVo& vo);
    void FinalZZSZ(const GuildBattleFinalBattleSceneInfo& vo);

    // The per-login state goes; the finals' scene record and the last killer's name stay.
    void Reset() override;

    // The model as the HUD reads it, with the activity model's stage flags copied in.
    GuildBattleModel* ForHud();
};
