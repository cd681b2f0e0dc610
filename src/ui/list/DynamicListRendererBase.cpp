#include "ui/list/DynamicListRendererBase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"

void DynamicListRendererBase::Init(const DynamicInfinityItem::Handler& onSelect,
                                   const DynamicInfinityItem::Handler& onUpdate) {
    if (mHasInited) return;
    host::GameObject& content = GetGameObject();
    mContainer = content.GetComponent<host::RectTransform>();
    if (!mContainer) throw std::logic_error("a recycling list needs a RectTransform on its content");
    host::GameObject* mask = content.Parent();
    const host::RectTransform* maskRect = mask ? mask->GetComponent<host::RectTransform>() : nullptr;
    mMaskSize = maskRect ? maskRect->Size() : mContainer->ParentSize();
    mScrollView = mask ? mask->GetComponent<host::ScrollRect>() : nullptr;

    const float block = IsHorizontal() ? GetBlockSizeX() : GetBlockSizeY();
    if (!(block > 0)) throw std::invalid_argument("a recycling list needs cells with a size");
    if (!RenderTemplate) throw std::logic_error("a recycling list needs a RenderTemplate");
    const float visible = IsHorizontal() ? mMaskSize.x : mMaskSize.y;
    mRendererCount = (static_cast<int32_t>(std::ceil(visible / block)) + 1) * LineCount();

    LayoutIndexes(mRendererCount);
    for (int32_t i = 0; i < mRendererCount; ++i) {
        host::GameObject& cell = RenderTemplate->Instantiate(&content);
        cell.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        cell.GetTransform().SetLocalScale(glm::vec3(1));
        cell.SetLayer(content.Layer());
        auto* item = cell.GetComponent<DynamicInfinityItem>();
        if (!item) {
            host::Engine::DestroyImmediate(cell);
            throw std::runtime_error("Render must extend DynamicInfinityItem");
        }
        mList_items.emplace_back(item);
        item->SetDRect(RectAt(i));
        item->OnSelectHandler = onSelect;
        item->OnUpdateDataHandler = onUpdate;
        cell.SetActive(false);
        cell.GetTransform().SetLocalPosition(glm::vec3(0));
        if (auto* rect = cell.GetComponent<host::RectTransform>()) rect->SetAnchoredPosition(CellPosition(i));
    }
    SizeContent(mRendererCount);
    mHasInited = true;
}

glm::vec2 DynamicListRendererBase::CellPosition(int32_t index) const {
    const int32_t lines = LineCount();
    const int32_t column = IsHorizontal() ? index / lines : index % lines;
    const int32_t row = IsHorizontal() ? index % lines : index / lines;
    return glm::vec2(column * GetBlockSizeX(), -CellSize.y - row * GetBlockSizeY());
}

// The rectangles form a grid, so they are worked out when asked for rather than kept one an index:
// a list of any length costs what its rows in view cost. The grid is the one of the last layout.
void DynamicListRendererBase::LayoutIndexes(int32_t count) {
    mGrid =
        Grid{std::max(count, 0), LineCount(), IsHorizontal(), CellSize, {GetBlockSizeX(), GetBlockSizeY()}};
}

DynamicRect DynamicListRendererBase::RectAt(int32_t index) const {
    const int32_t column = mGrid.horizontal ? index / mGrid.lines : index % mGrid.lines;
    const int32_t row = mGrid.horizontal ? index % mGrid.lines : index / mGrid.lines;
    return DynamicRect(column * mGrid.block.x, -mGrid.cell.y - row * mGrid.block.y, mGrid.cell.x,
                       mGrid.cell.y, index);
}

// The indexes whose rectangle overlaps the mask, in order: only the blocks (rows, or columns of a
// horizontal list) about the mask are tried, each with the same test a walk over all would make.
void DynamicListRendererBase::FindOverlaps() {
    inOverlaps.clear();
    const int32_t blocks = (mGrid.count + mGrid.lines - 1) / mGrid.lines;
    int32_t first = 0;
    int32_t last = blocks - 1;
    const float step = mGrid.horizontal ? mGrid.block.x : mGrid.block.y;
    const float low = mGrid.horizontal ? (mRectMask.min.x - mGrid.cell.x) / step
                                       : (-mGrid.cell.y - mRectMask.min.y - mRectMask.size.y) / step;
    const float high =
        mGrid.horizontal ? (mRectMask.min.x + mRectMask.size.x) / step : -mRectMask.min.y / step;
    // One block of margin on each side covers the rounding of the division.
    if (step > 0 && std::isfinite(low) && std::isfinite(high)) {
        first = static_cast<int32_t>(std::clamp(std::floor(low) - 1, -1.0f, static_cast<float>(blocks)));
        last = static_cast<int32_t>(std::clamp(std::ceil(high) + 1, -1.0f, static_cast<float>(blocks)));
        first = std::max(first, 0);
        last = std::min(last, blocks - 1);
    }
    for (int32_t block = first; block <= last; ++block) {
        const int32_t end = std::min(mGrid.count, (block + 1) * mGrid.lines);
        for (int32_t index = block * mGrid.lines; index < end; ++index) {
            if (RectAt(index).Overlaps(mRectMask)) inOverlaps.push_back(index);
        }
    }
}

