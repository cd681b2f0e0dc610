/*
 * Ties a task's id to its own copy of the table row and derives the list cell, mode and progress
 * text from that copy. SetId has to run before those answers mean anything, and CopyFrom calls it
 * when the incoming id differs.
 */
#include "features/quests/model/TaskVO.h"

#include <stdexcept>

#include "core/data/StaticDataManager.h"
#include "features/quests/model/TaskEnums.h"
#include "features/quests/model/TaskParams.h"

namespace {

// Name and cache slot are chosen together, so a list cell and its slot cannot drift apart; types
// sharing a cell share the slot.
struct CellKind {
    const char* name;
    std::int32_t cacheSlot;
};

CellKind CellOf(std::int32_t taskType) {
    switch (taskType) {
        case 1:
            return {"MultiNewTaskMainLineItem", 1};
        case 2:
            return {"MultiNewTaskBranchItem", 5};
        case 4:
            return {"MultiNewTaskShiMenItem", 3};
        case 5:
            return {"MultiNewTaskRewardItem", 4};
        case 7:
            return {"MultiNewTaskWuZhengRingItem", 6};
        case 8:
            return {"MultiNewTaskZhuRongZhenHuoItem", 7};
        case 9:
            return {"MultiNewTaskGuildDailyItem", 8};
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 19:
        case 20:
        case 21:
        case 22:
            return {"MultiNewTaskGuildTypeItem", 9};
        case 15:
        case 16:
        case 17:
            return {"MultiNewTaskMarryItem", 10};
        case 18:
            return {"MultiNewTaskRushItem", 11};
        // Types without a case, such as 3 and 6, use the main-line cell.
        default:
            return {"MultiNewTaskMainLineItem", 1};
    }
}

}  // namespace

void TaskVO::SetId(std::int32_t value) {
    const NewTaskPo* row = StaticDataManager::Instance().GetStaticData<NewTaskPo>(value);
    // Throws before anything is assigned, so an unknown id leaves the former row and id in place.
    if (!row) throw std::runtime_error("@策划！！任务配置不存在 ID=" + std::to_string(value));
    PO = *row;
    id_ = value;
}

bool TaskVO::CopyFrom(const TaskVO& other) {
    bool changed = false;
    // The id goes first: if its row is missing, the exception leaves the four counters untouched
    // as well. An equal id skips the lookup and keeps the present row.
    if (id_ != other.id_) {
        SetId(other.id_);
        changed = true;
    }
    auto copy = [&changed](std::int32_t& mine, std::int32_t theirs) {
        if (mine != theirs) {
            mine = theirs;
            changed = true;
        }
    };
    copy(quality, other.quality);
    copy(condition, other.condition);
    copy(status, other.status);
    copy(finishNum, other.finishNum);
    return changed;
}

std::string TaskVO::GetConditionProcess() const {
    if (!TaskParams::ShowsConditionProgress(PO.taskCondition)) return {};
    // The text starts with a full-width colon, which the fortune's version lacks: condition 3 with
    // a target of 10 gives "：3/10".
    return "：" + std::to_string(condition) + "/" + std::to_string(PO.taskCondtionNum);
}

bool TaskVO::IsBelongToMode(std::int32_t modeSet) const { return TaskModeHolds(modeSet, PO.taskMode); }

std::string TaskVO::GetRenderGoName() const { return CellOf(PO.taskType).name; }

std::int32_t TaskVO::GetRenderCacheVars() const { return CellOf(PO.taskType).cacheSlot; }
