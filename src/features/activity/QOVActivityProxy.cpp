#include "features/activity/QOVActivityProxy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityNeighbours.h"
#include "features/activity/OpenTimeSpans.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kDayEndSecond = 23 * 3600 + 59 * 60;
constexpr std::int32_t kSwitchOn = 1;
constexpr std::int32_t kSwitchOff = 2;
constexpr std::int32_t kDailyClearFrom = 4 * 3600 + 50 * 60;
constexpr std::int32_t kDailyClearTo = 5 * 3600 + 10 * 60;
constexpr std::int64_t kDailyClearGapMs = 23LL * 3600 * 1000;
constexpr std::int32_t kTeamPlatSelf = 3;
constexpr std::int32_t kApplyListTeam = 1;

const GameSystemPo* Row(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<GameSystemPo>(id);
}

bool IsOneOf(std::int32_t id, std::initializer_list<std::int32_t> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Tip(const std::string& text) { PopTips::ShowPopTips(text); }

void RunToNpc(std::int32_t npcId) {
    const auto& seam = ActivityNeighbours::Instance().runToNpc;
    if (seam) seam(npcId);
}

void GoElsewhere(std::int32_t id) {
    const auto& seam = ActivityNeighbours::Instance().goToElsewhere;
    if (seam)
        seam(id);
    else
        Tip("活动暂未开放");
}

}  // namespace

QOVActivityProxy::QOVActivityProxy() : host::Proxy(NAME), lastNotifyClearing_(GameApp::getServerTime()) {
    DataModelManager::RegisterDataModel(this);
}

QOVActivityProxy* QOVActivityProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<QOVActivityProxy>() : nullptr;
}

std::int32_t QOVActivityProxy::SecondOfDay() {
    const DateTime now = GameApp::getDateTime();
    return now.hour * 3600 + now.minute * 60 + now.second;
}

std::int32_t QOVActivityProxy::RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

bool QOVActivityProxy::HaveGuild() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role && role->roleBaseInfo().guildId > 0;
}

std::vector<ActivityVO>& QOVActivityProxy::getListActivityVO() {
    if (list_) return *list_;
    list_.emplace();
    const std::int32_t level = RoleLevel();
    for (const GameSystemPo& row : StaticDataManager::Instance().GetStaticData<GameSystemPo>()) {
        ActivityVO vo;
        vo.gameSystemPo = &row;
        vo.id = row.id;
        vo.isRequireLvMeet = level >= row.openLv;
        vo.showType = row.id == 5102 || row.id == 5103 ? 1 : 0;
        list_->push_back(vo);
    }
    return *list_;
}

ActivityVO* QOVActivityProxy::getActivityVO(std::int32_t id) {
    for (ActivityVO& vo : getListActivityVO())
        if (vo.id == id) return &vo;
    return nullptr;
}

void QOVActivityProxy::updateActivityVO(std::int32_t id, std::int32_t num, bool open, std::int32_t boxState,
                                        std::int32_t rewardNum) {
    ActivityVO* vo = getActivityVO(id);
    if (!vo) return;
    vo->num = num;
    vo->boxState = boxState;
    vo->openStateByServer = open;
    // Compared in 64 bits: twice a table's count may not fit in 32.
    const std::int64_t recommend = vo->gameSystemPo ? vo->gameSystemPo->recommendTimes : 0;
    if (rewardNum > 2 * recommend)
        vo->rewardRate = 3;
    else if (rewardNum > recommend)
        vo->rewardRate = 2;
    else
        vo->rewardRate = 1;
}

void QOVActivityProxy::updateActivityOpenState(std::int32_t id, bool open) {
    ActivityVO* vo = getActivityVO(id);
    if (!vo) return;
    vo->openStateByServer = open;
    SendNotification(N::UPDATE_ACTIVITY_STATE, id);
}

void QOVActivityProxy::updateActivityPoint(std::int32_t id, std::int32_t point) {
    ActivityVO* vo = getActivityVO(id);
    if (!vo) return;
    vo->point = point;
    SendNotification(N::UPDATE_ACTIVITY_STATE, id);
}

void QOVActivityProxy::updateListActivityByLv() {
    const std::int32_t level = RoleLevel();
    for (ActivityVO& vo : getListActivityVO())
        if (vo.gameSystemPo && level >= vo.gameSystemPo->openLv) vo.isRequireLvMeet = true;
}

bool QOVActivityProxy::activityInOpenTime(std::int32_t id) const {
    const GameSystemPo* row = Row(id);
    if (!row || row->openTime.empty()) return true;
    const std::int32_t now = SecondOfDay();
    for (const OpenTimeSpans::Span& span : OpenTimeSpans::Parse(row->openTime))
        if (now > span.start * 60 && now < span.end * 60) return true;
    return false;
}

