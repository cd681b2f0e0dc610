/*
 * Fills one row of a soul stone list and turns its taps into actions. UpdateSoulStoneOperationItem
 * stores the stone, the tip position and the row type, then draws from them; the click handlers
 * later read that stored state, so a row must be filled before its taps do anything useful. Equip
 * and take-off go to SoulStoneProxy by the stone's index, while a select is handed to the callback
 * set through OperationCallBack.
 */
#include "features/soulstone/cells/SoulStoneOperationItem.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"

namespace {

// Gives null both for an empty item and for an id the table lacks, so callers test the row alone.
const NewItemPo* RowOf(const ItemVOPtr& item) {
    return item ? StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId) : nullptr;
}

}  // namespace

void SoulStoneOperationItem::OnBound() {
    // The icon cell is not in the Widgets table, so it is fetched here, before
    // UpdateSoulStoneOperationItem uses it.
    SoulStoneBtn = &PartObject(GetGameObject(), "SoulStoneItem").GetOrAddComponent<SoulStoneItem>();
    itemProxy = ItemProxy::Current();
    soulStoneProxy = SoulStoneProxy::Current();
    // The callbacks hold a handle, not a bare this, so the icon's tap can check that the row still
    // exists before calling it.
    host::Handle<SoulStoneOperationItem> self(this);
    BindClick(Btn_Equip, self, &SoulStoneOperationItem::OnEquipClick);
    BindClick(Btn_UnEquip, self, &SoulStoneOperationItem::OnUnEquipClick);
    BindClick(Btn_Select, self, &SoulStoneOperationItem::OnSelectClick);
    SoulStoneBtn->onClickAction = [self](const SoulStoneItem::Shown&) {
        if (SoulStoneOperationItem* row = self.Get()) row->OnIconClick();
    };
}

void SoulStoneOperationItem::UpdateSoulStoneOperationItem(const ItemVOPtr& itemVO,
                                                          host::RectTransform* tipsRect, int rowType,
                                                          std::int32_t nowSelectCell) {
    // Widgets must be bound before the writes below, since the list may fill a row before its
    // Start has run.
    Bind();
    itemProxy = ItemProxy::Current();
    soulStoneProxy = SoulStoneProxy::Current();
    Itemvo = itemVO;
    TipsRect = tipsRect;
    type = rowType;
    nowSelectSoulStoneAddCell = nowSelectCell;
    const NewItemPo* row = RowOf(itemVO);
    // The subtype names the cell the stone fits and is the key for finding the worn stone to
    // compare with; 0 stands for a stone without a table row.
    SoulStoneIndex = row ? row->subType : 0;
    SoulStoneBtn->UpdateSoulStoneVO(itemVO, row);
    SoulStoneName->text = row ? row->GetQualityHexColorName("") : std::string();

    SetShown(Btn_Equip, type == Wear);
    SetShown(Btn_UnEquip, type == TakeOff);
    SetShown(Btn_Select, type == Pick);
    Hook->SetActive(type == Picked);

    std::int32_t power = 0;
    std::int32_t worn = 0;
    if (soulStoneProxy) {
        power = soulStoneProxy->GetSoulStonePower(itemVO.get(), false);
        // With nothing worn in that cell the worn power stays 0. A stone of 120 against a worn 90
        // gets the up arrow, 90 against 120 the down arrow, and equal powers hide the arrow.
        const ItemVOPtr wornStone = itemProxy ? itemProxy->getEquip_SoulStoneByType(SoulStoneIndex) : nullptr;
        worn = wornStone ? soulStoneProxy->GetSoulStonePower(wornStone.get(), false) : 0;
    }
    SoulStonePower->text = std::to_string(power);
    PowerUpOrDownIcon->sprite = screen_parts::Sprite("soulStone", worn < power ? "up" : "down");
    SetShown(PowerUpOrDownIcon, power != worn);
}

// Swaps just the select button and the mark; the stored type keeps the value from the last full
// update.
void SoulStoneOperationItem::UpdateSelect(int rowType) {
    Bind();
    SetShown(Btn_Select, rowType == Pick);
    Hook->SetActive(rowType == Picked);
}

void SoulStoneOperationItem::OnIconClick() {
    if (!Itemvo) return;
    PropTip::Hide();
    ItemVOPtr compared;
    // A comparison stone is passed just for rows offering to wear; other types show the tip of
    // this stone alone.
    if (type == Wear)
        if (ItemProxy* items = ItemProxy::Current())
            compared = items->getEquip_SoulStoneByType(SoulStoneIndex);
    PropTip::Show(*Itemvo, TipsRect.Get(), compared.get());
}

void SoulStoneOperationItem::OnEquipClick() {
    if (!Itemvo) return;
    const NewItemPo* row = RowOf(Itemvo);
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without role data the level counts as 0, so a stone with a level requirement above 0 is
    // refused here and no request is sent.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    if (row && level < row->lv) {
        PopTips::ShowPopTips(LocalizationText::GetText(
            TextFormat::FormatPositional("需要等级{0}级才可使用", {row->GetLegendLevel()})));
        return;
    }
    if (SoulStoneProxy* model = SoulStoneProxy::Current()) model->SendEquipSoulStone(Itemvo->index);
}

void SoulStoneOperationItem::OnUnEquipClick() {
    if (!Itemvo) return;
    if (SoulStoneProxy* model = SoulStoneProxy::Current()) model->SendUnEquipSoulStone(Itemvo->index);
}

void SoulStoneOperationItem::OnSelectClick() {
    // The row marks itself before telling its owner; other rows are not touched here, so clearing
    // an earlier mark is left to the callback.
    SetShown(Btn_Select, false);
    Hook->SetActive(true);
    if (_OperationCallBack) _OperationCallBack(*this);
}
