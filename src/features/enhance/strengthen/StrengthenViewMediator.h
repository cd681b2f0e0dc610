#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/records/EquipPowerPo.h"
#include "core/records/ItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class StrengthenView;
class StrengthenViewProxy;
struct NewItemPo;
struct NewLvConfigPo;

// One material the auto-buy still has to buy.
struct AutoBuyItemData {
    std::int32_t itemId = 0;
    std::int32_t needNum = 0;
};

// The strengthening panel of the role window: the eight slots with their levels and red points,
// the selected slot's levels, attributes, power, next awakening and materials; strengthening one
// slot (buying the missing materials from the mall first when the auto-buy switch is on) and the
// one-key strengthening. It lives for the process; its view is bound at the first opening and
// kept.
class StrengthenViewMediator : public host::TableMediator<StrengthenViewMediator> {
public:
    static constexpr const char* NAME = "StrengthenViewMediator";
    // The VIP functions: automatic material buying and the one-key strengthening.
    static constexpr std::int32_t kVipAutoBuy = 7;
    static constexpr std::int32_t kVipOneKey = 1;
    static constexpr std::int32_t kNoviceGroup = 23;

    StrengthenViewMediator();
    ~StrengthenViewMediator() override;
    static host::InterestTable<StrengthenViewMediator> Interests();

    void OnOpen(const host::Notification& notification);
    void OnSlotLevels();
    void OnBagChanged();
    void OnSlotsChanged(const std::vector<std::int32_t>& slots);

    void SelectTab(int index);
    void SelectSlot(int index);
    // The strengthen button: counted once a second; starts the strengthen sequence on the shared
    // task host.
    void OnMainButton();
    void OnOneKeyButton();
    void OnAutoToggle(bool on);

    // The awakening list of the selected slot, and the attribute detail of its item at the current
    // and the next level.
    void ShowAwakePanel();
    void ShowDetailPanel();

    StrengthenView* View() const { return mStrengthenView.Get(); }
    bool ViewShown() const;

    host::Handle<StrengthenView> mStrengthenView;
    StrengthenViewProxy* mStrengthenViewProxy = nullptr;
    std::map<std::int32_t, std::int32_t>* Dic_Slot_Enhance = nullptr;
    std::array<ItemVOPtr, 8> List_Item_Equip{};
    std::int32_t mKPSlot = 1;
    std::int32_t mKPLevel = 0;
    ItemVOPtr mItemVO;
    int Int_Toggle_1 = 0;
    int Int_Toggle_2 = 0;
    const NewItemPo* mNewItemPo = nullptr;
    const EquipPowerPo* mEquipPowerPo = nullptr;
    const EquipPowerPo* mNextEquipPowerPo = nullptr;
    const NewLvConfigPo* mNewLvconfigPo = nullptr;
    bool autoMakeToggle = false;
    bool autoAlert = false;
    double m_MainBtnClickTimeStamp = 0;
    double click1KeyTime = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> List_Data;
    std::vector<host::Handle<host::GameObject>> List_GO;
    std::int32_t mEnhance_Panel_Detail = 0;
    std::vector<EquipmentAttributeVO> List_Data_Panel_Detail;
    std::vector<host::Handle<host::GameObject>> List_AttrGO_Panel_Detail;

private:
    void Bind(StrengthenView& view);
    void RefreshSlotList();
    void FillSlots();
    void DrawRightPanel();
    host::Task StrengthenSequence();
    // The auto-buy: false when the tap must end (a material without a mall row).
    host::Task AutoBuySequence(bool& tableError);
    bool updatingToggles_ = false;
    std::shared_ptr<StrengthenViewMediator*> self_ = std::make_shared<StrengthenViewMediator*>(this);
};
