#pragma once

#include "host/scene/Task.h"
#include "ui/list/DynamicListRendererBase.h"

// The vertical recycling list (one or more columns, filled row by row), with scrolling to an
// index.
class DynamicInfinityListRenderer : public DynamicListRendererBase {
public:
    int32_t ColumnCount = 1;

    // Wires the list once; a second call changes nothing.
    virtual void InitRendererList(DynamicInfinityItem::Handler onSelect,
                                  DynamicInfinityItem::Handler onUpdate);
    // Scrolls over delay seconds so that the row of the record's position comes to the top.
    virtual void LocateRenderItemAtTarget(const ListRecord& target, float delay);
    // Throws std::out_of_range "Locate Index Error " + index for an index outside the bound list.
    virtual void LocateRenderItemAtIndex(int32_t index, float delay);
    void MoveToTop();

    host::Coroutine MoveTask() const { return m_MoveTask; }

protected:
    int32_t LineCount() const override { return ColumnCount < 1 ? 1 : ColumnCount; }
    bool IsHorizontal() const override { return false; }

private:
    host::Task TweenMoveToPos(glm::vec2 start, glm::vec2 target, float delay);

    host::Coroutine m_MoveTask;
};
