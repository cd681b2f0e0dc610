// The HUD mediator's guild-war panels: the preliminaries' waiting and battle counters, the finals'
// pairing and battle with its recurring events and revives, and the seven-days raid's stage time.

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/activity/PanelSeams.h"
#include "hud/activity/PanelWidgets.h"
#include "hud/activity/QOVActivityPanelBattleFieldView.h"
#include "hud/guildwar/GangSevenDaysBattleInfo.h"
#include "hud/guildwar/GangWarsFinalBattleInfo.h"
#include "hud/guildwar/GangWarsInfoView.h"
#include "hud/guildwar/GuildBattleModel.h"
#include "role/RoleInfoProxy.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "util/timer/TimerController.h"
#include "world/scene/SceneController.h"

namespace {

using namespace panel_widgets;

// These three are ids of system parameter rows whose text is split at '|'. The preliminaries read
// the last field as the round total, the finals read the first as the player cap, and the raid
// reads a list of dungeon ids.
constexpr std::int32_t kWarParam = 205;
constexpr std::int32_t kFinalParam = 209;
constexpr std::int32_t kSevenDaysParam = 242;
// Start value of the countdown shown to a player who has no revives left.
constexpr std::int32_t kReviveSeconds = 10;
constexpr const char* kNoTime = "--:--";

// Negative values are shown as zero, so callers may pass a counter that has run below its end or a
// server time that came negative.
std::string Seconds(std::int32_t seconds) { return KitLite::GetTimeFormatFS(std::max(seconds, 0)); }

// A missing row and an empty text both give an empty list. Callers must test for that before
// taking front() or back().
std::vector<std::string> ParamFields(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row || row->param.empty()) return {};
    return StringUtil::Split(row->param, '|');
}

// One second less; a server time that came negative stops at the smallest value instead of wrapping.
std::int32_t CountDown(std::int32_t seconds) { return seconds > INT32_MIN ? seconds - 1 : seconds; }

std::string Text(const char* key) { return LocalizationText::GetText(key); }

std::string WithUnit(std::int32_t count) { return std::to_string(count) + Text("GuildBattle_r"); }

// The panel is looked up again at each use, not cached, so a timer tick that comes after the view
// is gone gets null and skips the drawing.
GangWarsInfoView* InfoView(const MainUIView* view) {
    return view ? GangWarsInfoView::On(view->gangWarsInfoView.Get()) : nullptr;
}
GangWarsFinalBattleInfo* FinalView(const MainUIView* view) {
    return view ? GangWarsFinalBattleInfo::On(view->gangWarsFinalBattleInfo.Get()) : nullptr;
}

}  // namespace

// Reads the number after the first 'x' of a label: "x12" gives 12. No 'x', nothing after it, no
// digits there or a number too large for 32 bits all give 0, because from_chars leaves value
// untouched on failure.
std::int32_t MainUIViewMediator::GetBuffNum(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos || x + 1 >= text.size()) return 0;
    std::int32_t value = 0;
    const char* begin = text.data() + x + 1;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

// Reactions of the table

void MainUIViewMediator::onGangWarsShowOrHide(const bool* show) {
    // A notification without a bool body is ignored, so the panel keeps its state.
    if (show) ShowOrHideGangWarsInfo(*show);
}

void MainUIViewMediator::onFinalOpenBattleInfo(const host::Notification& n) {
    // A message without a scene id keeps the earlier battleSceneId, and the panel opens in either
    // case.
    if (const auto* scene = n.BodyAs<std::int32_t>()) battleSceneId = *scene;
    ShowOrHideFinalBattleInfo(true);
}

void MainUIViewMediator::onFinalCloseBattleInfo() { ShowOrHideFinalBattleInfo(false); }

void MainUIViewMediator::onFinalPkInfo() {
    // Placeholder shown until RefreshFinalBattleTimeInfo or a timer tick writes a real time.
    if (QOVActivityPanelBattleFieldView* panel = battlePanel())
        SetText(panel->txt_gangWarsFinal_time, kNoTime);
}

void MainUIViewMediator::onSevenDaysClose() {
    // The timer is stopped first and without looking at the view, so it does not go on ticking
    // when the panel is already gone.
    StopGangSevenDaysTimer();
    if (view && view->gangSevenDaysBattleInfo) view->gangSevenDaysBattleInfo->SetActive(false);
}

