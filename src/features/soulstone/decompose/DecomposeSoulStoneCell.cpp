#include "features/soulstone/decompose/DecomposeSoulStoneCell.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"

void DecomposeSoulStoneCell::OnBound() {
    soulStoneItem->onClick.RemoveAllListeners();
    soulStoneItem->onClick.AddListener([this] { OnIconClick(); });
    chooseItem->onClick.RemoveAllListeners();
    chooseItem->onClick.AddListener([this] { OnChosenClick(); });
}

void DecomposeSoulStoneCell::UpdateDecomposeCell(const ItemVOPtr& itemVO, bool select) {
    Bind();
    obj = itemVO;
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
