/*
 * Keeps the medicine panel in step with the item table, the bag and MedicamentProxy. Opening binds
 * the view, builds one entry per drug and pool row and asks the proxy for data; later
 * notifications repaint the pool and the wield slots. The proxy's List_Drug_Equipped and the
 * view's drugItems are the shared state: the first holds an item id per slot, with 0 for an empty
 * one, the second finds an entry by item id. Entries therefore have to be built before a slot can
 * show its drug.
 */
#include "features/items/medicine/MedicamentMediator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/IdNumberVo.h"
#include "core/records/NewItemPo.h"
#include "features/items/medicine/MedicamentProxy.h"
#include "features/items/medicine/MedicamentView.h"
#include "features/items/medicine/MedicineViews.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"

using N = NotificationConstant;

namespace {

std::int32_t BagCount(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

// Rows the bag holds first, then by id.
void SortByHeld(std::vector<const NewItemPo*>& rows) {
    // The amount held does not matter, just whether there is any: ids 3 (none), 7 (two) and 9
    // (one) end up as 7, 9, 3.
    std::stable_sort(rows.begin(), rows.end(), [](const NewItemPo* a, const NewItemPo* b) {
        const bool heldA = BagCount(a->id) >= 1;
        const bool heldB = BagCount(b->id) >= 1;
        if (heldA != heldB) return heldA;
        return a->id < b->id;
    });
}

}  // namespace

MedicamentMediator::MedicamentMediator() : TableMediator(NAME) { RegisterMedicineViews(); }

MedicamentMediator::~MedicamentMediator() {
    // The role window keeps the panel; it must not call back into a mediator that is gone.
    if (MedicamentView* view = View()) {
        view->onEnable = {};
        if (view->autoSlider) view->autoSlider->onValueChanged.RemoveAllListeners();
    }
}

host::InterestTable<MedicamentMediator> MedicamentMediator::Interests() {
    using M = MedicamentMediator;
    return {
        {N::MEDICAMENTVIEW_OPEN, &M::OnOpen},
        {N::MEDICAMENTVIEW_CMD_DRUG_OPNE, &M::OnDrugOpen},
        {N::MEDICAMENTVIEW_CMD_DRUG_HPPOOL, &M::OnHpPool},
        {N::MEDICAMENTVIEW_CMD_DRUG_EQUIP, &M::OnDrugEquip},
        {N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST, &M::OnDrugEquipList},
        {N::GET_ITEM_ZAD, &M::OnGetItemZad},
        {N::UPDATE_PARCEL_ITEM, &M::OnUpdateParcelItem},
    };
}

MedicamentProxy* MedicamentMediator::Proxy() const { return MedicamentProxy::Current(); }

bool MedicamentMediator::PanelShown() const {
    const MedicamentView* view = View();
    return view && view->GetGameObject().ActiveInHierarchy();
}

void MedicamentMediator::OnOpen(const host::Notification& notification) {
    host::GameObject* const* panel = notification.BodyAs<host::GameObject*>();
    MedicamentView* view = panel && *panel ? (*panel)->GetComponent<MedicamentView>() : nullptr;
    // The panel in the body matters just while no view is held. Later opens skip the binding, so
    // the slider does not gather a second listener.
    if (!view_) {
        if (!view) {
            DebugUtil::log("MEDICAMENTVIEW_OPEN without the medicine panel", DebugUtil::WARNING);
            return;
        }
        view_ = view;
        view->DeclareWidgets();
        view->BindSlots();
        host::Handle<MedicamentView> bound(view);
        // The callback remembers the view it was made for, so a panel that is no longer the bound
        // one cannot trigger a refresh.
        view->onEnable = [this, bound] {
            if (view_.Get() != bound.Get()) return;
            Init();
            RefreshItems();
            if (MedicamentProxy* medicine = Proxy()) medicine->SendGetData();
        };
        view->autoSlider->onValueChanged.AddListener([this](float value) { OnAutoRecoverChanged(value); });
    }
    host::UserLines::Say("medicine: the medicine panel is shown");
    // Init comes first because RefreshItems walks the lists it fills.
    Init();
    RefreshItems();
    MedicamentProxy* medicine = Proxy();
    if (medicine) medicine->SendGetData();
    if (MedicamentView* shown = View(); shown && medicine)
        shown->autoSlider->SetValue(medicine->getAutoRecoverRate());
    SendNotification(N::START_DO_NOVICE, std::int32_t{56});
}

// Runs once per mediator. The lists keep pointers to the static rows, not copies, so that table
// must stay in place for as long as they are used.
void MedicamentMediator::Init() {
    if (initialised_) return;
    initialised_ = true;
    for (const NewItemPo& row : StaticDataManager::Instance().GetStaticData<NewItemPo>()) {
        if (row.type != 1) continue;
        if (row.subType == kDrugSubType) drugList.push_back(&row);
        if (row.subType == kPoolSubType) hpPoolList.push_back(&row);
    }
    if (drugList.empty()) DebugUtil::log("可吃的药物种类数量为0；没有检索到请策划检查配表！");
    if (hpPoolList.empty()) DebugUtil::log("血池的药物种类数量为0；没有检索到请策划检查配表！");
}

// Rebuilds every entry from scratch, which also renews the order, as what the bag holds may have
// changed since the last call.
void MedicamentMediator::RefreshItems() {
    MedicamentView* view = View();
    if (!view) return;
    view->ClearEntries();
    MedicamentProxy* medicine = Proxy();
    // The loop walks a copy because a handler of the unwield notification may change the equipped
    // list meanwhile.
    if (medicine) {
        // A drug that ran out leaves its slot.
        for (const std::int32_t id : std::vector<std::int32_t>(medicine->List_Drug_Equipped))
            if (id != 0 && BagCount(id) == 0) SendNotification(N::MEDICAMENTVIEW_UNWIELD, id);
    }
    SortByHeld(drugList);
    SortByHeld(hpPoolList);
    int place = 0;
    for (const NewItemPo* row : drugList) {
        auto& entry = MedicamentView_Item_Drug::Create(*row, view->drugParent->GetGameObject(), place++, -1);
        // The slot is the index of the id in the equipped list: with {0, 205, 0}, row 205 gets
        // slot 1 and any other row keeps kNoSlot.
        std::int32_t slot = MedicamentView_Item_Drug::kNoSlot;
        if (medicine) {
            const auto& slots = medicine->List_Drug_Equipped;
            const auto at = std::find(slots.begin(), slots.end(), row->id);
            if (at != slots.end()) slot = static_cast<std::int32_t>(at - slots.begin());
        }
        entry.SetDrugType(DrugType::Wield, slot);
        view->drugItems[row->id] = &entry;
    }
    // Pool entries sit under their own parent, so their places count from zero again.
    place = 0;
    for (const NewItemPo* row : hpPoolList) {
        auto& entry = MedicamentView_Item_Drug::Create(*row, view->poolParent->GetGameObject(), place++, 1);
        entry.SetDrugType(DrugType::Use, MedicamentView_Item_Drug::kNoSlot);
        view->poolItems[row->id] = &entry;
    }
}

void MedicamentMediator::OnDrugOpen() {
    MedicamentProxy* medicine = Proxy();
    if (!medicine) return;
    // The amount is stored even while the panel is hidden; just the drawing depends on it being
    // shown.
    mHP = medicine->mHP;
    if (PanelShown()) UpdateAll();
}

void MedicamentMediator::UpdateAll() {
    MedicamentView* view = View();
    MedicamentProxy* medicine = Proxy();
    if (!view || !medicine) return;
    for (auto& [id, entry] : view->poolItems) {
        (void)id;
        if (MedicamentView_Item_Drug* live = entry.Get()) live->SetDrugType(DrugType::Use, live->mSlot);
    }
    for (auto& [id, entry] : view->drugItems) {
        MedicamentView_Item_Drug* live = entry.Get();
        if (live && medicine->Dic_Drug_Num.count(id) > 0) live->SetDrugType(DrugType::Wield, live->mSlot);
    }
    // A copy again, since ApplySlot below writes to the proxy's list.
    const std::vector<std::int32_t> slots = medicine->List_Drug_Equipped;
    for (const std::int32_t id : slots) {
        if (id == 0) continue;
        const auto found = view->drugItems.find(id);
        if (found == view->drugItems.end()) continue;
        if (MedicamentView_Item_Drug* live = found->second.Get())
            live->SetDrugType(DrugType::Wield, live->mSlot);
    }
    ShowHpPool(mHP);
    // Slots past the end of the list count as empty. AsWield sends even id 0 through the entry
    // lookup, and a miss there clears the button.
    for (std::size_t i = 0; i < MedicamentView::kSlots; ++i)
        ApplySlot(static_cast<std::int32_t>(i), i < slots.size() ? slots[i] : 0, SlotChange::AsWield);
}

void MedicamentMediator::OnHpPool(std::int32_t amount) {
    if (View()) ShowHpPool(amount);
}

void MedicamentMediator::ShowHpPool(std::int32_t amount) {
    MedicamentView* view = View();
    if (!view) return;
    // An amount of 50000 gives 0.5 and 100000 gives 1. The factor is written out here and not
    // derived from kPoolMax, which the text uses.
    view->hpSlider->SetValue(static_cast<float>(amount) * 0.00001f);
    view->hpText->text = std::to_string(amount) + "/" + std::to_string(kPoolMax);
    host::UserLines::Say("medicine: HP pool " + view->hpText->text);
}

void MedicamentMediator::OnDrugEquip(const host::Notification& notification) {
    const auto* pair = notification.BodyAs<std::vector<std::int32_t>>();
    if (!pair || pair->size() != 2) {
        DebugUtil::log("发来的数据错误！长度不为2：" + std::to_string(pair ? pair->size() : 0));
        return;
    }
    // The pair is a slot counted from 1 and an item id, so {2, 205} puts item 205 at index 1.
    ApplySlot((*pair)[0] - 1, (*pair)[1]);
    // Sent after ApplySlot so that the list built in OnDrugEquipList already has the change.
    SendNotification(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST);
}

void MedicamentMediator::ApplySlot(std::int32_t slot, std::int32_t itemId, SlotChange change) {
    MedicamentProxy* medicine = Proxy();
    if (slot < 0 || slot >= static_cast<std::int32_t>(MedicamentView::kSlots)) {
        DebugUtil::log("返回槽位大于最大槽位：" + std::to_string(slot));
        return;
    }
    const auto at = static_cast<std::size_t>(slot);
    // The proxy's list is updated before the view is looked at, so it follows the change even
    // without a panel. The list is not grown for a slot it lacks.
    if (medicine && at < medicine->List_Drug_Equipped.size()) medicine->List_Drug_Equipped[at] = itemId;
    MedicamentView* view = View();
    if (!view) return;
    MedicamentView_Drug_Wield& button = view->slots[at];
    if (itemId != 0 || change == SlotChange::AsWield) {
        const auto found = view->drugItems.find(itemId);
        MedicamentView_Item_Drug* entry = found != view->drugItems.end() ? found->second.Get() : nullptr;
        if (!entry) {
            button.Show(nullptr);
            DebugUtil::log("药剂字典中不存在这个ID：" + std::to_string(itemId));
            return;
        }
        button.Show(entry->mItemPo);
        entry->SetDrugType(DrugType::Wield, slot);
        host::UserLines::Say("medicine: slot " + std::to_string(slot + 1) + " holds " + entry->mItemPo->name);
        return;
    }
    // Emptying a slot gives no item id, so the entry that held it is found by its mSlot and
    // released; the search stops at the first match.
    button.Show(nullptr);
    for (auto& [id, entry] : view->drugItems) {
        (void)id;
        MedicamentView_Item_Drug* live = entry.Get();
        if (live && live->mSlot == slot) {
            live->SetDrugType(DrugType::Wield, MedicamentView_Item_Drug::kNoSlot);
            break;
        }
    }
}

// Answers with pairs of item id and bag count. Empty slots are left out, so {0, 205, 310} yields
// two pairs and a position is not a slot number. Without a proxy an empty list still goes out.
void MedicamentMediator::OnDrugEquipList() {
    std::vector<IdNumberVo> slots;
    if (MedicamentProxy* medicine = Proxy())
        for (const std::int32_t id : medicine->List_Drug_Equipped)
            if (id != 0) slots.emplace_back(id, BagCount(id));
    SendNotification(N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST, slots);
}

// A hidden panel can skip this, because onEnable refreshes the entries when it is shown again.
void MedicamentMediator::OnGetItemZad() {
    if (PanelShown()) RefreshItems();
}

void MedicamentMediator::OnUpdateParcelItem() {
    const ItemProxy* items = ItemProxy::Current();
    if (items && !items->GetParcelItemsBySubType(kPoolSubType).empty())
        SendNotification(N::START_DO_NOVICE, std::int32_t{59});
}

void MedicamentMediator::OnAutoRecoverChanged(float value) {
    // The cap applies to both the stored rate and the text; the slider itself is not moved back. A
    // capped rate of 0.456 reads 46%.
    const float rate = std::min(value, kMaxRate);
    if (MedicamentProxy* medicine = Proxy()) medicine->setAutoRecoverRate(rate);
    MedicamentView* view = View();
    if (!view) return;
    view->autoText->text = std::to_string(static_cast<int>(std::lround(rate * 100.0f))) + "%";
    host::UserLines::Say("medicine: auto recover below " + view->autoText->text);
}