void MainUIViewMediator::onSevenDaysTime(const std::int32_t* left) {
    if (left) StartGangSevenDaysTime(*left);
}

// Preliminaries, waiting scene

void MainUIViewMediator::ShowOrHideGangWarsInfo(bool show) {
    GangWarsInfoView* info = InfoView(view.Get());
    if (!info) return;
    info->GetGameObject().SetActive(show);
    // Hiding stops the waiting timers of both the preliminaries and the finals, since the two
    // share this panel.
    if (!show) {
        StopGangWarsInfoTimer();
        StopGangWarsFinalInfoTimer();
        return;
    }
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    const bool finals = war && war->isOpenGangWarsFinal;
    const bool pre = war && war->isOpenGangWarsPre;
    // The finals come first: if both flags are set, only the finals group is switched on here.
    if (finals) {
        SetActive(info->gb_juesai, true);
    } else if (pre) {
        SetActive(info->gb_yusai, true);
    }
    SetActive(info->gb_tips, false);
    // The two flags are set by the refresh methods when their data came before the panel existed.
    // Showing the panel is the moment to catch up, and each flag is then cleared so the work is
    // done once.
    if (isRefreshGangWarsPreInfo) {
        RefreshGangWarsInfo();
        isRefreshGangWarsPreInfo = false;
    }
    if (isRefreshGangWarsFinalInfo) {
        RefreshGangWarsFinalInfo();
        isRefreshGangWarsFinalInfo = false;
    }
}

void MainUIViewMediator::RefreshGangWarsInfo() {
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    GangWarsInfoView* info = InfoView(view.Get());
    if (!info) {
        // Without a panel the data cannot be drawn, so the flag asks ShowOrHideGangWarsInfo to
        // call again. It is set only if there is a count to draw.
        if (war && war->guildBattlePreWaitCountVo) isRefreshGangWarsPreInfo = true;
        return;
    }
    if (!war || !war->isOpenGangWarsPre || !war->guildBattlePreWaitCountVo) return;
    const GuildBattlePreWaitCountVo& count = *war->guildBattlePreWaitCountVo;
    SetText(info->txt_num,
            TextFormat::FormatPositional(Text("GuildBattle_rcz"), {std::to_string(count.playerCount)}));
    SetText(info->txt_jiFen, std::to_string(count.score));
    const std::vector<std::string> fields = ParamFields(kWarParam);
    // The last field is the total number of rounds. With a text ending in "|7" and preMatchCount
    // 2, the label is formatted with 2 and 7. Without the parameter the label keeps its old text.
    if (!fields.empty())
        SetText(info->txt_round,
                TextFormat::FormatPositional(Text("GuildBattle_djl"),
                                             {std::to_string(count.preMatchCount), fields.back()}));
    // The running timer goes before the new time is taken, so that repeated server messages leave
    // one countdown and not several.
    StopGangWarsInfoTimer();
    curGangWarsTime = count.second;
    if (info->txt_time) {
        // A time below 1 means there is nothing to count: the label gets its closing text and no
        // timer is started.
        if (curGangWarsTime < 1) {
            info->txt_time->SetMarkup(host::Markup::Own(Text("GuildBattle_hdjs")));
            return;
        }
        info->txt_time->SetMarkup(
            host::Markup::Own(Text("GuildBattle_ddpp") + " " + Seconds(curGangWarsTime)));
    }
    if (!gangWarsInfoTimer) {
        gangWarsInfoTimer = makeTimer(1, &MainUIViewMediator::OnUpdateGangWarsInfoTimer);
        gangWarsInfoTimer->start();
    }
}

void MainUIViewMediator::OnUpdateGangWarsInfoTimer(Timer&) {
    curGangWarsTime = CountDown(curGangWarsTime);
    // The stop comes one tick after zero is drawn. From 2 the label shows 1, then 0, and the third
    // tick reaches -1 and stops with 0 still on screen.
    if (curGangWarsTime < 0) {
        StopGangWarsInfoTimer();
        return;
    }
    if (GangWarsInfoView* info = InfoView(view.Get()))
        SetText(info->txt_time, Text("GuildBattle_ddpp") + " " + Seconds(curGangWarsTime));
}

