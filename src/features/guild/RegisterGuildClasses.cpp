#include "features/guild/RegisterGuildClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Guild.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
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