void DynamicListRendererBase::SizeContent(int32_t count) {
    if (!mContainer) throw std::logic_error("InitRendererList must come before the list is laid out");
    const int32_t lines = LineCount();
    const auto blocks = static_cast<float>((count + lines - 1) / lines);
    if (IsHorizontal()) {
        const float width = blocks * GetBlockSizeX();
        mContainer->SetSizeDelta({width, mContainer->SizeDelta().y});
        if (mScrollView) mScrollView->horizontal = width > mMaskSize.x;
    } else {
        mContainer->SetSizeDelta({mContainer->SizeDelta().x, blocks * GetBlockSizeY()});
    }
    mRectMask = host::Rect{{0, -mMaskSize.y}, mMaskSize};
}

std::vector<DynamicInfinityItem*> DynamicListRendererBase::Items() const {
    std::vector<DynamicInfinityItem*> items;
    items.reserve(mList_items.size());
    for (const auto& item : mList_items) {
        if (item) items.push_back(item.Get());
    }
    return items;
}

void DynamicListRendererBase::UnbindAll() {
    for (const auto& item : mList_items) {
        if (item) item->SetDRect(std::nullopt);
    }
}

void DynamicListRendererBase::SetDataProvider(std::shared_ptr<const ListRecords> list) {
    const auto count = static_cast<int32_t>(list ? list->size() : 0);
    LayoutIndexes(count);
    SizeContent(count);
    mDataProviders = std::move(list);
    mSourceCount = 0;
    mRecordAt = nullptr;
    UnbindAll();
}

void DynamicListRendererBase::SetDataSource(int32_t count, RecordAt recordAt) {
    count = recordAt ? std::max(count, 0) : 0;
    LayoutIndexes(count);
    SizeContent(count);
    mDataProviders.reset();
    mSourceCount = count;
    mRecordAt = std::move(recordAt);
    UnbindAll();
}

void DynamicListRendererBase::RefreshDataProvider() {
    if (mRecordAt) {
        SetDataSource(mSourceCount, mRecordAt);
        return;
    }
    if (!mDataProviders) throw std::logic_error("dataProviders 为空！请先使用SetDataProvider ");
    SetDataProvider(mDataProviders);
}

int32_t DynamicListRendererBase::RecordCount() const {
    if (mDataProviders) return static_cast<int32_t>(mDataProviders->size());
    return mRecordAt ? mSourceCount : 0;
}

ListRecord DynamicListRendererBase::RecordOf(int32_t index) const {
    if (index < 0 || index >= RecordCount()) return nullptr;
    return mDataProviders ? (*mDataProviders)[index] : mRecordAt(index);
}

void DynamicListRendererBase::Update() { UpdateRender(); }

void DynamicListRendererBase::UpdateRender() {
    if (!mHasInited || !mContainer) return;
    const glm::vec2 scrolled = mContainer->AnchoredPosition();
    if (IsHorizontal()) {
        mRectMask.min.x = -scrolled.x;
    } else {
        mRectMask.min.y = -mMaskSize.y - scrolled.y;
    }

    FindOverlaps();

    for (const auto& item : mList_items) {
        if (!item) continue;
        const auto& bound = item->DRect();
        if (bound && !std::binary_search(inOverlaps.begin(), inOverlaps.end(), bound->Index)) {
            item->SetDRect(std::nullopt);
        }
    }

    for (int32_t index : inOverlaps) {
        using Cell = host::Handle<DynamicInfinityItem>;
        const bool shown = std::any_of(mList_items.begin(), mList_items.end(), [index](const Cell& item) {
            return item && item->DRect() && item->DRect()->Index == index;
        });
        if (shown) continue;
        auto free = std::find_if(mList_items.begin(), mList_items.end(),
                                 [](const Cell& item) { return item && !item->DRect(); });
        if (free == mList_items.end()) throw std::runtime_error("Error");
        DynamicInfinityItem& item = **free;
        item.SetDRect(RectAt(index));
        item.GetTransform().SetLocalPosition(glm::vec3(0));
        if (auto* rect = item.GetGameObject().GetComponent<host::RectTransform>()) {
            rect->SetAnchoredPosition(CellPosition(index));
        }
        if (index < RecordCount()) item.SetData(RecordOf(index));
    }
}
