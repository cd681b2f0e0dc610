#include "features/battle/arena/QOVActivityBattleProxy.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/SystemParamPo.h"
#include "features/battle/arena/BattleQiZhiPo.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// "{0}", "{1}"... replaced by the arguments in turn.
std::string Fill(std::string text, std::initializer_list<std::string> args) {
    std::int32_t i = 0;
    for (const std::string& arg : args) {
        const std::string mark = "{" + std::to_string(i++) + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
            text.replace(at, mark.size(), arg);
    }
    return text;
}

// Camp 1 in blue, any other in red.
std::string CampName(std::int32_t camp) {
    return camp == 1 ? "<color=#3b8fe8>" + LocalizationText::GetText("Camp_zj") + "</color>"
                     : "<color=#e83b3b>" + LocalizationText::GetText("Camp_yr") + "</color>";
}

void Tip(std::string_view key) { PopTips::ShowPopTips(LocalizationText::GetText(key)); }

// The player's role id; 0 before the role model knows it.
std::int64_t OwnRoleId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().roleid : 0;
}

}  // namespace

QOVActivityBattleProxy::QOVActivityBattleProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

QOVActivityBattleProxy* QOVActivityBattleProxy::Current() {
    return host::Registered<QOVActivityBattleProxy>();
}

void QOVActivityBattleProxy::Reset() {
    static_cast<BattleActivityModel&>(*this) = BattleActivityModel{};
    matchingTeamList.clear();
    arenaFinishList.clear();
    mingGuangWinList.clear();
    mingGuangTaskList.clear();
    curArenaFinishInfo.reset();
    curMingGuangEndInfo.reset();
    peachRobberyCreatureInfo.reset();
    reachRobberyJoinTime = 0;
    reachRobberyStartTime = 0;
    curTeamId = 0;
    boxStateList.clear();
    openBoxIndex.reset();
    ssd_score = ssd_winnum = ssd_show_score = 0;
    hszd_score = hszd_winnum = 0;
    isGoOnMatchSSD = isGoOnMatchHSZD = false;
    hszdWinCamp = lanNum = hongNum = endorseType = endorseNum = taskTimes = 0;
    acceptTaskList.clear();
    roleCampMap.clear();
    AgreedIdList.clear();
}

void QOVActivityBattleProxy::RequestArenaBeginMatch() {
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_ARENA_BEGIN_MATCH, {});
}

void QOVActivityBattleProxy::RequestMingGuangBeginMatch() {
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_MINGGUANG_BEGIN_MATCH, {});
}

void QOVActivityBattleProxy::RequestArenaOpenBox(std::int32_t index) {
    openBoxIndex = index;
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_ARENA_OPENBOX, {index});
}

QOVActivityBattleProxy::ContinuedMatching QOVActivityBattleProxy::TakeContinuedMatching() {
    const ContinuedMatching taken{isGoOnMatchSSD, isGoOnMatchHSZD};
    if (isGoOnMatchSSD) ssd_show_score = ssd_score;
    isGoOnMatchSSD = isGoOnMatchHSZD = false;
    return taken;
}

bool QOVActivityBattleProxy::isSameCamp(std::int64_t roleId) const {
    const auto campOf = [this](std::int64_t id) {
        // The camp broadcasts carry the role id's low 32 bits.
        const auto found = roleCampMap.find(static_cast<std::int32_t>(id));
        return found == roleCampMap.end() ? 0 : found->second;
    };
    return campOf(roleId) == campOf(OwnRoleId());
}

void QOVActivityBattleProxy::ArenaBeginMatch(std::int32_t type) {
    if (type == 0) NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_START_MATCHING);
    if (type == 1) NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MINGGUANG_START_MATCHING);
}

void QOVActivityBattleProxy::ArenaBoxInfo(std::int32_t type1, std::int32_t type2, std::int32_t type3) {
    boxStateList = {type1, type2, type3};
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO);
}

