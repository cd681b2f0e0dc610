/*
 * Holds the client's picture of the guild war, preliminaries and finals, and sends the player's
 * requests. The message handlers pass in one record at a time; most methods store it and then
 * notify the screens, which can read the stored copy, while refusals become tips. Storing comes
 * before notifying throughout, so a listener finds the new data. Whether the war is in its finals
 * is not decided here but read from the activity model's flags, which the status handler sets
 * before it calls status.
 */
#include "features/guildwar/war/GuildBattlePreProxy.h"

#include <initializer_list>
#include <string_view>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/SystemParamPo.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guildwar/GuildTableText.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kFinalsParam = 209;

void Tip(std::string_view key) { PopTips::ShowPopTips(LocalizationText::GetText(key)); }

// Player and guild names come from other players: escaped, none closes a colour tag of the tip.
void TipWith(std::string_view key, std::initializer_list<std::string> args) {
    // The arguments go in as given, so the caller escapes names first; numbers need no escaping.
    PopTips::ShowPopTips(TextFormat::FormatPositional(LocalizationText::GetText(key), args));
}

void Send(std::int32_t command) {
    // Without a network manager the request is lost quietly. The body is empty, so only commands
    // without values go through here.
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(command, {});
}

}  // namespace

GuildBattlePreProxy::GuildBattlePreProxy() : host::Proxy(NAME) {
    guildBattleFinalBattleKillerName.clear();
    // Makes the model known to the data model manager, besides the lookup that Current uses.
    DataModelManager::RegisterDataModel(this);
}

// Null while no such proxy is registered; the message handlers check for that before they read.
GuildBattlePreProxy* GuildBattlePreProxy::Current() { return host::Registered<GuildBattlePreProxy>(); }

void GuildBattlePreProxy::sendWaitEnter() { Send(ProtocolIn::CMD_GUILDBATTLEPRE_WAIT_ENTER); }
void GuildBattlePreProxy::sendWaitView() { Send(ProtocolIn::CMD_GUILDBATTLEPRE_WAIT_VIEW); }
void GuildBattlePreProxy::sendWaitViewAllScore() { Send(ProtocolIn::CMD_GUILDBATTLEPRE_WAIT_VIEWALLSCORE); }
void GuildBattlePreProxy::sendLeaveWaitMap() { Send(ProtocolIn::CMD_GUILDBATTLEPRE_LEAVEWAITMAP); }
void GuildBattlePreProxy::sendLeave() { Send(ProtocolIn::CMD_GUILDBATTLEPRE_LEAVE); }
void GuildBattlePreProxy::sendFinalWaitEnter() { Send(ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_ENTER); }
void GuildBattlePreProxy::sendFinalWaitView() { Send(ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_VIEW); }
void GuildBattlePreProxy::sendFinalGetRelivePoint() { Send(ProtocolIn::CMD_GUILDBATTLEFINAL_GETRELIVEPOINT); }
void GuildBattlePreProxy::sendFinalGetSmallMap() { Send(ProtocolIn::CMD_GUILDBATTLEFINAL_GETSMALLMAP); }

void GuildBattlePreProxy::sendFinalWaitKickOut(std::int32_t uid) {
    // Requests with a body bypass Send and are built from a typed record.
    if (NetMgr* net = NetMgr::Existing())
        net->SendRequest(wire::Outgoing(ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_KICKOUT,
                                        GuildBattleFinalKickOutRequest{uid}));
}

// Unlike the overload without arguments, this one sends the praise request, with the given role
// id; the answer arrives in FinalPraise.
void GuildBattlePreProxy::sendFinalGetSmallMap(std::int64_t roleid) {
    if (NetMgr* net = NetMgr::Existing())
        net->SendRequest(
            wire::Outgoing(ProtocolIn::CMD_GUILDBATTLEFINAL_PRAISE, GuildBattleFinalPraiseRequest{roleid}));
}

// The waiting indicator is left to the caller: the send methods neither show nor hide it.
void GuildBattlePreProxy::ShowNetwork() {
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
}
void GuildBattlePreProxy::HideNetwork() { ActivityIndicator::HideActivityIndicatorView(); }

void GuildBattlePreProxy::waitEnter(const GuildBattlePreWaitEnterVo& vo) {
    // Only refusals are spoken. A code without a case, such as 1, passes silently, and nothing is
    // stored either way.
    switch (vo.errorResult) {
        case 2:
            return Tip("GuildBattle_djbfh");
        case 3:
            return Tip("GuildBattle_hdhwkq");
        case 4:
            return Tip("GuildBattle_mybpbncj");
        default:
            return;
    }
}

void GuildBattlePreProxy::waitCount(const GuildBattlePreWaitCountVo& vo) {
    guildBattlePreWaitCountVo = vo;
    NotifyFacade(N::GANG_WARS_UPDATE_INFO);
}

