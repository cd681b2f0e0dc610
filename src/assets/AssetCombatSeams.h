#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/seam/Seam.h"

// Where the resource manager meets action combat above it: the battle-effect preload reads the
// action configurations and the attack data of combat and keeps its effects in combat's effect
// cache, and the memory release clears that cache. Combat installs them when its classes are
// registered; until then no configuration reads, no effect is kept and there is nothing to clear.
struct AssetCombatSeams : SeamOwner<AssetCombatSeams> {
    // The effect names an action configuration (its JSON text) asks for, in order, duplicates
    // kept: the text of every add-scene-object event, then the ballistic templates of the attacks
    // its actions bind. nullopt when the text is no action configuration.
    Seam<std::optional<std::vector<std::string>>(const std::string& config)> battleEffectNames{
        this, "battleEffectNames", Provider::Combat};
    // Takes a pooled effect of that name from combat's effect cache and marks it never-delete.
    Seam<void(const std::string& name)> keepBattleEffect{this, "keepBattleEffect", Provider::Combat};
    // Destroys the pooled combat effects that are not marked never-delete.
    Seam<void()> clearEffects{this, "clearEffects", Provider::Combat};
};
