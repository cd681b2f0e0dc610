#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

    // The clock tests, on the server's time of day.
    bool activityInOpenTime(std::int32_t id) const;
    bool activityPassLastOpenTime(std::int32_t id) const;
    bool activityInLv(std::int32_t id) const;

    // Copies of the records (pointers into the list, valid until the next reset).
    std::vector<ActivityVO*> getTodayList();
    std::vector<ActivityVO*> getListTimeActivity();
    static std::vector<ActivityVO*> getListActivityInLv(std::int32_t level,
                                                        const std::vector<ActivityVO*>& list);

    bool isNeedShowAct1(const ActivityVO& vo) const;
    bool isNeedShowAct(const ActivityVO& vo) const;

    std::int32_t getSortScore(ActivityVO& vo) const;
    // Higher score first, then lower position; reads the clock, so a sort should score once
    // before it compares (SortByState).
    bool sortByState(ActivityVO& a, ActivityVO& b) const;
    // Scores each record once, then orders them by score and position.
    void SortByState(std::vector<ActivityVO*>& list) const;

    void activityGoTo(std::int32_t id);
    void GotoActivity(std::int32_t activityId);
    void GotoEnterActivity();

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
    void clearActivityNotifyMessage();
    void updateActivityInfoAtFiveClock();

    void Reset() override;

    // Seconds since midnight of the server clock; tests set the clock through GameApp.
    static std::int32_t SecondOfDay();
    static std::int32_t RoleLevel();
    static bool HaveGuild();

private:
    std::optional<std::vector<ActivityVO>> list_;
    std::optional<std::vector<ActivityNotifyMessageVo>> notifyMessages_;
    // Server milliseconds of the last daily emptying of the reminders.
    std::int64_t lastNotifyClearing_ = 0;
};
