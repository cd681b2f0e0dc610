#include "ui/placeholders/RegisterUiClasses.h"

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

// The small keyboard is not built yet; its constructor does nothing the facade relies on.
const PlaceholderRow kMediators[] = {
    {"SmallKeyboardMediator"},
};

}  // namespace

void RegisterUiClasses(ClassCatalog& catalog) { AddPlaceholderMediators(catalog, kMediators); }
