#include "features/fashion/RegisterFashionClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/fashion/buy/DressBuyViewMediator.h"
#include "features/fashion/treasure/TreasurePointLevelUpViewMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Fashion and treasure points.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"DressViewProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"DressViewMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterFashionClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<DressBuyViewMediator>();
    catalog.AddMediator<TreasurePointLevelUpViewMediator>();
}
