/*
 * Builds the companion proxy and registers it for data updates.
 */
#include "features/companions/TovanProxy.h"

#include "core/model/DataModelManager.h"

TovanProxy::TovanProxy() : PlaceholderModelProxy(NAME, NAME) {
    DataModelManager::RegisterDataUpdater(this);
}
