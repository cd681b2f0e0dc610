#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/list/DynamicRect.h"
#include "ui/list/ListRecord.h"

namespace host {
class ScrollRect;
class Template;
}  // namespace host

// What the vertical and the horizontal recycling lists share: a fixed pool of cells made from one
// template, the grid that gives the rectangle of every index, and the per-frame pass that binds the cells of
// the visible indexes and releases the others. The component sits on the scroll content; the content's parent
// is the visible area.
class DynamicListRendererBase : public host::Component {
public:
    // Layout settings, stored with each screen's layout.
    glm::vec2 CellSize{0, 0};
    glm::vec2 SpacingSize{0, 0};
    // Its root must carry a component derived from DynamicInfinityItem, pivot at the bottom-left.
    std::shared_ptr<const host::Template> RenderTemplate;

    bool HasInited() const { return mHasInited; }
    void SetDataProvider(std::shared_ptr<const ListRecords> list);
    const std::shared_ptr<const ListRecords>& GetDataProvider() const { return mDataProviders; }
    // A list of `count` records made only when their index comes into view: a list that may hold
    // thousands of rows costs the rows in view, not one record a row. GetDataProvider is then none.
    using RecordAt = std::function<ListRecord(int32_t index)>;
    void SetDataSource(int32_t count, RecordAt recordAt);
    // Lays out again after the bound list changed; every visible cell redraws in the next pass.
    void RefreshDataProvider();
    // How many records are bound, by either form.
    int32_t RecordCount() const;

    float GetBlockSizeX() const { return CellSize.x + SpacingSize.x; }
    float GetBlockSizeY() const { return CellSize.y + SpacingSize.y; }

    // The live cells of the pool, in creation order.
    std::vector<DynamicInfinityItem*> Items() const;
    int32_t RendererCount() const { return mRendererCount; }

    // The per-frame pass; Update runs it once the list is initialised.
    void UpdateRender();

protected:
    // Cells per row (vertical) or per column (horizontal), at least 1.
    virtual int32_t LineCount() const = 0;
    virtual bool IsHorizontal() const = 0;

    void Init(const DynamicInfinityItem::Handler& onSelect, const DynamicInfinityItem::Handler& onUpdate);
    void Update() override;

    glm::vec2 CellPosition(int32_t index) const;
    void LayoutIndexes(int32_t count);
    void SizeContent(int32_t count);
    void UnbindAll();

    int32_t mRendererCount = 0;
    glm::vec2 mMaskSize{0, 0};
    host::Rect mRectMask;
    host::Handle<host::ScrollRect> mScrollView;
    host::Handle<host::RectTransform> mContainer;
    // The pool; a cell destroyed by someone else reads as none and is passed over.
    std::vector<host::Handle<DynamicInfinityItem>> mList_items;
    // The layout of the indexes: how many, how many a block, which way, the cell and its step.
    struct Grid {
        int32_t count = 0;
        int32_t lines = 1;
        bool horizontal = false;
        glm::vec2 cell{0, 0};
        glm::vec2 block{0, 0};
    };
    Grid mGrid;
    // The rectangle of an index of the layout.
    DynamicRect RectAt(int32_t index) const;
    void FindOverlaps();
    std::shared_ptr<const ListRecords> mDataProviders;
    // The other form of the bound list; used while mDataProviders is none.
    int32_t mSourceCount = 0;
    RecordAt mRecordAt;
    // The record at an index of the bound list; none past its end.
    ListRecord RecordOf(int32_t index) const;
    bool mHasInited = false;
    // Indexes visible in the current frame; reused from frame to frame.
    std::vector<int32_t> inOverlaps;
};
