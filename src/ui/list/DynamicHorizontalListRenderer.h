#pragma once

#include "ui/list/DynamicListRendererBase.h"

// The horizontal recycling list (one or more rows, filled column by column).
class DynamicHorizontalListRenderer : public DynamicListRendererBase {
public:
    int32_t RowCount = 1;

    void InitRendererList(DynamicInfinityItem::Handler onSelect) { Init(onSelect, nullptr); }
    // Back to the first column at once.
    void Locate2Left();

protected:
    int32_t LineCount() const override { return RowCount < 1 ? 1 : RowCount; }
    bool IsHorizontal() const override { return true; }
};
