/*
 * Answers which activities run, which to show, in what order, and where a "go" button leads.
 * Level, clock, week-day and guild tests read the table row by id, while counts, box states and
 * the server's open flag live on records built on demand over the same rows. The sort, display and
 * red-dot methods combine the two. Reminders take their own path: addActNotifyMessage filters
 * them, addNotifyMessageByType stores them with their actions, and a daily pass empties them.
 * Reset drops records and reminders together, so no record pointer may be kept across it.
 */
#include "features/activity/QOVActivityProxy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/records/GameSystemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/activity/ActiveDegreeBoxVO.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/OpenTimeSpans.h"
#include "features/activity/QOVActivityLivePointBoxProxy.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/team/model/TeamMemberSVO.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/model/TeamSVO.h"
#include "features/team/platform/TeamPlatPanel.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// 23:59 as a second of the day, 86340. activityPassLastOpenTime stops reporting "passed" from here
// on, so a span that ends at 23:59 never counts as passed.
constexpr std::int32_t kDayEndSecond = 23 * 3600 + 59 * 60;
constexpr std::int32_t kSwitchOn = 1;
constexpr std::int32_t kSwitchOff = 2;
constexpr std::int32_t kDailyClearFrom = 4 * 3600 + 50 * 60;
constexpr std::int32_t kDailyClearTo = 5 * 3600 + 10 * 60;
// Longer than the twenty-minute window, so one window clears once, yet shorter than a day, so a
// late clearing does not block the next one. After a clearing at 05:09, the next day's 04:51 is 23
// h 42 min later and passes.
constexpr std::int64_t kDailyClearGapMs = 23LL * 3600 * 1000;
constexpr std::int32_t kTeamPlatSelf = 3;
constexpr std::int32_t kApplyListTeam = 1;
constexpr std::int32_t kSectErrand = 5101;

// Null stands for an id without a row, and each caller picks its own fallback: the open-time test
// lets such an id through, while the level and week-day tests refuse it.
const GameSystemPo* Row(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<GameSystemPo>(id);
}

bool IsOneOf(std::int32_t id, std::initializer_list<std::int32_t> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Tip(const std::string& text) { PopTips::ShowPopTips(text); }

// Zero or a negative id means there is nobody to run to, so callers can hand over a row's npcId or
// the 0 from SectNpc without a test of their own.
void RunToNpc(std::int32_t npcId) {
    if (npcId <= 0) return;
    host::UserLines::Say("activity: the hero runs to NPC " + std::to_string(npcId));
    ActivitySeams::Instance().runToNpc(npcId);
}

// Task types of the quest model.
constexpr std::int32_t kTaskShi = 4;
constexpr std::int32_t kTaskWuZhengRing = 7;
constexpr std::int32_t kTaskZhuRongZhenHuo = 8;
constexpr std::int32_t kTaskGuildDaily = 9;
constexpr std::int32_t kTeamPlatMain = 0;
constexpr std::int32_t kSectNpcParam = 123;
constexpr std::int32_t kGuildLord = 5141;

// The result tells whether a task was started; callers try this first and use the NPC or the team
// route only on false.
bool StartFirstTask(std::int32_t taskType) {
    return ActivitySeams::Instance().startFirstTaskOfType(taskType);
}

// The sect NPC of a clan: the clan-th entry of the parameter; none for a clan past its list.
std::int32_t SectNpc(std::int32_t clan) {
    // Clans count from 1 while the split list counts from 0. With a parameter of "11|12|13", clan
    // 2 gives 12, and clan 4 or clan 0 gives 0, which RunToNpc ignores.
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kSectNpcParam);
    if (!param || clan < 1) return 0;
    const std::vector<std::string> npcs = StringUtil::Split(param->param, '|');
    if (static_cast<std::size_t>(clan) > npcs.size()) return 0;
    return StringUtil::TryParseInt(npcs[static_cast<std::size_t>(clan) - 1]).value_or(0);
}

// The first span start of the open time later than the second of the day: its element with ":"
// for "|", and its minutes from midnight.
std::optional<std::pair<std::string, std::int32_t>> NextStart(const std::string& openTime,
                                                              std::int32_t secondOfDay) {
    if (openTime.empty()) return std::nullopt;
    const std::vector<std::string> times = StringUtil::Split(openTime, ',');
    // Starts sit at even places and ends at odd ones, hence the step of two. The first later start
    // in table order wins, so spans must be listed by time. For "12|00,14|00,20|00,22|00" at 13:00
    // (second 46800), 12:00 is skipped and the result is "20:00" with 1200 minutes.
    for (std::size_t i = 0; i < times.size(); i += 2) {
        const std::optional<std::int32_t> start = OpenTimeSpans::ParseTime(times[i]);
        // An unreadable start is skipped, not fatal. A start equal to the current second counts as
        // already begun.
        if (!start || *start * 60 <= secondOfDay) continue;
        std::string shown = times[i];
        std::replace(shown.begin(), shown.end(), '|', ':');
        return std::make_pair(shown, *start);
    }
    return std::nullopt;
}