void MainUIViewMediator::StopGangWarsInfoTimer() { deleteTimer(gangWarsInfoTimer); }

// Preliminaries, battle scene

void MainUIViewMediator::ShowGangWarsBattleInfo() {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    if (!panel) return;
    panel->GetGameObject().SetActive(true);
    // The battlefield panel is shared with other activities, so their groups are switched off
    // before the preliminaries' group is switched on.
    SetActive(panel->gb_ssd_info, false);
    SetActive(panel->gb_hszd_info, false);
    SetActive(panel->gb_gangWars_info, true);
    // The time may not have arrived yet; in that case this call only leaves a flag for
    // RefreshGangWarsBattleInfo.
    RefreshGangWarsTimeInfo();
}

void MainUIViewMediator::RefreshGangWarsBattleInfo() {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    if (!panel || !war || !war->guildBattlePreEnterInfoVo) return;
    const GuildBattlePreEnterInfoVo& entry = *war->guildBattlePreEnterInfoVo;
    SetText(panel->txt_gangWars_left_gangName, entry.guildName1);
    SetText(panel->txt_gangWars_left_num, std::to_string(entry.killNum1));
    SetText(panel->txt_gangWars_right_gangName, entry.guildName2);
    SetText(panel->txt_gangWars_right_num, std::to_string(entry.killNum2));
    // The flag is cleared before the call, because RefreshGangWarsTimeInfo sets it again if the
    // status is still missing. Clearing it afterwards would lose that request.
    if (isRefreshGangWarsPreBattleInfo) {
        isRefreshGangWarsPreBattleInfo = false;
        RefreshGangWarsTimeInfo();
    }
}

void MainUIViewMediator::RefreshGangWarsTimeInfo() {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    // Panel and status can arrive in either order. Whichever is missing, the flag stays set until
    // RefreshGangWarsBattleInfo next runs with a panel and entry data.
    if (!panel || !war || !war->guildBattlePreStatusVo) {
        isRefreshGangWarsPreBattleInfo = true;
        return;
    }
    const GuildBattlePreStatusVo status = *war->guildBattlePreStatusVo;
    curGangWarsBattleTime = status.time;
    SetText(panel->txt_gangWars_time, Seconds(curGangWarsBattleTime));
    // The old timer is dropped before a new one is made, so each status message restarts the count
    // from its own time with a single timer.
    StopGangWarsBattleInfoTimer();
    gangWarsBattleInfoTimer = makeTimer(1, &MainUIViewMediator::OnUpdateGangWarsBattleInfoTimer);
    gangWarsBattleInfoTimer->start();
    // Status 0 also starts the ready countdown, from the same number of seconds as the battle
    // clock.
    if (status.status == 0) RefreshBattleReadyTime(status.time);
}

void MainUIViewMediator::OnUpdateGangWarsBattleInfoTimer(Timer&) {
    curGangWarsBattleTime = CountDown(curGangWarsBattleTime);
    // Zero is still drawn and the tick after it stops the timer, as in the waiting scene.
    if (curGangWarsBattleTime < 0) {
        StopGangWarsBattleInfoTimer();
        return;
    }
    if (QOVActivityPanelBattleFieldView* panel = battlePanel())
        SetText(panel->txt_gangWars_time, Seconds(curGangWarsBattleTime));
}

void MainUIViewMediator::StopGangWarsBattleInfoTimer() { deleteTimer(gangWarsBattleInfoTimer); }

void MainUIViewMediator::RefreshGangWarsBattleShowInfo() {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    if (!panel || !war || !war->guildBattlePreKillInfoVo) return;
    const GuildBattlePreKillInfoVo& kill = *war->guildBattlePreKillInfoVo;
    // Camp 1 is the left side and any other value counts as the right. The number is the team's
    // total from the message, so it replaces the label instead of adding to it.
    SetText(kill.campKiller == 1 ? panel->txt_gangWars_left_num : panel->txt_gangWars_right_num,
            std::to_string(kill.teamKillNum));
    SendNotification(NotificationConstant::GANG_WARS_BATTLE_KILL_INFO);
}

