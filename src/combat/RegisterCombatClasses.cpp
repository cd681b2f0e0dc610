#include "combat/RegisterCombatClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kModel = PlaceholderRow::Model::Registers;

// Action combat: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"RoleControlProxy", kModel},
};

constexpr std::string_view kCommands[] = {
    "RoleCommand",
};

// clang-format on

}  // namespace

void RegisterCombatClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderCommands(catalog, kCommands);
}
