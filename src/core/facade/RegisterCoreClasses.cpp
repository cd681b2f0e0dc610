#include "core/facade/RegisterCoreClasses.h"

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

// The game-ready requests are not built yet. The real proxy keeps no state, so it is no data model.
const PlaceholderRow kProxies[] = {
    {"GameReadyProxy"},
};

}  // namespace

void RegisterCoreClasses(ClassCatalog& catalog) { AddPlaceholderProxies(catalog, kProxies); }