// Finals, waiting scene

void MainUIViewMediator::RefreshGangWarsFinalInfo() {
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    GangWarsInfoView* info = InfoView(view.Get());
    if (!info) {
        // Same catch-up as in the preliminaries: the pairing waits in the model, and
        // ShowOrHideGangWarsInfo draws it once the panel exists.
        if (war && war->guildBattleFinalInfoVo) isRefreshGangWarsFinalInfo = true;
        return;
    }
    if (!war || !war->isOpenGangWarsFinal || !war->guildBattleFinalInfoVo) return;
    const std::vector<std::string> limits = ParamFields(kFinalParam);
    // Without the cap nothing is drawn, not even the guild names, because both counts are shown
    // against it.
    if (limits.empty()) return;
    const GuildBattleFinalInfoVo& pairing = *war->guildBattleFinalInfoVo;
    // Kept in a field because RefreshFinalWaitPlayerCount needs the cap later, when only a new
    // count arrives.
    maxPlayerCount = StringUtil::ParseInt(limits.front());
    // The prompt is stored because each tick rebuilds the whole time label from it. A matchCount
    // of 1 has its own wording.
    gangWarsFinalPrompt = TextFormat::FormatPositional(
        Text(pairing.matchCount == 1 ? "GuildBattle_bzbjs" : "GuildBattle_bzjs"), {""});
    // With a cap of 30 and 12 players present, the label reads "12/30".
    const std::string limit = "/" + std::to_string(maxPlayerCount);
    SetText(info->txt_js_leftName, pairing.guildNameSelf);
    SetText(info->txt_js_leftNum, std::to_string(pairing.guildCountSelf) + limit);
    SetText(info->txt_js_rightName, pairing.guildNameTarget);
    SetText(info->txt_js_rightNum, std::to_string(pairing.guildCountTarget) + limit);
    StopGangWarsFinalInfoTimer();
    curGangWarsFinalTime = pairing.nextMatchTime;
    if (info->txt_js_time) {
        // Nothing is left to count, so the label is set to zero by hand and no timer starts.
        if (curGangWarsFinalTime < 1) {
            info->txt_js_time->text = gangWarsFinalPrompt + "（00:00）";
            return;
        }
        info->txt_js_time->text = gangWarsFinalPrompt + "（" + Seconds(curGangWarsFinalTime) + "）";
    }
    if (!gangWarsFinalInfoTimer) {
        gangWarsFinalInfoTimer = makeTimer(1, &MainUIViewMediator::OnUpdateGangWarsFinalInfoTimer);
        gangWarsFinalInfoTimer->start();
    }
}

void MainUIViewMediator::OnUpdateGangWarsFinalInfoTimer(Timer&) {
    curGangWarsFinalTime = CountDown(curGangWarsFinalTime);
    GangWarsInfoView* info = InfoView(view.Get());
    // At the end the label is written once more as 00:00. The panel is optional here, and the
    // count goes on without it.
    if (curGangWarsFinalTime < 0) {
        StopGangWarsFinalInfoTimer();
        if (info) SetText(info->txt_js_time, gangWarsFinalPrompt + "（00:00）");
        return;
    }
    if (info) SetText(info->txt_js_time, gangWarsFinalPrompt + "（" + Seconds(curGangWarsFinalTime) + "）");
}

void MainUIViewMediator::StopGangWarsFinalInfoTimer() { deleteTimer(gangWarsFinalInfoTimer); }

void MainUIViewMediator::RefreshFinalWaitPlayerCount() {
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    GangWarsInfoView* info = InfoView(view.Get());
    if (!war || !info || !war->guildBattleFinalWaitPlayerCountVo || !roleInfoProxy) return;
    const GuildBattleFinalWaitPlayerCountVo& count = *war->guildBattleFinalWaitPlayerCountVo;
    // The message names one guild only. The player's own guild is drawn on the left and any other
    // on the right, matching the layout made by RefreshGangWarsFinalInfo. That method must have
    // run first, since it also sets maxPlayerCount.
    const bool own = count.guildId == roleInfoProxy->roleBaseInfo().guildId;
    SetText(own ? info->txt_js_leftNum : info->txt_js_rightNum,
            std::to_string(count.guildCount) + "/" + std::to_string(maxPlayerCount));
}

