#include "features/fashion/RegisterFashionClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Fashion and treasure points: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"DressViewProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"DressViewMediator", kNone},
    {"DressBuyViewMediator", kNone},
    {"TreasurePointLevelUpViewMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterFashionClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
