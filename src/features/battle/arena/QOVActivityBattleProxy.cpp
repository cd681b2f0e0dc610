/*
 * Sends the arena and battlefield requests and keeps what the server's answers say. An answer
 * handler typically stores its values first and then raises a notification, so a panel that reads
 * the model on that notification finds the new state. Some setters append rows without notifying,
 * and their caller has to follow up with the call that announces them. The arena and the
 * battlefield share the current match id, and the match dialog and the finish notification tell
 * them apart by a 1 or a 2. Task requests put up a busy indicator that the task answers take down
 * again.
 */
#include "features/battle/arena/QOVActivityBattleProxy.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/SystemParamPo.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/battle/arena/BattleQiZhiPo.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/RichText.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Camp 1 in blue, any other in red.
std::string CampName(std::int32_t camp) {
    return camp == 1 ? "<color=#23d4fe>" + LocalizationText::GetText("Activity_lf") + "</color>"
                     : "<color=#FF0000>" + LocalizationText::GetText("Activity_hf") + "</color>";
}

// Wraps the text in a green colour tag and does not escape it, so a caller passing a player or
// monster name has to escape it first.
std::string Green(const std::string& text) { return "<color=#00FF00>" + text + "</color>"; }

void Send(std::int32_t command, RequestList values = {}) { NetMgr::Instance().SendRequest(command, values); }

// The indicator goes up before the request leaves. Use this for requests whose answer handler
// calls HideNetwork; with any other request the indicator would stay up as far as this model is
// concerned.
void SendBusy(std::int32_t command, RequestList values = {}) {
    QOVActivityBattleProxy::ShowNetwork();
    Send(command, std::move(values));
}

// The world id of the scene character of a role; 0 without a scene or such a character.
std::int32_t WorldIdOfRole(std::int64_t roleId) {
    SceneController* scene = SceneController::instance();
    if (!scene) return 0;
    const Character* character = scene->getCharacterByRoleId(roleId);
    // A character that has no characterVo yet counts as absent and gives 0, the same as no
    // character.
    return character && character->characterVo ? character->characterVo->id : 0;
}

// The world id of the scene's hero; 0 without one.
std::int32_t HeroWorldId() {
    SceneController* scene = SceneController::instance();
    const Hero* hero = scene ? scene->hero() : nullptr;
    return hero && hero->characterVo ? hero->characterVo->id : 0;
}

void Tip(std::string_view key) { PopTips::ShowPopTips(LocalizationText::GetText(key)); }

}  // namespace

// The optionals start engaged here with empty or default contents, while Reset leaves them
// disengaged, except mingGuangList, which it refills with an empty list. Code that reads them must
// therefore handle both an absent value and an empty one.
QOVActivityBattleProxy::QOVActivityBattleProxy() : host::Proxy(NAME) {
    mingGuangList.emplace();
    curMingGuangInfo.emplace();
    mingGuangEndInfo.emplace();
    acceptList.emplace();
    miniMapPointList.emplace();
    miniMapQiZhiList.emplace();
    DataModelManager::RegisterDataModel(this);
}

QOVActivityBattleProxy* QOVActivityBattleProxy::Current() {
    return host::Registered<QOVActivityBattleProxy>();
}

// Clears what belongs to the previous login. Dropping openBoxIndexList together with boxInfoList
// matters: an index left waiting would be paired with the next login's first box answer.
void QOVActivityBattleProxy::Reset() {
    DictTimeRecord.clear();
    roleCampDict.clear();
    matchingTeamList.clear();
    arenaFinishList.clear();
    boxInfoList.clear();
    openBoxIndexList.clear();
    mingGuangList.emplace();
    mingGuangWinList.clear();
    mingGuangTaskList.clear();
    arenaFinishInfo.reset();
    curMingGuangInfo.reset();
    curMingGuangListInfo.reset();
    mingGuangEndInfo.reset();
    peachRobberyCreatureInfo.reset();
    reachRobberyJoinTime = 0;
    reachRobberyStartTime = 0;
    acceptList.reset();
    miniMapPointList.reset();
    miniMapQiZhiList.reset();
    AgreedIdList.clear();
}