// Finals, battle scene

void MainUIViewMediator::ShowOrHideFinalBattleInfo(bool show) {
    GangWarsFinalBattleInfo* finals = FinalView(view.Get());
    if (!finals) return;
    finals->GetGameObject().SetActive(show);
    if (show) {
        // The map data is requested on each show, before the deferred refreshes are worked off.
        PanelSeams::Instance().sendFinalGetSmallMap();
        if (isRefreshGangWarsFinalBattleInfo) {
            RefreshFinalBattleSceneInfo();
            isRefreshGangWarsFinalBattleInfo = false;
        }
        if (isRefreshGangWarsFinalBattleTime) {
            RefreshFinalBattleTimeInfo();
            isRefreshGangWarsFinalBattleTime = false;
        }
    } else {
        // Hiding does more than stop the ticks: the stop method also sets the four finals
        // countdowns to -1, so a later show needs fresh times.
        StopGangWarsFinalBattleInfoTimer();
    }
    if (QOVActivityPanelBattleFieldView* panel = battlePanel()) {
        // The shared panel is switched on when the finals show, but on hiding only the finals
        // group goes off, because the panel holds other groups too.
        if (show) panel->GetGameObject().SetActive(true);
        SetActive(panel->gb_gangWarsFinal_info, show);
    }
}

void MainUIViewMediator::RefreshFinalBattleSceneInfo() {
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    // The flag is picked up by ShowOrHideFinalBattleInfo the next time the finals are shown.
    if (!war || !panel) {
        isRefreshGangWarsFinalBattleInfo = true;
        return;
    }
    std::string blue, red;
    std::int32_t plusBlue = 0, plusRed = 0, revives = 0, debuffBlue = 0, debuffRed = 0;
    // Names, points and revives come from the enter message alone. Until it arrives the names are
    // drawn empty and the numbers as 0.
    if (const auto& entry = war->guildBattleFinalBattleSceneEnterVo) {
        blue = entry->guildNameBlue;
        red = entry->guildNameRed;
        plusBlue = entry->guildPlusBlue;
        plusRed = entry->guildPlusRed;
        revives = entry->canReliveNum;
    }
    // Debuffs and event times have two sources. The separate scene record wins when present, and
    // the enter message is the fallback; with neither, the two event times keep their current
    // values.
    if (const auto& scene = war->guildBattleFinalBattleSceneInfo) {
        debuffBlue = scene->debuffNumBlue;
        debuffRed = scene->debuffNum;
        curGangWarsFinalZhangTime = scene->nextShenZhangTime;
        curGangWarsFinalHuaTime = scene->nextZuZhouHuaTime;
    } else if (const auto& entry = war->guildBattleFinalBattleSceneEnterVo) {
        debuffBlue = entry->debuffNumBlue;
        debuffRed = entry->debuffNum;
        curGangWarsFinalZhangTime = entry->nextShenZhangTime;
        curGangWarsFinalHuaTime = entry->nextZuZhouHuaTime;
    }
    SetText(panel->txt_gangWarsFinal_left_name, blue);
    SetText(panel->txt_gangWarsFinal_left_num, WithUnit(plusBlue));
    SetText(panel->txt_gangWarsFinal_left_buffNum, "x" + std::to_string(debuffBlue));
    SetText(panel->txt_gangWarsFinal_right_name, red);
    SetText(panel->txt_gangWarsFinal_right_num, WithUnit(plusRed));
    SetText(panel->txt_gangWarsFinal_right_buffNum, "x" + std::to_string(debuffRed));
    if (GangWarsFinalBattleInfo* finals = FinalView(view.Get())) {
        SetText(finals->txt_reviveNum,
                TextFormat::FormatPositional(Text("GuildBattle_syfhcs"), {std::to_string(revives)}));
        // An event time is drawn as a countdown only while the shared timer runs, since otherwise
        // the number would stand still. When the timer is idle or the time is not above zero, the
        // fixed text is used, and the next tick replaces it if a time is left.
        const bool running = isStartGangWarsFinalBattleInfoTimer;
        SetText(finals->txt_zhangTime, curGangWarsFinalZhangTime > 0 && running
                                           ? Seconds(curGangWarsFinalZhangTime)
                                           : Text("GuildBattle_ysx"));
        SetText(finals->txt_huaTime, curGangWarsFinalHuaTime > 0 && running ? Seconds(curGangWarsFinalHuaTime)
                                                                            : Text("GuildBattle_ysx"));
    }
}

