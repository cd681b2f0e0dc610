#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class ItemProxy;
class WarehouseView;

namespace host {
class LoopScrollRect;
class Transform;
}  // namespace host

// The warehouse page: the bag by pack tab beside the warehouse. An item moves from one grid to the
// other by the button of its tip or by a double tap; either grid can be sorted, and locked
// warehouse cells are for sale. Every move, sort and purchase is a request: the page redraws only
// from the item notifications that follow.
class WarehouseMediator : public host::TableMediator<WarehouseMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "WarehouseMediator";
    static constexpr std::int32_t kNoviceTrigger = 333;

    WarehouseMediator();
    ~WarehouseMediator() override;
    static host::InterestTable<WarehouseMediator> Interests();

    void OnWarehouseOpen(const host::Notification& n);
    void OnUpdateParcelItem();
    void OnUpdateWarehouseItem();
    void OnDeleteParcelItem();
    void OnDeleteWarehouseItem();
    void OnParcelItemCellUpdate();
    void OnWarehouseItemCellUpdate();
    void OnShowInWarehouse(const ItemVOPtr& record);
    void OnShowRemoveWarehouse(const ItemVOPtr& record);
    void Reset() override {}

    void ShowView();
    void createParcelLattice();
    void createWarehouseLattice();
    void BtnTabOnClick(bool on, std::int32_t filter);
    void getParcelItemList();
    void updateUserCount();
    void updateWarehouseTitle();
    void FillParcelGrid();
    void FillWarehouseGrid();

    WarehouseView* View() const { return warehouseView.Get(); }

    ItemProxy* itemProxy = nullptr;
    ItemVOPtr itemVo;
    std::int32_t UserParcelCount = 0;
    std::int32_t UserWarehouseCount = 0;
    bool needArrangement = false;

private:
    ItemProxy* Items();
    bool ViewActive() const;
    // The records the bag grid shows, fresh from the model by the filter: the model hands its lists
    // by reference, and a copy taken earlier would miss what changed since.
    void ReloadShownLists();
    // Marks the remembered item in the shown bag list, or nothing when none is remembered.
    void MarkRemembered();
    void Choose(const ItemVOPtr& record, bool fromBag);
    void RedrawSelection(host::LoopScrollRect* grid);
    void BuildTipButton(host::Transform& content, bool fromBag);
    void Sort(bool bag);

    host::Handle<WarehouseView> warehouseView;
    std::shared_ptr<WarehouseMediator*> self_;
};
