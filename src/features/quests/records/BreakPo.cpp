/*
 * Collects the Break rows of one task by scanning the table, as pointers, not copies.
 */
#include "features/quests/records/BreakPo.h"

#include "core/data/StaticDataManager.h"

std::vector<const BreakPo*> BreakPo::RowsOfTask(std::int32_t taskId) {
    const std::string wanted = std::to_string(taskId);
    std::vector<const BreakPo*> rows;
    for (const BreakPo& row : StaticDataManager::Instance().GetStaticData<BreakPo>()) {
        // Compared as text, so "07" would not match 7.
        if (row.breakTask == wanted) rows.push_back(&row);
    }
    return rows;
}