// Breaks ties between equal scores; a record without a row sorts as position 0.
std::int32_t Position(const ActivityVO& vo) { return vo.gameSystemPo ? vo.gameSystemPo->position : 0; }

// Without role data the clan is 0, which SectNpc answers with no NPC.
std::int32_t RoleClan() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().clan : 0;
}

// The captain goes on; a member is told why not.
bool CaptainOrTip(const TeamSVO& team) {
    if (team.IsCaptainOfTeam()) return true;
    // The follow message needs proof that the player is in this team and has a member entry;
    // without either, the general captain-only message is shown.
    const bool following = team.IsTeamContainSelf() && team.GetSelfMember() && team.GetSelfMember()->IsFollow;
    Tip(following ? "你处于跟随模式，无法进行该操作，请退出跟随模式再试" : "只有队长才能操作");
    return false;
}

}  // namespace

QOVActivityProxy::QOVActivityProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

QOVActivityProxy* QOVActivityProxy::Current() { return host::Registered<QOVActivityProxy>(); }

std::int32_t QOVActivityProxy::SecondOfDay() {
    const DateTime now = GameApp::getDateTime();
    return now.hour * 3600 + now.minute * 60 + now.second;
}

// Level 0 stands in while the role is unknown, so rows with an open level above 0 count as locked
// until then.
std::int32_t QOVActivityProxy::RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

bool QOVActivityProxy::HaveGuild() { return ActivitySeams::Instance().haveGuild(); }

bool QOVActivityProxy::HasGuildId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role && role->roleBaseInfo().guildId > 0;
}

// Elements are added only during this first build, so pointers into the vector are not moved by
// later calls and stay good until Reset.
std::vector<ActivityVO>& QOVActivityProxy::getListActivityVO() {
    if (list_) return *list_;
    list_.emplace();
    const std::int32_t level = RoleLevel();
    for (const GameSystemPo& row : StaticDataManager::Instance().GetStaticData<GameSystemPo>()) {
        ActivityVO vo;
        // Keeps the address of the cached row, so the loop must bind by reference; a copied loop
        // variable would leave this pointer dangling.
        vo.gameSystemPo = &row;
        vo.id = row.id;
        // A snapshot of the level at build time. A later level-up reaches the record only through
        // updateListActivityByLv.
        vo.isRequireLvMeet = level >= row.openLv;
        vo.showType = row.id == 5102 || row.id == 5103 ? 1 : 0;
        list_->push_back(vo);
    }
    return *list_;
}

// Builds the list if needed, then scans it; null for an id without a record, which the update
// methods quietly ignore.
ActivityVO* QOVActivityProxy::getActivityVO(std::int32_t id) {
    for (ActivityVO& vo : getListActivityVO())
        if (vo.id == id) return &vo;
    return nullptr;
}

