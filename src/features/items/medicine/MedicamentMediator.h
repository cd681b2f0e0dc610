#pragma once

#include <cstdint>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Notification;
}  // namespace host
struct NewItemPo;
class MedicamentProxy;
class MedicamentView;

// The medicine panel: fills the drug and pool entries from the item table and the bag, follows
// the server's slots and pool, answers the HUD's slot query and keeps the auto-recover slider.
class MedicamentMediator : public host::TableMediator<MedicamentMediator> {
public:
    static constexpr const char* NAME = "MedicamentMediator";
    static constexpr std::int32_t kDrugSubType = 7;
    static constexpr std::int32_t kPoolSubType = 8;
    static constexpr std::int32_t kPoolMax = 100000;
    static constexpr float kMaxRate = 0.9f;

    MedicamentMediator();
    ~MedicamentMediator() override;
    static host::InterestTable<MedicamentMediator> Interests();

    void OnOpen(const host::Notification& notification);
    void OnDrugOpen();
    void OnHpPool(std::int32_t amount);
    void OnDrugEquip(const host::Notification& notification);
    void OnDrugEquipList();
    void OnGetItemZad();
    void OnUpdateParcelItem();

    // The item-table lists, built once.
    void Init();
    void RefreshItems();
    void UpdateAll();
    void ShowHpPool(std::int32_t amount);
    // A slot change from the server: an id of 0 empties the slot and frees its entry. The redraw
    // after the opening message takes every slot as a wield, so an empty one is only hidden.
    enum class SlotChange { ByServer, AsWield };
    void ApplySlot(std::int32_t slot, std::int32_t itemId, SlotChange change = SlotChange::ByServer);
    void OnAutoRecoverChanged(float value);

    MedicamentView* View() const { return view_.Get(); }

    std::vector<const NewItemPo*> drugList;
    std::vector<const NewItemPo*> hpPoolList;
    std::int32_t mHP = 0;

private:
    MedicamentProxy* Proxy() const;
    bool PanelShown() const;

    bool initialised_ = false;
    host::Handle<MedicamentView> view_;
};
