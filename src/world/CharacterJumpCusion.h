#pragma once

#include "world/CharacterFms.h"

class Character;

// The landing: the chain is over (jump number 0, no move, no sprint), the player stands upright on
// its yaw, and after a short cushion it is idle again. The hero tells the server it landed, and a
// jump path that lands near its point (or lost it) is finished.
class CharacterJumpCusion : public ICharacterStatus {
public:
    // Seconds the landing lasts before the player is idle.
    static constexpr float kCushionTime = 0.2f;
    // A jump path landing this near its point (planar metres) is finished.
    static constexpr float kJumpPathReach = 2.5f;

    explicit CharacterJumpCusion(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override;
    void update() override;
    void exit() override {}

private:
    Character& _me;
    float time_ = 0;
};