// Changes the record without sending UPDATE_ACTIVITY_STATE, unlike the open-state and point
// updates, so views are not told from here.
void QOVActivityProxy::updateActivityVO(std::int32_t id, std::int32_t num, bool open, std::int32_t boxState,
                                        std::int32_t rewardNum) {
    ActivityVO* vo = getActivityVO(id);
    if (!vo) return;
    vo->num = num;
    vo->boxState = boxState;
    vo->openStateByServer = open;
    // Compared in 64 bits: twice a table's count may not fit in 32.
    const std::int64_t recommend = vo->gameSystemPo ? vo->gameSystemPo->recommendTimes : 0;
    // The larger limit must be tested first, or rate 3 could not be reached. With 5 recommended
    // times, up to 5 rewards give rate 1, 6 to 10 give 2, and 11 or more give 3.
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

// Only raises the flag and never takes it back, which suits a level that goes up; a role change
// needs the rebuild after Reset.
void QOVActivityProxy::updateListActivityByLv() {
    const std::int32_t level = RoleLevel();
    for (ActivityVO& vo : getListActivityVO())
        if (vo.gameSystemPo && level >= vo.gameSystemPo->openLv) vo.isRequireLvMeet = true;
}

bool QOVActivityProxy::isActivityOpenFromServer(std::int32_t id) {
    const ActivityVO* vo = getActivityVO(id);
    return vo && vo->openStateByServer;
}

bool QOVActivityProxy::takeShiMen20RingPrompt() {
    ActivityVO* sect = getActivityVO(kSectErrand);
    if (!sect || !sect->openStateByServer || !sect->IsShiMen20RingStateFinish()) return false;
    // The mark is set before the caller shows anything, so a caller that ignores a true result
    // loses the prompt.
    sect->tempData = 1;
    return true;
}

bool QOVActivityProxy::activityInOpenTime(std::int32_t id) const {
    return activityInOpenTime(id, SecondOfDay());
}

// Table times are minutes, the clock is in seconds. Both ends are excluded: for "12|00,14|00" the
// answer is true from second 43201 to 50399. A row without an open time, or no row at all, counts
// as open all day.
bool QOVActivityProxy::activityInOpenTime(std::int32_t id, std::int32_t secondOfDay) const {
    const GameSystemPo* row = Row(id);
    if (!row || row->openTime.empty()) return true;
    for (const OpenTimeSpans::Span& span : OpenTimeSpans::Parse(row->openTime))
        if (secondOfDay > span.start * 60 && secondOfDay < span.end * 60) return true;
    return false;
}

bool QOVActivityProxy::activityPassLastOpenTime(std::int32_t id) const {
    return activityPassLastOpenTime(id, SecondOfDay());
}

bool QOVActivityProxy::activityPassLastOpenTime(std::int32_t id, std::int32_t secondOfDay) const {
    const GameSystemPo* row = Row(id);
    if (!row || row->openTime.empty()) return false;
    // The last element counts, paired or not; one that is no time passes nothing.
    const std::vector<std::string> times = StringUtil::Split(row->openTime, ',');
    const std::optional<std::int32_t> last = OpenTimeSpans::ParseTime(times.back());
    // With a last element of "22|00" this holds from second 79201 to 86339. Before that the
    // activity may be running, pending or between spans, and all three answer false.
    return last && secondOfDay > *last * 60 && secondOfDay < kDayEndSecond;
}

std::optional<std::string> QOVActivityProxy::getActivityStartTime(std::int32_t id) const {
    return getActivityStartTime(id, SecondOfDay());
}

std::optional<std::string> QOVActivityProxy::getActivityStartTime(std::int32_t id,
                                                                  std::int32_t secondOfDay) const {
    const GameSystemPo* row = Row(id);
    if (!row || row->openTime.empty()) return std::nullopt;
    if (const auto start = NextStart(row->openTime, secondOfDay)) return start->first;
    return std::string();
}

bool QOVActivityProxy::activityInLv(std::int32_t id) const {
    const GameSystemPo* row = Row(id);
    return row && RoleLevel() >= row->openLv;
}

bool QOVActivityProxy::activityInWeekDay(std::int32_t id) const {
    const GameSystemPo* row = Row(id);
    if (!row) return false;
    // Week days are stored as digits in one string, so "135" means days 1, 3 and 5, and today is
    // looked up as a character. An empty string means every day.
    const char today = static_cast<char>('0' + GameApp::getWeekDay());
    return row->weekDay.empty() || row->weekDay.find(today) != std::string::npos;
}

// True while the recommended times are not yet used up. An id without a record answers false,
// which also keeps it out of the reminders.
bool QOVActivityProxy::activityInRecommendTimes(std::int32_t id) {
    const ActivityVO* vo = getActivityVO(id);
    return vo && !vo->recommendTimesMeet();
}

// Only a row marked 1 asks for a guild; a missing row and other marks pass.
// isGuildAndIHaveGuildOrisNotGuild is stricter: it refuses a missing row and a mark other than 0
// or 1.
bool QOVActivityProxy::activityGuildCheck(std::int32_t id) const {
    const GameSystemPo* row = Row(id);
    return !row || row->isGuild != 1 || HaveGuild();
}

bool QOVActivityProxy::isGuildAndIHaveGuildOrisNotGuild(std::int32_t id) const {
    const GameSystemPo* row = Row(id);
    if (!row) return false;
    return (row->isGuild == 1 && HaveGuild()) || row->isGuild == 0;
}

bool QOVActivityProxy::IsActivityOpen(std::int32_t activityID) {
    QOVActivityProxy* self = Current();
    if (!self) return false;
    // The level test comes first and also refuses an id without a row, which the open-time test
    // below would accept.
    if (!self->activityInLv(activityID)) {
        Tip("角色等级不足");
        return false;
    }
    if (self->activityInOpenTime(activityID)) return true;
    const GameSystemPo* row = Row(activityID);
    // Turns the table's format into readable text on a copy: "12|00,14|00" becomes "12:00-14:00",
    // put after the week days in the tip.
    std::string spans = row ? row->openTime : std::string();
    std::replace(spans.begin(), spans.end(), '|', ':');
    std::replace(spans.begin(), spans.end(), ',', '-');
    Tip("活动时间：" + KitLite::getOpenTime(row ? row->weekDay : std::string()) + spans);
    return false;
}

std::int32_t QOVActivityProxy::getActivityPage(std::int32_t id) const {
    const GameSystemPo* row = Row(id);
    return row ? row->pageType : 1;
}

// A box waits only if the row names a drop, the box state is 0, the level is met, the recommended
// times are used up and the clock is inside a span. Outside the spans the box does not light the
// red dot, even if it was earned.
bool QOVActivityProxy::activityHaveBoxToReceive(std::int32_t id) {
    const GameSystemPo* row = Row(id);
    if (!row || row->treasureDrop.empty()) return false;
    const ActivityVO* vo = getActivityVO(id);
    return vo && vo->boxState == 0 && activityInLv(id) && !activityInRecommendTimes(id) &&
           activityInOpenTime(id);
}

bool QOVActivityProxy::activityHaveBoxToReceive() {
    for (const ActivityVO& vo : getListActivityVO())
        if (activityHaveBoxToReceive(vo.id)) return true;
    return false;
}

// Returns at the first source that has something to show; the scan over the activity records comes
// last.
bool QOVActivityProxy::activityHaveRedPoint() {
    const ActivitySeams& seams = ActivitySeams::Instance();
    for (const std::int32_t type : {1, 2, 3})
        if (QOVActivitypanelBossViewProxy::AnySuitableBossAlive(type)) return true;

    // The live-point boxes: one the day's points opened and not yet taken.
    if (const QOVActivityLivePointBoxProxy* points = QOVActivityLivePointBoxProxy::Current())
        if (const std::vector<ActiveDegreeBoxVO>* list = points->getListActiveBox())
            for (const ActiveDegreeBoxVO& box : *list)
                if (box.boxState == BoxState::receive) return true;
    if (seams.battleHaveBoxToReceive() || seams.battleHaveMingGuangTaskToAccept()) return true;
    if (seams.campHaveRewardToReceive() || seams.campCanGradePointExp()) return true;
    return activityHaveBoxToReceive();
}

std::vector<ActivityVO*> QOVActivityProxy::getTodayList() {
    std::vector<ActivityVO*> list;
    for (ActivityVO& vo : getListActivityVO())
        if (isTodayActivity(vo.id)) list.push_back(&vo);
    return list;
}

std::vector<ActivityVO*> QOVActivityProxy::getListTimeActivity() {
    std::vector<ActivityVO*> list;
    for (ActivityVO& vo : getListActivityVO())
        if (vo.haveOpenTime()) list.push_back(&vo);
    return list;
}

// Keeps the order of the given list and drops null entries and records without a row, so callers
// may use the result unchecked.
std::vector<ActivityVO*> QOVActivityProxy::getListActivityInLv(std::int32_t level,
                                                               const std::vector<ActivityVO*>& list) {
    std::vector<ActivityVO*> found;
    for (ActivityVO* vo : list)
        if (vo && vo->gameSystemPo && vo->gameSystemPo->openLv <= level) found.push_back(vo);
    return found;
}

// Chosen by tab 1 alone; neither the clock nor the server's open flag is read here.
std::vector<ActivityVO*> QOVActivityProxy::getNowOpenGangActivityList() {
    std::vector<ActivityVO*> list;
    for (ActivityVO& vo : getListActivityVO())
        if (vo.gameSystemPo && vo.gameSystemPo->tab == 1) list.push_back(&vo);
    return list;
}

std::map<std::int32_t, std::vector<ActivityVO*>>
QOVActivityProxy::GetActivityWeekItemDataExceptOnlyOpenTime() {
    std::map<std::int32_t, std::vector<ActivityVO*>> week;
    // Creates a key for each day up front, so a day without activities still has an empty list and
    // a column to draw.
    for (std::int32_t day = 1; day <= 7; ++day) week[day];
    for (ActivityVO& vo : getListActivityVO()) {
        if (!vo.gameSystemPo) continue;
        // A record is entered under each day its string names. An empty string puts it under no
        // day here, although activityInWeekDay reads the same string as every day.
        for (std::int32_t day = 1; day <= 7; ++day)
            if (vo.gameSystemPo->weekDay.find(static_cast<char>('0' + day)) != std::string::npos)
                week[day].push_back(&vo);
    }
    return week;
}

// Position 0 or page type 0 hides a row whatever its guild mark.
bool QOVActivityProxy::isNeedShowAct1(const ActivityVO& vo) const {
    const GameSystemPo* row = vo.gameSystemPo;
    if (!row) return false;
    return isGuildAndIHaveGuildOrisNotGuild(vo.id) && row->position != 0 && row->pageType != 0;
}

bool QOVActivityProxy::isNeedShowAct(const ActivityVO& vo) const {
    if (isNeedShowAct1(vo) && !activityPassLastOpenTime(vo.id)) return true;
    // A second way in: with the recommended times used up and box state 0, an activity stays
    // listed even after its last span has passed.
    return vo.recommendTimesMeet() && vo.boxState == 0;
}

std::int32_t QOVActivityProxy::getSortScore(ActivityVO& vo) const { return getSortScore(vo, SecondOfDay()); }

// The weights are far enough apart to act as ranks: a passed last span outweighs all bonuses
// together, and completion outweighs a waiting box. For example, a row with its level met that
// next starts at 20:00 gets 1000 + 300 = 1300, while one open now gets at least 10000 before
// deductions.
std::int32_t QOVActivityProxy::getSortScore(ActivityVO& vo, std::int32_t secondOfDay) const {
    std::int32_t score = 0;
    const bool inTime = activityInOpenTime(vo.id, secondOfDay);
    if (vo.getActivityState() == ActivityState::HaveBoxToTake) score += 100000;
    if (vo.isRequireLvMeet) score += inTime ? 10000 : 1000;
    if (vo.boxState == 1) score -= 100000;
    if (vo.compeleted()) score -= 200000;
    if (activityPassLastOpenTime(vo.id, secondOfDay)) score -= 1000000;
    // Earlier starts earn more: 12:00 is minute 720 and adds 780, 20:00 is minute 1200 and adds
    // 300. No later start today adds nothing.
    if (vo.gameSystemPo)
        if (const auto start = NextStart(vo.gameSystemPo->openTime, secondOfDay))
            score += 1500 - start->second;
    return score;
}

std::int32_t QOVActivityProxy::sortByState(ActivityVO& a, ActivityVO& b) const {
    const std::int32_t left = getSortScore(a);
    const std::int32_t right = getSortScore(b);
    if (left != right) return left > right ? -1 : 1;
    if (Position(a) != Position(b)) return Position(a) < Position(b) ? -1 : 1;
    return 0;
}

void QOVActivityProxy::SortByState(std::vector<ActivityVO*>& list) const {
    // One clock reading serves the whole list. Scores that shifted between comparisons could
    // contradict each other, and std::stable_sort requires a consistent order.
    const std::int32_t now = SecondOfDay();
    std::vector<std::pair<std::int32_t, ActivityVO*>> scored;
    scored.reserve(list.size());
    // Null entries are left out, so the list may come back shorter. Records equal in score and
    // position keep their incoming order.
    for (ActivityVO* vo : list)
        if (vo) scored.emplace_back(getSortScore(*vo, now), vo);
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return Position(*a.second) < Position(*b.second);
    });
    list.clear();
    for (const auto& entry : scored) list.push_back(entry.second);
}

