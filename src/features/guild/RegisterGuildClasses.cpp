#include "features/guild/RegisterGuildClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Guild: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"GangProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"GangFlowerMediator", kNone, {"GangProxy"}},
    {"GangCreateViewMediator", kNone, {"RoleInfoProxy", "GangProxy", "ResourcePointProxy"}},
    {"GangViewMediator", kNone, {"GangProxy", "RoleInfoProxy", "ResourcePointProxy", "ChatProxy"}},
    {"GangNoticeViewMediator", kNone, {"GangProxy"}},
    {"GangSevenDaysViewMediator", kNone, {"GangProxy"}},
    {"GangActivityMediator", kNone, {"QOVActivityProxy"}},
};

// clang-format on

}  // namespace

void RegisterGuildClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
