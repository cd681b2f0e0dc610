#pragma once

#include "features/circle/photo/DecoratePo.h"
#include "features/circle/photo/items/IIpItemData.h"

// A decoration table row as an item of the bar: its name, picture, kind and id.
class TpItemDecorateData : public SelectableItemData {
public:
    explicit TpItemDecorateData(DecoratePo pop) : po(std::move(pop)) {}

    std::string GetItemName() const override { return po.showname; }
    std::string GetItemPicName() const override { return po.icon; }
    std::int32_t GetItemType() const override { return po.type; }
    std::int32_t GetID() const override { return po.id; }
    bool GetCloseEnable() const override { return false; }

    DecoratePo po;
};
