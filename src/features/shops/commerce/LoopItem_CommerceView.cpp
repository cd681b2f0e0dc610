/*
 * Binds one recycled list cell to a sellable item of the commerce model and keeps its selection
 * mark in step with the other cells. The list calls ScrollCellIndex, which draws the item and
 * wires the button. A click announces the cell's index on the message bus, and OnSelect answers in
 * the cells that are listening: the one holding that index shows its mark and passes its item to
 * the page, the others clear theirs. The model's MSelectIndex decides the mark at draw time, while
 * selectID ties a cell to bus messages.
 */
#include "features/shops/commerce/LoopItem_CommerceView.h"

#include <vector>

#include "core/bus/MessagerMgr.h"
#include "core/bus/MsgHandler.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/ShopsSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"

namespace {

// The item cell of the row: the child "ItemCell", or the cell's own object.
host::GameObject& ItemCellOf(host::GameObject& cell) {
    host::GameObject* child = cell.FindChild("ItemCell");
    return child ? *child : cell;
}

}  // namespace

CommerceViewProxy* LoopItem_CommerceView::Proxy() {
    if (!proxy) proxy = CommerceViewProxy::Current();
    return proxy;
}

void LoopItem_CommerceView::OnEnable() {
    MessagerMgr::getInstance().addMessageLister(this, kBusKey,
                                                MsgHandler::Of<&LoopItem_CommerceView::OnSelect>(this));
}

void LoopItem_CommerceView::OnDisable() {
    MessagerMgr::getInstance().delMessageLister(this, kBusKey,
                                                MsgHandler::Of<&LoopItem_CommerceView::OnSelect>(this));
}

void LoopItem_CommerceView::ShowMark(bool shown) {
    if (host::GameObject* mark = GetGameObject().FindChild("Select")) mark->SetActive(shown);
}

void LoopItem_CommerceView::Announce(std::int32_t index) {
    MessagerMgr::getInstance().sendMessage(std::any(this), kBusKey, std::vector<std::any>{index});
}

void LoopItem_CommerceView::ScrollCellIndex(std::int32_t idx) {
    CommerceViewProxy* commerce = Proxy();
    const std::vector<ItemVOPtr> sellable = commerce ? commerce->GetList_ItemVO() : std::vector<ItemVOPtr>{};
    const std::int32_t selected = commerce ? commerce->MSelectIndex : 0;
    host::Button& button = GetGameObject().GetOrAddComponent<host::Button>();
    // A cell is drawn again for other indices as the list scrolls, so without this a single click
    // would run one listener per earlier draw.
    button.onClick.RemoveAllListeners();
    bool announce = false;
    if (idx >= 0 && idx < static_cast<std::int32_t>(sellable.size())) {
        vo = sellable[idx];
        ShopsSeams::Instance().drawItemCell(ItemCellOf(GetGameObject()), vo);
        const host::Handle<LoopItem_CommerceView> self(this);
        button.onClick.AddListener([self] {
            if (LoopItem_CommerceView* cell = self.Get()) cell->OnClick();
        });
        // Announces just when the cell takes on the selected index anew; a redraw at the same
        // index does not send the item to the page again.
        announce = idx != selectID && idx == selected;
    } else {
        vo = nullptr;
        ShopsSeams::Instance().drawItemCell(ItemCellOf(GetGameObject()), nullptr);
    }
    // Must be set before Announce, because OnSelect compares the announced index with selectID.
    selectID = idx;
    ShowMark(idx == selected && vo != nullptr);
    if (announce) Announce(idx);
}

void LoopItem_CommerceView::OnClick() {
    if (vo && vo->itemId == kNoviceItem) NotifyFacade(NotificationConstant::START_DO_NOVICE, kNoviceTrigger);
    Announce(selectID);
}

void LoopItem_CommerceView::OnSelect(const std::any&, const MsgArgs* e) {
    const std::int32_t* index =
        e && !e->paramList.empty() ? std::any_cast<std::int32_t>(&e->paramList[0]) : nullptr;
    if (index && *index == selectID && vo) {
        ShowMark(true);
        NotifyFacade(NotificationConstant::COMMERCEVIEW_UPDATE_SELLITEM, vo);
        return;
    }
    // Reached for another index, a message without an int32 index, or a cell that holds no item.
    ShowMark(false);
}
