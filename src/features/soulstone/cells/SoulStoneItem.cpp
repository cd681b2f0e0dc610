/*
 * Draws a stone button for either an owned stone or a bare item row. Each update keeps its own
 * kind in itemVo or itemPo and nulls the other, and OnClick relies on that to choose what it hands
 * to the callback.
 */
#include "features/soulstone/cells/SoulStoneItem.h"

#include <algorithm>
#include <string>

#include "core/records/NewItemPo.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

void SoulStoneItem::OnBound() {
    SoulStoneNum->GetGameObject().SetActive(false);
    host::Handle<SoulStoneItem> self(this);
    BindClick(SoulStoneBtn, self, &SoulStoneItem::OnClick);
}

void SoulStoneItem::DrawFrame(const NewItemPo* po) {
    // A null row or a missing picture gives an empty sprite, so nothing of the last stone stays on
    // a reused button.
    SoulStoneQuilaty->sprite = po ? po->GetQualityIconSprite().value_or(host::Sprite{}) : host::Sprite{};
    SoulStoneIcon->sprite = po ? po->GetItemIcon().value_or(host::Sprite{}) : host::Sprite{};
}

void SoulStoneItem::UpdateSoulStoneVO(const ItemVOPtr& vo, const NewItemPo* po) {
    Bind();
    itemVo = vo;
    itemPo = nullptr;
    // A missing row is logged, but the stone is still kept, so a tap can hand it back.
    if (!po) host::Log::Error("soul stone: no item row for the stone shown");
    DrawFrame(po);
    const bool tradeable = vo && po && vo->bind == 0 && po->auctionPrice > 0;
    // Numbers above 0 alone count as affixes: a list of -1, 0, 0 gives no mark, while -1, 0, 12
    // does.
    const bool affixed =
        vo && std::any_of(vo->soulStoneSuitAffixList.begin(), vo->soulStoneSuitAffixList.end(),
                          [](std::int32_t affix) { return affix > 0; });
    SelllIcon->SetActive(tradeable);
    SuitIcon->SetActive(affixed);
}

void SoulStoneItem::UpdateSoulStonePO(const NewItemPo* po) {
    Bind();
    itemPo = po;
    itemVo = nullptr;
    DrawFrame(po);
    SelllIcon->SetActive(false);
    SuitIcon->SetActive(false);
}

host::Sprite SoulStoneItem::getSoulStoneID(std::int32_t id) {
    return screen_parts::Sprite("soulStone", std::to_string(id));
}

void SoulStoneItem::OnClick() {
    if (!onClickAction) return;
    if (itemVo) {
        onClickAction(Shown{itemVo});
        return;
    }
    if (itemPo) onClickAction(Shown{itemPo});
}
