/*
 * Turns a refine level into a fraction through the refine table: level 0 reads row 1, and a
 * propertyRaise of 500 there gives 0.05.
 */
#include "features/enhance/workshop/RefineProxy.h"

#include "core/data/StaticDataManager.h"
#include "core/records/AffinagePo.h"
#include "host/mvc/FacadeLookup.h"

RefineProxy::RefineProxy() : host::Proxy(NAME) {}

RefineProxy* RefineProxy::Current() { return host::Registered<RefineProxy>(); }

float RefineProxy::GetPropertyRaise(std::int32_t level) {
    const AffinagePo* row = StaticDataManager::Instance().GetStaticData<AffinagePo>(level + 1);
    return row ? static_cast<float>(row->propertyRaise) / 10000.0f : 0.0f;
}
