#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/records/ItemVO.h"
#include "features/items/model/EquipInfoVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "ui/list/ListRecord.h"

class EquipmentListView;
class ItemProxy;
class PowerProxy;
class RoleInfoProxy;
class DynamicInfinityItem;

// The equipment list of one slot: opened by the role window's slot toggles, it lists the worn
// piece first and the bag's wearable pieces strongest first, rebuilds on every change of the worn
// equipment or the bag, and opens the worn piece's tip at its anchor.
class EquipmentListMediator : public host::TableMediator<EquipmentListMediator> {
public:
    static constexpr const char* NAME = "EquipmentListMediator";
    // The make button shows from this level on.
    static constexpr std::int32_t kMakeLevel = 35;

    EquipmentListMediator();
    ~EquipmentListMediator() override;
    static host::InterestTable<EquipmentListMediator> Interests();
    static EquipmentListMediator* Current();

    // The rows of a slot; sets m_itemVo to the worn record when it is listed.
    std::vector<std::shared_ptr<EquipInfoVO>> getEquipList(std::int32_t type);
    void ShowUI(std::int32_t type);
    void UpdateUI(std::int32_t type);
    void CloseUI();
    void showEquipList(const std::vector<std::shared_ptr<EquipInfoVO>>& equipList);
    // Below zero when a1 is the stronger, so that stronger rows come first.
    static int SortA(const EquipInfoVO& a1, const EquipInfoVO& a2);

    void OnCloseBtnClick();
    void OnEquipMakeBtnClick();
    void OnListItemSelect(DynamicInfinityItem* item);

    EquipmentListView* View() const { return view_.Get(); }
    std::int32_t ShowEquipType() const { return m_ShowEquipType; }
    const ItemVOPtr& WornRecord() const { return m_itemVo; }

private:
    void OnOpen(std::int32_t slot);
    void OnItemsChanged();
    void OnViewLoaded(EquipmentListView& view, const std::vector<std::shared_ptr<EquipInfoVO>>& rows);
    bool ViewActive() const;

    RoleInfoProxy* _roleProxy = nullptr;
    ItemProxy* _itemProxy = nullptr;
    PowerProxy* _powerProxy = nullptr;
    std::int32_t m_ShowEquipType = 0;
    ItemVOPtr m_itemVo;
    host::Handle<EquipmentListView> view_;
    // The list binds the records by reference: they live here until the next fill.
    std::shared_ptr<ListRecords> records_;
};
