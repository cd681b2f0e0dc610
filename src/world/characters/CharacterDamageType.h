#pragma once

#include <cstdint>

// The kinds of floating hit-point number and their labels as the newer number sheet draws them:
// damage dealt, damage taken by the player (Self...), each plain, critical, piercing or blocked,
// and healing.
enum class CharacterDamageType : std::int32_t {
    Default = 0,
    Damage = 1,
    DamageCrit = 2,
    DamageThrough = 3,
    DamageBlock = 4,
    SelfDamage = 11,
    SelfDamageCrit = 12,
    SelfDamageThrough = 13,
    SelfDamageBlock = 14,
    Cure = 20,
};