std::pair<std::int32_t, std::int32_t> QOVActivityProxy::getTimeValue(std::int32_t id, std::int32_t type,
                                                                     std::int32_t turn) const {
    std::pair<std::int32_t, std::int32_t> value{0, 0};
    const GameSystemPo* row = Row(id);
    // Elements alternate start and end, so type 2 of turn 1 gives 2 - 1 + 2 = 3, the end of the
    // second span. The sum is done in 64 bits so that a large turn cannot overflow before the
    // range check.
    const std::int64_t at = static_cast<std::int64_t>(type) - 1 + 2 * static_cast<std::int64_t>(turn);
    const std::vector<std::string> times =
        row && !row->openTime.empty() ? StringUtil::Split(row->openTime, ',') : std::vector<std::string>{""};
    // Out of range returns 0 and 0, the same as midnight, so a caller cannot tell the two apart.
    if (at < 0 || at >= static_cast<std::int64_t>(times.size())) return value;
    const std::vector<std::string> parts = StringUtil::Split(times[static_cast<std::size_t>(at)], '|');
    if (parts.size() < 2) {
        DebugUtil::log("活动时间配置错误", 0);
        return value;
    }
    value.first = StringUtil::TryParseInt(parts[0]).value_or(0);
    value.second = StringUtil::TryParseInt(parts[1]).value_or(0);
    return value;
}

