#pragma once

#include <cstdint>
#include <string>

#include "ui/list/IMultiSizeData.h"

// One row of the task panel's list. It keeps only the task's id and its cell kind: the task record
// may leave the model while the list still holds the row, so cells look the task up when they
// draw or are clicked, and a gone one is drawn empty and not started.
class TaskListEntry : public IMultiSizeData {
public:
    TaskListEntry(std::int32_t taskId, CacheVars kind, std::string goName)
        : m_TaskID(taskId), m_Kind(kind), m_GoName(std::move(goName)) {}

    std::int32_t TaskID() const { return m_TaskID; }
    std::string GetRenderGoName() const override { return m_GoName; }
    CacheVars GetRenderCacheVars() const override { return m_Kind; }

private:
    std::int32_t m_TaskID;
    CacheVars m_Kind;
    std::string m_GoName;
};
