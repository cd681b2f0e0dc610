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
        item->SetDRect(mDict_dRect[i]);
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

void DynamicListRendererBase::LayoutIndexes(int32_t count) {
    mDict_dRect.clear();
    mDict_dRect.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i) {
        const glm::vec2 at = CellPosition(i);
        mDict_dRect.emplace_back(at.x, at.y, CellSize.x, CellSize.y, i);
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
    UnbindAll();
}

void DynamicListRendererBase::RefreshDataProvider() {
    if (!mDataProviders) throw std::logic_error("dataProviders 为空！请先使用SetDataProvider ");
    SetDataProvider(mDataProviders);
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

    inOverlaps.clear();
    for (const DynamicRect& rect : mDict_dRect) {
        if (rect.Overlaps(mRectMask)) inOverlaps.push_back(rect.Index);
    }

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
        item.SetDRect(mDict_dRect[index]);
        item.GetTransform().SetLocalPosition(glm::vec3(0));
        if (auto* rect = item.GetGameObject().GetComponent<host::RectTransform>()) {
            rect->SetAnchoredPosition(CellPosition(index));
        }
        if (mDataProviders && index < static_cast<int32_t>(mDataProviders->size())) {
            item.SetData((*mDataProviders)[index]);
        }
    }
}
