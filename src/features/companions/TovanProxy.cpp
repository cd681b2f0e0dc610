#include "features/companions/TovanProxy.h"

#include "core/model/DataModelManager.h"

TovanProxy::TovanProxy() : PlaceholderModelProxy("TovanProxy", "TovanProxy") {
    DataModelManager::RegisterDataUpdater(this);
}
