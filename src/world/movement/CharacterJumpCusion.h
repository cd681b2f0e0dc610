#pragma once

#include "world/characters/CharacterFms.h"

class Character;
class Player;

// The landing: the chain is over (jump number 0, no move, no sprint), the player stands upright on
// its yaw, and once the cushion has lasted half a second it is idle again. The hero tells the
// server it landed, and a jump path that lands near its point (or lost it) is finished.
class CharacterJumpCusion : public ICharacterStatus {
public:
    // Seconds the landing lasts before the player is idle.
    static constexpr float kCushionTime = 0.5f;
    // A jump path landing this near its point (planar metres) is finished.
    static constexpr float kJumpPathReach = 2.5f;
    static constexpr float kCushionSpeed = 1.8f;

    explicit CharacterJumpCusion(Character& me);
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override;
    void update() override;
    void exit() override;

    float cusionTime = 0;

private:
    Player* _me;
};
