#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/NewbiePo.h"
#include "host/mvc/Proxy.h"
#include "settings/novice/NoviceConstants.h"

// The novice guide's progress: the step table by group and by trigger kind, the current step of
// every group as the server saved it, and the save request. A group without a current row has
// nothing left to run (finished, skipped, or not in the table).
class NoviceProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "NoviceProxy";
    static constexpr std::int32_t kSkippedStep = 9999;

    NoviceProxy();
    // The facade's guide model, or none.
    static NoviceProxy* Current();

    // Builds the table maps the first time; later calls change nothing.
    void CreateMapping();
    // The saved progress (group -> last finished step) turned into the steps to run next.
    void GetCurSteps(std::map<std::int32_t, std::int32_t> steps);
    const NewbiePo* CurStepPo(std::int32_t group, std::int32_t step) const;
    // The row becomes its group's current step, when the group still has one.
    void NextNovicePo(const NewbiePo& row);
    void RemoveStepsGroup(std::int32_t group);
    // A current row carrying the trigger; none before the first progress message.
    const NewbiePo* CheckIsTrigger(std::int32_t trigger) const;
    // The first row of the whole table carrying the trigger.
    const NewbiePo* GetNewBieByTrigger(std::int32_t trigger);
    // The step of the trigger's row in the last group that has one; 0 when none.
    std::int32_t GetStepByTrigger(std::int32_t trigger);
    // Whether the trigger's guide no longer needs the player.
    bool CheckIsDone(std::int32_t trigger);
    bool CheckIsClose(std::int32_t group, std::int32_t step);
    // 20401 with the four values; local state is unchanged.
    void SendNowStep(std::int32_t group, std::int32_t step, std::int32_t id, std::int32_t jumpOver);
    void CancelAllNovice();
    void ResetNoviceData();
    void Reset() override;

    // Group -> step -> row, and trigger kind -> step parameter -> row.
    std::map<std::int32_t, std::map<std::int32_t, NewbiePo>> m_npListDic;
    std::map<NoviceTriggerType, std::map<std::int32_t, NewbiePo>> m_triggerNoviceDic;
    std::optional<std::map<std::int32_t, std::int32_t>> m_curStepsDic;
    std::optional<std::map<std::int32_t, NewbiePo>> m_curPoDic;
    bool m_isDoingNovice = false;

    // The table's groups in the order of their first row.
    const std::vector<std::int32_t>& GroupOrder() const { return groupOrder_; }
    bool MappingBuilt() const { return mapped_; }

private:
    // What a trigger needs at every "START_DO_NOVICE", found once for each trigger when the maps
    // are built rather than by a walk of the table per notification.
    struct TriggerIndex {
        std::int32_t lastGroup = 0;
        std::int32_t stepInLastGroup = 0;
        NewbiePo firstRow;
    };
    const TriggerIndex* IndexOf(std::int32_t trigger);

    bool mapped_ = false;
    std::vector<std::int32_t> groupOrder_;
    std::unordered_map<std::int32_t, TriggerIndex> triggers_;
};