bool QOVActivityProxy::activityPassLastOpenTime(std::int32_t id) const {
    const GameSystemPo* row = Row(id);
    if (!row || row->openTime.empty()) return false;
    const std::vector<OpenTimeSpans::Span> spans = OpenTimeSpans::Parse(row->openTime);
    if (spans.empty()) return false;
    const std::int32_t now = SecondOfDay();
    return now > spans.back().end * 60 && now < kDayEndSecond;
}

bool QOVActivityProxy::activityInLv(std::int32_t id) const {
    const GameSystemPo* row = Row(id);
    return row && RoleLevel() >= row->openLv;
}

std::vector<ActivityVO*> QOVActivityProxy::getTodayList() {
    const char today = static_cast<char>('0' + GameApp::getWeekDay());
    std::vector<ActivityVO*> list;
    for (ActivityVO& vo : getListActivityVO()) {
        if (!vo.gameSystemPo) continue;
        const std::string& days = vo.gameSystemPo->weekDay;
        if (days.empty() || days.find(today) != std::string::npos) list.push_back(&vo);
    }
    return list;
}

std::vector<ActivityVO*> QOVActivityProxy::getListTimeActivity() {
    std::vector<ActivityVO*> list;
    for (ActivityVO& vo : getListActivityVO())
        if (vo.haveOpenTime()) list.push_back(&vo);
    return list;
}

std::vector<ActivityVO*> QOVActivityProxy::getListActivityInLv(std::int32_t level,
                                                               const std::vector<ActivityVO*>& list) {
    std::vector<ActivityVO*> found;
    for (ActivityVO* vo : list)
        if (vo && vo->gameSystemPo && vo->gameSystemPo->openLv <= level) found.push_back(vo);
    return found;
}

bool QOVActivityProxy::isNeedShowAct1(const ActivityVO& vo) const {
    const GameSystemPo* row = vo.gameSystemPo;
    if (!row) return false;
    const bool guildFits = row->isGuild != 1 || HaveGuild();
    return guildFits && row->position != 0 && row->pageType != 0;
}

bool QOVActivityProxy::isNeedShowAct(const ActivityVO& vo) const {
    if (isNeedShowAct1(vo) && !activityPassLastOpenTime(vo.id)) return true;
    return vo.recommendTimesMeet() && vo.boxState == 0;
}

std::int32_t QOVActivityProxy::getSortScore(ActivityVO& vo) const {
    std::int32_t score = 0;
    const bool inTime = activityInOpenTime(vo.id);
    if (vo.getActivityState() == ActivityState::HaveBoxToTake) score += 100000;
    if (vo.isRequireLvMeet) score += inTime ? 10000 : 1000;
    if (vo.boxState == 1) score -= 100000;
    if (vo.compeleted()) score -= 200000;
    if (activityPassLastOpenTime(vo.id)) score -= 1000000;
    if (vo.gameSystemPo) {
        const std::int32_t now = SecondOfDay();
        for (const OpenTimeSpans::Span& span : OpenTimeSpans::Parse(vo.gameSystemPo->openTime)) {
            if (span.start * 60 > now) {
                score += 1500 - span.start;
                break;
            }
        }
    }
    return score;
}

bool QOVActivityProxy::sortByState(ActivityVO& a, ActivityVO& b) const {
    const std::int32_t left = getSortScore(a);
    const std::int32_t right = getSortScore(b);
    if (left != right) return left > right;
    const std::int32_t pa = a.gameSystemPo ? a.gameSystemPo->position : 0;
    const std::int32_t pb = b.gameSystemPo ? b.gameSystemPo->position : 0;
    return pa < pb;
}

void QOVActivityProxy::SortByState(std::vector<ActivityVO*>& list) const {
    std::vector<std::pair<std::int32_t, ActivityVO*>> scored;
    scored.reserve(list.size());
    for (ActivityVO* vo : list)
        if (vo) scored.emplace_back(getSortScore(*vo), vo);
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        const std::int32_t pa = a.second->gameSystemPo ? a.second->gameSystemPo->position : 0;
        const std::int32_t pb = b.second->gameSystemPo ? b.second->gameSystemPo->position : 0;
        return pa < pb;
    });
    list.clear();
    for (const auto& entry : scored) list.push_back(entry.second);
}

