#include "registry/GrowthEntrySeams.h"

#include "features/items/model/ItemProxy.h"
#include "hud/entries/EntrysSeams.h"

void InstallGrowthEntrySeams() {
    // The forge's red point: any worn piece the next refinement can be afforded for.
    EntrysSeams::Instance().canRefineAtRoleEquip = [] {
        const ItemProxy* items = ItemProxy::Current();
        return items && items->IsCanRefineAtRoleEquip(nullptr);
    };
}