// Type 1 of turn 0 is the start of the first span; hour and minute are two separate reads of the
// same element.
std::int32_t QOVActivityProxy::getGuildLortStartHour() const { return getTimeValue(kGuildLord, 1, 0).first; }

std::int32_t QOVActivityProxy::getGuildLortStartMin() const { return getTimeValue(kGuildLord, 1, 0).second; }

// The clock is the one gate shared by every id; level and week day are not tested here. An id
// without a row passes that gate and ends in the last branch with the not-open tip.
void QOVActivityProxy::activityGoTo(std::int32_t id) {
    const GameSystemPo* row = Row(id);
    if (!activityInOpenTime(id)) {
        Tip((row ? row->name : std::string()) + "活动已结束，请待活动开启后再前往吧");
        return;
    }
    const std::int32_t npcId = row ? row->npcId : 0;
    const ActivitySeams& seams = ActivitySeams::Instance();
    if (id == 5101) {
        if (!StartFirstTask(kTaskShi)) RunToNpc(SectNpc(RoleClan()));
    } else if (IsOneOf(id, {5102, 5110, 5111, 5114, 5115, 5121, 5122, 5128, 5129, 5133, 5135, 5143, 5199})) {
        // These go through GotoActivity for its task, team and captain checks; the next group runs
        // straight to the NPC without them.
        GotoActivity(id);
    } else if (IsOneOf(id, {5103, 5104, 5106, 5119, 5120, 5126, 5127, 5130, 5140})) {
        RunToNpc(npcId);
    } else if (id == 5107) {
        SendNotification(N::SHOW_STOVE);
    } else if (id == 5108 || id == 5117 || id == 5118) {
        seams.requestAccpetPVP(id == 5108 ? 0 : id == 5117 ? 1 : 2);
    } else if (id == 5109) {
        if (seams.examinationEnded())
            Tip("该活动已完成");
        else
            SendNotification(N::IMPERAIL_EXAMINATION_OPEN, 0);
    } else if (id == 5112) {
        SendNotification(N::OPEN_PERSONLUCKPANEL);
    } else if (id == 5113) {
        if (!StartFirstTask(kTaskZhuRongZhenHuo)) GotoActivity(5113);
        // Sent whether the task started or the player was sent on by GotoActivity, so the hall
        // closes either way.
        SendNotification(N::UI_ACTIVITYHALLVIEW_CLOSE);
    } else if (id == 5116) {
        // A guild id is enough here, so a guild still being founded qualifies; 5139 and 5141 ask
        // HaveGuild and need an established one.
        if (!HasGuildId())
            Tip("请加入帮会");
        else if (npcId < 1)
            Tip("请策划检查活动中的npcid");
        else
            RunToNpc(npcId);
    } else if (id == 5123 || id == 5124) {
        SendNotification(N::UI_ACTIVITYHALLVIEW_OPEN, 4);
    } else if (id == 5125) {
        TeamPlatPanel::QuickTeamAction(6);
    } else if (id == 5131) {
        if (!HasGuildId())
            Tip("请先加入一个帮会");
        else if (!StartFirstTask(kTaskGuildDaily))
            GotoActivity(5131);
    } else if (id == 5132) {
        SendNotification(HasGuildId() ? N::FACTION_GANG_TASK_VIEW_SHOW : N::GANG_VIEW_OPEN_CREATE_UI);
    } else if (id == 5138) {
        SendNotification(N::MAIN_UI_CHAT_SHOW, 3);
    } else if (id == 5139) {
        if (!HaveGuild())
            Tip("请先加入帮会");
        else
            seams.sendToOpenBonFire();
    } else if (id == 5141) {
        if (!HaveGuild())
            Tip("请先加入帮会");
        else
            SendNotification(N::GANGLINGZHUVIEW_OPEN);
    } else if (id == 5144) {
        seams.transferToFitCashCarrierMap();

    } else if (id == 5145) {
        SendNotification(N::OPEN_FIGHTBOSSMAINPANEL);
    } else {
        Tip("活动暂未开放");
    }
}