void QOVActivityBattleProxy::ArenaEndMatch(std::int32_t type) {
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CANCEL_MATCHING, type);
}

void QOVActivityBattleProxy::ArenaEvent(std::int32_t id) { NotifyFacade(N::BATTLE_ARENA_EVENT, id); }

void QOVActivityBattleProxy::ArenaFinish(std::int32_t winCamp, std::int32_t leftDie, std::int32_t rightDie,
                                         std::int64_t hunId, std::int64_t shenId) {
    curArenaFinishInfo = ArenaFinishInfo{winCamp, leftDie, rightDie, hunId, shenId};
    const SystemParamPo* arena = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kArenaSceneParam);
    const auto& scene = SceneController::curScenePo;
    if (arena && scene && StringUtil::TryParseInt(arena->param) == scene->id) isGoOnMatchSSD = true;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO, 1);
}

void QOVActivityBattleProxy::ArenaInfo(std::int32_t score, std::int32_t winnum, std::int32_t type) {
    ssd_score = score;
    ssd_winnum = winnum;
    if (type == 0) ssd_show_score = score;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_SSD_REFRESH_INFO);
}

void QOVActivityBattleProxy::ArenaKillInfo(std::int32_t leftDie, std::int32_t rightDie) {
    leftDieNum = leftDie;
    rightDieNum = rightDie;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_INFO);
}

void QOVActivityBattleProxy::ArenaMatchCancell(std::int64_t roleId) {
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CANCEL_READY, roleId);
}

void QOVActivityBattleProxy::ArenaOpenBox() {
    const std::optional<std::int32_t> index = std::exchange(openBoxIndex, std::nullopt);
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= boxStateList.size()) return;
    boxStateList[static_cast<std::size_t>(*index)] = 0;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO);
}

void QOVActivityBattleProxy::ArenaReady(std::int64_t roleId) {
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY, roleId);
}

void QOVActivityBattleProxy::ArenaStart(std::int32_t teamId) {
    curTeamId = teamId;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, 1);
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI);
}

void QOVActivityBattleProxy::ArenaStatus(std::int32_t type, std::int32_t status, std::int32_t time) {
    if (status == 1) {
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_START_TIME, time);
        DictTimeRecord[type] = ExactTimeRecord(static_cast<float>(time));
    } else if (status == 0) {
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME, time);
    }
}

void QOVActivityBattleProxy::SetArenaFinishData(std::int64_t roleId, const std::string& name,
                                                std::int32_t camp, std::int32_t clan, std::int32_t lv,
                                                std::int32_t kill, std::int32_t die, std::int32_t award,
                                                std::int32_t gender, std::int32_t zhangong) {
    arenaFinishList.push_back(TeamInfo{roleId, name, clan, camp, lv, kill, die, award, gender, zhangong});
}

void QOVActivityBattleProxy::SetTeamInfo(std::int64_t roleId, const std::string& name, std::int32_t clan,
                                         std::int32_t camp, std::int32_t gender) {
    TeamInfo info;
    info.roleId = roleId;
    info.name = name;
    info.clan = clan;
    info.camp = camp;
    info.gender = gender;
    matchingTeamList.push_back(std::move(info));
}

void QOVActivityBattleProxy::MingGuangAcceptList(std::int32_t result, std::vector<std::int32_t> list) {
    ActivityIndicator::HideActivityIndicatorView();
    if (result == 2) {
        Tip("Activity_hqrwlbsb");
    } else if (result == 1) {
        acceptTaskList = std::move(list);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_ACCEPT_TASK_DATA);
    }
}

