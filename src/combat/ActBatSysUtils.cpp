/*
 * Keeps one battle entity per world id and asks the world about the id on each lookup, so an id
 * without a character loses its entity there and then. Returned pointers belong to the map: a
 * failed lookup, a forced rebuild or a clear ends their life.
 */
#include "combat/ActBatSysUtils.h"

#include <memory>
#include <unordered_map>

#include "base/singleton/TestReset.h"
#include "combat/CharacterWrap.h"
#include "combat/CombatNeighbours.h"

namespace {

std::unordered_map<std::int32_t, std::unique_ptr<CharacterWrap>>& Entities() {
    static std::unordered_map<std::int32_t, std::unique_ptr<CharacterWrap>> entities;
    return entities;
}

[[maybe_unused]] const bool kResetFiled = TestReset::File(&ActBatSysUtils::Clear);

}  // namespace

CharacterWrap* ActBatSysUtils::GetEntityById(std::int32_t id, bool force) {
    auto& entities = Entities();
    if (!CombatNeighbours::CharacterPosition(id)) {
        entities.erase(id);
        return nullptr;
    }
    auto found = entities.find(id);
    if (found != entities.end() && !force) return found->second.get();
    // The control is fixed at creation, so a kept entity holds it until it is rebuilt.
    const std::optional<std::int32_t> hero = CombatNeighbours::HeroUid();
    const auto control = hero && *hero == id ? BatController::Control::Local : BatController::Control::Remote;
    auto& slot = entities[id];
    slot = std::make_unique<CharacterWrap>(id, control);
    return slot.get();
}

void ActBatSysUtils::Clear() { Entities().clear(); }
