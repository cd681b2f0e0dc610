#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "host/mvc/Proxy.h"

// The item model, so far only the two lists the role model and its screens read: the worn
// equipment and the bag.
class ItemProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ItemProxy";
    static constexpr std::int32_t kGemSubType = 17;

    ItemProxy();

    // The proxy of the current facade; nullptr without one.
    static ItemProxy* Current();

    // Worn equipment (cells 3001 to 4000) and the bag (cells 1 to 1000), as the item model keeps them.
    std::vector<ItemVO> roleEquip;
    std::vector<ItemVO> parcel;

    std::vector<const ItemVO*> getRoleEquip() const;
    // The worn item of a slot type, or nullptr.
    const ItemVO* getRoleEquipByType(std::int32_t slotType) const;
    // The bag's equipment.
    std::vector<const ItemVO*> getParcelEquip() const;
    std::vector<const ItemVO*> getParcelItemBySubType(std::int32_t subType) const;
    // The count of an item over all bag cells.
    std::int32_t GetParcelItemNumByID(std::int32_t itemId) const;
    // The first bag cell holding the item, or nullptr.
    const ItemVO* FirstParcelItem(std::int32_t itemId) const;
    // The record of that cell among the bag and the worn equipment, or nullptr.
    const ItemVO* itemAt(std::int32_t index) const;
    // Announces that itemCount of the item in the cell were gained: the gained-item tip, then the
    // item's icon flies to the bag button. Nothing for a cell the model does not hold.
    void GetItem(std::int32_t index, std::int32_t itemCount);

    void Reset() override;

    // Lets the role model read the lists.
    static void InstallForRole();
};