void GuildBattlePreProxy::waitView(const GuildBattlePreWaitViewVo& vo) {
    guildBattlePreWaitViewVo = vo;
    NotifyFacade(N::GANG_WARS_UPDATE_JIFEN_INFO);
}

void GuildBattlePreProxy::waitViewAllScore(const GuildBattlePreWaitViewAllScoreVo& vo) {
    // Only result 1 replaces the stored scores; on 2 or 3 the player gets a tip and an earlier
    // list stays as it was.
    switch (vo.result) {
        case 1:
            guildBattlePreWaitViewAllScoreVo = vo;
            NotifyFacade(N::GANG_WARS_UPDATE_GONGXIAN_INFO);
            return;
        case 2:
            return Tip("GuildBattle_mybh");
        case 3:
            return Tip("GuildBattle_sjcw");
        default:
            return;
    }
}

void GuildBattlePreProxy::pkInfo(const GuildBattlePrePkInfoVo& vo) {
    guildBattlePrePkInfoVo = vo;
    NotifyFacade(N::GANG_WARS_BATTLE_INFO_UI);
}

void GuildBattlePreProxy::enterInfo(const GuildBattlePreEnterInfoVo& vo) {
    guildBattlePreEnterInfoVo = vo;
    NotifyFacade(N::GANG_WARS_UPDATE_BATTLE_INFO);
}

void GuildBattlePreProxy::killInfo(const GuildBattlePreKillInfoVo& vo) {
    guildBattlePreKillInfoVo = vo;
    // Sent for every kill, before the streak and the finals are looked at, so the returns below do
    // not hold it back.
    NotifyFacade(N::GANG_WARS_UPDATE_BATTLE_SHOW_INFO);
    // Streaks of 4 to 7 each have their own text and 8 or more share the last: 3 gives no tip, 9
    // the same one as 8.
    const char* streak = nullptr;
    if (vo.continueKillNum == 4)
        streak = "Activity_yjdpsfl";
    else if (vo.continueKillNum == 5)
        streak = "Activity_yjsrpzl";
    else if (vo.continueKillNum == 6)
        streak = "Activity_yjwrndl";
    else if (vo.continueKillNum == 7)
        streak = "Activity_yjsbyzl";
    else if (vo.continueKillNum >= 8)
        streak = "Activity_yjcstjl";
    if (streak) TipWith(streak, {host::RichText::Escape(vo.playerName1)});
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    // The rest concerns the player's own fall in the finals; in the preliminaries the stored
    // killer's name is left alone.
    if (!activities || !activities->isOpenGangWarsFinal) return;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // The match is by name, as the comparison uses no role id.
    if (!role || role->roleBaseInfo().name() != vo.playerName2) return;
    // Set before the notification so that a listener can already read who did it. This is the name
    // as received, not the escaped form used in the tip.
    guildBattleFinalBattleKillerName = vo.playerName1;
    NotifyFacade(N::GANG_WARS_FINAL_BATTLE_START_REVIVE_TIME);
}

void GuildBattlePreProxy::thisTimeResultInfo(const GuildBattlePreThisTimeResultInfoVo& vo) {
    guildBattlePreThisTimeResultInfoVo = vo;
    NotifyFacade(N::GANG_WARS_BATTLE_RESULT_UI);
}

void GuildBattlePreProxy::dayResult(const GuildBattlePreDayResultVo& vo) {
    guildBattlePreDayResultVo = vo;
    // The day's window is asked for first, so a match result still open closes after it.
    NotifyFacade(N::GANG_WARS_OPEN_UI);
    NotifyFacade(N::GANG_WARS_BATTLE_RESULT_CLOSE_UI);
}

void GuildBattlePreProxy::status(const GuildBattlePreStatusVo& vo) {
    // Kept even when no activity model exists; only the notification is skipped then.
    guildBattlePreStatusVo = vo;
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (!activities) return;
    // The finals are checked first. There, status 1 refreshes the battle time, 0 the pairing
    // information, and other values notify nobody; in the preliminaries every status refreshes the
    // battle time.
    if (activities->isOpenGangWarsFinal) {
        if (vo.status == 1)
            NotifyFacade(N::GANG_WARS_FINAL_UPDATE_BATTLE_TIME_INFO);
        else if (vo.status == 0)
            NotifyFacade(N::GANG_WARS_FINAL_UPDATE_PK_INFO);
    } else if (activities->isOpenGangWarsPre) {
        NotifyFacade(N::GANG_WARS_UPDATE_BATTLE_TIME);
    }
}

// Stored without a notification, so a screen sees the new camp only when it next reads the model.
void GuildBattlePreProxy::camp(const GuildBattlePreCampVo& vo) { guildBattlePreCampVo = vo; }