// Tries the ring task first for target 1, then the team conditions, and only then runs to the NPC.
// The head count decides whether a team is needed but is not compared with the team's size;
// GotoEnterActivity does that.
void QOVActivityProxy::GotoActivity(std::int32_t activityID) {
    const GameSystemPo* row = Row(activityID);
    if (!row) return;
    if (row->teamTarget == 1 && StartFirstTask(kTaskWuZhengRing)) return;
    if (row->needPlayerNum > 1) {
        TeamProxy* team = TeamProxy::Current();
        if (!team || !team->HasMyTeam()) {
            // Target 0 gives the team platform nothing to filter by, so this ends with a log line
            // and no panel.
            if (row->teamTarget == 0) {
                DebugUtil::log("GameSystemPo teamTarget 0", 0);
                return;
            }
            // The filter has to be set before the panel is opened, so that it opens on this
            // target. Without a team model the panel still opens, unfiltered.
            if (team) team->CreateFilterAllTeamSelectVO(row->teamTarget, false);
            SendNotification(N::OPEN_TEAMPLATPANEL, kTeamPlatMain);
            return;
        }
        // The team may be dereferenced because HasMyTeam was tested above.
        if (!CaptainOrTip(*team->GetMyTeam())) return;
    }
    RunToNpc(row->npcId);
}