void QOVActivityBattleProxy::MingGuangAcceptOne(std::int32_t result, std::int32_t times, std::int32_t id,
                                                std::int32_t taskid, std::int32_t progress,
                                                std::int32_t state, std::int32_t index) {
    ActivityIndicator::HideActivityIndicatorView();
    if (result == 1) {
        taskTimes = times;
        mingGuangTaskList.push_back(MingGuangTaskInfo{id, taskid, progress, state, index});
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA);
    } else if (result == 2) {
        Tip("Activity_rwcsysx");
    } else if (result == 3) {
        Tip("Activity_jsrwsb");
    }
}

void QOVActivityBattleProxy::MingGuangCamp(std::int32_t roleId, std::int32_t camp) {
    roleCampMap[roleId] = camp;
    // The server and the client agree that this field is the role id (its low 32 bits).
    const std::int64_t own = OwnRoleId();
    if (own != 0 && static_cast<std::int32_t>(own) == roleId) {
        myHSZDCamp = camp;
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_CAMP_INFO);
    }
}

void QOVActivityBattleProxy::MingGuangCampScorebroad(std::int32_t camp) {
    PopTips::ShowPopTips(CampName(camp) + LocalizationText::GetText("Activity_zyjflx"));
}

void QOVActivityBattleProxy::MingGuangCapturebroad(std::int32_t textId, const std::string& name,
                                                   std::int32_t treasureId, std::int32_t camp,
                                                   std::int32_t id) {
    const BattleQiZhiPo* row = StaticDataManager::Instance().GetStaticData<BattleQiZhiPo>(id);
    if (!row) return;
    const NewMonsterPo* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(treasureId);
    const std::string monsterName = monster ? monster->name : std::string();
    if (textId == 1)
        PopTips::ShowPopTips(Fill(row->notice1, {CampName(camp), host::RichText::Escape(name), monsterName}));
    else
        PopTips::ShowPopTips(Fill(row->notice2, {monsterName, CampName(camp)}));
}

void QOVActivityBattleProxy::MingGuangContinueKillNumbroad(const std::string& name, std::int32_t killnum) {
    if (name.empty() || killnum < 4) return;
    // Streaks of 4 to 7 have a text each; 8 and more share the last.
    static constexpr const char* kStreaks[] = {"Activity_lsjs4", "Activity_lsjs5", "Activity_lsjs6",
                                               "Activity_lsjs7", "Activity_lsjs8"};
    const char* key = kStreaks[std::min(killnum, 8) - 4];
    PopTips::ShowPopTips(Fill(LocalizationText::GetText(key), {host::RichText::Escape(name)}));
}

void QOVActivityBattleProxy::MingGuangDropTask(std::int32_t result, std::int32_t id) {
    ActivityIndicator::HideActivityIndicatorView();
    if (result == 2) {
        Tip("Activity_fqrwsb");
    } else if (result == 1) {
        RemoveTask(id);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_DROPTASK, id);
    }
}

void QOVActivityBattleProxy::MingGuangEndorse(std::int32_t type, std::int32_t num) {
    endorseType = type;
    endorseNum = num;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_ENDORSE_INFO);
}

void QOVActivityBattleProxy::MingGuangGetAward(std::int32_t result, std::int32_t id) {
    ActivityIndicator::HideActivityIndicatorView();
    if (result == 2) {
        Tip("Activity_rwwwc");
    } else if (result == 3) {
        Tip("Activity_lqjlsb");
    } else if (result == 1) {
        RemoveTask(id);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_GET_TASK_AWARD, id);
    }
}

void QOVActivityBattleProxy::MingGuangGetCampListPos(std::vector<MiniMapPointInfo> points,
                                                     std::vector<std::int32_t> flags) {
    miniMapPointList.emplace();
    miniMapPointList->reserve(points.size());
    for (const MiniMapPointInfo& point : points) miniMapPointList->emplace_back(point);
    miniMapQiZhiList = std::move(flags);
    NotifyFacade(N::REFRESH_MGZD_MINI_MAP_DATA);
}

