#include "features/guild/RegisterGuildClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Guild.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"GangProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"GangFlowerMediator", kNone},
    {"GangCreateViewMediator", kNone},
    {"GangViewMediator", kNone},
    {"GangNoticeViewMediator", kNone},
    {"GangSevenDaysViewMediator", kNone},
    {"GangActivityMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterGuildClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