void MainUIViewMediator::RefreshFinalBattleTimeInfo() {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    if (!panel) {
        isRefreshGangWarsFinalBattleTime = true;
        return;
    }
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    // The finals take their time from the same status record as the preliminaries. Without it the
    // old time stays on screen and no timer starts.
    if (!war || !war->guildBattlePreStatusVo) return;
    curGangWarsFinalBattleTime = war->guildBattlePreStatusVo->time;
    SetText(panel->txt_gangWarsFinal_time, Seconds(curGangWarsFinalBattleTime));
    // Does nothing if the timer already runs. The new value was put in the counter above, so a
    // running timer simply goes on from it.
    StartGangWarsFinalBattleInfoTimer();
}

void MainUIViewMediator::RefreshFinalBattlePlayerCount() {
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    // Updates the two point labels alone; names, debuffs and event times stay as
    // RefreshFinalBattleSceneInfo drew them.
    if (!war || !panel || !war->guildBattleFinalBattlePlayerCountVo) return;
    SetText(panel->txt_gangWarsFinal_left_num,
            WithUnit(war->guildBattleFinalBattlePlayerCountVo->guildPlusBlue));
    SetText(panel->txt_gangWarsFinal_right_num,
            WithUnit(war->guildBattleFinalBattlePlayerCountVo->guildPlusRed));
}

void MainUIViewMediator::RefreshFinalBattleReviveInfo(std::int32_t revives) {
    // Draws the number passed in and leaves the enter message as it is, so a later full refresh
    // shows that message's canReliveNum again.
    if (GangWarsFinalBattleInfo* finals = FinalView(view.Get()))
        SetText(finals->txt_reviveNum,
                TextFormat::FormatPositional(Text("GuildBattle_syfhcs"), {std::to_string(revives)}));
}

void MainUIViewMediator::RefreshGangWarsFinalHuaInfo() {
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    if (!war || !panel || !war->guildBattleFinalBattleMapCastInfoVo) return;
    // The side is found by comparing the guild in the message with the name on the left label. The
    // names must therefore be drawn before this runs; a name that does not match the left label
    // counts as the right side.
    const bool left =
        panel->txt_gangWarsFinal_left_name &&
        panel->txt_gangWarsFinal_left_name->text == war->guildBattleFinalBattleMapCastInfoVo->guildName;
    const host::Handle<host::Text>& curse =
        left ? panel->txt_gangWarsFinal_left_buffNum : panel->txt_gangWarsFinal_right_buffNum;
    if (!curse) return;
    // The label itself holds the count: "x2" becomes "x3", and an unreadable label becomes "x1".
    // The sum is made in 64 bits so that adding 1 to the largest 32-bit value does not overflow.
    const std::int64_t count = GetBuffNum(curse->text);
    curse->text = "x" + std::to_string(count + 1);
}

void MainUIViewMediator::StartGangWarsFinalReviveTime() {
    GangWarsFinalBattleInfo* finals = FinalView(view.Get());
    const GuildBattleModel* war = PanelSeams::Instance().GuildBattle();
    if (!finals || !war || !war->guildBattleFinalBattleSceneEnterVo) return;
    // With a revive left the mini map is opened and no countdown starts. The waiting time is only
    // for players who have none.
    if (war->guildBattleFinalBattleSceneEnterVo->canReliveNum >= 1) {
        SendNotification(NotificationConstant::GANG_WARS_FINAL_OPEN_MINI_MAP_UI, std::int32_t{2});
        return;
    }
    curGangWarsFinalReviveTime = kReviveSeconds;
    // The revive countdown has no timer of its own. It rides on the shared finals timer, which is
    // started here in case it is idle.
    StartGangWarsFinalBattleInfoTimer();
    SetActive(finals->gb_revive, true);
    // The start value is drawn at once, since the first tick comes a second later and already
    // shows 9.
    SetText(finals->txt_reviveTime, std::to_string(kReviveSeconds));
    if (finals->txt_prompt)
        finals->txt_prompt->SetMarkup(TextFormat::Build(host::Markup::Own(Text("GuildBattle_nbsjblqz10mnxz")),
                                                        war->guildBattleFinalBattleKillerName));
}