void QOVActivityBattleProxy::RequestArenaBeginMatch() { Send(ProtocolIn::CMD_ARENA_BEGIN_MATCH); }

void QOVActivityBattleProxy::RequestArenaEndMatch() { Send(ProtocolIn::CMD_ARENA_END_MATCH); }

// Without a found match nothing is sent and the caller gets no sign of it. curTeamId starts at 0
// and is set by ArenaStart or MingGuangStart.
void QOVActivityBattleProxy::RequestArenaReady() const {
    if (curTeamId >= 1) Send(ProtocolIn::CMD_ARENA_READY, {curTeamId});
}

void QOVActivityBattleProxy::RequestArenaMatchCancel() const {
    if (curTeamId >= 1) Send(ProtocolIn::CMD_ARENA_MATCH_CANCELL, {curTeamId});
}

void QOVActivityBattleProxy::RequestAreanBoxInfo() { Send(ProtocolIn::CMD_ARENA_BOXINFO); }

// The answer does not say which box it is for, so the index is remembered here and ArenaOpenBox
// takes the oldest one. An index already waiting is not queued a second time.
void QOVActivityBattleProxy::RequestAreanOpenBox(std::int32_t index) {
    if (std::find(openBoxIndexList.begin(), openBoxIndexList.end(), index) == openBoxIndexList.end())
        openBoxIndexList.push_back(index);
    // The index is queued before the request goes out, so the entry is in place whenever the
    // answer arrives.
    Send(ProtocolIn::CMD_ARENA_OPENBOX, {index});
}

void QOVActivityBattleProxy::RequestMingGuangBeginMatch() { Send(ProtocolIn::CMD_MINGGUANG_BEGIN_MATCH); }

void QOVActivityBattleProxy::RequestMingGuangEndMatch() { Send(ProtocolIn::CMD_MINGGUANG_END_MATCH); }

void QOVActivityBattleProxy::RequestMingGuangReady() const {
    Send(ProtocolIn::CMD_MINGGUANG_READY, {curTeamId});
}

void QOVActivityBattleProxy::RequestMingGuangReadyCancell() const {
    Send(ProtocolIn::CMD_MINGGUANG_READY_CANCELL, {curTeamId});
}

void QOVActivityBattleProxy::RequestMingGuangInfoList() { Send(ProtocolIn::CMD_MINGGUANG_INFO_LIST); }

void QOVActivityBattleProxy::RequestMingGuangEndorse(std::int32_t type) {
    // The cast makes the argument a one-byte value and keeps the low eight bits, so a type has to
    // lie within 0 to 255; 257 would go out as 1.
    Send(ProtocolIn::CMD_MINGGUANG_ENDORSE, {static_cast<std::uint8_t>(type)});
}

void QOVActivityBattleProxy::RequestMingGuangTaskList() { SendBusy(ProtocolIn::CMD_MINGGUANG_TASKLIST); }

void QOVActivityBattleProxy::RequestMingGuangGetAward(std::int32_t id) {
    SendBusy(ProtocolIn::CMD_MINGGUANG_GETAWARD, {id});
}

void QOVActivityBattleProxy::RequestMingGuangAcceptList() { SendBusy(ProtocolIn::CMD_MINGGUANG_ACCEPTLIST); }

void QOVActivityBattleProxy::RequestMingGuangAcceptOne(std::int32_t id) {
    SendBusy(ProtocolIn::CMD_MINGGUANG_ACCEPTONE, {id});
}

void QOVActivityBattleProxy::RequestMingGuangDropTask(std::int32_t id) {
    SendBusy(ProtocolIn::CMD_MINGGUANG_DROPTASK, {id});
}

void QOVActivityBattleProxy::RequestMingGuangGetCampListPos() {
    Send(ProtocolIn::CMD_MINGGUANG_GETCAMPLIST_POS);
}

