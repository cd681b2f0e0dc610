/*
 * Answers the tips' and cells' questions from the current ItemProxy, with none, false or no change
 * while there is no proxy.
 */
#include "features/items/widgets/ItemTipModel.h"

#include "features/items/model/ItemProxy.h"

namespace ItemTipModel {

std::optional<ItemVO> WornBySlot(std::int32_t slot) {
    const ItemProxy* items = ItemProxy::Current();
    const ItemVOPtr worn =
        items ? items->getRoleEquipByType(static_cast<CommonEnum::EquipmentSubType>(slot)) : nullptr;
    if (!worn) return std::nullopt;
    // Hands out the value rather than the shared handle, so a caller's edits do not reach the worn
    // record.
    return *worn;
}

bool IsWorn(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items && items->getRoleEquipById(itemId);
}

bool PowerUp(const ItemVO& record) {
    const ItemProxy* items = ItemProxy::Current();
    return items && items->PowerUp(record);
}

void FillHeirloom(ItemVO& record) {
    if (ItemProxy* items = ItemProxy::Current()) items->getCJBItemVo(&record);
}

}  // namespace ItemTipModel