void QOVActivityProxy::activityGoTo(std::int32_t id) {
    ActivityVO* vo = getActivityVO(id);
    if (!activityInOpenTime(id)) {
        const std::string name = vo && vo->gameSystemPo ? vo->gameSystemPo->name : std::string();
        Tip(name + "活动已结束，请待活动开启后再前往吧");
        return;
    }
    const GameSystemPo* row = vo ? vo->gameSystemPo : nullptr;
    const std::int32_t npcId = row ? row->npcId : 0;
    if (IsOneOf(id, {5102, 5110, 5111, 5114, 5115, 5121, 5122, 5128, 5129, 5133, 5135, 5143, 5199})) {
        GotoActivity(id);
    } else if (IsOneOf(id, {5103, 5104, 5106, 5119, 5120, 5126, 5127, 5130, 5140})) {
        if (npcId > 0) RunToNpc(npcId);
    } else if (id == 5107) {
        SendNotification(N::SHOW_STOVE);
    } else if (id == 5112) {
        SendNotification(N::OPEN_PERSONLUCKPANEL);
    } else if (id == 5116) {
        if (!HaveGuild())
            Tip("请加入帮会");
        else if (npcId <= 0)
            Tip("请策划检查活动中的npcid");
        else
            RunToNpc(npcId);
    } else if (id == 5123 || id == 5124) {
        SendNotification(N::UI_ACTIVITYHALLVIEW_OPEN, 4);
    } else if (id == 5131) {
        if (!HaveGuild())
            Tip("请先加入一个帮会");
        else
            GoElsewhere(id);
    } else if (id == 5132) {
        SendNotification(HaveGuild() ? N::FACTION_GANG_TASK_VIEW_SHOW : N::GANG_VIEW_OPEN_CREATE_UI);
    } else if (id == 5138) {
        SendNotification(N::MAIN_UI_CHAT_SHOW, 3);
    } else if (id == 5139) {
        if (!HaveGuild())
            Tip("请先加入帮会");
        else
            GoElsewhere(id);
    } else if (id == 5141) {
        if (!HaveGuild())
            Tip("请先加入帮会");
        else
            SendNotification(N::GANGLINGZHUVIEW_OPEN);
    } else if (id == 5145) {
        SendNotification(N::OPEN_FIGHTBOSSMAINPANEL);
    } else if (IsOneOf(id, {5101, 5108, 5109, 5113, 5117, 5118, 5125, 5144})) {
        GoElsewhere(id);
    } else {
        Tip("活动暂未开放");
    }
}

void QOVActivityProxy::GotoActivity(std::int32_t activityId) {
    const GameSystemPo* row = Row(activityId);
    if (!row) return;
    if (row->teamTarget == 1) {
        GoElsewhere(activityId);
        return;
    }
    if (row->needPlayerNum > 1) {
        TeamProxy* team = TeamProxy::Current();
        if (!team || !team->HasMyTeam()) {
            GoElsewhere(activityId);
            return;
        }
        if (!team->GetMyTeam()->IsCaptainOfTeam()) return;
    }
    if (row->npcId > 0) RunToNpc(row->npcId);
}

void QOVActivityProxy::GotoEnterActivity() {
    SendNotification(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN);
}

std::string QOVActivityProxy::SwitchKey(const char* word, std::int32_t id) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int64_t roleId = role ? role->roleBaseInfo().roleid : 0;
    return std::to_string(roleId) + word + std::to_string(id);
}

bool QOVActivityProxy::getNotifyState(std::int32_t id) const {
    const GameSystemPo* row = Row(id);
    return row && row->openWarn != 0 && host::Prefs::GetInt(SwitchKey("Notify", id), kSwitchOn) == kSwitchOn;
}

void QOVActivityProxy::saveNotifyState(std::int32_t id, bool on) {
    host::Prefs::SetInt(SwitchKey("Notify", id), on ? kSwitchOn : kSwitchOff);
    ActivityVO* vo = getActivityVO(id);
    if (!vo) return;
    vo->notifyState = on;
    SendNotification(N::ACTIVITY_NOTIFY_ITEM_UPDATE, vo);
}

bool QOVActivityProxy::getPushState(std::int32_t id) const {
    return host::Prefs::GetInt(SwitchKey("Push", id), kSwitchOn) == kSwitchOn;
}

void QOVActivityProxy::savePushState(std::int32_t id, bool on) {
    host::Prefs::SetInt(SwitchKey("Push", id), on ? kSwitchOn : kSwitchOff);
    ActivityVO* vo = getActivityVO(id);
    if (!vo) return;
    vo->pushState = on;
    SendNotification(N::ACTIVITY_NOTIFY_ITEM_UPDATE, vo);
}

void QOVActivityProxy::updateAllNotifyAndPushState(const std::vector<ActivityVO*>& list) {
    for (ActivityVO* vo : list) {
        if (!vo) continue;
        vo->notifyState = getNotifyState(vo->id);
        vo->pushState = getPushState(vo->id);
    }
}

const std::vector<ActivityNotifyMessageVo>* QOVActivityProxy::getNotifyMessage() const {
    return notifyMessages_ ? &*notifyMessages_ : nullptr;
}

