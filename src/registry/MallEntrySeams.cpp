/*
 * Hands the HUD the store model's isReflush as an int32, or 0 without a model.
 */
#include "registry/MallEntrySeams.h"

#include "features/shops/StoreProxy.h"
#include "hud/entries/EntrysSeams.h"

void InstallMallEntrySeams() {
    EntrysSeams::Instance().storeIsReflush = [] {
        const StoreProxy* store = StoreProxy::Current();
        return store ? std::int32_t{store->isReflush} : 0;
    };
}
