#include "combat/RegisterCombatClasses.h"

#include <string_view>

#include "assets/CombatSeams.h"
#include "combat/ActionConfig.h"
#include "combat/BattleMessage.h"
#include "combat/BattleProxy.h"
#include "combat/EffectHelper.h"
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

void InstallCombatSeams() {
    CombatSeams::battleEffectNames = [](const std::string& text) -> std::optional<std::vector<std::string>> {
        const auto config = ActionConfig::Parse(text);
        if (!config) return std::nullopt;
        return config->BattleEffectNames();
    };
    CombatSeams::keepBattleEffect = [](const std::string& name) {
        EffectHelper::GetEffectItem(name, nullptr, 0, false, 3, false, "", 0, 0, 0)->nodelete = true;
    };
    CombatSeams::clearEffects = [] { EffectHelper::ClearEffects(); };
}

void RegisterCombatClasses(ClassCatalog& catalog) {
    InstallCombatSeams();
    RoleNeighbours::Get().leaveBattle = [] { BattleProxy::inBattle = false; };
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderCommands(catalog, kCommands);
    catalog.AddDecoders(&Message::BattleMessage::RegisterDecoders);
}
