/*
 * Keeps three quest slots and answers the task interface for the active one, the first slot whose
 * value is below its row's target. The active slot is worked out afresh on each call from the
 * counters and the task table, so an update through CopyFrom moves the chain on without a separate
 * step. Once all three are done the active index is 3, which the slot getters map to the third
 * quest, so the record goes on answering for that one.
 */
#include "features/quests/model/PersonLuckFortuneVO.h"

#include "core/data/StaticDataManager.h"
#include "core/records/NewTaskPo.h"
#include "features/quests/model/TaskEnums.h"
#include "features/quests/model/TaskParams.h"

std::int32_t PersonLuckFortuneVO::GetTaskID(std::int32_t index) const {
    return index == 0 ? QuestID0 : index == 1 ? QuestID1 : QuestID2;
}

std::int32_t PersonLuckFortuneVO::GetValue(std::int32_t index) const {
    return index == 0 ? Value0 : index == 1 ? Value1 : Value2;
}

std::int32_t PersonLuckFortuneVO::GetFortuneID(std::int32_t index) const {
    return index == 0 ? FortuneID0 : index == 1 ? FortuneID1 : FortuneID2;
}

const NewTaskPo* PersonLuckFortuneVO::GetTaskPo(std::int32_t index) const {
    return StaticDataManager::Instance().GetStaticData<NewTaskPo>(GetTaskID(index));
}

std::string PersonLuckFortuneVO::GetTaskName(std::int32_t index) const {
    const NewTaskPo* row = GetTaskPo(index);
    return row ? row->name : std::string();
}

std::string PersonLuckFortuneVO::GetTaskDes(std::int32_t index) const {
    const NewTaskPo* row = GetTaskPo(index);
    return row ? row->taskDesc : std::string();
}

// Reaching the target is enough: with a target of 5, values 5 and 6 are done and 4 is not. A
// missing row keeps the chain on this slot.
bool PersonLuckFortuneVO::SlotDone(std::int32_t index) const {
    const NewTaskPo* row = GetTaskPo(index);
    return row && GetValue(index) >= row->taskCondtionNum;
}

std::int32_t PersonLuckFortuneVO::GetCurrentActiveIndex() const {
    for (std::int32_t index = 0; index < 3; ++index) {
        if (!SlotDone(index)) return index;
    }
    return 3;
}

bool PersonLuckFortuneVO::IsAllComplete3() const { return SlotDone(0) && SlotDone(1) && SlotDone(2); }

// The reset flag, process step and time stamp are left out, so they survive an update and do not
// count as a change.
bool PersonLuckFortuneVO::CopyFrom(const PersonLuckFortuneVO& vo) {
    bool changed = false;
    auto copy = [&changed](std::int32_t& mine, std::int32_t theirs) {
        if (mine != theirs) {
            mine = theirs;
            changed = true;
        }
    };
    copy(QuestID0, vo.QuestID0);
    copy(Value0, vo.Value0);
    copy(FortuneID0, vo.FortuneID0);
    copy(QuestID1, vo.QuestID1);
    copy(Value1, vo.Value1);
    copy(FortuneID1, vo.FortuneID1);
    copy(QuestID2, vo.QuestID2);
    copy(Value2, vo.Value2);
    copy(FortuneID2, vo.FortuneID2);
    copy(FinishNum, vo.FinishNum);
    copy(Status, vo.Status);
    return changed;
}

std::int32_t PersonLuckFortuneVO::GetTaskType() const {
    const NewTaskPo* row = GetNewTaskPo();
    return row ? row->taskType : 0;
}

std::string PersonLuckFortuneVO::GetConditionProcess() const {
    const NewTaskPo* row = GetNewTaskPo();
    if (!row || !TaskParams::ShowsConditionProgress(row->taskCondition)) return {};
    // With the second slot active, Value1 at 2 and a target of 5, this gives "2/5".
    return std::to_string(GetValue(GetCurrentActiveIndex())) + "/" + std::to_string(row->taskCondtionNum);
}

bool PersonLuckFortuneVO::IsBelongToMode(std::int32_t modeSet) const {
    const NewTaskPo* row = GetNewTaskPo();
    // A row of mode 4 is in set 7 (7 & 4 is 4) but not in set 1 (1 & 4 is 0).
    return row && TaskModeHolds(modeSet, row->taskMode);
}

std::int32_t PersonLuckFortuneVO::GetPri() const {
    const NewTaskPo* row = GetNewTaskPo();
    return row ? row->orderNum : 0;
}