std::vector<ActivityNotifyMessageVo> QOVActivityProxy::getNotifyMessageInLv(
    const std::vector<ActivityNotifyMessageVo>* list) const {
    std::vector<ActivityNotifyMessageVo> shown;
    if (!list) return shown;
    for (const ActivityNotifyMessageVo& message : *list)
        if (!message.isActivity() || activityInLv(message.id)) shown.push_back(message);
    return shown;
}

bool QOVActivityProxy::sortNotifyMessage(const ActivityNotifyMessageVo& a, const ActivityNotifyMessageVo& b) {
    return a.sortScore < b.sortScore;
}

void QOVActivityProxy::clearOldNotifyMessage() {
    if (!notifyMessages_) return;
    std::erase_if(*notifyMessages_, [this](const ActivityNotifyMessageVo& message) {
        return !message.isActivity() || activityInLv(message.id);
    });
}

void QOVActivityProxy::addNotifyMessageByType(std::int32_t type, std::int32_t id) {
    ActivityNotifyMessageVo message(type, id);
    if (message.notifyType == NotifyMessageType::Activity) {
        message.action = [](std::int32_t activityId) {
            if (QOVActivityProxy* self = Current()) self->activityGoTo(activityId);
        };
    } else if (message.notifyType == NotifyMessageType::Team) {
        message.action = [](std::int32_t) {
            NotifyFacade(N::OPEN_TEAMPLATPANEL, kTeamPlatSelf);
            TeamProxy* team = TeamProxy::Current();
            if (team && !team->GetApplyPlayers().empty())
                NotifyFacade(N::OPEN_TEAMAPPLYLISTPANEL, kApplyListTeam);
        };
    } else {
        message.action = [](std::int32_t) { Tip("提醒未定义"); };
    }
    message.closeAction = [type, id] {
        if (QOVActivityProxy* self = Current()) self->clearNotifyMessage(type, id);
    };
    if (!notifyMessages_) notifyMessages_.emplace();
    auto& list = *notifyMessages_;
    const auto same = std::find_if(list.begin(), list.end(),
                                   [&](const ActivityNotifyMessageVo& old) { return old.id == message.id; });
    if (same != list.end()) list.erase(same);
    list.insert(list.begin(), std::move(message));
    SendNotification(N::ACTIVITY_NOTIFY_ADD, id);
}

void QOVActivityProxy::addActNotifyMessage(std::int32_t type, std::int32_t id) {
    ActivityVO* vo = getActivityVO(id);
    if (!vo || !vo->gameSystemPo) return;
    const GameSystemPo& row = *vo->gameSystemPo;
    const bool belowRecommended = row.recommendTimes == 0 || vo->num < row.recommendTimes;
    const bool guildFits = row.isGuild != 1 || HaveGuild();
    if (getNotifyState(id) && belowRecommended && guildFits && getPushState(id))
        addNotifyMessageByType(type, id);
}

void QOVActivityProxy::clearNotifyMessage(std::int32_t type, std::int32_t id) {
    if (!notifyMessages_) return;
    auto& list = *notifyMessages_;
    const std::int32_t teamType = static_cast<std::int32_t>(NotifyMessageType::Team);
    const std::int32_t wanted = type == teamType ? ActivityNotifyMessageVo::kTeamId : id;
    std::vector<std::int32_t> removed;
    for (auto it = list.begin(); it != list.end();) {
        if (it->madeType == type && it->id == wanted) {
            removed.push_back(it->id);
            list.erase(it);
            break;
        }
        if (it->notifyType == NotifyMessageType::Team) {
            removed.push_back(it->id);
            it = list.erase(it);
            continue;
        }
        ++it;
    }
    for (std::int32_t gone : removed) SendNotification(N::ACTIVITY_NOTIFY_DEL, gone);
}

void QOVActivityProxy::clearActivityNotifyMessage() {
    if (!notifyMessages_) return;
    for (const ActivityVO& vo : getListActivityVO())
        if (vo.recommendTimesMeet())
            clearNotifyMessage(static_cast<std::int32_t>(NotifyMessageType::Activity), vo.id);
}

void QOVActivityProxy::updateActivityInfoAtFiveClock() {
    const std::int32_t now = SecondOfDay();
    const std::int64_t at = GameApp::getServerTime();
    if (now <= kDailyClearFrom || now >= kDailyClearTo || at - lastNotifyClearing_ <= kDailyClearGapMs)
        return;
    lastNotifyClearing_ = at;
    if (notifyMessages_) notifyMessages_->clear();
    SendNotification(N::ACTIVITY_NOTIFY_MESSAGE_ITEM_UPDATE, 0);
}

void QOVActivityProxy::Reset() {
    list_.reset();
    // Another role may log in next; its reminders start afresh.
    notifyMessages_.reset();
    isOpenGangWarsPre = false;
    isOpenGangWarsFinal = false;
}
