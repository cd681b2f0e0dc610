#include "registry/GrowthEntrySeams.h"

#include "features/items/model/ItemProxy.h"
#include "hud/entries/EntrysNeighbours.h"

void InstallGrowthEntrySeams() {
    // The forge's red point: any worn piece the next refinement can be afforded for.
    EntrysNeighbours::Instance().canRefineAtRoleEquip = [] {
        const ItemProxy* items = ItemProxy::Current();
        return items && items->IsCanRefineAtRoleEquip(nullptr);
    };
}
