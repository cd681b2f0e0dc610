#pragma once

#include <glm/vec3.hpp>

#include "world/CharacterFms.h"

class Character;

// The hero (on its mount when it rides) walks after its followed character until it is within the
// follow distance, then idles.
class AIPlayerFollowCaptain : public ICharacterStatus {
public:
    explicit AIPlayerFollowCaptain(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override;
    void update() override;
    void exit() override {}

private:
    Character& _me;
    // Where the followed character stood when the walk last set out for it.
    glm::vec3 walkingTo_{0, 0, 0};
};