// Unlike GotoActivity, this wants a team whatever the head count, and it asks to enter at once
// instead of running to an NPC.
void QOVActivityProxy::GotoEnterActivity(std::int32_t activityID) {
    const GameSystemPo* row = Row(activityID);
    if (!row) return;
    if (row->teamTarget == 1 && StartFirstTask(kTaskWuZhengRing)) return;
    TeamProxy* team = TeamProxy::Current();
    if (!team || !team->HasMyTeam()) {
        TeamPlatPanel::QuickTeamAction(row->teamTarget);
        return;
    }
    const TeamSVO& mine = *team->GetMyTeam();
    if (!CaptainOrTip(mine)) return;
    // The size is made signed so that it compares with the table's signed number by value. With 3
    // needed and 2 members, the captain gets the tip "人数不足3人".
    if (static_cast<std::int64_t>(mine.Members.size()) >= row->needPlayerNum)
        SendNotification(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN);
    else
        Tip("人数不足" + std::to_string(row->needPlayerNum) + "人");
}

std::string QOVActivityProxy::SwitchKey(const char* word, std::int32_t id) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int64_t roleId = role ? role->roleBaseInfo().roleid : 0;
    // Role 42 and activity 5101 give "42Notify5101". These keys are already on players' devices,
    // so a changed format would lose saved choices and turn every switch back on.
    return std::to_string(roleId) + word + std::to_string(id);
}

bool QOVActivityProxy::getNotifyState(std::int32_t id) const {
    const GameSystemPo* row = Row(id);
    return row && row->openWarn != 0 && host::Prefs::GetInt(SwitchKey(KeyNotify, id), kSwitchOn) == kSwitchOn;
}

void QOVActivityProxy::saveNotifyState(std::int32_t id, bool on) {
    // Stored before the record is looked up, so the choice is kept even for an id without a
    // record.
    host::Prefs::SetInt(SwitchKey(KeyNotify, id), on ? kSwitchOn : kSwitchOff);
    ActivityVO* vo = getActivityVO(id);
    if (!vo) return;
    // A row that never warns keeps its switch off on screen, whatever is stored.
    vo->notifyState = on && vo->gameSystemPo && vo->gameSystemPo->openWarn != 0;
    SendNotification(N::ACTIVITY_NOTIFY_ITEM_UPDATE, vo);
}

// Depends on the stored value alone; the row's warning setting matters only to getNotifyState.
bool QOVActivityProxy::getPushState(std::int32_t id) const {
    return host::Prefs::GetInt(SwitchKey(KeyPush, id), kSwitchOn) == kSwitchOn;
}

void QOVActivityProxy::savePushState(std::int32_t id, bool on) {
    host::Prefs::SetInt(SwitchKey(KeyPush, id), on ? kSwitchOn : kSwitchOff);
    ActivityVO* vo = getActivityVO(id);
    if (!vo) return;
    vo->pushState = on;
    SendNotification(N::ACTIVITY_NOTIFY_ITEM_UPDATE, vo);
}

// Copies the stored switches onto the records. The keys contain the role id, so this must run once
// the role is known, or it reads the keys of role 0.
void QOVActivityProxy::updateAllNotifyAndPushState(const std::vector<ActivityVO*>& list) {
    for (ActivityVO* vo : list) {
        if (!vo) continue;
        vo->notifyState = getNotifyState(vo->id);
        vo->pushState = getPushState(vo->id);
    }
}

