#include "combat/CombatNeighbours.h"

#include "base/singleton/TestReset.h"

namespace {
[[maybe_unused]] const bool kResetFiled = TestReset::File(&CombatNeighbours::ResetForTests);
}  // namespace

CombatNeighbours& CombatNeighbours::Get() {
    static CombatNeighbours neighbours;
    return neighbours;
}

void CombatNeighbours::ResetForTests() { Get() = CombatNeighbours{}; }

std::optional<glm::vec3> CombatNeighbours::CharacterPosition(std::int32_t id) {
    const auto& source = Get().characterPosition;
    return source ? source(id) : std::nullopt;
}

std::optional<std::int32_t> CombatNeighbours::HeroUid() {
    const auto& source = Get().heroUid;
    return source ? source() : std::nullopt;
}

std::optional<std::int32_t> CombatNeighbours::SelectedTarget() {
    const auto& source = Get().selectedTarget;
    return source ? source() : std::nullopt;
}
