#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "base/singleton/Singleton.h"

namespace host {
class GameObject;
}
class Character;

// What players use of the subsystems above the world (the effect player, the fashion model, the
// camera, combat). Start-up fills the entries; an empty entry means the neighbour is absent, and
// the player then does what it does without it (named at each entry).
struct PlayerSources : public Singleton<PlayerSources> {
    // The client-wide effect player: an effect at a world point, an effect on a character's object
    // (height 0), both replacing a previous copy at speed 1; an effect object replayed. Absent:
    // nothing plays.
    std::function<void(std::int32_t resId, const glm::vec3& position, const glm::vec3& rotation)>
        playSceneEffect;
    std::function<void(std::int32_t resId, host::GameObject& parent)> playRoleEffect;
    std::function<void(host::GameObject& effect)> playEffect;

    // The fashion model: the equipped mount dress (0 none), the resource id of an owned dress (0
    // when not owned), riding chosen by the player, the fashion view open, its mount page shown.
    // Absent: no mount equipped, riding allowed, the view closed.
    std::function<std::int32_t()> getHorse;
    std::function<std::int32_t(std::int32_t dressId)> dressResourceId;
    std::function<bool()> isChooseOnHorse;
    std::function<bool()> isViewOpen;
    std::function<bool()> clickHorse;

    // The camera follows the character; absent: no camera.
    std::function<void(Character&)> setCameraTarget;
    // The camera's radial blur with a factor, off again after the seconds (the hero's sprint
    // jump); absent: none.
    std::function<void(float blurFactor, float seconds)> startRadialBlur;

    // Combat: the action the character's action controller plays (none when it plays none); the
    // character's buff effects hidden or shown; its combat wrapper rebuilt for a new model. Absent:
    // no action plays, nothing to hide, no wrapper.
    std::function<std::optional<std::int32_t>(Character&)> playingActionId;
    std::function<void(Character&, bool hide)> hideBuffEffects;
    std::function<void(Character&)> rebuildCombatWrap;

    std::int32_t Horse() const { return getHorse ? getHorse() : 0; }
    bool ChooseOnHorse() const { return !isChooseOnHorse || isChooseOnHorse(); }
    bool ViewOpen() const { return isViewOpen && isViewOpen(); }
    bool ViewOnHorse() const { return clickHorse && clickHorse(); }
};
