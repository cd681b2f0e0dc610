#include "ui/list/DynamicInfinityItem.h"

#include "host/scene/GameObject.h"

void DynamicInfinityItem::SetDRect(std::optional<DynamicRect> rect) {
    mDRect = std::move(rect);
    GetGameObject().SetActive(mDRect.has_value());
}

void DynamicInfinityItem::SetData(const ListRecord& record) {
    if (record.IsNone()) return;
    mData = record;
    if (OnUpdateDataHandler) OnUpdateDataHandler(this);
    OnRenderer();
}