void MainUIViewMediator::HideFinalBattleReviveInfo() {
    GangWarsFinalBattleInfo* finals = FinalView(view.Get());
    if (!finals) return;
    // -1 marks the countdown as idle: the tick handler works on it only from 0 upwards, so hiding
    // the box also ends the count.
    curGangWarsFinalReviveTime = -1;
    SetActive(finals->gb_revive, false);
}

void MainUIViewMediator::StartGangWarsFinalBattleInfoTimer() {
    // One timer drives the battle, both event and the revive countdowns. A second one would make
    // them all run at double speed, so a call while it is active is ignored.
    if (gangWarsFinalBattleInfoTimer || isStartGangWarsFinalBattleInfoTimer) return;
    isStartGangWarsFinalBattleInfoTimer = true;
    gangWarsFinalBattleInfoTimer = makeTimer(1, &MainUIViewMediator::OnUpdateGangWarsFinalBattleInfoTimer);
    gangWarsFinalBattleInfoTimer->start();
}

void MainUIViewMediator::StopGangWarsFinalBattleInfoTimer() {
    // Without a timer the method leaves the counters alone, so times already stored by
    // RefreshFinalBattleSceneInfo survive the call.
    if (!gangWarsFinalBattleInfoTimer) return;
    deleteTimer(gangWarsFinalBattleInfoTimer);
    // All four counters go back to idle together, and clearing the flag below allows the next
    // start.
    curGangWarsFinalBattleTime = -1;
    curGangWarsFinalZhangTime = -1;
    curGangWarsFinalHuaTime = -1;
    curGangWarsFinalReviveTime = -1;
    isStartGangWarsFinalBattleInfoTimer = false;
}

void MainUIViewMediator::OnUpdateGangWarsFinalBattleInfoTimer(Timer&) {
    GangWarsFinalBattleInfo* finals = FinalView(view.Get());
    // Without the finals panel the tick leaves the counters unchanged, so they hold their values
    // instead of running on unseen.
    if (!finals) return;
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    if (curGangWarsFinalBattleTime > 0) {
        --curGangWarsFinalBattleTime;
        if (panel) SetText(panel->txt_gangWarsFinal_time, Seconds(curGangWarsFinalBattleTime));
    }
    // Pairs each event counter with its label so both follow one rule. The pointers matter: the
    // loop has to change the member itself, not a copy.
    for (const auto& [time, text] : {std::pair{&curGangWarsFinalZhangTime, &finals->txt_zhangTime},
                                     std::pair{&curGangWarsFinalHuaTime, &finals->txt_huaTime}}) {
        // A counter at 1 drops to 0 and is drawn as zero time; the next tick finds 0 and switches
        // to the fixed text.
        if (*time > 0) {
            --*time;
            SetText(*text, Seconds(*time));
        } else {
            SetText(*text, Text("GuildBattle_ysx"));
        }
    }
    if (curGangWarsFinalReviveTime >= 0) {
        --curGangWarsFinalReviveTime;
        // From 10 the label shows 9 down to 1, and the tenth tick reaches 0, hides the box and
        // sends the revive notification. Hiding sets the counter to -1, so the notification goes
        // out once per countdown.
        if (curGangWarsFinalReviveTime < 1) {
            HideFinalBattleReviveInfo();
            SendNotification(NotificationConstant::GANG_WARS_FINAL_BATTLE_REVIVE);
        } else {
            SetText(finals->txt_reviveTime, std::to_string(curGangWarsFinalReviveTime));
        }
    }
    // The revive countdown does not keep the timer alive.
    if (curGangWarsFinalBattleTime <= 0 && curGangWarsFinalZhangTime <= 0 && curGangWarsFinalHuaTime <= 0)
        StopGangWarsFinalBattleInfoTimer();
}

// Seven-days raid