const std::vector<ActivityNotifyMessageVo>* QOVActivityProxy::getNotifyMessage() const {
    // Null means no reminder since the last Reset; after a clearing the list exists but is empty,
    // so callers must handle both.
    return notifyMessages_ ? &*notifyMessages_ : nullptr;
}

std::vector<ActivityNotifyMessageVo> QOVActivityProxy::getNotifyMessageInLv(
    const std::vector<ActivityNotifyMessageVo>* list) const {
    std::vector<ActivityNotifyMessageVo> shown;
    if (!list) return shown;
    // The level test applies to activity messages only; others are always shown. The result holds
    // copies, so changing it leaves the stored list alone.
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
        // The action looks the proxy up when it runs instead of capturing this one, so it does
        // nothing if no proxy is registered by then.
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
    // Type and id are captured by value because the closure runs long after this call has
    // returned.
    message.closeAction = [type, id] {
        if (QOVActivityProxy* self = Current()) self->clearNotifyMessage(type, id);
    };
    if (!notifyMessages_) notifyMessages_.emplace();
    auto& list = *notifyMessages_;
    // Compares with the built message's id, not the parameter, since team messages are kept under
    // the fixed kTeamId.
    const auto same = std::find_if(list.begin(), list.end(),
                                   [&](const ActivityNotifyMessageVo& old) { return old.id == message.id; });
    // A repeated reminder replaces its old entry and moves to the front. The erase must come
    // before the insert, which would invalidate the iterator.
    if (same != list.end()) list.erase(same);
    list.insert(list.begin(), std::move(message));
    SendNotification(N::ACTIVITY_NOTIFY_ADD, id);
}

// All four conditions must hold. The level is not among them: a reminder above the role's level is
// stored and then held back by getNotifyMessageInLv.
void QOVActivityProxy::addActNotifyMessage(std::int32_t type, std::int32_t id) {
    if (getNotifyState(id) && activityInRecommendTimes(id) && activityGuildCheck(id) && getPushState(id))
        addNotifyMessageByType(type, id);
}

void QOVActivityProxy::clearNotifyMessage(std::int32_t type, std::int32_t id) {
    if (!notifyMessages_) return;
    auto& list = *notifyMessages_;
    const std::int32_t teamType = static_cast<std::int32_t>(NotifyMessageType::Team);
    // For the team type the passed id is ignored in favour of the fixed team id.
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
    // Sent only after the loop, so a receiver that changes the list in response cannot upset the
    // iteration.
    for (std::int32_t gone : removed) SendNotification(N::ACTIVITY_NOTIFY_DEL, gone);
}

void QOVActivityProxy::clearNotifyMessage() {
    // Empties the list but keeps it in being, and sends no ACTIVITY_NOTIFY_DEL; a caller that
    // needs views to refresh must notify them itself, as the daily pass does.
    if (notifyMessages_) notifyMessages_->clear();
}

void QOVActivityProxy::clearActivityNotifyMessage() {
    if (!notifyMessages_) return;
    // Removes reminders for activities whose recommended times are used up, the reverse of the
    // condition under which addActNotifyMessage adds them.
    for (const ActivityVO& vo : getListActivityVO())
        if (vo.recommendTimesMeet())
            clearNotifyMessage(static_cast<std::int32_t>(NotifyMessageType::Activity), vo.id);
}

void QOVActivityProxy::updateActivityInfoAtFiveClock() {
    const std::int32_t now = SecondOfDay();
    const std::int64_t at = GameApp::getServerTime();
    // Acts strictly between 04:50 and 05:10 server time and only if the last clearing is more than
    // 23 hours old, so it can be called repeatedly.
    if (now <= kDailyClearFrom || now >= kDailyClearTo || at - lastNotifyClearing_ <= kDailyClearGapMs)
        return;
    lastNotifyClearing_ = at;
    clearNotifyMessage();
    SendNotification(N::ACTIVITY_NOTIFY_MESSAGE_ITEM_UPDATE, 0);
}

void QOVActivityProxy::Reset() {
    // Invalidates every ActivityVO pointer handed out so far. The next access rebuilds the records
    // at the level the role has then.
    list_.reset();
    // Another role may log in next; its reminders start afresh.
    notifyMessages_.reset();
    isOpenGangWarsPre = false;
    isOpenGangWarsFinal = false;
}
