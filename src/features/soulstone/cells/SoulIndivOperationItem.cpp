/*
 * Fills one row of a pick list and answers its two taps. UpdateSoulStoneOperationItem keeps the
 * item and the tip's rect, draws the item cell and the name, then leaves the select state to
 * UpdateSelect. A tap on the item cell opens the tip from those kept values; a tap on Btn_Select
 * marks the row and then runs the callback.
 */
#include "features/soulstone/cells/SoulIndivOperationItem.h"

#include <exception>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"

void SoulIndivOperationItem::OnBound() {
    host::GameObject& root = GetGameObject();
    if (host::GameObject* cell = root.FindChild("ItemCellView"))
        SoulIndivBtn = cell->GetComponent<ItemCellView>();
    if (!SoulIndivBtn) {
        SoulIndivBtn = ItemCellView::Create({}, &root);
        if (SoulIndivBtn) SoulIndivBtn->GetGameObject().SetName("ItemCellView");
    }
    if (!SoulIndivBtn) {
        // Without the item cell's template the row still shows a bare cell in its place.
        SoulIndivBtn = &PartObject(root, "ItemCellView").GetOrAddComponent<ItemCellView>();
        SoulIndivBtn->UpdateObjRef();
    }
    itemProxy = ItemProxy::Current();
    soulStoneProxy = SoulStoneProxy::Current();
    // The click lambda holds a handle instead of this, so a tap that finds the row gone gets null
    // and does nothing.
    host::Handle<SoulIndivOperationItem> self(this);
    if (SoulIndivBtn)
        SoulIndivBtn->SetOnClickAction([self](const ItemCellView::ClickTarget&) {
            if (SoulIndivOperationItem* row = self.Get()) row->OnItemClick();
        });
    BindClick(Btn_Select, self, &SoulIndivOperationItem::OnSelectClick);
}

void SoulIndivOperationItem::UpdateSoulStoneOperationItem(const ItemVOPtr& itemVO,
                                                          host::RectTransform* tipsRect, bool select) {
    Bind();
    Itemvo = itemVO;
    TipsRect = tipsRect;
    const NewItemPo* row =
        itemVO ? StaticDataManager::Instance().GetStaticData<NewItemPo>(itemVO->itemId) : nullptr;
    if (SoulIndivBtn && itemVO) {
        // A throw while the item cell draws is logged here, so the name and select state below are
        // still set.
        try {
            SoulIndivBtn->UpdateItemCellView(itemVO);
        } catch (const std::exception& error) {
            host::Log::Error(error.what());
        }
    }
    // A null item, or one without a static row, clears the name, so a reused row doesn't keep the
    // last one.
    SoulStoneName->text = row ? row->GetQualityHexColorName("") : std::string();
    UpdateSelect(select);
}

void SoulIndivOperationItem::UpdateSelect(bool select) {
    Bind();
    Btn_Select->GetGameObject().SetActive(!select);
    Hook->SetActive(select);
}

void SoulIndivOperationItem::OnItemClick() {
    if (Itemvo) PropTip::Show(*Itemvo, TipsRect.Get());
}

void SoulIndivOperationItem::OnSelectClick() {
    // The row marks itself before the callback runs, so a callback that calls UpdateSelect decides
    // the final state.
    Btn_Select->GetGameObject().SetActive(false);
    Hook->SetActive(true);
    if (_OperationCallBack) _OperationCallBack(*this);
}