void QOVActivityBattleProxy::ShowNetwork() {
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
}

void QOVActivityBattleProxy::HideNetwork() { ActivityIndicator::HideActivityIndicatorView(); }

// Reading consumes the flags: a second call before another round finishes returns false for both.
// Callers should keep the returned value rather than ask again.
QOVActivityBattleProxy::ContinuedMatching QOVActivityBattleProxy::TakeContinuedMatching() {
    // Copied before the flags are cleared below; otherwise the caller would be handed two false
    // values.
    const ContinuedMatching taken{isGoOnMatchSSD, isGoOnMatchHSZD};
    // ArenaInfo with a type other than 0 updates ssd_score but leaves the shown score behind. This
    // is where the shown one catches up: with ssd_score 120 and ssd_show_score 100, a raised arena
    // flag makes both 120.
    if (isGoOnMatchSSD) ssd_show_score = ssd_score;
    isGoOnMatchSSD = isGoOnMatchHSZD = false;
    return taken;
}

// Only state 1 counts. Boxes of -1, 0, -1 give false, and so does the empty list before the first
// box info arrives.
bool QOVActivityBattleProxy::haveBoxToReceive() const {
    return std::find(boxInfoList.begin(), boxInfoList.end(), 1) != boxInfoList.end();
}

// True when no task has been accepted today, the task system is unlocked and the battlefield's
// activity runs on this weekday. A missing proxy counts as no. taskTimes starts at 0, so the first
// test also passes before the server has told a count.
bool QOVActivityBattleProxy::haveMingGuangTaskToAccept() const {
    if (taskTimes != 0) return false;
    const SystemOpenProxy* open = SystemOpenProxy::Current();
    if (!open || !open->isSystemOpen(kTaskSystemOpenId)) return false;
    const QOVActivityProxy* activity = QOVActivityProxy::Current();
    return activity && activity->activityInWeekDay(kBattlefieldActivityId);
}

// Compares the hero's camp with the role's. Both sides fall back to 0 when unknown, so two unknown
// camps compare as equal; a caller that needs a definite camp must check that separately.
bool QOVActivityBattleProxy::isSameCamp(std::int64_t roleId) const {
    // Looks up with find rather than the map's index operator, which would insert an entry for
    // each unknown id and is not available in a const method.
    const auto campOf = [this](std::int32_t worldId) {
        const auto found = roleCampDict.find(worldId);
        return found == roleCampDict.end() ? 0 : found->second;
    };
    return campOf(HeroWorldId()) == campOf(WorldIdOfRole(roleId));
}

// Type 0 is the arena and 1 the battlefield here, unlike kArena and kBattlefield, which are 1 and
// 2. Other types raise nothing.
void QOVActivityBattleProxy::ArenaBeginMatch(std::int32_t type) {
    if (type == 0) NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_START_MATCHING);
    if (type == 1) NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MINGGUANG_START_MATCHING);
}

// Replaces the whole list, so after this call it holds exactly three entries and indexes 0 to 2
// are valid for ArenaOpenBox.
void QOVActivityBattleProxy::ArenaBoxInfo(std::int32_t type1, std::int32_t type2, std::int32_t type3) {
    boxInfoList = {type1, type2, type3};
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO);
}

void QOVActivityBattleProxy::ArenaEndMatch(std::int32_t type) {
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CANCEL_MATCHING, type);
}

void QOVActivityBattleProxy::ArenaEvent(std::int32_t id) { NotifyFacade(N::BATTLE_ARENA_EVENT, id); }

