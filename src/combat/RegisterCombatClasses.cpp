#include "combat/RegisterCombatClasses.h"

#include <string_view>

#include "combat/BattleMessage.h"
#include "combat/BattleProxy.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "role/RoleNeighbours.h"

namespace {

constexpr auto kModel = PlaceholderRow::Model::Registers;

// Action combat.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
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
    RoleNeighbours::Get().leaveBattle = [] { BattleProxy::inBattle = false; };
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderCommands(catalog, kCommands);
    catalog.AddDecoders(&Message::BattleMessage::RegisterDecoders);
}
