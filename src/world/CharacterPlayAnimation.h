#pragma once

#include "world/CharacterFms.h"

class Character;

// A player plays one of its animations (the parameter, an int: 5 is meditation) with its weapons
// put away until it leaves.
class CharacterPlayAnimation : public ICharacterStatus {
public:
    explicit CharacterPlayAnimation(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters& parameters) override;
    void enter() override;
    void update() override {}
    void exit() override;

    // The animation being played.
    int animation = 0;

private:
    Character& _me;
    int pending_ = 0;
};