// Keeps the result and decides whether matching may go on afterwards. The player rows come
// separately through SetArenaFinishData, which does not notify, so they have to be in place before
// this call for a panel to find them.
void QOVActivityBattleProxy::ArenaFinish(std::int32_t winCamp, std::int32_t leftDie, std::int32_t rightDie,
                                         std::int64_t hunId, std::int64_t shenId) {
    arenaFinishInfo = ArenaFinishInfo{winCamp, leftDie, rightDie, hunId, shenId};
    // The arena scene's id is held as text in a system parameter and compared with the current
    // scene's id. A missing row, an empty text or no current scene leaves the flag as it was, and
    // the finish notification goes out in either case.
    const SystemParamPo* arena = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kArenaSceneParam);
    const auto& scene = SceneController::curScenePo;
    if (arena && !arena->param.empty() && scene && StringUtil::TryParseInt(arena->param) == scene->id)
        isGoOnMatchSSD = true;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO, 1);
}

// ssd_score takes the new score for each type, while the shown score follows at once only for type
// 0. For other types it waits until TakeContinuedMatching copies it.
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

// Pairs the answer with the oldest waiting request. With indexes 2, 0 waiting and boxes 1, -1, 1,
// one answer sets box 2 to 0, giving 1, -1, 0, and leaves 0 waiting. An answer with nothing
// waiting is ignored.
void QOVActivityBattleProxy::ArenaOpenBox() {
    if (openBoxIndexList.empty()) return;
    const std::int32_t index = openBoxIndexList.front();
    openBoxIndexList.erase(openBoxIndexList.begin());
    // The index is taken off the queue before this check, so one that fits no box is used up and
    // cannot block later answers. Before the first ArenaBoxInfo the list is empty and no index
    // fits.
    if (index < 0 || static_cast<std::size_t>(index) >= boxInfoList.size()) return;
    boxInfoList[static_cast<std::size_t>(index)] = 0;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO);
}

void QOVActivityBattleProxy::ArenaReady(std::int64_t roleId) {
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY, roleId);
}

// The id is stored before the dialogs are announced, because RequestArenaReady and
// RequestArenaMatchCancel depend on it. The 1 sent along marks the arena; MingGuangStart sends 2.
void QOVActivityBattleProxy::ArenaStart(std::int32_t teamId) {
    curTeamId = teamId;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, 1);
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI);
}

// Status 1 carries the start time and keeps a time record for the type, replacing an earlier one.
// Status 0 carries the ready time, which is passed on but not stored. Other values do nothing.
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
    // The parameters run camp, clan, while the record is filled clan, camp. Both are plain
    // integers, so mixing them up would still compile. Rows are appended without a check for
    // duplicates.
    arenaFinishList.push_back(TeamInfo{roleId, name, clan, camp, lv, kill, die, award, gender, zhangong});
}

// Fills in just the fields known while matching and leaves the others at the record's defaults. It
// appends without notifying or clearing, so starting a fresh list is up to the caller.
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
    // Taken down before the result is looked at, so the indicator also goes away for a refusal or
    // an unknown result code. The other task answers do the same.
    HideNetwork();
    if (result == 2) {
        Tip("Activity_jrywkjlb");
    } else if (result == 1) {
        // Only a success replaces the list; after a refusal the previous one stays.
        acceptList = std::move(list);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_ACCEPT_TASK_DATA);
    }
}

// On success the new task joins the list and the server's count replaces taskTimes, which is what
// haveMingGuangTaskToAccept tests. Results 2 and 3 show a tip and change no data.
void QOVActivityBattleProxy::MingGuangAcceptOne(std::int32_t result, std::int32_t times, std::int32_t id,
                                                std::int32_t taskid, std::int32_t progress,
                                                std::int32_t state, std::int32_t index) {
    HideNetwork();
    if (result == 1) {
        taskTimes = times;
        mingGuangTaskList.push_back(MingGuangTaskInfo{id, taskid, progress, state, index});
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA);
    } else if (result == 2) {
        Tip("Activity_idcw");
    } else if (result == 3) {
        Tip("Activity_jryjyrw");
    }
}

