#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "combat/config/CombatEnums.h"

// Names one skill of one model: the model's action configuration, the action that fires it and the
// attack it fires. The battle controller keys its per-skill target lists by it.
struct SkillKey {
    std::int32_t cfgId = -1;
    ActionID actId = ActionID::max;
    std::int32_t attackId = 0;

    SkillKey() = default;
    SkillKey(std::int32_t attack, std::int32_t cfg, ActionID act)
        : cfgId(cfg), actId(act), attackId(attack) {}

    // The key of a skill known only by its id: no model configuration, no action.
    static SkillKey Default(std::int32_t skillId) { return SkillKey(skillId, -1, ActionID::max); }

    friend bool operator==(const SkillKey&, const SkillKey&) = default;
    friend auto operator<=>(const SkillKey&, const SkillKey&) = default;
};

template <>
struct std::hash<SkillKey> {
    std::size_t operator()(const SkillKey& key) const noexcept {
        const auto act = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.actId));
        const auto mixed = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.cfgId)) << 32) ^
                           (act << 24) ^ static_cast<std::uint32_t>(key.attackId);
        return std::hash<std::uint64_t>{}(mixed);
    }
};
