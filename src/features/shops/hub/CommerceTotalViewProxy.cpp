/*
 * Registers the hub's model with DataModelManager as it is constructed.
 */
#include "features/shops/hub/CommerceTotalViewProxy.h"

#include "core/model/DataModelManager.h"

CommerceTotalViewProxy::CommerceTotalViewProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}