void GuildBattlePreProxy::FinalWaitEnter(const GuildBattleFinalWaitEnterVo& vo) {
    // The finals have more refusal codes than waitEnter, and the same number can mean another
    // text: 2 gives a different tip in each.
    switch (vo.errorResult) {
        case 2:
            return Tip("LevelNotEnough");
        case 3:
            return Tip("GuildBattle_hdhwkq");
        // Codes 4 and 5 share one text.
        case 4:
        case 5:
            return Tip("GuildBattle_mybpbncj");
        case 6:
            return Tip("GuildBattle_xtbncj");
        case 7:
            return Tip("GuildBattle_qsm");
        case 8:
            return Tip("GuildBattle_rsym");
        case 9:
            // The only refusal with a value in its text: the time from the message, put in as
            // plain digits.
            return TipWith("GuildBattle_ngbbhgltc", {std::to_string(vo.time)});
        case 10:
            return Tip("GuildBattle_bzykqbnjrddq");
        default:
            return;
    }
}

void GuildBattlePreProxy::FinalWaitCount(const GuildBattleFinalInfoVo& vo) {
    guildBattleFinalInfoVo = vo;
    // The information is refreshed first, then an open result window is asked to close.
    NotifyFacade(N::GANG_WARS_UPDATE_FINAL_INFO);
    NotifyFacade(N::GANG_WARS_FINAL_CLOSE_RESULT_UI);
}

void GuildBattlePreProxy::FinalWaitView(const std::vector<GuildBattleFinalInfoPlayerVo>& rows) {
    // Copies the rows, since the caller's list ends with its statement. An empty list is stored as
    // received and still opens the window.
    guildBattleFinalPlayerList = rows;
    NotifyFacade(N::GANG_WARS_FINAL_OPEN_INFO_UI);
}

void GuildBattlePreProxy::FinalPkInfo(const GuildBattleFinalPKInfoVo& vo) {
    guildBattleFinalPKInfoVo = vo;
    NotifyFacade(N::GANG_WARS_FINAL_OPEN_PK_INFO_UI);
}

void GuildBattlePreProxy::FinalReliveNum(std::int32_t reliveNum) {
    // The count belongs to the scene record of FinalEnter, so it is written there only if that has
    // arrived.
    if (guildBattleFinalBattleSceneEnterVo) guildBattleFinalBattleSceneEnterVo->canReliveNum = reliveNum;
    // The number travels with the notification, so listeners get it even when there was no record
    // to update.
    NotifyFacade(N::GANG_WARS_FINAL_UPDATE_BATTLE_REVIVE_INFO, reliveNum);
}

// No screen asks for the revive points. Without positions the answer is kept; with them the
// server says the player has no revives left.
void GuildBattlePreProxy::FinalGetRelivePoint(const GuildBattleFinalBattlePositionInfoVo& vo) {
    if (vo.result >= 2) return Tip("GuildBattle_myfhcsl");
    guildBattleFinalBattlePositionInfoVo = vo;
}

void GuildBattlePreProxy::FinalGetSmallMap(const GuildBattleFinalBattleMapInfoVo& vo) {
    guildBattleFinalBattleMapInfoVo = vo;
    NotifyFacade(N::GANG_WARS_FINAL_UPDATE_BATTLE_MINI_MAP_INFO);
}

void GuildBattlePreProxy::FinalCast(const GuildBattleFinalBattleMapCastInfoVo& vo) {
    guildBattleFinalBattleMapCastInfoVo = vo;
    // Escaped copies serve the tips; the stored record keeps both names as received.
    const std::string guild = host::RichText::Escape(vo.guildName);
    const std::string player = host::RichText::Escape(vo.playerName);
    switch (vo.type) {
        case 1:
            return TipWith("GuildBattle_sqszcg", {guild, player});
        case 2:
            // Of the four announcements only this one also refreshes a screen, which is why it
            // does not return straight from the tip.
            TipWith("GuildBattle_cjzzzhcg", {guild, player});
            NotifyFacade(N::GANG_WARS_FINAL_UPDATE_BATTLE_HUA_INFO);
            return;
        case 3:
            return Tip("GuildBattle_szysx");
        case 4:
            return Tip("GuildBattle_zzzhysx");
        default:
            return;
    }
}

void GuildBattlePreProxy::FinalEnter(const GuildBattleFinalBattleSceneEnterVo& vo) {
    // Replaces the whole record, including a revive count written by FinalReliveNum.
    guildBattleFinalBattleSceneEnterVo = vo;
    NotifyFacade(N::GANG_WARS_FINAL_UPDATE_BATTLE_SCENE_INFO);
    const SceneController* scene = SceneController::instance();
    // The scene, its hero or the hero's record may not exist yet; then no revive is asked for.
    const Hero* hero = scene ? scene->hero() : nullptr;
    // Below 1 means no health left: a player who enters the scene dead gets the revive
    // notification right after the scene's own.
    if (hero && hero->characterVo && hero->characterVo->batHp < 1)
        NotifyFacade(N::GANG_WARS_FINAL_BATTLE_REVIVE);
}