// Keyed by world id, not role id; isSameCamp translates a role id before it looks here. A later
// message for the same id overwrites the camp. When the id is the hero's, the camp is also kept as
// the player's own and announced.
void QOVActivityBattleProxy::MingGuangCamp(std::int32_t id, std::int32_t camp) {
    roleCampDict[id] = camp;
    if (id == HeroWorldId()) {
        myHSZDCamp = camp;
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_CAMP_INFO);
    }
}

void QOVActivityBattleProxy::MingGuangCampScorebroad(std::int32_t camp) {
    PopTips::ShowPopTips(CampName(camp) + LocalizationText::GetText("Activity_yjjjhszjsj"));
}

// The row found by id supplies the texts and the monster row of treasureId supplies the flag's
// name. Without the first there is no tip at all; without the second the tip appears with an empty
// flag name.
void QOVActivityBattleProxy::MingGuangCapturebroad(std::int32_t textId, const std::string& name,
                                                   std::int32_t treasureId, std::int32_t camp,
                                                   std::int32_t id) {
    const BattleQiZhiPo* row = StaticDataManager::Instance().GetStaticData<BattleQiZhiPo>(id);
    if (!row) return;
    const NewMonsterPo* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(treasureId);
    PopTips::ShowPopTips(CaptureTip(*row, textId, name, monster ? &monster->name : nullptr, camp));
}

std::string QOVActivityBattleProxy::CaptureTip(const BattleQiZhiPo& row, std::int32_t textId,
                                               const std::string& name, const std::string* flagName,
                                               std::int32_t camp) {
    // Names are escaped first and coloured second. The other way round, the colour tags themselves
    // would be escaped and appear as text.
    const std::string flag = flagName ? Green(host::RichText::Escape(*flagName)) : std::string();
    const std::string player = Green(host::RichText::Escape(name));
    // The two texts take their arguments in different orders: notice1 gets camp, player, flag, and
    // notice2 gets flag, camp with no player. Edited texts have to keep to these positions.
    if (textId == 1) return TextFormat::FormatPositional(row.notice1, {CampName(camp), player, flag});
    return TextFormat::FormatPositional(row.notice2, {flag, CampName(camp)});
}

void QOVActivityBattleProxy::MingGuangContinueKillNumbroad(const std::string& name, std::int32_t killnum) {
    if (name.empty() || killnum < 4) return;
    // Streaks of 4 to 7 have a text each; 8 and more share the last.
    static constexpr const char* kStreaks[] = {"Activity_yjdpsfl", "Activity_yjsrpzl", "Activity_yjwrndl",
                                               "Activity_yjsbyzl", "Activity_yjcstjl"};
    // A streak of 4 gives index 0 and 7 gives 3. For 12 the minimum is 8, so the index is 4, the
    // last of the five entries; without the cap it would read past the array.
    const char* key = kStreaks[std::min(killnum, 8) - 4];
    PopTips::ShowPopTips(TextFormat::FormatPositional(LocalizationText::GetText(key), {host::RichText::Escape(name)}));
}

// taskTimes is left as it is, so dropping a task does not by itself make haveMingGuangTaskToAccept
// true again. The notifications follow a success even when the id was not in the local list.
void QOVActivityBattleProxy::MingGuangDropTask(std::int32_t result, std::int32_t id) {
    HideNetwork();
    if (result == 2) {
        Tip("Activity_idcw");
    } else if (result == 1) {
        DeleteTaksInfo(id);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_DROPTASK, id);
    }
}

void QOVActivityBattleProxy::MingGuangEndorse(std::int32_t type, std::int32_t num) {
    curEndorseType = type;
    curEndorseNum = num;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_ENDORSE_INFO);
}

// A success removes the task from the list before the notifications, so the red point is worked
// out without it. Result 3 shows its own tip and keeps the task.
void QOVActivityBattleProxy::MingGuangGetAward(std::int32_t result, std::int32_t id) {
    HideNetwork();
    if (result == 2) {
        Tip("Activity_idcw");
    } else if (result == 3) {
        Tip("Activity_wddtj");
    } else if (result == 1) {
        DeleteTaksInfo(id);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO);
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_GET_TASK_AWARD, id);
    }
}

