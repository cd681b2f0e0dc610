/*
 * Shows one bag stone with its chosen mark and turns a tap on either into a callback, with true
 * for chosen and false for let go. Until UpdateDecomposeCell has handed over a stone, taps do
 * nothing. Each tap sets the mark before it reports, so the owner's callback runs with the row
 * already drawn in its new state.
 */
#include "features/soulstone/decompose/DecomposeSoulStoneCell.h"

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

void DecomposeSoulStoneCell::OnBound() {
    soulStoneItem = &soulStoneItemObject->GetOrAddComponent<SoulStoneItem>();
    soulStoneItem->Bind();
    soulStoneItem->onClickAction = [this](const SoulStoneItem::Shown&) { OnIconClick(); };
    BindButton(chooseItem, host::Handle<DecomposeSoulStoneCell>(this),
               &DecomposeSoulStoneCell::OnChosenClick);
}

void DecomposeSoulStoneCell::UpdateDecomposeCell(const ItemVOPtr& itemVO, bool select) {
    Bind();
    obj = itemVO;
    // A null stone leaves the icon as it was; only the mark is still set.
    if (itemVO)
        soulStoneItem->UpdateSoulStoneVO(
            itemVO, StaticDataManager::Instance().GetStaticData<NewItemPo>(itemVO->itemId));
    chooseItem->GetGameObject().SetActive(select);
}

void DecomposeSoulStoneCell::OnIconClick() {
    if (!obj) return;
    chooseItem->GetGameObject().SetActive(true);
    if (onClickAction) onClickAction(true, obj);
}

void DecomposeSoulStoneCell::OnChosenClick() {
    if (!obj) return;
    chooseItem->GetGameObject().SetActive(false);
    if (onClickAction) onClickAction(false, obj);
}
