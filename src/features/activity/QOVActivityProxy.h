#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/activity/ActivityNotifyMessageVo.h"
#include "features/activity/ActivityVO.h"
#include "host/mvc/Proxy.h"

// The activity hall's model: one record per row of the activity table, kept current by the
// activity messages, and the clock tests, the sort and the go-to the hall's tabs use. Records
// point into the static-data cache's rows, which live for the process.
class QOVActivityProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "QOVActivityProxy";

    QOVActivityProxy();
    static QOVActivityProxy* Current();

    static constexpr const char* KeyNotify = "Notify";
    static constexpr const char* KeyPush = "Push";

    bool isOpenGangWarsPre = false;
    bool isOpenGangWarsFinal = false;
    std::int32_t isDreamLandPointUpdated = 0;

    // Built on first use, one record per table row in table order; dropped at reset.
    std::vector<ActivityVO>& getListActivityVO();
    ActivityVO* getActivityVO(std::int32_t id);
    void updateActivityVO(std::int32_t id, std::int32_t num, bool open, std::int32_t boxState,
                          std::int32_t rewardNum);
    void updateActivityOpenState(std::int32_t id, bool open);
    void updateActivityPoint(std::int32_t id, std::int32_t point);
    void updateListActivityByLv();
    bool isActivityOpenFromServer(std::int32_t id);
    // The sect errand's prompt after its twenty rounds comes once: true when the server reports
    // 5101 open and its record holds twenty rounds not yet prompted, which it marks prompted.
    bool takeShiMen20RingPrompt();

    // The clock tests, on the server's time of day; the forms with a second of the day read the
    // clock the caller read once.
    bool activityInOpenTime(std::int32_t id) const;
    bool activityInOpenTime(std::int32_t id, std::int32_t secondOfDay) const;
    bool activityPassLastOpenTime(std::int32_t id) const;
    bool activityPassLastOpenTime(std::int32_t id, std::int32_t secondOfDay) const;
    // The next start of the day as "HH:MM"; empty when none starts later today; none without an
    // open time.
    std::optional<std::string> getActivityStartTime(std::int32_t id) const;
    std::optional<std::string> getActivityStartTime(std::int32_t id, std::int32_t secondOfDay) const;
    bool activityInLv(std::int32_t id) const;
    bool activityInWeekDay(std::int32_t id) const;
    bool isTodayActivity(std::int32_t id) const { return activityInWeekDay(id); }
    bool activityInRecommendTimes(std::int32_t id);
    bool activityGuildCheck(std::int32_t id) const;
    bool isGuildAndIHaveGuildOrisNotGuild(std::int32_t id) const;
    // Tips why not: the level, or the days and spans the activity runs.
    static bool IsActivityOpen(std::int32_t activityID);
    std::int32_t getActivityPage(std::int32_t id) const;
    bool activityHaveBoxToReceive(std::int32_t id);
    bool activityHaveBoxToReceive();
    // The HUD's activity entry: a lord up, a box of any activity model to take, a camp reward.
    bool activityHaveRedPoint();

    // Copies of the records (pointers into the list, valid until the next reset).
    std::vector<ActivityVO*> getTodayList();
    std::vector<ActivityVO*> getListTimeActivity();
    static std::vector<ActivityVO*> getListActivityInLv(std::int32_t level,
                                                        const std::vector<ActivityVO*>& list);
    std::vector<ActivityVO*> getNowOpenGangActivityList();
    // Days 1 to 7, each with the records whose week days name it.
    std::map<std::int32_t, std::vector<ActivityVO*>> GetActivityWeekItemDataExceptOnlyOpenTime();

    bool isNeedShowAct1(const ActivityVO& vo) const;
    bool isNeedShowAct(const ActivityVO& vo) const;

    std::int32_t getSortScore(ActivityVO& vo) const;
    std::int32_t getSortScore(ActivityVO& vo, std::int32_t secondOfDay) const;
    // 1 when `a` goes after `b`, -1 before, 0 equal: higher score first, then lower position.
    // Scores both anew at each call; a sort of a list uses SortByState.
    std::int32_t sortByState(ActivityVO& a, ActivityVO& b) const;
    // Reads the clock once, scores each record once, then orders by score and position.
    void SortByState(std::vector<ActivityVO*>& list) const;

    // Hour and minute of one open-time element: type 1 a span's start, 2 its end, of span `turn`.
    std::pair<std::int32_t, std::int32_t> getTimeValue(std::int32_t id, std::int32_t type,
                                                       std::int32_t turn) const;
    std::int32_t getGuildLortStartHour() const;
    std::int32_t getGuildLortStartMin() const;

    // The way into each activity behind every "go" button.
    void activityGoTo(std::int32_t id);
    void GotoActivity(std::int32_t activityID);
    void GotoEnterActivity(std::int32_t activityID);

    // The per-role switches on the device: value 1 on, 2 off, absent on. A reminder needs both
    // switches on, and the row's warning.
    bool getNotifyState(std::int32_t id) const;
    void saveNotifyState(std::int32_t id, bool on);
    bool getPushState(std::int32_t id) const;
    void savePushState(std::int32_t id, bool on);
    void updateAllNotifyAndPushState(const std::vector<ActivityVO*>& list);
    static std::string SwitchKey(const char* word, std::int32_t id);

    // The HUD's reminders, newest first; none before the first one.
    const std::vector<ActivityNotifyMessageVo>* getNotifyMessage() const;
    std::vector<ActivityNotifyMessageVo> getNotifyMessageInLv(
        const std::vector<ActivityNotifyMessageVo>* list) const;
    static bool sortNotifyMessage(const ActivityNotifyMessageVo& a, const ActivityNotifyMessageVo& b);
    void clearOldNotifyMessage();
    void addNotifyMessageByType(std::int32_t type, std::int32_t id);
    void addActNotifyMessage(std::int32_t type, std::int32_t id);
    void clearNotifyMessage(std::int32_t type, std::int32_t id);
    void clearNotifyMessage();
    void clearActivityNotifyMessage();
    void updateActivityInfoAtFiveClock();

    void Reset() override;

    // Seconds since midnight of the server clock; tests set the clock through GameApp.
    static std::int32_t SecondOfDay();
    static std::int32_t RoleLevel();
    // In an established guild, as the guild model says.
    static bool HaveGuild();
    // The role has a guild id, a founding guild's included.
    static bool HasGuildId();

private:
    std::optional<std::vector<ActivityVO>> list_;
    std::optional<std::vector<ActivityNotifyMessageVo>> notifyMessages_;
    // Server milliseconds of the last daily emptying of the reminders; the first window always
    // empties them.
    std::int64_t lastNotifyClearing_ = 0;
};
