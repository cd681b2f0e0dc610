/*
 * Joins the column of worn slots to the role's data. OnShow attaches the view to the node it is
 * given, has the toggles built, then fills the icons and red marks; later messages refresh these
 * only while the column is visible. Picking a slot, by toggle or by message, ends in
 * equipToggleEvent, which lights the slot and asks for its equipment list. _subType carries a slot
 * from an early OnOpenType to the next OnShow.
 */
#include "role/screens/equipment/RoleEquipListMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/records/ItemVO.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "util/sceneobject/SceneObjectUtility.h"

RoleEquipListMediator::RoleEquipListMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
        // The item model is read through the role's neighbours; the handle is what was there.
        itemProxy = facade->RetrieveProxy("ItemProxy");
    }
    DataModelManager::RegisterDataModel(this);
}

host::InterestTable<RoleEquipListMediator> RoleEquipListMediator::Interests() {
    return {
        {NotificationConstant::ROLE_EQUIPLIST_PANEL_SHOW, &RoleEquipListMediator::OnShow},
        {NotificationConstant::ROLE_EQUIPLIST_PANEL_CLOSE, &RoleEquipListMediator::OnClose},
        {NotificationConstant::EQUIPMENT_LIST_OPEN_TYPE, &RoleEquipListMediator::OnOpenType},
        {NotificationConstant::UPDATE_ROELEQUIPMENT_ITEM, &RoleEquipListMediator::OnEquipmentUpdate},
        {NotificationConstant::DELETE_ROLEEQUIPMENT_ITEM_SUC, &RoleEquipListMediator::OnEquipmentDeleted},
    };
}

// False as well when the view is destroyed or a parent node is off. After a true result the
// callers use view_ without testing it again.
bool RoleEquipListMediator::ColumnShown() const {
    const RoleEquipListView* view = view_.Get();
    return view && view->GetGameObject().ActiveInHierarchy();
}

void RoleEquipListMediator::OnShow(const RoleEquipListBody& body) {
    // Dropped first, so a message without a node leaves no view instead of the former one.
    view_ = nullptr;
    panelObj = body.roleEquipListObj;
    if (!body.roleEquipListObj) return;
    view_ = &body.roleEquipListObj->GetOrAddComponent<RoleEquipListView>();
    // Has to come before the two fills, which walk the TogEquipList made here.
    InitPanel();
    setAllEquipMentData(body.equips);
    showRed();
    // 0 means that no slot is waiting. The value is cleared even if the column lacks that slot, so
    // it is not tried again at a later opening.
    if (_subType >= 1) {
        if (view_->TogEquipList && view_->TogEquipList->count(_subType)) Select(_subType);
        _subType = 0;
    }
}

void RoleEquipListMediator::InitPanel() {
    RoleEquipListView* view = view_.Get();
    view->InitPanel();
    if (!view->TogEquipList) {
        host::Log::Error("view.TogEquipList == null");
        return;
    }
    for (auto& [type, slot] : *view->TogEquipList) {
        host::Toggle* toggle = slot.equipToggle.Get();
        if (!toggle) continue;
        // InitPanel reuses toggles it finds, so a second opening of the same node would otherwise
        // run the event twice per switch.
        toggle->onValueChanged.RemoveAllListeners();
        // A copy for the lambda, which outlives this loop and the map that the next InitPanel
        // replaces.
        const std::int32_t equipType = type;
        toggle->onValueChanged.AddListener(
            [this, equipType](bool isOn) { equipToggleEvent(isOn, equipType); });
    }
}

void RoleEquipListMediator::OnClose() {
    if (RoleEquipListView* view = view_.Get()) view->clearEffect();
    view_ = nullptr;
}

void RoleEquipListMediator::OnOpenType(std::int32_t subType) {
    if (!ColumnShown()) {
        _subType = subType;
        return;
    }
    RoleEquipListView* view = view_.Get();
    if (view->TogEquipList && view->TogEquipList->count(subType)) Select(subType);
}

