#pragma once

#include <glm/vec3.hpp>

#include "world/CharacterFms.h"

class Character;

// The fall at the end of a jump: gravity -10 down to the ground under the player, still carried
// forward; then the landing cushion. The hero tells the server it falls and predicts where it lands.
class CharacterJumpDown : public ICharacterStatus {
public:
    static constexpr float kGravity = -10;

    explicit CharacterJumpDown(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override;
    void update() override;
    void exit() override {}

private:
    void predictLanding();

    Character& _me;
    float verticalSpeed_ = 0;
    glm::vec3 forward_{0, 0, 0};
};
