#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "base/singleton/Singleton.h"

struct NewMonsterPo;

namespace host {
class GameObject;
}
class Character;

// What the world's characters and its tween controller use of subsystems built elsewhere (scene
// statics, cutscenes, combat, the static data, the item cells, the notifications). Start-up fills the
// entries; an empty entry means the neighbour is absent, and each caller then does what the world
// does without it (named at each entry).
struct WorldSources : public Singleton<WorldSources> {
    // The hero's world id; absent: 0, no character is the hero.
    std::function<std::int32_t()> heroUid;
    // A cutscene plays; absent: none does.
    std::function<bool()> isStoryPlaying;
    // The running cutscene controller plays the camera path of that name (it logs a name it does
    // not have); absent: no cutscene controller runs.
    std::function<void(const std::string& name)> playCameraPath;
    // Other roles are shown; absent: they are.
    std::function<bool()> isShowOtherRoles;
    // The character's battle controller takes a move to the point (false refuses it); absent: every
    // move goes ahead.
    std::function<bool(Character&, const glm::vec3&)> battleMoveToPoint;
    // The joystick steers the hero (it then sends its own move reports); absent: it does not.
    std::function<bool()> isJoyStick;
    // While an automatic path runs, the position (metres) of the current scene's transmit point,
    // which the scene then heads for; none without one. Absent: no detour.
    std::function<std::optional<glm::vec3>()> transmitPointOfAutoPath;
    // A floating tip; absent: not shown.
    std::function<void(const std::string& text)> showTip;
    // Replaces the automatic path by a walk to the target that leaves a roof first (the
    // path-finder); absent: nothing.
    std::function<void(const glm::vec3& target)> autoFindOverRoof;
    // A facade notification without body; absent: dropped.
    std::function<void(const std::string& name)> notify;

    // The marriage model's name of a parade car (monster table id); absent: the table name stays.
    std::function<std::string(std::int32_t monsterTemplateId)> weddingCarName;

    // The monster table's row of an id (start-up reads the static data); absent: no row.
    std::function<const NewMonsterPo*(std::int32_t monsterTemplateId)> monsterRow;

    // An item cell with the item's frame and icon under the canvas of the "Game" layer (none when
    // it cannot be made), and its frame-and-icon fade; absent: no icon flies.
    std::function<host::GameObject*(std::int32_t itemId)> createItemCell;
    std::function<void(host::GameObject& cell, float alpha, float seconds)> fadeItemCell;

    int HeroUid() const { return heroUid ? heroUid() : 0; }
    bool StoryPlaying() const { return isStoryPlaying && isStoryPlaying(); }
    bool OtherRolesShown() const { return !isShowOtherRoles || isShowOtherRoles(); }
    const NewMonsterPo* MonsterRow(std::int32_t id) const { return monsterRow ? monsterRow(id) : nullptr; }
    void Notify(const std::string& name) const {
        if (notify) notify(name);
    }
};
