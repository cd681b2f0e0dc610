#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}
class Character;

// What players use of the subsystems above the world (the effect player, the fashion model, the
// camera, combat). Each provider fills its entries when it registers; an empty entry means the
// neighbour is absent, and the player then does what it does without it (named at each entry).
struct PlayerSeams : SeamOwner<PlayerSeams> {
    // The client-wide effect player: an effect at a world point, an effect on a character's object
    // (height 0), both replacing a previous copy at speed 1; an effect object replayed. Absent:
    // nothing plays.
    Seam<void(std::int32_t resId, const glm::vec3& position, const glm::vec3& rotation)> playSceneEffect{
        this, "playSceneEffect", Provider::Camera};
    Seam<void(std::int32_t resId, host::GameObject& parent)> playRoleEffect{this, "playRoleEffect",
                                                                            Provider::Camera};
    Seam<void(host::GameObject& effect)> playEffect{this, "playEffect", Provider::Camera};

    // The fashion model: the equipped mount dress (0 none), the resource id of an owned dress (0
    // when not owned), riding chosen by the player, the fashion view open, its mount page shown.
    // Absent: no mount equipped, riding allowed, the view closed.
    Seam<std::int32_t()> getHorse{this, "getHorse", Provider::Fashion};
    Seam<std::int32_t(std::int32_t dressId)> dressResourceId{this, "dressResourceId", Provider::Fashion};
    Seam<bool()> isChooseOnHorse{this, "isChooseOnHorse", Provider::Fashion, true};
    Seam<bool()> isViewOpen{this, "isViewOpen", Provider::Fashion};
    Seam<bool()> clickHorse{this, "clickHorse", Provider::Fashion};

    // The camera follows the character; absent: no camera.
    Seam<void(Character&)> setCameraTarget{this, "setCameraTarget", Provider::OrbitCamera};
    // The camera's radial blur with a factor, off again after the seconds (the hero's sprint
    // jump); absent: none.
    Seam<void(float blurFactor, float seconds)> startRadialBlur{this, "startRadialBlur",
                                                                Provider::OrbitCamera};

    // Combat: the action the character's action controller plays (none when it plays none); the
    // character's buff effects hidden or shown; its combat wrapper rebuilt for a new model. Absent:
    // no action plays, nothing to hide, no wrapper.
    Seam<std::optional<std::int32_t>(Character&)> playingActionId{this, "playingActionId", Provider::Combat};
    Seam<void(Character&, bool hide)> hideBuffEffects{this, "hideBuffEffects", Provider::Combat};
    Seam<void(Character&)> rebuildCombatWrap{this, "rebuildCombatWrap", Provider::Combat};

    std::int32_t Horse() const { return getHorse(); }
    bool ChooseOnHorse() const { return isChooseOnHorse(); }
    bool ViewOpen() const { return isViewOpen(); }
    bool ViewOnHorse() const { return clickHorse(); }
};