void QOVActivityBattleProxy::MingGuangInfoList(std::int32_t killnum, std::int32_t assist,
                                               std::int32_t contrib) {
    if (!curMingGuangListInfo) curMingGuangListInfo.emplace();
    curMingGuangListInfo->killnum = killnum;
    curMingGuangListInfo->assist = assist;
    curMingGuangListInfo->contrib = contrib;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_LIST_INFO);
}

void QOVActivityBattleProxy::MingGuangMyScore(std::int32_t score, std::int32_t winnum) {
    hszd_score = score;
    hszd_winnum = winnum;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_REFRESH_INFO);
}

void QOVActivityBattleProxy::MingGuangRankResult(std::int32_t winCamp) {
    isGoOnMatchHSZD = true;
    hszdWinCamp = winCamp;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO, 2);
}

void QOVActivityBattleProxy::MingGuangRankResult(std::int32_t mingguangScore, std::int32_t killnum,
                                                 std::int32_t assist, std::int32_t contrib,
                                                 std::int32_t battleScore) {
    curMingGuangEndInfo = MingGuangEndInfo{mingguangScore, killnum, assist, contrib, battleScore};
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_SELF_ACCOUNT_INFO);
}

void QOVActivityBattleProxy::MingGuangReady(std::int64_t roleId, std::int32_t lan, std::int32_t hong) {
    lanNum = lan;
    hongNum = hong;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MINGGUANG_READY, roleId);
}

void QOVActivityBattleProxy::MingGuangReadyCancell() {
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI);
}

void QOVActivityBattleProxy::MingGuangRestartMatch() {
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MING_GUANG_RESTASRT_MATCH);
}

void QOVActivityBattleProxy::MingGuangStart(std::int32_t teamId) {
    curTeamId = teamId;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, 2);
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI);
}

void QOVActivityBattleProxy::MingGuangTaskList(std::int32_t times) {
    taskTimes = times;
    ActivityIndicator::HideActivityIndicatorView();
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO);
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA);
}

void QOVActivityBattleProxy::MingGuangTotalScoreInfo(std::int32_t camp1score, std::int32_t camp2score,
                                                     std::int32_t camp1capture, std::int32_t camp2capture) {
    curMingGuangInfo = MingGuangInfo{camp1score, camp2score, camp1capture, camp2capture};
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_INFO);
}

void QOVActivityBattleProxy::SetMingGuangListInfo(std::int32_t camp, const std::string& name,
                                                  std::int32_t clan, std::int32_t killnum,
                                                  std::int32_t assist, std::int32_t contrib) {
    if (!mingGuangList) mingGuangList.emplace();
    mingGuangList->push_back(
        std::make_shared<MingGuangListInfo>(MingGuangListInfo{camp, name, clan, killnum, assist, contrib}));
}

void QOVActivityBattleProxy::SetMingGuangResultInfo(std::int32_t type, std::int32_t camp,
                                                    const std::string& name, std::int32_t clan,
                                                    std::int32_t gender, std::int64_t value) {
    mingGuangWinList.push_back(MingGuangResultInfo{type, camp, name, clan, gender, value});
}

void QOVActivityBattleProxy::SetTaskData(std::int32_t id, std::int32_t taskid, std::int32_t progress,
                                         std::int32_t state, std::int32_t index) {
    mingGuangTaskList.push_back(MingGuangTaskInfo{id, taskid, progress, state, index});
}

void QOVActivityBattleProxy::SetPeachRobberyCreatureInfo(const PeachRobberyCreatureInfo& info) {
    peachRobberyCreatureInfo = info;
    NotifyFacade(N::UI_PEACH_ROBBERY_CREATURE_REF);
}

bool QOVActivityBattleProxy::RemoveTask(std::int32_t id) {
    const auto found = std::find_if(mingGuangTaskList.begin(), mingGuangTaskList.end(),
                                    [id](const MingGuangTaskInfo& task) { return task.id == id; });
    if (found == mingGuangTaskList.end()) return false;
    mingGuangTaskList.erase(found);
    return true;
}
