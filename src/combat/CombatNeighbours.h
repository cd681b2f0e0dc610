#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

// What action combat asks of the world below it while its own entities are not built: where a
// character stands, which one is the hero and which one the player has selected. Start-up installs
// the world's answers; a part nobody installed answers as if there were nothing there.
struct CombatNeighbours {
    // The world position of the character of that world id, none when the scene has no such one.
    std::function<std::optional<glm::vec3>(std::int32_t id)> characterPosition;
    // The hero's world id while the scene has a hero.
    std::function<std::optional<std::int32_t>()> heroUid;
    // The world id of the selected enemy target, none without one.
    std::function<std::optional<std::int32_t>()> selectedTarget;

    static CombatNeighbours& Get();
    static void ResetForTests();

    static std::optional<glm::vec3> CharacterPosition(std::int32_t id);
    static std::optional<std::int32_t> HeroUid();
    static std::optional<std::int32_t> SelectedTarget();
};
