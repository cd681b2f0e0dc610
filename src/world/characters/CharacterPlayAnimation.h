#pragma once

#include "world/characters/CharacterFms.h"

class Character;

// A player holds a posture (meditation, gathering, dancing: the entry parameter, a
// CharacterAnimationSubType) until a change from outside ends it. Most postures put the weapons
// away while they last; the hero's wedding dance tells the screens when it starts and ends.
class CharacterPlayAnimation : public ICharacterStatus {
public:
    explicit CharacterPlayAnimation(Character& me) : _me(me) {}
    // Refused without a one-element list holding the sub-type as an int.
    bool isEnter(const StatusParameters& parameters) override;
    void enter() override;
    void update() override {}
    void exit() override;

    // Whether the posture puts the weapons away.
    static bool hidesWeapons(int subType);

    int animationSubType = 0;

private:
    Character& _me;
};