// The caller must have checked that the column has this slot, since at() throws for a missing key.
void RoleEquipListMediator::Select(std::int32_t subType) {
    host::Toggle* toggle = view_->TogEquipList->at(subType).equipToggle.Get();
    // Switching an off toggle on runs its listener, which is the toggle event.
    if (toggle && !toggle->IsOn()) {
        toggle->SetIsOn(true);
        return;
    }
    // Reached when the toggle is already on, and so would not report a change, or when it no
    // longer exists.
    equipToggleEvent(true, subType);
}

void RoleEquipListMediator::OnEquipmentUpdate() {
    if (!ColumnShown()) return;
    // The message carries no items, so the worn ones are read anew.
    setAllEquipMentData(getRoleEquipList());
    showRed();
}

void RoleEquipListMediator::OnEquipmentDeleted(std::int32_t subType) {
    if (!ColumnShown()) return;
    setAllEquipMentData(getRoleEquipList());
    RoleEquipListView* view = view_.Get();
    if (!view->TogEquipList) return;
    const auto slot = view->TogEquipList->find(subType);
    if (slot == view->TogEquipList->end()) return;
    // The slot's mark goes on without asking hasBetterEquip, and the other marks stay as they are
    // until showRed runs.
    if (host::GameObject* red = slot->second.red.Get()) red->SetActive(true);
}

std::map<std::int32_t, const ItemVO*> RoleEquipListMediator::getRoleEquipList() {
    std::map<std::int32_t, const ItemVO*> equips;
    // Of two items with the same sub type the later one wins. The map holds the role's own item
    // pointers, not copies.
    for (const ItemVO* item : RoleSeams::RoleEquip())
        if (item) equips[item->subType] = item;
    return equips;
}

void RoleEquipListMediator::setAllEquipMentData(const std::map<std::int32_t, const ItemVO*>& equips) {
    RoleEquipListView* view = view_.Get();
    if (!view || !view->TogEquipList) return;
    // Goes through the slots and not the items, so a slot whose item was taken off is blanked too,
    // and an item without a slot is passed over.
    for (auto& [type, slot] : *view->TogEquipList) {
        host::GameObject* cell = slot.itemCellView.Get();
        if (!cell) continue;
        const auto worn = equips.find(type);
        // A null item under the slot's key counts as nothing worn.
        const bool wears = worn != equips.end() && worn->second;
        if (auto* image = cell->GetComponent<host::Image>()) image->SetEnabled(wears);
        if (host::GameObject* icon = SceneObjectUtility::GetChild(*cell, "ItemIcon")) icon->SetActive(wears);
        if (wears) RoleSeams::UpdateItemCellView(*cell, worn->second->itemId, std::nullopt);
    }
}

void RoleEquipListMediator::showRed() {
    RoleEquipListView* view = view_.Get();
    // Without the role's proxy the marks keep their last state.
    if (!view || !view->TogEquipList || !roleProxy) return;
    for (auto& [type, slot] : *view->TogEquipList)
        if (host::GameObject* red = slot.red.Get()) red->SetActive(roleProxy->hasBetterEquip(type));
}

void RoleEquipListMediator::equipToggleEvent(bool isOn, std::int32_t equipType) {
    RoleEquipListView* view = view_.Get();
    if (view && view->TogEquipList) {
        const auto slot = view->TogEquipList->find(equipType);
        if (slot != view->TogEquipList->end()) {
            if (host::GameObject* cell = slot->second.itemCellView.Get())
                if (host::GameObject* select = SceneObjectUtility::GetChild(*cell, "Select"))
                    select->SetActive(isOn);
        }
    }
    // Only switching on asks for a list: when slot 2 goes off and slot 5 on, both highlights
    // change but only 5 is sent.
    if (isOn) NotifyFacade(NotificationConstant::EQUIPMENT_LIST_OPEN, equipType);
}