void QOVActivityBattleProxy::MingGuangGetCampListPos(std::vector<MiniMapPointInfo> points,
                                                     std::vector<std::int32_t> flags) {
    // Builds a fresh list instead of appending, so points from the previous answer do not linger
    // on the map. This also engages the optional again after Reset.
    miniMapPointList.emplace();
    miniMapPointList->reserve(points.size());
    for (const MiniMapPointInfo& point : points) miniMapPointList->emplace_back(point);
    miniMapQiZhiList = std::move(flags);
    NotifyFacade(N::REFRESH_MGZD_MINI_MAP_DATA);
}

void QOVActivityBattleProxy::MingGuangInfoList(std::int32_t killnum, std::int32_t assist,
                                               std::int32_t contrib) {
    // Reset leaves this disengaged, and writing through an empty optional is undefined, so it is
    // created on first use.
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

// The overload with one argument announces the round's winner; the one with five stores the
// player's own figures. Unlike ArenaFinish, it raises the continue flag without checking the
// scene.
void QOVActivityBattleProxy::MingGuangRankResult(std::int32_t winCamp) {
    isGoOnMatchHSZD = true;
    winHSZDCamp = winCamp;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO, 2);
}

void QOVActivityBattleProxy::MingGuangRankResult(std::int32_t mingguangScore, std::int32_t killnum,
                                                 std::int32_t assist, std::int32_t contrib,
                                                 std::int32_t battleScore) {
    if (!mingGuangEndInfo) mingGuangEndInfo.emplace();
    *mingGuangEndInfo = MingGuangEndInfo{mingguangScore, killnum, assist, contrib, battleScore};
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_SELF_ACCOUNT_INFO);
}

// The two ready counts are stored before the notification, which itself carries just the role id.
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

// Writes the same curTeamId as ArenaStart, so the match found last is the one that ready and
// refusal requests refer to.
void QOVActivityBattleProxy::MingGuangStart(std::int32_t teamId) {
    curTeamId = teamId;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, 2);
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI);
}

// Carries the count alone; the tasks themselves are added by SetTaskData, which is silent. They
// should be added before this call so that the notifications find a full list.
void QOVActivityBattleProxy::MingGuangTaskList(std::int32_t times) {
    taskTimes = times;
    HideNetwork();
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO);
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA);
}

void QOVActivityBattleProxy::MingGuangTotalScoreInfo(std::int32_t camp1score, std::int32_t camp2score,
                                                     std::int32_t camp1capture, std::int32_t camp2capture) {
    if (!curMingGuangInfo) curMingGuangInfo.emplace();
    *curMingGuangInfo = MingGuangInfo{camp1score, camp2score, camp1capture, camp2capture};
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

// Appends without looking for the same id. A caller loading a whole list has to empty
// mingGuangTaskList first, or the old rows remain beside the new ones.
void QOVActivityBattleProxy::SetTaskData(std::int32_t id, std::int32_t taskid, std::int32_t progress,
                                         std::int32_t state, std::int32_t index) {
    mingGuangTaskList.push_back(MingGuangTaskInfo{id, taskid, progress, state, index});
}

void QOVActivityBattleProxy::SetPeachRobberyCreatureInfo(const PeachRobberyCreatureInfo& info) {
    peachRobberyCreatureInfo = info;
    NotifyFacade(N::UI_PEACH_ROBBERY_CREATURE_REF);
}

bool QOVActivityBattleProxy::DeleteTaksInfo(std::int32_t id) {
    const auto found = std::find_if(mingGuangTaskList.begin(), mingGuangTaskList.end(),
                                    [id](const MingGuangTaskInfo& task) { return task.id == id; });
    // Erasing the end iterator is undefined behaviour, so an unknown id has to leave here.
    if (found == mingGuangTaskList.end()) return false;
    mingGuangTaskList.erase(found);
    return true;
}