void GuildBattlePreProxy::FinalWinResult(const GuildBattleFinalBattleWinResultVo& vo) {
    guildBattleFinalBattleWinResultVo = vo;
    NotifyFacade(N::GANG_WARS_FINAL_OPEN_RESULT_UI);
}

void GuildBattlePreProxy::FinalKillerRank(const GuildBattleFinalBattleKillerRankVo& vo) {
    guildBattleFinalBattleKillerRankVo = vo;
    // Closes the match result before the activity panel is told that the battle has finished.
    NotifyFacade(N::GANG_WARS_FINAL_CLOSE_RESULT_UI);
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO, std::int32_t{3});
}

void GuildBattlePreProxy::FinalPraise(const GuildBattleFinalPraiseVo& vo) {
    guildBattleFinalPraiseVo = vo;
    NotifyFacade(N::GANG_WARS_FINAL_UPDATE_DIANZAN_INFO);
}

void GuildBattlePreProxy::FinalRefreshBox(const GuildBattleFinalFinalRefreshBoxVo& vo) {
    guildBattleFinalFinalRefreshBoxVo = vo;
    // The record is stored for any result, but only result 1 is announced.
    if (vo.result != 1) return;
    const SystemParamPo* finals = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kFinalsParam);
    // Without the parameter row or its text there is no tip at all, rather than one with a gap.
    if (!finals || finals->param.empty()) return;
    // Takes the value at index 9 of the bar-separated parameter and falls back to 0 when none can
    // be read, so the tip still appears.
    const std::int32_t boxes = GuildTableText::IntAt(finals->param, '|', 9, "param").value_or(0);
    TipWith("GuildBattle_bzslmhjzbhcjnsldbrybx",
            {std::to_string(vo.time), std::to_string(vo.treasureCount), std::to_string(boxes)});
}

void GuildBattlePreProxy::FinalPlayerCount(const GuildBattleFinalBattlePlayerCountVo& vo) {
    guildBattleFinalBattlePlayerCountVo = vo;
    NotifyFacade(N::GANG_WARS_FINAL_UPDATE_BATTLE_PLAYER_COUNT);
}

void GuildBattlePreProxy::FinalWaitPlayerCount(const GuildBattleFinalWaitPlayerCountVo& vo) {
    guildBattleFinalWaitPlayerCountVo = vo;
    NotifyFacade(N::GANG_WARS_FINAL_UPDATE_WAIT_PLAYER_COUNT);
}

void GuildBattlePreProxy::FinalZZSZ(const GuildBattleFinalBattleSceneInfo& vo) {
    guildBattleFinalBattleSceneInfo = vo;
    NotifyFacade(N::GANG_WARS_FINAL_UPDATE_SCENE_INFO);
}

// Empties the stored records, so a check such as the one in FinalReliveNum sees them as not
// received. No notification is sent, so open screens are not told.
void GuildBattlePreProxy::Reset() {
    guildBattlePreWaitCountVo.reset();
    guildBattlePreWaitViewVo.reset();
    guildBattlePreWaitViewAllScoreVo.reset();
    guildBattlePrePkInfoVo.reset();
    guildBattlePreEnterInfoVo.reset();
    guildBattlePreStatusVo.reset();
    guildBattlePreCampVo.reset();
    guildBattlePreKillInfoVo.reset();
    guildBattlePreThisTimeResultInfoVo.reset();
    guildBattlePreDayResultVo.reset();
    guildBattleFinalInfoVo.reset();
    guildBattleFinalPlayerList.reset();
    guildBattleFinalPKInfoVo.reset();
    guildBattleFinalBattleMapInfoVo.reset();
    guildBattleFinalWaitPlayerCountVo.reset();
    guildBattleFinalPraiseVo.reset();
    guildBattleFinalFinalRefreshBoxVo.reset();
    guildBattleFinalBattleKillerRankVo.reset();
    guildBattleFinalBattleSceneEnterVo.reset();
    guildBattleFinalBattleMapCastInfoVo.reset();
    guildBattleFinalBattlePositionInfoVo.reset();
    guildBattleFinalBattlePlayerCountVo.reset();
    guildBattleFinalBattleWinResultVo.reset();
}

// Copies the activity model's two flags into this model at the moment of the call; without an
// activity model both become false. A later status message changes the activity model's flags and
// not these copies, so the HUD has to call this again to see the new stage.
GuildBattleModel* GuildBattlePreProxy::ForHud() {
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    isOpenGangWarsPre = activities && activities->isOpenGangWarsPre;
    isOpenGangWarsFinal = activities && activities->isOpenGangWarsFinal;
    return this;
}
