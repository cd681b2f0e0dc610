#pragma once

#include <cstdint>

// What a character may not do now, as a set of flags. Buffs, stiffness and forced moves raise
// them; controls and skills test them before acting.
enum class AbnormalType : std::int32_t {
    none = 0,
    notMove = 1,
    notAttack = 2,
    notSpell = 4,
    slowDown = 8,
    confusionMove = 16,
    straight = 32,
    forceMove = 64,
};

constexpr AbnormalType operator|(AbnormalType a, AbnormalType b) {
    return static_cast<AbnormalType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AbnormalType operator&(AbnormalType a, AbnormalType b) {
    return static_cast<AbnormalType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr AbnormalType operator~(AbnormalType a) {
    return static_cast<AbnormalType>(~static_cast<std::int32_t>(a));
}
constexpr AbnormalType& operator|=(AbnormalType& a, AbnormalType b) { return a = a | b; }
constexpr AbnormalType& operator&=(AbnormalType& a, AbnormalType b) { return a = a & b; }
// True when any flag is set.
constexpr bool Any(AbnormalType a) { return static_cast<std::int32_t>(a) != 0; }
