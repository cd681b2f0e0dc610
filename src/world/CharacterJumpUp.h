#pragma once

#include <glm/vec3.hpp>

#include "world/CharacterFms.h"

class Character;

// The rise of one jump of a player's chain: the take-off speed of the jump's number, gravity
// -40, and the end time of the clan's jump table; then the fall. Forward, the player carries the
// direction it moved in. The first jump of a chain shows the hero's hand trails; the fourth is
// the sprint.
class CharacterJumpUp : public ICharacterStatus {
public:
    static constexpr float kGravity = -40;

    explicit CharacterJumpUp(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters& parameters) override;
    void enter() override;
    void update() override;
    void exit() override {}

    // The planar unit direction the jump carries the player in (zero straight up).
    const glm::vec3& forward() const { return forward_; }

private:
    Character& _me;
    float verticalSpeed_ = 0;
    float endTime_ = 0;
    float time_ = 0;
    glm::vec3 forward_{0, 0, 0};
};
