#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/guildwar/tasks/GuildTaskPo.h"
#include "host/mvc/Proxy.h"

// The guild's weekly tasks: the stage, each type's completed count, the stage's target, the takes
// the member has left, and the requests that list and take tasks.
class GangTaskProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GangTaskProxy";
    static constexpr std::int32_t StaticTaskId = 143;
    static constexpr std::int32_t StaticAwardId = 144;
    static constexpr std::int32_t kActivity = 5132;

    GangTaskProxy();
    static GangTaskProxy* Current();

    void SendToServerGetData(bool showTask);
    void SendToDoTask(std::int32_t taskId);
    void SendToGiveUpTask(std::int32_t taskId);
    void SendToCompleteTask(std::int32_t taskId);
    void SendToGetCurTaskInfo();

    void ReceiveDataFromServer(std::int32_t id, std::int32_t value);
    void ReceiveStepCount(std::int32_t stepCount);
    void ReceiveCurTaskInfo(std::int32_t curTaskId, std::int32_t getTaskTime, std::int32_t giveUpTaskTime,
                            std::int32_t completeCount);
    void ReceiveResult(std::int32_t result);
    // The per-type target of a stage from SystemParam 143; a stage out of range takes the last.
    static std::int32_t StageTarget(const std::string& param, std::int32_t stage);

    void Reset() override;

    // Task types by id in table order, each type's two reward names.
    std::vector<std::pair<std::int32_t, GuildTaskPo>> m_gtpDic;
    std::map<std::int32_t, std::vector<std::string>> m_awardListDic;
    std::map<std::int32_t, std::int32_t> m_taskNums;
    std::int32_t m_stepCount = -1;
    std::int32_t m_taskMaxNum = -1;
    std::int32_t m_maxTime = -1;
    std::int32_t m_remainderNum = 10;
    std::int32_t m_curTaskId = -1;
    std::int32_t m_getTaskTime = -1;
    std::int32_t m_giveUpTaskTime = -1;
    std::int32_t m_completeCount = 0;
    bool m_showTask = true;

private:
    void FirstUse();
    std::int32_t GuildId() const;
    bool roleSet_ = false;
};