void MainUIViewMediator::ShowGangSevenDaysBattleUI() {
    // Shows the raid panel, finds the stage of the current scene and then asks for the time. The
    // reply comes back through onSevenDaysTime.
    if (!view || !view->gangSevenDaysBattleInfo) return;
    GangSevenDaysBattleInfo* days = GangSevenDaysBattleInfo::On(view->gangSevenDaysBattleInfo.Get());
    days->GetGameObject().SetActive(true);
    const std::vector<std::string> fields = ParamFields(kSevenDaysParam);
    if (fields.empty() || !SceneController::curScenePo) return;
    const std::int32_t sceneId = SceneController::curScenePo->id;
    std::int32_t stage = 0;
    const DungeonPo* stageDungeon = nullptr;
    for (std::size_t i = 0; i < fields.size() && !stageDungeon; ++i) {
        // Empty, non-numeric and unknown entries are passed over, but they still take up a
        // position, so the stage number is the place in the list and not the count of valid
        // dungeons.
        if (fields[i].empty()) continue;
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(fields[i]);
        const DungeonPo* dungeon = id ? StaticDataManager::Instance().GetStaticData<DungeonPo>(*id) : nullptr;
        if (dungeon && dungeon->sceneId == sceneId) {
            stage = static_cast<std::int32_t>(i) + 1;
            stageDungeon = dungeon;
        }
    }
    // If no listed dungeon belongs to the current scene, the stage label and the total time stay
    // as they were and no time is requested.
    if (!stageDungeon) return;
    // The last field is normally left out of the total: four fields give 3 stages. If the match is
    // in the last field itself, the larger value wins and the label reads "4/4" instead of "4/3".
    const std::int32_t total = std::max(stage, static_cast<std::int32_t>(fields.size()) - 1);
    SetText(days->txt_num_value, std::to_string(stage) + "/" + std::to_string(total));
    // The limit is divided by 1000 to get the seconds the counter works in, so 600000 becomes 600.
    // It has to be set before the notification, because StartGangSevenDaysTime subtracts the
    // answer from it.
    totalGangSevenDaysBattleTime = stageDungeon->limitTime / 1000;
    SendNotification(NotificationConstant::GANG_SEVEN_DAYS_GET_TIME);
}

void MainUIViewMediator::StartGangSevenDaysTime(std::int32_t left) {
    if (!view || !view->gangSevenDaysBattleInfo) return;
    GangSevenDaysBattleInfo* days = GangSevenDaysBattleInfo::On(view->gangSevenDaysBattleInfo.Get());
    // This clock counts up, so the remaining time is turned into elapsed time: a total of 600 with
    // 450 left starts at 150. The subtraction is made in 64 bits and then clamped, so extreme
    // server values cannot overflow.
    const std::int64_t elapsed = static_cast<std::int64_t>(totalGangSevenDaysBattleTime) - left;
    curGangSevenDaysBattleTime =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(elapsed, INT32_MIN, INT32_MAX));
    SetText(days->txt_time_value, Seconds(curGangSevenDaysBattleTime));
    // A new time from the server replaces the running count, and the old timer is removed so that
    // the clock does not advance twice a second.
    StopGangSevenDaysTimer();
    gangSevenDaysBattleInfoTimer = makeTimer(1, &MainUIViewMediator::OnUpdateGangSevenDaysBattleInfoTimer);
    gangSevenDaysBattleInfoTimer->start();
}

void MainUIViewMediator::OnUpdateGangSevenDaysBattleInfoTimer(Timer&) {
    // Stops at the largest value instead of overflowing when the total itself is that large.
    if (curGangSevenDaysBattleTime < INT32_MAX) ++curGangSevenDaysBattleTime;
    // The total is still drawn. With 600 the label reaches 600, and the tick that makes 601 stops
    // the timer without touching the text.
    if (curGangSevenDaysBattleTime > totalGangSevenDaysBattleTime) {
        StopGangSevenDaysTimer();
        return;
    }
    if (view && view->gangSevenDaysBattleInfo)
        SetText(GangSevenDaysBattleInfo::On(view->gangSevenDaysBattleInfo.Get())->txt_time_value,
                Seconds(curGangSevenDaysBattleTime));
}

void MainUIViewMediator::StopGangSevenDaysTimer() { deleteTimer(gangSevenDaysBattleInfoTimer); }
